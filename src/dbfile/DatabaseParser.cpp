// SPDX-License-Identifier: GPL-3.0-or-later
// The parser: checks a database file and reads all but its cells, whole or as an outline.
#include "dbfile/DatabaseReader.h"

#include "dbfile/DatabaseFormat.h"
#include "dbfile/RecordCells.h"
#include "table/IntegerText.h"

#include <algorithm>
#include <cstdint>
#include <cstring>
#include <optional>
#include <unordered_map>
#include <utility>
#include <vector>

namespace tabrix {

namespace {

constexpr std::size_t LongestFieldName = 255;
constexpr std::size_t LongestFieldLengthText = 20;
// The application-info tail rule: a record header found in the reserved part of the block
// means the block read was short and ran into the next record.
constexpr std::size_t AppInfoTailStart = 278;
constexpr std::size_t AppInfoTailLastProbe = 421;

constexpr std::uint16_t TrailerWord = 0x00FF;

class Parser {
  public:
    // Only the parts of `image` the record list names are read, as they are needed.
    // For the outline, the rows' bytes are checked and not kept: a record's part of the image
    // is given back once checked. For the frame, a data record is not looked at.
    Parser(SparseFileImage& image, DatabaseContents& contents, DatabasePart part)
        : bytes_(image.View()), size_(bytes_.size()), out_(contents), image_(image), part_(part) {}

    ReadError Run();

  private:
    // Makes bytes [at, at + length) readable; false after a read error.
    bool Need(std::size_t at, std::size_t length) const { return image_.Load(at, length); }
    // The first NUL in [from, end), or `end` when there is none; npos after a read error.
    // A file image is loaded a block at a time, only as far as the search goes.
    std::size_t FindNul(std::size_t from, std::size_t end) const {
        while (from < end) {
            const std::size_t stop =
                std::min(end, (from / SparseFileImage::BlockSize + 1) * SparseFileImage::BlockSize);
            if (!Need(from, stop - from)) {
                return std::string_view::npos;
            }
            const std::size_t found = FindNulByte(bytes_.data() + from, stop - from);
            if (found < stop - from) {
                return from + found;
            }
            from = stop;
        }
        return end;
    }
    bool HasRecordHeader(std::size_t offset) const {
        return offset <= size_ && size_ - offset >= RecordHeader.size() &&
               Need(offset, RecordHeader.size()) &&
               bytes_.substr(offset, RecordHeader.size()) == RecordHeader;
    }
    // The big-endian word at `at`; false when it lies (partly) past the end.
    bool ReadWord(std::size_t at, std::uint16_t& word) const {
        if (at > size_ || size_ - at < 2 || !Need(at, 2)) {
            return false;
        }
        word = ReadBigEndian16(bytes_.data() + at);
        return true;
    }
    // The text from `at` up to the next NUL; false when no NUL follows.
    bool ReadText(std::size_t at, std::string_view& text) const {
        if (at > size_) {
            return false;
        }
        const std::size_t end = FindNul(at, size_);
        if (end == std::string_view::npos || end == size_) {
            return false;
        }
        text = bytes_.substr(at, end - at);
        return true;
    }
    // Loads what the row that starts at `start` reads (see ReadRow).
    void LoadRow(std::size_t start) const;
    // The RowStarts entry of the loaded row at `start` of the record at `offset`: the row
    // itself when it lies in the part of the image read whole from the start on; otherwise
    // a copy of what its reading looks at, after which its pages of the image go.
    std::size_t PlaceRow(std::size_t offset, std::size_t start);

    void ReadName();
    void ReadAppInfo();
    bool ReadFieldLabels(std::size_t offset);
    bool ReadFieldLengths(std::size_t offset);
    bool ReadDataRecord(std::size_t offset);
    // For a record whose cells run into the end of the file before its trailer: how many of
    // them are whole. Nothing for a record that ends inside the file.
    std::optional<int> WholeCellsBeforeTheEnd(std::size_t start) const;

