<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="es_ES">
<context>
    <name>tabrix</name>
    <message>
        <source>&amp;File</source>
        <translation>&amp;Archivo</translation>
    </message>
    <message>
        <source>&amp;Edit</source>
        <translation>&amp;Editar</translation>
    </message>
    <message>
        <source>&amp;Tools</source>
        <translation>&amp;Herramientas</translation>
    </message>
    <message>
        <source>&amp;Help</source>
        <translation>A&amp;yuda</translation>
    </message>
    <message>
        <source>Text &amp;Encoding</source>
        <translation>Codificación de &amp;texto</translation>
    </message>
    <message>
        <source>Use for Other Tables</source>
        <translation>Usar para otras tablas</translation>
    </message>
    <message>
        <source>&amp;New...</source>
        <translation>&amp;Nuevo...</translation>
    </message>
    <message>
        <source>&amp;Open...</source>
        <translation>&amp;Abrir...</translation>
    </message>
    <message>
        <source>&amp;Close</source>
        <translation>&amp;Cerrar</translation>
    </message>
    <message>
        <source>S&amp;ave</source>
        <translation>&amp;Guardar</translation>
    </message>
    <message>
        <source>Save as...</source>
        <translation>Guardar como...</translation>
    </message>
    <message>
        <source>&amp;Install</source>
        <translation>&amp;Instalar</translation>
    </message>
    <message>
        <source>HotS&amp;ync...</source>
        <translation>HotS&amp;ync...</translation>
    </message>
    <message>
        <source>Compare &amp;with...</source>
        <translation>C&amp;omparar con...</translation>
    </message>
    <message>
        <source>Merge &amp;Handheld&apos;s Copy</source>
        <translation>Com&amp;binar copia del dispositivo</translation>
    </message>
    <message>
        <source>Next &amp;Difference</source>
        <translation>&amp;Diferencia siguiente</translation>
    </message>
    <message>
        <source>Pre&amp;vious Difference</source>
        <translation>Diferencia an&amp;terior</translation>
    </message>
    <message>
        <source>C&amp;lose Comparison</source>
        <translation>Ce&amp;rrar comparación</translation>
    </message>
    <message>
        <source>I&amp;mport...</source>
        <translation>I&amp;mportar...</translation>
    </message>
    <message>
        <source>&amp;Export...</source>
        <translation>&amp;Exportar...</translation>
    </message>
    <message>
        <source>&amp;Print</source>
        <translation>Im&amp;primir</translation>
    </message>
    <message>
        <source>E&amp;xit</source>
        <translation>&amp;Salir</translation>
    </message>
    <message>
        <source>Undo</source>
        <translation>Deshacer</translation>
    </message>
    <message>
        <source>Redo</source>
        <translation>Rehacer</translation>
    </message>
    <message>
        <source>&amp;Undo</source>
        <translation>&amp;Deshacer</translation>
    </message>
    <message>
        <source>&amp;Redo</source>
        <translation>&amp;Rehacer</translation>
    </message>
    <message>
        <source>Fi&amp;eld</source>
        <translation>Ca&amp;mpo</translation>
    </message>
    <message>
        <source>&amp;DB Properties</source>
        <translation>&amp;Propiedades de BD</translation>
    </message>
    <message>
        <source>Cu&amp;t Cell</source>
        <translation>Cor&amp;tar celda</translation>
    </message>
    <message>
        <source>&amp;Copy Cell</source>
        <translation>&amp;Copiar celda</translation>
    </message>
    <message>
        <source>&amp;Paste Cell</source>
        <translation>Pe&amp;gar celda</translation>
    </message>
    <message>
        <source>Cut &amp;Block</source>
        <translation>Cortar &amp;bloque</translation>
    </message>
    <message>
        <source>C&amp;opy Block</source>
        <translation>C&amp;opiar bloque</translation>
    </message>
    <message>
        <source>P&amp;aste Block</source>
        <translation>P&amp;egar bloque</translation>
    </message>
    <message>
        <source>&amp;Select All</source>
        <translation>&amp;Seleccionar todo</translation>
    </message>
    <message>
        <source>&amp;Fill Down</source>
        <translation>Rellenar &amp;hacia abajo</translation>
    </message>
    <message>
        <source>Rep&amp;lace...</source>
        <translation>Reempla&amp;zar...</translation>
    </message>
    <message>
        <source>&amp;Find</source>
        <translation>&amp;Buscar</translation>
    </message>
    <message>
        <source>Fi&amp;lter</source>
        <translation>&amp;Filtrar</translation>
    </message>
    <message>
        <source>Sort &amp;normal</source>
        <translation>Orden &amp;normal</translation>
    </message>
    <message>
        <source>Sort &amp;reverse</source>
        <translation>Orden &amp;inverso</translation>
    </message>
    <message>
        <source>Sort &amp;by...</source>
        <translation>&amp;Ordenar por...</translation>
    </message>
    <message>
        <source>&amp;Append Row</source>
        <translation>&amp;Añadir fila</translation>
    </message>
    <message>
        <source>&amp;Insert Row</source>
        <translation>In&amp;sertar fila</translation>
    </message>
    <message>
        <source>&amp;Delete Row</source>
        <translation>&amp;Eliminar fila</translation>
    </message>
    <message>
        <source>A&amp;ppend Column</source>
        <translation>Añadir &amp;columna</translation>
    </message>
    <message>
        <source>I&amp;nsert Column</source>
        <translation>Insertar col&amp;umna</translation>
    </message>
    <message>
        <source>Dele&amp;te Column</source>
        <translation>Eliminar co&amp;lumna</translation>
    </message>
    <message>
        <source>&amp;Read me...</source>
        <translation>&amp;Léame...</translation>
    </message>
    <message>
        <source>&amp;About...</source>
        <translation>&amp;Acerca de...</translation>
    </message>
    <message>
        <source>Cu&amp;t  Cell</source>
        <translation>Cor&amp;tar celda</translation>
    </message>
    <message>
        <source>&amp;Edit Field</source>
        <translation>&amp;Editar campo</translation>
    </message>
    <message>
        <source>New</source>
        <translation>Nuevo</translation>
    </message>
    <message>
        <source>Open</source>
        <translation>Abrir</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>Guardar</translation>
    </message>
    <message>
        <source>Install Database for Hotsync</source>
        <translation>Instalar la base de datos para HotSync</translation>
    </message>
    <message>
        <source>Print</source>
        <translation>Imprimir</translation>
    </message>
    <message>
        <source>Import</source>
        <translation>Importar</translation>
    </message>
    <message>
        <source>Export</source>
        <translation>Exportar</translation>
    </message>
    <message>
        <source> Cut Cell</source>
        <translation>Cortar celda</translation>
    </message>
    <message>
        <source>Copy Cell</source>
        <translation>Copiar celda</translation>
    </message>
    <message>
        <source>Paste Cell</source>
        <translation>Pegar celda</translation>
    </message>
    <message>
        <source>Edit Cell</source>
        <translation>Editar celda</translation>
    </message>
    <message>
        <source>Find</source>
        <translation>Buscar</translation>
    </message>
    <message>
        <source>Sort normal</source>
        <translation>Orden normal</translation>
    </message>
    <message>
        <source>Sort reverse</source>
        <translation>Orden inverso</translation>
    </message>
    <message>
        <source>Append Row</source>
        <translation>Añadir fila</translation>
    </message>
    <message>
        <source>Insert Row</source>
        <translation>Insertar fila</translation>
    </message>
    <message>
        <source>DeleteRow</source>
        <translation>Eliminar fila</translation>
    </message>
    <message>
        <source>Append Column</source>
        <translation>Añadir columna</translation>
    </message>
    <message>
        <source>Delete Column</source>
        <translation>Eliminar columna</translation>
    </message>
    <message>
        <source>Insert Column</source>
        <translation>Insertar columna</translation>
    </message>
    <message>
        <source>Read me!</source>
        <translation>¡Léame!</translation>
    </message>
    <message>
        <source>Error</source>
        <translation>Error</translation>
    </message>
    <message>
        <source>Information</source>
        <translation>Información</translation>
    </message>
    <message>
        <source>Warning</source>
        <translation>Advertencia</translation>
    </message>
    <message>
        <source>Confirm</source>
        <translation>Confirmar</translation>
    </message>
    <message>
        <source>Save Error</source>
        <translation>Error al guardar</translation>
    </message>
    <message>
        <source>Find error</source>
        <translation>Error de búsqueda</translation>
    </message>
    <message>
        <source>Replace</source>
        <translation>Reemplazar</translation>
    </message>
    <message>
        <source>There was an error opening the file. This may caused by an invalid filename or path, or the file may be in use by another application.</source>
        <extracomment>&quot;This may caused by&quot; means &quot;This may be caused by&quot;; translate the meaning.</extracomment>
        <translation>Se ha producido un error al abrir el archivo. Puede deberse a un nombre de archivo o una ruta no válidos, o a que otra aplicación esté usando el archivo.</translation>
    </message>
    <message>
        <source>There was an error in saving the file. This may be caused by an invalid filename or a full or write protected disk.</source>
        <translation>Se ha producido un error al guardar el archivo. Puede deberse a un nombre de archivo no válido o a un disco lleno o protegido contra escritura.</translation>
    </message>
    <message>
        <source>Read Error.</source>
        <translation>Error de lectura.</translation>
    </message>
    <message>
        <source>You can�t have more than 50000 records</source>
        <extracomment>The byte 0xB4 after &quot;can&quot; (a replacement character here) is the apostrophe of &quot;can&apos;t&quot;.</extracomment>
        <translation>No puede tener más de 50.000 registros</translation>
    </message>
    <message>
        <source>You can�t have more than 20 columns in Tabrix!</source>
        <extracomment>The byte 0xB4 after &quot;can&quot; is the apostrophe of &quot;can&apos;t&quot;.</extracomment>
        <translation>¡No puede tener más de 20 columnas en Tabrix!</translation>
    </message>
    <message>
        <source>You can�t have more than 20 columns in Tabrix</source>
        <extracomment>The byte 0xB4 after &quot;can&quot; is the apostrophe of &quot;can&apos;t&quot;.</extracomment>
        <translation>No puede tener más de 20 columnas en Tabrix</translation>
    </message>
    <message>
        <source>You can�t delete the first row!</source>
        <extracomment>The byte 0xB4 after &quot;can&quot; is the apostrophe of &quot;can&apos;t&quot;.</extracomment>
        <translation>¡No puede eliminar la primera fila!</translation>
    </message>
    <message>
        <source>You can�t delete the first column!</source>
        <extracomment>The byte 0xB4 after &quot;can&quot; is the apostrophe of &quot;can&apos;t&quot;.</extracomment>
        <translation>¡No puede eliminar la primera columna!</translation>
    </message>
    <message>
        <source>Do you really want to delete the selected row?</source>
        <translation>¿Realmente desea eliminar la fila seleccionada?</translation>
    </message>
    <message>
        <source>Do you really want to delete the selected column?</source>
        <translation>¿Realmente desea eliminar la columna seleccionada?</translation>
    </message>
    <message>
        <source>Please use 1 - 20 characters for the field name.</source>
        <translation>Use de 1 a 20 caracteres para el nombre del campo.</translation>
    </message>
    <message>
        <source>The column width must be between 1 and 160.</source>
        <translation>El ancho de columna debe estar entre 1 y 160.</translation>
    </message>
    <message>
        <source>Please use a numerical value.</source>
        <translation>Introduzca un valor numérico.</translation>
    </message>
    <message>
        <source>Please use 1 - 31 characters for the database name.</source>
        <translation>Use de 1 a 31 caracteres para el nombre de la base de datos.</translation>
    </message>
    <message>
        <source>Please use 1 - 32 characters for the database name.</source>
        <translation>Use de 1 a 32 caracteres para el nombre de la base de datos.</translation>
    </message>
    <message>
        <source>Search text not found.</source>
        <translation>No se ha encontrado el texto buscado.</translation>
    </message>
    <message>
        <source>The file reads as standard CSV: choose &quot;CSV UTF-8 (RFC 4180)&quot; as the file type in the Import dialog to import it.</source>
        <translation>El archivo se lee como CSV estándar: para importarlo, elija «CSV UTF-8 (RFC 4180)» como tipo de archivo en el cuadro de diálogo Importar.</translation>
    </message>
    <message>
        <source>No cell matches the search text.</source>
        <translation>Ninguna celda coincide con el texto buscado.</translation>
    </message>
    <message>
        <source>You have not saved the changes to this file and you will lose the changes if you close this file.<byte value="xd"/>Are sure that you want to close this file?</source>
        <extracomment>&quot;Are sure that you want&quot; means &quot;Are you sure that you want&quot;. Keep the line break (CR).</extracomment>
        <translation>No ha guardado los cambios de este archivo y los perderá si lo cierra.<byte value="xd"/>¿Está seguro de que desea cerrar este archivo?</translation>
    </message>
    <message>
        <source>The Database is saved and ready for Hotsync.</source>
        <translation>La base de datos está guardada y lista para HotSync.</translation>
    </message>
    <message>
        <source>The Database is ready for Hotsync.</source>
        <translation>La base de datos está lista para HotSync.</translation>
    </message>
    <message>
        <source>No handheld user is chosen for installing.<byte value="xd"/>Please choose one under Edit &gt; DB Properties.</source>
        <translation>No se ha elegido ningún usuario del dispositivo para instalar.<byte value="xd"/>Elija uno en Editar &gt; Propiedades de BD.</translation>
    </message>
    <message>
        <source>The PalmPilot Desktop software is not correctly installed.<byte value="xd"/>Nevertheless you can use Tabrix-PC without problems.</source>
        <translation>El software PalmPilot Desktop no está instalado correctamente.<byte value="xd"/>Aun así, puede usar Tabrix-PC sin problemas.</translation>
    </message>
    <message>
        <source>The handheld&apos;s copy is older than the table last installed; nothing to merge.</source>
        <translation>La copia del dispositivo es más antigua que la última tabla instalada; no hay nada que combinar.</translation>
    </message>
    <message>
        <source>The printing system does not respond.<byte value="xd"/>Please try again when it is running.</source>
        <translation>El sistema de impresión no responde.<byte value="xd"/>Inténtelo de nuevo cuando esté en funcionamiento.</translation>
    </message>
    <message>
        <source>Printing was cancelled.</source>
        <translation>Se ha cancelado la impresión.</translation>
    </message>
    <message>
        <source>About</source>
        <translation>Acerca de</translation>
    </message>
    <message>
        <source>Tabrix-PC developers</source>
        <translation>Desarrolladores de Tabrix-PC</translation>
    </message>
    <message>
        <source>Project repository: the Tabrix-PC source tree</source>
        <translation>Repositorio del proyecto: el árbol de fuentes de Tabrix-PC</translation>
    </message>
    <message>
        <source>Contact: through the project repository</source>
        <translation>Contacto: en el repositorio del proyecto</translation>
    </message>
    <message>
        <source>Free software under the GNU GPL 3.0 or later</source>
        <translation>Software libre: GNU GPL 3.0 o posterior</translation>
    </message>
    <message>
        <source>Version 1.2</source>
        <translation>Versión 1.2</translation>
    </message>
    <message>
        <source>Filter:</source>
        <translation>Filtro:</translation>
    </message>
    <message>
        <source>Read Me</source>
        <translation>Léame</translation>
    </message>
    <message>
        <source>Showing %1 of %2 records</source>
        <translation>Mostrando %1 de %2 registros</translation>
    </message>
    <message>
        <source> of </source>
        <translation> de </translation>
    </message>
    <message>
        <source>&amp;Yes</source>
        <translation>&amp;Sí</translation>
    </message>
    <message>
        <source>&amp;No</source>
        <translation>&amp;No</translation>
    </message>
    <message>
        <source>&amp;OK</source>
        <translation>&amp;Aceptar</translation>
    </message>
    <message>
        <source>&amp;Cancel</source>
        <translation>&amp;Cancelar</translation>
    </message>
    <message>
        <source>All fields</source>
        <translation>Todos los campos</translation>
    </message>
    <message>
        <source>Open Tabrix database</source>
        <translation>Abrir base de datos de Tabrix</translation>
    </message>
    <message>
        <source>Tabrix database (*.pdb)|*.pdb|All Files (*.*)|*.*</source>
        <extracomment>File types: description|pattern|... Translate the descriptions only; keep every &quot;|&quot; and pattern.</extracomment>
        <translation>Base de datos de Tabrix (*.pdb)|*.pdb|Todos los archivos (*.*)|*.*</translation>
    </message>
    <message>
        <source>Save Tabrix database</source>
        <translation>Guardar base de datos de Tabrix</translation>
    </message>
    <message>
        <source>Tabrix database (*.pdb)|*.pdb</source>
        <extracomment>File types: description|pattern|... Translate the descriptions only; keep every &quot;|&quot; and pattern.</extracomment>
        <translation>Base de datos de Tabrix (*.pdb)|*.pdb</translation>
    </message>
    <message>
        <source>Cut Cell</source>
        <translation>Cortar celda</translation>
    </message>
    <message>
        <source>DB Properties</source>
        <translation>Propiedades de BD</translation>
    </message>
    <message>
        <source>Cut</source>
        <translation>Cortar</translation>
    </message>
    <message>
        <source>Paste</source>
        <translation>Pegar</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>Eliminar</translation>
    </message>
    <message>
        <source>Fill Down</source>
        <translation>Rellenar hacia abajo</translation>
    </message>
    <message>
        <source>Replace All</source>
        <translation>Reemplazar todo</translation>
    </message>
    <message>
        <source>No cell of the records shown matches the search text.</source>
        <translation>Ninguna celda de los registros mostrados coincide con el texto buscado.</translation>
    </message>
    <message>
        <source>Delete Row</source>
        <translation>Eliminar fila</translation>
    </message>
    <message>
        <source>Move Row</source>
        <translation>Mover fila</translation>
    </message>
    <message>
        <source>Move Column</source>
        <translation>Mover columna</translation>
    </message>
    <message>
        <source>Sort by</source>
        <translation>Ordenar por</translation>
    </message>
    <message>
        <source>Sorting...</source>
        <translation>Ordenando...</translation>
    </message>
    <message>
        <source>Cell</source>
        <translation>Celda</translation>
    </message>
    <message>
        <source>Field</source>
        <translation>Campo</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>Título</translation>
    </message>
    <message>
        <source>Width</source>
        <translation>Ancho</translation>
    </message>
    <message>
        <source>Find  String</source>
        <translation>Buscar texto</translation>
    </message>
    <message>
        <source>in Field</source>
        <translation>en el campo</translation>
    </message>
    <message>
        <source>Field must begin with String</source>
        <translation>El campo empieza por el texto</translation>
    </message>
    <message>
        <source>&amp;Find Next</source>
        <translation>&amp;Siguiente</translation>
    </message>
    <message>
        <source>All Fields</source>
        <translation>Todos los campos</translation>
    </message>
    <message>
        <source>Find what:</source>
        <translation>Buscar:</translation>
    </message>
    <message>
        <source>Replace with:</source>
        <translation>Reemplazar por:</translation>
    </message>
    <message>
        <source>Match case</source>
        <translation>Distinguir mayúsculas y minúsculas</translation>
    </message>
    <message>
        <source>Whole cell only</source>
        <translation>Solo celdas completas</translation>
    </message>
    <message>
        <source>Look in</source>
        <translation>Buscar en</translation>
    </message>
    <message>
        <source>The current field</source>
        <translation>El campo actual</translation>
    </message>
    <message>
        <source>The selected block</source>
        <translation>El bloque seleccionado</translation>
    </message>
    <message>
        <source>Include &amp;hidden records</source>
        <translation>Incluir registros &amp;ocultos</translation>
    </message>
    <message>
        <source>&amp;Replace</source>
        <translation>&amp;Reemplazar</translation>
    </message>
    <message>
        <source>Replace &amp;All</source>
        <translation>Reemplazar &amp;todo</translation>
    </message>
    <message>
        <source>Then by</source>
        <translation>Luego por</translation>
    </message>
    <message>
        <source>Text</source>
        <translation>Texto</translation>
    </message>
    <message>
        <source>Number</source>
        <translation>Número</translation>
    </message>
    <message>
        <source>Date</source>
        <translation>Fecha</translation>
    </message>
    <message>
        <source>Ascending</source>
        <translation>Ascendente</translation>
    </message>
    <message>
        <source>Descending</source>
        <translation>Descendente</translation>
    </message>
    <message>
        <source>(none)</source>
        <translation>(ninguno)</translation>
    </message>
    <message>
        <source>Comma Separator (*.CSV)|*.CSV|Semicolon Separator (*.csv)|*.csv|Tab Separator (*.TXT)|*.TXT|CSV UTF-8 (RFC 4180)|*.csv|OpenDocument Spreadsheet (*.ods)|*.ods|Excel Workbook (*.xlsx)|*.xlsx|JSON (*.json)|*.json|JSON Lines (*.ndjson)|*.ndjson|SQLite Database (*.sqlite)|*.sqlite|</source>
        <extracomment>File types: description|pattern|... Translate the descriptions only; keep every &quot;|&quot; and pattern.</extracomment>
        <translation>Separado por comas (*.CSV)|*.CSV|Separado por punto y coma (*.csv)|*.csv|Separado por tabuladores (*.TXT)|*.TXT|CSV UTF-8 (RFC 4180)|*.csv|Hoja de cálculo OpenDocument (*.ods)|*.ods|Libro de Excel (*.xlsx)|*.xlsx|JSON (*.json)|*.json|JSON Lines (*.ndjson)|*.ndjson|Base de datos SQLite (*.sqlite)|*.sqlite|</translation>
    </message>
    <message>
        <source>Export database</source>
        <translation>Exportar base de datos</translation>
    </message>
    <message>
        <source>Comma Separator (*.CSV)|*.CSV|Semicolon Separator (*.csv)|*.csv|Tab Separator (*.TXT)|*.TXT|Comma Separator (*.*)|*.*|CSV UTF-8 (RFC 4180)|*.csv|OpenDocument Spreadsheet (*.ods)|*.ods|Excel Workbook (*.xlsx)|*.xlsx|</source>
        <extracomment>File types: description|pattern|... Translate the descriptions only; keep every &quot;|&quot; and pattern.</extracomment>
        <translation>Separado por comas (*.CSV)|*.CSV|Separado por punto y coma (*.csv)|*.csv|Separado por tabuladores (*.TXT)|*.TXT|Separado por comas (*.*)|*.*|CSV UTF-8 (RFC 4180)|*.csv|Hoja de cálculo OpenDocument (*.ods)|*.ods|Libro de Excel (*.xlsx)|*.xlsx|</translation>
    </message>
    <message>
        <source>Printing...</source>
        <translation>Imprimiendo...</translation>
    </message>
    <message>
        <source>Compare with</source>
        <translation>Comparar con</translation>
    </message>
    <message>
        <source>Tabrix database (*.pdb)|*.pdb|All files (*.*)|*.*</source>
        <extracomment>File types: description|pattern|... Translate the descriptions only; keep every &quot;|&quot; and pattern.</extracomment>
        <translation>Base de datos de Tabrix (*.pdb)|*.pdb|Todos los archivos (*.*)|*.*</translation>
    </message>
    <message>
        <source>Merge Handheld&apos;s Copy</source>
        <translation>Combinar copia del dispositivo</translation>
    </message>
    <message>
        <source>Settle Conflict</source>
        <translation>Resolver conflicto</translation>
    </message>
    <message>
        <source>Settle Conflicts</source>
        <translation>Resolver conflictos</translation>
    </message>
    <message>
        <source>Finish Merge</source>
        <translation>Terminar combinación</translation>
    </message>
    <message>
        <source><byte value="xd"/><byte value="xd"/>Merge the newest copy that could be read anyway?</source>
        <translation><byte value="xd"/><byte value="xd"/>¿Combinar de todos modos la copia más reciente que se pudo leer?</translation>
    </message>
    <message>
        <source> (Tabrix-PC&apos;s HotSync)</source>
        <translation> (HotSync de Tabrix-PC)</translation>
    </message>
    <message>
        <source>Comparison</source>
        <translation>Comparación</translation>
    </message>
    <message>
        <source>&amp;Previous</source>
        <translation>A&amp;nterior</translation>
    </message>
    <message>
        <source>Previous difference (Shift+F7)</source>
        <translation>Diferencia anterior (Mayús+F7)</translation>
    </message>
    <message>
        <source>&amp;Next</source>
        <translation>&amp;Siguiente</translation>
    </message>
    <message>
        <source>Next difference (F7)</source>
        <translation>Diferencia siguiente (F7)</translation>
    </message>
    <message>
        <source>&amp;Desktop&apos;s</source>
        <translation>Del &amp;PC</translation>
    </message>
    <message>
        <source>Keep the desktop&apos;s text of this conflict</source>
        <translation>Conservar el texto del PC en este conflicto</translation>
    </message>
    <message>
        <source>Handhe&amp;ld&apos;s</source>
        <translation>Del &amp;dispositivo</translation>
    </message>
    <message>
        <source>Take the handheld&apos;s text of this conflict</source>
        <translation>Tomar el texto del dispositivo en este conflicto</translation>
    </message>
    <message>
        <source>All desktop&apos;s</source>
        <translation>Todos del PC</translation>
    </message>
    <message>
        <source>Keep the desktop&apos;s text of every open conflict</source>
        <translation>Conservar el texto del PC en todos los conflictos pendientes</translation>
    </message>
    <message>
        <source>All handheld&apos;s</source>
        <translation>Todos del dispositivo</translation>
    </message>
    <message>
        <source>Take the handheld&apos;s text of every open conflict</source>
        <translation>Tomar el texto del dispositivo en todos los conflictos pendientes</translation>
    </message>
    <message>
        <source>Close the comparison</source>
        <translation>Cerrar la comparación</translation>
    </message>
    <message>
        <source>Comparison with </source>
        <translation>Comparación con </translation>
    </message>
    <message>
        <source>Merge of the handheld&apos;s copy</source>
        <translation>Combinación de la copia del dispositivo</translation>
    </message>
    <message>
        <source>removed</source>
        <translation>eliminado</translation>
    </message>
    <message>
        <source>more records than a table holds: </source>
        <translation>más registros de los que admite una tabla: </translation>
    </message>
    <message>
        <source>more fields than a table holds: </source>
        <translation>más campos de los que admite una tabla: </translation>
    </message>
    <message>
        <source>field name: </source>
        <translation>nombre del campo: </translation>
    </message>
    <message>
        <source>width: </source>
        <translation>ancho: </translation>
    </message>
    <message>
        <source>  [desktop&apos;s]</source>
        <translation>  [del PC]</translation>
    </message>
    <message>
        <source>  [handheld&apos;s]</source>
        <translation>  [del dispositivo]</translation>
    </message>
    <message>
        <source>The tables are equal.</source>
        <translation>Las tablas son iguales.</translation>
    </message>
    <message>
        <source>Records only here: %1, only in the other: %2, changed: %3. Field differences: %4.</source>
        <translation>Registros solo aquí: %1; solo en la otra: %2; modificados: %3. Diferencias de campos: %4.</translation>
    </message>
    <message>
        <source>%1 of %2 conflicts open</source>
        <translation>%1 de %2 conflictos pendientes</translation>
    </message>
    <message>
        <source>Records changed on the handheld: %1. </source>
        <translation>Registros modificados en el dispositivo: %1. </translation>
    </message>
    <message>
        <source>The merge was undone or records or fields moved since: settle what is left by editing the cells.</source>
        <translation>La combinación se ha deshecho o se han movido registros o campos desde entonces: resuelva lo que quede editando las celdas.</translation>
    </message>
    <message>
        <source>No conflicts. The table is not saved yet.</source>
        <translation>No hay conflictos. La tabla aún no se ha guardado.</translation>
    </message>
    <message>
        <source>Each conflict shows the desktop&apos;s text until you choose. The table is not saved yet.</source>
        <translation>Cada conflicto muestra el texto del PC hasta que usted elija. La tabla aún no se ha guardado.</translation>
    </message>
    <message>
        <source>Fetched</source>
        <translation>Recibida</translation>
    </message>
    <message>
        <source>Installed</source>
        <translation>Instalada</translation>
    </message>
    <message>
        <source>Skipped</source>
        <translation>Omitida</translation>
    </message>
    <message>
        <source>Failed</source>
        <translation>Fallida</translation>
    </message>
    <message>
        <source>Only a handheld of this user is synced and given the queued tables; empty: any user, nothing installed</source>
        <translation>Solo se sincroniza un dispositivo de este usuario, que recibe las tablas en cola; vacío: cualquier usuario, sin instalar nada</translation>
    </message>
    <message>
        <source>&amp;Listen</source>
        <translation>&amp;Escuchar</translation>
    </message>
    <message>
        <source>C&amp;ompare</source>
        <translation>C&amp;omparar</translation>
    </message>
    <message>
        <source>&amp;Merge</source>
        <translation>Co&amp;mbinar</translation>
    </message>
    <message>
        <source>Clos&amp;e</source>
        <translation>Ce&amp;rrar</translation>
    </message>
    <message>
        <source>Port</source>
        <translation>Puerto</translation>
    </message>
    <message>
        <source>&amp;Address</source>
        <translation>&amp;Dirección</translation>
    </message>
    <message>
        <source>Handheld &amp;user</source>
        <translation>&amp;Usuario del dispositivo</translation>
    </message>
    <message>
        <source>Not listening.</source>
        <translation>No se está escuchando.</translation>
    </message>
    <message>
        <source>Anyone on that network can connect while this window listens: HotSync has no password.</source>
        <translation>Cualquiera en esa red puede conectarse mientras esta ventana escucha: HotSync no tiene contraseña.</translation>
    </message>
    <message>
        <source>A handheld connected.</source>
        <translation>Se ha conectado un dispositivo.</translation>
    </message>
    <message>
        <source>The sync is complete.</source>
        <translation>La sincronización ha terminado.</translation>
    </message>
    <message>
        <source>The sync did not complete.</source>
        <translation>La sincronización no se completó.</translation>
    </message>
    <message>
        <source>Properties</source>
        <translation>Propiedades</translation>
    </message>
    <message>
        <source>DB Name</source>
        <translation>Nombre</translation>
    </message>
    <message>
        <source>User</source>
        <translation>Usuario</translation>
    </message>
    <message>
        <source>Not available</source>
        <translation>No disponible</translation>
    </message>
    <message>
        <source>Backup Database at Hotsync</source>
        <translation>Guardar copia en HotSync</translation>
    </message>
    <message>
        <source>New Database</source>
        <translation>Nueva base de datos</translation>
    </message>
    <message>
        <source>Database Setup</source>
        <translation>Configuración de la base de datos</translation>
    </message>
    <message>
        <source>Columns</source>
        <translation>Columnas</translation>
    </message>
    <message>
        <source>Rows</source>
        <translation>Filas</translation>
    </message>
    <message>
        <source> � Compare / Merge</source>
        <translation> — Comparar / Combinar</translation>
    </message>
    <message>
        <source>Table</source>
        <translation>Tabla</translation>
    </message>
    <message>
        <source>The records of the open table, one a row, and its fields, one a column. Type to edit a cell; F6 moves to the filter bar or the comparison.</source>
        <translation>Los registros de la tabla abierta, uno por fila, y sus campos, uno por columna. Escriba para editar una celda; F6 pasa a la barra de filtro o a la comparación.</translation>
    </message>
    <message>
        <source>Filter in field</source>
        <translation>Filtrar en el campo</translation>
    </message>
    <message>
        <source>Clear the filter</source>
        <translation>Quitar el filtro</translation>
    </message>
    <message>
        <source>Sort level %1: compare as</source>
        <translation>Nivel de ordenación %1: comparar como</translation>
    </message>
    <message>
        <source>Sort level %1: order</source>
        <translation>Nivel de ordenación %1: orden</translation>
    </message>
    <message>
        <source>Differences</source>
        <translation>Diferencias</translation>
    </message>
    <message>
        <source>Conflicts</source>
        <translation>Conflictos</translation>
    </message>
    <message>
        <source>Progress of the HotSync</source>
        <translation>Progreso del HotSync</translation>
    </message>
    <message>
        <source>Tables of the last HotSync</source>
        <translation>Tablas del último HotSync</translation>
    </message>
    <message>
        <source>A handheld showing a table</source>
        <translation>Un dispositivo que muestra una tabla</translation>
    </message>
    <message>
        <source>Status line</source>
        <translation>Línea de estado</translation>
    </message>
    <message>
        <source>Open the table &quot;%1&quot; first: the handheld&apos;s copy is compared with the open table and merged into it.</source>
        <extracomment>%1 is the name of the table the handheld&apos;s copy belongs to.</extracomment>
        <translation>Abra primero la tabla «%1»: la copia del dispositivo se compara con la tabla abierta y se combina con ella.</translation>
    </message>
    <message>
        <source>Use %1 for Other Tables</source>
        <extracomment>A code page&apos;s menu item; %1 is the page&apos;s name, e.g. &quot;Windows-1251 (Cyrillic)&quot;.</extracomment>
        <translation>Usar %1 para otras tablas</translation>
    </message>
    <message>
        <source>A filter hides %1 of %2 records.<byte value="xd"/>Export only the %3 records shown?</source>
        <extracomment>Asked before Export while a filter hides records: %1 records hidden, %2 all records, %3 the records shown. Keep the line break (CR). Yes: the records shown; No: every record.</extracomment>
        <translation>Un filtro oculta %1 de %2 registros.<byte value="xd"/>¿Exportar solo los %3 registros mostrados?</translation>
    </message>
    <message>
        <source>A filter hides %1 of %2 records.<byte value="xd"/>Print only the %3 records shown?</source>
        <extracomment>Asked before Print while a filter hides records: %1 records hidden, %2 all records, %3 the records shown. Keep the line break (CR). Yes: the records shown; No: every record.</extracomment>
        <translation>Un filtro oculta %1 de %2 registros.<byte value="xd"/>¿Imprimir solo los %3 registros mostrados?</translation>
    </message>
    <message numerus="yes">
        <source>%n cells were changed.</source>
        <extracomment>The message after Replace All; %n is the number of cells changed.</extracomment>
        <translation>
            <numerusform>Se ha modificado %Ln celda.</numerusform>
            <numerusform>Se han modificado %Ln celdas.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n cells were changed, hidden records included.</source>
        <extracomment>Replace All while a filter hides records, with hidden records included.</extracomment>
        <translation>
            <numerusform>Se ha modificado %Ln celda, incluidos los registros ocultos.</numerusform>
            <numerusform>Se han modificado %Ln celdas, incluidos los registros ocultos.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n cells were changed in the records shown.</source>
        <extracomment>Replace All while a filter hides records, in the records shown only.</extracomment>
        <translation>
            <numerusform>Se ha modificado %Ln celda en los registros mostrados.</numerusform>
            <numerusform>Se han modificado %Ln celdas en los registros mostrados.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n cells would have passed %1 characters and were cut to %1</source>
        <extracomment>A notice in the status line; %1 is the longest text a cell takes (1000).</extracomment>
        <translation>
            <numerusform>%Ln celda habría superado los %1 caracteres y se recortó a %1</numerusform>
            <numerusform>%Ln celdas habrían superado los %1 caracteres y se recortaron a %1</numerusform>
        </translation>
    </message>
    <message>
        <source>Waiting for room in the print queue: page %1 of %2...</source>
        <extracomment>Printing&apos;s progress: page %1 of %2 pages.</extracomment>
        <translation>Esperando espacio en la cola de impresión: página %1 de %2...</translation>
    </message>
    <message>
        <source>Printing page %1 of %2...</source>
        <extracomment>Printing&apos;s progress: page %1 of %2 pages.</extracomment>
        <translation>Imprimiendo página %1 de %2...</translation>
    </message>
    <message>
        <source>The records added on the desktop and on the handheld together pass the limit of %1 records (keeping the desktop&apos;s additions leaves %2, the handheld&apos;s %3).<byte value="xd"/>Nothing is merged. Remove records on one side first, or merge with tabrix merge --prefer mine|theirs.</source>
        <extracomment>Merge refused: %1 is the most records a table holds, %2 and %3 the records the desktop&apos;s and the handheld&apos;s additions leave. Keep the line break (CR); keep &quot;tabrix merge --prefer mine|theirs&quot;, a command.</extracomment>
        <translation>Los registros añadidos en el PC y en el dispositivo superan juntos el límite de %1 registros (conservar las adiciones del PC deja %2; las del dispositivo, %3).<byte value="xd"/>No se combina nada. Elimine primero registros en uno de los lados o combine con tabrix merge --prefer mine|theirs.</translation>
    </message>
    <message>
        <source>The fields added on the desktop and on the handheld together pass the limit of %1 fields (keeping the desktop&apos;s additions leaves %2, the handheld&apos;s %3).<byte value="xd"/>Nothing is merged. Remove fields on one side first, or merge with tabrix merge --prefer mine|theirs.</source>
        <extracomment>Merge refused: %1 is the most fields a table holds, %2 and %3 the fields the desktop&apos;s and the handheld&apos;s additions leave. Keep the line break (CR); keep &quot;tabrix merge --prefer mine|theirs&quot;, a command.</extracomment>
        <translation>Los campos añadidos en el PC y en el dispositivo superan juntos el límite de %1 campos (conservar las adiciones del PC deja %2; las del dispositivo, %3).<byte value="xd"/>No se combina nada. Elimine primero campos en uno de los lados o combine con tabrix merge --prefer mine|theirs.</translation>
    </message>
    <message>
        <source>The copy %1 is damaged: %2. Whatever it lacks would count as removed on the handheld.<byte value="xd"/><byte value="xd"/>Merge what it holds anyway?</source>
        <extracomment>%1 is the path of the handheld&apos;s copy, %2 what is damaged (in English, from the file&apos;s check). Keep the line break (CR).</extracomment>
        <translation>La copia %1 está dañada: %2. Todo lo que le falte contaría como eliminado en el dispositivo.<byte value="xd"/><byte value="xd"/>¿Combinar de todos modos lo que contiene?</translation>
    </message>
    <message>
        <source>Nothing is merged: %1.</source>
        <extracomment>%1 says why the merged table cannot be stored (in English).</extracomment>
        <translation>No se combina nada: %1.</translation>
    </message>
    <message>
        <source>No copy of &quot;%1&quot; from the handheld was found in:%2</source>
        <extracomment>%1 is the table&apos;s name; %2 the folders looked in, each on a line of its own.</extracomment>
        <translation>No se encontró ninguna copia de «%1» del dispositivo en:%2</translation>
    </message>
    <message>
        <source>The handheld&apos;s copy is older than the table last installed; nothing to merge.<byte value="xd"/>(%1)</source>
        <extracomment>%1 is the path of the handheld&apos;s copy. Keep the line break (CR).</extracomment>
        <translation>La copia del dispositivo es más antigua que la última tabla instalada; no hay nada que combinar.<byte value="xd"/>(%1)</translation>
    </message>
    <message>
        <source>%1.<byte value="xd"/>The database is not installed.</source>
        <extracomment>%1 says what went wrong. Keep the line break (CR).</extracomment>
        <translation>%1.<byte value="xd"/>La base de datos no se ha instalado.</translation>
    </message>
    <message>
        <source>Please use 1 - %1 rows.</source>
        <extracomment>New Database: %1 is the most rows a table holds (50000).</extracomment>
        <translation>Use de 1 a %1 filas.</translation>
    </message>
    <message>
        <source>Please use 1 - %1 columns.</source>
        <extracomment>New Database: %1 is the most columns a table holds (20).</extracomment>
        <translation>Use de 1 a %1 columnas.</translation>
    </message>
    <message>
        <source>&amp;Undo %1</source>
        <extracomment>Undo&apos;s menu item: %1 is the name of the step it takes back (&quot;Sort by&quot;, &quot;Paste&quot;).</extracomment>
        <translation>&amp;Deshacer %1</translation>
    </message>
    <message>
        <source>&amp;Redo %1</source>
        <extracomment>Redo&apos;s menu item: %1 is the name of the step it takes again (&quot;Sort by&quot;, &quot;Paste&quot;).</extracomment>
        <translation>&amp;Rehacer %1</translation>
    </message>
    <message>
        <source>Undo %1</source>
        <extracomment>Undo&apos;s hint: %1 is the name of the step it takes back.</extracomment>
        <translation>Deshacer %1</translation>
    </message>
    <message>
        <source>Redo %1</source>
        <extracomment>Redo&apos;s hint: %1 is the name of the step it takes again.</extracomment>
        <translation>Rehacer %1</translation>
    </message>
    <message>
        <source>Row %1 of %2   Col %3 of %4</source>
        <extracomment>The status line: the cursor&apos;s row of the records, then its column of the fields.</extracomment>
        <translation>Fila %1 de %2   Col. %3 de %4</translation>
    </message>
    <message numerus="yes">
        <source>%n characters could not be stored and became ?</source>
        <extracomment>Typed or pasted characters the table&apos;s code page cannot hold became &quot;?&quot;.</extracomment>
        <translation>
            <numerusform>%Ln carácter no se pudo guardar y se convirtió en «?»</numerusform>
            <numerusform>%Ln caracteres no se pudieron guardar y se convirtieron en «?»</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n pages printed.</source>
        <translation>
            <numerusform>%Ln página impresa.</numerusform>
            <numerusform>%Ln páginas impresas.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n cells were longer than %1 bytes and were cut to %1 (the first in record %2, field %3)</source>
        <extracomment>Saving: %1 is the most bytes a cell of the file holds; %2 and %3 the record and field of the first cell cut.</extracomment>
        <translation>
            <numerusform>%Ln celda superaba los %1 bytes y se recortó a %1 (en el registro %2, campo %3)</numerusform>
            <numerusform>%Ln celdas superaban los %1 bytes y se recortaron a %1 (la primera en el registro %2, campo %3)</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n cells were longer than %1 bytes and were cut to %1 (the first in record %2, field %3) in the file written</source>
        <extracomment>Saving or installing: the same notice about the file just written.</extracomment>
        <translation>
            <numerusform>%Ln celda superaba los %1 bytes y se recortó a %1 (en el registro %2, campo %3) en el archivo escrito</numerusform>
            <numerusform>%Ln celdas superaban los %1 bytes y se recortaron a %1 (la primera en el registro %2, campo %3) en el archivo escrito</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n fields were longer than %1 characters and were cut to %1 (the first in record %2, field %3)</source>
        <extracomment>Import: %1 is the most characters a cell takes; %2 and %3 the record and field of the first cut.</extracomment>
        <translation>
            <numerusform>%Ln campo superaba los %1 caracteres y se recortó a %1 (en el registro %2, campo %3)</numerusform>
            <numerusform>%Ln campos superaban los %1 caracteres y se recortaron a %1 (el primero en el registro %2, campo %3)</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n fields were longer than %1 characters and were cut to %1 (the first in the field names, field %2)</source>
        <extracomment>Import: %1 is the most characters a cell takes; %2 the field of the first cut, among the field names.</extracomment>
        <translation>
            <numerusform>%Ln campo superaba los %1 caracteres y se recortó a %1 (en los nombres de campo, campo %2)</numerusform>
            <numerusform>%Ln campos superaban los %1 caracteres y se recortaron a %1 (el primero en los nombres de campo, campo %2)</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n field names were longer than %1 characters and were cut to %1</source>
        <extracomment>Import: %1 is the most characters a field name takes.</extracomment>
        <translation>
            <numerusform>%Ln nombre de campo superaba los %1 caracteres y se recortó a %1</numerusform>
            <numerusform>%Ln nombres de campo superaban los %1 caracteres y se recortaron a %1</numerusform>
        </translation>
    </message>
    <message>
        <source>Field %1: only here</source>
        <extracomment>A line of the differences: %1 is a field&apos;s name (in quotes).</extracomment>
        <translation>Campo %1: solo aquí</translation>
    </message>
    <message>
        <source>Field %1: only in %2</source>
        <extracomment>A line of the differences: %1 is a field&apos;s name (in quotes), %2 the other file&apos;s name.</extracomment>
        <translation>Campo %1: solo en %2</translation>
    </message>
    <message>
        <source>Field %1: %2 in %3</source>
        <extracomment>A line of the differences: the field %1 here is named %2 in the file %3.</extracomment>
        <translation>Campo %1: %2 en %3</translation>
    </message>
    <message>
        <source>Field %1: width %2 here, %3 in %4</source>
        <extracomment>A line of the differences: the field %1 has the width %2 here, %3 in the file %4.</extracomment>
        <translation>Campo %1: ancho %2 aquí, %3 en %4</translation>
    </message>
    <message>
        <source>Field %1: column %2 here, %3 in %4</source>
        <extracomment>A line of the differences: the field %1 is the column %2 here, %3 in the file %4.</extracomment>
        <translation>Campo %1: columna %2 aquí, %3 en %4</translation>
    </message>
    <message>
        <source>%1: only here</source>
        <extracomment>A line of the differences: %1 is a record&apos;s number.</extracomment>
        <translation>%1: solo aquí</translation>
    </message>
    <message>
        <source>before %1: only in %2 (%3) %4</source>
        <extracomment>A line of the differences: a record before the record %1 here is only in the file %2, as its record %3; %4 its first cells.</extracomment>
        <translation>antes de %1: solo en %2 (%3) %4</translation>
    </message>
    <message>
        <source>%1 %2: %3 here, %4 in %5</source>
        <extracomment>A line of the differences: record %1, field %2: the cell is %3 here, %4 in the file %5.</extracomment>
        <translation>%1 %2: %3 aquí, %4 en %5</translation>
    </message>
    <message>
        <source>%1: moved, %2 in %3</source>
        <extracomment>A line of the differences: the record %1 here is the record %2 in the file %3.</extracomment>
        <translation>%1: movido, %2 en %3</translation>
    </message>
    <message numerus="yes">
        <source>%n differences</source>
        <extracomment>The comparison&apos;s status: the number of differences.</extracomment>
        <translation>
            <numerusform>%Ln diferencia</numerusform>
            <numerusform>%Ln diferencias</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>, %n skipped in hidden records</source>
        <extracomment>Follows the comparison&apos;s status: differences in records a filter hides were skipped.</extracomment>
        <translation>
            <numerusform>, %Ln omitida en un registro oculto</numerusform>
            <numerusform>, %Ln omitidas en registros ocultos</numerusform>
        </translation>
    </message>
    <message>
        <source>J-Pilot installs it at the next sync. To install it with pilot-xfer instead, run:
