// SPDX-License-Identifier: GPL-3.0-or-later
#include "editing/ui/TBankForm.h"

#include "editing/commands/CellEditing.h"
#include "platform/TextsEditing.h"
#include "platform/qt/AccessibleNames.h"
#include "platform/qt/QtFonts.h"
#include "platform/qt/QtText.h"
#include "table/FieldWidth.h"

#include <QComboBox>
#include <QGroupBox>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QMimeData>
#include <QPushButton>

namespace tabrix {

// Shows the current cell's text, field name and width for editing, and hands them to ApplyEditCell
// when OK is pressed. Each showing runs FormShow, which fills the boxes and keeps both the cell's
// bytes and the text the memo displayed for them. MemoText needs that pair, and the page set
// there, to tell an untouched text from an edited one. Typed keys are put to AcceptMemoKey in
// eventFilter and pasted text is trimmed in insertFromMimeData, both measuring the memo with
// Length.
std::size_t CellMemo::Length(const QString& text) const {
    // The default page needs no conversion to be measured. In another page the converted bytes
    // count, so 3 characters of two bytes each have length 6.
    return page.IsDefault() ? static_cast<std::size_t>(text.size())
                            : FromQString(text, page).size();
}

// A paste that is too long is cut to the room left, not refused. The selected text counts as free
// room because the insertion replaces it.
void CellMemo::insertFromMimeData(const QMimeData* source) {
    if (!source->hasText()) {
        return;
    }
    if (page.IsDefault()) {
        // With 990 characters in the memo and 20 of them selected, 1000 - (990 - 20) leaves room
        // for 30.
        const int room = MaxLength - (toPlainText().size() - textCursor().selectedText().size());
        if (room > 0) {
            insertPlainText(source->text().left(room));
        }
        return;
    }
    const std::size_t used = Length(toPlainText()) - Length(textCursor().selectedText());
    const std::size_t limit = static_cast<std::size_t>(MaxLength);
    // These lengths are unsigned, so this test has to come before limit - used, which would wrap
    // round to a huge number in a memo already over the limit.
    if (used < limit) {
        // The cut is made on the converted bytes because the limit counts bytes here.
        // FittingLength gives the length of the part that fits.
        const std::string bytes = FromQString(source->text(), page);
        insertPlainText(ToQString(
            std::string_view(bytes).substr(0, page.FittingLength(bytes, limit - used)), page));
    }
}

TBankForm::TBankForm(Workspace& ws, QWidget* parent) : QDialog(parent), ws_(ws) {
    FormCreate();
    setObjectName("BankForm");
    setWindowTitle(Translated(TextEditCell2));
    setFixedSize(339, 195);
    setFont(MsSansSerif(11));

    GroupBox1 = new QGroupBox(Translated(TextCellGroup), this);
    GroupBox1->setObjectName("GroupBox1");
    GroupBox1->setGeometry(7, 2, 326, 116);
    Memo1 = new CellMemo(GroupBox1);
    Memo1->setObjectName("Memo1");
    Memo1->setGeometry(7, 20, 312, 85);
    Memo1->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    // Tab moves on to the next box and is not typed into the cell.
    Memo1->setTabChangesFocus(true);
    // The filter sees the memo's keys before the memo does, which lets eventFilter swallow them.
    Memo1->installEventFilter(this);

    GroupBox2 = new QGroupBox(Translated(TextField), this);
    GroupBox2->setObjectName("GroupBox2");
    GroupBox2->setGeometry(7, 124, 325, 46);
    Label1 = new QLabel(Translated(TextName), GroupBox2);
    Label1->setObjectName("Label1");
    Label1->move(7, 20);
    E_FieldName = new QLineEdit("E_FieldName", GroupBox2);
    E_FieldName->setObjectName("E_FieldName");
    E_FieldName->setGeometry(46, 17, 156, 21);
    Label2 = new QLabel(Translated(TextWidth), GroupBox2);
    Label2->setObjectName("Label2");
    Label2->move(215, 21);
    C_FieldWidth = new QComboBox(GroupBox2);
    C_FieldWidth->setObjectName("C_FieldWidth");
    C_FieldWidth->setEditable(true);
    C_FieldWidth->setInsertPolicy(QComboBox::NoInsert);
    C_FieldWidth->addItems({"10", "16", "20", "30", "40", "50", "60", "80", "100", "160"});
    C_FieldWidth->setEditText("40");
    C_FieldWidth->setGeometry(262, 18, 47, 21);

    // A screen reader names each box by its label, the cell's text by its group.
    Label1->setBuddy(E_FieldName);
    Label2->setBuddy(C_FieldWidth);
    Memo1->setAccessibleName(GroupBox1->title());
    NameComboBoxTexts(*this);

    B_Edit_ok = new QPushButton(Translated(TextOk), this);
    B_Edit_ok->setObjectName("B_Edit_ok");
    B_Edit_ok->setGeometry(197, 174, 65, 20);
    B_Edit_ok->setDefault(true);
    B_Edit_Cancel = new QPushButton(Translated(TextCancel), this);
    B_Edit_Cancel->setObjectName("B_Edit_Cancel");
    B_Edit_Cancel->setGeometry(267, 174, 65, 20);
    B_Edit_Cancel->setAutoDefault(false);
    connect(B_Edit_ok, &QPushButton::clicked, this, &TBankForm::B_Edit_okClick);
    connect(B_Edit_Cancel, &QPushButton::clicked, this, &TBankForm::B_Edit_CancelClick);
}

// The constructor calls this, so building the dialog clears the document's name and its changed
// state. Build it before a document is loaded, not while one is open.
void TBankForm::FormCreate() {
    // Part of the start-up state of the document: no name, nothing changed.
    ws_.document.SetName({});
    ws_.document.MarkSaved();
}

void TBankForm::showEvent(QShowEvent* event) {
    FormShow();
    QDialog::showEvent(event);
}

void TBankForm::FormShow() {
    const TStringGrid& grid = ws_.document.Grid();
    shownText_ = std::string(grid.Cell(grid.Col(), grid.Row()));
    Memo1->page = ws_.document.Page();
    QString text = ToQString(shownText_, ws_.document.Page());
    // CR LF has to go first. Replacing lone CRs first would turn "a\r\nb" into "a\n\nb", an extra
    // empty line.
    text.replace("\r\n", "\n");
    text.replace('\r', '\n');
    // Kept with its breaks already as LF, the form toPlainText returns, so that MemoText can
    // compare the two directly.
    shownMemoText_ = text;
    Memo1->setPlainText(text);
    E_FieldName->setText(ToQString(grid.Cell(grid.Col(), 0), ws_.document.Page()));
    C_FieldWidth->setEditText(QString::number(PixelsToFieldLength(grid.ColWidth(grid.Col()))));
    // Typing goes into the cell text, wherever Tab left the focus at the last showing.
    Memo1->setFocus();
}

// The texts are compared, so an edit the user takes back by hand counts as untouched. After a real
// change all breaks become CR LF, even in a cell that held lone CRs.
std::string TBankForm::MemoText() const {
    const QString text = Memo1->toPlainText();
    // Untouched text goes back exactly as the cell held it, whatever its line breaks.
    if (text == shownMemoText_) {
        return shownText_;
    }
    QString withBreaks = text;
    withBreaks.replace('\n', "\r\n");
    return FromQString(withBreaks, ws_.document.Page());
}

bool TBankForm::eventFilter(QObject* watched, QEvent* event) {
    if (watched == Memo1 && event->type() == QEvent::KeyPress) {
        const auto* key = static_cast<QKeyEvent*>(event);
        if (key->key() == Qt::Key_Return || key->key() == Qt::Key_Enter) {
            if (key->modifiers() & Qt::ControlModifier) {
                Memo1->insertPlainText("\n"); // Ctrl+Enter breaks the line
            } else {
                B_Edit_ok->click(); // Enter presses the default button
            }
            return true;
        }
        // Keys without text, such as the arrows, skip the check and reach the memo as usual.
        if (!key->text().isEmpty() &&
            !AcceptMemoKey(ws_, Memo1->Length(Memo1->toPlainText()), key->text().at(0).unicode())) {
            return true;
        }
    }
    return QDialog::eventFilter(watched, event);
}

void TBankForm::B_Edit_okClick() {
    const EditCellOutcome outcome =
        ApplyEditCell(ws_, FromQString(E_FieldName->text(), ws_.document.Page()),
                      FromQString(C_FieldWidth->currentText()), MemoText());
    // With another outcome the dialog stays open and keeps what the user entered.
    if (outcome == EditCellOutcome::Done) {
        accept();
    }
}

void TBankForm::B_Edit_CancelClick() {
    reject();
}

} // namespace tabrix
