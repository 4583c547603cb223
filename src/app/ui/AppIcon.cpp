#include "app/ui/AppIcon.h"

static void InitIconResource() {
    // The icons are compiled into a static library: naming the resource keeps the linker
    // from dropping it.
    Q_INIT_RESOURCE(AppIcon);
}

QIcon AppIcon() {
    InitIconResource();
    QIcon icon;
    for (const int size : {16, 22, 24, 32, 48, 64, 128, 256}) {
        icon.addFile(QStringLiteral(":/icons/tabrix-pc-%1.png").arg(size), QSize(size, size));
    }
    return icon;
}
