// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "platform/Printer.h"
#include "platform/Sentence.h"
#include "table/TStringGrid.h"

#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace tabrix {

// Whether the table has a page to print: a table without records or fields has none (its
// bands would never end).
bool HasPages(const TStringGrid& grid);

// One page of the table: row band r and column band c, with the records and fields it shows.
struct PrintPage {
    int rowBand;
    int columnBand;
    int firstRecord;
    int lastRecord;
    int firstField;
    int lastField;
};

// The printable width, and the lowest y a record line may reach, in 0.1 mm.
std::int64_t PrintableWidth(const Printer& printer);
std::int64_t PrintableBottom(const Printer& printer);

// "r.c", as the page label and the job title name the page.
std::string PageNumberText(const PrintPage& page);

// The pages of the whole table in job order (row band by row band, column bands left to
// right), for a printable width and a bottom limit in 0.1 mm.
std::vector<PrintPage> PlanPages(const TStringGrid& grid, std::int64_t pageWidth,
                                 std::int64_t bottom);

// The pages a selection prints, as 0-based indexes into the plan of `pageCount` pages, in
// the order they go out. Ranges beyond the last page are cut off.
std::vector<int> SelectPages(int pageCount, const PageSelection& selection);

// Told before each page and now and then while the printer waits (`waiting`): `done` of
// `total` pages are done. False stops the run.
using PrintProgress = std::function<bool(int done, int total, bool waiting)>;

struct PrintOutcome {
    int pagesPrinted = 0;
    int pagesSelected = 0;
    bool cancelled = false;
    // For the user when not every page printed: what went wrong, which pages printed and
    // which did not.
    std::optional<std::string> message;
};

// Prints the table titled `name`, one print job per page: row bands of records down, column
// bands of fields across. A printer failure or a Cancel ends the run there; the pages
// already ended stay printed, and the message names them and those that were not printed.
PrintOutcome PrintGrid(Printer& printer, const TStringGrid& grid, std::string_view name,
                       const PageSelection& selection = {}, const PrintProgress& progress = {});

// What the status line shows after a run: "3 pages printed."
std::string PagesPrintedText(int pages);
Sentence PagesPrintedSentence(int pages);

// The printed width of grid column i in 0.1 mm: 120 for the number column, otherwise the
// screen width in pixels times 2.22, truncated.
std::int64_t PrintColumnWidth(const TStringGrid& grid, int i);

// Draws `text` with its top-left corner at (x, y). A text wider than width - 20 is cut to
// the longest beginning that, followed by "~", fits; "~" alone when nothing does. A width
// of 0 or less means no clipping.
void PrintCellText(Printer& printer, std::int64_t x, std::int64_t y, std::int64_t width,
                   std::string_view text);

} // namespace tabrix
