#include "editing/commands/SortCommand.h"

#include "editing/Sort.h"

void SortRows(Session& ws, int direction) {
    HourglassScope hourglass(ws.platform.cursor);
    SortRecords(ws.StringGrid, ws.StringGrid.Col(), direction,
                ws.platform.locale.DecimalSeparator());
}
