// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/qt/QtText.h"

#include "platform/Ansi.h"
#include "platform/MessageText.h"

#include <QCoreApplication>
#include <QLocale>

#include <algorithm>

namespace tabrix {

namespace {

// Calls `use` with each character of `text`, a surrogate pair as one. NULs are left out:
// a stored text cannot hold one.
template <typename Use> void ForEachCodePoint(const QString& text, Use&& use) {
    for (qsizetype i = 0; i < text.size(); ++i) {
        char32_t cp = text[i].unicode();
        // U+1F600 is stored as D83D DE00 and reaches `use` once. A high surrogate with no low one
        // after it, or at the end of the text, is passed on alone as its own value.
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
        // The count goes up only for characters that do not fit. firstLost is taken before the
        // replacement is appended, so it is the replacement's own offset: "ab" followed by a
        // Chinese character gives lost 1 and firstLost 2.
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
        // Decode moves `at` past the bytes it read; nothing else advances the loop.
        const char32_t cp = page.Decode(bytes, at);
        // A QChar holds 16 bits, so a character above U+FFFF is added as two: U+1F600 becomes D83D
        // DE00.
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
            // firstLost counts bytes, not characters: after one character that the page encodes in
            // two bytes, a lost one is reported at 2.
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

namespace {

// The context the translation tools give the marked texts (platform/TextMarks.h).
constexpr const char* TextsContext = "tabrix";

// lupdate reads a source text as UTF-8, a byte outside UTF-8 (the 0xB4 of "can\xB4t") as
// U+FFFD; the key of the lookup is the text read the same way.
QByteArray LookupKey(std::string_view text) {
    return QString::fromUtf8(text.data(), static_cast<qsizetype>(text.size())).toUtf8();
}

// The translation of `key`, or nothing when none is installed (translate() answers with
// the key itself then).
std::optional<QString> Lookup(const QByteArray& key) {
    if (key.isEmpty()) {
        return std::nullopt;
    }
    QString translated = QCoreApplication::translate(TextsContext, key.constData());
    // A translation equal to its source also counts as none. The caller then decodes the original
    // bytes itself, which matters for a text such as "can\xB4t": its key holds U+FFFD, while the
    // caller's decoding still sees the byte 0xB4.
    if (translated == QString::fromUtf8(key)) {
        return std::nullopt;
    }
    return translated;
}

} // namespace

QString Translated(std::string_view text) {
    if (std::optional<QString> translated = Lookup(LookupKey(text))) {
        return *translated;
    }
    return ToQString(text);
}

QString TranslatedMessage(std::string_view message) {
    if (std::optional<QString> translated = Lookup(LookupKey(message))) {
        return *translated;
    }
    return MessageToQString(message);
}

std::optional<QString> TranslatedCount(std::string_view text, long long count) {
    const QByteArray key = LookupKey(text);
    const QString untranslated = QString::fromUtf8(key);
    // translate() takes an int and treats a negative one as no count at all, so the count is held
    // between 0 and 1073741824; the number filled in for %n is this limited one.
    const int n = static_cast<int>(std::clamp<long long>(count, 0, 1 << 30));
    QString translated = QCoreApplication::translate(TextsContext, key.constData(), nullptr, n);
    QString filledSource = untranslated;
    filledSource.replace(QStringLiteral("%n"), QString::number(n));
    // translate() fills in %n even when it finds no translation, so the result has to be compared
    // with the filled source too: "%n rows" with 3 comes back as "3 rows", which differs from the
    // key but is still untranslated.
    if (translated == filledSource || translated == untranslated) {
        return std::nullopt;
    }
    return translated;
}

QString TranslatedSentence(const Sentence& sentence) {
    return TranslationOf(sentence).value_or(MessageToQString(sentence.text));
}

std::optional<QString> TranslationOf(const Sentence& sentence) {
    std::optional<QString> translated;
    // Both branches look up the source, with its places still unfilled, since that is the key
    // translations are stored under; the pieces go in afterwards. Only a sentence with a count
    // needs a plural form.
    if (sentence.count) {
        translated = TranslatedCount(sentence.source, *sentence.count);
    } else {
        translated = Lookup(LookupKey(sentence.source));
    }
    if (!translated) {
        return std::nullopt;
    }
    // One pass, so that a piece holding "%2" stays as it is.
    QString text;
    // This is the default locale, which InstallTranslations sets when a language was chosen
    // explicitly, so numbers follow that language.
    const QLocale locale;
    for (qsizetype i = 0; i < translated->size(); ++i) {
        const QChar c = translated->at(i);
        // After the last character `next` is a null QChar, which makes `place` negative, so a "%"
        // at the end is copied as it stands.
        const QChar next = i + 1 < translated->size() ? translated->at(i + 1) : QChar();
        const int place = next.unicode() - '1';
        // Places run from %1 to %9, one digit each: "%1" gives place 0, the first piece, and "%12"
        // is the first piece followed by "2". "%0", or "%3" with only two pieces, is not a place
        // and stays in the text.
        if (c == '%' && place >= 0 && place < 9 &&
            static_cast<std::size_t>(place) < sentence.pieces.size()) {
            const SentencePiece& piece = sentence.pieces[static_cast<std::size_t>(place)];
            text += piece.number ? locale.toString(*piece.number) : MessageToQString(piece.text);
            // Skips the digit, which was used together with its "%".
            ++i;
        } else {
            text += c;
        }
    }
    return text;
}

QString PathToQString(const std::string& path) {
    return QString::fromUtf8(path);
}

std::string PathFromQString(const QString& path) {
    return path.toUtf8().toStdString();
}

} // namespace tabrix
