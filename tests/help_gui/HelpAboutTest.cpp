// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/ReadMe.h"
#include "app/ui/TAboutForm.h"
#include "app/ui/THelpForm.h"
#include "platform/qt/QtText.h"
#include "support/CaseNames.h"

#include <gtest/gtest.h>

#include <QApplication>
#include <QKeyEvent>
#include <QLabel>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QScrollBar>
#include <QStatusBar>
#include <QTest>
#include <QTimer>

#include <algorithm>
#include <memory>
#include <sstream>

using namespace tabrix;

namespace {

// The program's QApplication, made before the first test and destroyed after the last, while
// Qt's own globals still exist (a static one would outlive them and crash at exit).
class QtApplicationEnvironment : public ::testing::Environment {
  public:
    // Qt allows one application object per process, so app_ is filled only when none exists yet.
    // If one does, app_ stays empty and the reset in TearDown has nothing to destroy.
    void SetUp() override {
        if (!QCoreApplication::instance()) {
            app_ = std::make_unique<QApplication>(argc_, argv_);
        }
    }
    void TearDown() override { app_.reset(); }

  private:
    // QApplication takes argc by reference and needs it and argv for as long as it lives, so they
    // are members and not locals of SetUp. Being declared before app_, they are destroyed after
    // it.
    int argc_ = 1;
    char name_[14] = "test_help_gui";
    char* argv_[2] = {name_, nullptr};
    std::unique_ptr<QApplication> app_;
};

// The initialiser runs before main, so the environment is registered before the tests start. gtest
// takes ownership of the pointer and deletes it, so nothing here may.
[[maybe_unused]] ::testing::Environment* const qtEnvironment =
    ::testing::AddGlobalTestEnvironment(new QtApplicationEnvironment);

// What the main window does for Help > Read me, F1 and the Read me tool button.
void ShowReadMe(THelpForm& form) {
    form.show();
    form.raise();
    form.activateWindow();
}

// Adds 1 for a top-level window that is a THelpForm and visible. The cast gives null for other
// widgets, and a form that was closed but still exists adds 0.
int HelpWindowsShown() {
    int count = 0;
    for (QWidget* window : QApplication::topLevelWidgets()) {
        count += qobject_cast<THelpForm*>(window) && window->isVisible();
    }
    return count;
}

} // namespace

TEST(ReadMe, HasTwelveSectionsOfShortLines) {
    std::istringstream text(ReadMeText());
    std::vector<std::string> headings;
    // Starts true so that the first line of the text counts as a heading. After that an empty line
    // sets it and the next line with text clears it, so only the first line of a block is
    // collected.
    bool sectionStart = true;
    for (std::string line; std::getline(text, line);) {
        // size() counts bytes, so a character outside ASCII uses up more than one of the 78.
        EXPECT_LE(line.size(), 78u) << line;
        EXPECT_EQ(line.find('\r'), std::string::npos);
        if (line.empty()) {
            EXPECT_FALSE(sectionStart) << "two empty lines after " << headings.back();
            sectionStart = true;
        } else if (sectionStart) {
            headings.push_back(line);
            sectionStart = false;
        }
    }
    EXPECT_EQ(headings,
              (std::vector<std::string>{
                  "Tabrix-PC", "Overview", "Support and suggestions", "Installation",
                  "Creating a new database", "Opening an existing database", "Importing data",
                  "Saving a database", "Exporting a database", "Installing a database",
                  "Editing the database", "Terms of use and distribution"}));
    for (const char* needed :
         {"Version 1.2", "./run.sh", "./test.sh", "~/.config/Tabrix-PC/Tabrix_PC.ini",
          "~/.config/Tabrix-PC/registry.reg", ".pd_", "All Files (*.*)", "CSV UTF-8 (RFC 4180)"}) {
        EXPECT_NE(ReadMeText().find(needed), std::string::npos) << needed;
    }
}

struct ParagraphCase {
    const char* what;
    std::string text;
    std::string paragraphs;
};

class ReadMeParagraphsOf : public ::testing::TestWithParam<ParagraphCase> {};

