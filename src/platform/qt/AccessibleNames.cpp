// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/qt/AccessibleNames.h"

#include <QComboBox>
#include <QLabel>
#include <QLineEdit>

namespace tabrix {

// Names combo boxes for assistive technology; the second function copies each name into an
// editable box's inner text field, so it has to run after names and buddies are set.
void NameComboBox(QComboBox& box, const QString& name) {
    box.setAccessibleName(name);
    // A sibling, where Qt looks for the labels of a control.
    auto* label = new QLabel(name, box.parentWidget());
    label->setObjectName(box.objectName() + "_Label");
    label->setBuddy(&box);
    label->hide();
}

void NameComboBoxTexts(QWidget& form) {
    const QList<QLabel*> labels = form.findChildren<QLabel*>();
    for (QComboBox* box : form.findChildren<QComboBox*>()) {
        if (!box->lineEdit()) {
            continue;
        }
        QString name = box->accessibleName();
        for (const QLabel* label : labels) {
            // The box's own accessible name wins; otherwise the first buddy label with text.
            if (name.isEmpty() && label->buddy() == box) {
                // Drops the shortcut marker: "Handheld &user" becomes "Handheld user".
                name = label->text().remove('&');
            }
        }
        box->lineEdit()->setAccessibleName(name);
    }
}

} // namespace tabrix
