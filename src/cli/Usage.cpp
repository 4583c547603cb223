// SPDX-License-Identifier: GPL-3.0-or-later
#include "cli/Usage.h"

#include "cli/CodePageChoice.h"

namespace tabrix {

namespace {

// Holds the help texts of the tabrix tool and returns them by command name. Blocks for the
// formats, the backup option and the code pages come first and are joined into the texts of the
// commands that take them, so their wording is kept in one place. Constants of one source file are
// initialised from top to bottom, so a block must stand above each text that uses it, or that text
// would be built from a string not yet constructed. ToolUsage gives the summary, CommandUsage the
// text of a single command.
const std::string FormatOptions =
    "  --format tabrix|rfc4180\n"
    "      tabrix (the default) is the text of Tabrix-PC's File > Import and Export, which\n"
    "      the handheld's desktop software reads: every field in double quotes (none with\n"
    "      tab), nothing escaped, CR LF line ends. rfc4180 is standard CSV as spreadsheets,\n"
    "      Python's csv module and the usual command-line tools read it: fields quoted\n"
    "      only when they hold the delimiter, a quote or a line break, quotes doubled.\n"
    "  --delimiter comma|semicolon|tab\n"
    "      the field separator (default comma)\n";

// Shared by copy, import, export and merge. It speaks of OUT, so it fits only a command whose
// usage line calls its output that. The final line break lets the next option follow directly.
const std::string NoBackupOption =
    "  --no-backup\n"
    "      replace OUT without keeping the file it replaces under a\n"
    "      backup name\n";

// Joined into the text of each command but hotsync. CodePageList runs here while constants are
// being initialised, before main, so it must not depend on an object of another source file that
// is itself set up at run time: the order between files is not fixed.
const std::string CodePageText =
    "  --code-page NAME\n"
    "      the code page the table's text is written in: how names, fields and cells are\n"
    "      shown and converted to and from UTF-8; their bytes never change, but a cell\n"
    "      longer than a database stores is cut where one of its characters ends (default:\n"
    "      $TABRIX_CODE_PAGE, else the page the locale implies, as Windows chooses it:\n"
    "      windows-1251 for Russian, cp932 for Japanese, windows-1252 for English and\n"
    "      wherever no other applies). NAME is one of these, or another name iconv\n"
    "      knows the page by (cp1251, shift_jis, gbk, big5, euc-kr, ...), in any case:\n" +
    CodePageList();

// ToolUsage sends readers to this text for the list of code pages, so CodePageText has to stay
// part of it. Neighbouring literals are merged by the compiler, but each + needs a std::string on
// one side; two bare literals with a + between them would not compile.
const std::string InfoUsage =
    "Usage: tabrix info FILE [--json] [--code-page NAME]\n"
    "\n"
    "Shows the name, date, fields and record count of the database FILE. FILE \"-\" reads\n"
    "standard input.\n"
    "\n"
    "Options:\n"
    "  --json\n"
    "      one JSON object instead of text: name, date (ISO 8601), fields (each with\n"
    "      name, width in pixels and length in characters) and records\n" +
    CodePageText +
    "\n"
    "Example: tabrix info --json contacts.pdb | jq .records\n";

// The usage line is written by hand, while the options below it come from the shared blocks. The
// two must agree: --no-backup stands for NoBackupOption and --code-page for CodePageText.
const std::string CopyUsage = "Usage: tabrix copy [--no-backup] [--code-page NAME] FILE OUT\n"
                              "\n"
                              "Writes the database FILE again as OUT. FILE \"-\" reads standard\n"
                              "input, OUT \"-\" writes to standard output.\n"
                              "\n"
                              "Options:\n" +
                              NoBackupOption + CodePageText +
                              "\n"
                              "Example: tabrix copy contacts.pdb backup.pdb\n";

// FormatOptions covers what import and export have in common. The spreadsheet formats are
// described separately in each text, because reading takes one sheet with its displayed values,
// while writing makes a sheet of text cells. The limits for standard input are plain text here and
// follow no constant: a change to MaxSpreadsheetFile, which ImportStandardSpreadsheet applies,
// needs a change of the words as well.
const std::string ImportUsage =
    "Usage: tabrix import IN OUT [--format tabrix|rfc4180|ods|xlsx]\n"
    "                            [--delimiter comma|semicolon|tab]\n"
    "                            [--encoding utf-8|ansi|windows-1252] [--sheet NAME|N]\n"
    "                            [--no-backup] [--force] [--code-page NAME]\n"
    "\n"
    "Imports the delimited text file or spreadsheet IN as the database OUT. IN \"-\" reads\n"
    "standard input, OUT \"-\" writes to standard output. Standard input is read as far as\n"
    "the text of a table can need: a line of at most 80062 bytes, 50002 records; or as a\n"
    "spreadsheet of at most 256 MiB with --format ods or xlsx. A file whose content is an\n"
    ".ods or .xlsx spreadsheet is read as one whatever its name; a file named .ods or\n"
    ".xlsx that holds something else is refused with the reason.\n"
    "\n"
    "Options:\n" +
    FormatOptions +
    "      ods and xlsx read the first sheet of a spreadsheet (or the one --sheet names):\n"
    "      its first row the field names, every cell as the spreadsheet shows it (numbers\n"
    "      and dates in their displayed format, formulas as their results).\n"
    "  --sheet NAME|N\n"
    "      the sheet to import from a spreadsheet: its name, or its place from 1\n"
    "  --encoding utf-8|ansi|windows-1252\n"
    "      the text's encoding (default: detected; UTF-8 (or UTF-16 after its byte-order\n"
    "      mark) when the file is valid UTF-8 holding a character beyond ASCII, the\n"
    "      table's own bytes otherwise). ansi, windows-1252 and the name of the table's\n"
    "      code page all take the bytes as they are; UTF-8 is converted to the code page,\n"
    "      a character it cannot hold becoming \"?\"\n" +
    NoBackupOption +
    "  --force\n"
    "      write OUT even when its name ends in .csv, .txt or .tsv, as text files' do\n" +
    CodePageText +
    "\n"
    "Example: tabrix import --format rfc4180 contacts.csv contacts.pdb\n";

// The --force entry mirrors the one of import: there it lets a database be written under a text
// file's name, here a text under a database's name. That is why the two entries are written out
// separately and not shared like NoBackupOption. The formats json, ndjson and sqlite appear here
// and not in the import text, as they can only be written.
const std::string ExportUsage =
    "Usage: tabrix export FILE OUT [--format tabrix|rfc4180|ods|xlsx|json|ndjson|sqlite]\n"
    "                              [--delimiter comma|semicolon|tab]\n"
    "                              [--eol crlf|lf] [--encoding utf-8|ansi|windows-1252]\n"
    "                              [--no-backup] [--force] [--code-page NAME]\n"
    "\n"
    "Exports the database FILE as delimited text OUT, or as a spreadsheet, JSON or SQLite.\n"
    "FILE \"-\" reads standard input, OUT \"-\" writes to standard output; a file OUT\n"
    "that is replaced keeps its old content under a backup name (.CS_, .cs_, .TX_; .od_,\n"
    ".xls_, .jso_, .ndjso_, .sqlit_) unless --no-backup is given.\n"
    "\n"
    "Options:\n" +
    FormatOptions +
    "      ods and xlsx write one sheet named after the table, the field names bold and\n"
    "      frozen as its first row, every cell as text. json writes an array of objects\n"
    "      keyed by the field names, ndjson one object per line; sqlite a database with\n"
    "      one table of TEXT columns beside the record number. Empty or repeated field\n"
    "      names are made unique for json, ndjson and sqlite, with a warning.\n" +
    "  --eol crlf|lf\n"
    "      the line ends of --format rfc4180 (default crlf); line breaks inside fields\n"
    "      are written the same way\n"
    "  --encoding utf-8|ansi|windows-1252\n"
    "      the text's encoding (default: the table's own bytes for tabrix, which is\n"
    "      what ansi, windows-1252 and the name of its code page also mean; utf-8\n"
    "      without a byte-order mark, converted from the code page, for rfc4180)\n" +
    NoBackupOption +
    "  --force\n"
    "      write OUT even when its name ends in .pdb, as a database's does\n" +
    CodePageText +
    "\n"
    "Example: tabrix export --format rfc4180 --eol lf contacts.pdb - | mlr --icsv --ojson cat\n";

// The three usage lines match the cases RunPrint accepts: two operands for a file per page, two
// with --single-pdf, and one with --printer. It refuses --single-pdf together with --printer, and
// --single-job without it, so no line shows those pairs. The padding described here matters for
// sorting: with 12 row bands and 12 column bands, page 2.3 is named "Page 02.03", which sorts
// before "Page 10.01"; a plain "Page 2.3" would sort after it.
const std::string PrintUsage =
    "Usage: tabrix print [--paper NAME] [--code-page NAME] FILE OUTBASE.pdf\n"
    "       tabrix print [--paper NAME] --single-pdf FILE OUT.pdf\n"
    "       tabrix print [--paper NAME] [--single-job] --printer QUEUE FILE\n"
    "\n"
    "Prints the database FILE to PDF: page r.c (row band r, column band c) becomes the\n"
    "file \"OUTBASE Page r.c.pdf\", with r and c padded with zeros to the width of the\n"
    "largest so that the names sort in print order. The names of the files written are\n"
    "printed. With --printer the pages go to a CUPS print queue instead, a job per page;\n"
    "a queue the print system does not know is said to be missing, with the queues it\n"
    "has; a full queue is waited for (on a terminal, standard error shows the page and\n"
    "the wait), and a refusal stops the run and names the pages that were not printed.\n"
    "\n"
    "Options:\n"
    "  --single-pdf\n"
    "      all pages into the one file OUT.pdf, in the order they print\n"
    "  --printer QUEUE, -P QUEUE\n"
    "      send the pages to the print queue QUEUE\n"
    "  --single-job\n"
    "      with --printer: all pages in one job\n"
    "  --paper NAME\n"
    "      the paper, any that libpaper knows (paperconf -a lists them: a4, letter, a5,\n"
    "      halfletter ...); default: the system's, from PAPERSIZE, PAPERCONF, LC_PAPER or\n"
    "      /etc/papersize\n" +
    CodePageText +
    "\n"
    "Examples: tabrix print --single-pdf contacts.pdb contacts.pdf\n"
    "          tabrix print -P office --paper letter contacts.pdb\n";

// With --route hotsync this command only queues the table, and tabrix hotsync installs it later.
// Both texts state that a user must be named, here to queue and there to install, so a change to
// that rule has to be made in both.
const std::string InstallUsage =
    "Usage: tabrix install FILE [--user NAME] [--force] [--backup-folder DIR]\n"
    "                           [--route hotsync] [--code-page NAME]\n"
    "\n"
    "Puts a copy of the database FILE where the handheld's next HotSync picks it up:\n"
    "J-Pilot's install list when J-Pilot is set up, else the desktop software's folder of\n"
    "the last HotSync user. The files written are printed; the copy is also kept as the\n"
    "base of the next merge of the handheld's changes.\n"
    "\n"
    "When the handheld's copy of the database (the newest one of that name in J-Pilot's\n"
    "backup folder, the pilot-link backup folder and the desktop software's Backup\n"
    "folders) changed since the last install, nothing is installed: the changes are\n"
    "counted and the tabrix merge command that keeps them is printed (exit 1).\n"
    "\n"
    "Options:\n"
    "  --user NAME\n"
    "      the handheld user to install for, instead of the last one\n"
    "  --force\n"
    "      install even over changes made on the handheld\n"
    "  --backup-folder DIR\n"
    "      the folder pilot-link backs up into (pilot-xfer -b DIR), instead of\n"
    "      $TABRIX_PILOT_BACKUP\n"
    "  --route hotsync\n"
    "      queue the table for Tabrix-PC's own HotSync instead (tabrix hotsync): the next\n"
    "      sync of the handheld user NAME installs it, once; it stays queued while that\n"
    "      install fails. Needs --user.\n" +
    CodePageText +
    "\n"
    "Examples: tabrix install contacts.pdb --user Ann\n"
    "          tabrix install contacts.pdb --route hotsync --user Ann\n";

// The one command text built without a shared block, in line with the summary's "every command but
// hotsync" for --code-page. Its --backup names a folder to fetch databases into and is unrelated
// to NoBackupOption. The shell variable and the tilde are printed as they stand; nothing expands
// them here.
const std::string HotSyncUsage =
    "Usage: tabrix hotsync [--listen ADDR[:PORT]] [--user NAME] [--backup DIR]\n"
    "\n"
    "Waits for one handheld to HotSync over the network (a device's Network HotSync, or an\n"
    "emulator's network proxy), then reads its user and its list of databases, fetches\n"
    "every Tabrix table as the handheld's copy into\n"
    "${XDG_DATA_HOME:-~/.local/share}/Tabrix-PC/handheld/USER/, installs what\n"
    "tabrix install --route hotsync queued for that user, and ends the sync. One line is\n"
    "printed for each database fetched, installed or skipped, then one for each fetched\n"
    "table with an installed base: whether the handheld changed it since.\n"
    "Exit status 0 when all of it worked, 1 on any failure (named on standard error; no\n"
    "file is left half-written, a table not installed stays queued), 2 on a usage error.\n"
    "\n"
    "HotSync has no password: anyone who reaches the port can sync while it listens.\n"
    "\n"
    "Options:\n"
    "  --listen ADDR[:PORT]\n"
    "      the address and port to listen on (default 127.0.0.1:14238, this machine\n"
    "      only); [ADDR]:PORT for IPv6\n"
    "  --user NAME\n"
    "      the handheld user to sync with: a handheld of another user is refused, and\n"
    "      only with --user are queued tables installed\n"
    "  --backup DIR\n"
    "      also fetch every database of the handheld into DIR (.pdb and .prc)\n"
    "\n"
    "Example: tabrix hotsync --listen 192.168.1.2 --user Ann\n";

// The exit codes promised here rest on the Commands table in main.cpp, which gives diff the
// trouble code 2 and so leaves 1 free for "they differ". As an example of the pairing rule
// described, with four fields two equal cells are half and make a record "changed", while one
// equal cell is too few.
const std::string DiffUsage =
    "Usage: tabrix diff A B [--json] [--all] [--code-page NAME]\n"
    "\n"
    "Compares the databases A and B and prints one line per difference, its parts\n"
    "separated by tabs: what it is, the record (or field) numbers in A and in B (\"-\"\n"
    "where one has none), then the field's name and the texts, escaped as info escapes\n"
    "them. Fields pair up by name, then by position; records by content, as diff pairs\n"
    "lines, a record with at least half of its cells alike counting as changed:\n"
    "  changed   A-REC  B-REC  FIELD  OLD-TEXT  NEW-TEXT      (one line per cell)\n"
    "  removed   A-REC  -      CELLS...\n"
    "  added     -      B-REC  CELLS...\n"
    "  field-removed, field-added, field-renamed, field-width, field-moved\n"
    "            A-FIELD  B-FIELD  NAME ...\n"
    "  name      A-NAME  B-NAME\n"
    "Exit status 0 when the tables are equal, 1 when they differ, 2 on trouble. A file\n"
    "\"-\" reads standard input.\n"
    "\n"
    "Options:\n"
    "  --json\n"
    "      one JSON object instead of lines: equal, name, fields and records, each\n"
    "      record with its cells or its changes\n"
    "  --all\n"
    "      also compare the header's date and the application-info block\n" +
    CodePageText +
    "\n"
    "Example: tabrix diff contacts.pdb ~/.jpilot/backup/Contacts.pdb\n";

// Exit code 1 stands for conflicts and 2 for trouble, which again needs the trouble code 2 in the
// Commands table. The limits of 50000 records and 20 fields are plain text and have to be kept in
// step with the code by hand.
const std::string MergeUsage =
    "Usage: tabrix merge BASE MINE THEIRS OUT [--prefer mine|theirs] [--accept-damaged]\n"
    "       [--no-backup] [--code-page NAME]\n"
    "\n"
    "Merges the changes that MINE and THEIRS each made to BASE, cell by cell, and writes\n"
    "the result as OUT, dated now, with the application-info block of MINE. A change on\n"
    "one side is taken (of the database's name too), records added on either side are\n"
    "kept, and a record or field removed on one side and left alone on the other is\n"
    "removed. A cell (or the name) changed on both sides to different texts, a record\n"
    "removed on one side and changed on the other, and a result past the limits of a\n"
    "table (50000 records, 20 fields) are conflicts: they are listed, one line each\n"
    "(\"conflict\", the kind, the records in MINE and THEIRS, the field, and the texts\n"
    "of BASE, MINE and THEIRS), and nothing is written.\n"
    "Exit status 0 when OUT was written, 1 on conflicts, 2 on trouble.\n"
    "\n"
    "Options:\n"
    "  --prefer mine|theirs\n"
    "      settle every conflict with that side's text and write OUT\n"
    "  --accept-damaged\n"
    "      merge a table that ends early (an interrupted copy) as it is; without it\n"
    "      such a table is refused, since what it lacks would count as removed\n" +
    NoBackupOption + CodePageText +
    "\n"
    "Example: tabrix merge installed.pdb contacts.pdb ~/.jpilot/backup/Contacts.pdb\n"
    "         merged.pdb\n";

} // namespace

// Shown when the first argument is --help or -h. It shares nothing with the constants above, so a
// new command or option has to be added here as well as in the command's own text.
std::string ToolUsage() {
    // Descriptions start after 28 columns. "export FILE OUT [OPTIONS]" takes 27 with its indent
    // and just fits; "copy FILE OUT [--no-backup]" takes 29, so its description moves to the next
    // line.
    return "Usage: tabrix COMMAND [ARGUMENTS]\n"
           "\n"
           "Converts Tabrix databases (.pdb) from scripts, with the same rules as Tabrix-PC.\n"
           "\n"
           "Commands:\n"
           "  info FILE [--json]        show a database's name, date, fields and records\n"
           "  copy FILE OUT [--no-backup]\n"
           "                            write the database FILE again as OUT\n"
           "  import IN OUT [OPTIONS]   import delimited text or a spreadsheet IN as the\n"
           "                            database OUT\n"
           "  export FILE OUT [OPTIONS] export the database FILE as delimited text, a\n"
           "                            spreadsheet, JSON or SQLite OUT\n"
           "  print [--single-pdf] FILE OUT.pdf\n"
           "                            print the database to PDF, a file per page or one\n"
           "  print --printer QUEUE FILE\n"
           "                            print the database on a CUPS print queue\n"
           "  install FILE [--user NAME] [--force] [--backup-folder DIR]\n"
           "                            put a copy of FILE where the handheld's next HotSync\n"
           "                            picks it up (J-Pilot, else the desktop software's last\n"
           "                            HotSync user), or queue it with --route hotsync\n"
           "  hotsync [--listen ADDR[:PORT]] [--user NAME] [--backup DIR]\n"
           "                            HotSync with a handheld over the network: fetch its\n"
           "                            tables, install the queued ones\n"
           "  diff A B [--json] [--all] list the differences between two databases\n"
           "  merge BASE MINE THEIRS OUT [--prefer mine|theirs]\n"
           "                            merge the changes of MINE and THEIRS to BASE\n"
           "\n"
           "Options of import and export:\n"
           "  --format tabrix|rfc4180   Tabrix-PC's own text (default) or standard CSV;\n"
           "                            also ods, xlsx (import, export), json, ndjson,\n"
           "                            sqlite (export)\n"
           "  --sheet NAME|N            the sheet a spreadsheet import reads\n"
           "  --delimiter comma|semicolon|tab\n"
           "  --eol crlf|lf             line ends of an rfc4180 export (default crlf)\n"
           "  --encoding utf-8|ansi|windows-1252\n"
           "  --no-backup               replace OUT without keeping a backup of it (also of\n"
           "                            copy and merge)\n"
           "  --force                   write OUT even when its name is that of the other\n"
           "                            kind of file (.pdb; .csv, .txt, .tsv)\n"
           "Option of every command but hotsync:\n"
           "  --code-page NAME          the code page of the tables' text (default:\n"
           "                            $TABRIX_CODE_PAGE, else the locale's); see\n"
           "                            tabrix info --help for the pages\n"
           "A file \"-\" is standard input or standard output. Options may come anywhere;\n"
           "\"--\" ends them.\n"
           "\n"
           "Options:\n"
           "  -h, --help                show this help; tabrix COMMAND --help shows the\n"
           "                            command's own\n"
           "  -V, -v, --version         show the version\n";
}

// The names must match the Commands table in main.cpp. RunTool looks a command up there before
// asking for its text, so one added to the table but not here would print nothing for --help and
// still end with 0. The constants are copied out, and they are ready once main has started; an
// initialiser in another source file must not call this.
std::string CommandUsage(std::string_view command) {
    // The whole name is compared, case included: "Info" and "inf" both fall through to the empty
    // result.
    if (command == "info") {
        return InfoUsage;
    }
    if (command == "copy") {
        return CopyUsage;
    }
    // Help is recognised anywhere before a "--", so "tabrix import a.csv b.pdb --help" ends up
    // here and imports nothing.
    if (command == "import") {
        return ImportUsage;
    }
    if (command == "export") {
        return ExportUsage;
    }
    // RunTool answers --help before it calls RunPrint, so a build that cannot print shows this
    // text too.
    if (command == "print") {
        return PrintUsage;
    }
    if (command == "install") {
        return InstallUsage;
    }
    if (command == "hotsync") {
        return HotSyncUsage;
    }
    // For diff and merge the trouble code is already 2 when their help is printed: help that meets
    // a write error other than a closed pipe ends with 2, otherwise with 0.
    if (command == "diff") {
        return DiffUsage;
    }
    if (command == "merge") {
        return MergeUsage;
    }
    // An unknown name gives an empty string, not an error; RunTool reports such names itself as a
    // usage error.
    return {};
}

} // namespace tabrix
