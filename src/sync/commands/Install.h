// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "app/commands/Session.h"
#include "sync/commands/HandheldQuestion.h"

namespace tabrix {

class TUserData;

// File > Install for the user `session.InstallUser` of the directory `users` (nothing
// happens without one), with the table saved to its own file first when
// `backupAtHotsync` is set, and success reported in a plain box.
//
// For a user of the desktop software: prepares the user's install folder and flag, then
// writes the copy into the install folder. For the J-Pilot entry: makes the copy folder
// ready (before anything is saved, as the desktop software's folder and flag are), writes
// the copy there and adds its path to J-Pilot's install list; the success message's details
// give the pilot-xfer command that installs the copy straight away.
//
// A failed step stops it with that step's own message; what was prepared stays. The copy
// leaves the unsaved-changes mark as it was: only the table's own file clears it.
//
// Before anything is written, the handheld's changes are asked about (see
// AskAboutHandheldChanges): the answer is returned, and only with Install does the install
// go on. After an install the table is kept as the base of the next merge.
HandheldAnswer InstallDatabase(Session& session, TUserData* users, bool backupAtHotsync);

} // namespace tabrix
