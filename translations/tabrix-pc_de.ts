<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="de_DE">
<context>
    <name>tabrix</name>
    <message>
        <source>&amp;File</source>
        <translation>&amp;Datei</translation>
    </message>
    <message>
        <source>&amp;Edit</source>
        <translation>&amp;Bearbeiten</translation>
    </message>
    <message>
        <source>&amp;Tools</source>
        <translation>E&amp;xtras</translation>
    </message>
    <message>
        <source>&amp;Help</source>
        <translation>&amp;Hilfe</translation>
    </message>
    <message>
        <source>Text &amp;Encoding</source>
        <translation>&amp;Zeichenkodierung</translation>
    </message>
    <message>
        <source>Use for Other Tables</source>
        <translation>Für andere Tabellen verwenden</translation>
    </message>
    <message>
        <source>&amp;New...</source>
        <translation>&amp;Neu …</translation>
    </message>
    <message>
        <source>&amp;Open...</source>
        <translation>Ö&amp;ffnen …</translation>
    </message>
    <message>
        <source>&amp;Close</source>
        <translation>&amp;Schließen</translation>
    </message>
    <message>
        <source>S&amp;ave</source>
        <translation>S&amp;peichern</translation>
    </message>
    <message>
        <source>Save as...</source>
        <translation>Speichern &amp;unter …</translation>
    </message>
    <message>
        <source>&amp;Install</source>
        <translation>&amp;Installieren</translation>
    </message>
    <message>
        <source>HotS&amp;ync...</source>
        <translation>HotS&amp;ync …</translation>
    </message>
    <message>
        <source>Compare &amp;with...</source>
        <translation>&amp;Vergleichen mit …</translation>
    </message>
    <message>
        <source>Merge &amp;Handheld&apos;s Copy</source>
        <translation>&amp;Handheld-Kopie zusammenführen</translation>
    </message>
    <message>
        <source>Next &amp;Difference</source>
        <translation>Nä&amp;chster Unterschied</translation>
    </message>
    <message>
        <source>Pre&amp;vious Difference</source>
        <translation>Vo&amp;rheriger Unterschied</translation>
    </message>
    <message>
        <source>C&amp;lose Comparison</source>
        <translation>Ver&amp;gleich schließen</translation>
    </message>
    <message>
        <source>I&amp;mport...</source>
        <translation>I&amp;mportieren …</translation>
    </message>
    <message>
        <source>&amp;Export...</source>
        <translation>&amp;Exportieren …</translation>
    </message>
    <message>
        <source>&amp;Print</source>
        <translation>&amp;Drucken</translation>
    </message>
    <message>
        <source>E&amp;xit</source>
        <translation>&amp;Beenden</translation>
    </message>
    <message>
        <source>Undo</source>
        <translation>Rückgängig</translation>
    </message>
    <message>
        <source>Redo</source>
        <translation>Wiederherstellen</translation>
    </message>
    <message>
        <source>&amp;Undo</source>
        <translation>&amp;Rückgängig</translation>
    </message>
    <message>
        <source>&amp;Redo</source>
        <translation>&amp;Wiederherstellen</translation>
    </message>
    <message>
        <source>Fi&amp;eld</source>
        <translation>&amp;Feld</translation>
    </message>
    <message>
        <source>&amp;DB Properties</source>
        <translation>DB-Eigen&amp;schaften</translation>
    </message>
    <message>
        <source>Cu&amp;t Cell</source>
        <translation>Zelle a&amp;usschneiden</translation>
    </message>
    <message>
        <source>&amp;Copy Cell</source>
        <translation>Zelle &amp;kopieren</translation>
    </message>
    <message>
        <source>&amp;Paste Cell</source>
        <translation>Zelle einf&amp;ügen</translation>
    </message>
    <message>
        <source>Cut &amp;Block</source>
        <translation>&amp;Block ausschneiden</translation>
    </message>
    <message>
        <source>C&amp;opy Block</source>
        <translation>Bl&amp;ock kopieren</translation>
    </message>
    <message>
        <source>P&amp;aste Block</source>
        <translation>Blo&amp;ck einfügen</translation>
    </message>
    <message>
        <source>&amp;Select All</source>
        <translation>&amp;Alles auswählen</translation>
    </message>
    <message>
        <source>&amp;Fill Down</source>
        <translation>&amp;Nach unten ausfüllen</translation>
    </message>
    <message>
        <source>Rep&amp;lace...</source>
        <translation>&amp;Ersetzen …</translation>
    </message>
    <message>
        <source>&amp;Find</source>
        <translation>&amp;Suchen</translation>
    </message>
    <message>
        <source>Fi&amp;lter</source>
        <translation>&amp;Filter</translation>
    </message>
    <message>
        <source>Sort &amp;normal</source>
        <translation>&amp;Normal sortieren</translation>
    </message>
    <message>
        <source>Sort &amp;reverse</source>
        <translation>&amp;Umgekehrt sortieren</translation>
    </message>
    <message>
        <source>Sort &amp;by...</source>
        <translation>Sortieren n&amp;ach …</translation>
    </message>
    <message>
        <source>&amp;Append Row</source>
        <translation>Zeile an&amp;hängen</translation>
    </message>
    <message>
        <source>&amp;Insert Row</source>
        <translation>Zeile &amp;einfügen</translation>
    </message>
    <message>
        <source>&amp;Delete Row</source>
        <translation>Zeile &amp;löschen</translation>
    </message>
    <message>
        <source>A&amp;ppend Column</source>
        <translation>Spalte anhän&amp;gen</translation>
    </message>
    <message>
        <source>I&amp;nsert Column</source>
        <translation>Spalte e&amp;infügen</translation>
    </message>
    <message>
        <source>Dele&amp;te Column</source>
        <translation>Spal&amp;te löschen</translation>
    </message>
    <message>
        <source>&amp;Read me...</source>
        <translation>&amp;Liesmich …</translation>
    </message>
    <message>
        <source>&amp;About...</source>
        <translation>Ü&amp;ber …</translation>
    </message>
    <message>
        <source>Cu&amp;t  Cell</source>
        <translation>Zelle a&amp;usschneiden</translation>
    </message>
    <message>
        <source>&amp;Edit Field</source>
        <translation>Feld &amp;bearbeiten</translation>
    </message>
    <message>
        <source>New</source>
        <translation>Neu</translation>
    </message>
    <message>
        <source>Open</source>
        <translation>Öffnen</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>Speichern</translation>
    </message>
    <message>
        <source>Install Database for Hotsync</source>
        <translation>Datenbank für HotSync installieren</translation>
    </message>
    <message>
        <source>Print</source>
        <translation>Drucken</translation>
    </message>
    <message>
        <source>Import</source>
        <translation>Importieren</translation>
    </message>
    <message>
        <source>Export</source>
        <translation>Exportieren</translation>
    </message>
    <message>
        <source> Cut Cell</source>
        <translation> Zelle ausschneiden</translation>
    </message>
    <message>
        <source>Copy Cell</source>
        <translation>Zelle kopieren</translation>
    </message>
    <message>
        <source>Paste Cell</source>
        <translation>Zelle einfügen</translation>
    </message>
    <message>
        <source>Edit Cell</source>
        <translation>Zelle bearbeiten</translation>
    </message>
    <message>
        <source>Find</source>
        <translation>Suchen</translation>
    </message>
    <message>
        <source>Sort normal</source>
        <translation>Normal sortieren</translation>
    </message>
    <message>
        <source>Sort reverse</source>
        <translation>Umgekehrt sortieren</translation>
    </message>
    <message>
        <source>Append Row</source>
        <translation>Zeile anhängen</translation>
    </message>
    <message>
        <source>Insert Row</source>
        <translation>Zeile einfügen</translation>
    </message>
    <message>
        <source>DeleteRow</source>
        <translation>Zeile löschen</translation>
    </message>
    <message>
        <source>Append Column</source>
        <translation>Spalte anhängen</translation>
    </message>
    <message>
        <source>Delete Column</source>
        <translation>Spalte löschen</translation>
    </message>
    <message>
        <source>Insert Column</source>
        <translation>Spalte einfügen</translation>
    </message>
    <message>
        <source>Read me!</source>
        <translation>Liesmich</translation>
    </message>
    <message>
        <source>Error</source>
        <translation>Fehler</translation>
    </message>
    <message>
        <source>Information</source>
        <translation>Information</translation>
    </message>
    <message>
        <source>Warning</source>
        <translation>Warnung</translation>
    </message>
    <message>
        <source>Confirm</source>
        <translation>Bestätigen</translation>
    </message>
    <message>
        <source>Save Error</source>
        <translation>Fehler beim Speichern</translation>
    </message>
    <message>
        <source>Find error</source>
        <translation>Fehler beim Suchen</translation>
    </message>
    <message>
        <source>Replace</source>
        <translation>Ersetzen</translation>
    </message>
    <message>
        <source>There was an error opening the file. This may caused by an invalid filename or path, or the file may be in use by another application.</source>
        <extracomment>&quot;This may caused by&quot; means &quot;This may be caused by&quot;; translate the meaning.</extracomment>
        <translation>Beim Öffnen der Datei ist ein Fehler aufgetreten. Möglicherweise ist der Dateiname oder Pfad ungültig, oder die Datei wird von einer anderen Anwendung verwendet.</translation>
    </message>
    <message>
        <source>There was an error in saving the file. This may be caused by an invalid filename or a full or write protected disk.</source>
        <translation>Beim Speichern der Datei ist ein Fehler aufgetreten. Möglicherweise ist der Dateiname ungültig oder der Datenträger voll oder schreibgeschützt.</translation>
    </message>
    <message>
        <source>Read Error.</source>
        <translation>Lesefehler.</translation>
    </message>
    <message>
        <source>You can�t have more than 50000 records</source>
        <extracomment>The byte 0xB4 after &quot;can&quot; (a replacement character here) is the apostrophe of &quot;can&apos;t&quot;.</extracomment>
        <translation>Mehr als 50.000 Datensätze sind nicht möglich</translation>
    </message>
    <message>
        <source>You can�t have more than 20 columns in Tabrix!</source>
        <extracomment>The byte 0xB4 after &quot;can&quot; is the apostrophe of &quot;can&apos;t&quot;.</extracomment>
        <translation>Mehr als 20 Spalten sind in Tabrix nicht möglich!</translation>
    </message>
    <message>
        <source>You can�t have more than 20 columns in Tabrix</source>
        <extracomment>The byte 0xB4 after &quot;can&quot; is the apostrophe of &quot;can&apos;t&quot;.</extracomment>
        <translation>Mehr als 20 Spalten sind in Tabrix nicht möglich</translation>
    </message>
    <message>
        <source>You can�t delete the first row!</source>
        <extracomment>The byte 0xB4 after &quot;can&quot; is the apostrophe of &quot;can&apos;t&quot;.</extracomment>
        <translation>Die erste Zeile kann nicht gelöscht werden!</translation>
    </message>
    <message>
        <source>You can�t delete the first column!</source>
        <extracomment>The byte 0xB4 after &quot;can&quot; is the apostrophe of &quot;can&apos;t&quot;.</extracomment>
        <translation>Die erste Spalte kann nicht gelöscht werden!</translation>
    </message>
    <message>
        <source>Do you really want to delete the selected row?</source>
        <translation>Möchten Sie die ausgewählte Zeile wirklich löschen?</translation>
    </message>
    <message>
        <source>Do you really want to delete the selected column?</source>
        <translation>Möchten Sie die ausgewählte Spalte wirklich löschen?</translation>
    </message>
    <message>
        <source>Please use 1 - 20 characters for the field name.</source>
        <translation>Bitte verwenden Sie für den Feldnamen 1 bis 20 Zeichen.</translation>
    </message>
    <message>
        <source>The column width must be between 1 and 160.</source>
        <translation>Die Spaltenbreite muss zwischen 1 und 160 liegen.</translation>
    </message>
    <message>
        <source>Please use a numerical value.</source>
        <translation>Bitte geben Sie einen Zahlenwert ein.</translation>
    </message>
    <message>
        <source>Please use 1 - 31 characters for the database name.</source>
        <translation>Bitte verwenden Sie für den Datenbanknamen 1 bis 31 Zeichen.</translation>
    </message>
    <message>
        <source>Please use 1 - 32 characters for the database name.</source>
        <translation>Bitte verwenden Sie für den Datenbanknamen 1 bis 32 Zeichen.</translation>
    </message>
    <message>
        <source>Search text not found.</source>
        <translation>Suchtext nicht gefunden.</translation>
    </message>
    <message>
        <source>The file reads as standard CSV: choose &quot;CSV UTF-8 (RFC 4180)&quot; as the file type in the Import dialog to import it.</source>
        <translation>Die Datei ist im Standard-CSV-Format: Wählen Sie im Importdialog den Dateityp „CSV UTF-8 (RFC 4180)“, um sie zu importieren.</translation>
    </message>
    <message>
        <source>No cell matches the search text.</source>
        <translation>Keine Zelle entspricht dem Suchtext.</translation>
    </message>
    <message>
        <source>You have not saved the changes to this file and you will lose the changes if you close this file.<byte value="xd"/>Are sure that you want to close this file?</source>
        <extracomment>&quot;Are sure that you want&quot; means &quot;Are you sure that you want&quot;. Keep the line break (CR).</extracomment>
        <translation>Sie haben die Änderungen an dieser Datei nicht gespeichert und verlieren sie, wenn Sie die Datei schließen.<byte value="xd"/>Möchten Sie diese Datei wirklich schließen?</translation>
    </message>
    <message>
        <source>The Database is saved and ready for Hotsync.</source>
        <translation>Die Datenbank ist gespeichert und bereit für HotSync.</translation>
    </message>
    <message>
        <source>The Database is ready for Hotsync.</source>
        <translation>Die Datenbank ist bereit für HotSync.</translation>
    </message>
    <message>
        <source>No handheld user is chosen for installing.<byte value="xd"/>Please choose one under Edit &gt; DB Properties.</source>
        <translation>Für die Installation ist kein Handheld-Benutzer ausgewählt.<byte value="xd"/>Bitte wählen Sie einen unter Bearbeiten &gt; DB-Eigenschaften.</translation>
    </message>
    <message>
        <source>The PalmPilot Desktop software is not correctly installed.<byte value="xd"/>Nevertheless you can use Tabrix-PC without problems.</source>
        <translation>Die PalmPilot-Desktop-Software ist nicht richtig installiert.<byte value="xd"/>Sie können Tabrix-PC trotzdem ohne Probleme verwenden.</translation>
    </message>
    <message>
        <source>The handheld&apos;s copy is older than the table last installed; nothing to merge.</source>
        <translation>Die Kopie des Handhelds ist älter als die zuletzt installierte Tabelle; es gibt nichts zusammenzuführen.</translation>
    </message>
    <message>
        <source>The printing system does not respond.<byte value="xd"/>Please try again when it is running.</source>
        <translation>Das Drucksystem antwortet nicht.<byte value="xd"/>Bitte versuchen Sie es erneut, sobald es läuft.</translation>
    </message>
    <message>
        <source>Printing was cancelled.</source>
        <translation>Der Druck wurde abgebrochen.</translation>
    </message>
    <message>
        <source>About</source>
        <translation>Über</translation>
    </message>
    <message>
        <source>Tabrix-PC developers</source>
        <translation>Die Entwickler von Tabrix-PC</translation>
    </message>
    <message>
        <source>Project repository: the Tabrix-PC source tree</source>
        <translation>Projekt-Repository: der Quellcode von Tabrix-PC</translation>
    </message>
    <message>
        <source>Contact: through the project repository</source>
        <translation>Kontakt: über das Projekt-Repository</translation>
    </message>
    <message>
        <source>Free software under the GNU GPL 3.0 or later</source>
        <translation>Freie Software: GNU GPL 3.0 oder neuer</translation>
    </message>
    <message>
        <source>Version 1.2</source>
        <translation>Version 1.2</translation>
    </message>
    <message>
        <source>Filter:</source>
        <translation>Filter:</translation>
    </message>
    <message>
        <source>Read Me</source>
        <translation>Liesmich</translation>
    </message>
    <message>
        <source>Showing %1 of %2 records</source>
        <translation>%1 von %2 Datensätzen angezeigt</translation>
    </message>
    <message>
        <source> of </source>
        <translation> von </translation>
    </message>
    <message>
        <source>&amp;Yes</source>
        <translation>&amp;Ja</translation>
    </message>
    <message>
        <source>&amp;No</source>
        <translation>&amp;Nein</translation>
    </message>
    <message>
        <source>&amp;OK</source>
        <translation>&amp;OK</translation>
    </message>
    <message>
        <source>&amp;Cancel</source>
        <translation>&amp;Abbrechen</translation>
    </message>
    <message>
        <source>All fields</source>
        <translation>Alle Felder</translation>
    </message>
    <message>
        <source>Open Tabrix database</source>
        <translation>Tabrix-Datenbank öffnen</translation>
    </message>
    <message>
        <source>Tabrix database (*.pdb)|*.pdb|All Files (*.*)|*.*</source>
        <extracomment>File types: description|pattern|... Translate the descriptions only; keep every &quot;|&quot; and pattern.</extracomment>
        <translation>Tabrix-Datenbank (*.pdb)|*.pdb|Alle Dateien (*.*)|*.*</translation>
    </message>
    <message>
        <source>Save Tabrix database</source>
        <translation>Tabrix-Datenbank speichern</translation>
    </message>
    <message>
        <source>Tabrix database (*.pdb)|*.pdb</source>
        <extracomment>File types: description|pattern|... Translate the descriptions only; keep every &quot;|&quot; and pattern.</extracomment>
        <translation>Tabrix-Datenbank (*.pdb)|*.pdb</translation>
    </message>
    <message>
        <source>Cut Cell</source>
        <translation>Zelle ausschneiden</translation>
    </message>
    <message>
        <source>DB Properties</source>
        <translation>DB-Eigenschaften</translation>
    </message>
    <message>
        <source>Cut</source>
        <translation>Ausschneiden</translation>
    </message>
    <message>
        <source>Paste</source>
        <translation>Einfügen</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>Löschen</translation>
    </message>
    <message>
        <source>Fill Down</source>
        <translation>Nach unten ausfüllen</translation>
    </message>
    <message>
        <source>Replace All</source>
        <translation>Alle ersetzen</translation>
    </message>
    <message>
        <source>No cell of the records shown matches the search text.</source>
        <translation>Keine Zelle der angezeigten Datensätze entspricht dem Suchtext.</translation>
    </message>
    <message>
        <source>Delete Row</source>
        <translation>Zeile löschen</translation>
    </message>
    <message>
        <source>Move Row</source>
        <translation>Zeile verschieben</translation>
    </message>
    <message>
        <source>Move Column</source>
        <translation>Spalte verschieben</translation>
    </message>
    <message>
        <source>Sort by</source>
        <translation>Sortieren nach</translation>
    </message>
    <message>
        <source>Sorting...</source>
        <translation>Wird sortiert …</translation>
    </message>
    <message>
        <source>Cell</source>
        <translation>Zelle</translation>
    </message>
    <message>
        <source>Field</source>
        <translation>Feld</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>Name</translation>
    </message>
    <message>
        <source>Width</source>
        <translation>Breite</translation>
    </message>
    <message>
        <source>Find  String</source>
        <translation>Suchtext</translation>
    </message>
    <message>
        <source>in Field</source>
        <translation>im Feld</translation>
    </message>
    <message>
        <source>Field must begin with String</source>
        <translation>Feld beginnt mit Suchtext</translation>
    </message>
    <message>
        <source>&amp;Find Next</source>
        <translation>&amp;Weiter</translation>
    </message>
    <message>
        <source>All Fields</source>
        <translation>Alle Felder</translation>
    </message>
    <message>
        <source>Find what:</source>
        <translation>Suchen nach:</translation>
    </message>
    <message>
        <source>Replace with:</source>
        <translation>Ersetzen durch:</translation>
    </message>
    <message>
        <source>Match case</source>
        <translation>Groß-/Kleinschreibung beachten</translation>
    </message>
    <message>
        <source>Whole cell only</source>
        <translation>Nur ganze Zelle</translation>
    </message>
    <message>
        <source>Look in</source>
        <translation>Suchen in</translation>
    </message>
    <message>
        <source>The current field</source>
        <translation>Aktuelles Feld</translation>
    </message>
    <message>
        <source>The selected block</source>
        <translation>Ausgewählter Block</translation>
    </message>
    <message>
        <source>Include &amp;hidden records</source>
        <translation>&amp;Ausgeblendete Datensätze einbeziehen</translation>
    </message>
    <message>
        <source>&amp;Replace</source>
        <translation>&amp;Ersetzen</translation>
    </message>
    <message>
        <source>Replace &amp;All</source>
        <translation>A&amp;lle ersetzen</translation>
    </message>
    <message>
        <source>Then by</source>
        <translation>Dann nach</translation>
    </message>
    <message>
        <source>Text</source>
        <translation>Text</translation>
    </message>
    <message>
        <source>Number</source>
        <translation>Zahl</translation>
    </message>
    <message>
        <source>Date</source>
        <translation>Datum</translation>
    </message>
    <message>
        <source>Ascending</source>
        <translation>Aufsteigend</translation>
    </message>
    <message>
        <source>Descending</source>
        <translation>Absteigend</translation>
    </message>
    <message>
        <source>(none)</source>
        <translation>(keines)</translation>
    </message>
    <message>
        <source>Comma Separator (*.CSV)|*.CSV|Semicolon Separator (*.csv)|*.csv|Tab Separator (*.TXT)|*.TXT|CSV UTF-8 (RFC 4180)|*.csv|OpenDocument Spreadsheet (*.ods)|*.ods|Excel Workbook (*.xlsx)|*.xlsx|JSON (*.json)|*.json|JSON Lines (*.ndjson)|*.ndjson|SQLite Database (*.sqlite)|*.sqlite|</source>
        <extracomment>File types: description|pattern|... Translate the descriptions only; keep every &quot;|&quot; and pattern.</extracomment>
        <translation>Komma als Trennzeichen (*.CSV)|*.CSV|Semikolon als Trennzeichen (*.csv)|*.csv|Tabulator als Trennzeichen (*.TXT)|*.TXT|CSV UTF-8 (RFC 4180)|*.csv|OpenDocument-Tabelle (*.ods)|*.ods|Excel-Arbeitsmappe (*.xlsx)|*.xlsx|JSON (*.json)|*.json|JSON Lines (*.ndjson)|*.ndjson|SQLite-Datenbank (*.sqlite)|*.sqlite|</translation>
    </message>
    <message>
        <source>Export database</source>
        <translation>Datenbank exportieren</translation>
    </message>
    <message>
        <source>Comma Separator (*.CSV)|*.CSV|Semicolon Separator (*.csv)|*.csv|Tab Separator (*.TXT)|*.TXT|Comma Separator (*.*)|*.*|CSV UTF-8 (RFC 4180)|*.csv|OpenDocument Spreadsheet (*.ods)|*.ods|Excel Workbook (*.xlsx)|*.xlsx|</source>
        <extracomment>File types: description|pattern|... Translate the descriptions only; keep every &quot;|&quot; and pattern.</extracomment>
        <translation>Komma als Trennzeichen (*.CSV)|*.CSV|Semikolon als Trennzeichen (*.csv)|*.csv|Tabulator als Trennzeichen (*.TXT)|*.TXT|Komma als Trennzeichen (*.*)|*.*|CSV UTF-8 (RFC 4180)|*.csv|OpenDocument-Tabelle (*.ods)|*.ods|Excel-Arbeitsmappe (*.xlsx)|*.xlsx|</translation>
    </message>
    <message>
        <source>Printing...</source>
        <translation>Wird gedruckt …</translation>
    </message>
    <message>
        <source>Compare with</source>
        <translation>Vergleichen mit</translation>
    </message>
    <message>
        <source>Tabrix database (*.pdb)|*.pdb|All files (*.*)|*.*</source>
        <extracomment>File types: description|pattern|... Translate the descriptions only; keep every &quot;|&quot; and pattern.</extracomment>
        <translation>Tabrix-Datenbank (*.pdb)|*.pdb|Alle Dateien (*.*)|*.*</translation>
    </message>
    <message>
        <source>Merge Handheld&apos;s Copy</source>
        <translation>Handheld-Kopie zusammenführen</translation>
    </message>
    <message>
        <source>Settle Conflict</source>
        <translation>Konflikt lösen</translation>
    </message>
    <message>
        <source>Settle Conflicts</source>
        <translation>Konflikte lösen</translation>
    </message>
    <message>
        <source>Finish Merge</source>
        <translation>Zusammenführen abschließen</translation>
    </message>
    <message>
        <source><byte value="xd"/><byte value="xd"/>Merge the newest copy that could be read anyway?</source>
        <translation><byte value="xd"/><byte value="xd"/>Trotzdem die neueste lesbare Kopie zusammenführen?</translation>
    </message>
    <message>
        <source> (Tabrix-PC&apos;s HotSync)</source>
        <translation> (HotSync von Tabrix-PC)</translation>
    </message>
    <message>
        <source>Comparison</source>
        <translation>Vergleich</translation>
    </message>
    <message>
        <source>&amp;Previous</source>
        <translation>&amp;Vorheriger</translation>
    </message>
    <message>
        <source>Previous difference (Shift+F7)</source>
        <translation>Vorheriger Unterschied (Umschalt+F7)</translation>
    </message>
    <message>
        <source>&amp;Next</source>
        <translation>&amp;Nächster</translation>
    </message>
    <message>
        <source>Next difference (F7)</source>
        <translation>Nächster Unterschied (F7)</translation>
    </message>
    <message>
        <source>&amp;Desktop&apos;s</source>
        <translation>Des&amp;ktop</translation>
    </message>
    <message>
        <source>Keep the desktop&apos;s text of this conflict</source>
        <translation>Den Text des Desktops für diesen Konflikt behalten</translation>
    </message>
    <message>
        <source>Handhe&amp;ld&apos;s</source>
        <translation>Handhe&amp;ld</translation>
    </message>
    <message>
        <source>Take the handheld&apos;s text of this conflict</source>
        <translation>Den Text des Handhelds für diesen Konflikt übernehmen</translation>
    </message>
    <message>
        <source>All desktop&apos;s</source>
        <translation>Alle vom Desktop</translation>
    </message>
    <message>
        <source>Keep the desktop&apos;s text of every open conflict</source>
        <translation>Den Text des Desktops für jeden offenen Konflikt behalten</translation>
    </message>
    <message>
        <source>All handheld&apos;s</source>
        <translation>Alle vom Handheld</translation>
    </message>
    <message>
        <source>Take the handheld&apos;s text of every open conflict</source>
        <translation>Den Text des Handhelds für jeden offenen Konflikt übernehmen</translation>
    </message>
    <message>
        <source>Close the comparison</source>
        <translation>Den Vergleich schließen</translation>
    </message>
    <message>
        <source>Comparison with </source>
        <translation>Vergleich mit </translation>
    </message>
    <message>
        <source>Merge of the handheld&apos;s copy</source>
        <translation>Zusammenführen der Handheld-Kopie</translation>
    </message>
    <message>
        <source>removed</source>
        <translation>entfernt</translation>
    </message>
    <message>
        <source>more records than a table holds: </source>
        <translation>mehr Datensätze, als eine Tabelle fasst: </translation>
    </message>
    <message>
        <source>more fields than a table holds: </source>
        <translation>mehr Felder, als eine Tabelle fasst: </translation>
    </message>
    <message>
        <source>field name: </source>
        <translation>Feldname: </translation>
    </message>
    <message>
        <source>width: </source>
        <translation>Breite: </translation>
    </message>
    <message>
        <source>  [desktop&apos;s]</source>
        <translation>  [Desktop]</translation>
    </message>
    <message>
        <source>  [handheld&apos;s]</source>
        <translation>  [Handheld]</translation>
    </message>
    <message>
        <source>The tables are equal.</source>
        <translation>Die Tabellen sind gleich.</translation>
    </message>
    <message>
        <source>Records only here: %1, only in the other: %2, changed: %3. Field differences: %4.</source>
        <translation>Datensätze nur hier: %1, nur in der anderen: %2, geändert: %3. Unterschiede in Feldern: %4.</translation>
    </message>
    <message>
        <source>%1 of %2 conflicts open</source>
        <translation>%1 von %2 Konflikten offen</translation>
    </message>
    <message>
        <source>Records changed on the handheld: %1. </source>
        <translation>Auf dem Handheld geänderte Datensätze: %1. </translation>
    </message>
    <message>
        <source>The merge was undone or records or fields moved since: settle what is left by editing the cells.</source>
        <translation>Das Zusammenführen wurde rückgängig gemacht, oder seitdem wurden Datensätze oder Felder verschoben: Lösen Sie den Rest, indem Sie die Zellen bearbeiten.</translation>
    </message>
    <message>
        <source>No conflicts. The table is not saved yet.</source>
        <translation>Keine Konflikte. Die Tabelle ist noch nicht gespeichert.</translation>
    </message>
    <message>
        <source>Each conflict shows the desktop&apos;s text until you choose. The table is not saved yet.</source>
        <translation>Jeder Konflikt zeigt den Text des Desktops, bis Sie wählen. Die Tabelle ist noch nicht gespeichert.</translation>
    </message>
    <message>
        <source>Fetched</source>
        <translation>Abgerufen</translation>
    </message>
    <message>
        <source>Installed</source>
        <translation>Installiert</translation>
    </message>
    <message>
        <source>Skipped</source>
        <translation>Übersprungen</translation>
    </message>
    <message>
        <source>Failed</source>
        <translation>Fehlgeschlagen</translation>
    </message>
    <message>
        <source>Only a handheld of this user is synced and given the queued tables; empty: any user, nothing installed</source>
        <translation>Nur ein Handheld dieses Benutzers wird abgeglichen und erhält die wartenden Tabellen; leer: jeder Benutzer, nichts wird installiert</translation>
    </message>
    <message>
        <source>&amp;Listen</source>
        <translation>&amp;Empfangen</translation>
    </message>
    <message>
        <source>C&amp;ompare</source>
        <translation>&amp;Vergleichen</translation>
    </message>
    <message>
        <source>&amp;Merge</source>
        <translation>&amp;Zusammenführen</translation>
    </message>
    <message>
        <source>Clos&amp;e</source>
        <translation>&amp;Schließen</translation>
    </message>
    <message>
        <source>Port</source>
        <translation>Port</translation>
    </message>
    <message>
        <source>&amp;Address</source>
        <translation>A&amp;dresse</translation>
    </message>
    <message>
        <source>Handheld &amp;user</source>
        <translation>Handheld-&amp;Benutzer</translation>
    </message>
    <message>
        <source>Not listening.</source>
        <translation>Nicht empfangsbereit.</translation>
    </message>
    <message>
        <source>Anyone on that network can connect while this window listens: HotSync has no password.</source>
        <translation>Solange dieses Fenster empfangsbereit ist, kann sich jeder in diesem Netzwerk verbinden: HotSync hat kein Passwort.</translation>
    </message>
    <message>
        <source>A handheld connected.</source>
        <translation>Ein Handheld hat sich verbunden.</translation>
    </message>
    <message>
        <source>The sync is complete.</source>
        <translation>Der Abgleich ist abgeschlossen.</translation>
    </message>
    <message>
        <source>The sync did not complete.</source>
        <translation>Der Abgleich wurde nicht abgeschlossen.</translation>
    </message>
    <message>
        <source>Properties</source>
        <translation>Eigenschaften</translation>
    </message>
    <message>
        <source>DB Name</source>
        <translation>DB-Name</translation>
    </message>
    <message>
        <source>User</source>
        <translation>Benutzer</translation>
    </message>
    <message>
        <source>Not available</source>
        <translation>Nicht verfügbar</translation>
    </message>
    <message>
        <source>Backup Database at Hotsync</source>
        <translation>Bei HotSync sichern</translation>
    </message>
    <message>
        <source>New Database</source>
        <translation>Neue Datenbank</translation>
    </message>
    <message>
        <source>Database Setup</source>
        <translation>Aufbau der Datenbank</translation>
    </message>
    <message>
        <source>Columns</source>
        <translation>Spalten</translation>
    </message>
    <message>
        <source>Rows</source>
        <translation>Zeilen</translation>
    </message>
    <message>
        <source> � Compare / Merge</source>
        <translation> – Vergleichen / Zusammenführen</translation>
    </message>
    <message>
        <source>Table</source>
        <translation>Tabelle</translation>
    </message>
    <message>
        <source>The records of the open table, one a row, and its fields, one a column. Type to edit a cell; F6 moves to the filter bar or the comparison.</source>
        <translation>Die Datensätze der geöffneten Tabelle, einer pro Zeile, und ihre Felder, eines pro Spalte. Tippen Sie, um eine Zelle zu bearbeiten; F6 wechselt zur Filterleiste oder zum Vergleich.</translation>
    </message>
    <message>
        <source>Filter in field</source>
        <translation>Filtern im Feld</translation>
    </message>
    <message>
        <source>Clear the filter</source>
        <translation>Filter aufheben</translation>
    </message>
    <message>
        <source>Sort level %1: compare as</source>
        <translation>Sortierstufe %1: vergleichen als</translation>
    </message>
    <message>
        <source>Sort level %1: order</source>
        <translation>Sortierstufe %1: Reihenfolge</translation>
    </message>
    <message>
        <source>Differences</source>
        <translation>Unterschiede</translation>
    </message>
    <message>
        <source>Conflicts</source>
        <translation>Konflikte</translation>
    </message>
    <message>
        <source>Progress of the HotSync</source>
        <translation>Fortschritt des HotSync</translation>
    </message>
    <message>
        <source>Tables of the last HotSync</source>
        <translation>Tabellen des letzten HotSync</translation>
    </message>
    <message>
        <source>A handheld showing a table</source>
        <translation>Ein Handheld, das eine Tabelle zeigt</translation>
    </message>
    <message>
        <source>Status line</source>
        <translation>Statuszeile</translation>
    </message>
    <message>
        <source>Open the table &quot;%1&quot; first: the handheld&apos;s copy is compared with the open table and merged into it.</source>
        <extracomment>%1 is the name of the table the handheld&apos;s copy belongs to.</extracomment>
        <translation>Öffnen Sie zuerst die Tabelle „%1“: Die Kopie des Handhelds wird mit der geöffneten Tabelle verglichen und mit ihr zusammengeführt.</translation>
    </message>
    <message>
        <source>Use %1 for Other Tables</source>
        <extracomment>A code page&apos;s menu item; %1 is the page&apos;s name, e.g. &quot;Windows-1251 (Cyrillic)&quot;.</extracomment>
        <translation>%1 für andere Tabellen verwenden</translation>
    </message>
    <message>
        <source>A filter hides %1 of %2 records.<byte value="xd"/>Export only the %3 records shown?</source>
        <extracomment>Asked before Export while a filter hides records: %1 records hidden, %2 all records, %3 the records shown. Keep the line break (CR). Yes: the records shown; No: every record.</extracomment>
        <translation>Ein Filter blendet %1 von %2 Datensätzen aus.<byte value="xd"/>Nur die %3 angezeigten Datensätze exportieren?</translation>
    </message>
    <message>
        <source>A filter hides %1 of %2 records.<byte value="xd"/>Print only the %3 records shown?</source>
        <extracomment>Asked before Print while a filter hides records: %1 records hidden, %2 all records, %3 the records shown. Keep the line break (CR). Yes: the records shown; No: every record.</extracomment>
        <translation>Ein Filter blendet %1 von %2 Datensätzen aus.<byte value="xd"/>Nur die %3 angezeigten Datensätze drucken?</translation>
    </message>
    <message numerus="yes">
        <source>%n cells were changed.</source>
        <extracomment>The message after Replace All; %n is the number of cells changed.</extracomment>
        <translation>
            <numerusform>%Ln Zelle wurde geändert.</numerusform>
            <numerusform>%Ln Zellen wurden geändert.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n cells were changed, hidden records included.</source>
        <extracomment>Replace All while a filter hides records, with hidden records included.</extracomment>
        <translation>
            <numerusform>%Ln Zelle wurde geändert, ausgeblendete Datensätze eingeschlossen.</numerusform>
            <numerusform>%Ln Zellen wurden geändert, ausgeblendete Datensätze eingeschlossen.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n cells were changed in the records shown.</source>
        <extracomment>Replace All while a filter hides records, in the records shown only.</extracomment>
        <translation>
            <numerusform>%Ln Zelle in den angezeigten Datensätzen wurde geändert.</numerusform>
            <numerusform>%Ln Zellen in den angezeigten Datensätzen wurden geändert.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n cells would have passed %1 characters and were cut to %1</source>
        <extracomment>A notice in the status line; %1 is the longest text a cell takes (1000).</extracomment>
        <translation>
            <numerusform>%Ln Zelle hätte mehr als %1 Zeichen gehabt und wurde auf %1 gekürzt</numerusform>
            <numerusform>%Ln Zellen hätten mehr als %1 Zeichen gehabt und wurden auf %1 gekürzt</numerusform>
        </translation>
    </message>
    <message>
        <source>Waiting for room in the print queue: page %1 of %2...</source>
        <extracomment>Printing&apos;s progress: page %1 of %2 pages.</extracomment>
        <translation>Warten auf Platz in der Druckwarteschlange: Seite %1 von %2 …</translation>
    </message>
    <message>
        <source>Printing page %1 of %2...</source>
        <extracomment>Printing&apos;s progress: page %1 of %2 pages.</extracomment>
        <translation>Seite %1 von %2 wird gedruckt …</translation>
    </message>
    <message>
        <source>The records added on the desktop and on the handheld together pass the limit of %1 records (keeping the desktop&apos;s additions leaves %2, the handheld&apos;s %3).<byte value="xd"/>Nothing is merged. Remove records on one side first, or merge with tabrix merge --prefer mine|theirs.</source>
        <extracomment>Merge refused: %1 is the most records a table holds, %2 and %3 the records the desktop&apos;s and the handheld&apos;s additions leave. Keep the line break (CR); keep &quot;tabrix merge --prefer mine|theirs&quot;, a command.</extracomment>
        <translation>Die auf dem Desktop und auf dem Handheld hinzugefügten Datensätze überschreiten zusammen die Grenze von %1 Datensätzen (nur mit den Ergänzungen des Desktops wären es %2, nur mit denen des Handhelds %3).<byte value="xd"/>Es wird nichts zusammengeführt. Entfernen Sie zuerst auf einer Seite Datensätze, oder führen Sie mit tabrix merge --prefer mine|theirs zusammen.</translation>
    </message>
    <message>
        <source>The fields added on the desktop and on the handheld together pass the limit of %1 fields (keeping the desktop&apos;s additions leaves %2, the handheld&apos;s %3).<byte value="xd"/>Nothing is merged. Remove fields on one side first, or merge with tabrix merge --prefer mine|theirs.</source>
        <extracomment>Merge refused: %1 is the most fields a table holds, %2 and %3 the fields the desktop&apos;s and the handheld&apos;s additions leave. Keep the line break (CR); keep &quot;tabrix merge --prefer mine|theirs&quot;, a command.</extracomment>
        <translation>Die auf dem Desktop und auf dem Handheld hinzugefügten Felder überschreiten zusammen die Grenze von %1 Feldern (nur mit den Ergänzungen des Desktops wären es %2, nur mit denen des Handhelds %3).<byte value="xd"/>Es wird nichts zusammengeführt. Entfernen Sie zuerst auf einer Seite Felder, oder führen Sie mit tabrix merge --prefer mine|theirs zusammen.</translation>
    </message>
    <message>
        <source>The copy %1 is damaged: %2. Whatever it lacks would count as removed on the handheld.<byte value="xd"/><byte value="xd"/>Merge what it holds anyway?</source>
        <extracomment>%1 is the path of the handheld&apos;s copy, %2 what is damaged (in English, from the file&apos;s check). Keep the line break (CR).</extracomment>
        <translation>Die Kopie %1 ist beschädigt: %2. Was ihr fehlt, würde als auf dem Handheld entfernt gelten.<byte value="xd"/><byte value="xd"/>Trotzdem zusammenführen, was sie enthält?</translation>
    </message>
    <message>
        <source>Nothing is merged: %1.</source>
        <extracomment>%1 says why the merged table cannot be stored (in English).</extracomment>
        <translation>Es wird nichts zusammengeführt: %1.</translation>
    </message>
    <message>
        <source>No copy of &quot;%1&quot; from the handheld was found in:%2</source>
        <extracomment>%1 is the table&apos;s name; %2 the folders looked in, each on a line of its own.</extracomment>
        <translation>Es wurde keine Kopie von „%1“ vom Handheld gefunden in:%2</translation>
    </message>
    <message>
        <source>The handheld&apos;s copy is older than the table last installed; nothing to merge.<byte value="xd"/>(%1)</source>
        <extracomment>%1 is the path of the handheld&apos;s copy. Keep the line break (CR).</extracomment>
        <translation>Die Kopie des Handhelds ist älter als die zuletzt installierte Tabelle; es gibt nichts zusammenzuführen.<byte value="xd"/>(%1)</translation>
    </message>
    <message>
        <source>%1.<byte value="xd"/>The database is not installed.</source>
        <extracomment>%1 says what went wrong. Keep the line break (CR).</extracomment>
        <translation>%1.<byte value="xd"/>Die Datenbank wurde nicht installiert.</translation>
    </message>
    <message>
        <source>Please use 1 - %1 rows.</source>
        <extracomment>New Database: %1 is the most rows a table holds (50000).</extracomment>
        <translation>Bitte verwenden Sie 1 bis %1 Zeilen.</translation>
    </message>
    <message>
        <source>Please use 1 - %1 columns.</source>
        <extracomment>New Database: %1 is the most columns a table holds (20).</extracomment>
        <translation>Bitte verwenden Sie 1 bis %1 Spalten.</translation>
    </message>
    <message>
        <source>&amp;Undo %1</source>
        <extracomment>Undo&apos;s menu item: %1 is the name of the step it takes back (&quot;Sort by&quot;, &quot;Paste&quot;).</extracomment>
        <translation>&amp;Rückgängig: %1</translation>
    </message>
    <message>
        <source>&amp;Redo %1</source>
        <extracomment>Redo&apos;s menu item: %1 is the name of the step it takes again (&quot;Sort by&quot;, &quot;Paste&quot;).</extracomment>
        <translation>&amp;Wiederherstellen: %1</translation>
    </message>
    <message>
        <source>Undo %1</source>
        <extracomment>Undo&apos;s hint: %1 is the name of the step it takes back.</extracomment>
        <translation>Rückgängig: %1</translation>
    </message>
    <message>
        <source>Redo %1</source>
        <extracomment>Redo&apos;s hint: %1 is the name of the step it takes again.</extracomment>
        <translation>Wiederherstellen: %1</translation>
    </message>
    <message>
        <source>Row %1 of %2   Col %3 of %4</source>
        <extracomment>The status line: the cursor&apos;s row of the records, then its column of the fields.</extracomment>
        <translation>Zeile %1/%2   Spalte %3/%4</translation>
    </message>
    <message numerus="yes">
        <source>%n characters could not be stored and became ?</source>
        <extracomment>Typed or pasted characters the table&apos;s code page cannot hold became &quot;?&quot;.</extracomment>
        <translation>
            <numerusform>%Ln Zeichen konnte nicht gespeichert werden und wurde zu ?</numerusform>
            <numerusform>%Ln Zeichen konnten nicht gespeichert werden und wurden zu ?</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n pages printed.</source>
        <translation>
            <numerusform>%Ln Seite gedruckt.</numerusform>
            <numerusform>%Ln Seiten gedruckt.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n cells were longer than %1 bytes and were cut to %1 (the first in record %2, field %3)</source>
        <extracomment>Saving: %1 is the most bytes a cell of the file holds; %2 and %3 the record and field of the first cell cut.</extracomment>
        <translation>
            <numerusform>%Ln Zelle war länger als %1 Bytes und wurde auf %1 gekürzt (in Datensatz %2, Feld %3)</numerusform>
            <numerusform>%Ln Zellen waren länger als %1 Bytes und wurden auf %1 gekürzt (die erste in Datensatz %2, Feld %3)</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n cells were longer than %1 bytes and were cut to %1 (the first in record %2, field %3) in the file written</source>
        <extracomment>Saving or installing: the same notice about the file just written.</extracomment>
        <translation>
            <numerusform>In der geschriebenen Datei war %Ln Zelle länger als %1 Bytes und wurde auf %1 gekürzt (in Datensatz %2, Feld %3)</numerusform>
            <numerusform>In der geschriebenen Datei waren %Ln Zellen länger als %1 Bytes und wurden auf %1 gekürzt (die erste in Datensatz %2, Feld %3)</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n fields were longer than %1 characters and were cut to %1 (the first in record %2, field %3)</source>
        <extracomment>Import: %1 is the most characters a cell takes; %2 and %3 the record and field of the first cut.</extracomment>
        <translation>
            <numerusform>%Ln Feld war länger als %1 Zeichen und wurde auf %1 gekürzt (in Datensatz %2, Feld %3)</numerusform>
            <numerusform>%Ln Felder waren länger als %1 Zeichen und wurden auf %1 gekürzt (das erste in Datensatz %2, Feld %3)</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n fields were longer than %1 characters and were cut to %1 (the first in the field names, field %2)</source>
        <extracomment>Import: %1 is the most characters a cell takes; %2 the field of the first cut, among the field names.</extracomment>
        <translation>
            <numerusform>%Ln Feld war länger als %1 Zeichen und wurde auf %1 gekürzt (in den Feldnamen, Feld %2)</numerusform>
            <numerusform>%Ln Felder waren länger als %1 Zeichen und wurden auf %1 gekürzt (das erste in den Feldnamen, Feld %2)</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n field names were longer than %1 characters and were cut to %1</source>
        <extracomment>Import: %1 is the most characters a field name takes.</extracomment>
        <translation>
            <numerusform>%Ln Feldname war länger als %1 Zeichen und wurde auf %1 gekürzt</numerusform>
            <numerusform>%Ln Feldnamen waren länger als %1 Zeichen und wurden auf %1 gekürzt</numerusform>
        </translation>
    </message>
    <message>
        <source>Field %1: only here</source>
        <extracomment>A line of the differences: %1 is a field&apos;s name (in quotes).</extracomment>
        <translation>Feld %1: nur hier</translation>
    </message>
    <message>
        <source>Field %1: only in %2</source>
        <extracomment>A line of the differences: %1 is a field&apos;s name (in quotes), %2 the other file&apos;s name.</extracomment>
        <translation>Feld %1: nur in %2</translation>
    </message>
    <message>
        <source>Field %1: %2 in %3</source>
        <extracomment>A line of the differences: the field %1 here is named %2 in the file %3.</extracomment>
        <translation>Feld %1: %2 in %3</translation>
    </message>
    <message>
        <source>Field %1: width %2 here, %3 in %4</source>
        <extracomment>A line of the differences: the field %1 has the width %2 here, %3 in the file %4.</extracomment>
        <translation>Feld %1: Breite %2 hier, %3 in %4</translation>
    </message>
    <message>
        <source>Field %1: column %2 here, %3 in %4</source>
        <extracomment>A line of the differences: the field %1 is the column %2 here, %3 in the file %4.</extracomment>
        <translation>Feld %1: Spalte %2 hier, %3 in %4</translation>
    </message>
    <message>
        <source>%1: only here</source>
        <extracomment>A line of the differences: %1 is a record&apos;s number.</extracomment>
        <translation>%1: nur hier</translation>
    </message>
    <message>
        <source>before %1: only in %2 (%3) %4</source>
        <extracomment>A line of the differences: a record before the record %1 here is only in the file %2, as its record %3; %4 its first cells.</extracomment>
        <translation>vor %1: nur in %2 (%3) %4</translation>
    </message>
    <message>
        <source>%1 %2: %3 here, %4 in %5</source>
        <extracomment>A line of the differences: record %1, field %2: the cell is %3 here, %4 in the file %5.</extracomment>
        <translation>%1 %2: %3 hier, %4 in %5</translation>
    </message>
    <message>
        <source>%1: moved, %2 in %3</source>
        <extracomment>A line of the differences: the record %1 here is the record %2 in the file %3.</extracomment>
        <translation>%1: verschoben, %2 in %3</translation>
    </message>
    <message numerus="yes">
        <source>%n differences</source>
        <extracomment>The comparison&apos;s status: the number of differences.</extracomment>
        <translation>
            <numerusform>%Ln Unterschied</numerusform>
            <numerusform>%Ln Unterschiede</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>, %n skipped in hidden records</source>
        <extracomment>Follows the comparison&apos;s status: differences in records a filter hides were skipped.</extracomment>
        <translation>
            <numerusform>, %Ln in einem ausgeblendeten Datensatz übersprungen</numerusform>
            <numerusform>, %Ln in ausgeblendeten Datensätzen übersprungen</numerusform>
        </translation>
    </message>
    <message>
        <source>J-Pilot installs it at the next sync. To install it with pilot-xfer instead, run:
