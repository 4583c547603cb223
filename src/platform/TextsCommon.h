// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "platform/TextMarks.h"

namespace tabrix {

TABRIX_TEXTS_CONTEXT(tabrix)

// The button captions and texts the forms of several subsystems share, in Windows-1252 like
// platform/Texts.h; each subsystem's own texts are in the platform/Texts*.h named after it.

inline constexpr const char* TextOk = TABRIX_TEXT("&OK");
inline constexpr const char* TextCancel = TABRIX_TEXT("&Cancel");
inline constexpr const char* TextClose = TABRIX_TEXT("&Close");
inline constexpr const char* TextAllFields = TABRIX_TEXT("All fields");

} // namespace tabrix
