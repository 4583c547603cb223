// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

namespace tabrix {

// The button captions and texts the forms of several subsystems share, in Windows-1252 like
// platform/Texts.h; each subsystem's own texts are in the platform/Texts*.h named after it.

inline constexpr const char* TextOk = "&OK";
inline constexpr const char* TextCancel = "&Cancel";
inline constexpr const char* TextClose = "&Close";
inline constexpr const char* TextAllFields = "All fields";

} // namespace tabrix
