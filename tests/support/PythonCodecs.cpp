// SPDX-License-Identifier: GPL-3.0-or-later
#include "support/PythonCodecs.h"

#include "support/RunProgram.h"
#include "support/ScriptedPlatform.h"

#include <gtest/gtest.h>

#include <cstdlib>

namespace tabrix {

// Hands text or bytes to a python3 child through temporary files. The encoder takes the result
// from the child's standard output, while the decoder feeds its standard input and reads the
// verdict from the exit code. A failed run is reported with EXPECT, so the caller still gets a
// value.
std::string PythonEncode(const std::string& utf8, const std::string& codec) {
    TempFolder folder;
    WriteFileBytes(folder.File("in.txt"), utf8);
    // With newline='' Python leaves CR LF alone, and stdout.buffer passes the encoded bytes on
    // untranslated.
    const ProgramRun run = RunProgram(
        "python3", {"-c",
                    "import sys; sys.stdout.buffer.write(open(sys.argv[1], encoding='utf-8', "
                    "newline='').read().encode(sys.argv[2]))",
                    folder.File("in.txt"), codec});
    EXPECT_EQ(run.exitCode, 0) << "python3 is needed: " << run.err;
    return run.out;
}

bool PythonDecodes(const std::string& bytes, const std::string& codec) {
    TempFolder folder;
    WriteFileBytes(folder.File("in.bin"), bytes);
    RunOptions options;
    options.inputFile = folder.File("in.bin");
    const ProgramRun run = RunProgram("python3",
                                      {"-c",
                                       "import sys\n"
                                       "try:\n"
                                       "    sys.stdin.buffer.read().decode(sys.argv[1], 'strict')\n"
                                       "except UnicodeDecodeError as e:\n"
                                       "    print(e)\n"
                                       "    sys.exit(1)\n",
                                       codec},
                                      options);
    // Both 0 and 1 are answers; a python3 that cannot be started ends with 127 and fails here.
    EXPECT_TRUE(run.exitCode == 0 || run.exitCode == 1) << "python3 is needed: " << run.err;
    return run.exitCode == 0;
}

} // namespace tabrix
