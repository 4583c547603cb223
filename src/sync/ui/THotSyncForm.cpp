// SPDX-License-Identifier: GPL-3.0-or-later
#include "sync/ui/THotSyncForm.h"

#include "app/Workspace.h"
#include "app/ui/LiveNotice.h"
#include "platform/Ansi.h"
#include "platform/TextsAccessible.h"
#include "platform/TextsSync.h"
#include "platform/qt/AccessibleNames.h"
#include "platform/qt/QtText.h"
#include "sync/commands/TUserData.h"

#include <QCloseEvent>
#include <QComboBox>
#include <QFormLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QProgressBar>
#include <QPushButton>
#include <QShowEvent>
#include <QSpinBox>
#include <QTimer>
#include <QVBoxLayout>

namespace tabrix {

namespace {

// Runs network HotSync sessions on a worker thread and shows their progress and results in a
// dialog. B_ListenClick opens the listener and starts Serve on that thread; Serve accepts one
// connection, closes the listener, runs the session and listens again until told to stop. The
// worker touches no widget: it posts ShowProgress and ShowReport to the window's event loop, and
// the two sides share the atomic stop, cancel and port values. StopListening must join the thread
// before the listener or the fields are used afresh. Summary lines carry file paths as item data,
// which decide whether Compare and Merge are enabled.
QString Utf8(const std::string& text) {
    return QString::fromUtf8(text.data(), static_cast<qsizetype>(text.size()));
}

// Turns an item's outcome into the translated word that starts its summary line in ShowReport.
QString KindWord(HotSyncItem::Kind kind) {
    switch (kind) {
    case HotSyncItem::Kind::Fetched:
        return Translated(TextFetched);
    case HotSyncItem::Kind::Installed:
        return Translated(TextInstalled);
    case HotSyncItem::Kind::Skipped:
        return Translated(TextSkipped);
    case HotSyncItem::Kind::Failed:
        return Translated(TextFailed);
    }
    // Reached only by a value outside the four enumerators; the line then starts with its colon.
    return QString();
}

// Roles of a summary line that names a table the handheld changed.
constexpr int CopyRole = Qt::UserRole;
// ShowReport stores both roles together and only on changed tables, so a valid CopyRole alone
// tells that a line can be compared or merged.
constexpr int BaseRole = Qt::UserRole + 1;

} // namespace

// Builds the widgets, then the layouts, then the connections. UpdateButtons comes last because it
// dereferences Compare, Merge and Cancel, which must exist by then.
THotSyncForm::THotSyncForm(Workspace& ws, QWidget* parent) : QDialog(parent), ws_(ws) {
    setObjectName("HotSyncForm");
    setWindowTitle("HotSync");
    setModal(false);
    resize(520, 420);

    E_Address = new QLineEdit("127.0.0.1", this);
    E_Address->setObjectName("E_Address");
    E_Port = new QSpinBox(this);
    E_Port->setObjectName("E_Port");
    // The full range of a 16-bit port, so the cast in B_ListenClick loses nothing. 0 leaves the
    // choice of port to the system.
    E_Port->setRange(0, 65535);
    E_Port->setValue(NetSyncPort);
    CB_User = new QComboBox(this);
    CB_User->setObjectName("CB_User");
    CB_User->setEditable(true);
    // A user name can be typed for one session without joining the list.
    CB_User->setInsertPolicy(QComboBox::NoInsert);
    CB_User->setToolTip(Translated(TextOnlyAHandheldOfThisUser));
    B_Listen = new QPushButton(Translated(TextListen), this);
    B_Listen->setObjectName("B_Listen");
    L_Status = new QLabel(this);
    L_Status->setObjectName("L_Status");
    L_Warning = new QLabel(this);
    L_Warning->setObjectName("L_Warning");
    L_Warning->setWordWrap(true);
    L_Warning->setStyleSheet("color: #b00000");
    L_Progress = new QLabel(this);
    L_Progress->setObjectName("L_Progress");
    ProgressBar = new QProgressBar(this);
    ProgressBar->setObjectName("ProgressBar");
    // An empty bar: in Qt a range of 0 to 0 would show a moving busy indicator instead.
    ProgressBar->setRange(0, 1);
    ProgressBar->setValue(0);
    ProgressBar->setAccessibleName(Translated(TextHotSyncProgressName));
    B_Cancel = new QPushButton(Translated(TextCancel), this);
    B_Cancel->setObjectName("B_Cancel");
    LB_Summary = new QListWidget(this);
    LB_Summary->setObjectName("LB_Summary");
    LB_Summary->setAccessibleName(Translated(TextHotSyncSummaryName));
    B_Compare = new QPushButton(Translated(TextCompare), this);
    B_Compare->setObjectName("B_Compare");
    B_Merge = new QPushButton(Translated(TextMerge), this);
    B_Merge->setObjectName("B_Merge");
    B_Close = new QPushButton(Translated(TextClose3), this);
    B_Close->setObjectName("B_Close");

    E_Address->setFocus(); // the window opens on its first control

    auto* fields = new QFormLayout;
    auto* where = new QHBoxLayout;
    where->addWidget(E_Address, 1);
    auto* portLabel = new QLabel(Translated(TextPort), this);
    portLabel->setBuddy(E_Port);
    where->addWidget(portLabel);
    where->addWidget(E_Port);
    // The row holds a layout rather than a single widget, so the form layout can't tie the label
    // to a field by itself; the buddies are set by hand here and for the port.
    auto* addressLabel = new QLabel(Translated(TextAddress), this);
    addressLabel->setBuddy(E_Address);
    fields->addRow(addressLabel, where);
    fields->addRow(Translated(TextHandheldUser), CB_User);
    auto* listen = new QHBoxLayout;
    listen->addWidget(L_Status, 1);
    listen->addWidget(B_Listen);
    auto* progress = new QHBoxLayout;
    progress->addWidget(ProgressBar, 1);
    progress->addWidget(B_Cancel);
    auto* buttons = new QHBoxLayout;
    buttons->addWidget(B_Compare);
    buttons->addWidget(B_Merge);
    buttons->addStretch(1);
    buttons->addWidget(B_Close);
    auto* layout = new QVBoxLayout(this);
    layout->addLayout(fields);
    layout->addLayout(listen);
    layout->addWidget(L_Warning);
    layout->addWidget(L_Progress);
    layout->addLayout(progress);
    layout->addWidget(LB_Summary, 1);
    layout->addLayout(buttons);
    NameComboBoxTexts(*this);

    connect(B_Listen, &QPushButton::clicked, this, [this] { B_ListenClick(); });
    connect(B_Cancel, &QPushButton::clicked, this, [this] { B_CancelClick(); });
    connect(B_Compare, &QPushButton::clicked, this, [this] { B_CompareClick(); });
    connect(B_Merge, &QPushButton::clicked, this, [this] { B_MergeClick(); });
    // Goes through closeEvent, so this button stops the listening as the window's own close
    // control does.
    connect(B_Close, &QPushButton::clicked, this, &QDialog::close);
    connect(LB_Summary, &QListWidget::currentRowChanged, this, [this] { UpdateButtons(); });
    UpdateButtons();
}

// A std::thread destroyed while still joinable terminates the program, so it is joined here. The
// child widgets StopListening writes to still exist, as QObject deletes them after this body.
THotSyncForm::~THotSyncForm() {
    StopListening();
}

void THotSyncForm::showEvent(QShowEvent* event) {
    QDialog::showEvent(event);
    // A spontaneous event comes from the window system, such as a restore after minimizing; the
    // user list is then left as it stands.
    if (event->spontaneous()) {
        return;
    }
    CB_User->clear();
    if (ws_.UserData) {
        for (const std::string& user : KnownHotSyncUsers(ws_.UserData->Directory().environment)) {
            CB_User->addItem(ToQString(user));
        }
    }
    if (!listeningPort_) {
        // Once the window is up, so that what opened it may still change the fields.
        QTimer::singleShot(0, this, [this] {
            // Both conditions are tested again because the window may have been hidden, or Listen
            // pressed, before this queued call ran.
            if (isVisible() && !listeningPort_) {
                B_ListenClick();
            }
        });
    }
}

void THotSyncForm::closeEvent(QCloseEvent* event) {
    StopListening();
    QDialog::closeEvent(event);
}

void THotSyncForm::hideEvent(QHideEvent* event) {
    // Listening only while the window is open.
    StopListening();
    QDialog::hideEvent(event);
}

// Blocks until the worker has ended, then resets the state shown. It may be called repeatedly, as
// when a close is followed by a hide: the second call finds no thread to join.
void THotSyncForm::StopListening() {
    // Both flags go up before the join: stop_ ends the waiting in Accept and the loop in Serve,
    // cancel_ ends a session in progress.
    stop_ = true;
    cancel_ = true;
    if (thread_.joinable()) {
        thread_.join();
    }
    // After the join, since Serve closes and reopens the same listener from its own thread.
    listener_.Close();
    listeningPort_ = 0;
    syncing_ = false;
    if (L_Status) {
        L_Status->setText(Translated(TextNotListening));
    }
    UpdateButtons();
}

// Restarts from nothing on each press, so changed fields take effect. A failed Listen leaves no
// thread running and the port at 0, with the reason in the status line.
void THotSyncForm::B_ListenClick() {
    // Assigning a new thread to thread_ while the old one is joinable would terminate the program.
    StopListening();
    const std::string address = FromQString(E_Address->text()).empty()
                                    ? std::string("127.0.0.1")
                                    : E_Address->text().trimmed().toStdString();
    if (!listener_.Listen(address, static_cast<std::uint16_t>(E_Port->value()))) {
        L_Status->setText(Translated(TextNotListening1).arg(Utf8(listener_.Problem())));
        L_Warning->clear();
        LiveNotice::Of(*this).Announce(L_Status->text());
        return;
    }
    // The port really bound: with 0 in the field this is the one the system chose, and it is what
    // the status line shows.
    listeningPort_ = listener_.Port();
    L_Status->setText(Translated(TextListeningOn1Port2)
                          .arg(Utf8(address), QString::number(listeningPort_.load())));
    L_Warning->setText(IsLoopbackAddress(address) ? QString()
                                                  : Translated(TextAnyoneOnThatNetworkCanConnect));
    // What the window's lines say as a sync goes on is told to assistive technology too.
    LiveNotice::Of(*this).Announce(L_Status->text());
    LiveNotice::Of(*this).Announce(L_Warning->text());
    HotSyncPlan plan;
    plan.environment = Environment();
    // The plan takes the name in the ANSI encoding; ShowReport converts the handheld's user name
    // the other way. An empty box leaves plan.user unset.
    const std::string user = Utf8ToAnsi(CB_User->currentText().trimmed().toStdString());
    if (!user.empty()) {
        plan.user = user;
    }
    // StopListening left both flags true; they must be lowered before the thread starts, or Serve
    // would leave its loop at once.
    stop_ = false;
    cancel_ = false;
    // The plan and the address are copied into the thread, so later edits of the fields don't
    // reach a running Serve.
    thread_ = std::thread([this, plan, address] { Serve(plan, address); });
}

// Body of the worker thread. Calls made through invokeMethod are queued to the window's thread and
// return at once, which is why StopListening can block that thread in join without a deadlock.
void THotSyncForm::Serve(HotSyncPlan plan, std::string address) {
    // Kept for listening again: if port 0 was asked for and the system gave 50000, each later
    // round asks for 50000, matching the status line.
    const std::uint16_t port = listeningPort_;
    while (!stop_) {
        const int fd = listener_.Accept(&stop_);
        if (fd < 0) {
            return;
        }
        // One session at a time: nobody else gets in while this one runs.
        listener_.Close();
        cancel_ = false;
        QMetaObject::invokeMethod(this, [this] {
            syncing_ = true;
            LB_Summary->clear();
            L_Progress->setText(Translated(TextAHandheldConnected));
            LiveNotice::Of(*this).Announce(L_Progress->text());
            // Lets a second sync announce its stages even where it begins with the one the last
            // sync ended on.
            announcedStage_.clear();
            UpdateButtons();
        });
        HotSyncPlan session = plan;
        session.cancel = &cancel_;
        std::string lastStage;
        // Called during RunHotSync. Holding lastStage by reference works because the session ends
        // within this pass of the loop, while progress is copied into the queued call, which may
        // run after the original is gone. With a total of 200 in one stage, counts 64, 128, 192
        // and 200 are passed on.
        session.progress = [this, &lastStage](const HotSyncProgress& progress) {
            // Enough to follow with the eye, not one event per record.
            if (progress.stage != lastStage || progress.done % 64 == 0 ||
                progress.done == progress.total) {
                lastStage = progress.stage;
                QMetaObject::invokeMethod(this, [this, progress] { ShowProgress(progress); });
            }
        };
        HotSyncReport report;
        {
            // The inner scope ends the channel before the report is posted and before the port is
            // listened on again.
            NetSyncChannel channel(fd, DefaultReplyDeadline, &cancel_);
            report = RunHotSync(channel, session);
        }
        QMetaObject::invokeMethod(this, [this, report] { ShowReport(report); });
        if (stop_ || !listener_.Listen(address, port)) {
            return;
        }
    }
}

// Runs in the window's thread. The count is left out when the total is 0, as for a stage without a
// known length.
void THotSyncForm::ShowProgress(const HotSyncProgress& progress) {
    std::string text = progress.stage;
    if (!progress.database.empty()) {
        text += " " + progress.database;
    }
    if (progress.total > 0) {
        text += ": " + std::to_string(progress.done) + TextOf2 + std::to_string(progress.total);
    }
    L_Progress->setText(Utf8(text));
    // Each stage once, not each count.
    if (const std::string stage = progress.stage + " " + progress.database;
        stage != announcedStage_) {
        announcedStage_ = stage;
        LiveNotice::Of(*this).Announce(Utf8(text));
    }
    // At least 1, to keep a total of 0 from turning the bar into a busy indicator.
    ProgressBar->setRange(0, static_cast<int>(std::max<std::size_t>(progress.total, 1)));
    ProgressBar->setValue(static_cast<int>(progress.done));
}

// Replaces the list with the session's outcome: the user, each item, the handheld's changes per
// table, then the failure if there was one. Items finished before a failure are still listed.
void THotSyncForm::ShowReport(const HotSyncReport& report) {
    syncing_ = false;
    LB_Summary->clear();
    if (report.connected) {
        LB_Summary->addItem(Translated(TextHandheldUser1).arg(Utf8(AnsiToUtf8(report.user.name))));
    }
    for (const HotSyncItem& item : report.items) {
        std::string line = ": " + item.name;
        if (!item.detail.empty()) {
            line += " (" + item.detail + ")";
        }
        LB_Summary->addItem(KindWord(item.kind) + Utf8(line));
    }
    for (const HandheldChange& change : HandheldChangesAfterSync(report, Environment())) {
        QString line = Utf8(change.name + ": " + HandheldChangeText(change));
        // A table installed in this very sync doesn't count as changed. With installedNow false, 0
        // records and 2 fields it does; with installedNow true, 3 records make no difference.
        const bool changed = !change.installedNow && (change.records > 0 || change.fields > 0);
        if (changed) {
            line += Translated(TextCompareMergeHint);
        }
        auto* item = new QListWidgetItem(line, LB_Summary);
        if (changed) {
            // The paths are stored before the line becomes current, because that change calls
            // UpdateButtons, which reads them.
            item->setData(CopyRole, Utf8(change.copyPath));
            item->setData(BaseRole, Utf8(change.basePath));
            // The first table the handheld changed is what Compare and Merge take at once.
            if (!LB_Summary->currentItem()) {
                LB_Summary->setCurrentItem(item);
            }
        }
    }
    if (!report.failure.empty()) {
        LB_Summary->addItem(Translated(TextTheSyncStopped1).arg(Utf8(report.failure)));
    }
    L_Progress->setText(report.Ok() ? Translated(TextTheSyncIsComplete)
                                    : Translated(TextTheSyncDidNotComplete));
    LiveNotice::Of(*this).Announce(L_Progress->text());
    ProgressBar->setRange(0, 1);
    ProgressBar->setValue(report.Ok() ? 1 : 0);
    if (ws_.UserData) {
        ws_.UserData->RefreshHotSyncUsers();
    }
    UpdateButtons();
    // Emitted last, so receivers find the summary, the selection and the buttons already up to
    // date.
    emit syncFinished();
}

HandheldEnvironment THotSyncForm::Environment() const {
    return ws_.UserData ? ws_.UserData->Directory().environment : HandheldEnvironment{};
}

// Only raises the flag, which the session and its channel both hold a pointer to. stop_ stays
// false, so Serve goes on to listen for the next handheld, and ShowReport resets the window when
// the session returns.
void THotSyncForm::B_CancelClick() {
    cancel_ = true;
}

void THotSyncForm::B_CompareClick() {
    if (const QListWidgetItem* item = LB_Summary->currentItem();
        item && item->data(CopyRole).isValid()) {
        emit compareRequested(item->data(CopyRole).toString());
    }
}

// Like Compare, does nothing without a changed table's line selected. The base path goes along
// because a merge needs the common starting point as well as the handheld's copy.
void THotSyncForm::B_MergeClick() {
    if (const QListWidgetItem* item = LB_Summary->currentItem();
        item && item->data(CopyRole).isValid()) {
        emit mergeRequested(item->data(CopyRole).toString(), item->data(BaseRole).toString());
    }
}

// Called whenever the selection, the sync state or the listening changes. Lines without stored
// data give an invalid QVariant, so user, item and failure lines leave Compare and Merge disabled.
void THotSyncForm::UpdateButtons() {
    const QListWidgetItem* item = LB_Summary ? LB_Summary->currentItem() : nullptr;
    const bool change = item && item->data(CopyRole).isValid();
    B_Compare->setEnabled(change);
    B_Merge->setEnabled(change);
    B_Cancel->setEnabled(syncing_);
}

} // namespace tabrix
