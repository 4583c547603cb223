// SPDX-License-Identifier: GPL-3.0-or-later
#include "editing/commands/CellEditing.h"

#include "platform/Texts.h"
#include "table/FieldWidth.h"
#include "table/IntegerText.h"

#include <string>

namespace tabrix {

namespace {

std::string_view CurrentCell(const Session& ws) {
    return ws.StringGrid.Cell(ws.StringGrid.Col(), ws.StringGrid.Row());
}

// Only characters from the blank on count against the limit: Backspace, Enter and Esc
// must keep working in a full cell.
bool DiscardAtLimit(Session& ws, std::size_t length, char32_t key) {
    if (length >= MaxTypedCellLength && key > 27) {
        ws.platform.sound.Beep();
        return true;
    }
    return false;
}

} // namespace

bool AcceptCellKey(Session& ws, char32_t key) {
    if (DiscardAtLimit(ws, CurrentCell(ws).size(), key)) {
        return false;
    }
    ws.DB.Modified = true;
    return true;
}

bool AcceptMemoKey(Session& ws, std::size_t length, char32_t key) {
    return !DiscardAtLimit(ws, length, key);
}

EditCellOutcome ApplyEditCell(Session& ws, std::string_view fieldName, std::string_view widthText,
                              std::string_view cellText) {
    TStringGrid& grid = ws.StringGrid;
    const int col = grid.Col();
    const int row = grid.Row();
    if (fieldName.empty() || fieldName.size() > MaxFieldNameLength) {
        ws.platform.messages.Show(FieldNameLengthText, CaptionWarning, MB_ICONWARNING);
        return EditCellOutcome::BadFieldName;
    }
    // The name is written before the width is checked, and stays when the width is refused.
    // A new name or width is a change to save, like a new text.
    if (grid.Cell(col, 0) != fieldName) {
        ws.DB.Modified = true;
    }
    grid.SetCell(col, 0, fieldName);
    const int width = ParseIntegerText(widthText).value_or(0);
    if (width < 1 || width > 160) {
        ws.platform.messages.Show(ColumnWidthRangeText, CaptionWarning, MB_ICONWARNING);
        return EditCellOutcome::BadWidth;
    }
    // The width counts as changed when it differs from the one the dialog showed.
    if (PixelsToFieldLength(grid.ColWidth(col)) != width) {
        ws.DB.Modified = true;
    }
    grid.SetColWidth(col, static_cast<int>(FieldLengthToPixels(width)));
    if (grid.Cell(col, row) != cellText) {
        ws.DB.Modified = true;
    }
    grid.SetCell(col, row, cellText);
    return EditCellOutcome::Done;
}

void CutCell(Session& ws) {
    ws.platform.clipboard.SetText(CurrentCell(ws));
    ws.StringGrid.SetCell(ws.StringGrid.Col(), ws.StringGrid.Row(), "");
    ws.DB.Modified = true;
}

void CopyCell(Session& ws) {
    ws.platform.clipboard.SetText(CurrentCell(ws));
}

std::size_t PasteCell(Session& ws) {
    AnsiConversion text;
    if (ws.platform.clipboard.HasText()) {
        text = ws.platform.clipboard.CountedText();
    }
    // The file format ends a text at a NUL byte, so a cell never holds one.
    std::erase(text.text, '\0');
    ws.StringGrid.SetCell(ws.StringGrid.Col(), ws.StringGrid.Row(), text.text);
    ws.DB.Modified = true;
    return text.lost;
}

bool PasteCellAvailable(const Session& ws) {
    return ws.DocumentOpen && ws.platform.clipboard.HasText();
}

} // namespace tabrix
