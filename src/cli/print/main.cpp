// tabrix-print: the part of `tabrix print` that needs Qt, a program of its own so that the
// other commands of tabrix start without loading Qt. tabrix checks the arguments and runs
// it as `tabrix-print FILE OUTBASE.pdf`; its output and exit code are those of the command.
#include "cli/CliDocument.h"
#include "platform/PlainText.h"
#include "platform/Printer.h"
#include "platform/qt/QtPrinter.h"
#include "printing/PrintTable.h"

#include <QGuiApplication>

#include <cstdlib>
#include <iostream>
#include <optional>
#include <string>

int main(int argc, char** argv) {
    if (argc != 3) {
        std::cerr << "tabrix-print: run by 'tabrix print FILE OUTBASE.pdf'\n";
        return 2;
    }
    const std::string database = argv[1];
    const std::string output = argv[2];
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
    printer.SetOutputFile(output);
    const std::optional<std::string> failure = PrintGrid(printer, doc.StringGrid, doc.DB.Name);
    if (failure) {
        PrintMessage(*failure);
    }
    for (const std::string& file : printer.FilesWritten()) {
        std::cout << EscapeControlCharacters(file) << '\n';
    }
    return failure ? 1 : 0;
}
