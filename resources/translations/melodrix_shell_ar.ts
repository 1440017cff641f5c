<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="ar" sourcelanguage="en">
<context>
    <name>CAbout</name>
    <message>
        <source>About</source>
        <translation>حول</translation>
    </message>
    <message>
        <source>Melodrix</source>
        <translation>Melodrix</translation>
    </message>
    <message>
        <source>Music database powered by ACRcloud</source>
        <translation>قاعدة بيانات الموسيقى مقدمة من ACRcloud</translation>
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
        <translation>الصفحة الرئيسية:</translation>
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
        <translation>نتيجة قائمة الموسيقى: </translation>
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
        <source>Melodrix is the only tool you need to tidy your music library!</source>
        <translation>Melodrix هو الأداة الوحيدة التي تحتاجها لترتيب مكتبة الموسيقى لديك!</translation>
    </message>
    <message>
        <source>Library Music</source>
        <translation>موسيقى المكتبة</translation>
    </message>
    <message>
        <source>%1  %2  %3</source>
        <translation>%1  %2  %3</translation>
    </message>
    <message>
        <source>Analyzing Library: </source>
        <translation>جارٍ تحليل المكتبة: </translation>
    </message>
    <message>
        <source>About</source>
        <translation>حول</translation>
    </message>
    <message>
        <source>Preferences</source>
        <translation>التفضيلات</translation>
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
        <translation>الصفحة الرئيسية</translation>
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
        <source>Translate Melodrix Mac for us</source>
        <translation>ترجم Melodrix Mac لنا</translation>
    </message>
    <message>
        <source>Edit</source>
        <translation>تحرير</translation>
    </message>
    <message>
        <source>You can </source>
        <translation>يمكنك </translation>
    </message>
    <message>
        <source>Apply Result</source>
        <translation>تطبيق النتيجة</translation>
    </message>
    <message>
        <source> now, or </source>
        <translation> الآن، أو </translation>
    </message>
    <message>
        <source> to continue next time.</source>
        <translation> للمتابعة في المرة القادمة.</translation>
    </message>
    <message>
        <source>Uh, mess library. It is urgent to clean up your music now. Let&apos;s start.</source>
        <translation>يا للفوضى! من الضروري تنظيف موسيقاك الآن. لنبدأ.</translation>
    </message>
    <message>
        <source>Dear, how mess your library is. May I help you clean up it?</source>
        <translation>يا عزيزي، كم هي فوضوية مكتبتك. هل أساعدك في تنظيفها؟</translation>
    </message>
    <message>
        <source>Oops, music library in chaos! Go ahead to clean up them now.</source>
        <translation>عفوًا، مكتبة الموسيقى في فوضى! نظّفها الآن.</translation>
    </message>
    <message>
        <source>It looks OK. But the library looks incomplete. Why not Fix All and perfect them?</source>
        <translation>تبدو جيدة، لكن المكتبة غير مكتملة. لماذا لا تصلح الكل وتجعلها مثالية؟</translation>
    </message>
    <message>
        <source>Looks OK but you&apos;d better clean up your library soon. Why not let me help you, darling?</source>
        <translation>تبدو جيدة، لكن من الأفضل تنظيف مكتبتك قريبًا. دعني أساعدك.</translation>
    </message>
    <message>
        <source>Oh, dear, just slow down and take care of your lovely songs. They need your attention.</source>
        <translation>تمهّل واعتنِ بأغانيك الجميلة. إنها تحتاج إلى اهتمامك.</translation>
    </message>
    <message>
        <source>Nice library list. Take a little time will make it more charming. Go to Fix All.</source>
        <translation>قائمة مكتبة رائعة. قليل من الوقت سيجعلها أجمل. انتقل إلى إصلاح الكل.</translation>
    </message>
    <message>
        <source>How considerate you are. I can not wait to listen to them any more.</source>
        <translation>كم أنت مهتم! لا أطيق الانتظار للاستماع إليها.</translation>
    </message>
    <message>
        <source>I can&apos;t believe!  You get such a good result. Wanna break the record?</source>
        <translation>لا أصدق!  حصلت على نتيجة رائعة. هل تريد كسر الرقم القياسي؟</translation>
    </message>
    <message>
        <source>Almost perfect. Only one click will organize them well. Just go!</source>
        <translation>شبه مثالية. نقرة واحدة ستنظمها جيدًا. هيا!</translation>
    </message>
    <message>
        <source>You won&apos;t believe me. Few songs are incomplete. Just one click will recover them.</source>
        <translation>لن تصدقني. قليل من الأغاني غير مكتمل. نقرة واحدة ستصلحها.</translation>
    </message>
    <message>
        <source>Aha, excellent. But I have the magic power to make it better. Wanna experience?</source>
        <translation>ممتاز! لكن لدي قوة سحرية لجعلها أفضل. هل تريد التجربة؟</translation>
    </message>
    <message>
        <source>Scanned %1 song(s), %2 song(s) without artwork.</source>
        <translation>تم فحص %1 أغنية، %2 أغنية بلا صورة غلاف.</translation>
    </message>
    <message>
        <source>%1 unwritable song(s) not fixed，please check them if exist in your computer.</source>
        <translation>لم يتم إصلاح %1 أغنية غير قابلة للكتابة، يرجى التحقق من وجودها على جهازك.</translation>
    </message>
    <message>
        <source>Scanned %1 song(s), %2 song(s) unwritable,check them if exist in your computer.</source>
        <translation>تم فحص %1 أغنية، %2 أغنية غير قابلة للكتابة، تحقق من وجودها على جهازك.</translation>
    </message>
    <message>
        <source>Fixed %1 song(s) without album. Still %2 song(s) not fixed.</source>
        <translation>تم إصلاح %1 أغنية بلا ألبوم. لا تزال %2 أغنية غير مُصلحة.</translation>
    </message>
    <message>
        <source>Scanned %1 song(s), %2 song(s) without album.</source>
        <translation>تم فحص %1 أغنية، %2 أغنية بلا ألبوم.</translation>
    </message>
    <message>
        <source>Fixed %1 song(s) without artist. Still %2 song(s) not fixed.</source>
        <translation>تم إصلاح %1 أغنية بلا فنان. لا تزال %2 أغنية غير مُصلحة.</translation>
    </message>
    <message>
        <source>Scanned %1 song(s), %2 song(s) without artist.</source>
        <translation>تم فحص %1 أغنية، %2 أغنية بلا فنان.</translation>
    </message>
    <message>
        <source>Fixed %1 song(s) without artwork. Still %2 song(s) not fixed.</source>
        <translation>تم إصلاح %1 أغنية بلا صورة غلاف. لا تزال %2 أغنية غير مُصلحة.</translation>
    </message>
    <message>
        <source>Fixed %1 problem(s). Still %2 song(s) unrecognized.</source>
        <translation>تم إصلاح %1 مشكلة. لا تزال %2 أغنية غير معروفة.</translation>
    </message>
    <message>
        <source>Congrats! Your library looks great now. You can apply all the results now.</source>
        <translation>تهانينا! مكتبتك تبدو رائعة الآن. يمكنك تطبيق كل النتائج الآن.</translation>
    </message>
    <message>
        <source>Relax now. Let me take you to start a great music feast.</source>
        <translation>استرخِ الآن. دعني آخذك إلى وليمة موسيقية رائعة.</translation>
    </message>
    <message>
        <source>Results applyed.</source>
        <translation>تم تطبيق النتائج.</translation>
    </message>
    <message>
        <source>Results applyed. You can try fix again.</source>
        <translation>تم تطبيق النتائج. يمكنك محاولة الإصلاح مجددًا.</translation>
    </message>
    <message>
        <source>Fixed %1 song(s), %2 problem(s). Still %3 problem(s) not fixed.</source>
        <translation>تم إصلاح %1 أغنية و%2 مشكلة. لا تزال %3 مشكلة دون إصلاح.</translation>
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
        <source>Hah, no duplicaites on your PC. Satisfied?</source>
        <translation>ها، لا توجد تكرارات على جهازك. هل أنت راضٍ؟</translation>
    </message>
    <message>
        <source>Huh! I&apos;m having a day off--no duplicates found today.</source>
        <translation>هه! لدي يوم إجازة، لم يتم العثور على تكرارات اليوم.</translation>
    </message>
    <message>
        <source>We&apos;re double checked everything. You&apos;re clear now.</source>
        <translation>لقد تحققنا من كل شيء مرتين. كل شيء سليم الآن.</translation>
    </message>
    <message>
        <source>You won&apos;t believe me, but there are no duplicates on your PC.</source>
        <translation>لن تصدقني، لكن لا توجد تكرارات على جهازك.</translation>
    </message>
    <message>
        <source>Wow. It looks like someone knew I&apos;ll scan all files and cleaned them up in advance.</source>
        <translation>واو. يبدو أن أحدهم عرف أنني سأفحص كل الملفات فنظّفها مسبقًا.</translation>
    </message>
    <message>
        <source>Unbelievable! No unrecognized songs or duplicates found!</source>
        <translation>لا يصدق! لم يتم العثور على أغانٍ غير معروفة أو تكرارات!</translation>
    </message>
    <message>
        <source>Hah, nothing found. You must be playing &quot;hide-and-seek&quot; with me.</source>
        <translation>ها، لم يتم العثور على شيء. لا بد أنك تلعب معي الغميضة.</translation>
    </message>
    <message>
        <source>No music files found. Please go back and try again.</source>
        <translation>لم يتم العثور على ملفات موسيقى. يرجى الرجوع والمحاولة مجددًا.</translation>
    </message>
    <message>
        <source>No valid iTunes library xml file found. Please go back and try again.</source>
        <translation>لم يتم العثور على ملف XML صالح لمكتبة iTunes. يرجى الرجوع والمحاولة مجددًا.</translation>
    </message>
    <message>
        <source>Invalid project file. Please go back and try again.</source>
        <translation>ملف مشروع غير صالح. يرجى الرجوع والمحاولة مجددًا.</translation>
    </message>
    <message>
        <source>Let Melodrix help you clean-up duplicate songs in your music library!</source>
        <translation>دع Melodrix يساعدك في تنظيف الأغاني المكررة في مكتبتك!</translation>
    </message>
    <message>
        <source>Drag-and-drop or Add music files or folder(s) to find duplicates.</source>
        <translation>اسحب وأفلت أو أضف ملفات أو مجلدات موسيقى للعثور على التكرارات.</translation>
    </message>
    <message>
        <source>Duplicates found. Let me help you remove them and keep your library clean.</source>
        <translation>تم العثور على تكرارات. دعني أساعدك في إزالتها والحفاظ على نظافة مكتبتك.</translation>
    </message>
    <message>
        <source>Dear, why not let me help you clean up duplicates immediately?</source>
        <translation>عزيزي، لماذا لا تدعني أساعدك في تنظيف التكرارات فورًا؟</translation>
    </message>
    <message>
        <source>Duplicates appeared. Wanna tidy them and make your library clean?</source>
        <translation>ظهرت تكرارات. هل تريد ترتيبها وجعل مكتبتك نظيفة؟</translation>
    </message>
    <message>
        <source>Duplicates found. Click Remove to clean up duplicates easily.</source>
        <translation>تم العثور على تكرارات. انقر إزالة لتنظيفها بسهولة.</translation>
    </message>
    <message>
        <source>Scanned %1 song(s), found %2 duplicates.</source>
        <translation>تم فحص %1 أغنية، وعُثر على %2 تكرار.</translation>
    </message>
    <message>
        <source>Removed %1 duplicate(s). If not sure to remove, you can undo the removal.</source>
        <translation>تمت إزالة %1 تكرار. إن لم تكن متأكدًا، يمكنك التراجع عن الإزالة.</translation>
    </message>
    <message>
        <source>Congratulations! Duplicates has been removed successfully.</source>
        <translation>تهانينا! تمت إزالة التكرارات بنجاح.</translation>
    </message>
    <message>
        <source>Loading, please wait...</source>
        <translation>جارٍ التحميل، يرجى الانتظار...</translation>
    </message>
    <message>
        <source>Paused. Wanna continue and explore the world of music?</source>
        <translation>متوقف مؤقتًا. هل تريد المتابعة واستكشاف عالم الموسيقى؟</translation>
    </message>
    <message>
        <source>Paused.</source>
        <translation>متوقف مؤقتًا.</translation>
    </message>
    <message>
        <source>Continue to fix, please wait a moment.</source>
        <translation>متابعة الإصلاح، يرجى الانتظار قليلًا.</translation>
    </message>
    <message>
        <source>Fixing Songs Without Album Artwork: %1</source>
        <translation>إصلاح الأغاني بلا صورة غلاف: %1</translation>
    </message>
    <message>
        <source>Fixing Songs Without Album: %1</source>
        <translation>إصلاح الأغاني بلا ألبوم: %1</translation>
    </message>
    <message>
        <source>Fixing Songs Without Artist: %1</source>
        <translation>إصلاح الأغاني بلا فنان: %1</translation>
    </message>
    <message>
        <source>Fixing unrecognized song: %1</source>
        <translation>إصلاح أغنية غير معروفة: %1</translation>
    </message>
    <message>
        <source>Paused. Wanna continue and experience a new library?</source>
        <translation>متوقف مؤقتًا. هل تريد المتابعة وتجربة مكتبة جديدة؟</translation>
    </message>
    <message>
        <source>Continue to apply the results,please wait a moment.</source>
        <translation>متابعة تطبيق النتائج، يرجى الانتظار قليلًا.</translation>
    </message>
    <message>
        <source>Applying the results, please wait a moment.</source>
        <translation>جارٍ تطبيق النتائج، يرجى الانتظار قليلًا.</translation>
    </message>
    <message>
        <source>Removing duplicates music, please wait...</source>
        <translation>جارٍ إزالة الموسيقى المكررة، يرجى الانتظار...</translation>
    </message>
    <message>
        <source>   Continue</source>
        <translation>متابعة   </translation>
    </message>
    <message>
        <source>Oops! An error occurred in loading iTunes
