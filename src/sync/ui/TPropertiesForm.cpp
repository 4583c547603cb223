// SPDX-License-Identifier: GPL-3.0-or-later
#include "sync/ui/TPropertiesForm.h"

#include "app/Workspace.h"
#include "platform/Texts.h"
#include "platform/TextsSync.h"
#include "platform/qt/AccessibleNames.h"
#include "platform/qt/FormPlacement.h"
#include "platform/qt/QtFonts.h"
#include "platform/qt/QtText.h"
#include "sync/commands/TUserData.h"

#include <QCheckBox>
#include <QComboBox>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QScreen>
#include <QShowEvent>

namespace tabrix {

namespace {

QPushButton* Button(QWidget* parent, const char* name, const QString& caption, int x) {
    auto* button = Place(new QPushButton(caption, parent), name, x, 133, 80, 25);
    // Neither button is the dialog's default: Enter presses a button only when it has the
    // focus (keyPressEvent), never from the fields.
    button->setAutoDefault(false);
    button->setDefault(false);
    return button;
}

} // namespace

TPropertiesForm::TPropertiesForm(Workspace& ws, QWidget* parent) : QDialog(parent), ws_(ws) {
    setObjectName("PropertiesForm");
    setWindowTitle(Translated(TextProperties));
    setFont(MsSansSerif(13));
    setFixedSize(352, 165);
    setModal(true);

    Label1 = Place(new QLabel(Translated(TextDBName), this), "Label1", 10, 21);
    Label2 = Place(new QLabel(Translated(TextUser), this), "Label2", 10, 61);
    E_Name = Place(new QLineEdit(this), "E_Name", 80, 18, 257, 24);
    CB_User = Place(new QComboBox(this), "CB_User", 80, 58, 177, 24);
    CB_User->setEditable(true);
    // Typing over the text picks nothing and must not add the text to the list.
    CB_User->setInsertPolicy(QComboBox::NoInsert);
    CB_User->setEditText(Translated(TextNotAvailable));
    // A screen reader names each box by its label.
    Label1->setBuddy(E_Name);
    Label2->setBuddy(CB_User);
    NameComboBoxTexts(*this);
    CB_BackSyn = Place(new QCheckBox(Translated(TextBackupDatabaseAtHotsync), this), "CB_BackSyn",
                       8, 100, 209, 17);
    CB_BackSyn->setLayoutDirection(Qt::RightToLeft); // the caption stands left of the box
    CB_BackSyn->setChecked(true);
    B_OK = Button(this, "B_OK", Translated(TextOk), 172);
    B_Cancel = Button(this, "B_Cancel", Translated(TextCancel), 264);

    setTabOrder(B_Cancel, B_OK);
    setTabOrder(B_OK, E_Name);
    setTabOrder(E_Name, CB_User);
    setTabOrder(CB_User, CB_BackSyn);

    connect(B_OK, &QPushButton::clicked, this, [this] { B_OKClick(); });
    connect(B_Cancel, &QPushButton::clicked, this, [this] { B_CancelClick(); });
}

void TPropertiesForm::FormShow() {
    const TUserData* users = ws_.UserData.get();
    if (users && users->UserCount() != 0) {
        CB_User->setEnabled(true);
        CB_User->clear();
        for (int i = 0; i < users->UserCount(); ++i) {
            CB_User->addItem(ToQString(users->UserName(i)));
        }
        CB_User->setCurrentIndex(users->LastUserIndex());
    } else {
        CB_User->setEnabled(false);
    }
    E_Name->setText(ToQString(ws_.document.Name(), ws_.document.Page()));
}

int TPropertiesForm::UserItemIndex() const {
    return PickedIndex(CB_User);
}

void TPropertiesForm::B_OKClick() {
    const std::string name = FromQString(E_Name->text(), ws_.document.Page());
    if (name.empty() || name.size() >= 32) {
        ws_.platform.messages.Show(PropertiesNameLengthText, CaptionWarning,
                                   MB_ICONWARNING | MB_OK);
        return;
    }
    ws_.document.SetName(name);
    ws_.InstallUser = UserItemIndex();
    ws_.document.MarkUnsaved();
    accept();
}

void TPropertiesForm::B_CancelClick() {
    reject();
}

bool TPropertiesForm::BackupAtHotsync() const {
    return CB_BackSyn->isChecked();
}

void TPropertiesForm::showEvent(QShowEvent* event) {
    QDialog::showEvent(event);
    if (event->spontaneous()) {
        return; // the window system restoring it, not a new showing
    }
    CentreOnScreen(this);
    // The first showing starts on the first control of the tab order; later ones go back
    // to the control that had the focus last.
    if (!shownBefore_) {
        B_Cancel->setFocus(Qt::OtherFocusReason);
        shownBefore_ = true;
    }
    FormShow();
}

void TPropertiesForm::keyPressEvent(QKeyEvent* event) {
    switch (event->key()) {
    case Qt::Key_Escape:
        event->accept(); // no cancel button: Esc does nothing
        return;
    case Qt::Key_Return:
    case Qt::Key_Enter:
        if (QWidget* focused = focusWidget(); focused == B_OK || focused == B_Cancel) {
            static_cast<QPushButton*>(focused)->click();
        }
        event->accept();
        return;
    default:
        QDialog::keyPressEvent(event);
    }
}

} // namespace tabrix
