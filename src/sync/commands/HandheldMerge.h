// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "app/commands/Session.h"
#include "editing/TableMerge.h"

#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>

namespace tabrix {

// The handheld's copy merged into the open table, while its conflicts are settled. The
// merge replaced the table as one undo step; settling a conflict and finishing the merge
// belong to that step as long as nothing else was recorded since, and are steps of their
// own otherwise. Nothing is saved.
struct HandheldMerge {
    MergeResult result;
    std::string copyPath;
    std::string basePath;
    std::uint64_t historyRevision = 0; // the history as the merge last left it
    std::size_t undoCount = 0;         // the merge's step is done while this many are
};

// Reads the handheld's copy at `copyPath` and the base at `basePath`, merges the copy's
// changes since the base into the table and records that as one undo step. The table then
// holds the desktop's text for each conflict and keeps every record and field a conflict
// may still remove. Nothing, with the reader's message shown, when a file cannot be read;
// nothing, with a message and the table unchanged, when the records or fields both sides
// added pass the table's limits (a limit the merged table must never break while it shows).
std::optional<HandheldMerge> MergeHandheldCopy(Session& session, const std::string& copyPath,
                                               const std::string& basePath);

// Whether the table still is the merge's: its step done, as many records and fields as the
// merge left. A conflict is settled only while its record also still holds what the merge
// put there (no record moved into its place, none of its cells typed over).
bool MergeStillApplies(const Session& session, const HandheldMerge& merge);

// Chooses `side` for conflict `index` and writes that side's text into the table (a cell, a
// field name, a width; a record or field one side removed goes or stays when the merge is
// finished). False, and nothing changed, when the merge no longer applies to the table or to
// the conflict's record.
bool SettleMergeConflict(Session& session, HandheldMerge& merge, std::size_t index, MergeSide side);
// The same for every conflict not settled yet whose record still holds what the merge put
// there.
bool SettleAllMergeConflicts(Session& session, HandheldMerge& merge, MergeSide side);

// Removes the records and fields that the chosen side of a conflict removed (an unsettled
// conflict counts as the desktop's, as the table shows it). False when the merge no longer
// applies.
bool FinishHandheldMerge(Session& session, HandheldMerge& merge);

} // namespace tabrix
