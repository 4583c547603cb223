// SPDX-License-Identifier: GPL-3.0-or-later
#include "editing/ui/TReplaceForm.h"

#include "app/commands/Session.h"
#include "platform/Texts.h"
#include "platform/qt/FormPlacement.h"
#include "platform/qt/QtFonts.h"
#include "platform/qt/QtText.h"

#include <QCheckBox>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QShowEvent>

#include <algorithm>

namespace tabrix {

TReplaceForm::TReplaceForm(Session& session, QWidget* parent) : QDialog(parent), session_(session) {
    setObjectName("ReplaceForm");
    setWindowTitle("Replace");
    setFont(MsSansSerif(13));
    setFixedSize(420, 214);
    setModal(true);

    Label1 = Place(new QLabel("Find what:", this), "Label1", 12, 16);
    E_FindWhat = Place(new QLineEdit(this), "E_FindWhat", 110, 12, 196, 24);
    Label2 = Place(new QLabel("Replace with:", this), "Label2", 12, 48);
    E_ReplaceWith = Place(new QLineEdit(this), "E_ReplaceWith", 110, 44, 196, 24);
    Label1->setBuddy(E_FindWhat);
    Label2->setBuddy(E_ReplaceWith);
    CB_MatchCase = Place(new QCheckBox("Match case", this), "CB_MatchCase", 12, 80);
    CB_WholeCell = Place(new QCheckBox("Whole cell only", this), "CB_WholeCell", 12, 102);
    GroupBox1 = Place(new QGroupBox("Look in", this), "GroupBox1", 12, 126, 294, 80);
    RB_AllFields = Place(new QRadioButton("All fields", GroupBox1), "RB_AllFields", 10, 18);
    RB_CurrentField =
        Place(new QRadioButton("The current field", GroupBox1), "RB_CurrentField", 10, 38);
    RB_SelectedBlock =
        Place(new QRadioButton("The selected block", GroupBox1), "RB_SelectedBlock", 10, 58);
    RB_AllFields->setChecked(true);
    CB_IncludeHidden =
        Place(new QCheckBox("Include &hidden records", this), "CB_IncludeHidden", 12, 214);
    CB_IncludeHidden->hide();

    B_FindNext = Place(new QPushButton("&Find Next", this), "B_FindNext", 318, 12, 90, 25);
    B_FindNext->setDefault(true);
    B_Replace = Place(new QPushButton("&Replace", this), "B_Replace", 318, 44, 90, 25);
    B_ReplaceAll = Place(new QPushButton("Replace &All", this), "B_ReplaceAll", 318, 76, 90, 25);
    B_Close = Place(new QPushButton("&Close", this), "B_Close", 318, 181, 90, 25);
    for (QPushButton* button : {B_Replace, B_ReplaceAll, B_Close}) {
        button->setAutoDefault(false);
    }

    connect(B_FindNext, &QPushButton::clicked, this, [this] { B_FindNextClick(); });
    connect(B_Replace, &QPushButton::clicked, this, [this] { B_ReplaceClick(); });
    connect(B_ReplaceAll, &QPushButton::clicked, this, [this] { B_ReplaceAllClick(); });
    connect(B_Close, &QPushButton::clicked, this, &QDialog::reject);
}

void TReplaceForm::FormShow() {
    outcome_ = {};
    // A block of several cells is most likely what the user wants to change.
    const bool block = !selected_.SingleCell();
    RB_SelectedBlock->setEnabled(block);
    if (block) {
        RB_SelectedBlock->setChecked(true);
    } else if (RB_SelectedBlock->isChecked()) {
        RB_AllFields->setChecked(true);
    }
    // The choice of hidden records is there only while a filter hides some.
    const bool filtering = session_.document.View().Filtering();
    CB_IncludeHidden->setVisible(filtering);
    setFixedSize(420, filtering ? 240 : 214);
    E_FindWhat->setFocus();
    E_FindWhat->selectAll();
}

TReplaceForm::Request TReplaceForm::Read() const {
    Request request;
    const AnsiConversion find = FromQStringCounted(E_FindWhat->text(), session_.document.Page());
    request.find = find.text;
    request.findHoldsForeign = find.lost > 0;
    AnsiConversion replacement =
        FromQStringCounted(E_ReplaceWith->text(), session_.document.Page());
    std::erase(replacement.text, '\0'); // a cell never holds one
    request.replacement = std::move(replacement.text);
    request.replacementLost = replacement.lost;
    request.page = session_.document.Page();
    request.matchCase = CB_MatchCase->isChecked();
    request.wholeCell = CB_WholeCell->isChecked();
    request.includeHidden = session_.document.View().Filtering() && CB_IncludeHidden->isChecked();
    const ReplaceScope scope = RB_SelectedBlock->isChecked()  ? ReplaceScope::SelectedBlock
                               : RB_CurrentField->isChecked() ? ReplaceScope::CurrentField
                                                              : ReplaceScope::AllFields;
    request.region = ReplaceRegion(session_.document.Grid(), scope, selected_);
    return request;
}

void TReplaceForm::Add(const ReplaceOutcome& outcome) {
    outcome_.cellsChanged += outcome.cellsChanged;
    outcome_.cellsCut += outcome.cellsCut;
    outcome_.lostCharacters += outcome.lostCharacters;
}

void TReplaceForm::B_FindNextClick() {
    const Request request = Read();
    if (request.findHoldsForeign) {
        // No cell can hold such a character, so nothing can match it.
        session_.platform.messages.Show(SearchTextNotFoundText, CaptionReplace, MB_OK);
        return;
    }
    ReplaceFindNext(session_, request.Criteria(), request.region, request.includeHidden);
}

void TReplaceForm::B_ReplaceClick() {
    const Request request = Read();
    if (request.findHoldsForeign) {
        session_.platform.messages.Show(SearchTextNotFoundText, CaptionReplace, MB_OK);
        return;
    }
    Add(ReplaceCurrentCell(session_, request.Criteria(), request.region, request.replacementLost,
                           request.includeHidden));
}

void TReplaceForm::B_ReplaceAllClick() {
    const Request request = Read();
    if (request.findHoldsForeign) {
        session_.platform.messages.Show(session_.document.View().Filtering()
                                            ? FilteredReplacedCellsText(0, request.includeHidden)
                                            : ReplacedCellsText(0),
                                        CaptionReplace, MB_OK);
        return;
    }
    Add(ReplaceAllCommand(session_, request.Criteria(), request.region, request.replacementLost,
                          request.includeHidden));
}

void TReplaceForm::showEvent(QShowEvent* event) {
    QDialog::showEvent(event);
    if (event->spontaneous()) {
        return; // the window system restoring it, not a new showing
    }
    CentreOnScreen(this);
    FormShow();
}

} // namespace tabrix
