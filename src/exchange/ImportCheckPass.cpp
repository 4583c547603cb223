// SPDX-License-Identifier: GPL-3.0-or-later
// The checking pass of the import: validates every line, counts the rows, says where a byte lands.
#include "exchange/ImportPasses.h"

#include "exchange/ByteBlocks.h"
#include "table/TDB.h"

#include <algorithm>
#include <bit>

namespace tabrix {

using namespace exchange_detail;

namespace {

// Decides whether a delimited text can become a table, without touching a grid. CheckDelimitedText
// walks the prepared bytes block by block, takes the column count from the first non-empty line
// and stops at the first bad line; the size limits are judged once the whole text has passed. The
// ImportCheck it returns feeds ImportProblemText, which words a refusal, and LocateImportedCell,
// which needs the expected delimiter count to name a byte's cell.
constexpr char Quote = '"';

} // namespace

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
        // A parity bit is set where an odd number of quotes stands at or before it, which means
        // inside quotes unless the line arrived here with a quote open. For a,"b,c",d the quotes
        // are bits 2 and 6, so of the delimiters at 1, 4 and 8 the middle one is dropped and two
        // are counted. Bit 63 holds the parity of the whole part and carries an open quote into
        // the next block.
        const std::uint64_t parity = PrefixParity(quotes);
        const std::uint64_t inside = inQuote ? ~parity : parity;
        delimiters += CountBits(delims & ~inside);
        inQuote ^= (parity >> 63) != 0;
    };
    // Ends the line at `end`; true when it holds a format error.
    auto endLine = [&](std::size_t end) {
        // Empty lines count here but not in rows, so an error names the line's place in the text.
        ++result.line;
        if (end > lineStart) {
            if (result.expected < 0) {
                result.expected = delimiters;
            }
            // A quoted field cannot run over a line end.
            if (inQuote) {
                result.problem = ImportProblem::OpenQuote;
                return true;
            }
            // Shorter lines pass: after a header a,b,c (expected 2), 1,2 is accepted and 1,2,3,4
            // is refused with found 3.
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
            // Drops the finished line's bits, so its quotes and delimiters are not counted again
            // for the next line in this block.
            pending &= ~below & ~(std::uint64_t{1} << bit);
            ends &= ends - 1;
        }
        // The rest of the block belongs to a line still open; its count and quote state stay for
        // the next block.
        scan(quotes & pending, delims & pending);
    }
    if (lineStart < size && endLine(size)) {
        return result;
    }

    // The row count includes the field names, hence at least 2 and at most MaxRecords + 1;
    // delimiters are one fewer than columns.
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

// The offset counts bytes of the prepared text, so this must run before that text is moved into
// the loading pass.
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
            // Without this skip the LF would make an empty CR LF line look non-empty and shift the
            // record number.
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
