<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="ru" sourcelanguage="en">
<context>
    <name>CDuplicate</name>
    <message>
        <source>    Remove File</source>
        <translation>    Удалить файл</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>Название</translation>
    </message>
    <message>
        <source>Size</source>
        <translation>Размер</translation>
    </message>
    <message>
        <source>Time</source>
        <translation>Время</translation>
    </message>
    <message>
        <source>Path</source>
        <translation>Путь</translation>
    </message>
    <message>
        <source>Bitrate</source>
        <translation>Битрейт</translation>
    </message>
    <message>
        <source> duplicates</source>
        <translation> дубликатов</translation>
    </message>
    <message>
        <source>Are you sure you want to remove all files?</source>
        <translation>Вы уверены, что хотите удалить все файлы?</translation>
    </message>
    <message>
        <source>Ok</source>
        <translation>ОК</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Отмена</translation>
    </message>
    <message>
        <source>Undo remove failed. A file now exists at the song&apos;s location; the removed copy stays in the Vornik_Trash.</source>
        <translation>Не удалось отменить удаление. На месте композиции уже есть файл; удалённая копия остаётся в Vornik_Trash.</translation>
    </message>
    <message>
        <source>Undo remove failed. The removed copy does not lie inside the Vornik_Trash.</source>
        <translation>Не удалось отменить удаление. Удалённая копия находится не в Vornik_Trash.</translation>
    </message>
    <message>
        <source>Undo remove failed. No remove history found in the Vornik_Trash.</source>
        <translation>Не удалось отменить удаление. В Vornik_Trash не найдена история удаления.</translation>
    </message>
    <message>
        <source>Restore music failed</source>
        <translation>Не удалось восстановить музыку</translation>
    </message>
    <message>
        <source>Removed %1 duplicate(s). If not sure to remove, you can undo the removal.</source>
        <translation>Удалено дубликатов: %1. Если вы не уверены, удаление можно отменить.</translation>
    </message>
    <message>
        <source>%1 duplicate(s) could not be moved to the trash.</source>
        <translation>Не удалось переместить в корзину дубликатов: %1.</translation>
    </message>
    <message>
        <source>Playback failure!</source>
        <translation>Ошибка воспроизведения!</translation>
    </message>
    <message>
        <source>Melodrix will clear the duplicates removal
history that exists over %1 day(s) in %2 seconds.</source>
        <translation>Melodrix очистит историю удаления дубликатов
старше %1 дн. через %2 сек.</translation>
    </message>
    <message>
        <source>Sure</source>
        <translation>Да</translation>
    </message>
    <message>
        <source>Damaged file: it plays shorter than it claims, or cannot be decoded. It is never the copy kept.</source>
        <translation>Повреждённый файл: он короче, чем указано, или не декодируется. Он никогда не остаётся как сохраняемая копия.</translation>
    </message>
</context>
<context>
    <name>CDuplicateWidget</name>
    <message>
        <source>Please choose one scanning
mode to search duplicates.</source>
        <translation>Выберите режим поиска
дубликатов.</translation>
    </message>
    <message>
        <source>Quick Scan</source>
        <translation>Быстрый поиск</translation>
    </message>
    <message>
        <source>Deep Scan</source>
        <translation>Глубокий поиск</translation>
    </message>
    <message>
        <source>It might take some time to
determine duplicates with acoustic
fingerprint. Please be patient.</source>
        <translation>Поиск дубликатов по акустическому
отпечатку может занять время.
Пожалуйста, подождите.</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>Название</translation>
    </message>
    <message>
        <source>Artist</source>
        <translation>Исполнитель</translation>
    </message>
    <message>
        <source>Album</source>
        <translation>Альбом</translation>
    </message>
    <message>
        <source>File size</source>
        <translation>Размер файла</translation>
    </message>
    <message>
        <source>Time</source>
        <translation>Время</translation>
    </message>
    <message>
        <source>Match Degree: </source>
        <translation>Степень совпадения: </translation>
    </message>
    <message>
        <source>Low</source>
        <translation>Низкая</translation>
    </message>
    <message>
        <source>Medium</source>
        <translation>Средняя</translation>
    </message>
    <message>
        <source>High</source>
        <translation>Высокая</translation>
    </message>
    <message>
        <source>   Show Remove History</source>
        <translation>   История удалений</translation>
    </message>
</context>
<context>
    <name>CDuptOptWidget</name>
    <message>
        <source>    Name</source>
        <translation>    Название</translation>
    </message>
    <message>
        <source>Path</source>
        <translation>Путь</translation>
    </message>
    <message>
        <source>File Size</source>
        <translation>Размер файла</translation>
    </message>
    <message>
        <source>Scan iTunes</source>
        <translation>Поиск в iTunes</translation>
    </message>
    <message>
        <source>Add</source>
        <translation>Добавить</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>Удалить</translation>
    </message>
</context>
<context>
    <name>CHistoryOptWidget</name>
    <message>
        <source>Automatically clear the duplicates removal history that exists over</source>
        <translation>Автоматически очищать историю удаления дубликатов старше</translation>
    </message>
    <message>
        <source>day(s).</source>
        <translation>дн.</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Отмена</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>ОК</translation>
    </message>
</context>
<context>
    <name>CWarnMessage</name>
    <message>
        <source>OK</source>
        <translation>ОК</translation>
    </message>
</context>
</TS>
