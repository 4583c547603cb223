// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "platform/CodePage.h"

namespace tabrix {

// How a delimited text file is written and read: its format, field separator, encoding and
// line ends. Cells are bytes of the table's code page in memory whatever the file holds.

enum class TextEncoding {
    Detect,      // reading: decided from the bytes, as every import decides it; writing: the
                 // format's own (the table's bytes for Tabrix, UTF-8 for Rfc4180)
    Utf8,        // written without a byte-order mark
    Windows1252, // the cells' own bytes, in whatever code page the table has
};

enum class LineEnd {
    CrLf,
    Lf,
};

enum class ExchangeFormat {
    Tabrix,  // the format of the first export and import filters, which the handheld's
             // desktop software reads: every field quoted (none with tab), nothing escaped
    Rfc4180, // standard CSV, as spreadsheets and Linux tools read and write it
};

struct DelimitedTextOptions {
    ExchangeFormat format = ExchangeFormat::Tabrix;
    char delimiter = ',';
    LineEnd lineEnd = LineEnd::CrLf; // Rfc4180 only: the Tabrix format always ends in CR LF
    TextEncoding encoding = TextEncoding::Detect;
    // The table's code page: what UTF-8 and UTF-16 text is converted to and from.
    CodePage page = {};
};

} // namespace tabrix
