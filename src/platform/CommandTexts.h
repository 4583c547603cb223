// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

namespace tabrix {

// The captions of the main window's menus, menu items, popup items and the hints of its
// tool buttons, in Windows-1252. An "&" marks the access key.

inline constexpr const char* MenuFileCaption = "&File";
inline constexpr const char* MenuEditCaption = "&Edit";
inline constexpr const char* MenuToolsCaption = "&Tools";
inline constexpr const char* MenuHelpCaption = "&Help";
inline constexpr const char* MenuTextEncodingCaption = "Text &Encoding";
inline constexpr const char* UseForOtherTablesCaption = "Use for Other Tables";

inline constexpr const char* NewCaption = "&New...";
inline constexpr const char* OpenCaption = "&Open...";
inline constexpr const char* CloseCaption = "&Close";
inline constexpr const char* SaveCaption = "S&ave";
inline constexpr const char* SaveAsCaption = "Save as...";
inline constexpr const char* InstallCaption = "&Install";
inline constexpr const char* HotSyncCaption = "HotS&ync...";
inline constexpr const char* CompareCaption = "Compare &with...";
inline constexpr const char* MergeHandheldCaption = "Merge &Handheld's Copy";
inline constexpr const char* NextDifferenceCaption = "Next &Difference";
inline constexpr const char* PreviousDifferenceCaption = "Pre&vious Difference";
inline constexpr const char* CloseCompareCaption = "C&lose Comparison";
inline constexpr const char* ImportCaption = "I&mport...";
inline constexpr const char* ExportCaption = "&Export...";
inline constexpr const char* PrintCaption = "&Print";
inline constexpr const char* ExitCaption = "E&xit";

// Undo and Redo are followed by the name of the step they take back or again.
inline constexpr const char* UndoVerb = "Undo";
inline constexpr const char* RedoVerb = "Redo";
inline constexpr const char* UndoCaption = "&Undo";
inline constexpr const char* RedoCaption = "&Redo";
inline constexpr const char* FieldCaption = "Fi&eld";
inline constexpr const char* PropertiesCaption = "&DB Properties";
inline constexpr const char* CutCellCaption = "Cu&t Cell";
inline constexpr const char* CopyCellCaption = "&Copy Cell";
inline constexpr const char* PasteCellCaption = "&Paste Cell";
inline constexpr const char* CutBlockCaption = "Cut &Block";
inline constexpr const char* CopyBlockCaption = "C&opy Block";
inline constexpr const char* PasteBlockCaption = "P&aste Block";
inline constexpr const char* SelectAllCaption = "&Select All";
inline constexpr const char* FillDownCaption = "&Fill Down";
inline constexpr const char* ReplaceCaption = "Rep&lace...";

inline constexpr const char* FindCaption = "&Find";
inline constexpr const char* FilterCaption = "Fi&lter";
inline constexpr const char* SortNormalCaption = "Sort &normal";
inline constexpr const char* SortReverseCaption = "Sort &reverse";
inline constexpr const char* SortByCaption = "Sort &by...";
inline constexpr const char* AppendRowCaption = "&Append Row";
inline constexpr const char* InsertRowCaption = "&Insert Row";
inline constexpr const char* DeleteRowCaption = "&Delete Row";
inline constexpr const char* AppendColumnCaption = "A&ppend Column";
inline constexpr const char* InsertColumnCaption = "I&nsert Column";
inline constexpr const char* DeleteColumnCaption = "Dele&te Column";

inline constexpr const char* ReadmeCaption = "&Read me...";
inline constexpr const char* AboutCaption = "&About...";

// The grid's popup menu words two of its items its own way.
inline constexpr const char* PopupCutCellCaption = "Cu&t  Cell";
inline constexpr const char* PopupEditFieldCaption = "&Edit Field";

// The tool buttons' hints, also their names for a screen reader.
inline constexpr const char* NewHint = "New";
inline constexpr const char* OpenHint = "Open";
inline constexpr const char* SaveHint = "Save";
inline constexpr const char* InstallButtonHint = "Install Database for Hotsync";
inline constexpr const char* PrintHint = "Print";
inline constexpr const char* ImportHint = "Import";
inline constexpr const char* ExportHint = "Export";
inline constexpr const char* CutCellHint = " Cut Cell";
inline constexpr const char* CopyCellHint = "Copy Cell";
inline constexpr const char* PasteCellHint = "Paste Cell";
inline constexpr const char* EditCellHint = "Edit Cell";
inline constexpr const char* FindHint = "Find";
inline constexpr const char* SortNormalHint = "Sort normal";
inline constexpr const char* SortReverseHint = "Sort reverse";
inline constexpr const char* AppendRowHint = "Append Row";
inline constexpr const char* InsertRowHint = "Insert Row";
inline constexpr const char* DeleteRowHint = "DeleteRow";
inline constexpr const char* AppendColumnHint = "Append Column";
inline constexpr const char* DeleteColumnHint = "Delete Column";
inline constexpr const char* InsertColumnHint = "Insert Column";
inline constexpr const char* ReadmeHint = "Read me!";

} // namespace tabrix
