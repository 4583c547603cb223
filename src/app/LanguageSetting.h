// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <string>

namespace tabrix {

// The language the user chose for the window over the locale's: "Language=NAME" in the
// section [Language] of the settings file, NAME a language ("de") or a locale ("de_DE");
// empty (or "default") when the locale decides.
std::string ReadLanguageSetting(const std::string& iniPath);

} // namespace tabrix
