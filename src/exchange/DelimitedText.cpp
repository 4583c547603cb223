// SPDX-License-Identifier: GPL-3.0-or-later
#include "exchange/DelimitedText.h"

#include "exchange/ImportPasses.h"

namespace tabrix {

namespace {

// Translates between file filter numbers and text options, in both directions for export and one
// way for import. RFC 4180 has a different number on each side, so an export filter number must
// not be passed to the import function.
constexpr int Rfc4180ExportFilter = 4;
constexpr int Rfc4180ImportFilter = 5;

} // namespace

DelimitedTextOptions ExportOptionsForFilter(int filterIndex) {
    DelimitedTextOptions options;
    if (filterIndex == Rfc4180ExportFilter) {
        options.format = ExchangeFormat::Rfc4180;
        return options;
    }
    // Any number other than 2 or 3 that gets here falls back to the comma, including unknown ones.
    options.delimiter = filterIndex == 2 ? ';' : filterIndex == 3 ? '\t' : ',';
    return options;
}

int ExportFilterFor(const DelimitedTextOptions& options) {
    if (options.format == ExchangeFormat::Rfc4180) {
        return Rfc4180ExportFilter;
    }
    return options.delimiter == ';' ? 2 : options.delimiter == '\t' ? 3 : 1;
}

DelimitedTextOptions ImportOptionsForFilter(int filterIndex) {
    DelimitedTextOptions options;
    options.format =
        filterIndex == Rfc4180ImportFilter ? ExchangeFormat::Rfc4180 : ExchangeFormat::Tabrix;
    options.delimiter = ImportDelimiter(filterIndex);
    return options;
}

} // namespace tabrix
