// SPDX-License-Identifier: GPL-3.0-or-later
#include "support/PdbBuilder.h"

#include "dbfile/AppInfoBlock.h"

#include <algorithm>

using namespace tabrix;

namespace {

// Writes the low `bytes` bytes of `value` with the most significant first, filling from the last
// position backwards: 0x0102 in two bytes at 76 puts 02 at 77, then 01 at 76. It overwrites in
// place, so `out` must already reach `at + bytes`; higher bits of `value` are dropped.
void PutBigEndian(std::string& out, std::size_t at, std::uint32_t value, int bytes) {
    for (int i = bytes - 1; i >= 0; --i) {
        out[at + i] = static_cast<char>(value & 0xFF);
        value >>= 8;
    }
}

} // namespace

std::string PdbRecordWithIndices(const std::vector<std::pair<int, std::string>>& entries,
                                 bool trailer) {
    // The length is given because the header ends in a zero byte, at which a plain literal would
    // stop after five bytes.
    std::string record("\xFF\xFF\xFF\x01\xFF\x00", 6);
    for (const auto& [index, text] : entries) {
        record += '\0';
        record += static_cast<char>(index);
        record += text;
    }
    if (trailer) {
        record += std::string("\x00\xFF", 2);
    }
    return record;
}

std::string PdbRecord(const std::vector<std::string>& texts) {
    std::vector<std::pair<int, std::string>> entries;
    for (std::size_t i = 0; i < texts.size(); ++i) {
        entries.emplace_back(static_cast<int>(i), texts[i]);
    }
    return PdbRecordWithIndices(entries);
}

PdbBuilder& PdbBuilder::Name(const std::string& name) {
    name_ = name;
    return *this;
}

PdbBuilder& PdbBuilder::Type(const std::string& type) {
    type_ = type;
    return *this;
}

PdbBuilder& PdbBuilder::ModificationSeconds(std::uint32_t seconds) {
    seconds_ = seconds;
    return *this;
}

PdbBuilder& PdbBuilder::RecordCount(std::uint16_t count) {
    recordCount_ = count;
    return *this;
}

PdbBuilder& PdbBuilder::AppInfo(const std::string& bytes) {
    appInfo_ = bytes;
    return *this;
}

PdbBuilder& PdbBuilder::AppInfoOffset(std::uint32_t offset) {
    appInfoOffset_ = offset;
    return *this;
}

PdbBuilder& PdbBuilder::Record(std::uint8_t attributes, const std::string& bytes) {
    items_.push_back({attributes, bytes, 0, std::nullopt});
    return *this;
}

PdbBuilder& PdbBuilder::Entry(std::uint32_t offset, std::uint8_t attributes) {
    items_.push_back({attributes, std::nullopt, offset, std::nullopt});
    return *this;
}

PdbBuilder& PdbBuilder::EntryFor(std::size_t entry, std::uint8_t attributes) {
    items_.push_back({attributes, std::nullopt, 0, entry});
    return *this;
}

// The labels are entry 0, so the first row is entry 2 with lengths and entry 1 without; count
// accordingly when adding `EntryFor` to the result.
PdbBuilder PdbBuilder::Table(const std::vector<std::string>& labels,
                             const std::vector<std::string>& lengths,
                             const std::vector<std::vector<std::string>>& rows) {
    PdbBuilder builder;
    builder.Record(Labels, PdbRecord(labels));
    if (!lengths.empty()) {
        builder.Record(Lengths, PdbRecord(lengths));
    }
    for (const auto& row : rows) {
        builder.Record(Row, PdbRecord(row));
    }
    return builder;
}

// Changes no member, so a builder can be extended and built again. An `AppInfo` set to an empty
// string differs from one never set: it leaves the block out and, unless overridden, writes offset
// 0.
std::string PdbBuilder::Build() const {
    std::string appInfo;
    if (appInfo_) {
        appInfo = *appInfo_;
    } else {
        const AppInfoBlock block = BuiltInAppInfoBlock();
        appInfo.assign(reinterpret_cast<const char*>(block.data()), block.size());
    }
    // 78 header bytes and 8 per list entry: two entries end at 94, and after the two zero gap
    // bytes the block starts at 96.
    const std::size_t listEnd = 78 + 8 * items_.size();
    std::string file(listEnd + 2, '\0');
    file.replace(0, std::min<std::size_t>(name_.size(), 32), name_.substr(0, 32));
    PutBigEndian(file, 32, 0x0008, 2);
    PutBigEndian(file, 36, seconds_, 4);
    PutBigEndian(file, 40, seconds_, 4);
    PutBigEndian(
        file, 52,
        appInfoOffset_.value_or(appInfo.empty() ? 0 : static_cast<std::uint32_t>(listEnd + 2)), 4);
    // Padded with zeros and cut to exactly four bytes, so that the replacement never shifts the
    // fields behind it.
    file.replace(60, 4, (type_ + std::string(4, '\0')).substr(0, 4));
    file.replace(64, 4, "Tbx1");
    PutBigEndian(file, 76, recordCount_.value_or(static_cast<std::uint16_t>(items_.size())), 2);
    file += appInfo;
    std::vector<std::uint32_t> offsets(items_.size());
    for (std::size_t i = 0; i < items_.size(); ++i) {
        const Item& item = items_[i];
        std::uint32_t offset = item.offset;
        if (item.bytes) {
            // Taken before the append, when the file's size is still the position where this
            // record will start.
            offset = static_cast<std::uint32_t>(file.size());
            file += *item.bytes;
        } else if (item.sameAs) {
            // Offsets are filled in list order, so `sameAs` has to name an earlier entry: a later
            // one would still read 0, and an index past the list throws.
            offset = offsets.at(*item.sameAs);
        }
        offsets[i] = offset;
        PutBigEndian(file, 78 + 8 * i, offset, 4);
        file[78 + 8 * i + 4] = static_cast<char>(item.attributes);
    }
    return file;
}
