// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/qt/QtTranslations.h"

#include <QCoreApplication>
#include <QDir>
#include <QLibraryInfo>
#include <QLocale>
#include <QTranslator>

#include <cstdlib>
#include <vector>

namespace tabrix {

namespace {

// The locale the C library takes its messages from: the first of LC_ALL, LC_MESSAGES and
// LANG that is set.
QString MessagesLocale() {
    for (const char* name : {"LC_ALL", "LC_MESSAGES", "LANG"}) {
        const char* value = std::getenv(name);
        // A variable set to an empty value counts as unset: with LC_ALL empty and LANG
        // "de_DE.UTF-8", LANG decides.
        if (value != nullptr && *value != '\0') {
            return QString::fromLocal8Bit(value);
        }
    }
    return QString();
}

// What InstallTranslations installed, for RemoveTranslations.
std::vector<QTranslator*>& Installed() {
    static std::vector<QTranslator*> installed;
    return installed;
}

bool SpeaksOwnEnglish(const QString& messagesLocale) {
    // Codeset and modifier are cut off before comparing, so "C.UTF-8" counts as "C", while
    // "en_US.UTF-8" becomes "en_US" and goes on to the search for a translation. No variable set
    // at all also means the built-in English.
    const QString name = messagesLocale.section('.', 0, 0).section('@', 0, 0);
    return name.isEmpty() || name == QLatin1String("C") || name == QLatin1String("POSIX");
}

} // namespace

QStringList TranslationFolders(const QString& programFolder) {
    // In order of preference, since the first folder with a usable file wins. For a program in
    // /usr/bin the second entry cleans up to the same path as the third, and the duplicate is
    // dropped.
    QStringList folders{
        programFolder + QStringLiteral("/translations"),
        QDir::cleanPath(programFolder + QStringLiteral("/../share/tabrix-pc/translations")),
        QStringLiteral("/usr/share/tabrix-pc/translations")};
    folders.removeDuplicates();
    return folders;
}

QString InstallTranslations(const QString& chosen, const QStringList& folders) {
    // Comes before every early return, so a call that finds no translation still leaves the
    // earlier ones removed.
    RemoveTranslations();
    if (chosen.isEmpty() && SpeaksOwnEnglish(MessagesLocale())) {
        return QString();
    }
    // QLocale::system() reads LANGUAGE too, for its list of the user's languages.
    const QLocale locale = chosen.isEmpty() ? QLocale::system() : QLocale(chosen);
    // Owned by the application: they live as long as it does.
    auto* own = new QTranslator(QCoreApplication::instance());
    bool loaded = false;
    for (const QString& folder : folders) {
        // A file that loads but holds no messages does not end the search; the next folder is
        // tried.
        if (own->load(locale, QStringLiteral("tabrix-pc"), QStringLiteral("_"), folder) &&
            !own->isEmpty()) {
            loaded = true;
            break;
        }
    }
    if (!loaded) {
        delete own;
        return QString();
    }
    QCoreApplication::installTranslator(own);
    Installed().push_back(own);
    // Qt's own texts, such as the "Cancel" of the progress dialog, are loaded for the language
    // actually found rather than the one asked for, so that the two do not mix. Without a Qt file
    // the program's translation stays installed alone.
    const QLocale language(own->language());
    auto* qt = new QTranslator(QCoreApplication::instance());
    if (qt->load(language, QStringLiteral("qtbase"), QStringLiteral("_"),
                 QLibraryInfo::path(QLibraryInfo::TranslationsPath))) {
        QCoreApplication::installTranslator(qt);
        Installed().push_back(qt);
    } else {
        delete qt;
    }
    // Only an explicit choice changes the default locale; otherwise the system's, restored by
    // RemoveTranslations, stays in force.
    if (!chosen.isEmpty()) {
        QLocale::setDefault(locale);
    }
    return own->filePath();
}

void RemoveTranslations() {
    // The translators are children of the application object, so this must run while that object
    // still exists; afterwards the pointers kept here would dangle. Deleting one also detaches it
    // from its parent, so it is not deleted twice.
    for (QTranslator* translator : Installed()) {
        QCoreApplication::removeTranslator(translator);
        delete translator;
    }
    Installed().clear();
    QLocale::setDefault(QLocale::system());
}

} // namespace tabrix
