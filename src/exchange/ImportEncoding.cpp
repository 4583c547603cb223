// SPDX-License-Identifier: GPL-3.0-or-later
// Detects a text file's encoding and turns its bytes into the text the import passes read.
#include "exchange/ImportPasses.h"

#include "exchange/ByteBlocks.h"
#include "platform/Ansi.h"

#include <algorithm>
#include <bit>
#include <cstring>

namespace tabrix {

using namespace exchange_detail;

namespace {

constexpr char CtrlZ = '\x1A';

// Where the input ends (at the first Ctrl+Z, or at the end), and which bytes occur before
// that: a text without a byte of 0x80 or above is plain ASCII and needs no conversion.
struct Survey {
    std::size_t end;
    bool high = false;
    bool nul = false;
};

Survey SurveyBytes(std::string_view bytes) {
    Survey survey{bytes.size()};
    for (std::size_t base = 0; base < bytes.size(); base += BlockSize) {
        const ByteBlock block(bytes.data() + base, std::min(BlockSize, bytes.size() - base));
        const std::uint64_t ctrlZ = block.Equal(CtrlZ);
        const std::uint64_t before =
            ctrlZ != 0 ? BitsBelow(std::countr_zero(ctrlZ)) : ~std::uint64_t{0};
        survey.high |= (block.High() & before) != 0;
        survey.nul |= (block.Equal('\0') & before) != 0;
        if (ctrlZ != 0) {
            survey.end = base + static_cast<std::size_t>(std::countr_zero(ctrlZ));
            break;
        }
    }
    return survey;
}

bool HasNul(std::string_view bytes) {
    return std::memchr(bytes.data(), 0, bytes.size()) != nullptr;
}

AnsiConversion Utf16ToAnsi(std::string_view bytes, bool bigEndian, CodePage page) {
    auto unitAt = [&](std::size_t i) -> std::uint32_t {
        const auto first = static_cast<unsigned char>(bytes[i]);
        const auto second = static_cast<unsigned char>(bytes[i + 1]);
        return bigEndian ? (first << 8 | second) : (second << 8 | first);
    };
    AnsiConversion result;
    std::string& out = result.text;
    out.reserve(bytes.size() / 2 + 1);
    const auto lose = [&result] {
        if (result.lost++ == 0) {
            result.firstLost = result.text.size();
        }
        result.text += '?';
    };
    std::size_t i = 0;
    while (i + 1 < bytes.size()) {
        const std::uint32_t unit = unitAt(i);
        i += 2;
        if (unit == CtrlZ) {
            return result; // a Ctrl+Z ends the input
        }
        if (unit >= 0xD800 && unit <= 0xDBFF && i + 1 < bytes.size()) {
            const std::uint32_t low = unitAt(i);
            if (low >= 0xDC00 && low <= 0xDFFF) {
                i += 2;
                if (!page.Encode(0x10000 + ((unit - 0xD800) << 10) + (low - 0xDC00), out)) {
                    lose();
                }
                continue;
            }
        }
        if ((unit >= 0xD800 && unit <= 0xDFFF) || !page.Encode(unit, out)) {
            lose();
        }
    }
    if (i < bytes.size()) {
        lose(); // half a character at the end
    }
    return result;
}

} // namespace

ImportText PrepareImportText(std::string fileBytes, TextEncoding encoding, CodePage page) {
    ImportText text;
    text.page = page;
    const auto startsWith = [&](std::string_view mark) {
        return std::string_view(fileBytes).substr(0, mark.size()) == mark;
    };
    const auto takeUtf8 = [&] {
        std::string_view utf8 = fileBytes;
        if (startsWith("\xEF\xBB\xBF")) {
            utf8.remove_prefix(3);
        }
        AnsiConversion converted = page.FromUtf8Counted(utf8);
        fileBytes = std::string();
        text.bytes = std::move(converted.text);
        text.lost = converted.lost;
        text.firstLost = converted.firstLost;
        text.hasNul = HasNul(text.bytes);
    };
    if (encoding != TextEncoding::Detect) {
        // The user's choice replaces the guess; a Ctrl+Z still ends the input.
        const Survey survey = SurveyBytes(fileBytes);
        fileBytes.resize(survey.end);
        if (encoding == TextEncoding::Utf8) {
            takeUtf8();
        } else {
            text.bytes = std::move(fileBytes);
            text.hasNul = survey.nul;
        }
    } else if (startsWith("\xFF\xFE") || startsWith("\xFE\xFF")) {
        const bool bigEndian = fileBytes[0] == '\xFE';
        AnsiConversion converted =
            Utf16ToAnsi(std::string_view(fileBytes).substr(2), bigEndian, page);
        fileBytes = std::string();
        text.bytes = std::move(converted.text);
        text.lost = converted.lost;
        text.firstLost = converted.firstLost;
        text.hasNul = HasNul(text.bytes);
    } else {
        // Ctrl+Z never occurs inside a UTF-8 sequence, so the input may be cut first.
        const Survey survey = SurveyBytes(fileBytes);
        fileBytes.resize(survey.end);
        if (survey.high && IsMultiByteUtf8(fileBytes)) {
            takeUtf8();
        } else {
            text.bytes = std::move(fileBytes);
            text.hasNul = survey.nul;
        }
    }
    text.lineEnd = std::memchr(text.bytes.data(), '\r', text.bytes.size()) ? '\r' : '\n';
    return text;
}

} // namespace tabrix
