// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/LanguageSetting.h"
#include "app/SettingsFile.h"
#include "app/ui/TMainForm.h"
#include "editing/BlockText.h"
#include "editing/commands/ReplaceCommand.h"
#include "editing/ui/TFindForm.h"
#include "platform/CommandTexts.h"
#include "platform/MessageText.h"
#include "platform/Texts.h"
#include "platform/TextsApp.h"
#include "platform/TextsEditing.h"
#include "platform/TextsSync.h"
#include "platform/qt/QtPlatform.h"
#include "platform/qt/QtText.h"
#include "platform/qt/QtTranslations.h"
#include "support/QtTestApp.h"
#include "support/RunProgram.h"
#include "support/ScriptedPlatform.h"

#include <QAbstractButton>
#include <QAction>
#include <QLabel>
#include <QMenuBar>
#include <QMessageBox>
#include <QPushButton>
#include <QToolButton>

#include <gtest/gtest.h>

#include <clocale>
#include <cstdlib>
#include <functional>
#include <memory>
#include <string>

using namespace tabrix;

namespace {

// The folder of the test's own German (tabrix-pc_de.ts beside this file, made by lrelease).
QStringList TestTranslations() {
    const char* folder = std::getenv("TABRIX_TEST_TRANSLATIONS");
    return {folder != nullptr ? QString::fromLocal8Bit(folder) : QString()};
}

// What a message box showed: its title, text and button captions.
struct BoxSeen {
    QString title;
    QString text;
    QStringList buttons;
    QString details;
};

// Message boxes that the script answers until `shown` points at Qt's own.
class SwitchedBoxes : public MessageBoxes {
  public:
    explicit SwitchedBoxes(MessageBoxes& first) : shown(&first) {}
    int Show(std::string_view text, std::string_view caption, unsigned flags,
             MessageOwner owner) override {
        return shown->Show(text, caption, flags, owner);
    }
    MessageBoxes* shown;
};

// The main window over a workspace whose message boxes are Qt's own, as in the program,
// once the notices of its start have passed.
struct Window {
    QtPlatform qt;
    ScriptedPlatform scripted;
    SwitchedBoxes boxes{scripted};
    Platform services{boxes, scripted, scripted, scripted, scripted, scripted, scripted};
    Workspace ws{services};
    std::unique_ptr<TMainForm> form;

    Window() {
        form = std::make_unique<TMainForm>(ws);
        qt.SetMainWindow(form.get());
        boxes.shown = &qt;
    }

    QStringList MenuTitles() const {
        QStringList titles;
        for (QAction* menu : form->menuBar()->actions()) {
            titles << menu->text();
        }
        return titles;
    }

    // Shows `text` as the program would and reads the box before closing it.
    BoxSeen Show(std::string_view text, std::string_view caption, unsigned flags) {
        return Read([&] { qt.Show(text, caption, flags, MessageOwner::Application); });
    }
    BoxSeen Show(const Sentence& text) {
        return Read(
            [&] { qt.ShowSentence(text, CaptionInformation, MB_OK, MessageOwner::Application); });
    }
    BoxSeen Show(const std::vector<Sentence>& texts) {
        return Read(
            [&] { qt.ShowSentences(texts, CaptionInformation, MB_OK, MessageOwner::Application); });
    }
    BoxSeen ShowWithDetails(const Sentence& details) {
        return Read([&] {
            qt.ShowWithDetailsSentence(ReadyForHotsyncText, ApplicationTitle, MB_OK, details);
        });
    }
    BoxSeen Ask(const Sentence& text) {
        return Read(
            [&] { qt.AskSentence(text, ApplicationTitle, MB_ICONQUESTION, TextYes, TextNo); });
    }

  private:
    // Reads the message box `show` shows, and closes it.
    BoxSeen Read(const std::function<void()>& show) {
        BoxSeen seen;
        WhenModalOpens([&seen](QWidget* modal) {
            auto* box = qobject_cast<QMessageBox*>(modal);
            ASSERT_NE(box, nullptr);
            seen.title = box->windowTitle();
            seen.text = box->text();
            seen.details = box->detailedText();
            for (QAbstractButton* button : box->buttons()) {
                seen.buttons << button->text();
            }
            box->done(QMessageBox::No);
        });
        show();
        return seen;
    }
};

// The process speaks German from here on: a German locale generated for the test (into a
// folder of its own, as the system may have none), LANG naming it.
class Translations : public ::testing::Test {
  protected:
    static void SetUpTestSuite() {
        locales = new TempFolder;
        const ProgramRun made =
            RunProgram("localedef", {"-i", "de_DE", "-f", "UTF-8", locales->File("de_DE.UTF-8")});
        ASSERT_EQ(made.exitCode, 0) << made.err;
        setenv("LOCPATH", locales->path().c_str(), 1);
        for (const char* name : {"LC_ALL", "LC_MESSAGES", "LANGUAGE"}) {
            unsetenv(name);
        }
        setenv("LANG", "de_DE.UTF-8", 1);
        // Made now, so that the application reads the German locale.
        TestApplication();
        ASSERT_NE(std::string(std::setlocale(LC_MESSAGES, nullptr)).find("de_DE"),
                  std::string::npos);
    }

