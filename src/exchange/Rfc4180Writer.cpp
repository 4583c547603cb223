// SPDX-License-Identifier: GPL-3.0-or-later
#include "exchange/Rfc4180Writer.h"

#include "platform/Ansi.h"

#include <array>
#include <string_view>

namespace tabrix {

namespace {

// Turns rows of a table into delimited text. FormatRfc4180 passes the full row range to
// FormatRfc4180Rows, which builds one set of special bytes and uses it both to decide whether a
// cell needs quotes and, in AppendQuoted, to find the bytes that need care. The text is put
// together in the table's code page and converted to UTF-8 as a whole at the end, if at all.
constexpr char Quote = '"';

// The bytes that make a field need quotes: the delimiter, a quote, CR and LF.
using ByteSet = std::array<bool, 256>;

ByteSet QuotingBytes(char delimiter) {
    ByteSet set{};
    for (const char c : {delimiter, Quote, '\r', '\n'}) {
        // A char may be negative from 0x80 up, so it must become unsigned before it is an index.
        set[static_cast<unsigned char>(c)] = true;
    }
    return set;
}

// Returns text.size() when no byte of the set is found; the callers test for that.
std::size_t FindIn(std::string_view text, std::size_t from, const ByteSet& set) {
    while (from < text.size() && !set[static_cast<unsigned char>(text[from])]) {
        ++from;
    }
    return from;
}

void AppendQuoted(std::string& out, std::string_view cell, std::string_view lineEnd,
                  const ByteSet& special) {
    out += Quote;
    std::size_t i = 0;
    for (;;) {
        const std::size_t next = FindIn(cell, i, special);
        // Copies the run before the special byte: a"b is written as "a""b".
        out.append(cell.substr(i, next - i));
        if (next == cell.size()) {
            break;
        }
        const char c = cell[next];
        i = next + 1;
        if (c == Quote) {
            out += "\"\"";
        } else if (c == '\r' && i < cell.size() && cell[i] == '\n') {
            out += lineEnd;
            // The LF belongs to the line end just written; left in place, it would be written a
            // second time.
            ++i;
        } else {
            out += c; // the delimiter, or a lone CR or LF
        }
    }
    out += Quote;
}

bool HasHighBytes(std::string_view text) {
    for (const char c : text) {
        if (static_cast<unsigned char>(c) >= 0x80) {
            return true;
        }
    }
    return false;
}

} // namespace

std::string FormatRfc4180(const TStringGrid& table, const Rfc4180Format& format) {
    return FormatRfc4180Rows(table, 0, table.RowCount(), format);
}

std::string FormatRfc4180Rows(const TStringGrid& table, int first, int end,
                              const Rfc4180Format& format) {
    const std::string_view lineEnd = format.lineEnd == LineEnd::Lf ? "\n" : "\r\n";
    const int columns = table.ColCount();
    const ByteSet special = QuotingBytes(format.delimiter);
    std::string out;
    std::size_t size = 0;
    for (int r = first; r < end; ++r) {
        // An estimate: the cells' bytes, a delimiter for each column and two for the line end.
        // Added quotes may exceed it, and the string then grows.
        size += table.RowCells(r).ByteSize() + static_cast<std::size_t>(columns) + 2;
    }
    out.reserve(size);
    for (int r = first; r < end; ++r) {
        const PackedRow& row = table.RowCells(r);
        // Two columns mean a single field, since column 0 is not written.
        if (columns == 2 && row.Cell(1).empty()) {
            out += "\"\""; // an empty line would be read as no record at all
        }
        for (int c = 1; c < columns; ++c) {
            if (c > 1) {
                out += format.delimiter;
            }
            const std::string_view cell = row.Cell(c);
            if (FindIn(cell, 0, special) < cell.size()) {
                AppendQuoted(out, cell, lineEnd, special);
            } else {
                out += cell;
            }
        }
        out += lineEnd;
    }
    if (format.encoding == TextEncoding::Windows1252 || !HasHighBytes(out)) {
        return out; // ASCII reads the same in both
    }
    return format.page.ToUtf8(out);
}

} // namespace tabrix
