// SPDX-License-Identifier: GPL-3.0-or-later
// Every command of the main window, declared once: the menus, the tool bar and the popup
// place these items, and RefreshActions sets their state from the need each one names.
#include "app/ui/MainFormActions.h"

#include "app/ui/TMainForm.h"
#include "platform/CommandTexts.h"

namespace tabrix {

// Gives one table for all windows: a row holds pointers to members, not objects, so a caller needs
// a window to reach the item (window->*action) or to run the handler. The table therefore keeps no
// state of its own and stays constant once built. Take the handler from its row and never derive
// it from the item's name: Deleterow1 runs Delete_Row1Click, and Cut2 runs Cut1Click. A new
// command needs its QAction member and its handler declared in TMainForm before a row here can
// name them.
std::span<const MainCommand> TMainForm::Commands() {
    using N = CommandNeed;
    using F = TMainForm;
    // Rows are filled by position, in the order of MainCommand's fields: item, object name,
    // caption, keys, need, handler. Keys left out become nullptr: {"Ctrl+N"} gives one shortcut
    // and a null, {} gives two nulls, and Redo1 with Ctrl+Shift+Z and Ctrl+Y fills both places,
    // which is the limit. A shortcut may stand in one row only, since Qt treats a key shared by
    // two enabled actions of a window as ambiguous and triggers neither. That is why the popup's
    // items, though they run the handlers of Cut1, Copy1 and Paste1, repeat none of F8, F9 and
    // F10.
    static const MainCommand commands[] = {
        // File
        {&F::New1, "New1", NewCaption, {"Ctrl+N"}, N::Nothing, &F::New1Click},
        {&F::Open1, "Open1", OpenCaption, {"Ctrl+O"}, N::Nothing, &F::Open1Click},
        {&F::Close1, "Close1", CloseCaption, {}, N::Document, &F::Close1Click},
        {&F::Save1, "Save1", SaveCaption, {"Ctrl+S"}, N::Document, &F::Save1Click},
        {&F::SaveAs1, "SaveAs1", SaveAsCaption, {"Ctrl+Shift+S"}, N::Document, &F::SaveAs1Click},
        {&F::Install1, "Install1", InstallCaption, {"Ctrl+I"}, N::Install, &F::Install1Click},
        {&F::HotSync1, "HotSync1", HotSyncCaption, {}, N::Nothing, &F::HotSync1Click},
        {&F::Compare1, "Compare1", CompareCaption, {}, N::Document, &F::Compare1Click},
        {&F::MergeHandheld1,
         "MergeHandheld1",
         MergeHandheldCaption,
         {},
         N::Document,
         &F::MergeHandheld1Click},
        {&F::NextDifference1,
         "NextDifference1",
         NextDifferenceCaption,
         {"F7"},
         N::Comparison,
         &F::NextDifference1Click},
        {&F::PreviousDifference1,
         "PreviousDifference1",
         PreviousDifferenceCaption,
         {"Shift+F7"},
         N::Comparison,
         &F::PreviousDifference1Click},
        {&F::CloseCompare1,
         "CloseCompare1",
         CloseCompareCaption,
         {},
         N::Comparison,
         &F::CloseCompare1Click},
        {&F::Import1, "Import1", ImportCaption, {}, N::Nothing, &F::Import1Click},
        {&F::Export1, "Export1", ExportCaption, {}, N::Document, &F::Export1Click},
        {&F::Print1, "Print1", PrintCaption, {"Ctrl+P"}, N::Document, &F::Print1Click},
        {&F::Exit1, "Exit1", ExitCaption, {"Alt+F4", "Ctrl+Q"}, N::Nothing, &F::Exit1Click},
        // Edit
        {&F::Undo1, "Undo1", UndoCaption, {"Ctrl+Z"}, N::Undo, &F::Undo1Click},
        {&F::Redo1, "Redo1", RedoCaption, {"Ctrl+Shift+Z", "Ctrl+Y"}, N::Redo, &F::Redo1Click},
        {&F::Edit1, "Edit1", FieldCaption, {}, N::Document, &F::Edit1Click},
        {&F::Properties, "Properties", PropertiesCaption, {}, N::Document, &F::PropertiesClick},
        {&F::Cut1, "Cut1", CutCellCaption, {"F8"}, N::Document, &F::Cut1Click},
        {&F::Copy1, "Copy1", CopyCellCaption, {"F9"}, N::Document, &F::Copy1Click},
        {&F::Paste1, "Paste1", PasteCellCaption, {"F10"}, N::Paste, &F::Paste1Click},
        // Blocks of cells, on the keys every program uses for the clipboard.
        {&F::CutBlock1, "CutBlock1", CutBlockCaption, {"Ctrl+X"}, N::Document, &F::CutBlock1Click},
        {&F::CopyBlock1,
         "CopyBlock1",
         CopyBlockCaption,
         {"Ctrl+C"},
         N::Document,
         &F::CopyBlock1Click},
        {&F::PasteBlock1,
         "PasteBlock1",
         PasteBlockCaption,
         {"Ctrl+V"},
         N::Document,
         &F::PasteBlock1Click},
        {&F::SelectAll1,
         "SelectAll1",
         SelectAllCaption,
         {"Ctrl+A"},
         N::Document,
         &F::SelectAll1Click},
        {&F::FillDown1, "FillDown1", FillDownCaption, {"Ctrl+D"}, N::Document, &F::FillDown1Click},
        {&F::Replace1, "Replace1", ReplaceCaption, {"Ctrl+H"}, N::Document, &F::Replace1Click},
        // Tools
        {&F::Find1, "Find1", FindCaption, {"Ctrl+F"}, N::Document, &F::Find1Click},
        {&F::Filter1, "Filter1", FilterCaption, {"Ctrl+Shift+L"}, N::Document, &F::Filter1Click},
        {&F::Sortnormal, "Sortnormal", SortNormalCaption, {}, N::Document, &F::SortnormalClick},
        {&F::SortReverse, "SortReverse", SortReverseCaption, {}, N::Document, &F::SortReverseClick},
        {&F::SortBy1, "SortBy1", SortByCaption, {}, N::Document, &F::SortBy1Click},
        {&F::Append_row, "Append_row", AppendRowCaption, {}, N::Document, &F::Append_rowClick},
        {&F::Insert_Row, "Insert_Row", InsertRowCaption, {}, N::Document, &F::Insert_RowClick},
        {&F::Deleterow1, "Deleterow1", DeleteRowCaption, {}, N::Document, &F::Delete_Row1Click},
        {&F::Append_Column,
         "Append_Column",
         AppendColumnCaption,
         {},
         N::Document,
         &F::Append_ColumnClick},
        {&F::Insert_Column,
         "Insert_Column",
         InsertColumnCaption,
         {},
         N::Document,
         &F::Insert_ColumnClick},
        {&F::DeleteColumn1,
         "DeleteColumn1",
         DeleteColumnCaption,
         {},
         N::Document,
         &F::Delete_Column1Click},
        // Help
        {&F::Readme1, "Readme1", ReadmeCaption, {"F1"}, N::Nothing, &F::Readme1Click},
        {&F::About1, "About1", AboutCaption, {}, N::Nothing, &F::About1Click},
        // The grid's popup: items of their own, worded for it, on the same handlers; they are
        // shown only over an open table.
        {&F::Cut2, "Cut2", PopupCutCellCaption, {}, N::Nothing, &F::Cut1Click},
        {&F::Copy2, "Copy2", CopyCellCaption, {}, N::Nothing, &F::Copy1Click},
        {&F::Paste2, "Paste2", PasteCellCaption, {}, N::Nothing, &F::Paste1Click},
        {&F::Edit2, "Edit2", PopupEditFieldCaption, {}, N::Nothing, &F::Edit1Click},
        {&F::Properties2, "Properties2", PropertiesCaption, {}, N::Nothing, &F::PropertiesClick},
    };
    // The span takes its length from the array, so a row added or removed needs no count changed.
    // It stays valid after the return because the array is static.
    return commands;
}

// A button has no handler or need of its own: its row points to the QAction member that a row of
// Commands() also names, so what the button does is decided there. The cell buttons use Cut1,
// Copy1 and Paste1, not the block commands on Ctrl+X, Ctrl+C and Ctrl+V nor the popup's Cut2,
// Copy2 and Paste2. Not every command has a button; Close1 and SaveAs1, for example, have none.
std::span<const ToolCommand> TMainForm::ToolCommands() {
    using F = TMainForm;
    // The order of the rows carries meaning, since an empty row separates the buttons before it
    // from those after it. Such a row, {}, has every pointer null and a width of 0, so test
    // `button` before using the name, action or hint. The last number is the button's width, which
    // differs from 25 for B_Install1 (30) and B_Cut1 (26).
    static const ToolCommand tools[] = {
        {&F::B_New, "B_New", &F::New1, NewHint, 25},
        {&F::B_Open, "B_Open", &F::Open1, OpenHint, 25},
        {&F::B_Save, "B_Save", &F::Save1, SaveHint, 25},
        {&F::B_Install1, "B_Install1", &F::Install1, InstallButtonHint, 30},
        {},
        {&F::B_Print, "B_Print", &F::Print1, PrintHint, 25},
        {&F::B_Import, "B_Import", &F::Import1, ImportHint, 25},
        {&F::B_Export, "B_Export", &F::Export1, ExportHint, 25},
        {},
        {&F::B_Cut1, "B_Cut1", &F::Cut1, CutCellHint, 26},
        {&F::B_Copy1, "B_Copy1", &F::Copy1, CopyCellHint, 25},
        {&F::B_Paste1, "B_Paste1", &F::Paste1, PasteCellHint, 25},
        {},
        {&F::B_Undo, "B_Undo", &F::Undo1, UndoVerb, 25},
        {&F::B_Redo, "B_Redo", &F::Redo1, RedoVerb, 25},
        {},
        {&F::B_Edit1, "B_Edit1", &F::Edit1, EditCellHint, 25},
        {&F::B_Find1, "B_Find1", &F::Find1, FindHint, 25},
        {},
        {&F::B_Sort_normal, "B_Sort_normal", &F::Sortnormal, SortNormalHint, 25},
        {&F::B_Sort_reverse, "B_Sort_reverse", &F::SortReverse, SortReverseHint, 25},
        {},
        {&F::B_Append_Row, "B_Append_Row", &F::Append_row, AppendRowHint, 25},
        {&F::B_Insert_Row, "B_Insert_Row", &F::Insert_Row, InsertRowHint, 25},
        {&F::B_Delete_row, "B_Delete_row", &F::Deleterow1, DeleteRowHint, 25},
        {},
        {&F::B_Append_column, "B_Append_column", &F::Append_Column, AppendColumnHint, 25},
        {&F::B_Delete_column, "B_Delete_column", &F::DeleteColumn1, DeleteColumnHint, 25},
        {&F::B_Insert_column, "B_Insert_column", &F::Insert_Column, InsertColumnHint, 25},
        {},
        {&F::B_Readme, "B_Readme", &F::Readme1, ReadmeHint, 25},
    };
    return tools;
}

} // namespace tabrix
