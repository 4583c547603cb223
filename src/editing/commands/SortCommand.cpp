#include "editing/commands/SortCommand.h"

#include "editing/Sort.h"

std::vector<int> SortRows(Session& ws, int direction) {
    HourglassScope hourglass(ws.platform.cursor);
    return SortRecords(ws.StringGrid, ws.StringGrid.Col(), direction,
                       ws.platform.locale.DecimalSeparator());
}
