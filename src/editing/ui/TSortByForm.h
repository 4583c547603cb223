// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "editing/SortByFields.h"

#include <QDialog>

#include <array>
#include <vector>

class QComboBox;
class QLabel;
class QPushButton;
class QShowEvent;

namespace tabrix {

struct Session;

// The "Sort by" dialog (Tools > Sort by...): up to three fields, each with how its texts
// compare (Text, Number, Date) and its direction. The first field starts on the cursor's
// field, the other two on "(none)"; the kinds and directions stay from one showing to the
// next. OK sorts (one undo step), Cancel and Esc change nothing.
class TSortByForm : public QDialog {
    Q_OBJECT

  public:
    static constexpr int Levels = 3;

    explicit TSortByForm(Session& session, QWidget* parent = nullptr);

    void FormShow();
    void B_OKClick();

    // The fields chosen, in order; a level on "(none)" is left out.
    std::vector<SortField> ChosenFields() const;

    std::array<QLabel*, Levels> Labels{};
    std::array<QComboBox*, Levels> C_SortField{};
    std::array<QComboBox*, Levels> C_SortKind{};
    std::array<QComboBox*, Levels> C_SortOrder{};
    QPushButton* B_OK = nullptr;
    QPushButton* B_Cancel = nullptr;

  protected:
    void showEvent(QShowEvent* event) override;

  private:
    Session& session_;
};

} // namespace tabrix
