// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "platform/TextsCommon.h"

namespace tabrix {

// The fixed texts the forms and commands of app/ show, one constant each, beside
// platform/Texts.h and in the same Windows-1252 (a text that is UTF-8 says so).

// CommandLine.cpp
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
inline constexpr const char* TextAbout = "About";
inline constexpr const char* TextTabrixPCDevelopers = "Tabrix-PC developers";
inline constexpr const char* TextProjectRepositoryTheTabrixPCSource =
    "Project repository: the Tabrix-PC source tree";
inline constexpr const char* TextContactThroughTheProjectRepository =
    "Contact: through the project repository";
inline constexpr const char* TextFreeSoftwareUnderTheGNUGPL =
    "Free software under the GNU GPL 3.0 or later";
inline constexpr const char* TextVersion12 = "Version 1.2";

// TFilterBar.cpp
inline constexpr const char* TextFilter = "Filter:";

// THelpForm.cpp
inline constexpr const char* TextReadMe = "Read Me";

// TMainForm.cpp
inline constexpr const char* TextInTheFileWritten = " in the file written";
inline constexpr const char* TextOpenTheTable = "Open the table \"";
inline constexpr const char* TextFirstTheHandheldSCopyIs =
    "\" first: the handheld's copy is compared with the open "
    "table and merged into it.";
inline constexpr const char* TextExport = "Export";
inline constexpr const char* TextPrint = "Print";
inline constexpr const char* TextEditCell = "Edit Cell";
inline constexpr const char* TextUse = "Use ";
inline constexpr const char* TextForOtherTables = " for Other Tables";
inline constexpr const char* TextShowing1Of2Records = "Showing %1 of %2 records";
inline constexpr const char* TextAFilterHides = "A filter hides ";
inline constexpr const char* TextHidesOf = " of ";
inline constexpr const char* TextRecordsShownQuestion = " records.\r";
inline constexpr const char* TextOnlyThe = " only the ";
inline constexpr const char* TextRecordsShown = " records shown?";
inline constexpr const char* TextYes = "&Yes";
inline constexpr const char* TextNo = "&No";

// main.cpp
inline constexpr const char* TextStandardOutputFailed = "tabrix-pc: standard output: ";

} // namespace tabrix
