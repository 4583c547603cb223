// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/qt/PdfPageSplit.h"

#include <algorithm>
#include <charconv>
#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <map>

namespace tabrix {

namespace {

// The six white-space characters of PDF, the null byte among them.
bool IsWhite(char c) {
    return c == ' ' || c == '\n' || c == '\r' || c == '\t' || c == '\f' || c == '\0';
}

bool IsDelimiter(char c) {
    return IsWhite(c) || c == '(' || c == ')' || c == '<' || c == '>' || c == '[' || c == ']' ||
           c == '{' || c == '}' || c == '/' || c == '%';
}

bool IsDigit(char c) {
    return c >= '0' && c <= '9';
}

// Reads decimal digits at `at` and moves `at` past them. Without a digit there, or when the value
// overflows, it gives nothing and leaves `at` alone. Neither a sign nor leading white space is
// accepted, so callers skip white space first; `at` must not lie past the end of `text`.
std::optional<std::size_t> ReadNumber(std::string_view text, std::size_t& at) {
    std::size_t value = 0;
    const char* begin = text.data() + at;
    const auto [end, error] = std::from_chars(begin, text.data() + text.size(), value);
    if (error != std::errc() || end == begin) {
        return std::nullopt;
    }
    at += static_cast<std::size_t>(end - begin);
    return value;
}

void SkipWhite(std::string_view text, std::size_t& at) {
    while (at < text.size() && IsWhite(text[at])) {
        ++at;
    }
}

// The end of the string that begins at `at` (an opening parenthesis): balanced parentheses,
// a backslash escaping the byte after it.
std::optional<std::size_t> StringEnd(std::string_view text, std::size_t at) {
    int depth = 0;
    for (; at < text.size(); ++at) {
        if (text[at] == '\\') {
            // Together with the loop's own step this passes both bytes, so "\)" does not close the
            // string and "\\" does not escape what follows it.
            ++at;
        } else if (text[at] == '(') {
            ++depth;
        } else if (text[at] == ')' && --depth == 0) {
            return at + 1;
        }
    }
    return std::nullopt;
}

// Calls `found(start, end, number)` for each reference "N 0 R" in `text` outside its
// strings; false when a string does not end.
template <class Found> bool EachReference(std::string_view text, Found found) {
    for (std::size_t at = 0; at < text.size();) {
        const char c = text[at];
        if (c == '(') {
            const std::optional<std::size_t> end = StringEnd(text, at);
            if (!end) {
                return false;
            }
            // Strings are jumped over whole, so a title that reads "1 0 R" is not taken for a
            // reference.
            at = *end;
            continue;
        }
        // A digit counts only at the start of a word: the 1 of "/F1" belongs to a name.
        if (!IsDigit(c) || (at > 0 && !IsDelimiter(text[at - 1]))) {
            ++at;
            continue;
        }
        const std::size_t start = at;
        std::size_t p = at;
        const std::optional<std::size_t> number = ReadNumber(text, p);
        std::size_t afterNumber = p;
        SkipWhite(text, p);
        std::size_t generationAt = p;
        // For "12 0 R" `p` passes 12, then 0, and the lambda accepts the R and leaves `p` just
        // after it. White space is required between the parts, and the R must end its word, so "1
        // 0 RG" is no reference. Any generation number is accepted, though what is written back
        // has generation 0.
        const bool isReference = number && p > afterNumber && ReadNumber(text, p).has_value() &&
                                 p > generationAt && [&] {
                                     std::size_t q = p;
                                     SkipWhite(text, q);
                                     if (q == p || q >= text.size() || text[q] != 'R' ||
                                         (q + 1 < text.size() && !IsDelimiter(text[q + 1]))) {
                                         return false;
                                     }
                                     p = q + 1;
                                     return true;
                                 }();
        if (isReference) {
            found(start, p, *number);
            at = p;
        } else {
            // Only the first number is passed over, since the next one may begin a reference: in
            // "1 12 0 R" the try at 1 fails and the try at 12 succeeds.
            at = afterNumber;
        }
    }
    return true;
}

// One object of the file: the text whose references are renumbered (a dictionary, an
// array, a number) and the bytes copied as they are (a stream's data with its keywords, and
// the closing "endobj").
struct PdfObject {
    // Both views point into the bytes of the whole file, so copying an object copies no data, and
    // those bytes must outlive it.
    std::string_view text;
    std::string_view verbatim;
    std::size_t offset = 0;
};

// Finds objects through the cross-reference table instead of parsing the file from its start. It
// keeps views of the bytes it was given and does not own them. `Read` must have succeeded before
// the other members are of use, as it fills the offsets and the trailer they work from.
class PdfFile {
  public:
    explicit PdfFile(std::string_view pdf) : pdf_(pdf) {}

