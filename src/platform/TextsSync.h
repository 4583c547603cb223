// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "platform/TextsCommon.h"

namespace tabrix {

// The fixed texts the forms and commands of sync/ show, one constant each, beside
// platform/Texts.h and in the same Windows-1252 (a text that is UTF-8 says so).

// CompareWith.cpp
inline constexpr const char* TextCompareWith = "Compare with";
inline constexpr const char* TextTabrixDatabasePdbPdbAllFiles2 =
    "Tabrix database (*.pdb)|*.pdb|All files (*.*)|*.*";

// HandheldMerge.cpp
inline constexpr const char* TextMergeHandheldSCopy = "Merge Handheld's Copy";
inline constexpr const char* TextRecords = "records";
inline constexpr const char* TextFields = "fields";
inline constexpr const char* TextThe = "The ";
inline constexpr const char* TextAddedOnTheDesktopAndOn =
    " added on the desktop and on the handheld together pass the ";
inline constexpr const char* TextLimitOf = "limit of ";
inline constexpr const char* TextKeepingTheDesktopS = " (keeping the desktop's ";
inline constexpr const char* TextAdditionsLeaves = "additions leaves ";
inline constexpr const char* TextTheHandheldS = ", the handheld's ";
inline constexpr const char* TextNothingIsMergedRemove = ").\rNothing is merged. Remove ";
inline constexpr const char* TextOnOneSideFirstOrMerge =
    " on one side first, or merge with tabrix merge --prefer mine|theirs.";
inline constexpr const char* TextTheCopy = "The copy ";
inline constexpr const char* TextIsDamaged = " is damaged: ";
inline constexpr const char* TextWhateverItLacksWouldCountAs =
    ". Whatever it lacks would count as removed on the handheld.\r\rMerge what it "
    "holds anyway?";
inline constexpr const char* TextNothingIsMerged = "Nothing is merged: ";
inline constexpr const char* TextSettleConflict = "Settle Conflict";
inline constexpr const char* TextSettleConflicts = "Settle Conflicts";
inline constexpr const char* TextFinishMerge = "Finish Merge";

// HandheldQuestion.cpp
inline constexpr const char* TextMergeTheNewestCopyThatCould =
    "\r\rMerge the newest copy that could be read anyway?";
inline constexpr const char* TextNoCopyOf = "No copy of \"";
inline constexpr const char* TextFromTheHandheldWasFoundIn = "\" from the handheld was found in:";

// Install.cpp
inline constexpr const char* TextJPilotInstallsItAtThe =
    "J-Pilot installs it at the next sync. To install it with pilot-xfer instead, run:\n";
inline constexpr const char* TextTheDatabaseIsNotInstalled = ".\rThe database is not installed.";
inline constexpr const char* TextTabrixPCSHotSyncInstallsIt =
    "Tabrix-PC's HotSync installs it at the next sync of ";
inline constexpr const char* TextFileHotSyncOrTabrixHotsyncUser =
    " (File > HotSync... or tabrix hotsync --user).";

// TUserData.cpp
inline constexpr const char* TextTabrixPCSHotSync = " (Tabrix-PC's HotSync)";

// TCompareForm.cpp
inline constexpr const char* TextComparison = "Comparison";
inline constexpr const char* TextPrevious = "&Previous";
inline constexpr const char* TextPreviousDifferenceShiftF7 = "Previous difference (Shift+F7)";
inline constexpr const char* TextNext = "&Next";
inline constexpr const char* TextNextDifferenceF7 = "Next difference (F7)";
inline constexpr const char* TextDesktopS = "&Desktop's";
inline constexpr const char* TextKeepTheDesktopSTextOf = "Keep the desktop's text of this conflict";
inline constexpr const char* TextHandheldS = "Handhe&ld's";
inline constexpr const char* TextTakeTheHandheldSTextOf =
    "Take the handheld's text of this conflict";
inline constexpr const char* TextAllDesktopS = "All desktop's";
inline constexpr const char* TextKeepTheDesktopSTextOf2 =
    "Keep the desktop's text of every open conflict";
inline constexpr const char* TextAllHandheldS = "All handheld's";
inline constexpr const char* TextTakeTheHandheldSTextOf2 =
    "Take the handheld's text of every open conflict";
inline constexpr const char* TextCloseTheComparison = "Close the comparison";
inline constexpr const char* TextComparisonWith = "Comparison with ";
inline constexpr const char* TextMergeOfTheHandheldSCopy = "Merge of the handheld's copy";
inline constexpr const char* TextField2 = "Field ";
inline constexpr const char* TextOnlyHere = ": only here";
inline constexpr const char* TextOnlyIn = ": only in ";
inline constexpr const char* TextIn = " in ";
inline constexpr const char* TextWidth1Here2In = ": width %1 here, %2 in ";
inline constexpr const char* TextColumn1Here2In = ": column %1 here, %2 in ";
inline constexpr const char* TextBefore = "before ";
inline constexpr const char* TextHere = " here, ";
inline constexpr const char* TextMoved = ": moved, ";
inline constexpr const char* TextRemoved = "removed";
inline constexpr const char* TextMoreRecordsThanATableHolds = "more records than a table holds: ";
inline constexpr const char* TextMoreFieldsThanATableHolds = "more fields than a table holds: ";
inline constexpr const char* TextFieldName = "field name: ";
inline constexpr const char* TextWidth2 = "width: ";
inline constexpr const char* TextDesktopS2 = "  [desktop's]";
inline constexpr const char* TextHandheldS2 = "  [handheld's]";
inline constexpr const char* TextChanged = "changed ";
inline constexpr const char* TextDesktop = "desktop: ";
inline constexpr const char* TextHandheld = "; handheld: ";
inline constexpr const char* TextDesktop2 = "desktop ";
inline constexpr const char* TextHandheld2 = ", handheld ";
inline constexpr const char* Text1Difference = "1 difference";
inline constexpr const char* Text1Differences = "%1 differences";
inline constexpr const char* TextTheTablesAreEqual = "The tables are equal.";
inline constexpr const char* TextRecordsOnlyHere1OnlyIn =
    "Records only here: %1, only in the other: %2, "
    "changed: %3. Field differences: %4.";
inline constexpr const char* Text1Of2ConflictsOpen = "%1 of %2 conflicts open";
inline constexpr const char* TextRecordsChangedOnTheHandheld1 =
    "Records changed on the handheld: %1. ";
inline constexpr const char* TextTheMergeWasUndoneOrRecords =
    "The merge was undone or records or fields moved since: settle what is "
    "left by editing the cells.";
inline constexpr const char* TextNoConflictsTheTableIsNot =
    "No conflicts. The table is not saved yet.";
inline constexpr const char* TextEachConflictShowsTheDesktopS =
    "Each conflict shows the desktop's text until you choose. The table is "
    "not saved yet.";
inline constexpr const char* Text1SkippedInAHiddenRecord = ", 1 skipped in a hidden record";
inline constexpr const char* Text1SkippedInHiddenRecords = ", %1 skipped in hidden records";

// THotSyncForm.cpp
inline constexpr const char* TextFetched = "Fetched";
inline constexpr const char* TextInstalled = "Installed";
inline constexpr const char* TextSkipped = "Skipped";
inline constexpr const char* TextFailed = "Failed";
inline constexpr const char* TextOnlyAHandheldOfThisUser =
    "Only a handheld of this user is synced and given the queued tables; "
    "empty: any user, nothing installed";
inline constexpr const char* TextListen = "&Listen";
inline constexpr const char* TextCompare = "C&ompare";
inline constexpr const char* TextMerge = "&Merge";
inline constexpr const char* TextClose3 = "Clos&e";
inline constexpr const char* TextPort = "Port";
inline constexpr const char* TextAddress = "&Address";
inline constexpr const char* TextHandheldUser = "Handheld &user";
inline constexpr const char* TextNotListening = "Not listening.";
inline constexpr const char* TextNotListening2 = "Not listening: ";
inline constexpr const char* TextListeningOn = "Listening on ";
inline constexpr const char* TextPort2 = " port ";
inline constexpr const char* TextAnyoneOnThatNetworkCanConnect =
    "Anyone on that network can connect while this window listens: "
    "HotSync has no password.";
inline constexpr const char* TextAHandheldConnected = "A handheld connected.";
inline constexpr const char* TextOf2 = " of ";
inline constexpr const char* TextHandheldUser2 = "Handheld user: ";
// UTF-8, as the list of the sync's results takes its lines.
inline constexpr const char* TextCompareMergeHint = " \u2014 Compare / Merge";
inline constexpr const char* TextTheSyncStopped = "The sync stopped: ";
inline constexpr const char* TextTheSyncIsComplete = "The sync is complete.";
inline constexpr const char* TextTheSyncDidNotComplete = "The sync did not complete.";

// TPropertiesForm.cpp
inline constexpr const char* TextProperties = "Properties";
inline constexpr const char* TextDBName = "DB Name";
inline constexpr const char* TextUser = "User";
inline constexpr const char* TextNotAvailable = "Not available";
inline constexpr const char* TextBackupDatabaseAtHotsync = "Backup Database at Hotsync";

} // namespace tabrix
