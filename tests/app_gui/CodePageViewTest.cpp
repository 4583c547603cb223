// SPDX-License-Identifier: GPL-3.0-or-later
// The grid of a table in a code page other than Windows-1252: what it shows, what typing and
// the clipboard put into its cells. The page's bytes come from Python's codecs.
#include "app/ui/StringGridView.h"
#include "editing/ui/TBankForm.h"
#include "platform/qt/QtPlatform.h"
#include "support/CaseNames.h"
#include "support/PythonCodecs.h"
#include "support/QtTestApp.h"
#include "support/ScriptedPlatform.h"

#include <QAbstractItemModel>
#include <QApplication>
#include <QClipboard>

#include <gtest/gtest.h>

#include <array>
#include <cstdio>
#include <string>

using namespace tabrix;

namespace {

struct ViewCase {
    const char* name;
    const char* page;
    const char* codec;
    const char* text; // UTF-8, all of it in the page
};

class CodePageView : public testing::TestWithParam<ViewCase> {
  protected:
    CodePageView() {
        TestApplication();
        FillTable(t.ws, {{"A", "B"}, {"x", "y"}});
        view = std::make_unique<StringGridView>(t.ws);
    }

    TestWorkspace t;
    std::unique_ptr<StringGridView> view;
};

} // namespace

TEST_P(CodePageView, ShowsTypesAndPastesThroughThePage) {
    const ViewCase& c = GetParam();
    t.ws.document.SetPage(*CodePage::Named(c.page));
    const std::string bytes = PythonEncode(c.text, c.codec);
    const QString text = QString::fromUtf8(c.text);
    TStringGrid& grid = t.ws.document.Grid();
    QAbstractItemModel* model = view->model();

    // Shown: cells and field names.
    grid.SetCell(1, 1, bytes);
    grid.SetCell(2, 0, bytes);
    EXPECT_EQ(model->index(0, 0).data(), text);
    EXPECT_EQ(model->headerData(1, Qt::Horizontal), text);

    // Typed: the page's bytes; what the page cannot hold becomes "?".
    ASSERT_TRUE(model->setData(model->index(0, 1), text + QString::fromUtf8("\xE2\x98\x83")));
    EXPECT_EQ(grid.Cell(2, 1), bytes + "?");

    // Pasted: the clipboard's Unicode in the page.
    QtPlatform platform;
    QApplication::clipboard()->setText(text);
    const AnsiConversion pasted = platform.platform.clipboard.CountedText(t.ws.document.Page());
    EXPECT_EQ(pasted.text, bytes);
    EXPECT_EQ(pasted.lost, 0u);
    platform.platform.clipboard.SetText(bytes, t.ws.document.Page());
    EXPECT_EQ(QApplication::clipboard()->text(), text);
}

INSTANTIATE_TEST_SUITE_P(
    CodePages, CodePageView,
    testing::Values(
        ViewCase{"Central European", "windows-1250", "cp1250",
                 "\xC5\x81\xC3\xB3\x64\xC5\xBA \xC5\xBB\xC3\xB3\xC5\x82\xC4\x87"},
        ViewCase{"Cyrillic", "windows-1251", "cp1251",
                 "\xD0\x9F\xD1\x80\xD0\xB8\xD0\xB2\xD0\xB5\xD1\x82"},
        ViewCase{"Greek", "windows-1253", "cp1253", "\xCE\x91\xCE\xB8\xCE\xAE\xCE\xBD\xCE\xB1"},
        ViewCase{"Japanese", "cp932", "cp932",
                 "\xE6\x9D\xB1\xE4\xBA\xAC\xE3\x82\xBD \xEF\xBD\xB1\xEF\xBD\xB2"},
        ViewCase{"Chinese Simplified", "cp936", "gbk", "\xE5\x8C\x97\xE4\xBA\xAC"},
        ViewCase{"Chinese Traditional", "cp950", "cp950", "\xE8\x87\xBA\xE5\x8C\x97"},
        ViewCase{"KOI8 R", "koi8-r", "koi8_r", "\xD0\x9F\xD1\x80\xD0\xB8\xD0\xB2\xD0\xB5\xD1\x82"}),
    ByCaseName{});

TEST(CodePageGrid, BytesNotValidInThePageShowAsAReplacementAndSurviveUnlessEdited) {
    TestApplication();
    TestWorkspace t;
    FillTable(t.ws, {{"A"}, {"x\x93"}});
    t.ws.document.SetPage(*CodePage::Named("cp932"));
    StringGridView view(t.ws);
    QAbstractItemModel* model = view.model();
    const QString shown = model->index(0, 0).data().toString();
    EXPECT_EQ(shown, QString::fromUtf8("x\xEF\xBF\xBD"));
    // The text as shown goes back as the bytes it came from.
    ASSERT_TRUE(model->setData(model->index(0, 0), shown));
    EXPECT_EQ(t.ws.document.Grid().Cell(1, 1), "x\x93");
    // An edit replaces them.
    ASSERT_TRUE(model->setData(model->index(0, 0), shown + "y"));
    EXPECT_EQ(t.ws.document.Grid().Cell(1, 1), "x?y");
}

TEST(CodePageGrid, ChangingThePageReinterpretsTheSameBytes) {
    TestApplication();
    TestWorkspace t;
    FillTable(t.ws, {{"A"}, {"\xCF\xF0\xE8"}});
    StringGridView view(t.ws);
    EXPECT_EQ(view.model()->index(0, 0).data().toString(),
              QString::fromUtf8("\xC3\x8F\xC3\xB0\xC3\xA8"));
    t.ws.document.SetPage(*CodePage::Named("cp1251"));
    EXPECT_EQ(view.model()->index(0, 0).data().toString(),
              QString::fromUtf8("\xD0\x9F\xD1\x80\xD0\xB8"));
    EXPECT_EQ(t.ws.document.Grid().Cell(1, 1), "\xCF\xF0\xE8");
    EXPECT_FALSE(t.ws.document.Modified());
}

TEST(CodePageGrid, TheEditCellMemoTakesWholeCharactersUpToTheCellsBytes) {
    TestApplication();
    TestWorkspace t;
    FillTable(t.ws, {{"A"}, {""}});
    t.ws.document.SetPage(*CodePage::Named("cp932"));
    t.ws.document.Grid().SetRow(1);
    t.ws.document.Grid().SetCol(1);
    TBankForm form(t.ws);
    form.show();
    // "a" and 600 characters of two bytes: 499 of them fit beside the "a".
    QApplication::clipboard()->setText("a" + QString(600, QChar(0x65E5)));
    form.Memo1->paste();
    EXPECT_EQ(form.Memo1->toPlainText(), "a" + QString(499, QChar(0x65E5)));
    EXPECT_EQ(form.Memo1->Length(form.Memo1->toPlainText()), 999u);
}
