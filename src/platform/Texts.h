// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "platform/TextMarks.h"

namespace tabrix {

TABRIX_TEXTS_CONTEXT(tabrix)

// Every fixed message text and caption the programs show, in Windows-1252. Messages that
// carry a file name, a number or a reason are built where that is known, from these words.

inline constexpr const char* ApplicationTitle = "Tabrix-PC";

inline constexpr const char* CaptionError = TABRIX_TEXT("Error");
inline constexpr const char* CaptionInformation = TABRIX_TEXT("Information");
inline constexpr const char* CaptionWarning = TABRIX_TEXT("Warning");
inline constexpr const char* CaptionConfirm = TABRIX_TEXT("Confirm");
inline constexpr const char* CaptionSaveError = TABRIX_TEXT("Save Error");
inline constexpr const char* CaptionFindError = TABRIX_TEXT("Find error");
inline constexpr const char* CaptionReplace = TABRIX_TEXT("Replace");

// A file that could not be opened for reading (Open, Import).
//: "This may caused by" means "This may be caused by"; translate the meaning.
inline constexpr const char* OpenErrorText = TABRIX_TEXT(
    "There was an error opening the file. This may caused by an invalid filename or path, or "
    "the file may be in use by another application.");

// A file that could not be written (Save, Export, Install, the command-line tool).
inline constexpr const char* SaveErrorText = TABRIX_TEXT(
    "There was an error in saving the file. This may be caused by an invalid filename or a "
    "full or write protected disk.");

// An import file that could not be read to its end or held in memory.
inline constexpr const char* ReadErrorText = TABRIX_TEXT("Read Error.");

// Row and column operations.
//: The byte 0xB4 after "can" (a replacement character here) is the apostrophe of "can't".
inline constexpr const char* TooManyRecords =
    TABRIX_TEXT("You can\xB4t have more than 50000 records");
//: The byte 0xB4 after "can" is the apostrophe of "can't".
inline constexpr const char* TooManyColumnsAppend =
    TABRIX_TEXT("You can\xB4t have more than 20 columns in Tabrix!");
// Insert Column's refusal ends without the "!" of Append Column's.
//: The byte 0xB4 after "can" is the apostrophe of "can't".
inline constexpr const char* TooManyColumnsInsert =
    TABRIX_TEXT("You can\xB4t have more than 20 columns in Tabrix");
//: The byte 0xB4 after "can" is the apostrophe of "can't".
inline constexpr const char* LastRow = TABRIX_TEXT("You can\xB4t delete the first row!");
//: The byte 0xB4 after "can" is the apostrophe of "can't".
inline constexpr const char* LastColumn = TABRIX_TEXT("You can\xB4t delete the first column!");
inline constexpr const char* ConfirmRow =
    TABRIX_TEXT("Do you really want to delete the selected row?");
inline constexpr const char* ConfirmColumn =
    TABRIX_TEXT("Do you really want to delete the selected column?");

// Cell editing, New Database and DB Properties.
inline constexpr const char* FieldNameLengthText =
    TABRIX_TEXT("Please use 1 - 20 characters for the field name.");
inline constexpr const char* ColumnWidthRangeText =
    TABRIX_TEXT("The column width must be between 1 and 160.");
inline constexpr const char* NumericalValueText = TABRIX_TEXT("Please use a numerical value.");
inline constexpr const char* NewNameLengthText =
    TABRIX_TEXT("Please use 1 - 31 characters for the database name.");
inline constexpr const char* PropertiesNameLengthText =
    TABRIX_TEXT("Please use 1 - 32 characters for the database name.");

// Find.
inline constexpr const char* SearchTextNotFoundText = TABRIX_TEXT("Search text not found.");
inline constexpr const char* ReadsAsStandardCsvText = TABRIX_TEXT(
    "The file reads as standard CSV: choose \"CSV UTF-8 (RFC 4180)\" as the file type in the "
    "Import dialog to import it.");
inline constexpr const char* NoCellMatchesText = TABRIX_TEXT("No cell matches the search text.");

// Closing a table with unsaved changes.
//: "Are sure that you want" means "Are you sure that you want". Keep the line break (CR).
inline constexpr const char* UnsavedChangesText = TABRIX_TEXT(
    "You have not saved the changes to this file and you will lose the changes if you close "
    "this file.\rAre sure that you want to close this file?");

// Install and the desktop software.
inline constexpr const char* SavedAndReadyForHotsyncText =
    TABRIX_TEXT("The Database is saved and ready for Hotsync.");
inline constexpr const char* ReadyForHotsyncText =
    TABRIX_TEXT("The Database is ready for Hotsync.");
inline constexpr const char* NoHandheldUserChosenText = TABRIX_TEXT(
    "No handheld user is chosen for installing.\rPlease choose one under Edit > DB Properties.");
inline constexpr const char* DesktopSoftwareMissingText = TABRIX_TEXT(
    "The PalmPilot Desktop software is not correctly installed.\rNevertheless you can use "
    "Tabrix-PC without problems.");
inline constexpr const char* StaleHandheldCopyText =
    TABRIX_TEXT("The handheld's copy is older than the table last installed; nothing to merge.");

// Printing.
inline constexpr const char* PrintSystemNotRespondingText =
    TABRIX_TEXT("The printing system does not respond.\rPlease try again when it is running.");
inline constexpr const char* PrintingCancelledText = TABRIX_TEXT("Printing was cancelled.");

} // namespace tabrix
