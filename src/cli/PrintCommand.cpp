#include "cli/Commands.h"
#include "platform/PaperSize.h"
#include "platform/Paths.h"

#include <algorithm>
#include <cctype>
#include <cerrno>
#include <cstring>
#include <iostream>
#include <limits.h>
#include <optional>
#include <string>
#include <unistd.h>
#include <vector>

namespace tabrix {

namespace {

bool IsPdfPath(const std::string& path) {
    std::string extension = ExtractFileExt(path);
    std::transform(extension.begin(), extension.end(), extension.begin(),
                   [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
    return extension == ".pdf" && ExtractFileName(path) != extension;
}

#ifdef TABRIX_PRINT_HELPER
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

// The printing helper: beside the program in a build folder, in the libexec folder of an
// installed one.
std::string PrintHelperPath() {
    const std::string folder = ProgramFolder();
    for (const std::string& candidate : {folder + "tabrix-print", folder + TABRIX_PRINT_HELPER}) {
        if (!folder.empty() && ::access(candidate.c_str(), X_OK) == 0) {
            return candidate;
        }
    }
    return {};
}
#endif

} // namespace

int RunPrint(const std::vector<std::string>& arguments) {
    std::vector<std::string> args;
    // Passed on to the helper as they are, after their check here.
    std::vector<std::string> options;
    std::optional<std::string> printer;
    bool singleFile = false;
    bool singleJob = false;
    for (std::size_t i = 0; i < arguments.size(); ++i) {
        const std::string& arg = arguments[i];
        const bool takesValue = arg == "--printer" || arg == "-P" || arg == "--paper";
        if (takesValue && i + 1 == arguments.size()) {
            return UsageError(arg + " needs a value");
        }
        if (arg == "--single-pdf") {
            singleFile = true;
            options.push_back(arg);
        } else if (arg == "--single-job") {
            singleJob = true;
            options.push_back(arg);
        } else if (arg == "--printer" || arg == "-P") {
            printer = arguments[++i];
        } else if (arg.starts_with("--printer=") || (arg.starts_with("-P") && arg.size() > 2)) {
            printer = arg.substr(arg[1] == 'P' ? 2 : 10);
        } else if (arg == "--paper" || arg.starts_with("--paper=")) {
            const std::string paper = arg == "--paper" ? arguments[++i] : arg.substr(8);
            if (!FindPaper(paper)) {
                return UsageError("--paper: unknown paper '" + paper + "' (" + PaperNames() + ")");
            }
            options.insert(options.end(), {"--paper", paper});
        } else {
            args.push_back(arg);
        }
    }
    if (printer) {
        if (printer->empty() || singleFile || args.size() != 1 || args[0].empty()) {
            return UsageError("print to a printer needs a database file: "
                              "tabrix print --printer NAME [--single-job] FILE");
        }
        options.insert(options.end(), {"--printer", *printer});
    } else if (singleJob) {
        return UsageError("--single-job sends one job to a printer: add --printer NAME");
    } else if (args.size() != 2 || args[0].empty() || args[1].empty()) {
        return UsageError("print needs a database file and a PDF file name: "
                          "tabrix print [--single-pdf] FILE OUT.pdf");
    } else if (!IsPdfPath(args[1])) {
        return UsageError("print writes PDF files: '" + args[1] + "' does not end in .pdf");
    }
#ifndef TABRIX_PRINT_HELPER
    std::cerr << "tabrix: this tabrix was built without Qt and cannot print\n";
    return 1;
#else
    // Printing needs Qt, which only the helper loads: the other commands start without it.
    const std::string helper = PrintHelperPath();
    if (helper.empty()) {
        std::cerr << "tabrix: the printing helper tabrix-print is missing\n";
        return 1;
    }
    std::cout.flush();
    std::vector<const char*> argv{helper.c_str()};
    for (const std::string& option : options) {
        argv.push_back(option.c_str());
    }
    argv.push_back("--");
    for (const std::string& arg : args) {
        argv.push_back(arg.c_str());
    }
    argv.push_back(nullptr);
    ::execv(helper.c_str(), const_cast<char* const*>(argv.data()));
    std::cerr << "tabrix: cannot run " << helper << ": " << std::strerror(errno) << '\n';
    return 1;
#endif
}

} // namespace tabrix
