// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace tabrix {

// Splits a PDF as the PDF engine writes it (objects in plain text, one cross-reference
// table, a page tree of one level) into a PDF of each page, in page order: each holds its
// page and the objects the page uses (its content, resources and fonts, shared with the
// other pages in the whole file and copied into each), under numbers of its own. Page i's
// document information takes the title `titles[i]`, a PDF string as written between the
// parentheses' delimiters included ("(...)"); a page past the titles keeps the title of
// the whole. Drawing many pages in one document and splitting it costs a fraction of a
// document per page: a document's fonts are embedded once, at its end.
// Nothing when the file is not in that form (or incomplete).
std::optional<std::vector<std::string>> SplitPdfPages(std::string_view pdf,
                                                      const std::vector<std::string>& titles);

// `text` (UTF-16 code units) as a PDF string of Unicode text, as the PDF engine writes the
// title of a document: "(", FE FF, the units big-endian with '(', ')' and '\' escaped, ")".
std::string PdfUnicodeString(const std::u16string& text);

} // namespace tabrix
