// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "app/Workspace.h"
#include "platform/NullPlatform.h"

#include <deque>
#include <optional>
#include <string>
#include <vector>

using namespace tabrix;

// A platform double for tests: it records every message box, beep and cursor change and
// answers message boxes and file dialogs from scripts the test fills in.
class ScriptedPlatform : public NullPlatform {
  public:
    struct Message {
        std::string text;
        std::string caption;
        unsigned flags;
        MessageOwner owner;
        std::string details; // of ShowWithDetails
    };
    struct DialogShown {
        FileDialogKind kind;
        FileDialogState state; // as it was when the dialog opened
    };
    struct DialogAnswer {
        std::string path;    // empty: the user cancels
        int filterIndex = 0; // 0: keep the dialog's index
    };

    // Message boxes: answers are taken in order; with none left, IDOK or IDYES.
    std::deque<int> answers;
    std::vector<Message> messages;
    // The texts of the message boxes shown, in order.
    std::vector<std::string> MessageTexts() const;
    int Show(std::string_view text, std::string_view caption, unsigned flags,
             MessageOwner owner) override;
    void ShowWithDetails(std::string_view text, std::string_view caption, unsigned flags,
                         std::string_view details) override;
    // Recorded as a message with the flag MB_YESNOCANCEL and the button names in `details`
    // ("yes|no"); answered from `answers` too, else IDYES.
    int Ask(std::string_view text, std::string_view caption, unsigned flags, std::string_view yes,
            std::string_view no) override;

    // File dialogs: answers are taken in order; with none left, the dialog is cancelled.
    std::deque<DialogAnswer> dialogAnswers;
    std::vector<DialogShown> dialogsShown;
    bool Execute(FileDialogKind kind, FileDialogState& dialog) override;

    bool hourglass = false;
    int hourglassChanges = 0;
    void SetHourglass(bool on) override;
    bool Hourglass() const override { return hourglass; }

    int beeps = 0;
    void Beep() override { ++beeps; }

    std::optional<std::string> clipboardText; // nothing: the clipboard holds no text
    bool HasText() const override { return clipboardText.has_value(); }
    // The bytes as the table holds them, whatever its code page.
    std::string Text(CodePage) const override { return clipboardText.value_or(""); }
    void SetText(std::string_view text, CodePage) override { clipboardText = std::string(text); }
    // Characters the clipboard text is to have lost on its way to Windows-1252.
    std::size_t clipboardLost = 0;
    AnsiConversion CountedText(CodePage page) const override {
        AnsiConversion text;
        text.text = Text(page);
        text.lost = clipboardLost;
        return text;
    }

    char decimalSeparator = '.';
    char DecimalSeparator() const override { return decimalSeparator; }
    std::string FormatShortDate(TDateTime date) const override;
    const char* shortDateFormat = "%04d-%02d-%02d"; // printf of year, month and day

    TDateTime now = 36526.5; // 2000-01-01 12:00
    TDateTime Now() const override { return now; }
};

// A document shell that records the document state.
class RecordingShell : public DocumentShell {
  public:
    std::vector<bool> states;
    int menuRebuilds = 0;
    void DocumentStateChanged(bool open) override { states.push_back(open); }
    void RebuildRecentFilesMenu() override { ++menuRebuilds; }
};

// A workspace over a scripted platform, with a recording shell.
struct TestWorkspace {
    ScriptedPlatform platform;
    RecordingShell shell;
    Workspace ws{platform.platform};
    TestWorkspace() { ws.shell = &shell; }
};

// Fills the grid with a table: `rows[0]` are the field names, the rest the records.
void FillTable(Workspace& ws, const std::vector<std::vector<std::string>>& rows);
// The table's cells (header row included, number column left out), for comparisons.
std::vector<std::vector<std::string>> TableCells(const Workspace& ws);

// A fresh empty folder under the system's temporary folder, removed with the object.
class TempFolder {
  public:
    TempFolder();
    ~TempFolder();
    const std::string& path() const { return path_; }
    std::string File(const std::string& name) const { return path_ + "/" + name; }

  private:
    std::string path_;
};

std::string ReadFileBytes(const std::string& path);
void WriteFileBytes(const std::string& path, const std::string& bytes);
