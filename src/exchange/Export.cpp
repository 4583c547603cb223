// SPDX-License-Identifier: GPL-3.0-or-later
#include "exchange/Export.h"

#include "exchange/DelimitedText.h"
#include "exchange/Rfc4180Writer.h"
#include "platform/Ansi.h"
#include "platform/Memory.h"
#include "platform/Paths.h"

#include <algorithm>
#include <cstdio>
#include <cstring>
#include <functional>
#include <span>
#include <sys/stat.h>
#include <vector>

namespace tabrix {

ExportFormat ExportFormatForFilter(int filterIndex) {
    switch (filterIndex) {
    case 2:
        return {';', "\"", "csv", ".cs_"};
    case 3:
        return {'\t', "", "TXT", ".TX_"};
    case 4: // RFC 4180: the quote is written only around the fields that need it
        return {',', "\"", "csv", ".cs_"};
    default:
        return {',', "\"", "CSV", ".CS_"};
    }
}

namespace {

// Collects the lines and hands them to the file in large pieces.
class OutputBuffer {
  public:
    explicit OutputBuffer(FileOutput& out) : out_(out), buffer_(Capacity) {}

    void Put(std::string_view text) {
        if (text.empty()) {
            return;
        }
        if (text.size() > Capacity - used_) {
            Flush();
            if (text.size() > Capacity) {
                WriteOut(text.data(), text.size());
                return;
            }
        }
        std::memcpy(buffer_.data() + used_, text.data(), text.size());
        used_ += text.size();
    }

    // Room for `size` bytes at the end of the buffer, or null when they do not fit it at
    // all. The caller fills them and hands back the end of what it wrote.
    char* Reserve(std::size_t size) {
        if (size > Capacity - used_) {
            Flush();
            if (size > Capacity) {
                return nullptr;
            }
        }
        return buffer_.data() + used_;
    }
    void Commit(char* end) { used_ = static_cast<std::size_t>(end - buffer_.data()); }

    // True when every byte so far reached the file.
    bool Finish() {
        Flush();
        return ok_;
    }

  private:
    static constexpr std::size_t Capacity = std::size_t{1} << 18;

    void Flush() {
        WriteOut(buffer_.data(), used_);
        used_ = 0;
    }

    void WriteOut(const char* data, std::size_t size) {
        // After a failure the rest is not attempted: the export reports once at its end.
        if (ok_ && size > 0) {
            ok_ = out_.Append({data, size});
        }
    }

