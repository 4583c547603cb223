// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/ui/TMainForm.h"

#include "app/CodePageSettings.h"
#include "app/DesktopNotice.h"
#include "app/PendingEdits.h"
#include "app/RecentFiles.h"
#include "app/StatusLine.h"
#include "app/WindowPlacement.h"
#include "app/commands/DocumentState.h"
#include "app/ui/LiveNotice.h"
#include "app/ui/PaneCycle.h"
#include "app/ui/StringGridModel.h"
#include "app/ui/StringGridView.h"
#include "app/ui/TAboutForm.h"
#include "app/ui/TFilterBar.h"
#include "app/ui/THelpForm.h"
#include "app/ui/ToolIcons.h"
#include "dbfile/DatabaseEncoder.h"
#include "dbfile/DatabaseReader.h"
#include "dbfile/DatabaseWriter.h"
#include "dbfile/HandheldCopy.h"
#include "dbfile/commands/OpenDatabase.h"
#include "dbfile/commands/SaveDatabase.h"
#include "editing/RecordFilter.h"
#include "editing/Sort.h"
#include "editing/commands/CellEditing.h"
#include "editing/commands/EditHistory.h"
#include "editing/commands/ReplaceCommand.h"
#include "editing/commands/RowColumnOps.h"
#include "editing/commands/SortCommand.h"
#include "editing/ui/TBankForm.h"
#include "editing/ui/TFindForm.h"
#include "editing/ui/TReplaceForm.h"
#include "editing/ui/TSortByForm.h"
#include "exchange/Export.h"
#include "exchange/Import.h"
#include "exchange/SpreadsheetImport.h"
#include "exchange/commands/ExportCommand.h"
#include "exchange/commands/ImportCommand.h"
#include "platform/CommandTexts.h"
#include "platform/ScopedSlot.h"
#include "platform/Texts.h"
#include "platform/TextsApp.h"
#include "platform/qt/CupsQueue.h"
#include "platform/qt/QtFonts.h"
#include "platform/qt/QtPrinter.h"
#include "platform/qt/QtProgress.h"
#include "platform/qt/QtText.h"
#include "printing/PrintTable.h"
#include "printing/commands/PrintCommand.h"
#include "sync/InstallRoutes.h"
#include "sync/commands/CompareWith.h"
#include "sync/commands/HandheldQuestion.h"
#include "sync/commands/Install.h"
#include "sync/commands/TUserData.h"
#include "sync/ui/TCompareForm.h"
#include "sync/ui/THotSyncForm.h"
#include "sync/ui/TPropertiesForm.h"
#include "table/ui/TDateiForm.h"

#include <QAction>
#include <QActionGroup>
#include <QApplication>
#include <QCloseEvent>
#include <QDragEnterEvent>
#include <QDropEvent>
#include <QFile>
#include <QFrame>
#include <QGuiApplication>
#include <QKeyEvent>
#include <QLabel>
#include <QMenu>
#include <QMenuBar>
#include <QMimeData>
#include <QScreen>
#include <QStatusBar>
#include <QTimer>
#include <QToolBar>
#include <QToolButton>
#include <QVBoxLayout>

#include <algorithm>

