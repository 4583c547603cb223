// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "support/ScriptedPlatform.h"

#include <cstdint>
#include <string>
#include <vector>

using namespace tabrix;

// Builds the bytes of a handheld desktop's "users.dat": N, twelve header bytes, then the
// entries; every entry but the last is followed by its gap bytes and the pair 01 80.
class UsersDatBuilder {
  public:
    // `gap`: bytes between the entry's unused byte and its separator pair.
    UsersDatBuilder& Add(std::uint16_t id, const std::string& name, const std::string& folder,
                         const std::string& gap = "");
    // Announces a count other than the number of entries added.
    UsersDatBuilder& Count(int count);
    std::string Bytes() const;

  private:
    struct Entry {
        std::uint16_t id;
        std::string name, folder, gap;
    };
    std::vector<Entry> entries_;
    int count_ = -1;
};

// The text of a registry file for a desktop installation under the vendor key
// "Software\<vendor>", with the values that are given (an empty text leaves one out).
std::string DesktopRegistryText(const std::string& vendor, const std::string& desktopPath,
                                const std::string& lastUserName);

// A temporary handheld desktop: the folder "Palm" holding a users.dat, and beside it the
// registry file "registry.reg" that names that folder as the desktop's "Path".
class HandheldDesktop {
  public:
    explicit HandheldDesktop(const std::string& usersDat, const std::string& lastUserName = "",
                             const std::string& vendor = "U.S. Robotics");
    std::string RegistryFile() const { return folder.File("registry.reg"); }
    std::string DesktopPath() const { return folder.File("Palm"); }

    TempFolder folder;
};
