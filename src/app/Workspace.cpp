#include "app/Workspace.h"

#include "sync/commands/TUserData.h"

Workspace::Workspace(Platform& services) : Session(services) {}

Workspace::~Workspace() = default;
