// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/qt/QtPrinter.h"
#include "dbfile/DatabaseWriter.h"
#include "dbfile/commands/SaveDatabase.h"
#include "platform/qt/QtText.h"
#include "printing/PrintTable.h"
#include "printing/commands/PrintCommand.h"
#include "table/FieldWidth.h"
#include "table/TStringGrid.h"

#include "printing_qt/PrintTestTools.h"
#include "support/QtTestApp.h"
#include "support/RecordingPrinter.h"
#include "support/ScriptedPlatform.h"

#include <QApplication>
#include <QPageRanges>
#include <QPrintDialog>
#include <QTimer>

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <fcntl.h>
#include <filesystem>
#include <string>
#include <sys/mount.h>
#include <sys/wait.h>
#include <unistd.h>
#include <vector>

using namespace tabrix;

namespace {

// Prints small tables through the Qt printer into PDF files in a temporary folder, then checks the
// files, their text, the messages and the measured widths. The fixture wires a workspace to a real
// QtPrinter and a scripted dialog; a test fills the table, calls PrintTable and reads the outcome
// from FilesWritten and the platform's message list. Write failures are staged with links to
// /dev/full or with a tiny full tmpfs. The PrintCommand tests at the end run the tabrix tool as a
// process of its own and look at its exit code and output instead.
struct QtPrintFixture {
    QApplication& app = TestApplication(); // before the printer
    TestWorkspace t;
    TempFolder folder;
    QtPrinter printer;
    ScriptedPrintDialog dialog;

    QtPrintFixture() {
        // The platform holds plain pointers to the fixture's printer and dialog, so a test can put
        // another printer or dialog in their place before it calls PrintTable.
        t.platform.platform.printer = &printer;
        t.platform.platform.printDialog = &dialog;
        // One accepted dialog is enough for one run; tests that print a second time set the
        // answers again.
        dialog.answers = {true};
        // This is the name that page files are derived from: page 1.1 goes to "table Page
        // 1.1.pdf", and no "table.pdf" appears.
        printer.SetOutputFile(folder.File("table.pdf"));
    }
};

// Passes everything on to the Qt printer and keeps the texts drawn.
class DrawnTexts : public Printer {
  public:
    // Keeps a reference, so the target printer must outlive this wrapper.
    explicit DrawnTexts(Printer& target) : target_(target) {}
    std::vector<std::string> texts;

    void BeginRun(const PrintRun& run) override { target_.BeginRun(run); }
    std::optional<int> JobsDone() const override { return target_.JobsDone(); }
    void SetTitle(std::string_view title) override { target_.SetTitle(title); }
    void BeginDoc() override { target_.BeginDoc(); }
    void EndDoc() override { target_.EndDoc(); }
    void Abort() override { target_.Abort(); }
    void WaitForJobs() override { target_.WaitForJobs(); }
    int PageWidthMm() const override { return target_.PageWidthMm(); }
    int PageHeightMm() const override { return target_.PageHeightMm(); }
    void SetFontName(std::string_view name) override { target_.SetFontName(name); }
    void SetFontHeight(int height) override { target_.SetFontHeight(height); }
    void SetFontStyle(unsigned styles) override { target_.SetFontStyle(styles); }
    void SetFontColor(TColor color) override { target_.SetFontColor(color); }
    void SetBrushColor(TColor color) override { target_.SetBrushColor(color); }
    std::int64_t TextWidth(std::string_view text) override { return target_.TextWidth(text); }
    // Texts are kept as they arrive here, so a cell that was cut beforehand is recorded in its cut
    // form, with its "~". Tests can compare strings this way without reading them back from a PDF.
    void TextOut(std::int64_t x, std::int64_t y, std::string_view text) override {
        texts.emplace_back(text);
        target_.TextOut(x, y, text);
    }

  private:
    Printer& target_;
};

// A 64 KiB tmpfs mounted on `folder` and filled up but for a few bytes, unmounted again at
// the end of the scope (also when an assertion ends the test early).
class AlmostFullDisk {
  public:
    // Mounting needs privileges that a test run often lacks. A refused mount is no error here:
    // mounted() then gives false and the test skips the part that needs the full disk.
    explicit AlmostFullDisk(const TempFolder& folder) : path_(folder.path()) {
        mounted_ = ::mount("tmpfs", path_.c_str(), "tmpfs", 0, "size=64k") == 0;
        if (mounted_) {
            const int filler = ::open((path_ + "/filler").c_str(), O_WRONLY | O_CREAT, 0600);
            const std::string block(1024, 'x');
            // Writes 1 KiB at a time and stops at the first write that takes less than a whole
            // block, be it a short count or -1 for a full disk.
            while (::write(filler, block.data(), block.size()) ==
                   static_cast<ssize_t>(block.size())) {
            }
            ::close(filler);
        }
    }
    // MNT_DETACH takes the mount out of the folder tree at once, even while something still has a
    // file open on it, where a plain unmount would fail as busy.
    ~AlmostFullDisk() {
        if (mounted_) {
            ::umount2(path_.c_str(), MNT_DETACH);
        }
    }
    // A copy would unmount the same folder a second time.
    AlmostFullDisk(const AlmostFullDisk&) = delete;
    AlmostFullDisk& operator=(const AlmostFullDisk&) = delete;
    bool mounted() const { return mounted_; }

