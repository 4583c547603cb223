// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/ui/DataCellDelegate.h"

#include "app/ui/CellText.h"
#include "app/ui/GridMarks.h"
#include "app/ui/StringGridModel.h"
#include "app/ui/StringGridView.h"
#include "editing/commands/CellEditing.h"
#include "platform/qt/QtText.h"
#include "table/TDB.h"

#include <QKeyEvent>
#include <QLineEdit>
#include <QPainter>

#include <string>
#include <string_view>

namespace tabrix {

// Paints the data cells and runs their in-place editor. Painting reads the text straight from the
// document's table and lays it over the colours of the marks, if any are set. While a cell is
// edited, each change the user makes goes through EditorTextEdited, which writes it to the cell at
// once or first cuts an insertion that is too long. View positions are translated on the way to
// the table: columns by adding 1, rows by the model's GridRow. The parent is told of edits only if
// it is a StringGridView.
DataCellDelegate::DataCellDelegate(Workspace& ws, StringGridModel& model, QObject* parent)
    : QStyledItemDelegate(parent), ws_(ws), model_(model) {}

namespace {

// A mark's colour: the cell's background tinted towards a hue, so that the text keeps the
// contrast the palette gives it, in a light theme and in a dark one alike.
QColor Tinted(const QColor& background, const QColor& hue, double amount) {
    // Moves one channel by the share `amount` and rounds to the nearest: from 255 towards 46 by
    // 0.30 gives 192.3, so 192.
    auto mix = [amount](int from, int to) {
        return static_cast<int>(from + (to - from) * amount + 0.5);
    };
    return QColor(mix(background.red(), hue.red()), mix(background.green(), hue.green()),
                  mix(background.blue(), hue.blue()));
}

// None has no hue and gives an invalid colour, so callers handle None before they ask.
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

// With `cell` false the tint is for the rest of a marked row and much fainter, so that the changed
// cells stand out in it; an added row has one strength throughout.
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

// Paints from back to front: fill, mark frame, line for missing records, focus frame, text. Each
// step may cover the one before, so the order matters; save and restore keep the pen and font from
// leaking into the next cell.
void DataCellDelegate::paint(QPainter* painter, const QStyleOptionViewItem& option,
                             const QModelIndex& index) const {
    const bool selected = option.state & QStyle::State_Selected;
    const QPalette& palette = option.palette;
    painter->save();
    QColor background = palette.color(QPalette::Base);
    const int col = index.column() + 1;
    const int row = model_.GridRow(index.row()); // marks name the table's rows
    if (marks_ && !selected) {
        // The cell's own mark wins; the row's mark is used only where the cell has none.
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
    if (option.state & QStyle::State_HasFocus) {
        // The grid has the focus: a dotted frame along the cursor's cell says so, as grids
        // have always shown it, so that the eye finds where the keys go.
        painter->setPen(QPen(palette.color(selected ? QPalette::HighlightedText : QPalette::Text),
                             1, Qt::DotLine));
        // A one-pixel outline reaches one pixel beyond the rectangle's width and height, so both
        // shrink by one to stay inside the cell.
        painter->drawRect(option.rect.adjusted(0, 0, -1, -1));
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
    // A persistent index follows its cell when rows or columns shift during the edit; a plain one
    // would go stale.
    const QPersistentModelIndex cell(index);
    // textEdited comes from the user's edits, not from setText, so filling the editor or cutting
    // its text does not call back here. With the editor as context, the connection ends with it.
    connect(editor, &QLineEdit::textEdited, editor,
            [this, editor, cell](const QString& text) { EditorTextEdited(*editor, cell, text); });
    if (auto* view = qobject_cast<StringGridView*>(this->parent())) {
        editor->installEventFilter(view);
        view->InPlaceEditOpening(col, row);
    }
    return editor;
}

void DataCellDelegate::EditorTextEdited(QLineEdit& editor, const QPersistentModelIndex& cell,
                                        const QString& text) const {
    if (!cell.isValid()) {
        return;
    }
    const CodePage page = ws_.document.Page();
    const std::string_view old =
        ws_.document.Grid().Cell(cell.column() + 1, model_.GridRow(cell.row()));
    // The limit counts bytes in the document's code page, not QString units. A cell already over
    // the limit can still be edited as long as it does not grow.
    const std::size_t length = FromQString(text, page).size();
    if (length <= static_cast<std::size_t>(MaxTypedCellLength) || length <= old.size()) {
        model_.WriteTypedText(cell, text);
        return;
    }
    // Keys stop at the limit, so more came in at once: what differs from the cell's text
    // between their common start and end.
    const QString shown = ToQString(old, page);
    // Example: the cell holds "abcd" and the editor "abXYcd"; start becomes 2, end becomes 2, and
    // "XY" is what went in.
    qsizetype start = 0;
    while (start < text.size() && start < shown.size() && text[start] == shown[start]) {
        ++start;
    }
    // A start or end inside a surrogate pair would convert half a character, so the whole pair is
    // moved into the inserted part.
    if (start > 0 && text[start - 1].isHighSurrogate()) {
        --start;
    }
    qsizetype end = 0;
    // The end may not reach back into the common start. For "aa" grown to "aaa", start is 2 and
    // nothing of the old text is left, so end stays 0 and one "a" counts as inserted.
    while (end < text.size() - start && end < shown.size() - start &&
           text[text.size() - 1 - end] == shown[shown.size() - 1 - end]) {
        ++end;
    }
    if (end > 0 && text[text.size() - end].isLowSurrogate()) {
        --end;
    }
    const QString before = text.left(start);
    const QString after = text.right(end);
    const AnsiConversion inserted =
        FromQStringCounted(text.mid(start, text.size() - start - end), page);
    const std::size_t kept = FromQString(before, page).size() + FromQString(after, page).size();
    // Only the insertion is shortened; the text around it is kept whole. `old` is a view of the
    // cell's text, so its size is needed before anything is written to the cell.
    const std::size_t fit = FittingInsertedLength(page, kept, old.size(), inserted.text);
    if (fit == inserted.text.size()) {
        model_.WriteTypedText(cell, text);
        return;
    }
    const QString insertedKept = ToQString(std::string_view(inserted.text).substr(0, fit), page);
    // setText puts the cursor at the end and emits no textEdited, so the cursor is set back behind
    // the insertion and the cell is written explicitly.
    editor.setText(before + insertedKept + after);
    editor.setCursorPosition(static_cast<int>(before.size() + insertedKept.size()));
    model_.WriteTypedText(cell, editor.text());
    if (auto* view = qobject_cast<StringGridView*>(parent())) {
        emit view->pastedTextCut(static_cast<int>(inserted.lost));
    }
}

bool DataCellDelegate::eventFilter(QObject* watched, QEvent* event) {
    if (event->type() == QEvent::KeyPress) {
        if (auto* view = qobject_cast<StringGridView*>(parent())) {
            // Runs before the base class, which may close the editor on this key. The key is only
            // reported, not consumed.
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

// Commits the final text when the edit ends, through the model the view passes in; typed changes
// have gone through WriteTypedText before.
void DataCellDelegate::setModelData(QWidget* editor, QAbstractItemModel* model,
                                    const QModelIndex& index) const {
    if (auto* line = qobject_cast<QLineEdit*>(editor)) {
        model->setData(index, line->text(), Qt::EditRole);
    }
}

} // namespace tabrix
