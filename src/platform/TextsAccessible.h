// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

namespace tabrix {

// The texts only assistive technology reads (a screen reader speaks them, nothing draws
// them): the names and descriptions of controls that show no label of their own, one
// constant each, beside platform/Texts.h and in the same Windows-1252.

// StringGridView.cpp
inline constexpr const char* TextTableGridName = "Table";
inline constexpr const char* TextTableGridDescription =
    "The records of the open table, one a row, and its fields, one a column. Type to edit "
    "a cell; F6 moves to the filter bar or the comparison.";

// TFilterBar.cpp
inline constexpr const char* TextFilterFieldName = "Filter in field";
inline constexpr const char* TextClearTheFilterName = "Clear the filter";

// TSortByForm.cpp
inline constexpr const char* TextSortLevelKindName = "Sort level %1: compare as";
inline constexpr const char* TextSortLevelOrderName = "Sort level %1: order";

// TCompareForm.cpp
inline constexpr const char* TextDifferencesListName = "Differences";
inline constexpr const char* TextConflictsListName = "Conflicts";

// THotSyncForm.cpp
inline constexpr const char* TextHotSyncProgressName = "Progress of the HotSync";
inline constexpr const char* TextHotSyncSummaryName = "Tables of the last HotSync";

// TAboutForm.cpp
inline constexpr const char* TextHandheldPictureName = "A handheld showing a table";

// LiveNotice.cpp
inline constexpr const char* TextNoticeDescription = "Status line";

} // namespace tabrix
