// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <cstddef>
#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>

struct zip;

namespace tabrix {

// Reading the parts of a zip archive (an .ods or .xlsx) held in memory, bounded whatever the
// archive says of itself: a part is read in pieces and refused once it grows past the limit
// it is read with, so that a zip bomb (a tiny file expanding to gigabytes) costs neither the
// memory nor the time of its declared size. Damage (a truncated file, a wrong checksum)
// ends the read with a reason.
class ZipArchive {
  public:
    // At most this many parts; an archive of more is refused.
    static constexpr std::int64_t MaxEntries = 10000;

    // Opens the archive in `bytes`; nothing, with `problem` set, when they are no complete
    // zip archive.
    static std::optional<ZipArchive> Open(std::string bytes, std::string& problem);

    ZipArchive(ZipArchive&&) noexcept;
    ZipArchive& operator=(ZipArchive&&) noexcept;
    ~ZipArchive();

    bool Has(const std::string& name) const;

    enum class Read { Done, Missing, TooLarge, Damaged, Stopped };
    // Hands the part's bytes to `piece` as they are inflated, at most `limit` of them in all
    // (TooLarge past that). `piece` returns false to stop (Stopped).
    Read Stream(const std::string& name, std::uint64_t limit,
                const std::function<bool(std::string_view)>& piece) const;
    // The whole part, when it is at most `limit` bytes.
    Read ReadAll(const std::string& name, std::uint64_t limit, std::string& bytes) const;

  private:
    ZipArchive() = default;
    struct Data;
    std::unique_ptr<Data> data_;
};

} // namespace tabrix
