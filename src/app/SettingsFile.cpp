// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/SettingsFile.h"

#include "platform/AsciiText.h"
#include "platform/File.h"

#include <filesystem>
#include <system_error>

namespace tabrix {

namespace {

namespace fs = std::filesystem;

// The lines of an ini text. CR LF, LF and a lone CR each end a line.
struct IniLines {
    // Without their line ends, which WriteProfileStrings puts back.
    std::vector<std::string> lines;
    bool crlf = false; // the file used CR LF, so a rewrite keeps it
};

// A line end at the very end of the text adds no empty line: "a\n" gives one line, "a\n\n" gives
// "a" and an empty one. Empty lines in between are kept, so that a rewrite does not lose them.
IniLines SplitLines(std::string_view text) {
    IniLines result;
    // One CR LF anywhere is enough, so a file with mixed line ends is rewritten with CR LF
    // throughout.
    result.crlf = text.find("\r\n") != std::string_view::npos;
    std::size_t start = 0;
    while (start < text.size()) {
        const std::size_t end = text.find_first_of("\r\n", start);
        if (end == std::string_view::npos) {
            result.lines.emplace_back(text.substr(start));
            break;
        }
        result.lines.emplace_back(text.substr(start, end - start));
        start = end + 1;
        // CR LF is passed over as one line end; otherwise each would leave an extra empty line
        // behind.
        if (text[end] == '\r' && start < text.size() && text[start] == '\n') {
            ++start;
        }
    }
    return result;
}

// The name of a "[Section]" line, or nothing for any other line.
std::optional<std::string_view> SectionName(std::string_view line) {
    line = TrimBlanks(line);
    if (line.empty() || line.front() != '[') {
        return std::nullopt;
    }
    line.remove_prefix(1);
    const std::size_t close = line.find(']');
    // A missing "]" is tolerated: "[Files" names the section "Files". Text after the bracket is
    // ignored. The result is a view into the caller's line.
    return TrimBlanks(close == std::string_view::npos ? line : line.substr(0, close));
}

// Both members are views into the parsed line, so they must not outlive it or be used after it
// changes.
struct KeyLine {
    std::string_view key;
    std::string_view value;
};

std::optional<KeyLine> ParseKeyLine(std::string_view line) {
    // The first "=" divides the line, so a value may hold more of them: "a = b=c" gives the key
    // "a" and the value "b=c".
    const std::size_t equals = line.find('=');
    if (equals == std::string_view::npos) {
        return std::nullopt;
    }
    const std::string_view key = TrimBlanks(line.substr(0, equals));
    if (key.empty() || key.front() == ';' || key.front() == '#') {
        return std::nullopt;
    }
    return KeyLine{key, TrimBlanks(line.substr(equals + 1))};
}

bool QuotedPair(std::string_view value) {
    // The length check keeps a single quote character from counting as its own partner.
    return value.size() >= 2 && (value.front() == '"' || value.front() == '\'') &&
           value.back() == value.front();
}

// The index just past the section's last line (the next section line or the end).
std::size_t SectionEnd(const std::vector<std::string>& lines, std::size_t header) {
    std::size_t end = header + 1;
    while (end < lines.size() && !SectionName(lines[end])) {
        ++end;
    }
    return end;
}

// The first section of that name wins for reading and writing alike; a second one with the same
// name further down is not looked at.
std::optional<std::size_t> FindSection(const std::vector<std::string>& lines,
                                       std::string_view section) {
    for (std::size_t i = 0; i < lines.size(); ++i) {
        const auto name = SectionName(lines[i]);
        if (name && EqualsIgnoringAsciiCase(*name, section)) {
            return i;
        }
    }
    return std::nullopt;
}

std::optional<std::size_t> FindKey(const std::vector<std::string>& lines, std::size_t header,
                                   std::string_view key) {
    // The search ends with the section, so a key of the same name in another section is not found.
    const std::size_t end = SectionEnd(lines, header);
    for (std::size_t i = header + 1; i < end; ++i) {
        const auto parsed = ParseKeyLine(lines[i]);
        if (parsed && EqualsIgnoringAsciiCase(parsed->key, key)) {
            return i;
        }
    }
    return std::nullopt;
}

bool HoldsLineBreakOrNul(std::string_view text) {
    // The length 3 is given because a view made from the literal alone would end at the NUL and
    // not search for it.
    return text.find_first_of(std::string_view("\r\n\0", 3)) != std::string_view::npos;
}

// Accepts only names that SectionName reads back unchanged: it trims blanks and stops at the first
// "]", so a name with either would not be found again and each write would append another section.
bool WritableSection(std::string_view section) {
    return !section.empty() && TrimBlanks(section) == section && !HoldsLineBreakOrNul(section) &&
           section.find(']') == std::string_view::npos;
}

// The key must come back from ParseKeyLine as it was: "=" would split it early, ";" or "#" would
// make the line a comment, and "[" would make it a section line. The value needs only the
// line-break and NUL check, since EncodeValue takes care of blanks and quotes.
bool WritableEntry(const ProfileEntry& entry) {
    const std::string_view key = entry.key;
    return !key.empty() && TrimBlanks(key) == key && !HoldsLineBreakOrNul(key) &&
           key.find('=') == std::string_view::npos && key.front() != '[' && key.front() != ';' &&
           key.front() != '#' && !HoldsLineBreakOrNul(entry.value);
}

// The value as it is written, so that reading it back gives the same bytes: blanks at
// either end, or a pair of quotes around it, would otherwise be taken away by the reader.
std::string EncodeValue(std::string_view value) {
    // A value already in quotes gets a second pair, because the reader takes one pair away: "a"
    // with its quotes is written as ""a"" and reads back as "a" with its quotes.
    if (!value.empty() && (IsBlank(value.front()) || IsBlank(value.back()) || QuotedPair(value))) {
        return "\"" + std::string(value) + "\"";
    }
    return std::string(value);
}

void SetEntry(std::vector<std::string>& lines, std::string_view section,
              const ProfileEntry& entry) {
    std::string line = entry.key + "=" + EncodeValue(entry.value);
    const auto header = FindSection(lines, section);
    if (!header) {
        // A new section at the end of the file is set apart by one blank line, unless the file is
        // empty or already ends with a blank line.
        if (!lines.empty() && !TrimBlanks(lines.back()).empty()) {
            lines.emplace_back();
        }
        lines.push_back("[" + std::string(section) + "]");
        lines.push_back(std::move(line));
        return;
    }
    if (const auto existing = FindKey(lines, *header, entry.key)) {
        // The entry keeps its position in the section, but the whole line is replaced, including
        // the old spelling of the key and the blanks around "=".
        lines[*existing] = std::move(line);
        return;
    }
    // A new key goes after the section's last non-blank line, before the blank lines
    // that set it apart from the next section.
    std::size_t insertAt = SectionEnd(lines, *header);
    // The bound keeps the new line below the header even when the section holds only blank lines.
    // With "[Files]", "File1=a", a blank line and "[Notices]", the search starts at 3 and stops at
    // 2, so the key lands right below File1.
    while (insertAt > *header + 1 && TrimBlanks(lines[insertAt - 1]).empty()) {
        --insertAt;
    }
    lines.insert(lines.begin() + static_cast<std::ptrdiff_t>(insertAt), std::move(line));
}

constexpr std::string_view ByteOrderMark = "\xEF\xBB\xBF";

// Some editors put a UTF-8 byte-order mark before the first line.
bool SkipByteOrderMark(std::string_view& text) {
    // A mark left in place would stand before the "[" of the first line, and that section would
    // not be recognised. A text shorter than the mark simply compares unequal.
    if (text.substr(0, ByteOrderMark.size()) != ByteOrderMark) {
        return false;
    }
    text.remove_prefix(ByteOrderMark.size());
    return true;
}

} // namespace

// A missing file, section or key gives the same empty string as an empty value, so a caller cannot
// tell them apart.
std::string ReadProfileString(const std::string& path, std::string_view section,
                              std::string_view key) {
    std::string bytes;
    if (ReadWholeFile(path, bytes) != FileRead::Read) {
        return {};
    }
    std::string_view text = bytes;
    SkipByteOrderMark(text);
    const IniLines ini = SplitLines(text);
    const auto header = FindSection(ini.lines, section);
    if (!header) {
        return {};
    }
    const auto line = FindKey(ini.lines, *header, key);
    if (!line) {
        return {};
    }
    // Dereferencing is sound here because FindKey returns only lines that ParseKeyLine accepts.
    // The view points into ini.lines, which lives until the value is copied at the return.
    std::string_view value = ParseKeyLine(ini.lines[*line])->value;
    if (QuotedPair(value)) {
        value = value.substr(1, value.size() - 2);
    }
    // The reader stops at the first NUL, as a C string would.
    value = value.substr(0, value.find('\0'));
    // The limit counts the bytes left after the quotes are removed and the text is cut at a NUL.
    return std::string(value.substr(0, ProfileValueLimit));
}

// Returns the index of the first entry that was not written, or nothing when all were. The new
// text is built in memory and replaces the file in one step, so a failure on the way returns 0:
// none of the entries was written.
std::optional<std::size_t> WriteProfileStrings(const std::string& path, std::string_view section,
                                               const std::vector<ProfileEntry>& entries) {
    // Only the unbroken run of acceptable entries from the start is written. If the second of
    // three is unacceptable, writable is 1: the first is written, the third is not, and the result
    // is 1. An unacceptable section name leaves the count at 0.
    std::size_t writable = 0;
    if (WritableSection(section)) {
        while (writable < entries.size() && WritableEntry(entries[writable])) {
            ++writable;
        }
    }
    const std::optional<std::size_t> firstFailed =
        writable < entries.size() ? std::optional<std::size_t>(writable) : std::nullopt;
    // With nothing to write, the file and its folder are left untouched. An empty list of entries
    // counts as success.
    if (writable == 0) {
        return firstFailed;
    }

    // The folder, the read and the replacement below all use this target and not the path as
    // given, so that they concern the same file.
    const std::string target = WriteTargetOf(path);
    std::error_code error;
    const fs::path folder = fs::path(target).parent_path();
    // A bare file name has no parent folder, and there is nothing to create then. A folder that
    // already exists is not an error.
    if (!folder.empty()) {
        fs::create_directories(folder, error);
        if (error) {
            return 0;
        }
    }
    std::string old;
    const FileRead read = ReadWholeFile(target, old);
    // Only this result stops the write. Otherwise the work goes on with what is in old; when that
    // is empty there are no lines, and the new file begins with the section header.
    if (read == FileRead::Failed) {
        return 0; // rewriting a file we cannot read would lose what it holds
    }

    std::string_view oldText = old;
    const bool byteOrderMark = SkipByteOrderMark(oldText);
    IniLines ini = SplitLines(oldText);
    for (std::size_t i = 0; i < writable; ++i) {
        // Each call searches the lines afresh, because the one before may have inserted some. If a
        // key occurs twice among the entries, the later value therefore replaces the earlier one.
        SetEntry(ini.lines, section, entries[i]);
    }
    // Every line gets the same ending, including a last line that had none. Without any CR LF in
    // the old text, lone CRs become LF.
    const std::string_view newline = ini.crlf ? "\r\n" : "\n";
    // The mark was cut off before splitting, so it is put back here for a file that had one.
    std::string bytes(byteOrderMark ? ByteOrderMark : std::string_view());
    for (const std::string& line : ini.lines) {
        bytes += line;
        bytes += newline;
    }
    if (!ReplaceFileAtomically(target, bytes)) {
        return 0;
    }
    return firstFailed;
}

bool WriteProfileString(const std::string& path, std::string_view section, std::string_view key,
                        std::string_view value) {
    // The negation asks whether an index is present, not whether it is zero: a failure of this
    // single entry returns index 0, which still gives false.
    return !WriteProfileStrings(path, section, {{std::string(key), std::string(value)}});
}

} // namespace tabrix
