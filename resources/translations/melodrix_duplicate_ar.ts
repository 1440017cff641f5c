<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="ar" sourcelanguage="en">
<context>
    <name>CDuplicate</name>
    <message>
        <source>    Remove File</source>
        <translation>    إزالة الملف</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>الاسم</translation>
    </message>
    <message>
        <source>Size</source>
        <translation>الحجم</translation>
    </message>
    <message>
        <source>Time</source>
        <translation>المدة</translation>
    </message>
    <message>
        <source>Path</source>
        <translation>المسار</translation>
    </message>
    <message>
        <source>Bitrate</source>
        <translation>معدل البت</translation>
    </message>
    <message>
        <source>Are you sure you want to remove all files?</source>
        <translation>هل أنت متأكد من أنك تريد إزالة جميع الملفات؟</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>إلغاء</translation>
    </message>
    <message numerus="yes">
        <source>%n duplicate(s)</source>
        <translation>
            <numerusform>لا نسخ مكررة</numerusform>
            <numerusform>نسخة مكررة واحدة</numerusform>
            <numerusform>نسختان مكررتان</numerusform>
            <numerusform>%n نسخ مكررة</numerusform>
            <numerusform>%n نسخة مكررة</numerusform>
            <numerusform>%n نسخة مكررة</numerusform>
        </translation>
    </message>
    <message>
        <source>OK</source>
        <translation>موافق</translation>
    </message>
    <message>
        <source>The removal could not be undone. A file now exists at the song&apos;s location; the removed copy stays in the Vornik_Trash.</source>
        <translation>تعذّر التراجع عن الإزالة. يوجد الآن ملف آخر في موقع الأغنية؛ تبقى النسخة المُزالة في مجلد ⁨Vornik_Trash⁩.</translation>
    </message>
    <message>
        <source>The removal could not be undone. The removed copy does not lie inside the Vornik_Trash.</source>
        <translation>تعذّر التراجع عن الإزالة. النسخة المُزالة ليست داخل مجلد ⁨Vornik_Trash⁩.</translation>
    </message>
    <message>
        <source>The removal could not be undone. No removal history was found in the Vornik_Trash.</source>
        <translation>تعذّر التراجع عن الإزالة. لم يُعثر على سجل الإزالة في مجلد ⁨Vornik_Trash⁩.</translation>
    </message>
    <message>
        <source>The song could not be restored.</source>
        <translation>تعذّرت استعادة الأغنية.</translation>
    </message>
    <message numerus="yes">
        <source>%n duplicate(s) could not be moved to the trash.</source>
        <translation>
            <numerusform>تعذّر نقل %n نسخة مكررة إلى سلة المهملات.</numerusform>
            <numerusform>تعذّر نقل نسخة مكررة واحدة إلى سلة المهملات.</numerusform>
            <numerusform>تعذّر نقل نسختين مكررتين إلى سلة المهملات.</numerusform>
            <numerusform>تعذّر نقل %n نسخ مكررة إلى سلة المهملات.</numerusform>
            <numerusform>تعذّر نقل %n نسخة مكررة إلى سلة المهملات.</numerusform>
            <numerusform>تعذّر نقل %n نسخة مكررة إلى سلة المهملات.</numerusform>
        </translation>
    </message>
    <message>
        <source>Playback failed.</source>
        <translation>تعذّر التشغيل.</translation>
    </message>
    <message numerus="yes">
        <source>Melodrix will clear the duplicate removal history older than %n day(s).</source>
        <translation>
            <numerusform>سيمسح ⁨Melodrix⁩ من سجل الإزالة ما هو أقدم من %n يوم.</numerusform>
            <numerusform>سيمسح ⁨Melodrix⁩ من سجل الإزالة ما هو أقدم من يوم واحد.</numerusform>
            <numerusform>سيمسح ⁨Melodrix⁩ من سجل الإزالة ما هو أقدم من يومين.</numerusform>
            <numerusform>سيمسح ⁨Melodrix⁩ من سجل الإزالة ما هو أقدم من %n أيام.</numerusform>
            <numerusform>سيمسح ⁨Melodrix⁩ من سجل الإزالة ما هو أقدم من %n يومًا.</numerusform>
            <numerusform>سيمسح ⁨Melodrix⁩ من سجل الإزالة ما هو أقدم من %n يوم.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>This starts in %n second(s).</source>
        <translation>
            <numerusform>يبدأ ذلك خلال %n ثانية.</numerusform>
            <numerusform>يبدأ ذلك خلال ثانية واحدة.</numerusform>
            <numerusform>يبدأ ذلك خلال ثانيتين.</numerusform>
            <numerusform>يبدأ ذلك خلال %n ثوانٍ.</numerusform>
            <numerusform>يبدأ ذلك خلال %n ثانية.</numerusform>
            <numerusform>يبدأ ذلك خلال %n ثانية.</numerusform>
        </translation>
    </message>
    <message>
        <source>%1 kbps</source>
        <translation>%1 كيلوبت/ث</translation>
    </message>
    <message>
        <source>Damaged file: it plays shorter than it claims, or cannot be decoded. It is never the copy kept.</source>
        <translation>ملف تالف: مدته الفعلية أقصر مما يذكر، أو لا يمكن فك ترميزه. لا يُحتفظ به أبدًا كالنسخة الباقية.</translation>
    </message>
