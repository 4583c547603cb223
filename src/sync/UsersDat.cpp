// SPDX-License-Identifier: GPL-3.0-or-later
#include "sync/UsersDat.h"

namespace tabrix {

namespace {

// Reads forward through the file; every read is checked against its end.
class ByteReader {
  public:
    explicit ByteReader(std::string_view bytes) : bytes_(bytes) {}

    bool Has(std::size_t offset, std::size_t count) const {
        return offset <= bytes_.size() && count <= bytes_.size() - offset;
    }
    unsigned char At(std::size_t offset) const {
        return static_cast<unsigned char>(bytes_[offset]);
    }
    // A fixed-size text field: cut to its room, and ending at the first NUL as the
    // zero-terminated field it is read into would.
    std::string Text(std::size_t offset, std::size_t length) const {
        std::string_view text = bytes_.substr(offset, length);
        text = text.substr(0, MaxUserTextLength);
        return std::string(text.substr(0, text.find('\0')));
    }

  private:
    std::string_view bytes_;
};

constexpr std::size_t FirstEntry = 13;

} // namespace

std::optional<UsersDirectory> ParseUsersDat(std::string_view bytes, std::string_view lastUserName) {
    const ByteReader file(bytes);
    if (!file.Has(0, 1)) {
        return std::nullopt;
    }
    const unsigned count = file.At(0);
    UsersDirectory directory;
    directory.Users.reserve(count);
    std::size_t entry = FirstEntry;
    for (unsigned i = 0; i < count; ++i) {
        if (!file.Has(entry, 5)) {
            return std::nullopt;
        }
        TUserRecord user;
        user.Id = static_cast<std::uint16_t>(file.At(entry) | file.At(entry + 1) << 8);
        const std::size_t nameLength = file.At(entry + 4);
        const std::size_t nameAt = entry + 5;
        // The name, the folder's length byte and the folder's first byte onwards.
        if (!file.Has(nameAt, nameLength + 1)) {
            return std::nullopt;
        }
        user.Name = file.Text(nameAt, nameLength);
        if (user.Name == lastUserName) {
            directory.LastIndex = static_cast<int>(i);
        }
        const std::size_t folderLength = file.At(nameAt + nameLength);
        const std::size_t folderAt = nameAt + nameLength + 1;
        // The folder and the one byte after it, which is read although nothing uses it.
        if (!file.Has(folderAt, folderLength + 1)) {
            return std::nullopt;
        }
        user.Folder = file.Text(folderAt, folderLength);
        directory.Users.push_back(std::move(user));

        if (i + 1 < count) {
            // The byte after a 01 is taken with it, so 01 01 80 does not end the scan.
            std::size_t pos = folderAt + folderLength + 1;
            for (;;) {
                if (!file.Has(pos, 1)) {
                    return std::nullopt;
                }
                if (file.At(pos++) != 0x01) {
                    continue;
                }
                if (!file.Has(pos, 1)) {
                    return std::nullopt;
                }
                if (file.At(pos++) == 0x80) {
                    break;
                }
            }
            entry = pos;
        }
    }
    return directory;
}

} // namespace tabrix
