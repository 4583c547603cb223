// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "sync/hotsync/HotSyncSession.h"
#include "sync/hotsync/NetSyncChannel.h"

#include <QDialog>

#include <atomic>
#include <cstdint>
#include <optional>
#include <string>
#include <thread>
#include <vector>

class QCloseEvent;
class QHideEvent;
class QComboBox;
class QLabel;
class QLineEdit;
class QListWidget;
class QProgressBar;
class QPushButton;
class QShowEvent;
class QSpinBox;

namespace tabrix {

struct Workspace;

// File > HotSync...: Tabrix-PC as the desktop of a network HotSync. While the window is
// open it listens on the address and port shown (127.0.0.1 and 14238 at first; Listen
// takes new ones), one handheld at a time, on a thread of its own; the sync itself is
// RunHotSync, as for `tabrix hotsync`. It shows the progress per database with Cancel,
// then a summary that names, for every table with an installed base, whether the
// handheld changed it, with Compare and Merge for the open table.
class THotSyncForm : public QDialog {
    Q_OBJECT

  public:
    explicit THotSyncForm(Workspace& ws, QWidget* parent = nullptr);
    ~THotSyncForm() override;

    // Listens (again) on the address and port of the fields, for the user chosen.
    void B_ListenClick();
    // Cancels the sync that runs.
    void B_CancelClick();
    // The handheld's changes of the table chosen in the summary, with the open table.
    void B_CompareClick();
    void B_MergeClick();

    // The port listened on (the system's choice for port 0); 0 while not listening.
    std::uint16_t ListeningPort() const { return listeningPort_; }
    bool Syncing() const { return syncing_; }

    QLineEdit* E_Address = nullptr;
    QSpinBox* E_Port = nullptr;
    QComboBox* CB_User = nullptr;
    QPushButton* B_Listen = nullptr;
    QLabel* L_Status = nullptr;
    QLabel* L_Warning = nullptr;
    QLabel* L_Progress = nullptr;
    QProgressBar* ProgressBar = nullptr;
    QPushButton* B_Cancel = nullptr;
    QListWidget* LB_Summary = nullptr;
    QPushButton* B_Compare = nullptr;
    QPushButton* B_Merge = nullptr;
    QPushButton* B_Close = nullptr;

  signals:
    // A sync ended (its summary is shown).
    void syncFinished();
    void compareRequested(const QString& copyPath);
    void mergeRequested(const QString& copyPath, const QString& basePath);

  protected:
    void showEvent(QShowEvent* event) override;
    void closeEvent(QCloseEvent* event) override;
    void hideEvent(QHideEvent* event) override;

  private:
    void StopListening();
    void Serve(HotSyncPlan plan, std::string address);
    void ShowProgress(const HotSyncProgress& progress);
    void ShowReport(const HotSyncReport& report);
    void UpdateButtons();
    HandheldEnvironment Environment() const;

    Workspace& ws_;
    std::thread thread_;
    std::atomic<bool> stop_{false};
    std::atomic<bool> cancel_{false};
    NetSyncListener listener_;
    std::atomic<std::uint16_t> listeningPort_{0};
    bool syncing_ = false;
    std::string announcedStage_; // the stage and table of the sync last announced
};

} // namespace tabrix
