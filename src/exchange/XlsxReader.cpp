// SPDX-License-Identifier: GPL-3.0-or-later
#include "exchange/NumberFormat.h"
#include "exchange/SpreadsheetReaders.h"
#include "exchange/XmlReader.h"

#include <charconv>
#include <cstdlib>
#include <map>
#include <vector>

namespace tabrix {

namespace {

// Parts are matched by their local names: the transitional and the strict namespaces of the
// format name the same elements.
std::string_view Local(std::string_view name) {
    // Cuts after the last bar, as "uri|sheet" gives "sheet". A name in no namespace has no bar and
    // comes back whole.
    const std::size_t bar = name.rfind('|');
    return bar == std::string_view::npos ? name : name.substr(bar + 1);
}

// An attribute by its local name; `relationship` for r:id, which lives in the namespace of
// relationships, not in none.
const char* Attribute(const char** attributes, std::string_view local, bool relationship = false) {
    // An attribute without a prefix belongs to no namespace in XML, so it arrives without a bar,
    // while r:id arrives as "uri|id". Asking for the one kind therefore never returns the other,
    // even when the local names are equal. The result points into the parser's array and must be
    // copied to outlast the callback.
    for (const char** a = attributes; a && *a; a += 2) {
        const std::string_view name = *a;
        const bool namespaced = name.find('|') != std::string_view::npos;
        if (Local(name) == local && namespaced == relationship &&
            (!relationship || name.find("relationships") != std::string_view::npos)) {
            return a[1];
        }
    }
    return nullptr;
}

// A part's name from a relationship's target, relative to the folder of the part that names it.
std::string ResolvePart(const std::string& folder, const std::string& target) {
    // A leading slash means the target counts from the root of the package, so the folder is
    // ignored. Otherwise "xl/" and "styles.xml" give "xl/styles.xml".
    std::string path = !target.empty() && target[0] == '/' ? target.substr(1) : folder + target;
    // "xl/worksheets/../sharedStrings.xml"
    std::vector<std::string> parts;
    std::size_t start = 0;
    // The bound includes path.size() so that the last part, which no slash ends, is taken too.
    // `start` then becomes size + 1 and the loop ends.
    while (start <= path.size()) {
        const std::size_t slash = std::min(path.find('/', start), path.size());
        const std::string part = path.substr(start, slash - start);
        // Steps back one folder, and at the root does nothing, so a result never begins with "..".
        if (part == "..") {
            if (!parts.empty()) {
                parts.pop_back();
            }
        } else if (!part.empty() && part != ".") {
            parts.push_back(part);
        }
        start = slash + 1;
    }
    std::string joined;
    for (const std::string& part : parts) {
        joined += (joined.empty() ? "" : "/") + part;
    }
    return joined;
}

// Keeps the closing slash, so that a name can be appended directly: "xl/workbook.xml" gives "xl/",
// and a part at the root gives an empty text.
std::string FolderOf(const std::string& part) {
    const std::size_t slash = part.rfind('/');
    return slash == std::string::npos ? "" : part.substr(0, slash + 1);
}

// Relationships lie in a _rels folder beside their part: "xl/workbook.xml" gives
// "xl/_rels/workbook.xml.rels".
std::string RelationshipsOf(const std::string& part) {
    return FolderOf(part) + "_rels/" + part.substr(FolderOf(part).size()) + ".rels";
}

// Text an .xlsx escapes as _xHHHH_ (control characters): back to the character.
std::string Unescaped(const std::string& text) {
    if (text.find("_x") == std::string::npos) {
        return text;
    }
    std::string out;
    for (std::size_t i = 0; i < text.size(); ++i) {
        // An escape takes seven characters, from `i` to `i` + 6. The length test comes before the
        // two look-ahead reads, so a text cut off inside an escape is copied as it stands.
        if (text[i] == '_' && i + 6 < text.size() && text[i + 1] == 'x' && text[i + 6] == '_') {
            unsigned code = 0;
            const auto [end, error] =
                std::from_chars(text.data() + i + 2, text.data() + i + 6, code, 16);
            // All four characters must be hexadecimal digits. In "_x12G4_" the conversion stops at
            // G, `end` falls short, and the text is kept literally.
            if (error == std::errc() && end == text.data() + i + 6) {
                if (code == '\r' && i + 7 < text.size() && text[i + 7] == '\n') {
                    // _x000D_ before a line feed: one line break
                } else if (code < 0x80) {
                    out += static_cast<char>(code);
                } else if (code < 0x800) {
                    // UTF-8 in two bytes: _x00E9_ becomes C3 A9.
                    out += static_cast<char>(0xC0 | (code >> 6));
                    out += static_cast<char>(0x80 | (code & 0x3F));
                } else {
                    // UTF-8 in three bytes, as four digits reach FFFF at most: _x20AC_ becomes E2
                    // 82 AC.
                    out += static_cast<char>(0xE0 | (code >> 12));
                    out += static_cast<char>(0x80 | ((code >> 6) & 0x3F));
                    out += static_cast<char>(0x80 | (code & 0x3F));
                }
                // With the loop's own step this passes all seven characters. What was decoded is
                // not looked at again, so "_x005F_x000D_" yields the literal text "_x000D_" and
                // not a carriage return.
                i += 6;
                continue;
            }
        }
        out += text[i];
    }
    return out;
}

struct Relationship {
    std::string type; // the last word of its type: officeDocument, worksheet, sharedStrings ...
    std::string target;
};

// Collects a .rels part into a map by relationship id, for ReadXlsxSheet to look up once parsing
// is over. An entry lacking its id, type or target is passed over, and a repeated id keeps the
// last one.
class RelationshipsHandler : public XmlHandler {
  public:
    void Start(std::string_view name, const char** attributes) override {
        if (Local(name) != "Relationship") {
            return;
        }
        const char* id = Attribute(attributes, "Id");
        const char* type = Attribute(attributes, "Type");
        const char* target = Attribute(attributes, "Target");
        if (id && type && target) {
            std::string kind = type;
            // Comparing only the last word makes transitional and strict type URIs equal. Without
            // a slash, rfind gives npos, and npos + 1 wraps to 0, which keeps the whole text.
            kind = kind.substr(kind.rfind('/') + 1);
            byId[id] = {kind, target};
        }
    }
    void End(std::string_view) override {}
    void Text(std::string_view) override {}
    std::map<std::string, Relationship> byId;
};

struct Workbook {
    // `names` and `ids` run in parallel in workbook order, so the index that ChooseSheet picks
    // from `names` also finds the sheet's relationship in `ids`.
    std::vector<std::string> names;
    std::vector<std::string> ids; // relationship of each sheet
    bool date1904 = false;
};

class WorkbookHandler : public XmlHandler {
  public:
    void Start(std::string_view name, const char** attributes) override {
        const std::string_view local = Local(name);
        if (local == "sheet") {
            const char* sheetName = Attribute(attributes, "name");
            const char* id = Attribute(attributes, "id", true);
            // Both lists grow for each sheet, with an empty text for a missing attribute, or their
            // indexes would drift apart.
            book.names.emplace_back(sheetName ? sheetName : "");
            book.ids.emplace_back(id ? id : "");
        } else if (local == "workbookPr") {
            const char* date1904 = Attribute(attributes, "date1904");
            // An XML boolean may be written "1" or "true". An absent attribute or another value
            // means that dates do not count from 1904.
            book.date1904 =
                date1904 && (std::string(date1904) == "1" || std::string(date1904) == "true");
        }
    }
    void End(std::string_view) override {}
    void Text(std::string_view) override {}
    Workbook book;
};

// The number format of each cell style (cellXfs) as a format code.
class StylesHandler : public XmlHandler {
  public:
    void Start(std::string_view name, const char** attributes) override {
        const std::string_view local = Local(name);
        if (local == "numFmt") {
            const char* id = Attribute(attributes, "numFmtId");
            const char* code = Attribute(attributes, "formatCode");
            if (id && code) {
                custom[std::atoi(id)] = code;
            }
        } else if (local == "cellXfs") {
            // <xf> elements also occur in cellStyleXfs. A cell's style number counts only those
            // inside cellXfs, so the others must not be collected.
            inCellXfs_ = true;
        } else if (local == "xf" && inCellXfs_) {
            const char* id = Attribute(attributes, "numFmtId");
            // Pushed even without a number format, as the position in `formatIds` is the style
            // number that cells refer to.
            formatIds.push_back(id ? std::atoi(id) : 0);
        }
    }
    void End(std::string_view name) override {
        if (Local(name) == "cellXfs") {
            inCellXfs_ = false;
        }
    }
    void Text(std::string_view) override {}

