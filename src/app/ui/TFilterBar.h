// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QWidget>

#include <functional>

class QComboBox;
class QLineEdit;

namespace tabrix {

struct Workspace;
class StringGridView;

// The filter bar above the grid: a field choice ("All fields" and the table's field names)
// and a text; the document's records in view are the records that contain the text. Return
// takes the typing back to the grid with the filter standing; Esc clears the filter and
// hides the bar. A filter ended elsewhere (Find going to a hidden record, a table with no
// record left) closes the bar too.
class TFilterBar : public QWidget {
    Q_OBJECT
  public:
    TFilterBar(Workspace& ws, StringGridView& grid, QWidget* parent = nullptr);

    // Shows the bar and puts the focus in its text.
    void Open();
    // Clears the filter and hides the bar.
    void Close();
    // The table is read in another code page: its field names and the filter's text are
    // converted anew.
    void PageChanged();

    // Called before the filter changes: an edit under way is finished first.
    std::function<void()> beforeChange;

  signals:
    // The records in view may have changed (the filter, or the table under it).
    void viewChanged();

  private:
    void Apply();
    // The field choice lists "All fields" and the field names of the table.
    void FillFields();
    void FollowTable();

    Workspace& ws_;
    StringGridView& grid_;
    QComboBox* FilterField = nullptr;
    QLineEdit* FilterEdit = nullptr;
};

} // namespace tabrix
