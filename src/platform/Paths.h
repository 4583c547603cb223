// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <string>
#include <string_view>

namespace tabrix {

// File name rules. The separator is "/"; a file's extension is everything from the last
// "." after the last "/".

std::string ChangeFileExt(std::string_view path, std::string_view extension);
std::string ExtractFileName(std::string_view path); // without the folder
std::string ExtractFileDir(std::string_view path);  // the folder, without the last "/"
std::string ExtractFileExt(std::string_view path);

// Whether `path`, with every symbolic link in it followed, lies within `folder` (also
// resolved) or is that folder itself. False when either does not exist.
bool PathResolvesInside(const std::string& path, const std::string& folder);

// The user's configuration folder of Tabrix-PC: ${XDG_CONFIG_HOME:-$HOME/.config}/Tabrix-PC
// (not created here). Only an absolute XDG_CONFIG_HOME or HOME counts; with neither, the
// folder is "./.config/Tabrix-PC".
std::string ConfigFolder();

// Whether the configuration folder has a place of the user's own: XDG_CONFIG_HOME or HOME
// is an absolute path.
bool ConfigFolderKnown();

} // namespace tabrix
