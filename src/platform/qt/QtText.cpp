// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/qt/QtText.h"

#include "platform/Ansi.h"
#include "platform/MessageText.h"

namespace tabrix {

namespace {

// Calls `use` with each character of `text`, a surrogate pair as one. NULs are left out:
// a stored text cannot hold one.
template <typename Use> void ForEachCodePoint(const QString& text, Use&& use) {
    for (qsizetype i = 0; i < text.size(); ++i) {
        char32_t cp = text[i].unicode();
        if (QChar::isHighSurrogate(cp) && i + 1 < text.size() && text[i + 1].isLowSurrogate()) {
            cp = QChar::surrogateToUcs4(text[i], text[i + 1]);
            ++i;
        }
        if (cp != 0) {
            use(cp);
        }
    }
}

} // namespace

QString ToQString(std::string_view ansi) {
    QString text;
    text.reserve(static_cast<qsizetype>(ansi.size()));
    for (char c : ansi) {
        text += QChar(static_cast<char16_t>(AnsiToUnicode(static_cast<unsigned char>(c))));
    }
    return text;
}

std::string FromQString(const QString& text) {
    return FromQStringCounted(text).text;
}

AnsiConversion FromQStringCounted(const QString& text) {
    AnsiConversion result;
    std::string& ansi = result.text;
    ansi.reserve(static_cast<std::size_t>(text.size()));
    ForEachCodePoint(text, [&](char32_t cp) {
        if (!AnsiHolds(cp) && result.lost++ == 0) {
            result.firstLost = ansi.size();
        }
        ansi += AnsiFromUnicode(cp);
    });
    return result;
}

QString ToQString(std::string_view bytes, CodePage page) {
    if (page.IsDefault()) {
        return ToQString(bytes);
    }
    QString text;
    text.reserve(static_cast<qsizetype>(bytes.size()));
    std::size_t at = 0;
    while (at < bytes.size()) {
        const char32_t cp = page.Decode(bytes, at);
        if (cp > 0xFFFF) {
            text += QChar(QChar::highSurrogate(cp));
            text += QChar(QChar::lowSurrogate(cp));
        } else {
            text += QChar(static_cast<char16_t>(cp));
        }
    }
    return text;
}

std::string FromQString(const QString& text, CodePage page) {
    return FromQStringCounted(text, page).text;
}

AnsiConversion FromQStringCounted(const QString& text, CodePage page) {
    if (page.IsDefault()) {
        return FromQStringCounted(text);
    }
    AnsiConversion result;
    std::string& bytes = result.text;
    bytes.reserve(static_cast<std::size_t>(text.size()));
    ForEachCodePoint(text, [&](char32_t cp) {
        if (!page.Encode(cp, bytes)) {
            if (result.lost++ == 0) {
                result.firstLost = bytes.size();
            }
            bytes += '?';
        }
    });
    return result;
}

QString MessageToQString(std::string_view message) {
    return QString::fromStdString(MessageToUtf8(message));
}

QString PathToQString(const std::string& path) {
    return QString::fromUtf8(path);
}

std::string PathFromQString(const QString& path) {
    return path.toUtf8().toStdString();
}

} // namespace tabrix
