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
        <source>Version:</source>
        <translation>Версия:</translation>
    </message>
    <message>
        <source>Support:</source>
        <translation>Поддержка:</translation>
    </message>
    <message>
        <source>Home Page:</source>
        <translation>Веб-сайт:</translation>
    </message>
    <message>
        <source>Music database powered by ACRCloud</source>
        <translation>Музыкальная база данных от ACRCloud</translation>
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
        <translation>Оценка медиатеки: </translation>
    </message>
    <message>
        <source>Scanning Library: </source>
        <translation>Сканирование медиатеки: </translation>
    </message>
    <message>
        <source>Refix</source>
        <translation>Исправить ещё раз</translation>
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
        <translation>   Сканировать</translation>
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
        <source>Melodrix helps you tidy your music library.</source>
        <translation>Melodrix поможет навести порядок в вашей медиатеке!</translation>
    </message>
    <message>
        <source>Library Music</source>
        <translation>Медиатека</translation>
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
        <translation>Веб-сайт</translation>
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
        <source>Edit</source>
        <translation>Правка</translation>
    </message>
    <message>
        <source>Apply Result</source>
        <translation>Применить результаты</translation>
    </message>
    <message>
        <source>Congratulations, your music library is 100% cleaned!</source>
        <translation>Поздравляем, медиатека приведена в порядок на 100%!</translation>
    </message>
    <message>
        <source>Return</source>
        <translation>Назад</translation>
    </message>
    <message>
        <source>Unbelievable! No unrecognized songs or duplicates found!</source>
        <translation>Невероятно! Нет ни нераспознанных треков, ни дубликатов!</translation>
    </message>
    <message>
        <source>No music files found. Please go back and try again.</source>
        <translation>Музыкальные файлы не найдены. Вернитесь и попробуйте снова.</translation>
    </message>
    <message>
        <source>Invalid project file. Please go back and try again.</source>
        <translation>Недопустимый файл проекта. Вернитесь и попробуйте снова.</translation>
    </message>
    <message>
        <source>Duplicates found. Let me help you remove them and keep your library clean.</source>
        <translation>Найдены дубликаты. Помогу удалить их и сохранить порядок в медиатеке.</translation>
    </message>
    <message>
        <source>Duplicates found. Click Remove to clean up duplicates easily.</source>
        <translation>Найдены дубликаты. Нажмите «Удалить», чтобы легко от них избавиться.</translation>
    </message>
    <message>
        <source>Loading, please wait...</source>
        <translation>Загрузка, подождите...</translation>
    </message>
    <message>
        <source>Paused.</source>
        <translation>Приостановлено.</translation>
    </message>
    <message>
        <source>Fixing Songs Without Album Artwork: %1</source>
        <translation>Исправление треков без обложки: %1</translation>
    </message>
    <message>
        <source>Fixing Songs Without Album: %1</source>
        <translation>Исправление треков без альбома: %1</translation>
    </message>
    <message>
        <source>Fixing Songs Without Artist: %1</source>
        <translation>Исправление треков без исполнителя: %1</translation>
    </message>
    <message>
        <source>Fixing unrecognized song: %1</source>
        <translation>Исправление нераспознанного трека: %1</translation>
    </message>
    <message>
        <source>Applying the results, please wait a moment.</source>
        <translation>Применение результатов, подождите немного.</translation>
    </message>
    <message>
        <source>   Continue</source>
        <translation>   Продолжить</translation>
    </message>
    <message>
        <source>Preparing report, please wait a moment...</source>
        <translation>Подготовка отчёта, подождите немного...</translation>
    </message>
    <message>
        <source>Scanning music, please wait a moment...</source>
        <translation>Сканирование треков, подождите немного...</translation>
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
        <translation>Melodrix удаляет дубликаты.</translation>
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
        <translation>Применить новые результаты?</translation>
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
    <message>
        <source>Analyzing Library: %1  %2</source>
        <comment>%1: the library, %2: the file</comment>
        <translation>Анализ: %1  %2</translation>
    </message>
    <message>
        <source>Scanning Library: %1  %2</source>
        <comment>%1: the library, %2: the file</comment>
        <translation>Сканирование: %1  %2</translation>
    </message>
    <message>
        <source>Help Translate Melodrix</source>
        <translation>Помочь с переводом Melodrix</translation>
    </message>
    <message>
        <source>You can %1 now, or %2 to continue next time.</source>
        <comment>%1: the link Apply Result, %2: the link Save Project</comment>
        <translation>Нажмите «%1» сейчас или «%2», чтобы продолжить в следующий раз.</translation>
    </message>
    <message>
        <source>Results applied.</source>
        <translation>Результаты применены.</translation>
    </message>
    <message>
        <source>Results applied. You can fix again.</source>
        <translation>Результаты применены. Можно исправить ещё раз.</translation>
    </message>
    <message>
        <source>No valid iTunes library XML file found. Please go back and try again.</source>
        <translation>Не найден подходящий XML-файл медиатеки. Вернитесь и попробуйте снова.</translation>
    </message>
    <message>
        <source>Let Melodrix help you clean up duplicate songs in your music library!</source>
        <translation>Melodrix поможет убрать дубликаты из вашей медиатеки!</translation>
    </message>
    <message>
        <source>Drag and drop or add music files or folders to find duplicates.</source>
        <translation>Перетащите или добавьте музыкальные файлы или папки, чтобы найти дубликаты.</translation>
    </message>
    <message>
        <source>Congratulations! The duplicates have been removed.</source>
        <translation>Поздравляем! Дубликаты удалены.</translation>
    </message>
    <message>
        <source>Paused. Want to continue and explore the world of music?</source>
        <translation>Приостановлено. Продолжить и открыть мир музыки?</translation>
    </message>
    <message>
        <source>Continuing to fix, please wait a moment.</source>
        <translation>Исправление продолжается, подождите немного.</translation>
    </message>
    <message>
        <source>Paused. Want to continue and experience a new library?</source>
        <translation>Приостановлено. Продолжить и увидеть обновлённую медиатеку?</translation>
    </message>
    <message>
        <source>Continuing to apply the results, please wait a moment.</source>
        <translation>Применение результатов продолжается, подождите немного.</translation>
    </message>
    <message>
        <source>Removing duplicate songs, please wait...</source>
        <translation>Удаление дубликатов, подождите...</translation>
    </message>
    <message>
        <source>Uh-oh, what a messy library. Your music urgently needs cleaning up. Let&apos;s start.</source>
        <translation>Ох, какой беспорядок в медиатеке. Музыку срочно нужно привести в порядок. Начнём.</translation>
    </message>
    <message>
        <source>Oh dear, your library is a mess. May I help you clean it up?</source>
        <translation>Ой, в медиатеке беспорядок. Помочь навести порядок?</translation>
    </message>
    <message>
        <source>Oops, your music library is in chaos! Go ahead and clean it up now.</source>
        <translation>Упс, в медиатеке хаос! Наведите порядок прямо сейчас.</translation>
    </message>
    <message>
        <source>It looks OK, but the library seems incomplete. Why not use Fix All to perfect it?</source>
        <translation>Выглядит неплохо, но в медиатеке не хватает данных. Нажмите «Исправить всё», чтобы её дополнить.</translation>
    </message>
    <message>
        <source>Looks OK, but you had better clean up your library soon. Why not let me help you?</source>
        <translation>Неплохо, но медиатеку стоит поскорее привести в порядок. Помочь?</translation>
    </message>
    <message>
        <source>Oh dear, slow down and take care of your lovely songs. They need your attention.</source>
        <translation>Ой, не спешите и позаботьтесь о своих любимых треках. Им нужно ваше внимание.</translation>
    </message>
    <message>
        <source>Nice library. A little time will make it even more charming. Go to Fix All.</source>
        <translation>Хорошая медиатека. Немного времени — и она станет ещё лучше. Нажмите «Исправить всё».</translation>
    </message>
    <message>
        <source>How considerate you are. I can&apos;t wait to listen to your songs.</source>
        <translation>Как вы заботливы. Не терпится послушать ваши треки.</translation>
    </message>
    <message>
        <source>I can&apos;t believe it! Such a good result. Want to break the record?</source>
        <translation>Не верится! Такой хороший результат. Сделаем ещё лучше?</translation>
    </message>
    <message>
        <source>Almost perfect. One click will put everything in order. Just go!</source>
        <translation>Почти идеально. Один щелчок — и всё в порядке. Вперёд!</translation>
    </message>
    <message>
        <source>Believe it or not, only a few songs are incomplete. One click will complete them.</source>
        <translation>Верьте или нет, но неполных треков совсем мало. Один щелчок — и они будут дополнены.</translation>
    </message>
    <message>
        <source>Aha, excellent. But I have the magic to make it even better. Want to try?</source>
        <translation>Ага, отлично. Но я знаю, как сделать ещё лучше. Попробуете?</translation>
    </message>
    <message>
        <source>Why not let me help you clean up the duplicates right away?</source>
        <translation>Может, я помогу убрать дубликаты прямо сейчас?</translation>
    </message>
    <message>
        <source>Duplicates found. Want to tidy them up and keep your library clean?</source>
        <translation>Найдены дубликаты. Навести порядок и сохранить медиатеку чистой?</translation>
    </message>
    <message>
        <source>Hah, no duplicates on your computer. Satisfied?</source>
        <translation>Ха, дубликатов нет. Довольны?</translation>
    </message>
    <message>
        <source>Huh! I&apos;m having a day off: no duplicates found today.</source>
        <translation>Ого! У меня сегодня выходной: дубликатов не найдено.</translation>
    </message>
    <message>
        <source>We&apos;ve double-checked everything. You&apos;re all clear.</source>
        <translation>Всё проверено. Дубликатов нет.</translation>
    </message>
    <message>
        <source>Believe it or not, there are no duplicates on your computer.</source>
        <translation>Верьте или нет, но дубликатов не найдено.</translation>
    </message>
    <message>
        <source>Wow. It looks like someone knew I would scan all the files and cleaned them up in advance.</source>
        <translation>Ого. Похоже, кто-то знал, что я просканирую все файлы, и заранее навёл порядок.</translation>
    </message>
    <message>
        <source>Hah, nothing found. You must be playing hide-and-seek with me.</source>
        <translation>Ха, ничего не найдено. Вы, наверное, играете со мной в прятки.</translation>
    </message>
    <message>
        <source>Oops! An error occurred while loading the iTunes library.
