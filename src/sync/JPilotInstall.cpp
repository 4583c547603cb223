// SPDX-License-Identifier: GPL-3.0-or-later
#include "sync/JPilotInstall.h"

#include "sync/InstallCopy.h"

namespace tabrix {

namespace {

JPilotInstallPlan Refused(std::string message) {
    return {std::nullopt, std::move(message)};
}

} // namespace

JPilotInstallPlan PrepareJPilotInstall(const HandheldEnvironment& env,
                                       const std::string& fileName) {
    // JPilotFolder only works out a path from the environment, so whether the folder is there is
    // asked separately. It is not created here.
    const std::optional<std::string> jpilot = JPilotFolder(env);
    if (!jpilot || !JPilotFolderExists(*jpilot)) {
        return Refused("J-Pilot's folder was not found (neither JPILOT_HOME nor HOME leads to a "
                       "folder .jpilot).\rThe database is not installed.");
    }
    const std::optional<std::string> folder = InstallCopyFolder(env);
    if (!folder) {
        return Refused("There is no folder for the install copy: neither XDG_DATA_HOME nor HOME "
                       "is an absolute path.\rThe database is not installed.");
    }
    // With HOME "/home/u", no XDG_DATA_HOME and the file name "parts.CSV", the copy path is
    // "/home/u/.local/share/Tabrix-PC/install/parts.pdb".
    JPilotInstallTarget target{InstallCopyPath(*folder, fileName), JPilotInstallList(*jpilot)};
    // Checked before anything is made, so that a refused path leaves no trace.
    if (std::optional<std::string> problem = InstallListPathProblem(target.copyPath)) {
        return Refused(std::move(*problem));
    }
    // This looks at the list as it is now. AddToInstallList makes its own checks when the line is
    // added, as the list may change in between.
    if (std::optional<std::string> problem = InstallListProblem(target.listPath)) {
        return Refused(std::move(*problem));
    }
    // The only step here that changes the disk; a failure can leave some of the parent folders
    // made.
    if (std::optional<std::string> problem = MakeInstallCopyFolder(*folder)) {
        return Refused(std::move(*problem));
    }
    return {std::move(target), {}};
}

} // namespace tabrix
