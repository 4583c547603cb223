// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/ui/ToolIcons.h"

#include <QPainter>
#include <QPainterPath>
#include <QPixmap>

namespace tabrix {

namespace {

// Paints the tool button pictures at run time from simple shapes and letters on a grid of 16 by 16
// units. ToolIcon prepares a blank pixmap for each scale, opens a painter on it and hands it to
// Draw, which picks the picture by button name and composes it from the helpers above it. They all
// share that one painter, and most helpers leave their pen and brush set in it, so code that draws
// after a helper must set its own. Later shapes cover earlier ones, which makes the order of the
// calls part of each picture.
const QColor Paper(255, 255, 255);
const QColor Blue(0, 112, 192);
const QColor Green(30, 140, 60);
const QColor Red(200, 40, 40);
const QColor Yellow(230, 190, 60);

// The top right corner is cut off by 4 units, so `r` has to be wider and taller than that. For
// QRectF(3.5, 1.5, 10, 13) the cut runs from (9.5, 1.5) to (13.5, 5.5). Callers place edges on
// half units because a pen 1 wide, centred there, fills whole pixels and stays sharp.
void Page(QPainter& p, const QColor& ink, QRectF r) {
    QPainterPath path;
    path.moveTo(r.left(), r.top());
    path.lineTo(r.right() - 4, r.top());
    path.lineTo(r.right(), r.top() + 4);
    path.lineTo(r.right(), r.bottom());
    path.lineTo(r.left(), r.bottom());
    path.closeSubpath();
    p.setPen(QPen(ink, 1));
    p.setBrush(Paper);
    p.drawPath(path);
}

// The head keeps its size whatever the length of the shaft: two strokes from the tip, 3.5 back and
// 3 to either side. From (1, 8) to (8, 8), u is (3.5, 0) and v is (0, 3), so the strokes end at
// (4.5, 11) and (4.5, 5).
void Arrow(QPainter& p, QPointF from, QPointF to, const QColor& colour) {
    p.setPen(QPen(colour, 2, Qt::SolidLine, Qt::RoundCap));
    p.drawLine(from, to);
    const QPointF d = to - from;
    const QPointF n(-d.y(), d.x());
    // The lower bound of 1 avoids a division by zero when both points are equal; the head then
    // shrinks to a point.
    const double length = std::max(1.0, std::hypot(d.x(), d.y()));
    const QPointF u = d / length * 3.5;
    const QPointF v = n / length * 3.0;
    p.drawLine(to, to - u + v);
    p.drawLine(to, to - u - v);
}

// Four rows, 3 high, share their border lines and reach from y 2.5 to 14.5. Row `highlight`,
// counted from 0, is filled with `mark`; -1 matches no row. The table ends at x 11.5, which leaves
// room on the right for a plus or cross.
void TableRows(QPainter& p, const QColor& ink, int highlight, const QColor& mark) {
    p.setPen(QPen(ink, 1));
    for (int i = 0; i < 4; ++i) {
        p.setBrush(i == highlight ? mark : Paper);
        p.drawRect(QRectF(1.5, 2.5 + 3 * i, 10, 3));
    }
}

// TableRows turned on its side: the free strip is below y 11.5. Column 1 spans x 4.5 to 7.5, so a
// mark centred at x 6 sits right under it.
void TableColumns(QPainter& p, const QColor& ink, int highlight, const QColor& mark) {
    p.setPen(QPen(ink, 1));
    for (int i = 0; i < 4; ++i) {
        p.setBrush(i == highlight ? mark : Paper);
        p.drawRect(QRectF(1.5 + 3 * i, 1.5, 3, 10));
    }
}

// The pen's default square caps add 1 unit to each arm of 2.5, so a plus centred at 12.5 just
// reaches 16, the edge of the picture.
void Plus(QPainter& p, QPointF c, const QColor& colour) {
    p.setPen(QPen(colour, 2));
    p.drawLine(c + QPointF(-2.5, 0), c + QPointF(2.5, 0));
    p.drawLine(c + QPointF(0, -2.5), c + QPointF(0, 2.5));
}

void Cross(QPainter& p, QPointF c) {
    p.setPen(QPen(Red, 2));
    p.drawLine(c + QPointF(-2.5, -2.5), c + QPointF(2.5, 2.5));
    p.drawLine(c + QPointF(-2.5, 2.5), c + QPointF(2.5, -2.5));
}

// A curved arrow turning back (undo) or forward (redo).
void TurnArrow(QPainter& p, bool forward) {
    // The mirroring below changes the painter's coordinates, so the state is saved here and
    // restored at the end; otherwise later drawing would be mirrored too.
    p.save();
    if (forward) {
        // Together the two calls map x to 16 - x, so the tip at x 4 lands at 12. Scaling first
        // would move the picture out to the left of the pixmap.
        p.translate(16, 0);
        p.scale(-1, 1);
    }
    p.setPen(QPen(Blue, 2, Qt::SolidLine, Qt::RoundCap));
    // Without this a brush would fill the open curve as if its ends were joined.
    p.setBrush(Qt::NoBrush);
    QPainterPath path;
    path.moveTo(4, 6);
    path.cubicTo(QPointF(9, 2), QPointF(15, 5), QPointF(13, 11));
    path.lineTo(11, 14);
    p.drawPath(path);
    p.drawLine(QPointF(4, 6), QPointF(4, 1.5));
    p.drawLine(QPointF(4, 6), QPointF(8.5, 6.5));
    p.restore();
}

// Names are compared exactly, including case (B_Append_Row but B_Append_column). An unknown name
// draws nothing and leaves the picture transparent.
void Draw(QPainter& p, const QColor& ink, const QString& name) {
    if (name == "B_New") {
        Page(p, ink, QRectF(3.5, 1.5, 10, 13));
    } else if (name == "B_Open") {
        p.setPen(QPen(ink, 1));
        p.setBrush(Yellow);
        p.drawRect(QRectF(1.5, 4.5, 12, 9));
        p.drawRect(QRectF(1.5, 3.5, 5, 2));
        Arrow(p, QPointF(8, 9), QPointF(12, 2), Green);
    } else if (name == "B_Save") {
        p.setPen(QPen(ink, 1));
        p.setBrush(Blue);
        p.drawRect(QRectF(1.5, 1.5, 13, 13));
        p.setBrush(Paper);
        p.drawRect(QRectF(4.5, 1.5, 7, 5));
        p.drawRect(QRectF(3.5, 9.5, 9, 5));
    } else if (name == "B_Install1") {
        p.setPen(QPen(ink, 1));
        p.setBrush(QColor(200, 200, 200));
        p.drawRoundedRect(QRectF(8.5, 1.5, 8, 13), 1.5, 1.5);
        p.setBrush(QColor(160, 200, 160));
        p.drawRect(QRectF(10.5, 3.5, 4, 5));
        Arrow(p, QPointF(1, 8), QPointF(8, 8), Blue);
    } else if (name == "B_Print") {
        p.setPen(QPen(ink, 1));
        p.setBrush(Paper);
        p.drawRect(QRectF(4.5, 1.5, 7, 5));
        p.setBrush(QColor(180, 180, 180));
        p.drawRect(QRectF(1.5, 6.5, 13, 6));
        p.setBrush(Paper);
        p.drawRect(QRectF(4.5, 10.5, 7, 4));
    } else if (name == "B_Import") {
        Page(p, ink, QRectF(6.5, 1.5, 9, 13));
        Arrow(p, QPointF(1, 8), QPointF(10, 8), Green);
    } else if (name == "B_Export") {
        Page(p, ink, QRectF(0.5, 1.5, 9, 13));
        Arrow(p, QPointF(5, 8), QPointF(15, 8), Blue);
    } else if (name == "B_Cut1") {
        p.setPen(QPen(ink, 1.5));
        p.setBrush(Qt::NoBrush);
        p.drawEllipse(QRectF(2, 10, 4, 4));
        p.drawEllipse(QRectF(10, 10, 4, 4));
        p.drawLine(QPointF(5, 10), QPointF(11, 1));
        p.drawLine(QPointF(11, 10), QPointF(5, 1));
    } else if (name == "B_Copy1") {
        // The second page is opaque and overlaps the first, so it has to be drawn last to lie in
        // front.
        Page(p, ink, QRectF(1.5, 1.5, 8, 10));
        Page(p, ink, QRectF(6.5, 4.5, 8, 10));
    } else if (name == "B_Paste1") {
        p.setPen(QPen(ink, 1));
        p.setBrush(QColor(190, 140, 80));
        p.drawRect(QRectF(1.5, 2.5, 10, 12));
        p.setBrush(QColor(200, 200, 200));
        p.drawRect(QRectF(4.5, 1.5, 4, 3));
        Page(p, ink, QRectF(7.5, 6.5, 7, 8));
    } else if (name == "B_Edit1") {
        p.setPen(QPen(ink, 1));
        p.setBrush(Yellow);
        QPolygonF pencil;
        pencil << QPointF(3, 13) << QPointF(4, 10) << QPointF(12, 2) << QPointF(14, 4)
               << QPointF(6, 12);
        p.drawPolygon(pencil);
    } else if (name == "B_Find1") {
        p.setPen(QPen(ink, 2));
        p.setBrush(QColor(220, 235, 250));
        p.drawEllipse(QRectF(2, 2, 8, 8));
        p.drawLine(QPointF(9, 9), QPointF(14, 14));
    } else if (name == "B_Sort_normal" || name == "B_Sort_reverse") {
        // Only the letters change places between the two directions; the arrow points down in
        // both.
        const bool normal = name == "B_Sort_normal";
        QFont font = p.font();
        // A pixel size, unlike a point size, does not depend on the screen's resolution, so the
        // letters keep to their boxes of 8 units.
        font.setPixelSize(7);
        font.setBold(true);
        p.setFont(font);
        p.setPen(ink);
        p.drawText(QRectF(0, 0, 8, 8), Qt::AlignCenter, normal ? "A" : "Z");
        p.drawText(QRectF(0, 8, 8, 8), Qt::AlignCenter, normal ? "Z" : "A");
        Arrow(p, QPointF(12, 2), QPointF(12, 14), Blue);
    } else if (name == "B_Append_Row") {
        TableRows(p, ink, -1, Paper);
        Plus(p, QPointF(12.5, 12.5), Green);
    } else if (name == "B_Insert_Row") {
        TableRows(p, ink, 1, QColor(160, 220, 160));
        Plus(p, QPointF(13, 6), Green);
    } else if (name == "B_Delete_row") {
        TableRows(p, ink, 1, QColor(240, 170, 170));
        Cross(p, QPointF(13, 6));
    } else if (name == "B_Append_column") {
        TableColumns(p, ink, -1, Paper);
        Plus(p, QPointF(12.5, 12.5), Green);
    } else if (name == "B_Insert_column") {
        TableColumns(p, ink, 1, QColor(160, 220, 160));
        Plus(p, QPointF(6, 13), Green);
    } else if (name == "B_Delete_column") {
        TableColumns(p, ink, 1, QColor(240, 170, 170));
        Cross(p, QPointF(6, 13));
    } else if (name == "B_Undo" || name == "B_Redo") {
        TurnArrow(p, name == "B_Redo");
    } else if (name == "B_Readme") {
        p.setPen(QPen(Blue, 1.5));
        p.setBrush(Paper);
        p.drawEllipse(QRectF(1.5, 1.5, 13, 13));
        QFont font = p.font();
        font.setPixelSize(10);
        font.setBold(true);
        p.setFont(font);
        p.drawText(QRectF(1.5, 1.5, 13, 13), Qt::AlignCenter, "?");
    }
}

} // namespace

// The text colour is fixed into the pixmaps here, so a changed palette needs a new call to show.
QIcon ToolIcon(const QString& name, const QPalette& palette) {
    // Outlines and letters in the tool bar's text colour stay visible on light and dark bars;
    // the coloured fills read on both.
    const QColor ink = palette.color(QPalette::WindowText);
    QIcon icon;
    for (int scale : {1, 2}) {
        QPixmap pixmap(16 * scale, 16 * scale);
        // Set before the painter opens, this keeps the drawing area at 16 by 16 units for both
        // pixmaps. At scale 2 the pixmap has 32 by 32 pixels and Draw's coordinates still fit.
        pixmap.setDevicePixelRatio(scale);
        // A new pixmap's content is undefined, so it is cleared before anything is drawn.
        pixmap.fill(Qt::transparent);
        QPainter painter(&pixmap);
        painter.setRenderHint(QPainter::Antialiasing);
        Draw(painter, ink, name);
        // Painting has to end before the pixmap is handed to the icon.
        painter.end();
        icon.addPixmap(pixmap);
    }
    return icon;
}

} // namespace tabrix