  private:
    std::string path_;
    bool mounted_ = false;
};

} // namespace

TEST(QtPrinter, SmallTablePrintsToOnePdfFile) {
    if (!HavePdfToText()) {
        GTEST_SKIP() << "pdftotext is not installed";
    }
    QtPrintFixture f;
    // The cell text is in a single-byte encoding, with 0xFC for "ü", while pdftotext gives UTF-8,
    // so the same town is looked for below as "Z\xC3\xBCrich". The word "office" must come back as
    // plain letters even if the font draws its "ffi" as one ligature.
    FillTable(f.t.ws, {{"Name", "Town"}, {"Ann", "Rome"}, {"Bob", "Z\xFCrich"}, {"Cy", "office"}});
    f.t.ws.document.SetName("Addresses");
    PrintTable(f.t.ws);

    EXPECT_TRUE(f.t.platform.messages.empty());
    const std::string file = f.folder.File("table Page 1.1.pdf");
    ASSERT_EQ(f.printer.FilesWritten(), std::vector<std::string>{file});
    EXPECT_FALSE(std::filesystem::exists(f.folder.File("table.pdf")));
    const std::string text = PdfText(file);
    for (const char* expected : {"Addresses", "Page 1.1", "Name", "Town", "0001", "0002", "0003",
                                 "Ann", "Rome", "Z\xC3\xBCrich", "office", "Tabrix-PC"}) {
        EXPECT_NE(text.find(expected), std::string::npos) << expected << " in:\n" << text;
    }
}

TEST(QtPrinter, AJobThatCannotBeWrittenIsReported) {
    QtPrintFixture f;
    FillTable(f.t.ws, {{"Name"}, {"Ann"}});
    // A page file that is a link to a device that is always full.
    const std::string page = f.folder.File("table Page 1.1.pdf");
    // /dev/full can be opened for writing but fails each write with "no space left", so this
    // reaches the failure that comes after a successful open. The missing folder in
    // UnwritableFileIsReportedAndPrintsNothing covers a path that cannot be opened at all.
    ASSERT_EQ(::symlink("/dev/full", page.c_str()), 0);
    PrintTable(f.t.ws);
    ASSERT_EQ(f.t.platform.messages.size(), 1u);
    EXPECT_EQ(f.t.platform.messages[0].text,
              "Cannot write " + page +
                  "\r\rPages printed: none (0 of 1).\rPages not printed: 1.1.");
    EXPECT_EQ(f.t.platform.messages[0].caption, "Tabrix-PC");
    EXPECT_TRUE(f.printer.FilesWritten().empty());
    ::unlink(page.c_str());

    // A disk too small for the page.
    TempFolder small;
    // Declared after its folder, so it is destroyed first and the tmpfs is gone from the folder
    // before the folder object's own destructor runs.
    const AlmostFullDisk full(small);
    if (!full.mounted()) {
        GTEST_SKIP() << "cannot mount a tmpfs here";
    }
    // The first run's message is dropped so that the comparison below sees the second run alone.
    f.t.platform.messages.clear();
    f.dialog.answers = {true, true};
    f.printer.SetOutputFile(small.File("x.pdf"));
    PrintTable(f.t.ws);
    ASSERT_EQ(f.t.platform.MessageTexts(),
              std::vector<std::string>{"Cannot write " + small.File("x Page 1.1.pdf") +
                                       "\r\rPages printed: none (0 of 1).\r"
                                       "Pages not printed: 1.1."});
    EXPECT_TRUE(f.printer.FilesWritten().empty());
}

