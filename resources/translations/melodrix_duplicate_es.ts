<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="es" sourcelanguage="en">
<context>
    <name>CDuplicate</name>
    <message>
        <source>    Remove File</source>
        <translation>    Eliminar archivo</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>Nombre</translation>
    </message>
    <message>
        <source>Size</source>
        <translation>Tamaño</translation>
    </message>
    <message>
        <source>Time</source>
        <translation>Duración</translation>
    </message>
    <message>
        <source>Path</source>
        <translation>Ruta</translation>
    </message>
    <message>
        <source>Bitrate</source>
        <translation>Tasa de bits</translation>
    </message>
    <message>
        <source>Are you sure you want to remove all files?</source>
        <translation>¿Seguro que desea eliminar todos los archivos?</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Cancelar</translation>
    </message>
    <message numerus="yes">
        <source>%n duplicate(s)</source>
        <translation>
            <numerusform>%n duplicado</numerusform>
            <numerusform>%n duplicados</numerusform>
        </translation>
    </message>
    <message>
        <source>OK</source>
        <translation>Aceptar</translation>
    </message>
    <message>
        <source>The removal could not be undone. A file now exists at the song&apos;s location; the removed copy stays in the Vornik_Trash.</source>
        <translation>No se pudo deshacer la eliminación. Ahora hay otro archivo en la ubicación de la canción; la copia eliminada permanece en la carpeta Vornik_Trash.</translation>
    </message>
    <message>
        <source>The removal could not be undone. The removed copy does not lie inside the Vornik_Trash.</source>
        <translation>No se pudo deshacer la eliminación. La copia eliminada no está en la carpeta Vornik_Trash.</translation>
    </message>
    <message>
        <source>The removal could not be undone. No removal history was found in the Vornik_Trash.</source>
        <translation>No se pudo deshacer la eliminación. No se encontró ningún historial de eliminaciones en la carpeta Vornik_Trash.</translation>
    </message>
    <message>
        <source>The song could not be restored.</source>
        <translation>No se pudo restaurar la canción.</translation>
    </message>
    <message numerus="yes">
        <source>%n duplicate(s) could not be moved to the trash.</source>
        <translation>
            <numerusform>No se pudo mover %n duplicado a la papelera.</numerusform>
            <numerusform>No se pudieron mover %n duplicados a la papelera.</numerusform>
        </translation>
    </message>
    <message>
        <source>Playback failed.</source>
        <translation>No se pudo reproducir.</translation>
    </message>
    <message numerus="yes">
        <source>Melodrix will clear the duplicate removal history older than %n day(s).</source>
        <translation>
            <numerusform>Melodrix borrará el historial de duplicados eliminados con más de %n día de antigüedad.</numerusform>
            <numerusform>Melodrix borrará el historial de duplicados eliminados con más de %n días de antigüedad.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>This starts in %n second(s).</source>
        <translation>
            <numerusform>Comenzará dentro de %n segundo.</numerusform>
            <numerusform>Comenzará dentro de %n segundos.</numerusform>
        </translation>
    </message>
    <message>
        <source>%1 kbps</source>
        <translation>%1 kbps</translation>
    </message>
    <message>
        <source>Damaged file: it plays shorter than it claims, or cannot be decoded. It is never the copy kept.</source>
        <translation>Archivo dañado: dura menos de lo que indica o no se puede decodificar. Nunca es la copia que se conserva.</translation>
    </message>
</context>
<context>
    <name>CDuplicateWidget</name>
    <message>
        <source>Quick Scan</source>
        <translation>Escaneo rápido</translation>
    </message>
    <message>
        <source>Deep Scan</source>
        <translation>Escaneo profundo</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>Nombre</translation>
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
        <source>File size</source>
        <translation>Tamaño de archivo</translation>
    </message>
    <message>
        <source>Time</source>
        <translation>Duración</translation>
    </message>
    <message>
        <source>Match Degree: </source>
        <translation>Grado de coincidencia: </translation>
    </message>
    <message>
        <source>Low</source>
        <translation>Bajo</translation>
    </message>
    <message>
        <source>Medium</source>
        <translation>Medio</translation>
    </message>
    <message>
        <source>High</source>
        <translation>Alto</translation>
    </message>
    <message>
        <source>Please choose a scan mode
to search for duplicates.</source>
        <translation>Elija un modo de escaneo
para buscar duplicados.</translation>
    </message>
    <message>
        <source>It may take some time to
find duplicates by their acoustic
fingerprint. Please be patient.</source>
        <translation>Buscar duplicados por su huella
acústica puede llevar algún tiempo.
Tenga paciencia, por favor.</translation>
    </message>
    <message>
        <source>   Show Removal History</source>
        <translation>   Ver historial de eliminaciones</translation>
    </message>
</context>
<context>
    <name>CDuptOptWidget</name>
    <message>
        <source>    Name</source>
        <translation>    Nombre</translation>
    </message>
    <message>
        <source>Path</source>
        <translation>Ruta</translation>
    </message>
    <message>
        <source>File Size</source>
        <translation>Tamaño de archivo</translation>
    </message>
    <message>
        <source>Scan iTunes</source>
        <translation>Escanear biblioteca</translation>
    </message>
    <message>
        <source>Add</source>
        <translation>Agregar</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>Quitar</translation>
    </message>
</context>
<context>
    <name>CHistoryOptWidget</name>
    <message>
        <source>Cancel</source>
        <translation>Cancelar</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>Aceptar</translation>
    </message>
    <message numerus="yes">
        <source>Automatically clear the duplicate removal history older than %1 day(s).</source>
        <translation>
            <numerusform>Borrar automáticamente el historial de duplicados eliminados con más de %1 día de antigüedad.</numerusform>
            <numerusform>Borrar automáticamente el historial de duplicados eliminados con más de %1 días de antigüedad.</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>CWarnMessage</name>
    <message>
        <source>OK</source>
        <translation>Aceptar</translation>
    </message>
</context>
</TS>
