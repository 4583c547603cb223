#include "sync/Install.h"

#include "app/Workspace.h"
#include "dbfile/DatabaseWriter.h"
#include "sync/InstallCopy.h"
#include "sync/JPilot.h"
#include "sync/JPilotInstall.h"
#include "sync/TUserData.h"

namespace {

void ShowRefusal(Workspace& ws, const std::string& message) {
    ws.platform.messages.Show(message, "Error", MB_ICONERROR | MB_OK);
}

InstallReport InstallThroughDesktop(Workspace& ws, bool backupAtHotsync) {
    InstallReport report;
    std::string installDir;
    TUserData& users = *ws.UserData;
    if (!users.PrepareInstall(ws.DB.InstallUser, installDir)) {
        return report;
    }
    report.flag = "Install" + std::to_string(users.UserId(ws.DB.InstallUser));
    report.registryFile = users.Routes().registryFile;
    // The plain Save may give the table its file name only now.
    if (backupAtHotsync && !SaveDatabase(ws, "")) {
        return report;
    }
    report.copyPath = InstallCopyPath(installDir, ws.DB.FileName);
    report.done = SaveDatabase(ws, report.copyPath);
    return report;
}

InstallReport InstallThroughJPilot(Workspace& ws, bool backupAtHotsync) {
    InstallReport report;
    const HandheldEnvironment& env = ws.UserData->Environment();
    // Ready before anything is saved, as the desktop software's folder and flag are.
    JPilotInstallPlan plan = PrepareJPilotInstall(env, ws.DB.FileName);
    if (plan.target && backupAtHotsync) {
        if (!SaveDatabase(ws, "")) {
            return report;
        }
        plan = PrepareJPilotInstall(env, ws.DB.FileName);
    }
    if (!plan.target) {
        ShowRefusal(ws, plan.message);
        return report;
    }
    report.copyPath = plan.target->copyPath;
    report.listPath = plan.target->listPath;
    if (!SaveDatabase(ws, report.copyPath)) {
        return report;
    }
    const InstallListResult listed = AddToInstallList(report.listPath, report.copyPath);
    if (!listed.ok()) {
        ShowRefusal(ws, listed.message);
        return report;
    }
    report.done = true;
    return report;
}

} // namespace

InstallReport InstallForHotsync(Workspace& ws, bool backupAtHotsync) {
    if (!ws.UserData) {
        return {};
    }
    if (ws.UserData->IsJPilot(ws.DB.InstallUser)) {
        return InstallThroughJPilot(ws, backupAtHotsync);
    }
    return InstallThroughDesktop(ws, backupAtHotsync);
}

void InstallDatabase(Workspace& ws, bool backupAtHotsync) {
    const InstallReport report = InstallForHotsync(ws, backupAtHotsync);
    if (!report.done) {
        return;
    }
    const char* text = backupAtHotsync ? "The Database is saved and ready for Hotsync."
                                       : "The Database is ready for Hotsync.";
    if (report.listPath.empty()) {
        ws.platform.messages.Show(text, "Tabrix-PC", MB_OK);
        return;
    }
    ws.platform.messages.ShowWithDetails(
        text, "Tabrix-PC", MB_OK,
        "J-Pilot installs it at the next sync. To install it with pilot-xfer instead, run:\n" +
            PilotXferCommand(report.copyPath));
}
