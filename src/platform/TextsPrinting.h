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
//: Printing's progress: page %1 of %2 pages.
inline constexpr const char* TextWaitingForRoomInThePrint =
    TABRIX_TEXT("Waiting for room in the print queue: page %1 of %2...");
//: Printing's progress: page %1 of %2 pages.
inline constexpr const char* TextPrintingPage = TABRIX_TEXT("Printing page %1 of %2...");

} // namespace tabrix
