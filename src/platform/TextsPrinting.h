// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "platform/TextsCommon.h"

namespace tabrix {

// The fixed texts the forms and commands of printing/ show, one constant each, beside
// platform/Texts.h and in the same Windows-1252 (a text that is UTF-8 says so).

// PrintCommand.cpp
inline constexpr const char* TextPrinting = "Printing...";
inline constexpr const char* TextWaitingForRoomInThePrint =
    "Waiting for room in the print queue: page ";
inline constexpr const char* TextPrintingPage = "Printing page ";
inline constexpr const char* TextOf = " of ";

} // namespace tabrix
