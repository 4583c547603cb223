// SPDX-License-Identifier: GPL-3.0-or-later
#include "table/FieldName.h"

namespace tabrix {

std::string DefaultFieldName(int field) {
    return "Field " + std::to_string(field);
}

} // namespace tabrix
