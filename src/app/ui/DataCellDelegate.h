// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "app/Workspace.h"

#include <QPersistentModelIndex>
#include <QStyledItemDelegate>

class QLineEdit;

namespace tabrix {

class StringGridModel;
struct GridMarks;

// Data cells: selection colours when selected, no focus frame, the text on one line from
// two pixels in, cut off at the cell's edges.
class DataCellDelegate : public QStyledItemDelegate {
    Q_OBJECT
  public:
    DataCellDelegate(Workspace& ws, StringGridModel& model, QObject* parent);
    // The marks of a comparison drawn under the texts; none while nothing is compared.
    void SetMarks(const GridMarks* marks) { marks_ = marks; }
    void paint(QPainter* painter, const QStyleOptionViewItem& option,
               const QModelIndex& index) const override;
    QWidget* createEditor(QWidget* parent, const QStyleOptionViewItem& option,
                          const QModelIndex& index) const override;
    void setEditorData(QWidget* editor, const QModelIndex& index) const override;
    void setModelData(QWidget* editor, QAbstractItemModel* model,
                      const QModelIndex& index) const override;

  protected:
    // Tab and Shift+Tab end the edit here, before the grid sees them: the grid is told
    // first, so that they count as typed like every other key.
    bool eventFilter(QObject* watched, QEvent* event) override;

  private:
    // The editor's text changed other than by a key that was let through (a paste, say):
    // what went in is cut to the cell's limit before it reaches the cell.
    void EditorTextEdited(QLineEdit& editor, const QPersistentModelIndex& cell,
                          const QString& text) const;

    Workspace& ws_;
    StringGridModel& model_; // where typed text goes
    const GridMarks* marks_ = nullptr;
};

} // namespace tabrix
