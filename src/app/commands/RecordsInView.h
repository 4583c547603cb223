// SPDX-License-Identifier: GPL-3.0-or-later
// The records in view: every record of the table, or the ones a filter shows, in table order.
// Every command that acts on "the records the user sees" asks this one value.
#pragma once

#include "editing/RecordFilter.h"
#include "table/TStringGrid.h"
#include "table/TableObserver.h"

#include <vector>

namespace tabrix {

// Owned by the document beside its table and the table's observer: it follows every change
// the table tells (rows inserted, removed and moved renumber the rows shown; a change of the
// whole table filters again) and then tells the same change to its own observer, the view's
// model, which therefore always finds the records in view already in step with the table.
//
// While a filter stands, rows inserted or appended are shown with the records that pass it,
// so that they can be typed into; once the filter is applied again (a sort, undo, redo, a
// change of the whole table, the deletion of the filter's field) only the passing records
// are shown.
class RecordsInView : public TableObserver {
  public:
    explicit RecordsInView(TStringGrid& grid);
    RecordsInView(const RecordsInView&) = delete;
    RecordsInView& operator=(const RecordsInView&) = delete;

    // The one told after this value has followed a change (nullptr: nobody).
    void SetObserver(TableObserver* observer) { observer_ = observer; }
    TableObserver* Observer() const { return observer_; }

    bool Filtering() const { return filtering_; }
    // The filter standing; its field follows its column as columns move.
    const RecordFilter& Filter() const { return filter_; }
    // The record rows (1 ...) shown while filtering, ascending.
    const std::vector<int>& Rows() const { return shown_; }
    // How many records are in view, and how many the table holds.
    int Count() const;
    int RecordCount() const;
    // The record row of place `index` (0 ...) among the records in view.
    int RowAt(int index) const {
        return filtering_ ? shown_[static_cast<std::size_t>(index)] : index + 1;
    }
    // The place of record row `row` among the records in view; -1 when it is not in view.
    int IndexOf(int row) const;
    // The first place whose record row is `row` or after it.
    int IndexFrom(int row) const;
    bool Shows(int row) const { return IndexOf(row) >= 0; }
    // The records in view from row `top` to row `bottom`, both included, in table order.
    std::vector<int> RowsBetween(int top, int bottom) const;
    // True when every record from `top` to `bottom` is in view.
    bool ShowsAllOf(int top, int bottom) const;

    // Shows only the records that pass `filter`; an empty text shows every record.
    void SetFilter(const RecordFilter& filter);
    void Clear();
    // Filters the table as it is now, as the filter was set; the rows inserted since are
    // shown only when they pass.
    void Reapply();

  private:
    void RowsAboutToBeInserted(int first, int last) override;
    void RowsInserted() override;
    void RowsAboutToBeRemoved(int first, int last) override;
    void RowsRemoved() override;
    void RowAboutToBeMoved(int from, int to) override;
    void RowMoved() override;
    void ColumnsAboutToBeInserted(int first, int last) override;
    void ColumnsInserted() override;
    void ColumnsAboutToBeRemoved(int first, int last) override;
    void ColumnsRemoved() override;
    void ColumnAboutToBeMoved(int from, int to) override;
    void ColumnMoved() override;
    void TableAboutToBeReset() override;
    void TableReset() override;
    void CellsChanged(const TableRange& range) override;
    void ColumnWidthsChanged() override;
    void CurrentCellChanged() override;

    // The rows shown become `rows` (or every record when `filtering` ends), told to the
    // observer as a change of the whole table.
    void Replace(bool filtering, RecordFilter filter, std::vector<int> rows);
    // Puts the table's cursor on a record in view when it stands on a hidden one.
    void KeepCursorShown();

    TStringGrid& grid_;
    TableObserver* observer_ = nullptr;
    bool filtering_ = false;
    RecordFilter filter_;
    std::vector<int> shown_;
    // The change under way: its first row, how many rows, where it falls among the rows
    // shown and how many of them it removes; a move's ends; whether the filter's field goes.
    int pendingFirst_ = 0;
    int pendingCount_ = 0;
    int pendingFrom_ = 0;
    int pendingShown_ = 0;
    int moveFrom_ = 0;
    int moveTo_ = 0;
    bool fieldRemoved_ = false;
};

} // namespace tabrix
