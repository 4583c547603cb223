// SPDX-License-Identifier: GPL-3.0-or-later
#include "exchange/OdsExport.h"

#include "exchange/CellText.h"
#include "exchange/SheetName.h"
#include "exchange/XmlText.h"

#include <zip.h>

#include <cstdio>
#include <memory>
#include <vector>

namespace tabrix {

namespace {

// Turns a string grid into an OpenDocument spreadsheet with one sheet and hands its bytes to a
// FileOutput. WriteOdsTable picks the sheet name, builds each XML part as a string in memory, has
// BuildArchive zip them into another string, and appends that to the output only once the archive
// is complete. Grid row 0 becomes the bold header row, and grid column 0 is left out. Cell text
// passes from AppendCell, which converts it to UTF-8 and splits it into lines, to AppendParagraph,
// which encodes one line.
constexpr std::string_view MimeType = "application/vnd.oasis.opendocument.spreadsheet";

// Goes straight after the root element's name in the content, settings and styles parts, hence the
// leading space. It ends without ">", so each caller closes the tag itself.
constexpr std::string_view Namespaces =
    " xmlns:office=\"urn:oasis:names:tc:opendocument:xmlns:office:1.0\""
    " xmlns:style=\"urn:oasis:names:tc:opendocument:xmlns:style:1.0\""
    " xmlns:text=\"urn:oasis:names:tc:opendocument:xmlns:text:1.0\""
    " xmlns:table=\"urn:oasis:names:tc:opendocument:xmlns:table:1.0\""
    " xmlns:fo=\"urn:oasis:names:tc:opendocument:xmlns:xsl-fo-compatible:1.0\""
    " xmlns:config=\"urn:oasis:names:tc:opendocument:xmlns:config:1.0\""
    " office:version=\"1.2\"";

// One line of a cell as the content of a paragraph: spaces after the first of a run (and a
// space that starts the line) and tabs as their elements, which XML would otherwise fold.
void AppendParagraph(std::string& xml, std::string_view line) {
    xml += "<text:p>";
    std::size_t i = 0;
    while (i < line.size()) {
        if (line[i] == '\t') {
            xml += "<text:tab/>";
            ++i;
            continue;
        }
        if (line[i] == ' ') {
            std::size_t run = 0;
            while (i + run < line.size() && line[i + run] == ' ') {
                ++run;
            }
            // Holds whenever the run does not open the line. For "a   b" the run is 3: one plain
            // space is written and more is 2, giving text:c="2". For a line that starts with two
            // spaces no plain one is written, and both go into the element.
            const bool first = i > 0; // a space after text stays a space
            if (first) {
                xml += ' ';
            }
            const std::size_t more = run - (first ? 1 : 0);
            if (more == 1) {
                xml += "<text:s/>";
            } else if (more > 1) {
                xml += "<text:s text:c=\"" + std::to_string(more) + "\"/>";
            }
            i += run;
            continue;
        }
        // Takes everything up to the next space or tab. Both are ASCII bytes, so the cut cannot
        // fall inside a UTF-8 sequence. The current character is neither, so at least one byte is
        // consumed and the outer loop moves on.
        std::size_t end = i;
        while (end < line.size() && line[end] != ' ' && line[end] != '\t') {
            ++end;
        }
        AppendXmlEscaped(xml, line.substr(i, end - i));
        i = end;
    }
    xml += "</text:p>";
}

// Every filled cell is written as a string, so digits stay text as the grid holds them. An empty
// cell gets no value type and no paragraph, but in the header row it keeps the header style.
void AppendCell(std::string& xml, std::string_view cell, CodePage page, bool header) {
    if (cell.empty()) {
        xml += header ? "<table:table-cell table:style-name=\"ceHeader\"/>" : "<table:table-cell/>";
        return;
    }
    xml += header ? "<table:table-cell table:style-name=\"ceHeader\" office:value-type=\"string\">"
                  : "<table:table-cell office:value-type=\"string\">";
    const std::string text = WithLfBreaks(CellToUtf8(cell, page));
    std::size_t start = 0;
    // Writes one paragraph per line, including empty ones: "a\n\nb" gives three, the middle one
    // empty, and a text ending in a break gives an empty last one. The test for npos comes after
    // the append so that the last line is written too.
    for (;;) {
        const std::size_t end = text.find('\n', start);
        AppendParagraph(xml, std::string_view(text).substr(start, end == std::string::npos
                                                                      ? std::string::npos
                                                                      : end - start));
        if (end == std::string::npos) {
            break;
        }
        start = end + 1;
    }
    xml += "</table:table-cell>";
}

std::string ContentXml(const TStringGrid& grid, CodePage page, const std::string& sheet) {
    std::string xml = "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n<office:document-content";
    xml += Namespaces;
    xml += "><office:automatic-styles>";
    // Starts at 1, as do the loops for the column elements and the cells below. The three must
    // cover the same columns, or widths would land on the wrong ones and "co" names would lack a
    // style.
    for (int c = 1; c < grid.ColCount(); ++c) {
        // The field's width in pixels of a 96 dpi screen.
        char width[32];
        // Dividing by 96.0 keeps the fraction: 120 pixels become 1.2500in, where integer division
        // would give 1.
        std::snprintf(width, sizeof width, "%.4fin", grid.ColWidth(c) / 96.0);
        xml += "<style:style style:name=\"co" + std::to_string(c) +
               "\" style:family=\"table-column\"><style:table-column-properties "
               "style:column-width=\"" +
               width + "\"/></style:style>";
    }
    xml += "<style:style style:name=\"ceHeader\" style:family=\"table-cell\">"
           "<style:text-properties fo:font-weight=\"bold\"/></style:style>"
           "</office:automatic-styles><office:body><office:spreadsheet><table:table "
           "table:name=\"";
    AppendXmlEscaped(xml, sheet);
    xml += "\">";
    for (int c = 1; c < grid.ColCount(); ++c) {
        xml += "<table:table-column table:style-name=\"co" + std::to_string(c) + "\"/>";
    }
    for (int r = 0; r < grid.RowCount(); ++r) {
        xml += "<table:table-row>";
        for (int c = 1; c < grid.ColCount(); ++c) {
            AppendCell(xml, grid.Cell(c, r), page, r == 0);
        }
        xml += "</table:table-row>\n";
    }
    xml += "</table:table></office:spreadsheet></office:body></office:document-content>\n";
    return xml;
}

// The view settings that freeze the first row.
std::string SettingsXml(const std::string& sheet) {
    // The sheet name appears twice, as the key of the table's settings and as the active table.
    // Both must equal the table:name that ContentXml writes, or the settings would refer to no
    // table.
    std::string xml = "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n<office:document-settings";
    xml += Namespaces;
    xml += "><office:settings><config:config-item-set config:name=\"ooo:view-settings\">"
           "<config:config-item-map-indexed config:name=\"Views\"><config:config-item-map-entry>"
           "<config:config-item config:name=\"ViewId\" config:type=\"string\">view1"
           "</config:config-item><config:config-item-map-named config:name=\"Tables\">"
           "<config:config-item-map-entry config:name=\"";
    AppendXmlEscaped(xml, sheet);
    // The split position of 1 keeps one row above the split, the header that ContentXml writes
    // from grid row 0.
    xml += "\"><config:config-item config:name=\"VerticalSplitMode\" config:type=\"short\">2"
           "</config:config-item><config:config-item config:name=\"VerticalSplitPosition\" "
           "config:type=\"int\">1</config:config-item><config:config-item "
           "config:name=\"ActiveSplitRange\" config:type=\"short\">2</config:config-item>"
           "<config:config-item config:name=\"PositionBottom\" config:type=\"int\">1"
           "</config:config-item></config:config-item-map-entry></config:config-item-map-named>"
           "<config:config-item config:name=\"ActiveTable\" config:type=\"string\">";
    AppendXmlEscaped(xml, sheet);
    xml += "</config:config-item></config:config-item-map-entry></config:config-item-map-indexed>"
           "</config:config-item-set></office:settings></office:document-settings>\n";
    return xml;
}

// An empty root element is enough, since the styles the sheet uses are automatic ones inside
// content.xml.
std::string StylesXml() {
    std::string xml = "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n<office:document-styles";
    xml += Namespaces;
    xml += "/>\n";
    return xml;
}

// The paths must match the entry names in WriteOdsTable, so a part added there needs a line here.
// The media type of "/" repeats MimeType.
constexpr std::string_view ManifestXml =
    "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n"
    "<manifest:manifest xmlns:manifest=\"urn:oasis:names:tc:opendocument:xmlns:manifest:1.0\" "
    "manifest:version=\"1.2\">\n"
    " <manifest:file-entry manifest:full-path=\"/\" manifest:version=\"1.2\" "
    "manifest:media-type=\"application/vnd.oasis.opendocument.spreadsheet\"/>\n"
    " <manifest:file-entry manifest:full-path=\"content.xml\" manifest:media-type=\"text/xml\"/>\n"
    " <manifest:file-entry manifest:full-path=\"styles.xml\" manifest:media-type=\"text/xml\"/>\n"
    " <manifest:file-entry manifest:full-path=\"settings.xml\" manifest:media-type=\"text/xml\"/>\n"
    "</manifest:manifest>\n";

// Drops one reference; libzip frees the source when the last one is gone.
struct FreeSource {
    void operator()(zip_source_t* source) const { zip_source_free(source); }
};

// The zip archive of the entries, in their order, the first stored and the others
// compressed; empty when libzip failed.
bool BuildArchive(const std::vector<std::pair<std::string, std::string>>& entries,
                  std::string& archive, std::string& problem) {
    zip_error_t error;
    zip_error_init(&error);
    std::unique_ptr<zip_source_t, FreeSource> buffer(
        zip_source_buffer_create(nullptr, 0, 0, &error));
    if (!buffer) {
        problem = zip_error_strerror(&error);
        zip_error_fini(&error);
        return false;
    }
    // There are now two references: one passes to the archive when it opens, the other stays with
    // `buffer` so the bytes can be read after closing.
    zip_source_keep(buffer.get()); // the archive's closing would free it otherwise
    zip_t* zip = zip_open_from_source(buffer.get(), ZIP_TRUNCATE, &error);
    if (!zip) {
        zip_source_free(buffer.get()); // the reference the archive did not take
        problem = zip_error_strerror(&error);
        zip_error_fini(&error);
        return false;
    }
    zip_error_fini(&error);
    for (std::size_t i = 0; i < entries.size(); ++i) {
        const auto& [name, data] = entries[i];
        // The final 0 means libzip does not own the data. It does not copy it either and reads it
        // only in zip_close, so `entries` must stay unchanged until then.
        zip_source_t* source = zip_source_buffer(zip, data.data(), data.size(), 0);
        const zip_int64_t index =
            source ? zip_file_add(zip, name.c_str(), source, ZIP_FL_ENC_UTF_8) : -1;
        // Adding takes over the source only on success, so here it is still ours to free. The
        // message is copied before zip_discard destroys the archive that holds it.
        if (index < 0) {
            zip_source_free(source);
            problem = zip_strerror(zip);
            zip_discard(zip);
            return false;
        }
        // OpenDocument wants the mimetype entry first and uncompressed, so that the file type can
        // be read at a fixed place near the start.
        zip_set_file_compression(zip, static_cast<zip_uint64_t>(index),
                                 i == 0 ? ZIP_CM_STORE : ZIP_CM_DEFLATE, 0);
    }
    // Compression and writing into the buffer happen here. A failed close leaves the archive open,
    // so it has to be discarded.
    if (zip_close(zip) != 0) {
        problem = zip_strerror(zip);
        zip_discard(zip);
        return false;
    }
    zip_source_t* source = buffer.get();
    if (zip_source_open(source) != 0) {
        problem = "the archive cannot be read back";
        return false;
    }
    zip_source_seek(source, 0, SEEK_END);
    const zip_int64_t size = zip_source_tell(source);
    zip_source_seek(source, 0, SEEK_SET);
    // A failed tell gives a negative size, which must not be cast to a huge unsigned length.
    archive.resize(size > 0 ? static_cast<std::size_t>(size) : 0);
    const zip_int64_t read = zip_source_read(source, archive.data(), archive.size());
    zip_source_close(source);
    if (read != size) {
        problem = "the archive cannot be read back";
        return false;
    }
    return true;
}

} // namespace

bool WriteOdsTable(FileOutput& out, const TStringGrid& grid, std::string_view databaseName,
                   CodePage page, std::string& problem) {
    // Worked out once and passed to both parts, so the content and the settings agree on it.
    const std::string sheet = SheetNameFor(databaseName, page);
    std::vector<std::pair<std::string, std::string>> entries;
    // Must stay the first entry, because BuildArchive stores index 0 without compression.
    entries.emplace_back("mimetype", std::string(MimeType));
    entries.emplace_back("content.xml", ContentXml(grid, page, sheet));
    entries.emplace_back("styles.xml", StylesXml());
    entries.emplace_back("settings.xml", SettingsXml(sheet));
    entries.emplace_back("META-INF/manifest.xml", std::string(ManifestXml));
    std::string archive;
    if (!BuildArchive(entries, archive, problem)) {
        return false;
    }
    // The archive is complete and no longer refers to the parts, so their memory can go before the
    // output is written.
    entries.clear();
    return out.Append(archive);
}

} // namespace tabrix
