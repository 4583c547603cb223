#include "app/Workspace.h"

#include "sync/TUserData.h"

Workspace::Workspace(Platform& services) : platform(services), AppInfo(BuiltInAppInfoBlock()) {
    OpenDialog.Options = ofHideReadOnly | ofPathMustExist | ofFileMustExist;
    SaveDialog.Options = ofOverwritePrompt | ofHideReadOnly | ofPathMustExist;
    OpenDialogInEx.Options = ofHideReadOnly | ofPathMustExist | ofFileMustExist;
    SaveDialogInEx.Options = ofOverwritePrompt | ofHideReadOnly | ofPathMustExist;
}

Workspace::~Workspace() = default;