TEST(QtPrinter, EveryJobGoesToAFileOfItsOwnOnA4) {
    if (!HavePdfToText()) {
        GTEST_SKIP() << "pdftotext is not installed";
    }
    QtPrintFixture f;
    // A4 is 210 by 297 mm; the expected page is 10 mm less in each direction.
    EXPECT_EQ(f.printer.PageWidthMm(), 200);
    EXPECT_EQ(f.printer.PageHeightMm(), 287);
    // Row 0 holds the field names and rows 1 to 60 the records. The loop goes field by field,
    // adding one cell to each row, so all rows end up 20 cells long. That is too wide and too long
    // for one sheet and gives two row bands by two column bands.
    std::vector<std::vector<std::string>> rows(61);
    for (int c = 1; c <= 20; ++c) {
        rows[0].push_back("Field" + std::to_string(c));
        for (int r = 1; r <= 60; ++r) {
            rows[r].push_back("v" + std::to_string(r));
        }
    }
    FillTable(f.t.ws, rows);
    f.t.ws.document.SetName("Wide");
    PrintTable(f.t.ws);

    // The first number is the row band and the second the column band; all columns of a row band
    // are printed before the next band starts.
    const std::vector<std::string> labels = {"Page 1.1", "Page 1.2", "Page 2.1", "Page 2.2"};
    ASSERT_EQ(f.printer.FilesWritten().size(), labels.size());
    for (std::size_t i = 0; i < labels.size(); ++i) {
        EXPECT_EQ(f.printer.FilesWritten()[i], f.folder.File("table " + labels[i] + ".pdf"));
        const std::string text = PdfText(f.printer.FilesWritten()[i]);
        EXPECT_NE(text.find(labels[i]), std::string::npos) << text;
        // The program's name belongs on the last page of the run only, so it must be found for
        // index 3 and be absent from the other three texts.
        EXPECT_EQ(text.find("Tabrix-PC") != std::string::npos, i == 3) << labels[i];
    }
    // Record 52 no longer fits in the first row band, so it turns up on page 2.1, the third file.
    EXPECT_NE(PdfText(f.printer.FilesWritten()[2]).find("0052"), std::string::npos);
}

TEST(QtPrinter, PagesAfterOneThatCannotBeWrittenAreNeverWritten) {
    QtPrintFixture f;
    std::vector<std::vector<std::string>> rows(61, std::vector<std::string>(20, "v"));
    FillTable(f.t.ws, rows); // four pages: 1.1, 1.2, 2.1, 2.2
    const std::string failing = f.folder.File("table Page 1.2.pdf");
    ASSERT_EQ(::symlink("/dev/full", failing.c_str()), 0);
    // Stands for the file of an earlier run. Page 2.1 comes after the failing page 1.2, so its old
    // content must survive untouched.
    WriteFileBytes(f.folder.File("table Page 2.1.pdf"), "kept");
    PrintTable(f.t.ws);

    EXPECT_EQ(f.t.platform.MessageTexts(),
              std::vector<std::string>{"Cannot write " + failing +
                                       "\r\rPages printed: 1.1 (1 of 4).\r"
                                       "Pages not printed: 1.2 to 2.2."});
    EXPECT_EQ(f.printer.FilesWritten(),
              std::vector<std::string>{f.folder.File("table Page 1.1.pdf")});
    EXPECT_TRUE(ReadFileBytes(f.folder.File("table Page 2.1.pdf")) == "kept");
    EXPECT_FALSE(std::filesystem::exists(f.folder.File("table Page 2.2.pdf")));
    // Files whose names start with ".tabrix-" must not stay behind in the user's folder, also when
    // the run breaks off in the middle.
    for (const auto& entry : std::filesystem::directory_iterator(f.folder.path())) {
        EXPECT_FALSE(entry.path().filename().string().starts_with(".tabrix-")) << entry.path();
    }
    ::unlink(failing.c_str());
}

TEST(QtPrinter, UnwritableFileIsReportedAndPrintsNothing) {
    QtPrintFixture f;
    // The folder "missing" does not exist, so the page file cannot be created.
    f.printer.SetOutputFile(f.folder.File("missing/table.pdf"));
    FillTable(f.t.ws, {{"A"}, {"1"}});
    PrintTable(f.t.ws);
    EXPECT_TRUE(f.printer.FilesWritten().empty());
    ASSERT_EQ(f.t.platform.messages.size(), 1u);
    EXPECT_EQ(f.t.platform.messages[0].caption, "Tabrix-PC");
    EXPECT_EQ(f.t.platform.messages[0].flags, unsigned{MB_ICONERROR});
    // The message names the page file that failed, not the name that was chosen for the run.
    EXPECT_NE(f.t.platform.messages[0].text.find("missing/table Page 1.1.pdf"), std::string::npos);
    // The wait cursor has to be taken back on the failure path too.
    EXPECT_FALSE(f.t.platform.hourglass);
}

