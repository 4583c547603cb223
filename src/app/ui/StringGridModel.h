// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "app/Workspace.h"
#include "editing/RecordFilter.h"
#include "table/TableObserver.h"

#include <QAbstractTableModel>

#include <vector>

namespace tabrix {

// The table model over the grid storage: data cells only; the header row and the number
// column are the view's header sections. No item object exists per cell.
//
// The model is the grid's observer: the grid tells it of each change as it happens, and it
// tells the views with Qt's begin and end calls (a change of shape before the grid changes,
// texts after), so a view adjusts one row instead of rebuilding all of them.
class StringGridModel : public QAbstractTableModel, private TableObserver {
    Q_OBJECT
  public:
    explicit StringGridModel(Workspace& ws, QObject* parent = nullptr);
    ~StringGridModel() override;

    int rowCount(const QModelIndex& parent = QModelIndex()) const override;
    int columnCount(const QModelIndex& parent = QModelIndex()) const override;
    QVariant data(const QModelIndex& index, int role) const override;
    bool setData(const QModelIndex& index, const QVariant& value, int role) override;
    Qt::ItemFlags flags(const QModelIndex& index) const override;
    QVariant headerData(int section, Qt::Orientation orientation, int role) const override;

    // Writes typed text into the data cell at `index`, converted as the grid stores it. The
    // one way typed text reaches a cell: the editor calls it at every key (without telling
    // the view, which would put the stored text back into the open editor), setData when
    // the edit ends.
    void WriteTypedText(const QModelIndex& index, const QString& text);
    // The document's code page changed: every text shown is converted anew.
    void PageChanged();

    // True between the begin and the end of a change of shape: what the view shows is about
    // to change, and its current cell is no choice of the user's.
    bool ChangingShape() const { return changingShape_; }

    // The rows shown are the document's records in view (RecordsInView): with no filter
    // every data row in table order, view row r being grid row r + 1; with a filter the
    // records it shows. Every conversion between the view's rows and the grid's goes through
    // these two.
    bool Filtering() const { return View().Filtering(); }
    const RecordFilter& Filter() const { return View().Filter(); }
    const std::vector<int>& ShownRows() const { return View().Rows(); }
    // The grid row (1 ...) of view row `viewRow`.
    int GridRow(int viewRow) const { return View().RowAt(viewRow); }
    // The view row of grid row `gridRow`; -1 when the filter hides it.
    int ViewRow(int gridRow) const;
    // The grid's data rows, shown or not.
    int RecordCount() const { return rows_; }
    // Shows only the records that pass `filter`; an empty text shows every record.
    void SetFilter(const RecordFilter& filter) { ws_.document.View().SetFilter(filter); }
    void ClearFilter() { ws_.document.View().Clear(); }

  signals:
    // Around every change of shape (rows or columns inserted, removed or moved, a reset):
    // before Qt's begin call, and after its end call, when the views have followed it.
    void shapeAboutToChange();
    void shapeChanged();
    void columnWidthsChanged();
    void currentCellChanged();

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

    void BeginShapeChange();
    void EndShapeChange();
    const RecordsInView& View() const { return ws_.document.View(); }

    Workspace& ws_;
    // What the model has reported: data rows and columns.
    int rows_ = 0;
    int cols_ = 0;
    // The change under way: how many rows or columns it adds or removes, and whether Qt
    // accepted a move.
    int pendingCount_ = 0;
    bool moving_ = false;
    bool changingShape_ = false;
    bool writingTypedText_ = false;
    // A change of rows while filtering: whether it filtered when it began (a reset may end
    // the filter), where it falls among the shown rows, and how many of them it removes.
    bool filteringBefore_ = false;
    int pendingFrom_ = 0;
    int pendingShown_ = 0;
};

} // namespace tabrix
