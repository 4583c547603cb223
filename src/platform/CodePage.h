// SPDX-License-Identifier: GPL-3.0-or-later
// The code page a table's texts are written in. Cells, field names and the database name
// are bytes in that page; it decides only how they are shown, typed, pasted and exchanged
// as Unicode, never the bytes themselves.
#pragma once

#include "platform/Ansi.h"

#include <cstddef>
#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <string_view>

namespace tabrix {

class CodePage {
  public:
    // Windows-1252, the page where nothing else is known.
    constexpr CodePage() = default;

    // The page a name stands for: the names iconv knows it by and common aliases
    // ("cp1251", "windows-1251", "CP932", "shift_jis", "gbk", "big5", "koi8-r", "1251"),
    // in any case. Nothing for a name of no page here.
    static std::optional<CodePage> Named(std::string_view name);
    // Every page, grouped by script, in the order a menu lists them.
    static std::span<const CodePage> All();
    // The page a locale name ("ru_RU.UTF-8", "zh_TW", "sr_RS@latin") implies, as the
    // language for programs without Unicode follows the system's language: Windows-1252
    // for a language with no page of its own (and for "C").
    static CodePage ForLocale(std::string_view locale);
    // ForLocale of the environment's character-type locale (LC_ALL, LC_CTYPE, LANG).
    static CodePage ForEnvironment();

    // The Windows number of the page (20866 for KOI8-R).
    int Number() const { return number_; }
    // The name the tools print and read back: "windows-1251", "cp932", "koi8-r".
    std::string_view Name() const;
    // What a menu shows: "Cyrillic (Windows-1251)".
    std::string_view Title() const;
    bool IsDefault() const { return number_ == 1252; }
    // Pages where a lead byte and the byte after it make one character.
    bool IsDoubleByte() const;
    bool IsLeadByte(unsigned char byte) const;

    // The length in bytes (1 or 2) of the character that starts at `at`. A lead byte at the
    // end, or before a byte that cannot follow it, is a character of its own (an invalid one).
    std::size_t CharacterLength(std::string_view text, std::size_t at) const;
    // The longest start of `text` of at most `limit` bytes that ends on a character's end.
    std::size_t FittingLength(std::string_view text, std::size_t limit) const;
    // The number of characters in `text`.
    std::size_t CountCharacters(std::string_view text) const;

    // The first occurrence of `needle` in `text` from `from` on that starts where a character
    // starts, so that a trail byte never begins a match; npos when there is none.
    std::size_t FindCharacters(std::string_view text, std::string_view needle,
                               std::size_t from = 0) const;
    // `text` with the page's letters in lower case (Cyrillic, Greek, Latin-2 … and A-Z),
    // byte for byte as long as `text`, its characters where they were: for comparing
    // without regard to case. A letter whose lower case the page writes with another
    // number of bytes stays.
    std::string FoldCase(std::string_view text) const;
    // The same for the single-byte letters A-Z only: what a trail byte holds is kept.
    std::string FoldAsciiLetters(std::string_view text) const;

    // The code point of the character at `at`, moving `at` past it. Bytes that are not valid
    // in the page give InvalidByte, a visible replacement.
    char32_t Decode(std::string_view text, std::size_t& at) const;
    // Appends the bytes of `codePoint`; false (appending nothing) when the page cannot hold it.
    bool Encode(char32_t codePoint, std::string& out) const;
    bool Holds(char32_t codePoint) const;

    std::string ToUtf8(std::string_view bytes) const;
    // Characters the page cannot hold become "?", and so does each byte of invalid UTF-8.
    std::string FromUtf8(std::string_view utf8) const;
    AnsiConversion FromUtf8Counted(std::string_view utf8) const;

    static constexpr char32_t InvalidByte = 0xFFFD;

    friend bool operator==(CodePage a, CodePage b) { return a.number_ == b.number_; }

  private:
    explicit constexpr CodePage(std::uint16_t number) : number_(number) {}
    std::uint16_t number_ = 1252;
};

} // namespace tabrix
