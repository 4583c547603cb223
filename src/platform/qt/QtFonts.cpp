// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/qt/QtFonts.h"

namespace tabrix {

// Sets a style hint beside the family name to steer Qt's choice of substitute.
QFont MsSansSerif(int height) {
    QFont font(QStringLiteral("MS Sans Serif"));
    font.setStyleHint(QFont::SansSerif);
    font.setPixelSize(height);
    return font;
}

} // namespace tabrix
