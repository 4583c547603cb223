// SPDX-License-Identifier: GPL-3.0-or-later
// The main window as a desktop program: a file named on the command line or dropped on the
// window, the remembered window placement, the command line itself, and a dark palette.
#include "app/RecentFiles.h"
#include "app/WindowPlacement.h"
#include "app/ui/AppIcon.h"
#include "app/ui/CommandLine.h"
#include "app/ui/StringGridView.h"
#include "app/ui/TMainForm.h"
#include "app/ui/ToolIcons.h"
#include "support/PdbBuilder.h"
#include "support/QtTestApp.h"
#include "support/ScriptedPlatform.h"

#include <QAbstractButton>
#include <QAction>
#include <QDropEvent>
#include <QHeaderView>
#include <QMimeData>
#include <QScreen>
#include <QTest>
#include <QToolButton>
#include <QUrl>

#include <gtest/gtest.h>

#include <cstdlib>
#include <memory>

using namespace tabrix;

namespace {

// A main window over a scripted platform, its settings in a folder of its own.
struct Session {
    // The application object has to exist before a widget is built, and the settings folder has to
    // be in the environment before the form is constructed, so these steps cannot be reordered.
    // Two sessions given the same folder share their settings, as a program closed and started
    // again does.
    explicit Session(const TempFolder& config) {
        TestApplication();
        // The final 1 replaces the value an earlier session left. The environment belongs to the
        // whole process, so the folder stays in force after this session is destroyed.
        setenv("XDG_CONFIG_HOME", config.path().c_str(), 1);
        form = std::make_unique<TMainForm>(t.ws);
        // Messages recorded during construction are dropped, so a test that counts messages sees
        // those of its own actions.
        t.platform.messages.clear();
        form->show();
    }
    // Declared before the form because members are destroyed in reverse order: the form built on
    // t.ws goes first, while the workspace still stands.
    TestWorkspace t;
    std::unique_ptr<TMainForm> form;
};

// What opening a file left behind, for comparing two ways of opening it.
struct Outcome {
    std::vector<std::string> messages;
    std::array<std::string, 5> recentFiles;
    bool documentOpen;
    std::string name;
    std::vector<std::vector<std::string>> cells;
    // The comparison takes in each member, so a field added here is compared without further work
    // once OutcomeOf fills it.
    bool operator==(const Outcome&) const = default;
};

Outcome OutcomeOf(const Session& s) {
    // The values go to the fields of Outcome by position, so this list has to keep the order of
    // the declarations there.
    return {s.t.platform.MessageTexts(), s.t.ws.RecentFiles.Files, s.t.ws.document.IsOpen(),
            s.t.ws.document.Name(), TableCells(s.t.ws)};
}

// Each test gets its own two folders. One holds the settings and is handed to the sessions of that
// test, so a later session finds what an earlier one stored; the other holds the databases to
// open.
class DesktopTest : public ::testing::Test {
  protected:
    // Runs before each test body, so parts.pdb is on disk with two fields and two records by the
    // time a session opens it.
    DesktopTest() {
        WriteFileBytes(Database(),
                       PdbBuilder::Table({"Part", "Qty"}, {}, {{"Bolt", "5"}, {"Nut", "9"}})
                           .Name("Parts")
                           .Build());
    }
    std::string Database() const { return files.File("parts.pdb"); }

    // A session with an earlier table open, changed when `modified`.
    std::unique_ptr<Session> SessionWithTable(bool modified) {
        auto s = std::make_unique<Session>(config);
        FillTable(s->t.ws, {{"Old"}, {"kept"}});
        s->t.ws.document.SetName("Old");
        s->t.ws.document.SetOpen(true);
        // The flag is set explicitly both ways, so the starting state does not depend on what
        // filling and naming the table did to it.
        if (modified) {
            s->t.ws.document.MarkUnsaved();
        } else {
            s->t.ws.document.MarkSaved();
        }
        // A known first entry shows in the outcome whether an open put its file at the head of the
        // list or left the list as it was.
        s->t.ws.RecentFiles.Files[0] = "/earlier.pdb";
        return s;
    }

