// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "platform/TextMarks.h"

#include "platform/TextsCommon.h"

namespace tabrix {

TABRIX_TEXTS_CONTEXT(tabrix)

// The fixed texts the forms and commands of app/ show, one constant each, beside
// platform/Texts.h and in the same Windows-1252 (a text that is UTF-8 says so).

// CommandLine.cpp: the command line's answers stay in English (scripts read them), as
// do the command-line tool's; they are not marked for translation.
inline constexpr const char* TextEditsTabrixDatabasesPdbOfPalm =
    "Edits Tabrix databases (.pdb) of Palm OS handhelds.";
inline constexpr const char* TextDisplaysThisHelp = "Displays this help.";
inline constexpr const char* TextDisplaysVersionInformation = "Displays version information.";
inline constexpr const char* TextTheDatabaseToOpen = "The database to open.";
inline constexpr const char* TextFile = "[file]";
inline constexpr const char* TextUsageTabrixPc = "Usage: tabrix-pc";
inline constexpr const char* TextTabrixPc12 = "tabrix-pc: %1\n%2";
inline constexpr const char* TextTabrixPc1 = "tabrix-pc %1\n";
inline constexpr const char* TextOnlyOneFileCanBeOpened = "only one file can be opened at a time.";

// RecentFiles.cpp
//: %1 is the path of the settings file.
inline constexpr const char* TextUnableToWriteTo = TABRIX_TEXT("Unable to write to %1.");

// TAboutForm.cpp
inline constexpr const char* TextAbout = TABRIX_TEXT("About");
inline constexpr const char* TextTabrixPCDevelopers = TABRIX_TEXT("Tabrix-PC developers");
inline constexpr const char* TextProjectRepositoryTheTabrixPCSource =
    TABRIX_TEXT("Project repository: the Tabrix-PC source tree");
inline constexpr const char* TextContactThroughTheProjectRepository =
    TABRIX_TEXT("Contact: through the project repository");
inline constexpr const char* TextFreeSoftwareUnderTheGNUGPL =
    TABRIX_TEXT("Free software under the GNU GPL 3.0 or later");
inline constexpr const char* TextVersion12 = TABRIX_TEXT("Version 1.2");

// PendingEdits.cpp: the undo steps of typing and of a column-border drag, named in the
// Undo and Redo items.
inline constexpr const char* TextTyping = TABRIX_TEXT("Typing");
inline constexpr const char* TextColumnWidth = TABRIX_TEXT("Column Width");

// TFilterBar.cpp
inline constexpr const char* TextFilter = TABRIX_TEXT("Filter:");

// THelpForm.cpp
inline constexpr const char* TextReadMe = TABRIX_TEXT("Read Me");

// TMainForm.cpp
//: %1 is the name of the table the handheld's copy belongs to.
inline constexpr const char* TextOpenTheTableFirst =
    TABRIX_TEXT("Open the table \"%1\" first: the handheld's copy is compared with the open "
                "table and merged into it.");
inline constexpr const char* TextEditCell = TABRIX_TEXT("Edit Cell");
//: A code page's menu item; %1 is the page's name, e.g. "Windows-1251 (Cyrillic)".
inline constexpr const char* TextUse1ForOtherTables = TABRIX_TEXT("Use %1 for Other Tables");
inline constexpr const char* TextShowing1Of2Records = TABRIX_TEXT("Showing %1 of %2 records");
//: Asked before Export while a filter hides records: %1 records hidden, %2 all records, %3
//: the records shown. Keep the line break (CR). Yes: the records shown; No: every record.
inline constexpr const char* TextAFilterHidesExportOnly =
    TABRIX_TEXT("A filter hides %1 of %2 records.\rExport only the %3 records shown?");
//: Asked before Print while a filter hides records: %1 records hidden, %2 all records, %3
//: the records shown. Keep the line break (CR). Yes: the records shown; No: every record.
inline constexpr const char* TextAFilterHidesPrintOnly =
    TABRIX_TEXT("A filter hides %1 of %2 records.\rPrint only the %3 records shown?");
inline constexpr const char* TextYes = TABRIX_TEXT("&Yes");
inline constexpr const char* TextNo = TABRIX_TEXT("&No");

// main.cpp
inline constexpr const char* TextStandardOutputFailed = "tabrix-pc: standard output: ";

} // namespace tabrix
