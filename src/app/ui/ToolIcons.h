// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QIcon>
#include <QPalette>
#include <QString>

namespace tabrix {

// The pictures of the tool buttons, drawn by the program itself so that they show on any
// machine, with or without an icon theme. `name` is the button's name (B_New, B_Open, ...);
// outlines and letters take the palette's window text colour.
QIcon ToolIcon(const QString& name, const QPalette& palette);

} // namespace tabrix
