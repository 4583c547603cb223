// SPDX-License-Identifier: GPL-3.0-or-later
// A screen reader names each button of the tool bar by its command.
#include "app/ui/TMainForm.h"

#include "support/HandheldHome.h"
#include "support/QtTestApp.h"
#include "support/ScriptedPlatform.h"

#include <gtest/gtest.h>

#include <QToolButton>

#include <cstdlib>

using namespace tabrix;

namespace {

// Builds the main form over an empty workspace and checks accessible names in two passes: exact
// texts for three buttons, then a non-empty name for every button with the B_ prefix.
TEST(ToolButtonNames, EachToolButtonIsNamedByItsCommand) {
    TestApplication();
    TempFolder config;
    setenv("XDG_CONFIG_HOME", config.path().c_str(), 1);
    HandheldHome handheld;
    handheld.SetProcessEnvironment();
    TestWorkspace t;
    TMainForm form(t.ws);
    const struct {
        const char* button;
        const char* name;
    } cases[] = {{"B_Open", "Open"}, {"B_Save", "Save"}, {"B_Cut1", "Cut Cell"}};
    for (const auto& c : cases) {
        auto* button = form.findChild<QToolButton*>(c.button);
        // Stops the test before the null pointer would be used below.
        ASSERT_NE(button, nullptr) << c.button;
        EXPECT_EQ(button->accessibleName().toStdString(), c.name) << c.button;
    }
    // Covers buttons missing from the table above; the prefix leaves out tool buttons named
    // otherwise, such as those Qt creates itself.
    for (QToolButton* button : form.findChildren<QToolButton*>()) {
        if (button->objectName().startsWith("B_")) {
            EXPECT_FALSE(button->accessibleName().isEmpty()) << button->objectName().toStdString();
        }
    }
}

} // namespace
