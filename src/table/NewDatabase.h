// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "table/TStringGrid.h"

#include <string>
#include <string_view>

namespace tabrix {

// The file name New gives a database name: each of " * / : < > ? \ | becomes "_" and the
// extension becomes ".pdb". Both in Windows-1252.
std::string NewDatabaseFileName(std::string_view name);

// Makes the grid an empty table of `rows` records and `cols` fields named "Field 1" ...,
// each of the width of a new field; the corner cell and the cursor are left alone.
void MakeEmptyTable(TStringGrid& grid, int rows, int cols);

} // namespace tabrix