    void SetUp() override {
        RemoveTranslations();
        setenv("XDG_CONFIG_HOME", config.path().c_str(), 1);
        setenv("LANG", "de_DE.UTF-8", 1);
        unsetenv("LANGUAGE");
    }
    void TearDown() override { RemoveTranslations(); }

    static TempFolder* locales;
    TempFolder config;
};

TempFolder* Translations::locales = nullptr;

TEST_F(Translations, UnderAGermanLocaleTheMenusDialogsAndMessagesAreGerman) {
    ASSERT_FALSE(InstallTranslations(QString(), TestTranslations()).isEmpty());
    Window w;
    EXPECT_EQ(w.MenuTitles().mid(0, 2), QStringList({"&Datei", "&Bearbeiten"}));
    EXPECT_EQ(w.form->Action("New1")->text(), "&Neu...");
    EXPECT_EQ(w.form->Button("B_New")->accessibleName(), "Neu");
    EXPECT_EQ(w.form->Button("B_New")->toolTip(), "Neu");

    TFindForm find(w.ws);
    EXPECT_EQ(find.windowTitle(), "Suchen");
    EXPECT_EQ(find.B_FindNext->text(), "&Weitersuchen");

    const BoxSeen notFound = w.Show(SearchTextNotFoundText, CaptionFindError, MB_OK);
    EXPECT_EQ(notFound.title, "Suchfehler");
    EXPECT_EQ(notFound.text, "Suchtext nicht gefunden.");
    // The \xB4 of the English is no obstacle to finding the translation.
    EXPECT_EQ(w.Show(LastRow, CaptionInformation, MB_ICONERROR).text,
              "Die erste Zeile lässt sich nicht löschen!");
    // Qt's own buttons speak the same language.
    const BoxSeen question = w.Show(ConfirmRow, CaptionConfirm, MB_ICONQUESTION | MB_YESNO);
    EXPECT_EQ(question.title, "Bestätigen");
    EXPECT_EQ(question.text, "Die markierte Zeile wirklich löschen?");
    EXPECT_TRUE(question.buttons.contains("&Ja")) << question.buttons.join('|').toStdString();
    EXPECT_TRUE(question.buttons.contains("&Nein")) << question.buttons.join('|').toStdString();
}

TEST_F(Translations, AMessageOfPiecesIsTranslatedAsOneSentence) {
    ASSERT_FALSE(InstallTranslations(QString(), TestTranslations()).isEmpty());
    Window w;
    struct Case {
        Sentence sentence;
        const char* german;
    };
    const CodePage cyrillic = *CodePage::Named("windows-1251");
    const Case cases[] = {
        // The English words one cell its own way; German takes its plural forms.
        {ReplacedCellsSentence(1), "1 Zelle wurde geändert."},
        {ReplacedCellsSentence(3), "3 Zellen wurden geändert."},
        // Numbers in the locale's format.
        {ReplacedCellsSentence(12000), "12.000 Zellen wurden geändert."},
        // A table's name in its own code page and paths keep their encodings in the pieces.
        {MakeSentence(TextNoCopyOfWasFoundIn, {TableTextInMessage("\xCA\xE0\xF2", cyrillic),
                                               "\r" + PathInMessage("/home/\xC3\xA9")}),
         "Keine Kopie von „Кат“ vom Handheld fand sich in:\n/home/é"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.sentence.text);
        EXPECT_EQ(w.Show(c.sentence).text, QString::fromUtf8(c.german));
    }
    // Details (UTF-8 in English) take their translation too, a name in its own encoding.
    Sentence details = MakeSentence(TextTabrixPCSHotSyncInstallsIt, {"J\xF6rg"});
    details.text = FillPlaces(TextTabrixPCSHotSyncInstallsIt, {"J\xC3\xB6rg"});
    EXPECT_EQ(w.ShowWithDetails(details).details,
              QString::fromUtf8("Die HotSync von Tabrix-PC installiert sie beim nächsten Abgleich "
                                "von Jörg (Datei > HotSync... oder tabrix hotsync --user)."));
    const BoxSeen question = w.Ask(MakeSentence(TextAFilterHidesExportOnly, {49000, 50000, 1000}));
    EXPECT_EQ(question.text,
              QString::fromUtf8("Ein Filter verbirgt 49.000 von 50.000 "
                                "Datensätzen.\nNur die 1.000 gezeigten exportieren?"));
    EXPECT_TRUE(question.buttons.contains("&Ja")) << question.buttons.join('|').toStdString();
}

TEST_F(Translations, AMessageOfSeveralCountsIsTranslatedPartByPart) {
    ASSERT_FALSE(InstallTranslations(QString(), TestTranslations()).isEmpty());
    Window w;
    // A paste of three fields from the last one of three: each part takes its own plural.
    TStringGrid grid;
    grid.SetColCount(4);
    grid.SetRowCount(2);
    const BlockPastePlan plan = PlanBlockPaste(grid, ParseBlockText("a\tb\tc"), 3, 1);
    ASSERT_TRUE(plan.refused);
    EXPECT_EQ(w.Show(plan.sentences).text,
              QString::fromUtf8("Der Text hat 3 Felder, die Tabelle ab dem aktuellen Feld nur 1: "
                                "2 Felder gingen verloren. Nichts wurde eingefügt."));
}

TEST_F(Translations, ATextWithoutTranslationStaysTheProgramsEnglish) {
    ASSERT_FALSE(InstallTranslations(QString(), TestTranslations()).isEmpty());
    Window w;
    EXPECT_EQ(w.form->Action("Open1")->text(), "&Open...");
    EXPECT_EQ(FromQString(w.Show(TooManyRecords, CaptionInformation, MB_ICONERROR).text),
              TooManyRecords);
}

TEST_F(Translations, TheCLocaleKeepsTheProgramsEnglishByteForByte) {
    struct Case {
        const char* lang;
        const char* language; // LANGUAGE, which the C locale overrides
    };
    for (const Case& c : {Case{"C.UTF-8", "de"}, Case{"C", "de:fr"}, Case{"POSIX", ""}}) {
        SCOPED_TRACE(c.lang);
        setenv("LANG", c.lang, 1);
        setenv("LANGUAGE", c.language, 1);
        EXPECT_TRUE(InstallTranslations(QString(), TestTranslations()).isEmpty());
        Window w;
        EXPECT_EQ(w.MenuTitles().mid(0, 2), QStringList({"&File", "&Edit"}));
        EXPECT_EQ(FromQString(w.form->Action("New1")->text()), NewCaption);
        TFindForm find(w.ws);
        EXPECT_EQ(FromQString(find.windowTitle()), TextFind);
        const BoxSeen box = w.Show(LastRow, CaptionInformation, MB_ICONERROR);
        EXPECT_EQ(FromQString(box.text), LastRow);
        EXPECT_EQ(box.text, QString::fromUtf8("You can\u00B4t delete the first row!"));
        EXPECT_EQ(FromQString(box.title), CaptionInformation);
        // Sentences show their English text, counts and pieces as the program wrote them.
        for (const Sentence& sentence :
             {ReplacedCellsSentence(1), ReplacedCellsSentence(12000),
              MakeSentence(TextAFilterHidesExportOnly, {49000, 50000, 1000}),
              MakeSentence(TextNoCopyOfWasFoundIn,
                           {TableTextInMessage("\xCA\xE0\xF2", *CodePage::Named("windows-1251")),
                            "\r/x"})}) {
            // (The box breaks its lines at the CR.)
            EXPECT_EQ(w.Show(sentence).text,
                      QString::fromStdString(MessageToUtf8(sentence.text)).replace('\r', '\n'));
        }
        EXPECT_EQ(w.Show(ReplacedCellsSentence(1)).text, "1 cell was changed.");
        Sentence details = MakeSentence(TextTabrixPCSHotSyncInstallsIt, {"J\xF6rg"});
        details.text = FillPlaces(TextTabrixPCSHotSyncInstallsIt, {"J\xC3\xB6rg"});
        EXPECT_EQ(w.ShowWithDetails(details).details.toStdString(), details.text);
        EXPECT_EQ(w.Show(ReplacedCellsSentence(12000)).text, "12000 cells were changed.");
    }
}

TEST_F(Translations, TheSettingsChoiceOverridesTheLocale) {
    const std::string ini = config.File("Tabrix_PC.ini");
    EXPECT_EQ(ReadLanguageSetting(ini), "");
    ASSERT_TRUE(WriteProfileString(ini, "Language", "Language", "default"));
    EXPECT_EQ(ReadLanguageSetting(ini), "");
    ASSERT_TRUE(WriteProfileString(ini, "Language", "Language", "de"));
    EXPECT_EQ(ReadLanguageSetting(ini), "de");

    setenv("LANG", "C.UTF-8", 1);
    EXPECT_FALSE(
        InstallTranslations(QString::fromStdString(ReadLanguageSetting(ini)), TestTranslations())
            .isEmpty());
    EXPECT_EQ(Window().MenuTitles().first(), "&Datei");
    // A language without a translation leaves the English.
    EXPECT_TRUE(InstallTranslations("sv", TestTranslations()).isEmpty());
    EXPECT_EQ(Window().MenuTitles().first(), "&File");
}

TEST_F(Translations, AreLookedForBesideTheProgramThenWhereThePackagePutsThem) {
    EXPECT_EQ(TranslationFolders("/opt/x/bin"),
              QStringList({"/opt/x/bin/translations", "/opt/x/share/tabrix-pc/translations",
                           "/usr/share/tabrix-pc/translations"}));
    EXPECT_EQ(TranslationFolders("/usr/bin"),
              QStringList({"/usr/bin/translations", "/usr/share/tabrix-pc/translations"}));
}

} // namespace
