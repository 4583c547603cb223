// SPDX-License-Identifier: GPL-3.0-or-later
#include "printing/PrintTable.h"
#include "editing/RecordFilter.h"
#include "printing/commands/PrintCommand.h"

#include "support/RecordingPrinter.h"
#include "support/ScriptedPlatform.h"
#include "table/TStringGrid.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <climits>
#include <random>
#include <string>
#include <vector>

using namespace tabrix;

namespace {

using Row = std::vector<std::string>;

// A workspace with a table, a recording printer and a print dialog that confirms.
struct PrintFixture {
    TestWorkspace t;
    RecordingPrinter printer;
    ScriptedPrintDialog dialog;

    // The platform gets the addresses of this fixture's own members, so a copied or moved fixture
    // would still point at the old printer and dialog.
    PrintFixture() {
        t.platform.platform.printer = &printer;
        t.platform.platform.printDialog = &dialog;
        // One answer serves one dialog; a test that prints a second time sets the answers and the
        // shown count again.
        dialog.answers = {true};
        t.ws.document.SetName("Addresses");
    }
    Workspace& ws() { return t.ws; }
    TStringGrid& grid() { return t.ws.document.Grid(); }

    // `fields` fields named F1, F2 ... and `records` records whose cells read "r.c".
    void Table(int fields, int records) {
        // Row 0 holds the field names, hence one row more than there are records. The vectors
        // start at field 1, since grid column 0 belongs to the record numbers: Table(2, 1) gives
        // {"F1", "F2"} and {"1.1", "1.2"}.
        std::vector<Row> rows(records + 1);
        for (int c = 1; c <= fields; ++c) {
            rows[0].push_back("F" + std::to_string(c));
            for (int r = 1; r <= records; ++r) {
                rows[r].push_back(std::to_string(r) + "." + std::to_string(c));
            }
        }
        FillTable(t.ws, rows);
    }
};

// What one page shows, read back from the texts drawn on it.
struct Page {
    std::string title;
    std::vector<std::string> header; // the field names, left to right
    // Runs parallel to header: entry i is where field name i was drawn. numberY pairs with numbers
    // in the same way.
    std::vector<std::int64_t> headerX;
    std::vector<std::string> numbers; // the record numbers, top to bottom
    std::vector<std::int64_t> numberY;
    std::optional<std::int64_t> closingY; // the line "Tabrix-PC"
};

// Sorts the texts by position alone: y = 150 is the row of field names, and x = 200 below it is
// the column of record numbers. The table name and page label at y = 50 and the cells from x = 320
// on match neither and are left out.
Page ReadPage(const RecordingPrinter::Job& job) {
    Page page{job.title, {}, {}, {}, {}, std::nullopt};
    for (const auto& text : job.texts) {
        if (text.y == 150) {
            page.header.push_back(text.text);
            page.headerX.push_back(text.x);
        } else if (text.x == 200 && text.y > 150) {
            // The closing line shares its x with the record numbers, so only its text tells them
            // apart.
            if (text.text == "Tabrix-PC") {
                page.closingY = text.y;
            } else {
                page.numbers.push_back(text.text);
                page.numberY.push_back(text.y);
            }
        }
    }
    return page;
}

// Both ends are included, so Range("F", 1, 3) gives F1, F2, F3; it is empty when from is above to.
std::vector<std::string> Range(const std::string& prefix, int from, int to) {
    std::vector<std::string> names;
    for (int i = from; i <= to; ++i) {
        names.push_back(prefix + std::to_string(i));
    }
    return names;
}

// Takes its texts from RecordNumberText, so a page matches whatever form that function gives; the
// small-table test below pins the form itself, such as "0001".
std::vector<std::string> Numbers(int from, int to) {
    std::vector<std::string> numbers;
    for (int i = from; i <= to; ++i) {
        numbers.push_back(RecordNumberText(i));
    }
    return numbers;
}

// The clipping rule as stated: append "~", then drop the character before it while the
// text is too wide and longer than the "~".
std::string ClipOneByOne(Printer& printer, std::string text, std::int64_t width) {
    // A width of 0 or less means no clipping, and 20 units of each column stay free. With width 70
    // and 10 per byte ("i" being 1), "abcdei" measures 51 against 50; it becomes "abcdei~", then
    // "abcde~" at 60, then "abcd~" at 50, which fits.
    if (width > 0 && printer.TextWidth(text) > width - 20) {
        text += '~';
        // Stopping at one character keeps the "~" even where the mark alone is too wide.
        while (text.size() >= 2 && printer.TextWidth(text) > width - 20) {
            text.erase(text.size() - 2, 1);
        }
    }
    return text;
}

// The text PrintCellText draws.
std::string Clipped(RecordingPrinter& printer, std::int64_t width, std::string_view text) {
    // Each call makes a job of its own, so jobs.back() is the one just drawn, even when a test
    // uses one printer for many rounds. at(0) throws if nothing was drawn.
    printer.BeginDoc();
    PrintCellText(printer, 0, 0, width, text);
    printer.EndDoc();
    return printer.jobs.back().texts.at(0).text;
}

} // namespace

