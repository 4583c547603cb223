#include "cli/CliPlatform.h"
#include "cli/Commands.h"
#include "dbfile/DatabaseReader.h"
#include "dbfile/DatabaseWriter.h"
#include "platform/Ansi.h"
#include "platform/PlainText.h"
#include "table/DateTime.h"
#include "table/FieldWidth.h"

#include <cstdio>
#include <iostream>

namespace {

// Opens a database exactly as File > Open does with that path. False when the open failed
// (its message is then on standard error).
bool OpenForCommand(Workspace& ws, const CliShell& shell, const std::string& path) {
    OpenDatabase(ws, path);
    return shell.open;
}

std::string DateText(TDateTime date) {
    const DateTimeParts p = DecodeDateTime(date);
    char text[48];
    std::snprintf(text, sizeof text, "%04d-%02d-%02d %02d:%02d:%02d", p.Year, p.Month, p.Day,
                  p.Hour, p.Minute, p.Second);
    return text;
}

} // namespace

int RunInfo(const std::vector<std::string>& args) {
    if (args.size() != 1 || args[0].empty()) {
        return UsageError("info needs one database file: tabrix info FILE");
    }
    CliPlatform cli;
    CliShell shell;
    Workspace ws(cli.platform);
    ws.shell = &shell;
    if (!OpenForCommand(ws, shell, args[0])) {
        return 1;
    }
    const TStringGrid& grid = ws.StringGrid;
    // Names and labels come from the file: escaped, so that none of them can add a line.
    std::cout << "Name: " << EscapeControlCharacters(AnsiToUtf8(ws.DB.Name)) << '\n'
              << "Date: " << DateText(ws.DB.Date) << '\n'
              << "Fields: " << grid.ColCount() - 1 << '\n'
              << "Records: " << grid.RowCount() - 1 << '\n';
    for (int c = 1; c < grid.ColCount(); ++c) {
        std::cout << "field\t" << c << '\t' << grid.ColWidth(c) << '\t'
                  << PixelsToFieldLength(grid.ColWidth(c)) << '\t'
                  << EscapeControlCharacters(AnsiToUtf8(grid.Cell(c, 0))) << '\n';
    }
    return 0;
}

int RunCopy(const std::vector<std::string>& args) {
    if (args.size() != 2 || args[0].empty() || args[1].empty()) {
        return UsageError("copy needs a database file and a target: tabrix copy FILE OUT");
    }
    CliPlatform cli;
    CliShell shell;
    Workspace ws(cli.platform);
    ws.shell = &shell;
    if (!OpenForCommand(ws, shell, args[0])) {
        return 1;
    }
    // A one-character target would select a plain Save of FILE itself; "./x" names the same
    // file as "x" and keeps this an explicit-path save.
    const std::string target = args[1].size() < 2 ? "./" + args[1] : args[1];
    return SaveDatabase(ws, target) ? 0 : 1;
}
