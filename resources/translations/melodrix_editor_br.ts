<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="pt_BR" sourcelanguage="en">
<context>
    <name>CLabelArtwork</name>
    <message>
        <source>Playback failed.</source>
        <translation>Falha na reprodução.</translation>
    </message>
</context>
<context>
    <name>CModifyMusicInfo</name>
    <message>
        <source>Name:</source>
        <translation>Nome:</translation>
    </message>
    <message>
        <source>Artist:</source>
        <translation>Artista:</translation>
    </message>
    <message>
        <source>Album:</source>
        <translation>Álbum:</translation>
    </message>
    <message>
        <source>Year:</source>
        <translation>Ano:</translation>
    </message>
    <message>
        <source>Genre:</source>
        <translation>Gênero:</translation>
    </message>
    <message>
        <source>New Tag</source>
        <translation>Novas tags</translation>
    </message>
    <message>
        <source>Original Tag</source>
        <translation>Tags originais</translation>
    </message>
    <message>
        <source>The song title cannot be empty.</source>
        <translation>O título da música não pode ficar vazio.</translation>
    </message>
    <message>
        <source>Sorry, the file you dragged in is not a valid image file.</source>
        <translation>Desculpe, o arquivo que você arrastou não é uma imagem válida.</translation>
    </message>
    <message>
        <source>Drag artwork here</source>
        <translation>Arraste a capa até aqui</translation>
    </message>
    <message>
        <source>Failed to load artwork</source>
        <translation>Não foi possível carregar a capa</translation>
    </message>
</context>
</TS>