TEST(PrintTable, CutsTheTableIntoRowAndColumnBandsOneJobPerPage) {
    // 200 mm x 287 mm: fields 1-12 (320 + 12 x 133 = 1916 < 2000) and 13-20 across,
    // 51 records down (y = 200 ... 2700).
    PrintFixture f;
    f.Table(20, 100);
    f.printer.widthMm = 200;
    f.printer.heightMm = 287;
    // Marks the table as changed, so that the check of Modified() at the end can show that
    // printing did not clear the flag.
    f.ws().document.MarkUnsaved();
    PrintTable(f.ws());

    // An assertion that ends the test, because the loop below indexes four jobs.
    ASSERT_EQ(f.printer.jobs.size(), 4u);
    const struct {
        const char* title;
        int firstField, lastField, firstRecord, lastRecord;
    } expected[] = {{"Tabrix-PC Page 1.1", 1, 12, 1, 51},
                    {"Tabrix-PC Page 1.2", 13, 20, 1, 51},
                    {"Tabrix-PC Page 2.1", 1, 12, 52, 100},
                    {"Tabrix-PC Page 2.2", 13, 20, 52, 100}};
    // The column bands run fastest: all fields of records 1-51 come before any page of records
    // 52-100.
    for (std::size_t i = 0; i < 4; ++i) {
        const auto& e = expected[i];
        const auto& job = f.printer.jobs[i];
        const Page page = ReadPage(job);
        SCOPED_TRACE(e.title);
        EXPECT_EQ(page.title, e.title);
        EXPECT_TRUE(job.ended);
        EXPECT_EQ(page.header, Range("F", e.firstField, e.lastField));
        EXPECT_EQ(page.headerX.front(), 320);
        EXPECT_EQ(page.headerX.back(), 320 + 133 * (e.lastField - e.firstField));
        EXPECT_EQ(page.numbers, Numbers(e.firstRecord, e.lastRecord));
        EXPECT_EQ(page.numberY.front(), 200);
        EXPECT_EQ(page.numberY.back(), 200 + 50 * (e.lastRecord - e.firstRecord));
        // Name and label on top, in the large bold font; then the rest in the small one.
        ASSERT_GE(job.texts.size(), 2u);
        EXPECT_EQ(job.texts[0].text, "Addresses");
        // "Tabrix-PC " is 10 characters long, so substr(10) leaves "Page 1.1".
        EXPECT_EQ(job.texts[1].text, std::string(e.title).substr(10));
        EXPECT_EQ(job.texts[1].x, 1500);
        for (std::size_t k = 0; k < job.texts.size(); ++k) {
            const auto& text = job.texts[k];
            EXPECT_EQ(text.fontName, "MS Sans Serif");
            EXPECT_EQ(text.fontColor, clBlack);
            EXPECT_EQ(text.brushColor, clWhite);
            EXPECT_EQ(text.fontHeight, k < 2 ? 80 : 29);
            EXPECT_EQ(text.fontStyle, k < 2 ? unsigned{fsBold} : 0u);
        }
        // Only the last page has the closing line. Its 49 records stand at 200 to 200 + 48 x 50 =
        // 2600, and the line follows two steps lower, at 2700.
        EXPECT_EQ(page.closingY, i == 3 ? std::optional<std::int64_t>(2700) : std::nullopt);
    }
    // Texts are recorded in drawing order: name and label, 12 field names, the record number, then
    // the first cell, at index 15.
    EXPECT_EQ(f.printer.jobs[0].texts[2 + 12 + 1].text, "1.1"); // first cell of record 1
    EXPECT_EQ(f.printer.jobs[3].texts.back().text, "Tabrix-PC");
    EXPECT_TRUE(f.printer.misuses.empty());
    // Hourglass on and off once; the table and its flag untouched.
    EXPECT_EQ(f.t.platform.hourglassChanges, 2);
    EXPECT_FALSE(f.t.platform.hourglass);
    EXPECT_TRUE(f.ws().document.Modified());
    EXPECT_EQ(f.grid().Cell(20, 100), "100.20");
    EXPECT_TRUE(f.t.platform.messages.empty());
}

