// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "platform/TextMarks.h"

#include "platform/TextsCommon.h"

namespace tabrix {

TABRIX_TEXTS_CONTEXT(tabrix)

// The fixed texts the forms and commands of printing/ show, one constant each, beside
// platform/Texts.h and in the same Windows-1252 (a text that is UTF-8 says so).

// PrintCommand.cpp
inline constexpr const char* TextPrinting = TABRIX_TEXT("Printing...");
inline constexpr const char* TextWaitingForRoomInThePrint =
    TABRIX_TEXT("Waiting for room in the print queue: page ");
inline constexpr const char* TextPrintingPage = TABRIX_TEXT("Printing page ");
inline constexpr const char* TextOf = TABRIX_TEXT(" of ");

} // namespace tabrix
