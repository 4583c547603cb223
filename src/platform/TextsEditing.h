// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "platform/TextsCommon.h"

namespace tabrix {

// The fixed texts the forms and commands of editing/ show, one constant each, beside
// platform/Texts.h and in the same Windows-1252 (a text that is UTF-8 says so).

// CellEditing.cpp
inline constexpr const char* TextCutCell = "Cut Cell";
inline constexpr const char* TextPasteCell = "Paste Cell";

// EditHistory.cpp
inline constexpr const char* TextDBProperties = "DB Properties";
inline constexpr const char* TextCut = "Cut";
inline constexpr const char* TextPaste = "Paste";
inline constexpr const char* TextDelete = "Delete";
inline constexpr const char* TextFillDown = "Fill Down";

// ReplaceCommand.cpp
inline constexpr const char* TextReplaceAll = "Replace All";
inline constexpr const char* Text1CellWasChanged = "1 cell was changed.";
inline constexpr const char* TextCellsWereChanged = " cells were changed.";
inline constexpr const char* TextNoCellOfTheRecordsShown =
    "No cell of the records shown matches the search text.";
inline constexpr const char* Text1CellWasChanged2 = "1 cell was changed";
inline constexpr const char* TextCellsWereChanged2 = " cells were changed";
inline constexpr const char* TextHiddenRecordsIncluded = ", hidden records included.";
inline constexpr const char* TextInTheRecordsShown = " in the records shown.";
inline constexpr const char* TextCell = " cell";
inline constexpr const char* TextCells = " cells";
inline constexpr const char* TextWouldHavePassed = " would have passed ";
inline constexpr const char* TextCharactersAnd = " characters and ";
inline constexpr const char* TextWas = "was";
inline constexpr const char* TextWere = "were";
inline constexpr const char* TextCutTo = " cut to ";

// RowColumnOps.cpp
inline constexpr const char* TextAppendRow = "Append Row";
inline constexpr const char* TextInsertRow = "Insert Row";
inline constexpr const char* TextDeleteRow = "Delete Row";
inline constexpr const char* TextAppendColumn = "Append Column";
inline constexpr const char* TextInsertColumn = "Insert Column";
inline constexpr const char* TextDeleteColumn = "Delete Column";
inline constexpr const char* TextMoveRow = "Move Row";
inline constexpr const char* TextMoveColumn = "Move Column";

// SortByCommand.cpp
inline constexpr const char* TextSortBy = "Sort by";

// SortCommand.cpp
inline constexpr const char* TextSorting = "Sorting...";
inline constexpr const char* TextSortNormal = "Sort normal";
inline constexpr const char* TextSortReverse = "Sort reverse";

// TBankForm.cpp
inline constexpr const char* TextEditCell2 = "Edit Cell";
inline constexpr const char* TextCellGroup = "Cell";
inline constexpr const char* TextField = "Field";
inline constexpr const char* TextName = "Name";
inline constexpr const char* TextWidth = "Width";

// TFindForm.cpp
inline constexpr const char* TextFind = "Find";
inline constexpr const char* TextFindString = "Find  String";
inline constexpr const char* TextInField = "in Field";
inline constexpr const char* TextFieldMustBeginWithString = "Field must begin with String";
inline constexpr const char* TextFindNext = "&Find Next";
inline constexpr const char* TextAllFieldsOfFind = "All Fields";

// TReplaceForm.cpp
inline constexpr const char* TextFindWhat = "Find what:";
inline constexpr const char* TextReplaceWith = "Replace with:";
inline constexpr const char* TextMatchCase = "Match case";
inline constexpr const char* TextWholeCellOnly = "Whole cell only";
inline constexpr const char* TextLookIn = "Look in";
inline constexpr const char* TextTheCurrentField = "The current field";
inline constexpr const char* TextTheSelectedBlock = "The selected block";
inline constexpr const char* TextIncludeHiddenRecords = "Include &hidden records";
inline constexpr const char* TextReplace = "&Replace";
inline constexpr const char* TextReplaceAllButton = "Replace &All";

// TSortByForm.cpp
inline constexpr const char* TextThenBy = "Then by";
inline constexpr const char* TextText = "Text";
inline constexpr const char* TextNumber = "Number";
inline constexpr const char* TextDate = "Date";
inline constexpr const char* TextAscending = "Ascending";
inline constexpr const char* TextDescending = "Descending";
inline constexpr const char* TextNone = "(none)";

} // namespace tabrix
