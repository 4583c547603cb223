// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "app/commands/Session.h"
#include "editing/BlockText.h"
#include "editing/Replace.h"
#include "platform/Sentence.h"

#include <cstddef>
#include <string>

namespace tabrix {

// Edit > Replace: the commands behind the buttons of the Replace dialog. Each takes the
// dialog's texts already in Windows-1252, with the count of characters of the replacement
// text that could not be held and became "?" (`replacementLost`).

// Where the dialog looks.
enum class ReplaceScope { AllFields, CurrentField, SelectedBlock };

// The cells a scope stands for: every data cell, the cursor's field in every record, or
// the block selected when the dialog opened.
CellBlock ReplaceRegion(const TStringGrid& grid, ReplaceScope scope, const CellBlock& selected);

// What a replacement did to the table, for the notices on the status line.
struct ReplaceOutcome {
    int cellsChanged = 0;
    int cellsCut = 0;               // cut at the length typing allows
    std::size_t lostCharacters = 0; // characters that went in as "?"
};

// Each looks only in the records in view (the document's View()) unless `includeHidden`:
// while a filter hides records, what it hides stays as it is. A hit in a hidden record, when
// those are included, ends the filter before the cursor goes there.

// "Find Next": moves the cursor to the next matching cell of the region (see NextMatch).
// When there is none, says so ("Search text not found.", caption "Replace") and returns
// false.
bool ReplaceFindNext(Session& session, const ReplaceCriteria& criteria, const CellBlock& region,
                     bool includeHidden = false);

// "Replace": replaces the matches in the current cell when it is in the region and
// matches (one undo step "Replace"), then moves on to the next match.
ReplaceOutcome ReplaceCurrentCell(Session& session, const ReplaceCriteria& criteria,
                                  const CellBlock& region, std::size_t replacementLost,
                                  bool includeHidden = false);

// "Replace All": every match of the region in one undo step "Replace All", under the
// hourglass; then says how many cells changed ("Replace" caption), and, while a filter hides
// records, whether those were included.
ReplaceOutcome ReplaceAll(Session& session, const ReplaceCriteria& criteria,
                          const CellBlock& region, std::size_t replacementLost,
                          bool includeHidden = false);

// "1 cell was changed.", "12 cells were changed.", "No cell matches the search text."
Sentence ReplacedCellsSentence(int cellsChanged);
// The same while a filter hides records: "2 cells were changed in the records shown.",
// "4 cells were changed, hidden records included.", "No cell of the records shown matches the
// search text."
Sentence FilteredReplacedCellsSentence(int cellsChanged, bool includeHidden);
// "2 cells would have passed 1000 characters and were cut to 1000"
Sentence CutCellsSentence(int cellsCut);
// Their English texts.
std::string ReplacedCellsText(int cellsChanged);
std::string FilteredReplacedCellsText(int cellsChanged, bool includeHidden);
std::string CutCellsText(int cellsCut);

} // namespace tabrix
