<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="es" sourcelanguage="en">
<context>
    <name>CAbout</name>
    <message>
        <source>About</source>
        <translation>Acerca de</translation>
    </message>
    <message>
        <source>Melodrix</source>
        <translation>Melodrix</translation>
    </message>
    <message>
        <source>Version:</source>
        <translation>Versión:</translation>
    </message>
    <message>
        <source>Support:</source>
        <translation>Soporte:</translation>
    </message>
    <message>
        <source>Home Page:</source>
        <translation>Sitio web:</translation>
    </message>
    <message>
        <source>Music database powered by ACRCloud</source>
        <translation>Base de datos musical de ACRCloud</translation>
    </message>
</context>
<context>
    <name>CMainUI</name>
    <message>
        <source>Vornik Melodrix</source>
        <translation>Vornik Melodrix</translation>
    </message>
    <message>
        <source>Music List Score: </source>
        <translation>Puntuación de la biblioteca: </translation>
    </message>
    <message>
        <source>Scanning Library: </source>
        <translation>Escaneando biblioteca: </translation>
    </message>
    <message>
        <source>Refix</source>
        <translation>Volver a reparar</translation>
    </message>
    <message>
        <source>   Pause</source>
        <translation>   Pausar</translation>
    </message>
    <message>
        <source>   Fix All</source>
        <translation>   Reparar todo</translation>
    </message>
    <message>
        <source>Apply</source>
        <translation>Aplicar</translation>
    </message>
    <message>
        <source>  Try Again</source>
        <translation>  Reintentar</translation>
    </message>
    <message>
        <source>   Scan</source>
        <translation>   Escanear</translation>
    </message>
    <message>
        <source>   Remove</source>
        <translation>   Eliminar</translation>
    </message>
    <message>
        <source>  Home</source>
        <translation>  Inicio</translation>
    </message>
    <message>
        <source>Welcome!</source>
        <translation>¡Le damos la bienvenida!</translation>
    </message>
    <message>
        <source>Melodrix helps you tidy your music library.</source>
        <translation>¡Ordene su biblioteca de música con Melodrix!</translation>
    </message>
    <message>
        <source>Library Music</source>
        <translation>Biblioteca</translation>
    </message>
    <message>
        <source>About</source>
        <translation>Acerca de</translation>
    </message>
    <message>
        <source>Preferences</source>
        <translation>Preferencias</translation>
    </message>
    <message>
        <source>Pause</source>
        <translation>Pausar</translation>
    </message>
    <message>
        <source>Continue</source>
        <translation>Continuar</translation>
    </message>
    <message>
        <source>Save Project</source>
        <translation>Guardar proyecto</translation>
    </message>
    <message>
        <source>Homepage</source>
        <translation>Sitio web</translation>
    </message>
    <message>
        <source>Support</source>
        <translation>Soporte</translation>
    </message>
    <message>
        <source>Bug Report</source>
        <translation>Informe de errores</translation>
    </message>
    <message>
        <source>Help</source>
        <translation>Ayuda</translation>
    </message>
    <message>
        <source>Check for updates</source>
        <translation>Buscar actualizaciones</translation>
    </message>
    <message>
        <source>Edit</source>
        <translation>Edición</translation>
    </message>
    <message>
        <source>Apply Result</source>
        <translation>Aplicar resultados</translation>
    </message>
    <message>
        <source>Congratulations, your music library is 100% cleaned!</source>
        <translation>¡Felicidades! Su biblioteca de música está 100 % limpia.</translation>
    </message>
    <message>
        <source>Return</source>
        <translation>Volver</translation>
    </message>
    <message>
        <source>Unbelievable! No unrecognized songs or duplicates found!</source>
        <translation>¡Increíble! Todas las canciones se reconocieron y no hay duplicados.</translation>
    </message>
    <message>
        <source>No music files found. Please go back and try again.</source>
        <translation>No se encontraron archivos de música. Vuelva atrás e inténtelo de nuevo.</translation>
    </message>
    <message>
        <source>Invalid project file. Please go back and try again.</source>
        <translation>Archivo de proyecto no válido. Vuelva atrás e inténtelo de nuevo.</translation>
    </message>
    <message>
        <source>Duplicates found. Let me help you remove them and keep your library clean.</source>
        <translation>Se encontraron duplicados. Permítame ayudarle a eliminarlos y mantener limpia su biblioteca.</translation>
    </message>
    <message>
        <source>Duplicates found. Click Remove to clean up duplicates easily.</source>
        <translation>Se encontraron duplicados. Haga clic en «Eliminar» para limpiarlos fácilmente.</translation>
    </message>
    <message>
        <source>Loading, please wait...</source>
        <translation>Cargando, espere...</translation>
    </message>
    <message>
        <source>Paused.</source>
        <translation>En pausa.</translation>
    </message>
    <message>
        <source>Fixing Songs Without Album Artwork: %1</source>
        <translation>Reparando canciones sin carátula: %1</translation>
    </message>
    <message>
        <source>Fixing Songs Without Album: %1</source>
        <translation>Reparando canciones sin álbum: %1</translation>
    </message>
    <message>
        <source>Fixing Songs Without Artist: %1</source>
        <translation>Reparando canciones sin artista: %1</translation>
    </message>
    <message>
        <source>Fixing unrecognized song: %1</source>
        <translation>Reparando canción no reconocida: %1</translation>
    </message>
    <message>
        <source>Applying the results, please wait a moment.</source>
        <translation>Aplicando los resultados, espere un momento.</translation>
    </message>
    <message>
        <source>   Continue</source>
        <translation>   Continuar</translation>
    </message>
    <message>
        <source>Preparing report, please wait a moment...</source>
        <translation>Preparando el informe, espere un momento...</translation>
    </message>
    <message>
        <source>Scanning music, please wait a moment...</source>
        <translation>Escaneando la música, espere un momento...</translation>
    </message>
    <message>
        <source>Yes</source>
        <translation>Sí</translation>
    </message>
    <message>
        <source>No</source>
        <translation>No</translation>
    </message>
    <message>
        <source>Melodrix is cleaning up duplicate songs.</source>
        <translation>Melodrix está limpiando los duplicados.</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Cancelar</translation>
    </message>
    <message>
        <source>Do you want to apply new results?</source>
        <translation>¿Aplicar los nuevos resultados?</translation>
    </message>
    <message>
        <source>Do you want to apply the new results?</source>
        <translation>¿Desea aplicar los nuevos resultados?</translation>
    </message>
    <message>
        <source>Ignore</source>
        <translation>Ignorar</translation>
    </message>
    <message>
        <source>The project could not be saved.</source>
        <translation>No se pudo guardar el proyecto.</translation>
    </message>
    <message>
        <source>Online identification is not configured, so no track was changed.</source>
        <translation>La identificación en línea no está configurada, por lo que no se cambió ninguna pista.</translation>
    </message>
    <message>
        <source>The recognition service could not be reached, so no track was changed. Check the network connection and try again.</source>
        <translation>No se pudo contactar con el servicio de reconocimiento, por lo que no se cambió ninguna pista. Compruebe la conexión de red e inténtelo de nuevo.</translation>
    </message>
    <message>
        <source>No track could be identified online. You can correct the tracks by hand in the tag editor.</source>
        <translation>No se pudo identificar ninguna pista en línea. Puede corregir las pistas a mano en el editor de etiquetas.</translation>
    </message>
    <message numerus="yes">
        <source>%n track(s) received new values. You can apply the results now.</source>
        <translation>
            <numerusform>%n pista recibió nuevos valores. Ya puede aplicar los resultados.</numerusform>
            <numerusform>%n pistas recibieron nuevos valores. Ya puede aplicar los resultados.</numerusform>
        </translation>
    </message>
    <message>
        <source>The earlier run was interrupted before it was complete and cannot be continued. Please go back and start a new one.</source>
        <translation>La ejecución anterior se interrumpió antes de completarse y no se puede continuar. Vuelva atrás e inicie una nueva.</translation>
    </message>
    <message>
        <source>Stopping, please wait...</source>
        <translation>Deteniendo, espere por favor...</translation>
    </message>
    <message>
        <source>The project could not be saved: the results were busy being written. Please try again in a moment.</source>
        <translation>No se pudo guardar el proyecto: los resultados se estaban escribiendo. Vuelva a intentarlo en un momento.</translation>
    </message>
    <message>
        <source>Other users of this computer can read the file %1, which holds your service passwords. Make it readable by you alone, for example with: chmod 600 %1</source>
        <translation>Otros usuarios de este equipo pueden leer el archivo %1, que contiene sus contraseñas de los servicios. Haga que solo usted pueda leerlo, por ejemplo con: chmod 600 %1</translation>
    </message>
    <message>
        <source>Analyzing Library: %1  %2</source>
        <comment>%1: the library, %2: the file</comment>
        <translation>Analizando: %1  %2</translation>
    </message>
    <message>
        <source>Scanning Library: %1  %2</source>
        <comment>%1: the library, %2: the file</comment>
        <translation>Escaneando: %1  %2</translation>
    </message>
    <message>
        <source>Help Translate Melodrix</source>
        <translation>Ayudar a traducir Melodrix</translation>
    </message>
    <message>
        <source>You can %1 now, or %2 to continue next time.</source>
        <comment>%1: the link Apply Result, %2: the link Save Project</comment>
        <translation>Elija %1 ahora o %2 para continuar más tarde.</translation>
    </message>
    <message>
        <source>Results applied.</source>
        <translation>Resultados aplicados.</translation>
    </message>
    <message>
        <source>Results applied. You can fix again.</source>
        <translation>Resultados aplicados. Puede volver a reparar.</translation>
    </message>
    <message>
        <source>No valid iTunes library XML file found. Please go back and try again.</source>
        <translation>No se encontró ningún archivo XML de biblioteca válido. Vuelva atrás e inténtelo de nuevo.</translation>
    </message>
    <message>
        <source>Let Melodrix help you clean up duplicate songs in your music library!</source>
        <translation>¡Deje que Melodrix le ayude a limpiar los duplicados de su biblioteca de música!</translation>
    </message>
    <message>
        <source>Drag and drop or add music files or folders to find duplicates.</source>
        <translation>Arrastre y suelte o agregue archivos o carpetas de música para buscar duplicados.</translation>
    </message>
    <message>
        <source>Congratulations! The duplicates have been removed.</source>
        <translation>¡Felicidades! Se eliminaron los duplicados.</translation>
    </message>
    <message>
        <source>Paused. Want to continue and explore the world of music?</source>
        <translation>En pausa. ¿Desea continuar y explorar el mundo de la música?</translation>
    </message>
    <message>
        <source>Continuing to fix, please wait a moment.</source>
        <translation>Continuando la reparación, espere un momento.</translation>
    </message>
    <message>
        <source>Paused. Want to continue and experience a new library?</source>
        <translation>En pausa. ¿Desea continuar y disfrutar de una biblioteca renovada?</translation>
    </message>
    <message>
        <source>Continuing to apply the results, please wait a moment.</source>
        <translation>Continuando la aplicación de los resultados, espere un momento.</translation>
    </message>
    <message>
        <source>Removing duplicate songs, please wait...</source>
        <translation>Eliminando duplicados, espere...</translation>
    </message>
    <message>
        <source>Uh-oh, what a messy library. Your music urgently needs cleaning up. Let&apos;s start.</source>
        <translation>Uf, qué biblioteca tan desordenada. Su música necesita una limpieza urgente. Empecemos.</translation>
    </message>
    <message>
        <source>Oh dear, your library is a mess. May I help you clean it up?</source>
        <translation>Vaya, su biblioteca está hecha un desastre. ¿Puedo ayudarle a limpiarla?</translation>
    </message>
    <message>
        <source>Oops, your music library is in chaos! Go ahead and clean it up now.</source>
        <translation>¡Vaya, su biblioteca de música es un caos! Límpiela ahora.</translation>
    </message>
    <message>
        <source>It looks OK, but the library seems incomplete. Why not use Fix All to perfect it?</source>
        <translation>Tiene buen aspecto, pero la biblioteca parece incompleta. ¿Por qué no usa «Reparar todo» para dejarla perfecta?</translation>
    </message>
    <message>
        <source>Looks OK, but you had better clean up your library soon. Why not let me help you?</source>
        <translation>Tiene buen aspecto, pero debería limpiar pronto su biblioteca. ¿Me permite ayudarle?</translation>
    </message>
    <message>
        <source>Oh dear, slow down and take care of your lovely songs. They need your attention.</source>
        <translation>Vaya, tómese un momento para cuidar sus bonitas canciones. Necesitan su atención.</translation>
    </message>
    <message>
        <source>Nice library. A little time will make it even more charming. Go to Fix All.</source>
        <translation>Bonita biblioteca. Con un poco de tiempo quedará aún mejor. Haga clic en «Reparar todo».</translation>
    </message>
    <message>
        <source>How considerate you are. I can&apos;t wait to listen to your songs.</source>
        <translation>Qué detalle por su parte. Tengo muchas ganas de escuchar sus canciones.</translation>
    </message>
    <message>
        <source>I can&apos;t believe it! Such a good result. Want to break the record?</source>
        <translation>¡Increíble! Qué buen resultado. ¿Quiere mejorarlo aún más?</translation>
    </message>
    <message>
        <source>Almost perfect. One click will put everything in order. Just go!</source>
        <translation>Casi perfecto. Un clic lo pondrá todo en orden. ¡Adelante!</translation>
    </message>
    <message>
        <source>Believe it or not, only a few songs are incomplete. One click will complete them.</source>
        <translation>Aunque no lo crea, solo unas pocas canciones están incompletas. Un clic las completará.</translation>
    </message>
    <message>
        <source>Aha, excellent. But I have the magic to make it even better. Want to try?</source>
        <translation>Ajá, excelente. Pero tengo la magia para mejorarlo aún más. ¿Quiere probar?</translation>
    </message>
    <message>
        <source>Why not let me help you clean up the duplicates right away?</source>
        <translation>¿Por qué no me deja ayudarle a limpiar los duplicados ahora mismo?</translation>
    </message>
    <message>
        <source>Duplicates found. Want to tidy them up and keep your library clean?</source>
        <translation>Se encontraron duplicados. ¿Quiere ordenarlos y mantener limpia su biblioteca?</translation>
    </message>
    <message>
        <source>Hah, no duplicates on your computer. Satisfied?</source>
        <translation>Ja, no se encontraron duplicados. ¿Qué le parece?</translation>
    </message>
    <message>
        <source>Huh! I&apos;m having a day off: no duplicates found today.</source>
        <translation>¡Vaya! Hoy tengo el día libre: no se encontraron duplicados.</translation>
    </message>
    <message>
        <source>We&apos;ve double-checked everything. You&apos;re all clear.</source>
        <translation>Todo revisado. Todo en orden.</translation>
    </message>
    <message>
        <source>Believe it or not, there are no duplicates on your computer.</source>
        <translation>Aunque no lo crea, no se encontraron duplicados.</translation>
    </message>
    <message>
        <source>Wow. It looks like someone knew I would scan all the files and cleaned them up in advance.</source>
        <translation>Vaya. Parece que alguien sabía que escanearía todos los archivos y los limpió de antemano.</translation>
    </message>
    <message>
        <source>Hah, nothing found. You must be playing hide-and-seek with me.</source>
        <translation>Ja, no se encontró nada. Debe de estar jugando al escondite conmigo.</translation>
    </message>
    <message>
        <source>Oops! An error occurred while loading the iTunes library.
