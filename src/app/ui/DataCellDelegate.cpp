// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/ui/DataCellDelegate.h"

#include "app/ui/CellText.h"
#include "app/ui/StringGridModel.h"
#include "app/ui/StringGridView.h"
#include "platform/qt/QtText.h"

#include <QKeyEvent>
#include <QLineEdit>
#include <QPainter>

namespace tabrix {

DataCellDelegate::DataCellDelegate(Workspace& ws, StringGridModel& model, QObject* parent)
    : QStyledItemDelegate(parent), ws_(ws), model_(model) {}

void DataCellDelegate::paint(QPainter* painter, const QStyleOptionViewItem& option,
                             const QModelIndex& index) const {
    const bool selected = option.state & QStyle::State_Selected;
    const QPalette& palette = option.palette;
    painter->save();
    painter->fillRect(option.rect, selected ? palette.color(QPalette::Highlight)
                                            : palette.color(QPalette::Base));
    painter->setPen(palette.color(selected ? QPalette::HighlightedText : QPalette::Text));
    painter->setFont(option.font);
    DrawCellText(
        painter, option.rect,
        ToQString(ws_.document.Grid().Cell(index.column() + 1, model_.GridRow(index.row()))));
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
            ToQString(ws_.document.Grid().Cell(index.column() + 1, model_.GridRow(index.row()))));
    }
}

void DataCellDelegate::setModelData(QWidget* editor, QAbstractItemModel* model,
                                    const QModelIndex& index) const {
    if (auto* line = qobject_cast<QLineEdit*>(editor)) {
        model->setData(index, line->text(), Qt::EditRole);
    }
}

} // namespace tabrix
