// SPDX-License-Identifier: GPL-3.0-or-later
#include "sync/commands/Install.h"

#include "dbfile/commands/SaveDatabase.h"
#include "platform/Texts.h"
#include "sync/InstallCopy.h"
#include "sync/InstalledBase.h"
#include "sync/JPilot.h"
#include "sync/JPilotInstall.h"
#include "sync/commands/TUserData.h"

namespace tabrix {

namespace {

const char* SuccessText(bool backupAtHotsync) {
    return backupAtHotsync ? SavedAndReadyForHotsyncText : ReadyForHotsyncText;
}

// What was installed becomes the base of the next merge of the handheld's changes. A base
// that cannot be kept is said after the success, since the install itself stands.
std::optional<std::string> KeepBase(const Session& session, const TUserData& users) {
    return KeepInstalledBase(users.Directory().environment, session.StringGrid, session.DB.Name,
                             session.DB.Date, session.AppInfo);
}

void ShowBaseProblem(Session& session, const std::optional<std::string>& problem) {
    if (problem) {
        session.platform.messages.Show(*problem, CaptionWarning, MB_ICONWARNING | MB_OK);
    }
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
        const std::optional<std::string> baseProblem = KeepBase(ws, users);
        ws.platform.messages.Show(SuccessText(backupAtHotsync), ApplicationTitle, MB_OK);
        ShowBaseProblem(ws, baseProblem);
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
    const std::optional<std::string> baseProblem = KeepBase(ws, users);
    ws.platform.messages.ShowWithDetails(
        SuccessText(backupAtHotsync), ApplicationTitle, MB_OK,
        "J-Pilot installs it at the next sync. To install it with pilot-xfer instead, run:\n" +
            PilotXferCommand(target.copyPath));
    ShowBaseProblem(ws, baseProblem);
}

} // namespace

HandheldAnswer InstallDatabase(Session& ws, TUserData* users, bool backupAtHotsync) {
    if (!users) {
        return {HandheldAnswer::Choice::Cancel, {}, {}};
    }
    HandheldAnswer answer = AskAboutHandheldChanges(ws, *users);
    if (answer.choice != HandheldAnswer::Choice::Install) {
        return answer;
    }
    if (users->IsJPilot(ws.DB.InstallUser)) {
        InstallThroughJPilot(ws, *users, backupAtHotsync);
    } else {
        InstallThroughDesktop(ws, *users, backupAtHotsync);
    }
    return answer;
}

} // namespace tabrix
