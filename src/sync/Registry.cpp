// SPDX-License-Identifier: GPL-3.0-or-later
#include "sync/Registry.h"

#include "platform/AsciiText.h"
#include "platform/File.h"
#include "platform/Paths.h"

#include <cstdio>

namespace tabrix {

namespace {

constexpr std::string_view Utf8Bom = "\xEF\xBB\xBF";

// One line as offsets into the whole text. Offsets rather than copies let SetRegistryDword replace
// or insert at the exact place and leave the other bytes alone.
struct Line {
    std::size_t begin;
    std::size_t contentEnd; // before the CR LF or LF
    std::size_t next;       // where the following line begins
};

// For "a\r\nb" at 0 this gives begin 0, contentEnd 1 and next 3. A last line without a line feed
// has the text's size as next, which ends the callers' loops.
Line LineAt(std::string_view text, std::size_t pos) {
    const std::size_t lf = text.find('\n', pos);
    const std::size_t end = lf == std::string_view::npos ? text.size() : lf;
    std::size_t contentEnd = end;
    // The comparison with pos keeps an empty line from looking at the byte before it.
    if (contentEnd > pos && text[contentEnd - 1] == '\r') {
        --contentEnd;
    }
    return {pos, contentEnd, lf == std::string_view::npos ? text.size() : lf + 1};
}

std::string_view Content(std::string_view text, const Line& line) {
    return text.substr(line.begin, line.contentEnd - line.begin);
}

bool StartsWithNoCase(std::string_view s, std::string_view prefix) {
    return s.size() >= prefix.size() && EqualsIgnoringAsciiCase(s.substr(0, prefix.size()), prefix);
}

bool IsHexDigit(char c) {
    return (c >= '0' && c <= '9') || (c >= 'a' && c <= 'f') || (c >= 'A' && c <= 'F');
}

// Takes only characters that IsHexDigit accepts; 'F' becomes 'f' and gives 5 + 10 = 15.
unsigned HexValue(char c) {
    if (c >= '0' && c <= '9') {
        return static_cast<unsigned>(c - '0');
    }
    return static_cast<unsigned>(LowerAscii(c) - 'a' + 10);
}

// A quoted text starting at s[pos] == '"'. Only \\ and \" are escapes; any other backslash
// does not fit the format. Returns the position after the closing quote.
std::optional<std::size_t> ParseQuoted(std::string_view s, std::size_t pos, std::string& out) {
    out.clear();
    for (std::size_t i = pos + 1; i < s.size(); ++i) {
        const char c = s[i];
        if (c == '"') {
            return i + 1;
        }
        if (c == '\\') {
            // A backslash at the end of the line fails too, so a quoted text cannot run on into
            // the next line.
            if (i + 1 >= s.size() || (s[i + 1] != '\\' && s[i + 1] != '"')) {
                return std::nullopt;
            }
            // Stepping over the escaped character here keeps an escaped quote from ending the
            // text.
            out += s[++i];
        } else {
            out += c;
        }
    }
    return std::nullopt;
}

// The reverse of ParseQuoted: what it writes is read back as the same text, provided that it holds
// no line feed.
std::string Quote(std::string_view s) {
    std::string out = "\"";
    for (char c : s) {
        if (c == '\\' || c == '"') {
            out += '\\';
        }
        out += c;
    }
    out += '"';
    return out;
}

// The bytes of a hex value line: pairs of digits, commas and blanks, and a final backslash
// when the value goes on in the next line.
bool IsHexList(std::string_view s, bool& continues) {
    s = TrimBlanks(s);
    // Blanks are trimmed first, so a backslash followed by blanks still continues the value.
    continues = !s.empty() && s.back() == '\\';
    if (continues) {
        s.remove_suffix(1);
    }
    // Only the kind of character is checked, not the pairing of digits. An empty list passes.
    for (char c : s) {
        if (!IsHexDigit(c) && c != ',' && !IsBlank(c)) {
            return false;
        }
    }
    return true;
}

// Apart from blanks around it, the header must match exactly, including case.
bool IsHeader(std::string_view line) {
    line = TrimBlanks(line);
    return line == "REGEDIT4" || line == "Windows Registry Editor Version 5.00";
}

// Parses the value that begins in `first`; on success fills `value` and returns the last
// line it takes.
std::optional<Line> ParseValue(std::string_view text, const Line& first, RegistryValue& value) {
    const std::string_view line = Content(text, first);
    std::size_t pos = 0;
    while (pos < line.size() && IsBlank(line[pos])) {
        ++pos;
    }
    // A bare @ stands for the key's default value, which is kept under an empty name;
    // SetRegistryDword turns an empty name back into @.
    if (pos < line.size() && line[pos] == '@') {
        value.name.clear();
        ++pos;
    } else if (pos < line.size() && line[pos] == '"') {
        const auto after = ParseQuoted(line, pos, value.name);
        if (!after) {
            return std::nullopt;
        }
        pos = *after;
    } else {
        return std::nullopt;
    }
    while (pos < line.size() && IsBlank(line[pos])) {
        ++pos;
    }
    if (pos >= line.size() || line[pos] != '=') {
        return std::nullopt;
    }
    ++pos;
    while (pos < line.size() && IsBlank(line[pos])) {
        ++pos;
    }
    const std::string_view data = line.substr(pos);

    if (!data.empty() && data.front() == '"') {
        const auto after = ParseQuoted(data, 0, value.text);
        // Only blanks may follow the closing quote; even a comment there makes the value
        // unreadable.
        if (!after || !TrimBlanks(data.substr(*after)).empty()) {
            return std::nullopt;
        }
        value.type = RegistryValue::Type::String;
        return first;
    }
    if (StartsWithNoCase(data, "dword:")) {
        const std::string_view digits = TrimBlanks(data.substr(6));
        // Eight hex digits fill 32 bits exactly, so the shifts below lose nothing. Fewer digits
        // are accepted.
        if (digits.empty() || digits.size() > 8) {
            return std::nullopt;
        }
        std::uint32_t number = 0;
        for (char c : digits) {
            if (!IsHexDigit(c)) {
                return std::nullopt;
            }
            // For "1f" the number goes from 0 to 1 and then to 1 * 16 + 15 = 31.
            number = number << 4 | HexValue(c);
        }
        value.type = RegistryValue::Type::Dword;
        value.dword = number;
        return first;
    }
    if (StartsWithNoCase(data, "hex")) {
        std::size_t colon = 3;
        // The type number in brackets is optional, but when the bracket is there it must hold at
        // least one hex digit: "hex(2):" passes and "hex():" does not.
        if (colon < data.size() && data[colon] == '(') {
            const std::size_t close = data.find(')', colon);
            if (close == std::string_view::npos || close == colon + 1) {
                return std::nullopt;
            }
            for (std::size_t i = colon + 1; i < close; ++i) {
                if (!IsHexDigit(data[i])) {
                    return std::nullopt;
                }
            }
            colon = close + 1;
        }
        if (colon >= data.size() || data[colon] != ':') {
            return std::nullopt;
        }
        bool continues = false;
        if (!IsHexList(data.substr(colon + 1), continues)) {
            return std::nullopt;
        }
        // Follows the value as long as its lines end in a backslash. The line returned is the last
        // one taken, so that replacing the value later removes its continuation lines as well. A
        // blank line counts as an empty list without a backslash and ends the value.
        Line last = first;
        while (continues) {
            if (last.next >= text.size()) {
                return std::nullopt; // the file ends inside the value
            }
            last = LineAt(text, last.next);
            if (!IsHexList(Content(text, last), continues)) {
                return std::nullopt;
            }
        }
        // The bytes are checked but not decoded. The value can still be found and replaced, while
        // QueryString refuses it for its type.
        value.type = RegistryValue::Type::Other;
        return last;
    }
    return std::nullopt;
}

// The first line break decides for the whole text; a text without one gets LF.
std::string LineBreakOf(std::string_view text) {
    const std::size_t lf = text.find('\n');
    return (lf != std::string_view::npos && lf > 0 && text[lf - 1] == '\r') ? "\r\n" : "\n";
}

std::string Dword8(std::uint32_t value) {
    // Eight digits and the terminating NUL; 31 is written as "0000001f".
    char digits[9];
    std::snprintf(digits, sizeof digits, "%08x", static_cast<unsigned>(value));
    return digits;
}

} // namespace

// Reads line by line up to the first line that does not fit the format. What came before it is
// kept, and wellFormedEnd marks where that line begins. Only a text read to its end is marked
// complete.
RegistryContents ParseRegistryText(std::string_view text) {
    RegistryContents contents;
    // A byte order mark is stepped over, not removed, so all offsets still count from the start of
    // the text.
    std::size_t pos = text.substr(0, Utf8Bom.size()) == Utf8Bom ? Utf8Bom.size() : 0;
    const Line header = LineAt(text, pos);
    if (!IsHeader(Content(text, header))) {
        // With no sections no key exists, so SetRegistryDword refuses such a text and does not
        // edit it.
        return contents; // not a registry file at all: nothing of it counts
    }
    pos = header.next;
    int section = -1;
    while (pos < text.size()) {
        const Line line = LineAt(text, pos);
        const std::string_view content = TrimBlanks(Content(text, line));
        if (content.empty() || content.front() == ';') {
            pos = line.next;
            continue;
        }
        if (content.front() == '[') {
            // "[-key]" deletes a key when a file is imported; it has no place in a file
            // that holds the registry itself.
            if (content.size() < 3 || content.back() != ']' || content[1] == '-') {
                contents.wellFormedEnd = line.begin;
                return contents;
            }
            // The insertion point starts at the end of the header line, so that the first value of
            // an empty section goes right below it.
            contents.sections.push_back(
                {std::string(content.substr(1, content.size() - 2)), line.contentEnd});
            section = static_cast<int>(contents.sections.size()) - 1;
            pos = line.next;
            continue;
        }
        RegistryValue value;
        // A value ahead of the first section belongs to no key and ends the reading like any other
        // unreadable line.
        const std::optional<Line> last = section < 0 ? std::nullopt : ParseValue(text, line, value);
        if (!last) {
            contents.wellFormedEnd = line.begin;
            return contents;
        }
        RegistrySection& owner = contents.sections[static_cast<std::size_t>(section)];
        value.key = owner.key;
        value.begin = line.begin;
        value.contentEnd = last->contentEnd;
        // Moves on with each value, so a new one lands right after the last value and ahead of
        // blank lines or comments that close the section.
        owner.appendAt = last->contentEnd;
        contents.values.push_back(std::move(value));
        pos = last->next;
    }
    contents.wellFormedEnd = text.size();
    contents.complete = true;
    return contents;
}

bool RegistryKeyExists(const RegistryContents& contents, std::string_view keyPath) {
    if (keyPath.empty()) {
        return false;
    }
    for (const RegistrySection& section : contents.sections) {
        // The match must end at a whole part of the path: "A\B" is found through "A\B\C" but not
        // through "A\BC". A key thus exists when only a subkey of it has a section.
        if (StartsWithNoCase(section.key, keyPath) &&
            (section.key.size() == keyPath.size() || section.key[keyPath.size()] == '\\')) {
            return true;
        }
    }
    return false;
}

const RegistryValue* FindRegistryValue(const RegistryContents& contents, std::string_view keyPath,
                                       std::string_view name) {
    const RegistryValue* found = nullptr;
    // The search goes on after a match, so of several values with the same key and name the last
    // one counts.
    for (const RegistryValue& value : contents.values) {
        if (EqualsIgnoringAsciiCase(value.key, keyPath) &&
            EqualsIgnoringAsciiCase(value.name, name)) {
            found = &value;
        }
    }
    return found;
}

// Returns the whole new text, or nothing when the key does not exist, since keys are not created
// from nothing. Three cases follow: the value is replaced, added to the key's section, or put into
// a new section.
std::optional<std::string> SetRegistryDword(std::string_view text, std::string_view keyPath,
                                            std::string_view name, std::uint32_t value) {
    // A line feed in a name or path would split the line and change the file's meaning.
    if (name.find('\n') != std::string_view::npos || keyPath.find('\n') != std::string_view::npos) {
        return std::nullopt;
    }
    const RegistryContents contents = ParseRegistryText(text);
    if (!RegistryKeyExists(contents, keyPath)) {
        return std::nullopt;
    }
    const std::string lineBreak = LineBreakOf(text);
    const std::string line =
        (name.empty() ? std::string("@") : Quote(name)) + "=dword:" + Dword8(value);
    std::string out(text);
    if (const RegistryValue* existing = FindRegistryValue(contents, keyPath, name)) {
        // The span covers all lines of the old value, whatever its type, but not its final line
        // break, which then ends the new line.
        out.replace(existing->begin, existing->contentEnd - existing->begin, line);
        return out;
    }
    const RegistrySection* section = nullptr;
    // When a key has several sections, the value goes into the last of them.
    for (const RegistrySection& candidate : contents.sections) {
        if (EqualsIgnoringAsciiCase(candidate.key, keyPath)) {
            section = &candidate;
        }
    }
    if (section) {
        // The insertion point lies before the line break of the line above, so the new line brings
        // its break in front and takes over the old one behind it.
        out.insert(section->appendAt, lineBreak + line);
        return out;
    }
    // The key exists only through its subkeys: it gets a section of its own, placed before
    // any part of the file that could not be read, so that it is read back.
    const std::size_t at = contents.wellFormedEnd;
    // A last line without its line feed is finished first; one that ends in a lone CR only
    // needs the LF, since a second CR would become part of that line.
    std::string block;
    if (at > 0 && text[at - 1] == '\r') {
        block = "\n";
    } else if (at > 0 && text[at - 1] != '\n') {
        block = lineBreak;
    }
    // The leading line break leaves an empty line between the new section and the text before it.
    block += lineBreak + "[" + std::string(keyPath) + "]" + lineBreak + line + lineBreak;
    out.insert(at, block);
    return out;
}

std::string Registry::DefaultFile() {
    return ConfigFolder() + "/registry.reg";
}

// The file is read afresh at each call and nothing is cached, so every query sees the file's
// current state.
std::optional<std::string> Registry::ReadText() const {
    std::string text;
    if (ReadWholeFile(filePath_, text) != FileRead::Read) {
        return std::nullopt;
    }
    return text;
}

std::optional<RegistryKey> Registry::OpenKey(std::string_view subKey,
                                             const RegistryKey* parent) const {
    // Without a parent the path starts at CurrentUserRoot. The key returned is only a path, not an
    // open handle, so later calls look it up again.
    std::string path = parent ? parent->Path() : std::string(CurrentUserRoot);
    path += '\\';
    path += subKey;
    const std::optional<std::string> text = ReadText();
    if (!text || !RegistryKeyExists(ParseRegistryText(*text), path)) {
        return std::nullopt;
    }
    return RegistryKey(std::move(path));
}

bool Registry::QueryString(const RegistryKey& key, std::string_view name, std::size_t bufferSize,
                           std::string& value) const {
    const std::optional<std::string> text = ReadText();
    if (!text) {
        return false;
    }
    const RegistryContents contents = ParseRegistryText(*text);
    const RegistryValue* found = FindRegistryValue(contents, key.Path(), name);
    // The added 1 is room for a terminating NUL: a buffer of 32 bytes takes a text of 31 bytes and
    // refuses one of 32. On failure `value` is left as it was.
    if (!found || found->type != RegistryValue::Type::String ||
        found->text.size() + 1 > bufferSize) {
        return false;
    }
    // The text ends at its first NUL, as it would for a reader of C strings; without one, find
    // gives npos and the whole text is taken.
    value = found->text.substr(0, found->text.find('\0'));
    return true;
}

bool Registry::SetDword(const RegistryKey& key, std::string_view name, std::uint32_t value) const {
    const std::optional<std::string> text = ReadText();
    if (!text) {
        return false;
    }
    const std::optional<std::string> updated = SetRegistryDword(*text, key.Path(), name, value);
    // When the file cannot be read or the key is missing, the result is false and nothing is
    // written. Otherwise the whole updated text replaces the file.
    return updated && ReplaceFileAtomically(WriteTargetOf(filePath_), *updated);
}

} // namespace tabrix