%1</source>
        <extracomment>The details of Install&apos;s message: %1 is a command line, after a line break.</extracomment>
        <translation>J-Pilot installiert sie beim nächsten Abgleich. Um sie stattdessen mit pilot-xfer zu installieren, führen Sie Folgendes aus:
%1</translation>
    </message>
    <message>
        <source>Tabrix-PC&apos;s HotSync installs it at the next sync of %1 (File &gt; HotSync... or tabrix hotsync --user).</source>
        <extracomment>The details of Install&apos;s message: %1 is the handheld user&apos;s name; keep &quot;tabrix hotsync --user&quot;, a command.</extracomment>
        <translation>Der HotSync von Tabrix-PC installiert sie beim nächsten Abgleich von %1 (Datei &gt; HotSync … oder tabrix hotsync --user).</translation>
    </message>
    <message>
        <source>changed %1</source>
        <extracomment>A conflict&apos;s line: %1 lists the cells one side changed, as field &quot;before&quot; -&gt; &quot;after&quot;.</extracomment>
        <translation>geändert: %1</translation>
    </message>
    <message>
        <source>%1desktop: %2; handheld: %3</source>
        <extracomment>A conflict&apos;s line when one side removed a record the other changed: %1 is where (the record&apos;s number and a blank, or nothing), %2 what the desktop did, %3 the handheld.</extracomment>
        <translation>%1Desktop: %2; Handheld: %3</translation>
    </message>
    <message>
        <source>%1%2desktop %3, handheld %4</source>
        <extracomment>A conflict&apos;s line: %1 is where (the record&apos;s number and field with a blank after each, or nothing), %2 what differs (&quot;field name: &quot;, &quot;width: &quot;, or nothing), %3 the desktop&apos;s text, %4 the handheld&apos;s.</extracomment>
        <translation>%1%2Desktop %3, Handheld %4</translation>
    </message>
    <message>
        <source>Not listening: %1</source>
        <extracomment>%1 says why (in English, from the system).</extracomment>
        <translation>Nicht empfangsbereit: %1</translation>
    </message>
    <message>
        <source>Listening on %1 port %2.</source>
        <extracomment>%1 is the network address, %2 the port number.</extracomment>
        <translation>Empfangsbereit auf %1, Port %2.</translation>
    </message>
    <message>
        <source>Handheld user: %1</source>
        <translation>Handheld-Benutzer: %1</translation>
    </message>
    <message>
        <source>The sync stopped: %1</source>
        <extracomment>%1 says why (in English).</extracomment>
        <translation>Der Abgleich wurde abgebrochen: %1</translation>
    </message>
    <message>
        <source>Unable to write to %1.</source>
        <extracomment>%1 is the path of the settings file.</extracomment>
        <translation>In %1 kann nicht geschrieben werden.</translation>
    </message>
    <message numerus="yes">
        <source>The text has %n fields, but from the current field on the table has only %1: </source>
        <extracomment>A paste refused, the first part of the message: %n fields the text has, %1 the fields the table has from the cursor&apos;s on. The next part follows after a blank.</extracomment>
        <translation>
            <numerusform>Der Text hat %Ln Feld, aber ab dem aktuellen Feld hat die Tabelle nur %1: </numerusform>
            <numerusform>Der Text hat %Ln Felder, aber ab dem aktuellen Feld hat die Tabelle nur %1: </numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n fields would be lost. Nothing was pasted.</source>
        <extracomment>A paste refused, the last part of the message: the fields the table has no room for.</extracomment>
        <translation>
            <numerusform>%Ln Feld ginge verloren. Es wurde nichts eingefügt.</numerusform>
            <numerusform>%Ln Felder gingen verloren. Es wurde nichts eingefügt.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>The text has %n lines, but from the current record on only </source>
        <extracomment>A paste refused, the first part of the message: %n lines the text has. The next part (how many records fit) follows directly.</extracomment>
        <translation>
            <numerusform>Der Text hat %Ln Zeile, aber ab dem aktuellen Datensatz </numerusform>
            <numerusform>Der Text hat %Ln Zeilen, aber ab dem aktuellen Datensatz </numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n records fit (at most %1): </source>
        <extracomment>A paste refused, the middle part: %n records fit from the cursor&apos;s on, %1 the most records a table holds. The last part follows directly.</extracomment>
        <translation>
            <numerusform>ist nur Platz für %Ln Datensatz (höchstens %1): </numerusform>
            <numerusform>ist nur Platz für %Ln Datensätze (höchstens %1): </numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n lines would be lost. Nothing was pasted.</source>
        <extracomment>A paste refused, the last part: the lines the table has no room for.</extracomment>
        <translation>
            <numerusform>%Ln Zeile ginge verloren. Es wurde nichts eingefügt.</numerusform>
            <numerusform>%Ln Zeilen gingen verloren. Es wurde nichts eingefügt.</numerusform>
        </translation>
    </message>
    <message>
        <source>Typing</source>
        <translation>Eingabe</translation>
    </message>
    <message>
        <source>Column Width</source>
        <translation>Spaltenbreite</translation>
    </message>
</context>
</TS>
