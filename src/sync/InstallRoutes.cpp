#include "sync/InstallRoutes.h"

#include "platform/Ansi.h"

bool MissingDesktopMessageDue(const InstallRoutes& routes, bool shownBefore) {
    return !routes.standIn && !routes.jpilot && !shownBefore;
}

std::string InstallHint(const InstallRoutes& routes, bool documentOpen) {
    const std::string hint = "Install Database for Hotsync";
    if (!documentOpen) {
        return hint + " (open a database first)";
    }
    if (routes.Any()) {
        return hint;
    }
    const std::string jpilot =
        routes.jpilotFolder.empty() ? "J-Pilot's folder" : Utf8ToAnsi(routes.jpilotFolder);
    if (routes.standIn) {
        return hint + " (not available: the desktop software's users.dat names no user, and " +
               jpilot + " was not found)";
    }
    return hint + " (not available: neither " + jpilot + " nor the registry file " +
           Utf8ToAnsi(routes.registryFile) + " was found)";
}
