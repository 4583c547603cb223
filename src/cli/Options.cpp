// SPDX-License-Identifier: GPL-3.0-or-later
#include "cli/Options.h"

namespace tabrix {

namespace {

// Splits a command's arguments into operands and options in a single pass, guided by the command's
// own table. Long and short forms are looked up separately but recorded under the long name, so a
// command asks for that name alone. The first error ends the pass, leaving what was gathered
// before it in the result.
const OptionSpec* FindLong(std::span<const OptionSpec> accepted, std::string_view name) {
    for (const OptionSpec& declared : accepted) {
        if (declared.name == name) {
            return &declared;
        }
    }
    return nullptr;
}

const OptionSpec* FindLetter(std::span<const OptionSpec> accepted, char letter) {
    for (const OptionSpec& declared : accepted) {
        if (declared.letter != 0 && declared.letter == letter) {
            return &declared;
        }
    }
    return nullptr;
}

} // namespace

bool ParsedArguments::Has(std::string_view name) const {
    return Value(name) != nullptr;
}

const std::string* ParsedArguments::Value(std::string_view name) const {
    // The scan runs to the end so that the last value wins. The pointer leads into options and
    // holds only while that list is unchanged.
    const std::string* value = nullptr;
    for (const auto& [given, text] : options) {
        if (given == name) {
            value = &text;
        }
    }
    return value;
}

ParsedArguments ParseArguments(const std::vector<std::string>& args,
                               std::span<const OptionSpec> accepted) {
    ParsedArguments parsed;
    const auto fail = [&](std::string message) {
        parsed.error = std::move(message);
        return parsed;
    };
    bool optionsEnded = false;
    for (std::size_t i = 0; i < args.size(); ++i) {
        const std::string& arg = args[i];
        if (optionsEnded || arg.size() < 2 || arg[0] != '-') {
            parsed.operands.push_back(arg);
            continue;
        }
        if (arg == "--") {
            optionsEnded = true;
            continue;
        }
        const OptionSpec* declared = nullptr;
        std::string_view given;
        std::optional<std::string> attached; // a value in the same argument
        if (arg[1] == '-') {
            // Only the first equals sign splits: --name=a=b gives the value a=b. Without one, npos
            // makes substr take the whole argument.
            const std::size_t equals = arg.find('=');
            given = std::string_view(arg).substr(0, equals);
            declared = FindLong(accepted, given);
            if (equals != std::string::npos) {
                attached = arg.substr(equals + 1);
            }
        } else {
            given = std::string_view(arg).substr(0, 2);
            declared = FindLetter(accepted, arg[1]);
            // The rest is a value, never more letters: -Plp gives P the value lp.
            if (arg.size() > 2) {
                attached = arg.substr(2);
            }
        }
        if (declared == nullptr) {
            return fail("unknown option '" + arg + "'");
        }
        if (!declared->takesValue) {
            if (attached) {
                return fail(std::string(given) + " takes no value");
            }
            parsed.options.emplace_back(declared->name, std::string());
            continue;
        }
        if (!attached) {
            if (i + 1 >= args.size()) {
                return fail(std::string(given) + " needs a value");
            }
            // The next argument is taken even if it starts with a dash, and is skipped as an
            // argument of its own.
            attached = args[++i];
        }
        // The name is a view of the table's text, which must outlive the result.
        parsed.options.emplace_back(declared->name, std::move(*attached));
    }
    return parsed;
}

} // namespace tabrix