    bool Read() {
        // Searched from the end, because the closing keyword is the one that counts and the same
        // word could occur in the data before it.
        const std::size_t startxref = pdf_.rfind("startxref");
        if (startxref == std::string_view::npos) {
            return false;
        }
        std::size_t at = startxref + 9;
        SkipWhite(pdf_, at);
        const std::optional<std::size_t> xref = ReadNumber(pdf_, at);
        if (!xref || *xref >= pdf_.size() || pdf_.substr(*xref, 4) != "xref") {
            return false;
        }
        at = *xref + 4;
        SkipWhite(pdf_, at);
        const std::optional<std::size_t> first = ReadNumber(pdf_, at);
        SkipWhite(pdf_, at);
        const std::optional<std::size_t> count = ReadNumber(pdf_, at);
        SkipWhite(pdf_, at);
        // A table is accepted only when it starts at object 0 and has room for all its entries of
        // 20 bytes each.
        if (!first || *first != 0 || !count || at + *count * 20 > pdf_.size()) {
            return false;
        }
        offsets_.assign(*count, 0);
        for (std::size_t i = 0; i < *count; ++i, at += 20) {
            std::size_t p = at;
            const std::optional<std::size_t> offset = ReadNumber(pdf_, p);
            if (!offset || at + 17 >= pdf_.size()) {
                return false;
            }
            // An entry is ten digits of offset, a space, five of generation, a space and a letter,
            // which puts the letter at 10 + 1 + 5 + 1 = 17. Entries not marked 'n' keep offset 0,
            // which `Object` takes as absent.
            if (pdf_[at + 17] == 'n') {
                offsets_[i] = *offset;
            }
        }
        trailer_ = pdf_.substr(at);
        return true;
    }

    std::size_t Count() const { return offsets_.size(); }

    // The object `number`; nothing when it is not where the table says, or malformed.
    std::optional<PdfObject> Object(std::size_t number) {
        // Objects shared by several pages, such as fonts, are parsed once and then served from the
        // map.
        if (const auto known = objects_.find(number); known != objects_.end()) {
            return known->second;
        }
        if (number == 0 || number >= offsets_.size() || offsets_[number] == 0) {
            return std::nullopt;
        }
        std::size_t at = offsets_[number];
        // The object must begin with its own number; this catches a table whose offsets do not
        // match the file. A failed read compares unequal too.
        if (ReadNumber(pdf_, at) != number) {
            return std::nullopt;
        }
        SkipWhite(pdf_, at);
        if (!ReadNumber(pdf_, at)) {
            return std::nullopt;
        }
        SkipWhite(pdf_, at);
        if (pdf_.substr(at, 3) != "obj") {
            return std::nullopt;
        }
        at += 3;
        SkipWhite(pdf_, at);
        PdfObject object;
        object.offset = offsets_[number];
        const std::size_t textStart = at;
        if (pdf_.substr(at, 2) == "<<") {
            const std::optional<std::size_t> end = DictionaryEnd(at);
            if (!end) {
                return std::nullopt;
            }
            std::size_t after = *end;
            SkipWhite(pdf_, after);
            if (pdf_.substr(after, 6) == "stream") {
                const std::string_view dictionary = pdf_.substr(textStart, *end - textStart);
                // The data is measured by its length and not by looking for "endstream", as binary
                // data may contain that word.
                const std::optional<std::size_t> length = StreamLength(dictionary);
                std::size_t data = after + 6;
                if (pdf_.substr(data, 2) == "\r\n") {
                    data += 2;
                } else if (data < pdf_.size() && pdf_[data] == '\n') {
                    data += 1;
                } else {
                    return std::nullopt;
                }
                if (!length || data + *length > pdf_.size()) {
                    return std::nullopt;
                }
                // The search starts behind the data, and "endstream" must stand before the
                // "endobj" found, so a length that runs past the real end of the stream is not
                // accepted merely because a later object closes.
                const std::size_t close = pdf_.find("endobj", data + *length);
                if (close == std::string_view::npos ||
                    pdf_.substr(data + *length, close - (data + *length)).find("endstream") ==
                        std::string_view::npos) {
                    return std::nullopt;
                }
                object.text = dictionary;
                // Starts right after the dictionary, so the "stream" keyword, the data and
                // "endobj" are copied untouched and digits in the data are never taken for
                // references.
                object.verbatim = pdf_.substr(*end, close + 6 - *end);
                objects_[number] = object;
                return object;
            }
        }
        // A dictionary without a stream also comes here: all up to "endobj" is text whose
        // references are renumbered.
        const std::size_t close = pdf_.find("endobj", textStart);
        if (close == std::string_view::npos) {
            return std::nullopt;
        }
        object.text = pdf_.substr(textStart, close - textStart);
        object.verbatim = pdf_.substr(close, 6);
        objects_[number] = object;
        return object;
    }

