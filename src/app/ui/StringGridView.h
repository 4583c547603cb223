// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "app/Workspace.h"
#include "editing/BlockText.h"

#include <QTableView>

#include <functional>

namespace tabrix {

class FixedCellHeader;
class StringGridModel;
class DataCellDelegate;
struct GridMarks;

// The grid `StringGrid`: a view over the workspace's grid. It follows the storage (sizes,
// widths, cursor, texts) as its model tells of each change, and reports what the user does:
// typed characters, double clicks, drags of rows and columns, width changes.
class StringGridView : public QTableView {
    Q_OBJECT
  public:
    explicit StringGridView(Workspace& ws, QWidget* parent = nullptr);

    // The rows shown, and the filter that chooses them.
    StringGridModel* Model() const { return model_; }

    // Draws the cells and the fixed cells again (the cursor's highlight moved).
    void RepaintCells();
    // The marks of a comparison, drawn under the cells' texts; nothing removes them. The
    // marks must live until they are replaced or removed.
    void SetMarks(const GridMarks* marks);

    // Decides for each typed character whether it reaches the cell (AcceptCellKey).
    std::function<bool(char32_t)> keyPressFilter;
    // Runs the command whose shortcut the key is (when it is enabled) and returns true; false
    // for any other key. A command's key is never typed into a cell, also while the command
    // is disabled.
    std::function<bool(const QKeyEvent*)> commandKey;

    // The selected rectangle of data cells (the current cell when nothing else is selected).
    CellBlock SelectedBlock() const;
    // Ends an edit in place as leaving the cell does, keeping what was typed.
    void EndInPlaceEdit();
    // Called by the cell editor as it opens, before the first key reaches it.
    void InPlaceEditOpening(int col, int row);
    // Tab and Shift+Tab move the cursor (and end an edit) before they could reach a cell;
    // they still count as a typed character (keyPressFilter), like every other key.
    void TabTyped(const QKeyEvent& event);

    bool eventFilter(QObject* watched, QEvent* event) override;

  signals:
    void gridDoubleClicked();
    void rowDragged(int fromRow, int toRow);    // grid rows, 1-based
    void columnDragged(int fromCol, int toCol); // grid columns, 1-based
    // An edit in place of cell [col, row] begins; it ends kept, or given up with Esc.
    // `modifiedBefore` is the unsaved-changes flag before the key that opened the editor.
    void inPlaceEditBegun(int col, int row, bool modifiedBefore);
    void inPlaceEditEnded(bool keep);
    void deleteKeyPressed();
    // A typed character that Windows-1252 cannot hold became "?".
    void charactersLost(int count);
    // Text pasted into the cell's editor passed the length typing allows and was cut;
    // `lostCharacters` of it the page could not hold ("?" now).
    void pastedTextCut(int lostCharacters);
    // The user drags a column border: the first change of a drag, and the release.
    void columnWidthAboutToChange();
    void columnWidthDragEnded();

  protected:
    bool event(QEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    void mouseDoubleClickEvent(QMouseEvent* event) override;
    void currentChanged(const QModelIndex& current, const QModelIndex& previous) override;
    void closeEditor(QWidget* editor, QAbstractItemDelegate::EndEditHint hint) override;

  private:
    bool FilterKey(QKeyEvent* event);
    // The area outside the cells and the fixed cells take their colours from the palette.
    void FollowPalette();
    void ApplyWidths();
    // After a change of shape only the cursor's cell stays selected, as after a fresh start.
    void ShapeAboutToChange();
    void ShapeChanged();
    // Puts the view's current cell on the grid's, selecting it alone when it moved.
    void ShowCursor(bool selectAlone);
    // The corner cell, drawn as the other fixed cells away from the cursor.
    void PaintCorner(QWidget* corner);
    // A double click on a fixed cell opens the cell that was current before its first click
    // (which selected a column or row and moved the cursor).
    void FixedCellDoubleClicked();
    void OnSectionMoved(Qt::Orientation orientation, int logical, int oldVisual, int newVisual);

    Workspace& ws_;
    StringGridModel* model_;
    DataCellDelegate* delegate_ = nullptr;
    FixedCellHeader* columnHeader_;
    FixedCellHeader* numberColumn_;
    QWidget* corner_ = nullptr;
    int colBeforeClick_ = 1; // the cursor before the last press on a fixed cell
    int rowBeforeClick_ = 1;
    bool fixedCellPressed_ = false;
    quint64 lastFixedCellPress_ = 0; // the time of the last press on a fixed cell, in ms
    bool syncing_ = false;
    bool editing_ = false;           // an edit in place is open and reported
    bool modifiedBeforeKey_ = false; // the flag before the key in hand counted as typed
    // The scroll position before a change of shape, kept through it.
    int verticalScroll_ = 0;
    int horizontalScroll_ = 0;
};

} // namespace tabrix