TEST(PrintTable, PrintsTheRecordsGivenInPlaceOfTheTable) {
    // What File > Print prints of the records a filter shows: those records, numbered as
    // the rows of the page.
    PrintFixture f;
    f.Table(3, 10);
    // The page numbers its rows 1 to 3, while the cells still read 2.x, 7.x and 9.x, which shows
    // which records were taken.
    const TStringGrid shown = RecordsTable(f.grid(), {2, 7, 9});
    PrintTable(f.ws(), &shown);
    ASSERT_EQ(f.printer.jobs.size(), 1u);
    const RecordingPrinter::Job& job = f.printer.jobs[0];
    EXPECT_EQ(ReadPage(job).numbers, Numbers(1, 3));
    std::vector<std::string> texts;
    for (const auto& text : job.texts) {
        texts.push_back(text.text);
    }
    for (const char* cell : {"2.1", "7.3", "9.2"}) {
        EXPECT_NE(std::find(texts.begin(), texts.end(), cell), texts.end()) << cell;
    }
    EXPECT_EQ(std::find(texts.begin(), texts.end(), "3.1"), texts.end());
    // The heading row and all 10 records: the table itself was not narrowed to the three.
    EXPECT_EQ(f.grid().RowCount(), 11);
}

TEST(PrintTable, SmallTablePrintsOnePageEndingInTheClosingLine) {
    PrintFixture f;
    FillTable(f.ws(), {{"Name", "Town"}, {"Ann", "Rome"}, {"Bob", ""}, {"Cy", "Oslo"}});
    // Name and page label overlap and are still printed whole.
    f.ws().document.SetName(std::string(200, 'N'));
    // At 10 units a character the name runs from 200 to 2200, across the label at 1500.
    PrintTable(f.ws());

    ASSERT_EQ(f.printer.jobs.size(), 1u);
    const auto& job = f.printer.jobs[0];
    EXPECT_EQ(job.title, "Tabrix-PC Page 1.1");
    EXPECT_TRUE(job.ended);
    using T = std::tuple<std::int64_t, std::int64_t, std::string>;
    // Kept in drawing order, so the comparison also fixes the sequence: headings first, then each
    // record from its number to its last cell. Bob's empty town is expected as a drawn text too.
    std::vector<T> drawn;
    for (const auto& text : job.texts) {
        drawn.emplace_back(text.x, text.y, text.text);
    }
    const std::vector<T> expected = {{200, 50, std::string(200, 'N')},
                                     {1500, 50, "Page 1.1"},
                                     {320, 150, "Name"},
                                     {453, 150, "Town"},
                                     {200, 200, "0001"},
                                     {320, 200, "Ann"},
                                     {453, 200, "Rome"},
                                     {200, 250, "0002"},
                                     {320, 250, "Bob"},
                                     {453, 250, ""},
                                     {200, 300, "0003"},
                                     {320, 300, "Cy"},
                                     {453, 300, "Oslo"},
                                     {200, 400, "Tabrix-PC"}};
    EXPECT_EQ(drawn, expected);
}

