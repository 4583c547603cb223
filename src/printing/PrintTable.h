#pragma once

#include <cstdint>
#include <string_view>

class Printer;
class TStringGrid;
struct Workspace;

// Prints the whole table on the printer chosen in the print dialog, one print job per
// page: row bands of records down, column bands of fields across. Cancelling the dialog
// prints nothing. Uses ws.platform.printDialog and ws.platform.printer; a printer failure
// ends the run with a message box, and the pages already ended stay printed.
void PrintTable(Workspace& ws);

// The printed width of grid column i in 0.1 mm: 120 for the number column, otherwise the
// screen width in pixels times 2.22, truncated.
std::int64_t PrintColumnWidth(const TStringGrid& grid, int i);

// Draws `text` with its top-left corner at (x, y). A text wider than width - 20 is cut to
// the longest beginning that, followed by "~", fits; "~" alone when nothing does. A width
// of 0 or less means no clipping.
void PrintCellText(Printer& printer, std::int64_t x, std::int64_t y, std::int64_t width,
                   std::string_view text);
