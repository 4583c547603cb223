// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QDialog>

class QLabel;
class QPushButton;
class QFrame;

namespace tabrix {

// The About window, shown modally with exec(). Its version line is set each time it is
// shown.
class TAboutForm : public QDialog {
    Q_OBJECT

  public:
    explicit TAboutForm(QWidget* parent = nullptr);

    QLabel* Image1; // the handheld picture, top right
    QLabel* Image2; // the name banner, top left
    QLabel* Label6; // the version line
    QFrame* Bevel1; // the rule below the version line
    QLabel* Label1; // the maker
    QLabel* Label2; // the project repository
    QLabel* Label3; // how to reach the maker
    QLabel* Label4; // the licence
    QPushButton* B_OK;

  public slots:
    void FormShow();
    void B_OKClick();

  protected:
    void showEvent(QShowEvent* event) override;
};

} // namespace tabrix
