// SPDX-License-Identifier: GPL-3.0-or-later
#include "cli/HelperProgram.h"

#include <cerrno>
#include <cstring>
#include <iostream>
#include <limits.h>
#include <unistd.h>

namespace tabrix {

namespace {

// The folder of the running program, with its final slash; empty when it cannot be told.
std::string ProgramFolder() {
    char path[PATH_MAX];
    const ssize_t length = ::readlink("/proc/self/exe", path, sizeof path - 1);
    if (length <= 0) {
        return {};
    }
    const std::string program(path, static_cast<std::size_t>(length));
    return program.substr(0, program.rfind('/') + 1);
}

} // namespace

std::string HelperProgramPath(const std::string& name, const std::string& installed) {
    const std::string folder = ProgramFolder();
    for (const std::string& candidate : {folder + name, folder + installed}) {
        if (!folder.empty() && ::access(candidate.c_str(), X_OK) == 0) {
            return candidate;
        }
    }
    return {};
}

int RunHelperInstead(const std::string& helper, const std::vector<std::string>& arguments) {
    std::cout.flush();
    std::vector<const char*> argv{helper.c_str()};
    for (const std::string& argument : arguments) {
        argv.push_back(argument.c_str());
    }
    argv.push_back(nullptr);
    ::execv(helper.c_str(), const_cast<char* const*>(argv.data()));
    std::cerr << "tabrix: cannot run " << helper << ": " << std::strerror(errno) << '\n';
    return 1;
}

} // namespace tabrix
