// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "editing/BlockText.h"
#include "editing/commands/ReplaceCommand.h"

#include <QDialog>

class QCheckBox;
class QGroupBox;
class QLabel;
class QLineEdit;
class QPushButton;
class QRadioButton;
class QShowEvent;

namespace tabrix {

struct Session;

// The "Replace" dialog (Edit > Replace..., Ctrl+H): a search text and its replacement,
// whether the case matters and whether the whole cell must match, and where to look. Made
// when first asked for and shown modally; its texts and choices stay from one showing to
// the next. Enter presses "Find Next", Esc closes it.
class TReplaceForm : public QDialog {
    Q_OBJECT

  public:
    explicit TReplaceForm(Session& session, QWidget* parent = nullptr);

    // The block selected in the grid as the dialog opens; a block of more than one cell
    // makes "The selected block" the place to look.
    void SetSelectedBlock(const CellBlock& block) { selected_ = block; }

    void FormShow();
    void B_FindNextClick();
    void B_ReplaceClick();
    void B_ReplaceAllClick();

    // What the replacements of this showing did, for the main window's notices.
    const ReplaceOutcome& Outcome() const { return outcome_; }

    QLabel* Label1 = nullptr;
    QLineEdit* E_FindWhat = nullptr;
    QLabel* Label2 = nullptr;
    QLineEdit* E_ReplaceWith = nullptr;
    QCheckBox* CB_MatchCase = nullptr;
    QCheckBox* CB_WholeCell = nullptr;
    // Shown only while a filter hides records: whether those are searched and changed too.
    QCheckBox* CB_IncludeHidden = nullptr;
    QGroupBox* GroupBox1 = nullptr;
    QRadioButton* RB_AllFields = nullptr;
    QRadioButton* RB_CurrentField = nullptr;
    QRadioButton* RB_SelectedBlock = nullptr;
    QPushButton* B_FindNext = nullptr;
    QPushButton* B_Replace = nullptr;
    QPushButton* B_ReplaceAll = nullptr;
    QPushButton* B_Close = nullptr;

  protected:
    void showEvent(QShowEvent* event) override;

  private:
    // The dialog's texts in the table's code page and the choices, read at each press.
    struct Request {
        std::string find;
        std::string replacement;
        std::size_t replacementLost = 0;
        bool findHoldsForeign = false; // the search text has a character no cell can hold
        bool matchCase = false;
        bool wholeCell = false;
        bool includeHidden = false;
        CellBlock region;
        CodePage page;
        ReplaceCriteria Criteria() const { return {find, replacement, matchCase, wholeCell, page}; }
    };
    Request Read() const;
    void Add(const ReplaceOutcome& outcome);

    Session& session_;
    CellBlock selected_;
    ReplaceOutcome outcome_;
};

} // namespace tabrix
