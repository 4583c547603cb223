// SPDX-License-Identifier: GPL-3.0-or-later
#include "dbfile/DatabaseReader.h"

#include "dbfile/DatabaseFormat.h"
#include "platform/File.h"
#include "platform/Paths.h"
#include "table/FieldWidth.h"
#include "table/IntegerText.h"

#include <algorithm>
#include <bit>
#include <cerrno>
#include <cstdint>
#include <cstring>
#include <fcntl.h>
#include <functional>
#include <span>
#include <sys/stat.h>
#include <unistd.h>
#include <unordered_map>

namespace tabrix {

namespace {

// A data row is parsed from at most this many bytes from its first index byte on.
constexpr std::size_t RecordWindowSize = 50000;
constexpr std::size_t LongestFieldName = 255;
constexpr std::size_t LongestFieldLengthText = 20;
// The application-info tail rule: a record header found in the reserved part of the block
// means the block read was short and ran into the next record.
constexpr std::size_t AppInfoTailStart = 278;
constexpr std::size_t AppInfoTailLastProbe = 421;

// Offsets in a file are 32-bit, so no byte past this is ever looked at: the last record
// window and the last application-info block both end before it.
constexpr std::size_t LongestUsefulFile = (std::size_t{1} << 32) + 65536;

constexpr std::uint16_t TrailerWord = 0x00FF;

bool IsTabrixHeader(std::string_view bytes) {
    return bytes.size() >= HeaderSize &&
           bytes.substr(HeaderTypeAt, TabrixTypeCode.size()) == TabrixTypeCode;
}

using RowCells = std::array<std::string_view, MaxFields + 1>;
std::size_t ReadRow(std::string_view bytes, std::size_t start, int fields, RowCells& cells);

class Parser {
  public:
    // `image`, when given, is the file behind `bytes`, of which only the parts the record
    // list names are read, as they are needed.
    // With `keepRows` false, the rows' bytes are checked and not kept: a record's part of the
    // image is given back once checked.
    Parser(std::string_view bytes, DatabaseContents& contents, SparseFileImage* image = nullptr,
           bool keepRows = true)
        : bytes_(bytes), size_(bytes.size()), out_(contents), image_(image), keepRows_(keepRows) {}

    ReadError Run();

