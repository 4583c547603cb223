// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/commands/Session.h"

#include <algorithm>
#include <filesystem>
#include <system_error>

namespace tabrix {

// Holds what a session keeps between commands: the options of its file dialogs and the code pages
// chosen per file. PageFor and RememberPage both turn the path into a FileKey first, so a choice
// made under one spelling of a path is found under another. The list runs from the latest choice
// to the oldest.
Session::Session(Platform& services) : platform(services) {
    OpenDialog.Options = ofHideReadOnly | ofPathMustExist | ofFileMustExist;
    SaveDialog.Options = ofOverwritePrompt | ofHideReadOnly | ofPathMustExist;
    OpenDialogInEx.Options = ofHideReadOnly | ofPathMustExist | ofFileMustExist;
    SaveDialogInEx.Options = ofOverwritePrompt | ofHideReadOnly | ofPathMustExist;
}

namespace {

// One file, however it was named: relative to the working folder or not, with "." or "..".
std::string FileKey(const std::string& path) {
    std::error_code error;
    const std::filesystem::path absolute = std::filesystem::absolute(path, error);
    // Works on the text of the path, so links are not followed; when no absolute path can be
    // formed, the path as given is the key.
    return error ? path : absolute.lexically_normal().string();
}

} // namespace

CodePage Session::PageFor(const std::string& path) const {
    const std::string key = FileKey(path);
    const auto chosen = std::find_if(FilePages.begin(), FilePages.end(),
                                     [&key](const auto& entry) { return entry.first == key; });
    return chosen != FilePages.end() ? chosen->second : DefaultPage;
}

void Session::RememberPage(const std::string& path, CodePage page) {
    const std::string key = FileKey(path);
    // Dropping the earlier entry first keeps one entry per key and moves a repeated choice to the
    // front. With 100 other files listed, the insertion makes 101 and the last is cut.
    std::erase_if(FilePages, [&key](const auto& entry) { return entry.first == key; });
    FilePages.insert(FilePages.begin(), {key, page});
    if (FilePages.size() > MaxFilePages) {
        FilePages.resize(MaxFilePages);
    }
}

} // namespace tabrix
