// SPDX-License-Identifier: GPL-3.0-or-later
// Opens, reads and checks a database file, and makes it the document: the one read path.
#include "dbfile/DatabaseReader.h"

#include "dbfile/GridFilling.h"
#include "platform/Paths.h"

#include <cstring>

namespace tabrix {

bool OpenDatabaseFile(const std::string& path, ReadableFile& file) {
    // Read access is enough: a database on a read-only medium can still be viewed, and a
    // Save that cannot write reports it then. Opened without blocking, and only a regular
    // file: a named pipe or a device would never end.
    return OpenForReading(path, file) == OpenStatus::Opened;
}

DatabaseImage ReadDatabaseFile(const ReadableFile& file, DatabasePart part) {
    DatabaseImage image;
    image.error = ReadDatabaseImage(file, *image.bytes, image.contents, image.ioError, part);
    return image;
}

std::string DatabaseImage::ProblemMessage() const {
    if (ioError != 0) {
        return std::string("The file could not be read: ") + std::strerror(ioError);
    }
    return ReadErrorMessage(error);
}

void LoadDatabaseOutline(const DatabaseImage& file, const std::string& path, TDB& db,
                         AppInfoBlock& appInfo, TStringGrid& grid) {
    const DatabaseContents& contents = file.contents;
    db.FileName = ChangeFileExt(path, ".pdb");
    db.Name = contents.Name;
    db.Date = contents.Date;
    if (contents.AppInfo) {
        appInfo = *contents.AppInfo;
    }
    ShapeGrid(grid, contents);
    grid.SetCol(1);
    grid.SetRow(1);
}

void LoadDatabase(const DatabaseImage& file, const std::string& path, TDB& db,
                  AppInfoBlock& appInfo, TStringGrid& grid) {
    const TableChangeBatch batch(grid); // a new table: told once
    LoadDatabaseOutline(file, path, db, appInfo, grid);
    FillPlacedRows(grid, file.contents, file.bytes);
}

} // namespace tabrix
