#pragma once

#include <QIcon>
#include <QString>

// The pictures of the tool buttons, drawn by the program itself so that they show on any
// machine, with or without an icon theme. `name` is the button's name (B_New, B_Open, ...).
QIcon ToolIcon(const QString& name);
