// SPDX-License-Identifier: GPL-3.0-or-later
#include "sync/commands/TUserData.h"

#include "platform/Platform.h"
#include "sync/Registry.h"

namespace tabrix {

// Reads the handheld user directory once, on construction, and answers the index lookups from that
// copy; an index out of range gives 0 or an empty text. This constructor hands the process's
// registry file and environment to the other one, which does the reading.
TUserData::TUserData(MessageBoxes& messages)
    : TUserData(messages, Registry::DefaultFile(), HandheldEnvironment::FromProcess()) {}

TUserData::TUserData(MessageBoxes& messages, std::string registryFile, HandheldEnvironment env)
    : messages_(messages), directory_(ReadHandheldDirectory(std::move(registryFile), env)) {}

TUserData::~TUserData() = default;

int TUserData::UserId(int index) const {
    return directory_.ValidIndex(index) ? directory_.users[index].Id : 0;
}

std::string TUserData::UserName(int index) const {
    return directory_.ValidIndex(index) ? directory_.users[index].Name : std::string();
}

std::string TUserData::UserFolder(int index) const {
    return directory_.ValidIndex(index) ? directory_.users[index].Folder : std::string();
}

// The message and the result are handled apart: a problem is shown whenever there is one, while
// the return value and `installDir` follow `ok` alone.
bool TUserData::PrepareInstall(int index, std::string& installDir) {
    const DesktopInstallPrepared prepared = PrepareDesktopInstall(directory_, index);
    if (prepared.problem) {
        messages_.Show(prepared.problem->text, prepared.problem->caption, prepared.problem->flags,
                       prepared.problem->owner);
    }
    if (prepared.ok) {
        installDir = prepared.installDir;
    }
    return prepared.ok;
}

} // namespace tabrix
