// SPDX-License-Identifier: GPL-3.0-or-later
#include "exchange/SpreadsheetReaders.h"
#include "exchange/XmlReader.h"

#include <algorithm>
#include <cstdlib>
#include <vector>

namespace tabrix {

namespace {

// Streams one sheet of an OpenDocument spreadsheet into SheetCells. ReadOdsSheet runs ParseXmlPart
// over content.xml with a ContentHandler, which notes the name of each top-level table it meets
// and reads the one ChooseSheet picks. Text gathers in text_ while a cell is open; the cell's end
// puts it at row_ and column_, which advance by the repeat counts as rows and cells close. Start,
// Text and End share these counters and flags, so they rely on events in document order, with
// starts and ends balanced.
constexpr std::string_view TableNs = "urn:oasis:names:tc:opendocument:xmlns:table:1.0|";
constexpr std::string_view TextNs = "urn:oasis:names:tc:opendocument:xmlns:text:1.0|";
constexpr std::string_view OfficeNs = "urn:oasis:names:tc:opendocument:xmlns:office:1.0|";

// A name is matched as namespace, bar and local name in one string; the size check rules out
// longer names that merely begin alike.
bool Is(std::string_view name, std::string_view ns, std::string_view local) {
    return name.size() == ns.size() + local.size() && name.substr(0, ns.size()) == ns &&
           name.substr(ns.size()) == local;
}

// A count attribute (number-rows-repeated ...): 1 when absent or not a sound number.
std::int64_t Count(const char** attributes, std::string_view ns, std::string_view local) {
    const std::string name = std::string(ns) + std::string(local);
    const char* value = XmlAttribute(attributes, name);
    if (!value) {
        return 1;
    }
    const long long n = std::atoll(value);
    // Zero, a negative number or text without a leading number counts as 1. The cap of 2^31 keeps
    // the sums in row_ and column_ far from 64-bit overflow.
    return n < 1 ? 1 : std::min<long long>(n, std::int64_t{1} << 31);
}

class ContentHandler : public XmlHandler {
  public:
    ContentHandler(const std::string& asked, SheetCells& cells) : asked_(asked), cells_(cells) {}

    void Start(std::string_view name, const char** attributes) override {
        if (Is(name, TableNs, "table")) {
            // A table nested in a cell takes the depth to 2, where its rows and cells are ignored
            // and leave the outer cell's position alone.
            ++tableDepth_;
            if (tableDepth_ == 1) {
                const char* sheetName = XmlAttribute(attributes, std::string(TableNs) + "name");
                names_.emplace_back(sheetName ? sheetName : "");
                reading_ = Wanted();
            }
            return;
        }
        if (!reading_ || tableDepth_ != 1) {
            return;
        }
        if (skipping_ > 0) {
            // Counts the elements open inside a skipped one: an annotation sets 1, a paragraph in
            // it makes 2, and the two ends lead back to 0.
            ++skipping_;
            return;
        }
        if (Is(name, TableNs, "table-row")) {
            rowRepeat_ = Count(attributes, TableNs, "number-rows-repeated");
            column_ = 0;
        } else if (Is(name, TableNs, "table-cell") || Is(name, TableNs, "covered-table-cell")) {
            // A covered cell takes up columns too, so it is handled like any other to keep column_
            // in step.
            columnRepeat_ = Count(attributes, TableNs, "number-columns-repeated");
            inCell_ = true;
            cellDepth_ = 0;
            paragraphs_ = 0;
            text_.clear();
            // Used only when the cell holds no paragraph.
            const char* value = XmlAttribute(attributes, std::string(OfficeNs) + "value");
            const char* boolean = XmlAttribute(attributes, std::string(OfficeNs) + "boolean-value");
            fallback_ = value     ? value
                        : boolean ? (std::string(boolean) == "true" ? "TRUE" : "FALSE")
                                  : "";
            return;
        } else if (inCell_) {
            // Depth 1 is a direct child of the cell, the only place a paragraph is recognised; a
            // span inside that paragraph is at 2.
            ++cellDepth_;
            if (Is(name, OfficeNs, "annotation") || Is(name, TextNs, "note")) {
                skipping_ = 1; // comments and notes are no part of what the cell shows
            } else if (cellDepth_ == 1 && (Is(name, TextNs, "p") || Is(name, TextNs, "h"))) {
                // An empty paragraph counts as well: it leaves an empty line between others, and
                // alone it makes the cell empty instead of using fallback_.
                if (paragraphs_++ > 0) {
                    SheetCells::AppendKept(text_, "\n");
                }
                inParagraph_ = true;
                spaceBefore_ = true; // white space at a paragraph's start is no text
            } else if (inParagraph_ && Is(name, TextNs, "s")) {
                const std::int64_t spaces = Count(attributes, TextNs, "c");
                // Capped before the string is built, so that a huge count cannot ask for
                // gigabytes.
                const std::size_t n =
                    static_cast<std::size_t>(std::min<std::int64_t>(spaces, SheetCells::KeepBytes));
                SheetCells::AppendKept(text_, std::string(n, ' '));
                spaceBefore_ = false;
            } else if (inParagraph_ && Is(name, TextNs, "tab")) {
                SheetCells::AppendKept(text_, "\t");
                spaceBefore_ = false;
            } else if (inParagraph_ && Is(name, TextNs, "line-break")) {
                SheetCells::AppendKept(text_, "\n");
                spaceBefore_ = false;
            }
        }
    }

