// SPDX-License-Identifier: GPL-3.0-or-later
// Which records a filter shows: those whose field contains a text, letters of either case.
#pragma once

#include "platform/CodePage.h"
#include "table/TStringGrid.h"

#include <array>
#include <string>
#include <string_view>
#include <vector>

namespace tabrix {

// A filter as its bar holds it: the field looked in (0 for all fields, k for field k) and the
// text looked for. An empty text shows every record.
struct RecordFilter {
    int field = 0;
    std::string text;
    CodePage page = {}; // the table's, whose letters match either case
};

// The filter's text made ready for many cells: letters are compared without their case,
// the code page's letters as well as ASCII ones ("é" finds "É", "Š" finds "š", "я" finds
// "Я"); in a double-byte page a match starts where a character starts.
class FilterText {
  public:
    explicit FilterText(std::string_view text, CodePage page = CodePage());
    bool Empty() const { return folded_.empty(); }
    // True when `cell` contains the text.
    bool FoundIn(std::string_view cell) const;

  private:
    std::string folded_;
    CodePage page_;
};

// A byte of Windows-1252 text with its letters in lower case.
char FoldWindows1252(char byte);

// True when record row `row` of `grid` passes the filter.
bool RecordPasses(const TStringGrid& grid, int row, int field, const FilterText& text);

// The record rows (1 ...) of `grid` that pass `filter`, in table order. `candidates`, when
// given, are the only rows looked at: the rows an earlier filter showed, when the new text
// contains the old one and looks in the same field, as each key typed into the bar makes it.
std::vector<int> FilterRecords(const TStringGrid& grid, const RecordFilter& filter,
                               const std::vector<int>* candidates = nullptr);

// True when every record `narrower` shows is one `wider` showed: the same field, and a text
// that contains the other's (the rows `wider` gave can then be the candidates).
bool FilterNarrows(const RecordFilter& wider, const RecordFilter& narrower);

// A table of the field names and the records `rows` of `grid` (their cells; the number
// column numbers them anew, 1 ...), with the widths of `grid`: what an export or a print of
// the records shown writes.
TStringGrid RecordsTable(const TStringGrid& grid, const std::vector<int>& rows);

} // namespace tabrix
