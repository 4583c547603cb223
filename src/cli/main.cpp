// SPDX-License-Identifier: GPL-3.0-or-later
#include "cli/Commands.h"
#include "cli/StandardOutput.h"
#include "cli/Usage.h"
#include "platform/PlainText.h"

#include <iostream>
#include <string>
#include <string_view>
#include <vector>

namespace tabrix {

namespace {

struct Command {
    const char* name;
    int (*run)(const std::vector<std::string>&);
    // The exit code of trouble, a lost standard output included: diff and merge keep 1 for
    // "the tables differ" ("conflicts"), as diff(1) does.
    int trouble = 1;
};

constexpr Command Commands[] = {
    {"info", RunInfo},       {"copy", RunCopy},    {"import", RunImport},
    {"export", RunExport},   {"print", RunPrint},  {"install", RunInstall},
    {"hotsync", RunHotSync}, {"diff", RunDiff, 2}, {"merge", RunMerge, 2},
};

// The command being run, for the hint of a usage error; empty before one is chosen.
std::string_view RunningCommand;
int TroubleExitCode = 1;

// True when the arguments ask for help (before a "--" that ends the options).
bool AsksForHelp(const std::vector<std::string>& args) {
    for (const std::string& arg : args) {
        if (arg == "--") {
            return false;
        }
        if (arg == "--help" || arg == "-h") {
            return true;
        }
    }
    return false;
}

} // namespace

int UsageError(const std::string& message) {
    std::cerr << "tabrix: " << EscapeControlCharacters(message) << "\nTry 'tabrix "
              << RunningCommand << (RunningCommand.empty() ? "" : " ") << "--help'.\n";
    return 2;
}

} // namespace tabrix

using namespace tabrix;

namespace {

int RunTool(int argc, char** argv) {
    if (argc < 2) {
        // A usage error like any other: its line says so, and where the help is.
        return UsageError("no command given");
    }
    const std::string first = argv[1];
    if (first == "--help" || first == "-h") {
        std::cout << ToolUsage();
        return 0;
    }
    if (first == "--version" || first == "-V" || first == "-v") {
        std::cout << "tabrix " << TABRIX_VERSION << '\n';
        return 0;
    }
    const std::vector<std::string> args(argv + 2, argv + argc);
    for (const Command& command : Commands) {
        if (first == command.name) {
            RunningCommand = command.name;
            TroubleExitCode = command.trouble;
            if (AsksForHelp(args)) {
                std::cout << CommandUsage(first);
                return 0;
            }
            return command.run(args);
        }
    }
    if (first.size() > 1 && first[0] == '-') {
        return UsageError("unknown option '" + first + "'");
    }
    return UsageError("unknown command '" + first + "'");
}

} // namespace

int main(int argc, char** argv) {
    CheckStandardOutput();
    const int exitCode = RunTool(argc, argv);
    return FinishStandardOutput(exitCode, TroubleExitCode);
}
