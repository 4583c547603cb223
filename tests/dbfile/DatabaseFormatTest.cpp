// SPDX-License-Identifier: GPL-3.0-or-later
#include "dbfile/DatabaseFormat.h"

#include <gtest/gtest.h>

#include <memory>

using namespace tabrix;

TEST(FindNulByte, FindsTheFirstNulWhateverTheLengthAndPlace) {
    // Every length across the block sizes used inside, with the NUL at every place or
    // nowhere, and no byte read past the end (the text sits at the end of its allocation).
    for (std::size_t length = 0; length <= 100; ++length) {
        for (std::size_t nul = 0; nul <= length; ++nul) {
            auto storage = std::make_unique<char[]>(length + 1);
            char* text = storage.get() + 1;
            for (std::size_t i = 0; i < length; ++i) {
                text[i] = static_cast<char>((i % 2 ? 0x80 : 0) | (i % 0x7F + 1)); // 01, 82, 03 ...
            }
            if (nul < length) {
                text[nul] = '\0';
                if (nul + 1 < length) {
                    text[length - 1] = '\0'; // a later NUL does not count
                }
            }
            EXPECT_EQ(FindNulByte(text, length), nul) << length << " " << nul;
        }
    }
}
