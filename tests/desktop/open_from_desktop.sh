#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Installs Tabrix-PC into a temporary prefix and checks what the desktop makes of it: the
# installed programs answer, the MIME type tells a Tabrix database from another Palm OS
# database by its content (for gio and for xdg-mime, which asks the mimetype command on a
# desktop it does not know), the desktop entry is the default application for it, and
# `gio open FILE.pdb` starts the installed tabrix-pc with that file. Then the uninstall
# target removes it all and the desktop forgets the type.
# Usage: open_from_desktop.sh BUILD_DIR
set -euo pipefail
build="$1"
tmp="$(mktemp -d)"
app_pid=""
cleanup() {
    [ -n "$app_pid" ] && kill "$app_pid" 2>/dev/null
    rm -rf "$tmp"
}
trap cleanup EXIT
fail() {
    echo "FAIL: $*" >&2
    exit 1
}

prefix="$tmp/usr"
cmake --install "$build" --prefix "$prefix" >/dev/null
bin="$prefix/bin"

# The installed programs, and tabrix-pc's command line without a display.
"$bin/tabrix" --version | grep -qx "tabrix [0-9.]*" || fail "tabrix --version"
env -u DISPLAY -u WAYLAND_DISPLAY "$bin/tabrix-pc" --version | grep -qx "tabrix-pc [0-9.]*" ||
    fail "tabrix-pc --version"
[[ "$(env -u DISPLAY "$bin/tabrix-pc" --help)" == "Usage: tabrix-pc"* ]] || fail "tabrix-pc --help"
env -u DISPLAY -u WAYLAND_DISPLAY "$bin/tabrix-pc" -V | grep -qx "tabrix-pc [0-9.]*" ||
    fail "tabrix-pc -V"
status=0
env -u DISPLAY -u WAYLAND_DISPLAY -u QT_QPA_PLATFORM "$bin/tabrix-pc" --no-such-option \
    2>"$tmp/usage" >/dev/null || status=$?
[ "$status" -eq 2 ] || fail "an unknown option exits with $status, not 2"
grep -q "^Usage: tabrix-pc" "$tmp/usage" || fail "an unknown option prints no usage"

# A desktop that knows nothing but this prefix (and the system's base MIME types). The
# install has brought the prefix's MIME and desktop entry caches up to date.
export XDG_DATA_DIRS="$prefix/share:/usr/share"
export XDG_DATA_HOME="$tmp/data" XDG_CONFIG_HOME="$tmp/config" XDG_CONFIG_DIRS="$tmp/etc"
export HOME="$tmp/home" PATH="$bin:$PATH" QT_QPA_PLATFORM=offscreen
# xdg-mime asks the desktop's own tool when it recognises one; here it asks mimetype.
unset XDG_CURRENT_DESKTOP DESKTOP_SESSION KDE_FULL_SESSION GNOME_DESKTOP_SESSION_ID
mkdir -p "$XDG_DATA_HOME" "$XDG_CONFIG_HOME" "$HOME"

printf 'Name,Phone\r\nAnn,555\r\n' >"$tmp/list.csv"
"$bin/tabrix" import "$tmp/list.csv" "$tmp/list.pdb" >/dev/null
# The installed tabrix prints through its helper in libexec.
"$bin/tabrix" print "$tmp/list.pdb" "$tmp/list.pdf" >"$tmp/printed" || fail "tabrix print"
[ "$(head -c 5 "$(head -n 1 "$tmp/printed")")" = "%PDF-" ] || fail "tabrix print wrote no PDF"
# Another Palm OS database with the same extension: type and creator "DATAabcd".
head -c 60 /dev/zero >"$tmp/other.pdb"
printf 'DATAabcd' >>"$tmp/other.pdb"
head -c 200 /dev/zero >>"$tmp/other.pdb"

content_type() { gio info -a standard::content-type "$1" | sed -n 's/^ *standard::content-type: //p'; }
[ "$(content_type "$tmp/list.pdb")" = application/x-tabrix-database ] ||
    fail "list.pdb is $(content_type "$tmp/list.pdb")"
[ "$(content_type "$tmp/other.pdb")" != application/x-tabrix-database ] ||
    fail "another Palm OS database counts as a Tabrix database"
command -v mimetype >/dev/null || fail "mimetype (libfile-mimeinfo-perl) is not installed"
[ "$(xdg-mime query filetype "$tmp/list.pdb")" = application/x-tabrix-database ] ||
    fail "xdg-mime says list.pdb is $(xdg-mime query filetype "$tmp/list.pdb")"
[ "$(xdg-mime query filetype "$tmp/other.pdb")" != application/x-tabrix-database ] ||
    fail "xdg-mime counts another Palm OS database as a Tabrix database"
handlers="$(gio mime application/x-tabrix-database)"
[[ "$handlers" == *"Default application"*"org.tabrix.TabrixPC.desktop"* ]] ||
    fail "tabrix-pc is not the application for Tabrix databases: $handlers"

# gio opens the file and returns; the program it started is found by its executable and
# its arguments tell what it was asked to open. Waiting has an upper bound only.
gio open "$tmp/list.pdb"
started=false
for ((i = 0; i < 600; i++)); do
    for proc in /proc/[0-9]*; do
        [ "$(readlink "$proc/exe" 2>/dev/null)" = "$bin/tabrix-pc" ] || continue
        app_pid="${proc#/proc/}"
        mapfile -t -d "" arguments <"$proc/cmdline" 2>/dev/null || continue
        [ "${arguments[*]:1}" = "$tmp/list.pdb" ] || fail "tabrix-pc started with: ${arguments[*]}"
        echo "gio open started tabrix-pc $tmp/list.pdb"
        started=true
        break 2
    done
    sleep 0.1
done
$started || fail "gio open did not start tabrix-pc within 60 s"
kill "$app_pid" 2>/dev/null
app_pid=""

# The uninstall target leaves nothing behind but the prefix's empty top folders, and the
# refreshed caches no longer know the type.
cmake --build "$build" --target uninstall >/dev/null || fail "the uninstall target failed"
left="$(find "$prefix" -mindepth 1 ! -type d)"
[ -z "$left" ] || fail "uninstall left files: $left"
empty="$(cd "$prefix" && find . -mindepth 1 -type d | sort | xargs)"
[ "$empty" = "./bin ./share ./share/man" ] || fail "uninstall left folders: $empty"
[ "$(xdg-mime query filetype "$tmp/list.pdb")" != application/x-tabrix-database ] ||
    fail "the desktop still knows the type after uninstall"
