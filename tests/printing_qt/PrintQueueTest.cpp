// SPDX-License-Identifier: GPL-3.0-or-later
// Printing through a real print queue: a cupsd of the test's own (PrivateCupsd) with a raw
// queue, reached by the program as any user's CUPS would be.
#include "dbfile/DatabaseWriter.h"
#include "platform/Texts.h"
#include "platform/qt/CupsQueue.h"
#include "platform/qt/QtPrinter.h"
#include "printing/PrintTable.h"
#include "printing/commands/PrintCommand.h"
#include "printing_qt/PrintTestTools.h"
#include "support/cups/PrivateCupsd.h"
#include "table/TStringGrid.h"

#include "support/QtTestApp.h"
#include "support/RecordingPrinter.h"
#include "support/ScriptedPlatform.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QPageSize>
#include <QPrintEngine>

#include <cups/cups.h>

#include <gtest/gtest.h>

#include <cstdlib>
#include <string>
#include <vector>

using namespace tabrix;

namespace {

// Prints grids of a known page count and compares what the scheduler then holds for the queue: job
// titles, number, order and, with pdftotext, the text on the pages. Table makes the grid, and
// PrintTable, PrintGrid or the command line tool sends it to the queue named here. START_CUPSD has
// to come before the printing in a test, since it starts the scheduler and adds that queue. Some
// tests then disable, freeze or fill the queue to see how a run waits, stops or reports.
constexpr const char* Queue = "tabrix-test";

// `fields` fields of 60 pixels (12 to a band on A4) and `records` records (51 to a page).
TStringGrid Table(int fields, int records) {
    TStringGrid grid;
    // Column 0 holds the record numbers and row 0 the field names, so both counts are one larger
    // and the loops start at 1.
    grid.SetColCount(fields + 1);
    grid.SetRowCount(records + 1);
    for (int c = 1; c <= fields; ++c) {
        grid.SetColWidth(c, 60);
        grid.SetCell(c, 0, "F" + std::to_string(c));
        for (int r = 1; r <= records; ++r) {
            // Each cell names its own place: "100.20" is record 100, field 20. Finding it in the
            // text of a page shows which part of the grid was printed there.
            grid.SetCell(c, r, std::to_string(r) + "." + std::to_string(c));
        }
    }
    for (int r = 1; r <= records; ++r) {
        grid.SetCell(0, r, RecordNumberText(r));
    }
    return grid;
}

std::vector<std::string> Titles(const std::vector<PrivateCupsd::Job>& jobs) {
    std::vector<std::string> titles;
    for (const auto& job : jobs) {
        titles.push_back(job.title);
    }
    return titles;
}

// The first number of a page is its band of records, the second its band of fields: "1.2" has the
// first records with the second group of fields.
std::vector<std::string> PageTitles(std::initializer_list<const char*> pages) {
    std::vector<std::string> titles;
    for (const char* page : pages) {
        titles.push_back(std::string("Tabrix-PC Page ") + page);
    }
    return titles;
}

// A macro and not a function, because GTEST_SKIP and ASSERT_TRUE return from the function they
// stand in, which must be the test itself. It also leaves the scheduler in the scope of the test,
// alive until the test ends. Further arguments go to the constructor, as the job limit in
// START_CUPSD(cupsd, 3).
#define START_CUPSD(name, ...)                                                                     \
    PrivateCupsd name{__VA_ARGS__};                                                                \
    if (!name.problem().empty()) {                                                                 \
        GTEST_SKIP() << name.problem();                                                            \
    }                                                                                              \
    ASSERT_TRUE(name.AddQueue(Queue))

} // namespace

