// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "app/ui/GridMarks.h"
#include "editing/TableCompare.h"
#include "sync/commands/CompareWith.h"

#include "table/TableObserver.h"

#include <QDockWidget>
#include <QPointer>

#include <memory>
#include <optional>
#include <string>
#include <vector>

class QLabel;
class QListView;
class QPushButton;
class QStatusBar;
class QTimer;

namespace tabrix {

struct Workspace;
class StringGridView;
class DifferenceListModel;
class LiveNotice;
struct HandheldMerge;

// The comparison beside the grid: the differences between the open table and another copy
// of it, listed and marked in the grid, or the conflicts of a merge of the handheld's copy,
// each settled by choosing the desktop's or the handheld's text. The table stays editable
// while it shows; a comparison follows the edits, a merge keeps its conflicts where the
// merge put them. Closing it removes the marks. It follows the table as one of its listeners:
// a change (not a cursor move) refreshes the list's texts; a comparison compares again once
// the changes pause, a merge notices when its table was undone or reshaped.
class TCompareForm : public QDockWidget, private TableListener {
    Q_OBJECT

  public:
    TCompareForm(Workspace& ws, StringGridView& grid, QStatusBar& statusBar,
                 QWidget* parent = nullptr);
    ~TCompareForm() override;

    // Compares the open table with `other` and shows the differences.
    void ShowComparison(ComparedTable other);
    // Merges the handheld's copy at `copyPath` into the open table with the base at
    // `basePath` and shows the conflicts; with no base, the differences between the two.
    // Install's "Merge first".
    void ShowHandheldChanges(const std::string& copyPath, const std::string& basePath);
    bool Showing() const { return mode_ != Mode::None; }
    bool Merging() const { return mode_ == Mode::Merge; }

    // Moves the grid's cursor to the next or previous difference in the list (F7, Shift+F7).
    void NextDifference();
    void PreviousDifference();
    // Ends the comparison (a merge is finished first) and removes the marks.
    void CloseComparison();
    // Whether a change of the table is still to be followed (for tests).
    bool FollowPending() const;

    // Settles the conflict shown at the list's current entry, or all unsettled ones.
    void B_UseDesktopClick();
    void B_UseHandheldClick();
    void B_AllDesktopClick();
    void B_AllHandheldClick();

    // The count the status line shows, for tests.
    std::size_t DifferenceCount() const;
    const GridMarks& Marks() const { return marks_; }

    QListView* L_Differences = nullptr;
    QLabel* L_Summary = nullptr;
    QPushButton* B_Previous = nullptr;
    QPushButton* B_Next = nullptr;
    QPushButton* B_UseDesktop = nullptr;
    QPushButton* B_UseHandheld = nullptr;
    QPushButton* B_AllDesktop = nullptr;
    QPushButton* B_AllHandheld = nullptr;
    QPushButton* B_CloseCompare = nullptr;

  signals:
    // The table changed through the view (a conflict settled, a merge finished).
    void tableChanged();

  private:
    enum class Mode { None, Compare, Merge };
    void TableChanged() override;
    // After the changes told in one turn of the event loop.
    void FollowChange();
    // Once the changes paused: compares again, the list keeping its place.
    void FollowPause();
    void Recompare();
    void RebuildMergeEntries();
    void ShowEntries();
    void GoToEntry(int index);
    void EntryChosen(int index);
    // Whether the entry's place is in view: not in a record the filter hides.
    bool EntryShown(int index) const;
    // F7 (1) and Shift+F7 (-1): the next or previous difference in the records shown.
    void StepToDifference(int direction);
    void Settle(bool handheld, bool all);
    void UpdateButtons();
    // Takes the focus to the grid (Esc, or the view closing while it had the focus).
    void ReturnToGrid();

    Workspace& ws_;
    StringGridView& grid_;
    QPointer<StringGridView> gridAlive_; // the grid may go first when the window closes
    QLabel* statusPanel_ = nullptr;
    LiveNotice* notice_ = nullptr;
    DifferenceListModel* model_ = nullptr;
    Mode mode_ = Mode::None;
    std::optional<ComparedTable> other_;
    std::unique_ptr<HandheldMerge> merge_;
    TableComparison comparison_;
    GridMarks marks_;
    bool changeQueued_ = false;   // a change was told and FollowChange is on its way
    QTimer* pause_ = nullptr;     // runs from the last change until the table rested
    bool quietSelection_ = false; // the list's selection moves without taking the cursor
    int skipped_ = 0; // differences in hidden records the last F7 or Shift+F7 passed over
};

} // namespace tabrix
