<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="ru" sourcelanguage="en">
<context>
    <name>CAbout</name>
    <message>
        <source>About</source>
        <translation>О программе</translation>
    </message>
    <message>
        <source>Melodrix</source>
        <translation>Melodrix</translation>
    </message>
    <message>
        <source>Music database powered by ACRcloud</source>
        <translation>Музыкальная база данных ACRcloud</translation>
    </message>
    <message>
        <source>Version:</source>
        <translation>Версия:</translation>
    </message>
    <message>
        <source>Support:</source>
        <translation>Поддержка:</translation>
    </message>
    <message>
        <source>Home Page:</source>
        <translation>Домашняя страница:</translation>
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
        <translation>Оценка списка музыки: </translation>
    </message>
    <message>
        <source>Scanning Library: </source>
        <translation>Сканирование медиатеки: </translation>
    </message>
    <message>
        <source>Refix</source>
        <translation>Исправить снова</translation>
    </message>
    <message>
        <source>   Pause</source>
        <translation>   Пауза</translation>
    </message>
    <message>
        <source>   Fix All</source>
        <translation>   Исправить всё</translation>
    </message>
    <message>
        <source>Apply</source>
        <translation>Применить</translation>
    </message>
    <message>
        <source>  Try Again</source>
        <translation>  Повторить</translation>
    </message>
    <message>
        <source>   Scan</source>
        <translation>   Поиск</translation>
    </message>
    <message>
        <source>   Remove</source>
        <translation>   Удалить</translation>
    </message>
    <message>
        <source>  Home</source>
        <translation>  Главная</translation>
    </message>
    <message>
        <source>Welcome!</source>
        <translation>Добро пожаловать!</translation>
    </message>
    <message>
        <source>Melodrix is the only tool you need to tidy your music library!</source>
        <translation>Melodrix — единственный инструмент, который нужен для порядка в вашей музыкальной медиатеке!</translation>
    </message>
    <message>
        <source>Library Music</source>
        <translation>Музыка медиатеки</translation>
    </message>
    <message>
        <source>%1  %2  %3</source>
        <translation>%1  %2  %3</translation>
    </message>
    <message>
        <source>Analyzing Library: </source>
        <translation>Анализ медиатеки: </translation>
    </message>
    <message>
        <source>About</source>
        <translation>О программе</translation>
    </message>
    <message>
        <source>Preferences</source>
        <translation>Настройки</translation>
    </message>
    <message>
        <source>Pause</source>
        <translation>Пауза</translation>
    </message>
    <message>
        <source>Continue</source>
        <translation>Продолжить</translation>
    </message>
    <message>
        <source>Save Project</source>
        <translation>Сохранить проект</translation>
    </message>
    <message>
        <source>Homepage</source>
        <translation>Домашняя страница</translation>
    </message>
    <message>
        <source>Support</source>
        <translation>Поддержка</translation>
    </message>
    <message>
        <source>Bug Report</source>
        <translation>Сообщить об ошибке</translation>
    </message>
    <message>
        <source>Help</source>
        <translation>Справка</translation>
    </message>
    <message>
        <source>Check for updates</source>
        <translation>Проверить обновления</translation>
    </message>
    <message>
        <source>Translate Melodrix Mac for us</source>
        <translation>Перевести Melodrix Mac для нас</translation>
    </message>
    <message>
        <source>Edit</source>
        <translation>Правка</translation>
    </message>
    <message>
        <source>You can </source>
        <translation>Вы можете </translation>
    </message>
    <message>
        <source>Apply Result</source>
        <translation>Применить результат</translation>
    </message>
    <message>
        <source> now, or </source>
        <translation> сейчас или </translation>
    </message>
    <message>
        <source> to continue next time.</source>
        <translation>, чтобы продолжить в следующий раз.</translation>
    </message>
    <message>
        <source>Uh, mess library. It is urgent to clean up your music now. Let&apos;s start.</source>
        <translation>Ох, в медиатеке беспорядок. Музыку срочно нужно привести в порядок. Начнём.</translation>
    </message>
    <message>
        <source>Dear, how mess your library is. May I help you clean up it?</source>
        <translation>Ой, какой беспорядок в медиатеке. Помочь навести порядок?</translation>
    </message>
    <message>
        <source>Oops, music library in chaos! Go ahead to clean up them now.</source>
        <translation>Упс, в медиатеке хаос! Наведите порядок прямо сейчас.</translation>
    </message>
    <message>
        <source>It looks OK. But the library looks incomplete. Why not Fix All and perfect them?</source>
        <translation>Выглядит неплохо, но медиатека неполная. Почему бы не исправить всё и не довести её до совершенства?</translation>
    </message>
    <message>
        <source>Looks OK but you&apos;d better clean up your library soon. Why not let me help you, darling?</source>
        <translation>Неплохо, но медиатеку лучше скоро привести в порядок. Позвольте помочь?</translation>
    </message>
    <message>
        <source>Oh, dear, just slow down and take care of your lovely songs. They need your attention.</source>
        <translation>Не спешите и позаботьтесь о любимых песнях. Им нужно ваше внимание.</translation>
    </message>
    <message>
        <source>Nice library list. Take a little time will make it more charming. Go to Fix All.</source>
        <translation>Хорошая медиатека. Немного времени — и она станет ещё лучше. Нажмите «Исправить всё».</translation>
    </message>
    <message>
        <source>How considerate you are. I can not wait to listen to them any more.</source>
        <translation>Как вы заботливы. Не терпится их послушать.</translation>
    </message>
    <message>
        <source>I can&apos;t believe!  You get such a good result. Wanna break the record?</source>
        <translation>Не верится!  Такой хороший результат. Побьёте рекорд?</translation>
    </message>
    <message>
        <source>Almost perfect. Only one click will organize them well. Just go!</source>
        <translation>Почти идеально. Один щелчок — и всё в порядке. Вперёд!</translation>
    </message>
    <message>
        <source>You won&apos;t believe me. Few songs are incomplete. Just one click will recover them.</source>
        <translation>Не поверите: неполных песен совсем мало. Один щелчок всё исправит.</translation>
    </message>
    <message>
        <source>Aha, excellent. But I have the magic power to make it better. Wanna experience?</source>
        <translation>Отлично! Но у меня есть волшебная сила сделать ещё лучше. Попробуете?</translation>
    </message>
    <message>
        <source>Scanned %1 song(s), %2 song(s) without artwork.</source>
        <translation>Просканировано песен: %1, без обложки: %2.</translation>
    </message>
    <message>
        <source>%1 unwritable song(s) not fixed，please check them if exist in your computer.</source>
        <translation>Не исправлено недоступных для записи песен: %1. Проверьте, есть ли они на компьютере.</translation>
    </message>
    <message>
        <source>Scanned %1 song(s), %2 song(s) unwritable,check them if exist in your computer.</source>
        <translation>Просканировано песен: %1, недоступно для записи: %2. Проверьте, есть ли они на компьютере.</translation>
    </message>
    <message>
        <source>Fixed %1 song(s) without album. Still %2 song(s) not fixed.</source>
        <translation>Исправлено песен без альбома: %1. Не исправлено: %2.</translation>
    </message>
    <message>
        <source>Scanned %1 song(s), %2 song(s) without album.</source>
        <translation>Просканировано песен: %1, без альбома: %2.</translation>
    </message>
    <message>
        <source>Fixed %1 song(s) without artist. Still %2 song(s) not fixed.</source>
        <translation>Исправлено песен без исполнителя: %1. Не исправлено: %2.</translation>
    </message>
    <message>
        <source>Scanned %1 song(s), %2 song(s) without artist.</source>
        <translation>Просканировано песен: %1, без исполнителя: %2.</translation>
    </message>
    <message>
        <source>Fixed %1 song(s) without artwork. Still %2 song(s) not fixed.</source>
        <translation>Исправлено песен без обложки: %1. Не исправлено: %2.</translation>
    </message>
    <message>
        <source>Fixed %1 problem(s). Still %2 song(s) unrecognized.</source>
        <translation>Исправлено проблем: %1. Не распознано песен: %2.</translation>
    </message>
    <message>
        <source>Congrats! Your library looks great now. You can apply all the results now.</source>
        <translation>Поздравляем! Медиатека выглядит отлично. Теперь можно применить все результаты.</translation>
    </message>
    <message>
        <source>Relax now. Let me take you to start a great music feast.</source>
        <translation>Расслабьтесь. Начнём настоящий музыкальный праздник.</translation>
    </message>
    <message>
        <source>Results applyed.</source>
        <translation>Результаты применены.</translation>
    </message>
    <message>
        <source>Results applyed. You can try fix again.</source>
        <translation>Результаты применены. Можно попробовать исправить снова.</translation>
    </message>
    <message>
        <source>Fixed %1 song(s), %2 problem(s). Still %3 problem(s) not fixed.</source>
        <translation>Исправлено песен: %1, проблем: %2. Не исправлено проблем: %3.</translation>
    </message>
    <message>
        <source>Congratulations, your music library is 100% cleaned!</source>
        <translation>Поздравляем, медиатека очищена на 100%!</translation>
    </message>
    <message>
        <source>Return</source>
        <translation>Назад</translation>
    </message>
    <message>
        <source>Hah, no duplicaites on your PC. Satisfied?</source>
        <translation>Ха, дубликатов на вашем ПК нет. Довольны?</translation>
    </message>
    <message>
        <source>Huh! I&apos;m having a day off--no duplicates found today.</source>
        <translation>Ого! У меня выходной — дубликатов не найдено.</translation>
    </message>
    <message>
        <source>We&apos;re double checked everything. You&apos;re clear now.</source>
        <translation>Мы всё перепроверили. Всё чисто.</translation>
    </message>
    <message>
        <source>You won&apos;t believe me, but there are no duplicates on your PC.</source>
        <translation>Не поверите, но дубликатов на вашем ПК нет.</translation>
    </message>
    <message>
        <source>Wow. It looks like someone knew I&apos;ll scan all files and cleaned them up in advance.</source>
        <translation>Ого. Похоже, кто-то знал, что я всё просканирую, и заранее навёл порядок.</translation>
    </message>
    <message>
        <source>Unbelievable! No unrecognized songs or duplicates found!</source>
        <translation>Невероятно! Нет ни нераспознанных песен, ни дубликатов!</translation>
    </message>
    <message>
        <source>Hah, nothing found. You must be playing &quot;hide-and-seek&quot; with me.</source>
        <translation>Ха, ничего не найдено. Вы, наверное, играете со мной в прятки.</translation>
    </message>
    <message>
        <source>No music files found. Please go back and try again.</source>
        <translation>Музыкальные файлы не найдены. Вернитесь и попробуйте снова.</translation>
    </message>
    <message>
        <source>No valid iTunes library xml file found. Please go back and try again.</source>
        <translation>Действительный XML-файл медиатеки iTunes не найден. Вернитесь и попробуйте снова.</translation>
    </message>
    <message>
        <source>Invalid project file. Please go back and try again.</source>
        <translation>Недопустимый файл проекта. Вернитесь и попробуйте снова.</translation>
    </message>
    <message>
        <source>Let Melodrix help you clean-up duplicate songs in your music library!</source>
        <translation>Melodrix поможет убрать дубликаты песен из медиатеки!</translation>
    </message>
    <message>
        <source>Drag-and-drop or Add music files or folder(s) to find duplicates.</source>
        <translation>Перетащите или добавьте музыкальные файлы или папки, чтобы найти дубликаты.</translation>
    </message>
    <message>
        <source>Duplicates found. Let me help you remove them and keep your library clean.</source>
        <translation>Найдены дубликаты. Помогу удалить их и сохранить порядок в медиатеке.</translation>
    </message>
    <message>
        <source>Dear, why not let me help you clean up duplicates immediately?</source>
        <translation>Может, я помогу убрать дубликаты прямо сейчас?</translation>
    </message>
    <message>
        <source>Duplicates appeared. Wanna tidy them and make your library clean?</source>
        <translation>Появились дубликаты. Навести порядок в медиатеке?</translation>
    </message>
    <message>
        <source>Duplicates found. Click Remove to clean up duplicates easily.</source>
        <translation>Найдены дубликаты. Нажмите «Удалить», чтобы легко от них избавиться.</translation>
    </message>
    <message>
        <source>Scanned %1 song(s), found %2 duplicates.</source>
        <translation>Просканировано песен: %1, найдено дубликатов: %2.</translation>
    </message>
    <message>
        <source>Removed %1 duplicate(s). If not sure to remove, you can undo the removal.</source>
        <translation>Удалено дубликатов: %1. Если вы не уверены, удаление можно отменить.</translation>
    </message>
    <message>
        <source>Congratulations! Duplicates has been removed successfully.</source>
        <translation>Поздравляем! Дубликаты успешно удалены.</translation>
    </message>
    <message>
        <source>Loading, please wait...</source>
        <translation>Загрузка, подождите...</translation>
    </message>
    <message>
        <source>Paused. Wanna continue and explore the world of music?</source>
        <translation>Пауза. Продолжить и открыть мир музыки?</translation>
    </message>
    <message>
        <source>Paused.</source>
        <translation>Пауза.</translation>
    </message>
    <message>
        <source>Continue to fix, please wait a moment.</source>
        <translation>Исправление продолжается, подождите.</translation>
    </message>
    <message>
        <source>Fixing Songs Without Album Artwork: %1</source>
        <translation>Исправление песен без обложки альбома: %1</translation>
    </message>
    <message>
        <source>Fixing Songs Without Album: %1</source>
        <translation>Исправление песен без альбома: %1</translation>
    </message>
    <message>
        <source>Fixing Songs Without Artist: %1</source>
        <translation>Исправление песен без исполнителя: %1</translation>
    </message>
    <message>
        <source>Fixing unrecognized song: %1</source>
        <translation>Исправление нераспознанной песни: %1</translation>
    </message>
    <message>
        <source>Paused. Wanna continue and experience a new library?</source>
        <translation>Пауза. Продолжить и увидеть обновлённую медиатеку?</translation>
    </message>
    <message>
        <source>Continue to apply the results,please wait a moment.</source>
        <translation>Применение результатов продолжается, подождите.</translation>
    </message>
    <message>
        <source>Applying the results, please wait a moment.</source>
        <translation>Применение результатов, подождите.</translation>
    </message>
    <message>
        <source>Removing duplicates music, please wait...</source>
        <translation>Удаление дубликатов, подождите...</translation>
    </message>
    <message>
        <source>   Continue</source>
        <translation>   Продолжить</translation>
    </message>
    <message>
        <source>Oops! An error occurred in loading iTunes
