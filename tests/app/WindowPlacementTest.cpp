// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/WindowPlacement.h"
#include "support/ScriptedPlatform.h"

#include <gtest/gtest.h>

using namespace tabrix;

namespace {

bool Same(const WindowPlacement& a, const WindowPlacement& b) {
    return a.left == b.left && a.top == b.top && a.width == b.width && a.height == b.height &&
           a.maximized == b.maximized;
}

TEST(WindowPlacement, KeptBesideTheRecentFilesAndReadBack) {
    TempFolder folder;
    const std::string ini = folder.File("Tabrix_PC.ini");
    WriteFileBytes(ini, "[Files]\r\nFile1=/data/a.pdb\r\n");
    EXPECT_FALSE(LoadWindowPlacement(ini));
    ASSERT_TRUE(SaveWindowPlacement({-20, 35, 640, 480, true}, ini));
    const auto loaded = LoadWindowPlacement(ini);
    ASSERT_TRUE(loaded);
    EXPECT_TRUE(Same(*loaded, {-20, 35, 640, 480, true}));
    EXPECT_NE(ReadFileBytes(ini).find("File1=/data/a.pdb"), std::string::npos);
}

TEST(WindowPlacement, ABrokenSectionCountsAsNone) {
    const char* sections[] = {
        "[Window]\nLeft=1\nTop=2\nWidth=300\n",                       // a key missing
        "[Window]\nLeft=1\nTop=2\nWidth=3OO\nHeight=200\n",           // not a number
        "[Window]\nLeft=1\nTop=2\nWidth=0\nHeight=200\n",             // no width
        "[Window]\nLeft=1\nTop=2\nWidth=300\nHeight=-5\n",            // a negative height
        "[Window]\nLeft=99999999999\nTop=2\nWidth=300\nHeight=200\n", // out of range
    };
    TempFolder folder;
    for (const char* section : sections) {
        SCOPED_TRACE(section);
        WriteFileBytes(folder.File("a.ini"), section);
        EXPECT_FALSE(LoadWindowPlacement(folder.File("a.ini")));
    }
}

TEST(WindowPlacement, KeptOnAVisibleScreen) {
    const std::vector<ScreenArea> two = {{0, 0, 1920, 1080}, {1920, 0, 1280, 1024}};
    struct Case {
        const char* what;
        WindowPlacement saved;
        std::vector<ScreenArea> screens;
        WindowPlacement expected;
    };
    const Case cases[] = {
        {"inside", {100, 50, 800, 600, false}, two, {100, 50, 800, 600, false}},
        {"on the second screen", {2000, 100, 800, 600, true}, two, {2000, 100, 800, 600, true}},
        {"across the edge, on the screen it overlaps most",
         {1800, 100, 800, 600, false},
         two,
         {1920, 100, 800, 600, false}},
        {"a screen that is gone", {5000, 3000, 800, 600, false}, two, {1120, 480, 800, 600, false}},
        {"above the top", {100, -400, 800, 600, false}, two, {100, 0, 800, 600, false}},
        {"larger than the screen", {-50, -50, 4000, 3000, false}, two, {0, 0, 1920, 1080, false}},
        {"no screens known", {5000, 3000, 800, 600, false}, {}, {5000, 3000, 800, 600, false}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        const WindowPlacement kept = KeepOnScreen(c.saved, c.screens);
        EXPECT_TRUE(Same(kept, c.expected))
            << kept.left << "," << kept.top << " " << kept.width << "x" << kept.height;
    }
}

} // namespace
