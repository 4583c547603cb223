#include "exchange/ImportPasses.h"

#include "exchange/ByteBlocks.h"
#include "platform/Ansi.h"
#include "table/TDB.h"

#include <algorithm>
#include <array>
#include <bit>
#include <cstring>
#include <span>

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
    return std::memchr(bytes.data(), '\0', bytes.size());
}

std::string Utf16ToAnsi(std::string_view bytes, bool bigEndian) {
    auto unitAt = [&](std::size_t i) -> std::uint32_t {
        const auto first = static_cast<unsigned char>(bytes[i]);
        const auto second = static_cast<unsigned char>(bytes[i + 1]);
        return bigEndian ? (first << 8 | second) : (second << 8 | first);
    };
    std::string out;
    out.reserve(bytes.size() / 2 + 1);
    std::size_t i = 0;
    while (i + 1 < bytes.size()) {
        const std::uint32_t unit = unitAt(i);
        i += 2;
        if (unit >= 0xD800 && unit <= 0xDBFF && i + 1 < bytes.size()) {
            const std::uint32_t low = unitAt(i);
            if (low >= 0xDC00 && low <= 0xDFFF) {
                i += 2;
                out += '?'; // every character beyond U+FFFF is missing from Windows-1252
                continue;
            }
        }
        out += (unit >= 0xD800 && unit <= 0xDFFF) ? '?' : AnsiFromUnicode(unit);
    }
    if (i < bytes.size()) {
        out += '?'; // half a character at the end
    }
    return out;
}

void CutAtCtrlZ(std::string& bytes) {
    if (const void* at = std::memchr(bytes.data(), CtrlZ, bytes.size())) {
        bytes.resize(static_cast<std::size_t>(static_cast<const char*>(at) - bytes.data()));
    }
}

} // namespace

