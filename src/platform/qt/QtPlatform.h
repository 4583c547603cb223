// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "platform/Platform.h"

#include <QString>

#include <string>
#include <utility>
#include <vector>

class QWidget;

namespace tabrix {

// The platform services on Qt: QMessageBox, QFileDialog, the application's override cursor,
// the clipboard, QLocale and the system clock.
class QtPlatform : public MessageBoxes,
                   public ScreenCursor,
                   public Sound,
                   public FileDialogs,
                   public Clipboard,
                   public Locale,
                   public Clock {
  public:
    QtPlatform();

    // The window that owns the application's message boxes and dialogs.
    void SetMainWindow(QWidget* window) { mainWindow_ = window; }
    // Folders the open dialogs list in their side bar, after the usual places, each while it
    // exists (the sync tools' backup folders, which hold the handheld's copies).
    void SetSidebarFolders(std::vector<std::string> folders) {
        sidebarFolders_ = std::move(folders);
    }

    int Show(std::string_view text, std::string_view caption, unsigned flags,
             MessageOwner owner) override;
    void ShowWithDetails(std::string_view text, std::string_view caption, unsigned flags,
                         std::string_view details) override;
    int Ask(std::string_view text, std::string_view caption, unsigned flags, std::string_view yes,
            std::string_view no) override;
    void ShowWithDetailsSentence(std::string_view text, std::string_view caption, unsigned flags,
                                 const Sentence& details) override;
    int ShowSentence(const Sentence& text, std::string_view caption, unsigned flags,
                     MessageOwner owner) override;
    int ShowSentences(const std::vector<Sentence>& texts, std::string_view caption, unsigned flags,
                      MessageOwner owner) override;
    int AskSentence(const Sentence& text, std::string_view caption, unsigned flags,
                    std::string_view yes, std::string_view no) override;
    bool Execute(FileDialogKind kind, FileDialogState& dialog) override;
    void SetHourglass(bool on) override;
    bool Hourglass() const override { return hourglass_; }
    void Beep() override;
    bool HasText() const override;
    std::string Text(CodePage page) const override;
    void SetText(std::string_view text, CodePage page) override;
    AnsiConversion CountedText(CodePage page) const override;
    char DecimalSeparator() const override;
    std::string FormatShortDate(TDateTime date) const override;
    TDateTime Now() const override;

    Platform platform;

  private:
    // The boxes, with the text in the user's language already.
    int ShowBox(QString body, std::string_view caption, unsigned flags, MessageOwner owner,
                const QString& details);
    int AskBox(QString body, std::string_view caption, unsigned flags, std::string_view yes,
               std::string_view no);

    QWidget* mainWindow_ = nullptr;
    std::vector<std::string> sidebarFolders_;
    bool hourglass_ = false;
};

// Turns a filter string "description|pattern|..." into Qt's "description (patterns);;...".
// Patterns match regardless of letter case: files copied from the handheld's desktop
// software often carry upper-case extensions such as ".PDB".
QString QtFilterString(const std::string& filter);

} // namespace tabrix