</context>
<context>
    <name>CDuplicateWidget</name>
    <message>
        <source>Quick Scan</source>
        <translation>فحص سريع</translation>
    </message>
    <message>
        <source>Deep Scan</source>
        <translation>فحص عميق</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>الاسم</translation>
    </message>
    <message>
        <source>Artist</source>
        <translation>الفنان</translation>
    </message>
    <message>
        <source>Album</source>
        <translation>الألبوم</translation>
    </message>
    <message>
        <source>File size</source>
        <translation>حجم الملف</translation>
    </message>
    <message>
        <source>Time</source>
        <translation>المدة</translation>
    </message>
    <message>
        <source>Match Degree: </source>
        <translation>درجة التطابق: </translation>
    </message>
    <message>
        <source>Low</source>
        <translation>منخفضة</translation>
    </message>
    <message>
        <source>Medium</source>
        <translation>متوسطة</translation>
    </message>
    <message>
        <source>High</source>
        <translation>عالية</translation>
    </message>
    <message>
        <source>Please choose a scan mode
to search for duplicates.</source>
        <translation>يرجى اختيار وضع الفحص
للبحث عن النسخ المكررة.</translation>
    </message>
    <message>
        <source>It may take some time to
find duplicates by their acoustic
fingerprint. Please be patient.</source>
        <translation>قد يستغرق العثور على النسخ المكررة
بواسطة بصمتها الصوتية بعض الوقت.
يرجى التحلي بالصبر.</translation>
    </message>
    <message>
        <source>   Show Removal History</source>
        <translation>   عرض سجل الإزالة</translation>
    </message>
</context>
<context>
    <name>CDuptOptWidget</name>
    <message>
        <source>    Name</source>
        <translation>    الاسم</translation>
    </message>
    <message>
        <source>Path</source>
        <translation>المسار</translation>
    </message>
    <message>
        <source>File Size</source>
        <translation>حجم الملف</translation>
    </message>
    <message>
        <source>Scan iTunes</source>
        <translation>فحص المكتبة</translation>
    </message>
    <message>
        <source>Add</source>
        <translation>إضافة</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>إزالة</translation>
    </message>
</context>
<context>
    <name>CHistoryOptWidget</name>
    <message>
        <source>Cancel</source>
        <translation>إلغاء</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>موافق</translation>
    </message>
    <message numerus="yes">
        <source>Automatically clear the duplicate removal history older than %1 day(s).</source>
        <translation>
            <numerusform>المسح التلقائي لما هو أقدم من %1 يوم من سجل الإزالة.</numerusform>
            <numerusform>المسح التلقائي لما هو أقدم من %1 يوم من سجل الإزالة.</numerusform>
            <numerusform>المسح التلقائي لما هو أقدم من %1 يوم من سجل الإزالة.</numerusform>
            <numerusform>المسح التلقائي لما هو أقدم من %1 أيام من سجل الإزالة.</numerusform>
            <numerusform>المسح التلقائي لما هو أقدم من %1 يومًا من سجل الإزالة.</numerusform>
            <numerusform>المسح التلقائي لما هو أقدم من %1 يوم من سجل الإزالة.</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>CWarnMessage</name>
    <message>
        <source>OK</source>
        <translation>موافق</translation>
    </message>
</context>
</TS>
