// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QDialog>

class QCheckBox;
class QComboBox;
class QKeyEvent;
class QLabel;
class QLineEdit;
class QPushButton;
class QShowEvent;

namespace tabrix {

struct Workspace;

// The "Properties" dialog: the database name and the handheld user to install for, with
// the check box "Backup Database at Hotsync" that Install reads. Created once and shown
// modally by the main window; the check box keeps its state between showings, the name
// and the user list are refilled at every showing.
class TPropertiesForm : public QDialog {
    Q_OBJECT

  public:
    explicit TPropertiesForm(Workspace& ws, QWidget* parent = nullptr);

    void FormShow();
    void B_OKClick();
    void B_CancelClick();

    // Whether Install saves the table to its own file first.
    bool BackupAtHotsync() const;

    QLabel* Label1 = nullptr;
    QLabel* Label2 = nullptr;
    QLineEdit* E_Name = nullptr;
    QComboBox* CB_User = nullptr;
    QCheckBox* CB_BackSyn = nullptr;
    QPushButton* B_OK = nullptr;
    QPushButton* B_Cancel = nullptr;

  protected:
    void showEvent(QShowEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;

  private:
    // The picked list item, or -1 when the box shows a text typed over it (or no list).
    int UserItemIndex() const;

    Workspace& ws_;
    bool shownBefore_ = false;
};

} // namespace tabrix
