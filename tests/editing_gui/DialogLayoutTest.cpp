// SPDX-License-Identifier: GPL-3.0-or-later
// The dialogs laid out by Qt's layouts stay whole when their texts grow (a translation, a
// larger font): no text is cut and no widget runs into its neighbour.
#include "app/commands/DocumentState.h"
#include "editing/ui/TReplaceForm.h"
#include "editing/ui/TSortByForm.h"

#include "support/QtTestApp.h"
#include "support/ScriptedPlatform.h"

#include <gtest/gtest.h>

#include <QAbstractButton>
#include <QCheckBox>
#include <QGroupBox>
#include <QLabel>

#include <cstdlib>
#include <functional>
#include <memory>

using namespace tabrix;

namespace {

// Makes every text of the dialog 30 % longer than it is.
void LengthenTexts(QWidget& dialog) {
    auto longer = [](const QString& text) { return text + QString(text.size() * 3 / 10 + 1, 'W'); };
    for (QLabel* label : dialog.findChildren<QLabel*>()) {
        label->setText(longer(label->text()));
    }
    for (QAbstractButton* button : dialog.findChildren<QAbstractButton*>()) {
        button->setText(longer(button->text()));
    }
    for (QGroupBox* box : dialog.findChildren<QGroupBox*>()) {
        box->setTitle(longer(box->title()));
    }
}

// What is wrong with the dialog as shown: a widget narrower or lower than its text needs, or
// two widgets of one parent that overlap.
std::string Faults(QWidget& dialog) {
    std::string faults;
    QList<QWidget*> widgets;
    for (QWidget* widget : dialog.findChildren<QWidget*>()) {
        if (widget->isVisible() &&
            (qobject_cast<QLabel*>(widget) || qobject_cast<QAbstractButton*>(widget) ||
             qobject_cast<QGroupBox*>(widget))) {
            widgets.push_back(widget);
        }
    }
    for (QWidget* widget : widgets) {
        const QSize need = widget->minimumSizeHint().expandedTo(widget->sizeHint());
        if (widget->width() < need.width() || widget->height() < need.height()) {
            faults += widget->objectName().toStdString() + " is cut; ";
        }
        for (QWidget* other : widgets) {
            if (other != widget && other->parentWidget() == widget->parentWidget() &&
                widget->objectName() < other->objectName() &&
                widget->geometry().intersects(other->geometry())) {
                faults += widget->objectName().toStdString() + " overlaps " +
                          other->objectName().toStdString() + "; ";
            }
        }
    }
    return faults;
}

TEST(DialogLayout, TheAddedDialogsStayWholeWithLongerTexts) {
    TestApplication();
    TestWorkspace t;
    FillTable(t.ws, {{"Name", "City"}, {"Ann", "Oslo"}});
    SetDocumentOpen(t.ws, true);
    const struct {
        const char* name;
        std::function<std::unique_ptr<QWidget>()> make;
    } dialogs[] = {
        {"Replace", [&] { return std::make_unique<TReplaceForm>(t.ws); }},
        {"Sort by", [&] { return std::make_unique<TSortByForm>(t.ws); }},
    };
    for (const auto& d : dialogs) {
        for (const bool longer : {false, true}) {
            std::unique_ptr<QWidget> dialog = d.make();
            if (longer) {
                LengthenTexts(*dialog);
            }
            dialog->show();
            QApplication::processEvents();
            EXPECT_EQ(Faults(*dialog), "") << d.name << (longer ? ", texts longer" : "");
            if (const char* folder = std::getenv("TABRIX_DIALOG_SHOTS")) {
                dialog->grab().save(QString(folder) + "/" + d.name + (longer ? "-long" : "") +
                                    ".png");
            }
            dialog->hide();
        }
    }
}

} // namespace
