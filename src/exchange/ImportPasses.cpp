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

bool HasHighByte(std::string_view bytes) {
    std::size_t i = 0;
    for (; i + 8 <= bytes.size(); i += 8) {
        std::uint64_t word;
        std::memcpy(&word, bytes.data() + i, sizeof word);
        if (word & 0x8080808080808080ULL) {
            return true;
        }
    }
    for (; i < bytes.size(); ++i) {
        if (static_cast<unsigned char>(bytes[i]) & 0x80) {
            return true;
        }
    }
    return false;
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
    } else {
        // Ctrl+Z never occurs inside a UTF-8 sequence, so the input may be cut first.
        CutAtCtrlZ(fileBytes);
        if (HasHighByte(fileBytes) && IsMultiByteUtf8(fileBytes)) {
            std::string_view utf8 = fileBytes;
            if (startsWith("\xEF\xBB\xBF")) {
                utf8.remove_prefix(3);
            }
            text.bytes = Utf8ToAnsi(utf8);
            fileBytes = std::string();
        } else {
            text.bytes = std::move(fileBytes);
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
        std::uint64_t inside = PrefixParity(quotes);
        if (inQuote) {
            inside = ~inside;
        }
        delimiters += std::popcount(delims & ~inside);
        inQuote ^= (std::popcount(quotes) & 1) != 0;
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

// Splits the lines into fields and hands each finished row to the grid.
class Loader {
  public:
    Loader(const ImportText& text, char delimiter, TStringGrid& grid)
        : data_(text.bytes.data()), size_(text.bytes.size()), lineEnd_(text.lineEnd),
          delimiter_(delimiter), grid_(grid), lastCol_(grid.ColCount() - 1),
          rowCount_(grid.RowCount()) {}

    void Run() {
        for (std::size_t base = 0; base < size_; base += BlockSize) {
            const ByteBlock block(data_ + base, std::min(BlockSize, size_ - base));
            std::uint64_t events = block.Equal(Quote) | block.Equal(delimiter_) |
                                   block.Equal(lineEnd_) | block.Equal('\0');
            while (events != 0) {
                const std::size_t pos = base + static_cast<std::size_t>(std::countr_zero(events));
                events &= events - 1;
                const char c = data_[pos];
                if (c == Quote) {
                    inQuote_ = !inQuote_;
                    if (quotes_ < 2) { // only the first two are ever removed
                        quotePos_[quotes_++] = pos;
                    }
                } else if (c == delimiter_) {
                    if (!inQuote_) {
                        EndField(pos);
                    }
                } else if (c == lineEnd_) {
                    EndLine(pos);
                } else {
                    hasNul_ = true;
                }
            }
        }
        if (lineStart_ < size_) {
            EndLine(size_);
        }
    }

  private:
    struct CellText {
        const char* data = nullptr; // null: the text lies in the scratch buffer
        std::size_t offset = 0;
        std::size_t size = 0;
    };

    void EndField(std::size_t end) {
        const std::size_t start = fieldStart_;
        CellText cell;
        if (!hasNul_ && quotes_ == 0) {
            cell = Direct(start, end);
        } else if (!hasNul_ && quotes_ == 1 && quotePos_[0] == start) {
            cell = Direct(start + 1, end);
        } else if (!hasNul_ && quotes_ == 1 && quotePos_[0] + 1 == end) {
            cell = Direct(start, end - 1);
        } else if (!hasNul_ && quotes_ == 2 && quotePos_[0] == start && quotePos_[1] + 1 == end) {
            cell = Direct(start + 1, end - 1);
        } else {
            cell = Rebuilt(start, end);
        }
        cell.size = std::min<std::size_t>(cell.size, MaxTypedCellLength);
        cells_[col_] = cell;
        // Fields past the last column all land in it, the last one staying.
        if (col_ < lastCol_) {
            ++col_;
        }
        fieldStart_ = end + 1;
        quotes_ = 0;
        hasNul_ = false;
    }

    CellText Direct(std::size_t start, std::size_t end) const {
        return {data_ + start, 0, end - start};
    }

    // The field without its first two quotes and without NUL bytes, in the scratch buffer.
    CellText Rebuilt(std::size_t start, std::size_t end) {
        const std::size_t offset = scratch_.size();
        for (std::size_t i = start; i < end; ++i) {
            const char c = data_[i];
            if (c == '\0' || (quotes_ >= 1 && i == quotePos_[0]) ||
                (quotes_ == 2 && i == quotePos_[1])) {
                continue;
            }
            scratch_ += c;
        }
        return {nullptr, offset, scratch_.size() - offset};
    }

    void EndLine(std::size_t end) {
        if (end > lineStart_) {
            EndField(end);
            if (row_ < rowCount_) {
                std::array<std::string_view, MaxFields + 1> texts{};
                for (int c = 1; c <= lastCol_; ++c) {
                    const CellText& cell = cells_[c];
                    texts[c] = {cell.data ? cell.data : scratch_.data() + cell.offset, cell.size};
                }
                grid_.ReplaceRow(row_, PackedRow::FromCells(std::span(texts.data(), lastCol_ + 1)));
            }
            ++row_;
            cells_.fill({});
            scratch_.clear();
            col_ = 1;
        }
        inQuote_ = false;
        quotes_ = 0;
        hasNul_ = false;
        std::size_t next = end + 1;
        if (lineEnd_ == '\r' && next < size_ && data_[next] == '\n') {
            ++next;
        }
        lineStart_ = next;
        fieldStart_ = next;
    }

    const char* data_;
    std::size_t size_;
    char lineEnd_;
    char delimiter_;
    TStringGrid& grid_;
    int lastCol_;
    int rowCount_;

    int row_ = 0;
    std::size_t lineStart_ = 0;
    std::size_t fieldStart_ = 0;
    bool inQuote_ = false;
    int quotes_ = 0;
    std::size_t quotePos_[2] = {0, 0};
    bool hasNul_ = false;
    int col_ = 1;
    std::array<CellText, MaxFields + 1> cells_{};
    std::string scratch_;
};

} // namespace

void LoadDelimitedText(const ImportText& text, char delimiter, const ImportCheck& check,
                       TStringGrid& grid) {
    const auto rows = static_cast<int>(std::clamp<std::int64_t>(check.rows, 2, MaxRecords + 1));
    const auto cols =
        static_cast<int>(std::clamp<std::int64_t>(check.expected + 2, 2, MaxFields + 1));
    // Dropping the old rows first spares reshaping each of them to the new column count.
    grid.SetRowCount(0);
    grid.SetColCount(cols);
    grid.SetRowCount(rows);
    Loader(text, delimiter, grid).Run();
}
