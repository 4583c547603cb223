// SPDX-License-Identifier: GPL-3.0-or-later
#include "cli/CodePageChoice.h"
#include "cli/CommandOptions.h"
#include "cli/Commands.h"
#include "cli/HelperProgram.h"
#include "cli/Options.h"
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

// Checks the arguments of a print command and then runs the separate program tabrix-print with
// them. RunPrint collects the options for the helper as each passes its check, then tests the
// operands, whose number depends on whether a printer is named. For PDF output, IsPdfPath compares
// the extension in lower case, so OUT.PDF is accepted like OUT.pdf. A build without
// TABRIX_PRINT_HELPER still makes these checks, then ends with exit code 1.
bool IsPdfPath(const std::string& path) {
    std::string extension = ExtractFileExt(path);
    std::transform(extension.begin(), extension.end(), extension.begin(),
                   [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
    return extension == ".pdf" && ExtractFileName(path) != extension;
}

} // namespace

int RunPrint(const std::vector<std::string>& arguments) {
    const ParsedArguments parsed = ParseArguments(arguments, PrintOptions);
    if (!parsed.error.empty()) {
        return UsageError(parsed.error);
    }
    const std::vector<std::string>& args = parsed.operands;
    const bool singleFile = parsed.Has("--single-pdf");
    const bool singleJob = parsed.Has("--single-job");
    // Null means that no printer was asked for and the pages go to PDF; a printer given with an
    // empty name is a usage error below.
    const std::string* printer = parsed.Value("--printer");
    // Passed on to the helper as they are, after their check here.
    std::vector<std::string> options;
    if (singleFile) {
        options.push_back("--single-pdf");
    }
    if (singleJob) {
        options.push_back("--single-job");
    }
    std::string pageError;
    const std::optional<CodePage> page = ChosenCodePage(parsed, pageError);
    if (!page) {
        return UsageError(pageError);
    }
    // The page is passed on by name even when it came from a default, so the helper need not
    // choose one again.
    options.insert(options.end(), {"--code-page", std::string(page->Name())});
    if (const std::string* paper = parsed.Value("--paper")) {
        if (!FindPaper(*paper)) {
            return UsageError("--paper: unknown paper '" + *paper + "'; the papers are " +
                              PaperNames(", "));
        }
        options.insert(options.end(), {"--paper", *paper});
    }
    if (printer) {
        // A printer takes exactly one operand, the database: "--printer office a.pdb a.pdf" has
        // two and is refused.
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
    const std::string helper = HelperProgramPath("tabrix-print", TABRIX_PRINT_HELPER);
    if (helper.empty()) {
        std::cerr << "tabrix: the printing helper tabrix-print is missing\n";
        return 1;
    }
    std::vector<std::string> argv = options;
    // Ends the options, so that an operand such as "-x.pdb" reaches the helper as a file name.
    argv.push_back("--");
    argv.insert(argv.end(), args.begin(), args.end());
    // The helper takes the place of this process; a return from here is the exit code of a failure
    // to run it.
    return RunHelperInstead(helper, argv);
#endif
}

} // namespace tabrix
