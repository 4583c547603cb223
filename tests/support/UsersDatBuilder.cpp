// SPDX-License-Identifier: GPL-3.0-or-later
#include "support/UsersDatBuilder.h"

#include <filesystem>

using namespace tabrix;

// Makes the files of a handheld desktop installation for tests. The builder collects entries
// through chained calls and Bytes lays them out; DesktopRegistryText writes the matching registry
// text, and HandheldDesktop puts both into one temporary folder.
UsersDatBuilder& UsersDatBuilder::Add(std::uint16_t id, const std::string& name,
                                      const std::string& folder, const std::string& gap) {
    entries_.push_back({id, name, folder, gap});
    return *this;
}

UsersDatBuilder& UsersDatBuilder::Count(int count) {
    count_ = count;
    return *this;
}

std::string UsersDatBuilder::Bytes() const {
    std::string bytes;
    // -1 means no count was set, so the number of entries is written. It takes one byte: 3 entries
    // give 03.
    bytes += static_cast<char>(count_ >= 0 ? count_ : static_cast<int>(entries_.size()));
    bytes += std::string(12, '\x00');
    for (std::size_t i = 0; i < entries_.size(); ++i) {
        const Entry& e = entries_[i];
        // The id goes low byte first: 472 is 0x01D8, written D8 01.
        bytes += static_cast<char>(e.id & 0xFF);
        bytes += static_cast<char>(e.id >> 8);
        bytes += std::string(2, '\x00');
        // Lengths are a single byte in front of the text, so "Ann" becomes 03 and three letters;
        // names and folders must stay within 255 bytes.
        bytes += static_cast<char>(e.name.size());
        bytes += e.name;
        bytes += static_cast<char>(e.folder.size());
        bytes += e.folder;
        bytes += '\x00'; // the byte after the folder name, which nothing uses
        // A gap given to the last entry is dropped along with the separator.
        if (i + 1 < entries_.size()) {
            bytes += e.gap;
            bytes += "\x01\x80";
        }
    }
    return bytes;
}

std::string DesktopRegistryText(const std::string& vendor, const std::string& desktopPath,
                                const std::string& lastUserName) {
    // The bracket stays open so that each section can append its own subkey and close it.
    const std::string key = "[HKEY_CURRENT_USER\\Software\\" + vendor + "\\Pilot Desktop";
    std::string text = "REGEDIT4\n\n";
    if (!lastUserName.empty()) {
        text += key + "\\Preferences]\n\"LastUserName\"=\"" + lastUserName + "\"\n\n";
    }
    if (!desktopPath.empty()) {
        text += key + "\\Core]\n\"Path\"=\"" + desktopPath + "\"\n\n";
    }
    text += key + "\\HotSync Manager]\n\"Notify\"=dword:00000001\n";
    return text;
}

HandheldDesktop::HandheldDesktop(const std::string& usersDat, const std::string& lastUserName,
                                 const std::string& vendor) {
    // The folder must exist before the next write, because opening an output file doesn't create
    // directories.
    std::filesystem::create_directory(DesktopPath());
    WriteFileBytes(DesktopPath() + "/users.dat", usersDat);
    WriteFileBytes(RegistryFile(), DesktopRegistryText(vendor, DesktopPath(), lastUserName));
}
