// SPDX-License-Identifier: GPL-3.0-or-later
// tabrix-print: the part of `tabrix print` that needs Qt, a program of its own so that the
// other commands of tabrix start without loading Qt. tabrix checks the arguments and runs
// it as `tabrix-print [--single-pdf] FILE OUT.pdf`; its output and exit code are those of
// the command.
#include "cli/CliDocument.h"
#include "cli/FileProblems.h"
#include "cli/StandardOutput.h"
#include "platform/PlainText.h"
#include "platform/Printer.h"
#include "platform/qt/QtPrinter.h"
#include "printing/PrintTable.h"

#include <QGuiApplication>

#include <cstdlib>
#include <iostream>
#include <optional>
#include <string>
#include <vector>

using namespace tabrix;

namespace {

// Standard error carries the tool's own messages only: what Qt reports about its
// environment (a missing runtime folder, fonts) means nothing to a script.
void DropQtMessage(QtMsgType, const QMessageLogContext&, const QString&) {}

} // namespace

int Print(int argc, char** argv) {
    qInstallMessageHandler(DropQtMessage);
    std::vector<std::string> args(argv + 1, argv + argc);
    const bool singleFile = !args.empty() && args.front() == "--single-pdf";
    if (singleFile) {
        args.erase(args.begin());
    }
    if (args.size() != 2) {
        std::cerr << "tabrix-print: run by 'tabrix print [--single-pdf] FILE OUT.pdf'\n";
        return 2;
    }
    const std::string& database = args[0];
    const std::string& output = args[1];
    // Printing to files needs no window: without a display, Qt draws offscreen.
    if (std::getenv("DISPLAY") == nullptr && std::getenv("WAYLAND_DISPLAY") == nullptr) {
        setenv("QT_QPA_PLATFORM", "offscreen", 0);
    }
    int qtArgc = 1;
    char name[] = "tabrix";
    char* qtArgv[] = {name, nullptr};
    QGuiApplication application(qtArgc, qtArgv);

    CliDocument doc;
    if (!OpenDocument(database, doc)) {
        return 1;
    }
    if (!HasPages(doc.StringGrid)) {
        return 0;
    }
    QtPrinter printer;
    if (singleFile) {
        printer.SetSingleOutputFile(output);
    } else {
        printer.SetOutputFile(output);
    }
    std::optional<std::string> failure = PrintGrid(printer, doc.StringGrid, doc.DB.Name);
    if (singleFile && !failure) {
        try {
            printer.FinishSingleFile();
        } catch (const PrintError& error) {
            failure = error.what();
        }
    }
    if (failure) {
        ReportUnwritable(output);
        PrintMessage(*failure);
    }
    for (const std::string& file : printer.FilesWritten()) {
        std::cout << EscapeControlCharacters(file) << '\n';
    }
    return failure ? 1 : 0;
}

int main(int argc, char** argv) {
    CheckStandardOutput();
    return FinishStandardOutput(Print(argc, argv));
}
