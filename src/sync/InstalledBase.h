// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "dbfile/AppInfoBlock.h"
#include "platform/CodePage.h"
#include "platform/TDateTime.h"
#include "sync/JPilot.h"
#include "table/TStringGrid.h"

#include <optional>
#include <string>
#include <string_view>

namespace tabrix {

// Keeps the table just installed as the base of the next merge of the handheld's changes
// (see InstalledBaseFolder): written through the safe writer, replacing the previous base of
// the same name, never writing through a link. Nothing when it was kept, or when the
// environment names no folder for it (see InstalledBaseFolder); otherwise why not
// (Windows-1252, for a message): the install itself stands either way. The base it replaces
// becomes the first of the earlier bases (see EarlierBasePath), the oldest of which goes.
// `page` is the page of the table's texts, which the save cuts a long cell in as the copy
// installed was cut.
std::optional<std::string> KeepInstalledBase(const HandheldEnvironment& env,
                                             const TStringGrid& grid, std::string_view name,
                                             TDateTime date, const AppInfoBlock& appInfo,
                                             CodePage page = {});

} // namespace tabrix