TEST(PrintQueue, TheMenuCommandSendsAJobPerPageInOrder) {
    QApplication& app = TestApplication();
    (void)app;
    START_CUPSD(cupsd);
    TestWorkspace t;
    QtPrinter printer;
    printer.qprinter().setPrinterName(Queue);
    ASSERT_EQ(printer.QueueName(), Queue);
    ScriptedPrintDialog dialog;
    // One answer for each of the two PrintTable calls below.
    dialog.answers = {true, true};
    t.platform.platform.printer = &printer;
    t.platform.platform.printDialog = &dialog;
    t.ws.document.Grid() = Table(20, 100);
    t.ws.document.SetName("Queued");

    // 20 fields at 12 to a band make 2 bands, and 100 records at 51 to a page make 2 more, so 2 x
    // 2 = 4 pages.
    EXPECT_EQ(PrintTable(t.ws), 4);
    EXPECT_TRUE(t.platform.messages.empty());
    std::vector<PrivateCupsd::Job> jobs = cupsd.Jobs(Queue);
    ASSERT_EQ(Titles(jobs), PageTitles({"1.1", "1.2", "2.1", "2.2"}));
    if (HavePdfToText()) {
        // Page 2.2 holds records 52 to 100 and fields 13 to 20, so F13 and 100.20 belong on it.
        const std::string last = PdfText(jobs[3].document);
        for (const char* text : {"Queued", "Page 2.2", "F13", "100.20", "Tabrix-PC"}) {
            EXPECT_NE(last.find(text), std::string::npos) << text << " in:\n" << last;
        }
    }

    // A range of the run, last page first.
    dialog.selection.ranges = {{2, 3}};
    // The range counts pages through the run, not by label: the second is 1.2 and the third 2.1.
    // Reversed, 2.1 is sent first.
    dialog.selection.reverse = true;
    EXPECT_EQ(PrintTable(t.ws), 2);
    jobs = cupsd.Jobs(Queue);
    // The four jobs of the first run are still listed, so the new ones begin at index 4.
    ASSERT_EQ(jobs.size(), 6u);
    EXPECT_EQ(Titles({jobs.begin() + 4, jobs.end()}), PageTitles({"2.1", "1.2"}));
}

TEST(PrintQueue, APageLabelStaysOnA5Paper) {
    if (!HavePdfToText()) {
        GTEST_SKIP() << "pdftotext is not installed";
    }
    TestApplication();
    START_CUPSD(cupsd);
    QtPrinter printer;
    printer.SetOutputQueue(Queue);
    printer.qprinter().setPageSize(QPageSize(QPageSize::A5));
    const PrintOutcome outcome = PrintGrid(printer, Table(3, 5), "Small paper");
    EXPECT_EQ(outcome.pagesPrinted, 1);
    const std::vector<PrivateCupsd::Job> jobs = cupsd.Jobs(Queue);
    ASSERT_EQ(jobs.size(), 1u);
    const std::string text = PdfText(jobs[0].document);
    EXPECT_NE(text.find("Page 1.1"), std::string::npos) << text;
    EXPECT_NE(text.find("Small paper"), std::string::npos) << text;
}

// The scheduler takes three jobs and the disabled queue finishes none, so the fourth of the six
// pages has to wait. The run can only go on because the progress callback enables the queue during
// that wait.
TEST(PrintQueue, AFullQueueIsWaitedForUntilItHasRoom) {
    TestApplication();
    START_CUPSD(cupsd, 3);
    ASSERT_TRUE(cupsd.Run(std::string("cupsdisable ") + Queue)); // jobs stay in the queue
    QtPrinter printer;
    printer.SetOutputQueue(Queue);
    int waits = 0;
    const PrintOutcome outcome =
        PrintGrid(printer, Table(20, 150), "Waiting", {}, [&](int done, int, bool waiting) {
            // The callback may be told of waiting several times, but the queue is enabled only at
            // the first. Returning true keeps the run going.
            if (waiting && waits++ == 0) {
                EXPECT_EQ(done, 3); // three jobs fill the queue
                cupsd.Run(std::string("cupsenable ") + Queue);
            }
            return true;
        });
    EXPECT_GT(waits, 0);
    EXPECT_EQ(outcome.message, std::nullopt);
    EXPECT_EQ(outcome.pagesPrinted, 6);
    // The scheduler forgets finished jobs to make room: the last ones are known, in order.
    const std::vector<PrivateCupsd::Job> jobs = cupsd.Jobs(Queue);
    ASSERT_FALSE(jobs.empty());
    // 150 records make 3 bands and 20 fields make 2, hence 6 pages. A fresh scheduler numbers its
    // jobs from 1, so the last page is job 6.
    EXPECT_EQ(jobs.back().id, 6);
    EXPECT_EQ(jobs.back().title, "Tabrix-PC Page 3.2");
}

TEST(PrintQueue, CancellingTheWaitNamesThePagesNotPrinted) {
    TestApplication();
    START_CUPSD(cupsd, 3);
    ASSERT_TRUE(cupsd.Run(std::string("cupsdisable ") + Queue));
    QtPrinter printer;
    printer.SetOutputQueue(Queue);
    // Returning false at the first wait cancels the run. The queue stays disabled here, so the
    // wait would not end by itself.
    const PrintOutcome outcome = PrintGrid(printer, Table(20, 150), "Waiting", {},
                                           [&](int, int, bool waiting) { return !waiting; });
    EXPECT_TRUE(outcome.cancelled);
    // Pages count as printed once the queue has taken them: 1.1, 1.2 and 2.1 are held there,
    // though none has reached paper.
    EXPECT_EQ(outcome.pagesPrinted, 3);
    EXPECT_EQ(outcome.message, "Printing was cancelled.\r\rPages printed: 1.1 to 2.1 (3 of 6).\r"
                               "Pages not printed: 2.2 to 3.2.");
}

