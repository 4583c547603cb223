// SPDX-License-Identifier: GPL-3.0-or-later
#include "sync/hotsync/PdbImage.h"

#include "sync/hotsync/DlpMessages.h"

#include <algorithm>

namespace tabrix {

// Writes offsets before the data they point to, so `at` runs ahead of `out` and sizes must be
// added in the order the parts are appended later. The resource bit in the attributes picks which
// list is written; the other list is ignored. ParsePdb reads the same layout back.
std::string EncodePdb(const PdbDatabase& database) {
    const bool resource = database.Resource();
    const std::size_t count = resource ? database.resources.size() : database.records.size();
    const std::size_t entrySize = resource ? 10 : 8;
    std::string out;
    // Cut to 31 bytes and padded to 32, so the field ends in a NUL even for the longest name.
    std::string name = database.name.substr(0, 31);
    name.resize(32, '\0');
    out += name;
    AppendU16(out, database.attributes);
    AppendU16(out, database.version);
    AppendU32(out, database.created);
    AppendU32(out, database.modified);
    AppendU32(out, database.backedUp);
    AppendU32(out, database.modificationNumber);
    // The first byte after the entries and the two zero bytes. Two records give 78 + 16 + 2 = 96;
    // with 20 bytes of application info, the sort info then starts at 116.
    std::uint32_t at = static_cast<std::uint32_t>(PdbHeaderSize + entrySize * count + 2);
    // Offset 0 stands for "no block", which is how ParsePdb tells a missing block from a present
    // one.
    const std::uint32_t appInfoAt = database.appInfo.empty() ? 0 : at;
    at += static_cast<std::uint32_t>(database.appInfo.size());
    const std::uint32_t sortInfoAt = database.sortInfo.empty() ? 0 : at;
    at += static_cast<std::uint32_t>(database.sortInfo.size());
    AppendU32(out, appInfoAt);
    AppendU32(out, sortInfoAt);
    // Padding before the cut makes the field exactly four bytes for a shorter or longer type,
    // keeping the later header fields in place.
    out += (database.type + "    ").substr(0, 4);
    out += (database.creator + "    ").substr(0, 4);
    AppendU32(out, database.uniqueIdSeed);
    // Four zero bytes at offset 72. ParsePdb passes over them and reads the count at 76.
    AppendU32(out, 0);
    AppendU16(out, static_cast<std::uint16_t>(count));
    std::size_t dataSize = 0;
    if (resource) {
        for (const PdbResource& item : database.resources) {
            out += (item.type + "    ").substr(0, 4);
            AppendU16(out, item.id);
            AppendU32(out, at);
            at += static_cast<std::uint32_t>(item.data.size());
            dataSize += item.data.size();
        }
    } else {
        for (const PdbRecord& item : database.records) {
            AppendU32(out, at);
            AppendU8(out, item.attributes);
            // The 24-bit id is split into its high byte and low 16 bits: 0x012345 is written as
            // 0x01, then 0x2345.
            AppendU8(out, static_cast<std::uint8_t>(item.uniqueId >> 16));
            AppendU16(out, static_cast<std::uint16_t>(item.uniqueId & 0xFFFF));
            at += static_cast<std::uint32_t>(item.data.size());
            dataSize += item.data.size();
        }
    }
    out.reserve(out.size() + 2 + database.appInfo.size() + database.sortInfo.size() + dataSize);
    // These are the 2 bytes counted in the first value of `at`; without them each stored offset
    // would point two bytes too far.
    out.append(2, '\0');
    out += database.appInfo;
    out += database.sortInfo;
    if (resource) {
        for (const PdbResource& item : database.resources) {
            out += item.data;
        }
    } else {
        for (const PdbRecord& item : database.records) {
            out += item.data;
        }
    }
    return out;
}

std::optional<PdbDatabase> ParsePdb(std::string_view bytes, std::string& problem) {
    if (bytes.size() < PdbHeaderSize) {
        problem = "the file is shorter than a database header";
        return std::nullopt;
    }
    PdbDatabase database;
    // With no NUL in the field, find gives npos and the minimum keeps 31 bytes.
    const std::string_view nameField = bytes.substr(0, 32);
    database.name =
        std::string(nameField.substr(0, std::min<std::size_t>(nameField.find('\0'), 31)));
    database.attributes = U16At(bytes, 32);
    database.version = U16At(bytes, 34);
    database.created = U32At(bytes, 36);
    database.modified = U32At(bytes, 40);
    database.backedUp = U32At(bytes, 44);
    database.modificationNumber = U32At(bytes, 48);
    const std::uint32_t appInfoAt = U32At(bytes, 52);
    const std::uint32_t sortInfoAt = U32At(bytes, 56);
    database.type = std::string(bytes.substr(60, 4));
    database.creator = std::string(bytes.substr(64, 4));
    database.uniqueIdSeed = U32At(bytes, 68);
    const std::size_t count = U16At(bytes, 76);
    // Depends on the attributes read above: the bit decides the entry size and layout.
    const bool resource = database.Resource();
    const std::size_t entrySize = resource ? 10 : 8;
    // The size check above keeps this subtraction from wrapping. A 100-byte file leaves 22 bytes:
    // room for two 8-byte record entries, not three.
    if (count * entrySize > bytes.size() - PdbHeaderSize) {
        problem = "the record list runs past the end of the file";
        return std::nullopt;
    }
    // Every part starts where the previous one ends, in file order: blocks, then data.
    std::vector<std::size_t> starts;
    if (appInfoAt != 0) {
        starts.push_back(appInfoAt);
    }
    if (sortInfoAt != 0) {
        starts.push_back(sortInfoAt);
    }
    const std::size_t firstEntry = starts.size();
    for (std::size_t i = 0; i < count; ++i) {
        const std::size_t at = PdbHeaderSize + i * entrySize;
        // A resource entry holds type (4 bytes) and id (2) before its offset; a record entry
        // begins with the offset.
        starts.push_back(U32At(bytes, at + (resource ? 6 : 0)));
    }
    const std::size_t listEnd = PdbHeaderSize + count * entrySize;
    for (std::size_t i = 0; i < starts.size(); ++i) {
        // Equal starts are allowed and give an empty part, as does a start at the very end of the
        // file. The rising order keeps the lengths in `part` from wrapping.
        if (starts[i] < listEnd || starts[i] > bytes.size() ||
            (i > 0 && starts[i] < starts[i - 1])) {
            problem = "a record or block lies outside the file or before the one it follows";
            return std::nullopt;
        }
    }
    // No length is stored, so a part runs to the next start and the last one to the end of the
    // file. Starts 96, 116 and 150 in a 180-byte file give 20, 34 and 30 bytes.
    auto part = [&](std::size_t i) {
        const std::size_t end = i + 1 < starts.size() ? starts[i + 1] : bytes.size();
        return std::string(bytes.substr(starts[i], end - starts[i]));
    };
    std::size_t next = 0;
    if (appInfoAt != 0) {
        database.appInfo = part(next++);
    }
    if (sortInfoAt != 0) {
        database.sortInfo = part(next++);
    }
    for (std::size_t i = 0; i < count; ++i) {
        const std::size_t at = PdbHeaderSize + i * entrySize;
        if (resource) {
            database.resources.push_back(
                {std::string(bytes.substr(at, 4)), U16At(bytes, at + 4), part(firstEntry + i)});
        } else {
            // The attribute byte is the top byte of this word; the mask drops it and leaves the
            // 24-bit id.
            const std::uint32_t idBytes = U32At(bytes, at + 4);
            database.records.push_back({static_cast<std::uint8_t>(bytes[at + 4]),
                                        idBytes & 0xFFFFFF, part(firstEntry + i)});
        }
    }
    return database;
}

} // namespace tabrix
