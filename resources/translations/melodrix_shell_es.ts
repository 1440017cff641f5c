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
        <source>Music database powered by ACRcloud</source>
        <translation>Base de datos musical de ACRcloud</translation>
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
        <translation>Página de inicio:</translation>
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
        <translation>Puntuación de la lista: </translation>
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
        <translation>   Pausa</translation>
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
        <translation>¡Bienvenido!</translation>
    </message>
    <message>
        <source>Melodrix is the only tool you need to tidy your music library!</source>
        <translation>¡Melodrix es la única herramienta que necesita para ordenar su biblioteca de música!</translation>
    </message>
    <message>
        <source>Library Music</source>
        <translation>Música de la biblioteca</translation>
    </message>
    <message>
        <source>%1  %2  %3</source>
        <translation>%1  %2  %3</translation>
    </message>
    <message>
        <source>Analyzing Library: </source>
        <translation>Analizando biblioteca: </translation>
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
        <translation>Pausa</translation>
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
        <translation>Página de inicio</translation>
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
        <source>Translate Melodrix Mac for us</source>
        <translation>Traduzca Melodrix Mac para nosotros</translation>
    </message>
    <message>
        <source>Edit</source>
        <translation>Edición</translation>
    </message>
    <message>
        <source>You can </source>
        <translation>Puede </translation>
    </message>
    <message>
        <source>Apply Result</source>
        <translation>Aplicar resultado</translation>
    </message>
    <message>
        <source> now, or </source>
        <translation> ahora, o </translation>
    </message>
    <message>
        <source> to continue next time.</source>
        <translation> para continuar la próxima vez.</translation>
    </message>
    <message>
        <source>Uh, mess library. It is urgent to clean up your music now. Let&apos;s start.</source>
        <translation>Uf, biblioteca desordenada. Es urgente limpiar su música. Empecemos.</translation>
    </message>
    <message>
        <source>Dear, how mess your library is. May I help you clean up it?</source>
        <translation>Vaya, qué desordenada está su biblioteca. ¿Le ayudo a limpiarla?</translation>
    </message>
    <message>
        <source>Oops, music library in chaos! Go ahead to clean up them now.</source>
        <translation>¡Vaya, biblioteca en caos! Límpiela ahora.</translation>
    </message>
    <message>
        <source>It looks OK. But the library looks incomplete. Why not Fix All and perfect them?</source>
        <translation>Parece bien, pero la biblioteca está incompleta. ¿Por qué no repararlo todo y dejarla perfecta?</translation>
    </message>
    <message>
        <source>Looks OK but you&apos;d better clean up your library soon. Why not let me help you, darling?</source>
        <translation>Parece bien, pero debería limpiar su biblioteca pronto. ¿Le ayudo?</translation>
    </message>
    <message>
        <source>Oh, dear, just slow down and take care of your lovely songs. They need your attention.</source>
        <translation>Tómese un momento para cuidar sus canciones. Necesitan su atención.</translation>
    </message>
    <message>
        <source>Nice library list. Take a little time will make it more charming. Go to Fix All.</source>
        <translation>Buena biblioteca. Con un poco de tiempo será aún mejor. Vaya a Reparar todo.</translation>
    </message>
    <message>
        <source>How considerate you are. I can not wait to listen to them any more.</source>
        <translation>Qué considerado es usted. No puedo esperar más para escucharlas.</translation>
    </message>
    <message>
        <source>I can&apos;t believe!  You get such a good result. Wanna break the record?</source>
        <translation>¡Increíble!  Qué buen resultado. ¿Quiere batir el récord?</translation>
    </message>
    <message>
        <source>Almost perfect. Only one click will organize them well. Just go!</source>
        <translation>Casi perfecto. Un solo clic lo ordenará todo. ¡Adelante!</translation>
    </message>
    <message>
        <source>You won&apos;t believe me. Few songs are incomplete. Just one click will recover them.</source>
        <translation>No me lo creerá: pocas canciones están incompletas. Un clic las recuperará.</translation>
    </message>
    <message>
        <source>Aha, excellent. But I have the magic power to make it better. Wanna experience?</source>
        <translation>¡Excelente! Pero tengo el poder mágico de mejorarlo. ¿Quiere probar?</translation>
    </message>
    <message>
        <source>Scanned %1 song(s), %2 song(s) without artwork.</source>
        <translation>%1 canción(es) escaneada(s), %2 sin carátula.</translation>
    </message>
    <message>
        <source>%1 unwritable song(s) not fixed，please check them if exist in your computer.</source>
        <translation>%1 canción(es) no modificable(s) sin reparar, compruebe si existen en su equipo.</translation>
    </message>
    <message>
        <source>Scanned %1 song(s), %2 song(s) unwritable,check them if exist in your computer.</source>
        <translation>%1 canción(es) escaneada(s), %2 no modificable(s), compruebe si existen en su equipo.</translation>
    </message>
    <message>
        <source>Fixed %1 song(s) without album. Still %2 song(s) not fixed.</source>
        <translation>%1 canción(es) sin álbum reparada(s). Aún %2 sin reparar.</translation>
    </message>
    <message>
        <source>Scanned %1 song(s), %2 song(s) without album.</source>
        <translation>%1 canción(es) escaneada(s), %2 sin álbum.</translation>
    </message>
    <message>
        <source>Fixed %1 song(s) without artist. Still %2 song(s) not fixed.</source>
        <translation>%1 canción(es) sin artista reparada(s). Aún %2 sin reparar.</translation>
    </message>
    <message>
        <source>Scanned %1 song(s), %2 song(s) without artist.</source>
        <translation>%1 canción(es) escaneada(s), %2 sin artista.</translation>
    </message>
    <message>
        <source>Fixed %1 song(s) without artwork. Still %2 song(s) not fixed.</source>
        <translation>%1 canción(es) sin carátula reparada(s). Aún %2 sin reparar.</translation>
    </message>
    <message>
        <source>Fixed %1 problem(s). Still %2 song(s) unrecognized.</source>
        <translation>%1 problema(s) reparado(s). Aún %2 canción(es) sin reconocer.</translation>
    </message>
    <message>
        <source>Congrats! Your library looks great now. You can apply all the results now.</source>
        <translation>¡Enhorabuena! Su biblioteca luce genial. Ya puede aplicar todos los resultados.</translation>
    </message>
    <message>
        <source>Relax now. Let me take you to start a great music feast.</source>
        <translation>Relájese. Empecemos un gran festín musical.</translation>
    </message>
    <message>
        <source>Results applyed.</source>
        <translation>Resultados aplicados.</translation>
    </message>
    <message>
        <source>Results applyed. You can try fix again.</source>
        <translation>Resultados aplicados. Puede volver a reparar.</translation>
    </message>
    <message>
        <source>Fixed %1 song(s), %2 problem(s). Still %3 problem(s) not fixed.</source>
        <translation>%1 canción(es), %2 problema(s) reparado(s). Aún %3 problema(s) sin reparar.</translation>
    </message>
    <message>
        <source>Congratulations, your music library is 100% cleaned!</source>
        <translation>¡Enhorabuena, su biblioteca está 100 % limpia!</translation>
    </message>
    <message>
        <source>Return</source>
        <translation>Volver</translation>
    </message>
    <message>
        <source>Hah, no duplicaites on your PC. Satisfied?</source>
        <translation>Ja, no hay duplicados en su PC. ¿Satisfecho?</translation>
    </message>
    <message>
        <source>Huh! I&apos;m having a day off--no duplicates found today.</source>
        <translation>¡Vaya! Hoy tengo el día libre: no se encontraron duplicados.</translation>
    </message>
    <message>
        <source>We&apos;re double checked everything. You&apos;re clear now.</source>
        <translation>Lo hemos comprobado todo dos veces. Todo en orden.</translation>
    </message>
    <message>
        <source>You won&apos;t believe me, but there are no duplicates on your PC.</source>
        <translation>No me creerá, pero no hay duplicados en su PC.</translation>
    </message>
    <message>
        <source>Wow. It looks like someone knew I&apos;ll scan all files and cleaned them up in advance.</source>
        <translation>Vaya. Parece que alguien sabía que escanearía todo y lo limpió antes.</translation>
    </message>
    <message>
        <source>Unbelievable! No unrecognized songs or duplicates found!</source>
        <translation>¡Increíble! ¡No hay canciones sin reconocer ni duplicados!</translation>
    </message>
    <message>
        <source>Hah, nothing found. You must be playing &quot;hide-and-seek&quot; with me.</source>
        <translation>Ja, nada encontrado. Debe de estar jugando al escondite conmigo.</translation>
    </message>
    <message>
        <source>No music files found. Please go back and try again.</source>
        <translation>No se encontraron archivos de música. Vuelva atrás e inténtelo de nuevo.</translation>
    </message>
    <message>
        <source>No valid iTunes library xml file found. Please go back and try again.</source>
        <translation>No se encontró un archivo XML de biblioteca de iTunes válido. Vuelva atrás e inténtelo de nuevo.</translation>
    </message>
    <message>
        <source>Invalid project file. Please go back and try again.</source>
        <translation>Archivo de proyecto no válido. Vuelva atrás e inténtelo de nuevo.</translation>
    </message>
    <message>
        <source>Let Melodrix help you clean-up duplicate songs in your music library!</source>
        <translation>¡Deje que Melodrix limpie las canciones duplicadas de su biblioteca!</translation>
    </message>
    <message>
        <source>Drag-and-drop or Add music files or folder(s) to find duplicates.</source>
        <translation>Arrastre y suelte o añada archivos o carpetas de música para buscar duplicados.</translation>
    </message>
    <message>
        <source>Duplicates found. Let me help you remove them and keep your library clean.</source>
        <translation>Duplicados encontrados. Le ayudo a eliminarlos y mantener su biblioteca limpia.</translation>
    </message>
    <message>
        <source>Dear, why not let me help you clean up duplicates immediately?</source>
        <translation>¿Por qué no me deja ayudarle a limpiar los duplicados ahora mismo?</translation>
    </message>
    <message>
        <source>Duplicates appeared. Wanna tidy them and make your library clean?</source>
        <translation>Han aparecido duplicados. ¿Quiere ordenarlos y limpiar su biblioteca?</translation>
    </message>
    <message>
        <source>Duplicates found. Click Remove to clean up duplicates easily.</source>
        <translation>Duplicados encontrados. Haga clic en Eliminar para limpiarlos fácilmente.</translation>
    </message>
    <message>
        <source>Scanned %1 song(s), found %2 duplicates.</source>
        <translation>%1 canción(es) escaneada(s), %2 duplicado(s) encontrado(s).</translation>
    </message>
    <message>
        <source>Removed %1 duplicate(s). If not sure to remove, you can undo the removal.</source>
        <translation>%1 duplicado(s) eliminado(s). Si no está seguro, puede deshacer la eliminación.</translation>
    </message>
    <message>
        <source>Congratulations! Duplicates has been removed successfully.</source>
        <translation>¡Enhorabuena! Los duplicados se han eliminado correctamente.</translation>
    </message>
    <message>
        <source>Loading, please wait...</source>
        <translation>Cargando, espere...</translation>
    </message>
    <message>
        <source>Paused. Wanna continue and explore the world of music?</source>
        <translation>En pausa. ¿Continuar y explorar el mundo de la música?</translation>
    </message>
    <message>
        <source>Paused.</source>
        <translation>En pausa.</translation>
    </message>
    <message>
        <source>Continue to fix, please wait a moment.</source>
        <translation>Continuando la reparación, espere un momento.</translation>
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
        <source>Paused. Wanna continue and experience a new library?</source>
        <translation>En pausa. ¿Continuar y disfrutar de una biblioteca nueva?</translation>
    </message>
    <message>
        <source>Continue to apply the results,please wait a moment.</source>
        <translation>Continuando la aplicación de resultados, espere un momento.</translation>
    </message>
    <message>
        <source>Applying the results, please wait a moment.</source>
        <translation>Aplicando los resultados, espere un momento.</translation>
    </message>
    <message>
        <source>Removing duplicates music, please wait...</source>
        <translation>Eliminando música duplicada, espere...</translation>
    </message>
    <message>
        <source>   Continue</source>
        <translation>   Continuar</translation>
    </message>
    <message>
        <source>Oops! An error occurred in loading iTunes
