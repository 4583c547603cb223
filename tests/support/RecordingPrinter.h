// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "platform/Printer.h"

#include <array>
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

using namespace tabrix;

// A printer double for tests. It records every job with the texts drawn on it and the font
// in force for each, and measures texts with a fixed metric: every byte is `charWidths` of
// it wide (10 units unless a test says otherwise), whatever the font.
class RecordingPrinter : public Printer {
  public:
    struct Text {
        std::int64_t x;
        std::int64_t y;
        std::string text;
        std::string fontName;
        int fontHeight;
        unsigned fontStyle;
        TColor fontColor;
        TColor brushColor;
    };
    struct Job {
        std::string title;
        std::vector<Text> texts;
        bool ended = false;
        bool aborted = false;
    };

    RecordingPrinter();

    // The printable area the printer reports.
    int widthMm = 200;
    int heightMm = 287;
    std::array<std::int64_t, 256> charWidths;

    // Makes BeginDoc fail on this job (1 is the first).
    std::optional<int> failBeginOfJob;

    std::vector<Job> jobs;
    // Calls that came at the wrong time (a BeginDoc in a job, a TextOut outside one, ...).
    std::vector<std::string> misuses;

    // The texts drawn on job `index` (0-based), in order.
    std::vector<std::string> TextsOf(std::size_t index) const;

    void SetTitle(std::string_view title) override { title_ = std::string(title); }
    void BeginDoc() override;
    void EndDoc() override;
    void Abort() override;
    int PageWidthMm() const override { return widthMm; }
    int PageHeightMm() const override { return heightMm; }
    void SetFontName(std::string_view name) override { fontName_ = std::string(name); }
    void SetFontHeight(int height) override { fontHeight_ = height; }
    void SetFontStyle(unsigned styles) override { fontStyle_ = styles; }
    void SetFontColor(TColor color) override { fontColor_ = color; }
    void SetBrushColor(TColor color) override { brushColor_ = color; }
    std::int64_t TextWidth(std::string_view text) override;
    void TextOut(std::int64_t x, std::int64_t y, std::string_view text) override;

  private:
    bool printing_ = false;
    std::string title_;
    std::string fontName_;
    int fontHeight_ = 0;
    unsigned fontStyle_ = 0;
    TColor fontColor_ = 0;
    TColor brushColor_ = 0;
};

// A print dialog double: it answers from `answers` in order (true confirms) and cancels
// when none are left.
class ScriptedPrintDialog : public PrintDialog {
  public:
    std::vector<bool> answers;
    int shown = 0;
    int pageCount = 0;       // as the command told it
    PageSelection selection; // what the user chose
    void SetPageCount(int pages) override { pageCount = pages; }
    bool Execute() override;
    PageSelection Selection() const override { return selection; }
};
