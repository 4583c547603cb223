// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QIcon>

namespace tabrix {

// The program's icon, from the PNG sizes that are installed into the icon theme as well,
// so that the window shows it also when the program runs from its build folder.
QIcon AppIcon();

// The name of the installed desktop entry (without ".desktop"); task bars and docks use it
// to match the window with the entry and its icon.
inline constexpr const char* DesktopFileName = "org.tabrix.TabrixPC";

// The application's name, which X11 gives its windows as their class (WM_CLASS); the desktop
// entry names it as StartupWMClass, for the docks that match windows by class.
inline constexpr const char* ApplicationName = "Tabrix-PC";

} // namespace tabrix
