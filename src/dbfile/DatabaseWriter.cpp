// SPDX-License-Identifier: GPL-3.0-or-later
// Saves a table as a database file: the one save that File > Save and the CLI both call.
#include "dbfile/DatabaseWriter.h"

#include "platform/Paths.h"

namespace tabrix {

namespace {

// The extension the previous version of a saved file is kept under.
constexpr const char* BackupExtension = ".pd_";

class OutputSink : public DatabaseSink {
  public:
    explicit OutputSink(FileOutput& out) : out_(out) {}
    bool Append(std::string_view bytes) override { return out_.Append(bytes); }
    bool Overwrite(std::size_t position, std::string_view bytes) override {
        return out_.WriteAt(position, bytes);
    }

  private:
    FileOutput& out_;
};

} // namespace

bool WriteDatabaseTo(FileOutput& out, const TStringGrid& grid, std::string_view name,
                     TDateTime date, const AppInfoBlock& appInfo) {
    if (!out.Seekable()) {
        const std::string bytes = EncodeDatabase(grid, name, date, appInfo);
        return !bytes.empty() && out.Append(bytes);
    }
    OutputSink sink(out);
    return WriteDatabase(grid, name, date, appInfo, sink);
}

WriteResult SaveDatabaseFile(const std::string& path, const TStringGrid& grid,
                             std::string_view name, TDateTime date, const AppInfoBlock& appInfo,
                             const SaveOptions& options, const std::function<void()>& begun) {
    WriteOptions write;
    write.backupExtension = options.keepBackup ? BackupExtension : "";
    write.throughLinks = options.followLinks;
    return WriteFileSafely(path, write, [&](FileOutput& out) {
        if (begun) {
            begun();
        }
        return WriteDatabaseTo(out, grid, name, date, appInfo);
    });
}

std::string DatabaseBackupPath(const std::string& path) {
    return ChangeFileExt(path, BackupExtension);
}

} // namespace tabrix
