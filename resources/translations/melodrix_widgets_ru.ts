<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="ru" sourcelanguage="en">
<context>
    <name>CFailedTreeWidget</name>
    <message>
        <source>Check All</source>
        <translation>Отметить все</translation>
    </message>
    <message>
        <source>Uncheck All</source>
        <translation>Снять все отметки</translation>
    </message>
    <message>
        <source>Check selected</source>
        <translation>Отметить выбранные</translation>
    </message>
    <message>
        <source>Uncheck selected</source>
        <translation>Снять отметку с выбранных</translation>
    </message>
    <message>
        <source>Show in Folder</source>
        <translation>Показать в папке</translation>
    </message>
</context>
<context>
    <name>CListWidget</name>
    <message>
        <source>Check All</source>
        <translation>Отметить все</translation>
    </message>
    <message>
        <source>Uncheck All</source>
        <translation>Снять все отметки</translation>
    </message>
    <message>
        <source>Check selected</source>
        <translation>Отметить выбранные</translation>
    </message>
    <message>
        <source>Uncheck selected</source>
        <translation>Снять отметку с выбранных</translation>
    </message>
    <message>
        <source>Show in Folder</source>
        <translation>Показать в папке</translation>
    </message>
</context>
<context>
    <name>CMessgboxEx</name>
    <message>
        <source>Are you sure you want to remove the duplicates?
</source>
        <translation>Вы действительно хотите удалить дубликаты?
</translation>
    </message>
    <message>
        <source>Remove</source>
        <translation>Удалить</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Отмена</translation>
    </message>
    <message>
        <source>Don&apos;t show this again.</source>
        <translation>Больше не показывать.</translation>
    </message>
</context>
<context>
    <name>FilePanels</name>
    <message>
        <source>&quot;%1&quot; does not exist.</source>
        <translation>«%1» не существует.</translation>
    </message>
</context>
</TS>
