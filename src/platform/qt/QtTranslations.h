// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QString>
#include <QStringList>

namespace tabrix {

// The window's language: `chosen` when the user chose one ("de", "fr_FR"), else the locale's
// (LANGUAGE, LC_ALL, LC_MESSAGES, LANG). The C and POSIX locales mean the program's own
// English whatever LANGUAGE says, as with gettext. The command-line tool and the command
// line of tabrix-pc stay in English: scripts read them.

// The folders a translation is looked for in: "translations" beside the program (the build
// folder), then share/tabrix-pc/translations beside its bin/ (where the package installs
// them), then /usr/share/tabrix-pc/translations.
QStringList TranslationFolders(const QString& programFolder);

// Installs into the application the translation of tabrix-pc for the language (nearest
// first: de_AT, then de) found in `folders`, with Qt's own for the same language (its
// standard buttons and dialogs), and makes that language's formats the default ones of
// QLocale. Returns the file installed; empty when the window stays English.
QString InstallTranslations(const QString& chosen, const QStringList& folders);

// Takes the translations InstallTranslations installed out of the application again: the
// program's own English. Forms made afterwards take it.
void RemoveTranslations();

} // namespace tabrix
