// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/qt/PrinterFont.h"

#include "platform/Ansi.h"
#include "platform/qt/QtText.h"

#include <QChar>
#include <QPaintDevice>

#include <algorithm>
#include <cmath>
#include <cstdlib>

namespace tabrix {

namespace {

constexpr double TenthsOfMmPerInch = 254.0;

// `request` at the pixel size whose character cell is `height` (0.1 mm) high at
// `resolution`; a negative height is the em itself.
QFont SizedFont(QFont font, int height, QPaintDevice& device, int resolution) {
    const double pixels = static_cast<double>(std::abs(height)) * resolution / TenthsOfMmPerInch;
    const int em = std::max(1, static_cast<int>(std::lround(pixels)));
    font.setPixelSize(em);
    if (height <= 0) {
        return font;
    }
    // A positive height is the character cell: ascent plus descent. The em that gives it is
    // found from the cell of the em-sized font, then nudged to the nearest whole pixel size.
    auto cellOf = [&](int size) {
        font.setPixelSize(size);
        const QFontMetricsF metrics(font, &device);
        return metrics.ascent() + metrics.descent();
    };
    const double emCell = cellOf(em);
    int best = em;
    if (emCell > 0) {
        const int guess = std::max(1, static_cast<int>(std::lround(em * pixels / emCell)));
        double bestError = std::abs(emCell - pixels);
        for (int size : {guess - 1, guess, guess + 1}) {
            const double error = size >= 1 ? std::abs(cellOf(size) - pixels) : bestError;
            if (error < bestError) {
                best = size;
                bestError = error;
            }
        }
    }
    font.setPixelSize(best);
    return font;
}

// Whether a character's advance in a text is its advance alone: a printable character that
// is no combining mark. Qt's measure stops at U+009C, lays tabs out to tab stops and does
// not print control and format characters; none of those passes.
bool StandsAlone(char32_t character) {
    const QChar c(static_cast<char16_t>(character));
    return character >= 0x20 && c.isPrint() && !c.isMark();
}

} // namespace

PrinterFont::PrinterFont(const QFont& request, int height, QPaintDevice& device, int resolution,
                         unsigned id)
    : id_(id), request_(request), height_(height), resolution_(resolution),
      font_(SizedFont(request, height, device, resolution)), metrics_(font_, &device) {
    characterWidths_.fill(Unmeasured);
}

double PrinterFont::CharacterWidth(unsigned char byte) {
    double& width = characterWidths_[byte];
    if (width == Unmeasured) {
        const char32_t character = AnsiToUnicode(byte);
        width = StandsAlone(character)
                    ? metrics_.horizontalAdvance(QString(QChar(static_cast<char16_t>(character))))
                    : MeasureWhole;
    }
    return width;
}

double PrinterFont::Width(std::string_view text, CodePage page) {
    if (!page.IsDefault()) {
        return metrics_.horizontalAdvance(ToQString(text, page));
    }
    double sum = 0;
    for (char c : text) {
        const double width = CharacterWidth(static_cast<unsigned char>(c));
        if (width == MeasureWhole) {
            return metrics_.horizontalAdvance(ToQString(text));
        }
        sum += width;
    }
    return sum;
}

PrinterFont& PrinterFonts::Get(const QFont& request, int height, QPaintDevice& device,
                               int resolution) {
    auto found = std::find_if(fonts_.begin(), fonts_.end(), [&](const auto& font) {
        return font->Matches(request, height, resolution);
    });
    if (found == fonts_.end()) {
        if (fonts_.size() == Kept) {
            fonts_.pop_back();
        }
        fonts_.insert(fonts_.begin(), std::make_unique<PrinterFont>(request, height, device,
                                                                    resolution, ++lastId_));
        return *fonts_.front();
    }
    std::rotate(fonts_.begin(), found, found + 1);
    return *fonts_.front();
}

} // namespace tabrix
