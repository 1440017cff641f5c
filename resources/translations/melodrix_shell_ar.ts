<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="ar" sourcelanguage="en">
<context>
    <name>CAbout</name>
    <message>
        <source>About</source>
        <translation>حول ⁨Melodrix⁩</translation>
    </message>
    <message>
        <source>Melodrix</source>
        <translation>⁨Melodrix⁩</translation>
    </message>
    <message>
        <source>Version:</source>
        <translation>الإصدار:</translation>
    </message>
    <message>
        <source>Support:</source>
        <translation>الدعم:</translation>
    </message>
    <message>
        <source>Home Page:</source>
        <translation>الموقع الإلكتروني:</translation>
    </message>
    <message>
        <source>Music database powered by ACRCloud</source>
        <translation>قاعدة بيانات الموسيقى مقدمة من ⁨ACRCloud⁩</translation>
    </message>
</context>
<context>
    <name>CMainUI</name>
    <message>
        <source>Vornik Melodrix</source>
        <translation>Vornik ⁨Melodrix⁩</translation>
    </message>
    <message>
        <source>Music List Score: </source>
        <translation>تقييم المكتبة: </translation>
    </message>
    <message>
        <source>Scanning Library: </source>
        <translation>جارٍ فحص المكتبة: </translation>
    </message>
    <message>
        <source>Refix</source>
        <translation>إعادة الإصلاح</translation>
    </message>
    <message>
        <source>   Pause</source>
        <translation>إيقاف مؤقت   </translation>
    </message>
    <message>
        <source>   Fix All</source>
        <translation>إصلاح الكل   </translation>
    </message>
    <message>
        <source>Apply</source>
        <translation>تطبيق</translation>
    </message>
    <message>
        <source>  Try Again</source>
        <translation>إعادة المحاولة  </translation>
    </message>
    <message>
        <source>   Scan</source>
        <translation>فحص   </translation>
    </message>
    <message>
        <source>   Remove</source>
        <translation>إزالة   </translation>
    </message>
    <message>
        <source>  Home</source>
        <translation>الرئيسية  </translation>
    </message>
    <message>
        <source>Welcome!</source>
        <translation>مرحبًا!</translation>
    </message>
    <message>
        <source>Melodrix helps you tidy your music library.</source>
        <translation>رتّب مكتبة الموسيقى لديك بسهولة مع ⁨Melodrix⁩!</translation>
    </message>
    <message>
        <source>Library Music</source>
        <translation>مكتبة الموسيقى</translation>
    </message>
    <message>
        <source>About</source>
        <translation>حول ⁨Melodrix⁩</translation>
    </message>
    <message>
        <source>Preferences</source>
        <translation>الإعدادات</translation>
    </message>
    <message>
        <source>Pause</source>
        <translation>إيقاف مؤقت</translation>
    </message>
    <message>
        <source>Continue</source>
        <translation>متابعة</translation>
    </message>
    <message>
        <source>Save Project</source>
        <translation>حفظ المشروع</translation>
    </message>
    <message>
        <source>Homepage</source>
        <translation>الموقع الإلكتروني</translation>
    </message>
    <message>
        <source>Support</source>
        <translation>الدعم</translation>
    </message>
    <message>
        <source>Bug Report</source>
        <translation>الإبلاغ عن خطأ</translation>
    </message>
    <message>
        <source>Help</source>
        <translation>مساعدة</translation>
    </message>
    <message>
        <source>Check for updates</source>
        <translation>التحقق من وجود تحديثات</translation>
    </message>
    <message>
        <source>Edit</source>
        <translation>تحرير</translation>
    </message>
    <message>
        <source>Apply Result</source>
        <translation>تطبيق النتيجة</translation>
    </message>
    <message>
        <source>Congratulations, your music library is 100% cleaned!</source>
        <translation>تهانينا، مكتبة الموسيقى نظيفة بنسبة 100%!</translation>
    </message>
    <message>
        <source>Return</source>
        <translation>رجوع</translation>
    </message>
    <message>
        <source>Unbelievable! No unrecognized songs or duplicates found!</source>
        <translation>لا يُصدَّق! تم التعرّف على كل الأغاني ولم يُعثر على نسخ مكررة!</translation>
    </message>
    <message>
        <source>No music files found. Please go back and try again.</source>
        <translation>لم يُعثر على ملفات موسيقى. يرجى الرجوع والمحاولة مجددًا.</translation>
    </message>
    <message>
        <source>Invalid project file. Please go back and try again.</source>
        <translation>ملف مشروع غير صالح. يرجى الرجوع والمحاولة مجددًا.</translation>
    </message>
    <message>
        <source>Duplicates found. Let me help you remove them and keep your library clean.</source>
        <translation>عُثر على نسخ مكررة. دعني أساعدك في إزالتها والحفاظ على نظافة مكتبتك.</translation>
    </message>
    <message>
        <source>Duplicates found. Click Remove to clean up duplicates easily.</source>
        <translation>عُثر على نسخ مكررة. انقر «إزالة» لتنظيفها بسهولة.</translation>
    </message>
    <message>
        <source>Loading, please wait...</source>
        <translation>جارٍ التحميل، يرجى الانتظار...</translation>
    </message>
    <message>
        <source>Paused.</source>
        <translation>متوقف مؤقتًا.</translation>
    </message>
    <message>
        <source>Fixing Songs Without Album Artwork: %1</source>
        <translation>جارٍ إصلاح الأغاني بلا صورة غلاف: %1</translation>
    </message>
    <message>
        <source>Fixing Songs Without Album: %1</source>
        <translation>جارٍ إصلاح الأغاني بلا ألبوم: %1</translation>
    </message>
    <message>
        <source>Fixing Songs Without Artist: %1</source>
        <translation>جارٍ إصلاح الأغاني بلا فنان: %1</translation>
    </message>
    <message>
        <source>Fixing unrecognized song: %1</source>
        <translation>جارٍ إصلاح أغنية غير مُتعرَّف عليها: %1</translation>
    </message>
    <message>
        <source>Applying the results, please wait a moment.</source>
        <translation>جارٍ تطبيق النتائج، يرجى الانتظار قليلًا.</translation>
    </message>
    <message>
        <source>   Continue</source>
        <translation>متابعة   </translation>
    </message>
    <message>
        <source>Preparing report, please wait a moment...</source>
        <translation>جارٍ إعداد التقرير، يرجى الانتظار لحظة...</translation>
    </message>
    <message>
        <source>Scanning music, please wait a moment...</source>
        <translation>جارٍ فحص الموسيقى، يرجى الانتظار لحظة...</translation>
    </message>
    <message>
        <source>Yes</source>
        <translation>نعم</translation>
    </message>
    <message>
        <source>No</source>
        <translation>لا</translation>
    </message>
    <message>
        <source>Melodrix is cleaning up duplicate songs.</source>
        <translation>يُنظّف ⁨Melodrix⁩ النسخ المكررة.</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>إلغاء</translation>
    </message>
    <message>
        <source>Do you want to apply new results?</source>
        <translation>هل تريد تطبيق النتائج الجديدة؟</translation>
    </message>
    <message>
        <source>Do you want to apply the new results?</source>
        <translation>هل تريد تطبيق النتائج الجديدة؟</translation>
    </message>
    <message>
        <source>Ignore</source>
        <translation>تجاهل</translation>
    </message>
    <message>
        <source>The project could not be saved.</source>
        <translation>تعذّر حفظ المشروع.</translation>
    </message>
    <message>
        <source>Online identification is not configured, so no track was changed.</source>
        <translation>لم يتم إعداد التعرّف عبر الإنترنت، لذلك لم يتم تغيير أي مقطع.</translation>
    </message>
    <message>
        <source>The recognition service could not be reached, so no track was changed. Check the network connection and try again.</source>
        <translation>تعذّر الوصول إلى خدمة التعرّف، لذلك لم يتم تغيير أي مقطع. تحقّق من اتصال الشبكة وحاول مرة أخرى.</translation>
    </message>
    <message>
        <source>No track could be identified online. You can correct the tracks by hand in the tag editor.</source>
        <translation>تعذّر التعرّف على أي مقطع عبر الإنترنت. يمكنك تصحيح المقاطع يدويًا في محرّر الوسوم.</translation>
    </message>
    <message numerus="yes">
        <source>%n track(s) received new values. You can apply the results now.</source>
        <translation>
            <numerusform>لم يتلقَّ أي مقطع قيمًا جديدة. يمكنك الآن تطبيق النتائج.</numerusform>
            <numerusform>تلقّى مقطع واحد قيمًا جديدة. يمكنك الآن تطبيق النتائج.</numerusform>
            <numerusform>تلقّى مقطعان قيمًا جديدة. يمكنك الآن تطبيق النتائج.</numerusform>
            <numerusform>تلقّت %n مقاطع قيمًا جديدة. يمكنك الآن تطبيق النتائج.</numerusform>
            <numerusform>تلقّى %n مقطعًا قيمًا جديدة. يمكنك الآن تطبيق النتائج.</numerusform>
            <numerusform>تلقّى %n مقطع قيمًا جديدة. يمكنك الآن تطبيق النتائج.</numerusform>
        </translation>
    </message>
    <message>
        <source>The earlier run was interrupted before it was complete and cannot be continued. Please go back and start a new one.</source>
        <translation>تمت مقاطعة التشغيل السابق قبل اكتماله ولا يمكن متابعته. يرجى الرجوع وبدء تشغيل جديد.</translation>
    </message>
    <message>
        <source>Stopping, please wait...</source>
        <translation>جارٍ الإيقاف، يرجى الانتظار...</translation>
    </message>
    <message>
        <source>The project could not be saved: the results were busy being written. Please try again in a moment.</source>
        <translation>تعذر حفظ المشروع: كانت النتائج قيد الكتابة. يرجى المحاولة مرة أخرى بعد قليل.</translation>
    </message>
    <message>
        <source>Other users of this computer can read the file %1, which holds your service passwords. Make it readable by you alone, for example with: chmod 600 %1</source>
        <translation>يمكن لمستخدمين آخرين على هذا الحاسوب قراءة الملف %1 الذي يحتوي على كلمات مرور الخدمات الخاصة بك. اجعله قابلاً للقراءة من قِبلك وحدك، على سبيل المثال باستخدام: chmod 600 %1</translation>
    </message>
    <message>
        <source>Analyzing Library: %1  %2</source>
        <comment>%1: the library, %2: the file</comment>
        <translation>جارٍ التحليل: %1  %2</translation>
    </message>
    <message>
        <source>Scanning Library: %1  %2</source>
        <comment>%1: the library, %2: the file</comment>
        <translation>جارٍ الفحص: %1  %2</translation>
    </message>
    <message>
        <source>Help Translate Melodrix</source>
        <translation>المساعدة في ترجمة ⁨Melodrix⁩</translation>
    </message>
    <message>
        <source>You can %1 now, or %2 to continue next time.</source>
        <comment>%1: the link Apply Result, %2: the link Save Project</comment>
        <translation>يمكنك %1 الآن، أو %2 للمتابعة في المرة القادمة.</translation>
    </message>
    <message>
        <source>Results applied.</source>
        <translation>تم تطبيق النتائج.</translation>
    </message>
    <message>
        <source>Results applied. You can fix again.</source>
        <translation>تم تطبيق النتائج. يمكنك الإصلاح مجددًا.</translation>
    </message>
    <message>
        <source>No valid iTunes library XML file found. Please go back and try again.</source>
        <translation>لم يُعثر على ملف مكتبة (⁨XML⁩) صالح. يرجى الرجوع والمحاولة مجددًا.</translation>
    </message>
    <message>
        <source>Let Melodrix help you clean up duplicate songs in your music library!</source>
        <translation>دع ⁨Melodrix⁩ يساعدك في تنظيف النسخ المكررة في مكتبة الموسيقى لديك!</translation>
    </message>
    <message>
        <source>Drag and drop or add music files or folders to find duplicates.</source>
        <translation>اسحب ملفات أو مجلدات موسيقى وأفلتها هنا أو أضفها للعثور على النسخ المكررة.</translation>
    </message>
    <message>
        <source>Congratulations! The duplicates have been removed.</source>
        <translation>تهانينا! أُزيلت النسخ المكررة.</translation>
    </message>
    <message>
        <source>Paused. Want to continue and explore the world of music?</source>
        <translation>متوقف مؤقتًا. هل تريد المتابعة واستكشاف عالم الموسيقى؟</translation>
    </message>
    <message>
        <source>Continuing to fix, please wait a moment.</source>
        <translation>جارٍ متابعة الإصلاح، يرجى الانتظار قليلًا.</translation>
    </message>
    <message>
        <source>Paused. Want to continue and experience a new library?</source>
        <translation>متوقف مؤقتًا. هل تريد المتابعة وتجربة مكتبة جديدة؟</translation>
    </message>
    <message>
        <source>Continuing to apply the results, please wait a moment.</source>
        <translation>جارٍ متابعة تطبيق النتائج، يرجى الانتظار قليلًا.</translation>
    </message>
    <message>
        <source>Removing duplicate songs, please wait...</source>
        <translation>جارٍ إزالة النسخ المكررة، يرجى الانتظار...</translation>
    </message>
    <message>
        <source>Uh-oh, what a messy library. Your music urgently needs cleaning up. Let&apos;s start.</source>
        <translation>يا للفوضى في مكتبتك! موسيقاك بحاجة ماسة إلى التنظيف. لنبدأ.</translation>
    </message>
    <message>
        <source>Oh dear, your library is a mess. May I help you clean it up?</source>
        <translation>يا إلهي، مكتبتك في فوضى. هل تسمح لي بمساعدتك في تنظيفها؟</translation>
    </message>
    <message>
        <source>Oops, your music library is in chaos! Go ahead and clean it up now.</source>
        <translation>عفوًا، مكتبة موسيقاك في فوضى! نظّفها الآن.</translation>
    </message>
    <message>
        <source>It looks OK, but the library seems incomplete. Why not use Fix All to perfect it?</source>
        <translation>تبدو مقبولة، لكن المكتبة ناقصة على ما يبدو. لماذا لا تستخدم «إصلاح الكل» لإكمالها؟</translation>
    </message>
    <message>
        <source>Looks OK, but you had better clean up your library soon. Why not let me help you?</source>
        <translation>تبدو مقبولة، لكن من الأفضل أن تنظّف مكتبتك قريبًا. لماذا لا تدعني أساعدك؟</translation>
    </message>
    <message>
        <source>Oh dear, slow down and take care of your lovely songs. They need your attention.</source>
        <translation>يا إلهي، تمهّل واعتنِ بأغانيك الجميلة. إنها بحاجة إلى اهتمامك.</translation>
    </message>
    <message>
        <source>Nice library. A little time will make it even more charming. Go to Fix All.</source>
        <translation>مكتبة جميلة. قليل من الوقت سيجعلها أجمل. انتقل إلى «إصلاح الكل».</translation>
    </message>
    <message>
        <source>How considerate you are. I can&apos;t wait to listen to your songs.</source>
        <translation>كم أنت مهتم! لا أطيق الانتظار للاستماع إلى أغانيك.</translation>
    </message>
    <message>
        <source>I can&apos;t believe it! Such a good result. Want to break the record?</source>
        <translation>لا أصدق! نتيجة رائعة. هل تريد تحسينها أكثر؟</translation>
    </message>
    <message>
        <source>Almost perfect. One click will put everything in order. Just go!</source>
        <translation>شبه مثالية. نقرة واحدة ستنظّم كل شيء. هيا!</translation>
    </message>
    <message>
        <source>Believe it or not, only a few songs are incomplete. One click will complete them.</source>
        <translation>صدّق أو لا تصدّق، عدد قليل فقط من الأغاني غير مكتمل. نقرة واحدة ستكملها.</translation>
    </message>
    <message>
        <source>Aha, excellent. But I have the magic to make it even better. Want to try?</source>
        <translation>رائع، ممتاز. لكن لديّ سحر يجعلها أفضل. هل تريد التجربة؟</translation>
    </message>
    <message>
        <source>Why not let me help you clean up the duplicates right away?</source>
        <translation>لماذا لا تدعني أساعدك في تنظيف النسخ المكررة فورًا؟</translation>
    </message>
    <message>
        <source>Duplicates found. Want to tidy them up and keep your library clean?</source>
        <translation>عُثر على نسخ مكررة. هل تريد تنظيفها والحفاظ على نظافة مكتبتك؟</translation>
    </message>
    <message>
        <source>Hah, no duplicates on your computer. Satisfied?</source>
        <translation>ها، لم يُعثر على نسخ مكررة. هل أنت راضٍ؟</translation>
    </message>
    <message>
        <source>Huh! I&apos;m having a day off: no duplicates found today.</source>
        <translation>هه! لديّ يوم إجازة: لم يُعثر على نسخ مكررة اليوم.</translation>
    </message>
    <message>
        <source>We&apos;ve double-checked everything. You&apos;re all clear.</source>
        <translation>فحصنا كل شيء، ولا توجد مشكلات.</translation>
    </message>
    <message>
        <source>Believe it or not, there are no duplicates on your computer.</source>
        <translation>صدّق أو لا تصدّق، لم يُعثر على أي نسخ مكررة.</translation>
    </message>
    <message>
        <source>Wow. It looks like someone knew I would scan all the files and cleaned them up in advance.</source>
        <translation>واو. يبدو أن أحدهم عرف أنني سأفحص كل الملفات فنظّفها مسبقًا.</translation>
    </message>
    <message>
        <source>Hah, nothing found. You must be playing hide-and-seek with me.</source>
        <translation>ها، لم يُعثر على شيء. لا بد أنك تلعب معي الغميضة.</translation>
    </message>
    <message>
        <source>Oops! An error occurred while loading the iTunes library.
