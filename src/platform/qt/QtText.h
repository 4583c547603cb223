// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "platform/Ansi.h"
#include "platform/CodePage.h"
#include "platform/Sentence.h"

#include <QString>

#include <optional>
#include <string>
#include <string_view>

namespace tabrix {

// Windows-1252 texts meet Qt here. A character Windows-1252 cannot hold becomes "?"; a
// NUL never enters a text of the table (the file format cannot store it), so it is dropped.
QString ToQString(std::string_view ansi);
std::string FromQString(const QString& text);
// FromQString, with the count of characters Windows-1252 could not hold ("?" now).
AnsiConversion FromQStringCounted(const QString& text);

// A table's texts (cells, field names, its name) meet Qt here, in the table's code page. A
// byte not valid in the page shows as U+FFFD; a character the page cannot hold becomes "?".
QString ToQString(std::string_view bytes, CodePage page);
std::string FromQString(const QString& text, CodePage page);
AnsiConversion FromQStringCounted(const QString& text, CodePage page);

// A message or caption whose parts keep their own encodings (see MessageText.h).
QString MessageToQString(std::string_view message);

// The program's own texts (platform/Texts*.h, marked with TABRIX_TEXT) in the user's
// language: the one lookup of the translations installed in the application. Without a
// translation of a text, the text itself, decoded exactly as ToQString does.
QString Translated(std::string_view text);
// A message or caption (see MessageText.h): the translation of the whole text when it is one
// of the program's own, else MessageToQString of it.
QString TranslatedMessage(std::string_view message);
// A marked text with %n (TABRIX_TEXT_N), in the plural form for `count` with %n filled in;
// nothing when no translation of it is installed, so that the caller keeps its English.
std::optional<QString> TranslatedCount(std::string_view text, long long count);
// A sentence with its pieces (Sentence.h): the translation of its source with the places
// filled, a number in the locale's format; untranslated, MessageToQString of its text.
QString TranslatedSentence(const Sentence& sentence);
// The translation alone: nothing when none is installed.
std::optional<QString> TranslationOf(const Sentence& sentence);

// Paths: the file system's bytes, UTF-8.
QString PathToQString(const std::string& path);
std::string PathFromQString(const QString& path);

} // namespace tabrix
