// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/Paths.h"

#include <climits>
#include <cstdlib>
#include <memory>

namespace tabrix {

namespace {

std::size_t ExtensionStart(std::string_view path) {
    const std::size_t slash = path.rfind('/');
    const std::size_t dot = path.rfind('.');
    if (dot == std::string_view::npos || (slash != std::string_view::npos && dot < slash)) {
        return path.size();
    }
    return dot;
}

} // namespace

std::string ChangeFileExt(std::string_view path, std::string_view extension) {
    std::string result(path.substr(0, ExtensionStart(path)));
    result += extension;
    return result;
}

std::string ExtractFileName(std::string_view path) {
    const std::size_t slash = path.rfind('/');
    return std::string(slash == std::string_view::npos ? path : path.substr(slash + 1));
}

std::string ExtractFileDir(std::string_view path) {
    const std::size_t slash = path.rfind('/');
    if (slash == std::string_view::npos) {
        return {};
    }
    return std::string(path.substr(0, slash == 0 ? 1 : slash));
}

std::string ExtractFileExt(std::string_view path) {
    return std::string(path.substr(ExtensionStart(path)));
}

std::string ConfigFolder() {
    const char* xdg = std::getenv("XDG_CONFIG_HOME");
    std::string base;
    if (xdg && *xdg) {
        base = xdg;
    } else {
        const char* home = std::getenv("HOME");
        base = std::string(home ? home : ".") + "/.config";
    }
    return base + "/Tabrix-PC";
}

bool PathResolvesInside(const std::string& path, const std::string& folder) {
    const std::unique_ptr<char, decltype(&std::free)> resolved(::realpath(path.c_str(), nullptr),
                                                               &std::free);
    const std::unique_ptr<char, decltype(&std::free)> root(::realpath(folder.c_str(), nullptr),
                                                           &std::free);
    if (!resolved || !root) {
        return false;
    }
    const std::string_view inner = resolved.get();
    std::string prefix = root.get();
    if (inner == prefix) {
        return true;
    }
    if (prefix.back() != '/') {
        prefix += '/';
    }
    return inner.starts_with(prefix);
}

} // namespace tabrix
