// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/ui/StringGridView.h"

#include "app/ui/DataCellDelegate.h"
#include "app/ui/FixedCellHeader.h"
#include "app/ui/StringGridModel.h"
#include "platform/TextsAccessible.h"
#include "platform/qt/QtText.h"

#include <QAbstractButton>
#include <QApplication>
#include <QKeyEvent>
#include <QLineEdit>
#include <QMouseEvent>
#include <QPainter>
#include <QScrollBar>

namespace tabrix {

namespace {

// A fixed cell's text starts two pixels in; one more pixel each for the space after it and
// the grid line.
constexpr int NumberTextMargins = 4;

} // namespace

// The headers, model and delegate are children of the view, so Qt deletes them with it. The
// delegate is made after the model because it takes a reference to it. The last two calls bring
// over the widths and cursor the grid already has, since later updates come only with changes.
StringGridView::StringGridView(Workspace& ws, QWidget* parent)
    : QTableView(parent), ws_(ws), model_(new StringGridModel(ws, this)),
      columnHeader_(new FixedCellHeader(ws, Qt::Horizontal, this)),
      numberColumn_(new FixedCellHeader(ws, Qt::Vertical, this)) {
    setObjectName("StringGrid");
    setAccessibleName(Translated(TextTableGridName));
    setAccessibleDescription(Translated(TextTableGridDescription));
    setHorizontalHeader(columnHeader_);
    setVerticalHeader(numberColumn_);
    setModel(model_);
    delegate_ = new DataCellDelegate(ws, *model_, this);
    setItemDelegate(delegate_);
    // SelectedBlock relies on this mode: it reports one rectangle as the whole selection.
    setSelectionMode(QAbstractItemView::ContiguousSelection);
    setSelectionBehavior(QAbstractItemView::SelectItems);
    // Double clicks are left out of the triggers, because they are reported through
    // gridDoubleClicked instead.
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
    // Qt holds resizeSection to this minimum, so a larger one would show a narrow grid column
    // wider than the grid has it.
    columnHeader_->setMinimumSectionSize(0);
    columnHeader_->setFixedHeight(TStringGrid::DefaultRowHeight);
    columnHeader_->setStretchLastSection(false);

    FollowPalette();
    viewport()->setAutoFillBackground(true);

    // Section numbers leave out the number column, so section 2 is grid column 3. ApplyWidths
    // resizes sections too and raises this same signal; syncing_ keeps those widths from being
    // written back as if the user had dragged them.
    connect(columnHeader_, &QHeaderView::sectionResized, this,
            [this](int logical, int, int newSize) {
                if (!syncing_) {
                    // Emitted before SetColWidth, so a directly connected receiver can still read
                    // the old width.
                    emit columnWidthAboutToChange();
                    syncing_ = true;
                    ws_.document.Grid().SetColWidth(logical + 1, newSize);
                    syncing_ = false;
                }
            });
    // Mouse and paint events of a header arrive at its viewport, so the filter has to sit there
    // and not on the header itself.
    columnHeader_->viewport()->installEventFilter(this);
    numberColumn_->viewport()->installEventFilter(this);
    // The view's corner button: it neither selects the table nor looks like a button.
    corner_ = findChild<QAbstractButton*>(QString(), Qt::FindDirectChildrenOnly);
    if (corner_) {
        corner_->installEventFilter(this);
    }
    connect(columnHeader_, &QHeaderView::sectionMoved, this,
            [this](int logical, int oldVisual, int newVisual) {
                OnSectionMoved(Qt::Horizontal, logical, oldVisual, newVisual);
            });
    connect(numberColumn_, &QHeaderView::sectionMoved, this,
            [this](int logical, int oldVisual, int newVisual) {
                OnSectionMoved(Qt::Vertical, logical, oldVisual, newVisual);
            });
    connect(model_, &StringGridModel::shapeAboutToChange, this,
            &StringGridView::ShapeAboutToChange);
    connect(model_, &StringGridModel::shapeChanged, this, &StringGridView::ShapeChanged);
    // While syncing_ is set the new width came from the header, which already shows it.
    connect(model_, &StringGridModel::columnWidthsChanged, this, [this] {
        if (!syncing_) {
            ApplyWidths();
        }
    });
    // Two cases are left out: currentChanged writing the view's own cell into the grid, and a
    // change of shape, after which ShapeChanged shows the cursor itself.
    connect(model_, &StringGridModel::currentCellChanged, this, [this] {
        if (!syncing_ && !model_->ChangingShape()) {
            ShowCursor(false);
            RepaintCells();
        }
    });
    ApplyWidths();
    ShowCursor(true);
}

// As each move is undone, visual and logical positions stay equal, and the visual ones can be
// turned straight into grid positions. Dragging the first column to third place ends in
// columnDragged(1, 3).
void StringGridView::OnSectionMoved(Qt::Orientation orientation, int, int oldVisual,
                                    int newVisual) {
    if (syncing_) {
        return;
    }
    // The view keeps no order of its own: undo its move, let the storage move, and show it.
    QHeaderView* header =
        orientation == Qt::Horizontal ? static_cast<QHeaderView*>(columnHeader_) : numberColumn_;
    syncing_ = true;
    // Moving the section back raises sectionMoved again; syncing_ makes that second call return at
    // once.
    header->moveSection(newVisual, oldVisual);
    syncing_ = false;
    if (orientation == Qt::Horizontal) {
        emit columnDragged(oldVisual + 1, newVisual + 1);
    } else {
        // Rows go through GridRow because a filter may hide some: with grid rows 2, 5 and 9 shown,
        // dragging the first to the last reports 2 and 9. The signal comes after syncing_ is
        // cleared, so the view follows what receivers change in the grid.
        emit rowDragged(model_->GridRow(oldVisual), model_->GridRow(newVisual));
    }
}

void StringGridView::ApplyWidths() {
    const TStringGrid& grid = ws_.document.Grid();
    syncing_ = true;
    // The number column grows to its widest number; numbers grow with the row, so the last
    // row's is the widest.
    const int numberWidth = grid.RowCount() > 1
                                ? numberColumn_->fontMetrics().horizontalAdvance(
                                      ToQString(grid.Cell(0, grid.RowCount() - 1))) +
                                      NumberTextMargins
                                : 0;
    // The widest of the three wins: a grid width of 20 against a number 21 pixels wide plus 4 for
    // margins gives 25. A grid with only its header row has no number to measure, and the 1 keeps
    // the width above zero.
    numberColumn_->setFixedWidth(std::max({grid.ColWidth(0), numberWidth, 1}));
    for (int c = 1; c < grid.ColCount(); ++c) {
        // Grid column c is section c - 1. Sections already at their width are left alone, which
        // spares a needless relayout.
        if (columnHeader_->sectionSize(c - 1) != grid.ColWidth(c)) {
            columnHeader_->resizeSection(c - 1, grid.ColWidth(c));
        }
    }
    syncing_ = false;
}

// Qt may move the scroll bars while rows and columns change, so their values are noted before its
// begin call.
void StringGridView::ShapeAboutToChange() {
    verticalScroll_ = verticalScrollBar()->value();
    horizontalScroll_ = horizontalScrollBar()->value();
}

// The widths come first because the scroll range depends on them; a saved position beyond the new
// range is held to its end. ShowCursor is last, so that a newly current cell can still be scrolled
// into view.
void StringGridView::ShapeChanged() {
    ApplyWidths();
    verticalScrollBar()->setValue(verticalScroll_);
    horizontalScrollBar()->setValue(horizontalScroll_);
    RepaintCells();
    ShowCursor(true);
}

void StringGridView::SetMarks(const GridMarks* marks) {
    delegate_->SetMarks(marks);
    viewport()->update();
}

// The cells and the two headers have separate viewports, and updating one does not repaint the
// others.
void StringGridView::RepaintCells() {
    viewport()->update();
    columnHeader_->viewport()->update();
    numberColumn_->viewport()->update();
}

// Grid column 3, row 7 is view column 2 and, with no filter, view row 6. A hidden row gives -1 and
// so an invalid index. With `selectAlone` false, a cursor already in place leaves a larger
// selection as it is.
void StringGridView::ShowCursor(bool selectAlone) {
    const TStringGrid& grid = ws_.document.Grid();
    const QModelIndex wanted = model_->index(model_->ViewRow(grid.Row()), grid.Col() - 1);
    if (!wanted.isValid() && currentIndex().isValid()) {
        // The cursor stands where the view shows nothing: no cell is highlighted, and typing
        // goes nowhere rather than into a cell the cursor is not on.
        syncing_ = true;
        selectionModel()->clear();
        syncing_ = false;
        return;
    }
    if (wanted.isValid() && (selectAlone || currentIndex() != wanted)) {
        syncing_ = true;
        // This calls currentChanged, which would write the cell back into the grid if syncing_
        // were not set.
        selectionModel()->setCurrentIndex(wanted, QItemSelectionModel::ClearAndSelect);
        syncing_ = false;
    }
}

void StringGridView::currentChanged(const QModelIndex& current, const QModelIndex& previous) {
    QTableView::currentChanged(current, previous);
    // While the model changes shape, Qt moves the current cell on its own: the grid keeps
    // its cursor, and the view shows it once the change is done.
    if (!syncing_ && !model_->ChangingShape() && current.isValid()) {
        syncing_ = true;
        // Column and row are set in two steps. Without syncing_, a notice after the first would
        // make ShowCursor pull the view to the new column in the old row.
        ws_.document.Grid().SetCol(current.column() + 1);
        ws_.document.Grid().SetRow(model_->GridRow(current.row()));
        syncing_ = false;
    }
}

// Returns true when the key must be swallowed, the reverse of keyPressFilter's answer. Keys
// without text, such as the arrows, pass, as does every key while no filter is set.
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

// The filter's answer is ignored, since Tab moves the cursor either way; the call only lets the
// key count as typed. Qt reports Shift+Tab as Key_Backtab.
void StringGridView::TabTyped(const QKeyEvent& event) {
    const bool tab = event.key() == Qt::Key_Tab || event.key() == Qt::Key_Backtab;
    if (tab && keyPressFilter && !(event.modifiers() & (Qt::ControlModifier | Qt::AltModifier))) {
        keyPressFilter(U'\t'); // Shift+Tab types the same character
    }
}

// Only the viewport's copy gets the changed Base colour. The view's own palette stays untouched as
// the source, so repeated calls do not build on each other.
void StringGridView::FollowPalette() {
    QPalette viewportPalette = palette();
    viewportPalette.setColor(QPalette::Base, OutsideCellsColour(palette()));
    viewport()->setPalette(viewportPalette);
    columnHeader_->FollowPalette(palette());
    numberColumn_->FollowPalette(palette());
}

bool StringGridView::event(QEvent* event) {
    if (event->type() == QEvent::PaletteChange) {
        FollowPalette(); // a theme switched while the program runs
    }
    if (event->type() == QEvent::KeyPress) {
        // Tab moves the cursor here, before keyPressEvent would see it as a typed key.
        TabTyped(*static_cast<QKeyEvent*>(event));
    }
    if (event->type() == QEvent::ShortcutOverride && commandKey) {
        // The command's key goes to the command, never to the item view's own handling.
        const auto* key = static_cast<QKeyEvent*>(event);
        if (key->modifiers() & (Qt::ControlModifier | Qt::AltModifier)) {
            // An accepted override would make Qt deliver the key as an ordinary key press;
            // ignoring it leaves the shortcut free to fire.
            event->ignore();
            return true;
        }
    }
    return QTableView::event(event);
}

// The order matters: the flag is noted before a command or the filter can change it, commands come
// before typing, and Delete is taken before FilterKey so that it does not count as typed. What is
// left goes to Qt, which may open the editor; InPlaceEditOpening then reports the flag noted here.
void StringGridView::keyPressEvent(QKeyEvent* event) {
    modifiedBeforeKey_ = ws_.document.Modified();
    if (commandKey && commandKey(event)) {
        event->accept(); // the command ran (or is disabled); the key is not typed
        return;
    }
    if (event->key() == Qt::Key_Delete && event->modifiers() == Qt::NoModifier) {
        event->accept();
        emit deleteKeyPressed();
        return;
    }
    if (FilterKey(event)) {
        event->accept();
        return;
    }
    QTableView::keyPressEvent(event);
}

// The block is left, top, right, bottom in grid numbers. With grid rows 2, 4, 7 and 9 shown,
// selecting view columns 0 to 2 and view rows 1 to 3 gives {1, 4, 3, 9}; hidden records may lie
// between those rows.
CellBlock StringGridView::SelectedBlock() const {
    const TStringGrid& grid = ws_.document.Grid();
    CellBlock block{grid.Col(), grid.Row(), grid.Col(), grid.Row()};
    const QItemSelection selection = selectionModel()->selection();
    const QModelIndex current = currentIndex();
    if (selection.isEmpty() || !selection.contains(current)) {
        return block;
    }
    // The grid selects one rectangle; its ranges together cover it.
    QItemSelectionRange bounds = selection.first();
    int left = bounds.left(), top = bounds.top(), right = bounds.right(), bottom = bounds.bottom();
    for (const QItemSelectionRange& range : selection) {
        left = std::min(left, range.left());
        top = std::min(top, range.top());
        right = std::max(right, range.right());
        bottom = std::max(bottom, range.bottom());
    }
    const int lastCol = grid.ColCount() - 1;
    const int lastView = model_->rowCount() - 1;
    // Must come before the row clamps, as std::clamp requires a lower bound no greater than the
    // upper one.
    if (lastView < 0) {
        return block;
    }
    top = std::clamp(top, 0, lastView);
    bottom = std::clamp(bottom, 0, lastView);
    return {std::clamp(left + 1, 1, lastCol), model_->GridRow(top),
            std::clamp(right + 1, 1, lastCol), model_->GridRow(bottom)};
}

void StringGridView::InPlaceEditOpening(int col, int row) {
    editing_ = true;
    emit inPlaceEditBegun(col, row, modifiedBeforeKey_);
}

// Clearing editing_ before the signal makes each opening report one end, even if closing is asked
// for again. Every hint except RevertModelCache counts as keeping the text.
void StringGridView::closeEditor(QWidget* editor, QAbstractItemDelegate::EndEditHint hint) {
    if (editing_) {
        editing_ = false;
        emit inPlaceEditEnded(hint != QAbstractItemDelegate::RevertModelCache);
    }
    QTableView::closeEditor(editor, hint);
}

void StringGridView::EndInPlaceEdit() {
    if (state() != QAbstractItemView::EditingState) {
        return;
    }
    if (QWidget* editor = indexWidget(currentIndex())) {
        // The commit needs the editor still open, so it precedes the closing; NoHint then reports
        // the edit as kept.
        commitData(editor);
        closeEditor(editor, QAbstractItemDelegate::NoHint);
    }
}

void StringGridView::PaintCorner(QWidget* corner) {
    QPainter painter(corner);
    painter.setFont(columnHeader_->font());
    const QPalette& palette = columnHeader_->palette();
    PaintFixedCell(&painter, corner->rect(), palette, columnHeader_->ButtonFace(),
                   palette.color(QPalette::ButtonText), ToQString(ws_.document.Grid().Cell(0, 0)));
}

// The grid may have shrunk since the click, so the remembered cell is checked first. The cursor is
// put back before the signal, so receivers find it on that cell.
void StringGridView::FixedCellDoubleClicked() {
    TStringGrid& grid = ws_.document.Grid();
    if (colBeforeClick_ < grid.ColCount() && rowBeforeClick_ < grid.RowCount()) {
        grid.SetCol(colBeforeClick_);
        grid.SetRow(rowBeforeClick_);
    }
    emit gridDoubleClicked();
}

bool StringGridView::eventFilter(QObject* watched, QEvent* event) {
    const bool fixedCells = watched == columnHeader_->viewport() ||
                            watched == numberColumn_->viewport() || watched == corner_;
    if (fixedCells) {
        switch (event->type()) {
        case QEvent::MouseButtonPress: {
            // The second press of a double click comes as a press too: the cursor before the
            // first one is what counts.
            const auto time = static_cast<QMouseEvent*>(event)->timestamp();
            // The filter runs before the header reacts, so the grid still has its old cursor. With
            // an interval of 400 ms, presses at 1000 and 1200 keep the cursor noted at 1000, and
            // one at 1700 notes it anew. fixedCellPressed_ covers the first press, when there is
            // no earlier time to compare.
            if (!fixedCellPressed_ ||
                time - lastFixedCellPress_ >
                    static_cast<quint64>(QApplication::doubleClickInterval())) {
                colBeforeClick_ = ws_.document.Grid().Col();
                rowBeforeClick_ = ws_.document.Grid().Row();
            }
            fixedCellPressed_ = true;
            lastFixedCellPress_ = time;
            break;
        }
        case QEvent::MouseButtonDblClick:
            // Dragging stays with the fixed cells; a double click is the grid's.
            FixedCellDoubleClicked();
            return true;
        case QEvent::Paint:
            if (watched == corner_) {
                PaintCorner(corner_);
                return true;
            }
            break;
        default:
            break;
        }
    }
    if (watched == columnHeader_->viewport() && event->type() == QEvent::MouseButtonRelease) {
        // Sent for every button release here, also after a plain click, so it does not prove that
        // a width changed.
        emit columnWidthDragEnded();
    }
    if (qobject_cast<QLineEdit*>(watched)) {
        if (event->type() == QEvent::KeyPress) {
            auto* key = static_cast<QKeyEvent*>(event);
            // Returning true keeps a refused key from ever reaching the line edit.
            if (FilterKey(key)) {
                return true;
            }
            // The key goes into the cell: a character it cannot hold becomes "?".
            const std::size_t lost = FromQStringCounted(key->text(), ws_.document.Page()).lost;
            if (lost > 0) {
                emit charactersLost(static_cast<int>(lost));
            }
        }
        if (event->type() == QEvent::MouseButtonDblClick) {
            emit gridDoubleClicked();
            return true;
        }
    }
    return QTableView::eventFilter(watched, event);
}

// The base handler is not called, so Qt's own doubleClicked signal is not emitted for the cells.
void StringGridView::mouseDoubleClickEvent(QMouseEvent* event) {
    event->accept();
    emit gridDoubleClicked();
}

} // namespace tabrix
