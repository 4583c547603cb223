// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/PaperSize.h"

#include "support/ScriptedPlatform.h"

#include <gtest/gtest.h>

#include <cstdio>
#include <cstdlib>
#include <numeric>
#include <optional>
#include <string>
#include <utility>
#include <vector>

using namespace tabrix;

namespace {

// Sets (or, with nullopt, removes) an environment variable for the life of a scope.
class EnvironmentVariable {
  public:
    // The name is kept as a pointer, not copied, so it must outlive the object; the callers here
    // pass string literals.
    EnvironmentVariable(const char* name, std::optional<std::string> value) : name_(name) {
        if (const char* previous = std::getenv(name)) {
            // Copied into a string before the change below, because setenv or unsetenv may
            // invalidate the pointer getenv returned.
            previous_ = previous;
        }
        if (value) {
            ::setenv(name, value->c_str(), 1);
        } else {
            ::unsetenv(name);
        }
    }
    ~EnvironmentVariable() {
        // An empty optional means the variable was unset, so one that was set to an empty string
        // comes back empty rather than removed.
        if (previous_) {
            ::setenv(name_, previous_->c_str(), 1);
        } else {
            ::unsetenv(name_);
        }
    }

  private:
    const char* name_;
    std::optional<std::string> previous_;
};

} // namespace

TEST(PaperSize, NamesAreFoundInAnyCase) {
    ASSERT_TRUE(FindPaper("Letter"));
    EXPECT_EQ(FindPaper("LETTER")->name, "letter");
    EXPECT_NEAR(FindPaper("a5")->widthMm, 148, 0.5);
    EXPECT_FALSE(FindPaper("a99"));
    EXPECT_FALSE(FindPaper(""));
    // The default separator is a bar, and a4 does not stand between these two in the list.
    EXPECT_NE(PaperNames().find("a3|a5"), std::string::npos);
}

TEST(PaperSize, EveryPaperThePaperToolsKnowIsFoundWithTheirSize) {
    // popen starts a shell, so it succeeds even without paperconf; that case ends with no lines
    // read and skips at the empty list below.
    FILE* pipe = popen("paperconf -a -n -s 2>/dev/null", "r");
    if (pipe == nullptr) {
        GTEST_SKIP() << "paperconf is not installed";
    }
    std::vector<std::pair<std::string, std::pair<double, double>>> listed;
    char name[64];
    double width = 0;
    double height = 0;
    // Reading stops at the end of output or at the first line that lacks a name and two numbers;
    // %63s leaves room in name for the terminator.
    while (std::fscanf(pipe, "%63s %lf %lf", name, &width, &height) == 3) {
        listed.push_back({name, {width, height}});
    }
    pclose(pipe);
    if (listed.empty()) {
        GTEST_SKIP() << "paperconf lists no papers";
    }
    for (const auto& [paper, size] : listed) {
        const std::optional<PaperSize> found = FindPaper(paper);
        ASSERT_TRUE(found) << paper;
        EXPECT_EQ(found->name, paper);
        EXPECT_NEAR(found->widthPt, size.first, 0.01) << paper; // printed to 6 digits
        EXPECT_NEAR(found->heightPt, size.second, 0.01) << paper;
    }
    // Joining n names takes n - 1 separators, so one more makes it a separator per name: "a4 a5"
    // has 5 characters, and 5 + 1 = 3 + 3. A paper paperconf does not list would make the totals
    // differ.
    EXPECT_EQ(
        PaperNames(" ").size() + 1,
        std::accumulate(listed.begin(), listed.end(), std::size_t{0},
                        [](std::size_t sum, const auto& p) { return sum + p.first.size() + 1; }));
}

TEST(PaperSize, TheDefaultFollowsTheSystemAsDebiansPaperToolsDo) {
    TempFolder folder;
    const std::string system = folder.File("papersize");
    const std::string user = folder.File("user-papersize");
    WriteFileBytes(system, "# the system's paper\n  letter\n");
    WriteFileBytes(user, "legal\n");
    // LC_ALL outranks LC_PAPER, which outranks LANG, so both must be gone for LANG to set the
    // locale in the last case.
    EnvironmentVariable noLcAll("LC_ALL", std::nullopt);
    EnvironmentVariable noLcPaper("LC_PAPER", std::nullopt);
    EnvironmentVariable lang("LANG", "C");
    const struct {
        std::optional<std::string> papersize;
        std::optional<std::string> paperconf;
        std::string systemFile;
        std::string_view expected;
    } cases[] = {
        {std::nullopt, std::nullopt, system, "letter"},
        {"a5", std::nullopt, system, "a5"},
        {"halfletter", std::nullopt, system, "halfletter"},
        {"A3", user, system, "a3"},
        {"no-such-paper", user, system, "legal"},
        {std::nullopt, user, system, "legal"},
        {std::nullopt, folder.File("missing"), system, "letter"},
        {std::nullopt, std::nullopt, folder.File("missing"), "a4"}, // the C locale's paper
    };
    for (const auto& c : cases) {
        // Both variables are restored at the end of each pass, so no case sees another's values.
        // PAPERSIZE wins when it names a known paper; "no-such-paper" falls through to the
        // PAPERCONF file, giving legal, and a missing PAPERCONF file falls through to the system
        // file, giving letter.
        EnvironmentVariable papersize("PAPERSIZE", c.papersize);
        EnvironmentVariable paperconf("PAPERCONF", c.paperconf);
        EXPECT_EQ(DefaultPaper(c.systemFile).name, c.expected)
            << c.papersize.value_or("-") << " " << c.paperconf.value_or("-");
    }
}