    std::string_view bytes_;
    std::size_t size_;
    DatabaseContents& out_;
    SparseFileImage& image_;
    DatabasePart part_;
    std::unordered_map<std::size_t, std::size_t> scatteredOf_; // row start -> ScatteredRows
    std::vector<std::pair<int, int>> cutRecords_;              // record (from 1), its whole cells
    std::size_t lastLabels_ = std::string_view::npos;
    std::size_t lastLengths_ = std::string_view::npos;
};

// A data row is parsed from at most this many bytes from its first index byte on.
void Parser::LoadRow(std::size_t start) const {
    const std::size_t end = start + std::min(RecordWindowSize, size_ - start);
    if (image_.Loaded(start, end - start)) {
        return; // read already with the records before it
    }
    // The walk of ReadRow, for the most entries any table can have.
    std::size_t p = start;
    for (int c = 1; c <= MaxFields && p + 1 < end; ++c) {
        if (!Need(p, 1) || static_cast<std::uint8_t>(bytes_[p]) == 0xFF) {
            return;
        }
        const std::size_t nul = FindNul(p + 1, end);
        if (nul == std::string_view::npos) {
            return;
        }
        p = nul + 1;
    }
}

ReadError Parser::Run() {
    if (!IsTabrixHeader(bytes_)) {
        return ReadError::NotTabrix;
    }
    ReadName();
    out_.Date = DateFromHeaderSeconds(ReadBigEndian32(bytes_.data() + HeaderModificationDateAt));
    ReadAppInfo();
    out_.FieldLengths.fill(MissingFieldLength);

    // The header's count bounds the walk; so does the first entry that points at or past
    // the end of the file. A count of 0 reads no entry at all.
    const std::uint16_t entryCount = ReadBigEndian16(bytes_.data() + HeaderRecordCountAt);
    Need(HeaderSize, RecordEntrySize * entryCount);
    out_.Records.reserve(std::min<std::size_t>(entryCount, MaxRecords));
    out_.RowStarts.reserve(std::min<std::size_t>(entryCount, MaxRecords));
    for (std::size_t i = 0; i < entryCount; ++i) {
        const std::size_t entry = HeaderSize + RecordEntrySize * i;
        if (entry + 5 > size_) {
            return ReadError::RecordPtr;
        }
        const std::size_t offset = ReadBigEndian32(bytes_.data() + entry);
        if (offset >= size_) {
            out_.Damage.entriesPastEnd = entryCount - i;
            break;
        }
        // Only the low four bits (the category) of the attributes count.
        const int category = static_cast<std::uint8_t>(bytes_[entry + 4]) & 0x0F;
        switch (category) {
        case CategoryFieldLabels:
            // Reading the record that was read last once more changes nothing; a list that
            // names one big record thousands of times is not parsed thousands of times.
            if (offset != lastLabels_ && !ReadFieldLabels(offset)) {
                return ReadError::FieldNames;
            }
            lastLabels_ = offset;
            break;
        case CategoryDataRecords:
        case CategoryDataRecordsFout: {
            const bool filtered = category == CategoryDataRecordsFout;
            if (out_.Records.size() == MaxRecords) {
                return ReadError::NumberOfRecordsOrFields; // the table cannot hold more
            }
            if (!ReadDataRecord(offset)) {
                return filtered ? ReadError::FilteredRecord : ReadError::Record;
            }
            out_.Records.back().Kind = filtered ? 0 : 1;
            break;
        }
        case CategoryFieldLengths:
            if (offset != lastLengths_ && !ReadFieldLengths(offset)) {
                return ReadError::FieldWidth;
            }
            lastLengths_ = offset;
            break;
        default:
            break; // Unfiled, Preferences, DataType and unused categories carry nothing
        }
    }
    if (out_.Records.empty() || out_.FieldCount == 0) {
        return ReadError::NumberOfRecordsOrFields;
    }
    for (const auto& [record, wholeCells] : cutRecords_) {
        if (wholeCells < out_.FieldCount) {
            if (out_.Damage.recordsCut++ == 0) {
                out_.Damage.firstCutRecord = record;
            }
        }
    }
    return ReadError::None;
}

std::optional<int> Parser::WholeCellsBeforeTheEnd(std::size_t start) const {
    // The walk of ReadRow, up to the most fields a table has, over a record whose window
    // reaches the file's end: where that walk runs out of bytes before the trailer, the
    // record is cut.
    std::size_t p = start;
    for (int whole = 0; whole < MaxFields; ++whole) {
        if (p >= size_ || !Need(p, 1)) {
            return whole;
        }
        if (static_cast<std::uint8_t>(bytes_[p]) == 0xFF) {
            return std::nullopt;
        }
        if (p + 1 >= size_) {
            return whole;
        }
        const std::size_t nul = FindNul(p + 1, size_);
        if (nul == std::string_view::npos) {
            return std::nullopt; // a read error, reported as such
        }
        if (nul == size_) {
            return whole;
        }
        p = nul + 1;
    }
    return std::nullopt;
}

void Parser::ReadName() {
    const std::string_view field = bytes_.substr(0, HeaderNameSize);
    out_.Name = std::string(field.substr(0, field.find('\0')));
}

void Parser::ReadAppInfo() {
    const std::size_t offset = ReadBigEndian32(bytes_.data() + HeaderAppInfoOffsetAt);
    // Offset 0 is how a Palm database says it has no block; the program's block then stays
    // as it was rather than taking the header and record list as category names.
    if (offset == 0 || offset >= size_) {
        return;
    }
    AppInfoBlock block{};
    const std::size_t available = std::min<std::size_t>(AppInfoBlockSize, size_ - offset);
    if (!Need(offset, available)) {
        return;
    }
    std::memcpy(block.data(), bytes_.data() + offset, available);
    for (std::size_t p = AppInfoTailStart; p <= AppInfoTailLastProbe; ++p) {
        if (std::memcmp(block.data() + p, RecordHeader.data(), 5) == 0) {
            std::fill(block.begin() + AppInfoTailStart, block.end(), 0);
            break;
        }
    }
    out_.AppInfo = block;
}

bool Parser::ReadFieldLabels(std::size_t offset) {
    if (!HasRecordHeader(offset)) {
        return false;
    }
    std::size_t q = offset + RecordHeader.size();
    std::uint16_t word = 0;
    if (!ReadWord(q, word)) {
        return false;
    }
    q += 2;
    int label = 1;
    int fieldCount = 0;
    for (;;) {
        // Labels come in index order 0, 1, 2, ... and there are at most 20; a record that
        // starts with its trailer has none and fails here too.
        if (label > MaxFields || word != label - 1) {
            return false;
        }
        std::string_view text;
        if (!ReadText(q, text)) {
            return false;
        }
        out_.FieldNames[label] = std::string(text.substr(0, LongestFieldName));
        if (!text.empty()) {
            fieldCount = label;
        }
        q += text.size();
        ++label;
        if (!ReadWord(q, word)) {
            return false;
        }
        q += 2;
        if (word == TrailerWord) {
            break;
        }
    }
    out_.FieldCount = fieldCount;
    return true;
}

bool Parser::ReadFieldLengths(std::size_t offset) {
    if (!HasRecordHeader(offset)) {
        return false;
    }
    std::size_t q = offset + RecordHeader.size();
    std::uint16_t word = 0;
    if (!ReadWord(q, word)) {
        return false;
    }
    q += 2;
    int entry = 1;
    for (;;) {
        // One entry more than fields is tolerated; it has no effect.
        if (entry > MaxFields + 1 || word != entry - 1) {
            return false;
        }
        std::string_view text;
        if (!ReadText(q, text) || text.size() > LongestFieldLengthText) {
            return false;
        }
        out_.FieldLengths[entry] = ParseIntegerText(text).value_or(MissingFieldLength);
        q += text.size();
        ++entry;
        if (!ReadWord(q, word)) {
            return false;
        }
        q += 2;
        if (word == TrailerWord) {
            return true;
        }
    }
}

bool Parser::ReadDataRecord(std::size_t offset) {
    const std::size_t afterHeader = offset + RecordHeader.size();
    if (part_ == DatabasePart::Frame) {
        // Checked and read by StreamedRecordRows when its row is written out.
        TRecordTableEntry entry;
        entry.Offset = static_cast<std::int32_t>(afterHeader + 1);
        out_.Records.push_back(entry);
        out_.RowStarts.push_back(afterHeader + 1);
        return true;
    }
    std::uint16_t ignored = 0;
    if (!HasRecordHeader(offset) || !ReadWord(afterHeader, ignored)) {
        return false;
    }
    TRecordTableEntry entry;
    // The first index byte: the second of the two bytes after the record header.
    entry.Offset = static_cast<std::int32_t>(afterHeader + 1);
    out_.Records.push_back(entry);
    if (part_ == DatabasePart::Whole) {
        LoadRow(afterHeader + 1);
        if (size_ - (afterHeader + 1) < RecordWindowSize) {
            if (const std::optional<int> whole = WholeCellsBeforeTheEnd(afterHeader + 1)) {
                cutRecords_.emplace_back(static_cast<int>(out_.Records.size()), *whole);
            }
        }
        out_.RowStarts.push_back(PlaceRow(offset, afterHeader + 1));
    } else {
        out_.RowStarts.push_back(afterHeader + 1);
        image_.Forget(offset, afterHeader + 2 - offset);
    }
    return true;
}

std::size_t Parser::PlaceRow(std::size_t offset, std::size_t start) {
    if (image_.Error() != 0 || image_.Loaded(start, 1)) {
        return start;
    }
    const auto [seen, isNew] = scatteredOf_.try_emplace(start, out_.ScatteredRows.size());
    if (isNew) {
        // What ReadRow looks at for the most fields a table can have: up to the byte after
        // the last cell's NUL, never past the row's window. Read from these bytes alone, the
        // row gives the same cells for any number of fields.
        RowCells cells{};
        const std::size_t count = ReadRow(bytes_, start, MaxFields, cells);
        const std::size_t window = std::min(RecordWindowSize, size_ - start);
        const std::size_t lastEnd =
            count > 1
                ? static_cast<std::size_t>(cells[count - 1].data() - (bytes_.data() + start)) +
                      cells[count - 1].size()
                : 0;
        const std::size_t length = std::min(window, count > 1 ? lastEnd + 2 : 1);
        std::string& copies = *out_.ScatteredBytes;
        out_.ScatteredRows.push_back({copies.size(), length});
        copies.append(bytes_.data() + start, length);
        image_.Forget(offset, start + length - offset);
    }
    return size_ + seen->second;
}

} // namespace

ReadError ReadDatabaseImage(const ReadableFile& file, SparseFileImage& image,
                            DatabaseContents& contents, int& ioError, DatabasePart part) {
    ioError = image.Reserve(file, LongestUsefulFile);
    if (ioError == 0 && !image.Load(0, HeaderSize)) {
        ioError = image.Error();
    }
    if (ioError != 0) {
        return ReadError::None;
    }
    if (!IsTabrixHeader(image.View())) {
        return ReadError::NotTabrix;
    }
    const ReadError error = Parser(image, contents, part).Run();
    ioError = image.Error();
    return error;
}

std::string DamageText(const DatabaseDamage& damage) {
    if (!damage.Any()) {
        return {};
    }
    std::string text = "the file ends early: ";
    if (damage.entriesPastEnd > 0) {
        text += std::to_string(damage.entriesPastEnd) +
                (damage.entriesPastEnd == 1 ? " entry of its record list points"
                                            : " entries of its record list point") +
                " past its end";
    }
    if (damage.recordsCut > 0) {
        text += damage.entriesPastEnd > 0 ? ", and " : "";
        text += "record " + std::to_string(damage.firstCutRecord) +
                (damage.recordsCut > 1
                     ? " and " + std::to_string(damage.recordsCut - 1) + " more are cut"
                     : " is cut") +
                " at its end";
    }
    return text;
}

const char* ReadErrorMessage(ReadError error) {
    switch (error) {
    case ReadError::None:
        return "";
    case ReadError::NotTabrix:
        return "It's not a Tabrix database!";
    case ReadError::RecordPtr:
        return "Error: Record Ptr";
    case ReadError::FieldNames:
        return "Error: Get Field names";
    case ReadError::Record:
        return "Error: Get Record";
    case ReadError::FilteredRecord:
        return "Error: Get Filtered Record";
    case ReadError::FieldWidth:
        return "Error: Get Field width";
    case ReadError::NumberOfRecordsOrFields:
        return "Error: Number of Records or Fields";
    }
    return "";
}

const char* ReadErrorReason(ReadError error) {
    switch (error) {
    case ReadError::None:
        return "";
    case ReadError::NotTabrix:
        return "the header names no Tabrix database";
    case ReadError::RecordPtr:
        return "record list points past the end of the file";
    case ReadError::FieldNames:
        return "the record of field names is broken";
    case ReadError::Record:
        return "a record is broken";
    case ReadError::FilteredRecord:
        return "a filtered record is broken";
    case ReadError::FieldWidth:
        return "the record of field lengths is broken";
    case ReadError::NumberOfRecordsOrFields:
        return "the number of records or fields is out of range";
    }
    return "";
}

} // namespace tabrix