  private:
    // Makes bytes [at, at + length) readable; false after a read error.
    bool Need(std::size_t at, std::size_t length) const {
        return image_ == nullptr || image_->Load(at, length);
    }
    // The first NUL in [from, end), or `end` when there is none; npos after a read error.
    // A file image is loaded a block at a time, only as far as the search goes.
    std::size_t FindNul(std::size_t from, std::size_t end) const {
        while (from < end) {
            const std::size_t stop = image_
                                         ? std::min(end, (from / SparseFileImage::BlockSize + 1) *
                                                             SparseFileImage::BlockSize)
                                         : end;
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
    // Loads what the row that starts at `start` reads (see ReadRow) from a file image.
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

    std::string_view bytes_;
    std::size_t size_;
    DatabaseContents& out_;
    SparseFileImage* image_;
    bool keepRows_;
    std::unordered_map<std::size_t, std::size_t> scatteredOf_; // row start -> ScatteredRows
    std::size_t lastLabels_ = std::string_view::npos;
    std::size_t lastLengths_ = std::string_view::npos;
};

// A data row is parsed from at most this many bytes from its first index byte on.
void Parser::LoadRow(std::size_t start) const {
    if (image_ == nullptr) {
        return;
    }
    const std::size_t end = start + std::min(RecordWindowSize, size_ - start);
    if (image_->Loaded(start, end - start)) {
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
    return ReadError::None;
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
    std::uint16_t ignored = 0;
    if (!HasRecordHeader(offset) || !ReadWord(afterHeader, ignored)) {
        return false;
    }
    TRecordTableEntry entry;
    // The first index byte: the second of the two bytes after the record header.
    entry.Offset = static_cast<std::int32_t>(afterHeader + 1);
    out_.Records.push_back(entry);
    if (keepRows_) {
        LoadRow(afterHeader + 1);
        out_.RowStarts.push_back(PlaceRow(offset, afterHeader + 1));
    } else {
        out_.RowStarts.push_back(afterHeader + 1);
        if (image_ != nullptr) {
            image_->Forget(offset, afterHeader + 2 - offset);
        }
    }
    return true;
}

std::size_t Parser::PlaceRow(std::size_t offset, std::size_t start) {
    if (image_ == nullptr || image_->Error() != 0 || image_->Loaded(start, 1)) {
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
        image_->Forget(offset, start + length - offset);
    }
    return size_ + seen->second;
}

// The two bytes between the texts of two cells in a record: the NUL that ends the one and
// the index byte of the next.
constexpr std::uint32_t CellGap = 2;

// The NUL bytes of a window, 64 at a time: bit i of a block's mask is set when the byte at
// the block's start + i is a NUL. Nothing past the window's end is read.
class NulMasks {
  public:
    NulMasks(const char* window, std::size_t length) : window_(window), length_(length) {}

    // The first NUL at or after `from`, or the window's length when there is none.
    std::size_t FindFrom(std::size_t from) {
        while (from < length_) {
            const std::size_t block = from & ~std::size_t{63};
            if (block != block_) {
                Load(block);
            }
            const std::uint64_t found = mask_ & (~std::uint64_t{0} << (from - block));
            if (found != 0) {
                return block + static_cast<std::size_t>(std::countr_zero(found));
            }
            from = block + 64;
        }
        return length_;
    }

  private:
    void Load(std::size_t block) {
        block_ = block;
        const char* bytes = window_ + block;
        char tail[64];
        if (length_ - block < 64) {
            // The window's last bytes, padded with bytes that are not NUL.
            std::memset(tail, 1, sizeof tail);
            std::memcpy(tail, bytes, length_ - block);
            bytes = tail;
        }
        mask_ = 0;
        for (int part = 0; part < 4; ++part) {
#if defined(__SSE2__)
            const __m128i chunk = _mm_loadu_si128(reinterpret_cast<const __m128i*>(bytes) + part);
            const auto bits = static_cast<unsigned>(
                _mm_movemask_epi8(_mm_cmpeq_epi8(chunk, _mm_setzero_si128())));
#else
            unsigned bits = 0;
            for (int i = 0; i < 16; ++i) {
                bits |= static_cast<unsigned>(bytes[part * 16 + i] == '\0') << i;
            }
#endif
            mask_ |= static_cast<std::uint64_t>(bits) << (16 * part);
        }
    }

    const char* window_;
    std::size_t length_;
    std::size_t block_ = ~std::size_t{0};
    std::uint64_t mask_ = 0;
};

// One row: the record window holds the file's bytes from the first index byte on, at most
// 50000 of them, and nothing past it is looked at. Sets `cells` 1 ... n to the row's texts
// and returns n + 1; `cells` is scratch kept by the caller, so that it is not cleared for
// every row, and cell 0 (the number column) stays empty.
std::size_t ReadRow(std::string_view bytes, std::size_t start, int fields, RowCells& cells) {
    const std::size_t length = std::min(RecordWindowSize, bytes.size() - start);
    const char* window = bytes.data() + start;
    // Entries fill the columns in the order they come; their index bytes are not compared.
    // The trailer's FF, or the end of the window, ends the row; the cells after it stay
    // empty. Each text starts two bytes after the end of the one before (CellGap). The NULs
    // are found from masks of 64 bytes, one pass over the record.
    NulMasks nuls(window, length);
    std::size_t p = 0;
    int c = 1;
    for (; c <= fields && p + 1 < length && static_cast<std::uint8_t>(window[p]) != 0xFF; ++c) {
        const std::size_t end = nuls.FindFrom(p + 1);
        cells[c] = {window + p + 1, end - (p + 1)};
        p = end + 1;
    }
    return static_cast<std::size_t>(c);
}

// Sizes the grid and fills its header row and widths; the record rows are left empty.
void ShapeGrid(TStringGrid& grid, const DatabaseContents& contents) {
    const int fields = contents.FieldCount;
    const int records = static_cast<int>(contents.RowStarts.size());
    // Dropping the old rows first spares cutting each of them down to the new width, and
    // the old and the new table are never held at once.
    grid.SetRowCount(0);
    grid.SetColCount(fields + 1);
    grid.SetRowCount(records + 1);
    grid.SetColWidth(0, NumberColumnWidth);
    std::array<std::string_view, MaxFields + 1> header{};
    for (int c = 1; c <= fields; ++c) {
        grid.SetColWidth(c, FieldColumnWidth(contents.FieldLengths[c]));
        header[c] = contents.FieldNames[c];
    }
    grid.ReplaceRow(0, PackedRow::FromCells(std::span(header.data(), fields + 1)));
}

// Fills the record rows with `makeRow(start, cells)`, which builds the row of the record
// at `start` from its cells read into `cells`. List entries that name a record already read
// share its row until one is edited, so the table takes no more memory than the records the
// file really holds.
template <class MakeRow>
void FillRecordRows(TStringGrid& grid, const DatabaseContents& contents, MakeRow&& makeRow) {
    const std::vector<std::size_t>& starts = contents.RowStarts;
    const int records = static_cast<int>(starts.size());
    // A file whose records come in the order of their list (every file a save writes)
    // names none twice, and needs no look-up.
    if (std::adjacent_find(starts.begin(), starts.end(), std::greater_equal<>()) == starts.end()) {
        for (int r = 1; r <= records; ++r) {
            grid.ReplaceRow(r, makeRow(starts[r - 1]));
        }
    } else {
        std::unordered_map<std::size_t, int> rowOfStart;
        rowOfStart.reserve(static_cast<std::size_t>(records));
        for (int r = 1; r <= records; ++r) {
            const std::size_t start = starts[r - 1];
            const auto [seen, isNew] = rowOfStart.try_emplace(start, r);
            grid.ReplaceRow(r, isNew ? makeRow(start) : grid.RowCells(seen->second));
        }
    }
    grid.SetCol(1);
    grid.SetRow(1);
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
    const ReadError error =
        Parser(image.View(), contents, &image, part == DatabasePart::Whole).Run();
    ioError = image.Error();
    return error;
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

ReadError ParseDatabase(std::string_view bytes, DatabaseContents& contents) {
    return Parser(bytes, contents).Run();
}

int FieldColumnWidth(std::int32_t fieldLength) {
    return static_cast<int>(std::clamp<std::int64_t>(
        FieldLengthToPixels(fieldLength), SmallestFieldColumnWidth, WidestFieldColumnWidth));
}

namespace {

// Where the row of a RowStarts entry is read from: the image's bytes, or the copy of a row
// that lay apart (whose window ends with what was copied).
struct RowSource {
    std::string_view bytes;
    std::size_t start;
    bool copied;
};

RowSource SourceOfRow(const DatabaseContents& contents, std::string_view image, std::size_t start) {
    if (start < image.size()) {
        return {image, start, false};
    }
    const DatabaseContents::ScatteredRow& row = contents.ScatteredRows[start - image.size()];
    return {std::string_view(*contents.ScatteredBytes).substr(0, row.at + row.length), row.at,
            true};
}

} // namespace

void FillGridFromDatabase(TStringGrid& grid, const DatabaseContents& contents,
                          std::string_view bytes) {
    ShapeGrid(grid, contents);
    RowCells cells{};
    FillRecordRows(grid, contents, [&](std::size_t start) {
        const RowSource source = SourceOfRow(contents, bytes, start);
        const std::size_t count = ReadRow(source.bytes, source.start, contents.FieldCount, cells);
        return PackedRow::FromCells(std::span(cells.data(), count));
    });
}

namespace {

// Fills the record rows of a grid ShapeGrid sized with rows that point into `image`.
void FillPlacedRows(TStringGrid& grid, const DatabaseContents& contents,
                    const std::shared_ptr<const SparseFileImage>& image) {
    const std::string_view bytes = image->View();
    PlacedRows rows(image, contents.RowStarts.size(), contents.FieldCount + 1);
    PlacedRows copiedRows(contents.ScatteredBytes, contents.ScatteredRows.size(),
                          contents.FieldCount + 1);
    RowCells cells{};
    FillRecordRows(grid, contents, [&](std::size_t start) {
        const RowSource source = SourceOfRow(contents, bytes, start);
        const std::size_t count = ReadRow(source.bytes, source.start, contents.FieldCount, cells);
        return (source.copied ? copiedRows : rows).Add(std::span(cells.data(), count), CellGap);
    });
}

} // namespace

void FillGridFromDatabase(TStringGrid& grid, const DatabaseContents& contents,
                          const std::shared_ptr<const SparseFileImage>& image) {
    ShapeGrid(grid, contents);
    FillPlacedRows(grid, contents, image);
}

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
    db.Modified = false;
    db.FieldNames = contents.FieldNames;
    db.FieldCount = contents.FieldCount;
    db.RecordCount = static_cast<std::int32_t>(contents.Records.size());
    for (std::size_t j = 0; j < contents.Records.size(); ++j) {
        db.RecordTable[j + 1].Offset = contents.Records[j].Offset;
        db.RecordTable[j + 1].Kind = contents.Records[j].Kind;
    }
    for (int j = 1; j <= MaxFields + 1; ++j) {
        db.RecordTable[j].Width = contents.FieldLengths[j];
    }
    if (contents.AppInfo) {
        appInfo = *contents.AppInfo;
    }
    ShapeGrid(grid, contents);
    grid.SetCol(1);
    grid.SetRow(1);
}

void LoadDatabase(const DatabaseImage& file, const std::string& path, TDB& db,
                  AppInfoBlock& appInfo, TStringGrid& grid) {
    LoadDatabaseOutline(file, path, db, appInfo, grid);
    FillPlacedRows(grid, file.contents, file.bytes);
}

} // namespace tabrix