TEST(PrintTable, RecordsPerPageFollowThePrintableHeight) {
    // floor((10 x height - 350) / 50) + 1 records, and at least one.
    const std::pair<int, int> cases[] = {{287, 51}, {297, 53}, {40, 2}, {39, 1},
                                         {35, 1},   {10, 1},   {0, 1}};
    // For 287 mm, (2870 - 350) / 50 = 50.4, so 50 + 1 = 51 records. 40 mm gives exactly 1 + 1 = 2,
    // and 39 mm gives 0 + 1 = 1. Below 35 mm the formula drops to 0 or less, and the minimum of
    // one record applies.
    for (auto [heightMm, perPage] : cases) {
        PrintFixture f;
        f.Table(1, 60);
        f.printer.heightMm = heightMm;
        PrintTable(f.ws());
        SCOPED_TRACE(heightMm);
        // The number of pages, rounded up: at 51 a page, (60 + 50) / 51 = 2; at one a page, 60.
        ASSERT_EQ(f.printer.jobs.size(), static_cast<std::size_t>((60 + perPage - 1) / perPage));
        EXPECT_EQ(ReadPage(f.printer.jobs[0]).numbers.size(), static_cast<std::size_t>(perPage));
        // The remainder picks the second job where there is one and the first otherwise, so the
        // index stays in range.
        EXPECT_EQ(f.printer.jobs[1 % f.printer.jobs.size()].title,
                  f.printer.jobs.size() > 1 ? "Tabrix-PC Page 2.1" : "Tabrix-PC Page 1.1");
        EXPECT_TRUE(f.printer.misuses.empty());
    }
}

TEST(PrintTable, ColumnBandsHoldWhatFitsStrictlyInsideThePage) {
    // Widths in pixels; each band lists its fields. 60 px print 133 wide, 697 px 1547,
    // 696 px 1545, 1000 px 2220 (wider than the 2000 page).
    const struct {
        std::vector<int> widths;
        std::vector<std::vector<std::string>> bands;
    } cases[] = {
        {{60, 697}, {{"F1"}, {"F2"}}}, // 320 + 133 + 1547 = 2000 is not inside
        {{60, 696}, {{"F1", "F2"}}},   // 1998 is
        {{60, 1000, 60}, {{"F1"}, {"F2"}, {"F3"}}},
        {{1000}, {{"F1"}}},
    };
    for (const auto& c : cases) {
        PrintFixture f;
        f.Table(static_cast<int>(c.widths.size()), 2);
        for (std::size_t i = 0; i < c.widths.size(); ++i) {
            // Grid column 0 holds the record numbers, so field i of the list is column i + 1.
            f.grid().SetColWidth(static_cast<int>(i) + 1, c.widths[i]);
        }
        PrintTable(f.ws());
        // Two records fit one page downwards, so the number of jobs is the number of column bands.
        ASSERT_EQ(f.printer.jobs.size(), c.bands.size());
        for (std::size_t b = 0; b < c.bands.size(); ++b) {
            EXPECT_EQ(ReadPage(f.printer.jobs[b]).header, c.bands[b]) << b;
            EXPECT_EQ(f.printer.jobs[b].title, "Tabrix-PC Page 1." + std::to_string(b + 1));
        }
    }
}

TEST(PrintTable, CellsAreClippedToTheirOwnColumn) {
    PrintFixture f;
    const std::string longText(300, 'x');
    FillTable(f.ws(), {{"Wide", "Narrow", "Free", "Plain"},
                       {longText, "", longText, "abcdefghijk"},
                       {"", "a", "", "abcdefghijkl"}});
    f.grid().SetColWidth(1, 1000); // 2220 wide, on a page of its own: clipped to 2200
    f.grid().SetColWidth(2, 9);    // 19 wide: nothing fits, empty cells included
    f.grid().SetColWidth(3, 0);    // 0 wide: never clipped
    f.grid().SetColWidth(4, 59);   // 130 wide: 11 characters fit exactly, 12 do not
    PrintTable(f.ws());

    ASSERT_EQ(f.printer.jobs.size(), 2u);
    // With one field on the page the order is name, label, "Wide", "0001", its cell, "0002", its
    // cell. The long cell may take 2200 units, that is 219 characters and the mark. The empty one
    // at index 6 is drawn without a mark.
    const auto first = f.printer.TextsOf(0);
    EXPECT_EQ(first[2], "Wide");
    EXPECT_EQ(first[4], std::string(219, 'x') + "~");
    EXPECT_EQ(first[6], "");
    const auto second = f.printer.TextsOf(1);
    // In the 19-wide column the limit is 19 - 20 = -1, so even an empty text of width 0 is too
    // wide and becomes "~"; its heading is cut the same way. In the last column 110 units hold 11
    // characters, and a twelfth leaves ten and the mark.
    const std::vector<std::string> expected = {
        "Addresses", "Page 1.2",    "~",    "Free", "Plain", "0001",        "~",
        longText,    "abcdefghijk", "0002", "~",    "",      "abcdefghij~", "Tabrix-PC"};
    EXPECT_EQ(second, expected);
}

