// SPDX-License-Identifier: GPL-3.0-or-later
#include "editing/ui/TSortByForm.h"

#include "app/commands/Session.h"
#include "editing/commands/SortByCommand.h"
#include "platform/qt/FormPlacement.h"
#include "platform/qt/QtFonts.h"
#include "platform/qt/QtText.h"

#include <QComboBox>
#include <QLabel>
#include <QPushButton>
#include <QShowEvent>

#include <string>

namespace tabrix {

TSortByForm::TSortByForm(Session& session, QWidget* parent) : QDialog(parent), session_(session) {
    setObjectName("SortByForm");
    setWindowTitle("Sort by");
    setFont(MsSansSerif(13));
    setFixedSize(452, 150);
    setModal(true);

    for (int level = 0; level < Levels; ++level) {
        const std::string number = std::to_string(level + 1);
        const int y = 14 + level * 34;
        Labels[level] = Place(new QLabel(level == 0 ? "Sort by" : "Then by", this),
                              ("Label" + number).c_str(), 12, y + 4);
        C_SortField[level] =
            Place(new QComboBox(this), ("C_SortField" + number).c_str(), 80, y, 150, 24);
        C_SortKind[level] =
            Place(new QComboBox(this), ("C_SortKind" + number).c_str(), 236, y, 84, 24);
        C_SortKind[level]->addItems({"Text", "Number", "Date"});
        C_SortOrder[level] =
            Place(new QComboBox(this), ("C_SortOrder" + number).c_str(), 326, y, 114, 24);
        C_SortOrder[level]->addItems({"Ascending", "Descending"});
        Labels[level]->setBuddy(C_SortField[level]);
    }
    B_OK = Place(new QPushButton("&OK", this), "B_OK", 274, 116, 80, 25);
    B_OK->setDefault(true);
    B_Cancel = Place(new QPushButton("&Cancel", this), "B_Cancel", 360, 116, 80, 25);
    B_Cancel->setAutoDefault(false);
    connect(B_OK, &QPushButton::clicked, this, [this] { B_OKClick(); });
    connect(B_Cancel, &QPushButton::clicked, this, &QDialog::reject);
}

void TSortByForm::FormShow() {
    const TStringGrid& grid = session_.document.Grid();
    for (int level = 0; level < Levels; ++level) {
        QComboBox* box = C_SortField[level];
        box->clear();
        if (level > 0) {
            box->addItem("(none)");
        }
        for (int c = 1; c < grid.ColCount(); ++c) {
            box->addItem(ToQString(grid.Cell(c, 0), session_.document.Page()));
        }
        box->setCurrentIndex(level == 0 ? grid.Col() - 1 : 0);
    }
    C_SortField[0]->setFocus();
}

std::vector<SortField> TSortByForm::ChosenFields() const {
    std::vector<SortField> fields;
    for (int level = 0; level < Levels; ++level) {
        // Item k is field k + 1 on the first level, field k below "(none)" on the others.
        const int col = C_SortField[level]->currentIndex() + (level == 0 ? 1 : 0);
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
    const std::vector<SortField> fields = ChosenFields();
    accept();
    SortByFieldsCommand(session_, fields);
}

void TSortByForm::showEvent(QShowEvent* event) {
    QDialog::showEvent(event);
    if (event->spontaneous()) {
        return; // the window system restoring it, not a new showing
    }
    CentreOnScreen(this);
    FormShow();
}

} // namespace tabrix
