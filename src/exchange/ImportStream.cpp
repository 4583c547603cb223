// SPDX-License-Identifier: GPL-3.0-or-later
#include "exchange/ImportStream.h"

#include "exchange/WrapMessage.h"

#include <cerrno>
#include <new>
#include <unistd.h>

namespace tabrix {

namespace {

// The records a stream holds for certain: line feeds outside double quotes that end a line
// holding more than a CR. Every import format counts at least as many (a quote that one of
// them takes for a plain character can only hide records here), so more of them than a
// table holds is a refusal of the import whatever follows.
class RecordCounter {
  public:
    // Counts `part`; false once a line is longer than any record's or the records passed
    // what a table holds, with `stop` the position in `part` to cut the text after.
    bool Count(std::string_view part, std::size_t& stop) {
        for (std::size_t i = 0; i < part.size(); ++i) {
            const char c = part[i];
            if (c == '\n' || c == '\r') {
                lineLength_ = 0;
            } else if (++lineLength_ > LongestRecordLine) {
                lineTooLong_ = true;
                stop = i + 1;
                return false;
            }
            if (c == '"') {
                inQuotes_ = !inQuotes_;
            } else if (c == '\n') {
                if (!inQuotes_ && lineHasText_ && ++records_ > MaxRecords + 1) {
                    stop = i + 1;
                    return false;
                }
                lineHasText_ = false;
            } else if (c != '\r') {
                lineHasText_ = true;
            }
        }
        return true;
    }
    bool LineTooLong() const { return lineTooLong_; }

  private:
    std::size_t lineLength_ = 0;
    std::int64_t records_ = 0;
    bool inQuotes_ = false;
    bool lineHasText_ = false;
    bool lineTooLong_ = false;
};

ImportOutcome RefusedStream(const std::string& text) {
    ImportOutcome refused;
    refused.kind = ImportOutcome::FormatProblem;
    refused.message = WrapMessage(text, "\r\n", "\t -.", 80);
    refused.unwrapped = text;
    return refused;
}

} // namespace

ImportStream ReadImportStream(int fd) {
    ImportStream stream;
    RecordCounter counter;
    char buffer[65536];
    try {
        for (;;) {
            const ssize_t got = ::read(fd, buffer, sizeof buffer);
            if (got < 0 && errno == EINTR) {
                continue;
            }
            if (got < 0) {
                stream.end = ImportStream::ReadFailed;
                stream.error = errno;
                return stream;
            }
            if (got == 0) {
                return stream;
            }
            const std::string_view part(buffer, static_cast<std::size_t>(got));
            std::size_t stop = part.size();
            const bool more = counter.Count(part, stop);
            stream.bytes.append(part.substr(0, stop));
            if (!more) {
                stream.end =
                    counter.LineTooLong() ? ImportStream::LineTooLong : ImportStream::Enough;
                return stream;
            }
            if (stream.bytes.size() > LongestImportStream) {
                stream.end = ImportStream::TooLong;
                return stream;
            }
        }
    } catch (const std::bad_alloc&) {
        stream.end = ImportStream::ReadFailed;
        stream.error = ENOMEM;
    }
    return stream;
}

ImportOutcome ImportStreamText(ImportStream stream, const DelimitedTextOptions& options,
                               TStringGrid& grid) {
    switch (stream.end) {
    case ImportStream::LineTooLong:
        return RefusedStream("A line of the text is longer than " +
                             std::to_string(LongestRecordLine) +
                             " bytes, more than a record of a table can need; nothing was read "
                             "beyond it.");
    case ImportStream::TooLong:
        return RefusedStream("The text is longer than " + std::to_string(LongestImportStream) +
                             " bytes, more than a table can need; nothing was read beyond it.");
    case ImportStream::ReadFailed:
        return ReadDelimitedText(std::move(stream.bytes), false, options, grid);
    case ImportStream::Complete:
    case ImportStream::Enough:
        // Enough is refused by the import itself, for the records past a table's.
        break;
    }
    return ReadDelimitedText(std::move(stream.bytes), true, options, grid);
}

} // namespace tabrix
