// SPDX-License-Identifier: GPL-3.0-or-later
#include "printing/commands/PrintCommand.h"

#include "platform/Printer.h"
#include "platform/Texts.h"
#include "printing/PrintTable.h"

namespace tabrix {

void PrintTable(Session& ws) {
    Platform& platform = ws.platform;
    if (platform.printDialog == nullptr || platform.printer == nullptr) {
        return;
    }
    if (!HasPages(ws.StringGrid)) {
        return;
    }
    if (!platform.printDialog->Execute()) {
        return;
    }
    std::optional<std::string> failure;
    {
        HourglassScope hourglass(platform.cursor);
        failure = PrintGrid(*platform.printer, ws.StringGrid, ws.DB.Name);
    }
    if (failure) {
        platform.messages.Show(*failure, ApplicationTitle, MB_ICONERROR);
    }
}

} // namespace tabrix
