// SPDX-License-Identifier: GPL-3.0-or-later
// tabrix-print: the part of `tabrix print` that needs Qt, a program of its own so that the
// other commands of tabrix start without loading Qt. tabrix checks the arguments and runs
// it as `tabrix-print [--single-pdf] [--single-job] [--code-page NAME] [--paper NAME]
// [--printer QUEUE] --
// FILE [OUT.pdf]`; its output and exit code are those of the command.
#include "cli/CliDocument.h"
#include "cli/FileProblems.h"
#include "cli/StandardOutput.h"
#include "platform/CodePage.h"
#include "platform/PaperSize.h"
#include "platform/PlainText.h"
#include "platform/Printer.h"
#include "platform/Texts.h"
#include "platform/qt/CupsQueue.h"
#include "platform/qt/QtPrinter.h"
#include "printing/PrintTable.h"

#include <QGuiApplication>
#include <QPageSize>

#include <algorithm>
#include <chrono>
#include <cstdlib>
#include <iostream>
#include <memory>
#include <optional>
#include <string>
#include <unistd.h>
#include <vector>

using namespace tabrix;

namespace {

// Standard error carries the tool's own messages only: what Qt reports about its
// environment (a missing runtime folder, fonts) means nothing to a script.
void DropQtMessage(QtMsgType, const QMessageLogContext&, const QString&) {}

QPageSize ToPageSize(const PaperSize& paper) {
    return QPageSize(QSizeF(paper.widthPt, paper.heightPt), QPageSize::Point, QString(),
                     QPageSize::FuzzyMatch);
}

struct Options {
    bool singleFile = false;
    bool singleJob = false;
    std::optional<PaperSize> paper;
    CodePage page;
    std::string queue;
    std::vector<std::string> files;
};

std::optional<Options> ReadOptions(const std::vector<std::string>& args) {
    Options options;
    std::size_t i = 0;
    for (; i < args.size() && args[i] != "--"; ++i) {
        if (args[i] == "--single-pdf") {
            options.singleFile = true;
        } else if (args[i] == "--single-job") {
            options.singleJob = true;
        } else if (args[i] == "--paper" && i + 1 < args.size()) {
            options.paper = FindPaper(args[++i]);
            if (!options.paper) {
                return std::nullopt;
            }
        } else if (args[i] == "--code-page" && i + 1 < args.size()) {
            const std::optional<CodePage> page = CodePage::Named(args[++i]);
            if (!page) {
                return std::nullopt;
            }
            options.page = *page;
        } else if (args[i] == "--printer" && i + 1 < args.size()) {
            options.queue = args[++i];
        } else {
            return std::nullopt;
        }
    }
    if (i == args.size()) {
        return std::nullopt;
    }
    options.files.assign(args.begin() + static_cast<std::ptrdiff_t>(i) + 1, args.end());
    if (options.files.size() != (options.queue.empty() ? 2u : 1u)) {
        return std::nullopt;
    }
    return options;
}

// Whether a progress line is shown, and so must be cleared at the end.
bool progressShown = false;

// On a terminal, a run to a print queue says which page it is at and, while the queue is
// full, what it waits for: it may wait minutes. One line, rewritten in place.
PrintProgress QueueProgress(const std::string& queue) {
    if (queue.empty() || ::isatty(STDERR_FILENO) == 0) {
        return {};
    }
    auto waitStart = std::make_shared<std::optional<std::chrono::steady_clock::time_point>>();
    auto lastSecond = std::make_shared<long long>(-1);
    return [queue, waitStart, lastSecond](int done, int total, bool waiting) {
        std::string line;
        if (!waiting) {
            waitStart->reset();
            line = "tabrix: printing page " + std::to_string(done + 1) + " of " +
                   std::to_string(total) + " on \"" + queue + "\"";
        } else {
            const auto now = std::chrono::steady_clock::now();
            if (!*waitStart) {
                *waitStart = now;
            }
            const long long seconds =
                std::chrono::duration_cast<std::chrono::seconds>(now - **waitStart).count();
            if (seconds == *lastSecond) {
                return true;
            }
            *lastSecond = seconds;
            line = "tabrix: the print queue \"" + queue + "\" is full: waiting " +
                   std::to_string(seconds) + " s for room for page " + std::to_string(done + 1) +
                   " of " + std::to_string(total) + " (Ctrl+C stops)";
        }
        std::cerr << "\r\033[K" << EscapeControlCharacters(line) << std::flush;
        progressShown = true;
        return true;
    };
}

void ClearProgressLine() {
    if (progressShown) {
        std::cerr << "\r\033[K" << std::flush;
    }
}

} // namespace

int Print(int argc, char** argv) {
    qInstallMessageHandler(DropQtMessage);
    const std::optional<Options> options = ReadOptions({argv + 1, argv + argc});
    if (!options) {
        std::cerr << "tabrix: tabrix-print is run by 'tabrix print'\n";
        return 2;
    }
    const std::string& database = options->files[0];
    // Printing needs no window: without a display, Qt draws offscreen.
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
    const PaperSize paper = options->paper ? *options->paper : DefaultPaper();
    // The print system is asked, with a deadline, before anything of Qt's printing can ask
    // it without one; PDF files need no print system at all.
    if (options->queue.empty()) {
        LeavePrintSystemAlone();
    } else if (AskPrintSystem() == PrintSystemState::NotResponding) {
        PrintDiagnostic(PrintSystemNotRespondingText);
        return 1;
    }
    QtPrinter printer;
    printer.SetCodePage(options->page);
    const std::string output = options->queue.empty() ? options->files[1] : std::string();
    if (!options->queue.empty()) {
        printer.SetOutputQueue(options->queue, options->singleJob);
        printer.qprinter().setPageSize(ToPageSize(paper));
    } else if (options->singleFile) {
        printer.SetSingleOutputFile(output);
        printer.qprinter().setPageSize(ToPageSize(paper));
    } else {
        printer.SetOutputFile(output);
        printer.qprinter().setPageSize(ToPageSize(paper));
    }
    const PrintOutcome outcome =
        PrintGrid(printer, doc.StringGrid, doc.DB.Name, {}, QueueProgress(options->queue));
    ClearProgressLine();
    if (outcome.message) {
        const WriteProblem& failure = printer.WriteFailure();
        if (failure.error != 0) {
            ReportFileError(failure.path, failure.error);
            PrintMessage(*outcome.message);
        } else if (!output.empty()) {
            ReportUnwritable(output);
            PrintMessage(*outcome.message);
        } else {
            // A print queue's answer, no file to name. A queue refused before any page was
            // printed may not exist at all (a mistyped name, one with a space or a slash):
            // then that is said, with the queues there are.
            const std::optional<std::vector<std::string>> queues =
                outcome.pagesPrinted == 0 ? PrintQueueNames() : std::nullopt;
            if (queues &&
                std::find(queues->begin(), queues->end(), options->queue) == queues->end()) {
                PrintDiagnostic(NoSuchQueueText(options->queue, *queues));
            } else {
                PrintDiagnostic(*outcome.message);
            }
        }
    }
    for (const std::string& file : printer.FilesWritten()) {
        std::cout << EscapeControlCharacters(file) << '\n';
    }
    if (!options->queue.empty() && !outcome.message) {
        std::cout << PagesPrintedText(outcome.pagesPrinted) << '\n';
    }
    return outcome.message ? 1 : 0;
}

int main(int argc, char** argv) {
    CheckStandardOutput();
    return FinishStandardOutput(Print(argc, argv));
}