Please check that the library file exists and can be read,
then click Try Again to continue.</source>
        <translation>عذرًا! حدث خطأ أثناء تحميل المكتبة.
يرجى التحقق من وجود ملف المكتبة وإمكانية قراءته،
ثم انقر «إعادة المحاولة» للمتابعة.</translation>
    </message>
    <message>
        <source>Unbelievable, no music files found! Want to try again?</source>
        <translation>لا يُصدَّق، لم يُعثر على أي ملفات موسيقى! هل تريد المحاولة مرة أخرى؟</translation>
    </message>
    <message>
        <source>Processing the list of failed songs, please wait...</source>
        <translation>جارٍ معالجة قائمة الأغاني التي تعذّر إصلاحها، يرجى الانتظار...</translation>
    </message>
    <message>
        <source>Congratulations! Your library looks great now. You can apply all the results.</source>
        <translation>تهانينا! تبدو مكتبتك رائعة الآن. يمكنك تطبيق كل النتائج.</translation>
    </message>
    <message>
        <source>Relax now and enjoy a great music feast.</source>
        <translation>استرخِ الآن واستمتع بموسيقاك.</translation>
    </message>
    <message>
        <source>Are you sure you want to replace the songs&apos; tags and apply the results?</source>
        <translation>هل أنت متأكد من أنك تريد استبدال وسوم الأغاني وتطبيق النتائج؟</translation>
    </message>
    <message>
        <source>Continuing to scan the music library, please wait a moment.</source>
        <translation>جارٍ متابعة فحص مكتبة الموسيقى، يرجى الانتظار لحظة.</translation>
    </message>
    <message>
        <source>Are you sure you want to go back to Home?</source>
        <translation>هل أنت متأكد من أنك تريد العودة إلى الصفحة الرئيسية؟</translation>
    </message>
    <message>
        <source>Are you sure you want to go back to Home? If you do, the scan results will not be saved.</source>
        <translation>هل أنت متأكد من أنك تريد العودة إلى الصفحة الرئيسية؟ إذا عدت فلن تُحفظ نتائج الفحص.</translation>
    </message>
    <message>
        <source>The project could not be saved: the results were busy being written. They are kept until you start a new run, and Melodrix offers to continue them when it starts next.</source>
        <translation>تعذّر حفظ المشروع: كانت النتائج قيد الكتابة. ستبقى محفوظة حتى تبدأ تشغيلاً جديداً، وسيعرض عليك ⁨Melodrix⁩ متابعتها عند تشغيله في المرة القادمة.</translation>
    </message>
    <message>
        <source>The project could not be saved. The results are kept until you start a new run, and Melodrix offers to continue them when it starts next.</source>
        <translation>تعذّر حفظ المشروع. ستبقى النتائج محفوظة حتى تبدأ تشغيلاً جديداً، وسيعرض عليك ⁨Melodrix⁩ متابعتها عند تشغيله في المرة القادمة.</translation>
    </message>