Please check that the library file exists and can be read,
then click Try Again to continue.</source>
        <translation>¡Vaya! Se produjo un error al cargar la biblioteca.
Compruebe que el archivo de la biblioteca existe y se puede leer
y haga clic en «Reintentar» para continuar.</translation>
    </message>
    <message>
        <source>Unbelievable, no music files found! Want to try again?</source>
        <translation>¡Increíble, no se encontraron archivos de música! ¿Quiere intentarlo de nuevo?</translation>
    </message>
    <message>
        <source>Processing the list of failed songs, please wait...</source>
        <translation>Procesando la lista de canciones con errores, espere...</translation>
    </message>
    <message>
        <source>Congratulations! Your library looks great now. You can apply all the results.</source>
        <translation>¡Felicidades! Su biblioteca tiene un aspecto estupendo. Ya puede aplicar todos los resultados.</translation>
    </message>
    <message>
        <source>Relax now and enjoy a great music feast.</source>
        <translation>Relájese y disfrute de su música.</translation>
    </message>
    <message>
        <source>Are you sure you want to replace the songs&apos; tags and apply the results?</source>
        <translation>¿Seguro que desea reemplazar las etiquetas de las canciones y aplicar los resultados?</translation>
    </message>
    <message>
        <source>Continuing to scan the music library, please wait a moment.</source>
        <translation>Continuando el escaneo de la biblioteca, espere un momento.</translation>
    </message>
    <message>
        <source>Are you sure you want to go back to Home?</source>
        <translation>¿Seguro que desea volver al inicio?</translation>
    </message>
    <message>
        <source>Are you sure you want to go back to Home? If you do, the scan results will not be saved.</source>
        <translation>¿Seguro que desea volver al inicio? Si lo hace, los resultados del escaneo no se guardarán.</translation>
    </message>
    <message>
        <source>The project could not be saved: the results were busy being written. They are kept until you start a new run, and Melodrix offers to continue them when it starts next.</source>
        <translation>No se pudo guardar el proyecto: los resultados se estaban escribiendo. Se conservan hasta que inicie una nueva ejecución, y Melodrix le ofrecerá continuarlos la próxima vez que se inicie.</translation>
    </message>
    <message>
        <source>The project could not be saved. The results are kept until you start a new run, and Melodrix offers to continue them when it starts next.</source>
        <translation>No se pudo guardar el proyecto. Los resultados se conservan hasta que inicie una nueva ejecución, y Melodrix le ofrecerá continuarlos la próxima vez que se inicie.</translation>
    </message>
