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

} // namespace tabrix
