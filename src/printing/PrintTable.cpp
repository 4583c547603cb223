// SPDX-License-Identifier: GPL-3.0-or-later
#include "printing/PrintTable.h"

#include "platform/TextsNotices.h"

#include "platform/Printer.h"
#include "platform/Texts.h"

#include "table/TStringGrid.h"
#include <algorithm>
#include <cstdlib>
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

// The page label sits at x = 1500 where it fits; on narrower paper it moves left to end at
// the printable width, so that it stays on the page.
std::int64_t PageLabelLeft(Printer& printer, std::int64_t pageWidth, std::string_view label) {
    return std::min(PageLabelX, pageWidth - printer.TextWidth(label));
}

void DrawPage(Printer& printer, const TStringGrid& grid, std::string_view name,
              const PrintPage& page, std::int64_t pageWidth, bool closingLine) {
    const std::int64_t firstColumnX = PrintColumnWidth(grid, 0) + LeftMargin;
    std::int64_t y = TitleY;
    printer.SetFontName(PrinterFontName);
    printer.SetFontColor(clBlack);
    printer.SetBrushColor(clWhite);
    printer.SetFontHeight(TitleFontHeight);
    printer.SetFontStyle(fsBold);
    const std::string pageLabel = "Page " + PageNumberText(page);
    PrintCellText(printer, LeftMargin, y, 0, name);
    PrintCellText(printer, PageLabelLeft(printer, pageWidth, pageLabel), y, 0, pageLabel);

    printer.SetFontHeight(BodyFontHeight);
    printer.SetFontStyle(0);
    y += 2 * LineHeight;

    std::int64_t x = firstColumnX;
    for (int field = page.firstField; field <= page.lastField; ++field) {
        const std::int64_t width = PrintColumnWidth(grid, field);
        PrintCellText(printer, x, y, width, grid.Cell(field, 0));
        x += width;
    }
    y += LineHeight;
    for (int record = page.firstRecord; record <= page.lastRecord; ++record) {
        PrintCellText(printer, LeftMargin, y, 0, grid.Cell(0, record));
        x = firstColumnX;
        for (int field = page.firstField; field <= page.lastField; ++field) {
            const std::int64_t width = PrintColumnWidth(grid, field);
            PrintCellText(printer, x, y, width, grid.Cell(field, record));
            x += width;
        }
        y += LineHeight;
    }
    if (closingLine) {
        y += LineHeight;
        PrintCellText(printer, LeftMargin, y, 0, ApplicationTitle);
    }
}

// Names the pages of `order` (indexes into `plan`) for a message: runs of neighbouring pages
// as "1.1 to 2.3", a few runs at most.
std::string DescribePages(const std::vector<PrintPage>& plan, const std::vector<int>& order,
                          std::size_t from, std::size_t to) {
    if (from >= to) {
        return "none";
    }
    constexpr int MaxRuns = 6;
    std::string text;
    int runs = 0;
    std::size_t i = from;
    while (i < to) {
        std::size_t j = i + 1;
        if (j < to && std::abs(order[j] - order[i]) == 1) {
            const int step = order[j] - order[i];
            while (j < to && order[j] - order[j - 1] == step) {
                ++j;
            }
        }
        if (runs == MaxRuns) {
            text += ", ...";
            break;
        }
        text += (runs > 0 ? ", " : "") + PageNumberText(plan[order[i]]);
        if (j - i > 1) {
            text += " to " + PageNumberText(plan[order[j - 1]]);
        }
        ++runs;
        i = j;
    }
    return text;
}

} // namespace

std::int64_t PrintableWidth(const Printer& printer) {
    return 10 * std::int64_t{printer.PageWidthMm()};
}

std::int64_t PrintableBottom(const Printer& printer) {
    return 10 * std::int64_t{printer.PageHeightMm()} - BottomMargin;
}

std::string PageNumberText(const PrintPage& page) {
    return std::to_string(page.rowBand) + "." + std::to_string(page.columnBand);
}

std::vector<PrintPage> PlanPages(const TStringGrid& grid, std::int64_t pageWidth,
                                 std::int64_t bottom) {
    std::vector<PrintPage> pages;
    const int lastRecord = grid.RowCount() - 1;
    const int lastField = grid.ColCount() - 1;
    const std::int64_t firstColumnX = PrintColumnWidth(grid, 0) + LeftMargin;
    const std::int64_t firstRecordY = TitleY + 3 * LineHeight;
    int rowBand = 1;
    int firstRecord = 1;
    while (firstRecord <= lastRecord && lastField >= 1) {
        // At least one record on every page; the stop does not depend on the columns, so
        // every column band of a row band prints the same records.
        int record = firstRecord;
        std::int64_t y = firstRecordY;
        do {
            ++record;
            y += LineHeight;
        } while (record <= lastRecord && y <= bottom - LineHeight);

        int columnBand = 1;
        int firstField = 1;
        while (firstField <= lastField) {
            // The band always holds its first field, even one wider than the page.
            int lastBandField = firstField;
            std::int64_t right = firstColumnX + PrintColumnWidth(grid, firstField);
            while (lastBandField < lastField &&
                   right + PrintColumnWidth(grid, lastBandField + 1) < pageWidth) {
                ++lastBandField;
                right += PrintColumnWidth(grid, lastBandField);
            }
            pages.push_back(
                {rowBand, columnBand, firstRecord, record - 1, firstField, lastBandField});
            firstField = lastBandField + 1;
            ++columnBand;
        }
        ++rowBand;
        firstRecord = record;
    }
    return pages;
}