ImportText PrepareImportText(std::string fileBytes) {
    ImportText text;
    const auto startsWith = [&](std::string_view mark) {
        return std::string_view(fileBytes).substr(0, mark.size()) == mark;
    };
    if (startsWith("\xFF\xFE") || startsWith("\xFE\xFF")) {
        const bool bigEndian = fileBytes[0] == '\xFE';
        text.bytes = Utf16ToAnsi(std::string_view(fileBytes).substr(2), bigEndian);
        fileBytes = std::string();
        CutAtCtrlZ(text.bytes);
        text.hasNul = HasNul(text.bytes);
    } else {
        // Ctrl+Z never occurs inside a UTF-8 sequence, so the input may be cut first.
        const Survey survey = SurveyBytes(fileBytes);
        fileBytes.resize(survey.end);
        if (survey.high && IsMultiByteUtf8(fileBytes)) {
            std::string_view utf8 = fileBytes;
            if (startsWith("\xEF\xBB\xBF")) {
                utf8.remove_prefix(3);
            }
            text.bytes = Utf8ToAnsi(utf8);
            fileBytes = std::string();
            text.hasNul = HasNul(text.bytes);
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

enum class FieldQuotes { None, Enclosing, Other };

// How the quotes stand in a field: none at all, one first and one last with none between
// (the usual "text"), or otherwise. Searched byte by byte, for fields longer than a block.
FieldQuotes ClassifyField(std::string_view field) {
    const std::size_t size = field.size();
    if (std::memchr(field.data(), Quote, size) == nullptr) {
        return FieldQuotes::None;
    }
    const bool enclosing = size >= 2 && field[0] == Quote && field[size - 1] == Quote &&
                           std::memchr(field.data() + 1, Quote, size - 2) == nullptr;
    return enclosing ? FieldQuotes::Enclosing : FieldQuotes::Other;
}

// The quote bits of the block being loaded and of the block before it: bit i stands for
// the position base - 64 + i. A field that ends in the block and began no earlier than the
// block before is classified from them without a branch on where it began.
class QuoteWindow {
  public:
    void Next(std::size_t base, std::uint64_t quotes) {
        base_ = base;
        bits_ = (bits_ >> BlockSize) | (Bits{quotes} << BlockSize);
    }

    // False when the field [start, end) does not lie in the window.
    bool Classify(std::size_t start, std::size_t end, FieldQuotes& result) const {
        if (start + BlockSize < base_ || end < base_ || end >= base_ + BlockSize) {
            return false;
        }
        const auto s = static_cast<unsigned>(start + BlockSize - base_);
        const auto e = static_cast<unsigned>(end + BlockSize - base_);
        const Bits found = bits_ & Below(e) & ~Below(s);
        const Bits enclosing = (Bits{1} << s) | (Bits{1} << (e - 1));
        result = found == 0                         ? FieldQuotes::None
                 : e - s >= 2 && found == enclosing ? FieldQuotes::Enclosing
                                                    : FieldQuotes::Other;
        return true;
    }

  private:
    using Bits = unsigned __int128;
    static Bits Below(unsigned n) { return (Bits{1} << n) - 1; } // n < 128

    std::size_t base_ = 0;
    Bits bits_ = 0;
};

} // namespace

void LoadDelimitedText(const ImportText& text, char delimiter, const ImportCheck& check,
                       TStringGrid& grid) {
    const auto rowCount = static_cast<int>(std::clamp<std::int64_t>(check.rows, 2, MaxRecords + 1));
    const auto colCount =
        static_cast<int>(std::clamp<std::int64_t>(check.expected + 2, 2, MaxFields + 1));
    // Dropping the old rows first spares reshaping each of them to the new column count.
    grid.SetRowCount(0);
    grid.SetColCount(colCount);
    grid.SetRowCount(rowCount);

    // The pass visits only the delimiters outside quotes and the line ends. The quote bits
    // of the block tell whether a field is the usual "text" or text without quotes, which
    // is then stored without looking at its bytes again.
    const char* data = text.bytes.data();
    const std::size_t size = text.bytes.size();
    const char lineEnd = text.lineEnd;
    const int lastCol = colCount - 1;

    int row = 0;
    int col = 1;
    std::size_t lineStart = 0;
    std::size_t fieldStart = 0;
    bool inQuote = false;
    QuoteWindow window;
    std::array<std::string_view, MaxFields + 1> texts{};
    // Fields that lose quotes other than the enclosing pair, or NUL bytes, are rebuilt here.
    // It is sized once per line, so that the fields built before stay in place.
    std::string scratch;
    bool scratchSized = false;

    auto rebuilt = [&](std::size_t start, std::size_t end) {
        if (!scratchSized) {
            // No field grows: the line's length is room enough for all of them.
            const void* found = std::memchr(data + start, lineEnd, size - start);
            const std::size_t stop =
                found ? static_cast<std::size_t>(static_cast<const char*>(found) - data) : size;
            scratch.reserve(stop - lineStart);
            scratchSized = true;
        }
        const std::size_t offset = scratch.size();
        int quotesToDrop = 2;
        for (std::size_t i = start; i < end; ++i) {
            if (data[i] == Quote && quotesToDrop > 0) {
                --quotesToDrop;
            } else if (data[i] != '\0') {
                scratch += data[i];
            }
        }
        return std::string_view(scratch).substr(offset);
    };

    auto endField = [&](std::size_t end) {
        const std::size_t start = fieldStart;
        std::string_view field;
        FieldQuotes quotes = FieldQuotes::Other;
        if (!text.hasNul && !window.Classify(start, end, quotes)) {
            quotes = ClassifyField({data + start, end - start});
        }
        switch (quotes) {
        case FieldQuotes::None:
            field = {data + start, end - start};
            break;
        case FieldQuotes::Enclosing:
            field = {data + start + 1, end - start - 2};
            break;
        case FieldQuotes::Other:
            field = rebuilt(start, end);
            break;
        }
        texts[col] =
            field.size() > MaxTypedCellLength ? field.substr(0, MaxTypedCellLength) : field;
        // Fields past the last column all land in it, the last one staying.
        if (col < lastCol) {
            ++col;
        }
        fieldStart = end + 1;
    };

    auto endLine = [&](std::size_t end) {
        if (end > lineStart) {
            endField(end);
            if (row < rowCount) {
                grid.ReplaceRow(row, PackedRow::FromCells(std::span(texts.data(), lastCol + 1)));
            }
            ++row;
            texts.fill({});
            scratch.clear();
            scratchSized = false;
            col = 1;
        }
        inQuote = false;
        std::size_t next = end + 1;
        if (lineEnd == '\r' && next < size && data[next] == '\n') {
            ++next;
        }
        lineStart = next;
        fieldStart = next;
    };

    for (std::size_t base = 0; base < size; base += BlockSize) {
        const ByteBlock block(data + base, std::min(BlockSize, size - base));
        const std::uint64_t quotes = block.Equal(Quote);
        const std::uint64_t delims = block.Equal(delimiter);
        std::uint64_t ends = block.Equal(lineEnd);
        window.Next(base, quotes);
        // The positions `part` of one line within the block.
        auto scan = [&](std::uint64_t part) {
            const std::uint64_t parity = PrefixParity(quotes & part);
            const std::uint64_t inside = inQuote ? ~parity : parity;
            std::uint64_t fieldEnds = delims & part & ~inside;
            while (fieldEnds != 0) {
                const int bit = std::countr_zero(fieldEnds);
                fieldEnds &= fieldEnds - 1;
                endField(base + static_cast<std::size_t>(bit));
            }
            inQuote ^= (parity >> 63) != 0;
        };
        std::uint64_t pending = block.Valid();
        while (ends != 0) {
            const int bit = std::countr_zero(ends);
            ends &= ends - 1;
            const std::uint64_t below = BitsBelow(bit);
            scan(pending & below);
            endLine(base + static_cast<std::size_t>(bit));
            pending &= ~below & ~(std::uint64_t{1} << bit);
        }
        scan(pending);
    }
    if (lineStart < size) {
        endLine(size);
    }
}
