<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="ru_RU">
<context>
    <name>tabrix</name>
    <message>
        <source>&amp;File</source>
        <translation>&amp;Файл</translation>
    </message>
    <message>
        <source>&amp;Edit</source>
        <translation>&amp;Правка</translation>
    </message>
    <message>
        <source>&amp;Tools</source>
        <translation>С&amp;ервис</translation>
    </message>
    <message>
        <source>&amp;Help</source>
        <translation>&amp;Справка</translation>
    </message>
    <message>
        <source>Text &amp;Encoding</source>
        <translation>&amp;Кодировка текста</translation>
    </message>
    <message>
        <source>Use for Other Tables</source>
        <translation>Использовать для других таблиц</translation>
    </message>
    <message>
        <source>&amp;New...</source>
        <translation>&amp;Создать...</translation>
    </message>
    <message>
        <source>&amp;Open...</source>
        <translation>&amp;Открыть...</translation>
    </message>
    <message>
        <source>&amp;Close</source>
        <translation>&amp;Закрыть</translation>
    </message>
    <message>
        <source>S&amp;ave</source>
        <translation>Сохр&amp;анить</translation>
    </message>
    <message>
        <source>Save as...</source>
        <translation>Сохранить как...</translation>
    </message>
    <message>
        <source>&amp;Install</source>
        <translation>&amp;Установить</translation>
    </message>
    <message>
        <source>HotS&amp;ync...</source>
        <translation>&amp;HotSync...</translation>
    </message>
    <message>
        <source>Compare &amp;with...</source>
        <translation>Сра&amp;внить с...</translation>
    </message>
    <message>
        <source>Merge &amp;Handheld&apos;s Copy</source>
        <translation>Объе&amp;динить с копией КПК</translation>
    </message>
    <message>
        <source>Next &amp;Difference</source>
        <translation>Сл&amp;едующее различие</translation>
    </message>
    <message>
        <source>Pre&amp;vious Difference</source>
        <translation>П&amp;редыдущее различие</translation>
    </message>
    <message>
        <source>C&amp;lose Comparison</source>
        <translation>Закрыть срав&amp;нение</translation>
    </message>
    <message>
        <source>I&amp;mport...</source>
        <translation>&amp;Импорт...</translation>
    </message>
    <message>
        <source>&amp;Export...</source>
        <translation>&amp;Экспорт...</translation>
    </message>
    <message>
        <source>&amp;Print</source>
        <translation>&amp;Печать</translation>
    </message>
    <message>
        <source>E&amp;xit</source>
        <translation>В&amp;ыход</translation>
    </message>
    <message>
        <source>Undo</source>
        <translation>Отменить</translation>
    </message>
    <message>
        <source>Redo</source>
        <translation>Повторить</translation>
    </message>
    <message>
        <source>&amp;Undo</source>
        <translation>&amp;Отменить</translation>
    </message>
    <message>
        <source>&amp;Redo</source>
        <translation>&amp;Повторить</translation>
    </message>
    <message>
        <source>Fi&amp;eld</source>
        <translation>Пол&amp;е</translation>
    </message>
    <message>
        <source>&amp;DB Properties</source>
        <translation>Сво&amp;йства БД</translation>
    </message>
    <message>
        <source>Cu&amp;t Cell</source>
        <translation>Вы&amp;резать ячейку</translation>
    </message>
    <message>
        <source>&amp;Copy Cell</source>
        <translation>&amp;Копировать ячейку</translation>
    </message>
    <message>
        <source>&amp;Paste Cell</source>
        <translation>Вст&amp;авить ячейку</translation>
    </message>
    <message>
        <source>Cut &amp;Block</source>
        <translation>Вырезать &amp;блок</translation>
    </message>
    <message>
        <source>C&amp;opy Block</source>
        <translation>Копировать б&amp;лок</translation>
    </message>
    <message>
        <source>P&amp;aste Block</source>
        <translation>Вс&amp;тавить блок</translation>
    </message>
    <message>
        <source>&amp;Select All</source>
        <translation>Выделить &amp;всё</translation>
    </message>
    <message>
        <source>&amp;Fill Down</source>
        <translation>&amp;Заполнить вниз</translation>
    </message>
    <message>
        <source>Rep&amp;lace...</source>
        <translation>За&amp;менить...</translation>
    </message>
    <message>
        <source>&amp;Find</source>
        <translation>&amp;Найти</translation>
    </message>
    <message>
        <source>Fi&amp;lter</source>
        <translation>&amp;Фильтр</translation>
    </message>
    <message>
        <source>Sort &amp;normal</source>
        <translation>Сортировка по &amp;возрастанию</translation>
    </message>
    <message>
        <source>Sort &amp;reverse</source>
        <translation>Сортировка по &amp;убыванию</translation>
    </message>
    <message>
        <source>Sort &amp;by...</source>
        <translation>&amp;Сортировка по...</translation>
    </message>
    <message>
        <source>&amp;Append Row</source>
        <translation>&amp;Добавить строку</translation>
    </message>
    <message>
        <source>&amp;Insert Row</source>
        <translation>Вст&amp;авить строку</translation>
    </message>
    <message>
        <source>&amp;Delete Row</source>
        <translation>Уда&amp;лить строку</translation>
    </message>
    <message>
        <source>A&amp;ppend Column</source>
        <translation>Добавить стол&amp;бец</translation>
    </message>
    <message>
        <source>I&amp;nsert Column</source>
        <translation>Вставить с&amp;толбец</translation>
    </message>
    <message>
        <source>Dele&amp;te Column</source>
        <translation>Удалить столб&amp;ец</translation>
    </message>
    <message>
        <source>&amp;Read me...</source>
        <translation>&amp;Описание...</translation>
    </message>
    <message>
        <source>&amp;About...</source>
        <translation>О &amp;программе...</translation>
    </message>
    <message>
        <source>Cu&amp;t  Cell</source>
        <translation>Вы&amp;резать ячейку</translation>
    </message>
    <message>
        <source>&amp;Edit Field</source>
        <translation>&amp;Изменить поле</translation>
    </message>
    <message>
        <source>New</source>
        <translation>Новая база</translation>
    </message>
    <message>
        <source>Open</source>
        <translation>Открыть</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>Сохранить</translation>
    </message>
    <message>
        <source>Install Database for Hotsync</source>
        <translation>Установить базу данных для HotSync</translation>
    </message>
    <message>
        <source>Print</source>
        <translation>Печать</translation>
    </message>
    <message>
        <source>Import</source>
        <translation>Импорт</translation>
    </message>
    <message>
        <source>Export</source>
        <translation>Экспорт</translation>
    </message>
    <message>
        <source> Cut Cell</source>
        <translation>Вырезать ячейку</translation>
    </message>
    <message>
        <source>Copy Cell</source>
        <translation>Копировать ячейку</translation>
    </message>
    <message>
        <source>Paste Cell</source>
        <translation>Вставить ячейку</translation>
    </message>
    <message>
        <source>Edit Cell</source>
        <translation>Изменить ячейку</translation>
    </message>
    <message>
        <source>Find</source>
        <translation>Найти</translation>
    </message>
    <message>
        <source>Sort normal</source>
        <translation>Сортировка по возрастанию</translation>
    </message>
    <message>
        <source>Sort reverse</source>
        <translation>Сортировка по убыванию</translation>
    </message>
    <message>
        <source>Append Row</source>
        <translation>Добавить строку</translation>
    </message>
    <message>
        <source>Insert Row</source>
        <translation>Вставить строку</translation>
    </message>
    <message>
        <source>DeleteRow</source>
        <translation>Удалить строку</translation>
    </message>
    <message>
        <source>Append Column</source>
        <translation>Добавить столбец</translation>
    </message>
    <message>
        <source>Delete Column</source>
        <translation>Удалить столбец</translation>
    </message>
    <message>
        <source>Insert Column</source>
        <translation>Вставить столбец</translation>
    </message>
    <message>
        <source>Read me!</source>
        <translation>Прочтите описание!</translation>
    </message>
    <message>
        <source>Error</source>
        <translation>Ошибка</translation>
    </message>
    <message>
        <source>Information</source>
        <translation>Информация</translation>
    </message>
    <message>
        <source>Warning</source>
        <translation>Предупреждение</translation>
    </message>
    <message>
        <source>Confirm</source>
        <translation>Подтверждение</translation>
    </message>
    <message>
        <source>Save Error</source>
        <translation>Ошибка сохранения</translation>
    </message>
    <message>
        <source>Find error</source>
        <translation>Ошибка поиска</translation>
    </message>
    <message>
        <source>Replace</source>
        <translation>Замена</translation>
    </message>
    <message>
        <source>There was an error opening the file. This may caused by an invalid filename or path, or the file may be in use by another application.</source>
        <extracomment>&quot;This may caused by&quot; means &quot;This may be caused by&quot;; translate the meaning.</extracomment>
        <translation>Ошибка при открытии файла. Возможно, неверно указано имя файла или путь либо файл занят другим приложением.</translation>
    </message>
    <message>
        <source>There was an error in saving the file. This may be caused by an invalid filename or a full or write protected disk.</source>
        <translation>Ошибка при сохранении файла. Возможно, неверно указано имя файла, диск переполнен или защищён от записи.</translation>
    </message>
    <message>
        <source>Read Error.</source>
        <translation>Ошибка чтения.</translation>
    </message>
    <message>
        <source>You can�t have more than 50000 records</source>
        <extracomment>The byte 0xB4 after &quot;can&quot; (a replacement character here) is the apostrophe of &quot;can&apos;t&quot;.</extracomment>
        <translation>Таблица не может содержать более 50&#xa0;000 записей</translation>
    </message>
    <message>
        <source>You can�t have more than 20 columns in Tabrix!</source>
        <extracomment>The byte 0xB4 after &quot;can&quot; is the apostrophe of &quot;can&apos;t&quot;.</extracomment>
        <translation>В Tabrix не может быть более 20 столбцов!</translation>
    </message>
    <message>
        <source>You can�t have more than 20 columns in Tabrix</source>
        <extracomment>The byte 0xB4 after &quot;can&quot; is the apostrophe of &quot;can&apos;t&quot;.</extracomment>
        <translation>В Tabrix не может быть более 20 столбцов</translation>
    </message>
    <message>
        <source>You can�t delete the first row!</source>
        <extracomment>The byte 0xB4 after &quot;can&quot; is the apostrophe of &quot;can&apos;t&quot;.</extracomment>
        <translation>Первую строку удалить нельзя!</translation>
    </message>
    <message>
        <source>You can�t delete the first column!</source>
        <extracomment>The byte 0xB4 after &quot;can&quot; is the apostrophe of &quot;can&apos;t&quot;.</extracomment>
        <translation>Первый столбец удалить нельзя!</translation>
    </message>
    <message>
        <source>Do you really want to delete the selected row?</source>
        <translation>Удалить выделенную строку?</translation>
    </message>
    <message>
        <source>Do you really want to delete the selected column?</source>
        <translation>Удалить выделенный столбец?</translation>
    </message>
    <message>
        <source>Please use 1 - 20 characters for the field name.</source>
        <translation>Имя поля должно содержать от 1 до 20 символов.</translation>
    </message>
    <message>
        <source>The column width must be between 1 and 160.</source>
        <translation>Ширина столбца должна быть от 1 до 160.</translation>
    </message>
    <message>
        <source>Please use a numerical value.</source>
        <translation>Введите число.</translation>
    </message>
    <message>
        <source>Please use 1 - 31 characters for the database name.</source>
        <translation>Имя базы данных должно содержать от 1 до 31 символа.</translation>
    </message>
    <message>
        <source>Please use 1 - 32 characters for the database name.</source>
        <translation>Имя базы данных должно содержать от 1 до 32 символов.</translation>
    </message>
    <message>
        <source>Search text not found.</source>
        <translation>Искомый текст не найден.</translation>
    </message>
    <message>
        <source>The file reads as standard CSV: choose &quot;CSV UTF-8 (RFC 4180)&quot; as the file type in the Import dialog to import it.</source>
        <translation>Файл читается как стандартный CSV: чтобы импортировать его, выберите в окне импорта тип файла «CSV UTF-8 (RFC 4180)».</translation>
    </message>
    <message>
        <source>No cell matches the search text.</source>
        <translation>Ни одна ячейка не соответствует искомому тексту.</translation>
    </message>
    <message>
        <source>You have not saved the changes to this file and you will lose the changes if you close this file.<byte value="xd"/>Are sure that you want to close this file?</source>
        <extracomment>&quot;Are sure that you want&quot; means &quot;Are you sure that you want&quot;. Keep the line break (CR).</extracomment>
        <translation>Изменения в этом файле не сохранены и будут потеряны, если закрыть файл.<byte value="xd"/>Закрыть файл?</translation>
    </message>
    <message>
        <source>The Database is saved and ready for Hotsync.</source>
        <translation>База данных сохранена и готова к HotSync.</translation>
    </message>
    <message>
        <source>The Database is ready for Hotsync.</source>
        <translation>База данных готова к HotSync.</translation>
    </message>
    <message>
        <source>No handheld user is chosen for installing.<byte value="xd"/>Please choose one under Edit &gt; DB Properties.</source>
        <translation>Не выбран пользователь КПК для установки.<byte value="xd"/>Выберите его в меню «Правка &gt; Свойства БД».</translation>
    </message>
    <message>
        <source>The PalmPilot Desktop software is not correctly installed.<byte value="xd"/>Nevertheless you can use Tabrix-PC without problems.</source>
        <translation>Программа PalmPilot Desktop установлена неправильно.<byte value="xd"/>Тем не менее Tabrix-PC можно использовать без ограничений.</translation>
    </message>
    <message>
        <source>The handheld&apos;s copy is older than the table last installed; nothing to merge.</source>
        <translation>Копия на КПК старше последней установленной таблицы; объединять нечего.</translation>
    </message>
    <message>
        <source>The printing system does not respond.<byte value="xd"/>Please try again when it is running.</source>
        <translation>Система печати не отвечает.<byte value="xd"/>Повторите попытку, когда она будет запущена.</translation>
    </message>
    <message>
        <source>Printing was cancelled.</source>
        <translation>Печать отменена.</translation>
    </message>
    <message>
        <source>Table</source>
        <translation>Таблица</translation>
    </message>
    <message>
        <source>The records of the open table, one a row, and its fields, one a column. Type to edit a cell; F6 moves to the filter bar or the comparison.</source>
        <translation>Записи открытой таблицы (по одной в строке) и её поля (по одному в столбце). Чтобы изменить ячейку, начните ввод; F6 переводит фокус на панель фильтра или сравнения.</translation>
    </message>
    <message>
        <source>Filter in field</source>
        <translation>Фильтр по полю</translation>
    </message>
    <message>
        <source>Clear the filter</source>
        <translation>Сбросить фильтр</translation>
    </message>
    <message>
        <source>Sort level %1: compare as</source>
        <translation>Уровень сортировки %1: сравнивать как</translation>
    </message>
    <message>
        <source>Sort level %1: order</source>
        <translation>Уровень сортировки %1: порядок</translation>
    </message>
    <message>
        <source>Differences</source>
        <translation>Различия</translation>
    </message>
    <message>
        <source>Conflicts</source>
        <translation>Конфликты</translation>
    </message>
    <message>
        <source>Progress of the HotSync</source>
        <translation>Ход HotSync</translation>
    </message>
    <message>
        <source>Tables of the last HotSync</source>
        <translation>Таблицы последнего HotSync</translation>
    </message>
    <message>
        <source>A handheld showing a table</source>
        <translation>КПК с таблицей на экране</translation>
    </message>
    <message>
        <source>Status line</source>
        <translation>Строка состояния</translation>
    </message>
    <message>
        <source>About</source>
        <translation>О программе</translation>
    </message>
    <message>
        <source>Tabrix-PC developers</source>
        <translation>Разработчики Tabrix-PC</translation>
    </message>
    <message>
        <source>Project repository: the Tabrix-PC source tree</source>
        <translation>Репозиторий проекта: исходный код Tabrix-PC</translation>
    </message>
    <message>
        <source>Contact: through the project repository</source>
        <translation>Связь: через репозиторий проекта</translation>
    </message>
    <message>
        <source>Free software under the GNU GPL 3.0 or later</source>
        <translation>Свободное ПО: GNU GPL 3.0 или новее</translation>
    </message>
    <message>
        <source>Version 1.2</source>
        <translation>Версия 1.2</translation>
    </message>
    <message>
        <source>Filter:</source>
        <translation>Фильтр:</translation>
    </message>
    <message>
        <source>Read Me</source>
        <translation>Описание</translation>
    </message>
    <message>
        <source>Open the table &quot;%1&quot; first: the handheld&apos;s copy is compared with the open table and merged into it.</source>
        <extracomment>%1 is the name of the table the handheld&apos;s copy belongs to.</extracomment>
        <translation>Сначала откройте таблицу «%1»: копия с КПК сравнивается с открытой таблицей и объединяется с ней.</translation>
    </message>
    <message>
        <source>Use %1 for Other Tables</source>
        <extracomment>A code page&apos;s menu item; %1 is the page&apos;s name, e.g. &quot;Windows-1251 (Cyrillic)&quot;.</extracomment>
        <translation>Использовать %1 для других таблиц</translation>
    </message>
    <message>
        <source>Showing %1 of %2 records</source>
        <translation>Показано записей: %1 из %2</translation>
    </message>
    <message>
        <source>A filter hides %1 of %2 records.<byte value="xd"/>Export only the %3 records shown?</source>
        <extracomment>Asked before Export while a filter hides records: %1 records hidden, %2 all records, %3 the records shown. Keep the line break (CR). Yes: the records shown; No: every record.</extracomment>
        <translation>Фильтр скрывает записей: %1 из %2.<byte value="xd"/>Экспортировать только показанные записи (%3)?</translation>
    </message>
    <message>
        <source>A filter hides %1 of %2 records.<byte value="xd"/>Print only the %3 records shown?</source>
        <extracomment>Asked before Print while a filter hides records: %1 records hidden, %2 all records, %3 the records shown. Keep the line break (CR). Yes: the records shown; No: every record.</extracomment>
        <translation>Фильтр скрывает записей: %1 из %2.<byte value="xd"/>Печатать только показанные записи (%3)?</translation>
    </message>
    <message>
        <source>&amp;Yes</source>
        <translation>&amp;Да</translation>
    </message>
    <message>
        <source>&amp;No</source>
        <translation>&amp;Нет</translation>
    </message>
    <message>
        <source>&amp;OK</source>
        <translation>&amp;ОК</translation>
    </message>
    <message>
        <source>&amp;Cancel</source>
        <translation>О&amp;тмена</translation>
    </message>
    <message>
        <source>All fields</source>
        <translation>Все поля</translation>
    </message>
    <message>
        <source>Open Tabrix database</source>
        <translation>Открыть базу данных Tabrix</translation>
    </message>
    <message>
        <source>Tabrix database (*.pdb)|*.pdb|All Files (*.*)|*.*</source>
        <extracomment>File types: description|pattern|... Translate the descriptions only; keep every &quot;|&quot; and pattern.</extracomment>
        <translation>База данных Tabrix (*.pdb)|*.pdb|Все файлы (*.*)|*.*</translation>
    </message>
    <message>
        <source>Save Tabrix database</source>
        <translation>Сохранить базу данных Tabrix</translation>
    </message>
    <message>
        <source>Tabrix database (*.pdb)|*.pdb</source>
        <extracomment>File types: description|pattern|... Translate the descriptions only; keep every &quot;|&quot; and pattern.</extracomment>
        <translation>База данных Tabrix (*.pdb)|*.pdb</translation>
    </message>
    <message>
        <source>Cut Cell</source>
        <translation>Вырезать ячейку</translation>
    </message>
    <message>
        <source>DB Properties</source>
        <translation>Свойства БД</translation>
    </message>
    <message>
        <source>Cut</source>
        <translation>Вырезать</translation>
    </message>
    <message>
        <source>Paste</source>
        <translation>Вставить</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>Удалить</translation>
    </message>
    <message>
        <source>Fill Down</source>
        <translation>Заполнить вниз</translation>
    </message>
    <message>
        <source>Replace All</source>
        <translation>Заменить все</translation>
    </message>
    <message numerus="yes">
        <source>%n cells were changed.</source>
        <extracomment>The message after Replace All; %n is the number of cells changed.</extracomment>
        <translation>
            <numerusform>Изменена %Ln ячейка.</numerusform>
            <numerusform>Изменены %Ln ячейки.</numerusform>
            <numerusform>Изменено %Ln ячеек.</numerusform>
        </translation>
    </message>
    <message>
        <source>No cell of the records shown matches the search text.</source>
        <translation>Ни одна ячейка показанных записей не соответствует искомому тексту.</translation>
    </message>
    <message numerus="yes">
        <source>%n cells were changed, hidden records included.</source>
        <extracomment>Replace All while a filter hides records, with hidden records included.</extracomment>
        <translation>
            <numerusform>Изменена %Ln ячейка, включая скрытые записи.</numerusform>
            <numerusform>Изменены %Ln ячейки, включая скрытые записи.</numerusform>
            <numerusform>Изменено %Ln ячеек, включая скрытые записи.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n cells were changed in the records shown.</source>
        <extracomment>Replace All while a filter hides records, in the records shown only.</extracomment>
        <translation>
            <numerusform>Изменена %Ln ячейка в показанных записях.</numerusform>
            <numerusform>Изменены %Ln ячейки в показанных записях.</numerusform>
            <numerusform>Изменено %Ln ячеек в показанных записях.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n cells would have passed %1 characters and were cut to %1</source>
        <extracomment>A notice in the status line; %1 is the longest text a cell takes (1000).</extracomment>
        <translation>
            <numerusform>%Ln ячейка превысила бы %1 символов и обрезана до %1</numerusform>
            <numerusform>%Ln ячейки превысили бы %1 символов и обрезаны до %1</numerusform>
            <numerusform>%Ln ячеек превысили бы %1 символов и обрезаны до %1</numerusform>
        </translation>
    </message>
    <message>
        <source>Delete Row</source>
        <translation>Удалить строку</translation>
    </message>
    <message>
        <source>Move Row</source>
        <translation>Переместить строку</translation>
    </message>
    <message>
        <source>Move Column</source>
        <translation>Переместить столбец</translation>
    </message>
    <message>
        <source>Sort by</source>
        <translation>Сортировка</translation>
    </message>
    <message>
        <source>Sorting...</source>
        <translation>Сортировка...</translation>
    </message>
    <message>
        <source>Cell</source>
        <translation>Ячейка</translation>
    </message>
    <message>
        <source>Field</source>
        <translation>Поле</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>Имя</translation>
    </message>
    <message>
        <source>Width</source>
        <translation>Ширина</translation>
    </message>
    <message>
        <source>Find  String</source>
        <translation>Строка</translation>
    </message>
    <message>
        <source>in Field</source>
        <translation>в поле</translation>
    </message>
    <message>
        <source>Field must begin with String</source>
        <translation>Поле начинается со строки</translation>
    </message>
    <message>
        <source>&amp;Find Next</source>
        <translation>&amp;Найти</translation>
    </message>
    <message>
        <source>All Fields</source>
        <translation>Все поля</translation>
    </message>
    <message>
        <source>Find what:</source>
        <translation>Найти:</translation>
    </message>
    <message>
        <source>Replace with:</source>
        <translation>Заменить на:</translation>
    </message>
    <message>
        <source>Match case</source>
        <translation>С учётом регистра</translation>
    </message>
    <message>
        <source>Whole cell only</source>
        <translation>Только ячейка целиком</translation>
    </message>
    <message>
        <source>Look in</source>
        <translation>Где искать</translation>
    </message>
    <message>
        <source>The current field</source>
        <translation>Текущее поле</translation>
    </message>
    <message>
        <source>The selected block</source>
        <translation>Выделенный блок</translation>
    </message>
    <message>
        <source>Include &amp;hidden records</source>
        <translation>Включая &amp;скрытые записи</translation>
    </message>
    <message>
        <source>&amp;Replace</source>
        <translation>За&amp;менить</translation>
    </message>
    <message>
        <source>Replace &amp;All</source>
        <translation>Заменить &amp;все</translation>
    </message>
    <message>
        <source>Then by</source>
        <translation>Затем по</translation>
    </message>
    <message>
        <source>Text</source>
        <translation>Текст</translation>
    </message>
    <message>
        <source>Number</source>
        <translation>Число</translation>
    </message>
    <message>
        <source>Date</source>
        <translation>Дата</translation>
    </message>
    <message>
        <source>Ascending</source>
        <translation>По возрастанию</translation>
    </message>
    <message>
        <source>Descending</source>
        <translation>По убыванию</translation>
    </message>
    <message>
        <source>(none)</source>
        <translation>(нет)</translation>
    </message>
    <message>
        <source>Comma Separator (*.CSV)|*.CSV|Semicolon Separator (*.csv)|*.csv|Tab Separator (*.TXT)|*.TXT|CSV UTF-8 (RFC 4180)|*.csv|OpenDocument Spreadsheet (*.ods)|*.ods|Excel Workbook (*.xlsx)|*.xlsx|JSON (*.json)|*.json|JSON Lines (*.ndjson)|*.ndjson|SQLite Database (*.sqlite)|*.sqlite|</source>
        <extracomment>File types: description|pattern|... Translate the descriptions only; keep every &quot;|&quot; and pattern.</extracomment>
        <translation>Разделитель — запятая (*.CSV)|*.CSV|Разделитель — точка с запятой (*.csv)|*.csv|Разделитель — табуляция (*.TXT)|*.TXT|CSV UTF-8 (RFC 4180)|*.csv|Электронная таблица OpenDocument (*.ods)|*.ods|Книга Excel (*.xlsx)|*.xlsx|JSON (*.json)|*.json|JSON Lines (*.ndjson)|*.ndjson|База данных SQLite (*.sqlite)|*.sqlite|</translation>
    </message>
    <message>
        <source>Export database</source>
        <translation>Экспорт базы данных</translation>
    </message>
    <message>
        <source>Comma Separator (*.CSV)|*.CSV|Semicolon Separator (*.csv)|*.csv|Tab Separator (*.TXT)|*.TXT|Comma Separator (*.*)|*.*|CSV UTF-8 (RFC 4180)|*.csv|OpenDocument Spreadsheet (*.ods)|*.ods|Excel Workbook (*.xlsx)|*.xlsx|</source>
        <extracomment>File types: description|pattern|... Translate the descriptions only; keep every &quot;|&quot; and pattern.</extracomment>
        <translation>Разделитель — запятая (*.CSV)|*.CSV|Разделитель — точка с запятой (*.csv)|*.csv|Разделитель — табуляция (*.TXT)|*.TXT|Разделитель — запятая (*.*)|*.*|CSV UTF-8 (RFC 4180)|*.csv|Электронная таблица OpenDocument (*.ods)|*.ods|Книга Excel (*.xlsx)|*.xlsx|</translation>
    </message>
    <message>
        <source>Printing...</source>
        <translation>Печать...</translation>
    </message>
    <message>
        <source>Waiting for room in the print queue: page %1 of %2...</source>
        <extracomment>Printing&apos;s progress: page %1 of %2 pages.</extracomment>
        <translation>Ожидание места в очереди печати: страница %1 из %2...</translation>
    </message>
    <message>
        <source>Printing page %1 of %2...</source>
        <extracomment>Printing&apos;s progress: page %1 of %2 pages.</extracomment>
        <translation>Печать страницы %1 из %2...</translation>
    </message>
    <message>
        <source>Compare with</source>
        <translation>Сравнить с</translation>
    </message>
    <message>
        <source>Tabrix database (*.pdb)|*.pdb|All files (*.*)|*.*</source>
        <extracomment>File types: description|pattern|... Translate the descriptions only; keep every &quot;|&quot; and pattern.</extracomment>
        <translation>База данных Tabrix (*.pdb)|*.pdb|Все файлы (*.*)|*.*</translation>
    </message>
    <message>
        <source>Merge Handheld&apos;s Copy</source>
        <translation>Объединить с копией КПК</translation>
    </message>
    <message>
        <source>The records added on the desktop and on the handheld together pass the limit of %1 records (keeping the desktop&apos;s additions leaves %2, the handheld&apos;s %3).<byte value="xd"/>Nothing is merged. Remove records on one side first, or merge with tabrix merge --prefer mine|theirs.</source>
        <extracomment>Merge refused: %1 is the most records a table holds, %2 and %3 the records the desktop&apos;s and the handheld&apos;s additions leave. Keep the line break (CR); keep &quot;tabrix merge --prefer mine|theirs&quot;, a command.</extracomment>
        <translation>Записи, добавленные на компьютере и на КПК, вместе превышают предел в %1 записей (если сохранить добавленные на компьютере, останется %2, на КПК — %3).<byte value="xd"/>Ничего не объединено. Сначала удалите записи на одной из сторон или объедините командой tabrix merge --prefer mine|theirs.</translation>
    </message>
    <message>
        <source>The fields added on the desktop and on the handheld together pass the limit of %1 fields (keeping the desktop&apos;s additions leaves %2, the handheld&apos;s %3).<byte value="xd"/>Nothing is merged. Remove fields on one side first, or merge with tabrix merge --prefer mine|theirs.</source>
        <extracomment>Merge refused: %1 is the most fields a table holds, %2 and %3 the fields the desktop&apos;s and the handheld&apos;s additions leave. Keep the line break (CR); keep &quot;tabrix merge --prefer mine|theirs&quot;, a command.</extracomment>
        <translation>Поля, добавленные на компьютере и на КПК, вместе превышают предел в %1 полей (если сохранить добавленные на компьютере, останется %2, на КПК — %3).<byte value="xd"/>Ничего не объединено. Сначала удалите поля на одной из сторон или объедините командой tabrix merge --prefer mine|theirs.</translation>
    </message>
    <message>
        <source>The copy %1 is damaged: %2. Whatever it lacks would count as removed on the handheld.<byte value="xd"/><byte value="xd"/>Merge what it holds anyway?</source>
        <extracomment>%1 is the path of the handheld&apos;s copy, %2 what is damaged (in English, from the file&apos;s check). Keep the line break (CR).</extracomment>
        <translation>Копия %1 повреждена: %2. Всё, чего в ней нет, будет считаться удалённым на КПК.<byte value="xd"/><byte value="xd"/>Всё равно объединить то, что в ней есть?</translation>
    </message>
    <message>
        <source>Nothing is merged: %1.</source>
        <extracomment>%1 says why the merged table cannot be stored (in English).</extracomment>
        <translation>Ничего не объединено: %1.</translation>
    </message>
    <message>
        <source>Settle Conflict</source>
        <translation>Разрешить конфликт</translation>
    </message>
    <message>
        <source>Settle Conflicts</source>
        <translation>Разрешить конфликты</translation>
    </message>
    <message>
        <source>Finish Merge</source>
        <translation>Завершить объединение</translation>
    </message>
    <message>
        <source><byte value="xd"/><byte value="xd"/>Merge the newest copy that could be read anyway?</source>
        <translation><byte value="xd"/><byte value="xd"/>Всё равно объединить самую новую копию, которую удалось прочитать?</translation>
    </message>
    <message>
        <source>No copy of &quot;%1&quot; from the handheld was found in:%2</source>
        <extracomment>%1 is the table&apos;s name; %2 the folders looked in, each on a line of its own.</extracomment>
        <translation>Копия «%1» с КПК не найдена в папках:%2</translation>
    </message>
    <message>
        <source>The handheld&apos;s copy is older than the table last installed; nothing to merge.<byte value="xd"/>(%1)</source>
        <extracomment>%1 is the path of the handheld&apos;s copy. Keep the line break (CR).</extracomment>
        <translation>Копия на КПК старше последней установленной таблицы; объединять нечего.<byte value="xd"/>(%1)</translation>
    </message>
    <message>
        <source>%1.<byte value="xd"/>The database is not installed.</source>
        <extracomment>%1 says what went wrong. Keep the line break (CR).</extracomment>
        <translation>%1.<byte value="xd"/>База данных не установлена.</translation>
    </message>
    <message>
        <source> (Tabrix-PC&apos;s HotSync)</source>
        <translation> (HotSync программы Tabrix-PC)</translation>
    </message>
    <message>
        <source>Comparison</source>
        <translation>Сравнение</translation>
    </message>
    <message>
        <source>&amp;Previous</source>
        <translation>&amp;Назад</translation>
    </message>
    <message>
        <source>Previous difference (Shift+F7)</source>
        <translation>Предыдущее различие (Shift+F7)</translation>
    </message>
    <message>
        <source>&amp;Next</source>
        <translation>&amp;Далее</translation>
    </message>
    <message>
        <source>Next difference (F7)</source>
        <translation>Следующее различие (F7)</translation>
    </message>
    <message>
        <source>&amp;Desktop&apos;s</source>
        <translation>&amp;Компьютер</translation>
    </message>
    <message>
        <source>Keep the desktop&apos;s text of this conflict</source>
        <translation>Оставить в этом конфликте текст с компьютера</translation>
    </message>
    <message>
        <source>Handhe&amp;ld&apos;s</source>
        <translation>К&amp;ПК</translation>
    </message>
    <message>
        <source>Take the handheld&apos;s text of this conflict</source>
        <translation>Взять в этом конфликте текст с КПК</translation>
    </message>
    <message>
        <source>All desktop&apos;s</source>
        <translation>Всё с компьютера</translation>
    </message>
    <message>
        <source>Keep the desktop&apos;s text of every open conflict</source>
        <translation>Оставить во всех открытых конфликтах текст с компьютера</translation>
    </message>
    <message>
        <source>All handheld&apos;s</source>
        <translation>Всё с КПК</translation>
    </message>
    <message>
        <source>Take the handheld&apos;s text of every open conflict</source>
        <translation>Взять во всех открытых конфликтах текст с КПК</translation>
    </message>
    <message>
        <source>Close the comparison</source>
        <translation>Закрыть сравнение</translation>
    </message>
    <message>
        <source>Comparison with </source>
        <translation>Сравнение с </translation>
    </message>
    <message>
        <source>Merge of the handheld&apos;s copy</source>
        <translation>Объединение с копией КПК</translation>
    </message>
    <message>
        <source>removed</source>
        <translation>удалено</translation>
    </message>
    <message>
        <source>more records than a table holds: </source>
        <translation>записей больше, чем вмещает таблица: </translation>
    </message>
    <message>
        <source>more fields than a table holds: </source>
        <translation>полей больше, чем вмещает таблица: </translation>
    </message>
    <message>
        <source>field name: </source>
        <translation>имя поля: </translation>
    </message>
    <message>
        <source>width: </source>
        <translation>ширина: </translation>
    </message>
    <message>
        <source>  [desktop&apos;s]</source>
        <translation>  [с компьютера]</translation>
    </message>
    <message>
        <source>  [handheld&apos;s]</source>
        <translation>  [с КПК]</translation>
    </message>
    <message>
        <source>The tables are equal.</source>
        <translation>Таблицы совпадают.</translation>
    </message>
    <message>
        <source>Records only here: %1, only in the other: %2, changed: %3. Field differences: %4.</source>
        <translation>Записи только здесь: %1, только в другой: %2, изменены: %3. Различия полей: %4.</translation>
    </message>
    <message>
        <source>%1 of %2 conflicts open</source>
        <translation>Открыто конфликтов: %1 из %2</translation>
    </message>
    <message>
        <source>Records changed on the handheld: %1. </source>
        <translation>Записей, изменённых на КПК: %1. </translation>
    </message>
    <message>
        <source>The merge was undone or records or fields moved since: settle what is left by editing the cells.</source>
        <translation>Объединение было отменено, или с тех пор записи или поля переместились: разрешите оставшееся, изменив ячейки.</translation>
    </message>
    <message>
        <source>No conflicts. The table is not saved yet.</source>
        <translation>Конфликтов нет. Таблица ещё не сохранена.</translation>
    </message>
    <message>
        <source>Each conflict shows the desktop&apos;s text until you choose. The table is not saved yet.</source>
        <translation>Пока вы не сделаете выбор, в каждом конфликте показан текст с компьютера. Таблица ещё не сохранена.</translation>
    </message>
    <message>
        <source>Fetched</source>
        <translation>Получено</translation>
    </message>
    <message>
        <source>Installed</source>
        <translation>Установлено</translation>
    </message>
    <message>
        <source>Skipped</source>
        <translation>Пропущено</translation>
    </message>
    <message>
        <source>Failed</source>
        <translation>Ошибка</translation>
    </message>
    <message>
        <source>Only a handheld of this user is synced and given the queued tables; empty: any user, nothing installed</source>
        <translation>Синхронизируется и получает таблицы из очереди только КПК этого пользователя; пусто — любой пользователь, ничего не устанавливается</translation>
    </message>
    <message>
        <source>&amp;Listen</source>
        <translation>&amp;Ожидать</translation>
    </message>
    <message>
        <source>C&amp;ompare</source>
        <translation>&amp;Сравнить</translation>
    </message>
    <message>
        <source>&amp;Merge</source>
        <translation>О&amp;бъединить</translation>
    </message>
    <message>
        <source>Clos&amp;e</source>
        <translation>&amp;Закрыть</translation>
    </message>
    <message>
        <source>Port</source>
        <translation>Порт</translation>
    </message>
    <message>
        <source>&amp;Address</source>
        <translation>&amp;Адрес</translation>
    </message>
    <message>
        <source>Handheld &amp;user</source>
        <translation>&amp;Пользователь КПК</translation>
    </message>
    <message>
        <source>Not listening.</source>
        <translation>Подключения не ожидаются.</translation>
    </message>
    <message>
        <source>Anyone on that network can connect while this window listens: HotSync has no password.</source>
        <translation>Пока это окно ожидает подключений, подключиться может любой в этой сети: у HotSync нет пароля.</translation>
    </message>
    <message>
        <source>A handheld connected.</source>
        <translation>КПК подключён.</translation>
    </message>
    <message>
        <source> of </source>
        <translation> из </translation>
    </message>
    <message>
        <source> � Compare / Merge</source>
        <translation> — Сравнить / Объединить</translation>
    </message>
    <message>
        <source>The sync is complete.</source>
        <translation>Синхронизация завершена.</translation>
    </message>
    <message>
        <source>The sync did not complete.</source>
        <translation>Синхронизация не завершена.</translation>
    </message>
    <message>
        <source>Properties</source>
        <translation>Свойства</translation>
    </message>
    <message>
        <source>DB Name</source>
        <translation>Имя БД</translation>
    </message>
    <message>
        <source>User</source>
        <translation>Владелец</translation>
    </message>
    <message>
        <source>Not available</source>
        <translation>Недоступно</translation>
    </message>
    <message>
        <source>Backup Database at Hotsync</source>
        <translation>Копия при HotSync</translation>
    </message>
    <message>
        <source>Please use 1 - %1 rows.</source>
        <extracomment>New Database: %1 is the most rows a table holds (50000).</extracomment>
        <translation>Число строк должно быть от 1 до %1.</translation>
    </message>
    <message>
        <source>Please use 1 - %1 columns.</source>
        <extracomment>New Database: %1 is the most columns a table holds (20).</extracomment>
        <translation>Число столбцов должно быть от 1 до %1.</translation>
    </message>
    <message>
        <source>New Database</source>
        <translation>Новая база данных</translation>
    </message>
    <message>
        <source>Database Setup</source>
        <translation>Параметры базы данных</translation>
    </message>
    <message>
        <source>Columns</source>
        <translation>Столбцы</translation>
    </message>
    <message>
        <source>Rows</source>
        <translation>Строки</translation>
    </message>
    <message>
        <source>&amp;Undo %1</source>
        <extracomment>Undo&apos;s menu item: %1 is the name of the step it takes back (&quot;Sort by&quot;, &quot;Paste&quot;).</extracomment>
        <translation>&amp;Отменить: %1</translation>
    </message>
    <message>
        <source>&amp;Redo %1</source>
        <extracomment>Redo&apos;s menu item: %1 is the name of the step it takes again (&quot;Sort by&quot;, &quot;Paste&quot;).</extracomment>
        <translation>&amp;Повторить: %1</translation>
    </message>
    <message>
        <source>Undo %1</source>
        <extracomment>Undo&apos;s hint: %1 is the name of the step it takes back.</extracomment>
        <translation>Отменить: %1</translation>
    </message>
    <message>
        <source>Redo %1</source>
        <extracomment>Redo&apos;s hint: %1 is the name of the step it takes again.</extracomment>
        <translation>Повторить: %1</translation>
    </message>
    <message>
        <source>Row %1 of %2   Col %3 of %4</source>
        <extracomment>The status line: the cursor&apos;s row of the records, then its column of the fields.</extracomment>
        <translation>Строка %1 из %2   Столбец %3 из %4</translation>
    </message>
    <message numerus="yes">
        <source>%n characters could not be stored and became ?</source>
        <extracomment>Typed or pasted characters the table&apos;s code page cannot hold became &quot;?&quot;.</extracomment>
        <translation>
            <numerusform>%Ln символ не удалось сохранить, он заменён на ?</numerusform>
            <numerusform>%Ln символа не удалось сохранить, они заменены на ?</numerusform>
            <numerusform>%Ln символов не удалось сохранить, они заменены на ?</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n pages printed.</source>
        <translation>
            <numerusform>Напечатана %Ln страница.</numerusform>
            <numerusform>Напечатаны %Ln страницы.</numerusform>
            <numerusform>Напечатано %Ln страниц.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n cells were longer than %1 bytes and were cut to %1 (the first in record %2, field %3)</source>
        <extracomment>Saving: %1 is the most bytes a cell of the file holds; %2 and %3 the record and field of the first cell cut.</extracomment>
        <translation>
            <numerusform>%Ln ячейка превышала %1 байт и обрезана до %1 (первая — запись %2, поле %3)</numerusform>
            <numerusform>%Ln ячейки превышали %1 байт и обрезаны до %1 (первая — запись %2, поле %3)</numerusform>
            <numerusform>%Ln ячеек превышали %1 байт и обрезаны до %1 (первая — запись %2, поле %3)</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n cells were longer than %1 bytes and were cut to %1 (the first in record %2, field %3) in the file written</source>
        <extracomment>Saving or installing: the same notice about the file just written.</extracomment>
        <translation>
            <numerusform>В записанном файле %Ln ячейка превышала %1 байт и обрезана до %1 (первая — запись %2, поле %3)</numerusform>
            <numerusform>В записанном файле %Ln ячейки превышали %1 байт и обрезаны до %1 (первая — запись %2, поле %3)</numerusform>
            <numerusform>В записанном файле %Ln ячеек превышали %1 байт и обрезаны до %1 (первая — запись %2, поле %3)</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n fields were longer than %1 characters and were cut to %1 (the first in record %2, field %3)</source>
        <extracomment>Import: %1 is the most characters a cell takes; %2 and %3 the record and field of the first cut.</extracomment>
        <translation>
            <numerusform>%Ln значение превышало %1 символов и обрезано до %1 (первое — запись %2, поле %3)</numerusform>
            <numerusform>%Ln значения превышали %1 символов и обрезаны до %1 (первое — запись %2, поле %3)</numerusform>
            <numerusform>%Ln значений превышали %1 символов и обрезаны до %1 (первое — запись %2, поле %3)</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n fields were longer than %1 characters and were cut to %1 (the first in the field names, field %2)</source>
        <extracomment>Import: %1 is the most characters a cell takes; %2 the field of the first cut, among the field names.</extracomment>
        <translation>
            <numerusform>%Ln значение превышало %1 символов и обрезано до %1 (первое — в именах полей, поле %2)</numerusform>
            <numerusform>%Ln значения превышали %1 символов и обрезаны до %1 (первое — в именах полей, поле %2)</numerusform>
            <numerusform>%Ln значений превышали %1 символов и обрезаны до %1 (первое — в именах полей, поле %2)</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n field names were longer than %1 characters and were cut to %1</source>
        <extracomment>Import: %1 is the most characters a field name takes.</extracomment>
        <translation>
            <numerusform>%Ln имя поля превышало %1 символов и обрезано до %1</numerusform>
            <numerusform>%Ln имени полей превышали %1 символов и обрезаны до %1</numerusform>
            <numerusform>%Ln имён полей превышали %1 символов и обрезаны до %1</numerusform>
        </translation>
    </message>
    <message>
        <source>Field %1: only here</source>
        <extracomment>A line of the differences: %1 is a field&apos;s name (in quotes).</extracomment>
        <translation>Поле %1: только здесь</translation>
    </message>
    <message>
        <source>Field %1: only in %2</source>
        <extracomment>A line of the differences: %1 is a field&apos;s name (in quotes), %2 the other file&apos;s name.</extracomment>
        <translation>Поле %1: только в %2</translation>
    </message>
    <message>
        <source>Field %1: %2 in %3</source>
        <extracomment>A line of the differences: the field %1 here is named %2 in the file %3.</extracomment>
        <translation>Поле %1: %2 в %3</translation>
    </message>
    <message>
        <source>Field %1: width %2 here, %3 in %4</source>
        <extracomment>A line of the differences: the field %1 has the width %2 here, %3 in the file %4.</extracomment>
        <translation>Поле %1: ширина %2 здесь, %3 в %4</translation>
    </message>
    <message>
        <source>Field %1: column %2 here, %3 in %4</source>
        <extracomment>A line of the differences: the field %1 is the column %2 here, %3 in the file %4.</extracomment>
        <translation>Поле %1: столбец %2 здесь, %3 в %4</translation>
    </message>
    <message>
        <source>%1: only here</source>
        <extracomment>A line of the differences: %1 is a record&apos;s number.</extracomment>
        <translation>%1: только здесь</translation>
    </message>
    <message>
        <source>before %1: only in %2 (%3) %4</source>
        <extracomment>A line of the differences: a record before the record %1 here is only in the file %2, as its record %3; %4 its first cells.</extracomment>
        <translation>перед %1: только в %2 (%3) %4</translation>
    </message>
    <message>
        <source>%1 %2: %3 here, %4 in %5</source>
        <extracomment>A line of the differences: record %1, field %2: the cell is %3 here, %4 in the file %5.</extracomment>
        <translation>%1 %2: %3 здесь, %4 в %5</translation>
    </message>
    <message>
        <source>%1: moved, %2 in %3</source>
        <extracomment>A line of the differences: the record %1 here is the record %2 in the file %3.</extracomment>
        <translation>%1: перемещена, %2 в %3</translation>
    </message>
    <message numerus="yes">
        <source>%n differences</source>
        <extracomment>The comparison&apos;s status: the number of differences.</extracomment>
        <translation>
            <numerusform>%Ln различие</numerusform>
            <numerusform>%Ln различия</numerusform>
            <numerusform>%Ln различий</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>, %n skipped in hidden records</source>
        <extracomment>Follows the comparison&apos;s status: differences in records a filter hides were skipped.</extracomment>
        <translation>
            <numerusform>, %Ln пропущено в скрытых записях</numerusform>
            <numerusform>, %Ln пропущены в скрытых записях</numerusform>
            <numerusform>, %Ln пропущено в скрытых записях</numerusform>
        </translation>
    </message>
    <message>
        <source>J-Pilot installs it at the next sync. To install it with pilot-xfer instead, run:
