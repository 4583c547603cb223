// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "cli/Options.h"
#include "platform/CodePage.h"

#include <optional>
#include <string>

namespace tabrix {

// The code page a command reads its tables' text in: --code-page, else $TABRIX_CODE_PAGE,
// else the one the locale implies. Nothing, with `error` set to the usage error, for a name
// of no page.
std::optional<CodePage> ChosenCodePage(const ParsedArguments& arguments, std::string& error);

// The pages and their names, for the help of every command.
std::string CodePageList();

} // namespace tabrix
