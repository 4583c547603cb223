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
// Replace All's message counts the cells changed; English words one cell its own way (the
// unmarked sentences), a translation takes the plural forms of the marked ones.
inline constexpr const char* Text1CellWasChanged = "1 cell was changed.";
//: The message after Replace All; %n is the number of cells changed.
inline constexpr const char* TextNCellsWereChanged = TABRIX_TEXT_N("%n cells were changed.");
inline constexpr const char* TextNoCellOfTheRecordsShown =
    TABRIX_TEXT("No cell of the records shown matches the search text.");
inline constexpr const char* Text1CellWasChangedHiddenIncluded =
    "1 cell was changed, hidden records included.";
//: Replace All while a filter hides records, with hidden records included.
inline constexpr const char* TextNCellsWereChangedHiddenIncluded =
    TABRIX_TEXT_N("%n cells were changed, hidden records included.");
inline constexpr const char* Text1CellWasChangedInTheRecordsShown =
    "1 cell was changed in the records shown.";
//: Replace All while a filter hides records, in the records shown only.
inline constexpr const char* TextNCellsWereChangedInTheRecordsShown =
    TABRIX_TEXT_N("%n cells were changed in the records shown.");
inline constexpr const char* Text1CellWasCut =
    "1 cell would have passed %1 characters and was cut to %1";
//: A notice in the status line; %1 is the longest text a cell takes (1000).
inline constexpr const char* TextNCellsWereCut =
    TABRIX_TEXT_N("%n cells would have passed %1 characters and were cut to %1");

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
