// SPDX-License-Identifier: GPL-3.0-or-later
#include "table/commands/NewTable.h"

#include "app/commands/DocumentState.h"
#include "platform/Ansi.h"
#include "platform/Texts.h"
#include "platform/TextsTable.h"
#include "table/IntegerText.h"
#include "table/NewDatabase.h"

#include <optional>

namespace tabrix {

namespace {

// Checks what the New Database dialog was given and turns it into an empty document.
// CreateNewTable tests the name, then the rows, then the columns, and stops at the first failure
// after one message. Nothing is written to the session's document until all three have passed, so
// a refused input leaves the open table as it was. OpenNewTable is the second half and relies on
// the grid that CreateNewTable has built.
void ShowError(Session& session, const Sentence& text) {
    session.platform.messages.ShowSentence(text, CaptionError, MB_ICONERROR);
}

// Converts a size text and checks its range; shows the message and returns nothing on error.
std::optional<int> CheckedSize(Session& session, std::string_view text, int limit,
                               const char* rangeText) {
    // Text that is no number and a number out of range get different messages, so parsing comes
    // first.
    const std::optional<std::int32_t> value = ParseIntegerText(text);
    if (!value) {
        ShowError(session, MakeSentence(NumericalValueText));
        return std::nullopt;
    }
    // Both ends are allowed: 1 and `limit` pass, 0 and `limit` + 1 do not.
    if (*value < 1 || *value > limit) {
        ShowError(session, MakeSentence(rangeText, {limit}));
        return std::nullopt;
    }
    return *value;
}

} // namespace

bool CreateNewTable(Session& session, std::string_view name, std::string_view rowsText,
                    std::string_view colsText) {
    // The length counts bytes, not the characters typed.
    if (name.size() > MaxDatabaseNameLength || name.empty()) {
        ShowError(session, MakeSentence(NewNameLengthText));
        return false;
    }
    // Rows are checked before columns, although the dialog shows columns first.
    const std::optional<int> rows =
        CheckedSize(session, rowsText, MaxRecords, TextPleaseUse1ToNRows);
    if (!rows) {
        return false;
    }
    const std::optional<int> cols =
        CheckedSize(session, colsText, MaxFields, TextPleaseUse1ToNColumns);
    if (!cols) {
        return false;
    }

    session.document.SetDate(session.platform.clock.Now());
    session.document.SetName(std::string(name));
    session.document.SetPage(session.DefaultPage);
    // The name is held in the default code page but the file name in UTF-8, hence the conversion.
    session.document.SetFileName(session.DefaultPage.ToUtf8(NewDatabaseFileName(name)));
    MakeEmptyTable(session.document.Grid(), *rows, *cols);
    return true;
}

void OpenNewTable(Session& session) {
    session.document.Grid().SetCol(1);
    session.document.Grid().SetRow(1);
    SetDocumentOpen(session, true);
    session.document.SetFileNameOnly(true); // named after the table, in no folder yet
}

} // namespace tabrix
