// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "platform/Platform.h"

#include <string>
#include <string_view>

namespace tabrix {

// Every platform interface at once, doing nothing: questions are answered Yes and other boxes
// OK, file dialogs are cancelled, the clipboard holds no text, the cursor state is kept,
// the clock stands at day 0. Test and benchmark doubles derive from it and override what
// they script or record.
class NullPlatform : public MessageBoxes,
                     public ScreenCursor,
                     public Sound,
                     public FileDialogs,
                     public Clipboard,
                     public Locale,
                     public Clock {
  public:
    NullPlatform() = default;
    // `platform` refers to this object, so a copy would answer through the original.
    NullPlatform(const NullPlatform&) = delete;
    NullPlatform& operator=(const NullPlatform&) = delete;

    int Show(std::string_view, std::string_view, unsigned flags, MessageOwner) override {
        return (flags & MB_YESNO) ? IDYES : IDOK;
    }
    int Ask(std::string_view, std::string_view, unsigned, std::string_view,
            std::string_view) override {
        return IDYES;
    }
    void SetHourglass(bool on) override { hourglass_ = on; }
    bool Hourglass() const override { return hourglass_; }
    void Beep() override {}
    bool Execute(FileDialogKind, FileDialogState&) override { return false; }
    bool HasText() const override { return false; }
    std::string Text(CodePage) const override { return {}; }
    void SetText(std::string_view, CodePage) override {}
    char DecimalSeparator() const override { return '.'; }
    std::string FormatShortDate(TDateTime) const override { return {}; }
    TDateTime Now() const override { return 0; }

    Platform platform{*this, *this, *this, *this, *this, *this, *this};

  private:
    bool hourglass_ = false;
};

} // namespace tabrix
