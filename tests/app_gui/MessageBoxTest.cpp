// SPDX-License-Identifier: GPL-3.0-or-later
#include "exchange/WrapMessage.h"
#include "platform/MessageText.h"
#include "platform/Texts.h"
#include "platform/qt/QtPlatform.h"
#include "support/QtTestApp.h"
#include "sync/HandheldChanges.h"

#include <QApplication>
#include <QLabel>
#include <QMessageBox>
#include <QPushButton>
#include <QTest>

#include <gtest/gtest.h>

#include <string>

using namespace tabrix;

namespace {

// Shows `text` in a message box and returns the lines of its label that do not fit its
// width, and whether the label wraps.
std::pair<QStringList, bool> LinesCutOrWrapped(const std::string& text) {
    // Qt widgets need an application object, so this comes before the platform and its box.
    TestApplication();
    QtPlatform platform;
    QStringList tooWide;
    bool wraps = false;
    // The callback is handed over before Show, because the box is modal: Show runs until the
    // callback has measured the label and closed the box. After that the captured locals hold the
    // results.
    WhenModalOpens([&](QWidget* modal) {
        // Qt gives the text label of a QMessageBox this object name. Without such a label the list
        // stays empty and `wraps` stays false.
        auto* label = modal->findChild<QLabel*>(QStringLiteral("qt_msgbox_label"));
        if (label != nullptr) {
            wraps = label->wordWrap();
            for (const QString& line : label->text().split('\n')) {
                // A line counts as cut when its advance in the label's own font exceeds the width
                // inside the label's margins. Splitting at '\n' alone means that a line wrapped by
                // the label is still measured as one.
                if (label->fontMetrics().horizontalAdvance(line) > label->contentsRect().width()) {
                    tooWide << line;
                }
            }
        }
        qobject_cast<QMessageBox*>(modal)->accept();
    });
    platform.Show(text, "Tabrix-PC", MB_ICONWARNING, MessageOwner::Application);
    return {tooWide, wraps};
}

TEST(MessageBox, ATextWithItsOwnLineBreaksKeepsExactlyThoseLines) {
    const std::string words =
        "The text file has lines with more fields than the table can hold; only the first "
        "20 fields of each line were imported, and the lines 3 to 4711 were cut after 50000 "
        "records so that the table stays within its limits.";
    const std::string wrapped = WrapMessage(words, "\r", " ", 80);
    // Makes sure the text really carries breaks of its own; unbroken text would leave the width
    // check below with nothing to say about them.
    ASSERT_NE(wrapped.find('\r'), std::string::npos);
    const QStringList tooWide = LinesCutOrWrapped(wrapped).first;
    EXPECT_TRUE(tooWide.isEmpty()) << tooWide.join('|').toStdString();
}

TEST(MessageBox, TheUnsavedChangesQuestionShowsItsPlainTextOnItsTwoLines) {
    TestApplication();
    QtPlatform platform;
    QString shown;
    int lines = 0;
    WhenModalOpens([&](QWidget* modal) {
        auto* label = modal->findChild<QLabel*>(QStringLiteral("qt_msgbox_label"));
        if (label != nullptr) {
            shown = label->text();
            // The lines the label shows at its present width.
            const QRect used = label->fontMetrics().boundingRect(
                label->contentsRect(), Qt::TextWordWrap | Qt::AlignLeft, shown);
            // The rectangle's height can fall a pixel short of whole line spacings, and the
            // division rounds down. With a spacing of 17 and a height of 33, (33 + 1) / 17 gives
            // 2, where 33 / 17 would give 1.
            lines = (used.height() + 1) / label->fontMetrics().lineSpacing();
        }
        qobject_cast<QMessageBox*>(modal)->accept();
    });
    platform.Show(UnsavedChangesText, "Information", MB_ICONWARNING | MB_YESNO,
                  MessageOwner::Application);
    // A screen reader and a copy of the text get plain blanks.
    EXPECT_EQ(shown, "You have not saved the changes to this file and you will lose the changes "
                     "if you close this file.\nAre sure that you want to close this file?");
    // If either sentence were wrapped at the box's width, the count would be three or more.
    EXPECT_EQ(lines, 2);
}

TEST(MessageBox, ALongTextWithoutLineBreaksIsStillWrappedByTheBox) {
    std::string words;
    for (int i = 0; i < 100; ++i) {
        words += "word ";
    }
    // Looks at the wrap flag alone. The 500 characters hold no line break, so the list of lines
    // too wide would treat them as a single line.
    EXPECT_TRUE(LinesCutOrWrapped(words).second);
}

// The question before a first install has a paragraph longer than a box can be wide: the
// whole text shows, wrapped inside the box, at the usual text size and at a large one.
TEST(MessageBox, TheFirstInstallQuestionShowsItsWholeTextAtAnyTextSize) {
    TestApplication();
    HandheldChanges changes;
    changes.copyPath = "/home/ann/.jpilot/backup/Parts.pdb";
    changes.records = 3;
    const std::string question = HandheldChangesQuestion("Parts", changes);
    // Confirms that setting just a path and a count leaves the changes without a base, which is
    // the case under test.
    ASSERT_FALSE(changes.HasBase());
    // The application font is shared by the whole process, so the old one is kept and put back
    // after the loop. The checks inside are EXPECTs, which let the test run on to that point.
    const QFont usual = QApplication::font();
    for (const int points : {usual.pointSize(), 24}) {
        QFont font = usual;
        font.setPointSize(points);
        QApplication::setFont(font);
        QtPlatform platform;
        bool inside = false;
        bool whole = false;
        WhenModalOpens([&](QWidget* modal) {
            // Fits the box to its contents before measuring, so the positions and sizes read below
            // are the settled ones.
            modal->adjustSize();
            auto* label = modal->findChild<QLabel*>(QStringLiteral("qt_msgbox_label"));
            if (label != nullptr) {
                // The label's corner is mapped into the box's coordinates, since its own position
                // is relative to its parent widget.
                inside =
                    modal->rect().contains(QRect(label->mapTo(modal, QPoint(0, 0)), label->size()));
                // Compares the height the wrapped text needs at the present width with the height
                // the label has. A need of 120 in a label 110 high would mean that the last line
                // is cut.
                whole = label->heightForWidth(label->width()) <= label->height();
            }
            qobject_cast<QMessageBox*>(modal)->reject();
        });
        platform.Ask(question, "Confirm", MB_ICONWARNING, MergeFirstButton, InstallAnywayButton);
        EXPECT_TRUE(inside) << points;
        EXPECT_TRUE(whole) << points;
    }
    QApplication::setFont(usual);
}

// Enter answers a question with its default button: Yes unless the second is asked for.
TEST(MessageBox, ATablesTextAndAPathShowInTheirOwnEncodingsBesideTheFixedText) {
    TestApplication();
    QtPlatform platform;
    // Привет in Windows-1251 and in UTF-8; the fixed text's ´ is the Windows-1252 byte B4.
    const std::string hello = "\xD0\x9F\xD1\x80\xD0\xB8\xD0\xB2\xD0\xB5\xD1\x82";
    // The same six letters come in twice, as six bytes of cp1251 and as twelve bytes of UTF-8,
    // next to the single byte B4 of the fixed text. Reading the whole string in one encoding would
    // spoil at least one of the three.
    const std::string text =
        "can\xB4t find \"" +
        TableTextInMessage("\xCF\xF0\xE8\xE2\xE5\xF2", *CodePage::Named("cp1251")) + "\" in " +
        PathInMessage("/data/" + hello);
    QString shown, title;
    WhenModalOpens([&](QWidget* modal) {
        shown = modal->findChild<QLabel*>(QStringLiteral("qt_msgbox_label"))->text();
        title = modal->windowTitle();
        qobject_cast<QMessageBox*>(modal)->accept();
    });
    platform.Show(text, PathInMessage(hello), MB_OK, MessageOwner::Application);
    EXPECT_EQ(shown, QString::fromUtf8("can\xC2\xB4t find \"" + hello + "\" in /data/" + hello));
    EXPECT_EQ(title, QString::fromUtf8(hello));
}

TEST(MessageBox, EnterTakesTheDefaultButton) {
    TestApplication();
    QtPlatform platform;
    for (const auto& [flags, answer] :
         {std::pair{MB_YESNO | MB_ICONWARNING, IDYES},
          std::pair{MB_YESNO | MB_ICONWARNING | MB_DEFBUTTON2, IDNO}}) {
        QString defaultText;
        WhenModalOpens([&](QWidget* modal) {
            auto* box = qobject_cast<QMessageBox*>(modal);
            // Read before the key press, which closes the box; the text serves just to explain a
            // failure.
            defaultText = box->defaultButton() ? box->defaultButton()->text() : QString();
            // The key goes to the box and not to a button, so it is the dialog that picks its
            // default button for Return.
            QTest::keyClick(box, Qt::Key_Return);
        });
        EXPECT_EQ(platform.Show("Lose the changes?", "Information", flags, MessageOwner::None),
                  answer)
            << defaultText.toStdString();
    }
}

} // namespace
