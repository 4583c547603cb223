// SPDX-License-Identifier: GPL-3.0-or-later
#include "sync/commands/Install.h"

#include "dbfile/commands/SaveDatabase.h"
#include "platform/Ansi.h"
#include "platform/MessageText.h"
#include "platform/Texts.h"
#include "platform/TextsSync.h"
#include "sync/InstallCopy.h"
#include "sync/InstalledBase.h"
#include "sync/JPilot.h"
#include "sync/JPilotInstall.h"
#include "sync/commands/TUserData.h"
#include "sync/hotsync/HotSyncSession.h"

namespace tabrix {

namespace {

// Puts a copy of the open table where the next sync of the handheld picks it up. InstallDatabase
// first asks about changes on the handheld, and only the answer Install leads on to one of three
// routes, chosen by the user's index. Each route prepares its destination, saves the table itself
// if wanted, writes the copy and reports success; a failed step returns at once and leaves the
// earlier ones standing. The desktop and J-Pilot routes keep the merge base here, while the
// HotSync route leaves that to the sync.
const char* SuccessText(bool backupAtHotsync) {
    return backupAtHotsync ? SavedAndReadyForHotsyncText : ReadyForHotsyncText;
}

// What was installed becomes the base of the next merge of the handheld's changes. A base
// that cannot be kept is said after the success, since the install itself stands.
std::optional<std::string> KeepBase(const Session& session, const TUserData& users) {
    const Document& document = session.document;
    // The base is made from the open document, not read back from the copy just written, so it has
    // to be kept before the table can be edited again.
    return KeepInstalledBase(users.Directory().environment, document.Grid(), document.Name(),
                             document.Date(), document.AppInfo(), document.Page());
}

void ShowBaseProblem(Session& session, const std::optional<std::string>& problem) {
    if (problem) {
        session.platform.messages.Show(*problem, CaptionWarning, MB_ICONWARNING | MB_OK);
    }
}

void InstallThroughDesktop(Session& session, TUserData& users, bool backupAtHotsync) {
    std::string installDir;
    // A refusal has already been shown by PrepareInstall. Preparing comes before saving, so a user
    // who cannot be installed for does not cause a save.
    if (!users.PrepareInstall(session.InstallUser, installDir)) {
        return;
    }
    // The plain Save may give the table its file name only now.
    if (backupAtHotsync && !SaveDatabase(session)) {
        return;
    }
    if (SaveDatabaseCopy(session, InstallCopyPath(installDir, session.document.FileName()))) {
        // The base is kept only once the copy is written; otherwise the next merge would start
        // from a table that was never handed over.
        const std::optional<std::string> baseProblem = KeepBase(session, users);
        session.platform.messages.Show(SuccessText(backupAtHotsync), ApplicationTitle, MB_OK);
        ShowBaseProblem(session, baseProblem);
    }
}

void InstallThroughJPilot(Session& session, const TUserData& users, bool backupAtHotsync) {
    const HandheldEnvironment& env = users.Directory().environment;
    // This first plan shows whether the install is possible before anything is saved. It is made
    // again after the save, because the table may have a different file name by then and the
    // copy's path follows from it.
    JPilotInstallPlan plan = PrepareJPilotInstall(env, session.document.FileName());
    if (plan.target && backupAtHotsync) {
        if (!SaveDatabase(session)) {
            return;
        }
        plan = PrepareJPilotInstall(env, session.document.FileName());
    }
    // This catches a failure of either plan: without a target the first one skips the save and
    // comes straight here.
    if (!plan.target) {
        session.platform.messages.Show(plan.message, CaptionError, MB_ICONERROR | MB_OK);
        return;
    }
    const JPilotInstallTarget& target = *plan.target;
    if (!SaveDatabaseCopy(session, target.copyPath)) {
        return;
    }
    // The copy is written before it is listed, so the list does not gain a path whose file could
    // not be written. When listing fails, the copy stays but no base is kept.
    const InstallListResult listed = AddToInstallList(target.listPath, target.copyPath);
    if (!listed.ok()) {
        session.platform.messages.Show(listed.message, CaptionError, MB_ICONERROR | MB_OK);
        return;
    }
    const std::optional<std::string> baseProblem = KeepBase(session, users);
    // The command is UTF-8 (paths): marked as such for a translation, as it is for English.
    const std::string command = PilotXferCommand(target.copyPath);
    Sentence details = MakeSentence(TextJPilotInstallsItAtThe, {PathInMessage(command)});
    // Only the text is replaced, with the command as it is; whatever else MakeSentence put into
    // the sentence stays.
    details.text = FillPlaces(TextJPilotInstallsItAtThe, {command});
    session.platform.messages.ShowWithDetailsSentence(SuccessText(backupAtHotsync),
                                                      ApplicationTitle, MB_OK, details);
    ShowBaseProblem(session, baseProblem);
}

// Tabrix-PC's own HotSync: the copy waits in the user's queue for the next sync, which
// installs it and keeps it as the base of the next merge.
void InstallThroughHotSync(Session& session, const TUserData& users, bool backupAtHotsync) {
    const std::string user = users.HotSyncUser(session.InstallUser);
    // Here the save comes before the preparation. The queue path is built from the table's name
    // and page, not its file name, so it is prepared just once.
    if (backupAtHotsync && !SaveDatabase(session)) {
        return;
    }
    std::string problem;
    const std::optional<std::string> path =
        PrepareHotSyncQueue(users.Directory().environment, user, session.document.Name(),
                            session.document.Page(), problem);
    if (!path) {
        session.platform.messages.ShowSentence(
            MakeSentence(TextTheDatabaseIsNotInstalled, {PathInMessage(problem)}), CaptionError,
            MB_ICONERROR | MB_OK);
        return;
    }
    if (!SaveDatabaseCopy(session, *path)) {
        return;
    }
    Sentence details = MakeSentence(TextTabrixPCSHotSyncInstallsIt, {user});
    // The user's name is Windows-1252, so the text is filled again with its UTF-8 form.
    details.text = FillPlaces(TextTabrixPCSHotSyncInstallsIt, {AnsiToUtf8(user)});
    session.platform.messages.ShowWithDetailsSentence(SuccessText(backupAtHotsync),
                                                      ApplicationTitle, MB_OK, details);
}

} // namespace

HandheldAnswer InstallDatabase(Session& session, TUserData* users, bool backupAtHotsync) {
    // Without a directory the answer is Cancel, so the caller does not take it for an install that
    // went ahead.
    if (!users) {
        return {HandheldAnswer::Choice::Cancel, {}, {}};
    }
    HandheldAnswer answer = AskAboutHandheldChanges(session, *users);
    if (answer.choice != HandheldAnswer::Choice::Install) {
        return answer;
    }
    // An index that is neither a HotSync user nor the J-Pilot entry goes to the desktop route,
    // where PrepareInstall decides whether it can be used.
    if (users->IsHotSync(session.InstallUser)) {
        InstallThroughHotSync(session, *users, backupAtHotsync);
    } else if (users->IsJPilot(session.InstallUser)) {
        InstallThroughJPilot(session, *users, backupAtHotsync);
    } else {
        InstallThroughDesktop(session, *users, backupAtHotsync);
    }
    // This is what the user chose, not whether the install worked: it stays Install when a route
    // stopped at a failed step and showed its own message.
    return answer;
}

} // namespace tabrix
