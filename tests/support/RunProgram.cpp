// SPDX-License-Identifier: GPL-3.0-or-later
#include "support/RunProgram.h"

#include "support/ScriptedPlatform.h"

#include <cerrno>
#include <cstdlib>
#include <fcntl.h>
#include <sstream>
#include <sys/wait.h>
#include <unistd.h>

namespace tabrix {

// Forks a child, points its standard streams at files, adjusts its environment and replaces it
// with the program, while the parent waits and then reads the files back. Everything the child
// needs is prepared before the fork. Child-side failures, a missing program included, end in exit
// code 127.
ProgramRun RunProgram(const std::string& program, const std::vector<std::string>& arguments,
                      const RunOptions& options) {
    ProgramRun run;
    TempFolder folder;
    const std::string outPath =
        options.outputFile.empty() ? folder.File("stdout") : options.outputFile;
    const std::string errPath = folder.File("stderr");
    std::vector<std::string> words{program};
    words.insert(words.end(), arguments.begin(), arguments.end());
    std::vector<char*> argv;
    // The pointers lead into `words`, which must stay unchanged until execvp has used them.
    for (std::string& word : words) {
        argv.push_back(word.data());
    }
    argv.push_back(nullptr);
    const std::string input = options.inputFile.empty() ? "/dev/null" : options.inputFile;
    const pid_t child = ::fork();
    if (child == 0) {
        if (!options.folder.empty() && ::chdir(options.folder.c_str()) != 0) {
            ::_exit(127);
        }
        // Opened after the chdir, so relative names count from the child's folder.
        const int in = ::open(input.c_str(), O_RDONLY);
        const int out = ::open(outPath.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0600);
        const int err = ::open(errPath.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0600);
        if (in < 0 || out < 0 || err < 0 || ::dup2(in, STDIN_FILENO) < 0 ||
            ::dup2(out, STDOUT_FILENO) < 0 || ::dup2(err, STDERR_FILENO) < 0) {
            ::_exit(127);
        }
        // Removed before the additions, so a name in both lists ends up with its new value.
        for (const std::string& name : options.unset) {
            ::unsetenv(name.c_str());
        }
        for (const std::string& pair : options.environment) {
            const std::size_t equals = pair.find('=');
            if (equals != std::string::npos) {
                ::setenv(pair.substr(0, equals).c_str(), pair.substr(equals + 1).c_str(), 1);
            }
        }
        ::execvp(argv[0], argv.data());
        ::_exit(127);
    }
    if (child < 0) {
        return run;
    }
    int status = 0;
    // A signal can interrupt the wait; stopping then would leave the child unreaped and `status`
    // unset.
    while (::waitpid(child, &status, 0) < 0 && errno == EINTR) {
    }
    run.exitCode = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
    // Output sent to the caller's own file is left there and not read back.
    run.out = options.outputFile.empty() ? ReadFileBytes(outPath) : std::string();
    run.err = ReadFileBytes(errPath);
    return run;
}

std::vector<std::string> Words(const std::string& text) {
    std::vector<std::string> words;
    std::istringstream in(text);
    for (std::string word; in >> word;) {
        words.push_back(word);
    }
    return words;
}

} // namespace tabrix
