#include "app/ui/CommandLine.h"

#include <QCommandLineParser>
#include <QRegularExpression>

namespace tabrix {

StartupRequest ParseCommandLine(const QStringList& arguments) {
    QCommandLineParser parser;
    parser.setApplicationDescription("Edits Tabrix databases (.pdb) of Palm OS handhelds.");
    // A help option of our own: the built-in one adds --help-all, for Qt's options, which
    // need a running application to list.
    const QCommandLineOption help({"h", "help"}, "Displays this help.");
    parser.addOption(help);
    const QCommandLineOption version = parser.addVersionOption();
    parser.addPositionalArgument("file", "The database to open.", "[file]");

    // The usage line names the program the same way with or without a running application.
    const QString helpText =
        parser.helpText().replace(QRegularExpression("^Usage: \\S+"), "Usage: tabrix-pc");
    StartupRequest request;
    const auto usageError = [&](const QString& message) {
        request.exitCode = 2;
        request.output = QStringLiteral("tabrix-pc: %1\n%2").arg(message, helpText);
        return request;
    };
    if (!parser.parse(arguments)) {
        return usageError(parser.errorText());
    }
    if (parser.isSet(help)) {
        request.exitCode = 0;
        request.output = helpText;
        request.toStdout = true;
        return request;
    }
    if (parser.isSet(version)) {
        request.exitCode = 0;
        request.output = QStringLiteral("tabrix-pc %1\n").arg(TABRIX_VERSION);
        request.toStdout = true;
        return request;
    }
    const QStringList files = parser.positionalArguments();
    if (files.size() > 1) {
        return usageError("only one file can be opened at a time.");
    }
    if (!files.isEmpty()) {
        request.file = files.front();
    }
    return request;
}

} // namespace tabrix
