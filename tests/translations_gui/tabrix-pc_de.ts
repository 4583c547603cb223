<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<!-- SPDX-License-Identifier: GPL-3.0-or-later -->
<!-- A few texts in German for the translation test, made into a .qm as the real ones are. -->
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
        <source>&amp;New...</source>
        <translation>&amp;Neu...</translation>
    </message>
    <message>
        <source>New</source>
        <translation>Neu</translation>
    </message>
    <message>
        <source>Find</source>
        <translation>Suchen</translation>
    </message>
    <message>
        <source>&amp;Find Next</source>
        <translation>&amp;Weitersuchen</translation>
    </message>
    <message>
        <source>Search text not found.</source>
        <translation>Suchtext nicht gefunden.</translation>
    </message>
    <message>
        <source>Find error</source>
        <translation>Suchfehler</translation>
    </message>
    <message>
        <source>You can�t delete the first row!</source>
        <translation>Die erste Zeile lässt sich nicht löschen!</translation>
    </message>
    <message>
        <source>Information</source>
        <translation>Hinweis</translation>
    </message>
    <message>
        <source>Do you really want to delete the selected row?</source>
        <translation>Die markierte Zeile wirklich löschen?</translation>
    </message>
    <message>
        <source>Confirm</source>
        <translation>Bestätigen</translation>
    </message>
    <message numerus="yes">
        <source>%n cells were changed.</source>
        <translation>
            <numerusform>%Ln Zelle wurde geändert.</numerusform>
            <numerusform>%Ln Zellen wurden geändert.</numerusform>
        </translation>
    </message>
    <message>
        <source>A filter hides %1 of %2 records.<byte value="xd"/>Export only the %3 records shown?</source>
        <translation>Ein Filter verbirgt %1 von %2 Datensätzen.<byte value="xd"/>Nur die %3 gezeigten exportieren?</translation>
    </message>
    <message>
        <source>No copy of &quot;%1&quot; from the handheld was found in:%2</source>
        <translation>Keine Kopie von „%1“ vom Handheld fand sich in:%2</translation>
    </message>
    <message>
        <source>Tabrix-PC&apos;s HotSync installs it at the next sync of %1 (File &gt; HotSync... or tabrix hotsync --user).</source>
        <translation>Die HotSync von Tabrix-PC installiert sie beim nächsten Abgleich von %1 (Datei &gt; HotSync... oder tabrix hotsync --user).</translation>
    </message>
    <message numerus="yes">
        <source>The text has %n fields, but from the current field on the table has only %1: </source>
        <translation>
            <numerusform>Der Text hat %Ln Feld, die Tabelle ab dem aktuellen Feld nur %1: </numerusform>
            <numerusform>Der Text hat %Ln Felder, die Tabelle ab dem aktuellen Feld nur %1: </numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n fields would be lost. Nothing was pasted.</source>
        <translation>
            <numerusform>%Ln Feld ginge verloren. Nichts wurde eingefügt.</numerusform>
            <numerusform>%Ln Felder gingen verloren. Nichts wurde eingefügt.</numerusform>
        </translation>
    </message>
    <message>
        <source>&amp;Yes</source>
        <translation>&amp;Ja</translation>
    </message>
</context>
</TS>
