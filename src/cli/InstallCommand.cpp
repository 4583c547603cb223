#include "cli/CliPlatform.h"
#include "cli/Commands.h"
#include "dbfile/DatabaseReader.h"
#include "platform/Ansi.h"
#include "sync/Install.h"
#include "sync/InstallRoutes.h"
#include "sync/TUserData.h"

#include <iostream>
#include <optional>

int RunInstall(const std::vector<std::string>& args) {
    const char* usage = "install needs a database file: tabrix install FILE [--user NAME]";
    std::string file;
    std::optional<std::string> user;
    for (std::size_t i = 0; i < args.size(); ++i) {
        if (args[i] == "--user") {
            if (i + 1 >= args.size() || user) {
                return UsageError(usage);
            }
            user = Utf8ToAnsi(args[++i]);
        } else if (file.empty() && !args[i].empty() && args[i].rfind("--", 0) != 0) {
            file = args[i];
        } else {
            return UsageError(usage);
        }
    }
    if (file.empty()) {
        return UsageError(usage);
    }

    CliPlatform cli;
    CliShell shell;
    Workspace ws(cli.platform);
    ws.shell = &shell;
    ws.UserData = std::make_unique<TUserData>(cli.platform.messages);
    const TUserData& users = *ws.UserData;
    std::vector<std::string> names;
    for (int i = 0; i < users.UserCount(); ++i) {
        names.push_back(users.UserName(i));
    }
    const InstallEntryChoice choice =
        ChooseInstallEntry(users.Routes(), names, users.JPilotIndex(), users.LastUserIndex(), user);
    if (choice.index < 0) {
        std::cerr << AnsiToUtf8(choice.message) << '\n';
        return 1;
    }
    OpenDatabase(ws, file);
    if (!shell.open) {
        return 1;
    }
    ws.DB.InstallUser = choice.index;
    // The database is installed as it was read: its own file needs no saving.
    const InstallReport report = InstallForHotsync(ws, false);
    if (!report.done) {
        return 1;
    }
    std::cout << "copy: " << report.copyPath << '\n';
    if (!report.listPath.empty()) {
        std::cout << "list: " << report.listPath << '\n';
    } else {
        std::cout << "flag: " << report.flag << " in " << report.registryFile << '\n';
    }
    return 0;
}
