// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/qt/QtPlatform.h"

#include "platform/Paths.h"
#include "platform/qt/QtText.h"
#include "table/DateTime.h"

#include <QApplication>
#include <QClipboard>
#include <QDate>
#include <QDateTime>
#include <QDir>
#include <QFileDialog>
#include <QFileInfo>
#include <QLabel>
#include <QLocale>
#include <QMessageBox>
#include <QMimeData>
#include <QPushButton>
#include <QScreen>
#include <QStringList>
#include <QUrl>

#include <algorithm>

#include <unistd.h>

namespace tabrix {

// Puts up modal message boxes and file dialogs and answers clipboard, locale and clock requests
// through Qt. The object implements the seven service interfaces itself, so the public platform
// member is filled with seven references to it. Message texts are translated first and then reach
// one of two box builders, one for fixed buttons and one for buttons the caller labels. The boxes
// and the file dialog share the main window as parent and the hourglass flag: each lifts the wait
// cursor before its modal loop and puts it back afterwards.
QtPlatform::QtPlatform() : platform{*this, *this, *this, *this, *this, *this, *this} {}

int QtPlatform::Show(std::string_view text, std::string_view caption, unsigned flags,
                     MessageOwner owner) {
    return ShowBox(TranslatedMessage(text), caption, flags, owner, QString());
}

// The details go through translation too, and appear in their original UTF-8 text when no
// translation of them is found.
void QtPlatform::ShowWithDetailsSentence(std::string_view text, std::string_view caption,
                                         unsigned flags, const Sentence& details) {
    ShowBox(TranslatedMessage(text), caption, flags, MessageOwner::Application,
            TranslationOf(details).value_or(QString::fromUtf8(
                details.text.data(), static_cast<qsizetype>(details.text.size()))));
}

int QtPlatform::ShowSentence(const Sentence& text, std::string_view caption, unsigned flags,
                             MessageOwner owner) {
    return ShowBox(TranslatedSentence(text), caption, flags, owner, QString());
}

// Each sentence is translated on its own and the results are joined with nothing between them, so
// spaces and line breaks must come from the sentences. An empty list gives a box with an empty
// body.
int QtPlatform::ShowSentences(const std::vector<Sentence>& texts, std::string_view caption,
                              unsigned flags, MessageOwner owner) {
    QString text;
    for (const Sentence& sentence : texts) {
        text += TranslatedSentence(sentence);
    }
    return ShowBox(text, caption, flags, owner, QString());
}

void QtPlatform::ShowWithDetails(std::string_view text, std::string_view caption, unsigned flags,
                                 std::string_view details) {
    ShowBox(TranslatedMessage(text), caption, flags, MessageOwner::Application,
            QString::fromUtf8(details.data(), static_cast<qsizetype>(details.size())));
}

namespace {

// A text with its own line breaks is already wrapped: wrapping it again would leave orphan
// words on lines of their own. Its label is made as wide as the longest line, so that the
// box breaks only where the text does, and the text itself stays as it is (for a screen
// reader and for copying). A line longer than a box can be (a paragraph, at a large text
// size) gets the widest label that fits and wraps there: a label wider than its box would
// be cut off.
void KeepLineBreaksOnly(QMessageBox& box, const QString& body) {
    // The label is found by the object name Qt gives it. If no such label exists, or the text is a
    // single line, Qt's own wrapping stays in force.
    auto* label = box.findChild<QLabel*>(QStringLiteral("qt_msgbox_label"));
    if (label == nullptr || !body.contains('\n')) {
        return;
    }
    int longest = 0;
    for (const QString& line : body.split('\n')) {
        longest = std::max(longest, label->fontMetrics().horizontalAdvance(line));
    }
    // As wide as a message box may grow on its screen, less its icon and margins.
    int widest = longest + 1;
    if (const QScreen* screen = box.screen()) {
        const int screenWidth = screen->availableGeometry().width();
        // On a screen 1920 wide the limit is min(1440, 1000) = 1000, so the label may take 840
        // pixels; at 1366 it is 886, leaving 726. The next step keeps room for at least twenty
        // average characters on very narrow screens.
        const int boxLimit = screenWidth <= 1024 ? screenWidth : std::min(screenWidth - 480, 1000);
        widest = std::max(boxLimit - 160, label->fontMetrics().averageCharWidth() * 20);
    }
    // Without a screen the cap equals the longest line plus one pixel, so nothing is capped.
    label->setMinimumWidth(std::min(longest + 1, widest));
}

} // namespace

// Returns IDOK for a one-button box however it is closed, otherwise IDYES or IDNO. The low four
// bits of the flags choose the buttons and the next four the icon.
int QtPlatform::ShowBox(QString body, std::string_view caption, unsigned flags, MessageOwner owner,
                        const QString& details) {
    // The pair must be replaced before the lone "\r": in the other order "\r\n" would become two
    // line breaks. KeepLineBreaksOnly then has just "\n" to split on.
    body.replace("\r\n", "\n");
    body.replace('\r', '\n');
    QMessageBox::Icon icon = QMessageBox::NoIcon;
    switch (flags & 0xF0) {
    case MB_ICONERROR:
        icon = QMessageBox::Critical;
        break;
    case MB_ICONQUESTION:
        icon = QMessageBox::Question;
        break;
    case MB_ICONWARNING:
        icon = QMessageBox::Warning;
        break;
    default:
        break;
    }
    const bool yesNo = (flags & 0x0F) == MB_YESNO;
    // With any owner other than the application the box has no parent window.
    QMessageBox box(icon, TranslatedMessage(caption), body,
                    yesNo ? QMessageBox::Yes | QMessageBox::No : QMessageBox::Ok,
                    owner == MessageOwner::Application ? mainWindow_ : nullptr);
    if (!details.isEmpty()) {
        box.setDetailedText(details);
    }
    if (yesNo) {
        box.setDefaultButton((flags & MB_DEFBUTTON2) != 0 ? QMessageBox::No : QMessageBox::Yes);
    }
    KeepLineBreaksOnly(box, body);
    // The flag itself stays set while the box is open, so Hourglass() still reports true. The copy
    // taken here makes sure that the cursor is put back exactly when it was removed.
    const bool hourglass = hourglass_;
    if (hourglass) {
        QApplication::restoreOverrideCursor(); // the user must be able to answer
    }
    const int answer = box.exec();
    if (hourglass) {
        QApplication::setOverrideCursor(Qt::WaitCursor);
    }
    if (!yesNo) {
        return IDOK;
    }
    // Anything but an explicit Yes counts as No, including a box closed without a choice.
    return answer == QMessageBox::Yes ? IDYES : IDNO;
}

int QtPlatform::Ask(std::string_view text, std::string_view caption, unsigned flags,
                    std::string_view yes, std::string_view no) {
    return AskBox(TranslatedMessage(text), caption, flags, yes, no);
}

int QtPlatform::AskSentence(const Sentence& text, std::string_view caption, unsigned flags,
                            std::string_view yes, std::string_view no) {
    return AskBox(TranslatedSentence(text), caption, flags, yes, no);
}

// The caller's labels make these custom buttons, so the answer is read by comparing the clicked
// button's pointer, not from the value exec() returns.
int QtPlatform::AskBox(QString body, std::string_view caption, unsigned flags, std::string_view yes,
                       std::string_view no) {
    body.replace("\r\n", "\n");
    body.replace('\r', '\n');
    QMessageBox box(mainWindow_);
    box.setWindowTitle(TranslatedMessage(caption));
    box.setText(body);
    // A warning is the one icon flag honoured here; any other value shows the question mark.
    box.setIcon((flags & 0xF0) == MB_ICONWARNING ? QMessageBox::Warning : QMessageBox::Question);
    QPushButton* yesButton = box.addButton(TranslatedMessage(yes), QMessageBox::YesRole);
    QPushButton* noButton = box.addButton(TranslatedMessage(no), QMessageBox::NoRole);
    QPushButton* cancelButton = box.addButton(QMessageBox::Cancel);
    // Nothing is done unless asked for: Enter and Escape both cancel.
    box.setDefaultButton(cancelButton);
    box.setEscapeButton(cancelButton);
    KeepLineBreaksOnly(box, body);
    const bool hourglass = hourglass_;
    if (hourglass) {
        QApplication::restoreOverrideCursor();
    }
    box.exec();
    if (hourglass) {
        QApplication::setOverrideCursor(Qt::WaitCursor);
    }
    if (box.clickedButton() == yesButton) {
        return IDYES;
    }
    // Whatever is neither Yes nor No, such as Escape, reports IDCANCEL.
    return box.clickedButton() == noButton ? IDNO : IDCANCEL;
}

// For example, "Databases|*.pdb|All files|*.*" becomes "Databases (*.pdb *.PDB);;All files (*)".
QString QtFilterString(const std::string& filter) {
    QStringList parts = Translated(filter).split('|');
    QStringList entries;
    // Parts are taken in pairs, so a last description without a pattern is dropped, and an empty
    // filter gives no entries.
    for (qsizetype i = 0; i + 1 < parts.size(); i += 2) {
        QStringList patterns;
        for (const QString& pattern : parts[i + 1].split(';', Qt::SkipEmptyParts)) {
            // Qt would take "*.*" literally and hide names without a dot.
            if (pattern == "*.*") {
                patterns << "*";
                continue;
            }
            patterns << pattern.toLower();
            if (pattern.toUpper() != pattern.toLower()) {
                patterns << pattern.toUpper();
            }
        }
        patterns.removeDuplicates();
        QString description = parts[i];
        // Qt reads the patterns from the last parentheses of an entry.
        entries << description + " (" + patterns.join(' ') + ")";
    }
    return entries.join(";;");
}

// On success the state receives the chosen path and filter; when the user cancels, it is left as
// it was.
bool QtPlatform::Execute(FileDialogKind kind, FileDialogState& state) {
    QFileDialog dialog(mainWindow_, TranslatedMessage(state.Title));
    dialog.setOption(QFileDialog::DontUseNativeDialog, false);
    dialog.setAcceptMode(kind == FileDialogKind::Open ? QFileDialog::AcceptOpen
                                                      : QFileDialog::AcceptSave);
    dialog.setFileMode(kind == FileDialogKind::Open ? QFileDialog::ExistingFile
                                                    : QFileDialog::AnyFile);
    dialog.setOption(QFileDialog::DontConfirmOverwrite, !(state.Options & ofOverwritePrompt));
    const QStringList filters = QtFilterString(state.Filter).split(";;", Qt::SkipEmptyParts);
    dialog.setNameFilters(filters);
    // FilterIndex counts from 1, as the list counts from 0. A value out of range leaves Qt's own
    // first choice.
    if (state.FilterIndex >= 1 && state.FilterIndex <= filters.size()) {
        dialog.selectNameFilter(filters[state.FilterIndex - 1]);
    }
    const QString defaultSuffix = state.DefaultExt != "*.*" ? ToQString(state.DefaultExt) : "";
    const QStringList patterns = Translated(state.Filter).split('|');
    // OwnExtensionFrom counts from 1, and zero turns the feature off. With
    // "Text|*.txt|Table|*.csv" and a value of 2, index 1 reads part 3 and yields "csv", while
    // index 0 yields the default suffix. An index of -1, for an unknown filter, also ends at the
    // default, since 0 is below any positive start.
    auto suffixFor = [&](qsizetype index) {
        // The pattern of entry `index` (from 0) is the part after its description.
        const qsizetype at = 2 * index + 1;
        if (state.OwnExtensionFrom > 0 && index + 1 >= state.OwnExtensionFrom &&
            at < patterns.size() && patterns[at].startsWith("*.")) {
            return patterns[at].mid(2);
        }
        return defaultSuffix;
    };
    // Set by hand for the starting filter; the handler below covers later changes by the user.
    dialog.setDefaultSuffix(suffixFor(state.FilterIndex - 1));
    QObject::connect(&dialog, &QFileDialog::filterSelected, &dialog, [&](const QString& filter) {
        dialog.setDefaultSuffix(suffixFor(filters.indexOf(filter)));
    });
    if (!state.InitialDir.empty()) {
        dialog.setDirectory(PathToQString(state.InitialDir));
    } else {
        dialog.setDirectory(QDir::currentPath());
    }
    if (!state.FileName.empty()) {
        dialog.selectFile(PathToQString(state.FileName));
    }
    if (kind == FileDialogKind::Open) {
        QList<QUrl> places = dialog.sidebarUrls();
        for (const std::string& folder : sidebarFolders_) {
            const QString path = PathToQString(folder);
            const QUrl url = QUrl::fromLocalFile(path);
            // Folders that are missing now, or already listed, are skipped.
            if (QFileInfo(path).isDir() && !places.contains(url)) {
                places << url;
            }
        }
        dialog.setSidebarUrls(places);
    }
    const bool hourglass = hourglass_;
    if (hourglass) {
        QApplication::restoreOverrideCursor();
    }
    const bool accepted = dialog.exec() == QDialog::Accepted && !dialog.selectedFiles().isEmpty();
    if (hourglass) {
        QApplication::setOverrideCursor(Qt::WaitCursor);
    }
    if (!accepted) {
        return false;
    }
    const QString chosen = dialog.selectedFiles().first();
    state.FileName = PathFromQString(chosen);
    // If the selected filter is not in the list, the previous FilterIndex is kept.
    const qsizetype index = filters.indexOf(dialog.selectedNameFilter());
    if (index >= 0) {
        state.FilterIndex = static_cast<int>(index) + 1;
    }
    // A chosen file's folder becomes the current folder, where bare file names are later
    // resolved: the next file dialog opens where the user last was.
    const std::string folder = ExtractFileDir(state.FileName);
    if (!folder.empty() && chdir(folder.c_str()) != 0) {
        // The file is still usable by its full path; nothing else depends on the folder.
    }
    return true;
}

// Qt stacks override cursors, so each set needs one restore. Ignoring a repeated value keeps at
// most one wait cursor from here on the stack, and one call with false is enough to remove it.
void QtPlatform::SetHourglass(bool on) {
    if (on == hourglass_) {
        return;
    }
    hourglass_ = on;
    if (on) {
        QApplication::setOverrideCursor(Qt::WaitCursor);
    } else {
        QApplication::restoreOverrideCursor();
    }
}

void QtPlatform::Beep() {
    QApplication::beep();
}

bool QtPlatform::HasText() const {
    const QMimeData* data = QApplication::clipboard()->mimeData();
    return data && data->hasText();
}

std::string QtPlatform::Text(CodePage page) const {
    return FromQString(QApplication::clipboard()->text(), page);
}

AnsiConversion QtPlatform::CountedText(CodePage page) const {
    return FromQStringCounted(QApplication::clipboard()->text(), page);
}

void QtPlatform::SetText(std::string_view text, CodePage page) {
    QApplication::clipboard()->setText(ToQString(text, page));
}

// A separator longer than one character cannot be returned as a char, so the point stands in for
// it.
char QtPlatform::DecimalSeparator() const {
    const QString separator = QLocale::system().decimalPoint();
    return separator.size() == 1 ? FromQString(separator)[0] : '.';
}

// The time of day in the value is ignored.
std::string QtPlatform::FormatShortDate(TDateTime date) const {
    const DateTimeParts p = DecodeDateTime(date);
    return FromQString(
        QLocale::system().toString(QDate(p.Year, p.Month, p.Day), QLocale::ShortFormat));
}

TDateTime QtPlatform::Now() const {
    // The clock is read once, so that the date and time parts belong to the same instant even
    // around midnight.
    const QDateTime now = QDateTime::currentDateTime();
    DateTimeParts p;
    p.Year = now.date().year();
    p.Month = now.date().month();
    p.Day = now.date().day();
    p.Hour = now.time().hour();
    p.Minute = now.time().minute();
    p.Second = now.time().second();
    p.Millisecond = now.time().msec();
    return EncodeDateTime(p);
}

} // namespace tabrix
