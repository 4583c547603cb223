// SPDX-License-Identifier: GPL-3.0-or-later
#include "table/commands/NewTable.h"

#include "app/commands/DocumentState.h"
#include "platform/Ansi.h"
#include "platform/Texts.h"
#include "table/IntegerText.h"
#include "table/NewDatabase.h"

#include <optional>

namespace tabrix {

namespace {

void ShowError(Session& ws, const std::string& text) {
    ws.platform.messages.Show(text, CaptionError, MB_ICONERROR);
}

// Converts a size text and checks its range; shows the message and returns nothing on error.
std::optional<int> CheckedSize(Session& ws, std::string_view text, int limit, const char* unit) {
    const std::optional<std::int32_t> value = ParseIntegerText(text);
    if (!value) {
        ShowError(ws, NumericalValueText);
        return std::nullopt;
    }
    if (*value < 1 || *value > limit) {
        ShowError(ws, "Please use 1 - " + std::to_string(limit) + " " + unit + ".");
        return std::nullopt;
    }
    return *value;
}

} // namespace

bool CreateNewTable(Session& ws, std::string_view name, std::string_view rowsText,
                    std::string_view colsText) {
    if (name.size() > MaxDatabaseNameLength || name.empty()) {
        ShowError(ws, NewNameLengthText);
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
    MakeEmptyTable(ws.StringGrid, *rows, *cols);
    return true;
}

void OpenNewTable(Session& ws) {
    ws.StringGrid.SetCol(1);
    ws.StringGrid.SetRow(1);
    SetDocumentOpen(ws, true);
    ws.FileNameOnly = true; // named after the table, in no folder yet
    ws.DB.Modified = false;
}

} // namespace tabrix
