#include "sync/TUserData.h"

TUserData::TUserData() = default;
TUserData::~TUserData() = default;