</context>
<context>
    <name>CStartUI</name>
    <message>
        <source>Open Music Files</source>
        <translation>Abrir archivos de música</translation>
    </message>
    <message>
        <source>Load Saved Result</source>
        <translation>Cargar proyecto</translation>
    </message>
    <message>
        <source>Settings</source>
        <translation>Preferencias</translation>
    </message>
    <message>
        <source>Facebook</source>
        <translation>Facebook</translation>
    </message>
    <message>
        <source>Twitter</source>
        <translation>Twitter</translation>
    </message>
    <message>
        <source>The saved result could not be loaded.</source>
        <translation>No se pudo cargar el proyecto guardado.</translation>
    </message>
    <message>
        <source>Continue</source>
        <translation>Continuar</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Cancelar</translation>
    </message>
    <message>
        <source>Select Library XML File</source>
        <translation>Elegir el archivo XML de la biblioteca</translation>
    </message>
    <message>
        <source>Clean Up iTunes</source>
        <translation>Limpiar biblioteca</translation>
    </message>
    <message>
        <source>Clean Up Duplicates</source>
        <translation>Limpiar duplicados</translation>
    </message>
</context>
<context>
    <name>FixText</name>
    <message numerus="yes">
        <source>Scanned %n song(s).</source>
        <translation>
            <numerusform>%n canción escaneada.</numerusform>
            <numerusform>%n canciones escaneadas.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n song(s) still not fixed.</source>
        <translation>
            <numerusform>%n canción aún sin reparar.</numerusform>
            <numerusform>%n canciones aún sin reparar.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n song(s) without artwork.</source>
        <translation>
            <numerusform>%n canción sin carátula.</numerusform>
            <numerusform>%n canciones sin carátula.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n song(s) could not be written and were not fixed. Please check that they exist on your computer.</source>
        <translation>
            <numerusform>No se pudo escribir %n canción y no se reparó. Compruebe que existe en su equipo.</numerusform>
            <numerusform>No se pudieron escribir %n canciones y no se repararon. Compruebe que existen en su equipo.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n song(s) cannot be written. Please check that they exist on your computer.</source>
        <translation>
            <numerusform>%n canción no se puede escribir. Compruebe que existe en su equipo.</numerusform>
            <numerusform>%n canciones no se pueden escribir. Compruebe que existen en su equipo.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Fixed %n song(s) without album.</source>
        <translation>
            <numerusform>Se reparó %n canción sin álbum.</numerusform>
            <numerusform>Se repararon %n canciones sin álbum.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n song(s) without album.</source>
        <translation>
            <numerusform>%n canción sin álbum.</numerusform>
            <numerusform>%n canciones sin álbum.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Fixed %n song(s) without artist.</source>
        <translation>
            <numerusform>Se reparó %n canción sin artista.</numerusform>
            <numerusform>Se repararon %n canciones sin artista.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n song(s) without artist.</source>
        <translation>
            <numerusform>%n canción sin artista.</numerusform>
            <numerusform>%n canciones sin artista.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Fixed %n song(s) without artwork.</source>
        <translation>
            <numerusform>Se reparó %n canción sin carátula.</numerusform>
            <numerusform>Se repararon %n canciones sin carátula.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Fixed %n problem(s).</source>
        <translation>
            <numerusform>Se resolvió %n problema.</numerusform>
            <numerusform>Se resolvieron %n problemas.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n song(s) still unrecognized.</source>
        <translation>
            <numerusform>%n canción aún no reconocida.</numerusform>
            <numerusform>%n canciones aún no reconocidas.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Fixed %n song(s).</source>
        <translation>
            <numerusform>%n canción reparada.</numerusform>
            <numerusform>%n canciones reparadas.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n problem(s) still not fixed.</source>
        <translation>
            <numerusform>%n problema aún sin resolver.</numerusform>
            <numerusform>%n problemas aún sin resolver.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Found %n duplicate(s).</source>
        <translation>
            <numerusform>%n duplicado encontrado.</numerusform>
            <numerusform>%n duplicados encontrados.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Removed %n duplicate(s). If you are not sure, you can undo the removal.</source>
        <translation>
            <numerusform>Se eliminó %n duplicado. Si tiene dudas, puede deshacer la eliminación.</numerusform>
            <numerusform>Se eliminaron %n duplicados. Si tiene dudas, puede deshacer la eliminación.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Put %n removed song(s) back in place.</source>
        <translation>
            <numerusform>Se devolvió a su lugar %n canción eliminada.</numerusform>
            <numerusform>Se devolvieron a su lugar %n canciones eliminadas.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n duplicate(s) remain.</source>
        <translation>
            <numerusform>Queda %n duplicado.</numerusform>
            <numerusform>Quedan %n duplicados.</numerusform>
        </translation>
    </message>
</context>
</TS>