    FileOutput& out_;
    std::vector<char> buffer_;
    std::size_t used_ = 0;
    bool ok_ = true;
};

} // namespace

namespace {

// Writes one line: cells 1 ... cols - 1 of `cells`, then CR LF.
void PutLine(OutputBuffer& out, std::span<const std::string_view> cells, int cols,
             const ExportFormat& format) {
    const std::string_view quote = format.quote;
    std::size_t lineSize = 2;
    for (int c = 1; c < cols; ++c) {
        lineSize += cells[c].size() + 2 * quote.size() + 1;
    }
    // A line that fits the buffer is copied in without a check per piece.
    char* at = quote.size() <= 1 ? out.Reserve(lineSize) : nullptr;
    if (at) {
        for (int c = 1; c < cols; ++c) {
            if (c > 1) {
                *at++ = format.delimiter;
            }
            if (!quote.empty()) {
                *at++ = quote[0];
            }
            CopyShortBytes(at, cells[c].data(), cells[c].size());
            at += cells[c].size();
            if (!quote.empty()) {
                *at++ = quote[0];
            }
        }
        *at++ = '\r';
        *at++ = '\n';
        out.Commit(at);
        return;
    }
    for (int c = 1; c < cols; ++c) {
        if (c > 1) {
            out.Put(std::string_view(&format.delimiter, 1));
        }
        out.Put(quote);
        out.Put(cells[c]);
        out.Put(quote);
    }
    out.Put("\r\n");
}

// The cells of a grid's row into `cells` (which has room for every column), the rest empty.
void GridRowCells(const TStringGrid& grid, int row, std::span<std::string_view> cells) {
    const std::size_t count = grid.RowCells(row).CellsInto(cells);
    std::fill(cells.begin() + static_cast<std::ptrdiff_t>(count), cells.end(), std::string_view());
}

} // namespace

bool WriteDelimitedText(FileOutput& file, const TStringGrid& grid, const ExportFormat& format) {
    OutputBuffer out(file);
    const int cols = grid.ColCount();
    std::vector<std::string_view> cells(static_cast<std::size_t>(std::max(cols, 1)));
    for (int r = 0; r < grid.RowCount(); ++r) {
        GridRowCells(grid, r, cells);
        PutLine(out, cells, cols, format);
    }
    return out.Finish();
}

bool WriteDelimitedText(FileOutput& file, const TStringGrid& grid, const RecordRows& rows,
                        const ExportFormat& format) {
    OutputBuffer out(file);
    const int cols = std::min(grid.ColCount(), static_cast<int>(RowTexts().size()));
    RowTexts cells{};
    for (int r = 0; r < grid.RowCount(); ++r) {
        std::size_t count = 0;
        if (r == 0) {
            count = grid.RowCells(0).CellsInto(cells);
        } else {
            count = rows.Cells(r, cells);
            if (!rows.Ok()) {
                return false;
            }
        }
        std::fill(cells.begin() + static_cast<std::ptrdiff_t>(std::max<std::size_t>(count, 1)),
                  cells.end(), std::string_view());
        PutLine(out, cells, cols, format);
    }
    return out.Finish();
}

namespace {

// The table with every cell in UTF-8, for the Tabrix format written in UTF-8.
TStringGrid Utf8Copy(const TStringGrid& grid, CodePage page) {
    TStringGrid copy;
    copy.SetRowCount(0);
    copy.SetColCount(grid.ColCount());
    copy.SetRowCount(grid.RowCount());
    std::vector<std::string> texts(static_cast<std::size_t>(grid.ColCount()));
    std::vector<std::string_view> cells(texts.size());
    for (int r = 0; r < grid.RowCount(); ++r) {
        for (int c = 1; c < grid.ColCount(); ++c) {
            texts[c] = page.ToUtf8(grid.Cell(c, r));
            cells[c] = texts[c];
        }
        copy.ReplaceRow(r, PackedRow::FromCells(cells));
    }
    return copy;
}

bool WriteRfc4180(FileOutput& out, const TStringGrid& grid, const DelimitedTextOptions& options) {
    const Rfc4180Format format{options.delimiter, options.lineEnd,
                               options.encoding == TextEncoding::Windows1252
                                   ? TextEncoding::Windows1252
                                   : TextEncoding::Utf8,
                               options.page};
    // A piece of rows at a time: the whole text of a large table need not be in memory.
    constexpr int RowsPerPiece = 1024;
    for (int first = 0; first < grid.RowCount(); first += RowsPerPiece) {
        const int end = std::min(grid.RowCount(), first + RowsPerPiece);
        if (!out.Append(FormatRfc4180Rows(grid, first, end, format))) {
            return false;
        }
    }
    return true;
}

} // namespace

bool WritesStoredBytes(const DelimitedTextOptions& options) {
    return options.format != ExchangeFormat::Rfc4180 && options.encoding != TextEncoding::Utf8;
}

namespace {

// A grid of `grid`'s shape holding `rows`: for a format that converts the cells.
TStringGrid GridOfRows(const TStringGrid& grid, const RecordRows& rows) {
    TStringGrid copy(grid);
    RowTexts cells{};
    for (int r = 1; r < copy.RowCount(); ++r) {
        const std::size_t count = rows.Cells(r, cells);
        copy.ReplaceRow(r, PackedRow::FromCells(std::span(cells.data(), count)));
    }
    return copy;
}

} // namespace

bool WriteDelimitedTable(FileOutput& out, const TStringGrid& grid, const RecordRows& rows,
                         const DelimitedTextOptions& options) {
    if (!WritesStoredBytes(options)) {
        return WriteDelimitedTable(out, GridOfRows(grid, rows), options);
    }
    return WriteDelimitedText(out, grid, rows, ExportFormatForFilter(ExportFilterFor(options)));
}

bool WriteDelimitedTable(FileOutput& out, const TStringGrid& grid,
                         const DelimitedTextOptions& options) {
    if (options.format == ExchangeFormat::Rfc4180) {
        return WriteRfc4180(out, grid, options);
    }
    const ExportFormat format = ExportFormatForFilter(ExportFilterFor(options));
    if (options.encoding == TextEncoding::Utf8) {
        return WriteDelimitedText(out, Utf8Copy(grid, options.page), format);
    }
    return WriteDelimitedText(out, grid, format);
}

namespace {

WriteResult ExportThrough(const std::string& path, const DelimitedTextOptions& textOptions,
                          ExportBackup backup, const std::function<bool(FileOutput&)>& write) {
    const ExportFormat format = ExportFormatForFilter(ExportFilterFor(textOptions));
    // The text goes to a temporary file beside the target and replaces it only when all of
    // it is on the disk; the file it replaces becomes the backup in the same moment. A pipe
    // or a device chosen as the target is written directly and keeps its name.
    WriteOptions options;
    if (backup == ExportBackup::Keep) {
        options.backupExtension = std::string(format.backupExt);
    }
    return WriteFileSafely(path, options, write);
}

} // namespace

WriteResult ExportDelimitedFile(const std::string& path, const TStringGrid& grid,
                                const DelimitedTextOptions& textOptions, ExportBackup backup) {
    return ExportThrough(path, textOptions, backup, [&](FileOutput& out) {
        return WriteDelimitedTable(out, grid, textOptions);
    });
}

WriteResult ExportDelimitedFile(const std::string& path, const TStringGrid& grid,
                                const RecordRows& rows, const DelimitedTextOptions& textOptions,
                                ExportBackup backup) {
    return ExportThrough(path, textOptions, backup, [&](FileOutput& out) {
        return WriteDelimitedTable(out, grid, rows, textOptions);
    });
}

std::size_t CellsTabTextCannotKeep(const TStringGrid& grid, const DelimitedTextOptions& options) {
    if (options.format != ExchangeFormat::Tabrix || options.delimiter != '\t') {
        return 0;
    }
    std::size_t count = 0;
    for (int r = 0; r < grid.RowCount(); ++r) {
        const PackedRow& row = grid.RowCells(r);
        for (int c = 1; c < grid.ColCount(); ++c) {
            count += row.Cell(c).find_first_of("\t\r\n") != std::string_view::npos ? 1 : 0;
        }
    }
    return count;
}

std::size_t CellsTabTextCannotKeep(const TStringGrid& grid, const RecordRows& rows,
                                   const DelimitedTextOptions& options) {
    if (options.format != ExchangeFormat::Tabrix || options.delimiter != '\t') {
        return 0;
    }
    auto count = [&](std::span<const std::string_view> cells) {
        std::size_t found = 0;
        for (std::size_t c = 1; c < cells.size() && c < static_cast<std::size_t>(grid.ColCount());
             ++c) {
            found += cells[c].find_first_of("\t\r\n") != std::string_view::npos ? 1 : 0;
        }
        return found;
    };
    RowTexts cells{};
    std::size_t found = count(std::span(cells.data(), grid.RowCells(0).CellsInto(cells)));
    for (int r = 1; r < grid.RowCount(); ++r) {
        found += count(std::span(cells.data(), rows.Cells(r, cells)));
    }
    return found;
}

} // namespace tabrix
