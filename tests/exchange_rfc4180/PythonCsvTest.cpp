// SPDX-License-Identifier: GPL-3.0-or-later
// Cross-checks with Python's csv module, which many scripts and tools on Linux read and write
// CSV with: a file it writes imports as it reads the file, and what the export writes it
// reads as the table. The module runs as a subprocess through python_csv.py beside this file.

#include "exchange/Rfc4180Reader.h"
#include "exchange/Rfc4180Writer.h"
#include "exchange_rfc4180/GridTables.h"
#include "platform/Ansi.h"
#include "support/ScriptedPlatform.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <sstream>
#include <sys/wait.h>

using namespace tabrix;

namespace {

// Cells as "x" and the hex digits of their bytes, separated by spaces, one row a line.
std::string EncodeTable(const Table& table) {
    static const char digits[] = "0123456789abcdef";
    std::string text;
    for (const auto& row : table) {
        for (std::size_t c = 0; c < row.size(); ++c) {
            text += c > 0 ? " x" : "x";
            for (unsigned char byte : row[c]) {
                text += digits[byte >> 4];
                text += digits[byte & 15];
            }
        }
        text += '\n';
    }
    return text;
}

// The tables of `text`, separated by lines holding "=". Empty rows (what Python reads from an
// empty line) are left out, as the import skips empty lines.
std::vector<Table> DecodeTables(const std::string& text) {
    std::vector<Table> tables(1);
    std::istringstream lines(text);
    std::string line;
    while (std::getline(lines, line)) {
        if (line == "=") {
            tables.emplace_back();
            continue;
        }
        if (line.empty()) {
            continue;
        }
        std::vector<std::string> row;
        std::istringstream cells(line);
        std::string cell;
        while (cells >> cell) {
            std::string bytes;
            for (std::size_t i = 1; i + 1 < cell.size(); i += 2) {
                bytes += static_cast<char>(std::stoi(cell.substr(i, 2), nullptr, 16));
            }
            row.push_back(bytes);
        }
        tables.back().push_back(row);
    }
    return tables;
}

Table Converted(const Table& table, std::string (*convert)(std::string_view)) {
    Table result = table;
    for (auto& row : result) {
        for (auto& cell : row) {
            cell = convert(cell);
        }
    }
    return result;
}

// Line breaks of every kind as `lineBreak`.
std::string WithLineBreaks(std::string_view text, std::string_view lineBreak) {
    std::string result;
    for (std::size_t i = 0; i < text.size(); ++i) {
        if (text[i] == '\r' || text[i] == '\n') {
            if (text[i] == '\r' && i + 1 < text.size() && text[i + 1] == '\n') {
                ++i;
            }
            result += lineBreak;
        } else {
            result += text[i];
        }
    }
    return result;
}

Table WithLineBreaks(Table table, std::string_view lineBreak) {
    for (auto& row : table) {
        for (auto& cell : row) {
            cell = WithLineBreaks(cell, lineBreak);
        }
    }
    return table;
}

class PythonCsvTest : public ::testing::Test {
  protected:
    void SetUp() override {
        const char* source = std::getenv("TABRIX_SOURCE_DIR");
        if (!source || !*source) {
            GTEST_SKIP() << "TABRIX_SOURCE_DIR is not set";
        }
        script = std::string(source) + "/tests/exchange_rfc4180/python_csv.py";
    }

    void Python(const std::string& arguments) {
        const std::string command = "python3 '" + script + "' " + arguments;
        const int status = std::system(command.c_str());
        // CI and every development machine have python3: without it the cross-check fails
        // rather than being skipped.
        ASSERT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0)
            << command << " failed (the tests need python3)";
    }

    // A file for Python to read: its encoding, its delimiter's name and its path.
    struct CsvFile {
        std::string encoding;
        std::string delimiter;
        std::string path;
    };

    // The tables Python's csv module reads from `files`, in one run of Python.
    std::vector<Table> PythonReads(const std::vector<CsvFile>& files) {
        std::string arguments = "read";
        for (const CsvFile& file : files) {
            arguments += " " + file.encoding + " " + file.delimiter + " '" + file.path + "'";
        }
        Python(arguments + " > '" + folder.File("read.txt") + "'");
        return DecodeTables(ReadFileBytes(folder.File("read.txt")));
    }

