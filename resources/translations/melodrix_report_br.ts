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
        <translation>Músicas sem capa do álbum</translation>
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
        <source>Fixed %1 problem(s). Still %2 song(s) unrecognized.</source>
        <translation>%1 problema(s) corrigido(s). Ainda %2 música(s) não reconhecida(s).</translation>
    </message>
    <message>
        <source>Scanned %1 song(s), %2 song(s) without artwork.</source>
        <translation>%1 música(s) verificada(s), %2 música(s) sem capa.</translation>
    </message>
    <message>
        <source>Fixed %1 song(s) without artwork. Still %2 song(s) not fixed.</source>
        <translation>%1 música(s) sem capa corrigida(s). Ainda %2 música(s) não corrigida(s).</translation>
    </message>
    <message>
        <source>Scanned %1 song(s), %2 song(s) without artist.</source>
        <translation>%1 música(s) verificada(s), %2 música(s) sem artista.</translation>
    </message>
    <message>
        <source>Fixed %1 song(s) without artist. Still %2 song(s) not fixed.</source>
        <translation>%1 música(s) sem artista corrigida(s). Ainda %2 música(s) não corrigida(s).</translation>
    </message>
    <message>
        <source>Scanned %1 song(s), %2 song(s) without album.</source>
        <translation>%1 música(s) verificada(s), %2 música(s) sem álbum.</translation>
    </message>
    <message>
        <source>Fixed %1 song(s) without album. Still %2 song(s) not fixed.</source>
        <translation>%1 música(s) sem álbum corrigida(s). Ainda %2 música(s) não corrigida(s).</translation>
    </message>
    <message>
        <source>Scanned %1 song(s), %2 song(s) unwritable,check them if exist in your computer.</source>
        <translation>%1 música(s) verificada(s), %2 música(s) não gravável(is), verifique se existem no seu computador.</translation>
    </message>
    <message>
        <source>%1 unwritable song(s) not fixed，please check them if exist in your computer.</source>
        <translation>%1 música(s) não gravável(is) não corrigida(s)，verifique se existem no seu computador.</translation>
    </message>
    <message>
        <source>Congratulations, your music library is 100% cleaned!</source>
        <translation>Parabéns, sua biblioteca está 100% limpa!</translation>
    </message>
    <message>
        <source>Fixed %1 song(s), %2 problem(s). Still %3 problem(s) not fixed.</source>
        <translation>%1 música(s) e %2 problema(s) corrigido(s). Ainda %3 problema(s) não corrigido(s).</translation>
    </message>
    <message>
        <source>%1 track(s) could not be written.</source>
        <translation>Não foi possível gravar %1 música(s).</translation>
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
