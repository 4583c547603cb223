// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <string>

bool HavePdfToText();

// The text of a PDF file, as pdftotext reads it (with -layout).
std::string PdfText(const std::string& path);

// What pdfinfo says of a PDF file: its standard output and error together.
std::string PdfInfo(const std::string& path);

struct CommandResult {
    int exitCode;
    std::string out; // standard output
    std::string err; // standard error
};

// Runs `tabrix print ARGUMENTS` (the tool named by $TABRIX_CLI), after `prefix` (such as
// "timeout 60").
CommandResult RunCli(const std::string& arguments, const std::string& prefix = "");