// CellsAreCutWithThePrintersOwnMetrics proves a cut to be the longest one by trying a single
// character more. That is proof enough only because a longer beginning never measures less, which
// is what this test pins down.
TEST(QtPrinter, TextsNeverGetNarrowerAsTheyGrow) {
    QtPrintFixture f;
    f.printer.BeginDoc();
    f.printer.SetFontName("MS Sans Serif");
    // Chosen for what can upset a running width: pairs that may be kerned (AV, T.), possible
    // ligatures (ffi, fl), tabs, line ends, and bytes above 0x7F.
    const std::string text = "AVAWfiffl\tT.y\r\n\x81 W\xE9i\xDF|~,.;\t\tmm";
    for (int height : {29, 80}) {
        f.printer.SetFontHeight(height);
        f.printer.SetFontStyle(height == 80 ? unsigned{fsBold} : 0u);
        EXPECT_EQ(f.printer.TextWidth(""), 0);
        std::int64_t previous = 0;
        for (std::size_t k = 0; k <= text.size(); ++k) {
            const std::int64_t prefix = f.printer.TextWidth(text.substr(0, k));
            // The width with the mark "~" is checked as well, since a cut text is measured with
            // its mark; adding the mark must not make a beginning narrower.
            const std::int64_t marked = f.printer.TextWidth(text.substr(0, k) + "~");
            EXPECT_GE(prefix, previous) << height << " " << k;
            EXPECT_GE(marked, prefix) << height << " " << k;
            previous = prefix;
        }
    }
    f.printer.SetFontHeight(29);
    const std::int64_t small = f.printer.TextWidth("Tabrix");
    f.printer.SetFontHeight(80);
    // 80 is about 2.76 times 29, so more than double leaves room for rounding and for the bold
    // style still in force.
    EXPECT_GT(f.printer.TextWidth("Tabrix"), 2 * small);
    f.printer.EndDoc();
}

TEST(QtPrinter, WidthsFollowTheFontInForce) {
    QtPrintFixture f;
    f.printer.SetFontName("MS Sans Serif");
    // Widths are given in tenths of a millimetre, 254 to the inch. At 1200 dots per inch, for
    // example, 600 pixels are 600 * 254 / 1200 = 127.
    const double resolution = f.printer.qprinter().resolution();
    const std::string texts[] = {"r00001c01kkkkkkkkkkk",
                                 "W\xE9i\xDF \x80\xA0|~",
                                 "tab\there",
                                 "soft\xADhyphen",
                                 "\x81\x9C cut",
                                 "fi fl AV",
                                 ""};
    // Back and forth between fonts: each measure is the font's own, never a kept one of
    // another font.
    const std::pair<int, unsigned> fonts[] = {{29, 0},        {80, fsBold}, {29, 0},
                                              {29, fsItalic}, {-29, 0},     {80, fsBold}};
    for (auto [height, styles] : fonts) {
        f.printer.SetFontHeight(height);
        f.printer.SetFontStyle(styles);
        // The reference metrics are built from the font the printer has just been given and for
        // the same device, so both sides must agree exactly after rounding, not just nearly.
        const QFontMetricsF metrics(f.printer.DeviceFont(), &f.printer.qprinter());
        for (const std::string& text : texts) {
            const double pixels = metrics.horizontalAdvance(ToQString(text));
            EXPECT_EQ(f.printer.TextWidth(text), std::llround(pixels * 254.0 / resolution))
                << height << " " << styles << " " << text;
        }
    }
}

TEST(QtPrinter, CellsAreCutWithThePrintersOwnMetrics) {
    QtPrintFixture f;
    DrawnTexts drawn(f.printer);
    drawn.BeginDoc();
    drawn.SetFontName("MS Sans Serif");
    drawn.SetFontHeight(29);
    // 1,048,576 characters. Cutting such a cell must not depend on measuring all of it.
    const std::string megabyte(1 << 20, 'W');
    const std::string texts[] = {"A fairly long cell text, with\ttabs and fi ligatures",
                                 std::string(300, 'i'), megabyte};
    for (const std::string& text : texts) {
        // PrintCellText leaves 20 of the width free, so these widths offer -19, 1, 40, 113 and 380
        // tenths of a millimetre to the text. The first has no room at all, and the text is then
        // cut down to the mark.
        for (std::int64_t width : {1, 21, 60, 133, 400}) {
            drawn.texts.clear();
            PrintCellText(drawn, 320, 200, width, text);
            ASSERT_EQ(drawn.texts.size(), 1u);
            const std::string& result = drawn.texts[0];
            // (A megabyte of "W" never fits; measuring it whole would only cost time.)
            if (text.size() < 100000 && f.printer.TextWidth(text) <= width - 20) {
                EXPECT_EQ(result, text);
                continue;
            }
            // The longest beginning that fits with the mark: one more character does not.
            ASSERT_EQ(result.back(), '~');
            const std::size_t kept = result.size() - 1;
            EXPECT_EQ(result.substr(0, kept), text.substr(0, kept));
            // With nothing kept, the lone "~" is drawn even where it does not fit itself, so the
            // limit applies only from one kept character on.
            EXPECT_TRUE(kept == 0 || f.printer.TextWidth(result) <= width - 20);
            EXPECT_GT(f.printer.TextWidth(text.substr(0, kept + 1) + "~"), width - 20)
                << width << " " << kept;
        }
    }
    drawn.EndDoc();
}

