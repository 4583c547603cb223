// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/Paths.h"

#include <climits>
#include <cstdlib>
#include <memory>

namespace tabrix {

namespace {

// Where the extension begins, dot included, or the path's length when there is none, so that both
// callers can cut there unchecked. In "a.b/c" the last dot comes before the last slash and belongs
// to the folder, so the result is 5.
std::size_t ExtensionStart(std::string_view path) {
    const std::size_t slash = path.rfind('/');
    const std::size_t dot = path.rfind('.');
    if (dot == std::string_view::npos || (slash != std::string_view::npos && dot < slash)) {
        return path.size();
    }
    return dot;
}

} // namespace

// `extension` brings its own dot: "x/t.tab" with ".bak" gives "x/t.bak". A path without an
// extension gets it appended, and an empty one just removes the old.
std::string ChangeFileExt(std::string_view path, std::string_view extension) {
    std::string result(path.substr(0, ExtensionStart(path)));
    result += extension;
    return result;
}

std::string ExtractFileName(std::string_view path) {
    const std::size_t slash = path.rfind('/');
    // A path ending in a slash gives an empty name.
    return std::string(slash == std::string_view::npos ? path : path.substr(slash + 1));
}

std::string ExtractFileDir(std::string_view path) {
    const std::size_t slash = path.rfind('/');
    if (slash == std::string_view::npos) {
        return {};
    }
    // The root keeps its slash: "/a" gives "/", while "b/a" gives "b". An empty result therefore
    // means that the path has no slash.
    return std::string(path.substr(0, slash == 0 ? 1 : slash));
}

std::string ExtractFileExt(std::string_view path) {
    return std::string(path.substr(ExtensionStart(path)));
}

namespace {

// An environment variable holding an absolute path; an empty or relative value counts as
// unset, as the XDG rules say.
const char* AbsolutePathVariable(const char* name) {
    const char* value = std::getenv(name);
    return value && value[0] == '/' ? value : nullptr;
}

} // namespace

std::string ConfigFolder() {
    std::string base;
    if (const char* xdg = AbsolutePathVariable("XDG_CONFIG_HOME")) {
        base = xdg;
    } else {
        const char* home = AbsolutePathVariable("HOME");
        // With neither variable usable the folder is relative to the working directory;
        // ConfigFolderKnown tells callers when that is the case.
        base = std::string(home ? home : ".") + "/.config";
    }
    return base + "/Tabrix-PC";
}

bool ConfigFolderKnown() {
    return AbsolutePathVariable("XDG_CONFIG_HOME") || AbsolutePathVariable("HOME");
}

bool PathResolvesInside(const std::string& path, const std::string& folder) {
    // realpath follows links and removes "..", so the comparison is between real places. It needs
    // both paths to exist; if either cannot be resolved, the answer is false.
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
    // The closing slash makes the match end at a whole folder name: "/a/bc" is not inside "/a/b".
    // The root folder already ends in one, and a second would match nothing.
    if (prefix.back() != '/') {
        prefix += '/';
    }
    return inner.starts_with(prefix);
}

} // namespace tabrix
