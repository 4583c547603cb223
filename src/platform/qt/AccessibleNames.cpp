// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/qt/AccessibleNames.h"

#include <QComboBox>
#include <QLabel>

namespace tabrix {

void NameComboBox(QComboBox& box, const QString& name) {
    box.setAccessibleName(name);
    // A sibling, where Qt looks for the labels of a control.
    auto* label = new QLabel(name, box.parentWidget());
    label->setObjectName(box.objectName() + "_Label");
    label->setBuddy(&box);
    label->hide();
}

} // namespace tabrix