TEST(QtPrinter, PositiveHeightsAreCharacterCellsAndNegativeOnesTheEm) {
    QtPrintFixture f;
    f.printer.SetFontName("MS Sans Serif");
    // Turns tenths of a millimetre into device dots. At 1200 dots per inch it is about 4.724,
    // which makes a height of 29 come to 137 dots.
    const double dotsPerTenthMm = f.printer.qprinter().resolution() / 254.0;
    for (int height : {29, 80}) {
        f.printer.SetFontHeight(height);
        const QFontMetricsF metrics(f.printer.DeviceFont(), &f.printer.qprinter());
        // A positive height covers ascent and descent together. The tolerance of one dot is there
        // because the font's pixel size is a whole number, so the cell can seldom be met exactly.
        EXPECT_NEAR(metrics.ascent() + metrics.descent(), height * dotsPerTenthMm, 1.0) << height;
        f.printer.SetFontHeight(-height);
        // A negative height sets the em directly, so its pixel size is the rounded product, with
        // no tolerance needed.
        EXPECT_EQ(f.printer.DeviceFont().pixelSize(), std::lround(height * dotsPerTenthMm));
    }
}

TEST(QtPrinter, AFieldNameThatFitsItsColumnPrintsWhole) {
    QtPrintFixture f;
    DrawnTexts drawn(f.printer);
    // PrintTable now draws through the wrapper, which still writes the PDF but lets the test see
    // whether a name arrived whole or cut.
    f.t.platform.platform.printer = &drawn;
    FillTable(f.t.ws, {{"Alpha", "Beta", "Gamma"}, {"1", "2", "3"}});
    // Field lengths, turned into column widths by FieldLengthToPixels. The middle column gets
    // length 0, and its name "Beta" is left out of the check below.
    const int lengths[] = {52, 0, 52};
    for (int c = 1; c <= 3; ++c) {
        f.t.ws.document.Grid().SetColWidth(c,
                                           static_cast<int>(FieldLengthToPixels(lengths[c - 1])));
    }
    PrintTable(f.t.ws);
    EXPECT_TRUE(f.t.platform.messages.empty());
    for (const char* name : {"Alpha", "Gamma"}) {
        EXPECT_NE(std::find(drawn.texts.begin(), drawn.texts.end(), name), drawn.texts.end())
            << name;
    }
}

TEST(QtPrinter, JobFilesAreNamedAfterTheChosenFile) {
    // Just the last extension is split off and keeps its case; without one, ".pdf" is added. A dot
    // in a folder name does not count, so "/tmp/out.d/X" has no extension. From the title, the
    // part from "Page" on goes into the file name.
    const std::pair<const char*, const char*> cases[] = {
        {"/tmp/out/X.pdf", "/tmp/out/X Page 1.2.pdf"},
        {"/tmp/out/X.PDF", "/tmp/out/X Page 1.2.PDF"},
        {"/tmp/out/X", "/tmp/out/X Page 1.2.pdf"},
        {"/tmp/out.d/X", "/tmp/out.d/X Page 1.2.pdf"},
        {"X.tar.pdf", "X.tar Page 1.2.pdf"},
    };
    for (auto [chosen, job] : cases) {
        EXPECT_EQ(PrintJobFileName(chosen, "Tabrix-PC Page 1.2").toStdString(), job);
    }
    // Padded to the widths of the largest band numbers, the names sort in print order.
    const struct {
        const char* title;
        // Least number of digits for the row band and the column band. Page 7.3 with {3, 2}
        // becomes "007.03"; a number that is already long enough stays as it is, and {0, 0} pads
        // nothing.
        std::pair<int, int> digits;
        const char* file;
    } padded[] = {
        {"Tabrix-PC Page 2.1", {2, 1}, "t Page 02.1.pdf"},
        {"Tabrix-PC Page 10.1", {2, 1}, "t Page 10.1.pdf"},
        {"Tabrix-PC Page 7.3", {3, 2}, "t Page 007.03.pdf"},
        {"Tabrix-PC Page 7.3", {0, 0}, "t Page 7.3.pdf"},
    };
    for (const auto& c : padded) {
        EXPECT_EQ(PrintJobFileName("t.pdf", c.title, c.digits).toStdString(), c.file);
    }
}

