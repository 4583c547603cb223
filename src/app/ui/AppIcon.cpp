// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/ui/AppIcon.h"

// The icons are compiled into a static library: naming the resource keeps the linker from
// dropping it. Outside any namespace, as the resource's init function is a global one.
static void InitIconResource() {
    Q_INIT_RESOURCE(AppIcon);
}

namespace tabrix {

QIcon AppIcon() {
    InitIconResource();
    QIcon icon;
    for (const int size : {16, 22, 24, 32, 48, 64, 128, 256}) {
        icon.addFile(QStringLiteral(":/icons/tabrix-pc-%1.png").arg(size), QSize(size, size));
    }
    return icon;
}

} // namespace tabrix
