// SPDX-License-Identifier: GPL-3.0-or-later
#include "support/RecordingPrinter.h"

using namespace tabrix;

// Keeps the current title, font and colours, and copies them into the records: the title when a
// job begins, the rest with each text drawn, so later changes leave earlier texts alone. BeginDoc
// opens a job, and EndDoc or Abort closes it. A BeginDoc, EndDoc or TextOut out of that order is
// noted in `misuses` instead of thrown, so a test can check for it at its end.
RecordingPrinter::RecordingPrinter() {
    charWidths.fill(10);
}

std::vector<std::string> RecordingPrinter::TextsOf(std::size_t index) const {
    std::vector<std::string> texts;
    for (const Text& text : jobs.at(index).texts) {
        texts.push_back(text.text);
    }
    return texts;
}

void RecordingPrinter::BeginDoc() {
    if (printing_) {
        misuses.push_back("BeginDoc while printing");
    }
    // With two jobs recorded and `failBeginOfJob` at 3, this throws before a job is added, so a
    // retry fails as well.
    if (failBeginOfJob && *failBeginOfJob == static_cast<int>(jobs.size()) + 1) {
        throw PrintError("The printer is not ready.");
    }
    // Every job starts on a fresh canvas, in a state no page asks for.
    fontName_.clear();
    fontHeight_ = 0;
    fontStyle_ = fsItalic;
    fontColor_ = 0x0000FF;
    brushColor_ = 0x0000FF;
    jobs.push_back({title_, {}});
    printing_ = true;
}

void RecordingPrinter::EndDoc() {
    if (!printing_) {
        misuses.push_back("EndDoc while not printing");
        return;
    }
    jobs.back().ended = true;
    printing_ = false;
}

void RecordingPrinter::Abort() {
    if (printing_) {
        jobs.back().aborted = true;
    }
    printing_ = false;
}

std::int64_t RecordingPrinter::TextWidth(std::string_view text) {
    std::int64_t width = 0;
    for (char c : text) {
        // Without the cast, a byte above 0x7F would be a negative index where char is signed.
        width += charWidths[static_cast<unsigned char>(c)];
    }
    return width;
}

void RecordingPrinter::TextOut(std::int64_t x, std::int64_t y, std::string_view text) {
    if (!printing_) {
        misuses.push_back("TextOut while not printing");
        return;
    }
    jobs.back().texts.push_back(
        {x, y, std::string(text), fontName_, fontHeight_, fontStyle_, fontColor_, brushColor_});
}

bool ScriptedPrintDialog::Execute() {
    // `shown` is both the count and the next index, and it keeps counting after the answers run
    // out.
    const bool answer = shown < static_cast<int>(answers.size()) && answers[shown];
    ++shown;
    return answer;
}
