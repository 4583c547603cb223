// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "platform/TextMarks.h"

#include "platform/TextsCommon.h"

namespace tabrix {

TABRIX_TEXTS_CONTEXT(tabrix)

// The fixed texts the forms and commands of exchange/ show, one constant each, beside
// platform/Texts.h and in the same Windows-1252 (a text that is UTF-8 says so).

// ExportCommand.cpp
//: File types: description|pattern|... Translate the descriptions only; keep every "|"
//: and pattern.
inline constexpr const char* TextCommaSeparatorCSVCSVSemicolonSeparator =
    TABRIX_TEXT("Comma Separator (*.CSV)|*.CSV|Semicolon Separator "
                "(*.csv)|*.csv|Tab Separator (*.TXT)|*.TXT|"
                "CSV UTF-8 (RFC 4180)|*.csv|"
                "OpenDocument Spreadsheet (*.ods)|*.ods|"
                "Excel Workbook (*.xlsx)|*.xlsx|"
                "JSON (*.json)|*.json|"
                "JSON Lines (*.ndjson)|*.ndjson|"
                "SQLite Database (*.sqlite)|*.sqlite|");
inline constexpr const char* TextExportDatabase = TABRIX_TEXT("Export database");

// ImportCommand.cpp
//: File types: description|pattern|... Translate the descriptions only; keep every "|"
//: and pattern.
inline constexpr const char* TextCommaSeparatorCSVCSVSemicolonSeparator2 =
    TABRIX_TEXT("Comma Separator (*.CSV)|*.CSV|Semicolon Separator (*.csv)|*.csv|Tab Separator "
                "(*.TXT)|*.TXT|Comma Separator (*.*)|*.*|CSV UTF-8 (RFC 4180)|*.csv|"
                "OpenDocument Spreadsheet (*.ods)|*.ods|Excel Workbook (*.xlsx)|*.xlsx|");
inline constexpr const char* TextImport = TABRIX_TEXT("Import");

} // namespace tabrix
