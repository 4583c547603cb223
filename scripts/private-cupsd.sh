#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# A print system of one's own, for trying and timing printing: cupsd in a folder, on a socket
# there (no network port), with a raw queue whose device is /dev/null; spooled documents are
# kept. A cupsd the machine runs is not touched.
#   source scripts/private-cupsd.sh
#   start_private_cupsd QUEUE [MAXJOBS]   # sets CUPS_SERVER and $cups_dir
#   ...                                   # lp, lpstat, tabrix print -P QUEUE, tabrix-pc
#   stop_private_cupsd
# Needs the packages cups and cups-client (scripts/packages.sh test); cupsd runs as root.

start_private_cupsd() {
    local queue="$1" max_jobs="${2:-500}"
    cups_dir="$(mktemp -d /tmp/tabrix-cupsd.XXXXXX)"
    chmod 755 "$cups_dir"
    mkdir -p "$cups_dir"/{spool/tmp,cache,state,log}
    cat >"$cups_dir/cups-files.conf" <<CONF
ServerRoot $cups_dir
RequestRoot $cups_dir/spool
TempDir $cups_dir/spool/tmp
CacheDir $cups_dir/cache
StateDir $cups_dir/state
ErrorLog $cups_dir/log/error_log
AccessLog $cups_dir/log/access_log
PageLog $cups_dir/log/page_log
FileDevice Yes
CONF
    [ "$(id -u)" -ne 0 ] || printf 'User lp\nGroup lp\nSystemGroup root\n' >>"$cups_dir/cups-files.conf"
    cat >"$cups_dir/cupsd.conf" <<CONF
Listen $cups_dir/cups.sock
Browsing Off
LogLevel warn
WebInterface No
MaxJobs $max_jobs
PreserveJobFiles Yes
PreserveJobHistory Yes
<Location />
Order allow,deny
Allow all
</Location>
CONF
    /usr/sbin/cupsd -f -c "$cups_dir/cupsd.conf" -s "$cups_dir/cups-files.conf" &
    cups_pid=$!
    export CUPS_SERVER="$cups_dir/cups.sock"
    local i
    for i in $(seq 100); do
        [ -S "$CUPS_SERVER" ] && lpstat -r >/dev/null 2>&1 && break
        sleep 0.1
    done
    lpadmin -p "$queue" -E -v file:/dev/null
}

stop_private_cupsd() {
    kill -CONT "$cups_pid" 2>/dev/null
    kill "$cups_pid" 2>/dev/null
    wait "$cups_pid" 2>/dev/null
    rm -rf "$cups_dir"
    unset CUPS_SERVER
}
