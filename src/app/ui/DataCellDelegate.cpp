// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/ui/DataCellDelegate.h"

#include "app/ui/CellText.h"
#include "app/ui/GridMarks.h"
#include "app/ui/StringGridModel.h"
#include "app/ui/StringGridView.h"
#include "platform/qt/QtText.h"

#include <QKeyEvent>
#include <QLineEdit>
#include <QPainter>

namespace tabrix {

DataCellDelegate::DataCellDelegate(Workspace& ws, StringGridModel& model, QObject* parent)
    : QStyledItemDelegate(parent), ws_(ws), model_(model) {}

namespace {

// A mark's colour: the cell's background tinted towards a hue, so that the text keeps the
// contrast the palette gives it, in a light theme and in a dark one alike.
QColor Tinted(const QColor& background, const QColor& hue, double amount) {
    auto mix = [amount](int from, int to) {
        return static_cast<int>(from + (to - from) * amount + 0.5);
    };
    return QColor(mix(background.red(), hue.red()), mix(background.green(), hue.green()),
                  mix(background.blue(), hue.blue()));
}

QColor MarkHue(GridMarks::Kind kind) {
    switch (kind) {
    case GridMarks::Kind::Added:
        return QColor(0x2E, 0xA0, 0x43);
    case GridMarks::Kind::Changed:
        return QColor(0xE0, 0xA8, 0x00);
    case GridMarks::Kind::Conflict:
        return QColor(0xE0, 0x30, 0x30);
    case GridMarks::Kind::None:
        break;
    }
    return {};
}

QColor MarkColour(const QColor& background, GridMarks::Kind kind, bool cell) {
    switch (kind) {
    case GridMarks::Kind::Added:
        return Tinted(background, MarkHue(kind), 0.30);
    case GridMarks::Kind::Changed:
        return Tinted(background, MarkHue(kind), cell ? 0.40 : 0.12);
    case GridMarks::Kind::Conflict:
        return Tinted(background, MarkHue(kind), cell ? 0.45 : 0.15);
    case GridMarks::Kind::None:
        break;
    }
    return background;
}

} // namespace

void DataCellDelegate::paint(QPainter* painter, const QStyleOptionViewItem& option,
                             const QModelIndex& index) const {
    const bool selected = option.state & QStyle::State_Selected;
    const QPalette& palette = option.palette;
    painter->save();
    QColor background = palette.color(QPalette::Base);
    const int col = index.column() + 1;
    const int row = model_.GridRow(index.row()); // marks name the table's rows
    if (marks_ && !selected) {
        const GridMarks::Kind cell = marks_->Cell(col, row);
        background = cell != GridMarks::Kind::None
                         ? MarkColour(background, cell, true)
                         : MarkColour(background, marks_->Row(row), false);
    }
    painter->fillRect(option.rect, selected ? palette.color(QPalette::Highlight) : background);
    if (marks_ && selected) {
        // The cursor's highlight hides the tint: the mark shows as a frame inside the cell.
        if (const GridMarks::Kind cell = marks_->Cell(col, row); cell != GridMarks::Kind::None) {
            painter->setPen(QPen(MarkHue(cell), 2));
            painter->drawRect(option.rect.adjusted(1, 1, -2, -2));
        }
    }
    if (marks_ && marks_->MissingAbove(row)) {
        // Records of the other table stand here: a line along the top of the row.
        painter->fillRect(QRect(option.rect.left(), option.rect.top(), option.rect.width(), 2),
                          Tinted(background, QColor(0xD0, 0x20, 0x20), 0.8));
    }
    painter->setPen(palette.color(selected ? QPalette::HighlightedText : QPalette::Text));
    painter->setFont(option.font);
    DrawCellText(
        painter, option.rect,
        ToQString(ws_.document.Grid().Cell(index.column() + 1, model_.GridRow(index.row())),
                  ws_.document.Page()));
    painter->restore();
}

QWidget* DataCellDelegate::createEditor(QWidget* parent, const QStyleOptionViewItem&,
                                        const QModelIndex& index) const {
    auto* editor = new QLineEdit(parent);
    editor->setFrame(false);
    // While a cell is edited in place, the cell follows the editor's text at every key.
    const int col = index.column() + 1;
    const int row = model_.GridRow(index.row());
    StringGridModel* model = &model_;
    const QPersistentModelIndex cell(index);
    connect(editor, &QLineEdit::textEdited, editor,
            [model, cell](const QString& text) { model->WriteTypedText(cell, text); });
    if (auto* view = qobject_cast<StringGridView*>(this->parent())) {
        editor->installEventFilter(view);
        view->InPlaceEditOpening(col, row);
    }
    return editor;
}

bool DataCellDelegate::eventFilter(QObject* watched, QEvent* event) {
    if (event->type() == QEvent::KeyPress) {
        if (auto* view = qobject_cast<StringGridView*>(parent())) {
            view->TabTyped(*static_cast<QKeyEvent*>(event));
        }
    }
    return QStyledItemDelegate::eventFilter(watched, event);
}

void DataCellDelegate::setEditorData(QWidget* editor, const QModelIndex& index) const {
    if (auto* line = qobject_cast<QLineEdit*>(editor)) {
        line->setText(
            ToQString(ws_.document.Grid().Cell(index.column() + 1, model_.GridRow(index.row())),
                      ws_.document.Page()));
    }
}

void DataCellDelegate::setModelData(QWidget* editor, QAbstractItemModel* model,
                                    const QModelIndex& index) const {
    if (auto* line = qobject_cast<QLineEdit*>(editor)) {
        model->setData(index, line->text(), Qt::EditRole);
    }
}

} // namespace tabrix
