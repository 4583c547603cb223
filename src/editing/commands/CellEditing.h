// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "app/commands/Session.h"
#include "platform/CodePage.h"

#include <cstddef>
#include <string_view>

namespace tabrix {

// Editing single cells: typing in place, the Edit Cell dialog's OK, and the clipboard.
// Each works on the current cell of the grid.

// The rule for a character typed into the grid: returns false (and beeps) when the key
// must be discarded because the cell already holds 1000 characters; otherwise marks the
// table modified, for every key, control characters included.
bool AcceptCellKey(Session& session, char32_t key);

// The same limit for the Edit Cell dialog's memo, whose text has `length` characters.
bool AcceptMemoKey(Session& session, std::size_t length, char32_t key);

// Text that goes into a cell in place other than key by key (a paste into the cell's
// editor): `inserted` joins `keptLength` bytes of the cell's text, which had `oldLength`
// bytes before. Returns how many bytes of `inserted` go in: the cell keeps to the length
// typing allows (or to the length it had, when that was longer), and the cut never falls
// inside a character of the page.
std::size_t FittingInsertedLength(CodePage page, std::size_t keptLength, std::size_t oldLength,
                                  std::string_view inserted);

enum class EditCellOutcome { BadFieldName, BadWidth, Done };

// The Edit Cell dialog's OK: checks the field name, writes it, checks the width, sets the
// column width, then writes the cell text (marking the table modified only when it
// changed). The dialog closes only on Done.
EditCellOutcome ApplyEditCell(Session& session, std::string_view fieldName,
                              std::string_view widthText, std::string_view cellText);

// Cut Cell, Copy Cell and Paste Cell: the current cell alone, whatever is selected, each
// change recorded as one undo step. The text of the cell cut or copied is kept, so that
// pasted back it fills one cell again. Paste Cell writes the clipboard's whole text into the
// current cell, line breaks and tabs included, and returns the count of characters the
// table's code page could not hold (they became "?").
void CutCell(Session& session);
void CopyCell(Session& session);
std::size_t PasteCell(Session& session);

// Whether Paste Cell is available: a document is open and the clipboard holds text.
bool PasteCellAvailable(const Session& session);

} // namespace tabrix
