// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "platform/TextsCommon.h"

namespace tabrix {

// The fixed texts the forms and commands of table/ show, one constant each, beside
// platform/Texts.h and in the same Windows-1252 (a text that is UTF-8 says so).

// NewTable.cpp
inline constexpr const char* TextPleaseUse1 = "Please use 1 - ";
inline constexpr const char* TextRows = "rows";
inline constexpr const char* TextColumns = "columns";

// TDateiForm.cpp
inline constexpr const char* TextNewDatabase = "New Database";
inline constexpr const char* TextDatabaseSetup = "Database Setup";
inline constexpr const char* TextName2 = "Name";
inline constexpr const char* TextColumnsLabel = "Columns";
inline constexpr const char* TextRowsLabel = "Rows";
inline constexpr const char* TextNew = "New";

} // namespace tabrix