Please check that the library file exists and can be read,
then click Try Again to continue.</source>
        <translation>Ой! При загрузке медиатеки произошла ошибка.
Проверьте, что файл медиатеки существует и доступен для чтения,
и нажмите «Повторить», чтобы продолжить.</translation>
    </message>
    <message>
        <source>Unbelievable, no music files found! Want to try again?</source>
        <translation>Невероятно, музыкальные файлы не найдены! Попробовать ещё раз?</translation>
    </message>
    <message>
        <source>Processing the list of failed songs, please wait...</source>
        <translation>Обработка списка треков с ошибками, подождите...</translation>
    </message>
    <message>
        <source>Congratulations! Your library looks great now. You can apply all the results.</source>
        <translation>Поздравляем! Медиатека выглядит отлично. Можно применить все результаты.</translation>
    </message>
    <message>
        <source>Relax now and enjoy a great music feast.</source>
        <translation>Расслабьтесь и наслаждайтесь настоящим музыкальным праздником.</translation>
    </message>
    <message>
        <source>Are you sure you want to replace the songs&apos; tags and apply the results?</source>
        <translation>Вы действительно хотите заменить теги треков и применить результаты?</translation>
    </message>
    <message>
        <source>Continuing to scan the music library, please wait a moment.</source>
        <translation>Сканирование медиатеки продолжается, подождите немного.</translation>
    </message>
    <message>
        <source>Are you sure you want to go back to Home?</source>
        <translation>Вы действительно хотите вернуться на главную?</translation>
    </message>
    <message>
        <source>Are you sure you want to go back to Home? If you do, the scan results will not be saved.</source>
        <translation>Вы действительно хотите вернуться на главную? Результаты сканирования не будут сохранены.</translation>
    </message>
    <message>
        <source>The project could not be saved: the results were busy being written. They are kept until you start a new run, and Melodrix offers to continue them when it starts next.</source>
        <translation>Не удалось сохранить проект: результаты в это время записывались. Они сохранятся, пока вы не начнёте новый запуск, и при следующем старте Melodrix предложит их продолжить.</translation>
    </message>
    <message>
        <source>The project could not be saved. The results are kept until you start a new run, and Melodrix offers to continue them when it starts next.</source>
        <translation>Не удалось сохранить проект. Результаты сохранятся, пока вы не начнёте новый запуск, и при следующем старте Melodrix предложит их продолжить.</translation>
    </message>
