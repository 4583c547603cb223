// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "platform/TextsCommon.h"

namespace tabrix {

// The fixed texts the forms and commands of dbfile/ show, one constant each, beside
// platform/Texts.h and in the same Windows-1252 (a text that is UTF-8 says so).

// OpenDatabase.cpp
inline constexpr const char* TextOpenTabrixDatabase = "Open Tabrix database";
inline constexpr const char* TextTabrixDatabasePdbPdbAllFiles =
    "Tabrix database (*.pdb)|*.pdb|All Files (*.*)|*.*";

// SaveDatabase.cpp
inline constexpr const char* TextSaveTabrixDatabase = "Save Tabrix database";
inline constexpr const char* TextTabrixDatabasePdbPdb = "Tabrix database (*.pdb)|*.pdb";

} // namespace tabrix
