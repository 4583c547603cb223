// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "app/PendingEdits.h"
#include "app/Workspace.h"
#include "app/ui/MainFormActions.h"
#include "app/ui/MainFormDialogs.h"
#include "editing/commands/EditHistory.h"

#include <QMainWindow>

#include <memory>
#include <optional>
#include <span>
#include <utility>
#include <vector>

class QAction;
class QKeyEvent;
class QLabel;
class QMenu;
class QStatusBar;
class QTimer;
class QToolBar;
class QToolButton;
class QFrame;

namespace tabrix {

class StringGridView;
class TCompareForm;
class THotSyncForm;
class TFilterBar;
class LiveNotice;
struct HandheldAnswer;
class QtPrinter;
class QtPrintDialog;
class QtProgressDisplay;

// The main window: menus, tool bar, the grid and the status bar. Every command is a handler
// here that calls one operation of the core; the document-open state switches all document
// commands together.
class TMainForm : public QMainWindow, public DocumentShell {
    Q_OBJECT
  public:
    explicit TMainForm(Workspace& ws, QWidget* parent = nullptr);
    ~TMainForm() override;

    // The window's dialogs, made with it (MainFormDialogs.h).
    const MainFormDialogs& Dialogs() const { return *dialogs_; }

    // DocumentShell
    void DocumentStateChanged(bool open) override;
    void RebuildRecentFilesMenu() override;

    // The item or tool button of that object name ("Deleterow1", "B_Sort_normal"), for
    // tests; the form itself uses its members.
    QAction* Action(const char* name) const;
    QToolButton* Button(const char* name) const;
    StringGridView* StringGrid() const { return StringGrid_; }

    // Command handlers, one per menu item, tool button, popup item and grid event.
    void New1Click();
    void Open1Click();
    void F1Click() { RecentFileClick(0); }
    void F2Click() { RecentFileClick(1); }
    void F3Click() { RecentFileClick(2); }
    void F4Click() { RecentFileClick(3); }
    void F5Click() { RecentFileClick(4); }
    void RecentFileClick(int index); // opens entry index + 1 of the recent files
    // Opens a file named on the command line or dropped on the window, as File > Open does
    // with that path.
    void OpenFileByPath(const QString& path);
    void Close1Click();
    void Save1Click();
    void SaveAs1Click();
    void Install1Click();
    // File > HotSync...: the window that listens for a handheld while it is open.
    void HotSync1Click();
    THotSyncForm* HotSyncForm() const { return &dialogs_->HotSyncForm(); }
    void Compare1Click();
    void MergeHandheld1Click();
    void NextDifference1Click();
    void PreviousDifference1Click();
    void CloseCompare1Click();
    // The comparison and merge view beside the grid.
    TCompareForm* CompareForm() const { return &dialogs_->CompareForm(); }
    void Import1Click();
    void Export1Click();
    void Print1Click();
    void Print2Click();
    void Exit1Click();
    void Edit1Click();
    void PropertiesClick();
    void Cut1Click();
    void Copy1Click();
    void Paste1Click();
    // Cut, Copy and Paste of the selected block (Ctrl+X, Ctrl+C, Ctrl+V).
    void CutBlock1Click();
    void CopyBlock1Click();
    void PasteBlock1Click();
    void SelectAll1Click(); // Ctrl+A: every cell of the table
    void FillDown1Click();  // Ctrl+D: the selected block filled from its first row
    void EditMenuClick();
    void Undo1Click();
    void Redo1Click();
    void DeleteCellsClick(); // the Delete key on the grid
    void Find1Click();
    void Replace1Click(); // Edit > Replace... (Ctrl+H)
    // Tools > Filter: shows the filter bar and puts the focus in its text.
    void Filter1Click();
    // Tools > Text Encoding: the table is read in `page`; or `page` becomes the default.
    void TextEncodingClick(CodePage page);
    void DefaultTextEncodingClick();
    void SortnormalClick();
    void SortReverseClick();
    void SortBy1Click(); // Tools > Sort by...
    void Append_rowClick();
    void Insert_RowClick();
    void Delete_Row1Click();
    void Append_ColumnClick();
    void Insert_ColumnClick();
    void Delete_Column1Click();
    void Readme1Click();
    void About1Click();
    void StringGridDblClick();
    void StringGridRowMoved(int fromRow, int toRow);
    void StringGridColumnMoved(int fromCol, int toCol);
    void Timer1Timer();

