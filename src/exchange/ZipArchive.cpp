// SPDX-License-Identifier: GPL-3.0-or-later
#include "exchange/ZipArchive.h"

#include <zip.h>

#include <vector>

namespace tabrix {

// Opens a zip archive from bytes in memory through libzip and hands out its parts in pieces.
// Open() moves the bytes into a Data object on the heap, whose address stays the same when the
// ZipArchive is moved, so libzip's pointer into them remains valid. Has() and Stream() look parts
// up by name, and ReadAll() is Stream() with a callback that gathers the pieces.
struct ZipArchive::Data {
    std::string bytes; // the archive; libzip reads it in place
    zip_t* zip = nullptr;
    // The body runs before the members are destroyed, so libzip lets go of the archive while
    // `bytes` still exists. Discarding closes it without writing.
    ~Data() {
        if (zip) {
            zip_discard(zip);
        }
    }
};

// Defaulted here and not in the header, because unique_ptr needs the complete Data to delete it.
ZipArchive::ZipArchive(ZipArchive&&) noexcept = default;
ZipArchive& ZipArchive::operator=(ZipArchive&&) noexcept = default;
ZipArchive::~ZipArchive() = default;

std::optional<ZipArchive> ZipArchive::Open(std::string bytes, std::string& problem) {
    ZipArchive archive;
    archive.data_ = std::make_unique<Data>();
    archive.data_->bytes = std::move(bytes);
    const std::string& held = archive.data_->bytes;
    zip_error_t error;
    zip_error_init(&error);
    // The 0 leaves the buffer's ownership with `held`: libzip neither copies nor frees it.
    zip_source_t* source = zip_source_buffer_create(held.data(), held.size(), 0, &error);
    if (!source) {
        problem = "it cannot be read as a zip archive";
        zip_error_fini(&error);
        return std::nullopt;
    }
    archive.data_->zip = zip_open_from_source(source, ZIP_RDONLY | ZIP_CHECKCONS, &error);
    if (!archive.data_->zip) {
        // Only a successful open takes over the source, so after a failure it must be freed here.
        zip_source_free(source);
        const int code = zip_error_code_zip(&error);
        problem = code == ZIP_ER_NOZIP || code == ZIP_ER_INCONS
                      ? "it is truncated or damaged: its zip archive is not complete"
                      : std::string("its zip archive cannot be read (") +
                            zip_error_strerror(&error) + ")";
        zip_error_fini(&error);
        return std::nullopt;
    }
    zip_error_fini(&error);
    // Exactly 10000 entries still pass. On refusal the destructor of `archive` closes what was
    // opened.
    if (zip_get_num_entries(archive.data_->zip, 0) > MaxEntries) {
        problem = "its zip archive holds more than " + std::to_string(MaxEntries) + " parts";
        return std::nullopt;
    }
    return archive;
}

bool ZipArchive::Has(const std::string& name) const {
    return zip_name_locate(data_->zip, name.c_str(), 0) >= 0;
}

ZipArchive::Read ZipArchive::Stream(const std::string& name, std::uint64_t limit,
                                    const std::function<bool(std::string_view)>& piece) const {
    const zip_int64_t index = zip_name_locate(data_->zip, name.c_str(), 0);
    if (index < 0) {
        return Read::Missing;
    }
    zip_file_t* file = zip_fopen_index(data_->zip, static_cast<zip_uint64_t>(index), 0);
    if (!file) {
        return Read::Damaged;
    }
    std::vector<char> buffer(std::size_t{1} << 16);
    std::uint64_t total = 0;
    Read result = Read::Done;
    for (;;) {
        const zip_int64_t got = zip_fread(file, buffer.data(), buffer.size());
        if (got < 0) {
            result = Read::Damaged; // a wrong checksum, a cut stream
            break;
        }
        if (got == 0) {
            break;
        }
        total += static_cast<std::uint64_t>(got);
        // Counts what was really inflated and checks before handing it on, so `piece` never gets
        // more than `limit` bytes. A part of exactly `limit` bytes passes.
        if (total > limit) {
            result = Read::TooLarge;
            break;
        }
        if (!piece({buffer.data(), static_cast<std::size_t>(got)})) {
            result = Read::Stopped;
            break;
        }
    }
    zip_fclose(file);
    return result;
}

// Unless the result is Done, `bytes` may hold the beginning of the part, because pieces are
// appended before a later one fails.
ZipArchive::Read ZipArchive::ReadAll(const std::string& name, std::uint64_t limit,
                                     std::string& bytes) const {
    bytes.clear();
    return Stream(name, limit, [&bytes](std::string_view piece) {
        bytes += piece;
        return true;
    });
}

} // namespace tabrix
