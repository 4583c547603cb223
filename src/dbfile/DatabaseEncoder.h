// SPDX-License-Identifier: GPL-3.0-or-later
// Encodes a table as the bytes of a database file, into any sink; no file is touched here.
#pragma once

#include "dbfile/AppInfoBlock.h"
#include "platform/CodePage.h"
#include "platform/Sentence.h"
#include "table/RecordRows.h"
#include "table/TDB.h"
#include "table/TStringGrid.h"

#include <cstddef>
#include <string>
#include <string_view>

namespace tabrix {

// Where an encoded database goes.
class DatabaseSink {
  public:
    virtual ~DatabaseSink() = default;
    // Adds bytes at the end; false on an error.
    virtual bool Append(std::string_view bytes) = 0;
    // Rewrites bytes already added, from `position` on; false on an error.
    virtual bool Overwrite(std::size_t position, std::string_view bytes) = 0;
};

// The name field `field` (1 ... 20) is stored under: `name` up to a NUL byte (which would
// end it early), or "Field " and the field number when that leaves nothing, since a field
// whose name stores as nothing would be dropped by the reader when it is the last.
std::string StoredFieldName(std::string_view name, int field);

// Gives every field of the grid whose name is empty the name it is stored under (see
// StoredFieldName), so that the table shows the names its file holds.
void NameUnnamedFields(TStringGrid& grid);

// Encodes the grid's table with its name, date and application-info block. A field name is
// written as StoredFieldName gives it (the grid itself is not changed). Stops at the first
// error of the sink and returns false; also refuses a table the format cannot hold (no
// field, more than 20 fields or more than 50000 rows).
bool WriteDatabase(const TStringGrid& grid, std::string_view name, TDateTime date,
                   const AppInfoBlock& appInfo, DatabaseSink& sink);

struct CutCells;
// The same with the record rows taken from `rows` (the grid gives the shape, the field names
// and the widths, and its record rows are not looked at); `cut`, when given, is set to the
// cells the write cut, as CellsCutOnWrite counts them over those rows. `page` is the page of
// the table's texts: a cell or name longer than the file stores is cut where one of its
// characters ends, never after the lead byte of a double-byte character.
bool WriteDatabase(const TStringGrid& grid, const RecordRows& rows, std::string_view name,
                   TDateTime date, const AppInfoBlock& appInfo, DatabaseSink& sink,
                   CutCells* cut = nullptr, CodePage page = {});

// The cells longer than a database file stores (1000 bytes), which writing the table cuts
// there (or a byte before, not to split a character): how many, and the first of them (record and
// field, counted from 1; record 0 for a field name).
struct CutCells {
    std::size_t count = 0;
    int record = 0;
    int field = 0;
};
CutCells CellsCutOnWrite(const TStringGrid& grid);
// "2 cells were longer than 1000 bytes and were cut to 1000 (the first in record 3, field 1)"
std::string CutCellsText(const CutCells& cut);
// The same for the window, which may translate it; with `inFileWritten`, the notice after a
// save ("... in the file written").
Sentence CutCellsSentence(const CutCells& cut, bool inFileWritten = false);

// The same into memory; empty when the table cannot be encoded.
std::string EncodeDatabase(const TStringGrid& grid, std::string_view name, TDateTime date,
                           const AppInfoBlock& appInfo);
std::string EncodeDatabase(const TStringGrid& grid, const RecordRows& rows, std::string_view name,
                           TDateTime date, const AppInfoBlock& appInfo, CutCells* cut = nullptr,
                           CodePage page = {});

} // namespace tabrix
