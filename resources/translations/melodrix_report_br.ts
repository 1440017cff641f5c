<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="pt_BR" sourcelanguage="en">
<context>
    <name>CAnalyReport</name>
    <message>
        <source>Unrecognized Songs</source>
        <translation>Músicas não reconhecidas</translation>
    </message>
    <message>
        <source>Songs Without Album Artwork</source>
        <translation>Músicas sem capa</translation>
    </message>
    <message>
        <source>Songs Without Artist</source>
        <translation>Músicas sem artista</translation>
    </message>
    <message>
        <source>Songs Without Album</source>
        <translation>Músicas sem álbum</translation>
    </message>
    <message>
        <source>Songs Without Original Files</source>
        <translation>Músicas sem arquivo original</translation>
    </message>
    <message>
        <source>Song title</source>
        <translation>Título</translation>
    </message>
    <message>
        <source>Time</source>
        <translation>Duração</translation>
    </message>
    <message>
        <source>Artist</source>
        <translation>Artista</translation>
    </message>
    <message>
        <source>Album</source>
        <translation>Álbum</translation>
    </message>
    <message>
        <source>Congratulations, your music library is 100% cleaned!</source>
        <translation>Parabéns, sua biblioteca está 100% limpa!</translation>
    </message>
    <message numerus="yes">
        <source>%n track(s) could not be written.</source>
        <translation>
            <numerusform>Não foi possível gravar %n música.</numerusform>
            <numerusform>Não foi possível gravar %n músicas.</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>QObject</name>
    <message>
        <source>Unknown %1</source>
        <translation>%1 desconhecido</translation>
    </message>
</context>
</TS>
