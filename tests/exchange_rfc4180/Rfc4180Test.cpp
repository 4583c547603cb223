// SPDX-License-Identifier: GPL-3.0-or-later
#include "exchange/Rfc4180Reader.h"
#include "exchange/Rfc4180Writer.h"
#include "exchange_rfc4180/GridTables.h"
#include "support/CaseNames.h"
#include "support/ScriptedPlatform.h"

#include <gtest/gtest.h>

#include <tuple>
#include <vector>

using namespace tabrix;

namespace {

using namespace std::string_literals;

// Checks the CSV reader and writer against literal bytes, first each on its own and then with the
// writer's output fed back into the reader. Most tests run over a list of cases: bytes go through
// Read and come back as rows of cell texts by way of CellsOf, while tables go through GridOf into
// FormatRfc4180. Both helpers leave out grid column 0, so field n of a record is grid column n.
// Read defaults to a comma and to detecting the encoding, so a test that passes bytes alone covers
// detection too. Cell texts are Windows-1252 on both sides of a comparison, whatever encoding the
// file has.
Rfc4180Table Read(const std::string& bytes, char delimiter = ',',
                  TextEncoding encoding = TextEncoding::Detect) {
    return ReadRfc4180(bytes, {delimiter, encoding});
}

// The numbers 1 to `count` with commas between them and no line end, so Fields(3) is "1,2,3" and
// the caller adds the "\n". A field's text is its column number, which lets a test name the cell
// it expects.
std::string Fields(int count) {
    std::string line;
    for (int i = 1; i <= count; ++i) {
        line += (i > 1 ? "," : "") + std::to_string(i);
    }
    return line;
}

// `bytes` is a std::string because a case may hold a NUL. Such a literal needs the s suffix, as a
// plain one would be cut at the NUL when converted.
struct ReadCase {
    const char* name;
    std::string bytes;
    char delimiter;
    Table expected;
};

// In the doubled quotes case the last record is six quotes: the outer two enclose the field and
// the inner four are two doubled quotes, leaving two. The literal after the byte-order mark is
// split because a hex escape takes in any hex digit that follows, and the "a" would be read as
// part of \xBF.
const ReadCase ReadCases[] = {
    {"LF line ends", "a,b\n1,2\n", ',', {{"a", "b"}, {"1", "2"}}},
    {"CR LF, no final line end", "a,b\r\n1,2", ',', {{"a", "b"}, {"1", "2"}}},
    {"CR line ends", "a,b\r1,2\r", ',', {{"a", "b"}, {"1", "2"}}},
    {"doubled quotes",
     "h\n\"He said \"\"hi\"\"\"\n\"\"\"\"\"\"\n",
     ',',
     {{"h"}, {"He said \"hi\""}, {"\"\""}}},
    {"quoted delimiters", "a,b\n\"x,y\",\",\"\n", ',', {{"a", "b"}, {"x,y", ","}}},
    {"quoted line breaks of every kind become CR LF",
     "a,b,c\n\"1\n2\",\"3\r\n4\",\"5\r6\"\n",
     ',',
     {{"a", "b", "c"}, {"1\r\n2", "3\r\n4", "5\r\n6"}}},
    {"empty fields", "a,b,c\n,,\n\"\",x,\n", ',', {{"a", "b", "c"}, {"", "", ""}, {"", "x", ""}}},
    {"a record of one empty quoted field", "h\n\"\"\n", ',', {{"h"}, {""}}},
    {"fewer fields leave the rest empty", "a,b,c\n1\n", ',', {{"a", "b", "c"}, {"1", "", ""}}},
    {"a quote inside an unquoted field is text",
     "a,b\n5'11\",x\"\"y\n",
     ',',
     {{"a", "b"}, {"5'11\"", "x\"\"y"}}},
    {"spaces belong to the field", " a , b \n\" x \", y\n", ',', {{" a ", " b "}, {" x ", " y"}}},
    {"empty lines are no records", "\na\n\n1\r\n\r\n\n2\n", ',', {{"a"}, {"1"}, {"2"}}},
    {"semicolon", "a;b\n\"1;2\";,\n", ';', {{"a", "b"}, {"1;2", ","}}},
    {"tab", "a\tb\n\"x\ty\"\t\"z\"\n", '\t', {{"a", "b"}, {"x\ty", "z"}}},
    {"UTF-8 is converted",
     "Caf\xC3\xA9,\xE2\x82\xAC\n\"\xC3\xA9\n\",x\n",
     ',',
     {{"Caf\xE9", "\x80"}, {"\xE9\r\n", "x"}}},
    {"UTF-8 with a byte-order mark",
     "\xEF\xBB\xBF"
     "a\n\xC3\xA9\n",
     ',',
     {{"a"}, {"\xE9"}}},
    {"Windows-1252 is kept", "Caf\xE9,\x80\n1,2", ',', {{"Caf\xE9", "\x80"}, {"1", "2"}}},
    {"NUL bytes are dropped", "a\n\"x\0y\"\n"s, ',', {{"a"}, {"xy"}}},
};

class Rfc4180Read : public testing::TestWithParam<ReadCase> {};

TEST_P(Rfc4180Read, ReadsFieldsAsTheStandardDefinesThem) {
    const ReadCase& c = GetParam();
    const Rfc4180Table result = Read(c.bytes, c.delimiter);
    // Stops here on a rejected file, so the failure shows the reader's message rather than a
    // difference between tables.
    ASSERT_EQ(result.check.problem, Rfc4180Problem::None) << Rfc4180ProblemText(result.check);
    EXPECT_EQ(CellsOf(result.table), c.expected);
}

INSTANTIATE_TEST_SUITE_P(Rfc4180Reader, Rfc4180Read, testing::ValuesIn(ReadCases), ByCaseName{});

struct RejectCase {
    const char* name;
    std::string bytes;
    std::string message;
};

// A function rather than a constant array, because one case needs a text built in a loop.
std::vector<RejectCase> RejectCases() {
    const std::string atRow = "Import has found an error with the file in row ";
    const std::string checkFile = "  Please check the file and re-import.";
    const std::string summary = "Import has found an error with the file.";
    std::string tooManyRecords = "h\n";
    // The header "h" is not counted against the limit: this adds 50001 data records below it, one
    // more than is accepted.
    for (int i = 0; i < MaxRecords + 1; ++i) {
        tooManyRecords += "r\n";
    }
    // Row numbers in the messages count records, with the header as 1. An empty line counts, but a
    // line break inside quotes does not. In "a,b", an empty line, then a record whose first field
    // spans two lines, that record is row 3. A quote left open takes in the rest of the file, so
    // the row named is where it opened, not where the text ends.
    return {
        {"a quote left open names the record where it opened", "a,b\n1,\"2\n3,4\n",
         atRow + "2.  Import was expecting a double quote to close the data stream." + checkFile},
        {"text after a closing quote, past a record of two lines", "a,b\n\"x\ny\",1\n\"z\"q,2\n",
         atRow +
             "3.  Import was expecting a delimiter or a line end after a closing double "
             "quote." +
             checkFile},
        {"more fields than the header", "a,b\n1,2,3\n",
         atRow + "2.  Import was expecting 2 column(s) but found 3 column(s)." + checkFile},
        {"empty lines count as records", "a,b\n\n\"1\n\",2,3\n",
         atRow + "3.  Import was expecting 2 column(s) but found 3 column(s)." + checkFile},
        {"a header only", "a,b\n", summary + "  No data rows were found."},
        {"nothing", "", summary + "  No Columns were found.  No data rows were found."},
        {"only empty lines", "\r\n\n",
         summary + "  No Columns were found.  No data rows were found."},
        {"21 fields", Fields(21) + "\n1\n", summary + "  Number of columns exceeds maximum of 20"},
        {"50001 records", tooManyRecords,
         summary + "  No Columns were found.  Number of rows exceeds maximum of 50000"},
    };
}

class Rfc4180Reject : public testing::TestWithParam<RejectCase> {};

TEST_P(Rfc4180Reject, RejectsABadFileNamingTheRecord) {
    const RejectCase& c = GetParam();
    const Rfc4180Table result = Read(c.bytes);
    EXPECT_NE(result.check.problem, Rfc4180Problem::None);
    EXPECT_EQ(Rfc4180ProblemText(result.check), c.message);
}

INSTANTIATE_TEST_SUITE_P(Rfc4180Reader, Rfc4180Reject, testing::ValuesIn(RejectCases()),
                         ByCaseName{});

// The largest file that is still accepted: 20 fields make 21 grid columns with the number column,
// and 50000 records make 50001 grid rows with the header.
TEST(Rfc4180Reader, AcceptsTheLimitsThemselves) {
    std::string text = Fields(20) + "\n";
    for (int i = 0; i < MaxRecords; ++i) {
        // The quoted line break spreads each record over two lines, so a limit that counted lines
        // instead of records would reject this file.
        text += "\"r\r\n\"," + std::to_string(i) + "\n";
    }
    const Rfc4180Table result = Read(text);
    ASSERT_EQ(result.check.problem, Rfc4180Problem::None) << Rfc4180ProblemText(result.check);
    EXPECT_EQ(result.table.ColCount(), 21);
    EXPECT_EQ(result.table.RowCount(), MaxRecords + 1);
    EXPECT_EQ(result.table.Cell(20, 0), "20");
    // Records are numbered from 0, so the last one, in grid row 50000, holds 49999.
    EXPECT_EQ(result.table.Cell(2, MaxRecords), std::to_string(MaxRecords - 1));
}

TEST(Rfc4180Reader, KeepsTheFirst1000CharactersAndNoHalfLineBreak) {
    const std::string long1005(1005, 'x');
    // The CR is character 1000 and the LF character 1001. A plain cut after 1000 would leave a
    // lone CR, so the whole break has to go and 999 characters remain.
    const std::string breakAt1000 = std::string(999, 'y') + "\r\nz";
    const Rfc4180Table result = Read("a,b\n" + long1005 + ",\"" + breakAt1000 + "\"\n");
    ASSERT_EQ(result.check.problem, Rfc4180Problem::None);
    EXPECT_EQ(result.table.Cell(1, 1), std::string(1000, 'x'));
    EXPECT_EQ(result.table.Cell(2, 1), std::string(999, 'y'));
}

TEST(Rfc4180Reader, HonoursAChosenEncoding) {
    // "Ã©" in Windows-1252 happens to be valid UTF-8 for "é": only the choice tells them apart.
    const std::string bytes = "a\n\xC3\xA9\n";
    EXPECT_EQ(Read(bytes, ',', TextEncoding::Detect).table.Cell(1, 1), "\xE9");
    EXPECT_EQ(Read(bytes, ',', TextEncoding::Utf8).table.Cell(1, 1), "\xE9");
    EXPECT_EQ(Read(bytes, ',', TextEncoding::Windows1252).table.Cell(1, 1), "\xC3\xA9");
    // A lone \xE9 is not valid UTF-8. With UTF-8 chosen it becomes a question mark; the reader
    // does not fall back to Windows-1252.
    EXPECT_EQ(Read("\xEF\xBB\xBF"
                   "a\n\xE9\n",
                   ',', TextEncoding::Utf8)
                  .table.Cell(1, 1),
              "?");
}

// An empty `format` stands for the defaults, which the expected bytes show to be a comma, CR LF
// and UTF-8.
struct WriteCase {
    const char* name;
    Table table;
    Rfc4180Format format;
    std::string expected;
};

// Shared by the CR LF and LF cases, so that only the line ends differ between their expected
// bytes. The empty last cell shows as a trailing comma.
const Table Special = {{"A", "B"}, {"a,b", "He said \"hi\""}, {"line\r\nbreak", ""}};

// Quoting depends on the delimiter: "a,b" stays bare in a semicolon file while "c;d" is quoted. A
// row of one empty field is written as two quotes, since a bare empty line is no record to the
// reader; with two columns the delimiter already marks the row. With LF chosen, a CR LF in a cell
// becomes LF but a lone CR stays.
const WriteCase WriteCases[] = {
    {"plain cells", {{"A", "B"}, {"x y", " z "}}, {}, "A,B\r\nx y, z \r\n"},
    {"comma, quote, line break",
     Special,
     {},
     "A,B\r\n\"a,b\",\"He said \"\"hi\"\"\"\r\n\"line\r\nbreak\",\r\n"},
    {"LF line ends, also inside cells",
     Special,
     {',', LineEnd::Lf},
     "A,B\n\"a,b\",\"He said \"\"hi\"\"\"\n\"line\nbreak\",\n"},
    {"semicolon", {{"A", "B"}, {"a,b", "c;d"}}, {';'}, "A;B\r\na,b;\"c;d\"\r\n"},
    {"tab", {{"A", "B"}, {"a b", "c\td"}}, {'\t'}, "A\tB\r\na b\t\"c\td\"\r\n"},
    {"a lone CR or LF is quoted as it is",
     {{"A"}, {"a\rb"}, {"c\nd"}},
     {',', LineEnd::Lf},
     "A\n\"a\rb\"\n\"c\nd\"\n"},
    {"rows of one empty field", {{""}, {""}, {"x"}}, {}, "\"\"\r\n\"\"\r\nx\r\n"},
    {"rows of empty fields", {{"A", "B"}, {"", ""}}, {}, "A,B\r\n,\r\n"},
    {"UTF-8", {{"\xE9", "\x80"}}, {}, "\xC3\xA9,\xE2\x82\xAC\r\n"},
    {"Windows-1252",
     {{"\xE9", "\x80"}},
     {',', LineEnd::CrLf, TextEncoding::Windows1252},
     "\xE9,\x80\r\n"},
};

class Rfc4180Write : public testing::TestWithParam<WriteCase> {};

TEST_P(Rfc4180Write, QuotesOnlyWhatNeedsQuotes) {
    const WriteCase& c = GetParam();
    EXPECT_EQ(FormatRfc4180(GridOf(c.table), c.format), c.expected);
}

INSTANTIATE_TEST_SUITE_P(Rfc4180Writer, Rfc4180Write, testing::ValuesIn(WriteCases), ByCaseName{});

// A table with everything a cell can hold that needs care.
const Table Awkward = {
    {"Name", "Quote", "Note", "Price"},
    {"Ren\xE9", "He said \"hi\"", "", "\x80 5,50"},
    {"", "\"", "two\r\nlines", "a;b\tc"},
    {" spaced ", "", "", ""},
    {"\"quoted\"", "x,\"y\",z", "end\r\n", "\r\n"},
    {"", "", "", "last"},
};

using RoundTripFormat = std::tuple<char, LineEnd, TextEncoding>;

class Rfc4180RoundTripOf : public testing::TestWithParam<RoundTripFormat> {};

// The delimiter is spelt out because GoogleTest allows only letters, digits and underscores in
// these names. An encoding other than UTF-8 is named Windows1252, so adding a third one to the
// suite needs a name here.
std::string RoundTripFormatName(const testing::TestParamInfo<RoundTripFormat>& info) {
    const auto [delimiter, lineEnd, encoding] = info.param;
    return SpeltName(std::string(1, delimiter)) + (lineEnd == LineEnd::Lf ? "_LF" : "_CRLF") +
           (encoding == TextEncoding::Utf8 ? "_UTF8" : "_Windows1252");
}

TEST_P(Rfc4180RoundTripOf, ReadsBackAsTheSameTable) {
    const auto [delimiter, lineEnd, encoding] = GetParam();
    const std::string bytes = FormatRfc4180(GridOf(Awkward), {delimiter, lineEnd, encoding});
    // Only the delimiter is passed on. The line end and the encoding have to be recognised from
    // the bytes, which is why the table holds characters outside ASCII.
    const Rfc4180Table back = Read(bytes, delimiter);
    ASSERT_EQ(back.check.problem, Rfc4180Problem::None) << Rfc4180ProblemText(back.check);
    EXPECT_EQ(CellsOf(back.table), Awkward);
}

// Three delimiters, two line ends and two encodings give 12 round trips.
INSTANTIATE_TEST_SUITE_P(
    Rfc4180RoundTrip, Rfc4180RoundTripOf,
    testing::Combine(testing::Values(',', ';', '\t'), testing::Values(LineEnd::CrLf, LineEnd::Lf),
                     testing::Values(TextEncoding::Utf8, TextEncoding::Windows1252)),
    RoundTripFormatName);

// If the empty cells were written as empty lines, the reader would skip them and two of the four
// rows would be lost.
TEST(Rfc4180RoundTrip, AOneColumnTableWithEmptyCellsReadsBack) {
    const Table oneColumn = {{"Only"}, {""}, {"x"}, {""}};
    const std::string bytes = FormatRfc4180(GridOf(oneColumn), {});
    EXPECT_EQ(CellsOf(Read(bytes).table), oneColumn);
}

} // namespace
