// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/ui/FixedCellHeader.h"

#include "app/ui/CellText.h"
#include "app/ui/StringGridModel.h"
#include "platform/qt/QtText.h"

#include <QPainter>

#include <cstdlib>

namespace tabrix {

namespace {

// The medium blue of the cursor's header and number cell.
const QColor CursorHeaderBlue(0, 112, 192);

// Below this difference in grey level text is hard to read on its background.
constexpr int ReadableContrast = 110;

int Grey(const QColor& colour) {
    return qGray(colour.rgb());
}

} // namespace

QColor OutsideCellsColour(const QPalette& palette) {
    const QColor base = palette.color(QPalette::Base);
    return Grey(base) < 128 ? base : palette.color(QPalette::HighlightedText);
}

QColor ReadableTextOn(const QColor& face, const QColor& preferred) {
    if (std::abs(Grey(face) - Grey(preferred)) >= ReadableContrast) {
        return preferred;
    }
    return Grey(face) < 128 ? QColor(Qt::white) : QColor(Qt::black);
}

void PaintFixedCell(QPainter* painter, const QRect& rect, const QPalette& palette,
                    const QColor& face, const QColor& textColour, const QString& text) {
    // The last pixel column and row belong to the grid lines between fixed cells.
    const QRect cell = rect.adjusted(0, 0, -1, -1);
    painter->save();
    painter->fillRect(rect, palette.color(QPalette::Mid));
    painter->fillRect(cell, palette.color(QPalette::Base));
    const QRect inner = cell.adjusted(1, 1, 0, 0);
    painter->fillRect(inner, face);
    painter->setPen(ReadableTextOn(face, textColour));
    DrawCellText(painter, inner.adjusted(-1, -1, 0, 0), text);
    painter->restore();
}

FixedCellHeader::FixedCellHeader(Workspace& ws, Qt::Orientation orientation, QWidget* parent)
    : QHeaderView(orientation, parent), ws_(ws) {
    FollowPalette(palette());
    setSectionsMovable(true);
    setHighlightSections(false);
    setSectionsClickable(true);
}

void FixedCellHeader::FollowPalette(const QPalette& palette) {
    buttonFace_ = palette.color(QPalette::Button);
    QPalette own = palette;
    const QColor outside = OutsideCellsColour(own);
    own.setColor(QPalette::Button, outside);
    own.setColor(QPalette::Window, outside);
    setPalette(own);
}

void FixedCellHeader::paintEvent(QPaintEvent* event) {
    {
        // Beyond the last fixed cell the grid shows its own colour, like the area outside the
        // data cells.
        QPainter painter(viewport());
        painter.fillRect(viewport()->rect(), OutsideCellsColour(palette()));
    }
    QHeaderView::paintEvent(event);
}

void FixedCellHeader::paintSection(QPainter* painter, const QRect& rect, int logicalIndex) const {
    if (!rect.isValid()) {
        return;
    }
    const TStringGrid& grid = ws_.document.Grid();
    const bool horizontal = orientation() == Qt::Horizontal;
    // A record keeps its own number under a filter: the model names the grid row.
    const auto* rows = qobject_cast<const StringGridModel*>(model());
    const int index = horizontal || !rows ? logicalIndex + 1 : rows->GridRow(logicalIndex);
    const bool current = horizontal ? index == grid.Col() : index == grid.Row();
    const QString text = horizontal ? ToQString(grid.Cell(index, 0), ws_.document.Page())
                                    : ToQString(grid.Cell(0, index));
    painter->save();
    painter->setFont(font());
    // Text on the button face takes the palette's button text colour, so that it stays
    // readable under a dark palette as well.
    PaintFixedCell(painter, rect, palette(), current ? CursorHeaderBlue : buttonFace_,
                   palette().color(current ? QPalette::HighlightedText : QPalette::ButtonText),
                   text);
    painter->restore();
}

} // namespace tabrix
