// SPDX-License-Identifier: GPL-3.0-or-later
#include "sync/InstallRoutes.h"

#include "platform/Ansi.h"

namespace tabrix {

// The registry key counts here even when its users.dat names nobody, unlike in Any().
bool MissingDesktopMessageDue(const InstallRoutes& routes, bool shownBefore) {
    return !routes.standIn && !routes.jpilot && !shownBefore;
}

namespace {

// Both texts say that J-Pilot's folder is missing, so callers come here only when no route or no
// entry is left.
std::string NoRouteText(const InstallRoutes& routes) {
    const std::string jpilot =
        routes.jpilotFolder.empty() ? "J-Pilot's folder" : Utf8ToAnsi(routes.jpilotFolder);
    if (routes.standIn) {
        return "the desktop software knows no handheld user (see its users.dat), and " + jpilot +
               " was not found";
    }
    return "neither " + jpilot + " nor the registry file " + Utf8ToAnsi(routes.registryFile) +
           " was found";
}

} // namespace

std::string InstallHint(const InstallRoutes& routes, bool documentOpen) {
    const std::string hint = "Install Database for Hotsync";
    if (!documentOpen) {
        return hint + " (open a database first)";
    }
    if (routes.Any()) {
        return hint;
    }
    return hint + " (not available: " + NoRouteText(routes) + ")";
}

InstallEntryChoice ChooseInstallEntry(const InstallRoutes& routes,
                                      const std::vector<std::string>& names, int jpilotIndex,
                                      int lastUserIndex,
                                      const std::optional<std::string>& requested) {
    // Tested before the requested name, so that an empty directory is explained by its missing
    // routes and not by an empty list of known names.
    if (names.empty()) {
        return {-1, "There is nowhere to install to: " + NoRouteText(routes) + "."};
    }
    if (requested) {
        // Runs from the end: with the names A, B, A a request for "A" gives 2. The comparison is
        // exact, upper and lower case included.
        for (int i = static_cast<int>(names.size()) - 1; i >= 0; --i) {
            if (names[i] == *requested) {
                return {i, {}};
            }
        }
        std::string known;
        for (const std::string& name : names) {
            known += (known.empty() ? "\"" : ", \"") + name + "\"";
        }
        return {-1, "No handheld user is named \"" + *requested + "\". Known are " + known + "."};
    }
    if (jpilotIndex >= 0) {
        return {jpilotIndex, {}};
    }
    // This index goes back without a range check, so the caller has to pass one that is valid for
    // the names.
    return {lastUserIndex, {}};
}

} // namespace tabrix
