// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/qt/QtPrinter.h"

#include "platform/File.h"
#include "platform/qt/QtText.h"

#include <QMarginsF>
#include <QPageLayout>
#include <QPageSize>
#include <QPainter>
#include <QPointF>
#include <QPrintDialog>

#include <algorithm>
#include <cmath>
#include <cstdlib>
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

QString PrintJobFileName(const QString& chosen, const QString& jobTitle) {
    static const QString applicationPrefix = QStringLiteral("Tabrix-PC ");
    QString label =
        jobTitle.startsWith(applicationPrefix) ? jobTitle.mid(applicationPrefix.size()) : jobTitle;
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
    printer_.setOutputFormat(QPrinter::PdfFormat);
    printer_.setOutputFileName(PathToQString(path));
    printer_.setPageSize(QPageSize(QPageSize::A4));
    printer_.setPageOrientation(QPageLayout::Portrait);
    printer_.setPageMargins(QMarginsF(5, 5, 5, 5), QPageLayout::Millimeter);
}

void QtPrinter::SetSingleOutputFile(const std::string& path) {
    SetOutputFile(path);
    singleFile_ = true;
    singleTarget_ = path;
}

void QtPrinter::FinishSingleFile() {
    if (!singleFile_ || !painter_) {
        return;
    }
    const bool ended = painter_->end();
    painter_.reset();
    jobFile_ = PathToQString(singleTarget_);
    const bool written = PlacePdfJob(jobTemporary_.path, singleTarget_) && ended;
    jobTemporary_ = {};
    printer_.setOutputFileName(PathToQString(singleTarget_));
    if (!written) {
        throw PrintError(FromQString(QStringLiteral("Cannot write %1").arg(jobFile_)));
    }
    filesWritten_.push_back(singleTarget_);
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
    ResetCanvas();
}

bool QtPrinter::PrintsToFile() const {
    return printer_.outputFormat() == QPrinter::PdfFormat && !printer_.outputFileName().isEmpty();
}

void QtPrinter::SetTitle(std::string_view title) {
    title_ = ToQString(title);
}

void QtPrinter::BeginDoc() {
    if (singleFile_) {
        BeginSingleFileJob();
        return;
    }
    if (painter_) {
        throw PrintError("A print job is already in progress.");
    }
    CollectJobFiles(false);
    printer_.setDocName(title_);
    const bool toFile = PrintsToFile();
    if (toFile) {
        chosenFile_ = printer_.outputFileName();
        jobFile_ = PrintJobFileName(chosenFile_, title_);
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
    ResetCanvas();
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
    filesWritten_.insert(filesWritten_.end(), done.placed.begin(), done.placed.end());
    if (done.failed) {
        if (!wait) {
            jobFiles_.TakeAll(); // the jobs after it are dropped
        }
        throw PrintError(
            FromQString(QStringLiteral("Cannot write %1").arg(PathToQString(*done.failed))));
    }
}

void QtPrinter::WaitForJobs() {
    CollectJobFiles(true);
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
    bool written = painter_->end();
    painter_.reset();
    const bool toFile = !chosenFile_.isEmpty();
    FinishJobFile();
    if (toFile) {
        // The PDF engine does not report a full disk: the job is whole only when its file
        // ends as a PDF ends and every byte of it reached the file chosen. That is checked
        // while the next job is drawn.
        jobFiles_.Add(std::move(jobTemporary_), PathFromQString(jobFile_), written);
        jobTemporary_ = {};
        CollectJobFiles(false);
        return;
    }
    if (!written) {
        throw PrintError(FromQString(QStringLiteral("The printer \"%1\" cannot finish the job.")
                                         .arg(printer_.printerName())));
    }
}

void QtPrinter::Abort() {
    try {
        CollectJobFiles(true); // the jobs ended before stay printed
    } catch (const PrintError&) {
        // The run already ends with a failure of its own.
    }
    if (!painter_) {
        return;
    }
    printer_.abort();
    painter_->end();
    painter_.reset();
    // A PDF cannot be abandoned half written: its file is never made. A single file cannot
    // drop a page once begun, so the whole of it is dropped.
    DropJobTemporary();
    FinishJobFile();
    if (singleFile_) {
        jobOpen_ = false;
        printer_.setOutputFileName(PathToQString(singleTarget_));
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
    const double pixels = CurrentFont().Width(text);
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
                       ToQString(text));
}

QtPrintDialog::QtPrintDialog(QtPrinter& printer, QWidget* owner)
    : dialog_(new QPrintDialog(&printer.qprinter(), owner)) {
    dialog_->setObjectName(QStringLiteral("PrintDialog1"));
    // The whole table is always printed: ranges and selections would have no effect.
    dialog_->setOption(QAbstractPrintDialog::PrintSelection, false);
    dialog_->setOption(QAbstractPrintDialog::PrintPageRange, false);
    dialog_->setOption(QAbstractPrintDialog::PrintCurrentPage, false);
}

QtPrintDialog::~QtPrintDialog() {
    delete dialog_.data();
}

bool QtPrintDialog::Execute() {
    return dialog_ && dialog_->exec() == QDialog::Accepted;
}

} // namespace tabrix
