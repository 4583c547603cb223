// SPDX-License-Identifier: GPL-3.0-or-later
#include "cli/CliDocument.h"
#include "cli/CodePageChoice.h"
#include "cli/CommandOptions.h"
#include "cli/Commands.h"
#include "cli/JsonText.h"
#include "cli/Options.h"
#include "editing/TableCompare.h"
#include "editing/TableMerge.h"
#include "platform/Ansi.h"
#include "platform/PlainText.h"
#include "sync/HandheldBackups.h"
#include "sync/HandheldChanges.h"
#include "table/DateTime.h"
#include "table/TDB.h"

#include <cstdio>
#include <future>
#include <iostream>
#include <optional>
#include <sstream>
#include <string>
#include <string_view>
#include <system_error>
#include <vector>

namespace tabrix {

namespace {

// Text output: one line per difference, its parts separated by tabs, every text escaped as
// `info` escapes it (so a tab or line break in a cell cannot make a part or a line). The
// first part says what the line is; record and field numbers of the two sides follow, "-"
// where a side has none.

// The code page of every table a command compares or merges: one for all of its inputs. A
// run of tabrix is one command, which sets it before it prints anything.
CodePage Shown;

// Converts from the code page first and escapes afterwards, so the escaping works on the UTF-8
// that is printed. It reads Shown, so a command must have set that before its first call.
std::string Text(std::string_view bytes) {
    return EscapeControlCharacters(Shown.ToUtf8(bytes));
}

// Row 0 of a grid holds the field names, so records count from 1 and a row of 0 or less stands for
// a side without the record.
std::string RecordRef(int row) {
    return row > 0 ? RecordNumberText(row) : "-";
}

// Fields count from column 1, as the cell loops below do: column 3 gives "3", column 0 gives "-".
std::string FieldRef(int column) {
    return column > 0 ? std::to_string(column) : "-";
}

// The text has no time zone: 5 March 2004, 7:08:09 gives 2004-03-05T07:08:09. PrintDiffJson puts
// it between quotes without escaping, so the format must stay free of quotes and backslashes.
std::string DateText(TDateTime date) {
    const DateTimeParts p = DecodeDateTime(date);
    char text[48];
    std::snprintf(text, sizeof text, "%04d-%02d-%02dT%02d:%02d:%02d", p.Year, p.Month, p.Day,
                  p.Hour, p.Minute, p.Second);
    return text;
}

// Reads one of the tables on a thread of its own, its messages kept for later; read here when
// no thread can be had.
std::future<bool> OpenAside(const std::string& path, CliDocument& doc, std::ostream& messages) {
    // Holds references only, so the path, the document and the stream must outlive the returned
    // future.
    auto open = [&path, &doc, &messages] {
        // Whole, because a comparison or merge needs the cells, and because that kind of read
        // fills in doc.Damage, which both commands check.
        return OpenDocument(path, doc, DocumentPart::Whole, messages);
    };
    try {
        // With launch::async alone the library may not quietly fall back to a deferred call; it
        // throws system_error when no thread can start. The lambda is passed as a copy and so can
        // be used again in the handler.
        return std::async(std::launch::async, open);
    } catch (const std::system_error&) {
        // A deferred read runs inside the wait() or get() that OpenAll calls on the future, on the
        // calling thread.
        return std::async(std::launch::deferred, open);
    }
}

// Reads the tables a command compares; false (the message printed) when one cannot be. The
// files are read side by side, the first here and the others on threads of their own; the
// messages come out as if they were read one after the other: those of each file in turn,
// up to the first that failed. Standard input is read in turn, never while an earlier file
// could still fail (it might wait for a user who has been told nothing).
bool OpenAll(const std::vector<std::string>& paths, std::vector<CliDocument>& docs) {
    // Counts the operands that name standard input: a second one would find the stream already
    // used up.
    int fromInput = 0;
    for (const std::string& path : paths) {
        fromInput += path == "-" ? 1 : 0;
    }
    if (fromInput > 1) {
        // The code UsageError returns is dropped here; both callers turn a false result into exit
        // code 2 themselves.
        UsageError("standard input (\"-\") can be read only once");
        return false;
    }
    // Sized once before any read starts: the threads hold references to the elements, which a
    // later growth of the vector would move.
    docs.resize(paths.size());
    // One path gains nothing from threads, and "-" forces reading in turn. For the operands "a.pdb
    // -", a failure of a.pdb returns before standard input is touched.
    if (fromInput > 0 || paths.size() < 2) {
        for (std::size_t i = 0; i < paths.size(); ++i) {
            if (!OpenDocument(paths[i], docs[i])) {
                return false;
            }
        }
        return true;
    }
    // One stream for each file, so no two threads write to the same one. The first stream stays
    // unused, because the first file reports straight to standard error. Declared before the
    // futures, the streams are also destroyed after them.
    std::vector<std::ostringstream> messages(paths.size());
    std::vector<std::future<bool>> opened;
    opened.reserve(paths.size() - 1);
    for (std::size_t i = 1; i < paths.size(); ++i) {
        // The future at index i - 1 belongs to path i, since the first path has none.
        opened.push_back(OpenAside(paths[i], docs[i], messages[i]));
    }
    // The first file's messages come first whatever happens: printed at once. Every thread
    // is waited for (the futures' ends) before `messages` and `docs` can go.
    bool ok = OpenDocument(paths[0], docs[0]);
    for (std::size_t i = 1; i < paths.size(); ++i) {
        // Once false, `ok` stays false, as the later rounds only wait. If the second of three
        // files fails, the messages of the first two are printed and those of the third are
        // dropped.
        if (!ok) {
            opened[i - 1].wait(); // read in vain: an earlier file failed
            continue;
        }
        // get() has to come before the stream is read: only then has the thread finished writing
        // to it.
        ok = opened[i - 1].get();
        std::cerr << messages[i].view();
    }
    return ok;
}

// These words are part of the output that scripts read. PrintDiffJson cuts the first six
// characters off, so a name here must start with "field-".
const char* FieldKindName(FieldDifference::Kind kind) {
    switch (kind) {
    case FieldDifference::Kind::Added:
        return "field-added";
    case FieldDifference::Kind::Removed:
        return "field-removed";
    case FieldDifference::Kind::Renamed:
        return "field-renamed";
    case FieldDifference::Kind::Width:
        return "field-width";
    case FieldDifference::Kind::Moved:
        return "field-moved";
    }
    // A new kind needs its own case above: this empty text is shorter than the six characters
    // PrintDiffJson skips, and substr throws out_of_range for such a start.
    return "";
}

// The JSON output uses all four words; the text output takes three from here and writes "changed"
// itself, once for each changed cell.
const char* RecordKindName(RecordDifference::Kind kind) {
    switch (kind) {
    case RecordDifference::Kind::Added:
        return "added";
    case RecordDifference::Kind::Removed:
        return "removed";
    case RecordDifference::Kind::Changed:
        return "changed";
    case RecordDifference::Kind::Moved:
        return "moved";
    }
    return "";
}

// What differs outside the grid. A single flag set here is enough to make diff return 1, even when
// the tables themselves are equal.
struct HeaderDifferences {
    bool name = false;
    bool date = false;
    bool appInfo = false;
    bool Any() const { return name || date || appInfo; }
};

// The name is compared in any case, the date and the application-info block only with --all, so
// two copies saved at different times still count as equal by default. The values are listed in
// the order of the struct's fields.
HeaderDifferences CompareHeaders(const CliDocument& a, const CliDocument& b, bool all) {
    return {a.DB.Name != b.DB.Name, all && a.DB.Date != b.DB.Date, all && a.AppInfo != b.AppInfo};
}

// The name, and of a field its name (the new table's where it has the field).
std::string_view FieldName(const TStringGrid& oldTable, int oldField, const TStringGrid& newTable,
                           int newField) {
    // Row 0 of a column is the field's name; a removed field has no column in the new table and is
    // named from the old one.
    return newField > 0 ? newTable.Cell(newField, 0) : oldTable.Cell(oldField, 0);
}

// Puts a tab before each cell, so it continues a line that already holds the record numbers. The
// number of parts follows the grid it is given: the old and new tables may differ in it.
void PrintRecordCells(const TStringGrid& grid, int row) {
    for (int c = 1; c < grid.ColCount(); ++c) {
        std::cout << '\t' << Text(grid.Cell(c, row));
    }
}

// Writes header lines first, then fields, then records, and nothing at all when no difference was
// found. The caller has already applied --all through `header`.
void PrintDiffText(const CliDocument& a, const CliDocument& b, const HeaderDifferences& header,
                   const TableComparison& comparison) {
    const TStringGrid& oldTable = a.StringGrid;
    const TStringGrid& newTable = b.StringGrid;
    if (header.name) {
        std::cout << "name\t" << Text(a.DB.Name) << '\t' << Text(b.DB.Name) << '\n';
    }
    if (header.date) {
        std::cout << "date\t" << DateText(a.DB.Date) << '\t' << DateText(b.DB.Date) << '\n';
    }
    if (header.appInfo) {
        std::cout << "app-info\tdiffers\n";
    }
    for (const FieldDifference& field : comparison.fieldDifferences) {
        std::cout << FieldKindName(field.kind) << '\t' << FieldRef(field.oldField) << '\t'
                  << FieldRef(field.newField);
        // Only the Renamed and Width cases use these two names, since there the field exists on
        // both sides; the default case picks the side through FieldName.
        const std::string_view oldName = oldTable.Cell(field.oldField, 0);
        const std::string_view newName = newTable.Cell(field.newField, 0);
        switch (field.kind) {
        case FieldDifference::Kind::Renamed:
            std::cout << '\t' << Text(oldName) << '\t' << Text(newName);
            break;
        case FieldDifference::Kind::Width:
            std::cout << '\t' << Text(newName) << '\t' << oldTable.ColWidth(field.oldField) << '\t'
                      << newTable.ColWidth(field.newField);
            break;
        default:
            std::cout << '\t'
                      << Text(FieldName(oldTable, field.oldField, newTable, field.newField));
            break;
        }
        std::cout << '\n';
    }
    for (const RecordDifference& record : comparison.records) {
        // Added, removed and moved records take one line with the whole record; a changed one is
        // written below, cell by cell.
        if (record.kind != RecordDifference::Kind::Changed) {
            std::cout << RecordKindName(record.kind) << '\t' << RecordRef(record.oldRecord) << '\t'
                      << RecordRef(record.newRecord);
            // An added record exists only in the new table, and a moved one is shown as it stands
            // there. What remains is a removed record, found only in the old table.
            if (record.kind == RecordDifference::Kind::Added ||
                record.kind == RecordDifference::Kind::Moved) {
                PrintRecordCells(newTable, record.newRecord);
            } else {
                PrintRecordCells(oldTable, record.oldRecord);
            }
            std::cout << '\n';
            continue;
        }
        // Two changed cells in one record give two lines with the same pair of record numbers. The
        // field is named as in the new table, while the old value is read through the old table's
        // own column and row, which may differ.
        for (const CellDifference& cell : record.cells) {
            std::cout << "changed\t" << RecordRef(record.oldRecord) << '\t'
                      << RecordRef(record.newRecord) << '\t'
                      << Text(newTable.Cell(cell.newField, 0)) << '\t'
                      << Text(oldTable.Cell(cell.oldField, record.oldRecord)) << '\t'
                      << Text(newTable.Cell(cell.newField, record.newRecord)) << '\n';
        }
    }
}

// The JSON counterpart of RecordRef and FieldRef: a side without the record or field gives null
// instead of "-".
std::string JsonNumber(int value) {
    return value > 0 ? std::to_string(value) : "null";
}

// Begins with a comma, so it must follow another member of an open object. An empty cell is still
// written, which keeps the positions in line with the table's fields.
void PrintJsonCells(const TStringGrid& grid, int row) {
    std::cout << ", \"cells\": [";
    for (int c = 1; c < grid.ColCount(); ++c) {
        std::cout << (c > 1 ? ", " : "") << JsonString(grid.Cell(c, row), Shown);
    }
    std::cout << ']';
}

// Writes one object on one line, piece by piece. "name", "date" and "appInfo" appear only when
// they differ; "equal", "fields" and "records" are present in any case, the arrays empty when
// there is nothing to list.
void PrintDiffJson(const CliDocument& a, const CliDocument& b, const HeaderDifferences& header,
                   const TableComparison& comparison) {
    const TStringGrid& oldTable = a.StringGrid;
    const TStringGrid& newTable = b.StringGrid;
    // The same test gives RunDiff its exit code; the two must change together, or the output would
    // contradict the code.
    std::cout << "{\"equal\": " << (header.Any() || !comparison.Equal() ? "false" : "true");
    if (header.name) {
        std::cout << ", \"name\": {\"old\": " << JsonString(a.DB.Name, Shown)
                  << ", \"new\": " << JsonString(b.DB.Name, Shown) << '}';
    }
    if (header.date) {
        std::cout << ", \"date\": {\"old\": \"" << DateText(a.DB.Date) << "\", \"new\": \""
                  << DateText(b.DB.Date) << "\"}";
    }
    if (header.appInfo) {
        std::cout << ", \"appInfo\": \"differs\"";
    }
    std::cout << ", \"fields\": [";
    bool first = true;
    for (const FieldDifference& field : comparison.fieldDifferences) {
        // The array is already called "fields", so the prefix goes: "field-added" is written as
        // "added".
        std::cout << (first ? "" : ", ") << "{\"kind\": \""
                  << std::string_view(FieldKindName(field.kind)).substr(6)
                  << "\", \"old\": " << JsonNumber(field.oldField)
                  << ", \"new\": " << JsonNumber(field.newField) << ", \"name\": "
                  << JsonString(FieldName(oldTable, field.oldField, newTable, field.newField),
                                Shown);
        // "name" holds the new name here, so a rename needs the old one beside it.
        if (field.kind == FieldDifference::Kind::Renamed) {
            std::cout << ", \"oldName\": " << JsonString(oldTable.Cell(field.oldField, 0), Shown);
        }
        if (field.kind == FieldDifference::Kind::Width) {
            std::cout << ", \"oldWidth\": " << oldTable.ColWidth(field.oldField)
                      << ", \"newWidth\": " << newTable.ColWidth(field.newField);
        }
        std::cout << '}';
        first = false;
    }
    std::cout << "], \"records\": [";
    // Starts afresh for the second array; otherwise its first entry would follow a comma whenever
    // fields had been listed.
    first = true;
    for (const RecordDifference& record : comparison.records) {
        std::cout << (first ? "" : ", ") << "{\"kind\": \"" << RecordKindName(record.kind)
                  << "\", \"old\": " << JsonNumber(record.oldRecord)
                  << ", \"new\": " << JsonNumber(record.newRecord);
        first = false;
        if (record.kind == RecordDifference::Kind::Added ||
            record.kind == RecordDifference::Kind::Moved) {
            PrintJsonCells(newTable, record.newRecord);
        } else if (record.kind == RecordDifference::Kind::Removed) {
            PrintJsonCells(oldTable, record.oldRecord);
        } else {
            // Unlike the text output, a changed record stays one entry here, with its cells in a
            // list inside it.
            std::cout << ", \"changes\": [";
            for (std::size_t i = 0; i < record.cells.size(); ++i) {
                const CellDifference& cell = record.cells[i];
                std::cout << (i > 0 ? ", " : "")
                          << "{\"field\": " << JsonString(newTable.Cell(cell.newField, 0), Shown)
                          << ", \"oldField\": " << cell.oldField
                          << ", \"newField\": " << cell.newField << ", \"old\": "
                          << JsonString(oldTable.Cell(cell.oldField, record.oldRecord), Shown)
                          << ", \"new\": "
                          << JsonString(newTable.Cell(cell.newField, record.newRecord), Shown)
                          << '}';
            }
            std::cout << ']';
        }
        std::cout << '}';
    }
    std::cout << "]}\n";
}

// The second part of a conflict line. The clash of two database names is no MergeConflict, so
// RunMerge writes that line itself with the kind "name".
const char* ConflictKindName(MergeConflict::Kind kind) {
    switch (kind) {
    case MergeConflict::Kind::Cell:
        return "cell";
    case MergeConflict::Kind::RecordRemoved:
        return "record-removed";
    case MergeConflict::Kind::FieldName:
        return "field-name";
    case MergeConflict::Kind::FieldWidth:
        return "field-width";
    case MergeConflict::Kind::FieldRemoved:
        return "field-removed";
    case MergeConflict::Kind::TooManyRecords:
        return "too-many-records";
    case MergeConflict::Kind::TooManyFields:
        return "too-many-fields";
    }
    return "";
}

// A conflict as a line: "conflict", its kind, the record numbers of MINE and THEIRS, the
// field, and the texts of BASE, MINE and THEIRS ("-" for a side that removed the record or
// field).
void PrintConflict(const MergeConflict& conflict, const MergeResult& result) {
    // Field names come from the merged table, because a field may stand in another column in each
    // input. A conflict that concerns no single field has a mergedField of 0 and shows "-".
    std::cout << "conflict\t" << ConflictKindName(conflict.kind) << '\t'
              << RecordRef(conflict.mineRecord) << '\t' << RecordRef(conflict.theirsRecord) << '\t'
              << (conflict.mergedField > 0 ? Text(result.table.Cell(conflict.mergedField, 0))
                                           : std::string("-"));
    // Keeps a removal apart from an emptied cell: the side that removed shows "-", an emptied cell
    // shows no text at all.
    auto side = [&](const std::string& text, MergeSide which) {
        return conflict.removedBy == which ? std::string("-") : Text(text);
    };
    switch (conflict.kind) {
    // There is no single cell to show, so BASE gets "-", the removing side "removed" and the other
    // side the list of its changes.
    case MergeConflict::Kind::RecordRemoved: {
        // The side that kept the record says what it changed: "changed B: b2 → T".
        std::string changed;
        for (const MergeConflict::CellChange& cell : conflict.keptChanges) {
            // The word "changed" comes once and later cells follow a semicolon: two changes give
            // "changed B: b2 → T; C: c1 → U".
            changed += (changed.empty() ? "changed " : "; ") +
                       Text(result.table.Cell(cell.mergedField, 0)) + ": " + Text(cell.before) +
                       " \u2192 " + Text(cell.after);
        }
        std::cout << "\t-\t" << (conflict.removedBy == MergeSide::Mine ? "removed" : changed)
                  << '\t' << (conflict.removedBy == MergeSide::Theirs ? "removed" : changed);
        break;
    }
    default:
        std::cout << '\t' << Text(conflict.baseText) << '\t'
                  << side(conflict.mineText, MergeSide::Mine) << '\t'
                  << side(conflict.theirsText, MergeSide::Theirs);
        break;
    }
    std::cout << '\n';
}

} // namespace

// Checks the arguments, reads both tables, warns of damage and prints the comparison. Differences
// go to standard output and warnings to standard error, so the output can be parsed even when a
// table is damaged.
int RunDiff(const std::vector<std::string>& arguments) {
    const ParsedArguments parsed = ParseArguments(arguments, DiffOptions);
    if (!parsed.error.empty()) {
        return UsageError(parsed.error);
    }
    std::string pageError;
    // Must come before anything is printed, since Text and the JSON strings convert with Shown.
    if (const std::optional<CodePage> page = ChosenCodePage(parsed, pageError)) {
        Shown = *page;
    } else {
        return UsageError(pageError);
    }
    const std::vector<std::string>& args = parsed.operands;
    if (args.size() != 2 || args[0].empty() || args[1].empty()) {
        return UsageError("diff needs two database files: tabrix diff [--json] [--all] A B");
    }
    std::vector<CliDocument> docs;
    if (!OpenAll(args, docs)) {
        // Not 1, which would tell a script that the tables were read and differ.
        return 2;
    }
    // Damage is only a warning here, as nothing is written; it does not affect the exit code by
    // itself.
    for (std::size_t i = 0; i < docs.size(); ++i) {
        if (docs[i].Damage.Any()) {
            PrintDiagnostic(DisplayName(args[i]) + ": warning: damaged: " +
                            DamageText(docs[i].Damage) + "; what it lacks shows as removed");
        }
    }
    const HeaderDifferences header = CompareHeaders(docs[0], docs[1], parsed.Has("--all"));
    const TableComparison comparison = CompareTables(docs[0].StringGrid, docs[1].StringGrid);
    if (parsed.Has("--json")) {
        PrintDiffJson(docs[0], docs[1], header, comparison);
    } else {
        PrintDiffText(docs[0], docs[1], header, comparison);
    }
    // Tables that differ in nothing but their date return 0 without --all and 1 with it.
    return header.Any() || !comparison.Equal() ? 1 : 0;
}

// Merges in memory and writes only at the end: damage, open conflicts, the limits of a table and
// what a database can store are checked first, and each of these stops the merge with OUT
// untouched.
int RunMerge(const std::vector<std::string>& arguments) {
    const ParsedArguments parsed = ParseArguments(arguments, MergeOptions);
    if (!parsed.error.empty()) {
        return UsageError(parsed.error);
    }
    std::string pageError;
    if (const std::optional<CodePage> page = ChosenCodePage(parsed, pageError)) {
        Shown = *page;
    } else {
        return UsageError(pageError);
    }
    // Left empty, it means that a conflict stops the merge; with a side chosen, conflicts are
    // settled for that side.
    std::optional<MergeSide> prefer;
    if (const std::string* value = parsed.Value("--prefer")) {
        if (*value == "mine") {
            prefer = MergeSide::Mine;
        } else if (*value == "theirs") {
            prefer = MergeSide::Theirs;
        } else {
            return UsageError("--prefer takes mine or theirs, not '" + *value + "'");
        }
    }
    const std::vector<std::string>& args = parsed.operands;
    if (args.size() != 4 || args[0].empty() || args[1].empty() || args[2].empty() ||
        args[3].empty()) {
        return UsageError("merge needs three database files and a target: tabrix merge "
                          "[--prefer mine|theirs] BASE MINE THEIRS OUT");
    }
    // Done before any input is opened. "-" is left out on both sides because it names a stream,
    // while SameFileRefused would look for a file of that name.
    if (args[3] != "-") {
        for (std::size_t i = 0; i < 3; ++i) {
            if (args[i] != "-" && SameFileRefused(args[i], args[3])) {
                return 2;
            }
        }
    }
    std::vector<CliDocument> docs;
    // The order BASE, MINE, THEIRS makes docs[i] belong to args[i], which the damage messages
    // below rely on. The list is a temporary, which is enough because the reading threads end
    // before OpenAll returns.
    if (!OpenAll({args[0], args[1], args[2]}, docs)) {
        return 2;
    }
    // A table that ends early lacks records that nobody removed: merged, they would go.
    bool refused = false;
    for (std::size_t i = 0; i < docs.size(); ++i) {
        if (!docs[i].Damage.Any()) {
            continue;
        }
        const bool accepted = parsed.Has("--accept-damaged");
        PrintDiagnostic(DisplayName(args[i]) + (accepted ? ": warning: damaged: " : ": damaged: ") +
                        DamageText(docs[i].Damage) +
                        (accepted ? "; merged as it is (--accept-damaged)"
                                  : "; what it lacks would count as removed"));
        // Noted without leaving the loop, so that one run names all the damaged tables.
        refused = refused || !accepted;
    }
    if (refused) {
        PrintDiagnostic("nothing written; --accept-damaged merges what the damaged tables hold");
        return 1;
    }
    const CliDocument& base = docs[0];
    const CliDocument& mine = docs[1];
    const CliDocument& theirs = docs[2];
    MergeResult result = MergeTables(base.StringGrid, mine.StringGrid, theirs.StringGrid);

    // The database's name merges as a text does; the rest of the header and the
    // application-info block are MINE's.
    CliDocument merged;
    merged.DB.Name = mine.DB.Name;
    merged.AppInfo = mine.AppInfo;
    // The save cuts overlong cells by this page, so it has to be the one the inputs were read in.
    merged.Page = Shown;
    bool nameConflict = false;
    // Only a name that THEIRS changed, and changed differently from MINE, needs work. With BASE
    // "Books" and THEIRS "Library", a MINE of "Books" takes "Library", while a MINE of "Novels" is
    // a conflict.
    if (mine.DB.Name != theirs.DB.Name && theirs.DB.Name != base.DB.Name) {
        if (mine.DB.Name == base.DB.Name) {
            merged.DB.Name = theirs.DB.Name;
        } else {
            nameConflict = true;
            // Preferring MINE needs no step, since its name was set above.
            if (prefer == MergeSide::Theirs) {
                merged.DB.Name = theirs.DB.Name;
            }
        }
    }
    // The name conflict is not in the result's list and is added here, so that it alone also stops
    // the merge.
    const std::size_t conflicts = result.conflicts.size() + (nameConflict ? 1 : 0);
    if (conflicts > 0 && !prefer) {
        if (nameConflict) {
            // Has the same eight parts as a line of PrintConflict, with "-" for both record
            // numbers and the field.
            std::cout << "conflict\tname\t-\t-\t-\t" << Text(base.DB.Name) << '\t'
                      << Text(mine.DB.Name) << '\t' << Text(theirs.DB.Name) << '\n';
        }
        for (const MergeConflict& conflict : result.conflicts) {
            PrintConflict(conflict, result);
        }
        std::cerr << "tabrix: " << conflicts << (conflicts == 1 ? " conflict" : " conflicts")
                  << ", nothing written; --prefer mine or --prefer theirs settles them\n";
        return 1;
    }
    // Has to come before FinishMerge, which builds the table from the settled result.
    if (prefer) {
        SettleAllConflicts(result, *prefer);
    }
    std::optional<TStringGrid> table = FinishMerge(result);
    if (!table) {
        std::cerr << "tabrix: the merged table would pass the limits of a table\n";
        return 1;
    }
    // A table a database cannot hold is refused before anything is written.
    if (const std::optional<std::string> reason = UnstorableMergeReason(*table)) {
        PrintDiagnostic(DisplayName(args[3]) + ": " + *reason + "; nothing written");
        return 1;
    }
    // Moved, not copied: `table` must not be read after this. The counts further down come from
    // `result`.
    merged.StringGrid = std::move(*table);
    // A failed write is trouble, hence 2; SaveDocumentAs has already printed the reason.
    if (!SaveDocumentAs(args[3], merged, DatabaseSaveOptions(!parsed.Has(NoBackupOption.name)))) {
        return 2;
    }
    // Merged against what an install kept: the install of OUT is not asked again about the
    // conflicts settled here.
    if (const std::optional<std::string> folder =
            InstalledBaseFolder(HandheldEnvironment::FromProcess());
        folder && args[0] != "-" && InFolder(args[0], *folder)) {
        // Reached only once OUT has been saved, so a merge that was refused or could not be
        // written leaves no note behind.
        NoteMergedCopy(args[0], theirs.StringGrid);
    }
    // What a limit conflict settled by --prefer left out is said, with its count.
    if (prefer) {
        // The side that was not preferred is the one whose additions were left out, and it is the
        // one the message names.
        const char* other = *prefer == MergeSide::Mine ? "THEIRS" : "MINE";
        const std::string chosen = *prefer == MergeSide::Mine ? "mine" : "theirs";
        // Silent for a count of 0. Three records lost under --prefer mine end the message with
        // "--prefer mine left out 3 records that THEIRS added"; a single one takes the singular
        // word.
        const auto dropped = [&](std::size_t count, const char* one, const char* many, int limit) {
            if (count > 0) {
                PrintDiagnostic(DisplayName(args[3]) + ": warning: the " + many +
                                " both sides added pass the limit of " + std::to_string(limit) +
                                " " + many + ": --prefer " + chosen + " left out " +
                                std::to_string(count) + " " + (count == 1 ? one : many) + " that " +
                                other + " added");
            }
        };
        // Records and fields have limits of their own, so one merge can print both warnings; the
        // exit code stays 0, as OUT was written.
        dropped(RecordsDroppedByLimit(result, *prefer), "record", "records", MaxRecords);
        dropped(FieldsDroppedByLimit(result, *prefer), "field", "fields", MaxFields);
    }
    return 0;
}

} // namespace tabrix
