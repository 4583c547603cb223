// SPDX-License-Identifier: GPL-3.0-or-later
#include "editing/ui/TFindForm.h"

#include "app/Workspace.h"
#include "editing/Find.h"
#include "platform/Texts.h"
#include "platform/TextsEditing.h"
#include "platform/qt/AccessibleNames.h"
#include "platform/qt/FormPlacement.h"
#include "platform/qt/QtFonts.h"
#include "platform/qt/QtText.h"

#include <QCheckBox>
#include <QComboBox>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QScreen>
#include <QShowEvent>

#include <algorithm>

namespace tabrix {

// Takes a search text, a field and a matching rule, and moves through the grid with FindNext, one
// hit for each press. The criteria are read afresh at each press, while the state of the search is
// kept in ws_.Find, outside the dialog. Each new showing rebuilds the field list from grid row 0,
// and FieldItemIndex passes the picked position on to the search. A miss closes the dialog; a hit
// leaves it open for the next press.
TFindForm::TFindForm(Workspace& ws, QWidget* parent) : QDialog(parent), ws_(ws) {
    setObjectName("FindForm");
    setWindowTitle(Translated(TextFind));
    setFont(MsSansSerif(13));
    setFixedSize(344, 172);
    setModal(true);

    GroupBox1 = Place(new QGroupBox(this), "GroupBox1", 8, 0, 329, 137);
    Label2 = Place(new QLabel(Translated(TextFindString), GroupBox1), "Label2", 14, 25);
    E_Find = Place(new QLineEdit(GroupBox1), "E_Find", 112, 22, 201, 24);
    Label1 = Place(new QLabel(Translated(TextInField), GroupBox1), "Label1", 14, 70);
    C_FindFields = Place(new QComboBox(GroupBox1), "C_FindFields", 112, 66, 164, 24);
    C_FindFields->setEditable(true);
    C_FindFields->setInsertPolicy(QComboBox::NoInsert);
    C_FindFields->setEditText("xxxxx");
    // A screen reader names each box by its label.
    Label2->setBuddy(E_Find);
    Label1->setBuddy(C_FindFields);
    CB_Find = Place(new QCheckBox(Translated(TextFieldMustBeginWithString), GroupBox1), "CB_Find",
                    15, 107, 194, 16);
    CB_Find->setChecked(false);
    // The caption is shown whole, in whatever font stands in for the designed one.
    CB_Find->resize(std::max(CB_Find->width(), CB_Find->sizeHint().width()), CB_Find->height());
    B_FindNext =
        Place(new QPushButton(Translated(TextFindNext), this), "B_FindNext", 168, 143, 80, 25);
    B_FindNext->setDefault(true);
    B_Close = Place(new QPushButton(Translated(TextClose), this), "B_Close", 256, 143, 80, 25);

    connect(B_FindNext, &QPushButton::clicked, this, [this] { B_FindNextClick(); });
    connect(B_Close, &QPushButton::clicked, this, [this] { B_CloseClick(); });
    NameComboBoxTexts(*this);
    FormCreate();
}

void TFindForm::FormCreate() {
    ws_.Find.FindInProgress = false;
}

void TFindForm::FormShow() {
    // Without this the field names would pile up from one showing to the next.
    C_FindFields->clear();
    C_FindFields->setEditText(Translated(TextAllFieldsOfFind));
    C_FindFields->addItem(Translated(TextAllFieldsOfFind));
    const TStringGrid& grid = ws_.document.Grid();
    // Column 0 is left out and item 0 is the "all fields" entry, so an item's index equals its
    // grid column: with ColCount 4, items 1 to 3 are columns 1 to 3.
    for (int c = 1; c < grid.ColCount(); ++c) {
        C_FindFields->addItem(ToQString(grid.Cell(c, 0), ws_.document.Page()));
    }
    C_FindFields->setCurrentIndex(0);
}

int TFindForm::FieldItemIndex() const {
    return PickedIndex(C_FindFields);
}

void TFindForm::B_FindNextClick() {
    const std::string text = FromQString(E_Find->text(), ws_.document.Page());
    const FindCriteria criteria{text, FieldItemIndex(), CB_Find->isChecked(), ws_.document.Page()};
    if (FindNext(ws_.document.Grid(), ws_.Find, criteria) == FindResult::NotFound) {
        // The modal dialog goes away first, so the message does not appear on top of it.
        reject();
        ws_.platform.messages.Show(SearchTextNotFoundText, CaptionFindError, MB_OK);
        return;
    }
    // Find looks in every record; a hit in one a filter hides ends the filter, so that the
    // cursor never stands on a hidden record.
    RecordsInView& view = ws_.document.View();
    if (!view.Shows(ws_.document.Grid().Row())) {
        view.Clear();
    }
}

void TFindForm::B_CloseClick() {
    // Only the Close button ends the search here. Esc and the close box go straight to reject and
    // leave the flag as it is.
    ws_.Find.FindInProgress = false;
    reject();
}

void TFindForm::showEvent(QShowEvent* event) {
    QDialog::showEvent(event);
    // Going on would rebuild the list and throw away the field the user had picked.
    if (event->spontaneous()) {
        return; // the window system restoring it, not a new showing
    }
    CentreOnScreen(this);
    FormShow();
}

} // namespace tabrix
