// SPDX-License-Identifier: GPL-3.0-or-later
// The users.dat reader on arbitrary bytes: it must stay inside the buffer and hand back
// only entries that fit the directory's fields.
#include "sync/UsersDat.h"

#include <cstdint>
#include <cstdlib>
#include <string_view>

using namespace tabrix;

namespace {

void Require(bool condition) {
    if (!condition) {
        std::abort();
    }
}

void CheckText(const std::string& text) {
    Require(text.size() <= MaxUserTextLength);
    Require(text.find('\0') == std::string::npos);
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string_view bytes(reinterpret_cast<const char*>(data), size);
    // The last user's name is taken from the first entry's place, so that matches happen.
    const std::string_view lastUser = bytes.size() > 18 ? bytes.substr(18, 3) : "";
    const std::optional<UsersDirectory> directory = ParseUsersDat(bytes, lastUser);
    if (!directory) {
        return 0;
    }
    Require(directory->Users.size() == static_cast<unsigned char>(bytes[0]));
    Require(directory->LastIndex == 0 ||
            (directory->LastIndex > 0 &&
             static_cast<std::size_t>(directory->LastIndex) < directory->Users.size() &&
             directory->Users[directory->LastIndex].Name == lastUser));
    for (const TUserRecord& user : directory->Users) {
        CheckText(user.Name);
        CheckText(user.Folder);
    }
    return 0;
}
