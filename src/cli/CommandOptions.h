// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "cli/Options.h"

#include <span>
#include <string_view>

namespace tabrix {

// The options each command of tabrix takes: the one table its parser reads, and the one the
// tests hold the help texts and the manual page against, so that an option added here and
// forgotten there fails a test. An option is one line in its command's table.

inline constexpr OptionSpec InfoOptions[] = {{"--json"}, CodePageOption};
inline constexpr OptionSpec CopyOptions[] = {NoBackupOption, CodePageOption};
inline constexpr OptionSpec ImportOptions[] = {{"--format", 0, true},   {"--delimiter", 0, true},
                                               {"--encoding", 0, true}, {"--sheet", 0, true},
                                               NoBackupOption,          {"--force"},
                                               CodePageOption};
inline constexpr OptionSpec ExportOptions[] = {{"--format", 0, true}, {"--delimiter", 0, true},
                                               {"--eol", 0, true},    {"--encoding", 0, true},
                                               NoBackupOption,        {"--force"},
                                               CodePageOption};
inline constexpr OptionSpec PrintOptions[] = {{"--single-pdf"},
                                              {"--single-job"},
                                              {"--printer", 'P', true},
                                              {"--paper", 0, true},
                                              CodePageOption};
inline constexpr OptionSpec InstallOptions[] = {{"--user", 0, true},
                                                {"--force"},
                                                {"--backup-folder", 0, true},
                                                {"--route", 0, true},
                                                CodePageOption};
inline constexpr OptionSpec HotSyncOptions[] = {
    {"--listen", 0, true}, {"--user", 0, true}, {"--backup", 0, true}};
inline constexpr OptionSpec DiffOptions[] = {{"--json"}, {"--all"}, CodePageOption};
inline constexpr OptionSpec MergeOptions[] = {
    {"--prefer", 0, true}, {"--accept-damaged"}, NoBackupOption, CodePageOption};

struct CommandOptionTable {
    std::string_view command;
    std::span<const OptionSpec> options;
};

// Every command in the order the help lists them.
inline constexpr CommandOptionTable AllCommandOptions[] = {
    {"info", InfoOptions},       {"copy", CopyOptions},   {"import", ImportOptions},
    {"export", ExportOptions},   {"print", PrintOptions}, {"install", InstallOptions},
    {"hotsync", HotSyncOptions}, {"diff", DiffOptions},   {"merge", MergeOptions},
};

} // namespace tabrix
