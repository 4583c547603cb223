<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="ja_JP">
<context>
    <name>tabrix</name>
    <message>
        <source>&amp;File</source>
        <translation>ファイル(&amp;F)</translation>
    </message>
    <message>
        <source>&amp;Edit</source>
        <translation>編集(&amp;E)</translation>
    </message>
    <message>
        <source>&amp;Tools</source>
        <translation>ツール(&amp;T)</translation>
    </message>
    <message>
        <source>&amp;Help</source>
        <translation>ヘルプ(&amp;H)</translation>
    </message>
    <message>
        <source>Text &amp;Encoding</source>
        <translation>文字コード(&amp;E)</translation>
    </message>
    <message>
        <source>Use for Other Tables</source>
        <translation>他のテーブルにも使用</translation>
    </message>
    <message>
        <source>&amp;New...</source>
        <translation>新規作成(&amp;N)...</translation>
    </message>
    <message>
        <source>&amp;Open...</source>
        <translation>開く(&amp;O)...</translation>
    </message>
    <message>
        <source>&amp;Close</source>
        <translation>閉じる(&amp;C)</translation>
    </message>
    <message>
        <source>S&amp;ave</source>
        <translation>保存(&amp;A)</translation>
    </message>
    <message>
        <source>Save as...</source>
        <translation>名前を付けて保存...</translation>
    </message>
    <message>
        <source>&amp;Install</source>
        <translation>インストール(&amp;I)</translation>
    </message>
    <message>
        <source>HotS&amp;ync...</source>
        <translation>HotSync(&amp;Y)...</translation>
    </message>
    <message>
        <source>Compare &amp;with...</source>
        <translation>比較(&amp;W)...</translation>
    </message>
    <message>
        <source>Merge &amp;Handheld&apos;s Copy</source>
        <translation>ハンドヘルドのコピーを統合(&amp;H)</translation>
    </message>
    <message>
        <source>Next &amp;Difference</source>
        <translation>次の相違点(&amp;D)</translation>
    </message>
    <message>
        <source>Pre&amp;vious Difference</source>
        <translation>前の相違点(&amp;V)</translation>
    </message>
    <message>
        <source>C&amp;lose Comparison</source>
        <translation>比較を閉じる(&amp;L)</translation>
    </message>
    <message>
        <source>I&amp;mport...</source>
        <translation>インポート(&amp;M)...</translation>
    </message>
    <message>
        <source>&amp;Export...</source>
        <translation>エクスポート(&amp;E)...</translation>
    </message>
    <message>
        <source>&amp;Print</source>
        <translation>印刷(&amp;P)</translation>
    </message>
    <message>
        <source>E&amp;xit</source>
        <translation>終了(&amp;X)</translation>
    </message>
    <message>
        <source>Undo</source>
        <translation>元に戻す</translation>
    </message>
    <message>
        <source>Redo</source>
        <translation>やり直し</translation>
    </message>
    <message>
        <source>&amp;Undo</source>
        <translation>元に戻す(&amp;U)</translation>
    </message>
    <message>
        <source>&amp;Redo</source>
        <translation>やり直し(&amp;R)</translation>
    </message>
    <message>
        <source>Fi&amp;eld</source>
        <translation>フィールド(&amp;E)</translation>
    </message>
    <message>
        <source>&amp;DB Properties</source>
        <translation>DB のプロパティ(&amp;D)</translation>
    </message>
    <message>
        <source>Cu&amp;t Cell</source>
        <translation>セルの切り取り(&amp;T)</translation>
    </message>
    <message>
        <source>&amp;Copy Cell</source>
        <translation>セルのコピー(&amp;C)</translation>
    </message>
    <message>
        <source>&amp;Paste Cell</source>
        <translation>セルの貼り付け(&amp;P)</translation>
    </message>
    <message>
        <source>Cut &amp;Block</source>
        <translation>ブロックの切り取り(&amp;B)</translation>
    </message>
    <message>
        <source>C&amp;opy Block</source>
        <translation>ブロックのコピー(&amp;O)</translation>
    </message>
    <message>
        <source>P&amp;aste Block</source>
        <translation>ブロックの貼り付け(&amp;A)</translation>
    </message>
    <message>
        <source>&amp;Select All</source>
        <translation>すべて選択(&amp;S)</translation>
    </message>
    <message>
        <source>&amp;Fill Down</source>
        <translation>下方向へコピー(&amp;F)</translation>
    </message>
    <message>
        <source>Rep&amp;lace...</source>
        <translation>置換(&amp;L)...</translation>
    </message>
    <message>
        <source>&amp;Find</source>
        <translation>検索(&amp;F)</translation>
    </message>
    <message>
        <source>Fi&amp;lter</source>
        <translation>フィルター(&amp;L)</translation>
    </message>
    <message>
        <source>Sort &amp;normal</source>
        <translation>昇順で並べ替え(&amp;N)</translation>
    </message>
    <message>
        <source>Sort &amp;reverse</source>
        <translation>降順で並べ替え(&amp;R)</translation>
    </message>
    <message>
        <source>Sort &amp;by...</source>
        <translation>並べ替えの条件(&amp;B)...</translation>
    </message>
    <message>
        <source>&amp;Append Row</source>
        <translation>行の追加(&amp;A)</translation>
    </message>
    <message>
        <source>&amp;Insert Row</source>
        <translation>行の挿入(&amp;I)</translation>
    </message>
    <message>
        <source>&amp;Delete Row</source>
        <translation>行の削除(&amp;D)</translation>
    </message>
    <message>
        <source>A&amp;ppend Column</source>
        <translation>列の追加(&amp;P)</translation>
    </message>
    <message>
        <source>I&amp;nsert Column</source>
        <translation>列の挿入(&amp;C)</translation>
    </message>
    <message>
        <source>Dele&amp;te Column</source>
        <translation>列の削除(&amp;T)</translation>
    </message>
    <message>
        <source>&amp;Read me...</source>
        <translation>Read me(&amp;R)...</translation>
    </message>
    <message>
        <source>&amp;About...</source>
        <translation>バージョン情報(&amp;A)...</translation>
    </message>
    <message>
        <source>Cu&amp;t  Cell</source>
        <translation>セルの切り取り(&amp;T)</translation>
    </message>
    <message>
        <source>&amp;Edit Field</source>
        <translation>フィールドの編集(&amp;E)</translation>
    </message>
    <message>
        <source>New</source>
        <translation>新規作成</translation>
    </message>
    <message>
        <source>Open</source>
        <translation>開く</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>保存</translation>
    </message>
    <message>
        <source>Install Database for Hotsync</source>
        <translation>HotSync 用にデータベースをインストール</translation>
    </message>
    <message>
        <source>Print</source>
        <translation>印刷</translation>
    </message>
    <message>
        <source>Import</source>
        <translation>インポート</translation>
    </message>
    <message>
        <source>Export</source>
        <translation>エクスポート</translation>
    </message>
    <message>
        <source> Cut Cell</source>
        <translation>セルの切り取り</translation>
    </message>
    <message>
        <source>Copy Cell</source>
        <translation>セルのコピー</translation>
    </message>
    <message>
        <source>Paste Cell</source>
        <translation>セルの貼り付け</translation>
    </message>
    <message>
        <source>Edit Cell</source>
        <translation>セルの編集</translation>
    </message>
    <message>
        <source>Find</source>
        <translation>検索</translation>
    </message>
    <message>
        <source>Sort normal</source>
        <translation>昇順で並べ替え</translation>
    </message>
    <message>
        <source>Sort reverse</source>
        <translation>降順で並べ替え</translation>
    </message>
    <message>
        <source>Append Row</source>
        <translation>行の追加</translation>
    </message>
    <message>
        <source>Insert Row</source>
        <translation>行の挿入</translation>
    </message>
    <message>
        <source>DeleteRow</source>
        <translation>行の削除</translation>
    </message>
    <message>
        <source>Append Column</source>
        <translation>列の追加</translation>
    </message>
    <message>
        <source>Delete Column</source>
        <translation>列の削除</translation>
    </message>
    <message>
        <source>Insert Column</source>
        <translation>列の挿入</translation>
    </message>
    <message>
        <source>Read me!</source>
        <translation>Read me</translation>
    </message>
    <message>
        <source>Error</source>
        <translation>エラー</translation>
    </message>
    <message>
        <source>Information</source>
        <translation>情報</translation>
    </message>
    <message>
        <source>Warning</source>
        <translation>警告</translation>
    </message>
    <message>
        <source>Confirm</source>
        <translation>確認</translation>
    </message>
    <message>
        <source>Save Error</source>
        <translation>保存エラー</translation>
    </message>
    <message>
        <source>Find error</source>
        <translation>検索エラー</translation>
    </message>
    <message>
        <source>Replace</source>
        <translation>置換</translation>
    </message>
    <message>
        <source>There was an error opening the file. This may caused by an invalid filename or path, or the file may be in use by another application.</source>
        <extracomment>&quot;This may caused by&quot; means &quot;This may be caused by&quot;; translate the meaning.</extracomment>
        <translation>ファイルを開くときにエラーが発生しました。ファイル名またはパスが無効であるか、ファイルが他のアプリケーションで使用中の可能性があります。</translation>
    </message>
    <message>
        <source>There was an error in saving the file. This may be caused by an invalid filename or a full or write protected disk.</source>
        <translation>ファイルの保存中にエラーが発生しました。ファイル名が無効であるか、ディスクがいっぱいか書き込み禁止になっている可能性があります。</translation>
    </message>
    <message>
        <source>Read Error.</source>
        <translation>読み込みエラー。</translation>
    </message>
    <message>
        <source>You can�t have more than 50000 records</source>
        <extracomment>The byte 0xB4 after &quot;can&quot; (a replacement character here) is the apostrophe of &quot;can&apos;t&quot;.</extracomment>
        <translation>50000 件を超えるレコードは作成できません</translation>
    </message>
    <message>
        <source>You can�t have more than 20 columns in Tabrix!</source>
        <extracomment>The byte 0xB4 after &quot;can&quot; is the apostrophe of &quot;can&apos;t&quot;.</extracomment>
        <translation>Tabrix では 20 列を超える列は作成できません。</translation>
    </message>
    <message>
        <source>You can�t have more than 20 columns in Tabrix</source>
        <extracomment>The byte 0xB4 after &quot;can&quot; is the apostrophe of &quot;can&apos;t&quot;.</extracomment>
        <translation>Tabrix では 20 列を超える列は作成できません</translation>
    </message>
    <message>
        <source>You can�t delete the first row!</source>
        <extracomment>The byte 0xB4 after &quot;can&quot; is the apostrophe of &quot;can&apos;t&quot;.</extracomment>
        <translation>最初の行は削除できません。</translation>
    </message>
    <message>
        <source>You can�t delete the first column!</source>
        <extracomment>The byte 0xB4 after &quot;can&quot; is the apostrophe of &quot;can&apos;t&quot;.</extracomment>
        <translation>最初の列は削除できません。</translation>
    </message>
    <message>
        <source>Do you really want to delete the selected row?</source>
        <translation>選択した行を削除しますか?</translation>
    </message>
    <message>
        <source>Do you really want to delete the selected column?</source>
        <translation>選択した列を削除しますか?</translation>
    </message>
    <message>
        <source>Please use 1 - 20 characters for the field name.</source>
        <translation>フィールド名は 1～20 文字にしてください。</translation>
    </message>
    <message>
        <source>The column width must be between 1 and 160.</source>
        <translation>列の幅は 1～160 の範囲で指定してください。</translation>
    </message>
    <message>
        <source>Please use a numerical value.</source>
        <translation>数値を入力してください。</translation>
    </message>
    <message>
        <source>Please use 1 - 31 characters for the database name.</source>
        <translation>データベース名は 1～31 文字にしてください。</translation>
    </message>
    <message>
        <source>Please use 1 - 32 characters for the database name.</source>
        <translation>データベース名は 1～32 文字にしてください。</translation>
    </message>
    <message>
        <source>Search text not found.</source>
        <translation>検索する文字列が見つかりません。</translation>
    </message>
    <message>
        <source>The file reads as standard CSV: choose &quot;CSV UTF-8 (RFC 4180)&quot; as the file type in the Import dialog to import it.</source>
        <translation>このファイルは標準の CSV として読み込めます。インポートするには、インポート ダイアログでファイルの種類に「CSV UTF-8 (RFC 4180)」を選択してください。</translation>
    </message>
    <message>
        <source>No cell matches the search text.</source>
        <translation>検索する文字列に一致するセルはありません。</translation>
    </message>
    <message>
        <source>You have not saved the changes to this file and you will lose the changes if you close this file.<byte value="xd"/>Are sure that you want to close this file?</source>
        <extracomment>&quot;Are sure that you want&quot; means &quot;Are you sure that you want&quot;. Keep the line break (CR).</extracomment>
        <translation>このファイルへの変更は保存されていません。ファイルを閉じると変更は失われます。<byte value="xd"/>このファイルを閉じてもよろしいですか?</translation>
    </message>
    <message>
        <source>The Database is saved and ready for Hotsync.</source>
        <translation>データベースは保存され、HotSync の準備ができました。</translation>
    </message>
    <message>
        <source>The Database is ready for Hotsync.</source>
        <translation>データベースは HotSync の準備ができました。</translation>
    </message>
    <message>
        <source>No handheld user is chosen for installing.<byte value="xd"/>Please choose one under Edit &gt; DB Properties.</source>
        <translation>インストール先のハンドヘルド ユーザーが選択されていません。<byte value="xd"/>[編集] &gt; [DB のプロパティ] で選択してください。</translation>
    </message>
    <message>
        <source>The PalmPilot Desktop software is not correctly installed.<byte value="xd"/>Nevertheless you can use Tabrix-PC without problems.</source>
        <translation>PalmPilot Desktop ソフトウェアが正しくインストールされていません。<byte value="xd"/>ただし、Tabrix-PC は問題なく使用できます。</translation>
    </message>
    <message>
        <source>The handheld&apos;s copy is older than the table last installed; nothing to merge.</source>
        <translation>ハンドヘルドのコピーは最後にインストールしたテーブルより古いため、統合するものはありません。</translation>
    </message>
    <message>
        <source>The printing system does not respond.<byte value="xd"/>Please try again when it is running.</source>
        <translation>印刷システムが応答しません。<byte value="xd"/>印刷システムの起動後にもう一度お試しください。</translation>
    </message>
    <message>
        <source>Printing was cancelled.</source>
        <translation>印刷は取り消されました。</translation>
    </message>
    <message>
        <source>Table</source>
        <translation>テーブル</translation>
    </message>
    <message>
        <source>The records of the open table, one a row, and its fields, one a column. Type to edit a cell; F6 moves to the filter bar or the comparison.</source>
        <translation>開いているテーブルのレコード (1 行に 1 件) とフィールド (1 列に 1 つ) です。入力するとセルを編集できます。F6 キーでフィルター バーまたは比較に移動します。</translation>
    </message>
    <message>
        <source>Filter in field</source>
        <translation>フィルターするフィールド</translation>
    </message>
    <message>
        <source>Clear the filter</source>
        <translation>フィルターを解除</translation>
    </message>
    <message>
        <source>Sort level %1: compare as</source>
        <translation>並べ替えレベル %1: 比較方法</translation>
    </message>
    <message>
        <source>Sort level %1: order</source>
        <translation>並べ替えレベル %1: 順序</translation>
    </message>
    <message>
        <source>Differences</source>
        <translation>相違点</translation>
    </message>
    <message>
        <source>Conflicts</source>
        <translation>競合</translation>
    </message>
    <message>
        <source>Progress of the HotSync</source>
        <translation>HotSync の進行状況</translation>
    </message>
    <message>
        <source>Tables of the last HotSync</source>
        <translation>前回の HotSync のテーブル</translation>
    </message>
    <message>
        <source>A handheld showing a table</source>
        <translation>テーブルを表示しているハンドヘルド</translation>
    </message>
    <message>
        <source>Status line</source>
        <translation>ステータス行</translation>
    </message>
    <message>
        <source>About</source>
        <translation>バージョン情報</translation>
    </message>
    <message>
        <source>Tabrix-PC developers</source>
        <translation>Tabrix-PC 開発者</translation>
    </message>
    <message>
        <source>Project repository: the Tabrix-PC source tree</source>
        <translation>プロジェクトのリポジトリ: Tabrix-PC のソース ツリー</translation>
    </message>
    <message>
        <source>Contact: through the project repository</source>
        <translation>連絡先: プロジェクトのリポジトリから</translation>
    </message>
    <message>
        <source>Free software under the GNU GPL 3.0 or later</source>
        <translation>GNU GPL 3.0 以降のフリー ソフトウェア</translation>
    </message>
    <message>
        <source>Version 1.2</source>
        <translation>バージョン 1.2</translation>
    </message>
    <message>
        <source>Filter:</source>
        <translation>フィルター:</translation>
    </message>
    <message>
        <source>Read Me</source>
        <translation>Read Me</translation>
    </message>
    <message>
        <source>Open the table &quot;%1&quot; first: the handheld&apos;s copy is compared with the open table and merged into it.</source>
        <extracomment>%1 is the name of the table the handheld&apos;s copy belongs to.</extracomment>
        <translation>先にテーブル「%1」を開いてください。ハンドヘルドのコピーは開いているテーブルと比較され、そのテーブルに統合されます。</translation>
    </message>
    <message>
        <source>Use %1 for Other Tables</source>
        <extracomment>A code page&apos;s menu item; %1 is the page&apos;s name, e.g. &quot;Windows-1251 (Cyrillic)&quot;.</extracomment>
        <translation>他のテーブルにも %1 を使用</translation>
    </message>
    <message>
        <source>Showing %1 of %2 records</source>
        <translation>%2 件中 %1 件のレコードを表示</translation>
    </message>
    <message>
        <source>A filter hides %1 of %2 records.<byte value="xd"/>Export only the %3 records shown?</source>
        <extracomment>Asked before Export while a filter hides records: %1 records hidden, %2 all records, %3 the records shown. Keep the line break (CR). Yes: the records shown; No: every record.</extracomment>
        <translation>フィルターにより %2 件中 %1 件のレコードが非表示になっています。<byte value="xd"/>表示されている %3 件のレコードだけをエクスポートしますか?</translation>
    </message>
    <message>
        <source>A filter hides %1 of %2 records.<byte value="xd"/>Print only the %3 records shown?</source>
        <extracomment>Asked before Print while a filter hides records: %1 records hidden, %2 all records, %3 the records shown. Keep the line break (CR). Yes: the records shown; No: every record.</extracomment>
        <translation>フィルターにより %2 件中 %1 件のレコードが非表示になっています。<byte value="xd"/>表示されている %3 件のレコードだけを印刷しますか?</translation>
    </message>
    <message>
        <source>&amp;Yes</source>
        <translation>はい(&amp;Y)</translation>
    </message>
    <message>
        <source>&amp;No</source>
        <translation>いいえ(&amp;N)</translation>
    </message>
    <message>
        <source>&amp;OK</source>
        <translation>OK(&amp;O)</translation>
    </message>
    <message>
        <source>&amp;Cancel</source>
        <translation>取消(&amp;C)</translation>
    </message>
    <message>
        <source>All fields</source>
        <translation>すべてのフィールド</translation>
    </message>
    <message>
        <source>Open Tabrix database</source>
        <translation>Tabrix データベースを開く</translation>
    </message>
    <message>
        <source>Tabrix database (*.pdb)|*.pdb|All Files (*.*)|*.*</source>
        <extracomment>File types: description|pattern|... Translate the descriptions only; keep every &quot;|&quot; and pattern.</extracomment>
        <translation>Tabrix データベース (*.pdb)|*.pdb|すべてのファイル (*.*)|*.*</translation>
    </message>
    <message>
        <source>Save Tabrix database</source>
        <translation>Tabrix データベースの保存</translation>
    </message>
    <message>
        <source>Tabrix database (*.pdb)|*.pdb</source>
        <extracomment>File types: description|pattern|... Translate the descriptions only; keep every &quot;|&quot; and pattern.</extracomment>
        <translation>Tabrix データベース (*.pdb)|*.pdb</translation>
    </message>
    <message>
        <source>Cut Cell</source>
        <translation>セルの切り取り</translation>
    </message>
    <message>
        <source>DB Properties</source>
        <translation>DB のプロパティ</translation>
    </message>
    <message>
        <source>Cut</source>
        <translation>切り取り</translation>
    </message>
    <message>
        <source>Paste</source>
        <translation>貼り付け</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>削除</translation>
    </message>
    <message>
        <source>Fill Down</source>
        <translation>下方向へコピー</translation>
    </message>
    <message>
        <source>Replace All</source>
        <translation>すべて置換</translation>
    </message>
    <message numerus="yes">
        <source>%n cells were changed.</source>
        <extracomment>The message after Replace All; %n is the number of cells changed.</extracomment>
        <translation>
            <numerusform>%Ln 個のセルを変更しました。</numerusform>
        </translation>
    </message>
    <message>
        <source>No cell of the records shown matches the search text.</source>
        <translation>表示されているレコードには、検索する文字列に一致するセルはありません。</translation>
    </message>
    <message numerus="yes">
        <source>%n cells were changed, hidden records included.</source>
        <extracomment>Replace All while a filter hides records, with hidden records included.</extracomment>
        <translation>
            <numerusform>非表示のレコードを含め、%Ln 個のセルを変更しました。</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n cells were changed in the records shown.</source>
        <extracomment>Replace All while a filter hides records, in the records shown only.</extracomment>
        <translation>
            <numerusform>表示されているレコードで %Ln 個のセルを変更しました。</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n cells would have passed %1 characters and were cut to %1</source>
        <extracomment>A notice in the status line; %1 is the longest text a cell takes (1000).</extracomment>
        <translation>
            <numerusform>%Ln 個のセルが %1 文字を超えるため、%1 文字に切り詰めました</numerusform>
        </translation>
    </message>
    <message>
        <source>Delete Row</source>
        <translation>行の削除</translation>
    </message>
    <message>
        <source>Move Row</source>
        <translation>行の移動</translation>
    </message>
    <message>
        <source>Move Column</source>
        <translation>列の移動</translation>
    </message>
    <message>
        <source>Sort by</source>
        <translation>並べ替え</translation>
    </message>
    <message>
        <source>Sorting...</source>
        <translation>並べ替えています...</translation>
    </message>
    <message>
        <source>Cell</source>
        <translation>セル</translation>
    </message>
    <message>
        <source>Field</source>
        <translation>フィールド</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>名前</translation>
    </message>
    <message>
        <source>Width</source>
        <translation>幅</translation>
    </message>
    <message>
        <source>Find  String</source>
        <translation>検索文字列</translation>
    </message>
    <message>
        <source>in Field</source>
        <translation>フィールド</translation>
    </message>
    <message>
        <source>Field must begin with String</source>
        <translation>文字列で始まるフィールドのみ</translation>
    </message>
    <message>
        <source>&amp;Find Next</source>
        <translation>次を検索(&amp;F)</translation>
    </message>
    <message>
        <source>All Fields</source>
        <translation>すべてのフィールド</translation>
    </message>
    <message>
        <source>Find what:</source>
        <translation>検索する文字列:</translation>
    </message>
    <message>
        <source>Replace with:</source>
        <translation>置換後の文字列:</translation>
    </message>
    <message>
        <source>Match case</source>
        <translation>大文字と小文字を区別する</translation>
    </message>
    <message>
        <source>Whole cell only</source>
        <translation>セル全体が一致するものだけ</translation>
    </message>
    <message>
        <source>Look in</source>
        <translation>検索範囲</translation>
    </message>
    <message>
        <source>The current field</source>
        <translation>現在のフィールド</translation>
    </message>
    <message>
        <source>The selected block</source>
        <translation>選択したブロック</translation>
    </message>
    <message>
        <source>Include &amp;hidden records</source>
        <translation>非表示のレコードを含める(&amp;H)</translation>
    </message>
    <message>
        <source>&amp;Replace</source>
        <translation>置換(&amp;R)</translation>
    </message>
    <message>
        <source>Replace &amp;All</source>
        <translation>すべて置換(&amp;A)</translation>
    </message>
    <message>
        <source>Then by</source>
        <translation>次の条件</translation>
    </message>
    <message>
        <source>Text</source>
        <translation>文字列</translation>
    </message>
    <message>
        <source>Number</source>
        <translation>数値</translation>
    </message>
    <message>
        <source>Date</source>
        <translation>日付</translation>
    </message>
    <message>
        <source>Ascending</source>
        <translation>昇順</translation>
    </message>
    <message>
        <source>Descending</source>
        <translation>降順</translation>
    </message>
    <message>
        <source>(none)</source>
        <translation>(なし)</translation>
    </message>
    <message>
        <source>Comma Separator (*.CSV)|*.CSV|Semicolon Separator (*.csv)|*.csv|Tab Separator (*.TXT)|*.TXT|CSV UTF-8 (RFC 4180)|*.csv|OpenDocument Spreadsheet (*.ods)|*.ods|Excel Workbook (*.xlsx)|*.xlsx|JSON (*.json)|*.json|JSON Lines (*.ndjson)|*.ndjson|SQLite Database (*.sqlite)|*.sqlite|</source>
        <extracomment>File types: description|pattern|... Translate the descriptions only; keep every &quot;|&quot; and pattern.</extracomment>
        <translation>コンマ区切り (*.CSV)|*.CSV|セミコロン区切り (*.csv)|*.csv|タブ区切り (*.TXT)|*.TXT|CSV UTF-8 (RFC 4180)|*.csv|OpenDocument スプレッドシート (*.ods)|*.ods|Excel ブック (*.xlsx)|*.xlsx|JSON (*.json)|*.json|JSON Lines (*.ndjson)|*.ndjson|SQLite データベース (*.sqlite)|*.sqlite|</translation>
    </message>
    <message>
        <source>Export database</source>
        <translation>データベースのエクスポート</translation>
    </message>
    <message>
        <source>Comma Separator (*.CSV)|*.CSV|Semicolon Separator (*.csv)|*.csv|Tab Separator (*.TXT)|*.TXT|Comma Separator (*.*)|*.*|CSV UTF-8 (RFC 4180)|*.csv|OpenDocument Spreadsheet (*.ods)|*.ods|Excel Workbook (*.xlsx)|*.xlsx|</source>
        <extracomment>File types: description|pattern|... Translate the descriptions only; keep every &quot;|&quot; and pattern.</extracomment>
        <translation>コンマ区切り (*.CSV)|*.CSV|セミコロン区切り (*.csv)|*.csv|タブ区切り (*.TXT)|*.TXT|コンマ区切り (*.*)|*.*|CSV UTF-8 (RFC 4180)|*.csv|OpenDocument スプレッドシート (*.ods)|*.ods|Excel ブック (*.xlsx)|*.xlsx|</translation>
    </message>
    <message>
        <source>Printing...</source>
        <translation>印刷しています...</translation>
    </message>
    <message>
        <source>Waiting for room in the print queue: page %1 of %2...</source>
        <extracomment>Printing&apos;s progress: page %1 of %2 pages.</extracomment>
        <translation>印刷キューの空きを待っています: %1 / %2 ページ...</translation>
    </message>
    <message>
        <source>Printing page %1 of %2...</source>
        <extracomment>Printing&apos;s progress: page %1 of %2 pages.</extracomment>
        <translation>%1 / %2 ページを印刷しています...</translation>
    </message>
    <message>
        <source>Compare with</source>
        <translation>比較</translation>
    </message>
    <message>
        <source>Tabrix database (*.pdb)|*.pdb|All files (*.*)|*.*</source>
        <extracomment>File types: description|pattern|... Translate the descriptions only; keep every &quot;|&quot; and pattern.</extracomment>
        <translation>Tabrix データベース (*.pdb)|*.pdb|すべてのファイル (*.*)|*.*</translation>
    </message>
    <message>
        <source>Merge Handheld&apos;s Copy</source>
        <translation>ハンドヘルドのコピーを統合</translation>
    </message>
    <message>
        <source>The records added on the desktop and on the handheld together pass the limit of %1 records (keeping the desktop&apos;s additions leaves %2, the handheld&apos;s %3).<byte value="xd"/>Nothing is merged. Remove records on one side first, or merge with tabrix merge --prefer mine|theirs.</source>
        <extracomment>Merge refused: %1 is the most records a table holds, %2 and %3 the records the desktop&apos;s and the handheld&apos;s additions leave. Keep the line break (CR); keep &quot;tabrix merge --prefer mine|theirs&quot;, a command.</extracomment>
        <translation>デスクトップとハンドヘルドで追加したレコードを合わせると、上限の %1 件を超えます (デスクトップの追加分を残すと %2 件、ハンドヘルドの追加分では %3 件)。<byte value="xd"/>何も統合されていません。先にどちらか一方でレコードを削除するか、tabrix merge --prefer mine|theirs で統合してください。</translation>
    </message>
    <message>
        <source>The fields added on the desktop and on the handheld together pass the limit of %1 fields (keeping the desktop&apos;s additions leaves %2, the handheld&apos;s %3).<byte value="xd"/>Nothing is merged. Remove fields on one side first, or merge with tabrix merge --prefer mine|theirs.</source>
        <extracomment>Merge refused: %1 is the most fields a table holds, %2 and %3 the fields the desktop&apos;s and the handheld&apos;s additions leave. Keep the line break (CR); keep &quot;tabrix merge --prefer mine|theirs&quot;, a command.</extracomment>
        <translation>デスクトップとハンドヘルドで追加したフィールドを合わせると、上限の %1 個を超えます (デスクトップの追加分を残すと %2 個、ハンドヘルドの追加分では %3 個)。<byte value="xd"/>何も統合されていません。先にどちらか一方でフィールドを削除するか、tabrix merge --prefer mine|theirs で統合してください。</translation>
    </message>
    <message>
        <source>The copy %1 is damaged: %2. Whatever it lacks would count as removed on the handheld.<byte value="xd"/><byte value="xd"/>Merge what it holds anyway?</source>
        <extracomment>%1 is the path of the handheld&apos;s copy, %2 what is damaged (in English, from the file&apos;s check). Keep the line break (CR).</extracomment>
        <translation>コピー %1 は破損しています: %2。欠けている部分はハンドヘルドで削除されたものとして扱われます。<byte value="xd"/><byte value="xd"/>それでも、含まれている内容を統合しますか?</translation>
    </message>
    <message>
        <source>Nothing is merged: %1.</source>
        <extracomment>%1 says why the merged table cannot be stored (in English).</extracomment>
        <translation>何も統合されていません: %1.</translation>
    </message>
    <message>
        <source>Settle Conflict</source>
        <translation>競合の解決</translation>
    </message>
    <message>
        <source>Settle Conflicts</source>
        <translation>競合の解決</translation>
    </message>
    <message>
        <source>Finish Merge</source>
        <translation>統合の完了</translation>
    </message>
    <message>
        <source><byte value="xd"/><byte value="xd"/>Merge the newest copy that could be read anyway?</source>
        <translation><byte value="xd"/><byte value="xd"/>それでも、読み込めた最新のコピーを統合しますか?</translation>
    </message>
    <message>
        <source>No copy of &quot;%1&quot; from the handheld was found in:%2</source>
        <extracomment>%1 is the table&apos;s name; %2 the folders looked in, each on a line of its own.</extracomment>
        <translation>ハンドヘルドからの「%1」のコピーが次の場所に見つかりません:%2</translation>
    </message>
    <message>
        <source>The handheld&apos;s copy is older than the table last installed; nothing to merge.<byte value="xd"/>(%1)</source>
        <extracomment>%1 is the path of the handheld&apos;s copy. Keep the line break (CR).</extracomment>
        <translation>ハンドヘルドのコピーは最後にインストールしたテーブルより古いため、統合するものはありません。<byte value="xd"/>(%1)</translation>
    </message>
    <message>
        <source>%1.<byte value="xd"/>The database is not installed.</source>
        <extracomment>%1 says what went wrong. Keep the line break (CR).</extracomment>
        <translation>%1.<byte value="xd"/>データベースはインストールされていません。</translation>
    </message>
    <message>
        <source> (Tabrix-PC&apos;s HotSync)</source>
        <translation> (Tabrix-PC の HotSync)</translation>
    </message>
    <message>
        <source>Comparison</source>
        <translation>比較</translation>
    </message>
    <message>
        <source>&amp;Previous</source>
        <translation>前へ(&amp;P)</translation>
    </message>
    <message>
        <source>Previous difference (Shift+F7)</source>
        <translation>前の相違点 (Shift+F7)</translation>
    </message>
    <message>
        <source>&amp;Next</source>
        <translation>次へ(&amp;N)</translation>
    </message>
    <message>
        <source>Next difference (F7)</source>
        <translation>次の相違点 (F7)</translation>
    </message>
    <message>
        <source>&amp;Desktop&apos;s</source>
        <translation>デスクトップ側(&amp;D)</translation>
    </message>
    <message>
        <source>Keep the desktop&apos;s text of this conflict</source>
        <translation>この競合でデスクトップ側の文字列を残す</translation>
    </message>
    <message>
        <source>Handhe&amp;ld&apos;s</source>
        <translation>ハンドヘルド側(&amp;L)</translation>
    </message>
    <message>
        <source>Take the handheld&apos;s text of this conflict</source>
        <translation>この競合でハンドヘルド側の文字列を採用する</translation>
    </message>
    <message>
        <source>All desktop&apos;s</source>
        <translation>すべてデスクトップ側</translation>
    </message>
    <message>
        <source>Keep the desktop&apos;s text of every open conflict</source>
        <translation>未解決のすべての競合でデスクトップ側の文字列を残す</translation>
    </message>
    <message>
        <source>All handheld&apos;s</source>
        <translation>すべてハンドヘルド側</translation>
    </message>
    <message>
        <source>Take the handheld&apos;s text of every open conflict</source>
        <translation>未解決のすべての競合でハンドヘルド側の文字列を採用する</translation>
    </message>
    <message>
        <source>Close the comparison</source>
        <translation>比較を閉じる</translation>
    </message>
    <message>
        <source>Comparison with </source>
        <translation>比較対象: </translation>
    </message>
    <message>
        <source>Merge of the handheld&apos;s copy</source>
        <translation>ハンドヘルドのコピーの統合</translation>
    </message>
    <message>
        <source>removed</source>
        <translation>削除</translation>
    </message>
    <message>
        <source>more records than a table holds: </source>
        <translation>テーブルの上限を超えるレコード: </translation>
    </message>
    <message>
        <source>more fields than a table holds: </source>
        <translation>テーブルの上限を超えるフィールド: </translation>
    </message>
    <message>
        <source>field name: </source>
        <translation>フィールド名: </translation>
    </message>
    <message>
        <source>width: </source>
        <translation>幅: </translation>
    </message>
    <message>
        <source>  [desktop&apos;s]</source>
        <translation>  [デスクトップ側]</translation>
    </message>
    <message>
        <source>  [handheld&apos;s]</source>
        <translation>  [ハンドヘルド側]</translation>
    </message>
    <message>
        <source>The tables are equal.</source>
        <translation>テーブルは同一です。</translation>
    </message>
    <message>
        <source>Records only here: %1, only in the other: %2, changed: %3. Field differences: %4.</source>
        <translation>こちらのみのレコード: %1、相手のみのレコード: %2、変更: %3。フィールドの相違点: %4。</translation>
    </message>
    <message>
        <source>%1 of %2 conflicts open</source>
        <translation>%2 件中 %1 件の競合が未解決</translation>
    </message>
    <message>
        <source>Records changed on the handheld: %1. </source>
        <translation>ハンドヘルドで変更されたレコード: %1。</translation>
    </message>
    <message>
        <source>The merge was undone or records or fields moved since: settle what is left by editing the cells.</source>
        <translation>統合が元に戻されたか、その後レコードまたはフィールドが移動しました。残りはセルを編集して解決してください。</translation>
    </message>
    <message>
        <source>No conflicts. The table is not saved yet.</source>
        <translation>競合はありません。テーブルはまだ保存されていません。</translation>
    </message>
    <message>
        <source>Each conflict shows the desktop&apos;s text until you choose. The table is not saved yet.</source>
        <translation>選択するまで、各競合にはデスクトップ側の文字列が表示されます。テーブルはまだ保存されていません。</translation>
    </message>
    <message>
        <source>Fetched</source>
        <translation>取得済み</translation>
    </message>
    <message>
        <source>Installed</source>
        <translation>インストール済み</translation>
    </message>
    <message>
        <source>Skipped</source>
        <translation>スキップ</translation>
    </message>
    <message>
        <source>Failed</source>
        <translation>失敗</translation>
    </message>
    <message>
        <source>Only a handheld of this user is synced and given the queued tables; empty: any user, nothing installed</source>
        <translation>このユーザーのハンドヘルドだけが同期され、待機中のテーブルを受け取ります。空欄の場合: すべてのユーザー、インストールなし</translation>
    </message>
    <message>
        <source>&amp;Listen</source>
        <translation>待ち受け(&amp;L)</translation>
    </message>
    <message>
        <source>C&amp;ompare</source>
        <translation>比較(&amp;O)</translation>
    </message>
    <message>
        <source>&amp;Merge</source>
        <translation>統合(&amp;M)</translation>
    </message>
    <message>
        <source>Clos&amp;e</source>
        <translation>閉じる(&amp;E)</translation>
    </message>
    <message>
        <source>Port</source>
        <translation>ポート</translation>
    </message>
    <message>
        <source>&amp;Address</source>
        <translation>アドレス(&amp;A)</translation>
    </message>
    <message>
        <source>Handheld &amp;user</source>
        <translation>ハンドヘルド ユーザー(&amp;U)</translation>
    </message>
    <message>
        <source>Not listening.</source>
        <translation>待ち受けていません。</translation>
    </message>
    <message>
        <source>Anyone on that network can connect while this window listens: HotSync has no password.</source>
        <translation>このウィンドウが待ち受けている間は、そのネットワーク上の誰でも接続できます。HotSync にはパスワードがありません。</translation>
    </message>
    <message>
        <source>A handheld connected.</source>
        <translation>ハンドヘルドが接続されました。</translation>
    </message>
    <message>
        <source> of </source>
        <translation> / </translation>
    </message>
    <message>
        <source> � Compare / Merge</source>
        <translation> ― 比較 / 統合</translation>
    </message>
    <message>
        <source>The sync is complete.</source>
        <translation>同期が完了しました。</translation>
    </message>
    <message>
        <source>The sync did not complete.</source>
        <translation>同期は完了しませんでした。</translation>
    </message>
    <message>
        <source>Properties</source>
        <translation>プロパティ</translation>
    </message>
    <message>
        <source>DB Name</source>
        <translation>DB 名</translation>
    </message>
    <message>
        <source>User</source>
        <translation>ユーザー</translation>
    </message>
    <message>
        <source>Not available</source>
        <translation>利用できません</translation>
    </message>
    <message>
        <source>Backup Database at Hotsync</source>
        <translation>HotSync 時にバックアップ</translation>
    </message>
    <message>
        <source>Please use 1 - %1 rows.</source>
        <extracomment>New Database: %1 is the most rows a table holds (50000).</extracomment>
        <translation>行数は 1～%1 にしてください。</translation>
    </message>
    <message>
        <source>Please use 1 - %1 columns.</source>
        <extracomment>New Database: %1 is the most columns a table holds (20).</extracomment>
        <translation>列数は 1～%1 にしてください。</translation>
    </message>
    <message>
        <source>New Database</source>
        <translation>新規データベース</translation>
    </message>
    <message>
        <source>Database Setup</source>
        <translation>データベースの設定</translation>
    </message>
    <message>
        <source>Columns</source>
        <translation>列数</translation>
    </message>
    <message>
        <source>Rows</source>
        <translation>行数</translation>
    </message>
    <message>
        <source>&amp;Undo %1</source>
        <extracomment>Undo&apos;s menu item: %1 is the name of the step it takes back (&quot;Sort by&quot;, &quot;Paste&quot;).</extracomment>
        <translation>%1 を元に戻す(&amp;U)</translation>
    </message>
    <message>
        <source>&amp;Redo %1</source>
        <extracomment>Redo&apos;s menu item: %1 is the name of the step it takes again (&quot;Sort by&quot;, &quot;Paste&quot;).</extracomment>
        <translation>%1 をやり直し(&amp;R)</translation>
    </message>
    <message>
        <source>Undo %1</source>
        <extracomment>Undo&apos;s hint: %1 is the name of the step it takes back.</extracomment>
        <translation>%1 を元に戻す</translation>
    </message>
    <message>
        <source>Redo %1</source>
        <extracomment>Redo&apos;s hint: %1 is the name of the step it takes again.</extracomment>
        <translation>%1 をやり直し</translation>
    </message>
    <message>
        <source>Row %1 of %2   Col %3 of %4</source>
        <extracomment>The status line: the cursor&apos;s row of the records, then its column of the fields.</extracomment>
        <translation>行 %1 / %2   列 %3 / %4</translation>
    </message>
    <message numerus="yes">
        <source>%n characters could not be stored and became ?</source>
        <extracomment>Typed or pasted characters the table&apos;s code page cannot hold became &quot;?&quot;.</extracomment>
        <translation>
            <numerusform>%Ln 文字を保存できなかったため、? に置き換えました</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n pages printed.</source>
        <translation>
            <numerusform>%Ln ページを印刷しました。</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n cells were longer than %1 bytes and were cut to %1 (the first in record %2, field %3)</source>
        <extracomment>Saving: %1 is the most bytes a cell of the file holds; %2 and %3 the record and field of the first cell cut.</extracomment>
        <translation>
            <numerusform>%Ln 個のセルが %1 バイトを超えていたため、%1 バイトに切り詰めました (最初のセル: レコード %2、フィールド %3)</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n cells were longer than %1 bytes and were cut to %1 (the first in record %2, field %3) in the file written</source>
        <extracomment>Saving or installing: the same notice about the file just written.</extracomment>
        <translation>
            <numerusform>書き込んだファイルで、%Ln 個のセルが %1 バイトを超えていたため、%1 バイトに切り詰めました (最初のセル: レコード %2、フィールド %3)</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n fields were longer than %1 characters and were cut to %1 (the first in record %2, field %3)</source>
        <extracomment>Import: %1 is the most characters a cell takes; %2 and %3 the record and field of the first cut.</extracomment>
        <translation>
            <numerusform>%Ln 個の項目が %1 文字を超えていたため、%1 文字に切り詰めました (最初の項目: レコード %2、フィールド %3)</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n fields were longer than %1 characters and were cut to %1 (the first in the field names, field %2)</source>
        <extracomment>Import: %1 is the most characters a cell takes; %2 the field of the first cut, among the field names.</extracomment>
        <translation>
            <numerusform>%Ln 個の項目が %1 文字を超えていたため、%1 文字に切り詰めました (最初の項目: フィールド名、フィールド %2)</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n field names were longer than %1 characters and were cut to %1</source>
        <extracomment>Import: %1 is the most characters a field name takes.</extracomment>
        <translation>
            <numerusform>%Ln 個のフィールド名が %1 文字を超えていたため、%1 文字に切り詰めました</numerusform>
        </translation>
    </message>
    <message>
        <source>Field %1: only here</source>
        <extracomment>A line of the differences: %1 is a field&apos;s name (in quotes).</extracomment>
        <translation>フィールド %1: こちらのみ</translation>
    </message>
    <message>
        <source>Field %1: only in %2</source>
        <extracomment>A line of the differences: %1 is a field&apos;s name (in quotes), %2 the other file&apos;s name.</extracomment>
        <translation>フィールド %1: %2 のみ</translation>
    </message>
    <message>
        <source>Field %1: %2 in %3</source>
        <extracomment>A line of the differences: the field %1 here is named %2 in the file %3.</extracomment>
        <translation>フィールド %1: %3 では %2</translation>
    </message>
    <message>
        <source>Field %1: width %2 here, %3 in %4</source>
        <extracomment>A line of the differences: the field %1 has the width %2 here, %3 in the file %4.</extracomment>
        <translation>フィールド %1: 幅はこちらで %2、%4 で %3</translation>
    </message>
    <message>
        <source>Field %1: column %2 here, %3 in %4</source>
        <extracomment>A line of the differences: the field %1 is the column %2 here, %3 in the file %4.</extracomment>
        <translation>フィールド %1: こちらでは %2 列目、%4 では %3 列目</translation>
    </message>
    <message>
        <source>%1: only here</source>
        <extracomment>A line of the differences: %1 is a record&apos;s number.</extracomment>
        <translation>%1: こちらのみ</translation>
    </message>
    <message>
        <source>before %1: only in %2 (%3) %4</source>
        <extracomment>A line of the differences: a record before the record %1 here is only in the file %2, as its record %3; %4 its first cells.</extracomment>
        <translation>%1 の前: %2 のみ (%3) %4</translation>
    </message>
    <message>
        <source>%1 %2: %3 here, %4 in %5</source>
        <extracomment>A line of the differences: record %1, field %2: the cell is %3 here, %4 in the file %5.</extracomment>
        <translation>%1 %2: こちらでは %3、%5 では %4</translation>
    </message>
    <message>
        <source>%1: moved, %2 in %3</source>
        <extracomment>A line of the differences: the record %1 here is the record %2 in the file %3.</extracomment>
        <translation>%1: 移動、%3 では %2</translation>
    </message>
    <message numerus="yes">
        <source>%n differences</source>
        <extracomment>The comparison&apos;s status: the number of differences.</extracomment>
        <translation>
            <numerusform>相違点 %Ln 件</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>, %n skipped in hidden records</source>
        <extracomment>Follows the comparison&apos;s status: differences in records a filter hides were skipped.</extracomment>
        <translation>
            <numerusform>、非表示のレコードで %Ln 件をスキップ</numerusform>
        </translation>
    </message>
    <message>
        <source>J-Pilot installs it at the next sync. To install it with pilot-xfer instead, run:
