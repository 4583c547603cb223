// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace tabrix {

// What fills a place of a sentence: a text (Windows-1252, a table's text or a path marked as
// MessageText.h says) or a number, which a translation shows in the locale's format.
struct SentencePiece {
    SentencePiece(std::string piece) : text(std::move(piece)) {}
    SentencePiece(const char* piece) : text(piece) {}
    SentencePiece(std::string_view piece) : text(piece) {}
    SentencePiece(int value) : text(std::to_string(value)), number(value) {}
    SentencePiece(long value) : text(std::to_string(value)), number(value) {}
    SentencePiece(long long value) : text(std::to_string(value)), number(value) {}
    SentencePiece(unsigned long value)
        : text(std::to_string(value)), number(static_cast<long long>(value)) {}
    SentencePiece(unsigned long long value)
        : text(std::to_string(value)), number(static_cast<long long>(value)) {}

    std::string text;
    std::optional<long long> number;
};

// A message that is one whole sentence with places, so that a translator sees the sentence:
// %1, %2 ... %9 are filled with `pieces`, %n with `count`. `source` is the sentence as
// marked for translation (TABRIX_TEXT, or TABRIX_TEXT_N with a count); `text` is what the
// program shows untranslated, byte for byte, usually `source` filled in. Where the English
// words a count its own way ("1 cell was changed." beside "%n cells were changed."), `text`
// holds that and a translation takes the plural forms of `source`.
struct Sentence {
    const char* source = "";
    std::vector<SentencePiece> pieces;
    std::optional<long long> count;
    std::string text;
};

// `source` with its places filled: %1 ... %9 with the pieces (a place without a piece stays
// as it is), %n with the count in decimal digits.
std::string FillPlaces(std::string_view source, const std::vector<SentencePiece>& pieces,
                       std::optional<long long> count = std::nullopt);

// The sentence `source` with its pieces, its text `source` filled.
Sentence MakeSentence(const char* source, std::vector<SentencePiece> pieces = {});
// The sentence `source` (with %n) for `count`, with its pieces; its text `source` filled.
Sentence MakeCountSentence(const char* source, long long count,
                           std::vector<SentencePiece> pieces = {});
// The same where English words one thing its own way: its text is `one` filled for a count
// of 1 (it has no %n), else `many` filled.
Sentence MakeCountSentence(const char* one, const char* many, long long count,
                           std::vector<SentencePiece> pieces = {});

} // namespace tabrix
