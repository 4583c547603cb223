// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace tabrix {

// A paper size by name, as Debian's paper tools name them ("a4", "letter", ...): the papers
// of libpaper, the library those tools and CUPS read them with.
struct PaperSize {
    std::string_view name;
    double widthPt; // in PostScript points, as libpaper gives them
    double heightPt;
    double widthMm;
    double heightMm;
};

// The paper called `name` (any case); none for a name libpaper does not know.
std::optional<PaperSize> FindPaper(std::string_view name);

// The names known, in libpaper's order, separated by `separator`: "a4|letter|...".
std::string PaperNames(std::string_view separator = "|");

// The paper the system prints on, found as Debian's paper tools find it: $PAPERSIZE, the
// file named by $PAPERCONF, an explicitly set LC_PAPER (or LC_ALL), /etc/papersize, the
// locale's paper; A4 when none of them names a known paper. `papersizeFile` is the system
// file, a parameter for tests.
PaperSize DefaultPaper(const std::string& papersizeFile = "/etc/papersize");

} // namespace tabrix