TEST_P(ReadMeParagraphsOf, Text) {
    EXPECT_EQ(ReadMeParagraphs(GetParam().text), GetParam().paragraphs);
}

// In the first row the heading A stays alone while "b c" and "d." join to "b c d.". In the second,
// "three." ends in a full stop, so Four starts a new line. In the list row the full stop after
// "two" does not end the item, because the indented lines below still belong to it.
INSTANTIATE_TEST_SUITE_P(
    Cases, ReadMeParagraphsOf,
    ::testing::Values(
        ParagraphCase{"title block stays as it is", "Tabrix-PC\nVersion 1.2\n\nA\nb c\nd.\n",
                      "Tabrix-PC\nVersion 1.2\n\nA\nb c d.\n"},
        ParagraphCase{"a sentence end ends the paragraph", "T\n\nH\none two\nthree.\nFour\nfive.\n",
                      "T\n\nH\none two three.\nFour five.\n"},
        ParagraphCase{"indented lines stay lines", "T\n\nH\nrun\n    ./run.sh\ninstalls it\nall.\n",
                      "T\n\nH\nrun\n    ./run.sh\ninstalls it all.\n"},
        ParagraphCase{"a list item takes its indented lines",
                      "T\n\nH\n- one two.\n  three\n  four.\n- five\nSix.\n",
                      "T\n\nH\n- one two. three four.\n- five\nSix.\n"},
        ParagraphCase{"no final line end", "T\n\nH\na\nb", "T\n\nH\na b"}),
    [](const auto& row) { return CaseName(row.param.what); });

TEST(ReadMe, EveryWordOfTheTextIsInItsParagraphsInTheSameOrder) {
    // Splitting at white space drops line ends and indents, so two texts compare equal when they
    // differ only in how their lines are broken.
    const auto words = [](const std::string& text) {
        std::vector<std::string> all;
        std::istringstream in(text);
        for (std::string word; in >> word;) {
            all.push_back(word);
        }
        return all;
    };
    const std::string paragraphs = ReadMeParagraphs(ReadMeText());
    EXPECT_EQ(words(paragraphs), words(ReadMeText()));
    // The twelve sections stay apart, and a paragraph is longer than a source line.
    EXPECT_EQ(std::count(paragraphs.begin(), paragraphs.end(), '\n') <
                  std::count(ReadMeText().begin(), ReadMeText().end(), '\n'),
              true);
    EXPECT_NE(paragraphs.find("A Tabrix database holds one table of up to 20 text fields"),
              std::string::npos);
    EXPECT_NE(paragraphs.find("\n    ./run.sh\n"), std::string::npos);
}

TEST(HelpAbout, ReadMeWindowHoldsTheDocumentReadOnlyWrappedAtItsWidth) {
    THelpForm form;
    EXPECT_EQ(form.windowTitle(), "Read Me");
    EXPECT_EQ(form.size(), QSize(452, 317));
    EXPECT_EQ(form.findChild<QPlainTextEdit*>("Memo1"), form.Memo1);
    EXPECT_EQ(form.findChild<QStatusBar*>("StatusBar1"), form.StatusBar1);
    EXPECT_EQ(form.StatusBar1->currentMessage(), "");
    // The widget's text has no final line end, so one is added before the comparison.
    EXPECT_EQ(FromQString(form.Memo1->toPlainText()) + "\n", ReadMeParagraphs(ReadMeText()));
    EXPECT_EQ(form.Memo1->lineWrapMode(), QPlainTextEdit::WidgetWidth);
    EXPECT_EQ(form.Memo1->verticalScrollBarPolicy(), Qt::ScrollBarAlwaysOn);
    EXPECT_FALSE(form.isModal());

    // Typing and pasting change nothing; the text can still be selected and copied.
    ShowReadMe(form);
    form.Memo1->setFocus();
    for (int key : {Qt::Key_X, Qt::Key_Delete, Qt::Key_Backspace, Qt::Key_Return}) {
        QKeyEvent press(QEvent::KeyPress, key, Qt::NoModifier, QString(QChar(key)));
        QApplication::sendEvent(form.Memo1, &press);
    }
    form.Memo1->paste();
    EXPECT_EQ(FromQString(form.Memo1->toPlainText()) + "\n", ReadMeParagraphs(ReadMeText()));
    form.Memo1->selectAll();
    EXPECT_FALSE(form.Memo1->textCursor().selectedText().isEmpty());
    EXPECT_TRUE(form.Memo1->textInteractionFlags() & Qt::TextSelectableByKeyboard);
}

