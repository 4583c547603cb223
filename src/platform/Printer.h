// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "platform/CodePage.h"

#include <cstdint>
#include <functional>
#include <optional>
#include <stdexcept>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace tabrix {

// The print dialog and the printer with its canvas. Every length on the canvas is in
// tenths of a millimetre, measured from the top-left corner of the printable area with y
// pointing down (the upward y axis of the metric mapping mode is only a sign, undone here).
// Texts are Windows-1252 bytes.

// Colours as the form library stores them: $00BBGGRR.
using TColor = std::uint32_t;
inline constexpr TColor clBlack = 0x000000;
inline constexpr TColor clWhite = 0xFFFFFF;

// Font styles, a set of flags.
enum TFontStyle : unsigned {
    fsBold = 0x1,
    fsItalic = 0x2,
    fsUnderline = 0x4,
    fsStrikeOut = 0x8,
};

// A failure reported by the printer or the spooler (a job that cannot start, a file that
// cannot be written). The message is Windows-1252 text for the user.
class PrintError : public std::runtime_error {
  public:
    using std::runtime_error::runtime_error;
};

// The user stopped a printer that was waiting (for room in a full queue, say).
class PrintCancelled : public PrintError {
  public:
    using PrintError::PrintError;
};

// Which pages of a run go out and how often. Pages are counted in job order from 1.
struct PageSelection {
    std::vector<std::pair<int, int>> ranges; // inclusive; none: every page
    bool reverse = false;                    // the last page first
    int copies = 1;
    bool collate = true; // copies of the whole run one after the other, else of each page
    enum Parity { AllPages, OddPages, EvenPages } parity = AllPages; // of the pages chosen
};

// What a printer is told about a run before its first job.
struct PrintRun {
    // The largest row and column band numbers in the job titles ("Tabrix-PC Page r.c").
    int rowBands = 0;
    int columnBands = 0;
    // Called now and then while the printer waits for room (in a full print queue, say);
    // false gives up the wait, and the job waiting throws PrintCancelled.
    std::function<bool()> stillWaiting;
    // Called now and then while a job is being handed over, to keep a window painted.
    std::function<void()> busy;
};

class PrintDialog {
  public:
    virtual ~PrintDialog() = default;
    // The number of pages the run has on the paper chosen so far, for the dialog's ranges.
    virtual void SetPageCount(int pages) { (void)pages; }
    // Shows the dialog. True when the user confirmed it; the printer then prints on the
    // device chosen there.
    virtual bool Execute() = 0;
    // The pages, order and copies chosen in the dialog.
    virtual PageSelection Selection() const { return {}; }
};

class Printer {
  public:
    virtual ~Printer() = default;

    // A run of jobs begins.
    virtual void BeginRun(const PrintRun& run) { (void)run; }
    // How many jobs of the run are done (taken by the spooler, written to their files);
    // none when the printer does not tell, and every job ended counts as done.
    virtual std::optional<int> JobsDone() const { return std::nullopt; }

    // The title of the next job, as the spooler lists it.
    virtual void SetTitle(std::string_view title) = 0;
    // The code page of the table's texts the printer is given (its name, cells, field names).
    virtual void SetCodePage(CodePage page) { (void)page; }
    // Starts a job on a fresh page, with the canvas in its initial state. Throws PrintError
    // when the job cannot start.
    virtual void BeginDoc() = 0;
    // Ends the job and hands it to the spooler. Throws PrintError when that fails.
    virtual void EndDoc() = 0;
    // Drops the job in progress, if there is one; never throws.
    virtual void Abort() = 0;
    // Waits until the jobs ended are done: a printer may finish a job while the next one is
    // drawn. Throws PrintError for the first that failed; the jobs after it are dropped.
    virtual void WaitForJobs() {}

    // The printable area in whole millimetres.
    virtual int PageWidthMm() const = 0;
    virtual int PageHeightMm() const = 0;

    virtual void SetFontName(std::string_view name) = 0;
    // The height of the character cell.
    virtual void SetFontHeight(int height) = 0;
    virtual void SetFontStyle(unsigned styles) = 0; // TFontStyle flags, 0 is regular
    virtual void SetFontColor(TColor color) = 0;
    // The colour behind the characters that TextOut draws.
    virtual void SetBrushColor(TColor color) = 0;

    // The advance of `text` in the current font. Widths grow with the text: putting
    // characters anywhere into a text never makes it narrower, which lets a caller find the
    // longest fitting beginning of a long text by bisection.
    virtual std::int64_t TextWidth(std::string_view text) = 0;
    // Draws `text` on one line with the top-left corner of its character cell at (x, y).
    virtual void TextOut(std::int64_t x, std::int64_t y, std::string_view text) = 0;
};

} // namespace tabrix
