// SPDX-License-Identifier: GPL-3.0-or-later
// The file module as one header: includes each of its parts.
#pragma once

// The one file module: every subsystem opens, reads, writes and replaces users' files
// through it, so that nothing hangs and nothing is lost.
//
// Reading opens without blocking (a FIFO or a device at the path cannot hang the program),
// refuses anything that is not a regular file, and never reads past the size the file had
// when it was opened (a file another program keeps appending to ends there).
//
// Writing goes through a temporary file in the target's folder: all bytes are written and
// flushed to the disk before the target is replaced by a rename; the previous file (kept
// aside under a second name) then takes the backup's name by a second rename. A failure at
// any point leaves the target and the backup as they were; a kill at any point leaves a
// complete target and the backup, or the older backup, each under its own name. Every
// temporary or kept-aside name stays locked for as long as its writer lives, so that the
// clean-up of another writer in the folder never takes it for a killed run's leftover.
// A target that the file's own permissions forbid writing is refused, as the shell's `>`
// refuses it. A target that is a symbolic link is written through
// the link; one that is not a regular file (a pipe, a device, /dev/stdout) is written to
// directly and never renamed, backed up or replaced.
//
// Its parts, one job each: FileDescriptor.h (a descriptor that closes itself),
// BoundedRead.h (opening and reading within the size at open), FileImage.h (a file read
// piece by piece as a reader asks), PathChecks.h (what stands in the way of a path),
// SafeWriter.h (the write through a temporary file, with its backup), TemporaryFiles.h
// (locked temporaries and the clean-up of stale ones), FaultInjection.h (the tests' hook).

#include "platform/BoundedRead.h"
#include "platform/FaultInjection.h"
#include "platform/FileDescriptor.h"
#include "platform/FileImage.h"
#include "platform/PathChecks.h"
#include "platform/SafeWriter.h"
#include "platform/TemporaryFiles.h"
