// SPDX-License-Identifier: GPL-3.0-or-later
// Encodes a table as the bytes of a database file, into any sink; no file is touched here.
#include "dbfile/DatabaseEncoder.h"

#include "platform/TextsNotices.h"

#include "dbfile/DatabaseFormat.h"
#include "dbfile/RecordCells.h"
#include "platform/Memory.h"
#include "table/FieldName.h"
#include "table/FieldWidth.h"

#include <algorithm>
#include <cstdint>
#include <cstring>
#include <memory>
#include <vector>

namespace tabrix {

namespace {

constexpr std::size_t LongestCellWritten = StoredCellLength;
constexpr std::size_t LongestNameWritten = 31;
// What the first pass of the record list holds until the records' positions are known.
constexpr std::uint32_t PlaceholderOffset = 0x00001111;
constexpr std::uint8_t PlaceholderRowAttributes = 0xFF;
// Bytes are handed to the sink in chunks of about this size: few system calls, and few
// fresh pages for the buffer (each costs a page fault on first use).
constexpr std::size_t ChunkSize = std::size_t{256} << 10;

// The start of `text` that fits in `limit` bytes, ending where a character of `page` ends: a
// lead byte cut off from its trail byte would leave the stored text ending in half a
// character.
std::string_view FittingText(std::string_view text, std::size_t limit, CodePage page) {
    return text.size() <= limit ? text : text.substr(0, page.FittingLength(text, limit));
}

// The bytes of a text the format can store: a NUL would end it early and shift every later
// field of the record, so the text stops there.
std::string_view StorableText(std::string_view text, std::size_t limit) {
    text = text.substr(0, limit);
    return text.substr(0, FindNulByte(text.data(), text.size()));
}

// How many NUL bytes [text, text + length) holds, 16 at a time.
std::size_t CountNulBytes(const char* text, std::size_t length) {
    std::size_t count = 0;
    std::size_t at = 0;
#if defined(__SSE2__)
    const __m128i zero = _mm_setzero_si128();
    __m128i sums = zero; // two 64-bit counts
    for (; at + 16 <= length; at += 16) {
        const __m128i block = _mm_loadu_si128(reinterpret_cast<const __m128i*>(text + at));
        // 1 in each byte that is a NUL, summed across each half.
        const __m128i ones = _mm_sub_epi8(zero, _mm_cmpeq_epi8(block, zero));
        sums = _mm_add_epi64(sums, _mm_sad_epu8(ones, zero));
    }
    std::uint64_t halves[2];
    _mm_storeu_si128(reinterpret_cast<__m128i*>(halves), sums);
    count = static_cast<std::size_t>(halves[0] + halves[1]);
#endif
    for (; at < length; ++at) {
        count += text[at] == '\0' ? 1 : 0;
    }
    return count;
}

// Writes the entries of a record's cells 1 ... fields at `at` (room for each cell's 1000
// bytes), each text cut to what is stored (at a character's end in `page`), and returns the
// end. A text is cut at a NUL only when `nulsCut`: a NUL-free row is copied without a look at
// its bytes.
char* PutCells(char* at, const RowTexts& cells, std::size_t count, int fields, bool nulsCut,
               CodePage page) {
    for (int c = 1; c <= fields; ++c) {
        std::string_view text = static_cast<std::size_t>(c) < count
                                    ? FittingText(cells[c], LongestCellWritten, page)
                                    : std::string_view();
        if (nulsCut) {
            text = StorableText(text, LongestCellWritten);
        }
        at[0] = '\0';
        at[1] = static_cast<char>(c - 1);
        CopyShortBytes(at + 2, text.data(), text.size());
        at += 2 + text.size();
    }
    return at;
}

// Collects the encoded bytes and hands them to the sink a chunk at a time, counting the
// position of every byte.
class ChunkedOutput {
  public:
    explicit ChunkedOutput(DatabaseSink& sink)
        : sink_(sink), buffer_(std::make_unique_for_overwrite<char[]>(Capacity)) {}

    std::size_t Position() const { return flushed_ + used_; }

    bool Put(std::string_view bytes) {
        if (used_ + bytes.size() > Capacity && !Flush()) {
            return false;
        }
        if (bytes.size() > Capacity) {
            flushed_ += bytes.size();
            return sink_.Append(bytes);
        }
        std::memcpy(buffer_.get() + used_, bytes.data(), bytes.size());
        used_ += bytes.size();
        return true;
    }
    // Room for `bytes` more at `Cursor()`, to be taken with `Advance`.
    bool Reserve(std::size_t bytes) { return used_ + bytes <= Capacity || Flush(); }
    char* Cursor() { return buffer_.get() + used_; }
    void Advance(std::size_t bytes) { used_ += bytes; }

