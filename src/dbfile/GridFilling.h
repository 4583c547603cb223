// SPDX-License-Identifier: GPL-3.0-or-later
// Fills a grid with a checked file's table: its shape, header row, widths and record rows.
#pragma once

#include "dbfile/DatabaseReader.h"

#include <memory>

namespace tabrix {

// Sizes the grid and fills its header row and widths; the record rows are left empty.
void ShapeGrid(TStringGrid& grid, const DatabaseContents& contents);

// Fills the record rows of a grid ShapeGrid sized with rows that point into `image`.
void FillPlacedRows(TStringGrid& grid, const DatabaseContents& contents,
                    const std::shared_ptr<const SparseFileImage>& image);

} // namespace tabrix
