#include "cli/Commands.h"
#include "platform/PlainText.h"

#include <cstring>
#include <iostream>
#include <string>
#include <vector>

namespace {

constexpr const char* Usage =
    "Usage: tabrix COMMAND [ARGUMENTS]\n"
    "\n"
    "Converts Tabrix databases (.pdb) from scripts, with the same rules as Tabrix-PC.\n"
    "\n"
    "Commands:\n"
    "  info FILE                 show a database's name, date, fields and records\n"
    "  copy FILE OUT             write the database FILE again as OUT\n"
    "  import IN OUT [--delimiter comma|semicolon|tab]\n"
    "                            import delimited text IN as the database OUT\n"
    "  export FILE OUT [--delimiter comma|semicolon|tab]\n"
    "                            export the database FILE as delimited text OUT\n"
    "  print FILE OUTBASE.pdf    print the database to PDF files, one per page\n"
    "  install FILE [--user NAME]\n"
    "                            put a copy of FILE where the handheld's next HotSync\n"
    "                            picks it up (J-Pilot, else the desktop software's last\n"
    "                            HotSync user)\n"
    "\n"
    "Options:\n"
    "  --help                    show this help\n"
    "  --version                 show the version\n";

struct Command {
    const char* name;
    int (*run)(const std::vector<std::string>&);
};

constexpr Command Commands[] = {
    {"info", RunInfo},     {"copy", RunCopy},   {"import", RunImport},
    {"export", RunExport}, {"print", RunPrint}, {"install", RunInstall},
};

} // namespace

int UsageError(const std::string& message) {
    std::cerr << "tabrix: " << EscapeControlCharacters(message) << "\nTry 'tabrix --help'.\n";
    return 2;
}

int main(int argc, char** argv) {
    if (argc < 2) {
        std::cerr << Usage;
        return 2;
    }
    const std::string first = argv[1];
    if (first == "--help" || first == "-h") {
        std::cout << Usage;
        return 0;
    }
    if (first == "--version") {
        std::cout << "tabrix " << TABRIX_VERSION << '\n';
        return 0;
    }
    const std::vector<std::string> args(argv + 2, argv + argc);
    for (const Command& command : Commands) {
        if (first == command.name) {
            return command.run(args);
        }
    }
    return UsageError("unknown command '" + first + "'");
}
