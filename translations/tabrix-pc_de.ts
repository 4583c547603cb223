<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="de_DE">
<context>
    <name>tabrix</name>
    <message>
        <source>&amp;File</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Edit</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Tools</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Help</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Text &amp;Encoding</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Use for Other Tables</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;New...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Open...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Close</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>S&amp;ave</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Save as...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Install</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>HotS&amp;ync...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Compare &amp;with...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Merge &amp;Handheld&apos;s Copy</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Next &amp;Difference</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Pre&amp;vious Difference</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>C&amp;lose Comparison</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>I&amp;mport...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Export...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Print</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>E&amp;xit</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Undo</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Redo</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Undo</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Redo</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Fi&amp;eld</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;DB Properties</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Cu&amp;t Cell</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Copy Cell</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Paste Cell</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Cut &amp;Block</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>C&amp;opy Block</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>P&amp;aste Block</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Select All</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Fill Down</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Rep&amp;lace...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Find</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Fi&amp;lter</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Sort &amp;normal</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Sort &amp;reverse</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Sort &amp;by...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Append Row</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Insert Row</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Delete Row</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>A&amp;ppend Column</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>I&amp;nsert Column</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Dele&amp;te Column</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Read me...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;About...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Cu&amp;t  Cell</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Edit Field</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>New</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Open</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Save</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Install Database for Hotsync</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Print</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Import</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Export</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source> Cut Cell</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Copy Cell</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Paste Cell</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Edit Cell</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Find</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Sort normal</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Sort reverse</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Append Row</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Insert Row</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>DeleteRow</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Append Column</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Delete Column</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Insert Column</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Read me!</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Error</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Information</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Warning</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Confirm</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Save Error</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Find error</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Replace</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>There was an error opening the file. This may caused by an invalid filename or path, or the file may be in use by another application.</source>
        <extracomment>&quot;This may caused by&quot; means &quot;This may be caused by&quot;; translate the meaning.</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>There was an error in saving the file. This may be caused by an invalid filename or a full or write protected disk.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Read Error.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>You can�t have more than 50000 records</source>
        <extracomment>The byte 0xB4 after &quot;can&quot; (a replacement character here) is the apostrophe of &quot;can&apos;t&quot;.</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>You can�t have more than 20 columns in Tabrix!</source>
        <extracomment>The byte 0xB4 after &quot;can&quot; is the apostrophe of &quot;can&apos;t&quot;.</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>You can�t have more than 20 columns in Tabrix</source>
        <extracomment>The byte 0xB4 after &quot;can&quot; is the apostrophe of &quot;can&apos;t&quot;.</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>You can�t delete the first row!</source>
        <extracomment>The byte 0xB4 after &quot;can&quot; is the apostrophe of &quot;can&apos;t&quot;.</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>You can�t delete the first column!</source>
        <extracomment>The byte 0xB4 after &quot;can&quot; is the apostrophe of &quot;can&apos;t&quot;.</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Do you really want to delete the selected row?</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Do you really want to delete the selected column?</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Please use 1 - 20 characters for the field name.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The column width must be between 1 and 160.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Please use a numerical value.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Please use 1 - 31 characters for the database name.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Please use 1 - 32 characters for the database name.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Search text not found.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The file reads as standard CSV: choose &quot;CSV UTF-8 (RFC 4180)&quot; as the file type in the Import dialog to import it.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>No cell matches the search text.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>You have not saved the changes to this file and you will lose the changes if you close this file.<byte value="xd"/>Are sure that you want to close this file?</source>
        <extracomment>&quot;Are sure that you want&quot; means &quot;Are you sure that you want&quot;. <byte value="xd"/> breaks the line.</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The Database is saved and ready for Hotsync.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The Database is ready for Hotsync.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>No handheld user is chosen for installing.<byte value="xd"/>Please choose one under Edit &gt; DB Properties.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The PalmPilot Desktop software is not correctly installed.<byte value="xd"/>Nevertheless you can use Tabrix-PC without problems.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The handheld&apos;s copy is older than the table last installed; nothing to merge.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The printing system does not respond.<byte value="xd"/>Please try again when it is running.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Printing was cancelled.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>About</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Tabrix-PC developers</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Project repository: the Tabrix-PC source tree</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Contact: through the project repository</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Free software under the GNU GPL 3.0 or later</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Version 1.2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Filter:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Read Me</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source> in the file written</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Open the table &quot;</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&quot; first: the handheld&apos;s copy is compared with the open table and merged into it.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Use </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source> for Other Tables</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Showing %1 of %2 records</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>A filter hides </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source> of </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source> records.<byte value="xd"/></source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source> only the </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source> records shown?</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Yes</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;No</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;OK</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Cancel</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>All fields</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Open Tabrix database</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Tabrix database (*.pdb)|*.pdb|All Files (*.*)|*.*</source>
        <extracomment>File types: description|pattern|... Translate the descriptions only; keep every &quot;|&quot; and pattern.</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Save Tabrix database</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Tabrix database (*.pdb)|*.pdb</source>
        <extracomment>File types: description|pattern|... Translate the descriptions only; keep every &quot;|&quot; and pattern.</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Cut Cell</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>DB Properties</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Cut</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Paste</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Delete</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Fill Down</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Replace All</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>1 cell was changed.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source> cells were changed.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>No cell of the records shown matches the search text.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>1 cell was changed</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source> cells were changed</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>, hidden records included.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source> in the records shown.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source> cell</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source> cells</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source> would have passed </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source> characters and </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>was</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>were</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source> cut to </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Delete Row</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Move Row</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Move Column</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Sort by</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Sorting...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Cell</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Field</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Name</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Width</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Find  String</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>in Field</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Field must begin with String</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Find Next</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>All Fields</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Find what:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Replace with:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Match case</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Whole cell only</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Look in</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The current field</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The selected block</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Include &amp;hidden records</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Replace</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Replace &amp;All</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Then by</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Text</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Number</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Date</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Ascending</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Descending</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>(none)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Comma Separator (*.CSV)|*.CSV|Semicolon Separator (*.csv)|*.csv|Tab Separator (*.TXT)|*.TXT|CSV UTF-8 (RFC 4180)|*.csv|OpenDocument Spreadsheet (*.ods)|*.ods|Excel Workbook (*.xlsx)|*.xlsx|JSON (*.json)|*.json|JSON Lines (*.ndjson)|*.ndjson|SQLite Database (*.sqlite)|*.sqlite|</source>
        <extracomment>File types: description|pattern|... Translate the descriptions only; keep every &quot;|&quot; and pattern.</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Export database</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Comma Separator (*.CSV)|*.CSV|Semicolon Separator (*.csv)|*.csv|Tab Separator (*.TXT)|*.TXT|Comma Separator (*.*)|*.*|CSV UTF-8 (RFC 4180)|*.csv|OpenDocument Spreadsheet (*.ods)|*.ods|Excel Workbook (*.xlsx)|*.xlsx|</source>
        <extracomment>File types: description|pattern|... Translate the descriptions only; keep every &quot;|&quot; and pattern.</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Printing...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Waiting for room in the print queue: page </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Printing page </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Compare with</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Tabrix database (*.pdb)|*.pdb|All files (*.*)|*.*</source>
        <extracomment>File types: description|pattern|... Translate the descriptions only; keep every &quot;|&quot; and pattern.</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Merge Handheld&apos;s Copy</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>records</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>fields</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source> added on the desktop and on the handheld together pass the </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>limit of </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source> (keeping the desktop&apos;s </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>additions leaves </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>, the handheld&apos;s </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>).<byte value="xd"/>Nothing is merged. Remove </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source> on one side first, or merge with tabrix merge --prefer mine|theirs.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The copy </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source> is damaged: </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>. Whatever it lacks would count as removed on the handheld.<byte value="xd"/><byte value="xd"/>Merge what it holds anyway?</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Nothing is merged: </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Settle Conflict</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Settle Conflicts</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Finish Merge</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source><byte value="xd"/><byte value="xd"/>Merge the newest copy that could be read anyway?</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>No copy of &quot;</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&quot; from the handheld was found in:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>J-Pilot installs it at the next sync. To install it with pilot-xfer instead, run:
