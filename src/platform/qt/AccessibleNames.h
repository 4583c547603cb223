// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

class QComboBox;
class QString;
class QWidget;

namespace tabrix {

// Names a combo box for assistive technology where no label stands beside it. Qt on Linux
// names a combo box by the text it shows and finds what it is for in the label whose buddy
// it is (the "labelled by" relation), never in its accessible name: so a label that is
// never shown is made its buddy, beside setting the name.
void NameComboBox(QComboBox& box, const QString& name);

// The text box inside each editable combo box of `form` is what has the focus as the user
// types: it is named as its combo box is, by the label beside it.
void NameComboBoxTexts(QWidget& form);

} // namespace tabrix
