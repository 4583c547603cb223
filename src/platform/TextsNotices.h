// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "platform/TextMarks.h"

namespace tabrix {

TABRIX_TEXTS_CONTEXT(tabrix)

// The notices of the window's status line, which the plain parts word because the
// command-line tool says the same (in English: it stays so for scripts). Where English words
// one thing its own way the unmarked sentence says it, and a translation takes the plural
// forms of the marked one.

// StatusLine.cpp
//: The status line: the cursor's row of the records, then its column of the fields.
inline constexpr const char* TextRow1Of2Col3Of4 = TABRIX_TEXT("Row %1 of %2   Col %3 of %4");

// Ansi.cpp
inline constexpr const char* Text1CharacterCouldNotBeStored =
    "1 character could not be stored and became ?";
//: Typed or pasted characters the table's code page cannot hold became "?".
inline constexpr const char* TextNCharactersCouldNotBeStored =
    TABRIX_TEXT_N("%n characters could not be stored and became ?");

// PrintTable.cpp
inline constexpr const char* Text1PagePrinted = "1 page printed.";
inline constexpr const char* TextNPagesPrinted = TABRIX_TEXT_N("%n pages printed.");

// DatabaseEncoder.cpp
inline constexpr const char* Text1CellWasLongerThanBytes =
    "1 cell was longer than %1 bytes and was cut to %1 (the first in record %2, field %3)";
//: Saving: %1 is the most bytes a cell of the file holds; %2 and %3 the record and field of
//: the first cell cut.
inline constexpr const char* TextNCellsWereLongerThanBytes = TABRIX_TEXT_N(
    "%n cells were longer than %1 bytes and were cut to %1 (the first in record %2, field %3)");
inline constexpr const char* Text1CellWasLongerThanBytesInTheFile =
    "1 cell was longer than %1 bytes and was cut to %1 (the first in record %2, field %3) in "
    "the file written";
//: Saving or installing: the same notice about the file just written.
inline constexpr const char* TextNCellsWereLongerThanBytesInTheFile =
    TABRIX_TEXT_N("%n cells were longer than %1 bytes and were cut to %1 (the first in record "
                  "%2, field %3) in the file written");

// Import.cpp
inline constexpr const char* Text1FieldWasLongerInRecord =
    "1 field was longer than %1 characters and was cut to %1 (the first in record %2, field %3)";
//: Import: %1 is the most characters a cell takes; %2 and %3 the record and field of the
//: first cut.
inline constexpr const char* TextNFieldsWereLongerInRecord =
    TABRIX_TEXT_N("%n fields were longer than %1 characters and were cut to %1 (the first in "
                  "record %2, field %3)");
inline constexpr const char* Text1FieldWasLongerInTheFieldNames =
    "1 field was longer than %1 characters and was cut to %1 (the first in the field names, "
    "field %2)";
//: Import: %1 is the most characters a cell takes; %2 the field of the first cut, among the
//: field names.
inline constexpr const char* TextNFieldsWereLongerInTheFieldNames =
    TABRIX_TEXT_N("%n fields were longer than %1 characters and were cut to %1 (the first in "
                  "the field names, field %2)");

// SpreadsheetImport.cpp
inline constexpr const char* Text1FieldNameWasLonger =
    "1 field name was longer than %1 characters and was cut to %1";
//: Import: %1 is the most characters a field name takes.
inline constexpr const char* TextNFieldNamesWereLonger =
    TABRIX_TEXT_N("%n field names were longer than %1 characters and were cut to %1");

// BlockText.cpp: a block paste refused, said in parts that each count one thing and are
// shown one after another as one message.
inline constexpr const char* TextTextHas1Field =
    "The text has 1 field, but from the current field on the table has only %1: ";
//: A paste refused, the first part of the message: %n fields the text has, %1 the fields
//: the table has from the cursor's on. The next part follows after a blank.
inline constexpr const char* TextTextHasNFields =
    TABRIX_TEXT_N("The text has %n fields, but from the current field on the table has only %1: ");
inline constexpr const char* Text1FieldWouldBeLost = "1 field would be lost. Nothing was pasted.";
//: A paste refused, the last part of the message: the fields the table has no room for.
inline constexpr const char* TextNFieldsWouldBeLost =
    TABRIX_TEXT_N("%n fields would be lost. Nothing was pasted.");
inline constexpr const char* TextTextHas1Line =
    "The text has 1 line, but from the current record on only ";
//: A paste refused, the first part of the message: %n lines the text has. The next part
//: (how many records fit) follows directly.
inline constexpr const char* TextTextHasNLines =
    TABRIX_TEXT_N("The text has %n lines, but from the current record on only ");
inline constexpr const char* Text1RecordFits = "1 record fit (at most %1): ";
//: A paste refused, the middle part: %n records fit from the cursor's on, %1 the most records
//: a table holds. The last part follows directly.
inline constexpr const char* TextNRecordsFit = TABRIX_TEXT_N("%n records fit (at most %1): ");
inline constexpr const char* Text1LineWouldBeLost = "1 line would be lost. Nothing was pasted.";
//: A paste refused, the last part: the lines the table has no room for.
inline constexpr const char* TextNLinesWouldBeLost =
    TABRIX_TEXT_N("%n lines would be lost. Nothing was pasted.");

} // namespace tabrix
