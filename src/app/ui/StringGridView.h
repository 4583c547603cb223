#pragma once

#include "app/Workspace.h"

#include <QAbstractTableModel>
#include <QHeaderView>
#include <QStyledItemDelegate>
#include <QTableView>

#include <cstdint>
#include <functional>

// The table model over the grid storage: data cells only; the header row and the number
// column are the view's header sections. No item object exists per cell.
class StringGridModel : public QAbstractTableModel {
    Q_OBJECT
  public:
    explicit StringGridModel(Workspace& ws, QObject* parent = nullptr);

    int rowCount(const QModelIndex& parent = QModelIndex()) const override;
    int columnCount(const QModelIndex& parent = QModelIndex()) const override;
    QVariant data(const QModelIndex& index, int role) const override;
    bool setData(const QModelIndex& index, const QVariant& value, int role) override;
    Qt::ItemFlags flags(const QModelIndex& index) const override;
    QVariant headerData(int section, Qt::Orientation orientation, int role) const override;

    void Reset();

  private:
    Workspace& ws_;
};

// Header row and number column: the fixed cells, with the cursor's header and number cell
// in blue and the others in the button face colour, each with a light edge at left and top.
class FixedCellHeader : public QHeaderView {
    Q_OBJECT
  public:
    FixedCellHeader(Workspace& ws, Qt::Orientation orientation, QWidget* parent);

  protected:
    void paintEvent(QPaintEvent* event) override;
    void paintSection(QPainter* painter, const QRect& rect, int logicalIndex) const override;

  private:
    Workspace& ws_;
    QColor buttonFace_; // the face of fixed cells; the header's own palette paints the rest
};

// Data cells: selection colours when selected, no focus frame, the text on one line from
// two pixels in, cut off at the cell's edges.
class DataCellDelegate : public QStyledItemDelegate {
    Q_OBJECT
  public:
    DataCellDelegate(Workspace& ws, QObject* parent);
    void paint(QPainter* painter, const QStyleOptionViewItem& option,
               const QModelIndex& index) const override;
    QWidget* createEditor(QWidget* parent, const QStyleOptionViewItem& option,
                          const QModelIndex& index) const override;
    void setEditorData(QWidget* editor, const QModelIndex& index) const override;
    void setModelData(QWidget* editor, QAbstractItemModel* model,
                      const QModelIndex& index) const override;

  private:
    Workspace& ws_;
};

// The grid `StringGrid`: a view over the workspace's grid. It follows the storage (sizes,
// widths, cursor, texts) whenever `SyncFromGrid` runs, and reports what the user does:
// typed characters, double clicks, drags of rows and columns, width changes.
class StringGridView : public QTableView {
    Q_OBJECT
  public:
    explicit StringGridView(Workspace& ws, QWidget* parent = nullptr);

    // Brings the view in line with the storage; cheap when nothing changed.
    void SyncFromGrid();

    // Decides for each typed character whether it reaches the cell (AcceptCellKey).
    std::function<bool(char32_t)> keyPressFilter;

    bool eventFilter(QObject* watched, QEvent* event) override;

  signals:
    void gridDoubleClicked();
    void rowDragged(int fromRow, int toRow);    // grid rows, 1-based
    void columnDragged(int fromCol, int toCol); // grid columns, 1-based

  protected:
    void keyPressEvent(QKeyEvent* event) override;
    void mouseDoubleClickEvent(QMouseEvent* event) override;
    void currentChanged(const QModelIndex& current, const QModelIndex& previous) override;

  private:
    bool FilterKey(QKeyEvent* event);
    void ApplyWidths();
    void OnSectionMoved(Qt::Orientation orientation, int logical, int oldVisual, int newVisual);

    Workspace& ws_;
    StringGridModel* model_;
    FixedCellHeader* columnHeader_;
    FixedCellHeader* numberColumn_;
    bool syncing_ = false;
    std::uint64_t seenRevision_ = ~0ULL;
    std::uint64_t seenLayout_ = ~0ULL;
    std::uint64_t seenPaint_ = ~0ULL;
};
