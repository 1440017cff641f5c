/*
 * Checks the property list reader and writer from three sides: values that go out and come back,
 * documents that must be refused, and QSettings files stored in the same format. One sample map
 * feeds both the in-memory round trip and an exchange with Python's plistlib, so an error that
 * writer and reader share cannot hide. Refused input has to give an invalid QVariant together with
 * a message, while QSettings reports it through its status. Tests that touch files work under the
 * fixture's home directory.
 */
#include "Plist.h"
#include "TestSupport.h"

#include <QDateTime>
#include <QFile>
#include <QTimeZone>

using namespace melodrix;
using melodrix::test::HomeTest;

namespace {

// The Python script below repeats these values as literals, so a change here has to be made there
// too.
QVariantMap sample()
{
    QVariantMap inner;
    inner.insert(QStringLiteral("VornikBegin"), QVariantList{QStringLiteral("A_"), QStringLiteral("B_")});
    inner.insert(QStringLiteral("VornikEnd"), QStringLiteral(".dmg"));
    QVariantMap root;
    root.insert(QStringLiteral("int"), qlonglong(-42));
    root.insert(QStringLiteral("big"), qlonglong(0x31020C20));
    root.insert(QStringLiteral("real"), 1.5);
    root.insert(QStringLiteral("yes"), true);
    root.insert(QStringLiteral("no"), false);
    // Needs both XML escaping and correct UTF-8 to survive the trip.
    root.insert(QStringLiteral("text"), QStringLiteral("Grüße <&> \"quoted\" 日本"));
    // A null string is written but an empty one may come back; Qt compares the two as equal, so
    // the map comparison still holds.
    root.insert(QStringLiteral("empty"), QString());
    // The length is explicit because the data starts with a zero byte, at which a plain C string
    // would end: three bytes plus the six of " bytes" make 9.
    root.insert(QStringLiteral("data"), QByteArray("\x00\x01\xff bytes", 9));
    // Whole seconds in UTC, since a plist date carries neither fractions nor another time zone.
    root.insert(QStringLiteral("date"), QDateTime(QDate(2024, 2, 29), QTime(13, 5, 7), Qt::UTC));
    root.insert(QStringLiteral("dict"), inner);
    root.insert(QStringLiteral("list"), QVariantList{qlonglong(1), QStringLiteral("two"), QVariantList{}});
    return root;
}

} // namespace

TEST(Plist, RoundTripKeepsEveryType)
{
    const QVariantMap root = sample();
    const QByteArray xml = plist::serialize(root);
    ASSERT_FALSE(xml.isEmpty());
    EXPECT_TRUE(xml.contains("<!DOCTYPE plist PUBLIC \"-//Apple//DTD PLIST 1.0//EN\""));
    QString error;
    const QVariant back = plist::parse(xml, &error);
    ASSERT_TRUE(back.isValid()) << error.toStdString();
    EXPECT_EQ(back.toMap(), root);
}

// What the system's own plist tools write must read, and what we write must read there.
class PlistPython : public HomeTest {};

// Goes both ways: Python checks our file value by value and then dumps what it loaded, and that
// second file must read back equal to the sample. A failed assert in the script makes Python exit
// with a non-zero status, and its output is shown.
TEST_F(PlistPython, PythonPlistlibReadsOursAndWeReadItsOutput)
{
    const QString ours = home.path(QStringLiteral("ours.plist"));
    ASSERT_TRUE(plist::writeFile(ours, sample()));
    const QString theirs = home.path(QStringLiteral("theirs.plist"));
    const QString script = QStringLiteral(
        "import plistlib,sys,datetime\n"
        "d=plistlib.load(open(sys.argv[1],'rb'))\n"
        "assert d['int']==-42 and d['big']==0x31020C20 and d['real']==1.5, d\n"
        "assert d['yes'] is True and d['no'] is False and d['empty']=='', d\n"
        "assert d['text']=='Gr\\u00fc\\u00dfe <&> \"quoted\" \\u65e5\\u672c', d['text']\n"
        "assert d['data']==b'\\x00\\x01\\xff bytes', d['data']\n"
        "assert d['date'].replace(tzinfo=None)==datetime.datetime(2024,2,29,13,5,7), d['date']\n"
        "assert d['dict']['VornikBegin']==['A_','B_'] and d['list']==[1,'two',[]], d\n"
        "plistlib.dump(d, open(sys.argv[2],'wb'))\n");
    QByteArray output;
    ASSERT_EQ(test::runProgram(QStringLiteral("/usr/bin/python3"), {QStringLiteral("-c"), script, ours, theirs},
                               &output), 0) << output.toStdString();
    QString error;
    const QVariant back = plist::readFile(theirs, &error);
    ASSERT_TRUE(back.isValid()) << error.toStdString();
    EXPECT_EQ(back.toMap(), sample());
}