TEST(PrintQueue, ARejectingQueueStopsTheRunWithAMessage) {
    TestApplication();
    START_CUPSD(cupsd);
    // Unlike a disabled queue, which takes jobs and holds them, a rejecting queue takes none, so
    // waiting would not help and the run has to stop.
    ASSERT_TRUE(cupsd.Run(std::string("cupsreject ") + Queue));
    QtPrinter printer;
    printer.SetOutputQueue(Queue);
    const PrintOutcome outcome = PrintGrid(printer, Table(20, 100), "Refused");
    ASSERT_TRUE(outcome.message);
    const std::string& message = *outcome.message;
    // rfind from position 0 matches only at the start. What follows the colon is the reason given
    // for the refusal, which the test leaves open.
    EXPECT_EQ(message.rfind(std::string("The printer \"") + Queue + "\" refused the job: ", 0), 0u)
        << message;
    EXPECT_NE(message.find("\r\rPages printed: none (0 of 4).\rPages not printed: 1.1 to 2.2."),
              std::string::npos)
        << message;
    EXPECT_EQ(outcome.pagesPrinted, 0);

    // A queue that does not exist is refused the same way.
    printer.SetOutputQueue("no-such-queue");
    EXPECT_TRUE(PrintGrid(printer, Table(1, 1), "Nowhere").message);
}

TEST(PrintQueue, AHungPrintSystemIsToldApartQuickly) {
    TestApplication();
    START_CUPSD(cupsd);
    EXPECT_EQ(AskPrintSystem(1000), PrintSystemState::Answers);
    // Frozen, the scheduler still exists but does not answer, which has to be told apart from one
    // that is not running.
    cupsd.Freeze();
    QElapsedTimer timer;
    timer.start();
    EXPECT_EQ(AskPrintSystem(1000), PrintSystemState::NotResponding);
    // The limit lies well above the 1000 ms allowed for the answer, to spare slow machines, but
    // far below the minutes that the library's own retries take.
    EXPECT_LT(timer.elapsed(), 5000);
    TempFolder scratch;
    WriteFileBytes(scratch.File("job.pdf"), "%PDF-1.4\n%%EOF\n");
    CupsQueue cups(1000);
    timer.start();
    EXPECT_EQ(cups.Submit(Queue, scratch.File("job.pdf"), "Hung", {}).outcome,
              CupsQueue::Outcome::NotResponding);
    EXPECT_LT(timer.elapsed(), 5000);
    cupsd.Thaw();
    // The unanswered calls must leave nothing behind that spoils a later question.
    EXPECT_EQ(AskPrintSystem(1000), PrintSystemState::Answers);

    // No print system at all: printing to a file is still possible.
    ::setenv("CUPS_SERVER", scratch.File("no.sock").c_str(), 1);
    // The environment variable serves whatever reads it from now on, while cupsSetServer replaces
    // the server this thread already uses. With only the first, the old server could still be
    // asked.
    cupsSetServer(scratch.File("no.sock").c_str());
    EXPECT_EQ(AskPrintSystem(1000), PrintSystemState::NotRunning);
}