    // Goes from style to format id to code. A code declared in the file wins over the built-in one
    // of the same id, and a style beyond the list is read as format 0. Call it after the whole
    // styles part is parsed, when both containers are filled.
    std::string CodeOf(std::size_t style) const {
        const int id = style < formatIds.size() ? formatIds[style] : 0;
        const auto found = custom.find(id);
        return found != custom.end() ? found->second : std::string(BuiltinNumberFormat(id));
    }

    std::map<int, std::string> custom;
    std::vector<int> formatIds;

  private:
    bool inCellXfs_ = false;
};

// Rich text (<si>, <is>): the text of its <t> elements, less phonetic runs (<rPh>).
class RichText {
  public:
    void Start(std::string_view local) {
        if (local == "rPh") {
            // A depth rather than a flag, so that text counts again only when the outermost <rPh>
            // has closed.
            ++phonetic_;
        } else if (local == "t" && phonetic_ == 0) {
            inText_ = true;
        }
    }
    void End(std::string_view local) {
        if (local == "rPh") {
            --phonetic_;
        } else if (local == "t") {
            inText_ = false;
        }
    }
    void Text(std::string_view text) {
        if (inText_) {
            SheetCells::AppendKept(text_, text);
        }
    }
    std::string Take() {
        // Unescaping waits until the whole text is gathered, because the parser may deliver one
        // text in several pieces and cut an escape in two. Clearing `text_` readies the object for
        // the next item.
        std::string taken = Unescaped(text_);
        text_.clear();
        return taken;
    }

