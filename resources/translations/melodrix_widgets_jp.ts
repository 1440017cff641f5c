<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="ja" sourcelanguage="en">
<context>
    <name>CFailedTreeWidget</name>
    <message>
        <source>Check All</source>
        <translation>すべてチェック</translation>
    </message>
    <message>
        <source>Uncheck All</source>
        <translation>すべてのチェックを外す</translation>
    </message>
    <message>
        <source>Check selected</source>
        <translation>選択項目をチェック</translation>
    </message>
    <message>
        <source>Uncheck selected</source>
        <translation>選択項目のチェックを外す</translation>
    </message>
    <message>
        <source>Show in Folder</source>
        <translation>フォルダーで表示</translation>
    </message>
</context>
<context>
    <name>CListWidget</name>
    <message>
        <source>Check All</source>
        <translation>すべてチェック</translation>
    </message>
    <message>
        <source>Uncheck All</source>
        <translation>すべてのチェックを外す</translation>
    </message>
    <message>
        <source>Check selected</source>
        <translation>選択項目をチェック</translation>
    </message>
    <message>
        <source>Uncheck selected</source>
        <translation>選択項目のチェックを外す</translation>
    </message>
    <message>
        <source>Show in Folder</source>
        <translation>フォルダーで表示</translation>
    </message>
</context>
<context>
    <name>CMessgboxEx</name>
    <message>
        <source>Are you sure you want to remove the duplicates?
</source>
        <translation>重複を削除してもよろしいですか？
</translation>
    </message>
    <message>
        <source>Remove</source>
        <translation>削除</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>キャンセル</translation>
    </message>
    <message>
        <source>Don&apos;t show this again.</source>
        <translation>今後は表示しない</translation>
    </message>
</context>
<context>
    <name>FilePanels</name>
    <message>
        <source>&quot;%1&quot; does not exist.</source>
        <translation>「%1」は存在しません。</translation>
    </message>
</context>
</TS>