TEST(PrintCellText, CutsToTheLongestBeginningThatFitsWithTheMark) {
    // Every byte 10 wide, but "i" 1 and "W" 25.
    const struct {
        // The full column width; the text and its mark may take 20 less. For "WWx" at 70 the text
        // measures 60 against 50, "WW~" still measures 60, and "W~" at 35 fits.
        std::int64_t width;
        std::string text;
        std::string drawn;
    } cases[] = {
        {70, "abcde", "abcde"},  // exactly width - 20
        {70, "abcdei", "abcd~"}, // one unit over
        {70, std::string(50, 'i'), std::string(50, 'i')},
        {70, std::string(60, 'i'), std::string(40, 'i') + "~"},
        {70, "WWx", "W~"},
        {40, "ab", "ab"},
        {40, "abc", "a~"},
        {30, "abc", "~"}, // only the mark fits
        {25, "abc", "~"}, // not even the mark fits
        {19, "", "~"},
        {1, "a", "~"},
        {0, "abcdefghijklmnop", "abcdefghijklmnop"},
        {-5, "abcdefghijklmnop", "abcdefghijklmnop"},
    };
    for (const auto& c : cases) {
        // A new printer for each row, so jobs and widths start afresh.
        RecordingPrinter printer;
        printer.charWidths['i'] = 1;
        printer.charWidths['W'] = 25;
        EXPECT_EQ(Clipped(printer, c.width, c.text), c.drawn) << c.width << " " << c.text;
    }
}

TEST(PrintCellText, AgreesWithCuttingOneCharacterAtATime) {
    // The seed is fixed and the standard defines this generator's sequence, so a failing round can
    // be repeated.
    std::mt19937 random(7);
    RecordingPrinter printer;
    for (auto& width : printer.charWidths) {
        // About a quarter of the bytes get width 0, the others 1 to 30. With zero widths several
        // cuts measure the same, and the longest of them has to win, as it does when cutting one
        // at a time.
        width = random() % 4 == 0 ? 0 : 1 + random() % 30;
    }
    // The mark is tried as either free or 12 wide, as the generator decides.
    printer.charWidths['~'] = random() % 2 ? 0 : 12;
    for (int round = 0; round < 400; ++round) {
        std::string text(random() % 700, ' ');
        for (char& c : text) {
            // Covers every byte value, NUL and those above 127 included, since the clipping counts
            // bytes.
            c = static_cast<char>(random() % 256);
        }
        // Runs from -10 to 2989, so it also meets the widths of 0 and less that are never clipped.
        const std::int64_t width = static_cast<std::int64_t>(random() % 3000) - 10;
        ASSERT_EQ(Clipped(printer, width, text), ClipOneByOne(printer, text, width))
            << "round " << round;
    }
}

TEST(PrintCellText, MegabyteCellIsCutLikeAnyOther) {
    RecordingPrinter printer;
    std::string text(1 << 20, 'y');
    // One narrow byte near the start means the cut cannot be had by dividing the width by 10. The
    // expected text is written out because ClipOneByOne would measure the whole remaining text
    // again after each dropped byte.
    text[5] = 'i';
    printer.charWidths['i'] = 1;
    EXPECT_EQ(Clipped(printer, 133, text), "yyyyyiyyyyy~"); // 10 x 10 + 1 + 10 <= 113
    EXPECT_EQ(Clipped(printer, 0, text), text);
    printer.charWidths['y'] = 0; // a megabyte that fits whole
    EXPECT_EQ(Clipped(printer, 133, text), text);
}

