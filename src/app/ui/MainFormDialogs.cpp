// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/ui/MainFormDialogs.h"

#include "app/Workspace.h"
#include "app/ui/TAboutForm.h"
#include "app/ui/THelpForm.h"
#include "editing/ui/TBankForm.h"
#include "editing/ui/TFindForm.h"
#include "editing/ui/TReplaceForm.h"
#include "editing/ui/TSortByForm.h"
#include "sync/ui/TCompareForm.h"
#include "sync/ui/THotSyncForm.h"
#include "sync/ui/TPropertiesForm.h"
#include "table/ui/TDateiForm.h"

#include <QMainWindow>

namespace tabrix {

// The read-me, About, Edit, New, Find and Properties windows first and in this order, as
// the program has always made them; then the added ones.
MainFormDialogs::MainFormDialogs(Workspace& ws, QMainWindow& window, StringGridView& grid,
                                 QStatusBar& statusBar)
    : help_(new THelpForm(&window)), about_(new TAboutForm(&window)),
      bank_(new TBankForm(ws, &window)), datei_(new TDateiForm(ws, &window)),
      find_(new TFindForm(ws, &window)), properties_(new TPropertiesForm(ws, &window)),
      replace_(new TReplaceForm(ws, &window)), sortBy_(new TSortByForm(ws, &window)),
      hotSync_(new THotSyncForm(ws, &window)),
      compare_(new TCompareForm(ws, grid, statusBar, &window)) {}

} // namespace tabrix
