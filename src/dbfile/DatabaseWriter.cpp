// SPDX-License-Identifier: GPL-3.0-or-later
// Saves a table as a database file: the one save that File > Save and the CLI both call.
#include "dbfile/DatabaseWriter.h"

#include "platform/Paths.h"

namespace tabrix {

namespace {

// The extension the previous version of a saved file is kept under.
constexpr const char* BackupExtension = ".pd_";

// Lets the encoder write straight into an open output. Each call hands back the output's own
// result, so a failed write reaches WriteDatabase as false. The sink only refers to the output,
// which must outlive it; WriteDatabaseTo keeps the sink within a single call.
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
    return WriteDatabaseTo(out, grid, GridRecordRows(grid), name, date, appInfo);
}

bool WriteDatabaseTo(FileOutput& out, const TStringGrid& grid, const RecordRows& rows,
                     std::string_view name, TDateTime date, const AppInfoBlock& appInfo,
                     CutCells* cut, CodePage page) {
    if (!out.Seekable()) {
        // Without seeking, nothing written can be corrected later, so the whole encoding is built
        // in memory first. An empty result means the table could not be encoded, and then nothing
        // is appended.
        const std::string bytes = EncodeDatabase(grid, rows, name, date, appInfo, cut, page);
        return !bytes.empty() && out.Append(bytes);
    }
    OutputSink sink(out);
    return WriteDatabase(grid, rows, name, date, appInfo, sink, cut, page);
}

namespace {

// The shared path of both SaveDatabaseFile overloads, which differ only in the `write` they pass.
// Its result decides whether WriteFileSafely gets true or false for the contents.
WriteResult SaveThrough(const std::string& path, const SaveOptions& options,
                        const std::function<void()>& begun,
                        const std::function<bool(FileOutput&)>& write) {
    WriteOptions written;
    written.backupExtension = options.keepBackup ? BackupExtension : "";
    written.throughLinks = options.followLinks;
    return WriteFileSafely(path, written, [&](FileOutput& out) {
        // Run from inside the callback, so only once there is an output to write to, and ahead of
        // `write`, which does the encoding.
        if (begun) {
            begun();
        }
        return write(out);
    });
}

} // namespace

WriteResult SaveDatabaseFile(const std::string& path, const TStringGrid& grid,
                             std::string_view name, TDateTime date, const AppInfoBlock& appInfo,
                             const SaveOptions& options, const std::function<void()>& begun) {
    return SaveThrough(path, options, begun, [&](FileOutput& out) {
        // The rows are taken from the grid here, after `begun` has run. This overload does not
        // report cut cells, hence the null.
        return WriteDatabaseTo(out, grid, GridRecordRows(grid), name, date, appInfo, nullptr,
                               options.page);
    });
}

WriteResult SaveDatabaseFile(const std::string& path, const TStringGrid& grid,
                             const RecordRows& rows, std::string_view name, TDateTime date,
                             const AppInfoBlock& appInfo, const SaveOptions& options,
                             CutCells* cut) {
    return SaveThrough(path, options, {}, [&](FileOutput& out) {
        return WriteDatabaseTo(out, grid, rows, name, date, appInfo, cut, options.page);
    });
}

std::string DatabaseBackupPath(const std::string& path) {
    // Uses the same constant as SaveThrough, so both agree on the extension: "a/b.pdb" gives
    // "a/b.pd_".
    return ChangeFileExt(path, BackupExtension);
}

} // namespace tabrix
