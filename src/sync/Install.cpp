/*
 * Saves the open table as a ".pdb" copy in the install folder of the chosen user. PrepareInstall
 * comes first and supplies that folder; with backupAtHotsync the table's own file is saved next,
 * and the copy is written last. A step that returns false ends the run before the success message,
 * and without UserData nothing happens.
 */
#include "sync/Install.h"

#include "app/Workspace.h"
#include "dbfile/DatabaseWriter.h"
#include "platform/Paths.h"
#include "sync/TUserData.h"

std::string InstallCopyPath(const std::string& installDir, const std::string& fileName) {
    return installDir + "/" + ChangeFileExt(ExtractFileName(fileName), ".pdb");
}

void InstallDatabase(Workspace& ws, bool backupAtHotsync) {
    if (!ws.UserData) {
        return;
    }
    std::string installDir;
    if (!ws.UserData->PrepareInstall(ws.DB.InstallUser, installDir)) {
        return;
    }
    if (backupAtHotsync) {
        if (!SaveDatabase(ws, "")) {
            return;
        }
        // The plain Save may have given the table its file name only now.
        if (SaveDatabaseCopy(ws, InstallCopyPath(installDir, ws.DB.FileName))) {
            ws.platform.messages.Show("The Database is saved and ready for Hotsync.", "Tabrix-PC",
                                      MB_OK);
        }
    } else if (SaveDatabaseCopy(ws, InstallCopyPath(installDir, ws.DB.FileName))) {
        ws.platform.messages.Show("The Database is ready for Hotsync.", "Tabrix-PC", MB_OK);
    }
}
