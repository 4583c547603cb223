// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/CodePageSettings.h"

#include "app/SettingsFile.h"

#include <vector>

namespace tabrix {

namespace {

constexpr const char* Section = "Code pages";

std::string FileKey(std::size_t index) {
    return "File" + std::to_string(index + 1);
}

} // namespace

void LoadCodePages(Session& session, const std::string& iniPath) {
    if (const auto page = CodePage::Named(ReadProfileString(iniPath, Section, "Default"))) {
        session.DefaultPage = *page;
        session.DefaultPageChosen = true;
    }
    std::vector<std::pair<std::string, CodePage>> pages;
    for (std::size_t i = 0; i < Session::MaxFilePages; ++i) {
        const std::string value = ReadProfileString(iniPath, Section, FileKey(i));
        const std::size_t space = value.find(' ');
        if (space == std::string::npos) {
            break;
        }
        if (const auto page = CodePage::Named(value.substr(0, space))) {
            pages.emplace_back(value.substr(space + 1), *page);
        }
    }
    session.FilePages = std::move(pages);
}

bool SaveCodePages(const Session& session, const std::string& iniPath) {
    std::vector<ProfileEntry> entries{
        {"Default", session.DefaultPageChosen ? std::string(session.DefaultPage.Name()) : ""}};
    std::size_t written = 0;
    for (const auto& [path, page] : session.FilePages) {
        // A path no line of the file can hold (a line break in a Linux file name, or longer
        // than a value is read) is not remembered.
        const std::string value = std::string(page.Name()) + " " + path;
        if (value.find_first_of(std::string_view("\r\n\0", 3)) != std::string::npos ||
            value.size() > ProfileValueLimit) {
            continue;
        }
        entries.push_back({FileKey(written++), value});
    }
    // An entry after the last keeps an older, longer list from living on.
    entries.push_back({FileKey(written), ""});
    return !WriteProfileStrings(iniPath, Section, entries);
}

bool ChooseCodePage(Session& session, CodePage page, const std::string& iniPath) {
    session.document.SetPage(page);
    if (session.document.FileName().empty() || session.document.FileNameOnly()) {
        return true; // no file yet to remember it for
    }
    session.RememberPage(session.document.FileName(), page);
    return SaveCodePages(session, iniPath);
}

bool ChooseDefaultCodePage(Session& session, CodePage page, const std::string& iniPath) {
    session.DefaultPage = page;
    session.DefaultPageChosen = true;
    return SaveCodePages(session, iniPath);
}

} // namespace tabrix