    void End(std::string_view name) override {
        if (Is(name, TableNs, "table")) {
            if (tableDepth_ == 1 && reading_) {
                // Only the end of the chosen sheet sets done_, and from then on Wanted refuses
                // later sheets.
                reading_ = false;
                done_ = true;
            }
            --tableDepth_;
            return;
        }
        if (!reading_ || tableDepth_ != 1) {
            return;
        }
        if (skipping_ > 0) {
            --skipping_;
            if (skipping_ == 0) {
                // Start raised cellDepth_ for the skipped element itself but not for those inside
                // it, so it is lowered once, here.
                --cellDepth_;
            }
            return;
        }
        if (Is(name, TableNs, "table-row")) {
            row_ += rowRepeat_;
        } else if (Is(name, TableNs, "table-cell") || Is(name, TableNs, "covered-table-cell")) {
            // One call covers the repeats: at column 2 with a repeat of 3 it fills columns 2 to 4,
            // and the next cell starts at 5. Empty cells store nothing but still advance column_.
            cells_.Put(row_, column_, paragraphs_ > 0 ? text_ : fallback_, columnRepeat_,
                       rowRepeat_);
            column_ += columnRepeat_;
            inCell_ = false;
        } else if (inCell_) {
            if (cellDepth_ == 1 && (Is(name, TextNs, "p") || Is(name, TextNs, "h"))) {
                inParagraph_ = false;
            }
            --cellDepth_;
        }
    }

    void Text(std::string_view text) override {
        if (!reading_ || !inParagraph_ || skipping_ > 0) {
            return;
        }
        // White space in a paragraph's text is folded to one space, as the format says;
        // spaces meant as they are come as <text:s/>, tabs as <text:tab/>.
        std::string folded;
        // spaceBefore_ outlives the call, so white space split over two pieces of text still
        // folds: "a " followed by " b" gives "a b".
        for (char c : text) {
            const bool space = c == ' ' || c == '\t' || c == '\n' || c == '\r';
            if (space && spaceBefore_) {
                continue;
            }
            folded += space ? ' ' : c;
            spaceBefore_ = space;
        }
        SheetCells::AppendKept(text_, folded);
    }

    bool Finished() const override { return done_; }
    bool Found() const { return done_; }
    const std::vector<std::string>& Names() const { return names_; }

  private:
    bool Wanted() const {
        if (done_) {
            return false;
        }
        std::vector<std::string> sofar = names_;
        // Only the names met so far are known, so the sheet just opened is wanted when the choice
        // falls on the last of them.
        const int chosen = ChooseSheet(sofar, asked_);
        // A number picks by place, which is known now; a name when this sheet has it.
        return chosen == static_cast<int>(names_.size()) - 1;
    }

    const std::string& asked_;
    SheetCells& cells_;
    std::vector<std::string> names_;
    int tableDepth_ = 0;
    bool reading_ = false;
    bool done_ = false;
    std::int64_t row_ = 0;
    std::int64_t column_ = 0;
    std::int64_t rowRepeat_ = 1;
    std::int64_t columnRepeat_ = 1;
    bool inCell_ = false;
    bool inParagraph_ = false;
    bool spaceBefore_ = false; // the text so far ends in folded white space, or starts
    int cellDepth_ = 0;
    int skipping_ = 0;
    int paragraphs_ = 0;
    std::string text_;
    std::string fallback_;
};

} // namespace

// Returns an empty string on success, otherwise the problem. Cells are put while parsing runs, so
// `cells` may be partly filled when parsing fails.
std::string ReadOdsSheet(const ZipArchive& archive, const std::string& sheet, SheetCells& cells) {
    ContentHandler handler(sheet, cells);
    std::string problem = ParseXmlPart(archive, "content.xml", MaxSpreadsheetPart, handler);
    if (!problem.empty()) {
        return problem;
    }
    // A chosen sheet without cells still counts as found, because the end of its table sets done_.
    if (!handler.Found()) {
        if (handler.Names().empty()) {
            return "it holds no sheet";
        }
        return NoSuchSheet(handler.Names(), sheet);
    }
    return {};
}

} // namespace tabrix
