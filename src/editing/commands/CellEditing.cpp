// SPDX-License-Identifier: GPL-3.0-or-later
#include "editing/commands/CellEditing.h"

#include "editing/commands/EditHistory.h"
#include "platform/Texts.h"
#include "platform/TextsEditing.h"
#include "table/FieldWidth.h"
#include "table/IntegerText.h"

#include <algorithm>
#include <string>

namespace tabrix {

namespace {

std::string_view CurrentCell(const Session& session) {
    return session.document.Grid().Cell(session.document.Grid().Col(),
                                        session.document.Grid().Row());
}

// Only characters from the blank on count against the limit: Backspace, Enter and Esc
// must keep working in a full cell. The limit counts bytes: a character of two bytes (in a
// double-byte page) goes in only when both fit.
bool DiscardAtLimit(Session& session, std::size_t length, char32_t key) {
    std::string bytes;
    const std::size_t size = session.document.Page().Encode(key, bytes) ? bytes.size() : 1;
    if (length + size > MaxTypedCellLength && key > 27) {
        session.platform.sound.Beep();
        return true;
    }
    return false;
}

} // namespace

bool AcceptCellKey(Session& session, char32_t key) {
    if (DiscardAtLimit(session, CurrentCell(session).size(), key)) {
        return false;
    }
    session.document.MarkUnsaved();
    return true;
}

bool AcceptMemoKey(Session& session, std::size_t length, char32_t key) {
    return !DiscardAtLimit(session, length, key);
}

std::size_t FittingInsertedLength(CodePage page, std::size_t keptLength, std::size_t oldLength,
                                  std::string_view inserted) {
    const std::size_t limit = std::max<std::size_t>(MaxTypedCellLength, oldLength);
    const std::size_t room = keptLength < limit ? limit - keptLength : 0;
    return inserted.size() <= room ? inserted.size() : page.FittingLength(inserted, room);
}

EditCellOutcome ApplyEditCell(Session& session, std::string_view fieldName,
                              std::string_view widthText, std::string_view cellText) {
    TStringGrid& grid = session.document.Grid();
    const int col = grid.Col();
    const int row = grid.Row();
    if (fieldName.empty() || fieldName.size() > MaxFieldNameLength) {
        session.platform.messages.Show(FieldNameLengthText, CaptionWarning, MB_ICONWARNING);
        return EditCellOutcome::BadFieldName;
    }
    // The name is written before the width is checked, and stays when the width is refused.
    // A new name or width is a change to save, like a new text.
    if (grid.Cell(col, 0) != fieldName) {
        session.document.MarkUnsaved();
    }
    grid.SetCell(col, 0, fieldName);
    const int width = ParseIntegerText(widthText).value_or(0);
    if (width < 1 || width > 160) {
        session.platform.messages.Show(ColumnWidthRangeText, CaptionWarning, MB_ICONWARNING);
        return EditCellOutcome::BadWidth;
    }
    // The width counts as changed when it differs from the one the dialog showed.
    if (PixelsToFieldLength(grid.ColWidth(col)) != width) {
        session.document.MarkUnsaved();
    }
    grid.SetColWidth(col, static_cast<int>(FieldLengthToPixels(width)));
    if (grid.Cell(col, row) != cellText) {
        session.document.MarkUnsaved();
    }
    grid.SetCell(col, row, cellText);
    return EditCellOutcome::Done;
}

bool PasteCellAvailable(const Session& session) {
    return session.document.IsOpen() && session.platform.clipboard.HasText();
}

namespace {

void CutCellUnrecorded(Session& session) {
    session.platform.clipboard.SetText(CurrentCell(session), session.document.Page());
    session.document.Grid().SetCell(session.document.Grid().Col(), session.document.Grid().Row(),
                                    "");
    session.document.MarkUnsaved();
}

void CopyCellUnrecorded(Session& session) {
    session.platform.clipboard.SetText(CurrentCell(session), session.document.Page());
}

std::size_t PasteCellUnrecorded(Session& session) {
    AnsiConversion text;
    if (session.platform.clipboard.HasText()) {
        text = session.platform.clipboard.CountedText(session.document.Page());
    }
    // The file format ends a text at a NUL byte, so a cell never holds one.
    std::erase(text.text, '\0');
    session.document.Grid().SetCell(session.document.Grid().Col(), session.document.Grid().Row(),
                                    text.text);
    session.document.MarkUnsaved();
    return text.lost;
}

} // namespace

void CutCell(Session& session) {
    TStringGrid& grid = session.document.Grid();
    RecordedChange change(session, {grid.Row()}, TextCutCell);
    session.CopiedCell = std::string(grid.Cell(grid.Col(), grid.Row()));
    CutCellUnrecorded(session);
    change.Finish();
}

void CopyCell(Session& session) {
    session.CopiedCell = std::string(
        session.document.Grid().Cell(session.document.Grid().Col(), session.document.Grid().Row()));
    CopyCellUnrecorded(session);
}

std::size_t PasteCell(Session& session) {
    RecordedChange change(session, {session.document.Grid().Row()}, TextPasteCell);
    const std::size_t lost = PasteCellUnrecorded(session);
    change.Finish();
    return lost;
}

} // namespace tabrix