%1</source>
        <extracomment>The details of Install&apos;s message: %1 is a command line, after a line break.</extracomment>
        <translation>J-Pilot установит её при следующей синхронизации. Чтобы установить её с помощью pilot-xfer, выполните:
%1</translation>
    </message>
    <message>
        <source>Tabrix-PC&apos;s HotSync installs it at the next sync of %1 (File &gt; HotSync... or tabrix hotsync --user).</source>
        <extracomment>The details of Install&apos;s message: %1 is the handheld user&apos;s name; keep &quot;tabrix hotsync --user&quot;, a command.</extracomment>
        <translation>HotSync программы Tabrix-PC установит её при следующей синхронизации пользователя %1 («Файл &gt; HotSync...» или tabrix hotsync --user).</translation>
    </message>
    <message>
        <source>changed %1</source>
        <extracomment>A conflict&apos;s line: %1 lists the cells one side changed, as field &quot;before&quot; -&gt; &quot;after&quot;.</extracomment>
        <translation>изменено %1</translation>
    </message>
    <message>
        <source>%1desktop: %2; handheld: %3</source>
        <extracomment>A conflict&apos;s line when one side removed a record the other changed: %1 is where (the record&apos;s number and a blank, or nothing), %2 what the desktop did, %3 the handheld.</extracomment>
        <translation>%1компьютер: %2; КПК: %3</translation>
    </message>
    <message>
        <source>%1%2desktop %3, handheld %4</source>
        <extracomment>A conflict&apos;s line: %1 is where (the record&apos;s number and field with a blank after each, or nothing), %2 what differs (&quot;field name: &quot;, &quot;width: &quot;, or nothing), %3 the desktop&apos;s text, %4 the handheld&apos;s.</extracomment>
        <translation>%1%2компьютер %3, КПК %4</translation>
    </message>
    <message>
        <source>Not listening: %1</source>
        <extracomment>%1 says why (in English, from the system).</extracomment>
        <translation>Подключения не ожидаются: %1</translation>
    </message>
    <message>
        <source>Listening on %1 port %2.</source>
        <extracomment>%1 is the network address, %2 the port number.</extracomment>
        <translation>Ожидание подключений на %1, порт %2.</translation>
    </message>
    <message>
        <source>Handheld user: %1</source>
        <translation>Пользователь КПК: %1</translation>
    </message>
    <message>
        <source>The sync stopped: %1</source>
        <extracomment>%1 says why (in English).</extracomment>
        <translation>Синхронизация прервана: %1</translation>
    </message>
    <message>
        <source>Unable to write to %1.</source>
        <extracomment>%1 is the path of the settings file.</extracomment>
        <translation>Не удаётся записать файл %1.</translation>
    </message>
    <message numerus="yes">
        <source>The text has %n fields, but from the current field on the table has only %1: </source>
        <extracomment>A paste refused, the first part of the message: %n fields the text has, %1 the fields the table has from the cursor&apos;s on. The next part follows after a blank.</extracomment>
        <translation>
            <numerusform>В тексте %Ln поле, а в таблице начиная с текущего поля их только %1: </numerusform>
            <numerusform>В тексте %Ln поля, а в таблице начиная с текущего поля их только %1: </numerusform>
            <numerusform>В тексте %Ln полей, а в таблице начиная с текущего поля их только %1: </numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n fields would be lost. Nothing was pasted.</source>
        <extracomment>A paste refused, the last part of the message: the fields the table has no room for.</extracomment>
        <translation>
            <numerusform>%Ln поле было бы потеряно. Ничего не вставлено.</numerusform>
            <numerusform>%Ln поля были бы потеряны. Ничего не вставлено.</numerusform>
            <numerusform>%Ln полей были бы потеряны. Ничего не вставлено.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>The text has %n lines, but from the current record on only </source>
        <extracomment>A paste refused, the first part of the message: %n lines the text has. The next part (how many records fit) follows directly.</extracomment>
        <translation>
            <numerusform>В тексте %Ln строка, но начиная с текущей записи поместится только </numerusform>
            <numerusform>В тексте %Ln строки, но начиная с текущей записи поместится только </numerusform>
            <numerusform>В тексте %Ln строк, но начиная с текущей записи поместится только </numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n records fit (at most %1): </source>
        <extracomment>A paste refused, the middle part: %n records fit from the cursor&apos;s on, %1 the most records a table holds. The last part follows directly.</extracomment>
        <translation>
            <numerusform>%Ln запись (не более %1): </numerusform>
            <numerusform>%Ln записи (не более %1): </numerusform>
            <numerusform>%Ln записей (не более %1): </numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n lines would be lost. Nothing was pasted.</source>
        <extracomment>A paste refused, the last part: the lines the table has no room for.</extracomment>
        <translation>
            <numerusform>%Ln строка была бы потеряна. Ничего не вставлено.</numerusform>
            <numerusform>%Ln строки были бы потеряны. Ничего не вставлено.</numerusform>
            <numerusform>%Ln строк были бы потеряны. Ничего не вставлено.</numerusform>
        </translation>
    </message>
    <message>
        <source>Typing</source>
        <translation>Ввод</translation>
    </message>
    <message>
        <source>Column Width</source>
        <translation>Ширина столбца</translation>
    </message>
</context>
</TS>
