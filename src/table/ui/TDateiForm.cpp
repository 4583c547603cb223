// SPDX-License-Identifier: GPL-3.0-or-later
#include "table/ui/TDateiForm.h"

#include "platform/TextsTable.h"
#include "platform/qt/AccessibleNames.h"
#include "platform/qt/QtFonts.h"
#include "platform/qt/QtText.h"
#include "table/NewDatabase.h"
#include "table/commands/NewTable.h"

#include <QComboBox>
#include <QGroupBox>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

namespace tabrix {

namespace {

// Builds the New Database dialog and passes its entries on to the table commands. The constructor
// lays out a name field and two editable number boxes and installs the dialog as event filter on
// those boxes, so that eventFilter can ask ColBoxKeyPress about each key typed there. OK hands the
// texts to CreateNewTable, and the dialog closes only if that succeeds; OpenNewTable then finishes
// the job. Cancel just closes.
QComboBox* SizeBox(QWidget* parent, const char* name, const QStringList& items, QRect at) {
    auto* box = new QComboBox(parent);
    box->setObjectName(name);
    box->setEditable(true);
    // Without this, Qt would add a typed number to the list when Enter is pressed.
    box->setInsertPolicy(QComboBox::NoInsert);
    box->addItems(items);
    // Set after the items: adding items to an empty combo box selects the first one, which would
    // put "1" in the field.
    box->setEditText("5");
    box->setGeometry(at);
    return box;
}

// Push buttons inside a QDialog start out auto-default, so the flag has to be turned off
// explicitly.
QPushButton* Button(QWidget* parent, const char* name, const QString& caption, QRect at) {
    auto* button = new QPushButton(caption, parent);
    button->setObjectName(name);
    button->setGeometry(at);
    // Neither button is the dialog's default: Enter in a field presses nothing.
    button->setAutoDefault(false);
    button->setDefault(false);
    return button;
}

} // namespace

TDateiForm::TDateiForm(Workspace& ws, QWidget* parent) : QDialog(parent), ws_(ws) {
    setObjectName("DateiForm");
    setWindowTitle(Translated(TextNewDatabase));
    setFixedSize(297, 144);
    setFont(MsSansSerif(10));

    GroupBox1 = new QGroupBox(Translated(TextDatabaseSetup), this);
    GroupBox1->setObjectName("GroupBox1");
    GroupBox1->setGeometry(7, 0, 286, 111);
    Label1 = new QLabel(Translated(TextName2), GroupBox1);
    Label1->setObjectName("Label1");
    Label1->move(13, 27);
    Label2 = new QLabel(Translated(TextColumnsLabel), GroupBox1);
    Label2->setObjectName("Label2");
    Label2->move(13, 55);
    Label3 = new QLabel(Translated(TextRowsLabel), GroupBox1);
    Label3->setObjectName("Label3");
    Label3->move(13, 84);
    Edit = new QLineEdit(Translated(TextNew), GroupBox1);
    Edit->setObjectName("Edit");
    Edit->setGeometry(72, 24, 202, 21);
    ColBox =
        SizeBox(GroupBox1, "ColBox", {"1", "2", "3", "5", "10", "15", "20"}, QRect(72, 53, 56, 21));
    RowBox =
        SizeBox(GroupBox1, "RowBox", {"1", "2", "5", "10", "20", "50", "100", "200", "500", "1000"},
                QRect(72, 81, 56, 21));
    // A screen reader names each box by its label.
    Label1->setBuddy(Edit);
    Label2->setBuddy(ColBox);
    Label3->setBuddy(RowBox);
    NameComboBoxTexts(*this);
    // Keys reach a combo box's text through the box itself, or straight through its line edit.
    for (QComboBox* box : {ColBox, RowBox}) {
        box->installEventFilter(this);
        // lineEdit() is null for a box that is not editable; SizeBox has made both editable by
        // now.
        box->lineEdit()->installEventFilter(this);
    }
    B_NewDatabase = Button(this, "B_NewDatabase", Translated(TextOk), QRect(169, 119, 59, 21));
    B_Cancel = Button(this, "B_Cancel", Translated(TextCancel), QRect(234, 119, 59, 21));
    setTabOrder(Edit, ColBox);
    setTabOrder(ColBox, RowBox);
    // Cancel comes before OK in the tab order, although OK stands to its left.
    setTabOrder(RowBox, B_Cancel);
    setTabOrder(B_Cancel, B_NewDatabase);
    connect(B_NewDatabase, &QPushButton::clicked, this, &TDateiForm::B_NewDatabaseClick);
    connect(B_Cancel, &QPushButton::clicked, this, &TDateiForm::B_CancelClick);
}

// 8 is the Backspace character. '5' passes; '-', '.' and Enter (13) do not.
bool TDateiForm::ColBoxKeyPress(char32_t key) {
    return key == 8 || (key >= '0' && key <= '9');
}

// Only key presses are filtered. Text that arrives another way, such as a paste with the mouse, is
// left to the checks in CreateNewTable.
bool TDateiForm::eventFilter(QObject* watched, QEvent* event) {
    if (event->type() == QEvent::KeyPress &&
        (watched == ColBox || watched == RowBox || watched == ColBox->lineEdit() ||
         watched == RowBox->lineEdit())) {
        // The cast relies on the KeyPress test above. Keys without text, such as the arrows, count
        // as not typed and go on to the box.
        const auto* key = static_cast<QKeyEvent*>(event);
        // Tab and Esc move on or close: they are never typed into a box.
        const bool typed = key->key() != Qt::Key_Tab && key->key() != Qt::Key_Backtab &&
                           key->key() != Qt::Key_Escape && !key->text().isEmpty();
        if (typed && !ColBoxKeyPress(key->text().at(0).unicode())) {
            return true;
        }
    }
    return QDialog::eventFilter(watched, event);
}

void TDateiForm::keyPressEvent(QKeyEvent* event) {
    // No cancel button either: Esc does not close the dialog.
    if (event->key() == Qt::Key_Escape) {
        // Returning before the base class matters: QDialog::keyPressEvent would reject the dialog
        // on Esc.
        event->accept();
        return;
    }
    QDialog::keyPressEvent(event);
}

void TDateiForm::B_NewDatabaseClick() {
    // Rows go before columns, the reverse of the form. Both are plain texts, so the compiler would
    // not notice a swap. The name is encoded in the page that CreateNewTable later converts it
    // from.
    if (!CreateNewTable(ws_, FromQString(Edit->text(), ws_.DefaultPage),
                        FromQString(RowBox->currentText()), FromQString(ColBox->currentText()))) {
        // The message has been shown already; the dialog stays open with its entries for
        // correction.
        return;
    }
    accept();
    OpenNewTable(ws_);
}

void TDateiForm::B_CancelClick() {
    reject();
}

} // namespace tabrix
