// SPDX-License-Identifier: GPL-3.0-or-later
#include "editing/ui/TReplaceForm.h"

#include "app/commands/Session.h"
#include "platform/Texts.h"
#include "platform/TextsEditing.h"
#include "platform/qt/FormPlacement.h"
#include "platform/qt/QtFonts.h"
#include "platform/qt/QtText.h"

#include <QCheckBox>
#include <QFormLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QShowEvent>
#include <QVBoxLayout>

#include <algorithm>

namespace tabrix {

// Searches the table and replaces text in one cell or in all matching cells of the chosen region.
// The caller passes the grid's block through SetSelectedBlock before the dialog is shown; FormShow
// then decides which scopes are offered. Each press calls Read, which turns the boxes into a
// Request in the table's code page, and hands that to the replace commands. What the replacements
// did is summed in outcome_, which starts from zero at each showing and can be read through
// Outcome afterwards.
TReplaceForm::TReplaceForm(Session& session, QWidget* parent) : QDialog(parent), session_(session) {
    setObjectName("ReplaceForm");
    setWindowTitle(Translated(CaptionReplace));
    setFont(MsSansSerif(13));
    setModal(true);

    // Laid out, not placed: a longer text (another language, a larger font, a scale of 2)
    // widens its row instead of running into its neighbour.
    auto named = [](auto* widget, const char* name) {
        widget->setObjectName(name);
        return widget;
    };
    Label1 = named(new QLabel(Translated(TextFindWhat), this), "Label1");
    E_FindWhat = named(new QLineEdit(this), "E_FindWhat");
    Label2 = named(new QLabel(Translated(TextReplaceWith), this), "Label2");
    E_ReplaceWith = named(new QLineEdit(this), "E_ReplaceWith");
    Label1->setBuddy(E_FindWhat);
    Label2->setBuddy(E_ReplaceWith);
    E_FindWhat->setMinimumWidth(196);
    CB_MatchCase = named(new QCheckBox(Translated(TextMatchCase), this), "CB_MatchCase");
    CB_WholeCell = named(new QCheckBox(Translated(TextWholeCellOnly), this), "CB_WholeCell");
    GroupBox1 = named(new QGroupBox(Translated(TextLookIn), this), "GroupBox1");
    // The three buttons share GroupBox1 as parent, which makes them exclusive: checking one in
    // FormShow unchecks the others.
    RB_AllFields = named(new QRadioButton(Translated(TextAllFields), GroupBox1), "RB_AllFields");
    RB_CurrentField =
        named(new QRadioButton(Translated(TextTheCurrentField), GroupBox1), "RB_CurrentField");
    RB_SelectedBlock =
        named(new QRadioButton(Translated(TextTheSelectedBlock), GroupBox1), "RB_SelectedBlock");
    RB_AllFields->setChecked(true);
    auto* scope = new QVBoxLayout(GroupBox1);
    for (QRadioButton* button : {RB_AllFields, RB_CurrentField, RB_SelectedBlock}) {
        scope->addWidget(button);
    }
    CB_IncludeHidden =
        named(new QCheckBox(Translated(TextIncludeHiddenRecords), this), "CB_IncludeHidden");
    // FormShow decides at each showing whether this box is visible.
    CB_IncludeHidden->hide();

    B_FindNext = named(new QPushButton(Translated(TextFindNext), this), "B_FindNext");
    B_FindNext->setDefault(true);
    B_Replace = named(new QPushButton(Translated(TextReplace), this), "B_Replace");
    B_ReplaceAll = named(new QPushButton(Translated(TextReplaceAllButton), this), "B_ReplaceAll");
    B_Close = named(new QPushButton(Translated(TextClose), this), "B_Close");

    auto* texts = new QFormLayout;
    texts->addRow(Label1, E_FindWhat);
    texts->addRow(Label2, E_ReplaceWith);
    auto* choices = new QVBoxLayout;
    choices->addLayout(texts);
    choices->addWidget(CB_MatchCase);
    choices->addWidget(CB_WholeCell);
    choices->addWidget(GroupBox1);
    choices->addWidget(CB_IncludeHidden);
    choices->addStretch();
    auto* buttons = new QVBoxLayout;
    buttons->addWidget(B_FindNext);
    buttons->addWidget(B_Replace);
    buttons->addWidget(B_ReplaceAll);
    buttons->addStretch();
    buttons->addWidget(B_Close);
    auto* layout = new QHBoxLayout(this);
    layout->addLayout(choices, 1);
    layout->addLayout(buttons);
    // The dialog keeps the size its contents need, growing with them and never smaller.
    layout->setSizeConstraint(QLayout::SetFixedSize);
    // Push buttons in a dialog are auto-default unless told otherwise, and one that has the focus
    // would take Enter over from "Find Next".
    for (QPushButton* button : {B_Replace, B_ReplaceAll, B_Close}) {
        button->setAutoDefault(false);
    }

    connect(B_FindNext, &QPushButton::clicked, this, [this] { B_FindNextClick(); });
    connect(B_Replace, &QPushButton::clicked, this, [this] { B_ReplaceClick(); });
    connect(B_ReplaceAll, &QPushButton::clicked, this, [this] { B_ReplaceAllClick(); });
    connect(B_Close, &QPushButton::clicked, this, &QDialog::reject);
}

// Prepares a new showing. The texts, the check boxes and, where possible, the scope stay as the
// user left them; only the totals start again.
void TReplaceForm::FormShow() {
    outcome_ = {};
    // A block of several cells is most likely what the user wants to change.
    const bool block = !selected_.SingleCell();
    // With a single cell selected this scope has nothing to work on. If it was still checked from
    // an earlier showing, the choice falls back to all fields; the other two scopes are left as
    // they were.
    RB_SelectedBlock->setEnabled(block);
    if (block) {
        RB_SelectedBlock->setChecked(true);
    } else if (RB_SelectedBlock->isChecked()) {
        RB_AllFields->setChecked(true);
    }
    // The choice of hidden records is there only while a filter hides some.
    const bool filtering = session_.document.View().Filtering();
    CB_IncludeHidden->setVisible(filtering);
    E_FindWhat->setFocus();
    E_FindWhat->selectAll();
}

// Nothing is kept between presses, so a change to a text, a choice or the filter counts at the
// next press.
TReplaceForm::Request TReplaceForm::Read() const {
    Request request;
    const AnsiConversion find = FromQStringCounted(E_FindWhat->text(), session_.document.Page());
    request.find = find.text;
    // Characters the page cannot hold are counted as lost. One is enough to rule out a match, and
    // the button handlers stop on this flag before they search.
    request.findHoldsForeign = find.lost > 0;
    AnsiConversion replacement =
        FromQStringCounted(E_ReplaceWith->text(), session_.document.Page());
    std::erase(replacement.text, '\0'); // a cell never holds one
    request.replacement = std::move(replacement.text);
    // Unlike in the search text, lost characters do not stop a replacement; their number goes
    // along with the request to the replace commands.
    request.replacementLost = replacement.lost;
    request.page = session_.document.Page();
    request.matchCase = CB_MatchCase->isChecked();
    request.wholeCell = CB_WholeCell->isChecked();
    // The box keeps its check mark while it is hidden, so the filter is asked as well. Otherwise
    // an old choice would still count when no filter stands.
    request.includeHidden = session_.document.View().Filtering() && CB_IncludeHidden->isChecked();
    const ReplaceScope scope = RB_SelectedBlock->isChecked()  ? ReplaceScope::SelectedBlock
                               : RB_CurrentField->isChecked() ? ReplaceScope::CurrentField
                                                              : ReplaceScope::AllFields;
    // The scope becomes a block of cells here. The block given at the opening is used, not a
    // selection read from the grid at this moment.
    request.region = ReplaceRegion(session_.document.Grid(), scope, selected_);
    return request;
}

// Adds one press to the totals of this showing: one cell changed by Replace and then five by
// Replace All make cellsChanged 6.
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
    // The request is refused before ReplaceCurrentCell runs, so the table and the totals stay as
    // they are.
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
        // Replace All answers with a count, so a search text that cannot match is reported as zero
        // cells replaced, with the wording for a filtered table while a filter stands.
        session_.platform.messages.ShowSentence(
            session_.document.View().Filtering()
                ? FilteredReplacedCellsSentence(0, request.includeHidden)
                : ReplacedCellsSentence(0),
            CaptionReplace, MB_OK);
        return;
    }
    Add(ReplaceAll(session_, request.Criteria(), request.region, request.replacementLost,
                   request.includeHidden));
}

void TReplaceForm::showEvent(QShowEvent* event) {
    QDialog::showEvent(event);
    // FormShow would otherwise clear the totals in the middle of a showing and change the scope
    // the user had chosen.
    if (event->spontaneous()) {
        return; // the window system restoring it, not a new showing
    }
    CentreOnScreen(this);
    FormShow();
}

} // namespace tabrix
