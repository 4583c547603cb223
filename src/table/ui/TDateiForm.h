// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "app/Workspace.h"

#include <QDialog>

class QComboBox;
class QGroupBox;
class QLabel;
class QLineEdit;
class QPushButton;

namespace tabrix {

// The "New Database" dialog: a name and the number of columns and rows. It has no show
// handler, so each showing starts with the values of the last one.
class TDateiForm : public QDialog {
    Q_OBJECT
  public:
    explicit TDateiForm(Workspace& ws, QWidget* parent = nullptr);

    QGroupBox* GroupBox1;
    QLabel* Label1;
    QLabel* Label2;
    QLabel* Label3;
    QLineEdit* Edit;
    QComboBox* ColBox;
    QComboBox* RowBox;
    QPushButton* B_NewDatabase;
    QPushButton* B_Cancel;

    void B_NewDatabaseClick();
    void B_CancelClick();
    // The key filter of both combo boxes: digits and Backspace only; Enter is swallowed.
    static bool ColBoxKeyPress(char32_t key);

    bool eventFilter(QObject* watched, QEvent* event) override;

  protected:
    void keyPressEvent(QKeyEvent* event) override;

  private:
    Workspace& ws_;
};

} // namespace tabrix
