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
        <source> duplicates</source>
        <translation> duplicados</translation>
    </message>
    <message>
        <source>Are you sure you want to remove all files?</source>
        <translation>¿Seguro que desea eliminar todos los archivos?</translation>
    </message>
    <message>
        <source>Ok</source>
        <translation>Aceptar</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Cancelar</translation>
    </message>
    <message>
        <source>Undo remove failed. A file now exists at the song&apos;s location; the removed copy stays in the Vornik_Trash.</source>
        <translation>No se pudo deshacer. Ahora hay un archivo en la ubicación de la canción; la copia eliminada sigue en Vornik_Trash.</translation>
    </message>
    <message>
        <source>Undo remove failed. The removed copy does not lie inside the Vornik_Trash.</source>
        <translation>No se pudo deshacer. La copia eliminada no está dentro de Vornik_Trash.</translation>
    </message>
    <message>
        <source>Undo remove failed. No remove history found in the Vornik_Trash.</source>
        <translation>No se pudo deshacer. No se encontró historial de eliminación en Vornik_Trash.</translation>
    </message>
    <message>
        <source>Restore music failed</source>
        <translation>No se pudo restaurar la música</translation>
    </message>
    <message>
        <source>Removed %1 duplicate(s). If not sure to remove, you can undo the removal.</source>
        <translation>%1 duplicado(s) eliminado(s). Si no está seguro, puede deshacer la eliminación.</translation>
    </message>
    <message>
        <source>%1 duplicate(s) could not be moved to the trash.</source>
        <translation>%1 duplicado(s) no se pudieron mover a la papelera.</translation>
    </message>
    <message>
        <source>Playback failure!</source>
        <translation>¡Error de reproducción!</translation>
    </message>
    <message>
        <source>Melodrix will clear the duplicates removal
history that exists over %1 day(s) in %2 seconds.</source>
        <translation>Melodrix borrará el historial de eliminación
de duplicados de más de %1 día(s) en %2 segundos.</translation>
    </message>
    <message>
        <source>Sure</source>
        <translation>Sí</translation>
    </message>
    <message>
        <source>Damaged file: it plays shorter than it claims, or cannot be decoded. It is never the copy kept.</source>
        <translation>Archivo dañado: dura menos de lo que indica o no se puede decodificar. Nunca es la copia que se conserva.</translation>
    </message>
</context>
<context>
    <name>CDuplicateWidget</name>
    <message>
        <source>Please choose one scanning
mode to search duplicates.</source>
        <translation>Elija un modo de análisis
para buscar duplicados.</translation>
    </message>
    <message>
        <source>Quick Scan</source>
        <translation>Análisis rápido</translation>
    </message>
    <message>
        <source>Deep Scan</source>
        <translation>Análisis profundo</translation>
    </message>
    <message>
        <source>It might take some time to
determine duplicates with acoustic
fingerprint. Please be patient.</source>
        <translation>Detectar duplicados por huella
acústica puede tardar un poco.
Tenga paciencia, por favor.</translation>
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
        <source>   Show Remove History</source>
        <translation>   Ver historial de eliminación</translation>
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
        <translation>Analizar iTunes</translation>
    </message>
    <message>
        <source>Add</source>
        <translation>Añadir</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>Eliminar</translation>
    </message>
</context>
<context>
    <name>CHistoryOptWidget</name>
    <message>
        <source>Automatically clear the duplicates removal history that exists over</source>
        <translation>Borrar automáticamente el historial de eliminación de duplicados con más de</translation>
    </message>
    <message>
        <source>day(s).</source>
        <translation>día(s).</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Cancelar</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>Aceptar</translation>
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
