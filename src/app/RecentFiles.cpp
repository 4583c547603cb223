// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/RecentFiles.h"

#include "app/SettingsFile.h"
#include "app/Workspace.h"
#include "platform/MessageText.h"
#include "platform/Paths.h"
#include "platform/Texts.h"
#include "platform/TextsApp.h"

#include <algorithm>
#include <vector>

namespace tabrix {

namespace {

// Keeps the recent-file list between runs and turns it into menu captions. Loading and saving walk
// the array by index and share one key builder, so entry order survives a round trip through the
// settings file. On closing, the save runs first and its result decides whether the user sees a
// message and whether the caller may go on.
constexpr const char* FilesSection = "Files";

// Keys count from 1 while the array counts from 0: index 0 gives "File1", index 4 "File5".
std::string FileKey(std::size_t index) {
    return "File" + std::to_string(index + 1);
}

} // namespace

std::string SettingsFilePath() {
    return ConfigFolder() + "/Tabrix_PC.ini";
}

void LoadRecentFiles(TInis& recent, const std::string& iniPath) {
    for (std::size_t i = 0; i < recent.Files.size(); ++i) {
        // A missing key reads as empty, so loading also wipes whatever the entry held before.
        recent.Files[i] = ReadProfileString(iniPath, FilesSection, FileKey(i));
    }
}

bool SaveRecentFiles(const TInis& recent, const std::string& iniPath) {
    std::vector<ProfileEntry> entries;
    for (std::size_t i = 0; i < recent.Files.size(); ++i) {
        const std::string& path = recent.Files[i];
        // A Linux file name may hold a line break; the entry is forgotten rather than
        // letting it break the line into a second, made-up key.
        const bool fitsOnALine =
            path.find_first_of(std::string_view("\r\n\0", 3)) == std::string::npos;
        entries.push_back({FileKey(i), fitsOnALine ? path : std::string()});
    }
    // The result is the index of the first failed entry, so an empty optional means success. Index
    // 0 is a failure too.
    return !WriteProfileStrings(iniPath, FilesSection, entries);
}

Sentence UnableToWriteSentence(const std::string& iniPath) {
    return MakeSentence(TextUnableToWriteTo, {PathInMessage(iniPath)});
}

std::string UnableToWriteMessage(const std::string& iniPath) {
    return UnableToWriteSentence(iniPath).text;
}

bool SaveRecentFilesOnClose(Workspace& ws, const std::string& iniPath) {
    if (SaveRecentFiles(ws.RecentFiles, iniPath)) {
        return true;
    }
    ws.platform.messages.ShowSentence(UnableToWriteSentence(iniPath), ApplicationTitle,
                                      MB_ICONERROR);
    return false;
}

// For entry 2 and "/home/R&D.pdb" the result is "&2  R&&D": the single "&" makes the digit the
// accelerator, the doubled one shows as a character.
std::string RecentFileCaption(int entry, const std::string& path) {
    // The file's name is UTF-8 like its path, and shows as such.
    std::string name;
    for (char c : ChangeFileExt(ExtractFileName(path), "")) {
        if (c == '&') {
            name += "&&";
        } else if (static_cast<unsigned char>(c) < 0x20) {
            name += '?'; // a control character would break the menu line
        } else {
            name += c;
        }
    }
    return "&" + std::to_string(entry) + "  " + PathInMessage(name);
}

RecentFilesMenuState RecentFilesMenu(const TInis& recent) {
    RecentFilesMenuState menu;
    menu.separatorVisible = !recent.Files[0].empty();
    for (std::size_t i = 0; i < recent.Files.size(); ++i) {
        menu.itemVisible[i] = !recent.Files[i].empty();
        if (menu.itemVisible[i]) {
            menu.itemCaption[i] = RecentFileCaption(static_cast<int>(i) + 1, recent.Files[i]);
        }
    }
    return menu;
}

} // namespace tabrix
