// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "platform/Sentence.h"

#include <string_view>

namespace tabrix {

// A progress display for an operation that may run long: nothing shows for a short run; a
// long one shows its progress with a Cancel button. The operation polls it now and then.
class ProgressDisplay {
  public:
    virtual ~ProgressDisplay() = default;
    // An operation begins; nothing is shown yet.
    virtual void Begin(std::string_view label) = 0;
    // Changes the text shown, for an operation that tells what it is at.
    virtual void SetText(std::string_view text) { (void)text; }
    // SetText with a sentence and its pieces: a translated window shows its translation.
    virtual void SetSentence(const Sentence& text) { SetText(text.text); }
    // `done` of `total` steps are done. False once the user has chosen Cancel.
    virtual bool Update(int done, int total) = 0;
    // The operation has ended; whatever was shown goes.
    virtual void End() = 0;
};

// Begins a progress display for a scope and ends it at the scope's end.
class ProgressScope {
  public:
    ProgressScope(ProgressDisplay& display, std::string_view label) : display_(display) {
        display_.Begin(label);
    }
    ~ProgressScope() { display_.End(); }
    ProgressScope(const ProgressScope&) = delete;
    ProgressScope& operator=(const ProgressScope&) = delete;

  private:
    ProgressDisplay& display_;
};

} // namespace tabrix
