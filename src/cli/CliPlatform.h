#pragma once

#include "app/Workspace.h"
#include "platform/Platform.h"

#include <string>

// The platform of the command-line tool: message boxes go to standard error in UTF-8,
// dialogs are never shown (every path comes from the command line), the cursor and the
// beep do nothing.
class CliPlatform : public MessageBoxes,
                    public ScreenCursor,
                    public Sound,
                    public FileDialogs,
                    public Clipboard,
                    public Locale,
                    public Clock {
  public:
    CliPlatform();

    int Show(std::string_view text, std::string_view caption, unsigned flags,
             MessageOwner owner) override;
    // A file dialog answers with the path the command was given, once.
    bool Execute(FileDialogKind kind, FileDialogState& dialog) override;
    void SetHourglass(bool) override {}
    bool Hourglass() const override { return false; }
    void Beep() override {}
    bool HasText() const override { return false; }
    std::string Text() const override { return {}; }
    void SetText(std::string_view) override {}
    char DecimalSeparator() const override;
    std::string FormatShortDate(TDateTime date) const override;
    TDateTime Now() const override;

    // The answer of the next file dialog, and the filter it picks (0 keeps the dialog's).
    std::string nextDialogPath;
    int nextDialogFilter = 0;
    // How many message boxes were shown: a command fails when its operation showed one.
    int messagesShown = 0;

    Platform platform;
};

// A shell for the command-line tool: it only remembers whether a document is open.
class CliShell : public DocumentShell {
  public:
    bool open = false;
    void DocumentStateChanged(bool isOpen) override { open = isOpen; }
};
