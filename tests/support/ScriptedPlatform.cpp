// SPDX-License-Identifier: GPL-3.0-or-later
#include "support/ScriptedPlatform.h"

#include "table/DateTime.h"

#include <cstdio>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <stdexcept>
#include <unistd.h>

using namespace tabrix;

// Plays the user for the code under test: each message box or file dialog is recorded first, then
// answered from the front of its queue, with a fixed answer once the queue is empty.
// ShowWithDetails and Ask go through Show, so they draw on the same queue. The free functions and
// TempFolder move tables and file bytes in and out for comparison.
int ScriptedPlatform::Show(std::string_view text, std::string_view caption, unsigned flags,
                           MessageOwner owner) {
    messages.push_back({std::string(text), std::string(caption), flags, owner, {}});
    if (!answers.empty()) {
        const int answer = answers.front();
        answers.pop_front();
        return answer;
    }
    // MB_YESNO is tested as a bit. MB_YESNOCANCEL lacks it, so such a box falls back to IDOK,
    // which Ask then turns into IDYES.
    return (flags & MB_YESNO) ? IDYES : IDOK;
}

void ScriptedPlatform::ShowWithDetails(std::string_view text, std::string_view caption,
                                       unsigned flags, std::string_view details) {
    // This takes a queued answer too and drops it, so a script must count this box.
    Show(text, caption, flags, MessageOwner::Application);
    messages.back().details = std::string(details);
}

int ScriptedPlatform::Ask(std::string_view text, std::string_view caption, unsigned flags,
                          std::string_view yes, std::string_view no) {
    // The low four bits hold the button set and are replaced; the icon and other flags stay, so
    // 0x24 becomes 0x23.
    const int answer =
        Show(text, caption, (flags & ~0x0Fu) | MB_YESNOCANCEL, MessageOwner::Application);
    messages.back().details = std::string(yes) + "|" + std::string(no);
    return answer == IDOK ? IDYES : answer;
}

std::vector<std::string> ScriptedPlatform::MessageTexts() const {
    std::vector<std::string> texts;
    for (const Message& message : messages) {
        texts.push_back(message.text);
    }
    return texts;
}

bool ScriptedPlatform::Execute(FileDialogKind kind, FileDialogState& dialog) {
    dialogsShown.push_back({kind, dialog});
    if (dialogAnswers.empty()) {
        return false;
    }
    DialogAnswer answer = dialogAnswers.front();
    dialogAnswers.pop_front();
    // An empty path uses up its entry, so a script can cancel one dialog and accept the next.
    if (answer.path.empty()) {
        return false;
    }
    dialog.FileName = answer.path;
    if (answer.filterIndex > 0) {
        dialog.FilterIndex = answer.filterIndex;
    }
    return true;
}

void ScriptedPlatform::SetHourglass(bool on) {
    // Only real changes count: on, on, off from the initial state gives 2.
    if (on != hourglass) {
        ++hourglassChanges;
    }
    hourglass = on;
}

std::string ScriptedPlatform::FormatShortDate(TDateTime date) const {
    const DateTimeParts p = DecodeDateTime(date);
    char text[80];
    // The arguments are positional, so a test's own format must take year, month and day in this
    // order; text beyond 79 characters is cut.
    std::snprintf(text, sizeof text, shortDateFormat, p.Year, p.Month, p.Day);
    return text;
}

void FillTable(Workspace& ws, const std::vector<std::vector<std::string>>& rows) {
    TStringGrid& grid = ws.document.Grid();
    std::size_t fields = 0;
    for (const auto& row : rows) {
        // The longest row sets the width: rows of two and three texts give four columns, number
        // column included.
        fields = std::max(fields, row.size());
    }
    grid.SetColCount(static_cast<int>(fields) + 1);
    grid.SetRowCount(static_cast<int>(rows.size()));
    grid.SetColWidth(0, NumberColumnWidth);
    for (std::size_t r = 0; r < rows.size(); ++r) {
        // Starts the row empty, so a cell that a short row doesn't fill can't keep text from an
        // earlier table.
        grid.ReplaceRow(static_cast<int>(r), PackedRow{});
        for (std::size_t c = 0; c < rows[r].size(); ++c) {
            grid.SetCell(static_cast<int>(c) + 1, static_cast<int>(r), rows[r][c]);
        }
    }
    for (std::size_t c = 1; c <= fields; ++c) {
        grid.SetColWidth(static_cast<int>(c), NewFieldWidth);
    }
}

std::vector<std::vector<std::string>> TableCells(const Workspace& ws) {
    const TStringGrid& grid = ws.document.Grid();
    // Each result row gets ColCount - 1 texts, so a short row given to FillTable comes back
    // longer.
    std::vector<std::vector<std::string>> cells(grid.RowCount());
    for (int r = 0; r < grid.RowCount(); ++r) {
        for (int c = 1; c < grid.ColCount(); ++c) {
            cells[r].emplace_back(grid.Cell(c, r));
        }
    }
    return cells;
}

TempFolder::TempFolder() {
    // mkdtemp replaces the X's in this very string, so it must be writable, and `path_` is taken
    // from it only afterwards.
    std::string pattern = (std::filesystem::temp_directory_path() / "tabrix-test-XXXXXX").string();
    if (!mkdtemp(pattern.data())) {
        throw std::runtime_error("cannot create a temporary folder");
    }
    path_ = pattern;
}

TempFolder::~TempFolder() {
    // With an error code, remove_all reports a failure here instead of throwing out of the
    // destructor, which would end the program.
    std::error_code ignored;
    std::filesystem::remove_all(path_, ignored);
}

std::string ReadFileBytes(const std::string& path) {
    // A file that can't be opened reads as an empty string, the same as an empty file.
    std::ifstream in(path, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

void WriteFileBytes(const std::string& path, const std::string& bytes) {
    std::ofstream out(path, std::ios::binary | std::ios::trunc);
    out.write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
}