TEST(QtPrinter, PageFilesOfAManyPagedRunSortInPrintOrder) {
    QtPrintFixture f;
    f.printer.SetOutputFile(f.folder.File("t.pdf"));
    // 52 records a page on A4: 11 row bands of one column band.
    f.t.ws.document.Grid() = TStringGrid();
    // Column 0 is not a field, so two columns make a table of one field.
    f.t.ws.document.Grid().SetColCount(2);
    // Comes to 512 rows, the row of field names included.
    f.t.ws.document.Grid().SetRowCount(11 * 52 - 60);
    f.t.ws.document.Grid().SetColWidth(1, 60);
    // PrintTable returns the number of pages printed.
    EXPECT_EQ(PrintTable(f.t.ws), 11);
    std::vector<std::string> files = f.printer.FilesWritten();
    ASSERT_EQ(files.size(), 11u);
    EXPECT_EQ(files[1], f.folder.File("t Page 02.1.pdf"));
    EXPECT_EQ(files[10], f.folder.File("t Page 11.1.pdf"));
    // This is plain string order, as a file listing may use. Without the padding, "t Page
    // 10.1.pdf" would come before "t Page 2.1.pdf".
    EXPECT_TRUE(std::is_sorted(files.begin(), files.end()));
}

// A run of more pages than are drawn into one document before it is split: every page in
// a file of its own, whole, with its own title and text; a page that cannot be written past
// the first document stops the run there.
TEST(QtPrinter, PagesOfALongRunEachGoToAWholeFile) {
    if (!HavePdfToText()) {
        GTEST_SKIP() << "pdftotext is not installed";
    }
    QtPrintFixture f;
    f.printer.SetOutputFile(f.folder.File("t.pdf"));
    // 52 records a page on A4: 40 row bands of one column band.
    f.t.ws.document.Grid() = TStringGrid();
    f.t.ws.document.Grid().SetColCount(2);
    f.t.ws.document.Grid().SetRowCount(40 * 52 - 60);
    f.t.ws.document.Grid().SetColWidth(1, 60);
    EXPECT_EQ(PrintTable(f.t.ws), 40);
    const std::vector<std::string> files = f.printer.FilesWritten();
    ASSERT_EQ(files.size(), 40u);
    // Takes the first and last page and the neighbours 32 and 33 from the middle of the run,
    // rather than starting the PDF tools for all 40 files.
    for (const int page : {1, 32, 33, 40}) {
        const std::string label =
            "Page " + std::string(page < 10 ? "0" : "") + std::to_string(page) + ".1";
        const std::string& file = files[static_cast<std::size_t>(page - 1)];
        EXPECT_EQ(file, f.folder.File("t " + label + ".pdf"));
        const std::string info = PdfInfo(file);
        // pdfinfo reports a damaged file on standard error, which PdfInfo returns along with the
        // standard output.
        EXPECT_EQ(info.find("Error"), std::string::npos) << info;
        EXPECT_NE(info.find("Pages:           1\n"), std::string::npos) << info;
        // The title inside the PDF carries the plain page number; the padding is for file names
        // alone. Page 1 is thus "Page 1.1" here but "Page 01.1" in its file name.
        EXPECT_NE(info.find("Title:           Tabrix-PC Page " + std::to_string(page) + ".1\n"),
                  std::string::npos)
            << info;
        EXPECT_NE(PdfText(file).find("Page " + std::to_string(page) + ".1"), std::string::npos);
    }

    // The second run uses the same names. The old page 35 would keep the link below from being
    // created, and an old page 36 would spoil the check that nothing is written after the failure.
    for (const std::string& file : files) {
        ::unlink(file.c_str());
    }
    const std::string failing = f.folder.File("t Page 35.1.pdf");
    ASSERT_EQ(::symlink("/dev/full", failing.c_str()), 0);
    f.dialog.answers = {true, true};
    PrintTable(f.t.ws);
    // The files of a printer's runs add up.
    ASSERT_EQ(f.printer.FilesWritten().size(), 40u + 34u);
    EXPECT_EQ(f.printer.FilesWritten().back(), f.folder.File("t Page 34.1.pdf"));
    EXPECT_EQ(f.t.platform.MessageTexts(),
              std::vector<std::string>{"Cannot write " + failing +
                                       "\r\rPages printed: 1.1 to 34.1 (34 of 40).\r"
                                       "Pages not printed: 35.1 to 40.1."});
    EXPECT_FALSE(std::filesystem::exists(f.folder.File("t Page 36.1.pdf")));
    ::unlink(failing.c_str());
}

