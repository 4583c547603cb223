// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace tabrix {

// The one option parser of the tabrix tool: every command declares the options it takes in a
// table of OptionSpec and reads the result from ParsedArguments. The habits are the GNU
// tools': "--name VALUE" and "--name=VALUE" (a short form "-x VALUE" or "-xVALUE"), options
// before, between or after the operands, "--" ends the options, "-" is an operand (standard
// input or output), and an unknown option or a missing value is a usage error.

struct OptionSpec {
    std::string_view name;   // the long form, "--json"
    char letter = 0;         // the short form's letter ('P' for -P); 0 for none
    bool takesValue = false; // --name VALUE; a flag otherwise
};

struct ParsedArguments {
    std::vector<std::string> operands;
    // The options given, by long name, in the order given (a flag's value is empty).
    std::vector<std::pair<std::string_view, std::string>> options;
    std::string error; // the usage error; empty when the arguments are sound

    bool Has(std::string_view name) const;
    // The value given last for `name` (a later one overrides, as in the GNU tools); null
    // when the option was not given.
    const std::string* Value(std::string_view name) const;
};

ParsedArguments ParseArguments(const std::vector<std::string>& args,
                               std::span<const OptionSpec> accepted);

// --no-backup: every command that writes a file accepts it. By default a file a command
// replaces is kept under its backup name.
inline constexpr OptionSpec NoBackupOption{"--no-backup"};

// --code-page NAME: every command that shows, reads or writes a table's text accepts it.
inline constexpr OptionSpec CodePageOption{"--code-page", 0, true};

} // namespace tabrix
