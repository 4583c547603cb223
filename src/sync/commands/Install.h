#pragma once

#include "app/commands/Session.h"

#include <string>

class TUserData;

// The copy Install writes: the install folder and the file-name part of the document's
// file name with the extension ".pdb" (an imported "parts.CSV" goes in as "parts.pdb").
std::string InstallCopyPath(const std::string& installDir, const std::string& fileName);

// File > Install: prepares the install folder and flag of the user `ws.DB.InstallUser` of
// the directory `users` (nothing happens without one),
// saves the table to its own file first when `backupAtHotsync` is set, then writes the copy
// into the install folder and reports success in a plain box. A failed step stops it with
// that step's own message; the folder and flag stay prepared. The copy leaves the
// unsaved-changes mark as it was: only the table's own file clears it.
void InstallDatabase(Session& ws, TUserData* users, bool backupAtHotsync);