%1</source>
        <extracomment>The details of Install&apos;s message: %1 is a command line, after a line break.</extracomment>
        <translation>次回の同期で J-Pilot がインストールします。代わりに pilot-xfer でインストールするには、次を実行してください:
%1</translation>
    </message>
    <message>
        <source>Tabrix-PC&apos;s HotSync installs it at the next sync of %1 (File &gt; HotSync... or tabrix hotsync --user).</source>
        <extracomment>The details of Install&apos;s message: %1 is the handheld user&apos;s name; keep &quot;tabrix hotsync --user&quot;, a command.</extracomment>
        <translation>%1 の次回の同期で Tabrix-PC の HotSync がインストールします ([ファイル] &gt; [HotSync...] または tabrix hotsync --user)。</translation>
    </message>
    <message>
        <source>changed %1</source>
        <extracomment>A conflict&apos;s line: %1 lists the cells one side changed, as field &quot;before&quot; -&gt; &quot;after&quot;.</extracomment>
        <translation>変更 %1</translation>
    </message>
    <message>
        <source>%1desktop: %2; handheld: %3</source>
        <extracomment>A conflict&apos;s line when one side removed a record the other changed: %1 is where (the record&apos;s number and a blank, or nothing), %2 what the desktop did, %3 the handheld.</extracomment>
        <translation>%1デスクトップ: %2; ハンドヘルド: %3</translation>
    </message>
    <message>
        <source>%1%2desktop %3, handheld %4</source>
        <extracomment>A conflict&apos;s line: %1 is where (the record&apos;s number and field with a blank after each, or nothing), %2 what differs (&quot;field name: &quot;, &quot;width: &quot;, or nothing), %3 the desktop&apos;s text, %4 the handheld&apos;s.</extracomment>
        <translation>%1%2デスクトップ %3、ハンドヘルド %4</translation>
    </message>
    <message>
        <source>Not listening: %1</source>
        <extracomment>%1 says why (in English, from the system).</extracomment>
        <translation>待ち受けていません: %1</translation>
    </message>
    <message>
        <source>Listening on %1 port %2.</source>
        <extracomment>%1 is the network address, %2 the port number.</extracomment>
        <translation>待ち受け中: %1 ポート %2</translation>
    </message>
    <message>
        <source>Handheld user: %1</source>
        <translation>ハンドヘルド ユーザー: %1</translation>
    </message>
    <message>
        <source>The sync stopped: %1</source>
        <extracomment>%1 says why (in English).</extracomment>
        <translation>同期が停止しました: %1</translation>
    </message>
    <message>
        <source>Unable to write to %1.</source>
        <extracomment>%1 is the path of the settings file.</extracomment>
        <translation>%1 に書き込めません。</translation>
    </message>
    <message numerus="yes">
        <source>The text has %n fields, but from the current field on the table has only %1: </source>
        <extracomment>A paste refused, the first part of the message: %n fields the text has, %1 the fields the table has from the cursor&apos;s on. The next part follows after a blank.</extracomment>
        <translation>
            <numerusform>テキストには %Ln 個のフィールドがありますが、現在のフィールドから先のテーブルには %1 個しかありません: </numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n fields would be lost. Nothing was pasted.</source>
        <extracomment>A paste refused, the last part of the message: the fields the table has no room for.</extracomment>
        <translation>
            <numerusform>%Ln 個のフィールドが失われるため、貼り付けませんでした。</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>The text has %n lines, but from the current record on only </source>
        <extracomment>A paste refused, the first part of the message: %n lines the text has. The next part (how many records fit) follows directly.</extracomment>
        <translation>
            <numerusform>テキストは %Ln 行ありますが、現在のレコードから入るのは </numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n records fit (at most %1): </source>
        <extracomment>A paste refused, the middle part: %n records fit from the cursor&apos;s on, %1 the most records a table holds. The last part follows directly.</extracomment>
        <translation>
            <numerusform>%Ln 件だけです (最大 %1 件): </numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n lines would be lost. Nothing was pasted.</source>
        <extracomment>A paste refused, the last part: the lines the table has no room for.</extracomment>
        <translation>
            <numerusform>%Ln 行が失われるため、貼り付けませんでした。</numerusform>
        </translation>
    </message>
    <message>
        <source>Typing</source>
        <translation>入力</translation>
    </message>
    <message>
        <source>Column Width</source>
        <translation>列幅</translation>
    </message>
</context>
</TS>
