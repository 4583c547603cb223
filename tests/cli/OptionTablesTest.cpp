// SPDX-License-Identifier: GPL-3.0-or-later
#include "cli/CommandOptions.h"
#include "cli/Usage.h"
#include "support/CaseNames.h"
#include "support/ScriptedPlatform.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <regex>
#include <set>
#include <sstream>
#include <string>

using namespace tabrix;

namespace {

// The help of a command, its manual page and its completion name the options the parser of
// the command takes, no more and no fewer: each is held against the command's table.

using Names = std::set<std::string>;

Names LongNames(const CommandOptionTable& table) {
    Names names;
    for (const OptionSpec& option : table.options) {
        names.insert(std::string(option.name));
    }
    return names;
}

// The options written in `text` ("--name"; in roff "\-\-name").
Names OptionsIn(const std::string& text) {
    static const std::regex option(R"((?:--|\\-\\-)([a-z](?:[a-z0-9]|-|\\-)*))");
    Names names;
    for (std::sregex_iterator it(text.begin(), text.end(), option), end; it != end; ++it) {
        names.insert("--" + std::regex_replace((*it)[1].str(), std::regex(R"(\\-)"), "-"));
    }
    return names;
}

std::string SourceFile(const std::string& relative) {
    const char* root = std::getenv("TABRIX_SOURCE_DIR");
    return ReadFileBytes(std::string(root ? root : ".") + "/" + relative);
}

// The lines of the manual page from the heading ".SH NAME" up to the next heading.
std::vector<std::string> ManSection(const std::string& page, const std::string& name) {
    std::vector<std::string> lines;
    std::istringstream in(page);
    bool inside = false;
    for (std::string line; std::getline(in, line);) {
        if (line.rfind(".SH", 0) == 0) {
            inside = line == ".SH " + name;
            continue;
        }
        if (inside) {
            lines.push_back(line);
        }
    }
    return lines;
}

class OptionTables : public ::testing::TestWithParam<CommandOptionTable> {};

TEST_P(OptionTables, TheCommandsHelpListsAndDescribesEachOption) {
    const std::string usage = CommandUsage(GetParam().command);
    ASSERT_FALSE(usage.empty());
    // The usage lines (up to the first empty line) and the option lines of "Options:", which
    // start with two spaces and a dash; the descriptions below them may name other options.
    std::string usageLines;
    std::string optionLines;
    std::istringstream in(usage);
    bool head = true;
    for (std::string line; std::getline(in, line);) {
        head = head && !line.empty();
        if (head) {
            usageLines += line + '\n';
        } else if (line.rfind("  -", 0) == 0) {
            optionLines += line + '\n';
        }
    }
    EXPECT_EQ(OptionsIn(usageLines), LongNames(GetParam())) << usageLines;
    EXPECT_EQ(OptionsIn(optionLines), LongNames(GetParam())) << optionLines;
    for (const OptionSpec& option : GetParam().options) {
        if (option.letter != 0) {
            EXPECT_NE(optionLines.find(std::string(", -") + option.letter), std::string::npos)
                << option.name;
        }
    }
}

TEST_P(OptionTables, TheManualPagesSynopsisNamesEachOption) {
    // The command's lines of the synopsis: from each ".B tabrix COMMAND" to its ".br".
    std::string synopsis;
    bool inside = false;
    for (const std::string& line : ManSection(SourceFile("data/man/tabrix.1"), "SYNOPSIS")) {
        if (line == ".B tabrix " + std::string(GetParam().command)) {
            inside = true;
        } else if (line == ".br") {
            inside = false;
        } else if (inside) {
            synopsis += line + '\n';
        }
    }
    ASSERT_FALSE(synopsis.empty());
    EXPECT_EQ(OptionsIn(synopsis), LongNames(GetParam())) << synopsis;
}

TEST_P(OptionTables, TheManualPageDescribesEachOption) {
    // The heads of the paragraphs of OPTIONS: the line after each ".TP".
    const std::vector<std::string> lines = ManSection(SourceFile("data/man/tabrix.1"), "OPTIONS");
    std::vector<std::string> heads;
    for (std::size_t i = 0; i + 1 < lines.size(); ++i) {
        if (lines[i] == ".TP") {
            heads.push_back(lines[i + 1]);
        }
    }
    for (const OptionSpec& option : GetParam().options) {
        const std::string name(option.name);
        const auto head = std::find_if(heads.begin(), heads.end(), [&](const std::string& h) {
            return OptionsIn(h).count(name) > 0;
        });
        ASSERT_NE(head, heads.end()) << name << " has no paragraph in OPTIONS";
        if (option.letter != 0) {
            EXPECT_NE(head->find(std::string("\\-") + option.letter), std::string::npos) << *head;
        }
    }
}

TEST_P(OptionTables, TheCompletionOffersEachOption) {
    const std::string script = SourceFile("data/completion/tabrix");
    const std::regex entry("\\n\\s*" + std::string(GetParam().command) +
                           R"re(\) options="([^"]*)")re");
    std::smatch found;
    ASSERT_TRUE(std::regex_search(script, found, entry));
    EXPECT_EQ(OptionsIn(found[1].str()), LongNames(GetParam()));
}

INSTANTIATE_TEST_SUITE_P(EveryCommand, OptionTables, ::testing::ValuesIn(AllCommandOptions),
                         [](const auto& row) { return CaseName(row.param.command); });

TEST(OptionTables, TheManualPageDescribesNoOptionThatNoCommandTakes) {
    Names taken = {"--help", "--version"};
    for (const CommandOptionTable& table : AllCommandOptions) {
        taken.merge(LongNames(table));
    }
    const std::vector<std::string> lines = ManSection(SourceFile("data/man/tabrix.1"), "OPTIONS");
    for (std::size_t i = 0; i + 1 < lines.size(); ++i) {
        if (lines[i] == ".TP") {
            for (const std::string& name : OptionsIn(lines[i + 1])) {
                EXPECT_EQ(taken.count(name), 1u) << name;
            }
        }
    }
}

} // namespace