%1</source>
        <extracomment>The details of Install&apos;s message: %1 is a command line, after a line break.</extracomment>
        <translation>J-Pilot la instalará en la próxima sincronización. Para instalarla con pilot-xfer, ejecute:
%1</translation>
    </message>
    <message>
        <source>Tabrix-PC&apos;s HotSync installs it at the next sync of %1 (File &gt; HotSync... or tabrix hotsync --user).</source>
        <extracomment>The details of Install&apos;s message: %1 is the handheld user&apos;s name; keep &quot;tabrix hotsync --user&quot;, a command.</extracomment>
        <translation>El HotSync de Tabrix-PC la instalará en la próxima sincronización de %1 (Archivo &gt; HotSync... o tabrix hotsync --user).</translation>
    </message>
    <message>
        <source>changed %1</source>
        <extracomment>A conflict&apos;s line: %1 lists the cells one side changed, as field &quot;before&quot; -&gt; &quot;after&quot;.</extracomment>
        <translation>cambió %1</translation>
    </message>
    <message>
        <source>%1desktop: %2; handheld: %3</source>
        <extracomment>A conflict&apos;s line when one side removed a record the other changed: %1 is where (the record&apos;s number and a blank, or nothing), %2 what the desktop did, %3 the handheld.</extracomment>
        <translation>%1PC: %2; dispositivo: %3</translation>
    </message>
    <message>
        <source>%1%2desktop %3, handheld %4</source>
        <extracomment>A conflict&apos;s line: %1 is where (the record&apos;s number and field with a blank after each, or nothing), %2 what differs (&quot;field name: &quot;, &quot;width: &quot;, or nothing), %3 the desktop&apos;s text, %4 the handheld&apos;s.</extracomment>
        <translation>%1%2PC %3, dispositivo %4</translation>
    </message>
    <message>
        <source>Not listening: %1</source>
        <extracomment>%1 says why (in English, from the system).</extracomment>
        <translation>No se está escuchando: %1</translation>
    </message>
    <message>
        <source>Listening on %1 port %2.</source>
        <extracomment>%1 is the network address, %2 the port number.</extracomment>
        <translation>Escuchando en %1, puerto %2.</translation>
    </message>
    <message>
        <source>Handheld user: %1</source>
        <translation>Usuario del dispositivo: %1</translation>
    </message>
    <message>
        <source>The sync stopped: %1</source>
        <extracomment>%1 says why (in English).</extracomment>
        <translation>La sincronización se detuvo: %1</translation>
    </message>
    <message>
        <source>Unable to write to %1.</source>
        <extracomment>%1 is the path of the settings file.</extracomment>
        <translation>No se puede escribir en %1.</translation>
    </message>
    <message numerus="yes">
        <source>The text has %n fields, but from the current field on the table has only %1: </source>
        <extracomment>A paste refused, the first part of the message: %n fields the text has, %1 the fields the table has from the cursor&apos;s on. The next part follows after a blank.</extracomment>
        <translation>
            <numerusform>El texto tiene %Ln campo, pero a partir del campo actual la tabla solo tiene %1: </numerusform>
            <numerusform>El texto tiene %Ln campos, pero a partir del campo actual la tabla solo tiene %1: </numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n fields would be lost. Nothing was pasted.</source>
        <extracomment>A paste refused, the last part of the message: the fields the table has no room for.</extracomment>
        <translation>
            <numerusform>Se perdería %Ln campo. No se ha pegado nada.</numerusform>
            <numerusform>Se perderían %Ln campos. No se ha pegado nada.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>The text has %n lines, but from the current record on only </source>
        <extracomment>A paste refused, the first part of the message: %n lines the text has. The next part (how many records fit) follows directly.</extracomment>
        <translation>
            <numerusform>El texto tiene %Ln línea, pero a partir del registro actual solo </numerusform>
            <numerusform>El texto tiene %Ln líneas, pero a partir del registro actual solo </numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n records fit (at most %1): </source>
        <extracomment>A paste refused, the middle part: %n records fit from the cursor&apos;s on, %1 the most records a table holds. The last part follows directly.</extracomment>
        <translation>
            <numerusform>cabe %Ln registro (como máximo %1): </numerusform>
            <numerusform>caben %Ln registros (como máximo %1): </numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n lines would be lost. Nothing was pasted.</source>
        <extracomment>A paste refused, the last part: the lines the table has no room for.</extracomment>
        <translation>
            <numerusform>Se perdería %Ln línea. No se ha pegado nada.</numerusform>
            <numerusform>Se perderían %Ln líneas. No se ha pegado nada.</numerusform>
        </translation>
    </message>
    <message>
        <source>Typing</source>
        <translation>Escritura</translation>
    </message>
    <message>
        <source>Column Width</source>
        <translation>Ancho de columna</translation>
    </message>
</context>
</TS>
