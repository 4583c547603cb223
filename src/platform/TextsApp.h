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

// TFilterBar.cpp
inline constexpr const char* TextFilter = TABRIX_TEXT("Filter:");

// THelpForm.cpp
inline constexpr const char* TextReadMe = TABRIX_TEXT("Read Me");

// TMainForm.cpp
inline constexpr const char* TextInTheFileWritten = TABRIX_TEXT(" in the file written");
inline constexpr const char* TextOpenTheTable = TABRIX_TEXT("Open the table \"");
inline constexpr const char* TextFirstTheHandheldSCopyIs =
    TABRIX_TEXT("\" first: the handheld's copy is compared with the open "
                "table and merged into it.");
inline constexpr const char* TextExport = TABRIX_TEXT("Export");
inline constexpr const char* TextPrint = TABRIX_TEXT("Print");
inline constexpr const char* TextEditCell = TABRIX_TEXT("Edit Cell");
inline constexpr const char* TextUse = TABRIX_TEXT("Use ");
inline constexpr const char* TextForOtherTables = TABRIX_TEXT(" for Other Tables");
inline constexpr const char* TextShowing1Of2Records = TABRIX_TEXT("Showing %1 of %2 records");
inline constexpr const char* TextAFilterHides = TABRIX_TEXT("A filter hides ");
inline constexpr const char* TextHidesOf = TABRIX_TEXT(" of ");
inline constexpr const char* TextRecordsShownQuestion = TABRIX_TEXT(" records.\r");
inline constexpr const char* TextOnlyThe = TABRIX_TEXT(" only the ");
inline constexpr const char* TextRecordsShown = TABRIX_TEXT(" records shown?");
inline constexpr const char* TextYes = TABRIX_TEXT("&Yes");
inline constexpr const char* TextNo = TABRIX_TEXT("&No");

// main.cpp
inline constexpr const char* TextStandardOutputFailed = "tabrix-pc: standard output: ";

} // namespace tabrix
