// SPDX-License-Identifier: GPL-3.0-or-later
#include "cli/CliDocument.h"
#include "cli/Commands.h"
#include "cli/Options.h"
#include "platform/Ansi.h"
#include "platform/Paths.h"
#include "sync/HandheldDirectory.h"
#include "sync/InstallCopy.h"
#include "sync/InstallRoutes.h"
#include "sync/JPilotInstall.h"
#include "sync/Registry.h"

#include <iostream>
#include <optional>

namespace tabrix {

namespace {

// The install copy replaces whatever is at its path by a rename, a link included, and
// writes nowhere else: no backup, nothing through a link (as the program's Install).
const SaveOptions InstallCopyWrite{.keepBackup = false, .followLinks = false};

// The desktop software's user `index`: its folder and flag, then the copy.
int InstallThroughDesktop(const HandheldDirectory& directory, int index, const CliDocument& doc) {
    const DesktopInstallPrepared prepared = PrepareDesktopInstall(directory, index);
    if (!prepared.ok) {
        // The desktop software's key for the flag was missing, which the program passes
        // over without a word.
        PrintMessage(prepared.problem ? prepared.problem->text
                                      : "The HotSync Manager key of the desktop software is "
                                        "missing in " +
                                            Utf8ToAnsi(directory.registryFile) + ".");
        return 1;
    }
    const std::string copy = InstallCopyPath(prepared.installDir, doc.DB.FileName);
    if (!SaveDocumentAs(copy, doc, InstallCopyWrite)) {
        return 1;
    }
    std::cout << "copy: " << copy << '\n'
              << "flag: " << prepared.flag << " in " << directory.registryFile << '\n';
    return 0;
}

int InstallThroughJPilot(const HandheldDirectory& directory, const CliDocument& doc) {
    const JPilotInstallPlan plan = PrepareJPilotInstall(directory.environment, doc.DB.FileName);
    if (!plan.target) {
        PrintMessage(plan.message);
        return 1;
    }
    if (!SaveDocumentAs(plan.target->copyPath, doc, InstallCopyWrite)) {
        return 1;
    }
    const InstallListResult listed = AddToInstallList(plan.target->listPath, plan.target->copyPath);
    if (!listed.ok()) {
        PrintMessage(listed.message);
        return 1;
    }
    std::cout << "copy: " << plan.target->copyPath << '\n'
              << "list: " << plan.target->listPath << '\n';
    return 0;
}

} // namespace

int RunInstall(const std::vector<std::string>& arguments) {
    static constexpr OptionSpec Accepted[] = {{"--user", 0, true}};
    const ParsedArguments parsed = ParseArguments(arguments, Accepted);
    if (!parsed.error.empty()) {
        return UsageError(parsed.error);
    }
    if (parsed.operands.size() != 1 || parsed.operands[0].empty()) {
        return UsageError("install needs a database file: tabrix install FILE [--user NAME]");
    }
    const std::string& file = parsed.operands[0];
    std::optional<std::string> user;
    if (const std::string* name = parsed.Value("--user")) {
        user = Utf8ToAnsi(*name);
    }
    // Without a home of the user's own, the registry file and the install folders would be
    // looked for relative to wherever the command runs.
    if (!ConfigFolderKnown()) {
        std::cerr << "tabrix: install needs the user's home folder: neither HOME nor "
                     "XDG_CONFIG_HOME is set to an absolute path\n";
        return 1;
    }

    const HandheldDirectory directory =
        ReadHandheldDirectory(Registry::DefaultFile(), HandheldEnvironment::FromProcess());
    std::vector<std::string> names;
    for (const TUserRecord& entry : directory.users) {
        names.push_back(entry.Name);
    }
    const InstallEntryChoice choice = ChooseInstallEntry(
        directory.routes, names, directory.jpilotIndex, directory.lastIndex, user);
    if (choice.index < 0) {
        PrintMessage(choice.message);
        return 1;
    }
    CliDocument doc;
    if (!OpenDocument(file, doc)) {
        return 1;
    }
    // The database is installed as it was read: its own file needs no saving.
    if (directory.IsJPilot(choice.index)) {
        return InstallThroughJPilot(directory, doc);
    }
    return InstallThroughDesktop(directory, choice.index, doc);
}

} // namespace tabrix