TEST(PrintQueue, TheCommandLinePrintsToAQueue) {
    // RunCli builds its command from this variable, so it has to be set before any call.
    if (std::getenv("TABRIX_CLI") == nullptr) {
        GTEST_SKIP() << "needs the tabrix tool (run through ctest)";
    }
    START_CUPSD(cupsd);
    TempFolder folder;
    const std::string database = folder.File("db.pdb");
    WriteFileBytes(database, EncodeDatabase(Table(20, 100), "Command line", 40000, {}));

    CommandResult printed = RunCli(std::string("--printer ") + Queue + " '" + database + "'");
    EXPECT_EQ(printed.exitCode, 0);
    EXPECT_EQ(printed.out, "4 pages printed.\n");
    EXPECT_EQ(Titles(cupsd.Jobs(Queue)), PageTitles({"1.1", "1.2", "2.1", "2.2"}));

    printed = RunCli(std::string("-P ") + Queue + " --single-job --paper a5 '" + database + "'");
    EXPECT_EQ(printed.exitCode, 0);
    const std::vector<PrivateCupsd::Job> jobs = cupsd.Jobs(Queue);
    // Four jobs from the first run and one from this: --single-job puts all the pages into one
    // job, whose title therefore names no page.
    ASSERT_EQ(jobs.size(), 5u);
    EXPECT_EQ(jobs[4].title, "Tabrix-PC");
    if (HavePdfToText()) {
        const std::string text = PdfText(jobs[4].document);
        // A5 holds 34 records and 7 fields a page: 3 row bands of 3 column bands.
        for (const char* label : {"Page 1.1", "Page 1.3", "Page 3.3"}) {
            EXPECT_NE(text.find(label), std::string::npos) << label;
        }
    }

    ASSERT_TRUE(cupsd.Run(std::string("cupsreject ") + Queue));
    // The queue name may also follow -P without a space.
    printed = RunCli(std::string("-P") + Queue + " '" + database + "'");
    EXPECT_EQ(printed.exitCode, 1);
    EXPECT_EQ(printed.err.rfind("tabrix: The printer \"tabrix-test\" refused the job", 0), 0u)
        << printed.err;
    // Still the five jobs from before, so the refused run left nothing in the queue.
    EXPECT_EQ(cupsd.Jobs(Queue).size(), 5u);

    // Wrong usage exits with 2, where a refused job gives 1. The cases are a missing queue name,
    // --single-job without a queue, a queue together with an output file, an unknown paper and an
    // empty queue name.
    for (const char* wrong : {"--printer", "--single-job db.pdb", "--printer q a.pdb b.pdf",
                              "--paper a99 db.pdb x.pdf", "--printer '' db.pdb"}) {
        EXPECT_EQ(RunCli(wrong).exitCode, 2) << wrong;
    }
}

TEST(PrintQueue, TheCommandLineNamesAQueueThatDoesNotExistAndListsTheQueues) {
    if (std::getenv("TABRIX_CLI") == nullptr) {
        GTEST_SKIP() << "needs the tabrix tool (run through ctest)";
    }
    START_CUPSD(cupsd);
    // Added after the test's own queue yet expected before it in the message, so the list does not
    // follow the order of adding.
    ASSERT_TRUE(cupsd.AddQueue("office"));
    TempFolder folder;
    const std::string database = folder.File("db.pdb");
    WriteFileBytes(database, EncodeDatabase(Table(1, 1), "Nowhere", 40000, {}));
    // A space or a slash cannot occur in a CUPS queue name. Such names must get the same answer as
    // one that is merely missing.
    for (const std::string queue : {"no-such-queue", "two words", "a/b"}) {
        const CommandResult printed = RunCli("-P '" + queue + "' '" + database + "'");
        EXPECT_EQ(printed.exitCode, 1) << queue;
        EXPECT_EQ(printed.err, "tabrix: There is no print queue \"" + queue +
                                   "\"; the queues are: office, tabrix-test.\n")
            << queue;
    }
    EXPECT_TRUE(cupsd.Jobs(Queue).empty());
}

TEST(PrintQueue, TheCommandLineWaitsNoLongerThanItsDeadlineForAHungPrintSystem) {
    if (std::getenv("TABRIX_CLI") == nullptr) {
        GTEST_SKIP() << "needs the tabrix tool (run through ctest)";
    }
    START_CUPSD(cupsd);
    TempFolder folder;
    const std::string database = folder.File("db.pdb");
    WriteFileBytes(database, EncodeDatabase(Table(1, 1), "Hung", 40000, {}));
    cupsd.Freeze();
    // The library's own retries last minutes: the timeout tells those from the deadline.
    const std::string guard = "timeout 60";
    // To a queue: the question before the run is not answered, and that is said.
    CommandResult printed = RunCli(std::string("-P ") + Queue + " '" + database + "'", guard);
    // If the guard had to end the tool, the exit code would be 124 and not 1.
    EXPECT_EQ(printed.exitCode, 1);
    EXPECT_EQ(printed.err, "tabrix: The printing system does not respond.\n"
                           "tabrix: Please try again when it is running.\n");
    // To PDF files: no print system is needed, and none is asked.
    printed = RunCli("--single-pdf '" + database + "' '" + folder.File("out.pdf") + "'", guard);
    EXPECT_EQ(printed.exitCode, 0) << printed.err;
    EXPECT_EQ(printed.err, "");
    EXPECT_FALSE(ReadFileBytes(folder.File("out.pdf")).empty());
    cupsd.Thaw();
}