TEST(PrintColumnWidth, ScreenPixelsTimesTwoPointTwoTwoTruncated) {
    TStringGrid grid;
    grid.SetColCount(2);
    // 60 x 2.22 = 133.2 gives 133. Truncation goes towards zero, so -5, at -11.1, gives -11 and
    // not -12. The last two results do not fit in 32 bits, so the product has to be formed in a
    // wider type.
    const std::pair<int, std::int64_t> cases[] = {{60, 133},
                                                  {46, 102},
                                                  {9, 19},
                                                  {1, 2},
                                                  {0, 0},
                                                  {-5, -11},
                                                  {INT_MAX, 4767413696LL},
                                                  {INT_MIN, -4767413698LL}};
    for (auto [pixels, printed] : cases) {
        grid.SetColWidth(1, pixels);
        EXPECT_EQ(PrintColumnWidth(grid, 1), printed) << pixels;
    }
    // The record number column prints 120 wide whatever its width on screen, which is why the
    // first field starts at 200 + 120 = 320.
    grid.SetColWidth(0, 500);
    EXPECT_EQ(PrintColumnWidth(grid, 0), 120);
}

TEST(PrintTable, VeryWideColumnPrintsOnItsOwnPage) {
    PrintFixture f;
    f.Table(2, 1);
    f.grid().SetColWidth(1, INT_MAX);
    f.grid().SetCell(1, 1, std::string(5000, 'z'));
    PrintTable(f.ws());
    ASSERT_EQ(f.printer.jobs.size(), 2u);
    EXPECT_EQ(ReadPage(f.printer.jobs[0]).header, std::vector<std::string>{"F1"});
    // Index 4 is the cell: name, label, field name and record number come before it. Its 50,000
    // units are far below the column's width, so nothing is cut.
    EXPECT_EQ(f.printer.TextsOf(0)[4], std::string(5000, 'z')); // fits its 476 km
    EXPECT_EQ(ReadPage(f.printer.jobs[1]).header, std::vector<std::string>{"F2"});
}

TEST(PrintTable, CancellingTheDialogPrintsNothing) {
    PrintFixture f;
    f.Table(3, 3);
    f.dialog.answers = {false};
    PrintTable(f.ws());
    EXPECT_EQ(f.dialog.shown, 1);
    EXPECT_TRUE(f.printer.jobs.empty());
    // Zero changes, so the hourglass must not be switched on before the dialog is confirmed.
    EXPECT_EQ(f.t.platform.hourglassChanges, 0);
}

TEST(PrintTable, TableWithoutRecordsOrFieldsHasNoPage) {
    // Pairs of columns and rows: a grid with only the record number column, one with only the
    // heading row, and one with neither. Not even a page with the closing line comes out.
    for (auto [cols, rows] : {std::pair{1, 5}, std::pair{4, 1}, std::pair{0, 0}}) {
        PrintFixture f;
        f.grid().SetColCount(cols);
        f.grid().SetRowCount(rows);
        PrintTable(f.ws());
        EXPECT_TRUE(f.printer.jobs.empty()) << cols << "x" << rows;
        EXPECT_TRUE(f.printer.misuses.empty());
    }
}

TEST(PrintTable, PrinterFailureStopsTheRunAndKeepsTheEndedPages) {
    PrintFixture f;
    f.Table(20, 100);
    // The third job is page 2.1. Beginning it fails, so it leaves no entry in jobs, and the two
    // pages already ended remain.
    f.printer.failBeginOfJob = 3;
    PrintTable(f.ws());
    ASSERT_EQ(f.printer.jobs.size(), 2u);
    EXPECT_TRUE(f.printer.jobs[0].ended && f.printer.jobs[1].ended);
    ASSERT_EQ(f.t.platform.messages.size(), 1u);
    const auto& message = f.t.platform.messages[0];
    // The message names pages by their labels, in printing order, and counts them against the
    // whole run; its lines are separated by \r.
    EXPECT_EQ(message.text, "The printer is not ready.\r\rPages printed: 1.1 to 1.2 (2 of 4).\r"
                            "Pages not printed: 2.1 to 2.2.");
    EXPECT_EQ(message.caption, "Tabrix-PC");
    EXPECT_EQ(message.flags, unsigned{MB_ICONERROR});
    EXPECT_FALSE(f.t.platform.hourglass);
    EXPECT_TRUE(f.printer.misuses.empty());
}

