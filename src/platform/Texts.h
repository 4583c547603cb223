// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

namespace tabrix {

// Every fixed message text and caption the programs show, in Windows-1252. Messages that
// carry a file name, a number or a reason are built where that is known, from these words.

inline constexpr const char* ApplicationTitle = "Tabrix-PC";

inline constexpr const char* CaptionError = "Error";
inline constexpr const char* CaptionInformation = "Information";
inline constexpr const char* CaptionWarning = "Warning";
inline constexpr const char* CaptionConfirm = "Confirm";
inline constexpr const char* CaptionSaveError = "Save Error";
inline constexpr const char* CaptionFindError = "Find error";
inline constexpr const char* CaptionReplace = "Replace";

// A file that could not be opened for reading (Open, Import).
inline constexpr const char* OpenErrorText =
    "There was an error opening the file. This may caused by an invalid filename or path, or "
    "the file may be in use by another application.";

// A file that could not be written (Save, Export, Install, the command-line tool).
inline constexpr const char* SaveErrorText =
    "There was an error in saving the file. This may be caused by an invalid filename or a "
    "full or write protected disk.";

// An import file that could not be read to its end or held in memory.
inline constexpr const char* ReadErrorText = "Read Error.";

// Row and column operations.
inline constexpr const char* TooManyRecords = "You can\xB4t have more than 50000 records";
inline constexpr const char* TooManyColumnsAppend =
    "You can\xB4t have more than 20 columns in Tabrix!";
// Insert Column's refusal ends without the "!" of Append Column's.
inline constexpr const char* TooManyColumnsInsert =
    "You can\xB4t have more than 20 columns in Tabrix";
inline constexpr const char* LastRow = "You can\xB4t delete the first row!";
inline constexpr const char* LastColumn = "You can\xB4t delete the first column!";
inline constexpr const char* ConfirmRow = "Do you really want to delete the selected row?";
inline constexpr const char* ConfirmColumn = "Do you really want to delete the selected column?";

// Cell editing, New Database and DB Properties.
inline constexpr const char* FieldNameLengthText =
    "Please use 1 - 20 characters for the field name.";
inline constexpr const char* ColumnWidthRangeText = "The column width must be between 1 and 160.";
inline constexpr const char* NumericalValueText = "Please use a numerical value.";
inline constexpr const char* NewNameLengthText =
    "Please use 1 - 31 characters for the database name.";
inline constexpr const char* PropertiesNameLengthText =
    "Please use 1 - 32 characters for the database name.";

// Find.
inline constexpr const char* SearchTextNotFoundText = "Search text not found.";
inline constexpr const char* ReadsAsStandardCsvText =
    "The file reads as standard CSV: choose \"CSV UTF-8 (RFC 4180)\" as the file type in the "
    "Import dialog to import it.";
inline constexpr const char* NoCellMatchesText = "No cell matches the search text.";

// Closing a table with unsaved changes.
inline constexpr const char* UnsavedChangesText =
    "You have not saved the changes to this file and you will lose the changes if you close "
    "this file.\rAre sure that you want to close this file?";

// Install and the desktop software.
inline constexpr const char* SavedAndReadyForHotsyncText =
    "The Database is saved and ready for Hotsync.";
inline constexpr const char* ReadyForHotsyncText = "The Database is ready for Hotsync.";
inline constexpr const char* NoHandheldUserChosenText =
    "No handheld user is chosen for installing.\rPlease choose one under Edit > DB Properties.";
inline constexpr const char* DesktopSoftwareMissingText =
    "The PalmPilot Desktop software is not correctly installed.\rNevertheless you can use "
    "Tabrix-PC without problems.";
inline constexpr const char* StaleHandheldCopyText =
    "The handheld's copy is older than the table last installed; nothing to merge.";

// Printing.
inline constexpr const char* PrintSystemNotRespondingText =
    "The printing system does not respond.\rPlease try again when it is running.";
inline constexpr const char* PrintingCancelledText = "Printing was cancelled.";

} // namespace tabrix
