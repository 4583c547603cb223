// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "platform/TextMarks.h"

namespace tabrix {

TABRIX_TEXTS_CONTEXT(tabrix)

// The texts only assistive technology reads (a screen reader speaks them, nothing draws
// them): the names and descriptions of controls that show no label of their own, one
// constant each, beside platform/Texts.h and in the same Windows-1252.

// StringGridView.cpp
inline constexpr const char* TextTableGridName = TABRIX_TEXT("Table");
inline constexpr const char* TextTableGridDescription = TABRIX_TEXT(
    "The records of the open table, one a row, and its fields, one a column. Type to edit "
    "a cell; F6 moves to the filter bar or the comparison.");

// TFilterBar.cpp
inline constexpr const char* TextFilterFieldName = TABRIX_TEXT("Filter in field");
inline constexpr const char* TextClearTheFilterName = TABRIX_TEXT("Clear the filter");

// TSortByForm.cpp
inline constexpr const char* TextSortLevelKindName = TABRIX_TEXT("Sort level %1: compare as");
inline constexpr const char* TextSortLevelOrderName = TABRIX_TEXT("Sort level %1: order");

// TCompareForm.cpp
inline constexpr const char* TextDifferencesListName = TABRIX_TEXT("Differences");
inline constexpr const char* TextConflictsListName = TABRIX_TEXT("Conflicts");

// THotSyncForm.cpp
inline constexpr const char* TextHotSyncProgressName = TABRIX_TEXT("Progress of the HotSync");
inline constexpr const char* TextHotSyncSummaryName = TABRIX_TEXT("Tables of the last HotSync");

// TAboutForm.cpp
inline constexpr const char* TextHandheldPictureName = TABRIX_TEXT("A handheld showing a table");

// LiveNotice.cpp
inline constexpr const char* TextNoticeDescription = TABRIX_TEXT("Status line");

} // namespace tabrix
