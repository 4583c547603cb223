#include "cli/ExchangeOptions.h"

#include <optional>

namespace tabrix {

namespace {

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

ExchangeOptions ParseExchangeOptions(const std::vector<std::string>& args,
                                     ExchangeDirection direction) {
    ExchangeOptions parsed;
    bool optionsEnded = false;
    bool lineEndGiven = false;
    for (std::size_t i = 0; i < args.size(); ++i) {
        const std::string& arg = args[i];
        if (optionsEnded || arg.size() < 2 || arg[0] != '-') {
            parsed.paths.push_back(arg); // "-" is standard input or output
            continue;
        }
        if (arg == "--") {
            optionsEnded = true;
            continue;
        }
        // --name VALUE or --name=VALUE
        const std::size_t equals = arg.find('=');
        const std::string name = arg.substr(0, equals);
        std::string value;
        if (name != "--format" && name != "--delimiter" && name != "--eol" &&
            name != "--encoding") {
            parsed.error = "unknown option '" + arg + "'";
            return parsed;
        }
        if (equals != std::string::npos) {
            value = arg.substr(equals + 1);
        } else if (i + 1 < args.size()) {
            value = args[++i];
        } else {
            parsed.error = name + " needs a value";
            return parsed;
        }

        if (name == "--format") {
            if (value == "tabrix") {
                parsed.text.format = ExchangeFormat::Tabrix;
            } else if (value == "rfc4180") {
                parsed.text.format = ExchangeFormat::Rfc4180;
            } else {
                parsed.error = "unknown format '" + value + "' (tabrix or rfc4180)";
                return parsed;
            }
        } else if (name == "--delimiter") {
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
        } else {
            if (value == "utf-8") {
                parsed.text.encoding = TextEncoding::Utf8;
            } else if (value == "windows-1252") {
                parsed.text.encoding = TextEncoding::Windows1252;
            } else {
                parsed.error = "unknown encoding '" + value + "' (utf-8 or windows-1252)";
                return parsed;
            }
        }
    }
    if (lineEndGiven &&
        (direction == ExchangeDirection::Import || parsed.text.format != ExchangeFormat::Rfc4180)) {
        // Import reads every line end; the tabrix format always ends lines with CR LF.
        parsed.error = "--eol applies to export --format rfc4180 only";
    }
    return parsed;
}

} // namespace tabrix
