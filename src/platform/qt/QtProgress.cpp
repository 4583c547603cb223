// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/qt/QtProgress.h"

#include "platform/qt/QtText.h"

#include <QCoreApplication>

#include <algorithm>

namespace tabrix {

// Shows a modal progress dialog, but only for operations that last long enough. Begin stores the
// label and starts the clock; the first Update that finds DelayMs elapsed creates the dialog, and
// later ones move its bar, run pending events and return false once the user cancels. label_ is
// kept even without a dialog, so a text set early is the one it opens with.
QtProgressDisplay::QtProgressDisplay(QWidget* owner, std::function<std::int64_t()> elapsedMs)
    : owner_(owner), elapsedMs_(std::move(elapsedMs)) {}

QtProgressDisplay::~QtProgressDisplay() {
    End();
}

void QtProgressDisplay::Begin(std::string_view label) {
    End();
    label_ = TranslatedMessage(label);
    timer_.start();
}

void QtProgressDisplay::SetText(std::string_view text) {
    ShowLabel(TranslatedMessage(text));
}

void QtProgressDisplay::SetSentence(const Sentence& text) {
    ShowLabel(TranslatedSentence(text));
}

void QtProgressDisplay::ShowLabel(const QString& label) {
    label_ = label;
    if (dialog_ && dialog_->labelText() != label_) {
        dialog_->setLabelText(label_);
    }
}

bool QtProgressDisplay::Update(int done, int total) {
    if (!dialog_) {
        const std::int64_t elapsed = elapsedMs_ ? elapsedMs_() : timer_.elapsed();
        if (elapsed < DelayMs) {
            return true;
        }
        dialog_ = new QProgressDialog(label_, QProgressDialog::tr("Cancel"), 0, total, owner_);
        dialog_->setObjectName(QStringLiteral("ProgressDialog"));
        dialog_->setWindowTitle(QStringLiteral("Tabrix-PC"));
        // Modal, so that nothing can change the table while the operation runs on it.
        dialog_->setWindowModality(Qt::ApplicationModal);
        // The delay was already counted above, so Qt must add none; with auto close and reset off,
        // reaching the maximum leaves the dialog up until End.
        dialog_->setMinimumDuration(0);
        dialog_->setAutoClose(false);
        dialog_->setAutoReset(false);
        dialog_->show();
    }
    dialog_->setMaximum(total);
    dialog_->setValue(std::clamp(done, 0, total));
    QCoreApplication::processEvents();
    // Events handled just above may have deleted the dialog, for instance along with its owner;
    // the QPointer is then null and the operation is told to stop.
    return dialog_ && !dialog_->wasCanceled();
}

void QtProgressDisplay::End() {
    // Deleting clears the QPointer, so a repeated End deletes null, which does nothing.
    delete dialog_.data();
}

} // namespace tabrix