TEST(QtPrinter, TheDialogsChoicesSelectPages) {
    QtPrintFixture f;
    // Selection() is read here without opening the dialog: it takes the choices from the settings
    // of the QPrinter that the dialog works on, so setting them directly stands in for the user's
    // clicks.
    QtPrintDialog printDialog(f.printer, nullptr);
    QPrinter& printer = f.printer.qprinter();
    printer.setPrintRange(QPrinter::PageRange);
    printer.setPageRanges(QPageRanges::fromString(QStringLiteral("2-3,7")));
    printer.setPageOrder(QPrinter::LastPageFirst);
    printer.setCopyCount(2);
    printer.setCollateCopies(false);
    const PageSelection selection = printDialog.Selection();
    // A single page becomes a range with equal ends, so "2-3,7" gives {2, 3} and {7, 7}.
    EXPECT_EQ(selection.ranges, (std::vector<std::pair<int, int>>{{2, 3}, {7, 7}}));
    EXPECT_TRUE(selection.reverse);
    EXPECT_EQ(selection.copies, 2);
    EXPECT_FALSE(selection.collate);
    EXPECT_EQ(selection.parity, PageSelection::AllPages);

    printer.setPrintRange(QPrinter::AllPages);
    printer.setPageOrder(QPrinter::FirstPageFirst);
    printer.setCopyCount(1);
    // No ranges means the whole run.
    EXPECT_TRUE(printDialog.Selection().ranges.empty());
    EXPECT_FALSE(printDialog.Selection().reverse);
}

TEST(QtPrinter, PrintToFileInTheDialogWritesOnePdf) {
    QtPrintFixture f;
    // As if typed into the dialog.
    const std::string chosen = f.folder.File("med.pdf");
    f.printer.qprinter().setOutputFormat(QPrinter::PdfFormat);
    f.printer.qprinter().setOutputFileName(QString::fromStdString(chosen));
    QtPrintDialog printDialog(f.printer, nullptr);
    f.t.platform.platform.printDialog = &printDialog;
    std::vector<std::vector<std::string>> rows(61, std::vector<std::string>(20, "v"));
    FillTable(f.t.ws, rows); // four pages
    int maximum = 0;
    // PrintTable blocks while the dialog is open, so the answer has to be queued beforehand. The
    // timer fires once the dialog's own event loop runs, and the highest page number is read at
    // that moment, before accept() closes the dialog.
    QTimer::singleShot(0, [&] {
        maximum = printDialog.dialog()->maxPage();
        printDialog.dialog()->accept();
    });
    EXPECT_EQ(PrintTable(f.t.ws), 4);
    EXPECT_EQ(maximum, 4); // the dialog's ranges count the pages of the run
    EXPECT_TRUE(f.t.platform.messages.empty());
    // A file chosen in the dialog takes all four pages under exactly that name, in contrast to
    // SetOutputFile, which leads to one file per page.
    EXPECT_EQ(f.printer.FilesWritten(), std::vector<std::string>{chosen});
    EXPECT_FALSE(std::filesystem::exists(f.folder.File("med Page 1.1.pdf")));
    if (HavePdfToText()) {
        const std::string text = PdfText(chosen);
        const std::size_t first = text.find("Page 1.1");
        const std::size_t last = text.find("Page 2.2");
        EXPECT_NE(first, std::string::npos);
        EXPECT_NE(last, std::string::npos);
        EXPECT_LT(first, text.find("Page 1.2"));
        EXPECT_LT(text.find("Page 2.1"), last);
    }
}

TEST(QtPrinter, CancellingThePrintDialogPrintsNothing) {
    QtPrintFixture f;
    QtPrintDialog printDialog(f.printer, nullptr);
    ASSERT_NE(printDialog.dialog(), nullptr);
    EXPECT_EQ(printDialog.dialog()->objectName(), "PrintDialog1");
    f.t.platform.platform.printDialog = &printDialog;
    FillTable(f.t.ws, {{"A"}, {"1"}});
    bool seen = false;
    // Runs inside the dialog's event loop. reject() is called whether or not the expected window
    // is the modal one, because otherwise PrintTable would wait forever; the outcome is kept in
    // `seen` and checked afterwards.
    QTimer::singleShot(0, [&] {
        if (QWidget* modal = QApplication::activeModalWidget()) {
            seen = modal == printDialog.dialog();
        }
        printDialog.dialog()->reject();
    });
    PrintTable(f.t.ws);
    EXPECT_TRUE(seen);
    EXPECT_TRUE(f.printer.FilesWritten().empty());
    // A cancelled dialog must end the command before the wait cursor is ever switched on.
    EXPECT_EQ(f.t.platform.hourglassChanges, 0);
}

