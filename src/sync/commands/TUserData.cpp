// SPDX-License-Identifier: GPL-3.0-or-later
#include "sync/commands/TUserData.h"

#include "platform/Platform.h"
#include "platform/TextsSync.h"
#include "sync/Registry.h"
#include "sync/hotsync/HotSyncSession.h"

namespace tabrix {

// Offers the users of every way to the handheld under one running index, the directory's entries
// first and the HotSync users after them. The directory is read once on construction, and its
// environment is then used to look up the HotSync users, a step that can be repeated later.
TUserData::TUserData(MessageBoxes& messages)
    : TUserData(messages, Registry::DefaultFile(), HandheldEnvironment::FromProcess()) {}

TUserData::TUserData(MessageBoxes& messages, std::string registryFile, HandheldEnvironment env)
    : messages_(messages), directory_(ReadHandheldDirectory(std::move(registryFile), env)) {
    RefreshHotSyncUsers();
}

void TUserData::RefreshHotSyncUsers() {
    hotsyncUsers_ = KnownHotSyncUsers(directory_.environment);
    // The count in the routes is renewed with the list, so that Routes and UserCount agree after a
    // refresh.
    directory_.routes.hotsyncUsers = static_cast<int>(hotsyncUsers_.size());
}

bool TUserData::IsHotSync(int index) const {
    // With 3 directory entries and 2 HotSync users, indexes 3 and 4 are HotSync users, and index 4
    // reads element 4 - 3 = 1.
    return index >= directory_.UserCount() && index < UserCount();
}

std::string TUserData::HotSyncUser(int index) const {
    return IsHotSync(index)
               ? hotsyncUsers_[static_cast<std::size_t>(index - directory_.UserCount())]
               : std::string();
}

TUserData::~TUserData() = default;

int TUserData::UserId(int index) const {
    return directory_.ValidIndex(index) ? directory_.users[index].Id : 0;
}

std::string TUserData::UserName(int index) const {
    if (IsHotSync(index)) {
        // The suffix is for display; HotSyncUser gives the bare name that the queue needs.
        return HotSyncUser(index) + TextTabrixPCSHotSync;
    }
    return directory_.ValidIndex(index) ? directory_.users[index].Name : std::string();
}

std::string TUserData::UserFolder(int index) const {
    return directory_.ValidIndex(index) ? directory_.users[index].Folder : std::string();
}

bool TUserData::PrepareInstall(int index, std::string& installDir) {
    const DesktopInstallPrepared prepared = PrepareDesktopInstall(directory_, index);
    // The message and the outcome are tested separately, so a message can also accompany a
    // success.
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
