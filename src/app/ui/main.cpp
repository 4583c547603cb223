// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/LanguageSetting.h"
#include "app/RecentFiles.h"
#include "app/Workspace.h"
#include "app/ui/AppIcon.h"
#include "app/ui/CommandLine.h"
#include "app/ui/TMainForm.h"
#include "platform/TextsApp.h"
#include "platform/qt/QtPlatform.h"
#include "platform/qt/QtTranslations.h"
#include "sync/HandheldBackups.h"
#include "sync/commands/TUserData.h"

#include <QApplication>
#include <QFileInfo>
#include <QTimer>

#include <cerrno>
#include <cstdio>
#include <cstring>

using namespace tabrix;

int main(int argc, char** argv) {
    // --help, --version and usage errors answer before the window system is reached, so
    // they work without a display too; Qt's own options are left to it.
    // Help or version that cannot be written is no success (`tabrix-pc --help >/dev/full`),
    // as with the tabrix tool.
    const auto answer = [](const StartupRequest& request) {
        std::FILE* const stream = request.toStdout ? stdout : stderr;
        errno = 0;
        const bool written = std::fputs(request.output.toLocal8Bit().constData(), stream) >= 0 &&
                             std::fflush(stream) == 0;
        if (!written && stream == stdout && errno != EPIPE) {
            std::fprintf(stderr, "%s%s\n", TextStandardOutputFailed,
                         std::strerror(errno != 0 ? errno : EIO));
            return 1;
        }
        return *request.exitCode;
    };
    QStringList rawArguments;
    for (int i = 0; i < argc; ++i) {
        rawArguments << QString::fromLocal8Bit(argv[i]);
    }
    if (const StartupRequest early = ParseCommandLine(WithoutQtOptions(rawArguments));
        early.exitCode) {
        return answer(early);
    }

    QApplication app(argc, argv);
    QApplication::setApplicationName(ApplicationName);
    QApplication::setApplicationVersion(TABRIX_VERSION);
    QGuiApplication::setDesktopFileName(DesktopFileName);
    QApplication::setWindowIcon(AppIcon());

    const StartupRequest request = ParseCommandLine(QApplication::arguments());
    if (request.exitCode) {
        return answer(request);
    }

    // Before the first window: the forms take their texts when they are made.
    InstallTranslations(QString::fromStdString(ReadLanguageSetting(SettingsFilePath())),
                        TranslationFolders(QCoreApplication::applicationDirPath()));

    QtPlatform platform;
    Workspace ws(platform.platform);
    // A table is read in the code page the user's language implies unless the settings
    // (read with the recent files) or the table's own choice say otherwise.
    ws.DefaultPage = CodePage::ForEnvironment();

    // The main window makes its dialogs with it (MainFormDialogs.h); all live until the end.
    // Its creation reads the recent files and the handheld user directory.
    TMainForm MainForm(ws);
    platform.SetMainWindow(&MainForm);
    std::vector<std::string> backupFolders;
    if (ws.UserData) {
        for (const BackupFolder& folder :
             HandheldBackupFolders(ws.UserData->Directory(), PilotBackupFromProcess())) {
            backupFolders.push_back(folder.path);
        }
    }
    platform.SetSidebarFolders(std::move(backupFolders));

    MainForm.show();
    if (!request.file.isEmpty()) {
        // Opened once the window shows, so that a message about the file appears over it.
        // The path is made absolute, as the Open dialog returns it.
        const QString path = QFileInfo(request.file).absoluteFilePath();
        QTimer::singleShot(0, &MainForm, [&MainForm, path] { MainForm.OpenFileByPath(path); });
    }
    return QApplication::exec();
}
