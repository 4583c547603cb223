#include "app/ui/StringGridView.h"

#include "platform/qt/QtText.h"

#include <QAbstractButton>
#include <QKeyEvent>
#include <QLineEdit>
#include <QPainter>
#include <QScrollBar>

namespace {

// A fixed cell's text starts two pixels in; one more pixel each for the space after it and
// the grid line.
constexpr int NumberTextMargins = 4;

// The medium blue of the cursor's header and number cell.
const QColor CursorHeaderBlue(0, 112, 192);

// Draws a text on one line from (Left + 2, Top + 2), cut off at the cell's right and bottom.
void DrawCellText(QPainter* painter, const QRect& cell, const QString& text) {
    painter->save();
    painter->setClipRect(cell);
    QString oneLine = text;
    oneLine.replace(QLatin1Char('\r'), QLatin1Char(' '))
        .replace(QLatin1Char('\n'), QLatin1Char(' '));
    const QFontMetrics metrics = painter->fontMetrics();
    painter->drawText(QPoint(cell.left() + 2, cell.top() + 2 + metrics.ascent()), oneLine);
    painter->restore();
}

} // namespace

StringGridModel::StringGridModel(Workspace& ws, QObject* parent)
    : QAbstractTableModel(parent), ws_(ws) {}

int StringGridModel::rowCount(const QModelIndex& parent) const {
    return parent.isValid() ? 0 : std::max(ws_.StringGrid.RowCount() - 1, 0);
}

int StringGridModel::columnCount(const QModelIndex& parent) const {
    return parent.isValid() ? 0 : std::max(ws_.StringGrid.ColCount() - 1, 0);
}

QVariant StringGridModel::data(const QModelIndex& index, int role) const {
    if (!index.isValid() || (role != Qt::DisplayRole && role != Qt::EditRole)) {
        return {};
    }
    return ToQString(ws_.StringGrid.Cell(index.column() + 1, index.row() + 1));
}

bool StringGridModel::setData(const QModelIndex& index, const QVariant& value, int role) {
    if (!index.isValid() || role != Qt::EditRole) {
        return false;
    }
    ws_.StringGrid.SetCell(index.column() + 1, index.row() + 1, FromQString(value.toString()));
    emit dataChanged(index, index);
    return true;
}

Qt::ItemFlags StringGridModel::flags(const QModelIndex& index) const {
    if (!index.isValid()) {
        return Qt::NoItemFlags;
    }
    return Qt::ItemIsEnabled | Qt::ItemIsSelectable | Qt::ItemIsEditable;
}

QVariant StringGridModel::headerData(int section, Qt::Orientation orientation, int role) const {
    if (role != Qt::DisplayRole) {
        return {};
    }
    if (orientation == Qt::Horizontal) {
        return ToQString(ws_.StringGrid.Cell(section + 1, 0));
    }
    return ToQString(ws_.StringGrid.Cell(0, section + 1));
}

void StringGridModel::Reset() {
    beginResetModel();
    endResetModel();
}

FixedCellHeader::FixedCellHeader(Workspace& ws, Qt::Orientation orientation, QWidget* parent)
    : QHeaderView(orientation, parent), ws_(ws), buttonFace_(palette().color(QPalette::Button)) {
    QPalette own = palette();
    const QColor outside = own.color(QPalette::HighlightedText);
    own.setColor(QPalette::Button, outside);
    own.setColor(QPalette::Window, outside);
    setPalette(own);
    setSectionsMovable(true);
    setHighlightSections(false);
    setSectionsClickable(true);
}

void FixedCellHeader::paintEvent(QPaintEvent* event) {
    {
        // Beyond the last fixed cell the grid shows its own colour, like the area outside the
        // data cells.
        QPainter painter(viewport());
        painter.fillRect(viewport()->rect(), palette().color(QPalette::HighlightedText));
    }
    QHeaderView::paintEvent(event);
}

void FixedCellHeader::paintSection(QPainter* painter, const QRect& rect, int logicalIndex) const {
    if (!rect.isValid()) {
        return;
    }
    const TStringGrid& grid = ws_.StringGrid;
    const bool horizontal = orientation() == Qt::Horizontal;
    const bool current =
        horizontal ? logicalIndex + 1 == grid.Col() : logicalIndex + 1 == grid.Row();
    // The last pixel column and row belong to the grid lines between fixed cells.
    const QRect cell = rect.adjusted(0, 0, -1, -1);
    painter->save();
    painter->fillRect(rect, palette().color(QPalette::Mid));
    painter->fillRect(cell, palette().color(QPalette::Base));
    const QRect inner = cell.adjusted(1, 1, 0, 0);
    painter->fillRect(inner, current ? CursorHeaderBlue : buttonFace_);
    // Text on the button face takes the palette's button text colour, so that it stays
    // readable under a dark palette as well.
    painter->setPen(palette().color(current ? QPalette::HighlightedText : QPalette::ButtonText));
    painter->setFont(font());
    const QString text = horizontal ? ToQString(grid.Cell(logicalIndex + 1, 0))
                                    : ToQString(grid.Cell(0, logicalIndex + 1));
    DrawCellText(painter, inner.adjusted(-1, -1, 0, 0), text);
    painter->restore();
}

