// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "sync/JPilot.h"

#include <optional>
#include <string>
#include <string_view>

namespace tabrix {

// Where a database waits for the handheld when it goes through J-Pilot or pilot-xfer: a
// stable folder of Tabrix-PC's own, since the file has to stay at the listed path until
// the sync runs.

// ${XDG_DATA_HOME:-$HOME/.local/share}/Tabrix-PC/install. XDG_DATA_HOME counts only when it
// is an absolute path, as the XDG rules say; nothing when HOME is not one either, since the
// install list takes absolute paths only.
std::optional<std::string> InstallCopyFolder(const HandheldEnvironment& env);

// The folder made with all its missing parents. Nothing when it is there (or was made);
// otherwise why not (Windows-1252 text, for a message box).
std::optional<std::string> MakeInstallCopyFolder(const std::string& folder);

// The copy Install writes into a folder: the file-name part of the document's file name
// with the extension ".pdb" (an imported "parts.CSV" goes in as "parts.pdb").
std::string InstallCopyPath(const std::string& folder, const std::string& fileName);

// `text` as one word for a POSIX shell: in single quotes, each quote inside as '\''.
std::string ShellQuoted(std::string_view text);

// The command that installs the copy at `copyPath` straight from a handheld on USB.
std::string PilotXferCommand(std::string_view copyPath);

} // namespace tabrix
