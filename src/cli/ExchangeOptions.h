// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "exchange/TextOptions.h"

#include <string>
#include <vector>

namespace tabrix {

// The arguments of `tabrix import` and `tabrix export`: two paths ("-" for standard input or
// output) and the options that choose the text format.

struct ExchangeOptions {
    std::vector<std::string> paths;
    DelimitedTextOptions text;
    bool keepBackup = true; // false after --no-backup
    std::string error;      // a usage error, empty when the arguments are sound
};

enum class ExchangeDirection { Import, Export };

ExchangeOptions ParseExchangeOptions(const std::vector<std::string>& args,
                                     ExchangeDirection direction);

} // namespace tabrix
