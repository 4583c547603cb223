#include "app/Workspace.h"
#include "app/ui/TMainForm.h"
#include "editing/ui/TBankForm.h"
#include "platform/qt/QtPlatform.h"
#include "table/ui/TDateiForm.h"

#include <QApplication>

int main(int argc, char** argv) {
    QApplication app(argc, argv);
    QApplication::setApplicationName("Tabrix-PC");

    QtPlatform platform;
    Workspace ws(platform.platform);

    // The seven windows, each created once, in this order; they live until the end.
    TMainForm mainForm(ws);
    platform.SetMainWindow(&mainForm);
    TMainForm::Windows windows;
    TBankForm bankForm(ws, &mainForm);
    TDateiForm dateiForm(ws, &mainForm);
    windows.BankForm = &bankForm;
    windows.DateiForm = &dateiForm;
    mainForm.SetWindows(windows);

    mainForm.show();
    return QApplication::exec();
}
