// SPDX-License-Identifier: GPL-3.0-or-later
// The registry file reader and rewriter on arbitrary text: reading must stay inside the
// text, and setting a value must read back while every other value stays as it was.
#include "sync/Registry.h"

#include <cstdint>
#include <cstdlib>
#include <string>
#include <string_view>

using namespace tabrix;

namespace {

void Require(bool condition) {
    if (!condition) {
        std::abort();
    }
}

bool SameValue(const RegistryValue* a, const RegistryValue* b) {
    if (!a || !b) {
        return a == b;
    }
    return a->type == b->type && a->text == b->text && a->dword == b->dword;
}

void CheckRewrite(std::string_view text, const RegistryContents& before,
                  const std::string& keyPath) {
    const std::string name = "Install472";
    const std::optional<std::string> after = SetRegistryDword(text, keyPath, name, 0x12345678);
    Require(after.has_value() == RegistryKeyExists(before, keyPath));
    if (!after) {
        return;
    }
    const RegistryContents contents = ParseRegistryText(*after);
    const RegistryValue* set = FindRegistryValue(contents, keyPath, name);
    Require(set && set->type == RegistryValue::Type::Dword && set->dword == 0x12345678);
    Require(contents.complete == before.complete);
    // Every other value, counted as the last line of its key and name, reads as before.
    const RegistryValue* replaced = FindRegistryValue(before, keyPath, name);
    for (const RegistryValue& value : before.values) {
        const RegistryValue* counted = FindRegistryValue(before, value.key, value.name);
        if (replaced && counted == replaced) {
            continue;
        }
        Require(SameValue(counted, FindRegistryValue(contents, value.key, value.name)));
    }
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string_view text(reinterpret_cast<const char*>(data), size);
    const RegistryContents contents = ParseRegistryText(text);
    Require(contents.wellFormedEnd <= text.size());
    Require(!contents.complete || contents.wellFormedEnd == text.size());
    for (const RegistryValue& value : contents.values) {
        Require(value.begin <= value.contentEnd && value.contentEnd <= contents.wellFormedEnd);
    }
    for (const RegistrySection& section : contents.sections) {
        Require(section.appendAt <= contents.wellFormedEnd);
    }
    if (contents.sections.empty()) {
        CheckRewrite(text, contents, "HKEY_CURRENT_USER\\Software");
        return 0;
    }
    // The key of a section, and the key above it, which may exist through it alone.
    const std::string& key = contents.sections.front().key;
    CheckRewrite(text, contents, key);
    const std::size_t slash = key.rfind('\\');
    if (slash != std::string::npos && slash > 0) {
        CheckRewrite(text, contents, key.substr(0, slash));
    }
    return 0;
}
