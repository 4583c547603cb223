// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "platform/TextMarks.h"

#include "platform/TextsCommon.h"

namespace tabrix {

TABRIX_TEXTS_CONTEXT(tabrix)

// The fixed texts the forms and commands of dbfile/ show, one constant each, beside
// platform/Texts.h and in the same Windows-1252 (a text that is UTF-8 says so).

// OpenDatabase.cpp
inline constexpr const char* TextOpenTabrixDatabase = TABRIX_TEXT("Open Tabrix database");
//: File types: description|pattern|... Translate the descriptions only; keep every "|"
//: and pattern.
inline constexpr const char* TextTabrixDatabasePdbPdbAllFiles =
    TABRIX_TEXT("Tabrix database (*.pdb)|*.pdb|All Files (*.*)|*.*");

// SaveDatabase.cpp
inline constexpr const char* TextSaveTabrixDatabase = TABRIX_TEXT("Save Tabrix database");
//: File types: description|pattern|... Translate the descriptions only; keep every "|"
//: and pattern.
inline constexpr const char* TextTabrixDatabasePdbPdb =
    TABRIX_TEXT("Tabrix database (*.pdb)|*.pdb");

} // namespace tabrix
