// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "platform/TextMarks.h"

#include "platform/TextsCommon.h"

namespace tabrix {

TABRIX_TEXTS_CONTEXT(tabrix)

// The fixed texts the forms and commands of sync/ show, one constant each, beside
// platform/Texts.h and in the same Windows-1252 (a text that is UTF-8 says so).

// CompareWith.cpp
inline constexpr const char* TextCompareWith = TABRIX_TEXT("Compare with");
//: File types: description|pattern|... Translate the descriptions only; keep every "|"
//: and pattern.
inline constexpr const char* TextTabrixDatabasePdbPdbAllFiles2 =
    TABRIX_TEXT("Tabrix database (*.pdb)|*.pdb|All files (*.*)|*.*");

// HandheldMerge.cpp
inline constexpr const char* TextMergeHandheldSCopy = TABRIX_TEXT("Merge Handheld's Copy");
//: Merge refused: %1 is the most records a table holds, %2 and %3 the records the desktop's
//: and the handheld's additions leave. Keep the line break (CR); keep "tabrix merge --prefer
//: mine|theirs", a command.
inline constexpr const char* TextRecordsPassTheLimit = TABRIX_TEXT(
    "The records added on the desktop and on the handheld together pass the limit of %1 "
    "records (keeping the desktop's additions leaves %2, the handheld's %3).\rNothing is "
    "merged. Remove records on one side first, or merge with tabrix merge --prefer "
    "mine|theirs.");
//: Merge refused: %1 is the most fields a table holds, %2 and %3 the fields the desktop's
//: and the handheld's additions leave. Keep the line break (CR); keep "tabrix merge --prefer
//: mine|theirs", a command.
inline constexpr const char* TextFieldsPassTheLimit = TABRIX_TEXT(
    "The fields added on the desktop and on the handheld together pass the limit of %1 "
    "fields (keeping the desktop's additions leaves %2, the handheld's %3).\rNothing is "
    "merged. Remove fields on one side first, or merge with tabrix merge --prefer "
    "mine|theirs.");
//: %1 is the path of the handheld's copy, %2 what is damaged (in English, from the file's
//: check). Keep the line break (CR).
inline constexpr const char* TextTheCopyIsDamaged =
    TABRIX_TEXT("The copy %1 is damaged: %2. Whatever it lacks would count as removed on the "
                "handheld.\r\rMerge what it holds anyway?");
//: %1 says why the merged table cannot be stored (in English).
inline constexpr const char* TextNothingIsMerged = TABRIX_TEXT("Nothing is merged: %1.");
inline constexpr const char* TextSettleConflict = TABRIX_TEXT("Settle Conflict");
inline constexpr const char* TextSettleConflicts = TABRIX_TEXT("Settle Conflicts");
inline constexpr const char* TextFinishMerge = TABRIX_TEXT("Finish Merge");

// HandheldQuestion.cpp
inline constexpr const char* TextMergeTheNewestCopyThatCould =
    TABRIX_TEXT("\r\rMerge the newest copy that could be read anyway?");
//: %1 is the table's name; %2 the folders looked in, each on a line of its own.
inline constexpr const char* TextNoCopyOfWasFoundIn =
    TABRIX_TEXT("No copy of \"%1\" from the handheld was found in:%2");
//: %1 is the path of the handheld's copy. Keep the line break (CR).
inline constexpr const char* TextStaleHandheldCopyAt = TABRIX_TEXT(
    "The handheld's copy is older than the table last installed; nothing to merge.\r(%1)");

// Install.cpp
//: The details of Install's message: %1 is a command line, after a line break.
inline constexpr const char* TextJPilotInstallsItAtThe = TABRIX_TEXT(
    "J-Pilot installs it at the next sync. To install it with pilot-xfer instead, run:\n%1");
//: %1 says what went wrong. Keep the line break (CR).
inline constexpr const char* TextTheDatabaseIsNotInstalled =
    TABRIX_TEXT("%1.\rThe database is not installed.");
//: The details of Install's message: %1 is the handheld user's name; keep "tabrix hotsync
//: --user", a command.
inline constexpr const char* TextTabrixPCSHotSyncInstallsIt =
    TABRIX_TEXT("Tabrix-PC's HotSync installs it at the next sync of %1 (File > HotSync... or "
                "tabrix hotsync --user).");

// TUserData.cpp
inline constexpr const char* TextTabrixPCSHotSync = TABRIX_TEXT(" (Tabrix-PC's HotSync)");

// TCompareForm.cpp
inline constexpr const char* TextComparison = TABRIX_TEXT("Comparison");
inline constexpr const char* TextPrevious = TABRIX_TEXT("&Previous");
inline constexpr const char* TextPreviousDifferenceShiftF7 =
    TABRIX_TEXT("Previous difference (Shift+F7)");
inline constexpr const char* TextNext = TABRIX_TEXT("&Next");
inline constexpr const char* TextNextDifferenceF7 = TABRIX_TEXT("Next difference (F7)");
inline constexpr const char* TextDesktopS = TABRIX_TEXT("&Desktop's");
inline constexpr const char* TextKeepTheDesktopSTextOf =
    TABRIX_TEXT("Keep the desktop's text of this conflict");
inline constexpr const char* TextHandheldS = TABRIX_TEXT("Handhe&ld's");
inline constexpr const char* TextTakeTheHandheldSTextOf =
    TABRIX_TEXT("Take the handheld's text of this conflict");
inline constexpr const char* TextAllDesktopS = TABRIX_TEXT("All desktop's");
inline constexpr const char* TextKeepTheDesktopSTextOf2 =
    TABRIX_TEXT("Keep the desktop's text of every open conflict");
inline constexpr const char* TextAllHandheldS = TABRIX_TEXT("All handheld's");
inline constexpr const char* TextTakeTheHandheldSTextOf2 =
    TABRIX_TEXT("Take the handheld's text of every open conflict");
inline constexpr const char* TextCloseTheComparison = TABRIX_TEXT("Close the comparison");
inline constexpr const char* TextComparisonWith = TABRIX_TEXT("Comparison with ");
inline constexpr const char* TextMergeOfTheHandheldSCopy =
    TABRIX_TEXT("Merge of the handheld's copy");
//: A line of the differences: %1 is a field's name (in quotes).
inline constexpr const char* TextFieldOnlyHere = TABRIX_TEXT("Field %1: only here");
//: A line of the differences: %1 is a field's name (in quotes), %2 the other file's name.
inline constexpr const char* TextFieldOnlyIn = TABRIX_TEXT("Field %1: only in %2");
//: A line of the differences: the field %1 here is named %2 in the file %3.
inline constexpr const char* TextFieldRenamedIn = TABRIX_TEXT("Field %1: %2 in %3");
//: A line of the differences: the field %1 has the width %2 here, %3 in the file %4.
inline constexpr const char* TextFieldWidthHereIn =
    TABRIX_TEXT("Field %1: width %2 here, %3 in %4");
//: A line of the differences: the field %1 is the column %2 here, %3 in the file %4.
inline constexpr const char* TextFieldColumnHereIn =
    TABRIX_TEXT("Field %1: column %2 here, %3 in %4");
//: A line of the differences: %1 is a record's number.
inline constexpr const char* TextRecordOnlyHere = TABRIX_TEXT("%1: only here");
//: A line of the differences: a record before the record %1 here is only in the file %2,
//: as its record %3; %4 its first cells.
inline constexpr const char* TextRecordOnlyInBefore = TABRIX_TEXT("before %1: only in %2 (%3) %4");
//: A line of the differences: record %1, field %2: the cell is %3 here, %4 in the file %5.
inline constexpr const char* TextCellHereIn = TABRIX_TEXT("%1 %2: %3 here, %4 in %5");
//: A line of the differences: the record %1 here is the record %2 in the file %3.
inline constexpr const char* TextRecordMovedIn = TABRIX_TEXT("%1: moved, %2 in %3");
inline constexpr const char* TextRemoved = TABRIX_TEXT("removed");
inline constexpr const char* TextMoreRecordsThanATableHolds =
    TABRIX_TEXT("more records than a table holds: ");
inline constexpr const char* TextMoreFieldsThanATableHolds =
    TABRIX_TEXT("more fields than a table holds: ");
inline constexpr const char* TextFieldName = TABRIX_TEXT("field name: ");
inline constexpr const char* TextWidth2 = TABRIX_TEXT("width: ");
inline constexpr const char* TextDesktopS2 = TABRIX_TEXT("  [desktop's]");
inline constexpr const char* TextHandheldS2 = TABRIX_TEXT("  [handheld's]");
//: A conflict's line: %1 lists the cells one side changed, as field "before" -> "after".
inline constexpr const char* TextChanged1 = TABRIX_TEXT("changed %1");
//: A conflict's line when one side removed a record the other changed: %1 is where (the
//: record's number and a blank, or nothing), %2 what the desktop did, %3 the handheld.
inline constexpr const char* TextConflictRecordRemoved = TABRIX_TEXT("%1desktop: %2; handheld: %3");
//: A conflict's line: %1 is where (the record's number and field with a blank after each,
//: or nothing), %2 what differs ("field name: ", "width: ", or nothing), %3 the desktop's
//: text, %4 the handheld's.
inline constexpr const char* TextConflictDesktopHandheld =
    TABRIX_TEXT("%1%2desktop %3, handheld %4");
inline constexpr const char* Text1Difference = "1 difference";
//: The comparison's status: the number of differences.
inline constexpr const char* TextNDifferences = TABRIX_TEXT_N("%n differences");
inline constexpr const char* TextTheTablesAreEqual = TABRIX_TEXT("The tables are equal.");
inline constexpr const char* TextRecordsOnlyHere1OnlyIn =
    TABRIX_TEXT("Records only here: %1, only in the other: %2, "
                "changed: %3. Field differences: %4.");
inline constexpr const char* Text1Of2ConflictsOpen = TABRIX_TEXT("%1 of %2 conflicts open");
inline constexpr const char* TextRecordsChangedOnTheHandheld1 =
    TABRIX_TEXT("Records changed on the handheld: %1. ");
inline constexpr const char* TextTheMergeWasUndoneOrRecords =
    TABRIX_TEXT("The merge was undone or records or fields moved since: settle what is "
                "left by editing the cells.");
inline constexpr const char* TextNoConflictsTheTableIsNot =
    TABRIX_TEXT("No conflicts. The table is not saved yet.");
inline constexpr const char* TextEachConflictShowsTheDesktopS =
    TABRIX_TEXT("Each conflict shows the desktop's text until you choose. The table is "
                "not saved yet.");
inline constexpr const char* Text1SkippedInAHiddenRecord = ", 1 skipped in a hidden record";
//: Follows the comparison's status: differences in records a filter hides were skipped.
inline constexpr const char* TextNSkippedInHiddenRecords =
    TABRIX_TEXT_N(", %n skipped in hidden records");

// THotSyncForm.cpp
inline constexpr const char* TextFetched = TABRIX_TEXT("Fetched");
inline constexpr const char* TextInstalled = TABRIX_TEXT("Installed");
inline constexpr const char* TextSkipped = TABRIX_TEXT("Skipped");
inline constexpr const char* TextFailed = TABRIX_TEXT("Failed");
inline constexpr const char* TextOnlyAHandheldOfThisUser =
    TABRIX_TEXT("Only a handheld of this user is synced and given the queued tables; "
                "empty: any user, nothing installed");
inline constexpr const char* TextListen = TABRIX_TEXT("&Listen");
inline constexpr const char* TextCompare = TABRIX_TEXT("C&ompare");
inline constexpr const char* TextMerge = TABRIX_TEXT("&Merge");
inline constexpr const char* TextClose3 = TABRIX_TEXT("Clos&e");
inline constexpr const char* TextPort = TABRIX_TEXT("Port");
inline constexpr const char* TextAddress = TABRIX_TEXT("&Address");
inline constexpr const char* TextHandheldUser = TABRIX_TEXT("Handheld &user");
inline constexpr const char* TextNotListening = TABRIX_TEXT("Not listening.");
//: %1 says why (in English, from the system).
inline constexpr const char* TextNotListening1 = TABRIX_TEXT("Not listening: %1");
//: %1 is the network address, %2 the port number.
inline constexpr const char* TextListeningOn1Port2 = TABRIX_TEXT("Listening on %1 port %2.");
inline constexpr const char* TextAnyoneOnThatNetworkCanConnect =
    TABRIX_TEXT("Anyone on that network can connect while this window listens: "
                "HotSync has no password.");
inline constexpr const char* TextAHandheldConnected = TABRIX_TEXT("A handheld connected.");
inline constexpr const char* TextOf2 = TABRIX_TEXT(" of ");
inline constexpr const char* TextHandheldUser1 = TABRIX_TEXT("Handheld user: %1");
inline constexpr const char* TextCompareMergeHint = TABRIX_TEXT(" \x97 Compare / Merge");
//: %1 says why (in English).
inline constexpr const char* TextTheSyncStopped1 = TABRIX_TEXT("The sync stopped: %1");
inline constexpr const char* TextTheSyncIsComplete = TABRIX_TEXT("The sync is complete.");
inline constexpr const char* TextTheSyncDidNotComplete = TABRIX_TEXT("The sync did not complete.");

// TPropertiesForm.cpp
inline constexpr const char* TextProperties = TABRIX_TEXT("Properties");
inline constexpr const char* TextDBName = TABRIX_TEXT("DB Name");
inline constexpr const char* TextUser = TABRIX_TEXT("User");
inline constexpr const char* TextNotAvailable = TABRIX_TEXT("Not available");
inline constexpr const char* TextBackupDatabaseAtHotsync =
    TABRIX_TEXT("Backup Database at Hotsync");

} // namespace tabrix
