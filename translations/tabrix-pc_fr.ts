<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="fr_FR">
<context>
    <name>tabrix</name>
    <message>
        <source>&amp;File</source>
        <translation>&amp;Fichier</translation>
    </message>
    <message>
        <source>&amp;Edit</source>
        <translation>É&amp;dition</translation>
    </message>
    <message>
        <source>&amp;Tools</source>
        <translation>&amp;Outils</translation>
    </message>
    <message>
        <source>&amp;Help</source>
        <translation>&amp;Aide</translation>
    </message>
    <message>
        <source>Text &amp;Encoding</source>
        <translation>&amp;Encodage du texte</translation>
    </message>
    <message>
        <source>Use for Other Tables</source>
        <translation>Utiliser pour les autres tables</translation>
    </message>
    <message>
        <source>&amp;New...</source>
        <translation>&amp;Nouveau...</translation>
    </message>
    <message>
        <source>&amp;Open...</source>
        <translation>&amp;Ouvrir...</translation>
    </message>
    <message>
        <source>&amp;Close</source>
        <translation>&amp;Fermer</translation>
    </message>
    <message>
        <source>S&amp;ave</source>
        <translation>&amp;Enregistrer</translation>
    </message>
    <message>
        <source>Save as...</source>
        <translation>Enregistrer &amp;sous...</translation>
    </message>
    <message>
        <source>&amp;Install</source>
        <translation>&amp;Installer</translation>
    </message>
    <message>
        <source>HotS&amp;ync...</source>
        <translation>HotS&amp;ync...</translation>
    </message>
    <message>
        <source>Compare &amp;with...</source>
        <translation>&amp;Comparer avec...</translation>
    </message>
    <message>
        <source>Merge &amp;Handheld&apos;s Copy</source>
        <translation>F&amp;usionner la copie de l’ordinateur de poche</translation>
    </message>
    <message>
        <source>Next &amp;Difference</source>
        <translation>Différence sui&amp;vante</translation>
    </message>
    <message>
        <source>Pre&amp;vious Difference</source>
        <translation>Différence &amp;précédente</translation>
    </message>
    <message>
        <source>C&amp;lose Comparison</source>
        <translation>Fermer la co&amp;mparaison</translation>
    </message>
    <message>
        <source>I&amp;mport...</source>
        <translation>Impor&amp;ter...</translation>
    </message>
    <message>
        <source>&amp;Export...</source>
        <translation>E&amp;xporter...</translation>
    </message>
    <message>
        <source>&amp;Print</source>
        <translation>Imp&amp;rimer</translation>
    </message>
    <message>
        <source>E&amp;xit</source>
        <translation>&amp;Quitter</translation>
    </message>
    <message>
        <source>Undo</source>
        <translation>Annuler</translation>
    </message>
    <message>
        <source>Redo</source>
        <translation>Rétablir</translation>
    </message>
    <message>
        <source>&amp;Undo</source>
        <translation>&amp;Annuler</translation>
    </message>
    <message>
        <source>&amp;Redo</source>
        <translation>&amp;Rétablir</translation>
    </message>
    <message>
        <source>Fi&amp;eld</source>
        <translation>&amp;Champ</translation>
    </message>
    <message>
        <source>&amp;DB Properties</source>
        <translation>Propriétés de la ba&amp;se</translation>
    </message>
    <message>
        <source>Cu&amp;t Cell</source>
        <translation>Co&amp;uper la cellule</translation>
    </message>
    <message>
        <source>&amp;Copy Cell</source>
        <translation>C&amp;opier la cellule</translation>
    </message>
    <message>
        <source>&amp;Paste Cell</source>
        <translation>Co&amp;ller la cellule</translation>
    </message>
    <message>
        <source>Cut &amp;Block</source>
        <translation>Couper le &amp;bloc</translation>
    </message>
    <message>
        <source>C&amp;opy Block</source>
        <translation>Cop&amp;ier le bloc</translation>
    </message>
    <message>
        <source>P&amp;aste Block</source>
        <translation>Coll&amp;er le bloc</translation>
    </message>
    <message>
        <source>&amp;Select All</source>
        <translation>&amp;Tout sélectionner</translation>
    </message>
    <message>
        <source>&amp;Fill Down</source>
        <translation>Reco&amp;pier vers le bas</translation>
    </message>
    <message>
        <source>Rep&amp;lace...</source>
        <translation>Re&amp;mplacer...</translation>
    </message>
    <message>
        <source>&amp;Find</source>
        <translation>&amp;Rechercher</translation>
    </message>
    <message>
        <source>Fi&amp;lter</source>
        <translation>&amp;Filtrer</translation>
    </message>
    <message>
        <source>Sort &amp;normal</source>
        <translation>Tri &amp;croissant</translation>
    </message>
    <message>
        <source>Sort &amp;reverse</source>
        <translation>Tri &amp;décroissant</translation>
    </message>
    <message>
        <source>Sort &amp;by...</source>
        <translation>Trier &amp;par...</translation>
    </message>
    <message>
        <source>&amp;Append Row</source>
        <translation>&amp;Ajouter une ligne</translation>
    </message>
    <message>
        <source>&amp;Insert Row</source>
        <translation>&amp;Insérer une ligne</translation>
    </message>
    <message>
        <source>&amp;Delete Row</source>
        <translation>&amp;Supprimer la ligne</translation>
    </message>
    <message>
        <source>A&amp;ppend Column</source>
        <translation>Ajou&amp;ter une colonne</translation>
    </message>
    <message>
        <source>I&amp;nsert Column</source>
        <translation>Insérer une c&amp;olonne</translation>
    </message>
    <message>
        <source>Dele&amp;te Column</source>
        <translation>Supprimer la co&amp;lonne</translation>
    </message>
    <message>
        <source>&amp;Read me...</source>
        <translation>&amp;Lisez-moi...</translation>
    </message>
    <message>
        <source>&amp;About...</source>
        <translation>À &amp;propos...</translation>
    </message>
    <message>
        <source>Cu&amp;t  Cell</source>
        <translation>Co&amp;uper la cellule</translation>
    </message>
    <message>
        <source>&amp;Edit Field</source>
        <translation>&amp;Modifier le champ</translation>
    </message>
    <message>
        <source>New</source>
        <translation>Nouveau</translation>
    </message>
    <message>
        <source>Open</source>
        <translation>Ouvrir</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>Enregistrer</translation>
    </message>
    <message>
        <source>Install Database for Hotsync</source>
        <translation>Installer la base de données pour le HotSync</translation>
    </message>
    <message>
        <source>Print</source>
        <translation>Imprimer</translation>
    </message>
    <message>
        <source>Import</source>
        <translation>Importer</translation>
    </message>
    <message>
        <source>Export</source>
        <translation>Exporter</translation>
    </message>
    <message>
        <source> Cut Cell</source>
        <translation>Couper la cellule</translation>
    </message>
    <message>
        <source>Copy Cell</source>
        <translation>Copier la cellule</translation>
    </message>
    <message>
        <source>Paste Cell</source>
        <translation>Coller la cellule</translation>
    </message>
    <message>
        <source>Edit Cell</source>
        <translation>Modifier la cellule</translation>
    </message>
    <message>
        <source>Find</source>
        <translation>Rechercher</translation>
    </message>
    <message>
        <source>Sort normal</source>
        <translation>Tri croissant</translation>
    </message>
    <message>
        <source>Sort reverse</source>
        <translation>Tri décroissant</translation>
    </message>
    <message>
        <source>Append Row</source>
        <translation>Ajouter une ligne</translation>
    </message>
    <message>
        <source>Insert Row</source>
        <translation>Insérer une ligne</translation>
    </message>
    <message>
        <source>DeleteRow</source>
        <translation>Supprimer la ligne</translation>
    </message>
    <message>
        <source>Append Column</source>
        <translation>Ajouter une colonne</translation>
    </message>
    <message>
        <source>Delete Column</source>
        <translation>Supprimer la colonne</translation>
    </message>
    <message>
        <source>Insert Column</source>
        <translation>Insérer une colonne</translation>
    </message>
    <message>
        <source>Read me!</source>
        <translation>Lisez-moi&#xa0;!</translation>
    </message>
    <message>
        <source>Error</source>
        <translation>Erreur</translation>
    </message>
    <message>
        <source>Information</source>
        <translation>Information</translation>
    </message>
    <message>
        <source>Warning</source>
        <translation>Avertissement</translation>
    </message>
    <message>
        <source>Confirm</source>
        <translation>Confirmation</translation>
    </message>
    <message>
        <source>Save Error</source>
        <translation>Erreur d’enregistrement</translation>
    </message>
    <message>
        <source>Find error</source>
        <translation>Erreur de recherche</translation>
    </message>
    <message>
        <source>Replace</source>
        <translation>Remplacer</translation>
    </message>
    <message>
        <source>There was an error opening the file. This may caused by an invalid filename or path, or the file may be in use by another application.</source>
        <extracomment>&quot;This may caused by&quot; means &quot;This may be caused by&quot;; translate the meaning.</extracomment>
        <translation>Une erreur s’est produite à l’ouverture du fichier. Le nom du fichier ou le chemin n’est peut-être pas valide, ou le fichier est peut-être utilisé par une autre application.</translation>
    </message>
    <message>
        <source>There was an error in saving the file. This may be caused by an invalid filename or a full or write protected disk.</source>
        <translation>Une erreur s’est produite lors de l’enregistrement du fichier. Le nom du fichier n’est peut-être pas valide, ou le disque est plein ou protégé en écriture.</translation>
    </message>
    <message>
        <source>Read Error.</source>
        <translation>Erreur de lecture.</translation>
    </message>
    <message>
        <source>You can�t have more than 50000 records</source>
        <extracomment>The byte 0xB4 after &quot;can&quot; (a replacement character here) is the apostrophe of &quot;can&apos;t&quot;.</extracomment>
        <translation>Vous ne pouvez pas avoir plus de 50&#x202f;000 enregistrements</translation>
    </message>
    <message>
        <source>You can�t have more than 20 columns in Tabrix!</source>
        <extracomment>The byte 0xB4 after &quot;can&quot; is the apostrophe of &quot;can&apos;t&quot;.</extracomment>
        <translation>Vous ne pouvez pas avoir plus de 20 colonnes dans Tabrix&#xa0;!</translation>
    </message>
    <message>
        <source>You can�t have more than 20 columns in Tabrix</source>
        <extracomment>The byte 0xB4 after &quot;can&quot; is the apostrophe of &quot;can&apos;t&quot;.</extracomment>
        <translation>Vous ne pouvez pas avoir plus de 20 colonnes dans Tabrix</translation>
    </message>
    <message>
        <source>You can�t delete the first row!</source>
        <extracomment>The byte 0xB4 after &quot;can&quot; is the apostrophe of &quot;can&apos;t&quot;.</extracomment>
        <translation>Vous ne pouvez pas supprimer la première ligne&#xa0;!</translation>
    </message>
    <message>
        <source>You can�t delete the first column!</source>
        <extracomment>The byte 0xB4 after &quot;can&quot; is the apostrophe of &quot;can&apos;t&quot;.</extracomment>
        <translation>Vous ne pouvez pas supprimer la première colonne&#xa0;!</translation>
    </message>
    <message>
        <source>Do you really want to delete the selected row?</source>
        <translation>Voulez-vous vraiment supprimer la ligne sélectionnée&#xa0;?</translation>
    </message>
    <message>
        <source>Do you really want to delete the selected column?</source>
        <translation>Voulez-vous vraiment supprimer la colonne sélectionnée&#xa0;?</translation>
    </message>
    <message>
        <source>Please use 1 - 20 characters for the field name.</source>
        <translation>Le nom du champ doit compter de 1 à 20 caractères.</translation>
    </message>
    <message>
        <source>The column width must be between 1 and 160.</source>
        <translation>La largeur de colonne doit être comprise entre 1 et 160.</translation>
    </message>
    <message>
        <source>Please use a numerical value.</source>
        <translation>Veuillez saisir une valeur numérique.</translation>
    </message>
    <message>
        <source>Please use 1 - 31 characters for the database name.</source>
        <translation>Le nom de la base de données doit compter de 1 à 31 caractères.</translation>
    </message>
    <message>
        <source>Please use 1 - 32 characters for the database name.</source>
        <translation>Le nom de la base de données doit compter de 1 à 32 caractères.</translation>
    </message>
    <message>
        <source>Search text not found.</source>
        <translation>Texte recherché introuvable.</translation>
    </message>
    <message>
        <source>The file reads as standard CSV: choose &quot;CSV UTF-8 (RFC 4180)&quot; as the file type in the Import dialog to import it.</source>
        <translation>Ce fichier est au format CSV standard&#xa0;: pour l’importer, choisissez «&#xa0;CSV UTF-8 (RFC 4180)&#xa0;» comme type de fichier dans la boîte de dialogue Importer.</translation>
    </message>
    <message>
        <source>No cell matches the search text.</source>
        <translation>Aucune cellule ne correspond au texte recherché.</translation>
    </message>
    <message>
        <source>You have not saved the changes to this file and you will lose the changes if you close this file.<byte value="xd"/>Are sure that you want to close this file?</source>
        <extracomment>&quot;Are sure that you want&quot; means &quot;Are you sure that you want&quot;. Keep the line break (CR).</extracomment>
        <translation>Vous n’avez pas enregistré les modifications de ce fichier&#xa0;; elles seront perdues si vous le fermez.<byte value="xd"/>Voulez-vous vraiment fermer ce fichier&#xa0;?</translation>
    </message>
    <message>
        <source>The Database is saved and ready for Hotsync.</source>
        <translation>La base de données est enregistrée et prête pour le HotSync.</translation>
    </message>
    <message>
        <source>The Database is ready for Hotsync.</source>
        <translation>La base de données est prête pour le HotSync.</translation>
    </message>
    <message>
        <source>No handheld user is chosen for installing.<byte value="xd"/>Please choose one under Edit &gt; DB Properties.</source>
        <translation>Aucun utilisateur d’ordinateur de poche n’est choisi pour l’installation.<byte value="xd"/>Veuillez en choisir un dans Édition &gt; Propriétés de la base.</translation>
    </message>
    <message>
        <source>The PalmPilot Desktop software is not correctly installed.<byte value="xd"/>Nevertheless you can use Tabrix-PC without problems.</source>
        <translation>Le logiciel PalmPilot Desktop n’est pas correctement installé.<byte value="xd"/>Vous pouvez néanmoins utiliser Tabrix-PC sans problème.</translation>
    </message>
    <message>
        <source>The handheld&apos;s copy is older than the table last installed; nothing to merge.</source>
        <translation>La copie de l’ordinateur de poche est plus ancienne que la dernière table installée&#xa0;; il n’y a rien à fusionner.</translation>
    </message>
    <message>
        <source>The printing system does not respond.<byte value="xd"/>Please try again when it is running.</source>
        <translation>Le système d’impression ne répond pas.<byte value="xd"/>Veuillez réessayer lorsqu’il fonctionnera.</translation>
    </message>
    <message>
        <source>Printing was cancelled.</source>
        <translation>L’impression a été annulée.</translation>
    </message>
    <message>
        <source>About</source>
        <translation>À propos</translation>
    </message>
    <message>
        <source>Tabrix-PC developers</source>
        <translation>Les développeurs de Tabrix-PC</translation>
    </message>
    <message>
        <source>Project repository: the Tabrix-PC source tree</source>
        <translation>Dépôt du projet&#xa0;: l’arborescence des sources de Tabrix-PC</translation>
    </message>
    <message>
        <source>Contact: through the project repository</source>
        <translation>Contact&#xa0;: par le dépôt du projet</translation>
    </message>
    <message>
        <source>Free software under the GNU GPL 3.0 or later</source>
        <translation>Logiciel libre (GNU GPL 3.0 ou ultérieure)</translation>
    </message>
    <message>
        <source>Version 1.2</source>
        <translation>Version 1.2</translation>
    </message>
    <message>
        <source>Filter:</source>
        <translation>Filtre&#xa0;:</translation>
    </message>
    <message>
        <source>Read Me</source>
        <translation>Lisez-moi</translation>
    </message>
    <message>
        <source>Showing %1 of %2 records</source>
        <translation>Enregistrements affichés&#xa0;: %1 sur %2</translation>
    </message>
    <message>
        <source> of </source>
        <translation> sur </translation>
    </message>
    <message>
        <source>&amp;Yes</source>
        <translation>&amp;Oui</translation>
    </message>
    <message>
        <source>&amp;No</source>
        <translation>&amp;Non</translation>
    </message>
    <message>
        <source>&amp;OK</source>
        <translation>&amp;OK</translation>
    </message>
    <message>
        <source>&amp;Cancel</source>
        <translation>&amp;Annuler</translation>
    </message>
    <message>
        <source>All fields</source>
        <translation>Tous les champs</translation>
    </message>
    <message>
        <source>Open Tabrix database</source>
        <translation>Ouvrir une base de données Tabrix</translation>
    </message>
    <message>
        <source>Tabrix database (*.pdb)|*.pdb|All Files (*.*)|*.*</source>
        <extracomment>File types: description|pattern|... Translate the descriptions only; keep every &quot;|&quot; and pattern.</extracomment>
        <translation>Base de données Tabrix (*.pdb)|*.pdb|Tous les fichiers (*.*)|*.*</translation>
    </message>
    <message>
        <source>Save Tabrix database</source>
        <translation>Enregistrer la base de données Tabrix</translation>
    </message>
    <message>
        <source>Tabrix database (*.pdb)|*.pdb</source>
        <extracomment>File types: description|pattern|... Translate the descriptions only; keep every &quot;|&quot; and pattern.</extracomment>
        <translation>Base de données Tabrix (*.pdb)|*.pdb</translation>
    </message>
    <message>
        <source>Cut Cell</source>
        <translation>Couper la cellule</translation>
    </message>
    <message>
        <source>DB Properties</source>
        <translation>Propriétés de la base</translation>
    </message>
    <message>
        <source>Cut</source>
        <translation>Couper</translation>
    </message>
    <message>
        <source>Paste</source>
        <translation>Coller</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>Supprimer</translation>
    </message>
    <message>
        <source>Fill Down</source>
        <translation>Recopier vers le bas</translation>
    </message>
    <message>
        <source>Replace All</source>
        <translation>Remplacer tout</translation>
    </message>
    <message>
        <source>No cell of the records shown matches the search text.</source>
        <translation>Aucune cellule des enregistrements affichés ne correspond au texte recherché.</translation>
    </message>
    <message>
        <source>Delete Row</source>
        <translation>Supprimer la ligne</translation>
    </message>
    <message>
        <source>Move Row</source>
        <translation>Déplacer la ligne</translation>
    </message>
    <message>
        <source>Move Column</source>
        <translation>Déplacer la colonne</translation>
    </message>
    <message>
        <source>Sort by</source>
        <translation>Trier par</translation>
    </message>
    <message>
        <source>Sorting...</source>
        <translation>Tri en cours...</translation>
    </message>
    <message>
        <source>Cell</source>
        <translation>Cellule</translation>
    </message>
    <message>
        <source>Field</source>
        <translation>Champ</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>Nom</translation>
    </message>
    <message>
        <source>Width</source>
        <translation>Largeur</translation>
    </message>
    <message>
        <source>Find  String</source>
        <translation>Chercher</translation>
    </message>
    <message>
        <source>in Field</source>
        <translation>dans le champ</translation>
    </message>
    <message>
        <source>Field must begin with String</source>
        <translation>Au début du champ</translation>
    </message>
    <message>
        <source>&amp;Find Next</source>
        <translation>&amp;Suivant</translation>
    </message>
    <message>
        <source>All Fields</source>
        <translation>Tous les champs</translation>
    </message>
    <message>
        <source>Find what:</source>
        <translation>Rechercher&#xa0;:</translation>
    </message>
    <message>
        <source>Replace with:</source>
        <translation>Remplacer par&#xa0;:</translation>
    </message>
    <message>
        <source>Match case</source>
        <translation>Respecter la casse</translation>
    </message>
    <message>
        <source>Whole cell only</source>
        <translation>Cellule entière seulement</translation>
    </message>
    <message>
        <source>Look in</source>
        <translation>Rechercher dans</translation>
    </message>
    <message>
        <source>The current field</source>
        <translation>Le champ actuel</translation>
    </message>
    <message>
        <source>The selected block</source>
        <translation>Le bloc sélectionné</translation>
    </message>
    <message>
        <source>Include &amp;hidden records</source>
        <translation>Inclure les enregistrements &amp;masqués</translation>
    </message>
    <message>
        <source>&amp;Replace</source>
        <translation>&amp;Remplacer</translation>
    </message>
    <message>
        <source>Replace &amp;All</source>
        <translation>Remplacer &amp;tout</translation>
    </message>
    <message>
        <source>Then by</source>
        <translation>Puis par</translation>
    </message>
    <message>
        <source>Text</source>
        <translation>Texte</translation>
    </message>
    <message>
        <source>Number</source>
        <translation>Nombre</translation>
    </message>
    <message>
        <source>Date</source>
        <translation>Date</translation>
    </message>
    <message>
        <source>Ascending</source>
        <translation>Croissant</translation>
    </message>
    <message>
        <source>Descending</source>
        <translation>Décroissant</translation>
    </message>
    <message>
        <source>(none)</source>
        <translation>(aucun)</translation>
    </message>
    <message>
        <source>Comma Separator (*.CSV)|*.CSV|Semicolon Separator (*.csv)|*.csv|Tab Separator (*.TXT)|*.TXT|CSV UTF-8 (RFC 4180)|*.csv|OpenDocument Spreadsheet (*.ods)|*.ods|Excel Workbook (*.xlsx)|*.xlsx|JSON (*.json)|*.json|JSON Lines (*.ndjson)|*.ndjson|SQLite Database (*.sqlite)|*.sqlite|</source>
        <extracomment>File types: description|pattern|... Translate the descriptions only; keep every &quot;|&quot; and pattern.</extracomment>
        <translation>Séparateur virgule (*.CSV)|*.CSV|Séparateur point-virgule (*.csv)|*.csv|Séparateur tabulation (*.TXT)|*.TXT|CSV UTF-8 (RFC 4180)|*.csv|Feuille de calcul OpenDocument (*.ods)|*.ods|Classeur Excel (*.xlsx)|*.xlsx|JSON (*.json)|*.json|JSON Lines (*.ndjson)|*.ndjson|Base de données SQLite (*.sqlite)|*.sqlite|</translation>
    </message>
    <message>
        <source>Export database</source>
        <translation>Exporter la base de données</translation>
    </message>
    <message>
        <source>Comma Separator (*.CSV)|*.CSV|Semicolon Separator (*.csv)|*.csv|Tab Separator (*.TXT)|*.TXT|Comma Separator (*.*)|*.*|CSV UTF-8 (RFC 4180)|*.csv|OpenDocument Spreadsheet (*.ods)|*.ods|Excel Workbook (*.xlsx)|*.xlsx|</source>
        <extracomment>File types: description|pattern|... Translate the descriptions only; keep every &quot;|&quot; and pattern.</extracomment>
        <translation>Séparateur virgule (*.CSV)|*.CSV|Séparateur point-virgule (*.csv)|*.csv|Séparateur tabulation (*.TXT)|*.TXT|Séparateur virgule (*.*)|*.*|CSV UTF-8 (RFC 4180)|*.csv|Feuille de calcul OpenDocument (*.ods)|*.ods|Classeur Excel (*.xlsx)|*.xlsx|</translation>
    </message>
    <message>
        <source>Printing...</source>
        <translation>Impression...</translation>
    </message>
    <message>
        <source>Compare with</source>
        <translation>Comparer avec</translation>
    </message>
    <message>
        <source>Tabrix database (*.pdb)|*.pdb|All files (*.*)|*.*</source>
        <extracomment>File types: description|pattern|... Translate the descriptions only; keep every &quot;|&quot; and pattern.</extracomment>
        <translation>Base de données Tabrix (*.pdb)|*.pdb|Tous les fichiers (*.*)|*.*</translation>
    </message>
    <message>
        <source>Merge Handheld&apos;s Copy</source>
        <translation>Fusionner la copie de l’ordinateur de poche</translation>
    </message>
    <message>
        <source>Settle Conflict</source>
        <translation>Régler le conflit</translation>
    </message>
    <message>
        <source>Settle Conflicts</source>
        <translation>Régler les conflits</translation>
    </message>
    <message>
        <source>Finish Merge</source>
        <translation>Terminer la fusion</translation>
    </message>
    <message>
        <source><byte value="xd"/><byte value="xd"/>Merge the newest copy that could be read anyway?</source>
        <translation><byte value="xd"/><byte value="xd"/>Fusionner quand même la copie la plus récente qui a pu être lue&#xa0;?</translation>
    </message>
    <message>
        <source> (Tabrix-PC&apos;s HotSync)</source>
        <translation> (HotSync de Tabrix-PC)</translation>
    </message>
    <message>
        <source>Comparison</source>
        <translation>Comparaison</translation>
    </message>
    <message>
        <source>&amp;Previous</source>
        <translation>&amp;Précédente</translation>
    </message>
    <message>
        <source>Previous difference (Shift+F7)</source>
        <translation>Différence précédente (Maj+F7)</translation>
    </message>
    <message>
        <source>&amp;Next</source>
        <translation>&amp;Suivante</translation>
    </message>
    <message>
        <source>Next difference (F7)</source>
        <translation>Différence suivante (F7)</translation>
    </message>
    <message>
        <source>&amp;Desktop&apos;s</source>
        <translation>Côté &amp;bureau</translation>
    </message>
    <message>
        <source>Keep the desktop&apos;s text of this conflict</source>
        <translation>Garder le texte de l’ordinateur de bureau pour ce conflit</translation>
    </message>
    <message>
        <source>Handhe&amp;ld&apos;s</source>
        <translation>Côté po&amp;che</translation>
    </message>
    <message>
        <source>Take the handheld&apos;s text of this conflict</source>
        <translation>Prendre le texte de l’ordinateur de poche pour ce conflit</translation>
    </message>
    <message>
        <source>All desktop&apos;s</source>
        <translation>Tout côté bureau</translation>
    </message>
    <message>
        <source>Keep the desktop&apos;s text of every open conflict</source>
        <translation>Garder le texte de l’ordinateur de bureau pour tous les conflits non réglés</translation>
    </message>
    <message>
        <source>All handheld&apos;s</source>
        <translation>Tout côté poche</translation>
    </message>
    <message>
        <source>Take the handheld&apos;s text of every open conflict</source>
        <translation>Prendre le texte de l’ordinateur de poche pour tous les conflits non réglés</translation>
    </message>
    <message>
        <source>Close the comparison</source>
        <translation>Fermer la comparaison</translation>
    </message>
    <message>
        <source>Comparison with </source>
        <translation>Comparaison avec </translation>
    </message>
    <message>
        <source>Merge of the handheld&apos;s copy</source>
        <translation>Fusion de la copie de l’ordinateur de poche</translation>
    </message>
    <message>
        <source>removed</source>
        <translation>supprimé</translation>
    </message>
    <message>
        <source>more records than a table holds: </source>
        <translation>plus d’enregistrements qu’une table ne peut en contenir&#xa0;: </translation>
    </message>
    <message>
        <source>more fields than a table holds: </source>
        <translation>plus de champs qu’une table ne peut en contenir&#xa0;: </translation>
    </message>
    <message>
        <source>field name: </source>
        <translation>nom du champ&#xa0;: </translation>
    </message>
    <message>
        <source>width: </source>
        <translation>largeur&#xa0;: </translation>
    </message>
    <message>
        <source>  [desktop&apos;s]</source>
        <translation>  [côté bureau]</translation>
    </message>
    <message>
        <source>  [handheld&apos;s]</source>
        <translation>  [côté poche]</translation>
    </message>
    <message>
        <source>The tables are equal.</source>
        <translation>Les tables sont identiques.</translation>
    </message>
    <message>
        <source>Records only here: %1, only in the other: %2, changed: %3. Field differences: %4.</source>
        <translation>Enregistrements seulement ici&#xa0;: %1, seulement dans l’autre&#xa0;: %2, modifiés&#xa0;: %3. Différences de champs&#xa0;: %4.</translation>
    </message>
    <message>
        <source>%1 of %2 conflicts open</source>
        <translation>Conflits non réglés&#xa0;: %1 sur %2</translation>
    </message>
    <message>
        <source>Records changed on the handheld: %1. </source>
        <translation>Enregistrements modifiés sur l’ordinateur de poche&#xa0;: %1. </translation>
    </message>
    <message>
        <source>The merge was undone or records or fields moved since: settle what is left by editing the cells.</source>
        <translation>La fusion a été annulée, ou des enregistrements ou des champs ont été déplacés depuis&#xa0;: réglez le reste en modifiant les cellules.</translation>
    </message>
    <message>
        <source>No conflicts. The table is not saved yet.</source>
        <translation>Aucun conflit. La table n’est pas encore enregistrée.</translation>
    </message>
    <message>
        <source>Each conflict shows the desktop&apos;s text until you choose. The table is not saved yet.</source>
        <translation>Chaque conflit affiche le texte de l’ordinateur de bureau jusqu’à ce que vous choisissiez. La table n’est pas encore enregistrée.</translation>
    </message>
    <message>
        <source>Fetched</source>
        <translation>Récupérée</translation>
    </message>
    <message>
        <source>Installed</source>
        <translation>Installée</translation>
    </message>
    <message>
        <source>Skipped</source>
        <translation>Ignorée</translation>
    </message>
    <message>
        <source>Failed</source>
        <translation>Échec</translation>
    </message>
    <message>
        <source>Only a handheld of this user is synced and given the queued tables; empty: any user, nothing installed</source>
        <translation>Seul un ordinateur de poche de cet utilisateur est synchronisé et reçoit les tables en attente&#xa0;; vide&#xa0;: tout utilisateur, rien n’est installé</translation>
    </message>
    <message>
        <source>&amp;Listen</source>
        <translation>É&amp;couter</translation>
    </message>
    <message>
        <source>C&amp;ompare</source>
        <translation>C&amp;omparer</translation>
    </message>
    <message>
        <source>&amp;Merge</source>
        <translation>&amp;Fusionner</translation>
    </message>
    <message>
        <source>Clos&amp;e</source>
        <translation>Fer&amp;mer</translation>
    </message>
    <message>
        <source>Port</source>
        <translation>Port</translation>
    </message>
    <message>
        <source>&amp;Address</source>
        <translation>Adr&amp;esse</translation>
    </message>
    <message>
        <source>Handheld &amp;user</source>
        <translation>&amp;Utilisateur de l’ordinateur de poche</translation>
    </message>
    <message>
        <source>Not listening.</source>
        <translation>Pas à l’écoute.</translation>
    </message>
    <message>
        <source>Anyone on that network can connect while this window listens: HotSync has no password.</source>
        <translation>N’importe qui sur ce réseau peut se connecter tant que cette fenêtre est à l’écoute&#xa0;: le HotSync n’a pas de mot de passe.</translation>
    </message>
    <message>
        <source>A handheld connected.</source>
        <translation>Un ordinateur de poche s’est connecté.</translation>
    </message>
    <message>
        <source>The sync is complete.</source>
        <translation>La synchronisation est terminée.</translation>
    </message>
    <message>
        <source>The sync did not complete.</source>
        <translation>La synchronisation n’a pas abouti.</translation>
    </message>
    <message>
        <source>Properties</source>
        <translation>Propriétés</translation>
    </message>
    <message>
        <source>DB Name</source>
        <translation>Nom</translation>
    </message>
    <message>
        <source>User</source>
        <translation>Utilisateur</translation>
    </message>
    <message>
        <source>Not available</source>
        <translation>Non disponible</translation>
    </message>
    <message>
        <source>Backup Database at Hotsync</source>
        <translation>Sauvegarder au HotSync</translation>
    </message>
    <message>
        <source>New Database</source>
        <translation>Nouvelle base de données</translation>
    </message>
    <message>
        <source>Database Setup</source>
        <translation>Paramètres de la base</translation>
    </message>
    <message>
        <source>Columns</source>
        <translation>Colonnes</translation>
    </message>
    <message>
        <source>Rows</source>
        <translation>Lignes</translation>
    </message>
    <message>
        <source> � Compare / Merge</source>
        <translation> — Comparer / Fusionner</translation>
    </message>
    <message>
        <source>Table</source>
        <translation>Table</translation>
    </message>
    <message>
        <source>The records of the open table, one a row, and its fields, one a column. Type to edit a cell; F6 moves to the filter bar or the comparison.</source>
        <translation>Les enregistrements de la table ouverte, un par ligne, et ses champs, un par colonne. Tapez pour modifier une cellule&#xa0;; F6 passe à la barre de filtre ou à la comparaison.</translation>
    </message>
    <message>
        <source>Filter in field</source>
        <translation>Filtrer dans le champ</translation>
    </message>
    <message>
        <source>Clear the filter</source>
        <translation>Effacer le filtre</translation>
    </message>
    <message>
        <source>Sort level %1: compare as</source>
        <translation>Niveau de tri %1&#xa0;: comparer comme</translation>
    </message>
    <message>
        <source>Sort level %1: order</source>
        <translation>Niveau de tri %1&#xa0;: ordre</translation>
    </message>
    <message>
        <source>Differences</source>
        <translation>Différences</translation>
    </message>
    <message>
        <source>Conflicts</source>
        <translation>Conflits</translation>
    </message>
    <message>
        <source>Progress of the HotSync</source>
        <translation>Progression du HotSync</translation>
    </message>
    <message>
        <source>Tables of the last HotSync</source>
        <translation>Tables du dernier HotSync</translation>
    </message>
    <message>
        <source>A handheld showing a table</source>
        <translation>Un ordinateur de poche affichant une table</translation>
    </message>
    <message>
        <source>Status line</source>
        <translation>Barre d’état</translation>
    </message>
    <message>
        <source>Open the table &quot;%1&quot; first: the handheld&apos;s copy is compared with the open table and merged into it.</source>
        <extracomment>%1 is the name of the table the handheld&apos;s copy belongs to.</extracomment>
        <translation>Ouvrez d’abord la table «&#xa0;%1&#xa0;»&#xa0;: la copie de l’ordinateur de poche est comparée à la table ouverte et fusionnée avec elle.</translation>
    </message>
    <message>
        <source>Use %1 for Other Tables</source>
        <extracomment>A code page&apos;s menu item; %1 is the page&apos;s name, e.g. &quot;Windows-1251 (Cyrillic)&quot;.</extracomment>
        <translation>Utiliser %1 pour les autres tables</translation>
    </message>
    <message>
        <source>A filter hides %1 of %2 records.<byte value="xd"/>Export only the %3 records shown?</source>
        <extracomment>Asked before Export while a filter hides records: %1 records hidden, %2 all records, %3 the records shown. Keep the line break (CR). Yes: the records shown; No: every record.</extracomment>
        <translation>Enregistrements masqués par un filtre&#xa0;: %1 sur %2.<byte value="xd"/>Exporter seulement les enregistrements affichés (%3)&#xa0;?</translation>
    </message>
    <message>
        <source>A filter hides %1 of %2 records.<byte value="xd"/>Print only the %3 records shown?</source>
        <extracomment>Asked before Print while a filter hides records: %1 records hidden, %2 all records, %3 the records shown. Keep the line break (CR). Yes: the records shown; No: every record.</extracomment>
        <translation>Enregistrements masqués par un filtre&#xa0;: %1 sur %2.<byte value="xd"/>Imprimer seulement les enregistrements affichés (%3)&#xa0;?</translation>
    </message>
    <message numerus="yes">
        <source>%n cells were changed.</source>
        <extracomment>The message after Replace All; %n is the number of cells changed.</extracomment>
        <translation>
            <numerusform>%Ln cellule a été modifiée.</numerusform>
            <numerusform>%Ln cellules ont été modifiées.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n cells were changed, hidden records included.</source>
        <extracomment>Replace All while a filter hides records, with hidden records included.</extracomment>
        <translation>
            <numerusform>%Ln cellule a été modifiée, enregistrements masqués compris.</numerusform>
            <numerusform>%Ln cellules ont été modifiées, enregistrements masqués compris.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n cells were changed in the records shown.</source>
        <extracomment>Replace All while a filter hides records, in the records shown only.</extracomment>
        <translation>
            <numerusform>%Ln cellule a été modifiée dans les enregistrements affichés.</numerusform>
            <numerusform>%Ln cellules ont été modifiées dans les enregistrements affichés.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n cells would have passed %1 characters and were cut to %1</source>
        <extracomment>A notice in the status line; %1 is the longest text a cell takes (1000).</extracomment>
        <translation>
            <numerusform>%Ln cellule aurait dépassé %1 caractères et a été tronquée à %1</numerusform>
            <numerusform>%Ln cellules auraient dépassé %1 caractères et ont été tronquées à %1</numerusform>
        </translation>
    </message>
    <message>
        <source>Waiting for room in the print queue: page %1 of %2...</source>
        <extracomment>Printing&apos;s progress: page %1 of %2 pages.</extracomment>
        <translation>En attente de place dans la file d’impression&#xa0;: page %1 sur %2...</translation>
    </message>
    <message>
        <source>Printing page %1 of %2...</source>
        <extracomment>Printing&apos;s progress: page %1 of %2 pages.</extracomment>
        <translation>Impression de la page %1 sur %2...</translation>
    </message>
    <message>
        <source>The records added on the desktop and on the handheld together pass the limit of %1 records (keeping the desktop&apos;s additions leaves %2, the handheld&apos;s %3).<byte value="xd"/>Nothing is merged. Remove records on one side first, or merge with tabrix merge --prefer mine|theirs.</source>
        <extracomment>Merge refused: %1 is the most records a table holds, %2 and %3 the records the desktop&apos;s and the handheld&apos;s additions leave. Keep the line break (CR); keep &quot;tabrix merge --prefer mine|theirs&quot;, a command.</extracomment>
        <translation>Les enregistrements ajoutés sur l’ordinateur de bureau et sur l’ordinateur de poche dépassent ensemble la limite de %1 enregistrements (en gardant les ajouts de l’ordinateur de bureau, il en reste %2&#xa0;; avec ceux de l’ordinateur de poche, %3).<byte value="xd"/>Rien n’est fusionné. Supprimez d’abord des enregistrements d’un côté, ou fusionnez avec tabrix merge --prefer mine|theirs.</translation>
    </message>
    <message>
        <source>The fields added on the desktop and on the handheld together pass the limit of %1 fields (keeping the desktop&apos;s additions leaves %2, the handheld&apos;s %3).<byte value="xd"/>Nothing is merged. Remove fields on one side first, or merge with tabrix merge --prefer mine|theirs.</source>
        <extracomment>Merge refused: %1 is the most fields a table holds, %2 and %3 the fields the desktop&apos;s and the handheld&apos;s additions leave. Keep the line break (CR); keep &quot;tabrix merge --prefer mine|theirs&quot;, a command.</extracomment>
        <translation>Les champs ajoutés sur l’ordinateur de bureau et sur l’ordinateur de poche dépassent ensemble la limite de %1 champs (en gardant les ajouts de l’ordinateur de bureau, il en reste %2&#xa0;; avec ceux de l’ordinateur de poche, %3).<byte value="xd"/>Rien n’est fusionné. Supprimez d’abord des champs d’un côté, ou fusionnez avec tabrix merge --prefer mine|theirs.</translation>
    </message>
    <message>
        <source>The copy %1 is damaged: %2. Whatever it lacks would count as removed on the handheld.<byte value="xd"/><byte value="xd"/>Merge what it holds anyway?</source>
        <extracomment>%1 is the path of the handheld&apos;s copy, %2 what is damaged (in English, from the file&apos;s check). Keep the line break (CR).</extracomment>
        <translation>La copie %1 est endommagée&#xa0;: %2. Tout ce qui y manque compterait comme supprimé sur l’ordinateur de poche.<byte value="xd"/><byte value="xd"/>Fusionner quand même ce qu’elle contient&#xa0;?</translation>
    </message>
    <message>
        <source>Nothing is merged: %1.</source>
        <extracomment>%1 says why the merged table cannot be stored (in English).</extracomment>
        <translation>Rien n’est fusionné&#xa0;: %1.</translation>
    </message>
    <message>
        <source>No copy of &quot;%1&quot; from the handheld was found in:%2</source>
        <extracomment>%1 is the table&apos;s name; %2 the folders looked in, each on a line of its own.</extracomment>
        <translation>Aucune copie de «&#xa0;%1&#xa0;» provenant de l’ordinateur de poche n’a été trouvée dans&#xa0;:%2</translation>
    </message>
    <message>
        <source>The handheld&apos;s copy is older than the table last installed; nothing to merge.<byte value="xd"/>(%1)</source>
        <extracomment>%1 is the path of the handheld&apos;s copy. Keep the line break (CR).</extracomment>
        <translation>La copie de l’ordinateur de poche est plus ancienne que la dernière table installée&#xa0;; il n’y a rien à fusionner.<byte value="xd"/>(%1)</translation>
    </message>
    <message>
        <source>%1.<byte value="xd"/>The database is not installed.</source>
        <extracomment>%1 says what went wrong. Keep the line break (CR).</extracomment>
        <translation>%1.<byte value="xd"/>La base de données n’est pas installée.</translation>
    </message>
    <message>
        <source>Please use 1 - %1 rows.</source>
        <extracomment>New Database: %1 is the most rows a table holds (50000).</extracomment>
        <translation>Veuillez indiquer de 1 à %1 lignes.</translation>
    </message>
    <message>
        <source>Please use 1 - %1 columns.</source>
        <extracomment>New Database: %1 is the most columns a table holds (20).</extracomment>
        <translation>Veuillez indiquer de 1 à %1 colonnes.</translation>
    </message>
    <message>
        <source>&amp;Undo %1</source>
        <extracomment>Undo&apos;s menu item: %1 is the name of the step it takes back (&quot;Sort by&quot;, &quot;Paste&quot;).</extracomment>
        <translation>&amp;Annuler&#xa0;: %1</translation>
    </message>
    <message>
        <source>&amp;Redo %1</source>
        <extracomment>Redo&apos;s menu item: %1 is the name of the step it takes again (&quot;Sort by&quot;, &quot;Paste&quot;).</extracomment>
        <translation>&amp;Rétablir&#xa0;: %1</translation>
    </message>
    <message>
        <source>Undo %1</source>
        <extracomment>Undo&apos;s hint: %1 is the name of the step it takes back.</extracomment>
        <translation>Annuler&#xa0;: %1</translation>
    </message>
    <message>
        <source>Redo %1</source>
        <extracomment>Redo&apos;s hint: %1 is the name of the step it takes again.</extracomment>
        <translation>Rétablir&#xa0;: %1</translation>
    </message>
    <message>
        <source>Row %1 of %2   Col %3 of %4</source>
        <extracomment>The status line: the cursor&apos;s row of the records, then its column of the fields.</extracomment>
        <translation>Ligne %1/%2   Col. %3/%4</translation>
    </message>
    <message numerus="yes">
        <source>%n characters could not be stored and became ?</source>
        <extracomment>Typed or pasted characters the table&apos;s code page cannot hold became &quot;?&quot;.</extracomment>
        <translation>
            <numerusform>%Ln caractère n’a pas pu être enregistré et a été remplacé par «&#xa0;?&#xa0;»</numerusform>
            <numerusform>%Ln caractères n’ont pas pu être enregistrés et ont été remplacés par «&#xa0;?&#xa0;»</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n pages printed.</source>
        <translation>
            <numerusform>%Ln page imprimée.</numerusform>
            <numerusform>%Ln pages imprimées.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n cells were longer than %1 bytes and were cut to %1 (the first in record %2, field %3)</source>
        <extracomment>Saving: %1 is the most bytes a cell of the file holds; %2 and %3 the record and field of the first cell cut.</extracomment>
        <translation>
            <numerusform>%Ln cellule dépassait %1 octets et a été tronquée à %1 (enregistrement %2, champ %3)</numerusform>
            <numerusform>%Ln cellules dépassaient %1 octets et ont été tronquées à %1 (la première&#xa0;: enregistrement %2, champ %3)</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n cells were longer than %1 bytes and were cut to %1 (the first in record %2, field %3) in the file written</source>
        <extracomment>Saving or installing: the same notice about the file just written.</extracomment>
        <translation>
            <numerusform>%Ln cellule dépassait %1 octets et a été tronquée à %1 (enregistrement %2, champ %3) dans le fichier écrit</numerusform>
            <numerusform>%Ln cellules dépassaient %1 octets et ont été tronquées à %1 (la première&#xa0;: enregistrement %2, champ %3) dans le fichier écrit</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n fields were longer than %1 characters and were cut to %1 (the first in record %2, field %3)</source>
        <extracomment>Import: %1 is the most characters a cell takes; %2 and %3 the record and field of the first cut.</extracomment>
        <translation>
            <numerusform>%Ln champ dépassait %1 caractères et a été tronqué à %1 (enregistrement %2, champ %3)</numerusform>
            <numerusform>%Ln champs dépassaient %1 caractères et ont été tronqués à %1 (le premier&#xa0;: enregistrement %2, champ %3)</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n fields were longer than %1 characters and were cut to %1 (the first in the field names, field %2)</source>
        <extracomment>Import: %1 is the most characters a cell takes; %2 the field of the first cut, among the field names.</extracomment>
        <translation>
            <numerusform>%Ln champ dépassait %1 caractères et a été tronqué à %1 (dans les noms de champs, champ %2)</numerusform>
            <numerusform>%Ln champs dépassaient %1 caractères et ont été tronqués à %1 (le premier dans les noms de champs, champ %2)</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n field names were longer than %1 characters and were cut to %1</source>
        <extracomment>Import: %1 is the most characters a field name takes.</extracomment>
        <translation>
            <numerusform>%Ln nom de champ dépassait %1 caractères et a été tronqué à %1</numerusform>
            <numerusform>%Ln noms de champs dépassaient %1 caractères et ont été tronqués à %1</numerusform>
        </translation>
    </message>
    <message>
        <source>Field %1: only here</source>
        <extracomment>A line of the differences: %1 is a field&apos;s name (in quotes).</extracomment>
        <translation>Champ %1&#xa0;: seulement ici</translation>
    </message>
    <message>
        <source>Field %1: only in %2</source>
        <extracomment>A line of the differences: %1 is a field&apos;s name (in quotes), %2 the other file&apos;s name.</extracomment>
        <translation>Champ %1&#xa0;: seulement dans %2</translation>
    </message>
    <message>
        <source>Field %1: %2 in %3</source>
        <extracomment>A line of the differences: the field %1 here is named %2 in the file %3.</extracomment>
        <translation>Champ %1&#xa0;: %2 dans %3</translation>
    </message>
    <message>
        <source>Field %1: width %2 here, %3 in %4</source>
        <extracomment>A line of the differences: the field %1 has the width %2 here, %3 in the file %4.</extracomment>
        <translation>Champ %1&#xa0;: largeur %2 ici, %3 dans %4</translation>
    </message>
    <message>
        <source>Field %1: column %2 here, %3 in %4</source>
        <extracomment>A line of the differences: the field %1 is the column %2 here, %3 in the file %4.</extracomment>
        <translation>Champ %1&#xa0;: colonne %2 ici, %3 dans %4</translation>
    </message>
    <message>
        <source>%1: only here</source>
        <extracomment>A line of the differences: %1 is a record&apos;s number.</extracomment>
        <translation>%1&#xa0;: seulement ici</translation>
    </message>
    <message>
        <source>before %1: only in %2 (%3) %4</source>
        <extracomment>A line of the differences: a record before the record %1 here is only in the file %2, as its record %3; %4 its first cells.</extracomment>
        <translation>avant %1&#xa0;: seulement dans %2 (%3) %4</translation>
    </message>
    <message>
        <source>%1 %2: %3 here, %4 in %5</source>
        <extracomment>A line of the differences: record %1, field %2: the cell is %3 here, %4 in the file %5.</extracomment>
        <translation>%1 %2&#xa0;: %3 ici, %4 dans %5</translation>
    </message>
    <message>
        <source>%1: moved, %2 in %3</source>
        <extracomment>A line of the differences: the record %1 here is the record %2 in the file %3.</extracomment>
        <translation>%1&#xa0;: déplacé, %2 dans %3</translation>
    </message>
    <message numerus="yes">
        <source>%n differences</source>
        <extracomment>The comparison&apos;s status: the number of differences.</extracomment>
        <translation>
            <numerusform>%Ln différence</numerusform>
            <numerusform>%Ln différences</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>, %n skipped in hidden records</source>
        <extracomment>Follows the comparison&apos;s status: differences in records a filter hides were skipped.</extracomment>
        <translation>
            <numerusform>, %Ln ignorée dans un enregistrement masqué</numerusform>
            <numerusform>, %Ln ignorées dans des enregistrements masqués</numerusform>
        </translation>
    </message>
    <message>
        <source>J-Pilot installs it at the next sync. To install it with pilot-xfer instead, run:
%1</source>
        <extracomment>The details of Install&apos;s message: %1 is a command line, after a line break.</extracomment>
        <translation>J-Pilot l’installera à la prochaine synchronisation. Pour l’installer plutôt avec pilot-xfer, exécutez&#xa0;:
%1</translation>
    </message>
    <message>
        <source>Tabrix-PC&apos;s HotSync installs it at the next sync of %1 (File &gt; HotSync... or tabrix hotsync --user).</source>
        <extracomment>The details of Install&apos;s message: %1 is the handheld user&apos;s name; keep &quot;tabrix hotsync --user&quot;, a command.</extracomment>
        <translation>Le HotSync de Tabrix-PC l’installera à la prochaine synchronisation de %1 (Fichier &gt; HotSync... ou tabrix hotsync --user).</translation>
    </message>
    <message>
        <source>changed %1</source>
        <extracomment>A conflict&apos;s line: %1 lists the cells one side changed, as field &quot;before&quot; -&gt; &quot;after&quot;.</extracomment>
        <translation>modifié %1</translation>
    </message>
    <message>
        <source>%1desktop: %2; handheld: %3</source>
        <extracomment>A conflict&apos;s line when one side removed a record the other changed: %1 is where (the record&apos;s number and a blank, or nothing), %2 what the desktop did, %3 the handheld.</extracomment>
        <translation>%1côté bureau&#xa0;: %2&#xa0;; côté poche&#xa0;: %3</translation>
    </message>
    <message>
        <source>%1%2desktop %3, handheld %4</source>
        <extracomment>A conflict&apos;s line: %1 is where (the record&apos;s number and field with a blank after each, or nothing), %2 what differs (&quot;field name: &quot;, &quot;width: &quot;, or nothing), %3 the desktop&apos;s text, %4 the handheld&apos;s.</extracomment>
        <translation>%1%2côté bureau %3, côté poche %4</translation>
    </message>
    <message>
        <source>Not listening: %1</source>
        <extracomment>%1 says why (in English, from the system).</extracomment>
        <translation>Pas à l’écoute&#xa0;: %1</translation>
    </message>
    <message>
        <source>Listening on %1 port %2.</source>
        <extracomment>%1 is the network address, %2 the port number.</extracomment>
        <translation>À l’écoute sur %1, port %2.</translation>
    </message>
    <message>
        <source>Handheld user: %1</source>
        <translation>Utilisateur de l’ordinateur de poche&#xa0;: %1</translation>
    </message>
    <message>
        <source>The sync stopped: %1</source>
        <extracomment>%1 says why (in English).</extracomment>
        <translation>La synchronisation s’est arrêtée&#xa0;: %1</translation>
    </message>
    <message>
        <source>Unable to write to %1.</source>
        <extracomment>%1 is the path of the settings file.</extracomment>
        <translation>Impossible d’écrire dans %1.</translation>
    </message>
    <message numerus="yes">
        <source>The text has %n fields, but from the current field on the table has only %1: </source>
        <extracomment>A paste refused, the first part of the message: %n fields the text has, %1 the fields the table has from the cursor&apos;s on. The next part follows after a blank.</extracomment>
        <translation>
            <numerusform>Le texte a %Ln champ, mais à partir du champ actuel la table n’en a que %1&#xa0;: </numerusform>
            <numerusform>Le texte a %Ln champs, mais à partir du champ actuel la table n’en a que %1&#xa0;: </numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n fields would be lost. Nothing was pasted.</source>
        <extracomment>A paste refused, the last part of the message: the fields the table has no room for.</extracomment>
        <translation>
            <numerusform>%Ln champ serait perdu. Rien n’a été collé.</numerusform>
            <numerusform>%Ln champs seraient perdus. Rien n’a été collé.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>The text has %n lines, but from the current record on only </source>
        <extracomment>A paste refused, the first part of the message: %n lines the text has. The next part (how many records fit) follows directly.</extracomment>
        <translation>
            <numerusform>Le texte a %Ln ligne, mais à partir de l’enregistrement actuel la table ne peut recevoir que </numerusform>
            <numerusform>Le texte a %Ln lignes, mais à partir de l’enregistrement actuel la table ne peut recevoir que </numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n records fit (at most %1): </source>
        <extracomment>A paste refused, the middle part: %n records fit from the cursor&apos;s on, %1 the most records a table holds. The last part follows directly.</extracomment>
        <translation>
            <numerusform>%Ln enregistrement (au plus %1)&#xa0;: </numerusform>
            <numerusform>%Ln enregistrements (au plus %1)&#xa0;: </numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n lines would be lost. Nothing was pasted.</source>
        <extracomment>A paste refused, the last part: the lines the table has no room for.</extracomment>
        <translation>
            <numerusform>%Ln ligne serait perdue. Rien n’a été collé.</numerusform>
            <numerusform>%Ln lignes seraient perdues. Rien n’a été collé.</numerusform>
        </translation>
    </message>
    <message>
        <source>Typing</source>
        <translation>Saisie</translation>
    </message>
    <message>
        <source>Column Width</source>
        <translation>Largeur de colonne</translation>
    </message>
</context>
</TS>
