// SPDX-License-Identifier: GPL-3.0-or-later
#include "exchange/ImportPasses.h"

#include "exchange/ByteBlocks.h"
#include "platform/Ansi.h"
#include "table/TDB.h"

#include <algorithm>
#include <array>
#include <bit>
#include <cstring>
#include <memory>
#include <span>

namespace tabrix {

using namespace exchange_detail;

namespace {

constexpr char Quote = '"';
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

AnsiConversion Utf16ToAnsi(std::string_view bytes, bool bigEndian) {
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
                lose(); // every character beyond U+FFFF is missing from Windows-1252
                continue;
            }
        }
        if ((unit >= 0xD800 && unit <= 0xDFFF) || !AnsiHolds(unit)) {
            lose();
        } else {
            out += AnsiFromUnicode(unit);
        }
    }
    if (i < bytes.size()) {
        lose(); // half a character at the end
    }
    return result;
}

} // namespace

ImportText PrepareImportText(std::string fileBytes, TextEncoding encoding) {
    ImportText text;
    const auto startsWith = [&](std::string_view mark) {
        return std::string_view(fileBytes).substr(0, mark.size()) == mark;
    };
    const auto takeUtf8 = [&] {
        std::string_view utf8 = fileBytes;
        if (startsWith("\xEF\xBB\xBF")) {
            utf8.remove_prefix(3);
        }
        AnsiConversion converted = Utf8ToAnsiCounted(utf8);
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
        AnsiConversion converted = Utf16ToAnsi(std::string_view(fileBytes).substr(2), bigEndian);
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

char ImportDelimiter(int filterIndex) {
    switch (filterIndex) {
    case 2:
        return ';';
    case 3:
        return '\t';
    default:
        return ',';
    }
}

ImportCheck CheckDelimitedText(const ImportText& text, char delimiter) {
    ImportCheck result;
    const char* data = text.bytes.data();
    const std::size_t size = text.bytes.size();
    const char lineEnd = text.lineEnd;

    std::size_t lineStart = 0;
    bool inQuote = false;
    std::int64_t delimiters = 0;

    // Counts the delimiters outside quotes among the given positions of one line.
    auto scan = [&](std::uint64_t quotes, std::uint64_t delims) {
        const std::uint64_t parity = PrefixParity(quotes);
        const std::uint64_t inside = inQuote ? ~parity : parity;
        delimiters += CountBits(delims & ~inside);
        inQuote ^= (parity >> 63) != 0;
    };
    // Ends the line at `end`; true when it holds a format error.
    auto endLine = [&](std::size_t end) {
        ++result.line;
        if (end > lineStart) {
            if (result.expected < 0) {
                result.expected = delimiters;
            }
            if (inQuote) {
                result.problem = ImportProblem::OpenQuote;
                return true;
            }
            if (delimiters > result.expected) {
                result.problem = ImportProblem::TooManyColumns;
                result.found = delimiters;
                return true;
            }
            ++result.rows;
        }
        inQuote = false;
        delimiters = 0;
        std::size_t next = end + 1;
        if (lineEnd == '\r' && next < size && data[next] == '\n') {
            ++next;
        }
        lineStart = next;
        return false;
    };

    for (std::size_t base = 0; base < size; base += BlockSize) {
        const ByteBlock block(data + base, std::min(BlockSize, size - base));
        const std::uint64_t quotes = block.Equal(Quote);
        const std::uint64_t delims = block.Equal(delimiter);
        std::uint64_t ends = block.Equal(lineEnd);
        std::uint64_t pending = block.Valid();
        while (ends != 0) {
            const int bit = std::countr_zero(ends);
            const std::uint64_t below = BitsBelow(bit);
            scan(quotes & pending & below, delims & pending & below);
            if (endLine(base + static_cast<std::size_t>(bit))) {
                return result;
            }
            pending &= ~below & ~(std::uint64_t{1} << bit);
            ends &= ends - 1;
        }
        scan(quotes & pending, delims & pending);
    }
    if (lineStart < size && endLine(size)) {
        return result;
    }

    if (result.expected < 0 || result.rows < 2 || result.expected > MaxFields - 1 ||
        result.rows > MaxRecords + 1) {
        result.problem = ImportProblem::Limits;
    }
    return result;
}

std::string ImportProblemText(const ImportCheck& check) {
    const std::string atRow =
        "Import has found an error with the file in row " + std::to_string(check.line) + ".";
    const std::string checkFile = "  Please check the file and re-import.";
    switch (check.problem) {
    case ImportProblem::None:
        return {};
    case ImportProblem::OpenQuote:
        return atRow + "  Import was expecting a double quote to close the data stream." +
               checkFile;
    case ImportProblem::TooManyColumns:
        return atRow + "  Import was expecting " + std::to_string(check.expected + 1) +
               " column(s) but found " + std::to_string(check.found + 1) + " column(s)." +
               checkFile;
    case ImportProblem::Limits:
        break;
    }
    std::string text = "Import has found an error with the file.";
    if (check.expected <= 0) {
        text += "  No Columns were found.";
    }
    if (check.rows < 2) {
        text += "  No data rows were found.";
    }
    if (check.expected > MaxFields - 1) {
        text += "  Number of columns exceeds maximum of " + std::to_string(MaxFields);
    }
    if (check.rows > MaxRecords + 1) {
        text += "  Number of rows exceeds maximum of " + std::to_string(MaxRecords);
    }
    return text;
}

namespace {

// The rows as the loading pass builds them. They point into the text itself, which they keep
// alive, rather than into copies: each line's fields are laid out in place one byte apart,
// as a row of placed texts wants them. A field that loses quotes or NUL bytes, or is cut,
// is shorter than the bytes it came from, so the fields after it only ever move left, into
// bytes the pass has read already. Everything here runs once a line or for unusual fields;
// the usual field is handled inline by the pass itself.
class RowBuilder {
  public:
    RowBuilder(std::shared_ptr<std::string> text, TStringGrid& grid)
        : data_(text->data()), grid_(grid), lastCol_(grid.ColCount() - 1),
          rowCount_(grid.RowCount()),
          placed_(std::move(text), static_cast<std::size_t>(rowCount_), lastCol_ + 1) {}

    int LastCol() const { return lastCol_; }
    const CutFields& Cut() const { return cut_; }

    // The line in hand starts at `start`.
    void StartLine(std::size_t start) { next_ = start; }

    // Places `field` (the bytes it came from, or a rebuilt one) as the text of column `col`.
    void Store(int col, std::string_view field) {
        if (col == lastStored_) {
            next_ = lastStart_; // a field past the last column replaces the one there
        }
        if (field.size() > MaxTypedCellLength) {
            field = field.substr(0, MaxTypedCellLength);
            if (cut_.count++ == 0) {
                cut_.first = {row_, col};
            }
        }
        char* place = data_ + next_;
        if (field.data() != place) {
            std::memmove(place, field.data(), field.size());
        }
        texts_[col] = {place, field.size()};
        lastStored_ = col;
        lastStart_ = next_;
        next_ += field.size() + 1;
    }

    // The field [start, end) without its first two quotes and without NUL bytes, rebuilt
    // where the next field goes, which is never after `start`.
    [[gnu::noinline]] std::string_view Rebuilt(std::size_t start, std::size_t end) {
        char* const out = data_ + next_;
        std::size_t length = 0;
        int quotesToDrop = 2;
        for (std::size_t i = start; i < end; ++i) {
            const char c = data_[i];
            if (c == Quote && quotesToDrop > 0) {
                --quotesToDrop;
            } else if (c != '\0') {
                out[length++] = c;
            }
        }
        return {out, length};
    }

    // Hands the line's fields to the next grid row; a line beyond the grid is dropped.
    void FinishRow() {
        if (row_ < rowCount_) {
            const std::span cells(texts_.data(), static_cast<std::size_t>(lastCol_) + 1);
            // The header row is copied: it may start at the text's first byte, and a placed
            // row points one gap before its first cell.
            grid_.ReplaceRow(row_, row_ == 0 ? PackedRow::FromCells(cells)
                                             : placed_.Add(cells, FieldGap));
        }
        ++row_;
        texts_.fill({});
        lastStored_ = -1;
    }

  private:
    // The bytes between two placed fields: where the delimiter stood.
    static constexpr std::uint32_t FieldGap = 1;

    char* data_;
    TStringGrid& grid_;
    int lastCol_;
    int rowCount_;
    int row_ = 0;
    std::array<std::string_view, MaxFields + 1> texts_{};
    std::size_t next_ = 0;      // where the next field of the line goes
    int lastStored_ = -1;       // the column stored last in this line
    std::size_t lastStart_ = 0; // and where its text went
    PlacedRows placed_;
    CutFields cut_;
};

} // namespace

CutFields LoadDelimitedText(ImportText text, char delimiter, const ImportCheck& check,
                            TStringGrid& grid) {
    const auto rowCount = static_cast<int>(std::clamp<std::int64_t>(check.rows, 2, MaxRecords + 1));
    const auto colCount =
        static_cast<int>(std::clamp<std::int64_t>(check.expected + 2, 2, MaxFields + 1));
    // Dropping the old rows first spares reshaping each of them to the new column count.
    grid.SetRowCount(0);
    grid.SetColCount(colCount);
    grid.SetRowCount(rowCount);

    // The pass visits only the delimiters outside quotes and the line ends. Each field end
    // takes the quote bits before it that no earlier field took, counting them up to three:
    // a field without quotes, or with its two quotes first and last, is then stored without
    // looking at its bytes again.
    const auto bytes = std::make_shared<std::string>(std::move(text.bytes));
    const char* data = bytes->data();
    const std::size_t size = bytes->size();
    const char lineEnd = text.lineEnd;
    const bool rebuildAll = text.hasNul;
    RowBuilder rows(bytes, grid);
    const int lastCol = rows.LastCol();

    std::size_t lineStart = 0;
    std::size_t fieldStart = 0;
    int col = 1;
    bool inQuote = false;
    std::uint64_t quotesLeft = 0; // quote bits of the block that no field has taken yet
    int quotesCarried = 0;        // quotes of the field in hand from earlier blocks, up to 3

    // The field [fieldStart, end); `below` marks the bits of the block before `end`.
    const auto takeField = [&](std::size_t end, std::uint64_t below) {
        const std::uint64_t taken = quotesLeft & below;
        quotesLeft ^= taken;
        const int quotes = std::min(quotesCarried + CountBitsUpTo3(taken), 3);
        quotesCarried = 0;
        std::string_view field;
        if (rebuildAll) {
            field = rows.Rebuilt(fieldStart, end);
        } else if (quotes == 0) {
            field = {data + fieldStart, end - fieldStart};
        } else if (quotes == 2 && data[fieldStart] == Quote && data[end - 1] == Quote) {
            field = {data + fieldStart + 1, end - fieldStart - 2};
        } else {
            field = rows.Rebuilt(fieldStart, end);
        }
        rows.Store(col, field);
        // Fields past the last column all land in it, the last one staying.
        col = col < lastCol ? col + 1 : col;
        fieldStart = end + 1;
    };
    const auto takeLineEnd = [&](std::size_t end, std::uint64_t below) {
        if (end > lineStart) {
            takeField(end, below);
            rows.FinishRow();
            col = 1;
        }
        inQuote = false;
        std::size_t next = end + 1;
        if (lineEnd == '\r' && next < size && data[next] == '\n') {
            ++next;
        }
        lineStart = next;
        fieldStart = next;
        rows.StartLine(next);
    };

    std::size_t base = 0;
    for (; base < size; base += BlockSize) {
        const ByteBlock block(data + base, std::min(BlockSize, size - base));
        // Quotes after the last field end of the block before belong to the field in hand.
        quotesCarried = std::min(quotesCarried + CountBitsUpTo3(quotesLeft), 3);
        const std::uint64_t quotes = block.Equal(Quote);
        const std::uint64_t delims = block.Equal(delimiter);
        std::uint64_t ends = block.Equal(lineEnd);
        quotesLeft = quotes;
        std::uint64_t pending = block.Valid();
        for (;;) {
            // The part of the block up to the next line end, or to its end.
            const int endBit = ends != 0 ? std::countr_zero(ends) : 64;
            const std::uint64_t part = ends != 0 ? pending & BitsBelow(endBit) : pending;
            const std::uint64_t parity = PrefixParity(quotes & part);
            std::uint64_t fieldEnds = delims & part & ~(inQuote ? ~parity : parity);
            while (fieldEnds != 0) {
                const int bit = std::countr_zero(fieldEnds);
                fieldEnds &= fieldEnds - 1;
                takeField(base + static_cast<std::size_t>(bit), BitsBelow(bit));
            }
            inQuote ^= (parity >> 63) != 0;
            if (ends == 0) {
                break;
            }
            takeLineEnd(base + static_cast<std::size_t>(endBit), BitsBelow(endBit));
            pending &= ~BitsBelow(endBit) & ~(std::uint64_t{1} << endBit);
            ends &= ends - 1;
        }
    }
    if (lineStart < size) {
        // The last line has no line end: the text ends within or right after the last block,
        // whose quote bits are all before it.
        takeLineEnd(size, ~std::uint64_t{0});
    }
    return rows.Cut();
}

ImportedCell LocateImportedCell(const ImportText& text, char delimiter, const ImportCheck& check,
                                std::size_t offset) {
    // The same lines and fields as the passes: a line ends at every line end byte, a
    // delimiter outside double quotes ends a field, empty lines are skipped, and fields past
    // the last column land in it.
    const std::string_view bytes = text.bytes;
    const std::int64_t lastField = std::max<std::int64_t>(check.expected + 1, 1);
    ImportedCell cell;
    std::int64_t lines = 0; // non-empty lines before the one in hand
    bool lineHasText = false;
    bool inQuote = false;
    for (std::size_t i = 0; i < offset && i < bytes.size(); ++i) {
        const char c = bytes[i];
        if (c == text.lineEnd) {
            if (lineHasText) {
                ++lines;
            }
            lineHasText = false;
            inQuote = false;
            cell.field = 1;
            if (c == '\r' && i + 1 < bytes.size() && bytes[i + 1] == '\n') {
                ++i;
            }
            continue;
        }
        lineHasText = true;
        if (c == Quote) {
            inQuote = !inQuote;
        } else if (c == delimiter && !inQuote) {
            cell.field = std::min(cell.field + 1, lastField);
        }
    }
    cell.record = lines;
    return cell;
}

} // namespace tabrix
