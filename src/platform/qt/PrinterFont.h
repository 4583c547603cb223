// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "platform/CodePage.h"

#include <QFont>
#include <QFontMetricsF>

#include <array>
#include <memory>
#include <string_view>
#include <vector>

class QPaintDevice;

namespace tabrix {

// A font asked for by the printer's canvas (family, style, the height in 0.1 mm), sized
// for a paint device, with its metrics. Sizing takes a few metrics of the font at nearby
// sizes, and measuring a text through Qt lays it out anew each time; a run prints the same
// two fonts on every page, so both are done once per font and resolution.
class PrinterFont {
  public:
    // `resolution`: the device's dots per inch; `id` tells this font from every other one
    // sized by the same PrinterFonts.
    PrinterFont(const QFont& request, int height, QPaintDevice& device, int resolution,
                unsigned id);

    unsigned Id() const { return id_; }

    bool Matches(const QFont& request, int height, int resolution) const {
        return height_ == height && resolution_ == resolution && request_ == request;
    }
    const QFont& Font() const { return font_; }
    const QFontMetricsF& Metrics() const { return metrics_; }
    // The advance of `text` (Windows-1252) in device pixels, as QFontMetricsF measures it.
    double Width(std::string_view text, CodePage page = CodePage());

  private:
    double CharacterWidth(unsigned char byte);

    unsigned id_;
    QFont request_;
    int height_;
    int resolution_;
    QFont font_;
    QFontMetricsF metrics_;
    // Text printed with this font is unshaped and unkerned: a text of printable characters
    // is as wide as the sum of their advances, each a whole number of 1/64 pixels, so the
    // sum in doubles is exact. The advance of each character is measured once, the first
    // time it is met; a text with a character whose width depends on its neighbours (a
    // control character, a tab, a soft hyphen) is measured whole.
    static constexpr double Unmeasured = -1.0;
    static constexpr double MeasureWhole = -2.0;
    std::array<double, 256> characterWidths_;
};

// The fonts sized so far, the latest first; kept across jobs.
class PrinterFonts {
  public:
    PrinterFont& Get(const QFont& request, int height, QPaintDevice& device, int resolution);

  private:
    static constexpr std::size_t Kept = 8;
    std::vector<std::unique_ptr<PrinterFont>> fonts_;
    unsigned lastId_ = 0;
};

} // namespace tabrix