namespace {
// Fails while drawing the first cell of its second job.
class FailingPrinter : public RecordingPrinter {
  public:
    void TextOut(std::int64_t x, std::int64_t y, std::string_view text) override {
        // Three texts of the second job are already recorded when this throws. The text that fails
        // never reaches the base class, so it is not recorded.
        if (jobs.size() == 2 && jobs.back().texts.size() == 3) {
            throw PrintError("Out of paper.");
        }
        RecordingPrinter::TextOut(x, y, text);
    }
};
} // namespace

TEST(PrintTable, FailureInsideAPageDropsItsJob) {
    PrintFixture f;
    FailingPrinter printer;
    // Takes the place of the printer the fixture installed, so the jobs to check are in this
    // object and not in f.printer.
    f.t.platform.platform.printer = &printer;
    // Twenty fields need two bands across and three records only one down, so the run is pages 1.1
    // and 1.2.
    f.Table(20, 3);
    PrintTable(f.ws());
    ASSERT_EQ(printer.jobs.size(), 2u);
    EXPECT_TRUE(printer.jobs[0].ended);
    // Unlike a job that fails to begin, this one stays in the list, marked as aborted, and the
    // message counts it as not printed.
    EXPECT_TRUE(printer.jobs[1].aborted);
    EXPECT_FALSE(printer.jobs[1].ended);
    ASSERT_EQ(f.t.platform.messages.size(), 1u);
    EXPECT_EQ(f.t.platform.messages[0].text, "Out of paper.\r\rPages printed: 1.1 (1 of 2).\r"
                                             "Pages not printed: 1.2.");
    EXPECT_FALSE(f.t.platform.hourglass);
}

TEST(PrintTable, PageLabelEndsAtThePrintableWidthOnNarrowPaper) {
    // "Page 1.1" is 80 wide with the double's metric.
    const struct {
        // The label would end at 1500 + 80 = 1580. Paper 158 mm wide has exactly 1580 units, so it
        // stays; at 157 mm it moves to 1570 - 80 = 1490, and at 138 mm to 1380 - 80 = 1300.
        int widthMm;
        std::int64_t labelX;
    } cases[] = {
        {200, 1500},              // A4: where it always stood
        {206, 1500},              // Letter: it fits, so it stays
        {158, 1500},              // ends exactly at the edge
        {157, 1490}, {138, 1300}, // A5
    };
    for (const auto& c : cases) {
        PrintFixture f;
        f.Table(2, 3);
        f.printer.widthMm = c.widthMm;
        PrintTable(f.ws());
        ASSERT_EQ(f.printer.jobs.size(), 1u) << c.widthMm;
        // Without this flag a page that lacks the label would pass, since the checks inside the
        // loop would never run.
        bool found = false;
        for (const auto& text : f.printer.jobs[0].texts) {
            if (text.text == "Page 1.1") {
                EXPECT_EQ(text.x, c.labelX) << c.widthMm;
                EXPECT_EQ(text.y, 50);
                found = true;
            }
        }
        EXPECT_TRUE(found) << c.widthMm;
    }
}

TEST(PrintTable, SelectPagesTakesRangesOrderAndCopies) {
    const struct {
        int pages;
        // In order: page ranges, reverse, copies, whether copies come as whole sets, and odd or
        // even pages. Ranges count from 1 and include both ends; no range means all pages. Two
        // copies of two pages give 0, 1, 0, 1 as sets and 0, 0, 1, 1 otherwise, and 0 copies count
        // as one.
        PageSelection selection;
        // Page indexes counted from 0. Odd and even go by the page's own number, not its place in
        // the selection: of pages 2 to 5 the odd ones are 3 and 5, here 2 and 4.
        std::vector<int> order;
    } cases[] = {
        {4, {}, {0, 1, 2, 3}},
        {4, {{{3, 3}}, false, 1, true}, {2}},
        {4, {{{1, 1}, {3, 4}}, false, 1, true}, {0, 2, 3}},
        {4, {{{3, 9}}, false, 1, true}, {2, 3}}, // beyond the last page
        {4, {{{7, 9}}, false, 1, true}, {}},
        {3, {{}, true, 1, true}, {2, 1, 0}},
        {3, {{{2, 3}}, true, 1, true}, {2, 1}},
        {2, {{}, false, 2, true}, {0, 1, 0, 1}},
        {2, {{}, false, 2, false}, {0, 0, 1, 1}},
        {2, {{}, true, 2, false}, {1, 1, 0, 0}},
        {2, {{}, false, 0, true}, {0, 1}},
        {5, {{}, false, 1, true, PageSelection::OddPages}, {0, 2, 4}},
        {5, {{}, true, 1, true, PageSelection::EvenPages}, {3, 1}},
        {6, {{{2, 5}}, false, 1, true, PageSelection::OddPages}, {2, 4}},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(SelectPages(c.pages, c.selection), c.order);
    }
}

