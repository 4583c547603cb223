// SPDX-License-Identifier: GPL-3.0-or-later
#include "editing/UndoHistory.h"

#include <gtest/gtest.h>

#include <cctype>
#include <string>
#include <vector>

using namespace tabrix;

namespace {

// A step that appends a letter to the database name, and takes it off again.
class LetterStep : public UndoStep {
  public:
    LetterStep(char letter, std::size_t bytes = 100)
        : UndoStep(std::string(1, letter), {}, {}), letter_(letter), bytes_(bytes) {}
    std::size_t ByteSize() const override { return bytes_; }

  protected:
    void Revert(UndoTarget& target) override { target.databaseName.pop_back(); }
    void Apply(UndoTarget& target) override { target.databaseName += letter_; }

  private:
    char letter_;
    std::size_t bytes_;
};

struct Fixture {
    TStringGrid grid;
    std::string name;
    UndoTarget target{grid, name};
    UndoHistory history;

    explicit Fixture(std::size_t maxSteps = 1000, std::size_t maxBytes = 1 << 20)
        : history(maxSteps, maxBytes) {}

    // Runs a script: a letter does that step (and pushes it), '<' undoes, '>' redoes,
    // 's' marks the state saved. A capital letter is a step that leaves the unsaved-changes
    // flag alone (a sort).
    void Run(const std::string& script) {
        for (char c : script) {
            if (c == '<') {
                history.Undo(target);
            } else if (c == '>') {
                history.Redo(target);
            } else if (c == 's') {
                history.MarkSaved();
            } else {
                name += c;
                history.Push(std::make_unique<LetterStep>(c), !std::isupper(c));
            }
        }
    }
};

struct HistoryCase {
    const char* script;
    const char* state; // the name after the script: what is done
    const char* undoName;
    const char* redoName;
    bool atSaved;
};

const HistoryCase Cases[] = {
    {"", "", "", "", true},
    {"a", "a", "a", "", false},
    {"ab<", "a", "a", "b", false},
    {"ab<<", "", "", "a", true},
    {"ab<<<", "", "", "a", true}, // nothing left to undo: nothing happens
    {"ab<<>>>", "ab", "b", "", false},
    {"ab<c", "ac", "c", "", false}, // a new step drops what could be redone
    {"as", "a", "a", "", true},
    {"asb", "ab", "b", "", false},
    {"asb<", "a", "a", "b", true}, // undone back to the saved state
    {"asb<<", "", "", "a", false},
    {"asb<<>", "a", "a", "b", true},
    {"ab<s>", "ab", "b", "", false},
    {"ab<s<", "", "", "a", false},
    {"ab<sc", "ac", "c", "", false},
    {"ab<<sc<", "", "", "c", true},
    {"abs<c<>", "ac", "c", "", false}, // the saved state was replaced: never again saved
    {"abs<c<<>>", "ac", "c", "", false},
};

// A script spelt out for a test name: "ab<s>" reads "a_b_undo_save_redo".
std::string ScriptName(const std::string& script) {
    std::string name;
    for (const char c : script) {
        name += name.empty() ? "" : "_";
        name += c == '<' ? "undo" : c == '>' ? "redo" : c == 's' ? "save" : std::string(1, c);
    }
    return name.empty() ? "nothing" : name;
}

class UndoScript : public testing::TestWithParam<HistoryCase> {};

TEST_P(UndoScript, UndoRedoNamesAndTheSavedState) {
    const HistoryCase& c = GetParam();
    Fixture f;
    f.Run(c.script);
    EXPECT_EQ(f.name, c.state);
    EXPECT_EQ(f.history.UndoName(), c.undoName);
    EXPECT_EQ(f.history.RedoName(), c.redoName);
    EXPECT_EQ(f.history.CanUndo(), *c.undoName != '\0');
    EXPECT_EQ(f.history.CanRedo(), *c.redoName != '\0');
    EXPECT_EQ(f.history.AtSavedState(), c.atSaved);
}

INSTANTIATE_TEST_SUITE_P(UndoHistoryTest, UndoScript, testing::ValuesIn(Cases),
                         [](const testing::TestParamInfo<HistoryCase>& paramInfo) {
                             return ScriptName(paramInfo.param.script);
                         });

struct UnmarkedCase {
    const char* script;
    bool unmarked; // no change to save between here and the saved state
};

const UnmarkedCase UnmarkedCases[] = {
    {"S", true},      {"S<", true},      {"S<>", true},     {"SR<<>>", true}, {"aS", false},
    {"aS<", false},   {"asS", true},     {"asS<", true},    {"asS<<", false}, {"Sa", false},
    {"Sa<", true},    {"Sas<<", false},  {"Sas<<a", false}, {"as<S", false},  {"aSs<<", false},
    {"aSs<<>", true}, {"aSs<<>>", true},
};

class UnmarkedStepScript : public testing::TestWithParam<UnmarkedCase> {};

TEST_P(UnmarkedStepScript, StepsThatLeaveTheFlagAloneDoSoWhenUndoneAndRedone) {
    Fixture f;
    f.Run(GetParam().script);
    EXPECT_EQ(f.history.UnmarkedSinceSaved(), GetParam().unmarked);
}

INSTANTIATE_TEST_SUITE_P(UndoHistoryTest, UnmarkedStepScript, testing::ValuesIn(UnmarkedCases),
                         [](const testing::TestParamInfo<UnmarkedCase>& paramInfo) {
                             return ScriptName(paramInfo.param.script);
                         });

TEST(UndoHistoryTest, ClearStartsAFreshHistoryAtTheSavedState) {
    Fixture f;
    f.Run("ab<");
    f.history.Clear();
    EXPECT_FALSE(f.history.CanUndo());
    EXPECT_FALSE(f.history.CanRedo());
    EXPECT_TRUE(f.history.AtSavedState());
    EXPECT_EQ(f.history.ByteSize(), 0u);
}

TEST(UndoHistoryTest, DropsTheOldestStepsPastTheStepBound) {
    Fixture f(3);
    f.Run("sabcd");
    EXPECT_EQ(f.history.UndoCount(), 3u);
    f.Run("<<<<<");
    EXPECT_EQ(f.name, "a");                 // the step that made "a" is gone
    EXPECT_FALSE(f.history.AtSavedState()); // and with it the way back to the saved state
    f.Run(">>>");
    EXPECT_EQ(f.name, "abcd");
}

TEST(UndoHistoryTest, DropsTheOldestStepsPastTheMemoryBoundButKeepsTheNewest) {
    Fixture f(1000, 250);
    f.Run("abc"); // 100 bytes each
    EXPECT_EQ(f.history.UndoCount(), 2u);
    EXPECT_EQ(f.history.ByteSize(), 200u);
    f.name += 'x';
    f.history.Push(std::make_unique<LetterStep>('x', 1000)); // alone past the bound
    EXPECT_EQ(f.history.UndoCount(), 1u);
    EXPECT_EQ(f.history.UndoName(), "x");
    f.Run("<");
    EXPECT_EQ(f.name, "abc");
}

TEST(UndoHistoryTest, TheDefaultBoundsAreAThousandStepsAnd256Megabytes) {
    Fixture f(UndoHistory::DefaultMaxSteps, UndoHistory::DefaultMaxBytes);
    for (int i = 0; i < 1005; ++i) {
        f.Run("a");
    }
    EXPECT_EQ(f.history.UndoCount(), 1000u);
    EXPECT_EQ(UndoHistory::DefaultMaxBytes, 256u * 1024 * 1024);
}

} // namespace
