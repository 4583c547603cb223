// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

class QComboBox;
class QString;

namespace tabrix {

// Names a combo box for assistive technology where no label stands beside it. Qt on Linux
// names a combo box by the text it shows and finds what it is for in the label whose buddy
// it is (the "labelled by" relation), never in its accessible name: so a label that is
// never shown is made its buddy, beside setting the name.
void NameComboBox(QComboBox& box, const QString& name);

} // namespace tabrix
