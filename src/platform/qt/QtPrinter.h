// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "platform/Printer.h"
#include "platform/qt/PdfJobFiles.h"
#include "platform/qt/PrinterFont.h"

#include <QColor>
#include <QFont>
#include <QPdfWriter>
#include <QPointer>
#include <QPrintDialog>
#include <QPrinter>
#include <QString>

#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <utility>
#include <vector>

class QPainter;
class QWidget;

namespace tabrix {

// The printer on QPrinter: a CUPS print queue, or PDF files. Printing to a file "X.pdf"
// writes each job to a file of its own, "X Page r.c.pdf" for the job "Tabrix-PC Page r.c",
// so that no page overwrites another. A job for a queue is drawn as PDF and handed to CUPS
// here, so that a refusal is seen: a full queue is waited for, any other refusal and a
// print system that does not answer end the run. Lengths are converted from 0.1 mm to
// device pixels at the printer's resolution; the canvas origin is the top-left corner of
// the printable area.
class QtPrinter : public Printer {
  public:
    QtPrinter();
    ~QtPrinter() override;
    QtPrinter(const QtPrinter&) = delete;
    QtPrinter& operator=(const QtPrinter&) = delete;

    QPrinter& qprinter() { return printer_; }
    const QPrinter& qprinter() const { return printer_; }

    // Prints to PDF files named after `path` (UTF-8), on A4 portrait with 5 mm margins.
    void SetOutputFile(const std::string& path);
    // The PDF files written so far, in order (UTF-8 paths); complete once the jobs are
    // waited for.
    const std::vector<std::string>& FilesWritten() const { return filesWritten_; }
    // The file that could not be written, with the system's reason where it is known (0
    // otherwise); empty while every file was written.
    const WriteProblem& WriteFailure() const { return writeFailure_; }

    // Prints every job into the one PDF file `path` (UTF-8), a page per job in job order, on
    // A4 portrait with 5 mm margins, or on the paper chosen so far when `keepPaper`. The
    // pages go to a temporary file beside it first; the end of the run (WaitForJobs or
    // FinishSingleFile) puts them in place of `path` in one step.
    void SetSingleOutputFile(const std::string& path, bool keepPaper = false);
    // Ends the single file. Throws PrintError when it cannot be written; `path` then keeps
    // what it held before.
    void FinishSingleFile();

    // Sends the jobs to the CUPS queue `queue` on A4 portrait with 5 mm margins, a job per
    // page, or all pages in one job when `singleJob`.
    void SetOutputQueue(const std::string& queue, bool singleJob = false);
    // Takes the choices of the print dialog: a printer is a queue to send the jobs to, a file
    // is one PDF of all the pages.
    void UseDialogChoice();
    // The queue the jobs go to; empty when they go to files.
    std::string QueueName() const;
    // How long a full queue is waited for without room appearing before the run stops.
    void SetQueueWaitLimitMs(int ms) { queueWaitLimitMs_ = ms; }

    void BeginRun(const PrintRun& run) override;
    std::optional<int> JobsDone() const override { return jobsDone_; }
    void SetTitle(std::string_view title) override;
    void SetCodePage(CodePage page) override { page_ = page; }
    void BeginDoc() override;
    void EndDoc() override;
    void Abort() override;
    void WaitForJobs() override;
    int PageWidthMm() const override;
    int PageHeightMm() const override;
    void SetFontName(std::string_view name) override;
    void SetFontHeight(int height) override;
    void SetFontStyle(unsigned styles) override;
    void SetFontColor(TColor color) override;
    void SetBrushColor(TColor color) override;
    std::int64_t TextWidth(std::string_view text) override;
    void TextOut(std::int64_t x, std::int64_t y, std::string_view text) override;

    // The font in force at the printer's resolution, sized from its height.
    const QFont& DeviceFont();

  private:
    bool PrintsToFile() const;
    PrinterFont& CurrentFont();
    double ToDevice(std::int64_t tenthsOfMm) const;
    void ResetCanvas();
    void FinishJobFile();
    bool PageFilesOpen() const;
    void AddBatchPage();
    void FinishBatch(bool dropOpenPage);
    void DropJobTemporary();
    void CollectJobFiles(bool wait);
    void BeginSingleFileJob();
    void BeginQueueJob();
    void EndQueueJob();
    void SendToQueue(const std::string& path, const QString& title);
    std::vector<std::pair<std::string, std::string>> JobOptions() const;

    QPrinter printer_;
    // A job for a queue is drawn on a PDF printer of its own with the queue's page layout.
    std::unique_ptr<QPdfWriter> jobPrinter_;
    std::string queue_; // set by SetOutputQueue; otherwise the printer chosen is the queue
    bool singleJob_ = false;
    PrintRun run_;
    int queueWaitLimitMs_ = 5 * 60 * 1000;
    int jobsDone_ = 0;
    int pagesInSingleFile_ = 0;
    std::unique_ptr<QPainter> painter_;
    QString title_;
    CodePage page_;
    QString chosenFile_; // the file chosen for the run, while a job writes its own
    QString jobFile_;
    // Where the PDF engine writes a job: it reports no write error of its own, so the job
    // is checked there and only then copied to its file.
    TemporaryFile jobTemporary_;
    std::vector<std::string> filesWritten_;
    WriteProblem writeFailure_;
    // The jobs of a run to files, placed in their files while the next ones are drawn.
    PdfJobFiles jobFiles_;
    // A run to a file per page draws its pages into one document of up to PagesPerBatch
    // pages, split into their files when it ends (jobFiles_): the document's fonts are
    // embedded once, at its end, which costs more than drawing a page. batch_ holds the
    // file and title of each page of the open document; pageOpen_ tells whether its last
    // page is still being drawn.
    struct BatchPage {
        std::string file;
        QString title;
    };
    static constexpr std::size_t PagesPerBatch = 32;
    std::vector<BatchPage> batch_;
    bool pageOpen_ = false;
    // In single-file mode the painter stays open from job to job; jobOpen_ tells whether a
    // job is in progress.
    bool singleFile_ = false;
    bool jobOpen_ = false;
    std::string singleTarget_;
    QFont font_;
    int fontHeight_ = 0;
    QColor fontColor_;
    QColor brushColor_;
    PrinterFonts fonts_;
    PrinterFont* currentFont_ = nullptr; // the font in force, once sized
    // The id of the font last set on the painter, 0 for none: setting a font anew makes the
    // painter look up its glyphs' font again for every text.
    unsigned painterFont_ = 0;
};

// The print dialog `PrintDialog1` on QPrintDialog. Created once with its owner window and
// reused; the printer keeps the choices made in it.
class QtPrintDialog : public PrintDialog {
  public:
    QtPrintDialog(QtPrinter& printer, QWidget* owner);
    ~QtPrintDialog() override;
    QtPrintDialog(const QtPrintDialog&) = delete;
    QtPrintDialog& operator=(const QtPrintDialog&) = delete;

    QPrintDialog* dialog() const { return dialog_; }
    void SetPageCount(int pages) override;
    bool Execute() override;
    PageSelection Selection() const override;

  private:
    QtPrinter& printer_;
    QPointer<QPrintDialog> dialog_;
};

// The file a job writes when the run prints to `chosen`: "X.pdf" and the job
// "Tabrix-PC Page 1.2" give "X Page 1.2.pdf". With `digits` (row band, column band) the
// numbers are padded with zeros to those widths, "X Page 02.1.pdf", so that the names sort
// in print order.
QString PrintJobFileName(const QString& chosen, const QString& jobTitle,
                         std::pair<int, int> digits = {0, 0});

} // namespace tabrix
