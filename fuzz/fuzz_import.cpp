// SPDX-License-Identifier: GPL-3.0-or-later
// Drives the import's passes and WrapMessage with arbitrary files. The first byte picks the
// delimiter and the wrapping column; the rest is the file. Besides memory errors it looks for
// any difference from a plain byte-by-byte reading of the same line rules.

#include "exchange/ImportPasses.h"
#include "exchange/WrapMessage.h"
#include "table/TDB.h"

#include <algorithm>
#include <cstdint>
#include <cstdlib>
#include <string>
#include <vector>

using namespace tabrix;

namespace {

// Checks the import against a second, deliberately simple implementation and aborts on any
// disagreement, which the fuzzer reports as a crash. The input is prepared and split into lines,
// then the program's check and the reference check must agree in every result field. Only text
// that passes is loaded into a grid and compared cell by cell with the reference fields. The
// message wrapping is tested on each input, whether or not the import accepted it.
void Require(bool condition) {
    if (!condition) {
        std::abort();
    }
}

// Splits without the line ends. Empty lines are kept, a last line without an end counts, and an
// end at the very end of the text adds no empty line: "a\n\nb\n" gives "a", "" and "b".
std::vector<std::string> Lines(const std::string& text, char lineEnd) {
    std::vector<std::string> lines;
    std::size_t i = 0;
    while (i < text.size()) {
        const std::size_t end = text.find(lineEnd, i);
        if (end == std::string::npos) {
            lines.push_back(text.substr(i));
            break;
        }
        lines.push_back(text.substr(i, end - i));
        i = end + 1;
        // With '\r' as the line end, a '\n' right after it belongs to the same end, so "\r\n" does
        // not produce an extra empty line.
        if (lineEnd == '\r' && i < text.size() && text[i] == '\n') {
            ++i;
        }
    }
    return lines;
}

ImportCheck ReferenceCheck(const std::vector<std::string>& lines, char delimiter) {
    ImportCheck check;
    for (const std::string& line : lines) {
        // Empty lines are counted here but not in rows, so a reported line number matches the
        // position in the text.
        ++check.line;
        bool quoted = false;
        std::int64_t delimiters = 0;
        for (char c : line) {
            if (c == '"') {
                quoted = !quoted;
            } else if (c == delimiter && !quoted) {
                ++delimiters;
            }
        }
        if (line.empty()) {
            continue;
        }
        // The first line that is not empty sets the delimiter count. This happens before the quote
        // test, so expected is filled in even when that very line has an open quote.
        if (check.expected < 0) {
            check.expected = delimiters;
        }
        if (quoted) {
            check.problem = ImportProblem::OpenQuote;
            return check;
        }
        if (delimiters > check.expected) {
            check.problem = ImportProblem::TooManyColumns;
            check.found = delimiters;
            return check;
        }
        ++check.rows;
    }
    // Reached only when no single line failed. N delimiters separate N + 1 fields, hence MaxFields
    // - 1, and the row limit has one extra for row 0, which is not a record.
    if (check.expected < 0 || check.rows < 2 || check.expected > MaxFields - 1 ||
        check.rows > MaxRecords + 1) {
        check.problem = ImportProblem::Limits;
    }
    return check;
}

// Takes its own copy of the line because it eats it from the front. Column 0 stays empty, as do
// the columns a short line does not reach. Quotes must be balanced, which the passed check
// guarantees; otherwise the last field would never be closed.
std::vector<std::string> ReferenceFields(std::string line, char delimiter, int lastCol) {
    std::vector<std::string> cells(lastCol + 1);
    int col = 1;
    // The added delimiter closes the last field, so it needs no separate handling after the loop.
    line += delimiter;
    bool quoted = false;
    std::size_t i = 0;
    while (i < line.size()) {
        if (line[i] == '"') {
            quoted = !quoted;
        } else if (line[i] == delimiter && !quoted) {
            std::string field = line.substr(0, i);
            line.erase(0, i + 1);
            i = 0;
            // Only the first two quotes of a field are removed; later ones stay. The field "a""b"
            // becomes a"b".
            for (int k = 0; k < 2; ++k) {
                const std::size_t q = field.find('"');
                if (q != std::string::npos) {
                    field.erase(q, 1);
                }
            }
            // Zero bytes go before the cut, so they do not use up any of the allowed length.
            std::erase(field, '\0');
            field.resize(std::min<std::size_t>(field.size(), MaxTypedCellLength));
            cells[col] = field;
            if (col < lastCol) {
                ++col;
            }
            // Skips the ++i below, so the scan begins at the first character of the remaining
            // line.
            continue;
        }
        ++i;
    }
    return cells;
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    if (size == 0) {
        return 0;
    }
    const char delimiters[] = {',', ';', '\t'};
    // One byte drives both choices: 20 gives 20 % 3 = 2, the tab, and 20 / 3 - 5 = 1 as the
    // wrapping column. The column runs from -5 to 80, so zero and negative values are tried too.
    const char delimiter = delimiters[data[0] % 3];
    const int maxCol = data[0] / 3 - 5;
    const std::string file(reinterpret_cast<const char*>(data) + 1, size - 1);

    const ImportText text = PrepareImportText(file);
    Require(text.bytes.find('\x1A') == std::string::npos);
    Require(text.lineEnd == '\r' || text.bytes.find('\r') == std::string::npos);

    const std::vector<std::string> lines = Lines(text.bytes, text.lineEnd);
    const ImportCheck check = CheckDelimitedText(text, delimiter);
    const ImportCheck expected = ReferenceCheck(lines, delimiter);
    Require(check.problem == expected.problem && check.line == expected.line &&
            check.expected == expected.expected && check.found == expected.found &&
            check.rows == expected.rows);

    const std::string message = ImportProblemText(check);
    const std::string wrapped = WrapMessage(message, "\r\n", "\t -.", 80);
    Require(wrapped.size() >= message.size());

    if (check.problem == ImportProblem::None) {
        TStringGrid grid;
        LoadDelimitedText(text, delimiter, check, grid);
        Require(grid.RowCount() == check.rows);
        // Expected delimiters make expected + 1 fields, and column 0 adds one more: 2 delimiters
        // give 4 columns.
        Require(grid.ColCount() == check.expected + 2);
        // Advances only on lines that are not empty, because empty lines take no row in the grid.
        int row = 0;
        for (const std::string& line : lines) {
            if (line.empty()) {
                continue;
            }
            const std::vector<std::string> cells =
                ReferenceFields(line, delimiter, grid.ColCount() - 1);
            for (int c = 1; c < grid.ColCount(); ++c) {
                Require(grid.Cell(c, row) == cells[c]);
            }
            ++row;
        }
    }

    // Wrapping only ever inserts line breaks: with a break no text holds, taking them out
    // again gives the text back.
    std::string sample = file.substr(0, 2048);
    // Bytes equal to the break must go first, or the later erase would remove them from the text
    // as well and the comparison would fail.
    std::erase(sample, '\x01');
    std::string rewrapped = WrapMessage(sample, "\x01", data[0] & 1 ? " ." : "\t -.", maxCol);
    std::erase(rewrapped, '\x01');
    Require(rewrapped == sample);
    // The result is not compared. This run looks only for crashes and memory errors when '\r' is
    // both a break character and part of the inserted line break.
    WrapMessage(sample, "\r\n", " \r", maxCol);
    return 0;
}
