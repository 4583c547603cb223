// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <string>

namespace tabrix {

// The read-me document of the Help menu, in Windows-1252, lines ended by "\n". Twelve
// sections, each led by its heading on a line of its own and set apart by one empty line.
const std::string& ReadMeText();

// The same text with each paragraph on one line, for a window that wraps lines at its own
// width: the short lines of the source would otherwise break again in the middle of the
// window's lines. Headings, the lines of the title block and indented lines (commands,
// paths) stay lines of their own; a list item ("- ") is a paragraph, with the lines indented
// below it; a line ends its paragraph where it ends a sentence (".", ":", "!" or "?").
std::string ReadMeParagraphs(const std::string& text);

} // namespace tabrix
