// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "app/Workspace.h"

#include <QAbstractTableModel>

#include <cstdint>

namespace tabrix {

// The table model over the grid storage: data cells only; the header row and the number
// column are the view's header sections. No item object exists per cell.
//
// The grid changes first and tells nobody; the model follows it when asked (FollowLayout),
// reporting each inserted, removed or moved row and column as it happened, so a view
// adjusts one row instead of rebuilding all of them.
class StringGridModel : public QAbstractTableModel {
    Q_OBJECT
  public:
    explicit StringGridModel(Workspace& ws, QObject* parent = nullptr);

    int rowCount(const QModelIndex& parent = QModelIndex()) const override;
    int columnCount(const QModelIndex& parent = QModelIndex()) const override;
    QVariant data(const QModelIndex& index, int role) const override;
    bool setData(const QModelIndex& index, const QVariant& value, int role) override;
    Qt::ItemFlags flags(const QModelIndex& index) const override;
    QVariant headerData(int section, Qt::Orientation orientation, int role) const override;

    // Writes typed text into the data cell at `index`, converted as the grid stores it. The
    // one way typed text reaches a cell: the editor calls it at every key (without telling
    // the view, which would put the stored text back into the open editor), setData when
    // the edit ends.
    void WriteTypedText(const QModelIndex& index, const QString& text);

    // Brings the rows and columns the model reports in line with the grid: replays the
    // grid's layout changes since the last call, or resets when they are no longer known.
    void FollowLayout();

  private:
    // Replays one change; false when it does not fit what the model reported so far.
    bool Replay(const GridLayoutChange& change);
    bool ReplayCount(Qt::Orientation orientation, int before, int after);
    void Reset();

    Workspace& ws_;
    // What the model has reported: data rows and columns, and the grid's layout then.
    int rows_ = 0;
    int cols_ = 0;
    std::uint64_t seenLayout_ = 0;
};

} // namespace tabrix
