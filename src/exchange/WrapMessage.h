// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <string>
#include <string_view>

namespace tabrix {

// Breaks a message text into lines of about `maxCol` characters for a message box.
//
// A line is ended after the last break character (one of `breakChars`) seen before the
// column passes `maxCol`; the break character stays at the end of the line and `lineBreak`
// follows it. Text between double quotes or apostrophes is never broken, a `lineBreak`
// already in the text (compared without regard to letter case) starts a new line, and a
// word longer than a line is left whole. A text without a break character, or one of at
// most maxCol + 1 characters, comes back unchanged.
std::string WrapMessage(std::string_view text, std::string_view lineBreak,
                        std::string_view breakChars, int maxCol);

} // namespace tabrix
