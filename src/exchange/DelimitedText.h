// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "exchange/TextOptions.h"

namespace tabrix {

// Which format each filter of File > Export and File > Import stands for. The command-line
// tool names the same formats by its options; both come back to these for the backup name.

// Export filters: 1 comma, 2 semicolon, 3 tab (the Tabrix format), 4 RFC 4180 with commas.
DelimitedTextOptions ExportOptionsForFilter(int filterIndex);

// The export filter that writes `options`' format and delimiter (4 for RFC 4180 with any
// delimiter): its backup name and default extension go with them.
int ExportFilterFor(const DelimitedTextOptions& options);

// Import filters: 1-4 the Tabrix format (comma, semicolon, tab, comma), 5 RFC 4180 with
// commas.
DelimitedTextOptions ImportOptionsForFilter(int filterIndex);

} // namespace tabrix
