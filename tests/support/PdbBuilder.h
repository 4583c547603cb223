// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

// Builds database files for tests, the way the handheld or a broken writer might lay them
// out: records in any order and category, list entries pointing anywhere, header fields
// overridden. Without overrides the layout is the program's own: header, record list, gap,
// application-info block (the built-in one), then the records in the order they were added.

// A record: the record header, one field entry (00, index, text) per text with the
// indices 0, 1, 2, ..., and the trailer 00 FF.
std::string PdbRecord(const std::vector<std::string>& texts);
// The same without the trailer and with the entries' index bytes given, for broken records.
std::string PdbRecordWithIndices(const std::vector<std::pair<int, std::string>>& entries,
                                 bool trailer = true);

class PdbBuilder {
  public:
    // The categories of the list entries.
    static constexpr std::uint8_t Labels = 1, Row = 2, FilteredRow = 3, Preferences = 4,
                                  DataType = 5, Lengths = 6;

    PdbBuilder& Name(const std::string& name);
    PdbBuilder& Type(const std::string& type);
    PdbBuilder& ModificationSeconds(std::uint32_t seconds);
    // Overrides the header's record count (by default the number of list entries).
    PdbBuilder& RecordCount(std::uint16_t count);
    // The bytes placed after the gap (by default the built-in 426-byte block).
    PdbBuilder& AppInfo(const std::string& bytes);
    // Overrides the header's application-info offset.
    PdbBuilder& AppInfoOffset(std::uint32_t offset);

    // Appends a record and its list entry.
    PdbBuilder& Record(std::uint8_t attributes, const std::string& bytes);
    // Appends a list entry that points at `offset` and owns no record.
    PdbBuilder& Entry(std::uint32_t offset, std::uint8_t attributes);
    // Appends a list entry that points at the record of an earlier entry (0-based).
    PdbBuilder& EntryFor(std::size_t entry, std::uint8_t attributes);

    // A plain table: a FieldLabels record, a FieldLengths record (if any length is given)
    // and one DataRecords record per row.
    static PdbBuilder Table(const std::vector<std::string>& labels,
                            const std::vector<std::string>& lengths,
                            const std::vector<std::vector<std::string>>& rows);

    std::string Build() const;

  private:
    struct Item {
        std::uint8_t attributes;
        std::optional<std::string> bytes; // nothing: a bare entry
        std::uint32_t offset = 0;
        std::optional<std::size_t> sameAs; // an entry sharing an earlier entry's record
    };
    std::string name_ = "Test";
    std::string type_ = "Tbx1";
    std::uint32_t seconds_ = 946681200; // 2000-01-01 00:00:00
    std::optional<std::uint16_t> recordCount_;
    std::optional<std::string> appInfo_;
    std::optional<std::uint32_t> appInfoOffset_;
    std::vector<Item> items_;
};