TEST(PrintQueue, OnATerminalTheCommandLineSaysWhatItWaitsFor) {
    if (std::getenv("TABRIX_CLI") == nullptr || std::system("command -v script >/dev/null") != 0) {
        GTEST_SKIP() << "needs the tabrix tool (run through ctest) and script(1)";
    }
    // With room for one job, page 1 fills the queue and page 2 has to wait.
    START_CUPSD(cupsd, 1);
    ASSERT_TRUE(cupsd.Run(std::string("cupsdisable ") + Queue)); // the one job stays
    TempFolder folder;
    const std::string database = folder.File("db.pdb");
    WriteFileBytes(database, EncodeDatabase(Table(20, 100), "Waiting", 40000, {}));
    // script(1) gives the command a terminal; the timeout ends the wait it then shows, with
    // room for a slow start on a busy machine.
    const std::string line = "timeout 10 script -qec \"'" + std::string(std::getenv("TABRIX_CLI")) +
                             "' print -P " + Queue + " '" + database + "'\" /dev/null";
    FILE* pipe = popen(line.c_str(), "r");
    ASSERT_NE(pipe, nullptr);
    std::string shown;
    char buffer[4096];
    // Reading goes on until the command closes its end, here when the timeout stops it.
    while (std::size_t n = std::fread(buffer, 1, sizeof buffer, pipe)) {
        shown.append(buffer, n);
    }
    // The exit status is not looked at, since the timeout is expected to end the command.
    pclose(pipe);
    EXPECT_NE(shown.find("tabrix: printing page 1 of 4 on \"tabrix-test\""), std::string::npos)
        << shown;
    EXPECT_NE(shown.find("tabrix: the print queue \"tabrix-test\" is full: waiting 1 s for room "
                         "for page 2 of 4"),
              std::string::npos)
        << shown;
    // Without a terminal, nothing but the outcome is said.
    ASSERT_TRUE(cupsd.Run(std::string("cupsenable ") + Queue));
    // RunCli sends stderr to a file and stdout to a pipe, so the tool sees no terminal. The queue
    // is enabled again, so room for the next page comes as jobs finish.
    const CommandResult printed = RunCli(std::string("-P ") + Queue + " '" + database + "'");
    EXPECT_EQ(printed.err, "");
}

namespace {

// Whether the job `id` on the private cupsd carries the attribute `name`.
bool JobHasAttribute(int id, const char* name) {
    ipp_t* request = ippNewRequest(IPP_OP_GET_JOB_ATTRIBUTES);
    const std::string uri = "ipp://localhost/jobs/" + std::to_string(id);
    ippAddString(request, IPP_TAG_OPERATION, IPP_TAG_URI, "job-uri", nullptr, uri.c_str());
    ipp_t* response = cupsDoRequest(CUPS_HTTP_DEFAULT, request, "/");
    // IPP_TAG_ZERO matches an attribute of any type. No response at all counts as not having it.
    const bool found = response != nullptr && ippFindAttribute(response, name, IPP_TAG_ZERO);
    // cupsDoRequest has already freed the request, so only the response is left to delete, and
    // ippDelete accepts null.
    ippDelete(response);
    return found;
}

} // namespace

TEST(PrintQueue, TheDialogsPageChoicesAreNotPassedToEachJob) {
    TestApplication();
    START_CUPSD(cupsd);
    QtPrinter printer;
    printer.qprinter().setPrinterName(Queue);
    // What the print dialog leaves for CUPS when "Pages: 2" and two pages a sheet are chosen:
    // the range is the run's (taken as PageSelection), the sheet layout the queue's.
    printer.qprinter().printEngine()->setProperty(
        QPrintEngine::PrintEnginePropertyKey(0xfe00),
        QStringList{"number-up", "2", "page-ranges", "2", "copies", "3", "page-set", "even"});
    // Its "Page Set" is the run's too.
    EXPECT_EQ(QtPrintDialog(printer, nullptr).Selection().parity, PageSelection::EvenPages);
    // The range {2, 2} picks the second page of the four, labelled 1.2.
    const PrintOutcome outcome = PrintGrid(printer, Table(20, 100), "Options", {{{2, 2}}});
    EXPECT_EQ(outcome.pagesPrinted, 1);
    const std::vector<PrivateCupsd::Job> jobs = cupsd.Jobs(Queue);
    ASSERT_EQ(Titles(jobs), PageTitles({"1.2"}));
    EXPECT_TRUE(JobHasAttribute(jobs[0].id, "number-up"));
    // Each job holds a single page, so a range of 2 or the even page set, applied again by CUPS,
    // would select nothing in it.
    EXPECT_FALSE(JobHasAttribute(jobs[0].id, "page-ranges"));
    EXPECT_FALSE(JobHasAttribute(jobs[0].id, "copies"));
    EXPECT_FALSE(JobHasAttribute(jobs[0].id, "page-set"));
}
