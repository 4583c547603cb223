// SPDX-License-Identifier: GPL-3.0-or-later
#include "sync/commands/HandheldQuestion.h"

#include "dbfile/HandheldCopy.h"
#include "platform/MessageText.h"
#include "platform/Texts.h"
#include "platform/TextsSync.h"
#include "sync/HandheldBackups.h"
#include "sync/HandheldChanges.h"
#include "sync/commands/TUserData.h"

#include <unistd.h>

namespace tabrix {

namespace {

// The folders to look in; nothing, with the reason shown, when TABRIX_PILOT_BACKUP names a
// folder that cannot be looked in (a guard that looks nowhere would say nothing).
std::optional<std::vector<std::string>> BackupFolderPaths(Session& session,
                                                          const TUserData& users) {
    // The variable is read once, and the same value is checked here and handed to
    // HandheldBackupFolders below. When it is not set there is nothing to check.
    const std::optional<std::string> pilotBackup = PilotBackupFromProcess();
    if (pilotBackup) {
        const NamedBackupFolder named = ResolveBackupFolder(*pilotBackup);
        if (!named.Usable()) {
            session.platform.messages.Show(BackupFolderProblemText(named, PilotBackupVariable),
                                           CaptionError, MB_ICONERROR | MB_OK);
            return std::nullopt;
        }
    }
    std::vector<std::string> folders;
    for (const BackupFolder& folder : HandheldBackupFolders(users.Directory(), pilotBackup)) {
        folders.push_back(folder.path);
    }
    return folders;
}

} // namespace

HandheldAnswer AskAboutHandheldChanges(Session& session, const TUserData& users) {
    const HandheldDirectory& directory = users.Directory();
    // The answer starts as Install, so each path that finds nothing to ask about can return it
    // unchanged.
    HandheldAnswer answer;
    const std::optional<std::vector<std::string>> folders = BackupFolderPaths(session, users);
    // The reason has already been shown by BackupFolderPaths, so the install is cancelled without
    // another message.
    if (!folders) {
        answer.choice = HandheldAnswer::Choice::Cancel;
        return answer;
    }
    HandheldCheck check;
    {
        HourglassScope hourglass(session.platform.cursor);
        // One check gathers all the findings; the questions below take them in a fixed order:
        // places not searched, an unreadable copy, a damaged copy, then changes.
        check = CheckHandheldCopy(*folders, session.document.Name(), &session.document.Grid(),
                                  InstalledBaseFolder(directory.environment),
                                  {session.document.FileName()});
    }
    // The table's name shows in its page, the paths in the messages as UTF-8.
    const std::string name = TableTextInMessage(session.document.Name(), session.document.Page());
    // Yes here only accepts the incomplete search and goes on, so a second question about the copy
    // that was found may follow. Closing the box or keeping the default button cancels.
    if (!check.unsearched.empty() &&
        session.platform.messages.Show(UnsearchedQuestion(name, check), CaptionConfirm,
                                       MB_YESNO | MB_ICONWARNING | MB_DEFBUTTON2) != IDYES) {
        answer.choice = HandheldAnswer::Choice::Cancel;
        return answer;
    }
    // A copy that cannot be read offers no merge, only installing or cancelling. The same holds
    // for a damaged one below.
    if (!check.problem.empty()) {
        const int reply =
            session.platform.messages.Show(UnreadableCopyQuestion(name, check), CaptionConfirm,
                                           MB_YESNO | MB_ICONWARNING | MB_DEFBUTTON2);
        answer.choice =
            reply == IDYES ? HandheldAnswer::Choice::Install : HandheldAnswer::Choice::Cancel;
        return answer;
    }
    if (!check.damage.empty()) {
        const int reply =
            session.platform.messages.Show(DamagedCopyQuestion(name, check), CaptionConfirm,
                                           MB_YESNO | MB_ICONWARNING | MB_DEFBUTTON2);
        answer.choice =
            reply == IDYES ? HandheldAnswer::Choice::Install : HandheldAnswer::Choice::Cancel;
        return answer;
    }
    if (!check.changes) {
        return answer;
    }
    const int reply =
        session.platform.messages.Ask(HandheldChangesQuestion(name, *check.changes), CaptionConfirm,
                                      MB_ICONWARNING, MergeFirstButton, InstallAnywayButton);
    // Yes stands for merging first and No for installing anyway, which leaves the starting answer
    // as it is. Any other reply, such as closing the box, cancels.
    if (reply == IDYES) {
        answer.choice = HandheldAnswer::Choice::MergeFirst;
        answer.copyPath = check.changes->copyPath;
        answer.basePath = check.changes->basePath;
    } else if (reply != IDNO) {
        answer.choice = HandheldAnswer::Choice::Cancel;
    }
    return answer;
}

std::optional<HandheldAnswer> FindHandheldCopyToMerge(Session& session, const TUserData& users) {
    const std::optional<std::vector<std::string>> folders = BackupFolderPaths(session, users);
    if (!folders) {
        return std::nullopt;
    }
    std::vector<CopySearchProblem> problems;
    const std::optional<HandheldCopy> copy = FindNewestDatabaseNamed(
        *folders, session.document.Name(), {session.document.FileName()}, &problems);
    // What could not be looked at may hold a newer copy than the one found.
    if (!problems.empty()) {
        // This check is filled only with the search problems, so that UnsearchedQuestion can word
        // them here as it does for Install.
        HandheldCheck check;
        for (const CopySearchProblem& problem : problems) {
            check.unsearched.push_back(CopySearchProblemText(problem));
        }
        std::string text = UnsearchedQuestion(
            TableTextInMessage(session.document.Name(), session.document.Page()), check);
        // Everything from the last blank line on is cut off and, when a copy was found, replaced
        // by a question about merging. A text of the form A, blank line, B, blank line, C becomes
        // A, blank line, B. Without a blank line rfind gives npos and the whole text stays.
        text = text.substr(0, text.rfind("\r\r")) + (copy ? TextMergeTheNewestCopyThatCould : "");
        // Without a copy there is nothing to ask, so the problems are only reported. The plain
        // message that no copy was found is not used, since the search was incomplete.
        if (!copy) {
            session.platform.messages.Show(text, ApplicationTitle, MB_ICONWARNING | MB_OK);
            return std::nullopt;
        }
        if (session.platform.messages.Show(text, CaptionConfirm,
                                           MB_YESNO | MB_ICONWARNING | MB_DEFBUTTON2) != IDYES) {
            return std::nullopt;
        }
    }
    // Reached without a copy only when the search met no problems, so the message can name the
    // folders as searched. Each folder starts on a line of its own.
    if (!copy) {
        std::string looked;
        for (const std::string& folder : *folders) {
            looked += "\r" + PathInMessage(folder);
        }
        session.platform.messages.ShowSentence(
            MakeSentence(
                TextNoCopyOfWasFoundIn,
                {TableTextInMessage(session.document.Name(), session.document.Page()), looked}),
            ApplicationTitle, MB_OK);
        return std::nullopt;
    }
    const std::optional<std::string> baseFolder =
        InstalledBaseFolder(users.Directory().environment);
    // A stale copy ends the command with a message before any base is looked for.
    if (IsStaleCopy(*copy, baseFolder, session.document.Name())) {
        session.platform.messages.ShowSentence(
            MakeSentence(TextStaleHandheldCopyAt, {PathInMessage(copy->path)}), ApplicationTitle,
            MB_OK);
        return std::nullopt;
    }
    // The base path starts empty and is filled only when there is a base folder and the file
    // exists in it. The access test asks for existence alone; whether the base can be read shows
    // when the merge opens it.
    HandheldAnswer answer{HandheldAnswer::Choice::MergeFirst, copy->path, {}};
    if (baseFolder) {
        const std::string base = InstalledBasePath(*baseFolder, session.document.Name());
        if (::access(base.c_str(), F_OK) == 0) {
            answer.basePath = base;
        }
    }
    return answer;
}

} // namespace tabrix
