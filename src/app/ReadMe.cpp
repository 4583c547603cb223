// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/ReadMe.h"

namespace tabrix {

// Plain ASCII, so the bytes are the same in Windows-1252 and UTF-8. No line is longer than
// 78 characters: the window does not wrap lines.
const std::string& ReadMeText() {
    // Holds the program's help as one hard-wrapped literal, laid out by the marks from which
    // ReadMeParagraphs rebuilds whole paragraphs. The layout therefore carries meaning: a blank
    // line ends a section and makes the next line a heading, four leading spaces keep a line as it
    // stands, "- " opens a list item and two spaces continue it. A prose line ending in a full
    // stop, colon, exclamation or question mark closes its paragraph, so rewrapping the text can
    // move the paragraph ends. In the raw literal, quotes and backslashes need no escape.
    static const std::string text = R"readme(Tabrix-PC
Version 1.2
A desktop editor for Tabrix databases
by the Tabrix-PC developers

Overview
Tabrix is a table database for Palm OS handhelds. A Tabrix database holds
one table of up to 20 text fields and up to 50000 records.
Tabrix-PC lets you view and edit Tabrix databases on a Linux PC, with a
large screen, a keyboard and a mouse. It creates new databases, opens and
saves existing ones, imports and exports separated text, prints the table,
and hands a database to J-Pilot or to the Palm Desktop software for the
next HotSync.
Databases made or changed with Tabrix-PC can be viewed and edited with
Tabrix on the handheld, and the other way round.

Support and suggestions
Questions, problems and ideas for new features are welcome. Please send
them to the Tabrix-PC developers through the project repository (the
Tabrix-PC source tree). Describe the steps that lead to a problem and, if
you can, add a small database that shows it. Do not send databases that
hold private data.

Installation
Tabrix-PC is built from its source tree. In the top folder of the tree run
    ./run.sh
It installs the Debian packages that Tabrix-PC needs, builds the program
into the folder build and starts it. Later, run ./run.sh again or start
build/tabrix-pc directly.
    ./test.sh
installs and builds in the same way and runs the tests.
Tabrix-PC keeps the five most recently opened files in the settings file
    ~/.config/Tabrix-PC/Tabrix_PC.ini
and finds the Palm Desktop software and its users through the file
    ~/.config/Tabrix-PC/registry.reg
which stands in for the Windows registry. When XDG_CONFIG_HOME is set, that
folder takes the place of ~/.config.
J-Pilot needs no such file: Tabrix-PC finds J-Pilot's folder ~/.jpilot (or
$JPILOT_HOME/.jpilot when JPILOT_HOME is set) by itself.

Creating a new database
Choose File > New (Ctrl+N). The New Database dialog asks for the name of
the database (1 to 31 characters) and for its size: the number of columns
(1 to 20) and of rows (1 to 50000). OK makes an empty table of that size
with the fields "Field 1", "Field 2" and so on. The file name is made from
the database name, with the extension .pdb; File > Save writes the file.
The size is not fixed: rows and columns can be added and removed later.

Opening an existing database
Choose File > Open (Ctrl+O) and pick a Palm database file (.pdb) in the
Tabrix format. The five files opened last are listed at the end of the File
menu; click one to open it again.
Databases that a HotSync has backed up are usually found in the backups
folder of the handheld user, inside the folder of the Palm Desktop software.
When a database is saved, its previous file is kept as a backup with the
extension .pd_. Choose the file type "All Files (*.*)" in the Open dialog
to see and open these backups.

Importing data
File > Import reads a text file whose values are separated by commas, tabs
or semicolons, such as the export of a spreadsheet or of an address book.
Pick the separator with the file type of the Import dialog. The first line
holds the field names, every further line one record. The imported table
replaces the one that is open. The file type "CSV UTF-8 (RFC 4180)" reads
standard CSV as spreadsheets write it: a value in double quotes may hold
commas, doubled quotes and line breaks.

Saving a database
File > Save (Ctrl+S) writes the database under its current file name and in
its current folder. File > Save as picks a new name and folder. In both
cases the previous file is kept as a backup with the extension .pd_.
Do not save into the backups folder of the Palm Desktop software under the
same file name as the backed-up database: the next HotSync may overwrite
that file with the copy from the handheld.

Exporting a database
File > Export writes the table as a text file whose values are separated by
commas, tabs or semicolons, for spreadsheets and other programs. Pick the
separator with the file type of the Export dialog. The first line holds the
field names. A file of the same name is kept as a backup. The file type
"CSV UTF-8 (RFC 4180)" writes standard CSV in UTF-8, which spreadsheets and
Linux tools read back with quotes, commas and line breaks in their place.

Installing a database
File > Install (Ctrl+I) hands the database to the software that carries it
to the handheld at the next HotSync. Choose the handheld user under
Edit > DB Properties; at first it is the user of the last HotSync.
For "J-Pilot", the last entry of that list, Install writes a copy into
~/.local/share/Tabrix-PC/install and adds its path to J-Pilot's install
list ~/.jpilot/jpilot.install; J-Pilot installs it at its next sync. To
install the copy with pilot-xfer instead, run the command that the details
of Install's message show, such as
  pilot-xfer -p usb: -i '/home/ann/.local/share/Tabrix-PC/install/parts.pdb'
For a user of the Palm Desktop software, Install places the copy in the
install folder of that user; the next HotSync of that user installs it on
the handheld and removes it from the install folder.
When "Backup Database at Hotsync" is ticked in the DB Properties, Install
saves the database to its own file as well.
Install is available when J-Pilot's folder or a user of the Palm Desktop
software is known (see Installation). The README file tells more.

Editing the database
- Click a cell and type to change its text. The Tab key moves from cell to
  cell.
- Double-click a cell to open it in the Edit Cell dialog, which also changes
  the name and the width of the cell's field. A double click on a field name
  or a record number opens the current cell.
- Drag the line between two header cells to change the width of a column.
- Drag a header cell or a record number to move a column or a row.
- Esc while typing in a cell gives the cell its old text back.
- Edit > Cut Cell (F8), Copy Cell (F9) and Paste Cell (F10) work on the
  current cell alone. Paste Cell puts the whole text of the clipboard into
  the cell, tabs and line breaks included. Right-click a cell for the same.
- Select a block of cells by dragging the mouse, with Shift and the arrow
  keys, or with a click on a field name or a record number. Edit > Copy
  Block (Ctrl+C) copies it as lines of values separated by tabs, the way
  spreadsheets exchange them; Edit > Cut Block (Ctrl+X) cuts it, the
  Delete key empties its cells.
- Edit > Paste Block (Ctrl+V) pastes into the current cell. Text with tabs or
  several lines fills a block from the current cell: a line per record, a
  tab between fields. Records missing at the end are added, up to 50000.
  Text wider than the fields from the current one on is refused, and
  nothing is pasted.
- Esc in the Edit Cell dialog closes it as Cancel does. Esc in the Find
  dialog closes it as its close box does: the next Find Next goes on after
  the last hit (the Close button starts the next search at the top).
- Tools > Find (Ctrl+F) searches the table for a text.
- Tools > Sort normal and Sort reverse sort the rows on the current column.
- Edit > Replace... (Ctrl+H) replaces a text in all fields, the current
  field or the selected block, with or without matching the case, or only
  where it is the whole cell. Enter finds the next match, Replace changes
  it, Replace All (Alt+A) changes every match in one step.
- Tools > Sort by... sorts on up to three fields, each ascending or
  descending, as text, numbers or dates; records equal in all of them keep
  their order.
- Edit > Select All (Ctrl+A) selects every cell; Edit > Fill Down (Ctrl+D)
  copies the first row of the selected block into the rows below it.
- The Tools menu appends, inserts and deletes rows and columns.
- Tools > Text Encoding reads the table in the code page it was written in
  (Cyrillic, Central European, Greek, Japanese, Chinese, Korean ...): the
  same bytes, shown, typed and exchanged as that script. The file does not
  change, and the choice is remembered for it.
- Tools > Filter (Ctrl+Shift+L) shows only the records whose field (or any
  field) contains a text; Esc in the filter bar shows all again. Typing,
  the block commands, Fill Down, Replace and F7 act on the records shown
  only (Replace has "Include hidden records" for the others); a pasted
  block never writes a hidden record. Find searches every record and
  clears the filter when it finds a hidden one. A sort, Undo and Redo
  apply the filter again. Save writes every record; Export and Print ask.
- Edit > DB Properties renames the database.
- Edit > Undo (Ctrl+Z) takes back the last change, Edit > Redo (Ctrl+Y or
  Ctrl+Shift+Z) makes it again; the menu names the change. Every change of
  the table can be undone, Sort and Delete Column included, back to the
  last New, Open or Import (up to 1000 changes).
A plus sign in the status line shows changes that have not been saved yet;
undoing back to the state last saved takes it away.
A cell holds the Windows-1252 character set. A character it cannot hold
becomes "?" when it is typed, pasted or imported; the status line says how
many did, with a beep, until the next change.
The keys: Ctrl+N New, Ctrl+O Open, Ctrl+S Save, Ctrl+Shift+S Save as,
Ctrl+I Install, Ctrl+P Print, Ctrl+Q or Alt+F4 Exit, Ctrl+Z Undo, Ctrl+Y or
Ctrl+Shift+Z Redo, F8 Cut Cell, F9 Copy Cell, F10 Paste Cell, Ctrl+X Cut
Block, Ctrl+C Copy Block, Ctrl+V Paste Block, Ctrl+A Select All, Ctrl+D
Fill Down, Delete empties the selected cells, Ctrl+F Find, Ctrl+Shift+L
Filter, Ctrl+H Replace, F1 this text (Esc closes it).

Terms of use and distribution
Tabrix-PC is free software: you can redistribute it and/or modify it under
the terms of the GNU General Public License as published by the Free
Software Foundation, either version 3 of the License, or (at your option)
any later version. The licence's full text is in the file LICENSE of the
source tree and in /usr/share/common-licenses/GPL-3 on Debian.
Tabrix-PC is provided "as is", without warranty of any kind, express or
implied, including the warranties of merchantability and of fitness for a
particular purpose. The whole risk as to the quality and performance of the
program is with you. In no event shall the Tabrix-PC developers be liable
for any damage or loss of data arising from the use of the program or from
the inability to use it. Keep copies of your databases.
)readme";
    // The string is a function-local static, built on the first call and alive until the program
    // exits, so a caller may hold on to the reference.
    return text;
}

