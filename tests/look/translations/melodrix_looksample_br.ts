<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="pt_BR" sourcelanguage="en">
<context>
    <name>CLookSample</name>
    <message>
        <source>Welcome!</source>
        <translation>Bem-vindo!</translation>
    </message>
    <message>
        <source>Melodrix helps you tidy your music library.</source>
        <translation>Organize sua biblioteca de músicas com o Melodrix!</translation>
    </message>
    <message>
        <source>Start to Clean iTunes</source>
        <translation>Limpar o iTunes</translation>
    </message>
    <message>
        <source>Open Music Files</source>
        <translation>Abrir arquivos de música</translation>
    </message>
    <message>
        <source>Clean-up Duplicates</source>
        <translation>Limpar duplicatas</translation>
    </message>
    <message>
        <source>Load Saved Result</source>
        <translation>Carregar resultado</translation>
    </message>
    <message>
        <source>Settings</source>
        <translation>Configurações</translation>
    </message>
    <message>
        <source>   Pause</source>
        <translation>   Pausar</translation>
    </message>
    <message>
        <source>   Fix All</source>
        <translation>   Corrigir</translation>
    </message>
    <message>
        <source>Apply</source>
        <translation>Aplicar</translation>
    </message>
    <message>
        <source>  Try Again</source>
        <translation>  Repetir</translation>
    </message>
    <message>
        <source>   Scan</source>
        <translation>   Verificar</translation>
    </message>
    <message>
        <source>   Remove</source>
        <translation>   Remover</translation>
    </message>
    <message>
        <source>  Home</source>
        <translation>  Início</translation>
    </message>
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
        <source>Library Music</source>
        <translation>Músicas da biblioteca</translation>
    </message>
</context>
</TS>
