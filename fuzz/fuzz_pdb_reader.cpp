// SPDX-License-Identifier: GPL-3.0-or-later
// Drives the read path of File > Open (ReadDatabaseFile, then LoadDatabase) over arbitrary
// bytes in a file. Whatever it accepts must save, and open again as the same table (cells
// cut to what the writer stores).
#include "dbfile/DatabaseReader.h"
#include "dbfile/DatabaseWriter.h"

#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string_view>
#include <sys/mman.h>

using namespace tabrix;

namespace {

// The document File > Open fills.
struct OpenedTable {
    TDB db;
    AppInfoBlock appInfo = BuiltInAppInfoBlock();
    TStringGrid grid;
};

// Puts `bytes` in an anonymous file and opens it as the program opens a database: false
// when the reader refuses it.
bool OpenBytes(std::string_view bytes, OpenedTable& doc) {
    ReadableFile file;
    file.fd = FileDescriptor(::memfd_create("fuzz-database", MFD_CLOEXEC));
    if (!file.fd.valid() || !WriteAll(file.fd.get(), bytes)) {
        std::abort(); // the harness itself failed, not the reader
    }
    file.size = bytes.size();
    const DatabaseImage image = ReadDatabaseFile(file);
    if (!image.Ok()) {
        return false;
    }
    LoadDatabase(image, "fuzz.pdb", doc.db, doc.appInfo, doc.grid);
    return true;
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string_view bytes(reinterpret_cast<const char*>(data), size);
    OpenedTable opened;
    if (!OpenBytes(bytes, opened)) {
        return 0;
    }
    const TStringGrid& grid = opened.grid;
    const std::string saved = EncodeDatabase(grid, opened.db.Name, opened.db.Date, opened.appInfo);
    OpenedTable again;
    if (saved.empty() || !OpenBytes(saved, again)) {
        __builtin_trap();
    }
    const TStringGrid& reopened = again.grid;
    if (reopened.ColCount() != grid.ColCount() || reopened.RowCount() != grid.RowCount()) {
        __builtin_trap();
    }
    for (int r = 1; r < grid.RowCount(); ++r) {
        for (int c = 1; c < grid.ColCount(); ++c) {
            if (reopened.Cell(c, r) != grid.Cell(c, r).substr(0, 1000)) {
                __builtin_trap();
            }
        }
    }
    return 0;
}