TEST(HelpAbout, EscClosesTheReadMeWindowAndItsLinesFitItsWidth) {
    THelpForm form;
    ShowReadMe(form);
    QApplication::setActiveWindow(&form);
    form.Memo1->setFocus();
    QApplication::processEvents();
    // Wrapped: nothing to scroll sideways, however narrow the window.
    form.resize(200, 317);
    QApplication::processEvents();
    EXPECT_EQ(form.Memo1->horizontalScrollBar()->maximum(), 0);
    // The key goes to the text widget that has the focus, not to the form, so this also shows that
    // Memo1 does not keep Esc to itself.
    QTest::keyClick(form.Memo1, Qt::Key_Escape);
    EXPECT_FALSE(form.isVisible());
}

TEST(HelpAbout, ShowingTheReadMeAgainBringsTheSameWindowBackAsItWas) {
    QWidget mainWindow;
    // mainWindow owns the form as its Qt parent and deletes it, so the test must not. The isWindow
    // check below makes sure that the form is still a window of its own.
    auto* form = new THelpForm(&mainWindow);
    mainWindow.show();
    ShowReadMe(*form);
    ShowReadMe(*form);
    EXPECT_EQ(HelpWindowsShown(), 1);
    EXPECT_TRUE(form->isWindow());

    form->resize(600, 400);
    QScrollBar* bar = form->Memo1->verticalScrollBar();
    QApplication::processEvents();
    // setValue clamps to the bar's range, so with a smaller maximum the position 20 could not be
    // set and the check at the end would fail for the wrong reason.
    ASSERT_GT(bar->maximum(), 20);
    bar->setValue(20);

    // Closing must only hide the form, since form and bar are both used again below.
    form->close();
    EXPECT_FALSE(form->isVisible());
    EXPECT_EQ(HelpWindowsShown(), 0);
    ShowReadMe(*form);
    EXPECT_EQ(HelpWindowsShown(), 1);
    EXPECT_EQ(form->size(), QSize(600, 400));
    EXPECT_EQ(bar->value(), 20);
}

TEST(HelpAbout, AboutWindowAlwaysShowsVersionOnePointTwo) {
    TAboutForm form;
    EXPECT_EQ(form.windowTitle(), "About");
    EXPECT_EQ(form.size(), QSize(352, 160));
    EXPECT_EQ(form.minimumSize(), form.maximumSize());
    EXPECT_EQ(form.findChild<QLabel*>("Label6"), form.Label6);
    EXPECT_EQ(form.findChild<QPushButton*>("B_OK")->text(), "&OK");
    EXPECT_EQ(form.Image1->pixmap().size(), QSize(107, 80));
    EXPECT_EQ(form.Image2->pixmap().size(), QSize(211, 35));
    for (QLabel* line : {form.Label1, form.Label2, form.Label3}) {
        EXPECT_FALSE(line->text().isEmpty());
    }
    EXPECT_EQ(form.Label1->text(), "Tabrix-PC developers");
    EXPECT_EQ(form.Label4->text(), "Free software under the GNU GPL 3.0 or later");

    // Two rounds, with the label overwritten before each, show that the version is written at
    // every showing and not just when the form is made.
    for (int showing = 0; showing < 2; ++showing) {
        form.Label6->setText("changed");
        QString shown;
        // exec blocks in its own event loop, so the look at the label is queued first and runs
        // once that loop turns. The click on OK ends exec; without it the test would hang.
        // Capturing by reference works because exec returns before shown goes out of scope.
        QTimer::singleShot(0, [&] {
            shown = form.Label6->text();
            form.B_OK->click();
        });
        EXPECT_EQ(form.exec(), QDialog::Accepted);
        EXPECT_EQ(shown, "Version 1.2");
        EXPECT_FALSE(form.isVisible());
    }
}
