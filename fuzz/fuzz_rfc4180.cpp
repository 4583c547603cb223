// SPDX-License-Identifier: GPL-3.0-or-later
// Drives the RFC 4180 reader with arbitrary files. The first byte picks the delimiter and the
// encoding; the rest is the file. Besides memory errors it checks what every table read must
// satisfy, and that writing an accepted table in every format and reading it again gives the
// same table.

#include "exchange/Rfc4180Reader.h"
#include "exchange/Rfc4180Writer.h"
#include "table/TDB.h"

#include <cstdint>
#include <cstdlib>
#include <string>
#include <string_view>

using namespace tabrix;

namespace {

void Require(bool condition) {
    if (!condition) {
        std::abort();
    }
}

// A cell holds no NUL, no line break other than CR LF, and at most 1000 characters.
bool IsStorableCell(std::string_view cell) {
    if (cell.size() > MaxTypedCellLength || cell.find('\0') != std::string_view::npos) {
        return false;
    }
    for (std::size_t i = 0; i < cell.size(); ++i) {
        const bool lineBreakStart = cell[i] == '\r' && i + 1 < cell.size() && cell[i + 1] == '\n';
        const bool lineBreakEnd = cell[i] == '\n' && i > 0 && cell[i - 1] == '\r';
        if ((cell[i] == '\r' && !lineBreakStart) || (cell[i] == '\n' && !lineBreakEnd)) {
            return false;
        }
    }
    return true;
}

bool SameCells(const TStringGrid& a, const TStringGrid& b) {
    if (a.RowCount() != b.RowCount() || a.ColCount() != b.ColCount()) {
        return false;
    }
    for (int r = 0; r < a.RowCount(); ++r) {
        for (int c = 1; c < a.ColCount(); ++c) {
            if (a.Cell(c, r) != b.Cell(c, r)) {
                return false;
            }
        }
    }
    return true;
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    if (size == 0) {
        return 0;
    }
    const char delimiters[] = {',', ';', '\t'};
    const TextEncoding encodings[] = {TextEncoding::Detect, TextEncoding::Utf8,
                                      TextEncoding::Windows1252};
    const char delimiter = delimiters[data[0] % 3];
    const TextEncoding encoding = encodings[(data[0] / 3) % 3];
    const std::string file(reinterpret_cast<const char*>(data) + 1, size - 1);

    const Rfc4180Table read = ReadRfc4180(file, {delimiter, encoding});
    const Rfc4180Check& check = read.check;
    if (check.problem != Rfc4180Problem::None) {
        Require(!Rfc4180ProblemText(check).empty());
        Require(check.problem == Rfc4180Problem::Limits || check.record >= 1);
        return 0;
    }
    const TStringGrid& table = read.table;
    Require(table.ColCount() == check.fields + 1 && table.ColCount() >= 2 &&
            table.ColCount() <= MaxFields + 1);
    Require(table.RowCount() == check.rows && table.RowCount() >= 2 &&
            table.RowCount() <= MaxRecords + 1);
    bool hasCtrlZ = false;
    for (int r = 0; r < table.RowCount(); ++r) {
        for (int c = 1; c < table.ColCount(); ++c) {
            Require(IsStorableCell(table.Cell(c, r)));
            hasCtrlZ |= table.Cell(c, r).find('\x1A') != std::string_view::npos;
        }
    }

    for (const LineEnd lineEnd : {LineEnd::CrLf, LineEnd::Lf}) {
        for (const TextEncoding written : {TextEncoding::Utf8, TextEncoding::Windows1252}) {
            const std::string bytes = FormatRfc4180(table, {delimiter, lineEnd, written});
            const Rfc4180Table back = ReadRfc4180(bytes, {delimiter, written});
            Require(back.check.problem == Rfc4180Problem::None);
            Require(SameCells(back.table, table));
            if (written == TextEncoding::Utf8 && !hasCtrlZ) {
                // A UTF-8 file is recognised as one, whatever the cells hold.
                Require(SameCells(ReadRfc4180(bytes, {delimiter}).table, table));
            }
        }
    }
    return 0;
}
