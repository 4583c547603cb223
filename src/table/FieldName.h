// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <string>

namespace tabrix {

// The name a field gets when it has none: "Field " and its number (1 ... 20). New tables,
// appended and inserted fields and the saved file's empty names all use it.
std::string DefaultFieldName(int field);

} // namespace tabrix