library. Please set in iTunes: Preference&gt;
Advance&gt;Share iTunes Library XML with other
application,and Click Try Again to continue.</source>
        <translation>Ой! При загрузке медиатеки iTunes
произошла ошибка. Включите в iTunes: Настройки&gt;
Дополнения&gt;Предоставлять XML-файл медиатеки другим
программам, и нажмите «Повторить», чтобы продолжить.</translation>
    </message>
    <message>
        <source>Unbelievable, no music files found! Wanna try again?</source>
        <translation>Невероятно, музыкальные файлы не найдены! Попробуем ещё раз?</translation>
    </message>
    <message>
        <source>Hah,nothing found. You must be playing &quot;hide-and-seek&quot; with me.</source>
        <translation>Ха, ничего не найдено. Вы, наверное, играете со мной в «прятки».</translation>
    </message>
    <message>
        <source>Preparing report, please wait a moment...</source>
        <translation>Подготовка отчёта, подождите немного...</translation>
    </message>
    <message>
        <source>Scanning music, please wait a moment...</source>
        <translation>Сканирование музыки, подождите немного...</translation>
    </message>
    <message>
        <source>Processing failed songs list, please wait...</source>
        <translation>Обработка списка неудавшихся песен, подождите...</translation>
    </message>
    <message>
        <source>Are you sure you want to replace songs meta and apply the result?</source>
        <translation>Вы действительно хотите заменить метаданные песен и применить результат?</translation>
    </message>
    <message>
        <source>Yes</source>
        <translation>Да</translation>
    </message>
    <message>
        <source>No</source>
        <translation>Нет</translation>
    </message>
    <message>
        <source>Melodrix is cleaning up duplicate songs.</source>
        <translation>Melodrix удаляет повторяющиеся песни.</translation>
    </message>
    <message>
        <source>Continue to scan music library,please wait a moment.</source>
        <translation>Сканирование медиатеки продолжается, подождите немного.</translation>
    </message>
    <message>
        <source>Are you sure you want to back to Home?</source>
        <translation>Вы действительно хотите вернуться на главную?</translation>
    </message>
    <message>
        <source>Are you sure you want to back to Home? If back, the scanning results will not be saved.</source>
        <translation>Вы действительно хотите вернуться на главную? Результаты сканирования не будут сохранены.</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Отмена</translation>
    </message>
    <message>
        <source>Do you want to apply new results?</source>
        <translation>Применить новые результаты?</translation>
    </message>
    <message>
        <source>Do you want to apply the new results?</source>
        <translation>Вы хотите применить новые результаты?</translation>
    </message>
    <message>
        <source>Ignore</source>
        <translation>Пропустить</translation>
    </message>
    <message>
        <source>The project could not be saved.</source>
        <translation>Не удалось сохранить проект.</translation>
    </message>
    <message>
        <source>Online identification is not configured, so no track was changed.</source>
        <translation>Онлайн-распознавание не настроено, поэтому ни один трек не был изменён.</translation>
    </message>
    <message>
        <source>The recognition service could not be reached, so no track was changed. Check the network connection and try again.</source>
        <translation>Не удалось связаться со службой распознавания, поэтому ни один трек не был изменён. Проверьте сетевое подключение и повторите попытку.</translation>
    </message>
    <message>
        <source>No track could be identified online. You can correct the tracks by hand in the tag editor.</source>
        <translation>Ни один трек не удалось распознать онлайн. Вы можете исправить треки вручную в редакторе тегов.</translation>
    </message>
    <message numerus="yes">
        <source>%n track(s) received new values. You can apply the results now.</source>
        <translation>
            <numerusform>%n трек получил новые значения. Теперь вы можете применить результаты.</numerusform>
            <numerusform>%n трека получили новые значения. Теперь вы можете применить результаты.</numerusform>
            <numerusform>%n треков получили новые значения. Теперь вы можете применить результаты.</numerusform>
        </translation>
    </message>
    <message>
        <source>The earlier run was interrupted before it was complete and cannot be continued. Please go back and start a new one.</source>
        <translation>Предыдущий запуск был прерван до завершения и не может быть продолжен. Вернитесь назад и начните новый.</translation>
    </message>
    <message>
        <source>Stopping, please wait...</source>
        <translation>Остановка, пожалуйста, подождите...</translation>
    </message>
    <message>
        <source>The project could not be saved: the results were busy being written. Please try again in a moment.</source>
        <translation>Не удалось сохранить проект: результаты в это время записывались. Повторите попытку через минуту.</translation>
    </message>
    <message>
        <source>Other users of this computer can read the file %1, which holds your service passwords. Make it readable by you alone, for example with: chmod 600 %1</source>
        <translation>Другие пользователи этого компьютера могут прочитать файл %1, в котором хранятся ваши пароли к сервисам. Сделайте его доступным для чтения только вам, например командой: chmod 600 %1</translation>
    </message>
</context>
<context>
    <name>CStartUI</name>
    <message>
        <source>Start to Clean iTunes</source>
        <translation>Очистить iTunes</translation>
    </message>
    <message>
        <source>Open Music Files</source>
        <translation>Открыть музыкальные файлы</translation>
    </message>
    <message>
        <source>Load Saved Result</source>
        <translation>Загрузить сохранённый результат</translation>
    </message>
    <message>
        <source>Clean-up Duplicates</source>
        <translation>Очистить дубликаты</translation>
    </message>
    <message>
        <source>Settings</source>
        <translation>Настройки</translation>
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
        <translation>Не удалось загрузить сохранённый результат.</translation>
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
        <source>Select Library XML File</source>
        <translation>Выбрать XML-файл медиатеки</translation>
    </message>
</context>
</TS>
