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

// Header row and number column: the fixed cells, with the cursor's header and number cell
// in blue and the others in the button face colour, each with a light edge at left and top.
class FixedCellHeader : public QHeaderView {
    Q_OBJECT
  public:
    FixedCellHeader(Workspace& ws, Qt::Orientation orientation, QWidget* parent);
    // The face of fixed cells away from the cursor: the corner takes it too.
    const QColor& ButtonFace() const { return buttonFace_; }

  protected:
    void paintEvent(QPaintEvent* event) override;
    void paintSection(QPainter* painter, const QRect& rect, int logicalIndex) const override;

  private:
    Workspace& ws_;
    QColor buttonFace_; // the face of fixed cells; the header's own palette paints the rest
};

} // namespace tabrix
