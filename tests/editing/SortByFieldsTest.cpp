// SPDX-License-Identifier: GPL-3.0-or-later
#include "editing/SortByFields.h"
#include "editing/commands/EditHistory.h"
#include "editing/commands/SortByCommand.h"
#include "support/CaseNames.h"
#include "support/ScriptedPlatform.h"

#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

using namespace tabrix;

namespace {

using Cells = std::vector<std::vector<std::string>>;

// Which of two keys comes first in one field.
struct KeyCase {
    // Becomes the name of the test, so it has to differ from case to case.
    const char* description;
    std::string a;
    std::string b;
    SortKind kind;
    bool descending;
    int expected; // -1: a first, 1: b first, 0: a tie
};

// Text compares by value only if both sides are numbers; otherwise bytes decide, so "10" comes
// before "1a". Number keeps words and empty cells behind the numbers even when descending. For
// dates, 1.1.49 sorts after 1.1.50, as 2049 and 1950 would, a leading four digit year is read as
// year, month, day in spite of the given order, and the time of day is ignored. A day that does
// not exist, such as 30.02.2013, counts as no date and goes last.
const KeyCase KeyCases[] = {
    {"text numbers by value", "9", "10", SortKind::Text, false, -1},
    {"text words by bytes", "B", "abc", SortKind::Text, false, -1},
    {"text number and word by bytes", "10", "1a", SortKind::Text, false, -1},
    {"text descending reverses", "9", "10", SortKind::Text, true, 1},
    {"text equal values tie", "1.0", "1", SortKind::Text, false, 0},
    {"text empty first", "", "0", SortKind::Text, false, -1},
    {"number by value", "-1", " 5", SortKind::Number, false, -1},
    {"number exponent", "1e1", "9", SortKind::Number, false, 1},
    {"number before a word", "1000", "a", SortKind::Number, false, -1},
    {"number before a word also descending", "1000", "a", SortKind::Number, true, -1},
    {"number before an empty cell", "5", "", SortKind::Number, false, -1},
    {"number descending", "2", "10", SortKind::Number, true, 1},
    {"number words among themselves by bytes", "b", "a", SortKind::Number, false, 1},
    {"date by day month year", "25.11.2013", "3.12.2013", SortKind::Date, false, -1},
    {"date year decides", "01.01.2014", "31.12.2013", SortKind::Date, false, 1},
    {"date two digit years", "1.1.49", "1.1.50", SortKind::Date, false, 1},
    {"date four digit year first", "2013-11-25", "24.11.2013", SortKind::Date, false, 1},
    {"date with a time", "25.11.2013 10:00", "25.11.2013", SortKind::Date, false, 0},
    {"date before no date", "31.12.2099", "soon", SortKind::Date, false, -1},
    {"date impossible day is no date", "30.02.2013", "01.01.2100", SortKind::Date, false, 1},
    {"date descending", "1.1.2013", "2.1.2013", SortKind::Date, true, 1},
};

class SortByKey : public testing::TestWithParam<KeyCase> {};

TEST_P(SortByKey, ComparesAsItsKindSays) {
    const KeyCase& c = GetParam();
    const SortField field{1, c.descending, c.kind};
    // The cell texts are turned into keys once, and the comparison then works on the keys. The
    // separator and the date order are fixed, so the user's settings play no part here.
    const FieldKey a = MakeFieldKey(c.a, c.kind, '.', DateOrder::DayMonthYear);
    const FieldKey b = MakeFieldKey(c.b, c.kind, '.', DateOrder::DayMonthYear);
    // Both directions are asked: a tie needs two answers of false, and a clear order exactly one
    // answer of true. Asking once could not tell a tie from the opposite order.
    EXPECT_EQ(FieldLess(a, b, field), c.expected < 0);
    EXPECT_EQ(FieldLess(b, a, field), c.expected > 0);
}

INSTANTIATE_TEST_SUITE_P(Cases, SortByKey, testing::ValuesIn(KeyCases),
                         [](const testing::TestParamInfo<KeyCase>& paramInfo) {
                             return CaseName(paramInfo.param.description);
                         });

// The order of day, month and year, taken from how the user's format shows a date.
struct DateOrderCase {
    const char* formatted;
    DateOrder order;
};

// The samples all show 25 November 2013. Day, month and year are three different numbers, 25, 11
// and 13, so the place of each can be told from the text, also with a two digit year or a month
// written as a word.
const DateOrderCase DateOrderCases[] = {
    {"25.11.2013", DateOrder::DayMonthYear}, {"25/11/13", DateOrder::DayMonthYear},
    {"11/25/13", DateOrder::MonthDayYear},   {"2013-11-25", DateOrder::YearMonthDay},
    {"13/11/25", DateOrder::YearMonthDay},   {"25 Nov 2013", DateOrder::DayMonthYear},
};

class SortByDateOrder : public testing::TestWithParam<DateOrderCase> {};

TEST_P(SortByDateOrder, FollowsTheShortDateFormat) {
    EXPECT_EQ(DateOrderOf(GetParam().formatted), GetParam().order);
}

INSTANTIATE_TEST_SUITE_P(Cases, SortByDateOrder, testing::ValuesIn(DateOrderCases),
                         [](const testing::TestParamInfo<DateOrderCase>& paramInfo) {
                             // The samples contain dots, slashes and blanks, which are not allowed
                             // in test names, so they are spelt out.
                             return SpeltName(paramInfo.param.formatted);
                         });

TEST(SortByDate, ReadsInTheOrderGiven) {
    // The key is year * 10000 + month * 100 + day, here 20130000 + 1100 + 25, so that comparing
    // keys as numbers compares dates.
    EXPECT_EQ(ReadDateKey("11/25/2013", DateOrder::MonthDayYear), 20131125);
    // Read with the month first, 25 would be the month. The text is refused and not tried again in
    // another order.
    EXPECT_EQ(ReadDateKey("25/11/2013", DateOrder::MonthDayYear), std::nullopt);
    // 2000 is a leap year because it is divisible by 400; 1900 is divisible by 100 but not by 400,
    // so its 29 February does not exist. The two lines after that show that exactly three parts
    // are needed.
    EXPECT_EQ(ReadDateKey("29.02.2000", DateOrder::DayMonthYear), 20000229);
    EXPECT_EQ(ReadDateKey("29.02.1900", DateOrder::DayMonthYear), std::nullopt);
    EXPECT_EQ(ReadDateKey("1.2", DateOrder::DayMonthYear), std::nullopt);
    EXPECT_EQ(ReadDateKey("1.2.3.4", DateOrder::DayMonthYear), std::nullopt);
}

TEST(SortByMerge, StaysInsideTheListWithAnOrderThatIsNoOrder) {
    // Answers at random, and sorts many items: every item comes out exactly once.
    std::vector<int> items(1000);
    for (int i = 0; i < 1000; ++i) {
        items[static_cast<std::size_t>(i)] = i;
    }
    // A fixed start value makes the answers the same in each run, so a failure can be repeated.
    unsigned state = 1;
    StableSortItems(items, [&state](int, int) {
        // The product wraps round, which is well defined for unsigned numbers. The answer is taken
        // from bit 16, because the lowest bit of such a generator merely alternates between 0 and
        // 1.
        state = state * 1103515245U + 12345U;
        return (state >> 16) % 2 == 0;
    });
    // Sorting a copy with a proper order must give 0 to 999. A lost item would leave a gap and a
    // doubled one a repeat, so this checks completeness without expecting any particular order
    // from the random answers.
    std::vector<int> sorted = items;
    std::sort(sorted.begin(), sorted.end());
    for (int i = 0; i < 1000; ++i) {
        ASSERT_EQ(sorted[static_cast<std::size_t>(i)], i);
    }
}

class SortByFieldsCommandTest : public testing::Test {
  protected:
    SortByFieldsCommandTest() {
        // Ties on the city; the records equal in city and age keep their order (the names).
        FillTable(t.ws, {{"Name", "City", "Age"},
                         {"a", "Oslo", "30"},
                         {"b", "Bergen", "9"},
                         {"c", "Oslo", "100"},
                         {"d", "Bergen", "9"},
                         {"e", "Oslo", "30"}});
        // The cursor stands on b, the record in row 2, which the two field sort moves to row 1.
        // This lets the test tell a cursor that keeps its place from one that follows its record.
        t.ws.document.Grid().SetCol(3);
        t.ws.document.Grid().SetRow(2);
    }
    TestWorkspace t;
};

TEST_F(SortByFieldsCommandTest, SortsOnTwoFieldsStablyAsOneUndoStep) {
    const Cells before = TableCells(t.ws);
    // City ascending, then age descending as a number, so 100 comes before 30. The records b and
    // d, and likewise a and e, agree in both fields and must keep the order they had.
    const SortField fields[] = {{2, false, SortKind::Text}, {3, true, SortKind::Number}};
    EXPECT_TRUE(SortByFields(t.ws, fields));
    EXPECT_EQ(TableCells(t.ws), (Cells{{"Name", "City", "Age"},
                                       {"b", "Bergen", "9"},
                                       {"d", "Bergen", "9"},
                                       {"c", "Oslo", "100"},
                                       {"a", "Oslo", "30"},
                                       {"e", "Oslo", "30"}}));
    // The cursor keeps its column and row and so stands on d now, not on b.
    EXPECT_EQ(CursorOf(t.ws.document.Grid()), (GridCursor{3, 2}));
    EXPECT_FALSE(t.ws.document.Modified()); // as Sort normal
    EXPECT_EQ(t.ws.document.History().UndoName(), "Sort by");
    EXPECT_EQ(t.platform.hourglassChanges, 2);
    Undo(t.ws);
    EXPECT_EQ(TableCells(t.ws), before);
}

// The names already run from a to e. The call reports this by returning false and leaves no undo
// step that would change nothing.
TEST_F(SortByFieldsCommandTest, AnOrderAlreadyThereRecordsNothing) {
    const SortField fields[] = {{1, false, SortKind::Text}};
    EXPECT_FALSE(SortByFields(t.ws, fields));
    EXPECT_FALSE(t.ws.document.History().CanUndo());
}

TEST_F(SortByFieldsCommandTest, DatesFollowTheUsersFormat) {
    // The numbers before the dollar signs pick the arguments: 1 is the year, 2 the month, 3 the
    // day. It has to be set before the sort, which takes the order of the date parts from it.
    t.platform.shortDateFormat = "%2$02d/%3$02d/%1$04d"; // month/day/year
    // Replaces the fixture's table. With the month first these are 1 December 2013, 2 January 2014
    // and 1 February 2013, so the last one must come out on top; by bytes 01/02/2014 would be
    // first.
    FillTable(t.ws, {{"When"}, {"12/01/2013"}, {"01/02/2014"}, {"02/01/2013"}});
    const SortField fields[] = {{1, false, SortKind::Date}};
    SortByFields(t.ws, fields);
    EXPECT_EQ(TableCells(t.ws), (Cells{{"When"}, {"02/01/2013"}, {"12/01/2013"}, {"01/02/2014"}}));
}

} // namespace
