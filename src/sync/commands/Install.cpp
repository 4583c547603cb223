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

void InstallThroughDesktop(Session& session, TUserData& users, bool backupAtHotsync) {
    std::string installDir;
    if (!users.PrepareInstall(session.InstallUser, installDir)) {
        return;
    }
    // The plain Save may give the table its file name only now.
    if (backupAtHotsync && !SaveDatabase(session)) {
        return;
    }
    if (SaveDatabaseCopy(session, InstallCopyPath(installDir, session.document.FileName()))) {
        session.platform.messages.Show(SuccessText(backupAtHotsync), ApplicationTitle, MB_OK);
    }
}

void InstallThroughJPilot(Session& session, const TUserData& users, bool backupAtHotsync) {
    const HandheldEnvironment& env = users.Directory().environment;
    JPilotInstallPlan plan = PrepareJPilotInstall(env, session.document.FileName());
    if (plan.target && backupAtHotsync) {
        if (!SaveDatabase(session)) {
            return;
        }
        plan = PrepareJPilotInstall(env, session.document.FileName());
    }
    if (!plan.target) {
        session.platform.messages.Show(plan.message, CaptionError, MB_ICONERROR | MB_OK);
        return;
    }
    const JPilotInstallTarget& target = *plan.target;
    if (!SaveDatabaseCopy(session, target.copyPath)) {
        return;
    }
    const InstallListResult listed = AddToInstallList(target.listPath, target.copyPath);
    if (!listed.ok()) {
        session.platform.messages.Show(listed.message, CaptionError, MB_ICONERROR | MB_OK);
        return;
    }
    session.platform.messages.ShowWithDetails(
        SuccessText(backupAtHotsync), ApplicationTitle, MB_OK,
        "J-Pilot installs it at the next sync. To install it with pilot-xfer instead, run:\n" +
            PilotXferCommand(target.copyPath));
}

} // namespace

void InstallDatabase(Session& session, TUserData* users, bool backupAtHotsync) {
    if (!users) {
        return;
    }
    if (users->IsJPilot(session.InstallUser)) {
        InstallThroughJPilot(session, *users, backupAtHotsync);
    } else {
        InstallThroughDesktop(session, *users, backupAtHotsync);
    }
}

} // namespace tabrix