DataCellDelegate::DataCellDelegate(Workspace& ws, QObject* parent)
    : QStyledItemDelegate(parent), ws_(ws) {}

void DataCellDelegate::paint(QPainter* painter, const QStyleOptionViewItem& option,
                             const QModelIndex& index) const {
    const bool selected = option.state & QStyle::State_Selected;
    const QPalette& palette = option.palette;
    painter->save();
    painter->fillRect(option.rect, selected ? palette.color(QPalette::Highlight)
                                            : palette.color(QPalette::Base));
    painter->setPen(palette.color(selected ? QPalette::HighlightedText : QPalette::Text));
    painter->setFont(option.font);
    DrawCellText(painter, option.rect,
                 ToQString(ws_.StringGrid.Cell(index.column() + 1, index.row() + 1)));
    painter->restore();
}

QWidget* DataCellDelegate::createEditor(QWidget* parent, const QStyleOptionViewItem&,
                                        const QModelIndex& index) const {
    auto* editor = new QLineEdit(parent);
    editor->setFrame(false);
    // While a cell is edited in place, the cell follows the editor's text at every key.
    const int col = index.column() + 1;
    const int row = index.row() + 1;
    Workspace* ws = &ws_;
    connect(editor, &QLineEdit::textEdited, editor, [ws, col, row](const QString& text) {
        ws->StringGrid.SetCell(col, row, FromQString(text));
    });
    if (auto* view = qobject_cast<StringGridView*>(this->parent())) {
        editor->installEventFilter(view);
    }
    return editor;
}

void DataCellDelegate::setEditorData(QWidget* editor, const QModelIndex& index) const {
    if (auto* line = qobject_cast<QLineEdit*>(editor)) {
        line->setText(ToQString(ws_.StringGrid.Cell(index.column() + 1, index.row() + 1)));
    }
}

void DataCellDelegate::setModelData(QWidget* editor, QAbstractItemModel* model,
                                    const QModelIndex& index) const {
    if (auto* line = qobject_cast<QLineEdit*>(editor)) {
        model->setData(index, line->text(), Qt::EditRole);
    }
}

StringGridView::StringGridView(Workspace& ws, QWidget* parent)
    : QTableView(parent), ws_(ws), model_(new StringGridModel(ws, this)),
      columnHeader_(new FixedCellHeader(ws, Qt::Horizontal, this)),
      numberColumn_(new FixedCellHeader(ws, Qt::Vertical, this)) {
    setObjectName("StringGrid");
    setHorizontalHeader(columnHeader_);
    setVerticalHeader(numberColumn_);
    setModel(model_);
    setItemDelegate(new DataCellDelegate(ws, this));
    setSelectionMode(QAbstractItemView::ContiguousSelection);
    setSelectionBehavior(QAbstractItemView::SelectItems);
    setEditTriggers(QAbstractItemView::AnyKeyPressed | QAbstractItemView::EditKeyPressed);
    setTabKeyNavigation(true);
    setCornerButtonEnabled(false);
    setWordWrap(false);
    setHorizontalScrollMode(QAbstractItemView::ScrollPerItem);
    setVerticalScrollMode(QAbstractItemView::ScrollPerItem);

    numberColumn_->setSectionResizeMode(QHeaderView::Fixed);
    numberColumn_->setMinimumSectionSize(1);
    numberColumn_->setDefaultSectionSize(TStringGrid::DefaultRowHeight);
    columnHeader_->setSectionResizeMode(QHeaderView::Interactive);
    columnHeader_->setMinimumSectionSize(0);
    columnHeader_->setFixedHeight(TStringGrid::DefaultRowHeight);
    columnHeader_->setStretchLastSection(false);

    // Outside the cells the grid shows the selection text colour.
    QPalette viewportPalette = viewport()->palette();
    viewportPalette.setColor(QPalette::Base, palette().color(QPalette::HighlightedText));
    viewport()->setPalette(viewportPalette);
    viewport()->setAutoFillBackground(true);

    connect(columnHeader_, &QHeaderView::sectionResized, this,
            [this](int logical, int, int newSize) {
                if (!syncing_) {
                    ws_.StringGrid.SetColWidth(logical + 1, newSize);
                    seenRevision_ = ws_.StringGrid.Revision();
                }
            });
    connect(columnHeader_, &QHeaderView::sectionMoved, this,
            [this](int logical, int oldVisual, int newVisual) {
                OnSectionMoved(Qt::Horizontal, logical, oldVisual, newVisual);
            });
    connect(numberColumn_, &QHeaderView::sectionMoved, this,
            [this](int logical, int oldVisual, int newVisual) {
                OnSectionMoved(Qt::Vertical, logical, oldVisual, newVisual);
            });
    SyncFromGrid();
}

