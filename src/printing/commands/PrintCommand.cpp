// SPDX-License-Identifier: GPL-3.0-or-later
#include "printing/commands/PrintCommand.h"

#include "platform/Printer.h"
#include "platform/Progress.h"
#include "platform/Texts.h"
#include "platform/TextsPrinting.h"
#include "printing/PrintTable.h"

#include <algorithm>
#include <optional>
#include <string>

namespace tabrix {

// Carries one print from the dialog to the final message. The grid, `records` or else the open
// document's, is planned once here to give the dialog its page count; PrintGrid plans it again
// from the printer as it stands after the dialog and sends the selected pages. Without a dialog, a
// printer or a page to print, or when the dialog is cancelled, the result is 0 and nothing is
// sent.
int PrintTable(Session& session, const TStringGrid* records) {
    Platform& platform = session.platform;
    const TStringGrid& grid = records ? *records : session.document.Grid();
    if (platform.printDialog == nullptr || platform.printer == nullptr) {
        return 0;
    }
    if (!HasPages(grid)) {
        return 0;
    }
    Printer& printer = *platform.printer;
    // Texts are measured and drawn in the table's code page.
    printer.SetCodePage(session.document.Page());
    platform.printDialog->SetPageCount(static_cast<int>(
        PlanPages(grid, PrintableWidth(printer), PrintableBottom(printer)).size()));
    if (!platform.printDialog->Execute()) {
        return 0;
    }
    const PageSelection selection = platform.printDialog->Selection();
    PrintOutcome outcome;
    {
        // The block ends the hourglass and the progress scope before the message below is shown.
        HourglassScope hourglass(platform.cursor);
        ProgressDisplay* const display = platform.progress;
        std::optional<ProgressScope> progress;
        PrintProgress pageDone;
        if (display != nullptr) {
            // Sending many pages, or waiting for room in a full queue, takes a while: the
            // window keeps painting and the run can be stopped.
            progress.emplace(*display, TextPrinting);
            pageDone = [display](int done, int total, bool waiting) {
                // `done` counts finished pages, so 0 of 3 shows page 1; while waiting after the
                // last, 3 of 3 stays at 3.
                display->SetSentence(
                    MakeSentence(waiting ? TextWaitingForRoomInThePrint : TextPrintingPage,
                                 {std::min(done + 1, total), total}));
                return display->Update(done, total);
            };
        }
        // Without a display `pageDone` is empty, which PrintGrid takes as never asking to stop.
        outcome = PrintGrid(printer, grid, session.document.Name(), selection, pageDone);
    }
    if (outcome.message) {
        platform.messages.Show(*outcome.message, ApplicationTitle,
                               outcome.cancelled ? MB_ICONWARNING : MB_ICONERROR);
    }
    return outcome.pagesPrinted;
}

} // namespace tabrix
