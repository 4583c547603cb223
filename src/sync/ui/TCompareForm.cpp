// SPDX-License-Identifier: GPL-3.0-or-later
#include "sync/ui/TCompareForm.h"

#include "app/Workspace.h"
#include "app/ui/LiveNotice.h"
#include "app/ui/StringGridView.h"
#include "platform/Paths.h"
#include "platform/TextsAccessible.h"
#include "platform/TextsSync.h"
#include "platform/qt/QtText.h"
#include "sync/commands/HandheldMerge.h"

#include <QAbstractListModel>
#include <QAction>
#include <QApplication>
#include <QHBoxLayout>
#include <QItemSelectionModel>
#include <QLabel>
#include <QListView>
#include <QPushButton>
#include <QStatusBar>
#include <QTimer>
#include <QVBoxLayout>

#include <functional>

namespace tabrix {

namespace {

// One line of the list: where it is in the open table (row, column; 0 for none) and what it
// stands for (an index into the comparison's or the merge's lists).
struct DifferenceEntry {
    // The kind also tells which list `index` refers to: Field uses the comparison's
    // fieldDifferences, Conflict the merge's conflicts, and the others the comparison's records.
    enum class Kind { Field, Added, Removed, Changed, Moved, Conflict };
    Kind kind = Kind::Changed;
    int row = 0;
    int col = 0;
    std::size_t index = 0;
    // The place in the other table, 0 where there is none. Entries for merge conflicts leave both
    // at 0.
    int otherRow = 0;
    int otherCol = 0;
};

// How long the table has to rest before a comparison follows its changes: comparing a
// large table at every key would stall the typing.
constexpr int FollowDelayMs = 400;

// A cell's text for a line of the list, in the table's code page: quoted, cut after 40
// characters.
QString Quoted(std::string_view text, CodePage page) {
    // Converted before it is cut, so the limit counts characters of the converted text and not
    // bytes of the code page. A text of 41 characters shows 40 and an ellipsis.
    QString shown = ToQString(text, page);
    if (shown.size() > 40) {
        shown = shown.left(40) + QChar(0x2026);
    }
    return QChar(0x201C) + shown + QChar(0x201D);
}

QString RecordNumber(int row) {
    return ToQString(RecordNumberText(row));
}

} // namespace

// The list of differences, texts made as they are shown: a difference costs an entry, not a
// widget or an item object.
class DifferenceListModel : public QAbstractListModel {
  public:
    explicit DifferenceListModel(QObject* parent) : QAbstractListModel(parent) {}

    // Takes over the entries and the function that words them. The function is called later, each
    // time a line's text is asked for, so whatever it refers to must live until the next Reset. A
    // reset also drops the view's current line, which callers save beforehand if they need it.
    void Reset(std::vector<DifferenceEntry> entries,
               std::function<QString(const DifferenceEntry&)> text) {
        beginResetModel();
        entries_ = std::move(entries);
        text_ = std::move(text);
        endResetModel();
    }
    // No text is stored, so reporting the whole range as changed is enough to make the view ask
    // for the wording again. The entries and the current line stay. An empty list has no last
    // index to report.
    void Refresh() {
        if (!entries_.empty()) {
            emit dataChanged(index(0), index(static_cast<int>(entries_.size()) - 1));
        }
    }
    const std::vector<DifferenceEntry>& Entries() const { return entries_; }

    // A list is flat: a valid parent is one of its lines, and lines have no children.
    int rowCount(const QModelIndex& parent) const override {
        return parent.isValid() ? 0 : static_cast<int>(entries_.size());
    }
    // The row check also protects the call of text_: after Reset({}, {}) the function is empty,
    // but so is the list, and the call is not reached.
    QVariant data(const QModelIndex& index, int role) const override {
        if (role != Qt::DisplayRole || !index.isValid() ||
            index.row() >= static_cast<int>(entries_.size())) {
            return {};
        }
        return text_(entries_[static_cast<std::size_t>(index.row())]);
    }

