// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/qt/QtPrinter.h"

#include "platform/File.h"
#include "platform/Texts.h"
#include "platform/qt/CupsQueue.h"
#include "platform/qt/PdfPageSplit.h"
#include "platform/qt/QtText.h"

#include <QElapsedTimer>
#include <QPrintEngine>
#include <QRegularExpression>
#include <QThread>

#include <QMarginsF>
#include <QPageLayout>
#include <QPageRanges>
#include <QPageSize>
#include <QPainter>
#include <QPointF>
#include <QPrintDialog>

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <filesystem>
#include <string>
#include <string_view>
#include <utility>

#include <unistd.h>

namespace tabrix {

namespace {

constexpr double TenthsOfMmPerInch = 254.0;

QColor ToQColor(TColor color) {
    return QColor(int(color & 0xFF), int((color >> 8) & 0xFF), int((color >> 16) & 0xFF));
}

} // namespace

namespace {

// "Page 2.1" with the numbers padded to `digits`: "Page 02.1".
QString PaddedPageLabel(const QString& label, std::pair<int, int> digits) {
    static const QRegularExpression pageNumbers(QStringLiteral("^Page (\\d+)\\.(\\d+)$"));
    const QRegularExpressionMatch match = pageNumbers.match(label);
    if (!match.hasMatch()) {
        return label;
    }
    return QStringLiteral("Page %1.%2")
        .arg(match.captured(1), digits.first, QLatin1Char('0'))
        .arg(match.captured(2), digits.second, QLatin1Char('0'));
}

// The options the print dialog leaves for CUPS, as name, value, name, value ... (the print
// engine's property for them, which Qt does not name publicly).
QStringList DialogCupsOptions(const QPrinter& printer) {
    constexpr auto CupsOptions = QPrintEngine::PrintEnginePropertyKey(0xfe00);
    return printer.printEngine()->property(CupsOptions).toStringList();
}

int Digits(int number) {
    return static_cast<int>(std::to_string(std::max(number, 0)).size());
}

} // namespace

QString PrintJobFileName(const QString& chosen, const QString& jobTitle,
                         std::pair<int, int> digits) {
    static const QString applicationPrefix = QStringLiteral("Tabrix-PC ");
    QString label =
        jobTitle.startsWith(applicationPrefix) ? jobTitle.mid(applicationPrefix.size()) : jobTitle;
    label = PaddedPageLabel(label, digits);
    label.replace('/', '_');
    // The extension is everything from the last "." after the last "/".
    const qsizetype slash = chosen.lastIndexOf('/');
    const qsizetype dot = chosen.lastIndexOf('.');
    if (dot > slash) {
        return chosen.left(dot) + ' ' + label + chosen.mid(dot);
    }
    return chosen + ' ' + label + QStringLiteral(".pdf");
}

QtPrinter::QtPrinter() : printer_(QPrinter::HighResolution) {
    ResetCanvas();
}

QtPrinter::~QtPrinter() {
    Abort();
}

void QtPrinter::SetOutputFile(const std::string& path) {
    writeFailure_ = {};
    queue_.clear();
    singleJob_ = false;
    printer_.setOutputFormat(QPrinter::PdfFormat);
    printer_.setOutputFileName(PathToQString(path));
    printer_.setPageSize(QPageSize(QPageSize::A4));
    printer_.setPageOrientation(QPageLayout::Portrait);
    printer_.setPageMargins(QMarginsF(5, 5, 5, 5), QPageLayout::Millimeter);
}

void QtPrinter::SetSingleOutputFile(const std::string& path, bool keepPaper) {
    writeFailure_ = {};
    if (keepPaper) {
        printer_.setOutputFormat(QPrinter::PdfFormat);
        printer_.setOutputFileName(PathToQString(path));
    } else {
        SetOutputFile(path);
    }
    queue_.clear();
    singleJob_ = false;
    singleFile_ = true;
    singleTarget_ = path;
}

void QtPrinter::SetOutputQueue(const std::string& queue, bool singleJob) {
    printer_.setOutputFormat(QPrinter::PdfFormat);
    printer_.setOutputFileName(QString());
    printer_.setPageSize(QPageSize(QPageSize::A4));
    printer_.setPageOrientation(QPageLayout::Portrait);
    printer_.setPageMargins(QMarginsF(5, 5, 5, 5), QPageLayout::Millimeter);
    queue_ = queue;
    singleJob_ = singleJob;
    singleFile_ = false;
}

void QtPrinter::UseDialogChoice() {
    queue_.clear();
    singleJob_ = false;
    singleFile_ = false;
    if (PrintsToFile()) {
        // One file was named: it gets every page, in the order they print.
        SetSingleOutputFile(PathFromQString(printer_.outputFileName()), true);
    }
}

std::string QtPrinter::QueueName() const {
    if (!queue_.empty()) {
        return queue_;
    }
    if (printer_.outputFormat() != QPrinter::NativeFormat || singleFile_) {
        return {};
    }
    // An instance "queue/instance" is printed on its queue.
    return FromQString(printer_.printerName().section('/', 0, 0));
}

void QtPrinter::BeginRun(const PrintRun& run) {
    run_ = run;
    jobsDone_ = 0;
    pagesInSingleFile_ = 0;
}

void QtPrinter::FinishSingleFile() {
    if (!singleFile_ || !painter_) {
        return;
    }
    const bool ended = painter_->end();
    painter_.reset();
    if (singleJob_) {
        const std::string path = std::exchange(jobTemporary_, {}).path;
        printer_.setOutputFileName(QString());
        if (!ended) {
            ::unlink(path.c_str());
            throw PrintError("The pages cannot be drawn for the print queue.");
        }
        SendToQueue(path, QStringLiteral("Tabrix-PC"));
        jobsDone_ += std::exchange(pagesInSingleFile_, 0);
        return;
    }
    jobFile_ = PathToQString(singleTarget_);
    int error = 0;
    const bool written = PlacePdfJob(jobTemporary_.path, singleTarget_, error) && ended;
    jobTemporary_ = {};
    printer_.setOutputFileName(PathToQString(singleTarget_));
    if (!written) {
        writeFailure_ = {singleTarget_, error};
        pagesInSingleFile_ = 0;
        throw PrintError(FromQString(QStringLiteral("Cannot write %1").arg(jobFile_)));
    }
    jobsDone_ += std::exchange(pagesInSingleFile_, 0);
    filesWritten_.push_back(singleTarget_);
}

std::vector<std::pair<std::string, std::string>> QtPrinter::JobOptions() const {
    std::vector<std::pair<std::string, std::string>> options;
    // The choices made under the print dialog's printer properties.
    const QStringList chosen = DialogCupsOptions(printer_);
    // The pages, their order and the copies are chosen here, page by page: the same choices
    // passed on would apply again to each one-page job ("page-ranges=3" would drop it).
    static const QStringList choicesOfTheRun = {
        QStringLiteral("page-ranges"), QStringLiteral("page-set"), QStringLiteral("copies"),
        QStringLiteral("Collate"), QStringLiteral("outputorder")};
    for (qsizetype i = 0; i + 1 < chosen.size(); i += 2) {
        if (!choicesOfTheRun.contains(chosen[i], Qt::CaseInsensitive)) {
            options.emplace_back(FromQString(chosen[i]), FromQString(chosen[i + 1]));
        }
    }
    auto has = [&](std::string_view name) {
        return std::any_of(options.begin(), options.end(),
                           [&](const auto& option) { return option.first == name; });
    };
    if (!has("media")) {
        options.emplace_back("media", FromQString(printer_.pageLayout().pageSize().key()));
    }
    if (!has("sides") && printer_.duplex() != QPrinter::DuplexNone) {
        options.emplace_back("sides", printer_.duplex() == QPrinter::DuplexShortSide
                                          ? "two-sided-short-edge"
                                          : "two-sided-long-edge");
    }
    return options;
}

void QtPrinter::BeginQueueJob() {
    if (painter_) {
        throw PrintError("A print job is already in progress.");
    }
    // The job is drawn as PDF with the queue's page layout, then sent as it is. A PDF
    // writer, not a printer: making a QPrinter asks the print system for its default printer
    // with no deadline, which a print system that stopped answering mid-run turns into
    // minutes.
    namespace fs = std::filesystem;
    std::error_code error;
    const fs::path folder = fs::temp_directory_path(error);
    jobTemporary_ = CreateTemporaryBeside((error ? fs::path("/tmp") : folder) / "tabrix-job.pdf");
    auto device = std::make_unique<QPdfWriter>(PathToQString(jobTemporary_.path));
    device->setResolution(printer_.resolution());
    QPageLayout layout = printer_.pageLayout();
    layout.setMode(printer_.fullPage() ? QPageLayout::FullPageMode : QPageLayout::StandardMode);
    device->setPageLayout(layout);
    device->setTitle(title_);
    device->setCreator(printer_.creator());
    auto painter = std::make_unique<QPainter>();
    if (jobTemporary_.path.empty() || !painter->begin(device.get())) {
        DropJobTemporary();
        throw PrintError(FromQString(QStringLiteral("The printer \"%1\" cannot start the job.")
                                         .arg(ToQString(QueueName()))));
    }
    jobPrinter_ = std::move(device);
    painter_ = std::move(painter);
    painterFont_ = 0;
    ResetCanvas();
}

void QtPrinter::SendToQueue(const std::string& path, const QString& title) {
    struct Unlink {
        const std::string& path;
        ~Unlink() { ::unlink(path.c_str()); }
    } unlink{path};
    CupsQueue cups;
    const std::string queue = QueueName();
    QElapsedTimer sinceRoom;
    sinceRoom.start();
    for (;;) {
        const CupsQueue::Submission sent =
            cups.Submit(queue, path, FromQString(title), JobOptions(), run_.busy);
        switch (sent.outcome) {
        case CupsQueue::Outcome::Queued:
            return;
        case CupsQueue::Outcome::NotResponding:
            throw PrintError(PrintSystemNotRespondingText);
        case CupsQueue::Outcome::Refused:
            throw PrintError(FromQString(QStringLiteral("The printer \"%1\" refused the job: %2")
                                             .arg(ToQString(queue), ToQString(sent.message))));
        case CupsQueue::Outcome::QueueFull:
            break;
        }
        // The queue holds as many jobs as it may: room comes as the printer finishes them.
        if (sinceRoom.elapsed() > queueWaitLimitMs_) {
            throw PrintError(FromQString(QStringLiteral("The print queue \"%1\" stays full: %2")
                                             .arg(ToQString(queue), ToQString(sent.message))));
        }
        // Asked again every 200 ms: a finished job makes room for the next at once.
        for (int poll = 0; poll < 2; ++poll) {
            if (run_.stillWaiting && !run_.stillWaiting()) {
                throw PrintCancelled(PrintingCancelledText);
            }
            QThread::msleep(100);
        }
    }
}

void QtPrinter::EndQueueJob() {
    const bool drawn = painter_->end();
    painter_.reset();
    jobPrinter_.reset();
    const std::string path = std::exchange(jobTemporary_, {}).path;
    if (!drawn) {
        ::unlink(path.c_str());
        throw PrintError(FromQString(QStringLiteral("The printer \"%1\" cannot finish the job.")
                                         .arg(ToQString(QueueName()))));
    }
    SendToQueue(path, title_);
    ++jobsDone_;
}

void QtPrinter::BeginSingleFileJob() {
    if (jobOpen_) {
        throw PrintError("A print job is already in progress.");
    }
    const QString target = PathToQString(singleTarget_);
    if (painter_) {
        if (!printer_.newPage()) {
            throw PrintError(FromQString(QStringLiteral("Cannot write %1").arg(target)));
        }
    } else {
        printer_.setDocName(title_);
        jobTemporary_ = CreateTemporaryBeside(singleTarget_);
        auto painter = std::make_unique<QPainter>();
        if (!jobTemporary_.path.empty()) {
            printer_.setOutputFileName(PathToQString(jobTemporary_.path));
        }
        if (jobTemporary_.path.empty() || !painter->begin(&printer_)) {
            DropJobTemporary();
            printer_.setOutputFileName(target);
            throw PrintError(
                FromQString(QStringLiteral("Cannot create the file \"%1\".").arg(target)));
        }
        painter_ = std::move(painter);
        painterFont_ = 0;
    }
    jobOpen_ = true;
    ++pagesInSingleFile_;
    ResetCanvas();
}

bool QtPrinter::PrintsToFile() const {
    return printer_.outputFormat() == QPrinter::PdfFormat && !printer_.outputFileName().isEmpty();
}

void QtPrinter::SetTitle(std::string_view title) {
    title_ = ToQString(title, page_);
}

void QtPrinter::BeginDoc() {
    if (!queue_.empty() && singleJob_ && !singleFile_) {
        // One job of all pages: a single PDF in the temporary folder, sent at the end.
        namespace fs = std::filesystem;
        std::error_code error;
        const fs::path folder = fs::temp_directory_path(error);
        singleFile_ = true;
        singleTarget_ = ((error ? fs::path("/tmp") : folder) / "tabrix-job.pdf").string();
    }
    if (singleFile_) {
        BeginSingleFileJob();
        return;
    }
    if (!QueueName().empty()) {
        BeginQueueJob();
        return;
    }
    if (painter_ && !PageFilesOpen()) {
        throw PrintError("A print job is already in progress.");
    }
    CollectJobFiles(false);
    if (PageFilesOpen()) {
        // The next page of the open batch.
        if (pageOpen_) {
            throw PrintError("A print job is already in progress.");
        }
        jobFile_ = PrintJobFileName(chosenFile_, title_,
                                    {Digits(run_.rowBands), Digits(run_.columnBands)});
        if (!printer_.newPage()) {
            throw PrintError(FromQString(QStringLiteral("Cannot write %1").arg(jobFile_)));
        }
        AddBatchPage();
        ResetCanvas();
        return;
    }
    printer_.setDocName(title_);
    const bool toFile = PrintsToFile();
    if (toFile) {
        chosenFile_ = printer_.outputFileName();
        jobFile_ = PrintJobFileName(chosenFile_, title_,
                                    {Digits(run_.rowBands), Digits(run_.columnBands)});
        jobTemporary_ = CreateTemporaryBeside(PathFromQString(jobFile_));
        printer_.setOutputFileName(PathToQString(jobTemporary_.path));
    }
    auto painter = std::make_unique<QPainter>();
    const bool ready = !toFile || !jobTemporary_.path.empty();
    if (!ready || !painter->begin(&printer_)) {
        if (toFile) {
            DropJobTemporary();
            printer_.setOutputFileName(chosenFile_);
            chosenFile_.clear();
            CollectJobFiles(true); // a failure of an earlier job comes first
            throw PrintError(
                FromQString(QStringLiteral("Cannot create the file \"%1\".").arg(jobFile_)));
        }
        throw PrintError(FromQString(QStringLiteral("The printer \"%1\" cannot start the job.")
                                         .arg(printer_.printerName())));
    }
    painter_ = std::move(painter);
    painterFont_ = 0;
    if (toFile) {
        AddBatchPage();
    }
    ResetCanvas();
}

void QtPrinter::AddBatchPage() {
    batch_.push_back({PathFromQString(jobFile_), title_});
    pageOpen_ = true;
}

bool QtPrinter::PageFilesOpen() const {
    return painter_ && !jobPrinter_ && !singleFile_ && !chosenFile_.isEmpty();
}

void QtPrinter::FinishBatch(bool dropOpenPage) {
    if (!PageFilesOpen()) {
        return;
    }
    const bool drawn = painter_->end();
    painter_.reset();
    FinishJobFile();
    if (dropOpenPage && pageOpen_) {
        batch_.pop_back();
    }
    pageOpen_ = false;
    std::vector<std::string> files;
    std::vector<std::string> titles;
    for (BatchPage& page : batch_) {
        files.push_back(std::move(page.file));
        titles.push_back(PdfUnicodeString(page.title.toStdU16String()));
    }
    batch_.clear();
    // The PDF engine does not report a full disk: the pages are whole only when the
    // document ends as a PDF ends and every byte of each reached its file. That is checked
    // while the next pages are drawn.
    jobFiles_.Add(std::exchange(jobTemporary_, {}), std::move(files), std::move(titles), drawn);
}

void QtPrinter::FinishJobFile() {
    if (!chosenFile_.isEmpty()) {
        printer_.setOutputFileName(chosenFile_);
        chosenFile_.clear();
    }
}

void QtPrinter::DropJobTemporary() {
    if (!jobTemporary_.path.empty()) {
        ::unlink(jobTemporary_.path.c_str());
    }
    jobTemporary_ = {};
}

void QtPrinter::CollectJobFiles(bool wait) {
    PdfJobFiles::Done done = wait ? jobFiles_.TakeAll() : jobFiles_.Take();
    jobsDone_ += static_cast<int>(done.placed.size());
    filesWritten_.insert(filesWritten_.end(), done.placed.begin(), done.placed.end());
    if (done.failed) {
        writeFailure_ = {*done.failed, done.failedError};
        if (!wait) {
            jobFiles_.TakeAll(); // the jobs after it are dropped
        }
        throw PrintError(
            FromQString(QStringLiteral("Cannot write %1").arg(PathToQString(*done.failed))));
    }
}

void QtPrinter::WaitForJobs() {
    run_ = {}; // its calls belong to the run that ends here
    FinishBatch(true);
    CollectJobFiles(true);
    if (singleFile_) {
        const bool toQueue = singleJob_;
        try {
            FinishSingleFile();
        } catch (...) {
            if (toQueue) {
                singleFile_ = false;
            }
            throw;
        }
        if (toQueue) {
            singleFile_ = false;
        }
    }
}

void QtPrinter::EndDoc() {
    if (singleFile_) {
        if (!jobOpen_) {
            throw PrintError("No print job is in progress.");
        }
        jobOpen_ = false; // the page stays open until the next job or the end of the file
        return;
    }
    if (!painter_) {
        throw PrintError("No print job is in progress.");
    }
    if (jobPrinter_) {
        EndQueueJob();
        return;
    }
    if (PageFilesOpen()) {
        if (!pageOpen_) {
            throw PrintError("No print job is in progress.");
        }
        pageOpen_ = false;
        if (batch_.size() >= PagesPerBatch) {
            FinishBatch(false);
        }
        CollectJobFiles(false);
        return;
    }
    const bool written = painter_->end();
    painter_.reset();
    if (!written) {
        throw PrintError(FromQString(QStringLiteral("The printer \"%1\" cannot finish the job.")
                                         .arg(printer_.printerName())));
    }
}

void QtPrinter::Abort() {
    FinishBatch(true); // the pages ended before stay printed
    try {
        CollectJobFiles(true); // the jobs ended before stay printed
    } catch (const PrintError&) {
        // The run already ends with a failure of its own.
    }
    if (!painter_) {
        return;
    }
    if (!jobPrinter_) {
        printer_.abort();
    }
    painter_->end();
    painter_.reset();
    jobPrinter_.reset();
    // A PDF cannot be abandoned half written: its file is never made. A single file cannot
    // drop a page once begun, so the whole of it is dropped.
    DropJobTemporary();
    FinishJobFile();
    if (singleFile_) {
        jobOpen_ = false;
        pagesInSingleFile_ = 0;
        if (singleJob_) {
            singleFile_ = false;
            printer_.setOutputFileName(QString());
        } else {
            printer_.setOutputFileName(PathToQString(singleTarget_));
        }
    }
}

int QtPrinter::PageWidthMm() const {
    return printer_.widthMM();
}

int QtPrinter::PageHeightMm() const {
    return printer_.heightMM();
}

void QtPrinter::ResetCanvas() {
    font_ = QFont();
    // "MS Sans Serif" and other fonts this system lacks fall back to its sans-serif font.
    // Unshaped text is as wide as the sum of its characters, so that a text never gets
    // narrower when it grows, as its clipping expects; it also keeps kerning and
    // ligatures out, so that the characters of a clipped text keep their places.
    font_.setStyleHint(QFont::SansSerif, QFont::PreferNoShaping);
    font_.setKerning(false);
    fontHeight_ = 0;
    fontColor_ = Qt::black;
    brushColor_ = Qt::white;
    currentFont_ = nullptr;
}

void QtPrinter::SetFontName(std::string_view name) {
    font_.setFamily(ToQString(name));
    currentFont_ = nullptr;
}

void QtPrinter::SetFontHeight(int height) {
    fontHeight_ = height;
    currentFont_ = nullptr;
}

void QtPrinter::SetFontStyle(unsigned styles) {
    font_.setBold(styles & fsBold);
    font_.setItalic(styles & fsItalic);
    font_.setUnderline(styles & fsUnderline);
    font_.setStrikeOut(styles & fsStrikeOut);
    currentFont_ = nullptr;
}

void QtPrinter::SetFontColor(TColor color) {
    fontColor_ = ToQColor(color);
}

void QtPrinter::SetBrushColor(TColor color) {
    brushColor_ = ToQColor(color);
}

double QtPrinter::ToDevice(std::int64_t tenthsOfMm) const {
    return static_cast<double>(tenthsOfMm) * printer_.resolution() / TenthsOfMmPerInch;
}

PrinterFont& QtPrinter::CurrentFont() {
    if (currentFont_ == nullptr) {
        currentFont_ = &fonts_.Get(font_, fontHeight_, printer_, printer_.resolution());
    }
    return *currentFont_;
}

const QFont& QtPrinter::DeviceFont() {
    return CurrentFont().Font();
}

std::int64_t QtPrinter::TextWidth(std::string_view text) {
    const double pixels = CurrentFont().Width(text, page_);
    return std::llround(pixels * TenthsOfMmPerInch / printer_.resolution());
}

void QtPrinter::TextOut(std::int64_t x, std::int64_t y, std::string_view text) {
    if (!painter_) {
        throw PrintError("No print job is in progress.");
    }
    PrinterFont& font = CurrentFont();
    if (painterFont_ != font.Id()) {
        painter_->setFont(font.Font());
        painterFont_ = font.Id();
    }
    painter_->setPen(fontColor_);
    // The characters' cells are filled with the brush colour, so that a text printed over
    // another stays readable.
    painter_->setBackgroundMode(Qt::OpaqueMode);
    painter_->setBackground(brushColor_);
    painter_->drawText(QPointF(ToDevice(x), ToDevice(y) + font.Metrics().ascent()),
                       ToQString(text, page_));
}

QtPrintDialog::QtPrintDialog(QtPrinter& printer, QWidget* owner)
    : printer_(printer), dialog_(new QPrintDialog(&printer.qprinter(), owner)) {
    dialog_->setObjectName(QStringLiteral("PrintDialog1"));
    // Pages are counted over the whole run in job order (1.1, 1.2, 2.1, ...); a selection
    // of cells has no page of its own.
    dialog_->setOption(QAbstractPrintDialog::PrintSelection, false);
    dialog_->setOption(QAbstractPrintDialog::PrintPageRange, true);
    dialog_->setOption(QAbstractPrintDialog::PrintCurrentPage, false);
}

void QtPrintDialog::SetPageCount(int pages) {
    if (dialog_) {
        const int last = std::max(pages, 1);
        dialog_->setMinMax(1, last);
        // The range offered first is the whole run; the dialog still prints all pages
        // unless a range is chosen.
        const QPrinter::PrintRange range = printer_.qprinter().printRange();
        dialog_->setFromTo(1, last);
        printer_.qprinter().setPrintRange(range);
    }
}

PageSelection QtPrintDialog::Selection() const {
    const QPrinter& printer = printer_.qprinter();
    PageSelection selection;
    if (printer.printRange() == QPrinter::PageRange) {
        for (const QPageRanges::Range& range : printer.pageRanges().toRangeList()) {
            selection.ranges.emplace_back(range.from, range.to);
        }
        if (selection.ranges.empty() && printer.fromPage() > 0) {
            selection.ranges.emplace_back(printer.fromPage(), printer.toPage());
        }
    }
    selection.reverse = printer.pageOrder() == QPrinter::LastPageFirst;
    // The dialog leaves its "Page Set" to CUPS, among the options of the printer.
    const QStringList options = DialogCupsOptions(printer);
    const qsizetype pageSet = options.indexOf(QStringLiteral("page-set"));
    if (pageSet >= 0 && pageSet % 2 == 0 && pageSet + 1 < options.size()) {
        if (options[pageSet + 1] == QStringLiteral("odd")) {
            selection.parity = PageSelection::OddPages;
        } else if (options[pageSet + 1] == QStringLiteral("even")) {
            selection.parity = PageSelection::EvenPages;
        }
    }
    selection.copies = std::max(printer.copyCount(), 1);
    selection.collate = printer.collateCopies();
    return selection;
}

QtPrintDialog::~QtPrintDialog() {
    delete dialog_.data();
}

bool QtPrintDialog::Execute() {
    if (!dialog_ || dialog_->exec() != QDialog::Accepted) {
        return false;
    }
    printer_.UseDialogChoice();
    return true;
}

} // namespace tabrix
