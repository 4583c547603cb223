#include "app/Workspace.h"
#include "app/ui/TAboutForm.h"
#include "app/ui/THelpForm.h"
#include "app/ui/TMainForm.h"
#include "editing/ui/TBankForm.h"
#include "editing/ui/TFindForm.h"
#include "platform/qt/QtPlatform.h"
#include "sync/ui/TPropertiesForm.h"
#include "table/ui/TDateiForm.h"

#include <QApplication>

int main(int argc, char** argv) {
    QApplication app(argc, argv);
    QApplication::setApplicationName("Tabrix-PC");

    QtPlatform platform;
    Workspace ws(platform.platform);

    // The seven windows, each created once and in this order; all live until the end. The
    // main window's creation reads the recent files and the handheld user directory.
    TMainForm MainForm(ws);
    platform.SetMainWindow(&MainForm);
    THelpForm HelpForm(&MainForm);
    TAboutForm AboutForm(&MainForm);
    TBankForm BankForm(ws, &MainForm);
    TDateiForm DateiForm(ws, &MainForm);
    TFindForm FindForm(ws, &MainForm);
    TPropertiesForm PropertiesForm(ws, &MainForm);
    MainForm.SetWindows({&HelpForm, &AboutForm, &BankForm, &DateiForm, &FindForm, &PropertiesForm});

    MainForm.show();
    return QApplication::exec();
}