  private:
    int phonetic_ = 0;
    bool inText_ = false;
    std::string text_;
};

// Gathers the shared strings, one per <si>, in file order. Only what lies inside an <si> reaches
// RichText, which joins the runs of an item into one string.
class SharedStringsHandler : public XmlHandler {
  public:
    void Start(std::string_view name, const char**) override {
        const std::string_view local = Local(name);
        if (local == "si") {
            inItem_ = true;
        } else if (inItem_) {
            text_.Start(local);
        }
    }
    void End(std::string_view name) override {
        const std::string_view local = Local(name);
        if (local == "si") {
            // An item without text is stored too: cells refer to strings by position, so skipping
            // one would shift all that follow.
            strings.push_back(text_.Take());
            inItem_ = false;
            // Set by string 2000001. Finished() then ends the parse without an error, so the
            // caller must look at `tooMany` itself.
            tooMany = strings.size() > MaxStrings;
        } else if (inItem_) {
            text_.End(local);
        }
    }
    void Text(std::string_view text) override {
        if (inItem_) {
            text_.Text(text);
        }
    }
    bool Finished() const override { return tooMany; }

    // More than the cells of the largest table, with room for strings no cell uses.
    static constexpr std::size_t MaxStrings = 2000000;
    std::vector<std::string> strings;
    bool tooMany = false;

  private:
    bool inItem_ = false;
    RichText text_;
};

// "BC12" to column 54 (from 0) and row 11 (from 0); false for anything else.
bool ParseReference(const char* reference, std::int64_t& column, std::int64_t& row) {
    // The letters are digits of a base 26 that starts at 1, not 0: B is 2 and C is 3, so "BC" is 2
    // * 26 + 3 = 55, less 1 gives column 54.
    std::int64_t c = 0;
    std::int64_t r = 0;
    const char* p = reference;
    // The bound keeps a long run of letters from overflowing. The loop then stops early, the
    // remaining letter is no digit, and the reference is refused below.
    while (*p >= 'A' && *p <= 'Z' && c < 100000) {
        c = c * 26 + (*p++ - 'A' + 1);
    }
    while (*p >= '0' && *p <= '9' && r < 100000000) {
        r = r * 10 + (*p++ - '0');
    }
    // Refuses leftover characters, a missing column, and a missing or zero row. `column` and `row`
    // are left untouched in that case.
    if (*p != '\0' || c == 0 || r == 0) {
        return false;
    }
    column = c - 1;
    row = r - 1;
    return true;
}

// Turns the elements of a sheet part into calls of SheetCells::Put. <row> and <c> set the
// position, type and style, the text of <v> or <is> is gathered in between, and the closing </c>
// converts it with Shown() and hands it over.
class SheetHandler : public XmlHandler {
  public:
    // Keeps references, so the strings, styles and cells must outlive the handler, and the first
    // two must be filled before the sheet is parsed.
    SheetHandler(const std::vector<std::string>& strings, const StylesHandler& styles,
                 bool date1904, SheetCells& cells)
        : strings_(strings), styles_(styles), date1904_(date1904), cells_(cells) {}

