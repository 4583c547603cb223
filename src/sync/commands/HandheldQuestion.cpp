// SPDX-License-Identifier: GPL-3.0-or-later
#include "sync/commands/HandheldQuestion.h"

#include "platform/Texts.h"
#include "sync/HandheldBackups.h"
#include "sync/HandheldChanges.h"
#include "sync/commands/TUserData.h"

namespace tabrix {

HandheldAnswer AskAboutHandheldChanges(Session& session, const TUserData& users) {
    const HandheldDirectory& directory = users.Directory();
    std::vector<std::string> folders;
    for (const BackupFolder& folder : HandheldBackupFolders(directory, PilotBackupFromProcess())) {
        folders.push_back(folder.path);
    }
    HandheldCheck check;
    {
        HourglassScope hourglass(session.platform.cursor);
        check =
            CheckHandheldCopy(folders, session.DB.Name, session.StringGrid,
                              InstalledBaseFolder(directory.environment), {session.DB.FileName});
    }
    HandheldAnswer answer;
    if (!check.problem.empty()) {
        const int reply = session.platform.messages.Show(
            UnreadableCopyQuestion(session.DB.Name, check), CaptionConfirm,
            MB_YESNO | MB_ICONWARNING | MB_DEFBUTTON2);
        answer.choice =
            reply == IDYES ? HandheldAnswer::Choice::Install : HandheldAnswer::Choice::Cancel;
        return answer;
    }
    if (!check.changes) {
        return answer;
    }
    const int reply = session.platform.messages.Ask(
        HandheldChangesQuestion(session.DB.Name, *check.changes), CaptionConfirm, MB_ICONWARNING,
        MergeFirstButton, InstallAnywayButton);
    if (reply == IDYES) {
        answer.choice = HandheldAnswer::Choice::MergeFirst;
        answer.copyPath = check.changes->copyPath;
        answer.basePath = check.changes->basePath;
    } else if (reply != IDNO) {
        answer.choice = HandheldAnswer::Choice::Cancel;
    }
    return answer;
}

} // namespace tabrix
