// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/ui/TAboutForm.h"
#include "platform/Texts.h"
#include "platform/TextsAccessible.h"
#include "platform/TextsApp.h"
#include "platform/qt/QtFonts.h"
#include "platform/qt/QtText.h"

#include <QFont>
#include <QFrame>
#include <QGuiApplication>
#include <QLabel>
#include <QLinearGradient>
#include <QPainter>
#include <QPainterPath>
#include <QPixmap>
#include <QPushButton>
#include <QScreen>

namespace tabrix {

namespace {

// The banner of Image2: the program's name on a blue band.
QPixmap DrawBanner() {
    // The same size as the rectangle given to Image2 in the constructor, so the label shows it
    // unstretched.
    QPixmap picture(211, 35);
    QPainter painter(&picture);
    painter.setRenderHint(QPainter::Antialiasing);
    QLinearGradient band(0, 0, 211, 0);
    band.setColorAt(0, QColor(0x12, 0x3A, 0x6B));
    band.setColorAt(1, QColor(0x5B, 0x8F, 0xC9));
    painter.fillRect(picture.rect(), band);

    QFont font("Sans Serif");
    // Lets Qt pick another sans-serif face where the named family is not installed.
    font.setStyleHint(QFont::SansSerif);
    font.setBold(true);
    font.setPixelSize(22);
    painter.setFont(font);
    // A translucent black copy two pixels right and down goes first, so the white text drawn over
    // it seems to cast a shadow.
    painter.setPen(QColor(0, 0, 0, 90));
    painter.drawText(picture.rect().translated(2, 2), Qt::AlignCenter, ApplicationTitle);
    painter.setPen(Qt::white);
    painter.drawText(picture.rect(), Qt::AlignCenter, ApplicationTitle);
    return picture;
}

// The picture of Image1: a handheld whose screen shows a small table.
QPixmap DrawHandheld() {
    QPixmap picture(107, 80);
    picture.fill(QColor(0xE8, 0xEC, 0xF2));
    QPainter painter(&picture);
    painter.setRenderHint(QPainter::Antialiasing);

    // Coordinates ending in .5 put a one-pixel pen on pixel centres; on whole numbers,
    // antialiasing would spread each line over two pixels.
    const QRectF body(31.5, 3.5, 44, 73);
    painter.setPen(QPen(QColor(0x30, 0x30, 0x38), 1));
    painter.setBrush(QColor(0x6E, 0x74, 0x80));
    painter.drawRoundedRect(body, 6, 6);

    const QRectF screen(36.5, 9.5, 34, 40);
    painter.setBrush(QColor(0xB9, 0xC9, 0x9C));
    painter.drawRect(screen);

    // The table on the screen: a header row and four records of three fields.
    painter.setPen(QPen(QColor(0x33, 0x3D, 0x2A), 1));
    painter.setBrush(QColor(0x8D, 0x9E, 0x74));
    // The header's fill is one row high, 7 pixels, and is drawn before the grid lines so that they
    // stay visible over it.
    painter.drawRect(QRectF(38.5, 11.5, 30, 7));
    // Draws the top line of each row, at 11.5, 18.5, 25.5, 32.5 and 39.5; the line after the loop
    // closes the table at 46.5.
    for (int row = 0; row < 5; ++row) {
        const double y = 11.5 + 7 * row;
        painter.drawLine(QPointF(38.5, y), QPointF(68.5, y));
    }
    painter.drawLine(QPointF(38.5, 46.5), QPointF(68.5, 46.5));
    for (double x : {38.5, 48.5, 58.5, 68.5}) {
        painter.drawLine(QPointF(x, 11.5), QPointF(x, 46.5));
    }

    // Four buttons below the screen.
    painter.setPen(QPen(QColor(0x30, 0x30, 0x38), 1));
    painter.setBrush(QColor(0xC8, 0xCC, 0xD4));
    for (int i = 0; i < 4; ++i) {
        // The left edges are 37, 46, 55 and 64, which leaves 3 pixels between buttons.
        painter.drawEllipse(QRectF(37 + 9 * i, 58, 6, 6));
    }
    painter.drawRoundedRect(QRectF(46.5, 67.5, 14, 5), 2, 2);
    return picture;
}

// A picture in a panel with a lowered bevel, stretched to fill it.
QLabel* FramedPicture(QWidget* parent, const QRect& pictureRect, const QPixmap& pixmap,
                      const char* name) {
    auto* panel = new QFrame(parent);
    panel->setFrameStyle(QFrame::Panel | QFrame::Sunken);
    panel->setLineWidth(1);
    // The panel is one pixel larger on each side to hold its border, so the label at (1, 1) inside
    // it covers exactly `pictureRect`. For Image2, (9, 9) sized 211 by 35 gives a panel at (8, 8)
    // sized 213 by 37.
    panel->setGeometry(pictureRect.adjusted(-1, -1, 1, 1));
    auto* picture = new QLabel(panel);
    picture->setObjectName(name);
    picture->setGeometry(1, 1, pictureRect.width(), pictureRect.height());
    picture->setScaledContents(true);
    picture->setPixmap(pixmap);
    return picture;
}

// No layout manages the label, so text longer than `place` is cut off instead of widening it.
QLabel* TextLine(QWidget* parent, const char* name, const QString& text, const QRect& place) {
    auto* label = new QLabel(text, parent);
    label->setObjectName(name);
    label->setGeometry(place);
    return label;
}

} // namespace

// Everything is placed by fixed coordinates in a window of fixed size, so a longer text or a moved
// control must be checked against its neighbours. The controls are children of the form, directly
// or through a panel, and Qt deletes them with it.
TAboutForm::TAboutForm(QWidget* parent) : QDialog(parent) {
    setObjectName("AboutForm");
    setWindowTitle(Translated(TextAbout));
    setModal(true);
    // Closing this box must not count as closing the last window, which could end the program.
    setAttribute(Qt::WA_QuitOnClose, false);
    setWindowFlag(Qt::WindowContextHelpButtonHint, false);

    setFont(MsSansSerif(11));
    setFixedSize(352, 160);

    Image2 = FramedPicture(this, QRect(9, 9, 211, 35), DrawBanner(), "Image2");
    Image1 = FramedPicture(this, QRect(236, 9, 107, 80), DrawHandheld(), "Image1");
    // A picture says nothing to a screen reader: each is named by what it shows.
    Image2->setAccessibleName(Translated(ApplicationTitle));
    Image1->setAccessibleName(Translated(TextHandheldPictureName));

    Label6 = TextLine(this, "Label6", QString(), QRect(9, 52, 211, 16));
    Label6->setFont(MsSansSerif(12));

    Bevel1 = new QFrame(this);
    Bevel1->setObjectName("Bevel1");
    Bevel1->setGeometry(9, 72, 183, 2);
    // Without this the frame would not paint its own Window colour, which is what draws the rule.
    Bevel1->setAutoFillBackground(true);
    QPalette rule = Bevel1->palette();
    // The colour of an inactive window's title text: the palette's dimmed text colour.
    rule.setColor(QPalette::Window, palette().color(QPalette::Disabled, QPalette::WindowText));
    Bevel1->setPalette(rule);

    Label1 = TextLine(this, "Label1", Translated(TextTabrixPCDevelopers), QRect(9, 80, 220, 15));
    Label2 = TextLine(this, "Label2", Translated(TextProjectRepositoryTheTabrixPCSource),
                      QRect(9, 96, 334, 15));
    Label3 = TextLine(this, "Label3", Translated(TextContactThroughTheProjectRepository),
                      QRect(9, 112, 250, 15));

    // The licence, left of the OK button: the window's size is fixed.
    Label4 = TextLine(this, "Label4", Translated(TextFreeSoftwareUnderTheGNUGPL),
                      QRect(9, 132, 250, 15));

    B_OK = new QPushButton(Translated(TextOk), this);
    B_OK->setObjectName("B_OK");
    B_OK->setGeometry(268, 127, 75, 25);
    B_OK->setDefault(true);
    connect(B_OK, &QPushButton::clicked, this, &TAboutForm::B_OKClick);

    // With no primary screen, the position is left to the window system.
    if (const QScreen* screen = QGuiApplication::primaryScreen()) {
        const QRect area = screen->availableGeometry();
        // Needs the size set above. On an available area of 1920 by 1040 at the origin, the
        // centres (959, 519) and (175, 79) put the window at (784, 440).
        move(area.center() - rect().center());
    }
}

// Fills Label6, which the constructor leaves empty; showEvent calls this at every showing, before
// the base class handles the event.
void TAboutForm::FormShow() {
    Label6->setText(Translated(TextVersion12));
}

void TAboutForm::B_OKClick() {
    // Hides the dialog and ends a running exec() with the result Accepted; it does not delete the
    // form.
    accept();
}

void TAboutForm::showEvent(QShowEvent* event) {
    FormShow();
    QDialog::showEvent(event);
}

} // namespace tabrix
