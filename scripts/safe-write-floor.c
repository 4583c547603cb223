// SPDX-License-Identifier: GPL-3.0-or-later
// The least a safe rewrite of a file costs: reads IN through one buffer of 4 MiB and writes
// each part to a temporary file beside OUT, handing it to the disk as soon as it is written;
// then flushes the file to the disk, keeps the previous OUT as BACKUP (when named), renames
// the temporary over OUT and flushes the folder. scripts/bench-cli.sh sets tabrix's import,
// export and copy beside it.
// Usage: safe-write-floor IN OUT [BACKUP]
#define _GNU_SOURCE
#include <errno.h>
#include <fcntl.h>
#include <libgen.h>
#include <stdio.h>
#include <stdlib.h>
#include <string.h>
#include <sys/stat.h>
#include <unistd.h>

static int fail(const char* what) {
    perror(what);
    return 1;
}

int main(int argc, char** argv) {
    if (argc < 3 || argc > 4) {
        fputs("usage: safe-write-floor IN OUT [BACKUP]\n", stderr);
        return 2;
    }
    const int in = open(argv[1], O_RDONLY | O_CLOEXEC);
    if (in < 0) {
        return fail(argv[1]);
    }
    char* folderCopy = strdup(argv[2]);
    const char* folder = dirname(folderCopy);
    char temporary[4096];
    snprintf(temporary, sizeof temporary, "%s/.floor-XXXXXX", folder);
    const int out = mkstemp(temporary);
    if (out < 0) {
        return fail(temporary);
    }
    const size_t part = (size_t)4 << 20;
    char* buffer = malloc(part);
    off_t done = 0;
    for (;;) {
        size_t have = 0;
        ssize_t got = 0;
        while (have < part && (got = read(in, buffer + have, part - have)) > 0) {
            have += (size_t)got;
        }
        if (got < 0) {
            return fail(argv[1]);
        }
        for (size_t put = 0; put < have;) {
            const ssize_t wrote = write(out, buffer + put, have - put);
            if (wrote <= 0) {
                return fail(temporary);
            }
            put += (size_t)wrote;
        }
        if (have == 0) {
            break;
        }
        sync_file_range(out, done, (off_t)have, SYNC_FILE_RANGE_WRITE);
        done += (off_t)have;
    }
    close(in);
    if (fsync(out) != 0 || close(out) != 0) {
        return fail(temporary);
    }
    if (argc == 4 && rename(argv[2], argv[3]) != 0 && errno != ENOENT) {
        return fail(argv[3]);
    }
    if (rename(temporary, argv[2]) != 0) {
        return fail(argv[2]);
    }
    const int dir = open(folder, O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (dir < 0 || fsync(dir) != 0) {
        return fail(folder);
    }
    close(dir);
    free(buffer);
    free(folderCopy);
    return 0;
}
