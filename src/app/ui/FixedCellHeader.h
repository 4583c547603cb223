// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "app/Workspace.h"

#include <QColor>
#include <QHeaderView>

class QPainter;

namespace tabrix {

// Paints one fixed cell into `rect` (grid lines included): a light edge at left and top,
// then `face` with `text` on it in `textColour`.
void PaintFixedCell(QPainter* painter, const QRect& rect, const QPalette& palette,
                    const QColor& face, const QColor& textColour, const QString& text);

// Outside the cells the grid shows the selection text colour, as the program always did on
// a light palette; on a dark one (whose selection text is white as well) it shows the
// palette's base colour, so that no bright area stands around a dark table.
QColor OutsideCellsColour(const QPalette& palette);

// `preferred`, or black or white when `preferred` would hardly show on `face` (a style
// sheet that sets light text on dark widgets leaves the fixed cells' face light).
QColor ReadableTextOn(const QColor& face, const QColor& preferred);

// Header row and number column: the fixed cells, with the cursor's header and number cell
// in blue and the others in the button face colour, each with a light edge at left and top.
class FixedCellHeader : public QHeaderView {
    Q_OBJECT
  public:
    FixedCellHeader(Workspace& ws, Qt::Orientation orientation, QWidget* parent);
    // The face of fixed cells away from the cursor: the corner takes it too.
    const QColor& ButtonFace() const { return buttonFace_; }
    // Takes its colours from `palette` (the grid's, also when the theme changes).
    void FollowPalette(const QPalette& palette);

  protected:
    void paintEvent(QPaintEvent* event) override;
    void paintSection(QPainter* painter, const QRect& rect, int logicalIndex) const override;

  private:
    Workspace& ws_;
    QColor buttonFace_; // the face of fixed cells; the header's own palette paints the rest
};

} // namespace tabrix
