// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace tabrix {

// J-Pilot, the handheld desktop software Linux users synchronise with. Tabrix-PC hands it a
// database through its install list: the text file "jpilot.install" in J-Pilot's folder,
// one absolute path of a .pdb or .prc file per line, each line ending in LF. J-Pilot appends
// to that list itself, reads each line with a 1000-byte buffer, installs every listed file
// at the next sync and then rewrites the list keeping only the lines that failed.

// The environment values the handheld folders are found from, taken once from the process
// and then passed around as values, so that every rule below can be tried with any of them.
struct HandheldEnvironment {
    std::optional<std::string> jpilotHome;  // JPILOT_HOME
    std::optional<std::string> home;        // HOME
    std::optional<std::string> xdgDataHome; // XDG_DATA_HOME

    static HandheldEnvironment FromProcess();
};

// "$JPILOT_HOME/.jpilot" when JPILOT_HOME is an absolute path, else "$HOME/.jpilot" when
// HOME is one; nothing otherwise. An empty or relative value counts as unset, as the XDG
// rules treat theirs.
std::optional<std::string> JPilotFolder(const HandheldEnvironment& env);

// Whether J-Pilot's folder is there (a folder, or a link to one): only then is J-Pilot
// offered as a place to install to.
bool JPilotFolderExists(const std::string& folder);

// The install list in J-Pilot's folder.
std::string JPilotInstallList(const std::string& folder);

// The longest line J-Pilot reads whole: its 1000-byte buffer holds the line, the LF and
// the terminating NUL.
inline constexpr std::size_t MaxInstallListPathLength = 998;

// Why `path` cannot stand as one line of the install list (Windows-1252 text, for a
// message box), or nothing when it can: it must be absolute, hold no line break or NUL,
// and be at most 998 bytes long.
std::optional<std::string> InstallListPathProblem(std::string_view path);

struct InstallListResult {
    enum class Outcome { Added, AlreadyListed, Refused };
    Outcome outcome = Outcome::Refused;
    std::string message; // for Refused: why nothing was written (Windows-1252)

    bool ok() const { return outcome != Outcome::Refused; }
};

// Adds `path` as one line to the install list at `listPath`, creating the list when it is
// missing, unless the list already holds exactly that line. The line goes in with one write
// in append mode, as J-Pilot appends, so that a line J-Pilot adds at the same moment is not
// lost; the lines already in the list stay byte for byte (a last line without its LF gets
// one first, so that the new path does not run into it). A path InstallListPathProblem
// refuses, a list that is no regular file and a failed read or write are refused with a
// message, and the list is left as it was.
// A symbolic link at `listPath` is refused, never followed.
InstallListResult AddToInstallList(const std::string& listPath, std::string_view path);

// Why the install list at `listPath` would refuse a line (a link, a FIFO, a folder, a list
// that cannot be opened for reading and writing), or nothing when it would take one or is
// missing (it is made then). Asked before the install copy is written, so that a refused
// list leaves no copy behind.
std::optional<std::string> InstallListProblem(const std::string& listPath);

} // namespace tabrix
