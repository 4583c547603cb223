// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QString>
#include <QStringList>

#include <optional>

namespace tabrix {

// What tabrix-pc was asked on its command line (after Qt took its own options).
struct StartupRequest {
    // Set when the program ends at once: --help, --version or a usage error.
    std::optional<int> exitCode;
    QString output;        // what to print then
    bool toStdout = false; // help and version go to standard output, errors to standard error
    QString file;          // the database to open, empty for none
};

// The arguments without the options Qt takes for itself (-platform offscreen, -style NAME,
// -reverse ...), so that they can be read before the application exists.
QStringList WithoutQtOptions(const QStringList& arguments);

// Reads `arguments` (the program name first). --help and --version answer on standard
// output with exit code 0; an unknown option or a second file gives a usage message on
// standard error and exit code 2.
StartupRequest ParseCommandLine(const QStringList& arguments);

} // namespace tabrix
