<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="es" sourcelanguage="en">
<context>
    <name>CAnalyReport</name>
    <message>
        <source>Unrecognized Songs</source>
        <translation>Canciones no reconocidas</translation>
    </message>
    <message>
        <source>Songs Without Album Artwork</source>
        <translation>Canciones sin carátula</translation>
    </message>
    <message>
        <source>Songs Without Artist</source>
        <translation>Canciones sin artista</translation>
    </message>
    <message>
        <source>Songs Without Album</source>
        <translation>Canciones sin álbum</translation>
    </message>
    <message>
        <source>Songs Without Original Files</source>
        <translation>Canciones sin archivo original</translation>
    </message>
    <message>
        <source>Song title</source>
        <translation>Título</translation>
    </message>
    <message>
        <source>Time</source>
        <translation>Duración</translation>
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
        <translation>%1 problema(s) reparado(s). Aún %2 canción(es) sin reconocer.</translation>
    </message>
    <message>
        <source>Scanned %1 song(s), %2 song(s) without artwork.</source>
        <translation>%1 canción(es) analizada(s), %2 canción(es) sin carátula.</translation>
    </message>
    <message>
        <source>Fixed %1 song(s) without artwork. Still %2 song(s) not fixed.</source>
        <translation>%1 canción(es) sin carátula reparada(s). Aún %2 canción(es) sin reparar.</translation>
    </message>
    <message>
        <source>Scanned %1 song(s), %2 song(s) without artist.</source>
        <translation>%1 canción(es) analizada(s), %2 canción(es) sin artista.</translation>
    </message>
    <message>
        <source>Fixed %1 song(s) without artist. Still %2 song(s) not fixed.</source>
        <translation>%1 canción(es) sin artista reparada(s). Aún %2 canción(es) sin reparar.</translation>
    </message>
    <message>
        <source>Scanned %1 song(s), %2 song(s) without album.</source>
        <translation>%1 canción(es) analizada(s), %2 canción(es) sin álbum.</translation>
    </message>
    <message>
        <source>Fixed %1 song(s) without album. Still %2 song(s) not fixed.</source>
        <translation>%1 canción(es) sin álbum reparada(s). Aún %2 canción(es) sin reparar.</translation>
    </message>
    <message>
        <source>Scanned %1 song(s), %2 song(s) unwritable,check them if exist in your computer.</source>
        <translation>%1 canción(es) analizada(s), %2 canción(es) no escribible(s), compruebe si existen en su equipo.</translation>
    </message>
    <message>
        <source>%1 unwritable song(s) not fixed，please check them if exist in your computer.</source>
        <translation>%1 canción(es) no escribible(s) sin reparar，compruebe si existen en su equipo.</translation>
    </message>
    <message>
        <source>Congratulations, your music library is 100% cleaned!</source>
        <translation>¡Enhorabuena, su biblioteca está 100 % limpia!</translation>
    </message>
    <message>
        <source>Fixed %1 song(s), %2 problem(s). Still %3 problem(s) not fixed.</source>
        <translation>%1 canción(es) y %2 problema(s) reparado(s). Aún %3 problema(s) sin reparar.</translation>
    </message>
    <message>
        <source>%1 track(s) could not be written.</source>
        <translation>No se pudieron escribir %1 canción(es).</translation>
    </message>
</context>
<context>
    <name>QObject</name>
    <message>
        <source>Unknown %1</source>
        <translation>%1 desconocido</translation>
    </message>
</context>
</TS>
