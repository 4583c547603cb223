// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/StatusLine.h"

#include "platform/Ansi.h"
#include "platform/MessageText.h"
#include "platform/TextsNotices.h"

namespace tabrix {

namespace {
// Works out what the main window shows on one timer tick and returns it as data, drawing nothing
// itself. It may narrow the current grid column on the way. LastRow and LastCol in the workspace
// carry the cursor position from tick to tick.
constexpr int MaxCurrentColumnWidth = 160;
}

TimerTick RefreshStatus(Workspace& ws) {
    TStringGrid& grid = ws.document.Grid();
    const Document& document = ws.document;
    TimerTick tick;
    if (grid.ColWidth(grid.Col()) > MaxCurrentColumnWidth) {
        grid.SetColWidth(grid.Col(), MaxCurrentColumnWidth);
    }
    if (document.Name().empty()) {
        tick.title = "Tabrix-PC ";
        return tick;
    }
    tick.title = "Tabrix-PC  - " + document.Name();
    // A table not in the default code page says which one it is read in.
    if (!document.Page().IsDefault()) {
        tick.title += "  [" + std::string(document.Page().Title()) + "]";
    }
    tick.showsDocument = true;
    tick.datePanel = ws.platform.locale.FormatShortDate(document.Date());
    // The file name is a path (UTF-8), shown as such whatever the table's page
    // (PathInMessage); the title holds the table's code page, the other panels Windows-1252.
    tick.filePanel = PathInMessage(document.FileName()) + " " + (document.Modified() ? " +" : "");
    // A filter that shows no record leaves no row to speak of; its panel says so.
    const RecordsInView& view = document.View();
    if (view.Filtering() && view.Count() == 0) {
        tick.positionPanel.clear();
    } else {
        tick.position = MakeSentence(
            TextRow1Of2Col3Of4, {grid.Row(), grid.RowCount() - 1, grid.Col(), grid.ColCount() - 1});
        tick.positionPanel = tick.position.text;
    }
    if (grid.Row() != ws.LastRow || grid.Col() != ws.LastCol) {
        ws.LastRow = grid.Row();
        ws.LastCol = grid.Col();
        tick.repaintGrid = true;
    }
    return tick;
}

} // namespace tabrix