std::vector<int> SelectPages(int pageCount, const PageSelection& selection) {
    std::vector<int> pages;
    if (selection.ranges.empty()) {
        for (int page = 0; page < pageCount; ++page) {
            pages.push_back(page);
        }
    }
    for (const auto& [first, last] : selection.ranges) {
        for (int page = std::max(first, 1); page <= std::min(last, pageCount); ++page) {
            pages.push_back(page - 1);
        }
    }
    if (selection.parity != PageSelection::AllPages) {
        // Odd and even count the pages of the whole run: page 1 (1.1) is odd.
        const int remainder = selection.parity == PageSelection::OddPages ? 0 : 1;
        std::erase_if(pages, [&](int page) { return page % 2 != remainder; });
    }
    if (selection.reverse) {
        std::reverse(pages.begin(), pages.end());
    }
    const int copies = std::max(selection.copies, 1);
    std::vector<int> order;
    order.reserve(pages.size() * static_cast<std::size_t>(copies));
    if (selection.collate) {
        for (int copy = 0; copy < copies; ++copy) {
            order.insert(order.end(), pages.begin(), pages.end());
        }
    } else {
        for (int page : pages) {
            order.insert(order.end(), static_cast<std::size_t>(copies), page);
        }
    }
    return order;
}

Sentence PagesPrintedSentence(int pages) {
    return MakeCountSentence(Text1PagePrinted, TextNPagesPrinted, pages);
}

std::string PagesPrintedText(int pages) {
    return PagesPrintedSentence(pages).text;
}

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

PrintOutcome PrintGrid(Printer& printer, const TStringGrid& grid, std::string_view name,
                       const PageSelection& selection, const PrintProgress& progress) {
    const std::int64_t pageWidth = PrintableWidth(printer);
    const std::vector<PrintPage> plan = PlanPages(grid, pageWidth, PrintableBottom(printer));
    const std::vector<int> order = SelectPages(static_cast<int>(plan.size()), selection);
    const int total = static_cast<int>(order.size());

    PrintOutcome outcome;
    outcome.pagesSelected = total;
    int ended = 0;
    std::optional<std::string> failure;
    PrintRun run;
    for (const PrintPage& page : plan) {
        run.rowBands = std::max(run.rowBands, page.rowBand);
        run.columnBands = std::max(run.columnBands, page.columnBand);
    }
    run.stillWaiting = [&] { return !progress || progress(ended, total, true); };
    run.busy = [&] {
        if (progress) {
            progress(ended, total, false); // a Cancel is taken at the next page
        }
    };
    printer.BeginRun(run);
    try {
        PrintJobs jobs(printer);
        for (int index : order) {
            if (progress && !progress(ended, total, false)) {
                outcome.cancelled = true;
                break;
            }
            const PrintPage& page = plan[index];
            jobs.Begin(std::string(ApplicationTitle) + " Page " + PageNumberText(page));
            // The closing line ends the table's last page, wherever that comes in the run.
            DrawPage(printer, grid, name, page, pageWidth,
                     index + 1 == static_cast<int>(plan.size()));
            jobs.End();
            ++ended;
        }
    } catch (const PrintCancelled&) {
        outcome.cancelled = true;
    } catch (const PrintError& error) {
        failure = error.what();
    }
    try {
        printer.WaitForJobs();
    } catch (const PrintError& error) {
        if (!failure) {
            failure = error.what();
        }
    }
    outcome.pagesPrinted = std::min(printer.JobsDone().value_or(ended), ended);
    if (failure || outcome.cancelled) {
        const auto printed = static_cast<std::size_t>(outcome.pagesPrinted);
        outcome.message =
            (failure ? *failure : std::string(PrintingCancelledText)) +
            "\r\rPages printed: " + DescribePages(plan, order, 0, printed) + " (" +
            std::to_string(printed) + " of " + std::to_string(total) +
            ").\rPages not printed: " + DescribePages(plan, order, printed, order.size()) + ".";
    }
    return outcome;
}

} // namespace tabrix
