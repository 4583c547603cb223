// SPDX-License-Identifier: GPL-3.0-or-later
#include "cli/ExchangeOptions.h"

#include "cli/CodePageChoice.h"
#include "cli/CommandOptions.h"

#include "cli/Options.h"

#include <optional>

namespace tabrix {

namespace {

// Names match exactly and in lower case. Anything else, an empty value or a literal "," included,
// gives nullopt, which the caller turns into its error message.
std::optional<char> DelimiterNamed(const std::string& name) {
    if (name == "comma") {
        return ',';
    }
    if (name == "semicolon") {
        return ';';
    }
    if (name == "tab") {
        return '\t';
    }
    return std::nullopt;
}

} // namespace

// Stops at the first problem and returns with `error` set, the other fields then being filled only
// in part, so callers must look at `error` first. The number of paths is not checked here.
ExchangeOptions ParseExchangeOptions(const std::vector<std::string>& args,
                                     ExchangeDirection direction) {
    // Both branches are made spans so that the conditional has a single type, whatever the length
    // of each option table.
    const ParsedArguments arguments = ParseArguments(
        args, direction == ExchangeDirection::Import ? std::span<const OptionSpec>(ImportOptions)
                                                     : std::span<const OptionSpec>(ExportOptions));
    ExchangeOptions parsed;
    parsed.paths = arguments.operands;
    parsed.error = arguments.error;
    if (!parsed.error.empty()) {
        return parsed;
    }
    parsed.keepBackup = !arguments.Has(NoBackupOption.name);
    parsed.force = arguments.Has("--force");
    // The message for a page that cannot be used goes straight into parsed.error, so returning is
    // enough.
    const std::optional<CodePage> page = ChosenCodePage(arguments, parsed.error);
    if (!page) {
        return parsed;
    }
    parsed.text.page = *page;
    // These flags record that an option was given, which parsed.text cannot show when the value
    // equals the default. They are judged after the loop, because --format may come before or
    // after the options it rules out.
    bool lineEndGiven = false;
    bool textOptionGiven = false;
    for (const auto& [name, value] : arguments.options) {
        if (name == "--format") {
            if (value == "tabrix") {
                parsed.text.format = ExchangeFormat::Tabrix;
            } else if (value == "rfc4180") {
                parsed.text.format = ExchangeFormat::Rfc4180;
            } else if (const std::optional<TableFileFormat> table = TableFileFormatNamed(value);
                       table &&
                       (direction == ExchangeDirection::Export || InfoOf(*table).readable)) {
                // Reached on import only for formats that can be read; one that can only be
                // written falls through to the error below, whose list is shorter for import.
                parsed.table = table;
            } else {
                parsed.error = "unknown format '" + value + "' (" +
                               (direction == ExchangeDirection::Export
                                    ? "tabrix, rfc4180, ods, xlsx, json, ndjson or sqlite"
                                    : "tabrix, rfc4180, ods or xlsx") +
                               ")";
                return parsed;
            }
        } else if (name == "--sheet") {
            // An empty sheet means "none asked for" in later checks, so an empty value is refused
            // here instead of being silently ignored.
            if (value.empty()) {
                parsed.error = "--sheet needs a sheet's name or number";
                return parsed;
            }
            parsed.sheet = value;
        } else if (name == "--delimiter") {
            textOptionGiven = true;
            const std::optional<char> delimiter = DelimiterNamed(value);
            if (!delimiter) {
                parsed.error = "unknown delimiter '" + value + "' (comma, semicolon or tab)";
                return parsed;
            }
            parsed.text.delimiter = *delimiter;
        } else if (name == "--eol") {
            if (value == "crlf") {
                parsed.text.lineEnd = LineEnd::CrLf;
            } else if (value == "lf") {
                parsed.text.lineEnd = LineEnd::Lf;
            } else {
                parsed.error = "unknown line end '" + value + "' (lf or crlf)";
                return parsed;
            }
            lineEndGiven = true;
        } else if (name == "--encoding") {
            textOptionGiven = true;
            if (value == "utf-8") {
                parsed.text.encoding = TextEncoding::Utf8;
            } else if (value == "windows-1252" || value == "ansi") {
                // The table's own bytes: Windows-1252 is what this always meant, and what a
                // Windows-1252 table holds.
                parsed.text.encoding = TextEncoding::Windows1252;
            } else if (const auto named = CodePage::Named(value)) {
                // Text is written either as UTF-8 or in the table's own bytes, with no conversion
                // to a third page. A named page is therefore accepted only when it equals the one
                // chosen for the table.
                if (*named != *page) {
                    parsed.error = "--encoding " + value + " is not the table's code page " +
                                   std::string(page->Name()) + " (utf-8, ansi, or --code-page " +
                                   value + ")";
                    return parsed;
                }
                // Here the value means the table's own bytes, whatever its page; parsed.text.page
                // says which page they are in.
                parsed.text.encoding = TextEncoding::Windows1252;
            } else {
                parsed.error = "unknown encoding '" + value + "' (utf-8 or windows-1252)";
                return parsed;
            }
        }
    }
    if (parsed.table && (textOptionGiven || lineEndGiven)) {
        parsed.error = "--delimiter, --encoding and --eol apply to delimited text only";
        return parsed;
    }
    // Only a format known to be text is refused here. Otherwise an import may still prove to be a
    // spreadsheet once the head of its file is read, and RunImport makes that check.
    if (!parsed.sheet.empty() && parsed.text.format == ExchangeFormat::Rfc4180) {
        parsed.error = "--sheet applies to .ods and .xlsx files only";
        return parsed;
    }
    // Export with --eol lf and --format rfc4180 passes in either order; the same --eol on import
    // is refused whatever the format.
    if (lineEndGiven &&
        (direction == ExchangeDirection::Import || parsed.text.format != ExchangeFormat::Rfc4180)) {
        // Import reads every line end; the tabrix format always ends lines with CR LF.
        parsed.error = "--eol applies to export --format rfc4180 only";
    }
    return parsed;
}

} // namespace tabrix