namespace tabrix {

namespace {

// The first local file of a drag, or the empty text when it brings none.
QString DroppedFile(const QMimeData* data) {
    // Addresses that are not local files are passed over, so a drag of a web link followed by two
    // files gives the first of the files. Further files are ignored. A null pointer gives the
    // empty text too.
    if (data && data->hasUrls()) {
        for (const QUrl& url : data->urls()) {
            if (url.isLocalFile()) {
                return url.toLocalFile();
            }
        }
    }
    return {};
}

} // namespace

// The order of the steps matters. The actions come first because the menus and the tool bar take
// them from the members; the grid and the status bar come before dialogs_, which is given
// references to them. The form enters itself as ws_.shell only near the end, because
// DocumentStateChanged uses the grid, the filter bar, the notice panel and the dialogs. The timer
// starts last, as its ticks use the panels.
TMainForm::TMainForm(Workspace& ws, QWidget* parent)
    : QMainWindow(parent), ws_(ws), pendingEdits_(ws) {
    setObjectName("MainForm");
    setFont(MsSansSerif(10));
    // 562 pixels, and the room of the Undo and Redo buttons, so that every tool button fits.
    resize(562 + 2 * 25 + 3, 395);
    if (const QScreen* screen = QGuiApplication::primaryScreen()) {
        move(screen->availableGeometry().center() - rect().center());
    }
    // Runs after the default size and centred position are set, so these stay when no placement
    // was saved.
    RestorePlacement();
    setAcceptDrops(true);

    CreateActions();
    CreateMenus();
    CreateToolBar();

    Panel1 = new QFrame(this);
    Panel1->setObjectName("Panel1");
    Panel1->setFrameStyle(QFrame::Panel | QFrame::Sunken);
    auto* layout = new QVBoxLayout(Panel1);
    layout->setContentsMargins(1, 1, 1, 1);
    StringGrid_ = new StringGridView(ws_, Panel1);
    FilterBar = new TFilterBar(ws_, *StringGrid_, Panel1);
    // The filter bar knows nothing of pending edits; through this hook a cell being typed in, or a
    // column being dragged wider, is finished before records disappear from view.
    FilterBar->beforeChange = [this] { EndPendingChanges(); };
    connect(FilterBar, &TFilterBar::viewChanged, this, [this] { UpdateFilterStatus(); });
    layout->addWidget(FilterBar);
    layout->addWidget(StringGrid_);
    setCentralWidget(Panel1);
    CreatePopupMenu();

    StatusBar1 = new QStatusBar(this);
    StatusBar1->setObjectName("StatusBar1");
    StatusBar1->setFixedHeight(20);
    StatusBar1->setSizeGripEnabled(false);
    const int widths[3] = {180, 60, 1000};
    // The first two panels get equal minimum and maximum widths, 180 and 60 pixels, and no
    // stretch. The third has minimum 0 and takes the stretch, so it is the one that shrinks.
    for (int i = 0; i < 3; ++i) {
        panels_[i] = new QLabel(StatusBar1);
        panels_[i]->setObjectName(QStringLiteral("Panel%1").arg(i));
        // The last panel is 1000 pixels wide and simply cut off by a narrower window.
        panels_[i]->setMinimumWidth(i < 2 ? widths[i] : 0);
        panels_[i]->setMaximumWidth(widths[i]);
        panels_[i]->setFrameStyle(QFrame::Panel | QFrame::Sunken);
        StatusBar1->addWidget(panels_[i], i < 2 ? 0 : 1);
    }
    // Notices such as lost characters stand to the right of the three panels, which keep
    // showing; the file panel gives up room while one is shown.
    NoticePanel = new QLabel(StatusBar1);
    NoticePanel->setObjectName("Panel3");
    NoticePanel->setFrameStyle(QFrame::Panel | QFrame::Sunken);
    NoticePanel->hide();
    StatusBar1->addPermanentWidget(NoticePanel);
    FilterPanel = new QLabel(StatusBar1);
    FilterPanel->setObjectName("FilterPanel");
    FilterPanel->setFrameStyle(QFrame::Panel | QFrame::Sunken);
    FilterPanel->hide();
    StatusBar1->addPermanentWidget(FilterPanel);
    setStatusBar(StatusBar1);
    notice_ = &LiveNotice::Of(*StatusBar1);
    dialogs_ = std::make_unique<MainFormDialogs>(ws_, *this, *StringGrid_, *StatusBar1);
    TCompareForm* const compare = &dialogs_->CompareForm();
    addDockWidget(Qt::RightDockWidgetArea, compare);
    connect(compare, &TCompareForm::tableChanged, this, [this] { RefreshActions(); });
    connect(compare, &QDockWidget::visibilityChanged, this, [this] { RefreshActions(); });
    auto* panes = new PaneCycle(*this, {FilterBar, StringGrid_, compare});
    // Moving to another pane takes the focus from the grid, so the edit under way is finished
    // first.
    panes->beforeMove = [this] { EndPendingChanges(); };
    THotSyncForm* const hotSync = &dialogs_->HotSyncForm();
    connect(hotSync, &THotSyncForm::syncFinished, this, [this] {
        // A sync may have met a new handheld user, whom Install then offers.
        installable_ = ws_.document.IsOpen() && ws_.UserData && ws_.UserData->UserCount() >= 1;
        RefreshActions();
        UpdateInstallHint(ws_.document.IsOpen());
    });
    connect(hotSync, &THotSyncForm::compareRequested, this,
            [this](const QString& copy) { CompareWithHandheldCopy(PathFromQString(copy)); });
    connect(hotSync, &THotSyncForm::mergeRequested, this,
            [this](const QString& copy, const QString& base) {
                MergeFromHotSync(PathFromQString(copy), PathFromQString(base));
            });

    StringGrid_->keyPressFilter = [this](char32_t key) {
        ClearNotice(); // a typed key is the next edit
        return AcceptCellKey(ws_, key);
    };
    // Keys pressed in the grid are offered to the commands through this hook; RunCommandKey
    // answers whether the key belongs to one.
    StringGrid_->commandKey = [this](const QKeyEvent* event) { return RunCommandKey(event); };
    // Typing in a cell is followed from start to end: pendingEdits_ learns the row and whether the
    // document was already modified before, and later whether the typed text was kept. The actions
    // are refreshed at the end, since a kept text may add an undo step.
    connect(StringGrid_, &StringGridView::inPlaceEditBegun, this,
            [this](int, int row, bool modifiedBefore) {
                pendingEdits_.TypingBegun(row, modifiedBefore);
            });
    connect(StringGrid_, &StringGridView::inPlaceEditEnded, this, [this](bool keep) {
        pendingEdits_.TypingEnded(keep);
        RefreshActions();
    });
    connect(StringGrid_, &StringGridView::deleteKeyPressed, this,
            [this] { Run(&TMainForm::DeleteCellsClick); });
    connect(StringGrid_, &StringGridView::charactersLost, this,
            [this](int count) { WarnLostCharacters(static_cast<std::size_t>(count)); });
    // A paste into the open cell editor concerns a single cell, hence the fixed count of 1. The
    // signal's number goes in as the lost characters.
    connect(StringGrid_, &StringGridView::pastedTextCut, this, [this](int lostCharacters) {
        WarnReplaceLosses(static_cast<std::size_t>(lostCharacters), 1);
    });
    // A width drag sends many small changes. Each is only noted in pendingEdits_, and the end of
    // the drag closes them through EndPendingChanges.
    connect(StringGrid_, &StringGridView::columnWidthAboutToChange, this,
            [this] { pendingEdits_.WidthDragMoved(); });
    connect(StringGrid_, &StringGridView::columnWidthDragEnded, this, [this] {
        EndPendingChanges();
        RefreshActions();
    });
    connect(StringGrid_, &StringGridView::gridDoubleClicked, this,
            [this] { Run(&TMainForm::StringGridDblClick); });
    // The order is the same for rows and columns: the old notice goes, the edit under way is
    // finished while the rows still stand where they were, and only then is the record moved.
    // These drags do not pass through Run, so they do its chores themselves.
    connect(StringGrid_, &StringGridView::rowDragged, this, [this](int from, int to) {
        ClearNotice();
        EndPendingChanges();
        StringGridRowMoved(from, to);
        RefreshActions();
    });
    connect(StringGrid_, &StringGridView::columnDragged, this, [this](int from, int to) {
        ClearNotice();
        EndPendingChanges();
        StringGridColumnMoved(from, to);
        RefreshActions();
    });

    Timer1 = new QTimer(this);
    Timer1->setObjectName("Timer1");
    // Ten ticks a second, so the title and the panels follow the cursor without the editing code
    // having to report each move.
    Timer1->setInterval(100);
    connect(Timer1, &QTimer::timeout, this, &TMainForm::Timer1Timer);

    ws_.shell = this;
    FormCreate();
    Timer1->start();
}

TMainForm::~TMainForm() {
    // The slot is emptied only when it still points here, so that a shell entered later is not
    // removed. Left as it was, it would point to a destroyed form.
    if (ws_.shell == this) {
        ws_.shell = nullptr;
    }
}

// Builds one action for each entry of the Commands() table. The entry names the member that
// receives the action and the handler that Run will call, so a command is added in the table and
// not here. CreateMenus and CreateToolBar read those members and must run afterwards.
void TMainForm::CreateActions() {
    for (const MainCommand& command : Commands()) {
        auto* action = new QAction(Translated(command.caption), this);
        action->setObjectName(command.name);
        QList<QKeySequence> keys;
        for (const char* key : command.keys) {
            if (key) {
                keys.append(QKeySequence(QString::fromLatin1(key)));
            }
        }
        action->setShortcuts(keys);
        action->setShortcutContext(Qt::WindowShortcut);
        // A first state, for a window without a table; RefreshActions decides from then on by the
        // same need.
        action->setEnabled(command.need == CommandNeed::Nothing);
        // The handler is captured by value and called through Run, not directly, so that pending
        // edits are finished and the actions are refreshed around it.
        connect(action, &QAction::triggered, this,
                [this, handler = command.handler] { Run(handler); });
        this->*command.action = action;
        // RunCommandKey searches this list for the shortcuts of keys pressed in the grid.
        actions_.push_back(action);
    }
    constexpr void (TMainForm::*RecentHandlers[5])() = {&TMainForm::F1Click, &TMainForm::F2Click,
                                                        &TMainForm::F3Click, &TMainForm::F4Click,
                                                        &TMainForm::F5Click};
    // The five recent-file items have no caption or shortcut and start hidden;
    // RebuildRecentFilesMenu fills them in. Slot i = 0 gets the name F1 and the handler F1Click,
    // slot 4 gets F5 and F5Click.
    for (int i = 0; i < 5; ++i) {
        auto* action = new QAction(this);
        action->setObjectName(QStringLiteral("F%1").arg(i + 1));
        action->setVisible(false);
        connect(action, &QAction::triggered, this,
                [this, handler = RecentHandlers[i]] { Run(handler); });
        recentItems_[i] = action;
        actions_.push_back(action);
    }
}

// Places the actions made before; it creates new ones only for the code pages and for the item
// that sets the default page. Those act through their own slots and not through Run, so
// TextEncodingClick finishes a pending edit itself.
void TMainForm::CreateMenus() {
    QMenu* file = menuBar()->addMenu(Translated(MenuFileCaption));
    file->setObjectName("File1");
    file->addActions({New1, Open1, Close1});
    file->addSeparator()->setObjectName("N12");
    file->addActions({Save1, SaveAs1, Install1, HotSync1, Compare1, MergeHandheld1, NextDifference1,
                      PreviousDifference1, CloseCompare1});
    file->addSeparator()->setObjectName("N4");
    file->addActions({Import1, Export1});
    file->addSeparator()->setObjectName("N6");
    file->addAction(Print1);
    // This separator is kept in a member because it is shown and hidden together with the recent
    // files below it.
    N1 = file->addSeparator();
    N1->setObjectName("N1");
    N1->setVisible(false);
    for (QAction* recent : recentItems_) {
        file->addAction(recent);
    }
    file->addSeparator()->setObjectName("N13");
    file->addAction(Exit1);

    EditMenu = menuBar()->addMenu(Translated(MenuEditCaption));
    EditMenu->setObjectName("Edit");
    // The Edit menu is the place where the clipboard is looked at, just before the menu appears,
    // to decide on the paste items.
    connect(EditMenu, &QMenu::aboutToShow, this, &TMainForm::EditMenuClick);
    EditMenu->addActions({Undo1, Redo1});
    EditMenu->addSeparator()->setObjectName("N16");
    EditMenu->addAction(Edit1);
    EditMenu->addSeparator()->setObjectName("N8");
    EditMenu->addAction(Properties);
    EditMenu->addSeparator()->setObjectName("N15");
    EditMenu->addActions({Cut1, Copy1, Paste1});
    EditMenu->addSeparator()->setObjectName("N17");
    EditMenu->addActions({CutBlock1, CopyBlock1, PasteBlock1, SelectAll1, FillDown1});
    EditMenu->addSeparator()->setObjectName("N18");
    EditMenu->addAction(Replace1);

    QMenu* tools = menuBar()->addMenu(Translated(MenuToolsCaption));
    tools->setObjectName("Modify1");
    tools->addActions({Find1, Filter1});
    // The code pages by script, the open table's ticked.
    TextEncoding1 = tools->addMenu(Translated(MenuTextEncodingCaption));
    TextEncoding1->setObjectName("TextEncoding1");
    TextEncoding1->menuAction()->setEnabled(false);
    // An action group is exclusive by default, so ticking one page removes the tick from the page
    // before.
    auto* pages = new QActionGroup(TextEncoding1);
    for (const CodePage page : CodePage::All()) {
        QAction* item = TextEncoding1->addAction(ToQString(page.Title()));
        item->setObjectName(QString("CodePage%1").arg(page.Number()));
        item->setCheckable(true);
        pages->addAction(item);
        connect(item, &QAction::triggered, this, [this, page] { TextEncodingClick(page); });
        codePageItems_.emplace_back(page, item);
    }
    TextEncoding1->addSeparator();
    DefaultTextEncoding1 = TextEncoding1->addAction(Translated(UseForOtherTablesCaption));
    DefaultTextEncoding1->setObjectName("DefaultTextEncoding1");
    connect(DefaultTextEncoding1, &QAction::triggered, this,
            [this] { DefaultTextEncodingClick(); });
    // The ticks are set when the menu opens, so changes of page made elsewhere need not report to
    // the menu.
    connect(TextEncoding1, &QMenu::aboutToShow, this, [this] { UpdateTextEncodingItems(); });
    tools->addSeparator()->setObjectName("N10");
    tools->addActions({Sortnormal, SortReverse, SortBy1});
    tools->addSeparator()->setObjectName("N11");
    tools->addActions({Append_row, Insert_Row, Deleterow1});
    tools->addSeparator()->setObjectName("N7");
    tools->addActions({Append_Column, Insert_Column, DeleteColumn1});

    QMenu* help = menuBar()->addMenu(Translated(MenuHelpCaption));
    help->setObjectName("N5");
    help->addAction(Readme1);
    help->addSeparator()->setObjectName("N2");
    help->addAction(About1);
}

// Walks the ToolCommands() table; an entry without a button member is a separator. The button
// takes over the action as its default action, so enabling, hint and triggering need no code of
// their own.
void TMainForm::CreateToolBar() {
    ToolBar1 = new QToolBar(this);
    ToolBar1->setObjectName("ToolBar1");
    ToolBar1->setMovable(false);
    ToolBar1->setFloatable(false);
    ToolBar1->setFixedHeight(27);
    ToolBar1->setIconSize(QSize(16, 16));
    ToolBar1->setContextMenuPolicy(Qt::PreventContextMenu);
    // Flat buttons side by side, as wide as given, so that all of them fit the window.
    ToolBar1->setStyleSheet("QToolBar { spacing: 0px; padding: 0px; border: 0px; }"
                            "QToolBar::separator { width: 3px; }");
    addToolBar(Qt::TopToolBarArea, ToolBar1);

    for (const ToolCommand& tool : ToolCommands()) {
        if (!tool.button) {
            ToolBar1->addSeparator();
            continue;
        }
        QAction* action = this->*tool.action;
        // The button shows the item's picture, state and hint; a menu shows no picture.
        action->setIcon(ToolIcon(tool.name, palette()));
        action->setIconVisibleInMenu(false);
        action->setToolTip(Translated(tool.hint));
        auto* button = new QToolButton(ToolBar1);
        // The object name doubles as the picture's key: changeEvent passes it to ToolIcon again
        // when the colours change, and Button() finds the button by it.
        button->setObjectName(tool.name);
        button->setDefaultAction(action);
        // An icon says nothing to a screen reader: the button is named by its command.
        button->setAccessibleName(Translated(tool.hint).trimmed());
        button->setAutoRaise(true);
        button->setFixedSize(tool.width, 23);
        // A click on a button must not take the keyboard focus out of the grid.
        button->setFocusPolicy(Qt::NoFocus);
        ToolBar1->addWidget(button);
        this->*tool.button = button;
        buttons_.push_back(button);
    }
}

void TMainForm::CreatePopupMenu() {
    PopupMenu1 = new QMenu(this);
    PopupMenu1->setObjectName("PopupMenu1");
    PopupMenu1->addActions({Cut2, Copy2, Paste2});
    PopupMenu1->addSeparator()->setObjectName("N9");
    PopupMenu1->addActions({Edit2, Properties2});
    StringGrid_->setContextMenuPolicy(Qt::CustomContextMenu);
    // For a scrolling view Qt reports the position relative to the viewport, not to the whole
    // widget. Mapping it through the widget would shift the menu by the frame and the headers.
    connect(StringGrid_, &QWidget::customContextMenuRequested, this, [this](const QPoint& at) {
        PopupMenu1->popup(StringGrid_->viewport()->mapToGlobal(at));
    });
}

// Looks through all children of the window; the result is null when none has that name.
QAction* TMainForm::Action(const char* name) const {
    return findChild<QAction*>(QString::fromLatin1(name));
}

QToolButton* TMainForm::Button(const char* name) const {
    return ToolBar1->findChild<QToolButton*>(QString::fromLatin1(name));
}

// The way by which menu items, tool buttons, shortcuts and some grid signals reach their handlers.
// It finishes what is pending, refuses cursor commands on a hidden record, calls the handler,
// clears an outdated notice, refreshes the actions and gives the focus back to the grid. A handler
// can therefore count on finished edits and need not refresh the actions itself.
void TMainForm::Run(void (TMainForm::*handler)()) {
    EndPendingChanges();
    // A filter that shows no record leaves the cursor on a hidden one: what acts on it waits.
    const StringGridModel& model = *StringGrid_->Model();
    // ViewRow gives a negative number for a record that the filter hides. The refused command ends
    // with a beep, before its handler could change a cell nobody sees.
    if (model.Filtering() && model.ViewRow(ws_.document.Grid().Row()) < 0) {
        for (const auto onCursor :
             {&TMainForm::Edit1Click, &TMainForm::Cut1Click, &TMainForm::Copy1Click,
              &TMainForm::Paste1Click, &TMainForm::CutBlock1Click, &TMainForm::CopyBlock1Click,
              &TMainForm::PasteBlock1Click, &TMainForm::DeleteCellsClick,
              &TMainForm::Delete_Row1Click, &TMainForm::StringGridDblClick}) {
            if (handler == onCursor) {
                ws_.platform.sound.Beep();
                return;
            }
        }
    }
    // The revision is read after the pending edits are finished, so that a difference afterwards
    // comes from the handler alone. A copy leaves it unchanged and keeps the notice; a paste that
    // changes cells clears the old notice, unless the paste itself lost characters and set
    // noticeFresh_.
    const std::uint64_t history = ws_.document.History().Revision();
    noticeFresh_ = false;
    (this->*handler)();
    // A command that changed the table is the next edit, unless it brought a notice itself.
    if (!noticeFresh_ && ws_.document.History().Revision() != history) {
        ClearNotice();
    }
    RefreshActions();
    // Every command ends with the typing in the grid (a menu left by Esc and then a command
    // key would otherwise keep it), except those that put the focus elsewhere on purpose.
    const bool elsewhere = handler == &TMainForm::Filter1Click ||
                           handler == &TMainForm::Readme1Click || handler == &TMainForm::Exit1Click;
    // The focus is set only where it makes sense: not while no table is shown, not when another
    // window has become active, and not beneath a modal dialog.
    if (!elsewhere && StringGrid_->isVisible() && isActiveWindow() &&
        QApplication::activeModalWidget() == nullptr) {
        StringGrid_->setFocus();
    }
}

// Ends the typing in a cell and a column width drag, so that both are complete before something
// else reads or changes the table. Called from many places, also when nothing is pending.
void TMainForm::EndPendingChanges() {
    StringGrid_->EndInPlaceEdit();
    pendingEdits_.FinishWidthDrag();
}

// Derives the state of the commands from the document, the undo history, the comparison pane and
// installable_. It keeps no state of its own, so it can be called after whatever may have changed
// one of these.
void TMainForm::RefreshActions(bool lookAtClipboard) {
    const UndoHistory& history = ws_.document.History();
    const bool open = ws_.document.IsOpen();
    const bool canUndo = open && history.CanUndo();
    const bool canRedo = open && history.CanRedo();
    const auto allowed = [&](CommandNeed need) {
        switch (need) {
        case CommandNeed::Nothing:
            return true;
        case CommandNeed::Document:
            return open;
        case CommandNeed::Paste:
            // Without lookAtClipboard the paste commands count as possible whenever a table is
            // open. The clipboard may be filled by another program at a time this window does not
            // notice, and a paste key left disabled by an old answer would then do nothing.
            return open && (!lookAtClipboard || ws_.platform.clipboard.HasText());
        case CommandNeed::Install:
            return open && installable_;
        case CommandNeed::Comparison:
            return dialogs_->CompareForm().Showing();
        case CommandNeed::Undo:
            return canUndo;
        case CommandNeed::Redo:
            return canRedo;
        }
        return false;
    };
    for (const MainCommand& command : Commands()) {
        QAction* action = this->*command.action;
        const bool enabled = allowed(command.need);
        if (action->isEnabled() != enabled) {
            action->setEnabled(enabled);
        }
    }
    // The code page menu is no entry of Commands(), so the loop above does not reach it.
    TextEncoding1->menuAction()->setEnabled(open);
    // Undo and Redo name the step they take back or again.
    const struct {
        QAction* action;
        const char* caption; // without a step, and with one (%1)
        const char* stepCaption;
        const char* hint;
        const char* stepHint;
        bool can;
        std::string step;
    } items[] = {
        {Undo1, UndoCaption, UndoStepCaption, UndoVerb, UndoStepHint, canUndo, history.UndoName()},
        {Redo1, RedoCaption, RedoStepCaption, RedoVerb, RedoStepHint, canRedo, history.RedoName()}};
    // With a step to take back, the caption with a place for the step's name is used and filled
    // in; without one, the plain caption. Texts are assigned only when they differ, as this runs
    // after each command.
    for (const auto& item : items) {
        // The step's name is one of the program's own texts too.
        const QString step = Translated(item.step);
        const QString text =
            item.can ? Translated(item.stepCaption).arg(step) : Translated(item.caption);
        const QString hint = item.can ? Translated(item.stepHint).arg(step) : Translated(item.hint);
        if (item.action->text() != text) {
            item.action->setText(text);
        }
        if (item.action->toolTip() != hint) {
            item.action->setToolTip(hint);
        }
    }
}

// A count of 0 shows nothing and leaves a standing notice alone, so callers can pass on the result
// of a paste unchecked. Setting noticeFresh_ keeps Run from clearing the new notice as soon as the
// handler returns.
void TMainForm::WarnLostCharacters(std::size_t count) {
    if (count == 0) {
        return;
    }
    NoticePanel->setText(TranslatedSentence(LostCharactersSentence(count)));
    NoticePanel->show();
    notice_->Announce(NoticePanel->text());
    noticeFresh_ = true;
    ws_.platform.sound.Beep();
}

// Makes one notice of two losses. With 3 characters lost and 2 cells cut, both sentences appear,
// joined by "; ". With 3 and 0 the plain lost-characters notice is used, and with 0 and 0 nothing
// happens.
void TMainForm::WarnReplaceLosses(std::size_t lostCharacters, int cellsCut) {
    if (cellsCut == 0) {
        WarnLostCharacters(lostCharacters);
        return;
    }
    QString text = TranslatedSentence(CutCellsSentence(cellsCut));
    if (lostCharacters > 0) {
        text = TranslatedSentence(LostCharactersSentence(lostCharacters)) + "; " + text;
    }
    NoticePanel->setText(text);
    NoticePanel->show();
    notice_->Announce(text);
    noticeFresh_ = true;
    ws_.platform.sound.Beep();
}

// A passing message: the status bar drops it after 10000 milliseconds. The notice panel, by
// contrast, keeps its text until ClearNotice.
void TMainForm::ShowStatusMessage(const QString& text) {
    StatusBar1->showMessage(text, 10000);
    notice_->Announce(text); // also the same text again, as a second run brings it
}

void TMainForm::ClearNotice() {
    // The text is tested as well because isVisible() is false for a panel whose status bar or
    // window is hidden; a notice could otherwise come back with the status bar.
    if (NoticePanel->isVisible() || !NoticePanel->text().isEmpty()) {
        NoticePanel->clear();
        NoticePanel->hide();
    }
}

// Finds the command for a key pressed in the grid. The answer is true for a disabled command as
// well: the key still belongs to that command and is not typed into the cell. The recent-file
// items are in the list too, but they have no shortcuts and so never match.
bool TMainForm::RunCommandKey(const QKeyEvent* event) {
    const QKeySequence pressed(event->keyCombination());
    for (QAction* action : actions_) {
        if (action->shortcuts().contains(pressed)) {
            if (action->isEnabled()) {
                action->trigger();
            }
            return true;
        }
    }
    return false;
}

// Sets up the session, in an order that counts: the recent files are loaded before their menu is
// built, and UserData is created before its last user and its routes are asked for.
void TMainForm::FormCreate() {
    SetDocumentOpen(ws_, false);
    LoadRecentFiles(ws_.RecentFiles, SettingsFilePath());
    LoadCodePages(ws_, SettingsFilePath());
    RebuildRecentFilesMenu();
    ws_.UserData = std::make_unique<TUserData>(ws_.platform.messages);
    ws_.InstallUser = ws_.UserData->LastUserIndex();
    ShowMissingDesktopNotice(ws_, SettingsFilePath());
    UpdateInstallHint(false);
}

void TMainForm::UpdateInstallHint(bool documentOpen) {
    // UserData does not exist before FormCreate has made it or after FormClose has released it;
    // the hint then stays as it is.
    if (ws_.UserData) {
        Install1->setToolTip(ToQString(InstallHint(ws_.UserData->Routes(), documentOpen)));
    }
}

// Brings the window in line with a table that was opened or closed, and drops what belonged to the
// table before: pending edits, notice, filter and comparison. RefreshActions comes last because it
// reads installable_ and asks the compare pane whether it is still showing something.
void TMainForm::DocumentStateChanged(bool open) {
    // The user count is asked only when a document opens.
    installable_ = open && ws_.UserData && ws_.UserData->UserCount() >= 1;
    UpdateInstallHint(open);
    StatusBar1->setVisible(open);
    StringGrid_->setVisible(open);
    if (open) {
        // Typing goes to the table at once: the cursor is on the first data cell.
        StringGrid_->setFocus();
    } else {
        // The window itself keeps the focus while it shows no table, never a hidden control.
        setFocus(Qt::OtherFocusReason);
    }
    // Pending edits are forgotten and not finished, since the table they were begun in is no
    // longer the one in the workspace.
    pendingEdits_.Forget();
    ClearNotice();      // it spoke of the table before
    FilterBar->Close(); // a filter belongs to the table it was set on
    // A comparison or merge spoke of the table before (its undo steps are gone too).
    dialogs_->CompareForm().CloseComparison();
    RefreshActions();
}

// Brings the five items and the separator in line with ws_.RecentFiles. Unused slots are hidden,
// not removed, so the actions and their handlers stay the same for the life of the window.
void TMainForm::RebuildRecentFilesMenu() {
    const RecentFilesMenuState menu = RecentFilesMenu(ws_.RecentFiles);
    for (int i = 0; i < 5; ++i) {
        recentItems_[i]->setVisible(menu.itemVisible[i]);
        recentItems_[i]->setText(MessageToQString(menu.itemCaption[i]));
    }
    N1->setVisible(menu.separatorVisible);
}

bool TMainForm::FormCloseQuery() {
    // ConfirmDiscardChanges answers true when the user wants to keep working on the changes, so
    // the answer is turned round: true here means that the window may close.
    return !ConfirmDiscardChanges(ws_);
}

bool TMainForm::FormClose() {
    // A settings file that cannot be written keeps the window open, and the directory with it.
    if (!SaveRecentFilesOnClose(ws_, SettingsFilePath())) {
        return false;
    }
    SavePlacement();
    // Released only once the settings are written. Code that may still run afterwards, such as
    // UpdateInstallHint and MergeHandheld1Click, tests the pointer for null.
    ws_.UserData.reset();
    return true;
}

void TMainForm::closeEvent(QCloseEvent* event) {
    // The question about unsaved changes comes first. If it is answered with staying, FormClose is
    // not called, and neither the recent files nor the placement are written.
    if (!FormCloseQuery() || !FormClose()) {
        event->ignore();
        return;
    }
    Timer1->stop();
    event->accept();
}

void TMainForm::New1Click() {
    // The dialog for a new table appears only when the present table is unchanged, or its changes
    // are saved or given up.
    if (!ConfirmDiscardChanges(ws_)) {
        dialogs_->DateiForm().exec();
    }
}

void TMainForm::Open1Click() {
    OpenDatabase(ws_, "");
}
void TMainForm::RecentFileClick(int index) {
    // The index counts from 0, in the order of the stored list.
    OpenDatabase(ws_, ws_.RecentFiles.Files[static_cast<std::size_t>(index)]);
}

void TMainForm::OpenFileByPath(const QString& path) {
    // encodeName turns the path into the bytes the file system uses, which is what the code below
    // the user interface works with.
    OpenDatabaseAsChosen(ws_, QFile::encodeName(path).toStdString());
}

void TMainForm::dragEnterEvent(QDragEnterEvent* event) {
    // Only an accepted drag leads to a drop, so a drag without a local file already shows at the
    // window's edge that it is not taken.
    if (!DroppedFile(event->mimeData()).isEmpty()) {
        event->acceptProposedAction();
    }
}

void TMainForm::dropEvent(QDropEvent* event) {
    // The path is taken out now and captured by value, as the drag's data is not valid after this
    // event. With this form as the timer's context, the call is dropped if the form is destroyed
    // before it.
    const QString path = DroppedFile(event->mimeData());
    if (path.isEmpty()) {
        return;
    }
    event->acceptProposedAction();
    // The file manager waits until the drop is done; the unsaved-changes question and any
    // message about the file come after that.
    QTimer::singleShot(0, this, [this, path] { OpenFileByPath(path); });
}

// The base class handles the event first. A palette change can arrive before the tool bar exists;
// buttons_ is then empty and the loop does nothing.
void TMainForm::changeEvent(QEvent* event) {
    QMainWindow::changeEvent(event);
    if (event->type() == QEvent::PaletteChange) {
        // The tool pictures are drawn in the palette's text colour.
        for (QToolButton* button : buttons_) {
            button->defaultAction()->setIcon(ToolIcon(button->objectName(), palette()));
        }
    }
}

void TMainForm::RestorePlacement() {
    const std::optional<WindowPlacement> saved = LoadWindowPlacement(SettingsFilePath());
    if (!saved) {
        return;
    }
    std::vector<ScreenArea> screens;
    for (const QScreen* screen : QGuiApplication::screens()) {
        const QRect area = screen->availableGeometry();
        screens.push_back({area.x(), area.y(), area.width(), area.height()});
    }
    // The saved place may lie on a screen that is no longer attached, so it is checked against the
    // usable areas of the present screens before it is used.
    const WindowPlacement placement = KeepOnScreen(*saved, screens);
    setGeometry(placement.left, placement.top, placement.width, placement.height);
    // The ordinary size is set before the window is maximized, so that Qt has it to return to when
    // the user restores the window.
    if (placement.maximized) {
        setWindowState(windowState() | Qt::WindowMaximized);
    }
}

void TMainForm::SavePlacement() {
    // The size the window returns to when it is no longer maximized. A settings file that
    // cannot be written was reported with the recent files just before.
    const QRect normal = isMaximized() ? normalGeometry() : geometry();
    // The maximized state is stored beside the ordinary geometry, and RestorePlacement applies
    // them in the same order.
    SaveWindowPlacement({normal.x(), normal.y(), normal.width(), normal.height(), isMaximized()},
                        SettingsFilePath());
}

void TMainForm::Close1Click() {
    if (!ConfirmDiscardChanges(ws_)) {
        CloseDocument(ws_);
    }
}

void TMainForm::Save1Click() {
    // The warning about cut cells speaks of the file just written, so it is given only when a file
    // was written; a cancelled or failed save gives none.
    if (SaveDatabase(ws_)) {
        WarnCutOnWrite();
    }
}
void TMainForm::SaveAs1Click() {
    if (SaveDatabaseAs(ws_)) {
        WarnCutOnWrite();
    }
}

void TMainForm::WarnCutOnWrite() {
    // A cell read from a file may be longer than a database stores: the file just written
    // holds it cut, which the status line says, as import says what it cut.
    const CutCells cut = CellsCutOnWrite(ws_.document.Grid());
    // Nothing was cut, so a notice that already stands is left alone.
    if (cut.count == 0) {
        return;
    }
    NoticePanel->setText(TranslatedSentence(CutCellsSentence(cut, true)));
    NoticePanel->show();
    notice_->Announce(NoticePanel->text());
    noticeFresh_ = true;
    ws_.platform.sound.Beep();
}
void TMainForm::Install1Click() {
    // "Backup Database at Hotsync" of the Properties dialog decides whether the table's own
    // file is saved too.
    const bool backup = dialogs_->PropertiesForm().BackupAtHotsync();
    // The answer chooses what follows: MergeFirst opens the merge with the copy and base named in
    // the answer, and Install means that a file was written, so cut cells are reported. Other
    // answers need nothing more.
    const HandheldAnswer answer = InstallDatabase(ws_, ws_.UserData.get(), backup);
    if (answer.choice == HandheldAnswer::Choice::MergeFirst) {
        MergeHandheldChanges(answer);
    } else if (answer.choice == HandheldAnswer::Choice::Install) {
        WarnCutOnWrite();
    }
}

void TMainForm::HotSync1Click() {
    THotSyncForm& hotSync = dialogs_->HotSyncForm();
    hotSync.show();
    hotSync.raise();
    hotSync.activateWindow();
}

// Guards the comparison and the merge asked for in the HotSync window: the table in the copy must
// bear the name of the open table. With no table open, an unreadable header or another name, one
// and the same message is shown and the answer is false. For an unreadable header the name in the
// message is empty.
bool TMainForm::OpenTableIsNamedAs(const std::string& copyPath) {
    const std::optional<DatabaseHeaderFacts> header = ReadTabrixHeader(copyPath);
    const std::string name = header ? header->name : std::string();
    if (ws_.document.IsOpen() && header && ws_.document.Name() == name) {
        return true;
    }
    ws_.platform.messages.ShowSentence(MakeSentence(TextOpenTheTableFirst, {name}),
                                       ApplicationTitle, MB_OK);
    return false;
}

void TMainForm::CompareWithHandheldCopy(const std::string& copyPath) {
    if (!OpenTableIsNamedAs(copyPath)) {
        return;
    }
    if (std::optional<ComparedTable> other = ReadComparedTable(ws_, copyPath)) {
        // The table that was read is moved into the compare pane, not copied, so "other" must not
        // be used after this.
        dialogs_->CompareForm().ShowComparison(std::move(*other));
        // The request came from the HotSync window, which stands in front; the comparison would
        // otherwise open behind it.
        raise();
        activateWindow();
    }
    // Also runs when the copy could not be read, so that the comparison commands match what the
    // pane really shows.
    RefreshActions();
}

void TMainForm::MergeFromHotSync(const std::string& copyPath, const std::string& basePath) {
    if (OpenTableIsNamedAs(copyPath)) {
        // Puts the two paths into the same kind of answer that InstallDatabase gives, so that both
        // ways lead into MergeHandheldChanges.
        MergeHandheldChanges({HandheldAnswer::Choice::MergeFirst, copyPath, basePath});
        raise(); // the table with the merge comes before the HotSync window
        activateWindow();
    }
}

void TMainForm::MergeHandheldChanges(const HandheldAnswer& answer) {
    dialogs_->CompareForm().ShowHandheldChanges(answer.copyPath, answer.basePath);
    RefreshActions();
}

void TMainForm::Compare1Click() {
    // No table comes back when the user cancels or the file cannot be read; a comparison already
    // shown then stays.
    if (std::optional<ComparedTable> other = AskForComparedTable(ws_, compareDialog_)) {
        dialogs_->CompareForm().ShowComparison(std::move(*other));
    }
    RefreshActions();
}

void TMainForm::MergeHandheld1Click() {
    // Looking for a copy needs the list of handheld users, which exists between FormCreate and
    // FormClose.
    if (!ws_.UserData) {
        return;
    }
    if (const std::optional<HandheldAnswer> copy = FindHandheldCopyToMerge(ws_, *ws_.UserData)) {
        MergeHandheldChanges(*copy);
    }
}

void TMainForm::NextDifference1Click() {
    dialogs_->CompareForm().NextDifference();
}

void TMainForm::PreviousDifference1Click() {
    dialogs_->CompareForm().PreviousDifference();
}

void TMainForm::CloseCompare1Click() {
    dialogs_->CompareForm().CloseComparison();
    RefreshActions();
}

void TMainForm::Import1Click() {
    const ImportNotices notices = ImportDelimitedText(ws_);
    WarnLostCharacters(notices.lostCharacters);
    if (notices.cutFields.count > 0 || notices.namesCut > 0) {
        // Shown as the "?" notice is, after it when both apply.
        QString text;
        // Cut fields and cut names are reported in one message, with "; " between them only when
        // both occur.
        if (notices.cutFields.count > 0) {
            text = TranslatedSentence(ImportCutSentence(notices.cutFields));
        }
        if (notices.namesCut > 0) {
            text += (text.isEmpty() ? "" : "; ") +
                    TranslatedSentence(NamesCutSentence(notices.namesCut));
        }
        if (notices.lostCharacters > 0) {
            text = StatusBar1->currentMessage() + "; " + text;
        }
        ShowStatusMessage(text);
        // With lost characters the beep has already sounded in WarnLostCharacters; this keeps the
        // import at one beep.
        if (notices.lostCharacters == 0) {
            ws_.platform.sound.Beep();
        }
    }
}
void TMainForm::Export1Click() {
    // Stays empty when the whole table is meant, and a null pointer is then passed on. Cancel in
    // the question ends the command before a file is asked for.
    std::optional<TStringGrid> shown;
    if (!AskShownRecords(TextAFilterHidesExportOnly, shown)) {
        return;
    }
    const std::string notice = ExportDelimitedText(ws_, shown ? &*shown : nullptr);
    if (!notice.empty()) {
        ShowStatusMessage(ToQString(notice));
    }
}
void TMainForm::Print1Click() {
    // A print system that takes calls but does not answer would hold the window for
    // minutes: the printer and its dialog ask it.
    if (AskPrintSystem() == PrintSystemState::NotResponding) {
        ws_.platform.messages.Show(PrintSystemNotRespondingText, ApplicationTitle, MB_ICONERROR);
        return;
    }
    // Asked before the printer is made, so that Cancel does not cost the time of looking for
    // printers.
    std::optional<TStringGrid> shown;
    if (!AskShownRecords(TextAFilterHidesPrintOnly, shown)) {
        return;
    }
    if (!printer_) {
        // The printer and its dialog are made on first use: looking for printers takes time.
        printer_ = std::make_unique<QtPrinter>();
        printDialog_ = std::make_unique<QtPrintDialog>(*printer_, this);
    }
    if (!progress_) {
        progress_ = std::make_unique<QtProgressDisplay>(this);
    }
    int printed = 0;
    {
        // A progress display a test lent the session stays the one shown.
        const ScopedSlot<Printer> printer(ws_.platform.printer, printer_.get());
        const ScopedSlot<PrintDialog> dialog(ws_.platform.printDialog, printDialog_.get());
        const ScopedSlot<ProgressDisplay> progress(
            ws_.platform.progress,
            ws_.platform.progress != nullptr ? ws_.platform.progress : progress_.get());
        printed = PrintTable(ws_, shown ? &*shown : nullptr);
    }
    // A cancelled dialog prints no page, and then no message appears.
    if (printed > 0) {
        ShowStatusMessage(TranslatedSentence(PagesPrintedSentence(printed)));
    }
}
void TMainForm::Print2Click() {
    Print1Click();
}
void TMainForm::Exit1Click() {
    close();
}

void TMainForm::Edit1Click() {
    // Text, field name and width are one step, also a name left by a refused width.
    RecordedChange change(ws_, {0, ws_.document.Grid().Row()}, TextEditCell);
    // The change is opened before the dialog runs and finished after it closes, so whatever the
    // dialog alters in between falls into a single undo step.
    dialogs_->BankForm().exec();
    change.Finish();
}

void TMainForm::PropertiesClick() {
    // The old name is copied before the dialog can change it; RecordDatabaseName needs it
    // afterwards to record the change.
    const std::string name = ws_.document.Name();
    dialogs_->PropertiesForm().exec();
    RecordDatabaseName(ws_, name);
}

void TMainForm::Cut1Click() {
    CutCell(ws_);
}
void TMainForm::Copy1Click() {
    CopyCell(ws_);
}
void TMainForm::Paste1Click() {
    // PasteCell returns the number of characters that were lost, and 0 shows no notice.
    WarnLostCharacters(PasteCell(ws_));
}
void TMainForm::CutBlock1Click() {
    // The block is read from the grid's selection at the moment of the command; the editing code
    // is given plain positions and knows nothing of the view.
    CutBlock(ws_, StringGrid_->SelectedBlock());
}
void TMainForm::CopyBlock1Click() {
    CopyBlock(ws_, StringGrid_->SelectedBlock());
}
void TMainForm::PasteBlock1Click() {
    WarnLostCharacters(PasteBlock(ws_));
}
void TMainForm::SelectAll1Click() {
    StringGrid_->selectAll();
}
void TMainForm::FillDown1Click() {
    FillDown(ws_, StringGrid_->SelectedBlock());
}
void TMainForm::DeleteCellsClick() {
    DeleteBlock(ws_, StringGrid_->SelectedBlock());
}

void TMainForm::Undo1Click() {
    Undo(ws_);
}
void TMainForm::Redo1Click() {
    Redo(ws_);
}

void TMainForm::EditMenuClick() {
    // Only here is the clipboard consulted. The next ordinary RefreshActions enables the paste
    // commands again, so that their keys work outside the menu.
    RefreshActions(true);
}

void TMainForm::Find1Click() {
    dialogs_->FindForm().exec();
}
void TMainForm::Replace1Click() {
    TReplaceForm& replace = dialogs_->ReplaceForm();
    // The selection is handed over before the dialog runs. The outcome is read after it has
    // closed, so the losses are reported in one notice.
    replace.SetSelectedBlock(StringGrid_->SelectedBlock());
    replace.exec();
    const ReplaceOutcome& outcome = replace.Outcome();
    WarnReplaceLosses(outcome.lostCharacters, outcome.cellsCut);
}

void TMainForm::UpdateTextEncodingItems() {
    // Setting a tick from code does not emit triggered, so this cannot choose a page by itself.
    for (const auto& [page, item] : codePageItems_) {
        item->setChecked(page == ws_.document.Page());
    }
    DefaultTextEncoding1->setText(
        Translated(TextUse1ForOtherTables).arg(ToQString(ws_.document.Page().Title())));
    // Choosing the present default again would change nothing, so the item is disabled when the
    // table already uses that page.
    DefaultTextEncoding1->setEnabled(!(ws_.document.Page() == ws_.DefaultPage));
}

void TMainForm::TextEncodingClick(CodePage page) {
    // An edit under way is finished in the page it was typed in.
    EndPendingChanges();
    // A failed write of the settings is reported, but the steps below still run, so the grid, the
    // field names and the filter's text are redrawn in the document's page in either case.
    if (!ChooseCodePage(ws_, page, SettingsFilePath())) {
        ws_.platform.messages.ShowSentence(UnableToWriteSentence(SettingsFilePath()), CaptionError,
                                           MB_ICONERROR);
    }
    StringGrid_->Model()->PageChanged();
    FilterBar->PageChanged();
    UpdateTextEncodingItems();
    Timer1Timer(); // the title names the page
}

void TMainForm::DefaultTextEncodingClick() {
    if (!ChooseDefaultCodePage(ws_, ws_.document.Page(), SettingsFilePath())) {
        ws_.platform.messages.ShowSentence(UnableToWriteSentence(SettingsFilePath()), CaptionError,
                                           MB_ICONERROR);
    }
    UpdateTextEncodingItems();
}

void TMainForm::Filter1Click() {
    FilterBar->Open();
}

// Shows how many records the filter leaves, for instance 3 of 120. It is called when the view
// changes and again with each timer tick, so the count also follows edits that add or remove
// records.
void TMainForm::UpdateFilterStatus() {
    const StringGridModel& model = *StringGrid_->Model();
    if (!model.Filtering()) {
        if (FilterPanel->isVisible()) {
            FilterPanel->hide();
        }
        return;
    }
    const QString text = TranslatedSentence(
        MakeSentence(TextShowing1Of2Records, {model.ShownRows().size(), model.RecordCount()}));
    // The text is announced only when it is new or the panel was hidden; with ten ticks a second a
    // screen reader would otherwise repeat it without end.
    if (FilterPanel->text() != text || FilterPanel->isHidden()) {
        FilterPanel->setText(text);
        notice_->Announce(text);
    }
    FilterPanel->show();
}

// Settles which records an export or a print takes. False means that the user cancelled. True with
// "shown" empty means the whole table, and true with "shown" filled means a separate table of the
// records in view.
bool TMainForm::AskShownRecords(const char* sentence, std::optional<TStringGrid>& shown) {
    shown.reset();
    const RecordsInView& view = ws_.document.View();
    const int count = view.Count();
    // A filter that hides nothing needs no question, as both answers would give the same records.
    if (!view.Filtering() || count == view.RecordCount()) {
        return true;
    }
    // With 120 records of which 20 are shown, the sentence receives 100, 120 and 20: hidden, all
    // and shown.
    const Sentence question =
        MakeSentence(sentence, {view.RecordCount() - count, view.RecordCount(), count});
    // Yes: the records shown; No: every record; Cancel (Esc): nothing.
    const int answer = ws_.platform.messages.AskSentence(question, ApplicationTitle,
                                                         MB_ICONQUESTION, TextYes, TextNo);
    if (answer == IDCANCEL) {
        return false;
    }
    if (answer == IDYES) {
        shown = RecordsTable(ws_.document.Grid(), view.Rows());
    }
    return true;
}

void TMainForm::SortnormalClick() {
    // The sign gives the direction: 1 for the normal order, -1 for the reverse.
    SortWithProgress(1);
}
void TMainForm::SortReverseClick() {
    SortWithProgress(-1);
}
void TMainForm::SortWithProgress(int direction) {
    // A progress display already present in the session is used as it is. Otherwise the form's own
    // one is made on first use and lent for the length of the sort; printing shares the same
    // object.
    if (ws_.platform.progress != nullptr) {
        SortTable(ws_, direction);
        return;
    }
    if (!progress_) {
        progress_ = std::make_unique<QtProgressDisplay>(this);
    }
    const ScopedSlot<ProgressDisplay> progress(ws_.platform.progress, progress_.get());
    SortTable(ws_, direction);
}
void TMainForm::SortBy1Click() {
    dialogs_->SortByForm().exec();
}
void TMainForm::Append_rowClick() {
    AppendRow(ws_);
}
void TMainForm::Insert_RowClick() {
    InsertRow(ws_);
}
void TMainForm::Delete_Row1Click() {
    DeleteRow(ws_);
}
void TMainForm::Append_ColumnClick() {
    AppendColumn(ws_);
}
void TMainForm::Insert_ColumnClick() {
    InsertColumn(ws_);
}
void TMainForm::Delete_Column1Click() {
    DeleteColumn(ws_);
}
void TMainForm::Readme1Click() {
    // Not modal, so show() returns at once. If the window is already open, perhaps behind others,
    // raise() and activateWindow() bring it to the front.
    THelpForm& help = dialogs_->HelpForm();
    help.show();
    help.raise();
    help.activateWindow();
}
void TMainForm::About1Click() {
    dialogs_->AboutForm().exec();
}

void TMainForm::StringGridDblClick() {
    // Row 0 holds the field names and column 0 is no field, so a cursor there does not open the
    // edit dialog.
    if (ws_.document.Grid().Col() > 0 && ws_.document.Grid().Row() > 0) {
        Edit1Click();
    }
}

void TMainForm::StringGridRowMoved(int fromRow, int toRow) {
    MoveRecord(ws_, fromRow, toRow);
}
void TMainForm::StringGridColumnMoved(int fromCol, int toCol) {
    MoveField(ws_, fromCol, toCol);
}

// Polls the state of the document and brings the title, the panels, the grid and the filter count
// up to date. TextEncodingClick also calls it directly, so as not to wait for the next tick.
void TMainForm::Timer1Timer() {
    const TimerTick tick = RefreshStatus(ws_);
    // The title is converted in the table's own page, since it can contain text from the table.
    const QString title = ToQString(tick.title, ws_.document.Page());
    // Unchanged texts are not assigned again, so nothing flickers.
    if (windowTitle() != title) {
        setWindowTitle(title);
    }
    // Without a table the panels keep their last texts, which is not seen because
    // DocumentStateChanged hides the status bar.
    if (tick.showsDocument) {
        const std::string* texts[3] = {&tick.positionPanel, &tick.datePanel, &tick.filePanel};
        // Each panel has its own conversion: the position is a translated sentence, the date is
        // converted directly, and the file panel goes through MessageToQString.
        for (int i = 0; i < 3; ++i) {
            const QString text = i == 0   ? TranslatedSentence(tick.position)
                                 : i == 1 ? ToQString(*texts[i])
                                          : MessageToQString(*texts[i]);
            if (panels_[i]->text() != text) {
                panels_[i]->setText(text);
                if (i == 1) {
                    // The date panel widens to a locale's longer date.
                    const int width = std::max(60, panels_[i]->sizeHint().width());
                    // The minimum and maximum are set alike to keep the panel at a fixed width: a
                    // date that needs 84 pixels gives 84, one that needs 50 gives 60.
                    panels_[i]->setMinimumWidth(width);
                    panels_[i]->setMaximumWidth(width);
                }
            }
        }
    }
    if (tick.repaintGrid) {
        StringGrid_->RepaintCells();
    }
    UpdateFilterStatus();
}

} // namespace tabrix
