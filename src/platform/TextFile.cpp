/*
 * Turns the regular-file reader's statuses into three outcomes, finds which file a rewrite must
 * replace, and trims and compares text byte by byte, independent of the locale.
 */
#include "platform/TextFile.h"

#include <cerrno>
#include <filesystem>
#include <system_error>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace fs = std::filesystem;

FileRead ReadWholeFile(const std::string& path, std::string& bytes) {
    switch (ReadWholeRegularFile(path, bytes)) {
    case OpenStatus::Opened:
        return FileRead::Read;
    case OpenStatus::Missing:
        return FileRead::Missing;
    case OpenStatus::NotRegular:
    case OpenStatus::Failed:
        break;
    }
    return FileRead::Failed;
}

std::string WriteTargetOf(const std::string& path) {
    std::error_code error;
    // symlink_status looks at the link itself without following it. Only the last part of the path
    // counts: a plain file reached through a linked folder keeps its path as given.
    if (fs::is_symlink(fs::symlink_status(path, error))) {
        const fs::path resolved = fs::canonical(path, error);
        if (!error) {
            return resolved.string();
        }
    }
    return path; // a dangling link is replaced by the file itself
}

bool IsBlank(char c) {
    return c == ' ' || c == '\t';
}

// The result is a view into the caller's bytes, which must outlive it; text made of blanks alone
// gives an empty view.
std::string_view TrimBlanks(std::string_view text) {
    while (!text.empty() && IsBlank(text.front())) {
        text.remove_prefix(1);
    }
    while (!text.empty() && IsBlank(text.back())) {
        text.remove_suffix(1);
    }
    return text;
}

char LowerAscii(char c) {
    return (c >= 'A' && c <= 'Z') ? static_cast<char>(c - 'A' + 'a') : c;
}

bool EqualsIgnoringAsciiCase(std::string_view a, std::string_view b) {
    if (a.size() != b.size()) {
        return false;
    }
    for (std::size_t i = 0; i < a.size(); ++i) {
        if (LowerAscii(a[i]) != LowerAscii(b[i])) {
            return false;
        }
    }
    return true;
}
