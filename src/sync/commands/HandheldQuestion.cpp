// SPDX-License-Identifier: GPL-3.0-or-later
#include "sync/commands/HandheldQuestion.h"

#include "dbfile/HandheldCopy.h"
#include "platform/Ansi.h"
#include "platform/Texts.h"
#include "sync/HandheldBackups.h"
#include "sync/HandheldChanges.h"
#include "sync/commands/TUserData.h"

#include <unistd.h>

namespace tabrix {

namespace {

// Finds the handheld's copy of the open table in the sync tools' backup folders and turns it into
// a HandheldAnswer. One path compares the copy and asks the user before an install; the other
// looks up the newest copy for a merge the user has already chosen, and asks nothing. Both search
// the same folder list and write no file themselves. An empty base path is a valid result and
// means that no earlier install is there to merge against.
std::vector<std::string> BackupFolderPaths(const TUserData& users) {
    std::vector<std::string> folders;
    for (const BackupFolder& folder :
         HandheldBackupFolders(users.Directory(), PilotBackupFromProcess())) {
        folders.push_back(folder.path);
    }
    return folders;
}

} // namespace

HandheldAnswer AskAboutHandheldChanges(Session& session, const TUserData& users) {
    const HandheldDirectory& directory = users.Directory();
    const std::vector<std::string> folders = BackupFolderPaths(users);
    HandheldCheck check;
    {
        // The inner block ends the hourglass before any question is shown; only the reading and
        // comparing runs under it.
        HourglassScope hourglass(session.platform.cursor);
        check = CheckHandheldCopy(folders, session.document.Name(), session.document.Grid(),
                                  InstalledBaseFolder(directory.environment),
                                  {session.document.FileName()});
    }
    HandheldAnswer answer;
    // Tested before the changes, so that a copy that cannot be read is not taken for one without
    // changes. The second button, No, is the default here, so Enter alone does not install.
    if (!check.problem.empty()) {
        const int reply = session.platform.messages.Show(
            UnreadableCopyQuestion(session.document.Name(), check), CaptionConfirm,
            MB_YESNO | MB_ICONWARNING | MB_DEFBUTTON2);
        answer.choice =
            reply == IDYES ? HandheldAnswer::Choice::Install : HandheldAnswer::Choice::Cancel;
        return answer;
    }
    // The answer still holds its default choice, Install, so the install goes on without a
    // question.
    if (!check.changes) {
        return answer;
    }
    const int reply = session.platform.messages.Ask(
        HandheldChangesQuestion(session.document.Name(), *check.changes), CaptionConfirm,
        MB_ICONWARNING, MergeFirstButton, InstallAnywayButton);
    // Yes is "Merge first" and No is "Install anyway", which keeps the default choice. Any other
    // reply, such as closing the box, cancels.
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
    const std::vector<std::string> folders = BackupFolderPaths(users);
    const std::optional<HandheldCopy> copy =
        FindNewestDatabaseNamed(folders, session.document.Name(), {session.document.FileName()});
    if (!copy) {
        std::string looked;
        for (const std::string& folder : folders) {
            looked += "\r" + Utf8ToAnsi(folder);
        }
        session.platform.messages.Show("No copy of \"" + session.document.Name() +
                                           "\" from the handheld was found in:" + looked,
                                       ApplicationTitle, MB_OK);
        return std::nullopt;
    }
    HandheldAnswer answer{HandheldAnswer::Choice::MergeFirst, copy->path, {}};
    if (const std::optional<std::string> baseFolder =
            InstalledBaseFolder(users.Directory().environment)) {
        const std::string base = InstalledBasePath(*baseFolder, session.document.Name());
        // Passed on only when the file exists. Otherwise the base path stays empty, and the form
        // shows a plain comparison instead of a merge.
        if (::access(base.c_str(), F_OK) == 0) {
            answer.basePath = base;
        }
    }
    return answer;
}

} // namespace tabrix
