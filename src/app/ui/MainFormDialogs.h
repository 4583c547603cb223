// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

class QMainWindow;
class QStatusBar;

namespace tabrix {

struct Workspace;
class StringGridView;
class THelpForm;
class TAboutForm;
class TBankForm;
class TDateiForm;
class TFindForm;
class TPropertiesForm;
class TReplaceForm;
class TSortByForm;
class THotSyncForm;
class TCompareForm;

// Every dialog of the main window and its comparison view, made once as the window is made
// and kept until it closes. All are made at once, not on first use: each is a handful of
// plain widgets that read no file, cheap beside the window's own menus and grid, and some
// set part of the start-up state as they are made (the Edit dialog marks the fresh document
// saved, Find starts with no search in progress), which must not wait for the first use.
// So every handler finds its dialog here and nothing asks whether it exists.
class MainFormDialogs {
  public:
    // The dialogs are children of `window`, which deletes them.
    MainFormDialogs(Workspace& ws, QMainWindow& window, StringGridView& grid,
                    QStatusBar& statusBar);

    THelpForm& HelpForm() const { return *help_; }
    TAboutForm& AboutForm() const { return *about_; }
    TBankForm& BankForm() const { return *bank_; }
    TDateiForm& DateiForm() const { return *datei_; }
    TFindForm& FindForm() const { return *find_; }
    TPropertiesForm& PropertiesForm() const { return *properties_; }
    TReplaceForm& ReplaceForm() const { return *replace_; }
    TSortByForm& SortByForm() const { return *sortBy_; }
    THotSyncForm& HotSyncForm() const { return *hotSync_; }
    TCompareForm& CompareForm() const { return *compare_; }

  private:
    THelpForm* help_;
    TAboutForm* about_;
    TBankForm* bank_;
    TDateiForm* datei_;
    TFindForm* find_;
    TPropertiesForm* properties_;
    TReplaceForm* replace_;
    TSortByForm* sortBy_;
    THotSyncForm* hotSync_;
    TCompareForm* compare_;
};

} // namespace tabrix
