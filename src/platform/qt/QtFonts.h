// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QFont>

namespace tabrix {

// The forms' font "MS Sans Serif" at a given height: the face falls back to the system's
// sans-serif, and the height is the pixel size.
QFont MsSansSerif(int height);

} // namespace tabrix