    // The object a key of the trailer names ("/Root").
    std::optional<std::size_t> TrailerReference(std::string_view key) const {
        return ReferenceAfter(trailer_, key);
    }

    std::string_view Header() const {
        // The header is what precedes the lowest object in use. The table is ordered by number,
        // not by position, so every offset is compared.
        std::size_t first = pdf_.size();
        for (const std::size_t offset : offsets_) {
            if (offset != 0) {
                first = std::min(first, offset);
            }
        }
        return pdf_.substr(0, first);
    }

    // Looks at the first place `key` occurs. A direct value gives nothing: "/Length 42 >>" has no
    // second number, which is how `StreamLength` tells it from "/Length 7 0 R".
    static std::optional<std::size_t> ReferenceAfter(std::string_view text, std::string_view key) {
        const std::size_t found = text.find(key);
        if (found == std::string_view::npos) {
            return std::nullopt;
        }
        std::size_t at = found + key.size();
        SkipWhite(text, at);
        const std::optional<std::size_t> number = ReadNumber(text, at);
        SkipWhite(text, at);
        if (!number || !ReadNumber(text, at)) {
            return std::nullopt;
        }
        SkipWhite(text, at);
        if (at >= text.size() || text[at] != 'R') {
            return std::nullopt;
        }
        return number;
    }

  private:
    std::optional<std::size_t> DictionaryEnd(std::size_t at) const {
        int depth = 0;
        while (at < pdf_.size()) {
            // Strings are skipped so that a ">>" inside one does not close the dictionary.
            if (pdf_[at] == '(') {
                const std::optional<std::size_t> end = StringEnd(pdf_, at);
                if (!end) {
                    return std::nullopt;
                }
                at = *end;
            } else if (pdf_.substr(at, 2) == "<<") {
                ++depth;
                at += 2;
            } else if (pdf_.substr(at, 2) == ">>") {
                at += 2;
                // Depth tells the outer end from inner ones: in "<< /A << >> >>" the first ">>"
                // brings it from 2 to 1, the second to 0.
                if (--depth == 0) {
                    return at;
                }
            } else {
                ++at;
            }
        }
        return std::nullopt;
    }

    // A stream's /Length: a number, or a reference to an object holding one.
    std::optional<std::size_t> StreamLength(std::string_view dictionary) {
        std::size_t found = dictionary.find("/Length");
        while (found != std::string_view::npos && found + 7 < dictionary.size() &&
               !IsDelimiter(dictionary[found + 7])) {
            found = dictionary.find("/Length", found + 7); // "/Length1" is another key
        }
        if (found == std::string_view::npos || found + 7 >= dictionary.size()) {
            return std::nullopt;
        }
        // Cut at the key just found, so the lookup below meets "/Length" itself and not a
        // "/Length1" standing before it.
        const std::string_view value = dictionary.substr(found);
        if (const std::optional<std::size_t> reference = ReferenceAfter(value, "/Length")) {
            const std::optional<PdfObject> holder = Object(*reference);
            if (!holder) {
                return std::nullopt;
            }
            std::size_t at = 0;
            SkipWhite(holder->text, at);
            // The holder's text is the bare number, as in "7 0 obj 1234 endobj".
            return ReadNumber(holder->text, at);
        }
        std::size_t at = 7;
        SkipWhite(value, at);
        return ReadNumber(value, at);
    }

