// SPDX-License-Identifier: GPL-3.0-or-later
#include "printing/PrintTable.h"

#include "platform/Printer.h"
#include "platform/Texts.h"

#include "table/TStringGrid.h"
#include <string>

namespace tabrix {

namespace {

constexpr std::string_view PrinterFontName = "MS Sans Serif";
constexpr int TitleFontHeight = 80;
constexpr int BodyFontHeight = 29;

constexpr std::int64_t LeftMargin = 200; // x of the name, the record numbers, the last line
constexpr std::int64_t PageLabelX = 1500;
constexpr std::int64_t TitleY = 50;
constexpr std::int64_t LineHeight = 50;
constexpr std::int64_t PrintedNumberColumnWidth = 120;
constexpr std::int64_t ColumnGap = 20; // kept free before the next column
constexpr std::int64_t BottomMargin = 100;

// With widths that grow with the text, a beginning that is already too wide settles the
// question without measuring all of a long text.
bool WiderThan(Printer& printer, std::string_view text, std::int64_t limit) {
    for (std::size_t length = 256; length < text.size(); length *= 2) {
        if (printer.TextWidth(text.substr(0, length)) > limit) {
            return true;
        }
    }
    return printer.TextWidth(text) > limit;
}

// The length of the longest beginning of `text` that, followed by "~", is at most `limit`
// wide; 0 when none is. Trying ever shorter beginnings one by one measures the text once
// per removed character, which is quadratic in a pasted megabyte. Widths grow with the
// length, so doubling a length that fits and then halving the gap finds the same length in
// a few measurements of texts no longer than the answer.
std::size_t FittingLength(Printer& printer, std::string_view text, std::int64_t limit) {
    std::string probe;
    auto fits = [&](std::size_t length) {
        probe.assign(text.substr(0, length));
        probe += '~';
        return printer.TextWidth(probe) <= limit;
    };
    std::size_t good = 0;              // fits, or 0
    std::size_t bad = text.size() + 1; // does not fit
    for (std::size_t length = 1; length <= text.size(); length *= 2) {
        if (!fits(length)) {
            bad = length;
            break;
        }
        good = length;
    }
    if (bad > text.size() && good < text.size()) {
        if (fits(text.size())) {
            good = text.size();
        } else {
            bad = text.size();
        }
    }
    while (bad - good > 1) {
        const std::size_t middle = good + (bad - good) / 2;
        if (fits(middle)) {
            good = middle;
        } else {
            bad = middle;
        }
    }
    return good;
}

// The job in progress: one per page. A job still open when printing stops by a failure is
// dropped, so that the printer is free for the next run.
class PrintJobs {
  public:
    explicit PrintJobs(Printer& printer) : printer_(printer) {}
    ~PrintJobs() {
        if (open_) {
            printer_.Abort();
        }
    }
    PrintJobs(const PrintJobs&) = delete;
    PrintJobs& operator=(const PrintJobs&) = delete;

    void Begin(const std::string& title) {
        printer_.SetTitle(title);
        printer_.BeginDoc();
        open_ = true;
    }
    void End() {
        open_ = false;
        printer_.EndDoc();
    }

  private:
    Printer& printer_;
    bool open_ = false;
};

void PrintPages(Printer& printer, const TStringGrid& grid, std::string_view name) {
    const int lastRecord = grid.RowCount() - 1;
    const int lastField = grid.ColCount() - 1;
    const std::int64_t firstColumnX = PrintColumnWidth(grid, 0) + LeftMargin;

    PrintJobs jobs(printer);
    std::int64_t y = TitleY;
    int rowBand = 1;
    int firstRecord = 1;
    while (firstRecord <= lastRecord) {
        int columnBand = 1;
        int firstField = 1;
        int record = firstRecord;
        while (firstField <= lastField) {
            record = firstRecord;
            y = TitleY;
            const std::string pageLabel =
                "Page " + std::to_string(rowBand) + "." + std::to_string(columnBand);
            jobs.Begin(std::string(ApplicationTitle) + " " + pageLabel);

            printer.SetFontName(PrinterFontName);
            const std::int64_t pageWidth = 10 * std::int64_t{printer.PageWidthMm()};
            const std::int64_t bottom = 10 * std::int64_t{printer.PageHeightMm()} - BottomMargin;
            printer.SetFontColor(clBlack);
            printer.SetBrushColor(clWhite);
            printer.SetFontHeight(TitleFontHeight);
            printer.SetFontStyle(fsBold);
            PrintCellText(printer, LeftMargin, y, 0, name);
            PrintCellText(printer, PageLabelX, y, 0, pageLabel);

            printer.SetFontHeight(BodyFontHeight);
            printer.SetFontStyle(0);
            y += 2 * LineHeight;

            // The band always holds its first field, even one wider than the page.
            int lastBandField = firstField;
            std::int64_t right = firstColumnX + PrintColumnWidth(grid, firstField);
            while (lastBandField < lastField &&
                   right + PrintColumnWidth(grid, lastBandField + 1) < pageWidth) {
                ++lastBandField;
                right += PrintColumnWidth(grid, lastBandField);
            }

            std::int64_t x = firstColumnX;
            for (int field = firstField; field <= lastBandField; ++field) {
                const std::int64_t width = PrintColumnWidth(grid, field);
                PrintCellText(printer, x, y, width, grid.Cell(field, 0));
                x += width;
            }
            y += LineHeight;

            // At least one record on every page; the stop does not depend on the columns,
            // so every column band of a row band prints the same records.
            do {
                PrintCellText(printer, LeftMargin, y, 0, grid.Cell(0, record));
                x = firstColumnX;
                for (int field = firstField; field <= lastBandField; ++field) {
                    const std::int64_t width = PrintColumnWidth(grid, field);
                    PrintCellText(printer, x, y, width, grid.Cell(field, record));
                    x += width;
                }
                ++record;
                y += LineHeight;
            } while (record <= lastRecord && y <= bottom - LineHeight);

            firstField = lastBandField + 1;
            ++columnBand;
            // The last page stays open for the closing line.
            if (record <= lastRecord || firstField <= lastField) {
                jobs.End();
            }
        }
        ++rowBand;
        firstRecord = record;
    }
    y += LineHeight;
    PrintCellText(printer, LeftMargin, y, 0, ApplicationTitle);
    jobs.End();
}

} // namespace

std::int64_t PrintColumnWidth(const TStringGrid& grid, int i) {
    if (i == 0) {
        return PrintedNumberColumnWidth;
    }
    return std::int64_t{grid.ColWidth(i)} * 222 / 100;
}

void PrintCellText(Printer& printer, std::int64_t x, std::int64_t y, std::int64_t width,
                   std::string_view text) {
    const std::int64_t limit = width - ColumnGap;
    if (width > 0 && WiderThan(printer, text, limit)) {
        std::string clipped(text.substr(0, FittingLength(printer, text, limit)));
        clipped += '~';
        printer.TextOut(x, y, clipped);
        return;
    }
    printer.TextOut(x, y, text);
}

bool HasPages(const TStringGrid& grid) {
    return grid.RowCount() >= 2 && grid.ColCount() >= 2;
}

std::optional<std::string> PrintGrid(Printer& printer, const TStringGrid& grid,
                                     std::string_view name) {
    try {
        PrintPages(printer, grid, name);
        printer.WaitForJobs();
    } catch (const PrintError& error) {
        return std::string(error.what());
    }
    return std::nullopt;
}

} // namespace tabrix