struct BadDoc {
    const char* name;
    const char* xml;
};

class PlistRejects : public ::testing::TestWithParam<BadDoc> {};

TEST_P(PlistRejects, GivesNoValue)
{
    QString error;
    // The error has to be filled in as well, since callers have nothing else to tell the user why
    // no value came back.
    EXPECT_FALSE(plist::parse(QByteArray(GetParam().xml), &error).isValid());
    EXPECT_FALSE(error.isEmpty());
}

// Covers broken XML, well-formed XML that breaks the plist structure, and values that do not
// convert: "12ab" must not be read as 12. The two entity rows require a refusal, neither reading
// the named file nor expanding the nested entities, whose size multiplies at each level.
INSTANTIATE_TEST_SUITE_P(Documents, PlistRejects, ::testing::Values(
    BadDoc{"Empty", ""},
    BadDoc{"NotPlist", "<html><dict/></html>"},
    BadDoc{"Truncated", "<plist><dict><key>a</key><string>x</string>"},
    BadDoc{"KeyWithoutValue", "<plist><dict><key>a</key></dict></plist>"},
    BadDoc{"ValueWithoutKey", "<plist><dict><string>x</string></dict></plist>"},
    BadDoc{"UnknownElement", "<plist><dict><key>a</key><script>x</script></dict></plist>"},
    BadDoc{"BadInteger", "<plist><integer>12ab</integer></plist>"},
    BadDoc{"BadDate", "<plist><date>yesterday</date></plist>"},
    BadDoc{"TwoTopValues", "<plist><string>a</string><string>b</string></plist>"},
    BadDoc{"ExternalEntity",
           "<!DOCTYPE plist [<!ENTITY x SYSTEM \"file:///etc/passwd\">]><plist><string>&x;</string></plist>"},
    BadDoc{"EntityBomb",
           "<!DOCTYPE plist [<!ENTITY a \"aaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaa\">"
           "<!ENTITY b \"&a;&a;&a;&a;&a;&a;&a;&a;&a;&a;&a;&a;&a;&a;&a;&a;&a;&a;&a;&a;\">"
           "<!ENTITY c \"&b;&b;&b;&b;&b;&b;&b;&b;&b;&b;&b;&b;&b;&b;&b;&b;&b;&b;&b;&b;\">]>"
           "<plist><string>&c;&c;&c;&c;&c;&c;&c;&c;</string></plist>"}),
    [](const auto& row) { return std::string(row.param.name); });

class PlistSettings : public HomeTest {};

TEST_F(PlistSettings, GroupsBecomeNestedDictionaries)
{
    const QString path = home.path(QStringLiteral("s.plist"));
    {
        // The inner scope matters: QSettings writes pending values when it is destroyed, so the
        // file is complete before it is read below.
        QSettings s(path, plist::settingsFormat());
        s.setValue(QStringLiteral("top"), 7);
        s.setValue(QStringLiteral("group/inner"), QStringLiteral("v"));
    }
    const QVariantMap root = plist::readFile(path).toMap();
    EXPECT_EQ(root.value(QStringLiteral("top")).toInt(), 7);
    // The slash in the key "group/inner" turns into a dictionary named group that holds inner, and
    // the reader joins the two again.
    EXPECT_EQ(root.value(QStringLiteral("group")).toMap().value(QStringLiteral("inner")).toString(),
              QStringLiteral("v"));
    const QSettings again(path, plist::settingsFormat());
    EXPECT_EQ(again.value(QStringLiteral("group/inner")).toString(), QStringLiteral("v"));
    EXPECT_EQ(again.status(), QSettings::NoError);
}

TEST_F(PlistSettings, UnreadableFileIsAFormatError)
{
    const QString path = home.path(QStringLiteral("bad.plist"));
    QFile f(path);
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    f.write("not a plist");
    // Closed first, so the text is on disk when QSettings loads the file.
    f.close();
    const QSettings s(path, plist::settingsFormat());
    EXPECT_EQ(s.status(), QSettings::FormatError);
    EXPECT_TRUE(s.allKeys().isEmpty());
}

TEST(Plist, CharactersXmlCannotHoldAreDroppedNotFatal)
{
    QVariantMap root;
    // XML 1.0 has no way to write the control characters 01 and 0B, not even escaped, but it
    // allows tab and newline. So "pro\x01xy\x0b.example" comes back as "proxy.example", with its
    // tab and newline kept.
    root.insert(QStringLiteral("host"), QString::fromLatin1("pro\x01xy\x0b.example\tx\n"));
    const QVariant back = plist::parse(plist::serialize(root));
    ASSERT_TRUE(back.isValid());
    EXPECT_EQ(back.toMap().value(QStringLiteral("host")).toString(), QStringLiteral("proxy.example\tx\n"));
}