  protected:
    void closeEvent(QCloseEvent* event) override;
    void changeEvent(QEvent* event) override;
    void dragEnterEvent(QDragEnterEvent* event) override;
    void dropEvent(QDropEvent* event) override;

  private:
    // Sorts with the platform's progress display, or the window's own when it has none.
    void SortWithProgress(int direction);

    void FormCreate();
    bool FormCloseQuery();
    bool FormClose();
    void CreateMenus();
    void CreateToolBar();
    void CreatePopupMenu();
    // Every command of the window once, and the tool buttons that show some of them
    // (MainFormActions.cpp).
    static std::span<const MainCommand> Commands();
    static std::span<const ToolCommand> ToolCommands();
    void CreateActions();
    // Runs a handler and then brings the view in line with the storage.
    void Run(void (TMainForm::*handler)());
    // Ends a pending edit in place or width drag, so that it is recorded before a command.
    void EndPendingChanges();
    // Sets every command's state from what it needs (MainCommand::need), and the Undo and
    // Redo captions from the history. The clipboard is asked only as the Edit menu opens.
    void RefreshActions(bool lookAtClipboard = false);
    // "3 characters could not be stored and became ?" on the status line, and one beep. The
    // notice stays until the next edit.
    void WarnLostCharacters(std::size_t count);
    // Says in the status line what writing the table cut (cells longer than a file holds).
    void WarnCutOnWrite();
    // The same notice for what replacing lost: characters become "?", texts cut at 1000.
    void WarnReplaceLosses(std::size_t lostCharacters, int cellsCut);
    void ClearNotice();
    // A message in the status line for ten seconds, announced to assistive technology.
    void ShowStatusMessage(const QString& text);
    // Runs the enabled command whose shortcut the key is; true when the key is a command's.
    bool RunCommandKey(const QKeyEvent* event);
    // The Install button's hint says why it is disabled.
    void UpdateInstallHint(bool documentOpen);
    // "Showing N of M records" while a filter hides records.
    void UpdateFilterStatus();
    // While a filter hides records, asks with `sentence` (Export's or Print's, its places the
    // records hidden, all records and those shown) whether only the records shown are
    // written: `shown` holds them as a table then, and nothing for the whole table. False
    // when the user cancels.
    bool AskShownRecords(const char* sentence, std::optional<TStringGrid>& shown);
    void RestorePlacement();
    void SavePlacement();
    // "Merge first", Install's answer to the handheld's changes: the merge with its
    // conflicts, or, with nothing installed from here yet, the differences.
    void MergeHandheldChanges(const HandheldAnswer& answer);

