// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/ui/CellText.h"

#include <QFontMetrics>
#include <QPainter>

namespace tabrix {

// Draws cell text as one clipped line, restoring the painter's state afterwards.
void DrawCellText(QPainter* painter, const QRect& cell, const QString& text) {
    painter->save();
    painter->setClipRect(cell);
    QString oneLine = text;
    oneLine.replace(QLatin1Char('\r'), QLatin1Char(' '))
        .replace(QLatin1Char('\n'), QLatin1Char(' '));
    const QFontMetrics metrics = painter->fontMetrics();
    // drawText takes the baseline, so the ascent is added: top 100 with ascent 12 gives y 114.
    painter->drawText(QPoint(cell.left() + 2, cell.top() + 2 + metrics.ascent()), oneLine);
    painter->restore();
}

} // namespace tabrix
