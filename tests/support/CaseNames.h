// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// Names for the rows of a parameterised test, so that each row runs and fails on its own
// and can be picked with --gtest_filter. GoogleTest takes letters, digits and '_' only.

#include <gtest/gtest.h>

#include <algorithm>
#include <cctype>
#include <cstdio>
#include <string>
#include <string_view>
#include <utility>

namespace tabrix {

// A row described in words, such as "CR LF, no final line end": the words in CamelCase
// ("CRLFNoFinalLineEnd"), everything but letters and digits dropped.
inline std::string CaseName(std::string_view words) {
    std::string name;
    bool wordStart = true;
    for (const char c : words) {
        const auto byte = static_cast<unsigned char>(c);
        if (c == '\'') {
            continue; // "J-Pilot's" reads "JPilots"
        }
        if (byte < 0x80 && std::isalnum(byte)) {
            name += wordStart ? static_cast<char>(std::toupper(byte)) : c;
            wordStart = false;
        } else {
            wordStart = true;
        }
    }
    return name.empty() ? "Empty" : name;
}

// A row named by the text it feeds in, such as " 5" or "1,5": letters and digits stay, every
// other byte is spelt out ("space_5", "1_comma_5"), so that two texts never share a name.
inline std::string SpeltName(std::string_view text) {
    static constexpr std::pair<char, const char*> Spelt[] = {
        {' ', "space"},         {'\t', "tab"},       {'\r', "cr"},       {'\n', "lf"},
        {'.', "dot"},           {',', "comma"},      {';', "semicolon"}, {'+', "plus"},
        {'-', "minus"},         {'$', "dollar"},     {'"', "quote"},     {'\'', "apostrophe"},
        {'=', "equals"},        {'\\', "backslash"}, {'/', "slash"},     {'[', "open_bracket"},
        {']', "close_bracket"},
    };
    std::string name;
    bool inWord = false;
    for (const char c : text) {
        const auto byte = static_cast<unsigned char>(c);
        const bool letterOrDigit = byte < 0x80 && std::isalnum(byte);
        if (!name.empty() && !(letterOrDigit && inWord)) {
            name += '_';
        }
        inWord = letterOrDigit;
        if (letterOrDigit) {
            name += c;
            continue;
        }
        const auto* spelt = std::find_if(std::begin(Spelt), std::end(Spelt),
                                         [c](const auto& entry) { return entry.first == c; });
        if (spelt != std::end(Spelt)) {
            name += spelt->second;
        } else {
            char hex[4];
            std::snprintf(hex, sizeof hex, "x%02X", byte);
            name += hex;
        }
    }
    return name.empty() ? "empty" : name;
}

// The name generator for rows that carry their description in a member `name`.
struct ByCaseName {
    template <class Case> std::string operator()(const testing::TestParamInfo<Case>& info) const {
        return CaseName(info.param.name);
    }
};

} // namespace tabrix
