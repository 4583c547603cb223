// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <string>

namespace tabrix {

struct Workspace;

// The start-up message "The PalmPilot Desktop software is not correctly installed ...",
// in a box without owner, when the user directory found neither the desktop software's
// registry file nor J-Pilot's folder and the settings file does not yet note that it was
// shown; it notes it then, so that the message comes at the first start only.
void ShowMissingDesktopNotice(Workspace& ws, const std::string& iniPath);

} // namespace tabrix
