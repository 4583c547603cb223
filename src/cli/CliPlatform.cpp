#include "cli/CliPlatform.h"

#include "platform/Ansi.h"
#include "table/DateTime.h"

#include <clocale>
#include <cstdio>
#include <ctime>
#include <iostream>

CliPlatform::CliPlatform() : platform{*this, *this, *this, *this, *this, *this, *this} {}

int CliPlatform::Show(std::string_view text, std::string_view, unsigned flags, MessageOwner) {
    ++messagesShown;
    std::string line = AnsiToUtf8(text);
    for (char& c : line) {
        if (c == '\r') {
            c = '\n';
        }
    }
    // A CR LF break becomes one line break.
    std::string out;
    for (std::size_t i = 0; i < line.size(); ++i) {
        if (line[i] == '\n' && i + 1 < line.size() && line[i + 1] == '\n' && i < text.size() &&
            text[i] == '\r') {
            continue;
        }
        out += line[i];
    }
    std::cerr << out << '\n';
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
