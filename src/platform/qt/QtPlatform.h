// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "platform/Platform.h"

#include <QString>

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

    int Show(std::string_view text, std::string_view caption, unsigned flags,
             MessageOwner owner) override;
    void ShowWithDetails(std::string_view text, std::string_view caption, unsigned flags,
                         std::string_view details) override;
    bool Execute(FileDialogKind kind, FileDialogState& dialog) override;
    void SetHourglass(bool on) override;
    bool Hourglass() const override { return hourglass_; }
    void Beep() override;
    bool HasText() const override;
    std::string Text() const override;
    void SetText(std::string_view text) override;
    AnsiConversion CountedText() const override;
    char DecimalSeparator() const override;
    std::string FormatShortDate(TDateTime date) const override;
    TDateTime Now() const override;

    Platform platform;

  private:
    int ShowBox(std::string_view text, std::string_view caption, unsigned flags, MessageOwner owner,
                const QString& details);

    QWidget* mainWindow_ = nullptr;
    bool hourglass_ = false;
};

// Turns a filter string "description|pattern|..." into Qt's "description (patterns);;...".
// Patterns match regardless of letter case: files copied from the handheld's desktop
// software often carry upper-case extensions such as ".PDB".
QString QtFilterString(const std::string& filter);

} // namespace tabrix