    TempFolder folder;
    std::string script;
};

// Tables in UTF-8, as Python holds text; every character fits Windows-1252.
const Table PythonTable = {
    {"Name", "Quote", "Note", "Price"},
    {"Ren\xC3\xA9", "He said \"hi\"", "", "\xE2\x82\xAC 5,50"},
    {"", "\"", "two\r\nlines", "a;b\tc"},
    {" spaced ", "'single'", "", ""},
    {"\"quoted\"", "x,\"y\",z", "end\n", "cr\ronly"},
    {"", "", "", ""},
    {"\xC3\x9F\xC3\xA6\xC3\xB8",
     "\xE2\x80\x9C"
     "fancy\xE2\x80\x9D",
     "\xE2\x80\x93", "last"},
};

TEST_F(PythonCsvTest, AFilePythonWritesImportsAsPythonReadsIt) {
    const std::vector<CsvFile> files = {{"utf-8", "comma", folder.File("utf8.csv")},
                                        {"cp1252", "comma", folder.File("cp1252.csv")}};
    WriteFileBytes(folder.File("table.txt"), EncodeTable(PythonTable));
    std::string arguments = "write";
    for (const CsvFile& file : files) {
        arguments += " " + file.encoding + " '" + file.path + "'";
    }
    Python(arguments + " < '" + folder.File("table.txt") + "'");
    const std::vector<Table> python = PythonReads(files);
    ASSERT_EQ(python.size(), files.size());
    for (std::size_t i = 0; i < files.size(); ++i) {
        ASSERT_EQ(python[i].size(), PythonTable.size()) << files[i].encoding;
        const Rfc4180Table imported = ReadRfc4180(ReadFileBytes(files[i].path), {});
        ASSERT_EQ(imported.check.problem, Rfc4180Problem::None)
            << files[i].encoding << ": " << Rfc4180ProblemText(imported.check);
        // The grid holds a line break as CR LF, whichever one the file held.
        EXPECT_EQ(CellsOf(imported.table), WithLineBreaks(Converted(python[i], Utf8ToAnsi), "\r\n"))
            << files[i].encoding;
    }
}

TEST_F(PythonCsvTest, PythonReadsTheExportAsTheTable) {
    const Table table = WithLineBreaks(Converted(PythonTable, Utf8ToAnsi), "\r\n");
    struct Export {
        Rfc4180Format format;
        CsvFile file;
    };
    std::vector<Export> exports;
    const std::pair<char, const char*> delimiters[] = {
        {',', "comma"}, {';', "semicolon"}, {'\t', "tab"}};
    for (const auto& [delimiter, name] : delimiters) {
        for (const LineEnd lineEnd : {LineEnd::CrLf, LineEnd::Lf}) {
            for (const TextEncoding encoding : {TextEncoding::Utf8, TextEncoding::Windows1252}) {
                const std::string path = folder.File("export" + std::to_string(exports.size()));
                const bool utf8 = encoding == TextEncoding::Utf8;
                exports.push_back(
                    {{delimiter, lineEnd, encoding}, {utf8 ? "utf-8" : "cp1252", name, path}});
                WriteFileBytes(path, FormatRfc4180(GridOf(table), exports.back().format));
            }
        }
    }
    std::vector<CsvFile> files;
    for (const Export& e : exports) {
        files.push_back(e.file);
    }
    const std::vector<Table> python = PythonReads(files);
    ASSERT_EQ(python.size(), exports.size());
    for (std::size_t i = 0; i < exports.size(); ++i) {
        const bool lf = exports[i].format.lineEnd == LineEnd::Lf;
        // Line breaks inside cells are written as the file's own line end.
        const Table expected = WithLineBreaks(Converted(table, AnsiToUtf8), lf ? "\n" : "\r\n");
        EXPECT_EQ(python[i], expected)
            << exports[i].file.delimiter << ", " << exports[i].file.encoding << ", LF " << lf;
    }
}

} // namespace
