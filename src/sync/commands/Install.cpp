// SPDX-License-Identifier: GPL-3.0-or-later
#include "sync/commands/Install.h"

#include "dbfile/commands/SaveDatabase.h"
#include "platform/Texts.h"
#include "sync/InstallCopy.h"
#include "sync/JPilot.h"
#include "sync/JPilotInstall.h"
#include "sync/commands/TUserData.h"

namespace tabrix {

namespace {

const char* SuccessText(bool backupAtHotsync) {
    return backupAtHotsync ? SavedAndReadyForHotsyncText : ReadyForHotsyncText;
}

void InstallThroughDesktop(Session& ws, TUserData& users, bool backupAtHotsync) {
    std::string installDir;
    if (!users.PrepareInstall(ws.DB.InstallUser, installDir)) {
        return;
    }
    // The plain Save may give the table its file name only now.
    if (backupAtHotsync && !SaveDatabase(ws)) {
        return;
    }
    if (SaveDatabaseCopy(ws, InstallCopyPath(installDir, ws.DB.FileName))) {
        ws.platform.messages.Show(SuccessText(backupAtHotsync), ApplicationTitle, MB_OK);
    }
}

void InstallThroughJPilot(Session& ws, const TUserData& users, bool backupAtHotsync) {
    const HandheldEnvironment& env = users.Directory().environment;
    JPilotInstallPlan plan = PrepareJPilotInstall(env, ws.DB.FileName);
    if (plan.target && backupAtHotsync) {
        if (!SaveDatabase(ws)) {
            return;
        }
        plan = PrepareJPilotInstall(env, ws.DB.FileName);
    }
    if (!plan.target) {
        ws.platform.messages.Show(plan.message, CaptionError, MB_ICONERROR | MB_OK);
        return;
    }
    const JPilotInstallTarget& target = *plan.target;
    if (!SaveDatabaseCopy(ws, target.copyPath)) {
        return;
    }
    const InstallListResult listed = AddToInstallList(target.listPath, target.copyPath);
    if (!listed.ok()) {
        ws.platform.messages.Show(listed.message, CaptionError, MB_ICONERROR | MB_OK);
        return;
    }
    ws.platform.messages.ShowWithDetails(
        SuccessText(backupAtHotsync), ApplicationTitle, MB_OK,
        "J-Pilot installs it at the next sync. To install it with pilot-xfer instead, run:\n" +
            PilotXferCommand(target.copyPath));
}

} // namespace

void InstallDatabase(Session& ws, TUserData* users, bool backupAtHotsync) {
    if (!users) {
        return;
    }
    if (users->IsJPilot(ws.DB.InstallUser)) {
        InstallThroughJPilot(ws, *users, backupAtHotsync);
    } else {
        InstallThroughDesktop(ws, *users, backupAtHotsync);
    }
}

} // namespace tabrix