TEST(PrintCommand, PrintsADatabaseToOnePdfFilePerPage) {
    if (std::getenv("TABRIX_CLI") == nullptr || !HavePdfToText()) {
        GTEST_SKIP() << "needs the tabrix tool (run through ctest) and pdftotext";
    }
    TempFolder folder;
    TStringGrid grid;
    grid.SetColCount(3);
    grid.SetRowCount(61);
    for (int c = 1; c <= 2; ++c) {
        grid.SetColWidth(c, 600); // 1332 wide: one field per page
        grid.SetCell(c, 0, "Field" + std::to_string(c));
    }
    grid.SetCell(1, 1, "first cell");
    const std::string database = folder.File("db.pdb");
    WriteFileBytes(database, EncodeDatabase(grid, "Printed Base", 40000, AppInfoBlock{}));
    WriteFileBytes(folder.File("junk.pdb"), "not a database at all");

    // The single quotes keep the shell from splitting the paths.
    const CommandResult printed = RunCli("'" + database + "' '" + folder.File("out.pdf") + "'");
    EXPECT_EQ(printed.exitCode, 0);
    // On success the tool lists the files it wrote on standard output, one to a line and in print
    // order.
    std::string expected;
    for (const char* label : {"1.1", "1.2", "2.1", "2.2"}) {
        expected += folder.File(std::string("out Page ") + label + ".pdf") + "\n";
    }
    EXPECT_EQ(printed.out, expected);
    const std::string first = PdfText(folder.File("out Page 1.1.pdf"));
    for (const char* text : {"Printed Base", "Page 1.1", "Field1", "0001", "first cell"}) {
        EXPECT_NE(first.find(text), std::string::npos) << text << " in:\n" << first;
    }

    // Exit code 2 stands for wrong arguments: none, no output file, an output name that does not
    // end in .pdf, or one argument too many. Code 1 stands for a proper call that fails on its
    // files: input missing or no database, output folder missing, disk full.
    const std::pair<std::string, int> failures[] = {
        {"", 2},
        {"'" + database + "'", 2},
        {"'" + database + "' '" + folder.File("out.txt") + "'", 2},
        {"'" + database + "' a b.pdf", 2},
        {"'" + folder.File("missing.pdb") + "' '" + folder.File("m.pdf") + "'", 1},
        {"'" + folder.File("junk.pdb") + "' '" + folder.File("j.pdf") + "'", 1},
        {"'" + database + "' '" + folder.File("no/such/folder.pdf") + "'", 1},
        {"'" + database + "' '" + folder.File("full.pdf") + "'", 1},
    };
    // Has to be in place before the loop, since the last case in the list writes its first page
    // through this link.
    ASSERT_EQ(::symlink("/dev/full", folder.File("full Page 1.1.pdf").c_str()), 0);
    for (const auto& [arguments, exitCode] : failures) {
        const CommandResult failed = RunCli(arguments);
        EXPECT_EQ(failed.exitCode, exitCode) << arguments;
        // Scripts may read the file list from standard output, so a failed call must leave it
        // empty.
        EXPECT_EQ(failed.out, "") << arguments;
    }
}

// The first line of standard error of `tabrix print ARGUMENTS`.
std::string FirstErrorLine(const std::string& arguments) {
    // The order of the redirections matters: standard error is first sent to the pipe, then
    // standard output alone is thrown away. The other way round both would be lost. TABRIX_CLI
    // must be set, which the calling test checks before it gets here.
    const std::string command =
        std::string(std::getenv("TABRIX_CLI")) + " print " + arguments + " 2>&1 >/dev/null";
    FILE* pipe = popen(command.c_str(), "r");
    std::string text;
    char buffer[4096];
    // fread returns 0 at the end of the output, which ends the loop.
    while (std::size_t n = std::fread(buffer, 1, sizeof buffer, pipe)) {
        text.append(buffer, n);
    }
    pclose(pipe);
    // Without a line end, find gives npos and the whole text is returned.
    return text.substr(0, text.find('\n'));
}

TEST(PrintCommand, APageThatFindsNoRoomNamesTheFileAndTheReason) {
    if (std::getenv("TABRIX_CLI") == nullptr) {
        GTEST_SKIP() << "needs the tabrix tool (run through ctest)";
    }
    TempFolder folder;
    TStringGrid grid;
    grid.SetColCount(2);
    grid.SetRowCount(2);
    grid.SetCell(1, 0, "Name");
    grid.SetCell(1, 1, "Ann");
    const std::string database = folder.File("db.pdb");
    WriteFileBytes(database, EncodeDatabase(grid, "Base", 40000, AppInfoBlock{}));

    // A page file that is a link to a device that is always full.
    ASSERT_EQ(::symlink("/dev/full", folder.File("full Page 1.1.pdf").c_str()), 0);
    // The line must name the page file, not the "full.pdf" given on the command line, and end with
    // the system's own reason.
    EXPECT_EQ(FirstErrorLine("'" + database + "' '" + folder.File("full.pdf") + "'"),
              "tabrix: " + folder.File("full Page 1.1.pdf") + ": No space left on device");

    // A disk filled up but for a few bytes: the PDF engine's own write fails.
    TempFolder small;
    const AlmostFullDisk full(small);
    if (!full.mounted()) {
        GTEST_SKIP() << "cannot mount a tmpfs here";
    }
    const std::string line = FirstErrorLine("'" + database + "' '" + small.File("x.pdf") + "'");
    EXPECT_EQ(line, "tabrix: " + small.File("x Page 1.1.pdf") + ": No space left on device");
}
