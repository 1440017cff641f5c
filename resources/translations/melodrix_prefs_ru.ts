<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="ru" sourcelanguage="en">
<context>
    <name>CBugReport</name>
    <message>
        <source>Your Name:</source>
        <translation>Ваше имя:</translation>
    </message>
    <message>
        <source>Email</source>
        <translation>Эл. почта</translation>
    </message>
    <message>
        <source>Report</source>
        <translation>Отправить</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Отмена</translation>
    </message>
    <message>
        <source>Bug Report</source>
        <translation>Сообщение об ошибке</translation>
    </message>
    <message>
        <source>Describe the problem here.</source>
        <translation>Опишите проблему здесь.</translation>
    </message>
    <message>
        <source>Invalid email address. Please enter a correct one.</source>
        <translation>Неверный адрес эл. почты. Введите правильный.</translation>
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
        <translation>Язык:</translation>
    </message>
    <message>
        <source>Fix:</source>
        <translation>Исправлять:</translation>
    </message>
    <message>
        <source>Songs Without Album Artwork</source>
        <translation>Треки без обложки</translation>
    </message>
    <message>
        <source>Songs Without Artist</source>
        <translation>Треки без исполнителя</translation>
    </message>
    <message>
        <source>Songs Without Album</source>
        <translation>Треки без альбома</translation>
    </message>
    <message>
        <source>Songs Without Original Files</source>
        <translation>Треки без файла</translation>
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
        <source>Year</source>
        <translation>Год</translation>
    </message>
    <message>
        <source>Genre</source>
        <translation>Жанр</translation>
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
        <translation>Заменять существующие теги треков</translation>
    </message>
    <message>
        <source>Replace the songs&apos; existing tags with the information from the recognition service. This corrects wrong tags, but also overwrites tags you edited yourself.</source>
        <translation>Заменять существующие теги треков данными службы распознавания. Так исправляются неверные теги, но перезаписываются и теги, которые вы изменили сами.</translation>
    </message>
</context>
<context>
    <name>CMainUI</name>
    <message>
        <source>The mail server could not be reached.</source>
        <translation>Не удалось связаться с почтовым сервером.</translation>
    </message>
    <message>
        <source>The mail server did not answer in time.</source>
        <translation>Почтовый сервер не ответил вовремя.</translation>
    </message>
    <message>
        <source>The mail server refused the login.</source>
        <translation>Почтовый сервер отклонил вход.</translation>
    </message>
    <message>
        <source>The mail server refused the report.</source>
        <translation>Почтовый сервер отклонил сообщение.</translation>
    </message>
    <message>
        <source>The report could not be sent.</source>
        <translation>Не удалось отправить сообщение.</translation>
    </message>
    <message>
        <source>A bug report is still being sent. Please wait until it has finished.</source>
        <translation>Сообщение об ошибке ещё отправляется. Дождитесь окончания отправки.</translation>
    </message>
    <message>
        <source>Bug reports cannot be sent: no mail account is configured in services.conf.</source>
        <translation>Сообщения об ошибках нельзя отправить: в services.conf не настроена учётная запись почты.</translation>
    </message>
    <message>
        <source>Your bug report has been sent. Thank you!</source>
        <translation>Ваше сообщение об ошибке отправлено. Спасибо!</translation>
    </message>
    <message>
        <source>Continue</source>
        <translation>Продолжить</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Отмена</translation>
    </message>
    <message>
        <source>Could not check for updates. Please check the network connection and try again later.</source>
        <translation>Не удалось проверить обновления. Проверьте подключение к сети и повторите попытку позже.</translation>
    </message>
    <message>
        <source>You are using the newest version.</source>
        <translation>Вы используете последнюю версию.</translation>
    </message>
    <message>
        <source>The bug report could not be sent.</source>
        <translation>Не удалось отправить сообщение об ошибке.</translation>
    </message>
    <message>
        <source>The bug report could not be sent. Would you like to send it by email yourself?</source>
        <translation>Не удалось отправить сообщение об ошибке. Отправить его самостоятельно по электронной почте?</translation>
    </message>
    <message>
        <source>A new version of %1 is available.
Current version: %2
New version: %3

Would you like to update?</source>
        <translation>Доступна новая версия %1.
Текущая версия: %2
Новая версия: %3

Обновить?</translation>
    </message>
    <message>
        <source>Updates cannot be checked: no update service is configured in services.conf.</source>
        <translation>Проверить обновления невозможно: в services.conf не настроена служба обновлений.</translation>
    </message>
</context>
<context>
    <name>CNetWidget</name>
    <message>
        <source>None</source>
        <translation>Нет</translation>
    </message>
    <message>
        <source>Proxy type:</source>
        <translation>Тип прокси:</translation>
    </message>
    <message>
        <source>Proxy host:</source>
        <translation>Хост прокси:</translation>
    </message>
    <message>
        <source>Proxy port:</source>
        <translation>Порт прокси:</translation>
    </message>
    <message>
        <source>Proxy name:</source>
        <translation>Пользователь прокси:</translation>
    </message>
    <message>
        <source>Proxy password:</source>
        <translation>Пароль прокси:</translation>
    </message>
</context>
<context>
    <name>COption</name>
    <message>
        <source>Preferences</source>
        <translation>Настройки</translation>
    </message>
    <message>
        <source>General</source>
        <translation>Общие</translation>
    </message>
    <message>
        <source>Network</source>
        <translation>Сеть</translation>
    </message>
    <message>
        <source>Update</source>
        <translation>Обновления</translation>
    </message>
</context>
<context>
    <name>CUpdateWidget</name>
    <message>
        <source>Update every day</source>
        <translation>Проверять каждый день</translation>
    </message>
    <message>
        <source>Update every week</source>
        <translation>Проверять каждую неделю</translation>
    </message>
    <message>
        <source>Update every month</source>
        <translation>Проверять каждый месяц</translation>
    </message>
    <message>
        <source>Check for updates automatically.</source>
        <translation>Автоматически проверять обновления.</translation>
    </message>
    <message>
        <source>Number of days between update checks (at least 1)</source>
        <translation>Число дней между проверками обновлений (не менее 1)</translation>
    </message>
</context>
<context>
    <name>WhatsNew</name>
    <message>
        <source>Cancel</source>
        <translation>Отмена</translation>
    </message>
    <message>
        <source>Update</source>
        <translation>Обновить</translation>
    </message>
</context>
</TS>
