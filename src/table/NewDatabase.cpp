#include "table/NewDatabase.h"

#include "app/Document.h"
#include "platform/Ansi.h"
#include "platform/Paths.h"
#include "table/IntegerText.h"

#include <optional>

namespace {

void ShowError(Workspace& ws, const std::string& text) {
    ws.platform.messages.Show(text, "Error", MB_ICONERROR);
}

// Converts a size text and checks its range; shows the message and returns nothing on error.
std::optional<int> CheckedSize(Workspace& ws, std::string_view text, int limit, const char* unit) {
    const std::optional<std::int32_t> value = ParseIntegerText(text);
    if (!value) {
        ShowError(ws, "Please use a numerical value.");
        return std::nullopt;
    }
    if (*value < 1 || *value > limit) {
        ShowError(ws, "Please use 1 - " + std::to_string(limit) + " " + unit + ".");
        return std::nullopt;
    }
    return *value;
}

} // namespace

std::string NewDatabaseFileName(std::string_view name) {
    std::string sanitised(name);
    for (char& c : sanitised) {
        switch (c) {
        case '"':
        case '*':
        case '/':
        case ':':
        case '<':
        case '>':
        case '?':
        case '\\':
        case '|':
            c = '_';
            break;
        default:
            break;
        }
    }
    return ChangeFileExt(sanitised, ".pdb");
}

bool CreateNewTable(Workspace& ws, std::string_view name, std::string_view rowsText,
                    std::string_view colsText) {
    if (name.size() > MaxDatabaseNameLength || name.empty()) {
        ShowError(ws, "Please use 1 - 31 characters for the database name.");
        return false;
    }
    // Rows are checked before columns, although the dialog shows columns first.
    const std::optional<int> rows = CheckedSize(ws, rowsText, MaxRecords, "rows");
    if (!rows) {
        return false;
    }
    const std::optional<int> cols = CheckedSize(ws, colsText, MaxFields, "columns");
    if (!cols) {
        return false;
    }

    ws.DB.Date = ws.platform.clock.Now();
    ws.DB.Name = std::string(name);
    ws.DB.FileName = AnsiToUtf8(NewDatabaseFileName(name));
    TStringGrid& grid = ws.StringGrid;
    grid.SetColCount(*cols + 1);
    grid.SetRowCount(*rows + 1);
    grid.SetColWidth(0, NumberColumnWidth);
    for (int r = 1; r <= *rows; ++r) {
        grid.ReplaceRow(r, PackedRow{});
    }
    PackedRow header;
    for (int c = 1; c <= *cols; ++c) {
        header.SetCell(c, "Field " + std::to_string(c));
        grid.SetColWidth(c, NewFieldWidth);
    }
    header.SetCell(0, grid.Cell(0, 0)); // the corner is left alone
    grid.ReplaceRow(0, std::move(header));
    return true;
}

void OpenNewTable(Workspace& ws) {
    ws.StringGrid.SetCol(1);
    ws.StringGrid.SetRow(1);
    SetDocumentOpen(ws, true);
    ws.DB.Modified = false;
}
