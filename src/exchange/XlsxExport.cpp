// SPDX-License-Identifier: GPL-3.0-or-later
#include "exchange/XlsxExport.h"

#include "exchange/CellText.h"
#include "exchange/SheetName.h"
#include "platform/File.h"

#include <xlsxwriter.h>

#include <cstdlib>
#include <unistd.h>

namespace tabrix {

namespace {

// A folder of its own under $TMPDIR (or /tmp), removed with what it holds at the end.
class PrivateFolder {
  public:
    // mkdtemp replaces the six X's in place and creates the folder, so `pattern` holds the real
    // name afterwards. When it fails, `path_` stays empty, which is how Made() and the destructor
    // know that there is nothing to use or remove.
    PrivateFolder() {
        const char* base = std::getenv("TMPDIR");
        std::string pattern = std::string(base && *base ? base : "/tmp") + "/tabrix-xlsx-XXXXXX";
        if (mkdtemp(pattern.data())) {
            path_ = pattern;
        }
    }
    // The file goes first because rmdir removes only an empty folder. unlink merely fails when no
    // workbook was written.
    ~PrivateFolder() {
        if (!path_.empty()) {
            unlink(File().c_str());
            rmdir(path_.c_str());
        }
    }
    // A copy would remove the same folder a second time, perhaps while the other object still uses
    // it.
    PrivateFolder(const PrivateFolder&) = delete;
    PrivateFolder& operator=(const PrivateFolder&) = delete;

    bool Made() const { return !path_.empty(); }
    const std::string& Path() const { return path_; }
    std::string File() const { return path_ + "/table.xlsx"; }

  private:
    std::string path_;
};

// Excel's column width in characters of its default font for a width in pixels.
double ColumnWidthInCharacters(int pixels) {
    // 75 pixels give (75 - 5) / 7 = 10 characters. At 12 pixels the formula gives exactly 1, so
    // narrower columns stay at 1 rather than shrinking to zero or below.
    return pixels > 12 ? (pixels - 5) / 7.0 : 1.0;
}

// Keeps the first reason: a `problem` already set, such as the one naming record and field, is not
// replaced by the library's general text.
bool Written(lxw_error error, std::string& problem) {
    if (error == LXW_NO_ERROR) {
        return true;
    }
    if (problem.empty()) {
        problem = lxw_strerror(error);
    }
    return false;
}

// Grid row 0 is the header and grid column 0 is left out, so grid column c lands in sheet column c
// - 1. The first failed write ends both loops through `ok`, but control still reaches
// workbook_close.
bool BuildWorkbook(const std::string& file, const std::string& tmpdir, const TStringGrid& grid,
                   std::string_view databaseName, CodePage page, std::string& problem) {
    lxw_workbook_options options{};
    // In this mode libxlsxwriter cannot return to an earlier row, so the cells must be written row
    // by row, as the loops below do.
    options.constant_memory = LXW_TRUE; // rows go to the temporary folder as they are written
    options.tmpdir = const_cast<char*>(tmpdir.c_str());
    lxw_workbook* book = workbook_new_opt(file.c_str(), &options);
    if (!book) {
        problem = "the workbook cannot be created";
        return false;
    }
    const std::string sheetName = SheetNameFor(databaseName, page);
    lxw_worksheet* sheet = workbook_add_worksheet(book, sheetName.c_str());
    lxw_format* header = workbook_add_format(book);
    format_set_bold(header);
    lxw_format* headerWrapped = workbook_add_format(book);
    format_set_bold(headerWrapped);
    format_set_text_wrap(headerWrapped);
    lxw_format* wrapped = workbook_add_format(book);
    format_set_text_wrap(wrapped);
    bool ok = sheet != nullptr;
    if (ok) {
        for (int c = 1; c < grid.ColCount(); ++c) {
            worksheet_set_column(sheet, static_cast<lxw_col_t>(c - 1),
                                 static_cast<lxw_col_t>(c - 1),
                                 ColumnWidthInCharacters(grid.ColWidth(c)), nullptr);
        }
        worksheet_freeze_panes(sheet, 1, 0);
    }
    for (int r = 0; ok && r < grid.RowCount(); ++r) {
        for (int c = 1; ok && c < grid.ColCount(); ++c) {
            const std::string_view cell = grid.Cell(c, r);
            if (cell.empty()) {
                continue;
            }
            const std::string text = WithLfBreaks(CellToUtf8(cell, page));
            const bool lines = text.find('\n') != std::string::npos;
            // Four cases from two questions: header or record, with or without a line feed. A
            // record on one line gets no format at all.
            lxw_format* format =
                r == 0 ? (lines ? headerWrapped : header) : (lines ? wrapped : nullptr);
            const lxw_error error =
                worksheet_write_string(sheet, static_cast<lxw_row_t>(r),
                                       static_cast<lxw_col_t>(c - 1), text.c_str(), format);
            // This reason must be set before Written() is called, which would otherwise fill in
            // the library's text without the place.
            if (error == LXW_ERROR_MAX_STRING_LENGTH_EXCEEDED) {
                problem = "record " + std::to_string(r) + ", field " + std::to_string(c) +
                          " holds more than the 32767 characters a workbook's cell holds";
            }
            ok = Written(error, problem);
        }
    }
    // The workbook is closed (and freed) whatever happened.
    const lxw_error closed = workbook_close(book);
    // The result of closing counts only if every cell was written, since closing is what puts the
    // finished file on disk.
    return ok && Written(closed, problem);
}

} // namespace

bool WriteXlsxTable(FileOutput& out, const TStringGrid& grid, std::string_view databaseName,
                    CodePage page, std::string& problem) {
    // Declared first, so that the folder outlives both the writing and the reading back and is
    // removed on every return.
    PrivateFolder folder;
    if (!folder.Made()) {
        problem = "no temporary folder can be made";
        return false;
    }
    if (!BuildWorkbook(folder.File(), folder.Path(), grid, databaseName, page, problem)) {
        return false;
    }
    std::string bytes;
    // The file is complete only now, because BuildWorkbook closes the workbook before it returns.
    if (ReadWholeFile(folder.File(), bytes) != FileRead::Read) {
        problem = "the workbook cannot be read back";
        return false;
    }
    return out.Append(bytes);
}

} // namespace tabrix
