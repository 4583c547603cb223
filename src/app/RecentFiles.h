// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "app/commands/RecentFileList.h"
#include "platform/Sentence.h"

#include <array>
#include <string>

namespace tabrix {

struct Workspace;

// The settings file: ConfigFolder() + "/Tabrix_PC.ini". Its folder is created when the
// file is first written.
std::string SettingsFilePath();

// Reads "File1" ... "File5" of the section "Files" into the list. A missing or unreadable
// file, section or key gives an empty entry; nothing is reported.
void LoadRecentFiles(TInis& recent, const std::string& iniPath);

// Writes the five entries, in order, as "File1" ... "File5" of the section "Files"; an empty
// entry is written as an empty value. Returns false when a key could not be written; the
// keys after it are not written then. A path holding a line break cannot stand on a line
// of the file, so its key is written empty.
bool SaveRecentFiles(const TInis& recent, const std::string& iniPath);

// "Unable to write to <file>." for a settings file that could not be written (Windows-1252).
std::string UnableToWriteMessage(const std::string& iniPath);
Sentence UnableToWriteSentence(const std::string& iniPath);

// The closing step of the main window: saves the list and, when that fails, shows
// UnableToWriteMessage in a box captioned "Tabrix-PC" with MB_ICONERROR. Returns false
// then: the main window stays open, keeps the user directory, and may be closed again.
bool SaveRecentFilesOnClose(Workspace& ws, const std::string& iniPath);

// The caption of the recent-file item for entry `entry` (1 ... 5): "&1  " and the file
// name without its folder and extension, as a path shows in a message (PathInMessage). An
// "&" of the name is doubled,
// so that the menu shows it instead of taking it as an accelerator.
std::string RecentFileCaption(int entry, const std::string& path);

// What the recent-file items of the File menu show for a list.
struct RecentFilesMenuState {
    bool separatorVisible = false;            // N1, shown exactly when entry 1 is set
    std::array<bool, 5> itemVisible{};        // F1 ... F5
    std::array<std::string, 5> itemCaption{}; // empty for a hidden item
};
RecentFilesMenuState RecentFilesMenu(const TInis& recent);

} // namespace tabrix
