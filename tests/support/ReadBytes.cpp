// SPDX-License-Identifier: GPL-3.0-or-later
#include "support/ReadBytes.h"

#include "support/ScriptedPlatform.h"

#include <stdexcept>

using namespace tabrix;

// Writes the bytes to a file in a temporary folder, then opens and parses it; a failed open
// throws, and the folder goes either way.
DatabaseImage ReadDatabaseBytes(const std::string& bytes) {
    const TempFolder folder;
    const std::string path = folder.File("built.pdb");
    WriteFileBytes(path, bytes);
    ReadableFile file;
    if (!OpenDatabaseFile(path, file)) {
        throw std::runtime_error("cannot open " + path);
    }
    return ReadDatabaseFile(file);
}