</context>
<context>
    <name>CStartUI</name>
    <message>
        <source>Open Music Files</source>
        <translation>Открыть музыкальные файлы</translation>
    </message>
    <message>
        <source>Load Saved Result</source>
        <translation>Открыть проект</translation>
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
        <translation>Не удалось открыть проект.</translation>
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
    <message>
        <source>Clean Up iTunes</source>
        <translation>Упорядочить медиатеку</translation>
    </message>
    <message>
        <source>Clean Up Duplicates</source>
        <translation>Убрать дубликаты</translation>
    </message>
</context>
<context>
    <name>FixText</name>
    <message numerus="yes">
        <source>Scanned %n song(s).</source>
        <translation>
            <numerusform>Просканирован %n трек.</numerusform>
            <numerusform>Просканировано %n трека.</numerusform>
            <numerusform>Просканировано %n треков.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n song(s) still not fixed.</source>
        <translation>
            <numerusform>%n трек всё ещё не исправлен.</numerusform>
            <numerusform>%n трека всё ещё не исправлены.</numerusform>
            <numerusform>%n треков всё ещё не исправлено.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n song(s) without artwork.</source>
        <translation>
            <numerusform>%n трек без обложки.</numerusform>
            <numerusform>%n трека без обложки.</numerusform>
            <numerusform>%n треков без обложки.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n song(s) could not be written and were not fixed. Please check that they exist on your computer.</source>
        <translation>
            <numerusform>Не удалось записать изменения в %n трек, исправления не применены. Проверьте наличие файлов на компьютере.</numerusform>
            <numerusform>Не удалось записать изменения в %n трека, исправления не применены. Проверьте наличие файлов на компьютере.</numerusform>
            <numerusform>Не удалось записать изменения в %n треков, исправления не применены. Проверьте наличие файлов на компьютере.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n song(s) cannot be written. Please check that they exist on your computer.</source>
        <translation>
            <numerusform>%n трек недоступен для записи. Проверьте наличие файлов на компьютере.</numerusform>
            <numerusform>%n трека недоступны для записи. Проверьте наличие файлов на компьютере.</numerusform>
            <numerusform>%n треков недоступно для записи. Проверьте наличие файлов на компьютере.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Fixed %n song(s) without album.</source>
        <translation>
            <numerusform>Исправлен %n трек без альбома.</numerusform>
            <numerusform>Исправлено %n трека без альбома.</numerusform>
            <numerusform>Исправлено %n треков без альбома.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n song(s) without album.</source>
        <translation>
            <numerusform>%n трек без альбома.</numerusform>
            <numerusform>%n трека без альбома.</numerusform>
            <numerusform>%n треков без альбома.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Fixed %n song(s) without artist.</source>
        <translation>
            <numerusform>Исправлен %n трек без исполнителя.</numerusform>
            <numerusform>Исправлено %n трека без исполнителя.</numerusform>
            <numerusform>Исправлено %n треков без исполнителя.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n song(s) without artist.</source>
        <translation>
            <numerusform>%n трек без исполнителя.</numerusform>
            <numerusform>%n трека без исполнителя.</numerusform>
            <numerusform>%n треков без исполнителя.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Fixed %n song(s) without artwork.</source>
        <translation>
            <numerusform>Исправлен %n трек без обложки.</numerusform>
            <numerusform>Исправлено %n трека без обложки.</numerusform>
            <numerusform>Исправлено %n треков без обложки.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Fixed %n problem(s).</source>
        <translation>
            <numerusform>Устранена %n проблема.</numerusform>
            <numerusform>Устранено %n проблемы.</numerusform>
            <numerusform>Устранено %n проблем.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n song(s) still unrecognized.</source>
        <translation>
            <numerusform>%n трек всё ещё не распознан.</numerusform>
            <numerusform>%n трека всё ещё не распознаны.</numerusform>
            <numerusform>%n треков всё ещё не распознано.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Fixed %n song(s).</source>
        <translation>
            <numerusform>Исправлен %n трек.</numerusform>
            <numerusform>Исправлено %n трека.</numerusform>
            <numerusform>Исправлено %n треков.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n problem(s) still not fixed.</source>
        <translation>
            <numerusform>%n проблема всё ещё не устранена.</numerusform>
            <numerusform>%n проблемы всё ещё не устранены.</numerusform>
            <numerusform>%n проблем всё ещё не устранено.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Found %n duplicate(s).</source>
        <translation>
            <numerusform>Найден %n дубликат.</numerusform>
            <numerusform>Найдено %n дубликата.</numerusform>
            <numerusform>Найдено %n дубликатов.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Removed %n duplicate(s). If you are not sure, you can undo the removal.</source>
        <translation>
            <numerusform>Удалён %n дубликат. Если вы не уверены, удаление можно отменить.</numerusform>
            <numerusform>Удалено %n дубликата. Если вы не уверены, удаление можно отменить.</numerusform>
            <numerusform>Удалено %n дубликатов. Если вы не уверены, удаление можно отменить.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Put %n removed song(s) back in place.</source>
        <translation>
            <numerusform>%n удалённый трек возвращён на место.</numerusform>
            <numerusform>%n удалённых трека возвращены на место.</numerusform>
            <numerusform>%n удалённых треков возвращено на место.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n duplicate(s) remain.</source>
        <translation>
            <numerusform>Остался %n дубликат.</numerusform>
            <numerusform>Осталось %n дубликата.</numerusform>
            <numerusform>Осталось %n дубликатов.</numerusform>
        </translation>
    </message>
</context>
</TS>
