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
        <source> duplicates</source>
        <translation> تكرارات</translation>
    </message>
    <message>
        <source>Are you sure you want to remove all files?</source>
        <translation>هل أنت متأكد من أنك تريد إزالة جميع الملفات؟</translation>
    </message>
    <message>
        <source>Ok</source>
        <translation>موافق</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>إلغاء</translation>
    </message>
    <message>
        <source>Undo remove failed. A file now exists at the song&apos;s location; the removed copy stays in the Vornik_Trash.</source>
        <translation>فشل التراجع عن الإزالة. يوجد الآن ملف في موقع الأغنية؛ تبقى النسخة المزالة في Vornik_Trash.</translation>
    </message>
    <message>
        <source>Undo remove failed. The removed copy does not lie inside the Vornik_Trash.</source>
        <translation>فشل التراجع عن الإزالة. النسخة المزالة ليست داخل Vornik_Trash.</translation>
    </message>
    <message>
        <source>Undo remove failed. No remove history found in the Vornik_Trash.</source>
        <translation>فشل التراجع عن الإزالة. لم يُعثر على سجل إزالة في Vornik_Trash.</translation>
    </message>
    <message>
        <source>Restore music failed</source>
        <translation>فشلت استعادة الموسيقى</translation>
    </message>
    <message>
        <source>Removed %1 duplicate(s). If not sure to remove, you can undo the removal.</source>
        <translation>تمت إزالة %1 تكرار. إن لم تكن متأكدًا، يمكنك التراجع عن الإزالة.</translation>
    </message>
    <message>
        <source>%1 duplicate(s) could not be moved to the trash.</source>
        <translation>تعذر نقل %1 تكرار إلى سلة المهملات.</translation>
    </message>
    <message>
        <source>Playback failure!</source>
        <translation>فشل التشغيل!</translation>
    </message>
    <message>
        <source>Melodrix will clear the duplicates removal
history that exists over %1 day(s) in %2 seconds.</source>
        <translation>سيمسح Melodrix سجل إزالة التكرارات
الأقدم من %1 يوم خلال %2 ثانية.</translation>
    </message>
    <message>
        <source>Sure</source>
        <translation>نعم</translation>
    </message>
    <message>
        <source>Damaged file: it plays shorter than it claims, or cannot be decoded. It is never the copy kept.</source>
        <translation>ملف تالف: مدته الفعلية أقصر مما يذكر، أو لا يمكن فك ترميزه. لا يُحتفظ به أبدًا كالنسخة الباقية.</translation>
    </message>
</context>
<context>
    <name>CDuplicateWidget</name>
    <message>
        <source>Please choose one scanning
mode to search duplicates.</source>
        <translation>يرجى اختيار وضع فحص
للبحث عن التكرارات.</translation>
    </message>
    <message>
        <source>Quick Scan</source>
        <translation>فحص سريع</translation>
    </message>
    <message>
        <source>Deep Scan</source>
        <translation>فحص عميق</translation>
    </message>
    <message>
        <source>It might take some time to
determine duplicates with acoustic
fingerprint. Please be patient.</source>
        <translation>قد يستغرق تحديد التكرارات
بالبصمة الصوتية بعض الوقت.
يرجى التحلي بالصبر.</translation>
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
        <source>   Show Remove History</source>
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
        <translation>فحص iTunes</translation>
    </message>
    <message>
        <source>Add</source>
        <translation>إضافة</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>حذف</translation>
    </message>
</context>
<context>
    <name>CHistoryOptWidget</name>
    <message>
        <source>Automatically clear the duplicates removal history that exists over</source>
        <translation>مسح سجل إزالة التكرارات تلقائيًا إذا تجاوز</translation>
    </message>
    <message>
        <source>day(s).</source>
        <translation>يومًا.</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>إلغاء</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>موافق</translation>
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
