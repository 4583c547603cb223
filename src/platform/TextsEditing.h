// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "platform/TextMarks.h"

#include "platform/TextsCommon.h"

namespace tabrix {

TABRIX_TEXTS_CONTEXT(tabrix)

// The fixed texts the forms and commands of editing/ show, one constant each, beside
// platform/Texts.h and in the same Windows-1252 (a text that is UTF-8 says so).

// CellEditing.cpp
inline constexpr const char* TextCutCell = TABRIX_TEXT("Cut Cell");
inline constexpr const char* TextPasteCell = TABRIX_TEXT("Paste Cell");

// EditHistory.cpp
inline constexpr const char* TextDBProperties = TABRIX_TEXT("DB Properties");
inline constexpr const char* TextCut = TABRIX_TEXT("Cut");
inline constexpr const char* TextPaste = TABRIX_TEXT("Paste");
inline constexpr const char* TextDelete = TABRIX_TEXT("Delete");
inline constexpr const char* TextFillDown = TABRIX_TEXT("Fill Down");

// ReplaceCommand.cpp
inline constexpr const char* TextReplaceAll = TABRIX_TEXT("Replace All");
inline constexpr const char* Text1CellWasChanged = TABRIX_TEXT("1 cell was changed.");
inline constexpr const char* TextCellsWereChanged = TABRIX_TEXT(" cells were changed.");
inline constexpr const char* TextNoCellOfTheRecordsShown =
    TABRIX_TEXT("No cell of the records shown matches the search text.");
inline constexpr const char* Text1CellWasChanged2 = TABRIX_TEXT("1 cell was changed");
inline constexpr const char* TextCellsWereChanged2 = TABRIX_TEXT(" cells were changed");
inline constexpr const char* TextHiddenRecordsIncluded = TABRIX_TEXT(", hidden records included.");
inline constexpr const char* TextInTheRecordsShown = TABRIX_TEXT(" in the records shown.");
inline constexpr const char* TextCell = TABRIX_TEXT(" cell");
inline constexpr const char* TextCells = TABRIX_TEXT(" cells");
inline constexpr const char* TextWouldHavePassed = TABRIX_TEXT(" would have passed ");
inline constexpr const char* TextCharactersAnd = TABRIX_TEXT(" characters and ");
inline constexpr const char* TextWas = TABRIX_TEXT("was");
inline constexpr const char* TextWere = TABRIX_TEXT("were");
inline constexpr const char* TextCutTo = TABRIX_TEXT(" cut to ");

// RowColumnOps.cpp
inline constexpr const char* TextAppendRow = TABRIX_TEXT("Append Row");
inline constexpr const char* TextInsertRow = TABRIX_TEXT("Insert Row");
inline constexpr const char* TextDeleteRow = TABRIX_TEXT("Delete Row");
inline constexpr const char* TextAppendColumn = TABRIX_TEXT("Append Column");
inline constexpr const char* TextInsertColumn = TABRIX_TEXT("Insert Column");
inline constexpr const char* TextDeleteColumn = TABRIX_TEXT("Delete Column");
inline constexpr const char* TextMoveRow = TABRIX_TEXT("Move Row");
inline constexpr const char* TextMoveColumn = TABRIX_TEXT("Move Column");

// SortByCommand.cpp
inline constexpr const char* TextSortBy = TABRIX_TEXT("Sort by");

// SortCommand.cpp
inline constexpr const char* TextSorting = TABRIX_TEXT("Sorting...");
inline constexpr const char* TextSortNormal = TABRIX_TEXT("Sort normal");
inline constexpr const char* TextSortReverse = TABRIX_TEXT("Sort reverse");

// TBankForm.cpp
inline constexpr const char* TextEditCell2 = TABRIX_TEXT("Edit Cell");
inline constexpr const char* TextCellGroup = TABRIX_TEXT("Cell");
inline constexpr const char* TextField = TABRIX_TEXT("Field");
inline constexpr const char* TextName = TABRIX_TEXT("Name");
inline constexpr const char* TextWidth = TABRIX_TEXT("Width");

// TFindForm.cpp
inline constexpr const char* TextFind = TABRIX_TEXT("Find");
inline constexpr const char* TextFindString = TABRIX_TEXT("Find  String");
inline constexpr const char* TextInField = TABRIX_TEXT("in Field");
inline constexpr const char* TextFieldMustBeginWithString =
    TABRIX_TEXT("Field must begin with String");
inline constexpr const char* TextFindNext = TABRIX_TEXT("&Find Next");
inline constexpr const char* TextAllFieldsOfFind = TABRIX_TEXT("All Fields");

// TReplaceForm.cpp
inline constexpr const char* TextFindWhat = TABRIX_TEXT("Find what:");
inline constexpr const char* TextReplaceWith = TABRIX_TEXT("Replace with:");
inline constexpr const char* TextMatchCase = TABRIX_TEXT("Match case");
inline constexpr const char* TextWholeCellOnly = TABRIX_TEXT("Whole cell only");
inline constexpr const char* TextLookIn = TABRIX_TEXT("Look in");
inline constexpr const char* TextTheCurrentField = TABRIX_TEXT("The current field");
inline constexpr const char* TextTheSelectedBlock = TABRIX_TEXT("The selected block");
inline constexpr const char* TextIncludeHiddenRecords = TABRIX_TEXT("Include &hidden records");
inline constexpr const char* TextReplace = TABRIX_TEXT("&Replace");
inline constexpr const char* TextReplaceAllButton = TABRIX_TEXT("Replace &All");

// TSortByForm.cpp
inline constexpr const char* TextThenBy = TABRIX_TEXT("Then by");
inline constexpr const char* TextText = TABRIX_TEXT("Text");
inline constexpr const char* TextNumber = TABRIX_TEXT("Number");
inline constexpr const char* TextDate = TABRIX_TEXT("Date");
inline constexpr const char* TextAscending = TABRIX_TEXT("Ascending");
inline constexpr const char* TextDescending = TABRIX_TEXT("Descending");
inline constexpr const char* TextNone = TABRIX_TEXT("(none)");

} // namespace tabrix
