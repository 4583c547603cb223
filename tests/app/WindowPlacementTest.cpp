// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/WindowPlacement.h"
#include "support/CaseNames.h"
#include "support/ScriptedPlatform.h"

#include <gtest/gtest.h>

using namespace tabrix;

namespace {

// Checks that a window placement survives a round trip through the settings file, that a damaged
// [Window] section counts as no placement, and that a saved rectangle is moved or shrunk until it
// fits a screen. Same compares all five fields and carries both the round trip and the screen
// cases. The two parameterized suites take their rows from the tables below them, each row named
// for the test report.
bool Same(const WindowPlacement& a, const WindowPlacement& b) {
    return a.left == b.left && a.top == b.top && a.width == b.width && a.height == b.height &&
           a.maximized == b.maximized;
}

TEST(WindowPlacement, KeptBesideTheRecentFilesAndReadBack) {
    TempFolder folder;
    const std::string ini = folder.File("Tabrix_PC.ini");
    WriteFileBytes(ini, "[Files]\r\nFile1=/data/a.pdb\r\n");
    // A settings file without a [Window] section gives an empty result, not a placement of zeros.
    EXPECT_FALSE(LoadWindowPlacement(ini));
    ASSERT_TRUE(SaveWindowPlacement({-20, 35, 640, 480, true}, ini));
    const auto loaded = LoadWindowPlacement(ini);
    ASSERT_TRUE(loaded);
    EXPECT_TRUE(Same(*loaded, {-20, 35, 640, 480, true}));
    // Both sections share one file, so saving the placement must leave the recent files in it.
    EXPECT_NE(ReadFileBytes(ini).find("File1=/data/a.pdb"), std::string::npos);
}

struct BrokenSectionCase {
    const char* name;
    const char* section;
};

class BrokenPlacement : public testing::TestWithParam<BrokenSectionCase> {};

TEST_P(BrokenPlacement, CountsAsNone) {
    TempFolder folder;
    WriteFileBytes(folder.File("a.ini"), GetParam().section);
    EXPECT_FALSE(LoadWindowPlacement(folder.File("a.ini")));
}

// Each row spoils one value and leaves the others usable. In "3OO" the last two characters are
// letters, so reading just the leading digit would wrongly give a width of 3.
INSTANTIATE_TEST_SUITE_P(
    WindowPlacement, BrokenPlacement,
    testing::Values(
        BrokenSectionCase{"a key missing", "[Window]\nLeft=1\nTop=2\nWidth=300\n"},
        BrokenSectionCase{"not a number", "[Window]\nLeft=1\nTop=2\nWidth=3OO\nHeight=200\n"},
        BrokenSectionCase{"no width", "[Window]\nLeft=1\nTop=2\nWidth=0\nHeight=200\n"},
        BrokenSectionCase{"a negative height", "[Window]\nLeft=1\nTop=2\nWidth=300\nHeight=-5\n"},
        BrokenSectionCase{"out of range",
                          "[Window]\nLeft=99999999999\nTop=2\nWidth=300\nHeight=200\n"}),
    ByCaseName{});

const std::vector<ScreenArea> TwoScreens = {{0, 0, 1920, 1080}, {1920, 0, 1280, 1024}};

struct ScreenCase {
    const char* name;
    WindowPlacement saved;
    std::vector<ScreenArea> screens;
    WindowPlacement expected;
};

class PlacementOnScreen : public testing::TestWithParam<ScreenCase> {};

TEST_P(PlacementOnScreen, IsKeptOnAVisibleScreen) {
    const ScreenCase& c = GetParam();
    const WindowPlacement kept = KeepOnScreen(c.saved, c.screens);
    EXPECT_TRUE(Same(kept, c.expected))
        << kept.left << "," << kept.top << " " << kept.width << "x" << kept.height;
}

// Across the edge, x runs from 1800 to 2600: 120 pixels lie on the first screen and 680 on the
// second, so left becomes 1920. For the screen that is gone, the window goes to the first screen's
// far corner: 1920 - 800 = 1120 and 1080 - 600 = 480. Without screens the placement comes back
// unchanged.
INSTANTIATE_TEST_SUITE_P(
    WindowPlacement, PlacementOnScreen,
    testing::Values(
        ScreenCase{"inside", {100, 50, 800, 600, false}, TwoScreens, {100, 50, 800, 600, false}},
        ScreenCase{"on the second screen",
                   {2000, 100, 800, 600, true},
                   TwoScreens,
                   {2000, 100, 800, 600, true}},
        ScreenCase{"across the edge, on the screen it overlaps most",
                   {1800, 100, 800, 600, false},
                   TwoScreens,
                   {1920, 100, 800, 600, false}},
        ScreenCase{"a screen that is gone",
                   {5000, 3000, 800, 600, false},
                   TwoScreens,
                   {1120, 480, 800, 600, false}},
        ScreenCase{
            "above the top", {100, -400, 800, 600, false}, TwoScreens, {100, 0, 800, 600, false}},
        ScreenCase{"larger than the screen",
                   {-50, -50, 4000, 3000, false},
                   TwoScreens,
                   {0, 0, 1920, 1080, false}},
        ScreenCase{
            "no screens known", {5000, 3000, 800, 600, false}, {}, {5000, 3000, 800, 600, false}}),
    ByCaseName{});

} // namespace
