// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "platform/Progress.h"

#include <QElapsedTimer>
#include <QPointer>
#include <QProgressDialog>

#include <cstdint>
#include <functional>

class QWidget;

namespace tabrix {

// The progress display on QProgressDialog: it appears once the operation has run for half a
// second, modal, with a Cancel button, and handles the window system's events while it is
// shown so that it paints and its button works.
class QtProgressDisplay : public ProgressDisplay {
  public:
    static constexpr std::int64_t DelayMs = 500;

    // `elapsedMs` tells how long the current operation has run; by default a monotonic
    // clock started at Begin.
    explicit QtProgressDisplay(QWidget* owner = nullptr,
                               std::function<std::int64_t()> elapsedMs = {});
    ~QtProgressDisplay() override;
    QtProgressDisplay(const QtProgressDisplay&) = delete;
    QtProgressDisplay& operator=(const QtProgressDisplay&) = delete;

    void SetOwner(QWidget* owner) { owner_ = owner; }
    void Begin(std::string_view label) override;
    void SetText(std::string_view text) override;
    void SetSentence(const Sentence& text) override;
    bool Update(int done, int total) override;
    void End() override;

    // The dialog while it is shown, for tests.
    QProgressDialog* Dialog() const { return dialog_; }

  private:
    void ShowLabel(const QString& label);
    QWidget* owner_;
    std::function<std::int64_t()> elapsedMs_;
    QElapsedTimer timer_;
    QString label_;
    QPointer<QProgressDialog> dialog_;
};

} // namespace tabrix
