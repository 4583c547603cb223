// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

namespace tabrix {

// How a delimited text file is written and read: its format, field separator, encoding and
// line ends. Cells are Windows-1252 bytes in memory whatever the file holds.

enum class TextEncoding {
    Detect,      // reading: decided from the bytes, as every import decides it; writing: the
                 // format's own (Windows-1252 for Tabrix, UTF-8 for Rfc4180)
    Utf8,        // written without a byte-order mark
    Windows1252, // the cells' own bytes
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
};

} // namespace tabrix
