// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/PaperSize.h"

#include "platform/File.h"

#include <cctype>
#include <clocale>
#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <deque>
#include <langinfo.h>
#include <vector>

#include <paper.h>

namespace tabrix {

namespace {

// libpaper's papers, read once: names and sizes are copied, so that they live as long as
// the program whatever the library does with its own.
struct PaperTable {
    // A deque, because its elements stay in place as more are appended: each PaperSize in `papers`
    // holds a view into its string here, which a growing vector could leave dangling.
    std::deque<std::string> names;
    std::vector<PaperSize> papers;

    PaperTable() {
        paperinit();
        for (const struct paper* p = paperfirst(); p != nullptr; p = papernext(p)) {
            const char* name = papername(p);
            if (name == nullptr || *name == '\0') {
                continue;
            }
            names.emplace_back(name);
            const double width = paperpswidth(p);
            const double height = paperpsheight(p);
            papers.push_back(
                {names.back(), width, height, width * MmPerPoint, height * MmPerPoint});
        }
        paperdone();
    }
    // An inch is 72 points or 25.4 mm, so 595 x 842 points come to about 209.9 x 297.04 mm, not to
    // whole millimetres.
    static constexpr double MmPerPoint = 25.4 / 72;
};

// The table is built on the first call and kept until the program ends, so the name views in
// copied PaperSize values stay valid after the call.
const std::vector<PaperSize>& Papers() {
    static const PaperTable table;
    return table.papers;
}

// A4 as libpaper has it, and as it is when libpaper has none.
PaperSize A4() {
    if (std::optional<PaperSize> a4 = FindPaper("a4")) {
        return *a4;
    }
    return {"a4", 595, 842, 210, 297};
}

// The first word of a paper file that is not a comment, as libpaper reads /etc/papersize.
std::optional<PaperSize> PaperOfFile(const std::string& path) {
    std::string text;
    if (path.empty() || ReadWholeRegularFile(path, text) != OpenStatus::Opened) {
        return std::nullopt;
    }
    std::size_t at = 0;
    while (at < text.size()) {
        // A last line without a newline gives npos, which the minimum cuts to the text's end; `at`
        // then passes the size and the loop stops.
        const std::size_t end = std::min(text.find('\n', at), text.size());
        std::string_view line(text.data() + at, end - at);
        at = end + 1;
        while (!line.empty() && std::isspace(static_cast<unsigned char>(line.front()))) {
            line.remove_prefix(1);
        }
        if (line.empty() || line.front() == '#') {
            continue;
        }
        std::size_t length = 0;
        while (length < line.size() && !std::isspace(static_cast<unsigned char>(line[length]))) {
            ++length;
        }
        // The first word found decides: when it names no known paper the result is none, and later
        // lines are not tried.
        return FindPaper(line.substr(0, length));
    }
    return std::nullopt;
}

// The paper of the locale's LC_PAPER category, by its size in millimetres.
std::optional<PaperSize> PaperOfLocale() {
    const char* previous = std::setlocale(LC_PAPER, nullptr);
    // Copied, because the next setlocale call may overwrite the string that the pointer refers to.
    const std::string saved = previous != nullptr ? previous : "C";
    // The empty name takes the category from the environment. A failed call leaves the locale as
    // it was, so this return has nothing to restore.
    if (std::setlocale(LC_PAPER, "") == nullptr) {
        return std::nullopt;
    }
    // glibc gives the sizes as numbers in the pointer's place.
    const auto width =
        static_cast<int>(reinterpret_cast<std::intptr_t>(nl_langinfo(_NL_PAPER_WIDTH)));
    const auto height =
        static_cast<int>(reinterpret_cast<std::intptr_t>(nl_langinfo(_NL_PAPER_HEIGHT)));
    // The locale belongs to the whole process, so it is put back as soon as both sizes are read.
    std::setlocale(LC_PAPER, saved.c_str());
    for (const PaperSize& paper : Papers()) {
        // Rounding makes the sizes comparable: 209.9 x 297.04 mm matches a locale's 210 x 297.
        // Width and height must match in that order, and the first such paper in libpaper's order
        // wins.
        if (std::lround(paper.widthMm) == width && std::lround(paper.heightMm) == height) {
            return paper;
        }
    }
    return std::nullopt;
}

// A variable set to an empty string counts as not set.
bool Set(const char* variable) {
    const char* value = std::getenv(variable);
    return value != nullptr && *value != '\0';
}

} // namespace

std::optional<PaperSize> FindPaper(std::string_view name) {
    for (const PaperSize& paper : Papers()) {
        // The lengths are compared first because std::equal reads as many characters from the
        // paper's name as `name` has. The casts keep bytes above 0x7F from reaching tolower as
        // negative values.
        if (paper.name.size() == name.size() &&
            std::equal(name.begin(), name.end(), paper.name.begin(), [](char a, char b) {
                return std::tolower(static_cast<unsigned char>(a)) ==
                       std::tolower(static_cast<unsigned char>(b));
            })) {
            return paper;
        }
    }
    return std::nullopt;
}

std::string PaperNames(std::string_view separator) {
    std::string names;
    for (const PaperSize& paper : Papers()) {
        names += (names.empty() ? "" : std::string(separator)) + std::string(paper.name);
    }
    return names;
}

// A source that is unset, unreadable or names an unknown paper is passed over for the next one, so
// a mistyped PAPERSIZE still ends in a usable paper.
PaperSize DefaultPaper(const std::string& papersizeFile) {
    if (Set("PAPERSIZE")) {
        if (auto paper = FindPaper(std::getenv("PAPERSIZE"))) {
            return *paper;
        }
    }
    if (Set("PAPERCONF")) {
        if (auto paper = PaperOfFile(std::getenv("PAPERCONF"))) {
            return *paper;
        }
    }
    // Decides whether the locale is asked before or after the system file. It is asked once at
    // most: with LC_PAPER set but matching no paper, the file comes next and then A4.
    const bool localeChosen = Set("LC_ALL") || Set("LC_PAPER");
    if (localeChosen) {
        if (auto paper = PaperOfLocale()) {
            return *paper;
        }
    }
    if (auto paper = PaperOfFile(papersizeFile)) {
        return *paper;
    }
    if (!localeChosen) {
        if (auto paper = PaperOfLocale()) {
            return *paper;
        }
    }
    return A4();
}

} // namespace tabrix