    void Start(std::string_view name, const char** attributes) override {
        const std::string_view local = Local(name);
        if (local == "row") {
            const char* r = Attribute(attributes, "r");
            // The number is optional and counts from 1. A row without one follows the previous
            // row, and as `row_` starts at -1, the first becomes row 0.
            row_ = r ? std::atoll(r) - 1 : row_ + 1;
            // One before the first column, so that a cell without a reference advances to column
            // 0.
            column_ = -1;
        } else if (local == "c") {
            inCell_ = true;
            const char* r = Attribute(attributes, "r");
            std::int64_t column = 0;
            std::int64_t row = 0;
            // A readable reference overrides the running position, including the row. Cells
            // without one continue from there: after "C5", such a cell is D5.
            if (r && ParseReference(r, column, row)) {
                column_ = column;
                row_ = row;
            } else {
                ++column_;
            }
            const char* type = Attribute(attributes, "t");
            // A cell that names no type holds a number.
            type_ = type ? type : "n";
            const char* style = Attribute(attributes, "s");
            style_ = style ? static_cast<std::size_t>(std::atoll(style)) : 0;
            // Otherwise a cell without <v> would show the value of the cell before it.
            value_.clear();
        } else if (inCell_ && local == "v") {
            inValue_ = true;
        } else if (inCell_ && local == "is") {
            inInline_ = true;
        } else if (inInline_) {
            inline_.Start(local);
        }
    }

    void End(std::string_view name) override {
        const std::string_view local = Local(name);
        if (local == "c") {
            // Only at the end of the cell are its type, style and complete text all known.
            cells_.Put(row_, column_, Shown());
            inCell_ = false;
        } else if (local == "v") {
            inValue_ = false;
        } else if (local == "is") {
            inInline_ = false;
        } else if (inInline_) {
            inline_.End(local);
        }
    }

    void Text(std::string_view text) override {
        // Text outside <v> and <is> is dropped, such as the formula in <f>, so a formula cell
        // yields its stored result.
        if (inValue_) {
            SheetCells::AppendKept(value_, text);
        } else if (inInline_) {
            inline_.Text(text);
        }
    }

  private:
    // The text the spreadsheet shows for the cell just read.
    std::string Shown() {
        if (type_ == "inlineStr") {
            return inline_.Take();
        }
        if (type_ == "s") {
            // The value is a position in the shared strings, counted from 0. One outside the list
            // gives an empty text. The strings were unescaped when read and must not be unescaped
            // again.
            const long long index = std::atoll(value_.c_str());
            return index >= 0 && static_cast<std::size_t>(index) < strings_.size()
                       ? strings_[static_cast<std::size_t>(index)]
                       : std::string();
        }
        if (type_ == "str" || type_ == "e" || type_ == "d") {
            return Unescaped(value_);
        }
        if (type_ == "b") {
            return value_.empty() ? "" : value_ == "0" ? "FALSE" : "TRUE";
        }
        if (value_.empty()) {
            return {};
        }
        double number = 0;
        // from_chars ignores the locale, so the decimal point is a point everywhere. It must
        // consume the whole value, or the text is passed on as written: "12abc" stays "12abc" and
        // is not cut to 12.
        const auto [end, error] =
            std::from_chars(value_.data(), value_.data() + value_.size(), number);
        if (error != std::errc() || end != value_.data() + value_.size()) {
            return value_;
        }
        return FormatNumber(number, styles_.CodeOf(style_), date1904_);
    }

