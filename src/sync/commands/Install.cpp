#include "sync/commands/Install.h"

#include "dbfile/commands/SaveDatabase.h"
#include "platform/Paths.h"
#include "platform/Texts.h"
#include "sync/commands/TUserData.h"

std::string InstallCopyPath(const std::string& installDir, const std::string& fileName) {
    return installDir + "/" + ChangeFileExt(ExtractFileName(fileName), ".pdb");
}

void InstallDatabase(Session& ws, TUserData* users, bool backupAtHotsync) {
    if (!users) {
        return;
    }
    std::string installDir;
    if (!users->PrepareInstall(ws.DB.InstallUser, installDir)) {
        return;
    }
    if (backupAtHotsync) {
        if (!SaveDatabase(ws)) {
            return;
        }
        // The plain Save may have given the table its file name only now.
        if (SaveDatabaseCopy(ws, InstallCopyPath(installDir, ws.DB.FileName))) {
            ws.platform.messages.Show("The Database is saved and ready for Hotsync.",
                                      ApplicationTitle, MB_OK);
        }
    } else if (SaveDatabaseCopy(ws, InstallCopyPath(installDir, ws.DB.FileName))) {
        ws.platform.messages.Show("The Database is ready for Hotsync.", ApplicationTitle, MB_OK);
    }
}