void StringGridView::OnSectionMoved(Qt::Orientation orientation, int, int oldVisual,
                                    int newVisual) {
    if (syncing_) {
        return;
    }
    // The view keeps no order of its own: undo its move, let the storage move, and show it.
    QHeaderView* header =
        orientation == Qt::Horizontal ? static_cast<QHeaderView*>(columnHeader_) : numberColumn_;
    syncing_ = true;
    header->moveSection(newVisual, oldVisual);
    syncing_ = false;
    if (orientation == Qt::Horizontal) {
        emit columnDragged(oldVisual + 1, newVisual + 1);
    } else {
        emit rowDragged(oldVisual + 1, newVisual + 1);
    }
    SyncFromGrid();
}

void StringGridView::ApplyWidths() {
    const TStringGrid& grid = ws_.StringGrid;
    syncing_ = true;
    // The number column grows to its widest number; numbers grow with the row, so the last
    // row's is the widest.
    const int numberWidth = grid.RowCount() > 1
                                ? numberColumn_->fontMetrics().horizontalAdvance(
                                      ToQString(grid.Cell(0, grid.RowCount() - 1))) +
                                      NumberTextMargins
                                : 0;
    numberColumn_->setFixedWidth(std::max({grid.ColWidth(0), numberWidth, 1}));
    for (int c = 1; c < grid.ColCount(); ++c) {
        if (columnHeader_->sectionSize(c - 1) != grid.ColWidth(c)) {
            columnHeader_->resizeSection(c - 1, grid.ColWidth(c));
        }
    }
    syncing_ = false;
}

void StringGridView::SyncFromGrid() {
    const TStringGrid& grid = ws_.StringGrid;
    const bool layoutChanged = grid.LayoutRevision() != seenLayout_;
    const bool contentChanged = grid.Revision() != seenRevision_;
    const bool repaint = grid.PaintRevision() != seenPaint_;
    if (layoutChanged) {
        const int vertical = verticalScrollBar()->value();
        const int horizontal = horizontalScrollBar()->value();
        syncing_ = true;
        model_->Reset();
        syncing_ = false;
        ApplyWidths();
        verticalScrollBar()->setValue(vertical);
        horizontalScrollBar()->setValue(horizontal);
    } else if (contentChanged) {
        ApplyWidths();
    }
    if (layoutChanged || contentChanged || repaint) {
        viewport()->update();
        columnHeader_->viewport()->update();
        numberColumn_->viewport()->update();
    }
    seenLayout_ = grid.LayoutRevision();
    seenRevision_ = grid.Revision();
    seenPaint_ = grid.PaintRevision();

    const QModelIndex wanted = model_->index(grid.Row() - 1, grid.Col() - 1);
    if (wanted.isValid() && currentIndex() != wanted) {
        syncing_ = true;
        selectionModel()->setCurrentIndex(wanted, QItemSelectionModel::ClearAndSelect);
        syncing_ = false;
    }
}

void StringGridView::currentChanged(const QModelIndex& current, const QModelIndex& previous) {
    QTableView::currentChanged(current, previous);
    if (!syncing_ && current.isValid()) {
        ws_.StringGrid.SetCol(current.column() + 1);
        ws_.StringGrid.SetRow(current.row() + 1);
        seenRevision_ = ws_.StringGrid.Revision();
    }
}

bool StringGridView::FilterKey(QKeyEvent* event) {
    const QString text = event->text();
    if (text.isEmpty() || !keyPressFilter) {
        return false;
    }
    // Alt+letter is a menu key, never a typed character (AltGr comes as Ctrl+Alt).
    const Qt::KeyboardModifiers modifiers = event->modifiers();
    if ((modifiers & Qt::AltModifier) && !(modifiers & Qt::ControlModifier)) {
        return false;
    }
    const char32_t key = text.at(0).unicode();
    return !keyPressFilter(key);
}

void StringGridView::keyPressEvent(QKeyEvent* event) {
    if (FilterKey(event)) {
        event->accept();
        return;
    }
    QTableView::keyPressEvent(event);
}

bool StringGridView::eventFilter(QObject* watched, QEvent* event) {
    if (qobject_cast<QLineEdit*>(watched)) {
        if (event->type() == QEvent::KeyPress && FilterKey(static_cast<QKeyEvent*>(event))) {
            return true;
        }
        if (event->type() == QEvent::MouseButtonDblClick) {
            emit gridDoubleClicked();
            return true;
        }
    }
    return QTableView::eventFilter(watched, event);
}

void StringGridView::mouseDoubleClickEvent(QMouseEvent* event) {
    event->accept();
    emit gridDoubleClicked();
}
