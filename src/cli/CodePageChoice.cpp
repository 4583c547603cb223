// SPDX-License-Identifier: GPL-3.0-or-later
#include "cli/CodePageChoice.h"

#include <cstdlib>

namespace tabrix {

// Settles a command's code page from the option, then the environment variable, then the locale.
// The first source present decides: an unknown name is an error and does not fall through to the
// next source. A variable set to an empty string counts as unset.
std::optional<CodePage> ChosenCodePage(const ParsedArguments& arguments, std::string& error) {
    std::string name;
    std::string origin;
    if (const std::string* value = arguments.Value(CodePageOption.name)) {
        name = *value;
    } else if (const char* variable = std::getenv("TABRIX_CODE_PAGE");
               variable != nullptr && *variable != '\0') {
        name = variable;
        origin = " in TABRIX_CODE_PAGE";
    } else {
        return CodePage::ForEnvironment();
    }
    if (auto page = CodePage::Named(name)) {
        return page;
    }
    error = "unknown code page '" + name + "'" + origin + " (see --help for the pages)";
    return std::nullopt;
}

std::string CodePageList() {
    std::string list;
    for (const CodePage page : CodePage::All()) {
        std::string line = "      " + std::string(page.Name());
        // Six spaces and the name are padded, or cut, to 20 characters, so a name needs fewer than
        // 14 to stay whole and clear of its title.
        line.resize(20, ' ');
        list += line + std::string(page.Title()) + '\n';
    }
    return list;
}

} // namespace tabrix