  private:
    std::vector<DifferenceEntry> entries_;
    std::function<QString(const DifferenceEntry&)> text_;
};

// Builds the dock once, hidden; ShowComparison and ShowHandheldChanges fill and show it. The form
// listens to the document's grid for changes and lends its marks to the grid view, and the
// destructor undoes both ties.
TCompareForm::TCompareForm(Workspace& ws, StringGridView& grid, QStatusBar& statusBar,
                           QWidget* parent)
    : QDockWidget(Translated(TextComparison), parent), ws_(ws), grid_(grid), gridAlive_(&grid) {
    setObjectName("CompareForm");
    // Without DockWidgetClosable the dock has no close button of its own. Its Close button goes
    // through CloseComparison, which also finishes a merge and takes the marks off the grid.
    setFeatures(QDockWidget::DockWidgetMovable | QDockWidget::DockWidgetFloatable);
    auto* body = new QWidget(this);
    auto* layout = new QVBoxLayout(body);
    L_Summary = new QLabel(body);
    L_Summary->setObjectName("L_Summary");
    L_Summary->setWordWrap(true);
    layout->addWidget(L_Summary);
    L_Differences = new QListView(body);
    L_Differences->setObjectName("L_Differences");
    // Lets the view lay out the list without measuring every line, which would have each text made
    // at once.
    L_Differences->setUniformItemSizes(true);
    L_Differences->setEditTriggers(QAbstractItemView::NoEditTriggers);
    model_ = new DifferenceListModel(this);
    L_Differences->setModel(model_);
    L_Differences->setAccessibleName(Translated(TextDifferencesListName));
    // The style draws no focus on a list's selected line: a frame in the cursor's colour
    // shows that the keys move through the list.
    L_Differences->setStyleSheet("QListView:focus { border: 2px solid palette(highlight); }");
    layout->addWidget(L_Differences, 1);

    auto button = [body](const char* name, const QString& caption, const QString& tip) {
        auto* b = new QPushButton(caption, body);
        b->setObjectName(name);
        b->setToolTip(tip);
        b->setAutoDefault(false);
        return b;
    };
    auto* moves = new QHBoxLayout;
    B_Previous =
        button("B_Previous", Translated(TextPrevious), Translated(TextPreviousDifferenceShiftF7));
    B_Next = button("B_Next", Translated(TextNext), Translated(TextNextDifferenceF7));
    moves->addWidget(B_Previous);
    moves->addWidget(B_Next);
    layout->addLayout(moves);
    auto* settle = new QHBoxLayout;
    B_UseDesktop =
        button("B_UseDesktop", Translated(TextDesktopS), Translated(TextKeepTheDesktopSTextOf));
    B_UseHandheld =
        button("B_UseHandheld", Translated(TextHandheldS), Translated(TextTakeTheHandheldSTextOf));
    settle->addWidget(B_UseDesktop);
    settle->addWidget(B_UseHandheld);
    layout->addLayout(settle);
    auto* settleAll = new QHBoxLayout;
    B_AllDesktop =
        button("B_AllDesktop", Translated(TextAllDesktopS), Translated(TextKeepTheDesktopSTextOf2));
    B_AllHandheld = button("B_AllHandheld", Translated(TextAllHandheldS),
                           Translated(TextTakeTheHandheldSTextOf2));
    settleAll->addWidget(B_AllDesktop);
    settleAll->addWidget(B_AllHandheld);
    layout->addLayout(settleAll);
    B_CloseCompare =
        button("B_CloseCompare", Translated(TextClose), Translated(TextCloseTheComparison));
    layout->addWidget(B_CloseCompare);
    setWidget(body);

    // A child of the status bar, not of this form, so it can be seen outside the dock. ShowEntries
    // fills and shows it; CloseComparison hides it.
    statusPanel_ = new QLabel(&statusBar);
    statusPanel_->setObjectName("DiffPanel");
    statusPanel_->setFrameStyle(QFrame::Panel | QFrame::Sunken);
    statusPanel_->hide();
    statusBar.addPermanentWidget(statusPanel_);
    notice_ = &LiveNotice::Of(statusBar);
    // Esc anywhere in the view takes the typing back to the grid, the comparison staying.
    auto* toGrid = new QAction(this);
    toGrid->setShortcut(Qt::Key_Escape);
    toGrid->setShortcutContext(Qt::WidgetWithChildrenShortcut);
    addAction(toGrid);
    connect(toGrid, &QAction::triggered, this, [this] { ReturnToGrid(); });

    connect(B_Previous, &QPushButton::clicked, this, [this] { PreviousDifference(); });
    connect(B_Next, &QPushButton::clicked, this, [this] { NextDifference(); });
    connect(B_UseDesktop, &QPushButton::clicked, this, [this] { B_UseDesktopClick(); });
    connect(B_UseHandheld, &QPushButton::clicked, this, [this] { B_UseHandheldClick(); });
    connect(B_AllDesktop, &QPushButton::clicked, this, [this] { B_AllDesktopClick(); });
    connect(B_AllHandheld, &QPushButton::clicked, this, [this] { B_AllHandheldClick(); });
    connect(B_CloseCompare, &QPushButton::clicked, this, [this] { CloseComparison(); });
    pause_ = new QTimer(this);
    // Single shot and started again by each change that FollowChange handles, so a burst of typing
    // ends in one comparison.
    pause_->setSingleShot(true);
    pause_->setInterval(FollowDelayMs);
    connect(pause_, &QTimer::timeout, this, [this] { FollowPause(); });
    ws_.document.Grid().AddListener(this);
    // Enter takes the cursor there and the typing to the grid; the arrow keys move the list's
    // selection, and the cursor follows it within the records shown.
    connect(L_Differences, &QListView::activated, this, [this](const QModelIndex& index) {
        EntryChosen(index.row());
        grid_.setFocus();
    });
    // quietSelection_ is set while GoToEntry and FollowPause select a line themselves. Otherwise
    // the grid's cursor would move a second time, or move while the user is typing elsewhere.
    connect(L_Differences->selectionModel(), &QItemSelectionModel::currentChanged, this,
            [this](const QModelIndex& current) {
                if (!quietSelection_ && current.isValid()) {
                    EntryChosen(current.row());
                }
            });
    // Clicking the line that is already current changes no selection, so this brings the cursor
    // back after it has wandered off in the grid.
    connect(L_Differences, &QListView::clicked, this,
            [this](const QModelIndex& index) { EntryChosen(index.row()); });
    hide();
}

TCompareForm::~TCompareForm() {
    // The document's grid must still exist here, and must forget this form before its members go.
    ws_.document.Grid().RemoveListener(this);
    if (gridAlive_) {
        gridAlive_->SetMarks(nullptr); // the marks go with this form
    }
}

// Compares the open table with another one, which the form keeps until the view closes. An open
// merge is finished first; an open comparison is just replaced.
void TCompareForm::ShowComparison(ComparedTable other) {
    if (mode_ == Mode::Merge) {
        CloseComparison();
    }
    // The mode and the other table must be set before Recompare, which reads the table and has
    // ShowEntries choose its wording by the mode.
    mode_ = Mode::Compare;
    merge_.reset();
    other_ = std::move(other);
    setWindowTitle(Translated(TextComparisonWith) + PathToQString(ExtractFileName(other_->path)));
    Recompare();
    show();
    GoToEntry(0);
}

// Closes the current view first, so if a file cannot be read or merged the form stays closed. With
// a base this is a three-way merge whose conflicts are listed; without one it falls back to a
// plain comparison.
void TCompareForm::ShowHandheldChanges(const std::string& copyPath, const std::string& basePath) {
    CloseComparison();
    if (basePath.empty()) {
        // Nothing was installed from here yet: with no base nothing tells which side changed
        // a record, so the differences are shown, to be taken over by hand.
        if (std::optional<ComparedTable> other = ReadComparedTable(ws_, copyPath)) {
            ShowComparison(std::move(*other));
        }
        return;
    }
    std::optional<HandheldMerge> merge = MergeHandheldCopy(ws_, copyPath, basePath);
    if (!merge) {
        return;
    }
    // Mode and merge are both in place before RebuildMergeEntries, which reads the merge result
    // through merge_.
    mode_ = Mode::Merge;
    other_.reset();
    merge_ = std::make_unique<HandheldMerge>(std::move(*merge));
    grid_.RepaintCells();
    emit tableChanged();
    setWindowTitle(Translated(TextMergeOfTheHandheldSCopy));
    RebuildMergeEntries();
    show();
    GoToEntry(0);
}

// Counts the lines of the list in either mode. Settled conflicts stay in the list and are counted
// too.
std::size_t TCompareForm::DifferenceCount() const {
    return model_->Entries().size();
}

// Needs other_ to be set. The other table is passed as the old side and the open one as the new
// side, so Added means a record found only here and Removed one found only there. Entries, marks
// and texts are all rebuilt; the caller restores the current line.
void TCompareForm::Recompare() {
    const TStringGrid& mine = ws_.document.Grid();
    comparison_ = CompareTables(other_->table.grid, mine);
    // A comparison still waiting for its pause would only repeat this one.
    pause_->stop();

    marks_ = GridMarks();
    std::vector<DifferenceEntry> entries;
    for (std::size_t i = 0; i < comparison_.fieldDifferences.size(); ++i) {
        const FieldDifference& field = comparison_.fieldDifferences[i];
        entries.push_back({DifferenceEntry::Kind::Field, 0, field.newField, i, 0, field.oldField});
    }
    // Where a record only the other table has would stand here: after the record here that
    // pairs with the last paired one before it.
    std::vector<int> anchor(comparison_.newRecordOf.size(), 1);
    // Stays 0 until the first pair, so records missing at the top stand at row 1. If old records
    // 1, 2, 3 pair with 1, none, 2, the anchors are 2, 2, 3: the missing record 2 is shown above
    // row 2 here.
    int lastHere = 0;
    for (std::size_t r = 1; r < comparison_.newRecordOf.size(); ++r) {
        if (comparison_.newRecordOf[r] != 0) {
            lastHere = comparison_.newRecordOf[r];
        }
        anchor[r] = lastHere + 1;
    }
    for (std::size_t i = 0; i < comparison_.records.size(); ++i) {
        const RecordDifference& record = comparison_.records[i];
        switch (record.kind) {
        case RecordDifference::Kind::Added:
            marks_.MarkRow(record.newRecord, GridMarks::Kind::Added);
            entries.push_back({DifferenceEntry::Kind::Added, record.newRecord, 0, i, 0, 0});
            break;
        case RecordDifference::Kind::Removed: {
            const auto old = static_cast<std::size_t>(record.oldRecord);
            // A record number beyond the pairing list is placed after the last row, at RowCount.
            const int at = old < anchor.size() ? anchor[old] : mine.RowCount();
            marks_.MarkMissingAbove(at);
            entries.push_back({DifferenceEntry::Kind::Removed, at, 0, i, record.oldRecord, 0});
            break;
        }
        case RecordDifference::Kind::Moved:
            marks_.MarkRow(record.newRecord, GridMarks::Kind::Changed);
            entries.push_back(
                {DifferenceEntry::Kind::Moved, record.newRecord, 0, i, record.oldRecord, 0});
            break;
        case RecordDifference::Kind::Changed:
            marks_.MarkRow(record.newRecord, GridMarks::Kind::Changed);
            // One line for each changed cell, all with the same record index: a record changed in
            // three fields gives three lines, and stepping visits each cell.
            for (const CellDifference& cell : record.cells) {
                marks_.MarkCell(cell.newField, record.newRecord, GridMarks::Kind::Changed);
                entries.push_back({DifferenceEntry::Kind::Changed, record.newRecord, cell.newField,
                                   i, record.oldRecord, cell.oldField});
            }
            break;
        }
    }
    // Marks were added in the order of the differences; they are sorted once, after the last is
    // added and before the grid gets them.
    marks_.Sort();
    const TStringGrid& theirs = other_->table.grid;
    const QString otherName = PathToQString(ExtractFileName(other_->path));
    // Runs when a line is shown, so it quotes the cells as they are at that moment, even before
    // the next comparison. `theirs` refers into other_, so the model has to be emptied before
    // other_ is reset. The file name is copied.
    model_->Reset(std::move(entries), [this, &theirs, otherName](const DifferenceEntry& entry) {
        const TStringGrid& here = ws_.document.Grid();
        switch (entry.kind) {
        case DifferenceEntry::Kind::Field: {
            const FieldDifference& field = comparison_.fieldDifferences[entry.index];
            const QString hereName = Quoted(here.Cell(field.newField, 0), ws_.document.Page());
            switch (field.kind) {
            case FieldDifference::Kind::Added:
                return Translated(TextFieldOnlyHere).arg(hereName);
            case FieldDifference::Kind::Removed:
                return Translated(TextFieldOnlyIn)
                    .arg(Quoted(theirs.Cell(field.oldField, 0), ws_.document.Page()), otherName);
            case FieldDifference::Kind::Renamed:
                return Translated(TextFieldRenamedIn)
                    .arg(hereName, Quoted(theirs.Cell(field.oldField, 0), ws_.document.Page()),
                         otherName);
            case FieldDifference::Kind::Width:
                return Translated(TextFieldWidthHereIn)
                    .arg(hereName, QString::number(here.ColWidth(field.newField)),
                         QString::number(theirs.ColWidth(field.oldField)), otherName);
            case FieldDifference::Kind::Moved:
                return Translated(TextFieldColumnHereIn)
                    .arg(hereName, QString::number(field.newField), QString::number(field.oldField),
                         otherName);
            }
            return QString();
        }
        case DifferenceEntry::Kind::Added:
            return Translated(TextRecordOnlyHere).arg(RecordNumber(entry.row));
        case DifferenceEntry::Kind::Removed: {
            QString cells;
            // The record has no row here to look at, so up to three of its first fields from the
            // other table tell the user which one it is.
            for (int c = 1; c < theirs.ColCount() && c <= 3; ++c) {
                cells += (c > 1 ? " | " : "") +
                         Quoted(theirs.Cell(c, entry.otherRow), ws_.document.Page());
            }
            return Translated(TextRecordOnlyInBefore)
                .arg(RecordNumber(entry.row), otherName, RecordNumber(entry.otherRow), cells);
        }
        case DifferenceEntry::Kind::Changed:
            return Translated(TextCellHereIn)
                .arg(RecordNumber(entry.row),
                     ToQString(here.Cell(entry.col, 0), ws_.document.Page()),
                     Quoted(here.Cell(entry.col, entry.row), ws_.document.Page()),
                     Quoted(theirs.Cell(entry.otherCol, entry.otherRow), ws_.document.Page()),
                     otherName);
        case DifferenceEntry::Kind::Moved:
            return Translated(TextRecordMovedIn)
                .arg(RecordNumber(entry.row), RecordNumber(entry.otherRow), otherName);
        case DifferenceEntry::Kind::Conflict:
            break;
        }
        return QString();
    });
    // The grid view is handed the address of the member, which is why the closing code and the
    // destructor take it back.
    grid_.SetMarks(&marks_);
    ShowEntries();
}

// Adds one entry for each conflict, in the order of the result, so a line's number is also its
// conflict's index; Settle relies on that. Run again after each settling and when the table moves
// away from the merge.
void TCompareForm::RebuildMergeEntries() {
    const MergeResult& result = merge_->result;
    marks_ = GridMarks();
    std::vector<DifferenceEntry> entries;
    // Once the merge no longer applies, its row numbers may not fit the open table. The conflicts
    // stay listed, but nothing is marked.
    const bool applies = MergeStillApplies(ws_, *merge_);
    for (std::size_t r = 1; applies && r < result.records.size(); ++r) {
        // 0 means that no desktop record went into this merged one.
        if (result.records[r].mine == 0) {
            marks_.MarkRow(static_cast<int>(r), GridMarks::Kind::Added); // from the handheld
        }
    }
    for (std::size_t i = 0; i < result.conflicts.size(); ++i) {
        const MergeConflict& conflict = result.conflicts[i];
        entries.push_back({DifferenceEntry::Kind::Conflict, conflict.mergedRecord,
                           conflict.mergedField, i, 0, 0});
        if (!applies) {
            continue;
        }
        // A settled conflict keeps a mark, but a milder one, so the open ones stand out.
        const GridMarks::Kind kind =
            conflict.settled ? GridMarks::Kind::Changed : GridMarks::Kind::Conflict;
        // A conflict with both record and field marks one cell, and one with a record alone marks
        // the row. Those in no record, such as a field's name, have no place among the records and
        // get no mark.
        if (conflict.mergedRecord > 0 && conflict.mergedField > 0) {
            marks_.MarkCell(conflict.mergedField, conflict.mergedRecord, kind);
        } else if (conflict.mergedRecord > 0) {
            marks_.MarkRow(conflict.mergedRecord, kind);
        }
    }
    marks_.Sort();
    // Looks the conflict up through merge_ each time a line is shown, so merge_ must outlive these
    // entries in the model.
    model_->Reset(std::move(entries), [this](const DifferenceEntry& entry) {
        const MergeConflict& conflict = merge_->result.conflicts[entry.index];
        QString where;
        if (conflict.mergedRecord > 0) {
            where = RecordNumber(conflict.mergedRecord) + " ";
        }
        if (conflict.mergedField > 0) {
            where +=
                ToQString(merge_->result.table.Cell(conflict.mergedField, 0), ws_.document.Page()) +
                " ";
        }
        QString what;
        const CodePage page = ws_.document.Page();
        // The side that removed something has no text to quote; the word for "removed" stands in
        // its place.
        auto side = [&conflict, page](const std::string& text, MergeSide which) {
            if (conflict.removedBy && *conflict.removedBy == which) {
                return QString(Translated(TextRemoved));
            }
            return Quoted(text, page);
        };
        // The kinds not named here add no words of their own: record, field and the two texts
        // already tell what differs.
        switch (conflict.kind) {
        case MergeConflict::Kind::TooManyRecords:
            what = Translated(TextMoreRecordsThanATableHolds);
            break;
        case MergeConflict::Kind::TooManyFields:
            what = Translated(TextMoreFieldsThanATableHolds);
            break;
        case MergeConflict::Kind::FieldName:
            what = Translated(TextFieldName);
            break;
        case MergeConflict::Kind::FieldWidth:
            what = Translated(TextWidth2);
            break;
        default:
            break;
        }
        QString settled;
        if (conflict.settled) {
            settled = *conflict.settled == MergeSide::Mine ? Translated(TextDesktopS2)
                                                           : Translated(TextHandheldS2);
        }
        if (conflict.kind == MergeConflict::Kind::RecordRemoved) {
            // What each side did: the one removed the record, the other changed these cells.
            QString changed;
            // Lists each changed cell as field name, old text, arrow, new text, with commas
            // between them.
            for (const MergeConflict::CellChange& cell : conflict.keptChanges) {
                changed += (changed.isEmpty() ? QString() : QStringLiteral(", ")) +
                           ToQString(merge_->result.table.Cell(cell.mergedField, 0), page) + " " +
                           Quoted(cell.before, page) + QStringLiteral(" \u2192 ") +
                           Quoted(cell.after, page);
            }
            if (!changed.isEmpty()) {
                changed = Translated(TextChanged1).arg(changed);
            }
            // removedBy is optional; when it is empty it equals neither side, and both then show
            // the changes.
            auto did = [&](MergeSide which) {
                return conflict.removedBy == which ? QString(Translated(TextRemoved)) : changed;
            };
            return Translated(TextConflictRecordRemoved)
                       .arg(where, did(MergeSide::Mine), did(MergeSide::Theirs)) +
                   settled;
        }
        return Translated(TextConflictDesktopHandheld)
                   .arg(where, what, side(conflict.mineText, MergeSide::Mine),
                        side(conflict.theirsText, MergeSide::Theirs)) +
               settled;
    });
    // Passing null takes earlier marks off the grid when the merge no longer applies.
    grid_.SetMarks(applies ? &marks_ : nullptr);
    ShowEntries();
}

// Writes the summary and the status line from the current mode and lists, so it has to run after
// the model has been reset. It also ends with UpdateButtons, so callers need not call that
// themselves.
void TCompareForm::ShowEntries() {
    QString summary;
    QString status;
    if (mode_ == Mode::Compare) {
        const std::size_t count = DifferenceCount();
        status = TranslatedSentence(
            MakeCountSentence(Text1Difference, TextNDifferences, static_cast<long long>(count)));
        // Each arg fills the lowest numbered place still open, so the order of these calls must
        // follow the numbering in the text.
        summary = count == 0 ? QString(Translated(TextTheTablesAreEqual))
                             : QString(Translated(TextRecordsOnlyHere1OnlyIn))
                                   .arg(comparison_.AddedRecords())
                                   .arg(comparison_.RemovedRecords())
                                   .arg(comparison_.ChangedRecords())
                                   .arg(comparison_.fieldDifferences.size());
    } else if (mode_ == Mode::Merge) {
        const MergeResult& result = merge_->result;
        const std::size_t open = result.UnsettledConflicts();
        status = QString(Translated(Text1Of2ConflictsOpen)).arg(open).arg(result.conflicts.size());
        summary = QString(Translated(TextRecordsChangedOnTheHandheld1))
                      .arg(result.recordsChangedInTheirs);
        // Asked before the conflict count: after an undo, a merge without conflicts must not be
        // reported as still standing in the table.
        if (!MergeStillApplies(ws_, *merge_)) {
            summary += Translated(TextTheMergeWasUndoneOrRecords);
        } else if (result.conflicts.empty()) {
            summary += Translated(TextNoConflictsTheTableIsNot);
        } else {
            summary += Translated(TextEachConflictShowsTheDesktopS);
        }
    }
    // The count left by the last step through the list; CloseComparison sets it back to 0.
    if (skipped_ > 0) {
        status += TranslatedSentence(
            MakeCountSentence(Text1SkippedInAHiddenRecord, TextNSkippedInHiddenRecords, skipped_));
    }
    L_Summary->setText(summary);
    L_Differences->setAccessibleName(
        Translated(mode_ == Mode::Merge ? TextConflictsListName : TextDifferencesListName));
    // Compared before setText replaces the old text. An unchanged status is not announced again,
    // except when the panel was hidden and is about to appear.
    if (status != statusPanel_->text() || statusPanel_->isHidden()) {
        notice_->Announce(status); // a count the status line shows, told as it changes
    }
    statusPanel_->setText(status);
    statusPanel_->setVisible(mode_ != Mode::None);
    UpdateButtons();
}

void TCompareForm::UpdateButtons() {
    // The mode is tested first because merge_ is empty outside a merge.
    const bool merging = mode_ == Mode::Merge && MergeStillApplies(ws_, *merge_);
    const bool unsettled = merging && merge_->result.UnsettledConflicts() > 0;
    const bool current = L_Differences->currentIndex().isValid();
    B_UseDesktop->setVisible(mode_ == Mode::Merge);
    B_UseHandheld->setVisible(mode_ == Mode::Merge);
    B_AllDesktop->setVisible(mode_ == Mode::Merge);
    B_AllHandheld->setVisible(mode_ == Mode::Merge);
    // The single buttons need a current line and stay enabled on a settled conflict; the two for
    // all conflicts need at least one still open. When the merge no longer applies, all four
    // remain visible but disabled.
    B_UseDesktop->setEnabled(merging && current);
    B_UseHandheld->setEnabled(merging && current);
    B_AllDesktop->setEnabled(unsettled);
    B_AllHandheld->setEnabled(unsettled);
    B_Previous->setEnabled(DifferenceCount() > 0);
    B_Next->setEnabled(DifferenceCount() > 0);
}

// Selects a line and takes the grid's cursor to it. An index outside the list, such as 0 for two
// equal tables, only refreshes the buttons.
void TCompareForm::GoToEntry(int index) {
    const auto& entries = model_->Entries();
    if (index < 0 || index >= static_cast<int>(entries.size())) {
        UpdateButtons();
        return;
    }
    const QModelIndex at = model_->index(index);
    // Keeps the selection signal from choosing the entry. The direct call below does it once, and
    // also works when the line was already current.
    quietSelection_ = true;
    L_Differences->setCurrentIndex(at);
    quietSelection_ = false;
    L_Differences->scrollTo(at);
    EntryChosen(index);
}

// Tells whether the cursor may go to this entry under the current filter. The index must be a
// valid one, as it is not checked here.
bool TCompareForm::EntryShown(int index) const {
    const DifferenceEntry& entry = model_->Entries()[static_cast<std::size_t>(index)];
    const int rows = ws_.document.Grid().RowCount();
    // A field's difference and a record missing after the last stand in no record.
    return entry.row <= 0 || entry.row >= rows || ws_.document.View().Shows(entry.row);
}

// Moves the grid's cursor to an entry but leaves the keyboard focus alone, so the arrow keys can
// go on moving through the list.
void TCompareForm::EntryChosen(int index) {
    const auto& entries = model_->Entries();
    if (index < 0 || index >= static_cast<int>(entries.size())) {
        return;
    }
    const DifferenceEntry& entry = entries[static_cast<std::size_t>(index)];
    TStringGrid& grid = ws_.document.Grid();
    if (!EntryShown(index)) {
        // The cursor never goes to a record the filter hides.
        UpdateButtons();
        return;
    }
    // Rows are checked again because the table may have lost records since the list was made, and
    // a missing record may stand after the last row. A column of 0 leaves the cursor in its
    // column.
    if (entry.row > 0 && entry.row < grid.RowCount()) {
        grid.SetRow(entry.row);
    }
    if (entry.col > 0 && entry.col < grid.ColCount()) {
        grid.SetCol(entry.col);
    }
    grid_.RepaintCells();
    UpdateButtons();
}

void TCompareForm::NextDifference() {
    StepToDifference(1);
}

void TCompareForm::PreviousDifference() {
    StepToDifference(-1);
}

// Moves by one shown difference in the given direction, +1 or -1. At either end it beeps and
// leaves the current line where it is.
void TCompareForm::StepToDifference(int direction) {
    if (!Showing() || DifferenceCount() == 0) {
        return;
    }
    const int current = L_Differences->currentIndex().row();
    const int count = static_cast<int>(DifferenceCount());
    int next = direction > 0 ? current + 1 : std::max(current - 1, 0);
    if (direction < 0 && current == 0) {
        next = -1; // no difference before the first
    }
    // Differences in records the filter hides are passed over; the status line counts them.
    int skipped = 0;
    for (; next >= 0 && next < count && !EntryShown(next); next += direction) {
        ++skipped;
    }
    skipped_ = skipped;
    if (next < 0 || next >= count) {
        ws_.platform.sound.Beep(); // no further difference shown
        // Even without a move the status changes: it tells how many hidden differences were passed
        // on the way to the end.
        ShowEntries();
        return;
    }
    GoToEntry(next);
    // After the move, so that the status line shows this step's count of skipped lines, or drops
    // the last one.
    ShowEntries();
}

// Settles the current conflict or all of them for one side. When nothing was settled it beeps and
// leaves list and table as they were.
void TCompareForm::Settle(bool handheld, bool all) {
    const MergeSide side = handheld ? MergeSide::Theirs : MergeSide::Mine;
    if (mode_ != Mode::Merge) {
        return;
    }
    // Saved now because rebuilding the entries resets the model and loses the current line.
    const int current = L_Differences->currentIndex().row();
    bool settled = false;
    if (all) {
        settled = SettleAllMergeConflicts(ws_, *merge_, side);
    } else if (current >= 0) {
        settled = SettleMergeConflict(ws_, *merge_, static_cast<std::size_t>(current), side);
    }
    if (!settled) {
        ws_.platform.sound.Beep();
        return;
    }
    RebuildMergeEntries();
    grid_.RepaintCells();
    emit tableChanged();
    if (current >= 0) {
        const int next = all ? current : current + 1;
        GoToEntry(std::min(next, static_cast<int>(DifferenceCount()) - 1));
    }
}

void TCompareForm::B_UseDesktopClick() {
    Settle(false, false);
}
void TCompareForm::B_UseHandheldClick() {
    Settle(true, false);
}
void TCompareForm::B_AllDesktopClick() {
    Settle(false, true);
}
void TCompareForm::B_AllHandheldClick() {
    Settle(true, true);
}

// Finishes an open merge, then puts the form back to its empty state. It may be called when
// nothing is shown, as ShowHandheldChanges does before each start.
void TCompareForm::CloseComparison() {
    if (mode_ == Mode::Merge && merge_) {
        if (FinishHandheldMerge(ws_, *merge_)) {
            grid_.RepaintCells();
            emit tableChanged();
        }
    }
    // A queued FollowChange or a running pause may still arrive after this; both find Mode::None
    // and do nothing.
    mode_ = Mode::None;
    skipped_ = 0;
    // The grid lets go of the marks before they are cleared.
    grid_.SetMarks(nullptr);
    marks_ = GridMarks();
    // Emptied before other_ and merge_ are reset, because the model's text function reads from
    // them.
    model_->Reset({}, {});
    other_.reset();
    merge_.reset();
    comparison_ = TableComparison();
    statusPanel_->hide();
    // The focus leaves with the view: back to the grid, never to nothing.
    const QWidget* focus = QApplication::focusWidget();
    // Asked before hide(), which would itself take the focus away from a widget in this view.
    const bool hadFocus = focus && (focus == this || isAncestorOf(focus));
    hide();
    if (hadFocus) {
        ReturnToGrid();
    }
}

void TCompareForm::ReturnToGrid() {
    if (!gridAlive_ || !grid_.isVisible()) {
        return;
    }
    if (grid_.window() != QApplication::activeWindow()) {
        grid_.window()->activateWindow(); // from a view floating on its own
    }
    grid_.setFocus(Qt::OtherFocusReason);
}

// True from a noted change until the comparison that follows it: first the queued call is waiting,
// then the timer runs. FollowChange passes from one to the other in a single call, so a comparison
// shows no gap between them.
bool TCompareForm::FollowPending() const {
    return changeQueued_ || pause_->isActive();
}

void TCompareForm::TableChanged() {
    // Told inside the change, maybe once per cell of a long command: only noted here.
    if (mode_ == Mode::None || changeQueued_) {
        return;
    }
    // Collapses many notices into one: a command changing 500 cells queues a single FollowChange,
    // which runs from the event loop when the command is done.
    changeQueued_ = true;
    QMetaObject::invokeMethod(
        this, [this] { FollowChange(); }, Qt::QueuedConnection);
}

void TCompareForm::FollowChange() {
    // Cleared first, so that a change arriving from now on queues a new call.
    changeQueued_ = false;
    if (mode_ == Mode::Merge) {
        const bool applies = MergeStillApplies(ws_, *merge_);
        // With the marks already gone there is nothing to take off, so later edits do not rebuild
        // the list each time.
        const bool marked = !marks_.rows.empty() || !marks_.cells.empty();
        if (!applies && marked) {
            RebuildMergeEntries(); // the marks no longer stand where the merge put them
        }
        return;
    }
    if (mode_ != Mode::Compare) {
        return;
    }
    // The texts follow at once, while rows and the set of differences wait for the comparison
    // after the pause.
    model_->Refresh();
    // Changes at 0, 300 and 600 ms lead to one comparison, at about 1000 ms.
    pause_->start(); // again from the last change
}

void TCompareForm::FollowPause() {
    if (mode_ != Mode::Compare) {
        return;
    }
    // Read before Recompare, which resets the model and with it the current line.
    const int current = L_Differences->currentIndex().row();
    Recompare();
    if (current >= 0 && DifferenceCount() > 0) {
        const QModelIndex at =
            model_->index(std::min(current, static_cast<int>(DifferenceCount()) - 1));
        // The list keeps its place; the cursor stays where the user is typing.
        quietSelection_ = true;
        L_Differences->setCurrentIndex(at);
        quietSelection_ = false;
    }
}

} // namespace tabrix
