#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Installs the Debian packages of the named sets that are missing, in one line of output.
# Usage: scripts/packages.sh SET...   (sets: run, test, bench, benchcli, benchsheets, fuzz,
#        format, package, readme)
set -euo pipefail

packages=()
for set in "$@"; do
    case "$set" in
    # building and running tabrix-pc and tabrix
    # (libcups2-dev: jobs go to the print queues through CUPS, to see every refusal;
    # libzip-dev, libexpat1-dev: the zip archives and the XML of .ods and .xlsx;
    # libxlsxwriter-dev: writing .xlsx; libsqlite3-dev: the SQLite export;
    # nlohmann-json3-dev: the JSON export; libpaper-dev: the papers by name, as the
    # system's paper tools and CUPS know them; libpaper-utils: paperconf, which the bash
    # completion lists them with; fonts-dejavu-core, fonts-wqy-microhei and
    # fonts-tlwg-garuda-ttf: the scripts of every code page on screen and on paper, Latin,
    # Greek, Cyrillic, Hebrew and Arabic, Chinese, Japanese and Korean, and Thai;
    # qt6-tools-dev and qt6-l10n-tools: CMake's Qt LinguistTools functions, lrelease making
    # the .qm files and lupdate refreshing the .ts files; qt6-translations-l10n: Qt's own
    # translations, which the window loads for its standard buttons)
    run) packages+=(build-essential cmake ninja-build pkg-config qt6-base-dev libgl-dev
        fonts-dejavu-core libcups2-dev libzip-dev libexpat1-dev libxlsxwriter-dev
        libsqlite3-dev nlohmann-json3-dev libpaper-dev libpaper-utils fonts-wqy-microhei
        fonts-tlwg-garuda-ttf qt6-tools-dev qt6-l10n-tools qt6-translations-l10n) ;;
    # the tests: GoogleTest, PDF text for the printing tests, the desktop tools the
    # install test opens a database with and asks for its type (gio, xdg-mime with the
    # mimetype command), bash-completion for the completion test, and a print system the
    # printing tests start on their own socket (cupsd; lpadmin, lpstat, cupsreject of
    # cups-client), and the readers the spreadsheet and script exports are checked with
    # (LibreOffice headless, openpyxl, odfpy, jq, sqlite3), and the German locale the
    # translation test generates for itself (locales: the sources localedef reads)
    # (xvfb, openbox, xdotool: scripts/check-code-page-typing.sh and the keyboard round of
    # tests/accessibility type into the real window under an X server of their own, with a
    # window manager as every desktop has; at-spi2-core, dbus-daemon, python3-pyatspi: the
    # accessibility tree is read there as a screen reader reads it, over buses of the test's
    # own; imagemagick: its import takes the keyboard round's screenshot when asked)
    test) packages+=(xvfb openbox xdotool at-spi2-core dbus-daemon python3-pyatspi imagemagick
        libgtest-dev poppler-utils libglib2.0-bin shared-mime-info
        desktop-file-utils xdg-utils libfile-mimeinfo-perl bash-completion cups cups-client
        libreoffice-calc-nogui python3-openpyxl python3-odf jq sqlite3 locales) ;;
    bench) packages+=(libbenchmark-dev) ;;
    # scripts/bench-cli.sh: paired timing of fresh processes, their peak memory, reading
    # hyperfine's results, making the test text
    benchcli) packages+=(hyperfine time jq perl libpalm-perl) ;;
    # scripts/bench-spreadsheets.sh: LibreOffice's own conversion is the yardstick
    benchsheets) packages+=(libreoffice-calc-nogui hyperfine time jq perl) ;;
    fuzz) packages+=(clang libclang-rt-14-dev) ;;
    # scripts/check-format.sh
    format) packages+=(clang-format) ;;
    # scripts/check-readme.sh: the tools the README's examples pipe into, and a print system
    # for the queues they print to
    readme) packages+=(jq miller python3 cups cups-client) ;;
    # the Debian package, the checks of its desktop files, and lintian
    package) packages+=(dpkg-dev file desktop-file-utils appstream lintian) ;;
    *)
        echo "packages.sh: unknown set '$set'" >&2
        exit 2
        ;;
    esac
done

missing=()
for package in "${packages[@]}"; do
    dpkg-query -W -f='${Status}' "$package" 2>/dev/null | grep -q "install ok installed" ||
        missing+=("$package")
done
if [ ${#missing[@]} -eq 0 ]; then
    echo "-- Debian packages ($*): all present"
    exit 0
fi
echo "-- Debian packages ($*): installing ${missing[*]}"
sudo=""
[ "$(id -u)" -eq 0 ] || sudo="sudo"
log="$(mktemp)"
if ! { $sudo apt-get update -qq && DEBIAN_FRONTEND=noninteractive \
    $sudo apt-get install -y -qq "${missing[@]}"; } >"$log" 2>&1; then
    cat "$log" >&2
    rm -f "$log"
    exit 1
fi
rm -f "$log"
