// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/qt/PdfPageSplit.h"

#include "printing_qt/PrintTestTools.h"
#include "support/QtTestApp.h"
#include "support/ScriptedPlatform.h"

#include <QPainter>
#include <QPdfWriter>

#include <gtest/gtest.h>

#include <fstream>
#include <sstream>

using namespace tabrix;

namespace {

// Checks SplitPdfPages against PDFs drawn on the spot: each page must come back as a complete PDF
// of its own, and damaged input must give no result at all. DrawnPdf writes into a temporary
// folder and returns the bytes, the tests split them in memory, and the pieces go back to disk so
// that pdfinfo and pdftotext can judge them as separate readers.
std::string ReadAll(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    std::ostringstream bytes;
    bytes << in.rdbuf();
    return bytes.str();
}

void WriteAll(const std::string& path, const std::string& bytes) {
    std::ofstream(path, std::ios::binary) << bytes;
}

// A PDF of `pages` pages by the PDF engine, page i saying "page i" in two fonts.
std::string DrawnPdf(const TempFolder& folder, int pages) {
    const std::string path = folder.File("whole.pdf");
    {
        // The painter is declared after the writer and so is destroyed before it. Both must be
        // gone before ReadAll runs, or the file would still lack its end.
        QPdfWriter writer(QString::fromStdString(path));
        writer.setTitle(QStringLiteral("The whole"));
        QPainter painter(&writer);
        for (int page = 1; page <= pages; ++page) {
            if (page > 1) {
                writer.newPage();
            }
            QFont font = painter.font();
            font.setBold(page % 2 == 0);
            painter.setFont(font);
            painter.drawText(QPointF(500, 500), QStringLiteral("page %1").arg(page));
            painter.fillRect(QRectF(500, 800, 300, 100), Qt::gray);
        }
    }
    return ReadAll(path);
}

TEST(PdfPageSplit, EachPageBecomesAWholePdfOfItsOwn) {
    if (!HavePdfToText()) {
        GTEST_SKIP() << "pdftotext is not installed";
    }
    TestApplication();
    TempFolder folder;
    const std::string whole = DrawnPdf(folder, 3);
    // Titles with what a PDF string must escape; the third page keeps the whole's.
    const std::vector<std::string> titles = {PdfUnicodeString(u"First (a\\b)"),
                                             PdfUnicodeString(u"Z\u00fcrich )(")};
    const std::optional<std::vector<std::string>> pages = SplitPdfPages(whole, titles);
    ASSERT_TRUE(pages.has_value());
    ASSERT_EQ(pages->size(), 3u);
    const std::vector<std::string> expectedTitles = {"First (a\\b)", "Z\xC3\xBCrich )(",
                                                     "The whole"};
    for (std::size_t i = 0; i < pages->size(); ++i) {
        const std::string file = folder.File("page" + std::to_string(i) + ".pdf");
        WriteAll(file, (*pages)[i]);
        const std::string info = PdfInfo(file);
        SCOPED_TRACE(info);
        // PdfInfo also returns what pdfinfo writes to stderr, so complaints about the structure of
        // the file show up in this text.
        EXPECT_EQ(info.find("Error"), std::string::npos);
        EXPECT_EQ(info.find("Warning"), std::string::npos);
        // The run of spaces is pdfinfo's own column layout, and the newline keeps a count such as
        // 10 from matching.
        EXPECT_NE(info.find("Pages:           1\n"), std::string::npos);
        EXPECT_NE(info.find("Title:           " + expectedTitles[i] + "\n"), std::string::npos);
        const std::string text = PdfText(file);
        EXPECT_NE(text.find("page " + std::to_string(i + 1)), std::string::npos) << text;
    }
}

TEST(PdfPageSplit, RefusesWhatIsNoWholePdf) {
    TestApplication();
    TempFolder folder;
    const std::string whole = DrawnPdf(folder, 2);
    // The undamaged file must split first, or the refusals below would prove nothing.
    ASSERT_TRUE(SplitPdfPages(whole, {}).has_value());
    // In turn: nothing, a header alone, the first half, the end cut off, and one object keyword
    // overwritten. "xxx" is as long as "obj", so the offsets of everything after it stay right.
    for (const std::string& broken :
         {std::string(), std::string("%PDF-1.4\n"), whole.substr(0, whole.size() / 2),
          whole.substr(0, whole.size() - 30),
          std::string(whole).replace(whole.find("obj"), 3, "xxx")}) {
        EXPECT_FALSE(SplitPdfPages(broken, {}).has_value()) << broken.size();
    }
}

} // namespace
