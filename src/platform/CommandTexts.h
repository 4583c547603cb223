// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "platform/TextMarks.h"

namespace tabrix {

TABRIX_TEXTS_CONTEXT(tabrix)

// The captions of the main window's menus, menu items, popup items and the hints of its
// tool buttons, in Windows-1252. An "&" marks the access key.

inline constexpr const char* MenuFileCaption = TABRIX_TEXT("&File");
inline constexpr const char* MenuEditCaption = TABRIX_TEXT("&Edit");
inline constexpr const char* MenuToolsCaption = TABRIX_TEXT("&Tools");
inline constexpr const char* MenuHelpCaption = TABRIX_TEXT("&Help");
inline constexpr const char* MenuTextEncodingCaption = TABRIX_TEXT("Text &Encoding");
inline constexpr const char* UseForOtherTablesCaption = TABRIX_TEXT("Use for Other Tables");

inline constexpr const char* NewCaption = TABRIX_TEXT("&New...");
inline constexpr const char* OpenCaption = TABRIX_TEXT("&Open...");
inline constexpr const char* CloseCaption = TABRIX_TEXT("&Close");
inline constexpr const char* SaveCaption = TABRIX_TEXT("S&ave");
inline constexpr const char* SaveAsCaption = TABRIX_TEXT("Save as...");
inline constexpr const char* InstallCaption = TABRIX_TEXT("&Install");
inline constexpr const char* HotSyncCaption = TABRIX_TEXT("HotS&ync...");
inline constexpr const char* CompareCaption = TABRIX_TEXT("Compare &with...");
inline constexpr const char* MergeHandheldCaption = TABRIX_TEXT("Merge &Handheld's Copy");
inline constexpr const char* NextDifferenceCaption = TABRIX_TEXT("Next &Difference");
inline constexpr const char* PreviousDifferenceCaption = TABRIX_TEXT("Pre&vious Difference");
inline constexpr const char* CloseCompareCaption = TABRIX_TEXT("C&lose Comparison");
inline constexpr const char* ImportCaption = TABRIX_TEXT("I&mport...");
inline constexpr const char* ExportCaption = TABRIX_TEXT("&Export...");
inline constexpr const char* PrintCaption = TABRIX_TEXT("&Print");
inline constexpr const char* ExitCaption = TABRIX_TEXT("E&xit");

// Undo and Redo are followed by the name of the step they take back or again.
inline constexpr const char* UndoVerb = TABRIX_TEXT("Undo");
inline constexpr const char* RedoVerb = TABRIX_TEXT("Redo");
inline constexpr const char* UndoCaption = TABRIX_TEXT("&Undo");
inline constexpr const char* RedoCaption = TABRIX_TEXT("&Redo");
//: Undo's menu item: %1 is the name of the step it takes back ("Sort by", "Paste").
inline constexpr const char* UndoStepCaption = TABRIX_TEXT("&Undo %1");
//: Redo's menu item: %1 is the name of the step it takes again ("Sort by", "Paste").
inline constexpr const char* RedoStepCaption = TABRIX_TEXT("&Redo %1");
//: Undo's hint: %1 is the name of the step it takes back.
inline constexpr const char* UndoStepHint = TABRIX_TEXT("Undo %1");
//: Redo's hint: %1 is the name of the step it takes again.
inline constexpr const char* RedoStepHint = TABRIX_TEXT("Redo %1");
inline constexpr const char* FieldCaption = TABRIX_TEXT("Fi&eld");
inline constexpr const char* PropertiesCaption = TABRIX_TEXT("&DB Properties");
inline constexpr const char* CutCellCaption = TABRIX_TEXT("Cu&t Cell");
inline constexpr const char* CopyCellCaption = TABRIX_TEXT("&Copy Cell");
inline constexpr const char* PasteCellCaption = TABRIX_TEXT("&Paste Cell");
inline constexpr const char* CutBlockCaption = TABRIX_TEXT("Cut &Block");
inline constexpr const char* CopyBlockCaption = TABRIX_TEXT("C&opy Block");
inline constexpr const char* PasteBlockCaption = TABRIX_TEXT("P&aste Block");
inline constexpr const char* SelectAllCaption = TABRIX_TEXT("&Select All");
inline constexpr const char* FillDownCaption = TABRIX_TEXT("&Fill Down");
inline constexpr const char* ReplaceCaption = TABRIX_TEXT("Rep&lace...");

inline constexpr const char* FindCaption = TABRIX_TEXT("&Find");
inline constexpr const char* FilterCaption = TABRIX_TEXT("Fi&lter");
inline constexpr const char* SortNormalCaption = TABRIX_TEXT("Sort &normal");
inline constexpr const char* SortReverseCaption = TABRIX_TEXT("Sort &reverse");
inline constexpr const char* SortByCaption = TABRIX_TEXT("Sort &by...");
inline constexpr const char* AppendRowCaption = TABRIX_TEXT("&Append Row");
inline constexpr const char* InsertRowCaption = TABRIX_TEXT("&Insert Row");
inline constexpr const char* DeleteRowCaption = TABRIX_TEXT("&Delete Row");
inline constexpr const char* AppendColumnCaption = TABRIX_TEXT("A&ppend Column");
inline constexpr const char* InsertColumnCaption = TABRIX_TEXT("I&nsert Column");
inline constexpr const char* DeleteColumnCaption = TABRIX_TEXT("Dele&te Column");

inline constexpr const char* ReadmeCaption = TABRIX_TEXT("&Read me...");
inline constexpr const char* AboutCaption = TABRIX_TEXT("&About...");

// The grid's popup menu words two of its items its own way.
inline constexpr const char* PopupCutCellCaption = TABRIX_TEXT("Cu&t  Cell");
inline constexpr const char* PopupEditFieldCaption = TABRIX_TEXT("&Edit Field");

// The tool buttons' hints, also their names for a screen reader.
inline constexpr const char* NewHint = TABRIX_TEXT("New");
inline constexpr const char* OpenHint = TABRIX_TEXT("Open");
inline constexpr const char* SaveHint = TABRIX_TEXT("Save");
inline constexpr const char* InstallButtonHint = TABRIX_TEXT("Install Database for Hotsync");
inline constexpr const char* PrintHint = TABRIX_TEXT("Print");
inline constexpr const char* ImportHint = TABRIX_TEXT("Import");
inline constexpr const char* ExportHint = TABRIX_TEXT("Export");
inline constexpr const char* CutCellHint = TABRIX_TEXT(" Cut Cell");
inline constexpr const char* CopyCellHint = TABRIX_TEXT("Copy Cell");
inline constexpr const char* PasteCellHint = TABRIX_TEXT("Paste Cell");
inline constexpr const char* EditCellHint = TABRIX_TEXT("Edit Cell");
inline constexpr const char* FindHint = TABRIX_TEXT("Find");
inline constexpr const char* SortNormalHint = TABRIX_TEXT("Sort normal");
inline constexpr const char* SortReverseHint = TABRIX_TEXT("Sort reverse");
inline constexpr const char* AppendRowHint = TABRIX_TEXT("Append Row");
inline constexpr const char* InsertRowHint = TABRIX_TEXT("Insert Row");
inline constexpr const char* DeleteRowHint = TABRIX_TEXT("DeleteRow");
inline constexpr const char* AppendColumnHint = TABRIX_TEXT("Append Column");
inline constexpr const char* DeleteColumnHint = TABRIX_TEXT("Delete Column");
inline constexpr const char* InsertColumnHint = TABRIX_TEXT("Insert Column");
inline constexpr const char* ReadmeHint = TABRIX_TEXT("Read me!");

} // namespace tabrix
