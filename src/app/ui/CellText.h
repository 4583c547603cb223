// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QRect>
#include <QString>

class QPainter;

namespace tabrix {

// Draws a text on one line from (Left + 2, Top + 2), cut off at the cell's right and bottom;
// line breaks in it show as spaces. Data cells and fixed cells draw their text alike.
void DrawCellText(QPainter* painter, const QRect& cell, const QString& text);

} // namespace tabrix
