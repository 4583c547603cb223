// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace tabrix {

// The per-user registry (HKEY_CURRENT_USER) of the handheld desktop software, kept in one
// text file in the registry export format:
//
//   REGEDIT4                      (or "Windows Registry Editor Version 5.00")
//   [HKEY_CURRENT_USER\Software\Some Vendor\Some Key]
//   "Name"="text with \\ and \" escaped"
//   "Other"=dword:00000001
//
// Key paths and value names compare without regard to ASCII letter case. A file is read
// line by line up to its first line that does not fit the format; whatever stands before
// that line counts, whatever follows it is ignored (and kept when the file is rewritten).

// The root every key path of the file has to start with.
inline constexpr std::string_view CurrentUserRoot = "HKEY_CURRENT_USER";

struct RegistryValue {
    enum class Type { String, Dword, Other }; // Other: the hex forms, kept but never read
    std::string key;                          // the key path as the section line wrote it
    std::string name;                         // "" for the default value "@"
    Type type = Type::Other;
    std::string text;           // Type::String
    std::uint32_t dword = 0;    // Type::Dword
    std::size_t begin = 0;      // where the value's first line starts in the file
    std::size_t contentEnd = 0; // where its last line ends, before the line break
};

struct RegistrySection {
    std::string key;
    std::size_t appendAt = 0; // after the key line or the section's last value line
};

// What a registry file says, as far as it is well-formed.
struct RegistryContents {
    std::vector<RegistrySection> sections; // in file order; a key may have several
    std::vector<RegistryValue> values;     // in file order; the last one of a name counts
    std::size_t wellFormedEnd = 0;         // where the first line that does not fit starts
    bool complete = false;                 // every line fits
};

RegistryContents ParseRegistryText(std::string_view text);

// True when the key, or any key below it, has a section line.
bool RegistryKeyExists(const RegistryContents& contents, std::string_view keyPath);

// The value that counts for `name` under the key, or null.
const RegistryValue* FindRegistryValue(const RegistryContents& contents, std::string_view keyPath,
                                       std::string_view name);

// The file text with the value set to a REG_DWORD, everything else kept byte for byte; an
// existing value of the name is replaced in place. Nothing when the key does not exist.
std::optional<std::string> SetRegistryDword(std::string_view text, std::string_view keyPath,
                                            std::string_view name, std::uint32_t value);

// An open key. Dropping the object closes it; it holds no resource.
class RegistryKey {
  public:
    const std::string& Path() const { return path_; }

  private:
    friend class Registry;
    explicit RegistryKey(std::string path) : path_(std::move(path)) {}
    std::string path_;
};

// The registry file, read afresh by every operation, as the live registry would be.
class Registry {
  public:
    explicit Registry(std::string filePath) : filePath_(std::move(filePath)) {}

    // ConfigFolder() + "/registry.reg".
    static std::string DefaultFile();
    const std::string& FilePath() const { return filePath_; }

    // Opens `subKey` ("A\B", backslash-separated) below `parent`, or below
    // HKEY_CURRENT_USER when there is no parent. No file means no key.
    std::optional<RegistryKey> OpenKey(std::string_view subKey,
                                       const RegistryKey* parent = nullptr) const;

    // Reads a string value into a buffer of `bufferSize` bytes. Fails, leaving `value`
    // alone, when the value is missing, is not a string, or does not fit with its
    // terminating NUL. The text ends at its first NUL byte.
    bool QueryString(const RegistryKey& key, std::string_view name, std::size_t bufferSize,
                     std::string& value) const;

    // Sets a REG_DWORD value: the file is rewritten through a temporary file and a rename,
    // so that a failure leaves the old file whole.
    bool SetDword(const RegistryKey& key, std::string_view name, std::uint32_t value) const;

  private:
    std::optional<std::string> ReadText() const;
    std::string filePath_;
};

} // namespace tabrix
