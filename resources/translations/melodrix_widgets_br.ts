<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="pt_BR" sourcelanguage="en">
<context>
    <name>CFailedTreeWidget</name>
    <message>
        <source>Check All</source>
        <translation>Marcar tudo</translation>
    </message>
    <message>
        <source>Uncheck All</source>
        <translation>Desmarcar tudo</translation>
    </message>
    <message>
        <source>Check selected</source>
        <translation>Marcar seleção</translation>
    </message>
    <message>
        <source>Uncheck selected</source>
        <translation>Desmarcar seleção</translation>
    </message>
    <message>
        <source>Show in Folder</source>
        <translation>Mostrar na pasta</translation>
    </message>
</context>
<context>
    <name>CListWidget</name>
    <message>
        <source>Check All</source>
        <translation>Marcar tudo</translation>
    </message>
    <message>
        <source>Uncheck All</source>
        <translation>Desmarcar tudo</translation>
    </message>
    <message>
        <source>Check selected</source>
        <translation>Marcar seleção</translation>
    </message>
    <message>
        <source>Uncheck selected</source>
        <translation>Desmarcar seleção</translation>
    </message>
    <message>
        <source>Show in Folder</source>
        <translation>Mostrar na pasta</translation>
    </message>
</context>
<context>
    <name>CMessgboxEx</name>
    <message>
        <source>Are you sure you want to remove the duplicates?
</source>
        <translation>Tem certeza de que deseja remover as duplicatas?
</translation>
    </message>
    <message>
        <source>Remove</source>
        <translation>Remover</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Cancelar</translation>
    </message>
    <message>
        <source>Don&apos;t show this again.</source>
        <translation>Não mostrar novamente.</translation>
    </message>
</context>
<context>
    <name>FilePanels</name>
    <message>
        <source>&quot;%1&quot; does not exist.</source>
        <translation>“%1” não existe.</translation>
    </message>
</context>
</TS>
