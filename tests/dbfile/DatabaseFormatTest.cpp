// SPDX-License-Identifier: GPL-3.0-or-later
#include "dbfile/DatabaseFormat.h"
#include "dbfile/RecordCells.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <memory>
#include <random>
#include <string>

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

// A row tells whether a save writes its entries back as they are, and how long they are:
// only when each field's index byte is in its place, no text is longer than a field stores
// and the trailer's FF follows the last field.
TEST(ReadRow, SaysWhetherTheEntriesAreWrittenBackAsTheyAre) {
    const std::string longText(1001, 'x');
    const struct {
        const char* what;
        std::string entries; // from the first index byte on
        int fields;
        std::size_t stored;
    } cases[] = {
        {"as a save writes it", std::string("\0ab\0\1c\0\xFF", 8), 2, 8},
        {"empty texts", std::string("\0\0\1\0\xFF", 5), 2, 5},
        {"an index byte out of its place", std::string("\0ab\0\5c\0\xFF", 8), 2, 0},
        {"fewer entries than fields", std::string("\0ab\0\xFF", 5), 2, 0},
        {"more entries than fields", std::string("\0ab\0\1c\0\xFF", 8), 1, 0},
        {"no trailer", std::string("\0ab\0\1c\0", 7), 2, 0},
        {"a text longer than a field stores", std::string("\0", 1) + longText + '\0' + '\xFF', 1,
         0},
        {"the longest text stored", std::string("\0", 1) + longText.substr(1) + '\0' + '\xFF', 1,
         1003},
    };
    for (const auto& c : cases) {
        RowCells cells{};
        std::size_t stored = 99;
        ReadRow(c.entries, 0, c.fields, cells, &stored);
        EXPECT_EQ(stored, c.stored) << c.what;
    }
}

// The walk of a row, byte by byte as the format reads it: each text runs from after its index
// byte to the next NUL; the trailer's FF or the window's end ends the row.
std::size_t WalkRow(std::string_view window, int fields, RowCells& cells) {
    std::size_t p = 0;
    int c = 1;
    for (; c <= fields && p + 1 < window.size() && static_cast<std::uint8_t>(window[p]) != 0xFF;
         ++c) {
        std::size_t end = p + 1;
        while (end < window.size() && window[end] != '\0') {
            ++end;
        }
        cells[c] = window.substr(p + 1, end - (p + 1));
        p = end + 1;
    }
    return static_cast<std::size_t>(c);
}

TEST(ReadRow, ReadsEveryWindowAsTheByteByByteWalk) {
    // Windows of NULs, FFs and text in runs of every length across the 64-byte blocks: NULs
    // side by side, texts ending on and across block edges, index bytes that are NULs.
    std::mt19937 random(38);
    for (int round = 0; round < 20000; ++round) {
        const std::size_t length = random() % 300;
        std::string window(length, 'a');
        const unsigned nulEvery = 1 + random() % 40;
        for (char& byte : window) {
            const unsigned roll = static_cast<unsigned>(random());
            byte = roll % nulEvery == 0 ? '\0' : roll % 97 == 0 ? '\xFF' : 'a';
        }
        const int fields = 1 + static_cast<int>(random() % 20);
        RowCells expected{};
        RowCells got{};
        const std::size_t count = WalkRow(window, fields, expected);
        ASSERT_EQ(ReadRow(window, 0, fields, got), count) << round;
        for (std::size_t c = 1; c < count; ++c) {
            ASSERT_EQ(static_cast<const void*>(got[c].data()),
                      static_cast<const void*>(expected[c].data()))
                << round << " " << c;
            ASSERT_EQ(got[c].size(), expected[c].size()) << round << " " << c;
        }
    }
}