    bool Flush() {
        if (used_ > 0 && !sink_.Append({buffer_.get(), used_})) {
            return false;
        }
        flushed_ += used_;
        used_ = 0;
        return true;
    }

  private:
    // A chunk, and room for the largest data record beyond it.
    static constexpr std::size_t Capacity = ChunkSize + RecordHeader.size() +
                                            MaxFields * (2 + LongestCellWritten) +
                                            RecordTrailer.size();

    DatabaseSink& sink_;
    std::unique_ptr<char[]> buffer_;
    std::size_t used_ = 0;
    std::size_t flushed_ = 0;
};

void AppendEntry(std::string& out, std::uint32_t offset, std::uint8_t attributes) {
    char entry[RecordEntrySize] = {};
    WriteBigEndian32(entry, offset);
    entry[4] = static_cast<char>(attributes);
    out.append(entry, sizeof entry);
}

std::string Header(std::string_view name, TDateTime date, std::size_t rows, CodePage page) {
    std::string header(HeaderSize, '\0');
    const std::string_view stored = FittingText(name, LongestNameWritten, page);
    header.replace(0, stored.size(), stored);
    WriteBigEndian16(header.data() + HeaderAttributesAt, BackupAttribute);
    const std::uint32_t seconds = HeaderSecondsFromDate(date);
    WriteBigEndian32(header.data() + HeaderCreationDateAt, seconds);
    WriteBigEndian32(header.data() + HeaderModificationDateAt, seconds);
    const std::size_t entries = rows + 4;
    WriteBigEndian32(header.data() + HeaderAppInfoOffsetAt,
                     static_cast<std::uint32_t>(HeaderSize + RecordEntrySize * entries + GapSize));
    header.replace(HeaderTypeAt, 4, TabrixTypeCode);
    header.replace(HeaderCreatorAt, 4, TabrixTypeCode);
    WriteBigEndian16(header.data() + HeaderRecordCountAt, static_cast<std::uint16_t>(entries));
    return header;
}

class StringSink : public DatabaseSink {
  public:
    std::string bytes;
    bool Append(std::string_view more) override {
        bytes += more;
        return true;
    }
    bool Overwrite(std::size_t position, std::string_view more) override {
        bytes.replace(position, more.size(), more);
        return true;
    }
};

} // namespace

CutCells CellsCutOnWrite(const TStringGrid& grid) {
    CutCells cut;
    for (int r = 1; r < grid.RowCount(); ++r) {
        const PackedRow& row = grid.RowCells(r);
        for (int c = 1; c < grid.ColCount(); ++c) {
            if (row.Cell(c).size() > LongestCellWritten && cut.count++ == 0) {
                cut.record = r;
                cut.field = c;
            }
        }
    }
    return cut;
}

Sentence CutCellsSentence(const CutCells& cut, bool inFileWritten) {
    return MakeCountSentence(
        inFileWritten ? Text1CellWasLongerThanBytesInTheFile : Text1CellWasLongerThanBytes,
        inFileWritten ? TextNCellsWereLongerThanBytesInTheFile : TextNCellsWereLongerThanBytes,
        static_cast<long long>(cut.count),
        {static_cast<long long>(LongestCellWritten), static_cast<long long>(cut.record),
         static_cast<long long>(cut.field)});
}

std::string CutCellsText(const CutCells& cut) {
    return CutCellsSentence(cut).text;
}

std::string StoredFieldName(std::string_view name, int field) {
    const std::string_view stored = StorableText(name, std::string_view::npos);
    return stored.empty() ? DefaultFieldName(field) : std::string(stored);
}

void NameUnnamedFields(TStringGrid& grid) {
    for (int c = 1; c < grid.ColCount(); ++c) {
        if (grid.Cell(c, 0).empty()) {
            grid.SetCell(c, 0, StoredFieldName({}, c));
        }
    }
}

bool WriteDatabase(const TStringGrid& grid, std::string_view name, TDateTime date,
                   const AppInfoBlock& appInfo, DatabaseSink& sink) {
    return WriteDatabase(grid, GridRecordRows(grid), name, date, appInfo, sink);
}

bool WriteDatabase(const TStringGrid& grid, const RecordRows& records, std::string_view name,
                   TDateTime date, const AppInfoBlock& appInfo, DatabaseSink& sink, CutCells* cut,
                   CodePage page) {
    const int fields = grid.ColCount() - 1;
    const int rows = std::max(grid.RowCount() - 1, 0);
    if (fields < 1 || fields > MaxFields || rows > MaxRecords) {
        return false; // the index byte and the 16-bit record count could not hold it
    }
    std::string front = Header(name, date, rows, page);
    // First pass of the record list: placeholders, so that a file cut short by a write
    // error never points at records that are not there.
    for (const std::uint8_t category :
         {CategoryFieldLabels, CategoryPreferences, CategoryDataType, CategoryFieldLengths}) {
        AppendEntry(front, PlaceholderOffset, category);
    }
    for (int r = 1; r <= rows; ++r) {
        AppendEntry(front, PlaceholderOffset, PlaceholderRowAttributes);
    }
    front.append(GapSize, '\0');
    front.append(reinterpret_cast<const char*>(appInfo.data()), appInfo.size());

    std::vector<std::uint32_t> positions;
    positions.reserve(static_cast<std::size_t>(rows) + 4);
    ChunkedOutput out(sink);
    auto putRecord = [&](const std::string& record) {
        positions.push_back(static_cast<std::uint32_t>(out.Position()));
        return out.Put(record);
    };

    std::string labels(RecordHeader);
    for (int c = 1; c <= fields; ++c) {
        AppendFieldEntry(labels, c - 1, StoredFieldName(grid.Cell(c, 0), c));
    }
    labels += RecordTrailer;

    std::string lengths(RecordHeader); // always 20 entries
    for (int c = 1; c <= FixedRecordEntries; ++c) {
        AppendFieldEntry(lengths, c - 1,
                         c <= fields ? std::to_string(PixelsToFieldLength(grid.ColWidth(c)))
                                     : std::string(UnusedFieldLengthText));
    }
    lengths += RecordTrailer;

    if (!out.Put(front) || !putRecord(labels) || !putRecord(PreferencesRecord()) ||
        !putRecord(DataTypeRecord()) || !putRecord(lengths)) {
        return false;
    }

    // A record is written as it is, and looked at once more for a NUL only when its rows may
    // hold one: a text stops at its first NUL, which a record without any extra NUL has not.
    const bool mayHoldNul = records.MayHoldNul();
    const std::size_t nulsOfEntries = static_cast<std::size_t>(fields) + 1; // and index 0
    CutCells cutCells;
    RowTexts cells{};
    for (int r = 1; r <= rows; ++r) {
        if (!out.Reserve(RecordHeader.size() + fields * (2 + LongestCellWritten) +
                         RecordTrailer.size())) {
            return false;
        }
        positions.push_back(static_cast<std::uint32_t>(out.Position()));
        char* const start = out.Cursor();
        const std::size_t count = std::min<std::size_t>(records.Cells(r, cells), fields + 1);
        if (!records.Ok()) {
            return false;
        }
        // A file's record that is written back as it is: copied whole (it cuts no cell).
        if (const std::string_view stored = records.StoredRecord(); !stored.empty()) {
            std::memcpy(start, stored.data(), stored.size());
            out.Advance(stored.size());
            continue;
        }
        std::memcpy(start, RecordHeader.data(), RecordHeader.size());
        char* const entries = start + RecordHeader.size();
        char* at = PutCells(entries, cells, count, fields, false, page);
        if (mayHoldNul &&
            CountNulBytes(entries, static_cast<std::size_t>(at - entries)) != nulsOfEntries) {
            at = PutCells(entries, cells, count, fields, true, page);
        }
        for (std::size_t c = 1; c < count; ++c) {
            if (cells[c].size() > LongestCellWritten && cutCells.count++ == 0) {
                cutCells.record = r;
                cutCells.field = static_cast<int>(c);
            }
        }
        std::memcpy(at, RecordTrailer.data(), RecordTrailer.size());
        at += RecordTrailer.size();
        out.Advance(static_cast<std::size_t>(at - start));
    }
    if (!out.Flush()) {
        return false;
    }

    // Second pass: the real positions over the placeholders.
    std::string list;
    list.reserve(RecordEntrySize * positions.size());
    const std::uint8_t fixed[] = {CategoryFieldLabels, CategoryPreferences, CategoryDataType,
                                  CategoryFieldLengths};
    for (std::size_t i = 0; i < positions.size(); ++i) {
        AppendEntry(list, positions[i],
                    i < 4 ? fixed[i] : static_cast<std::uint8_t>(CategoryDataRecords));
    }
    if (!sink.Overwrite(HeaderSize, list)) {
        return false;
    }
    if (cut != nullptr) {
        *cut = cutCells;
    }
    return true;
}

std::string EncodeDatabase(const TStringGrid& grid, std::string_view name, TDateTime date,
                           const AppInfoBlock& appInfo) {
    return EncodeDatabase(grid, GridRecordRows(grid), name, date, appInfo);
}

std::string EncodeDatabase(const TStringGrid& grid, const RecordRows& rows, std::string_view name,
                           TDateTime date, const AppInfoBlock& appInfo, CutCells* cut,
                           CodePage page) {
    StringSink sink;
    if (!WriteDatabase(grid, rows, name, date, appInfo, sink, cut, page)) {
        return {};
    }
    return std::move(sink.bytes);
}

} // namespace tabrix
