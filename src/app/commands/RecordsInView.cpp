// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/commands/RecordsInView.h"

#include <algorithm>

namespace tabrix {

// Maps between table rows and the records a filter lets through, and passes the table's
// notifications on to an observer. While filtering, the shown row numbers stand in an ascending
// list that is searched by halving; without a filter the answers are computed from the row number
// alone. Changes to rows arrive in pairs: the first call notes positions while the list still
// matches the old table, the second adjusts the list before the observer hears of it. Each pair
// must therefore arrive complete and in order.
RecordsInView::RecordsInView(TStringGrid& grid) : grid_(grid) {}

// Row 0 is not a record. The lower bound keeps a grid without rows at 0 instead of -1.
int RecordsInView::RecordCount() const {
    return std::max(grid_.RowCount() - 1, 0);
}

int RecordsInView::Count() const {
    return filtering_ ? static_cast<int>(shown_.size()) : RecordCount();
}

// Counts the shown records above the row, which is also the index of the first one at or after it.
// With rows 2, 5 and 9 shown, row 5 gives 1, row 6 gives 2 and row 10 gives 3, one past the end.
int RecordsInView::IndexFrom(int row) const {
    if (!filtering_) {
        return std::clamp(row - 1, 0, RecordCount());
    }
    return static_cast<int>(std::lower_bound(shown_.begin(), shown_.end(), row) - shown_.begin());
}

int RecordsInView::IndexOf(int row) const {
    if (!filtering_) {
        return row >= 1 && row <= RecordCount() ? row - 1 : -1;
    }
    const int at = IndexFrom(row);
    // The search finds only a place, so the row there must be compared: with 2, 5 and 9 shown, row
    // 6 lands on 9 and yields -1.
    return at < static_cast<int>(shown_.size()) && shown_[static_cast<std::size_t>(at)] == row ? at
                                                                                               : -1;
}

std::vector<int> RecordsInView::RowsBetween(int top, int bottom) const {
    std::vector<int> rows;
    if (!filtering_) {
        top = std::max(top, 1);
        bottom = std::min(bottom, RecordCount());
        for (int r = top; r <= bottom; ++r) {
            rows.push_back(r);
        }
        return rows;
    }
    const auto first = std::lower_bound(shown_.begin(), shown_.end(), top);
    // The upper bound takes in the bottom row itself: rows 3 to 9 of 2, 5 and 9 give 5 and 9.
    const auto last = std::upper_bound(first, shown_.end(), bottom);
    return {first, last};
}

bool RecordsInView::ShowsAllOf(int top, int bottom) const {
    if (!filtering_) {
        return true;
    }
    if (bottom < top) {
        return true;
    }
    // The range is fully shown when it holds as many shown records as rows. With 2, 3 and 5 shown,
    // rows 2 to 3 give 2 of 2, rows 3 to 5 only 2 of 3.
    return IndexFrom(bottom + 1) - IndexFrom(top) == bottom - top + 1;
}

void RecordsInView::SetFilter(const RecordFilter& filter) {
    if (filter.text.empty()) {
        Clear();
        return;
    }
    // Each key typed into the bar narrows the filter: only the rows shown are looked at.
    const bool narrows = filtering_ && FilterNarrows(filter_, filter);
    // The present list serves as the candidates, so it must stay untouched until the new one is
    // complete.
    std::vector<int> rows = FilterRecords(grid_, filter, narrows ? &shown_ : nullptr);
    Replace(true, filter, std::move(rows));
}

void RecordsInView::Clear() {
    // Without a filter nothing changes, and the observer is spared a reset.
    if (filtering_) {
        Replace(false, {}, {});
    }
}

void RecordsInView::Reapply() {
    if (!filtering_) {
        return;
    }
    RecordFilter filter = filter_;
    // The table may have lost columns since the filter was set; field 0 searches all fields.
    if (filter.field >= grid_.ColCount()) {
        filter.field = 0;
    }
    // Every record is searched, not just the shown ones, because changed contents can make a
    // hidden record match.
    std::vector<int> rows = FilterRecords(grid_, filter);
    Replace(true, std::move(filter), std::move(rows));
}

// All three members change between the two observer calls, so a mixed state is never announced.
// The cursor moves last, when the new rows are in place.
void RecordsInView::Replace(bool filtering, RecordFilter filter, std::vector<int> rows) {
    if (observer_) {
        observer_->TableAboutToBeReset();
    }
    filtering_ = filtering;
    filter_ = std::move(filter);
    shown_ = std::move(rows);
    if (observer_) {
        observer_->TableReset();
    }
    KeepCursorShown();
}

void RecordsInView::KeepCursorShown() {
    if (filtering_ && !shown_.empty() && !Shows(grid_.Row())) {
        // Picks the next shown row below the cursor, or the last one when none follows: with 2, 5
        // and 9 shown, row 6 goes to 9, and so does row 12. With no record shown the cursor stays.
        const int at = std::min(IndexFrom(grid_.Row()), static_cast<int>(shown_.size()) - 1);
        grid_.SetRow(shown_[static_cast<std::size_t>(at)]);
    }
}

// While filtering, rows inserted or appended are shown, rows removed leave the shown ones,
// and the rows after them are renumbered.

void RecordsInView::RowsAboutToBeInserted(int first, int last) {
    pendingFirst_ = first;
    pendingCount_ = last - first + 1;
    pendingFrom_ = IndexFrom(first);
    if (observer_) {
        observer_->RowsAboutToBeInserted(first, last);
    }
}

void RecordsInView::RowsInserted() {
    if (filtering_) {
        const auto at = shown_.begin() + pendingFrom_;
        // Renumbering comes before inserting, or the new rows would be shifted as well. Two rows
        // inserted at 4 turn 2, 5, 9 into 2, 7, 11 and then into 2, 4, 5, 7, 11.
        std::for_each(at, shown_.end(), [this](int& row) { row += pendingCount_; });
        std::vector<int> inserted(static_cast<std::size_t>(pendingCount_));
        for (int i = 0; i < pendingCount_; ++i) {
            inserted[static_cast<std::size_t>(i)] = pendingFirst_ + i;
        }
        shown_.insert(at, inserted.begin(), inserted.end());
    }
    if (observer_) {
        observer_->RowsInserted();
    }
}

void RecordsInView::RowsAboutToBeRemoved(int first, int last) {
    pendingCount_ = last - first + 1;
    pendingFrom_ = IndexFrom(first);
    // Counts just the shown rows among those removed, which can be fewer than the rows leaving the
    // table.
    pendingShown_ = IndexFrom(last + 1) - pendingFrom_;
    if (observer_) {
        observer_->RowsAboutToBeRemoved(first, last);
    }
}

void RecordsInView::RowsRemoved() {
    if (filtering_) {
        const auto from = shown_.begin() + pendingFrom_;
        const auto rest = shown_.erase(from, from + pendingShown_);
        // Later rows move up by all removed rows, hidden ones included: removing 4 to 6 from 2, 5,
        // 9 erases 5 and leaves 2, 6.
        std::for_each(rest, shown_.end(), [this](int& row) { row -= pendingCount_; });
    }
    if (observer_) {
        observer_->RowsRemoved();
    }
    KeepCursorShown();
}

void RecordsInView::RowAboutToBeMoved(int from, int to) {
    moveFrom_ = from;
    moveTo_ = to;
    if (observer_) {
        observer_->RowAboutToBeMoved(from, to);
    }
}

void RecordsInView::RowMoved() {
    if (filtering_) {
        // The shown rows keep their records: renumbered, and in table order again.
        const int from = moveFrom_;
        const int to = moveTo_;
        // Rows between the two places shift by one towards the gap. Moving row 2 to 6 turns 2, 5,
        // 9 into 6, 4, 9.
        for (int& row : shown_) {
            if (row == from) {
                row = to;
            } else if (from < to && row > from && row <= to) {
                --row;
            } else if (to < from && row >= to && row < from) {
                ++row;
            }
        }
        // The searches need ascending order, which the moved row may have broken.
        std::sort(shown_.begin(), shown_.end());
    }
    if (observer_) {
        observer_->RowMoved();
    }
}

// The filter's field follows its column; when its column goes, the filter looks in all
// fields and the records are filtered again.

void RecordsInView::ColumnsAboutToBeInserted(int first, int last) {
    // Field 3 becomes 5 when columns 2 to 3 are inserted. Field 0, meaning all fields, stays put
    // as long as the insertion starts at 1 or later.
    if (filter_.field >= first) {
        filter_.field += last - first + 1;
    }
    if (observer_) {
        observer_->ColumnsAboutToBeInserted(first, last);
    }
}

void RecordsInView::ColumnsInserted() {
    if (observer_) {
        observer_->ColumnsInserted();
    }
}

void RecordsInView::ColumnsAboutToBeRemoved(int first, int last) {
    fieldRemoved_ = false;
    if (filter_.field >= first && filter_.field <= last) {
        filter_.field = 0;
        // Filtering again has to wait until the columns are really gone, so the need for it is
        // only noted here.
        fieldRemoved_ = true;
    } else if (filter_.field > last) {
        filter_.field -= last - first + 1;
    }
    if (observer_) {
        observer_->ColumnsAboutToBeRemoved(first, last);
    }
}

void RecordsInView::ColumnsRemoved() {
    if (observer_) {
        observer_->ColumnsRemoved();
    }
    // Comes after the observer's call because the new filtering sends a reset pair of its own,
    // which must not fall inside the removal pair.
    if (fieldRemoved_) {
        fieldRemoved_ = false;
        Reapply();
    }
}

void RecordsInView::ColumnAboutToBeMoved(int from, int to) {
    // The filter goes on searching the same column under its new number, so the shown rows stay
    // valid. Moving column 2 to 5 turns field 4 into 3.
    int& field = filter_.field;
    if (field == from) {
        field = to;
    } else if (from < to && field > from && field <= to) {
        --field;
    } else if (to < from && field >= to && field < from) {
        ++field;
    }
    if (observer_) {
        observer_->ColumnAboutToBeMoved(from, to);
    }
}

void RecordsInView::ColumnMoved() {
    if (observer_) {
        observer_->ColumnMoved();
    }
}

void RecordsInView::TableAboutToBeReset() {
    if (observer_) {
        observer_->TableAboutToBeReset();
    }
}

void RecordsInView::TableReset() {
    if (filtering_) {
        // A change of the whole table (a sort, a paste, an undo of many rows): the filter
        // looks at every record again.
        if (RecordCount() == 0) {
            // An emptied table drops its filter, so the next table starts with all records in
            // view.
            filtering_ = false;
            shown_ = {};
            filter_ = {};
        } else {
            if (filter_.field >= grid_.ColCount()) {
                filter_.field = 0;
            }
            // Assigned directly, as the observer already stands inside a reset pair and Replace
            // would open a second one.
            shown_ = FilterRecords(grid_, filter_);
        }
    }
    if (observer_) {
        observer_->TableReset();
    }
    KeepCursorShown();
}

// The shown rows are not filtered again here: an edited record stays in view even if it no longer
// matches, until the filter is next applied.
void RecordsInView::CellsChanged(const TableRange& range) {
    if (observer_) {
        observer_->CellsChanged(range);
    }
}

void RecordsInView::ColumnWidthsChanged() {
    if (observer_) {
        observer_->ColumnWidthsChanged();
    }
}

void RecordsInView::CurrentCellChanged() {
    if (observer_) {
        observer_->CurrentCellChanged();
    }
}

} // namespace tabrix
