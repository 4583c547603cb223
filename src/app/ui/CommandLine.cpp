// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/ui/CommandLine.h"
#include "platform/TextsApp.h"

#include <QCommandLineParser>
#include <QRegularExpression>

namespace tabrix {

// Reads the command line in two passes that need no running application. WithoutQtOptions drops
// the options Qt takes for itself, with their values, and ParseCommandLine turns a list of
// arguments into a StartupRequest. The first has to run before the second when Qt's options may be
// present, since the parser knows only help, version and one file and reports other options as
// errors. A request whose exitCode stays unset means that the program goes on.
QStringList WithoutQtOptions(const QStringList& arguments) {
    // The options QGuiApplication and QApplication take for themselves, with one dash or two.
    static const QStringList withValue = {"platform",
                                          "platformpluginpath",
                                          "platformtheme",
                                          "plugin",
                                          "qmljsdebugger",
                                          "qwindowgeometry",
                                          "qwindowicon",
                                          "qwindowtitle",
                                          "session",
                                          "style",
                                          "stylesheet",
                                          "display",
                                          "geometry",
                                          "name",
                                          "title",
                                          "visual",
                                          "ncols",
                                          "cmap",
                                          "fn",
                                          "font",
                                          "bg",
                                          "background",
                                          "fg",
                                          "foreground",
                                          "btn",
                                          "button",
                                          "inputstyle",
                                          "im",
                                          "graphicssystem"};
    static const QStringList flags = {"reverse", "widgetcount", "nograb",
                                      "dograb",  "sync",        "testability"};
    QStringList kept;
    for (qsizetype i = 0; i < arguments.size(); ++i) {
        const QString& arg = arguments[i];
        // The program name is kept even if it looks like an option. From "--" on, the rest is
        // copied whole, so a file named "-style" after it survives.
        if (i == 0 || arg == "--") {
            // Everything after "--" is a file, as the parser sees it.
            kept << (arg == "--" ? arguments.mid(i) : QStringList{arg});
            if (arg == "--") {
                break;
            }
            continue;
        }
        QString name = arg;
        if (name.startsWith("--")) {
            name.remove(0, 2);
        } else if (name.startsWith('-')) {
            name.remove(0, 1);
        } else {
            kept << arg;
            continue;
        }
        // Only the part before "=" is compared, so "-style=fusion" and "--style" both give
        // "style". A lone "-" gives an empty name, matches neither list and is kept.
        const QString bare = name.section('=', 0, 0);
        if (flags.contains(bare)) {
            continue;
        }
        if (withValue.contains(bare)) {
            // "-style fusion" takes two arguments, "-style=fusion" one. The next argument is
            // skipped unread, even when it starts with a dash; if the option comes last, the index
            // passes the end and the loop stops.
            if (!name.contains('=')) {
                ++i; // its value
            }
            continue;
        }
        kept << arg;
    }
    return kept;
}

StartupRequest ParseCommandLine(const QStringList& arguments) {
    QCommandLineParser parser;
    parser.setApplicationDescription(TextEditsTabrixDatabasesPdbOfPalm);
    // A help option of our own: the built-in one adds --help-all, for Qt's options, which
    // need a running application to list.
    const QCommandLineOption help({"h", "help"}, TextDisplaysThisHelp);
    parser.addOption(help);
    // -V as the tabrix tool has it; -v as Qt's programs have it.
    const QCommandLineOption version({"V", "v", "version"}, TextDisplaysVersionInformation);
    parser.addOption(version);
    parser.addPositionalArgument("file", TextTheDatabaseToOpen, TextFile);

    // The usage line names the program the same way with or without a running application.
    const QString helpText =
        parser.helpText().replace(QRegularExpression("^Usage: \\S+"), TextUsageTabrixPc);
    StartupRequest request;
    // Fills the shared request and returns a copy; toStdout stays false, which sends the message
    // to standard error.
    const auto usageError = [&](const QString& message) {
        request.exitCode = 2;
        // Both texts go in through one arg call, so a "%2" typed by the user and quoted in the
        // message is not taken for a place marker.
        request.output = QString(TextTabrixPc12).arg(message, helpText);
        return request;
    };
    // parse() only reports, where process() would print and exit by itself. Errors are looked at
    // first, so "--help --bogus" ends with code 2.
    if (!parser.parse(arguments)) {
        return usageError(parser.errorText());
    }
    // Help comes before version: "-hV" sets both and prints the help.
    if (parser.isSet(help)) {
        request.exitCode = 0;
        request.output = helpText;
        request.toStdout = true;
        return request;
    }
    if (parser.isSet(version)) {
        request.exitCode = 0;
        request.output = QString(TextTabrixPc1).arg(TABRIX_VERSION);
        request.toStdout = true;
        return request;
    }
    const QStringList files = parser.positionalArguments();
    if (files.size() > 1) {
        return usageError(TextOnlyOneFileCanBeOpened);
    }
    if (!files.isEmpty()) {
        request.file = files.front();
    }
    return request;
}

} // namespace tabrix