</context>
<context>
    <name>CStartUI</name>
    <message>
        <source>Open Music Files</source>
        <translation>فتح ملفات الموسيقى</translation>
    </message>
    <message>
        <source>Load Saved Result</source>
        <translation>تحميل مشروع</translation>
    </message>
    <message>
        <source>Settings</source>
        <translation>الإعدادات</translation>
    </message>
    <message>
        <source>Facebook</source>
        <translation>فيسبوك</translation>
    </message>
    <message>
        <source>Twitter</source>
        <translation>تويتر</translation>
    </message>
    <message>
        <source>The saved result could not be loaded.</source>
        <translation>تعذّر تحميل المشروع المحفوظ.</translation>
    </message>
    <message>
        <source>Continue</source>
        <translation>متابعة</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>إلغاء</translation>
    </message>
    <message>
        <source>Select Library XML File</source>
        <translation>اختيار ملف المكتبة (⁨XML⁩)</translation>
    </message>
    <message>
        <source>Clean Up iTunes</source>
        <translation>تنظيف المكتبة</translation>
    </message>
    <message>
        <source>Clean Up Duplicates</source>
        <translation>تنظيف التكرارات</translation>
    </message>
</context>
<context>
    <name>FixText</name>
    <message numerus="yes">
        <source>Scanned %n song(s).</source>
        <translation>
            <numerusform>تم فحص %n أغنية.</numerusform>
            <numerusform>تم فحص أغنية واحدة.</numerusform>
            <numerusform>تم فحص أغنيتين.</numerusform>
            <numerusform>تم فحص %n أغانٍ.</numerusform>
            <numerusform>تم فحص %n أغنية.</numerusform>
            <numerusform>تم فحص %n أغنية.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n song(s) still not fixed.</source>
        <translation>
            <numerusform>لا تزال %n أغنية دون إصلاح.</numerusform>
            <numerusform>لا تزال أغنية واحدة دون إصلاح.</numerusform>
            <numerusform>لا تزال أغنيتان دون إصلاح.</numerusform>
            <numerusform>لا تزال %n أغانٍ دون إصلاح.</numerusform>
            <numerusform>لا تزال %n أغنية دون إصلاح.</numerusform>
            <numerusform>لا تزال %n أغنية دون إصلاح.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n song(s) without artwork.</source>
        <translation>
            <numerusform>%n أغنية بلا صورة غلاف.</numerusform>
            <numerusform>أغنية واحدة بلا صورة غلاف.</numerusform>
            <numerusform>أغنيتان بلا صورة غلاف.</numerusform>
            <numerusform>%n أغانٍ بلا صورة غلاف.</numerusform>
            <numerusform>%n أغنية بلا صورة غلاف.</numerusform>
            <numerusform>%n أغنية بلا صورة غلاف.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n song(s) could not be written and were not fixed. Please check that they exist on your computer.</source>
        <translation>
            <numerusform>تعذّرت كتابة %n أغنية فلم تُصلَح. يرجى التحقق من وجودها على جهازك.</numerusform>
            <numerusform>تعذّرت كتابة أغنية واحدة فلم تُصلَح. يرجى التحقق من وجودها على جهازك.</numerusform>
            <numerusform>تعذّرت كتابة أغنيتين فلم تُصلَحا. يرجى التحقق من وجودهما على جهازك.</numerusform>
            <numerusform>تعذّرت كتابة %n أغانٍ فلم تُصلَح. يرجى التحقق من وجودها على جهازك.</numerusform>
            <numerusform>تعذّرت كتابة %n أغنية فلم تُصلَح. يرجى التحقق من وجودها على جهازك.</numerusform>
            <numerusform>تعذّرت كتابة %n أغنية فلم تُصلَح. يرجى التحقق من وجودها على جهازك.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n song(s) cannot be written. Please check that they exist on your computer.</source>
        <translation>
            <numerusform>لا يمكن كتابة %n أغنية. يرجى التحقق من وجودها على جهازك.</numerusform>
            <numerusform>لا يمكن كتابة أغنية واحدة. يرجى التحقق من وجودها على جهازك.</numerusform>
            <numerusform>لا يمكن كتابة أغنيتين. يرجى التحقق من وجودهما على جهازك.</numerusform>
            <numerusform>لا يمكن كتابة %n أغانٍ. يرجى التحقق من وجودها على جهازك.</numerusform>
            <numerusform>لا يمكن كتابة %n أغنية. يرجى التحقق من وجودها على جهازك.</numerusform>
            <numerusform>لا يمكن كتابة %n أغنية. يرجى التحقق من وجودها على جهازك.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Fixed %n song(s) without album.</source>
        <translation>
            <numerusform>تم إصلاح %n أغنية بلا ألبوم.</numerusform>
            <numerusform>تم إصلاح أغنية واحدة بلا ألبوم.</numerusform>
            <numerusform>تم إصلاح أغنيتين بلا ألبوم.</numerusform>
            <numerusform>تم إصلاح %n أغانٍ بلا ألبوم.</numerusform>
            <numerusform>تم إصلاح %n أغنية بلا ألبوم.</numerusform>
            <numerusform>تم إصلاح %n أغنية بلا ألبوم.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n song(s) without album.</source>
        <translation>
            <numerusform>%n أغنية بلا ألبوم.</numerusform>
            <numerusform>أغنية واحدة بلا ألبوم.</numerusform>
            <numerusform>أغنيتان بلا ألبوم.</numerusform>
            <numerusform>%n أغانٍ بلا ألبوم.</numerusform>
            <numerusform>%n أغنية بلا ألبوم.</numerusform>
            <numerusform>%n أغنية بلا ألبوم.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Fixed %n song(s) without artist.</source>
        <translation>
            <numerusform>تم إصلاح %n أغنية بلا فنان.</numerusform>
            <numerusform>تم إصلاح أغنية واحدة بلا فنان.</numerusform>
            <numerusform>تم إصلاح أغنيتين بلا فنان.</numerusform>
            <numerusform>تم إصلاح %n أغانٍ بلا فنان.</numerusform>
            <numerusform>تم إصلاح %n أغنية بلا فنان.</numerusform>
            <numerusform>تم إصلاح %n أغنية بلا فنان.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n song(s) without artist.</source>
        <translation>
            <numerusform>%n أغنية بلا فنان.</numerusform>
            <numerusform>أغنية واحدة بلا فنان.</numerusform>
            <numerusform>أغنيتان بلا فنان.</numerusform>
            <numerusform>%n أغانٍ بلا فنان.</numerusform>
            <numerusform>%n أغنية بلا فنان.</numerusform>
            <numerusform>%n أغنية بلا فنان.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Fixed %n song(s) without artwork.</source>
        <translation>
            <numerusform>تم إصلاح %n أغنية بلا صورة غلاف.</numerusform>
            <numerusform>تم إصلاح أغنية واحدة بلا صورة غلاف.</numerusform>
            <numerusform>تم إصلاح أغنيتين بلا صورة غلاف.</numerusform>
            <numerusform>تم إصلاح %n أغانٍ بلا صورة غلاف.</numerusform>
            <numerusform>تم إصلاح %n أغنية بلا صورة غلاف.</numerusform>
            <numerusform>تم إصلاح %n أغنية بلا صورة غلاف.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Fixed %n problem(s).</source>
        <translation>
            <numerusform>تم إصلاح %n مشكلة.</numerusform>
            <numerusform>تم إصلاح مشكلة واحدة.</numerusform>
            <numerusform>تم إصلاح مشكلتين.</numerusform>
            <numerusform>تم إصلاح %n مشكلات.</numerusform>
            <numerusform>تم إصلاح %n مشكلة.</numerusform>
            <numerusform>تم إصلاح %n مشكلة.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n song(s) still unrecognized.</source>
        <translation>
            <numerusform>لا تزال %n أغنية غير مُتعرَّف عليها.</numerusform>
            <numerusform>لا تزال أغنية واحدة غير مُتعرَّف عليها.</numerusform>
            <numerusform>لا تزال أغنيتان غير مُتعرَّف عليهما.</numerusform>
            <numerusform>لا تزال %n أغانٍ غير مُتعرَّف عليها.</numerusform>
            <numerusform>لا تزال %n أغنية غير مُتعرَّف عليها.</numerusform>
            <numerusform>لا تزال %n أغنية غير مُتعرَّف عليها.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Fixed %n song(s).</source>
        <translation>
            <numerusform>تم إصلاح %n أغنية.</numerusform>
            <numerusform>تم إصلاح أغنية واحدة.</numerusform>
            <numerusform>تم إصلاح أغنيتين.</numerusform>
            <numerusform>تم إصلاح %n أغانٍ.</numerusform>
            <numerusform>تم إصلاح %n أغنية.</numerusform>
            <numerusform>تم إصلاح %n أغنية.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n problem(s) still not fixed.</source>
        <translation>
            <numerusform>لا تزال %n مشكلة دون إصلاح.</numerusform>
            <numerusform>لا تزال مشكلة واحدة دون إصلاح.</numerusform>
            <numerusform>لا تزال مشكلتان دون إصلاح.</numerusform>
            <numerusform>لا تزال %n مشكلات دون إصلاح.</numerusform>
            <numerusform>لا تزال %n مشكلة دون إصلاح.</numerusform>
            <numerusform>لا تزال %n مشكلة دون إصلاح.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Found %n duplicate(s).</source>
        <translation>
            <numerusform>لم يُعثر على أي نسخة مكررة.</numerusform>
            <numerusform>عُثر على نسخة مكررة واحدة.</numerusform>
            <numerusform>عُثر على نسختين مكررتين.</numerusform>
            <numerusform>عُثر على %n نسخ مكررة.</numerusform>
            <numerusform>عُثر على %n نسخة مكررة.</numerusform>
            <numerusform>عُثر على %n نسخة مكررة.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Removed %n duplicate(s). If you are not sure, you can undo the removal.</source>
        <translation>
            <numerusform>لم تُزَل أي نسخة مكررة.</numerusform>
            <numerusform>أُزيلت نسخة مكررة واحدة. إن لم تكن متأكدًا، يمكنك التراجع عن الإزالة.</numerusform>
            <numerusform>أُزيلت نسختان مكررتان. إن لم تكن متأكدًا، يمكنك التراجع عن الإزالة.</numerusform>
            <numerusform>أُزيلت %n نسخ مكررة. إن لم تكن متأكدًا، يمكنك التراجع عن الإزالة.</numerusform>
            <numerusform>أُزيلت %n نسخة مكررة. إن لم تكن متأكدًا، يمكنك التراجع عن الإزالة.</numerusform>
            <numerusform>أُزيلت %n نسخة مكررة. إن لم تكن متأكدًا، يمكنك التراجع عن الإزالة.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Put %n removed song(s) back in place.</source>
        <translation>
            <numerusform>لم تُعَد أي أغنية محذوفة إلى مكانها.</numerusform>
            <numerusform>أُعيدت أغنية محذوفة واحدة إلى مكانها.</numerusform>
            <numerusform>أُعيدت أغنيتان محذوفتان إلى مكانهما.</numerusform>
            <numerusform>أُعيدت %n أغانٍ محذوفة إلى أماكنها.</numerusform>
            <numerusform>أُعيدت %n أغنية محذوفة إلى أماكنها.</numerusform>
            <numerusform>أُعيدت %n أغنية محذوفة إلى أماكنها.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n duplicate(s) remain.</source>
        <translation>
            <numerusform>لم تبقَ أي نسخة مكررة.</numerusform>
            <numerusform>بقيت نسخة مكررة واحدة.</numerusform>
            <numerusform>بقيت نسختان مكررتان.</numerusform>
            <numerusform>بقيت %n نسخ مكررة.</numerusform>
            <numerusform>بقيت %n نسخة مكررة.</numerusform>
            <numerusform>بقيت %n نسخة مكررة.</numerusform>
        </translation>
    </message>
</context>
</TS>
