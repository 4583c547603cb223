// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/ui/TFilterBar.h"

#include "app/Workspace.h"
#include "app/ui/StringGridModel.h"
#include "app/ui/StringGridView.h"
#include "editing/RecordFilter.h"
#include "platform/TextsAccessible.h"
#include "platform/TextsApp.h"
#include "platform/qt/AccessibleNames.h"
#include "platform/qt/QtText.h"

#include <QAction>
#include <QComboBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QToolButton>

#include <algorithm>

namespace tabrix {

// Narrows the grid to the records that contain a typed text, in one chosen field or in all of
// them. A change of the text or of the field runs Apply, which hands a new RecordFilter to the
// document's view and emits viewChanged. The filter itself lives in that view, shared through ws_,
// so the bar holds only the two inputs and must follow when the filter ends elsewhere or the
// columns change. FillFields and Close change the inputs with their signals blocked, so that no
// half-made filter is applied.
TFilterBar::TFilterBar(Workspace& ws, StringGridView& grid, QWidget* parent)
    : QWidget(parent), ws_(ws), grid_(grid) {
    setObjectName("FilterBar");
    auto* row = new QHBoxLayout(this);
    row->setContentsMargins(2, 2, 2, 2);
    auto* label = new QLabel(Translated(TextFilter), this);
    FilterField = new QComboBox(this);
    FilterField->setObjectName("FilterField");
    FilterField->setSizeAdjustPolicy(QComboBox::AdjustToContents);
    NameComboBox(*FilterField, Translated(TextFilterFieldName));
    FilterEdit = new QLineEdit(this);
    FilterEdit->setObjectName("FilterEdit");
    FilterEdit->setClearButtonEnabled(true);
    // The clear button is a picture: a screen reader hears what it does.
    for (auto* button : FilterEdit->findChildren<QToolButton*>()) {
        button->setAccessibleName(Translated(TextClearTheFilterName));
    }
    label->setBuddy(FilterEdit);
    row->addWidget(label);
    row->addWidget(FilterField);
    row->addWidget(FilterEdit, 1);
    hide();
    connect(FilterEdit, &QLineEdit::textChanged, this, [this] { Apply(); });
    // Return takes the typing back to the grid, the filter staying.
    connect(FilterEdit, &QLineEdit::returnPressed, this, [this] { grid_.setFocus(); });
    connect(FilterField, &QComboBox::currentIndexChanged, this, [this] { Apply(); });
    // Esc anywhere in the bar clears the filter and hides it.
    auto* close = new QAction(this);
    close->setShortcut(Qt::Key_Escape);
    close->setShortcutContext(Qt::WidgetWithChildrenShortcut);
    addAction(close);
    connect(close, &QAction::triggered, this, [this] {
        Close();
        grid_.setFocus();
    });
    // The field choice follows the table's columns and their names.
    connect(grid_.Model(), &StringGridModel::shapeChanged, this, [this] { FollowTable(); });
    connect(grid_.Model(), &QAbstractItemModel::headerDataChanged, this,
            [this](Qt::Orientation orientation) {
                if (orientation == Qt::Horizontal && isVisible()) {
                    FillFields();
                }
            });
}

// An open bar keeps its field list. The text is selected each time, so typing replaces the filter
// text that stands there.
void TFilterBar::Open() {
    if (!isVisible()) {
        FillFields();
        show();
    }
    FilterEdit->setFocus();
    FilterEdit->selectAll();
}

// The text is emptied with its signal blocked, since textChanged would run Apply and set a filter
// again. It is emptied before the view is cleared: FollowTable calls Close only while there is
// text, so a shape change caused by the clearing cannot lead back here.
void TFilterBar::Close() {
    {
        const QSignalBlocker quiet(FilterEdit);
        FilterEdit->clear();
    }
    ws_.document.View().Clear();
    hide();
    emit viewChanged();
}

// FillFields changes the field choice silently, so a standing filter has to be applied again here
// to get its text converted into the new page.
void TFilterBar::PageChanged() {
    if (isVisible()) {
        FillFields();
        if (ws_.document.View().Filtering()) {
            Apply();
        }
    }
}

void TFilterBar::FollowTable() {
    if (!ws_.document.View().Filtering() && !FilterEdit->text().isEmpty()) {
        // The filter ended without the bar (Find went to a hidden record; no record is left).
        const bool hadFocus = FilterEdit->hasFocus();
        Close();
        if (hadFocus) {
            grid_.setFocus();
        }
        return;
    }
    if (isVisible()) {
        FillFields();
    }
    emit viewChanged();
}

// Column 0 is left out and "All fields" takes index 0, so an index in the list is also the column
// number: with ColCount() 4 the list has indexes 0 to 3, and index 2 is column 2. Apply relies on
// this when it stores the index as the filter's field. The choice is read before clear() loses it,
// and the signals are blocked because each step would otherwise run Apply.
void TFilterBar::FillFields() {
    const TStringGrid& grid = ws_.document.Grid();
    const int chosen = FilterField->currentIndex();
    const QSignalBlocker quiet(FilterField);
    FilterField->clear();
    FilterField->addItem(Translated(TextAllFields));
    for (int c = 1; c < grid.ColCount(); ++c) {
        FilterField->addItem(ToQString(grid.Cell(c, 0), ws_.document.Page()));
    }
    // A filter standing keeps its field as its column moves.
    const RecordsInView& view = ws_.document.View();
    const int field = view.Filtering() ? view.Filter().field : chosen;
    // A field that is no longer in the list falls back to "All fields": with 4 entries, field 3 is
    // kept, while 4 becomes 0.
    FilterField->setCurrentIndex(field > 0 && field < FilterField->count() ? field : 0);
}

// The hook runs first, so an edit under way is finished before the set of shown records changes.
// The filter carries its text in the bytes of the table's page, together with that page.
void TFilterBar::Apply() {
    if (beforeChange) {
        beforeChange();
    }
    RecordFilter filter;
    // A combo box without a choice reports -1, which counts as "All fields" here.
    filter.field = std::max(FilterField->currentIndex(), 0);
    filter.text = FromQString(FilterEdit->text(), ws_.document.Page());
    filter.page = ws_.document.Page();
    ws_.document.View().SetFilter(filter);
    emit viewChanged();
}

} // namespace tabrix
