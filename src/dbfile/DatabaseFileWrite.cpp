// SPDX-License-Identifier: GPL-3.0-or-later
#include "dbfile/DatabaseFileWrite.h"

#include "dbfile/DatabaseWriter.h"

namespace tabrix {

namespace {

// Connects the database encoder to file output. WriteDatabaseSafely has WriteFileSafely supply the
// output and fills it through WriteDatabaseTo, which streams through this sink where it can. The
// sink only borrows the output, which has to outlive it.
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
    // The encoder finally goes back to overwrite the placeholder record list, which a pipe cannot
    // do, so the finished bytes are built in memory first. Empty bytes mean a refused table and
    // count as failure.
    if (!out.Seekable()) {
        const std::string bytes = EncodeDatabase(grid, name, date, appInfo);
        return !bytes.empty() && out.Append(bytes);
    }
    OutputSink sink(out);
    return WriteDatabase(grid, name, date, appInfo, sink);
}

WriteOutcome WriteDatabaseSafely(const std::string& path, const WriteOptions& options,
                                 const TStringGrid& grid, std::string_view name, TDateTime date,
                                 const AppInfoBlock& appInfo) {
    return WriteFileSafely(path, options, [&](FileOutput& out) {
        return WriteDatabaseTo(out, grid, name, date, appInfo);
    });
}

} // namespace tabrix
