<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="es" sourcelanguage="en">
<context>
    <name>CBugReport</name>
    <message>
        <source>Your Name:</source>
        <translation>Su nombre:</translation>
    </message>
    <message>
        <source>Email</source>
        <translation>Correo electrónico</translation>
    </message>
    <message>
        <source>Report</source>
        <translation>Enviar</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Cancelar</translation>
    </message>
    <message>
        <source>Bug Report</source>
        <translation>Informe de errores</translation>
    </message>
    <message>
        <source>Describe the problem here.</source>
        <translation>Describa el problema aquí.</translation>
    </message>
    <message>
        <source>Invalid email address. Please enter a correct one.</source>
        <translation>Dirección de correo electrónico no válida. Introduzca una correcta.</translation>
    </message>
</context>
<context>
    <name>CGeneralWidget</name>
    <message>
        <source>English</source>
        <translation>English</translation>
    </message>
    <message>
        <source>German</source>
        <translation>Deutsch</translation>
    </message>
    <message>
        <source>Japanese</source>
        <translation>日本語</translation>
    </message>
    <message>
        <source>Russian</source>
        <translation>Русский</translation>
    </message>
    <message>
        <source>Arabic</source>
        <translation>العربية</translation>
    </message>
    <message>
        <source>Language:</source>
        <translation>Idioma:</translation>
    </message>
    <message>
        <source>Fix:</source>
        <translation>Reparar:</translation>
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
        <source>Year</source>
        <translation>Año</translation>
    </message>
    <message>
        <source>Genre</source>
        <translation>Género</translation>
    </message>
    <message>
        <source>Spanish</source>
        <translation>Español</translation>
    </message>
    <message>
        <source>Portuguese (Brazil)</source>
        <translation>Português (Brasil)</translation>
    </message>
    <message>
        <source>Replace the songs&apos; existing tags</source>
        <translation>Reemplazar las etiquetas existentes de las canciones</translation>
    </message>
    <message>
        <source>Replace the songs&apos; existing tags with the information from the recognition service. This corrects wrong tags, but also overwrites tags you edited yourself.</source>
        <translation>Reemplaza las etiquetas existentes de las canciones por la información del servicio de reconocimiento. Así se corrigen las etiquetas erróneas, pero también se sobrescriben las que usted haya editado.</translation>
    </message>
</context>
<context>
    <name>CMainUI</name>
    <message>
        <source>The mail server could not be reached.</source>
        <translation>No se pudo conectar con el servidor de correo.</translation>
    </message>
    <message>
        <source>The mail server did not answer in time.</source>
        <translation>El servidor de correo no respondió a tiempo.</translation>
    </message>
    <message>
        <source>The mail server refused the login.</source>
        <translation>El servidor de correo rechazó el inicio de sesión.</translation>
    </message>
    <message>
        <source>The mail server refused the report.</source>
        <translation>El servidor de correo rechazó el informe.</translation>
    </message>
    <message>
        <source>The report could not be sent.</source>
        <translation>No se pudo enviar el informe.</translation>
    </message>
    <message>
        <source>A bug report is still being sent. Please wait until it has finished.</source>
        <translation>Todavía se está enviando un informe de errores. Espere a que termine.</translation>
    </message>
    <message>
        <source>Bug reports cannot be sent: no mail account is configured in services.conf.</source>
        <translation>No se pueden enviar informes de error: no hay ninguna cuenta de correo configurada en services.conf.</translation>
    </message>
    <message>
        <source>Your bug report has been sent. Thank you!</source>
        <translation>Su informe de errores se ha enviado. ¡Gracias!</translation>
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
        <source>Could not check for updates. Please check the network connection and try again later.</source>
        <translation>No se pudieron buscar actualizaciones. Compruebe la conexión de red e inténtelo más tarde.</translation>
    </message>
    <message>
        <source>You are using the newest version.</source>
        <translation>Está usando la versión más reciente.</translation>
    </message>
    <message>
        <source>The bug report could not be sent.</source>
        <translation>No se pudo enviar el informe de errores.</translation>
    </message>
    <message>
        <source>The bug report could not be sent. Would you like to send it by email yourself?</source>
        <translation>No se pudo enviar el informe de errores. ¿Desea enviarlo por su cuenta por correo electrónico?</translation>
    </message>
    <message>
        <source>A new version of %1 is available.
Current version: %2
New version: %3

Would you like to update?</source>
        <translation>Hay una nueva versión de %1 disponible.
Versión actual: %2
Versión nueva: %3

¿Desea actualizar?</translation>
    </message>
    <message>
        <source>Updates cannot be checked: no update service is configured in services.conf.</source>
        <translation>No se pueden buscar actualizaciones: no hay ningún servicio de actualización configurado en services.conf.</translation>
    </message>
</context>
<context>
    <name>CNetWidget</name>
    <message>
        <source>None</source>
        <translation>Sin proxy</translation>
    </message>
    <message>
        <source>Proxy type:</source>
        <translation>Tipo de proxy:</translation>
    </message>
    <message>
        <source>Proxy host:</source>
        <translation>Servidor proxy:</translation>
    </message>
    <message>
        <source>Proxy port:</source>
        <translation>Puerto del proxy:</translation>
    </message>
    <message>
        <source>Proxy name:</source>
        <translation>Usuario del proxy:</translation>
    </message>
    <message>
        <source>Proxy password:</source>
        <translation>Contraseña del proxy:</translation>
    </message>
</context>
<context>
    <name>COption</name>
    <message>
        <source>Preferences</source>
        <translation>Preferencias</translation>
    </message>
    <message>
        <source>General</source>
        <translation>General</translation>
    </message>
    <message>
        <source>Network</source>
        <translation>Red</translation>
    </message>
    <message>
        <source>Update</source>
        <translation>Actualizaciones</translation>
    </message>
</context>
<context>
    <name>CUpdateWidget</name>
    <message>
        <source>Update every day</source>
        <translation>Buscar cada día</translation>
    </message>
    <message>
        <source>Update every week</source>
        <translation>Buscar cada semana</translation>
    </message>
    <message>
        <source>Update every month</source>
        <translation>Buscar cada mes</translation>
    </message>
    <message>
        <source>Check for updates automatically.</source>
        <translation>Buscar actualizaciones automáticamente.</translation>
    </message>
    <message>
        <source>Number of days between update checks (at least 1)</source>
        <translation>Número de días entre búsquedas de actualizaciones (al menos 1)</translation>
    </message>
</context>
<context>
    <name>WhatsNew</name>
    <message>
        <source>Cancel</source>
        <translation>Cancelar</translation>
    </message>
    <message>
        <source>Update</source>
        <translation>Actualizar</translation>
    </message>
</context>
</TS>