    TempFolder config;
    TempFolder files;
};

// Each case runs twice from the same starting state, once through File Open with a scripted dialog
// and once by path, and the two outcomes are compared with each other. That alone would also pass
// if both ways went wrong alike, so one case is checked against fixed values at the end.
TEST_F(DesktopTest, AFileByPathOpensExactlyAsFileOpenWithThatPath) {
    WriteFileBytes(files.File("memo.pdb"), PdbBuilder().Type("DATA").Build());
    struct Case {
        const char* what;
        std::string path;
        bool modified;
        int answer; // to the unsaved-changes question
    };
    const Case cases[] = {
        {"a Tabrix database", Database(), false, IDYES},
        {"over unsaved changes, dropped", Database(), true, IDYES},
        {"over unsaved changes, kept", Database(), true, IDNO},
        {"another Palm OS database", files.File("memo.pdb"), false, IDYES},
        {"a missing file", files.File("gone.pdb"), false, IDYES},
        {"a folder", files.path(), false, IDYES},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        auto byDialog = SessionWithTable(c.modified);
        // Both answers are queued before the action is triggered, because the questions come up
        // while trigger() is still running.
        byDialog->t.platform.answers = {c.answer};
        byDialog->t.platform.dialogAnswers = {{c.path}};
        byDialog->form->Action("Open1")->trigger();

        auto byPath = SessionWithTable(c.modified);
        byPath->t.platform.answers = {c.answer};
        // No dialog answer is queued for this session, and the check of dialogsShown below
        // confirms that a path never leads to a file dialog, not even for a missing file or a
        // folder.
        byPath->form->OpenFileByPath(QString::fromStdString(c.path));

        EXPECT_EQ(OutcomeOf(*byPath), OutcomeOf(*byDialog));
        EXPECT_TRUE(byPath->t.platform.dialogsShown.empty());
    }
    // The first case, spelled out.
    auto s = SessionWithTable(false);
    s->form->OpenFileByPath(QString::fromStdString(Database()));
    EXPECT_EQ(s->t.ws.document.Name(), "Parts");
    // Cell takes the column first and then the row, with the field names in row 0. Column 1, row 2
    // is therefore the first field of the second record, "Nut".
    EXPECT_EQ(s->t.ws.document.Grid().Cell(1, 2), "Nut");
    EXPECT_EQ(s->t.ws.RecentFiles.Files[0], Database());
    EXPECT_TRUE(s->form->Action("F1")->isVisible());
    // The model counts records without the row of field names, so parts.pdb gives 2.
    EXPECT_EQ(s->form->StringGrid()->model()->rowCount(), 2);
}

TEST_F(DesktopTest, ADroppedFileOpensAfterTheUnsavedChangesQuestion) {
    auto s = SessionWithTable(true);
    QMimeData data;
    // The web address comes first in the list, so the drop passes only if the window skips it and
    // goes on to the local file.
    data.setUrls({QUrl("https://example.org/remote.pdb"),
                  QUrl::fromLocalFile(QString::fromStdString(Database()))});
    QDragEnterEvent enter(QPoint(50, 50), Qt::CopyAction, &data, Qt::LeftButton, Qt::NoModifier);
    QApplication::sendEvent(s->form.get(), &enter);
    EXPECT_TRUE(enter.isAccepted());
    QDropEvent drop(QPointF(50, 50), Qt::CopyAction, &data, Qt::LeftButton, Qt::NoModifier);
    // The drop is accepted while no answer has been queued yet. The question must therefore come
    // up later from the event loop, after the drag has ended, and not inside the drop event.
    QApplication::sendEvent(s->form.get(), &drop);
    EXPECT_TRUE(drop.isAccepted());
    s->t.platform.answers = {IDYES};
    // Waiting runs the event loop, which is where the question is asked and the file opened; it
    // gives up after 5000 ms.
    EXPECT_TRUE(QTest::qWaitFor([&] { return s->t.ws.document.Name() == "Parts"; }, 5000));
    // Stops the test here if the count is wrong, since the next line reads the first message.
    ASSERT_EQ(s->t.platform.messages.size(), 1u);
    EXPECT_EQ(s->t.platform.messages[0].caption, "Information");
    EXPECT_EQ(s->t.ws.RecentFiles.Files[0], Database());

    // Text without a file is not taken.
    QMimeData text;
    text.setText("Bolt");
    QDragEnterEvent textEnter(QPoint(50, 50), Qt::CopyAction, &text, Qt::LeftButton,
                              Qt::NoModifier);
    QApplication::sendEvent(s->form.get(), &textEnter);
    EXPECT_FALSE(textEnter.isAccepted());
}

// Three sessions share one settings folder: the first is moved and closed, the second must come
// back to the same rectangle, and the third starts from a stored position far off the screen.
TEST_F(DesktopTest, TheWindowOpensWhereItWasClosedAndOnAScreen) {
    const QRect screen = QGuiApplication::primaryScreen()->availableGeometry();
    {
        // The inner block destroys this session before the settings are read, so the file is
        // examined after the window has both closed and gone.
        Session s(config);
        // The position is counted from the corner of the usable screen area, which need not be 0,
        // 0 when a panel takes up an edge.
        s.form->setGeometry(screen.x() + 40, screen.y() + 30, 500, 300);
        ASSERT_TRUE(s.form->close());
    }
    const std::string ini = ReadFileBytes(config.File("Tabrix-PC/Tabrix_PC.ini"));
    EXPECT_NE(ini.find("[Files]"), std::string::npos);
    EXPECT_NE(ini.find("[Window]"), std::string::npos);
    {
        Session s(config);
        EXPECT_EQ(s.form->geometry(), QRect(screen.x() + 40, screen.y() + 30, 500, 300));
    }
    // A screen that is gone: the window comes back onto one.
    SaveWindowPlacement({-9000, -9000, 500, 300, false}, SettingsFilePath());
    // The placement above went into the right file because the environment still names the folder
    // set by the earlier sessions. This session reads it when it starts.
    Session s(config);
    // The whole rectangle must lie inside the usable area; a window that merely overlaps the
    // screen fails.
    EXPECT_TRUE(screen.contains(s.form->geometry())) << s.form->geometry().x();
}

TEST(DesktopEntry, NamesTheWindowsClassAndTheDesktopId) {
    const char* root = std::getenv("TABRIX_SOURCE_DIR");
    const std::string entry =
        ReadFileBytes(std::string(root ? root : ".") + "/data/" + DesktopFileName + ".desktop");
    ASSERT_FALSE(entry.empty());
    // The line breaks on both sides make this a match of the complete line, so a class name that
    // merely begins with the application name does not pass.
    EXPECT_NE(entry.find(std::string("\nStartupWMClass=") + ApplicationName + "\n"),
              std::string::npos)
        << entry;
    // Software centres show the home page, the developer and the screenshots.
    const std::string metainfo = ReadFileBytes(std::string(root ? root : ".") + "/data/" +
                                               DesktopFileName + ".metainfo.xml");
    // The image tag is searched without its closing bracket, so further attributes may follow the
    // type.
    for (const char* needed : {"<url type=\"homepage\">https://", "<developer_name>",
                               "<screenshot type=\"default\">", "<image type=\"source\""}) {
        EXPECT_NE(metainfo.find(needed), std::string::npos) << needed;
    }
}

TEST(CommandLine, HelpVersionFileAndUsageErrors) {
    struct Case {
        QStringList arguments;
        // Without a value the program goes on to start; with one it is to end with that code after
        // printing the output.
        std::optional<int> exitCode;
        bool toStdout;
        QString file;
        const char* output; // a part of what is printed
    };
    const Case cases[] = {
        {{"tabrix-pc"}, std::nullopt, false, "", ""},
        {{"tabrix-pc", "parts.pdb"}, std::nullopt, false, "parts.pdb", ""},
        {{"tabrix-pc", "--", "-odd.pdb"}, std::nullopt, false, "-odd.pdb", ""},
        {{"tabrix-pc", "--help"}, 0, true, "", "Usage: tabrix-pc [options] [file]"},
        {{"tabrix-pc", "-h"}, 0, true, "", "--version"},
        {{"tabrix-pc", "--version"}, 0, true, "", "tabrix-pc " TABRIX_VERSION "\n"},
        {{"tabrix-pc", "-V"}, 0, true, "", "tabrix-pc " TABRIX_VERSION "\n"},
        {{"tabrix-pc", "--bogus"}, 2, false, "", "Unknown option 'bogus'"},
        {{"tabrix-pc", "a.pdb", "b.pdb"}, 2, false, "", "Usage: tabrix-pc"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.arguments.join(' ').toStdString());
        // The first argument is the program's own name, as in argv, and must not be taken for the
        // file.
        const StartupRequest request = ParseCommandLine(c.arguments);
        EXPECT_EQ(request.exitCode, c.exitCode);
        // The stream and the text are compared only when the program is to end. The file is
        // compared in each case, so two file names give a usage error and no file at all.
        if (c.exitCode) {
            EXPECT_EQ(request.toStdout, c.toStdout);
            EXPECT_TRUE(request.output.contains(c.output)) << request.output.toStdString();
        }
        EXPECT_EQ(request.file, c.file);
    }
}

TEST(CommandLine, QtsOwnOptionsAreLeftToQt) {
    // Read before the application exists, so that a usage error needs no display.
    EXPECT_EQ(WithoutQtOptions({"tabrix-pc", "-platform", "offscreen", "-reverse", "--style=Fusion",
                                "parts.pdb", "-session", "s1"}),
              QStringList({"tabrix-pc", "parts.pdb"}));
    // An unknown option stays in the list so that the parser can report it, and nothing after "--"
    // is removed, because "-style" is a file name there.
    EXPECT_EQ(WithoutQtOptions({"tabrix-pc", "--bogus", "--", "-style"}),
              QStringList({"tabrix-pc", "--bogus", "--", "-style"}));
}

// How far apart two colours are in brightness (0 ... 255).
int Contrast(QColor a, QColor b) {
    // Colours are reduced to their grey values first. Text of 230, 230, 230 on a base of 30, 30,
    // 30 gives 200, and white on the highlight 38, 79, 120 gives 255 - 71 = 184, both above the
    // 150 the tests ask for.
    return std::abs(qGray(a.rgb()) - qGray(b.rgb()));
}

// The largest contrast of a pixel of `image` inside `rect` to `background`.
int StrongestContrast(const QImage& image, const QRect& rect, QColor background) {
    // The maximum is taken and not an average, because letters and lines cover few of the pixels.
    // An empty rectangle gives 0 and so fails a readability check.
    int strongest = 0;
    for (int y = rect.top(); y <= rect.bottom(); ++y) {
        for (int x = rect.left(); x <= rect.right(); ++x) {
            const QColor pixel = image.pixelColor(x, y);
            // Mostly transparent pixels are passed over: an icon's clear background may be stored
            // as black and would otherwise count as a strong contrast on a light tool bar.
            if (pixel.alpha() > 200) {
                strongest = std::max(strongest, Contrast(pixel, background));
            }
        }
    }
    return strongest;
}

// Window, base, button and highlight all differ, so an exact pixel comparison tells which role was
// painted. Each colour is set for active, inactive and disabled widgets alike, so the checks do
// not depend on which window is active.
QPalette DarkPalette() {
    QPalette dark;
    dark.setColor(QPalette::Window, QColor(45, 45, 48));
    dark.setColor(QPalette::WindowText, QColor(230, 230, 230));
    dark.setColor(QPalette::Base, QColor(30, 30, 30));
    dark.setColor(QPalette::Text, QColor(230, 230, 230));
    dark.setColor(QPalette::Button, QColor(60, 60, 64));
    dark.setColor(QPalette::ButtonText, QColor(230, 230, 230));
    dark.setColor(QPalette::Highlight, QColor(38, 79, 120));
    dark.setColor(QPalette::HighlightedText, QColor(255, 255, 255));
    dark.setColor(QPalette::Mid, QColor(80, 80, 80));
    return dark;
}

TEST_F(DesktopTest, UnderADarkPaletteEveryCellAndToolPictureIsReadable) {
    TestApplication();
    // The palette belongs to the application, which later tests use too, so the old one is kept
    // and put back once the session is gone.
    const QPalette light = QApplication::palette();
    QApplication::setPalette(DarkPalette());
    {
        auto s = SessionWithTable(false);
        s->form->resize(562, 395);
        s->form->OpenFileByPath(QString::fromStdString(Database()));
        ASSERT_TRUE(s->t.ws.document.IsOpen());
        // The cursor on [1, 1] makes "Bolt" the selected cell and leaves the second field and
        // second record as the plain ones compared below.
        s->t.ws.document.Grid().SetCol(1);
        s->t.ws.document.Grid().SetRow(1);
        QApplication::processEvents();
        StringGridView* grid = s->form->StringGrid();
        const QPalette dark = DarkPalette();

        // Data cells: a plain one on the window colour, the current one selected.
        const QImage cells = grid->viewport()->grab().toImage();
        const QAbstractItemModel* model = grid->model();
        const QRect plain = grid->visualRect(model->index(1, 1)); // "9"
        // Sampled near the right edge, where the short text does not reach, so the pixel shows the
        // background.
        EXPECT_EQ(cells.pixelColor(plain.right() - 2, plain.center().y()),
                  dark.color(QPalette::Base));
        EXPECT_GT(StrongestContrast(cells, plain, dark.color(QPalette::Base)), 150);
        const QRect selected = grid->visualRect(model->index(0, 0)); // "Bolt"
        EXPECT_EQ(cells.pixelColor(selected.right() - 2, selected.center().y()),
                  dark.color(QPalette::Highlight));
        EXPECT_GT(StrongestContrast(cells, selected, dark.color(QPalette::Highlight)), 150);
        // Right of the last field and below the last record the grid is dark as well.
        const QRect last = grid->visualRect(model->index(1, 1));
        EXPECT_EQ(cells.pixelColor(last.right() + 10, last.center().y()),
                  dark.color(QPalette::Base));
        EXPECT_EQ(cells.pixelColor(last.center().x(), last.bottom() + 10),
                  dark.color(QPalette::Base));

        // Field names: the current column's in the cursor blue, the others on the button face.
        QHeaderView* header = grid->horizontalHeader();
        const QImage names = header->grab().toImage();
        const auto section = [&](int column) {
            const int x = header->sectionViewportPosition(column);
            // Leaves out two pixels on each side of the section. A section 100 wide at x = 0 gives
            // columns 2 to 97, so its top right corner is a background pixel inside the edges.
            return QRect(x + 2, 2, header->sectionSize(column) - 4, header->height() - 4);
        };
        EXPECT_EQ(names.pixelColor(section(0).right(), section(0).top()), QColor(0, 112, 192));
        EXPECT_EQ(names.pixelColor(section(1).right(), section(1).top()),
                  dark.color(QPalette::Button));
        EXPECT_GT(StrongestContrast(names, section(1), dark.color(QPalette::Button)), 150);

        // The corner cell on the button face too, as the other fixed cells away from the cursor.
        auto* corner = grid->findChild<QAbstractButton*>(QString(), Qt::FindDirectChildrenOnly);
        ASSERT_NE(corner, nullptr);
        const QImage cornerImage = corner->grab().toImage();
        for (const QPoint at : {QPoint(cornerImage.width() / 2, cornerImage.height() / 2),
                                QPoint(3, 3), QPoint(cornerImage.width() - 3, 3)}) {
            EXPECT_EQ(cornerImage.pixelColor(at), dark.color(QPalette::Button))
                << at.x() << "," << at.y();
        }

        // Tool pictures on the dark tool bar.
        for (const char* name : {"B_Cut1", "B_Sort_normal", "B_Find1", "B_New"}) {
            const QImage picture = s->form->Button(name)->icon().pixmap(16, 16).toImage();
            EXPECT_GT(StrongestContrast(picture, picture.rect(), dark.color(QPalette::Window)), 150)
                << name;
        }
        // TABRIX_SCREENSHOT_DIR=docs keeps the picture the README shows.
        if (const char* folder = std::getenv("TABRIX_SCREENSHOT_DIR")) {
            s->form->Timer1Timer();
            s->form->grab().save(QString(folder) + "/screenshot-dark.png");
        }
    }
    QApplication::setPalette(light);
    // And on a light tool bar the same pictures show in dark lines.
    for (const char* name : {"B_Cut1", "B_Sort_normal"}) {
        // The icon is made from the saved palette directly, without a window. Its lines must now
        // be dark, where the same names gave light lines above.
        const QImage picture = ToolIcon(name, light).pixmap(16, 16).toImage();
        EXPECT_GT(StrongestContrast(picture, picture.rect(), light.color(QPalette::Window)), 150)
            << name;
    }
}

// The colours come from a style sheet here and not from the palette. With both taken from the
// sheet, the grey values are 224 for text and 32 for the background, a contrast of 192.
TEST_F(DesktopTest, UnderADarkStyleSheetFieldNamesAndRecordNumbersStayReadable) {
    TestApplication();
    const QString sheet = qApp->styleSheet();
    qApp->setStyleSheet("QWidget { background-color: #202020; color: #e0e0e0; }");
    {
        auto s = SessionWithTable(false);
        s->form->resize(562, 395);
        s->form->OpenFileByPath(QString::fromStdString(Database()));
        ASSERT_TRUE(s->t.ws.document.IsOpen());
        s->t.ws.document.Grid().SetCol(1);
        s->t.ws.document.Grid().SetRow(1);
        QApplication::processEvents();
        StringGridView* grid = s->form->StringGrid();
        // A field name and a record number away from the cursor: the text stands out from
        // the cell's face, whichever colours the style sheet left them.
        for (QHeaderView* header : {grid->horizontalHeader(), grid->verticalHeader()}) {
            const QImage image = header->grab().toImage();
            const bool horizontal = header->orientation() == Qt::Horizontal;
            // Section 1 is the second field or the second record, while the cursor stands on [1,
            // 1] and so marks section 0 in both headers.
            const int at = header->sectionViewportPosition(1);
            const QRect cell =
                horizontal ? QRect(at + 2, 2, header->sectionSize(1) - 4, header->height() - 4)
                           : QRect(2, at + 2, header->width() - 4, header->sectionSize(1) - 4);
            // The cell's own background is read from the image, so the check holds for whatever
            // face colour is painted and judges only how the text stands out from it.
            const QColor face = image.pixelColor(cell.right(), cell.top());
            EXPECT_GT(StrongestContrast(image, cell, face), 150)
                << (horizontal ? "names" : "numbers");
        }
    }
    qApp->setStyleSheet(sheet);
}

TEST_F(DesktopTest, AThemeSwitchedWhileRunningRecoloursTheGrid) {
    TestApplication();
    const QPalette light = QApplication::palette();
    {
        auto s = SessionWithTable(false);
        s->form->resize(562, 395);
        s->form->OpenFileByPath(QString::fromStdString(Database()));
        ASSERT_TRUE(s->t.ws.document.IsOpen());
        // The palette changes after the window and table are up, unlike in the dark palette test
        // above, so colours fixed when the grid was built would show here.
        QApplication::setPalette(DarkPalette());
        // Lets the widgets handle the palette change before they are grabbed.
        QApplication::processEvents();
        StringGridView* grid = s->form->StringGrid();
        const QPalette dark = DarkPalette();
        const QImage cells = grid->viewport()->grab().toImage();
        const QRect last = grid->visualRect(grid->model()->index(1, 1));
        EXPECT_EQ(cells.pixelColor(last.right() + 10, last.center().y()),
                  dark.color(QPalette::Base));
        QHeaderView* header = grid->horizontalHeader();
        const QImage names = header->grab().toImage();
        const int x = header->sectionViewportPosition(1);
        EXPECT_EQ(names.pixelColor(x + header->sectionSize(1) - 3, 2),
                  dark.color(QPalette::Button));
        // Ten pixels past the last field name lies the empty part of the header, which follows the
        // base colour and not the button face.
        EXPECT_EQ(names.pixelColor(x + header->sectionSize(1) + 10, 4), dark.color(QPalette::Base));
    }
    QApplication::setPalette(light);
}

} // namespace
