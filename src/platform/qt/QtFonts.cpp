#include "platform/qt/QtFonts.h"

QFont MsSansSerif(int height) {
    QFont font(QStringLiteral("MS Sans Serif"));
    font.setStyleHint(QFont::SansSerif);
    font.setPixelSize(height);
    return font;
}
