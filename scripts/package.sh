#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Builds the Debian package from the build folder (default build/) and checks it: its
# contents, the programs unpacked from it, its desktop entry and AppStream metainfo, and
# lintian's verdict (an error fails; warnings and pedantic notes are shown).
# Prints the package's path last.
set -euo pipefail
root="$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)"
build="${1:-$root/build}"
"$root/scripts/packages.sh" package

echo "-- Validating the desktop entry and the metainfo"
desktop-file-validate "$root"/data/*.desktop
appstreamcli validate --no-net "$root"/data/*.metainfo.xml >/dev/null

echo "-- Building the Debian package"
(cd "$build" && cpack -G DEB >/dev/null)
deb="$(ls -t "$build"/tabrix-pc_*.deb | head -n 1)"

echo "-- Checking $(basename "$deb")"
contents="$(dpkg-deb --contents "$deb")"
for path in usr/bin/tabrix-pc usr/bin/tabrix usr/libexec/tabrix-pc/tabrix-print \
    usr/libexec/tabrix-pc/tabrix-tables usr/share/applications/org.tabrix.TabrixPC.desktop \
    usr/share/metainfo/org.tabrix.TabrixPC.metainfo.xml usr/share/mime/packages/tabrix-pc.xml \
    usr/share/icons/hicolor/scalable/apps/tabrix-pc.svg \
    usr/share/icons/hicolor/16x16/apps/tabrix-pc.png \
    usr/share/icons/hicolor/256x256/apps/tabrix-pc.png \
    usr/share/man/man1/tabrix.1.gz usr/share/man/man1/tabrix-pc.1.gz \
    usr/share/doc/tabrix-pc/README.md usr/share/doc/tabrix-pc/copyright \
    usr/share/doc/tabrix-pc/changelog.gz usr/share/bash-completion/completions/tabrix; do
    grep -q " \./$path\$" <<<"$contents" || {
        echo "package: $path is missing" >&2
        exit 1
    }
done
# The window's translations, one .qm for each .ts file.
for ts in "$root"/translations/*.ts; do
    qm="usr/share/tabrix-pc/translations/$(basename "${ts%.ts}").qm"
    grep -q " \./$qm\$" <<<"$contents" || {
        echo "package: $qm is missing" >&2
        exit 1
    }
done
depends="$(dpkg-deb --field "$deb" Depends)"
[[ "$depends" == *libqt6widgets6* && "$depends" == *libc6* ]] || {
    echo "package: dependencies are incomplete: $depends" >&2
    exit 1
}
unpacked="$(mktemp -d)"
trap 'rm -rf "$unpacked"' EXIT
dpkg-deb --extract "$deb" "$unpacked"
"$unpacked/usr/bin/tabrix" --version
desktop-file-validate "$unpacked/usr/share/applications/org.tabrix.TabrixPC.desktop"

echo "-- lintian"
status=0
report="$(lintian --pedantic --fail-on error "$deb" 2>&1)" || status=$?
# As root lintian says it should not be run so; that line says nothing about the package.
grep -v "running with root privileges is not recommended" <<<"$report" || true
[ "$status" -eq 0 ] || {
    echo "package: lintian reports errors" >&2
    exit 1
}
echo "$deb ($(du -k "$deb" | cut -f1) KiB)"
