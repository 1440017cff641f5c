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
        <source>Are you sure you want to remove all files?</source>
        <translation>Вы действительно хотите удалить все файлы?</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Отмена</translation>
    </message>
    <message numerus="yes">
        <source>%n duplicate(s)</source>
        <translation>
            <numerusform>%n дубликат</numerusform>
            <numerusform>%n дубликата</numerusform>
            <numerusform>%n дубликатов</numerusform>
        </translation>
    </message>
    <message>
        <source>OK</source>
        <translation>ОК</translation>
    </message>
    <message>
        <source>The removal could not be undone. A file now exists at the song&apos;s location; the removed copy stays in the Vornik_Trash.</source>
        <translation>Не удалось отменить удаление: на месте трека уже есть другой файл. Удалённая копия остаётся в корзине Vornik_Trash.</translation>
    </message>
    <message>
        <source>The removal could not be undone. The removed copy does not lie inside the Vornik_Trash.</source>
        <translation>Не удалось отменить удаление: удалённой копии нет в корзине Vornik_Trash.</translation>
    </message>
    <message>
        <source>The removal could not be undone. No removal history was found in the Vornik_Trash.</source>
        <translation>Не удалось отменить удаление: в корзине Vornik_Trash не найдена история удалений.</translation>
    </message>
    <message>
        <source>The song could not be restored.</source>
        <translation>Не удалось восстановить трек.</translation>
    </message>
    <message numerus="yes">
        <source>%n duplicate(s) could not be moved to the trash.</source>
        <translation>
            <numerusform>Не удалось переместить в корзину %n дубликат.</numerusform>
            <numerusform>Не удалось переместить в корзину %n дубликата.</numerusform>
            <numerusform>Не удалось переместить в корзину %n дубликатов.</numerusform>
        </translation>
    </message>
    <message>
        <source>Playback failed.</source>
        <translation>Не удалось воспроизвести трек.</translation>
    </message>
    <message numerus="yes">
        <source>Melodrix will clear the duplicate removal history older than %n day(s).</source>
        <translation>
            <numerusform>Melodrix удалит из истории удалений записи старше %n дня.</numerusform>
            <numerusform>Melodrix удалит из истории удалений записи старше %n дней.</numerusform>
            <numerusform>Melodrix удалит из истории удалений записи старше %n дней.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>This starts in %n second(s).</source>
        <translation>
            <numerusform>Начнётся через %n секунду.</numerusform>
            <numerusform>Начнётся через %n секунды.</numerusform>
            <numerusform>Начнётся через %n секунд.</numerusform>
        </translation>
    </message>
    <message>
        <source>%1 kbps</source>
        <translation>%1&#xa0;кбит/с</translation>
    </message>
    <message>
        <source>Damaged file: it plays shorter than it claims, or cannot be decoded. It is never the copy kept.</source>
        <translation>Повреждённый файл: он короче, чем указано, или не декодируется. Он никогда не остаётся как сохраняемая копия.</translation>
    </message>
</context>
<context>
    <name>CDuplicateWidget</name>
    <message>
        <source>Quick Scan</source>
        <translation>Быстрое сканирование</translation>
    </message>
    <message>
        <source>Deep Scan</source>
        <translation>Глубокое сканирование</translation>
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
        <source>Please choose a scan mode
to search for duplicates.</source>
        <translation>Выберите режим сканирования
для поиска дубликатов.</translation>
    </message>
    <message>
        <source>It may take some time to
find duplicates by their acoustic
fingerprint. Please be patient.</source>
        <translation>Поиск дубликатов по акустическому
отпечатку может занять время.
Наберитесь терпения.</translation>
    </message>
    <message>
        <source>   Show Removal History</source>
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
        <translation>Сканировать медиатеку</translation>
    </message>
    <message>
        <source>Add</source>
        <translation>Добавить</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>Убрать</translation>
    </message>
</context>
<context>
    <name>CHistoryOptWidget</name>
    <message>
        <source>Cancel</source>
        <translation>Отмена</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>ОК</translation>
    </message>
    <message numerus="yes">
        <source>Automatically clear the duplicate removal history older than %1 day(s).</source>
        <translation>
            <numerusform>Автоматически удалять из истории удалений записи старше %1 дня.</numerusform>
            <numerusform>Автоматически удалять из истории удалений записи старше %1 дней.</numerusform>
            <numerusform>Автоматически удалять из истории удалений записи старше %1 дней.</numerusform>
        </translation>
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
