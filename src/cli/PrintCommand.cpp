#include "cli/CliDocument.h"
#include "cli/Commands.h"
#include "cli/FileProblems.h"
#include "platform/Paths.h"
#include "platform/PlainText.h"

#ifdef TABRIX_WITH_QT
#include "platform/Printer.h"
#include "platform/qt/QtPrinter.h"
#include "printing/PrintTable.h"

#include <QGuiApplication>
#endif

#include <algorithm>
#include <cctype>
#include <cstdlib>
#include <iostream>

namespace {

bool IsPdfPath(const std::string& path) {
    std::string extension = ExtractFileExt(path);
    std::transform(extension.begin(), extension.end(), extension.begin(),
                   [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
    return extension == ".pdf" && ExtractFileName(path) != extension;
}

} // namespace

int RunPrint(const std::vector<std::string>& arguments) {
    std::vector<std::string> args;
    bool singleFile = false;
    for (const std::string& arg : arguments) {
        if (arg == "--single-pdf") {
            singleFile = true;
        } else {
            args.push_back(arg);
        }
    }
    if (args.size() != 2 || args[0].empty() || args[1].empty()) {
        return UsageError("print needs a database file and a PDF file name: "
                          "tabrix print [--single-pdf] FILE OUT.pdf");
    }
    if (!IsPdfPath(args[1])) {
        return UsageError("print writes PDF files: '" + args[1] + "' does not end in .pdf");
    }
#ifndef TABRIX_WITH_QT
    (void)singleFile;
    std::cerr << "tabrix: this tabrix was built without Qt and cannot print\n";
    return 1;
#else
    // Printing to files needs no window: without a display, Qt draws offscreen.
    if (std::getenv("DISPLAY") == nullptr && std::getenv("WAYLAND_DISPLAY") == nullptr) {
        setenv("QT_QPA_PLATFORM", "offscreen", 0);
    }
    int argc = 1;
    char name[] = "tabrix";
    char* argv[] = {name, nullptr};
    QGuiApplication application(argc, argv);

    CliDocument doc;
    if (!OpenDocument(args[0], doc)) {
        return 1;
    }
    if (!HasPages(doc.StringGrid)) {
        return 0;
    }
    QtPrinter printer;
    if (singleFile) {
        printer.SetSingleOutputFile(args[1]);
    } else {
        printer.SetOutputFile(args[1]);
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
        ReportUnwritable(args[1]);
        PrintMessage(*failure);
    }
    for (const std::string& file : printer.FilesWritten()) {
        std::cout << EscapeControlCharacters(file) << '\n';
    }
    return failure ? 1 : 0;
#endif
}