library. Please set in iTunes: Preference&gt;
Advance&gt;Share iTunes Library XML with other
application,and Click Try Again to continue.</source>
        <translation>عذرًا! حدث خطأ أثناء تحميل مكتبة
iTunes. يرجى الضبط في iTunes: التفضيلات&gt;
متقدم&gt;مشاركة ملف XML لمكتبة iTunes مع
التطبيقات الأخرى، ثم انقر على إعادة المحاولة للمتابعة.</translation>
    </message>
    <message>
        <source>Unbelievable, no music files found! Wanna try again?</source>
        <translation>لا يُصدَّق، لم يُعثر على أي ملفات موسيقى! هل تريد المحاولة مرة أخرى؟</translation>
    </message>
    <message>
        <source>Hah,nothing found. You must be playing &quot;hide-and-seek&quot; with me.</source>
        <translation>ها، لم يُعثر على شيء. لا بد أنك تلعب معي «الغميضة».</translation>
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
        <source>Processing failed songs list, please wait...</source>
        <translation>جارٍ معالجة قائمة الأغاني الفاشلة، يرجى الانتظار...</translation>
    </message>
    <message>
        <source>Are you sure you want to replace songs meta and apply the result?</source>
        <translation>هل أنت متأكد من أنك تريد استبدال بيانات الأغاني وتطبيق النتيجة؟</translation>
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
        <translation>يقوم Melodrix بتنظيف الأغاني المكررة.</translation>
    </message>
    <message>
        <source>Continue to scan music library,please wait a moment.</source>
        <translation>متابعة فحص مكتبة الموسيقى، يرجى الانتظار لحظة.</translation>
    </message>
    <message>
        <source>Are you sure you want to back to Home?</source>
        <translation>هل أنت متأكد من أنك تريد العودة إلى الصفحة الرئيسية؟</translation>
    </message>
    <message>
        <source>Are you sure you want to back to Home? If back, the scanning results will not be saved.</source>
        <translation>هل أنت متأكد من أنك تريد العودة إلى الصفحة الرئيسية؟ إذا عدت فلن تُحفظ نتائج الفحص.</translation>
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
</context>
<context>
    <name>CStartUI</name>
    <message>
        <source>Start to Clean iTunes</source>
        <translation>ابدأ تنظيف iTunes</translation>
    </message>
    <message>
        <source>Open Music Files</source>
        <translation>فتح ملفات الموسيقى</translation>
    </message>
    <message>
        <source>Load Saved Result</source>
        <translation>تحميل نتيجة محفوظة</translation>
    </message>
    <message>
        <source>Clean-up Duplicates</source>
        <translation>تنظيف النسخ المكررة</translation>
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
        <translation>تعذّر تحميل النتيجة المحفوظة.</translation>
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
        <translation>اختر ملف XML للمكتبة</translation>
    </message>
</context>
</TS>