    const std::vector<std::string>& strings_;
    const StylesHandler& styles_;
    bool date1904_;
    SheetCells& cells_;
    // Position of the current cell, counted from 0. Both start one before the first, for rows and
    // cells that carry no reference.
    std::int64_t row_ = -1;
    std::int64_t column_ = -1;
    bool inCell_ = false;
    bool inValue_ = false;
    bool inInline_ = false;
    std::string type_;
    std::size_t style_ = 0;
    std::string value_;
    RichText inline_;
};

} // namespace

// Follows the package from part to part: package relationships, workbook, the workbook's
// relationships, then shared strings, styles and the sheet. The sheet comes last because its cells
// refer to the other two. Returns an empty text on success, else the reason. Problems found before
// the last step leave `cells` untouched.
std::string ReadXlsxSheet(const ZipArchive& archive, const std::string& sheet, SheetCells& cells) {
    // The workbook part, as the package's relationships name it.
    std::string workbookPart = "xl/workbook.xml";
    RelationshipsHandler package;
    // A package whose relationships are missing or unreadable is no failure here: the usual name
    // of the workbook part is tried instead.
    if (ParseXmlPart(archive, "_rels/.rels", MaxSpreadsheetPart, package).empty()) {
        for (const auto& [id, relationship] : package.byId) {
            if (relationship.type == "officeDocument") {
                workbookPart = ResolvePart("", relationship.target);
            }
        }
    }
    WorkbookHandler workbook;
    std::string problem = ParseXmlPart(archive, workbookPart, MaxSpreadsheetPart, workbook);
    if (!problem.empty()) {
        return problem;
    }
    const Workbook& book = workbook.book;
    if (book.names.empty()) {
        return "it holds no sheet";
    }
    const int chosen = ChooseSheet(book.names, sheet);
    if (chosen < 0) {
        return NoSuchSheet(book.names, sheet);
    }
    RelationshipsHandler relationships;
    problem =
        ParseXmlPart(archive, RelationshipsOf(workbookPart), MaxSpreadsheetPart, relationships);
    if (!problem.empty()) {
        return problem;
    }
    const std::string folder = FolderOf(workbookPart);
    std::string sheetPart;
    std::string stringsPart;
    std::string stylesPart;
    for (const auto& [id, relationship] : relationships.byId) {
        // The sheet is found by its id and not by its type, as a workbook may have many
        // worksheets. Strings and styles are found by type.
        if (id == book.ids[static_cast<std::size_t>(chosen)]) {
            sheetPart = ResolvePart(folder, relationship.target);
        } else if (relationship.type == "sharedStrings") {
            stringsPart = ResolvePart(folder, relationship.target);
        } else if (relationship.type == "styles") {
            stylesPart = ResolvePart(folder, relationship.target);
        }
    }
    if (sheetPart.empty()) {
        return "its sheet \"" + book.names[static_cast<std::size_t>(chosen)] +
               "\" is not a sheet of cells (a chart sheet?) or has no part";
    }
    SharedStringsHandler strings;
    // Both this part and the styles are optional. Without strings, cells that refer to one come
    // out empty, and without styles, numbers use format 0.
    if (!stringsPart.empty() && archive.Has(stringsPart)) {
        problem = ParseXmlPart(archive, stringsPart, MaxSpreadsheetPart, strings);
        if (!problem.empty()) {
            return problem;
        }
        // Has to be asked separately, since ParseXmlPart reports a parse ended by Finished() as a
        // success.
        if (strings.tooMany) {
            return "it holds more than " + std::to_string(SharedStringsHandler::MaxStrings) +
                   " different texts";
        }
    }
    StylesHandler styles;
    if (!stylesPart.empty() && archive.Has(stylesPart)) {
        problem = ParseXmlPart(archive, stylesPart, MaxSpreadsheetPart, styles);
        if (!problem.empty()) {
            return problem;
        }
    }
    SheetHandler cellsHandler(strings.strings, styles, book.date1904, cells);
    return ParseXmlPart(archive, sheetPart, MaxSpreadsheetPart, cellsHandler);
}

} // namespace tabrix
