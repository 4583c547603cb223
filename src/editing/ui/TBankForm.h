// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "app/Workspace.h"
#include "platform/CodePage.h"

#include <QDialog>
#include <QPlainTextEdit>

class QComboBox;
class QGroupBox;
class QLabel;
class QLineEdit;
class QPushButton;

namespace tabrix {

// The memo of the Edit Cell dialog: like a one-line box, Enter presses the default button;
// what the user types or pastes stops at 1000 characters (bytes of the table's code page,
// never half a character).
class CellMemo : public QPlainTextEdit {
    Q_OBJECT
  public:
    using QPlainTextEdit::QPlainTextEdit;
    int MaxLength = 1000;
    CodePage page;
    // The length the limit counts: characters in Windows-1252, bytes in another page.
    std::size_t Length(const QString& text) const;

  protected:
    void insertFromMimeData(const QMimeData* source) override;
};

// The "Edit Cell" dialog: the current cell's text with its field's name and width.
class TBankForm : public QDialog {
    Q_OBJECT
  public:
    explicit TBankForm(Workspace& ws, QWidget* parent = nullptr);

    QGroupBox* GroupBox1;
    CellMemo* Memo1;
    QGroupBox* GroupBox2;
    QLabel* Label1;
    QLineEdit* E_FieldName;
    QLabel* Label2;
    QComboBox* C_FieldWidth;
    QPushButton* B_Edit_ok;
    QPushButton* B_Edit_Cancel;

    void FormCreate();
    void FormShow();
    void B_Edit_okClick();
    void B_Edit_CancelClick();

    // The memo's text as the cell would hold it (line breaks as CR LF).
    std::string MemoText() const;

    bool eventFilter(QObject* watched, QEvent* event) override;

  protected:
    void showEvent(QShowEvent* event) override;

  private:
    Workspace& ws_;
    std::string shownText_; // the cell's bytes when the dialog opened
    QString shownMemoText_; // how the memo showed them
};

} // namespace tabrix
