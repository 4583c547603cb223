// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/LanguageSetting.h"

#include "app/SettingsFile.h"

namespace tabrix {

// Maps an exact, lower-case "default" to the empty string and passes other values on unchanged,
// "de_DE" included.
std::string ReadLanguageSetting(const std::string& iniPath) {
    std::string name = ReadProfileString(iniPath, "Language", "Language");
    return name == "default" ? std::string() : name;
}

} // namespace tabrix
