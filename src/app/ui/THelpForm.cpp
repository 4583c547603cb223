// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/ui/THelpForm.h"

#include "app/ReadMe.h"
#include "platform/TextsApp.h"
#include "platform/qt/QtFonts.h"
#include "platform/qt/QtText.h"

#include <QFont>
#include <QGuiApplication>
#include <QPlainTextEdit>
#include <QScreen>
#include <QShortcut>
#include <QStatusBar>
#include <QVBoxLayout>

namespace tabrix {

THelpForm::THelpForm(QWidget* parent)
    : QWidget(parent, Qt::Window), Memo1(new QPlainTextEdit(this)),
      StatusBar1(new QStatusBar(this)) {
    setObjectName("HelpForm");
    setWindowTitle(Translated(TextReadMe));
    // A hidden read-me window must not keep the program alive once the main window closed.
    setAttribute(Qt::WA_QuitOnClose, false);

    setFont(MsSansSerif(13));

    Memo1->setObjectName("Memo1");
    Memo1->setAccessibleName(Translated(TextReadMe));
    Memo1->setFocus(); // the text is what the window is for: the keys scroll it at once
    Memo1->setReadOnly(true);
    // Read-only text can still be selected with the mouse or the keyboard and copied.
    Memo1->setTextInteractionFlags(Qt::TextSelectableByMouse | Qt::TextSelectableByKeyboard);
    // Paragraphs wrap at the window's width, so that a narrow window needs no sideways
    // scrolling and a wide one no short lines.
    Memo1->setLineWrapMode(QPlainTextEdit::WidgetWidth);
    Memo1->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    // A paragraph a line: the window wraps it at its own width.
    QString text = ToQString(ReadMeParagraphs(ReadMeText()));
    if (text.endsWith('\n')) {
        text.chop(1); // no empty line below the last one
    }
    Memo1->setPlainText(text);

    StatusBar1->setObjectName("StatusBar1");
    StatusBar1->setFixedHeight(19);

    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(0);
    layout->addWidget(Memo1);
    layout->addWidget(StatusBar1);

    // Esc closes (hides) it, as it closes every other window of the program.
    auto* closeKey = new QShortcut(QKeySequence(Qt::Key_Escape), this);
    closeKey->setContext(Qt::WindowShortcut);
    connect(closeKey, &QShortcut::activated, this, &QWidget::close);

    resize(452, 317);
    if (const QScreen* screen = QGuiApplication::primaryScreen()) {
        const QRect area = screen->availableGeometry();
        move(area.center() - rect().center());
    }
}

} // namespace tabrix
