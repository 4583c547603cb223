// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "app/commands/Session.h"

#include <string>

namespace tabrix {

// The code pages of the settings file, in the section [Code pages]: "Default=NAME", the page
// a table gets when none was chosen for its file (when missing, the locale's), and
// "File1=NAME PATH" ... for the pages chosen for files, the latest first.

// Reads them into the session; a missing or unreadable entry leaves what it would set.
void LoadCodePages(Session& session, const std::string& iniPath);
// Writes the session's choices; false when the file could not be written.
bool SaveCodePages(const Session& session, const std::string& iniPath);

// The open table is read in `page` from now on: the same bytes, neither an edit nor a
// change to be saved. The choice is kept for its file and written to the settings; false
// when they could not be written.
bool ChooseCodePage(Session& session, CodePage page, const std::string& iniPath);
// `page` becomes the one of every table without a choice of its own.
bool ChooseDefaultCodePage(Session& session, CodePage page, const std::string& iniPath);

} // namespace tabrix
