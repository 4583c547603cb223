// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "platform/Ansi.h"
#include "platform/CodePage.h"

#include <QString>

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

// Paths: the file system's bytes, UTF-8.
QString PathToQString(const std::string& path);
std::string PathFromQString(const QString& path);

} // namespace tabrix
