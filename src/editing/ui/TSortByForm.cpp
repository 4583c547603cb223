// SPDX-License-Identifier: GPL-3.0-or-later
#include "editing/ui/TSortByForm.h"

#include "app/commands/Session.h"
#include "editing/commands/SortByCommand.h"
#include "platform/TextsAccessible.h"
#include "platform/TextsEditing.h"
#include "platform/qt/AccessibleNames.h"
#include "platform/qt/FormPlacement.h"
#include "platform/qt/QtFonts.h"
#include "platform/qt/QtText.h"

#include <QComboBox>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QShowEvent>
#include <QVBoxLayout>

#include <string>

namespace tabrix {

// Lets the user choose the fields to sort on, one per level, each with a kind and a direction, and
// sorts the records when OK is pressed. The constructor builds one row of boxes per level;
// FormShow fills the field boxes from the grid at each new showing. ChosenFields turns the rows
// into a list of sort keys by the positions of the picked items, so the order in which items are
// added matters. SortByFields then does the sorting and records it.
TSortByForm::TSortByForm(Session& session, QWidget* parent) : QDialog(parent), session_(session) {
    setObjectName("SortByForm");
    setWindowTitle(Translated(TextSortBy));
    setFont(MsSansSerif(13));
    setModal(true);

    // Laid out, not placed: a longer text (another language, a larger font, a scale of 2)
    // widens its column instead of running into its neighbour.
    auto* levels = new QGridLayout;
    for (int level = 0; level < Levels; ++level) {
        // Object names count from 1: level 0 has Label1, C_SortField1, C_SortKind1 and
        // C_SortOrder1.
        const std::string number = std::to_string(level + 1);
        Labels[level] =
            new QLabel(level == 0 ? Translated(TextSortBy) : Translated(TextThenBy), this);
        Labels[level]->setObjectName(("Label" + number).c_str());
        C_SortField[level] = new QComboBox(this);
        C_SortField[level]->setObjectName(("C_SortField" + number).c_str());
        C_SortField[level]->setMinimumWidth(150);
        C_SortKind[level] = new QComboBox(this);
        C_SortKind[level]->setObjectName(("C_SortKind" + number).c_str());
        // The items must stand in the order of the SortKind values, because ChosenFields casts the
        // index straight to that type.
        C_SortKind[level]->addItems(
            {Translated(TextText), Translated(TextNumber), Translated(TextDate)});
        C_SortOrder[level] = new QComboBox(this);
        C_SortOrder[level]->setObjectName(("C_SortOrder" + number).c_str());
        // Descending has to stay at index 1, which is what ChosenFields tests for.
        C_SortOrder[level]->addItems({Translated(TextAscending), Translated(TextDescending)});
        // The label names the field's box; the other two are named by their level.
        Labels[level]->setBuddy(C_SortField[level]);
        NameComboBox(*C_SortKind[level], Translated(TextSortLevelKindName).arg(level + 1));
        NameComboBox(*C_SortOrder[level], Translated(TextSortLevelOrderName).arg(level + 1));
        levels->addWidget(Labels[level], level, 0);
        levels->addWidget(C_SortField[level], level, 1);
        levels->addWidget(C_SortKind[level], level, 2);
        levels->addWidget(C_SortOrder[level], level, 3);
    }
    // Spare width goes to the field boxes, whose names vary in length.
    levels->setColumnStretch(1, 1);
    B_OK = new QPushButton(Translated(TextOk), this);
    B_OK->setObjectName("B_OK");
    B_OK->setDefault(true);
    B_Cancel = new QPushButton(Translated(TextCancel), this);
    B_Cancel->setObjectName("B_Cancel");
    B_Cancel->setAutoDefault(false);
    auto* buttons = new QHBoxLayout;
    buttons->addStretch();
    buttons->addWidget(B_OK);
    buttons->addWidget(B_Cancel);
    auto* layout = new QVBoxLayout(this);
    layout->addLayout(levels);
    layout->addLayout(buttons);
    // The dialog keeps the size its contents need, growing with them and never smaller.
    layout->setSizeConstraint(QLayout::SetFixedSize);
    connect(B_OK, &QPushButton::clicked, this, [this] { B_OKClick(); });
    connect(B_Cancel, &QPushButton::clicked, this, &QDialog::reject);
}

// Only the field boxes are refilled, since the table may have other fields by now. Kinds and
// directions keep what was chosen before.
void TSortByForm::FormShow() {
    const TStringGrid& grid = session_.document.Grid();
    for (int level = 0; level < Levels; ++level) {
        QComboBox* box = C_SortField[level];
        box->clear();
        // The first level has no "(none)", so it names a field whenever the grid has one.
        if (level > 0) {
            box->addItem(Translated(TextNone));
        }
        for (int c = 1; c < grid.ColCount(); ++c) {
            box->addItem(ToQString(grid.Cell(c, 0), session_.document.Page()));
        }
        // The first level starts on the field under the cursor: grid column 3 is item 2, as the
        // list begins with column 1. The other levels start on "(none)".
        box->setCurrentIndex(level == 0 ? grid.Col() - 1 : 0);
    }
    C_SortField[0]->setFocus();
}

// Levels left at "(none)" are skipped without ending the list: with the second empty and the third
// set, the third field breaks the ties of the first.
std::vector<SortField> TSortByForm::ChosenFields() const {
    std::vector<SortField> fields;
    for (int level = 0; level < Levels; ++level) {
        // Item k is field k + 1 on the first level, field k below "(none)" on the others.
        const int col = C_SortField[level]->currentIndex() + (level == 0 ? 1 : 0);
        // Index 2 gives column 3 on the first level and column 2 on the others. "(none)" gives 0,
        // and a box without items, whose index is -1, gives 0 or -1, so both drop out here.
        if (col < 1) {
            continue;
        }
        SortField field;
        field.col = col;
        field.kind = static_cast<SortKind>(C_SortKind[level]->currentIndex());
        field.descending = C_SortOrder[level]->currentIndex() == 1;
        fields.push_back(field);
    }
    return fields;
}

void TSortByForm::B_OKClick() {
    // The choices are read first, then the dialog closes, and only then are the records sorted.
    const std::vector<SortField> fields = ChosenFields();
    accept();
    SortByFields(session_, fields);
}

void TSortByForm::showEvent(QShowEvent* event) {
    QDialog::showEvent(event);
    // Refilling the boxes here would put the fields back to their starting choice while the user
    // is still picking.
    if (event->spontaneous()) {
        return; // the window system restoring it, not a new showing
    }
    CentreOnScreen(this);
    FormShow();
}

} // namespace tabrix
