// SPDX-License-Identifier: GPL-3.0-or-later
#include "dbfile/AppInfoBlock.h"

#include <cstring>

namespace tabrix {

AppInfoBlock BuiltInAppInfoBlock() {
    static constexpr const char* CategoryNames[] = {
        "Unfiled",     "FieldLabels", "DataRecords",  "DataRecordsFout",
        "Preferences", "DataType",    "FieldLengths",
    };
    AppInfoBlock block{};
    // Bytes 0-1: no category name edited by the user.
    for (int i = 0; i < 7; ++i) {
        std::memcpy(block.data() + 2 + 16 * i, CategoryNames[i], std::strlen(CategoryNames[i]));
    }
    for (int i = 0; i < 16; ++i) {
        block[258 + i] = static_cast<std::uint8_t>(i); // category unique IDs
    }
    block[274] = 0x0F; // last unique ID
    return block;
}

} // namespace tabrix
