// SPDX-License-Identifier: GPL-3.0-or-later
#include "cli/CliDocument.h"
#include "cli/CodePageChoice.h"
#include "cli/CommandOptions.h"
#include "cli/Commands.h"
#include "cli/Options.h"
#include "platform/Ansi.h"
#include "platform/Paths.h"
#include "platform/Texts.h"
#include "sync/HandheldBackups.h"
#include "sync/HandheldChanges.h"
#include "sync/HandheldDirectory.h"
#include "sync/InstallCopy.h"
#include "sync/InstallRoutes.h"
#include "sync/InstalledBase.h"
#include "sync/JPilotInstall.h"
#include "sync/Registry.h"
#include "sync/hotsync/HotSyncSession.h"
#include "table/DateTime.h"

#include <ctime>
#include <iostream>
#include <optional>

namespace tabrix {

namespace {

// The install copy replaces whatever is at its path by a rename, a link included, and
// writes nowhere else: no backup, nothing through a link (as the program's Install).
const SaveOptions InstallCopyWrite{.keepBackup = false, .followLinks = false};

// What was installed becomes the base of the next merge of the handheld's changes; a base
// that cannot be kept is said, but the install stands.
void KeepBase(const HandheldDirectory& directory, const CliDocument& doc) {
    const std::optional<std::string> problem =
        KeepInstalledBase(directory.environment, doc.StringGrid, doc.DB.Name,
                          LocalDateTimeFromTimeT(std::time(nullptr)), doc.AppInfo, doc.Page);
    if (problem) {
        PrintDiagnostic(*problem);
        return;
    }
    if (const std::optional<std::string> folder = InstalledBaseFolder(directory.environment)) {
        std::cout << "base: " << InstalledBasePath(*folder, doc.DB.Name) << '\n';
    }
}

// The desktop software's user `index`: its folder and flag, then the copy.
int InstallThroughDesktop(const HandheldDirectory& directory, int index, const CliDocument& doc) {
    const DesktopInstallPrepared prepared = PrepareDesktopInstall(directory, index);
    if (!prepared.ok) {
        // The desktop software's key for the flag was missing, which the program passes
        // over without a word.
        PrintDiagnostic(prepared.problem ? prepared.problem->text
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
    KeepBase(directory, doc);
    return 0;
}

int InstallThroughJPilot(const HandheldDirectory& directory, const CliDocument& doc) {
    const JPilotInstallPlan plan = PrepareJPilotInstall(directory.environment, doc.DB.FileName);
    if (!plan.target) {
        PrintDiagnostic(plan.message);
        return 1;
    }
    if (!SaveDocumentAs(plan.target->copyPath, doc, InstallCopyWrite)) {
        return 1;
    }
    const InstallListResult listed = AddToInstallList(plan.target->listPath, plan.target->copyPath);
    if (!listed.ok()) {
        PrintDiagnostic(listed.message);
        return 1;
    }
    std::cout << "copy: " << plan.target->copyPath << '\n'
              << "list: " << plan.target->listPath << '\n';
    KeepBase(directory, doc);
    return 0;
}

// The merge of the handheld's changes that the refusal proposes: into a new file beside
// FILE, which can then be installed.
std::string MergeCommand(const HandheldChanges& changes, const std::string& file) {
    const std::string merged = ChangeFileExt(file, "") + "-merged.pdb";
    return "tabrix merge " + ShellQuoted(changes.basePath) + " " + ShellQuoted(file) + " " +
           ShellQuoted(changes.copyPath) + " " + ShellQuoted(merged);
}

// Before anything is written: an install would replace the handheld's copy, so changes made
// there since the last install refuse it unless --force. Returns the exit code of a
// refusal, or nothing to go on.
std::optional<int> RefuseOverHandheldChanges(const HandheldDirectory& directory,
                                             const std::string& file, const CliDocument& doc,
                                             const std::string* backupFolder, bool force,
                                             CodePage page) {
    // A folder the user names is looked in or the install is refused: a guard that looks
    // nowhere would replace the handheld's changes without a word.
    const std::optional<std::string> pilotBackup =
        backupFolder ? std::optional(*backupFolder) : PilotBackupFromProcess();
    if (pilotBackup) {
        const NamedBackupFolder named = ResolveBackupFolder(*pilotBackup);
        if (!named.Usable()) {
            PrintDiagnostic(
                BackupFolderProblemText(named, backupFolder ? "" : PilotBackupVariable) +
                " Nothing is installed.");
            return 1;
        }
    }
    std::vector<std::string> folders;
    for (const BackupFolder& folder : HandheldBackupFolders(directory, pilotBackup)) {
        folders.push_back(folder.path);
    }
    const HandheldCheck check = CheckHandheldCopy(
        folders, doc.DB.Name, &doc.StringGrid, InstalledBaseFolder(directory.environment), {file});
    if (!check.unsearched.empty()) {
        for (const std::string& problem : check.unsearched) {
            PrintDiagnostic(problem);
        }
        if (!force) {
            PrintDiagnostic("Nothing is installed: the handheld's copy may be among what could not "
                            "be looked at; --force installs without it.");
            return 1;
        }
    }
    if (check.stale) {
        PrintDiagnostic(std::string(StaleHandheldCopyText) + " (" + Utf8ToAnsi(check.copyPath) +
                        ")");
        return std::nullopt;
    }
    if (!check.problem.empty()) {
        PrintUtf8Diagnostic("The handheld's copy " + check.problemPath +
                            " cannot be read: " + AnsiToUtf8(check.problem));
        if (force) {
            return std::nullopt;
        }
        PrintUtf8Diagnostic("Nothing is installed; --force installs over it.");
        return 1;
    }
    if (!check.damage.empty()) {
        PrintDiagnostic(Utf8ToAnsi(check.damagePath) + ": damaged: " + check.damage +
                        "; what it lacks cannot be told from what the handheld removed.");
        if (force) {
            PrintDiagnostic("Installed anyway (--force): the handheld's copy is replaced.");
            return std::nullopt;
        }
        PrintDiagnostic("Nothing is installed; --force installs over it.");
        return 1;
    }
    if (!check.changes) {
        return std::nullopt;
    }
    const HandheldChanges& changes = *check.changes;
    const std::string name = "\"" + page.ToUtf8(doc.DB.Name) + "\"";
    if (changes.HasBase()) {
        PrintUtf8Diagnostic("The handheld's copy of " + name +
                            " has changed since the last install: " + CountedChanges(changes) +
                            " changed on the handheld.");
    } else {
        PrintUtf8Diagnostic("The handheld's copy of " + name + " and " + file + " differ in " +
                            CountedChanges(changes) +
                            " (nothing was installed from here yet to tell which side changed).");
    }
    PrintUtf8Diagnostic("handheld's copy: " + changes.copyPath);
    if (force) {
        PrintUtf8Diagnostic("Installed anyway (--force): the handheld's copy is replaced.");
        return std::nullopt;
    }
    if (changes.HasBase()) {
        PrintUtf8Diagnostic("Nothing is installed. Merge the handheld's changes first:\r  " +
                            MergeCommand(changes, file) +
                            "\rand install the merged table, or install anyway with --force.");
    } else {
        PrintUtf8Diagnostic("Nothing is installed. See the differences with:\r  tabrix diff " +
                            ShellQuoted(file) + " " + ShellQuoted(changes.copyPath) +
                            "\rand install with --force once the table holds what it should.");
    }
    return 1;
}

// Tabrix-PC's own HotSync: the copy waits in the queue of the handheld user until the next
// `tabrix hotsync --user NAME` or HotSync window installs it.
int QueueForHotSync(const HandheldDirectory& directory, const std::string& user,
                    const CliDocument& doc, CodePage page) {
    std::string problem;
    const std::optional<std::string> path =
        PrepareHotSyncQueue(directory.environment, user, doc.DB.Name, page, problem);
    if (!path) {
        std::cerr << "tabrix: " << problem << '\n';
        return 1;
    }
    if (!SaveDocumentAs(*path, doc, InstallCopyWrite)) {
        return 1;
    }
    std::cout << "queued: " << *path << '\n';
    return 0;
}

} // namespace

int RunInstall(const std::vector<std::string>& arguments) {
    const ParsedArguments parsed = ParseArguments(arguments, InstallOptions);
    if (!parsed.error.empty()) {
        return UsageError(parsed.error);
    }
    std::string pageError;
    const std::optional<CodePage> page = ChosenCodePage(parsed, pageError);
    if (!page) {
        return UsageError(pageError);
    }
    if (parsed.operands.size() != 1 || parsed.operands[0].empty()) {
        return UsageError("install needs a database file: tabrix install FILE [--user NAME] "
                          "[--force] [--backup-folder DIR]");
    }
    const std::string& file = parsed.operands[0];
    std::optional<std::string> user;
    if (const std::string* name = parsed.Value("--user")) {
        user = Utf8ToAnsi(*name);
    }
    const std::string* route = parsed.Value("--route");
    if (route && *route != "hotsync") {
        return UsageError("--route takes hotsync, not '" + *route + "'");
    }
    if (route && !user) {
        return UsageError("--route hotsync needs the handheld user: --user NAME");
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
    if (route) {
        CliDocument doc;
        if (!OpenDocument(file, doc)) {
            return 1;
        }
        doc.Page = *page;
        if (const std::optional<int> refused =
                RefuseOverHandheldChanges(directory, file, doc, parsed.Value("--backup-folder"),
                                          parsed.Has("--force"), *page)) {
            return *refused;
        }
        return QueueForHotSync(directory, *user, doc, *page);
    }
    std::vector<std::string> names;
    for (const TUserRecord& entry : directory.users) {
        names.push_back(entry.Name);
    }
    const InstallEntryChoice choice = ChooseInstallEntry(
        directory.routes, names, directory.jpilotIndex, directory.lastIndex, user);
    if (choice.index < 0) {
        PrintDiagnostic(choice.message);
        return 1;
    }
    CliDocument doc;
    if (!OpenDocument(file, doc)) {
        return 1;
    }
    doc.Page = *page;
    if (const std::optional<int> refused = RefuseOverHandheldChanges(
            directory, file, doc, parsed.Value("--backup-folder"), parsed.Has("--force"), *page)) {
        return *refused;
    }
    // The database is installed as it was read: its own file needs no saving.
    if (directory.IsJPilot(choice.index)) {
        return InstallThroughJPilot(directory, doc);
    }
    return InstallThroughDesktop(directory, choice.index, doc);
}

} // namespace tabrix