// Copies the text line by line and decides at each line whether the newline written before it
// stays or becomes a space. The decision rests on `open`, which the previous line set at the end
// of its turn. Blank lines are kept, so the sections stay apart. In the section "Overview", the
// line ending in "A Tabrix database holds" and the one ending in "50000 records." become one line,
// and "Tabrix-PC lets you view" begins the next.
std::string ReadMeParagraphs(const std::string& text) {
    std::string out;
    bool titleBlock = true;  // the first section, whose lines are set as they are
    bool headingNext = true; // the next line is a section's heading
    bool open = false;       // the last line written is a paragraph that may go on
    std::size_t start = 0;
    // `start` is at the beginning of a line on each turn. A text that ends in a newline leaves it
    // at size(), so no extra empty line is handled after the last one.
    while (start < text.size()) {
        std::size_t end = text.find('\n', start);
        // A last line without a newline runs to the end of the text.
        if (end == std::string::npos) {
            end = text.size();
        }
        const std::string_view line(text.data() + start, end - start);
        // Without a closing newline this becomes size() + 1. That ends the loop too, but it is no
        // valid position for compare(), which is why the look-ahead below tests `start` first.
        start = end + 1;
        // rfind() with position 0 can match only at the beginning, so these are prefix tests that
        // do not search the rest of the line.
        const bool verbatim = line.rfind("    ", 0) == 0;
        const bool listItem = line.rfind("- ", 0) == 0;
        // Two or three leading spaces continue an item; from four on the line is verbatim, so the
        // two flags exclude each other.
        const bool itemGoesOn = !verbatim && line.rfind("  ", 0) == 0;
        if (line.empty()) {
            // `out` is empty only while the very first line is handled, so a blank line there
            // leaves the title block on. A blank line anywhere later ends it for good.
            titleBlock = titleBlock && out.empty();
            headingNext = true;
            // Closing here keeps the text after a blank line from joining the paragraph before it,
            // even when that one had no closing punctuation.
            open = false;
            out += '\n';
            continue;
        }
        // Verbatim lines and list items begin a line of their own even after an open paragraph:
        // "In the top folder of the tree run" leaves its paragraph open, yet "    ./run.sh" below
        // it is not drawn in.
        if (open && !listItem && !verbatim && !headingNext) {
            // Each turn ends by appending a newline and `open` is true only after such a turn, so
            // back() exists and is that newline.
            out.back() = ' '; // the line break becomes the space between the words
            // The indentation goes, as the space just written already parts the words: "from cell
            // to" and "  cell." give "from cell to cell."
            out += itemGoesOn ? line.substr(line.find_first_not_of(' ')) : line;
        } else {
            out += line;
        }
        // Joined or not, the line gets its newline at once; the next turn overwrites it if the
        // paragraph goes on.
        out += '\n';
        // Blank lines have left the turn above, so the line has a last character.
        const char last = line.back();
        // These lines stand alone whatever they end in: "Overview" has no closing punctuation, yet
        // must not take in the sentence below it. The test comes first so that it also holds for a
        // heading or title line that looks like a list item.
        if (titleBlock || headingNext || verbatim) {
            open = false;
        } else if (listItem || itemGoesOn) {
            // A list item goes on over the lines indented below it, and no further.
            open = start < text.size() && text.compare(start, 2, "  ") == 0 &&
                   text.compare(start, 4, "    ") != 0;
        } else {
            // Prose has no indentation to show that it goes on, so its last character decides.
            // List items take the branch above, where punctuation does not count: the Paste Block
            // line ending in "up to 50000." stays open because the next line is indented.
            open = last != '.' && last != ':' && last != '!' && last != '?';
        }
        // Cleared only after the tests above have used it, so that exactly one line after a blank
        // is treated as a heading.
        headingNext = false;
    }
    // The loop gives even an unterminated last line a newline; taking it off makes the result end
    // as the text does. "a" became "a\n" and is "a" again, while "a\n" stays as it is.
    if (text.empty() || text.back() != '\n') {
        // An empty text never entered the loop, and pop_back() on an empty string is undefined.
        if (!out.empty()) {
            out.pop_back();
        }
    }
    return out;
}

} // namespace tabrix
