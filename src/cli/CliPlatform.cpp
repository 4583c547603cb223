/*
 * Stands in for a user interface on the command line: message text becomes UTF-8 lines on standard
 * error and is counted, and a file dialog is answered with a path set beforehand. A yes/no
 * question is answered yes at once. Dates print as year-month-day whatever the locale, while the
 * decimal separator follows it.
 */
#include "cli/CliPlatform.h"

#include "platform/Ansi.h"
#include "platform/PlainText.h"
#include "table/DateTime.h"

#include <clocale>
#include <cstdio>
#include <ctime>
#include <iostream>

CliPlatform::CliPlatform() : platform{*this, *this, *this, *this, *this, *this, *this} {}

int CliPlatform::Show(std::string_view text, std::string_view, unsigned flags, MessageOwner) {
    ++messagesShown;
    // A CR, or CR LF, is a line break of the message; any other control character (in a
    // name or path the message quotes) is escaped.
    std::string lines;
    std::size_t start = 0;
    // Runs one step past the end so that the last piece is written too: "a\r\nb" gives "a" at 1,
    // skips the LF, and gives "b" at 4.
    for (std::size_t i = 0; i <= text.size(); ++i) {
        if (i < text.size() && text[i] != '\r') {
            continue;
        }
        if (start > 0) {
            lines += '\n';
        }
        lines += EscapeControlCharacters(AnsiToUtf8(text.substr(start, i - start)));
        if (i + 1 < text.size() && text[i + 1] == '\n') {
            ++i;
        }
        start = i + 1;
    }
    std::cerr << lines << '\n';
    return (flags & MB_YESNO) ? IDYES : IDOK;
}

bool CliPlatform::Execute(FileDialogKind, FileDialogState& dialog) {
    if (nextDialogPath.empty()) {
        return false;
    }
    dialog.FileName = nextDialogPath;
    if (nextDialogFilter > 0) {
        dialog.FilterIndex = nextDialogFilter;
    }
    // A path answers one dialog; the next is cancelled unless a new path is set.
    nextDialogPath.clear();
    return true;
}

char CliPlatform::DecimalSeparator() const {
    const std::lconv* conv = std::localeconv();
    return conv && conv->decimal_point && *conv->decimal_point ? *conv->decimal_point : '.';
}

std::string CliPlatform::FormatShortDate(TDateTime date) const {
    const DateTimeParts p = DecodeDateTime(date);
    char text[32];
    std::snprintf(text, sizeof text, "%04d-%02d-%02d", p.Year, p.Month, p.Day);
    return text;
}

TDateTime CliPlatform::Now() const {
    return LocalDateTimeFromTimeT(std::time(nullptr));
}
