// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QDialog>

class QCheckBox;
class QComboBox;
class QGroupBox;
class QLabel;
class QLineEdit;
class QPushButton;
class QShowEvent;

namespace tabrix {

struct Workspace;

// The "Find" dialog. Created once and shown modally (exec) by the main window. The search
// text and the check box keep what the user left in them; the field list is rebuilt at
// every showing; the search position lives in the workspace, so it survives the dialog
// being closed with its close box and opened again.
class TFindForm : public QDialog {
    Q_OBJECT

  public:
    explicit TFindForm(Workspace& ws, QWidget* parent = nullptr);

    void FormCreate();
    void FormShow();
    void B_FindNextClick();
    void B_CloseClick();

    QGroupBox* GroupBox1 = nullptr;
    QLabel* Label2 = nullptr;
    QLineEdit* E_Find = nullptr;
    QLabel* Label1 = nullptr;
    QComboBox* C_FindFields = nullptr;
    QCheckBox* CB_Find = nullptr;
    QPushButton* B_FindNext = nullptr;
    QPushButton* B_Close = nullptr;

  protected:
    void showEvent(QShowEvent* event) override;

  private:
    // The picked list item, or -1 when the text in the box is not the picked item's.
    int FieldItemIndex() const;

    Workspace& ws_;
};

} // namespace tabrix
