// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace tabrix {

// A whole Palm database (.pdb records or .prc resources) as bytes in memory: what a HotSync
// fetches from the handheld and what it installs there. A Tabrix table is one of them; this
// layer knows only the container, not the table inside.

struct PdbRecord {
    std::uint8_t attributes = 0; // the entry's byte: flags and category (see DlpFlagsFromEntry)
    std::uint32_t uniqueId = 0;  // 24 bits
    std::string data;
};

struct PdbResource {
    std::string type; // 4 bytes
    std::uint16_t id = 0;
    std::string data;
};

struct PdbDatabase {
    std::string name; // at most 31 bytes, no NUL
    std::uint16_t attributes = 0;
    std::uint16_t version = 0;
    std::uint32_t created = 0, modified = 0, backedUp = 0; // header seconds (see HeaderEpoch)
    std::uint32_t modificationNumber = 0;
    std::string type = std::string(4, ' '), creator = std::string(4, ' ');
    std::uint32_t uniqueIdSeed = 0;
    std::string appInfo, sortInfo; // empty: no block
    std::vector<PdbRecord> records;
    std::vector<PdbResource> resources;

    bool Resource() const { return (attributes & 0x0001) != 0; }
};

inline constexpr std::size_t PdbHeaderSize = 78;
// The largest record or block that a classic DLP call carries (16-bit sizes).
inline constexpr std::size_t MaxDlpChunk = 0xFFFF;

// The file: header, entries, two zero bytes, application info, sort info, then the data in
// entry order.
std::string EncodePdb(const PdbDatabase& database);

// Reads a file image; nothing, with `problem` set, when an entry or block lies outside the
// image or before the one that precedes it.
std::optional<PdbDatabase> ParsePdb(std::string_view bytes, std::string& problem);

} // namespace tabrix