    Workspace& ws_;
    QToolBar* ToolBar1 = nullptr;
    QFrame* Panel1 = nullptr;
    StringGridView* StringGrid_ = nullptr;
    QStatusBar* StatusBar1 = nullptr;
    QLabel* panels_[3] = {};
    QLabel* NoticePanel = nullptr;
    TFilterBar* FilterBar = nullptr;
    QLabel* FilterPanel = nullptr;
    LiveNotice* notice_ = nullptr; // tells assistive technology what the status line says
    bool installable_ = false;     // a handheld user is known, asked as a table opens
    bool noticeFresh_ = false;     // the command running now brought the notice
    QTimer* Timer1 = nullptr;
    QMenu* PopupMenu1 = nullptr;
    QMenu* EditMenu = nullptr;
    QAction* N1 = nullptr;
    QAction* recentItems_[5] = {}; // F1 ... F5
    // The menu items, named as their objects are.
    QAction *New1 = nullptr, *Open1 = nullptr, *Close1 = nullptr, *Save1 = nullptr,
            *SaveAs1 = nullptr, *Install1 = nullptr, *Import1 = nullptr, *Export1 = nullptr,
            *Print1 = nullptr, *Exit1 = nullptr;
    QAction *Undo1 = nullptr, *Redo1 = nullptr, *Edit1 = nullptr, *Properties = nullptr,
            *Cut1 = nullptr, *Copy1 = nullptr, *Paste1 = nullptr, *CutBlock1 = nullptr,
            *CopyBlock1 = nullptr, *PasteBlock1 = nullptr, *Replace1 = nullptr,
            *SelectAll1 = nullptr, *FillDown1 = nullptr;
    // Tools > Text Encoding and its items, one per code page and the default's.
    QMenu* TextEncoding1 = nullptr;
    std::vector<std::pair<CodePage, QAction*>> codePageItems_;
    QAction* DefaultTextEncoding1 = nullptr;
    void UpdateTextEncodingItems();
    QAction *Find1 = nullptr, *Filter1 = nullptr, *Sortnormal = nullptr, *SortReverse = nullptr,
            *SortBy1 = nullptr, *Append_row = nullptr, *Insert_Row = nullptr, *Deleterow1 = nullptr,
            *Append_Column = nullptr, *Insert_Column = nullptr, *DeleteColumn1 = nullptr;
    QAction *Readme1 = nullptr, *About1 = nullptr;
    QAction *Compare1 = nullptr, *MergeHandheld1 = nullptr, *NextDifference1 = nullptr,
            *PreviousDifference1 = nullptr, *CloseCompare1 = nullptr;
    QAction* HotSync1 = nullptr;
    // The summary of the HotSync window leads into the comparison and the merge.
    void CompareWithHandheldCopy(const std::string& copyPath);
    void MergeFromHotSync(const std::string& copyPath, const std::string& basePath);
    bool OpenTableIsNamedAs(const std::string& copyPath);
    FileDialogState compareDialog_; // the Compare with dialog keeps its folder and file
    // The grid's popup menu.
    QAction *Cut2 = nullptr, *Copy2 = nullptr, *Paste2 = nullptr, *Edit2 = nullptr,
            *Properties2 = nullptr;
    // The tool buttons.
    QToolButton *B_New = nullptr, *B_Open = nullptr, *B_Save = nullptr, *B_Install1 = nullptr,
                *B_Print = nullptr, *B_Import = nullptr, *B_Export = nullptr;
    QToolButton *B_Cut1 = nullptr, *B_Copy1 = nullptr, *B_Paste1 = nullptr, *B_Undo = nullptr,
                *B_Redo = nullptr, *B_Edit1 = nullptr, *B_Find1 = nullptr;
    QToolButton *B_Sort_normal = nullptr, *B_Sort_reverse = nullptr, *B_Append_Row = nullptr,
                *B_Insert_Row = nullptr, *B_Delete_row = nullptr, *B_Append_column = nullptr,
                *B_Insert_column = nullptr, *B_Delete_column = nullptr, *B_Readme = nullptr;
    // Every item, for the command keys typed into the grid, and every tool button, for their
    // pictures, in the order they were made.
    std::vector<QAction*> actions_;
    std::vector<QToolButton*> buttons_;
    std::unique_ptr<QtPrinter> printer_;
    std::unique_ptr<QtProgressDisplay> progress_;
    std::unique_ptr<QtPrintDialog> printDialog_;
    std::unique_ptr<MainFormDialogs> dialogs_; // made with the status bar, before FormCreate
    PendingEdits pendingEdits_; // the undo steps of typing and of column-border drags
};

} // namespace tabrix