TEST(PrintTable, TheDialogCountsPagesInJobOrderAndPrintsTheChosenOnes) {
    PrintFixture f;
    f.Table(20, 100); // pages 1.1, 1.2, 2.1, 2.2
    // Pages 2 and 3 of the run are 1.2 and 2.1; reversed, 2.1 is printed first.
    f.dialog.selection.ranges = {{2, 3}};
    f.dialog.selection.reverse = true;
    EXPECT_EQ(PrintTable(f.ws()), 2);
    // The dialog is given the full count of the table, not the number of pages chosen in it.
    EXPECT_EQ(f.dialog.pageCount, 4);
    ASSERT_EQ(f.printer.jobs.size(), 2u);
    EXPECT_EQ(f.printer.jobs[0].title, "Tabrix-PC Page 2.1");
    EXPECT_EQ(f.printer.jobs[1].title, "Tabrix-PC Page 1.2");
    EXPECT_EQ(ReadPage(f.printer.jobs[0]).numbers, Numbers(52, 100));
    EXPECT_TRUE(f.t.platform.messages.empty());

    // The closing line belongs to the table's last page, wherever it comes in the run.
    f.printer.jobs.clear();
    f.dialog.answers = {true};
    f.dialog.shown = 0;
    f.dialog.selection = {{}, true, 1, true};
    EXPECT_EQ(PrintTable(f.ws()), 4);
    ASSERT_EQ(f.printer.jobs.size(), 4u);
    EXPECT_EQ(f.printer.jobs[0].title, "Tabrix-PC Page 2.2");
    EXPECT_EQ(ReadPage(f.printer.jobs[0]).closingY, std::optional<std::int64_t>{2700});
    // The table's last page came first in this reversed run, so none of the jobs after it may have
    // the line.
    for (std::size_t i = 1; i < 4; ++i) {
        EXPECT_FALSE(ReadPage(f.printer.jobs[i]).closingY) << i;
    }
}

TEST(PrintTable, CancelStopsTheRunAndNamesThePagesPrinted) {
    PrintFixture f;
    f.Table(20, 100);
    std::vector<std::pair<int, int>> calls;
    const PrintOutcome outcome =
        PrintGrid(f.printer, f.grid(), "Addresses", {}, [&](int done, int total, bool) {
            calls.emplace_back(done, total);
            // Returning false stops the run. The call comes once before the first page and again
            // after each one, so the stop at 2 comes before the third job begins, and no job has
            // to be aborted.
            return done < 2;
        });
    EXPECT_EQ(calls, (std::vector<std::pair<int, int>>{{0, 4}, {1, 4}, {2, 4}}));
    EXPECT_TRUE(outcome.cancelled);
    EXPECT_EQ(outcome.pagesPrinted, 2);
    // Counts the pages the run was meant to print, including those the cancel left out.
    EXPECT_EQ(outcome.pagesSelected, 4);
    EXPECT_EQ(f.printer.jobs.size(), 2u);
    EXPECT_EQ(outcome.message, "Printing was cancelled.\r\rPages printed: 1.1 to 1.2 (2 of 4).\r"
                               "Pages not printed: 2.1 to 2.2.");
    // One page takes the singular; the next line checks the plural.
    EXPECT_EQ(PagesPrintedText(1), "1 page printed.");
    EXPECT_EQ(PagesPrintedText(577), "577 pages printed.");
}
