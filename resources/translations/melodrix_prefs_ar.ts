<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="ar" sourcelanguage="en">
<context>
    <name>CBugReport</name>
    <message>
        <source>Your Name:</source>
        <translation>اسمك:</translation>
    </message>
    <message>
        <source>Email</source>
        <translation>البريد الإلكتروني</translation>
    </message>
    <message>
        <source>Report</source>
        <translation>إرسال</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>إلغاء</translation>
    </message>
    <message>
        <source>Bug Report</source>
        <translation>الإبلاغ عن خطأ</translation>
    </message>
    <message>
        <source>Describe the problem here.</source>
        <translation>صف المشكلة هنا.</translation>
    </message>
    <message>
        <source>Invalid email address. Please enter a correct one.</source>
        <translation>عنوان البريد الإلكتروني غير صالح. يرجى إدخال عنوان صحيح.</translation>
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
        <translation>اللغة:</translation>
    </message>
    <message>
        <source>Fix:</source>
        <translation>إصلاح:</translation>
    </message>
    <message>
        <source>Songs Without Album Artwork</source>
        <translation>أغانٍ بلا صورة غلاف</translation>
    </message>
    <message>
        <source>Songs Without Artist</source>
        <translation>أغانٍ بلا فنان</translation>
    </message>
    <message>
        <source>Songs Without Album</source>
        <translation>أغانٍ بلا ألبوم</translation>
    </message>
    <message>
        <source>Songs Without Original Files</source>
        <translation>أغانٍ بلا ملفات أصلية</translation>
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
        <source>Year</source>
        <translation>السنة</translation>
    </message>
    <message>
        <source>Genre</source>
        <translation>النوع</translation>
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
        <translation>استبدال الوسوم الحالية للأغاني</translation>
    </message>
    <message>
        <source>Replace the songs&apos; existing tags with the information from the recognition service. This corrects wrong tags, but also overwrites tags you edited yourself.</source>
        <translation>يستبدل الوسوم الحالية للأغاني بالمعلومات الواردة من خدمة التعرّف. يصحّح ذلك الوسوم الخاطئة، لكنه يستبدل أيضًا الوسوم التي عدّلتها بنفسك.</translation>
    </message>
</context>
<context>
    <name>CMainUI</name>
    <message>
        <source>The mail server could not be reached.</source>
        <translation>تعذّر الوصول إلى خادم البريد.</translation>
    </message>
    <message>
        <source>The mail server did not answer in time.</source>
        <translation>لم يستجب خادم البريد في الوقت المحدد.</translation>
    </message>
    <message>
        <source>The mail server refused the login.</source>
        <translation>رفض خادم البريد تسجيل الدخول.</translation>
    </message>
    <message>
        <source>The mail server refused the report.</source>
        <translation>رفض خادم البريد التقرير.</translation>
    </message>
    <message>
        <source>The report could not be sent.</source>
        <translation>تعذّر إرسال التقرير.</translation>
    </message>
    <message>
        <source>A bug report is still being sent. Please wait until it has finished.</source>
        <translation>لا يزال تقرير خطأ قيد الإرسال. يرجى الانتظار حتى ينتهي.</translation>
    </message>
    <message>
        <source>Bug reports cannot be sent: no mail account is configured in services.conf.</source>
        <translation>لا يمكن إرسال تقارير الأخطاء: لم يُعدّ أي حساب بريد في ⁨services.conf⁩.</translation>
    </message>
    <message>
        <source>Your bug report has been sent. Thank you!</source>
        <translation>تم إرسال تقرير الخطأ. شكرًا لك!</translation>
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
        <source>Could not check for updates. Please check the network connection and try again later.</source>
        <translation>تعذّر البحث عن تحديثات. يرجى التحقق من الاتصال بالشبكة والمحاولة لاحقًا.</translation>
    </message>
    <message>
        <source>You are using the newest version.</source>
        <translation>أنت تستخدم أحدث إصدار.</translation>
    </message>
    <message>
        <source>The bug report could not be sent.</source>
        <translation>تعذّر إرسال تقرير الخطأ.</translation>
    </message>
    <message>
        <source>The bug report could not be sent. Would you like to send it by email yourself?</source>
        <translation>تعذّر إرسال تقرير الخطأ. هل تريد إرساله بنفسك عبر البريد الإلكتروني؟</translation>
    </message>
    <message>
        <source>A new version of %1 is available.
Current version: %2
New version: %3

Would you like to update?</source>
        <translation>يتوفر إصدار جديد من ⁨%1⁩.
الإصدار الحالي: ⁨%2⁩
الإصدار الجديد: ⁨%3⁩

هل تريد التحديث؟</translation>
    </message>
    <message>
        <source>Updates cannot be checked: no update service is configured in services.conf.</source>
        <translation>لا يمكن التحقق من التحديثات: لم يتم إعداد أي خدمة تحديث في ⁨services.conf⁩.</translation>
    </message>
</context>
<context>
    <name>CNetWidget</name>
    <message>
        <source>None</source>
        <translation>بلا وكيل</translation>
    </message>
    <message>
        <source>Proxy type:</source>
        <translation>نوع الوكيل:</translation>
    </message>
    <message>
        <source>Proxy host:</source>
        <translation>مضيف الوكيل:</translation>
    </message>
    <message>
        <source>Proxy port:</source>
        <translation>منفذ الوكيل:</translation>
    </message>
    <message>
        <source>Proxy name:</source>
        <translation>اسم مستخدم الوكيل:</translation>
    </message>
    <message>
        <source>Proxy password:</source>
        <translation>كلمة مرور الوكيل:</translation>
    </message>
</context>
<context>
    <name>COption</name>
    <message>
        <source>Preferences</source>
        <translation>الإعدادات</translation>
    </message>
    <message>
        <source>General</source>
        <translation>عام</translation>
    </message>
    <message>
        <source>Network</source>
        <translation>الشبكة</translation>
    </message>
    <message>
        <source>Update</source>
        <translation>التحديث</translation>
    </message>
</context>
<context>
    <name>CUpdateWidget</name>
    <message>
        <source>Update every day</source>
        <translation>التحقق كل يوم</translation>
    </message>
    <message>
        <source>Update every week</source>
        <translation>التحقق كل أسبوع</translation>
    </message>
    <message>
        <source>Update every month</source>
        <translation>التحقق كل شهر</translation>
    </message>
    <message>
        <source>Check for updates automatically.</source>
        <translation>التحقق من وجود تحديثات تلقائيًا.</translation>
    </message>
    <message>
        <source>Number of days between update checks (at least 1)</source>
        <translation>عدد الأيام بين عمليات التحقق من التحديثات (1 على الأقل)</translation>
    </message>
</context>
<context>
    <name>WhatsNew</name>
    <message>
        <source>Cancel</source>
        <translation>إلغاء</translation>
    </message>
    <message>
        <source>Update</source>
        <translation>تحديث</translation>
    </message>
</context>
</TS>
