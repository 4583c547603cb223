// SPDX-License-Identifier: GPL-3.0-or-later
// What a message box or a menu caption says is Windows-1252, the encoding of the program's
// own texts. A part from elsewhere keeps its own: a table's text is bytes in the table's
// code page, a path is the file system's UTF-8. Such a part goes into the text as UTF-8
// between two marks, and the text is turned into Unicode part by part.
#pragma once

#include "platform/CodePage.h"

#include <string>
#include <string_view>

namespace tabrix {

// A table's text (a name, a field name, a cell) for a message: its bytes as they are when
// Windows-1252 shows it as the page does, otherwise the page's characters, marked.
std::string TableTextInMessage(std::string_view bytes, CodePage page);
// A path (UTF-8) for a message, in the same way.
std::string PathInMessage(std::string_view utf8);

// A message's text in UTF-8: Windows-1252 outside the marks, UTF-8 inside them. A marked
// part never holds a control character (it became "?"), so it cannot break a line.
std::string MessageToUtf8(std::string_view message);

} // namespace tabrix