</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>.<byte value="xd"/>The database is not installed.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Tabrix-PC&apos;s HotSync installs it at the next sync of </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source> (File &gt; HotSync... or tabrix hotsync --user).</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source> (Tabrix-PC&apos;s HotSync)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Comparison</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Previous</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Previous difference (Shift+F7)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Next</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Next difference (F7)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Desktop&apos;s</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Keep the desktop&apos;s text of this conflict</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Handhe&amp;ld&apos;s</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Take the handheld&apos;s text of this conflict</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>All desktop&apos;s</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Keep the desktop&apos;s text of every open conflict</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>All handheld&apos;s</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Take the handheld&apos;s text of every open conflict</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Close the comparison</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Comparison with </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Merge of the handheld&apos;s copy</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Field </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>: only here</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>: only in </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source> in </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>: width %1 here, %2 in </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>: column %1 here, %2 in </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>before </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source> here, </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>: moved, </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>removed</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>more records than a table holds: </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>more fields than a table holds: </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>field name: </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>width: </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>  [desktop&apos;s]</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>  [handheld&apos;s]</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>changed </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>desktop: </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>; handheld: </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>desktop </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>, handheld </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>1 difference</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 differences</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The tables are equal.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Records only here: %1, only in the other: %2, changed: %3. Field differences: %4.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 of %2 conflicts open</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Records changed on the handheld: %1. </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The merge was undone or records or fields moved since: settle what is left by editing the cells.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>No conflicts. The table is not saved yet.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Each conflict shows the desktop&apos;s text until you choose. The table is not saved yet.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>, 1 skipped in a hidden record</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>, %1 skipped in hidden records</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Fetched</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Installed</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Skipped</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Failed</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Only a handheld of this user is synced and given the queued tables; empty: any user, nothing installed</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Listen</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>C&amp;ompare</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Merge</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Clos&amp;e</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Port</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Address</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Handheld &amp;user</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Not listening.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Not listening: </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Listening on </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source> port </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Anyone on that network can connect while this window listens: HotSync has no password.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>A handheld connected.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Handheld user: </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The sync stopped: </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The sync is complete.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The sync did not complete.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Properties</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>DB Name</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>User</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Not available</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Backup Database at Hotsync</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Please use 1 - </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>rows</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>columns</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>New Database</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Database Setup</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Columns</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Rows</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source> � Compare / Merge</source>
        <translation type="unfinished"></translation>
    </message>
</context>
</TS>
