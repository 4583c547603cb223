// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "platform/TextMarks.h"

#include "platform/TextsCommon.h"

namespace tabrix {

TABRIX_TEXTS_CONTEXT(tabrix)

// The fixed texts the forms and commands of table/ show, one constant each, beside
// platform/Texts.h and in the same Windows-1252 (a text that is UTF-8 says so).

// NewTable.cpp
//: New Database: %1 is the most rows a table holds (50000).
inline constexpr const char* TextPleaseUse1ToNRows = TABRIX_TEXT("Please use 1 - %1 rows.");
//: New Database: %1 is the most columns a table holds (20).
inline constexpr const char* TextPleaseUse1ToNColumns = TABRIX_TEXT("Please use 1 - %1 columns.");

// TDateiForm.cpp
inline constexpr const char* TextNewDatabase = TABRIX_TEXT("New Database");
inline constexpr const char* TextDatabaseSetup = TABRIX_TEXT("Database Setup");
inline constexpr const char* TextName2 = TABRIX_TEXT("Name");
inline constexpr const char* TextColumnsLabel = TABRIX_TEXT("Columns");
inline constexpr const char* TextRowsLabel = TABRIX_TEXT("Rows");
inline constexpr const char* TextNew = TABRIX_TEXT("New");

} // namespace tabrix