library. Please set in iTunes: Preference&gt;
Advance&gt;Share iTunes Library XML with other
application,and Click Try Again to continue.</source>
        <translation>¡Vaya! Se produjo un error al cargar la biblioteca
de iTunes. Configure en iTunes: Preferencias&gt;
Avanzado&gt;Compartir XML de la biblioteca de iTunes con otras
aplicaciones, y haga clic en Reintentar para continuar.</translation>
    </message>
    <message>
        <source>Unbelievable, no music files found! Wanna try again?</source>
        <translation>¡Increíble, no se encontraron archivos de música! ¿Lo intentas de nuevo?</translation>
    </message>
    <message>
        <source>Hah,nothing found. You must be playing &quot;hide-and-seek&quot; with me.</source>
        <translation>Ja, no se encontró nada. Estás jugando al «escondite» conmigo.</translation>
    </message>
    <message>
        <source>Preparing report, please wait a moment...</source>
        <translation>Preparando el informe, espere un momento...</translation>
    </message>
    <message>
        <source>Scanning music, please wait a moment...</source>
        <translation>Examinando la música, espere un momento...</translation>
    </message>
    <message>
        <source>Processing failed songs list, please wait...</source>
        <translation>Procesando la lista de canciones fallidas, espere...</translation>
    </message>
    <message>
        <source>Are you sure you want to replace songs meta and apply the result?</source>
        <translation>¿Seguro que desea reemplazar los metadatos de las canciones y aplicar el resultado?</translation>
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
        <translation>Melodrix está limpiando las canciones duplicadas.</translation>
    </message>
    <message>
        <source>Continue to scan music library,please wait a moment.</source>
        <translation>Continuando el examen de la biblioteca, espere un momento.</translation>
    </message>
    <message>
        <source>Are you sure you want to back to Home?</source>
        <translation>¿Seguro que desea volver al inicio?</translation>
    </message>
    <message>
        <source>Are you sure you want to back to Home? If back, the scanning results will not be saved.</source>
        <translation>¿Seguro que desea volver al inicio? Si vuelve, los resultados del examen no se guardarán.</translation>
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
</context>
<context>
    <name>CStartUI</name>
    <message>
        <source>Start to Clean iTunes</source>
        <translation>Limpiar iTunes</translation>
    </message>
    <message>
        <source>Open Music Files</source>
        <translation>Abrir archivos de música</translation>
    </message>
    <message>
        <source>Load Saved Result</source>
        <translation>Cargar resultado guardado</translation>
    </message>
    <message>
        <source>Clean-up Duplicates</source>
        <translation>Limpiar duplicados</translation>
    </message>
    <message>
        <source>Settings</source>
        <translation>Ajustes</translation>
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
        <translation>No se pudo cargar el resultado guardado.</translation>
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
</context>
</TS>
