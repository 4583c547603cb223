// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/DesktopNotice.h"

#include "app/SettingsFile.h"
#include "app/Workspace.h"
#include "platform/Texts.h"
#include "sync/InstallRoutes.h"
#include "sync/commands/TUserData.h"

namespace tabrix {

namespace {

constexpr std::string_view Section = "Notices";
constexpr std::string_view Key = "DesktopSoftwareMissing";

} // namespace

void ShowMissingDesktopNotice(Workspace& ws, const std::string& iniPath) {
    if (!ws.UserData) {
        return;
    }
    const bool shownBefore = ReadProfileString(iniPath, Section, Key) == "shown";
    if (!MissingDesktopMessageDue(ws.UserData->Routes(), shownBefore)) {
        return;
    }
    ws.platform.messages.Show(DesktopSoftwareMissingText, ApplicationTitle, MB_ICONERROR | MB_OK,
                              MessageOwner::None);
    // A settings file that cannot be written only means the message comes again next time.
    WriteProfileString(iniPath, Section, Key, "shown");
}

} // namespace tabrix