    std::string_view pdf_;
    std::vector<std::size_t> offsets_;
    std::string_view trailer_;
    std::map<std::size_t, PdfObject> objects_;
};

// `text` with each reference renumbered through `numberOf`.
std::string Renumbered(std::string_view text, const std::map<std::size_t, std::size_t>& numberOf) {
    std::string out;
    out.reserve(text.size() + 16);
    std::size_t copied = 0;
    EachReference(text, [&](std::size_t start, std::size_t end, std::size_t number) {
        const auto mapped = numberOf.find(number);
        out.append(text.substr(copied, start - copied));
        // A reference to an object that is not taken along, as the catalog may hold, becomes "0 0
        // R". Object 0 is always free, and a PDF reader takes a reference to a free object as
        // null.
        out += std::to_string(mapped == numberOf.end() ? 0 : mapped->second);
        out += " 0 R";
        // `copied` marks how far the source has been used: with 12 mapped to 4, "/Font 12 0 R /X"
        // gives "/Font ", then "4 0 R", then the rest.
        copied = end;
    });
    out.append(text.substr(copied));
    return out;
}

// The document information `info` with its title replaced by `title`.
std::string WithTitle(std::string_view info, const std::string* title) {
    const std::size_t key = info.find("/Title");
    if (title == nullptr || key == std::string_view::npos) {
        return std::string(info);
    }
    std::size_t at = key + 6;
    SkipWhite(info, at);
    const std::optional<std::size_t> end =
        at < info.size() && info[at] == '(' ? StringEnd(info, at) : std::nullopt;
    // A title not written in parentheses is left as it is.
    if (!end) {
        return std::string(info);
    }
    std::string out(info.substr(0, at));
    // `title` goes in as it stands, so it must bring its own parentheses and escapes.
    out += *title;
    out.append(info.substr(*end));
    return out;
}

} // namespace

std::string PdfUnicodeString(const std::u16string& text) {
    if (text.empty()) {
        return "()";
    }
    std::string out = "(\xfe\xff";
    for (const char16_t unit : text) {
        // Escaping goes by byte, not by character, since either half of a unit may equal a
        // delimiter: U+2829 has the bytes 28 29 and is written as 5C 28 5C 29.
        for (const char part : {static_cast<char>(unit >> 8), static_cast<char>(unit & 0xff)}) {
            if (part == '(' || part == ')' || part == '\\') {
                out += '\\';
            }
            out += part;
        }
    }
    out += ')';
    return out;
}

std::optional<std::vector<std::string>> SplitPdfPages(std::string_view pdf,
                                                      const std::vector<std::string>& titles) {
    PdfFile file(pdf);
    if (!file.Read()) {
        return std::nullopt;
    }
    // A missing key becomes 0, a number `Object` never finds, so the checks below cover it as
    // well.
    const std::size_t rootNumber = file.TrailerReference("/Root").value_or(0);
    const std::size_t infoObject = file.TrailerReference("/Info").value_or(0);
    const std::optional<PdfObject> catalog = file.Object(rootNumber);
    if (!catalog) {
        return std::nullopt;
    }
    const std::size_t treeNumber = PdfFile::ReferenceAfter(catalog->text, "/Pages").value_or(0);
    const std::optional<PdfObject> pages = file.Object(treeNumber);
    const std::optional<PdfObject> info = file.Object(infoObject);
    if (!pages || !info) {
        return std::nullopt;
    }
    const std::size_t kidsAt = pages->text.find("/Kids");
    const std::size_t kidsEnd = pages->text.find(']', kidsAt);
    if (kidsAt == std::string_view::npos || kidsEnd == std::string_view::npos) {
        return std::nullopt;
    }
    std::vector<std::size_t> kids;
    // The order of the references in "/Kids" is the page order, which ties page i to `titles[i]`
    // and to the i-th result.
    EachReference(pages->text.substr(kidsAt, kidsEnd - kidsAt),
                  [&](std::size_t, std::size_t, std::size_t number) { kids.push_back(number); });

    std::vector<std::string> files;
    files.reserve(kids.size());
    for (std::size_t page = 0; page < kids.size(); ++page) {
        // The page's objects: all it reaches but the tree and the document's own.
        std::map<std::size_t, std::size_t> numberOf{
            {infoObject, 1}, {rootNumber, 2}, {treeNumber, 3}};
        std::vector<std::pair<std::size_t, PdfObject>> used;
        // The walk begins at the page and follows references with a stack instead of recursion, so
        // a long chain of objects costs no call depth.
        std::vector<std::size_t> pending{kids[page]};
        std::map<std::size_t, bool> seen{{kids[page], true}};
        while (!pending.empty()) {
            const std::size_t number = pending.back();
            pending.pop_back();
            const std::optional<PdfObject> object = file.Object(number);
            if (!object) {
                // One object that cannot be read gives up the whole split, not just this page.
                return std::nullopt;
            }
            used.emplace_back(number, *object);
            const bool ended =
                EachReference(object->text, [&](std::size_t, std::size_t, std::size_t next) {
                    // Numbers already in `numberOf` are the information, catalog and tree.
                    // Stopping there matters: the page's "/Parent" leads to the tree, whose kids
                    // would bring in every other page.
                    if (numberOf.count(next) == 0 && !seen[next]) {
                        // Marked when queued, not when read, so an object named twice before its
                        // turn is still written once.
                        seen[next] = true;
                        pending.push_back(next);
                    }
                });
            if (!ended) {
                return std::nullopt;
            }
        }
        // Puts the objects back in the order of the source file, as the stack yields them in
        // another.
        std::sort(used.begin(), used.end(),
                  [](const auto& x, const auto& y) { return x.second.offset < y.second.offset; });
        for (const auto& [number, object] : used) {
            // Taken before the assignment, which makes the map grow. The map starts with 1 to 3,
            // so five used objects get the numbers 4 to 8.
            const std::size_t next = numberOf.size() + 1;
            numberOf[number] = next;
        }
        const std::size_t pageNumber = numberOf[kids[page]];

        std::string out(file.Header());
        // Indexed by object number; slot 0 stands for the free entry that heads the table.
        std::vector<std::size_t> offsets(numberOf.size() + 1, 0);
        auto put = [&](std::size_t number, std::string_view text, std::string_view verbatim) {
            // Recorded before the number is written, as a table entry must point at the first
            // digit of "N 0 obj".
            offsets[number] = out.size();
            out += std::to_string(number);
            out += " 0 obj\n";
            out += Renumbered(text, numberOf);
            // Stream data is copied byte for byte, so its length stays right; a length held in
            // another object was reached by the walk and comes along.
            out.append(verbatim);
            out += '\n';
        };
        put(1, WithTitle(info->text, page < titles.size() ? &titles[page] : nullptr),
            info->verbatim);
        put(2, catalog->text, catalog->verbatim);
        // The tree of the one page, with the keys of the whole file's but its kids and count.
        const std::size_t countAt = pages->text.find("/Count", kidsEnd);
        if (countAt == std::string_view::npos) {
            return std::nullopt;
        }
        std::size_t countEnd = countAt + 6;
        SkipWhite(pages->text, countEnd);
        // Called only to move `countEnd` past the old number: "/Count 12" is left out whole and
        // "/Count 1" put in its place.
        ReadNumber(pages->text, countEnd);
        std::string tree(pages->text.substr(0, kidsAt));
        tree += "/Kids \n[\n" + std::to_string(pageNumber) + " 0 R\n]";
        tree.append(pages->text.substr(kidsEnd + 1, countAt - kidsEnd - 1));
        tree += "/Count 1";
        tree.append(pages->text.substr(countEnd));
        // Object 3 is written by hand because its kids and count are new; its offset must be
        // recorded here as `put` does for the others.
        offsets[3] = out.size();
        out += "3 0 obj\n";
        out += tree;
        out.append(pages->verbatim);
        out += '\n';
        for (const auto& [number, object] : used) {
            put(numberOf[number], object.text, object.verbatim);
        }
        const std::size_t xref = out.size();
        out += "xref\n0 " + std::to_string(offsets.size()) + "\n0000000000 65535 f \n";
        char entry[32];
        for (std::size_t i = 1; i < offsets.size(); ++i) {
            // Each entry must be exactly 20 bytes, the space before the line end included, as
            // readers find entries by multiplying: offset 15 becomes "0000000015 00000 n \n".
            std::snprintf(entry, sizeof entry, "%010zu 00000 n \n", offsets[i]);
            out += entry;
        }
        // "/Size" is the highest object number plus one. With objects 1 to 8 `offsets` has nine
        // slots, so its size is the value needed here and in the table's head.
        out += "trailer\n<<\n/Size " + std::to_string(offsets.size()) +
               " \n/Info 1 0 R\n/Root 2 0 R\n>>\nstartxref\n" + std::to_string(xref) + " \n%%EOF\n";
        files.push_back(std::move(out));
    }
    return files;
}

} // namespace tabrix
