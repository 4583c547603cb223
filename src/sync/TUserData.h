#pragma once

#include <string>

// The handheld user directory of the desktop software, read once at start-up.
class TUserData {
public:
    TUserData();
    virtual ~TUserData();

    int UserCount() const { return 0; }
    int LastUserIndex() const { return 0; }
    std::string DesktopPath() const { return {}; }
    int UserId(int) const { return 0; }
    std::string UserName(int) const { return {}; }
    std::string UserFolder(int) const { return {}; }
};
