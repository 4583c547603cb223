// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/commands/Session.h"

namespace tabrix {

Session::Session(Platform& services) : platform(services) {
    OpenDialog.Options = ofHideReadOnly | ofPathMustExist | ofFileMustExist;
    SaveDialog.Options = ofOverwritePrompt | ofHideReadOnly | ofPathMustExist;
    OpenDialogInEx.Options = ofHideReadOnly | ofPathMustExist | ofFileMustExist;
    SaveDialogInEx.Options = ofOverwritePrompt | ofHideReadOnly | ofPathMustExist;
}

CodePage Session::PageFor(const std::string& path) const {
    const auto chosen = FilePages.find(path);
    return chosen != FilePages.end() ? chosen->second : DefaultPage;
}

} // namespace tabrix
