/*
 * Covers a launcher that finds the disk image it was started from, takes an affiliate code from
 * that image's file name, stores it and opens the packages in its resources folder. The first two
 * groups test the name parsing and the choice of image separately. The fixture then joins them: it
 * lays out a bundle, a loop-device tree and a mount table under a test home, and reads the
 * attached images back from these. run() passes them to Install through callbacks that also record
 * what would be opened, so the tests compare stored values and recorded paths.
 */
#include "Install.h"
#include "Plist.h"
#include "PublicFunction.h"
#include "RegNowDefaults.h"
#include "TestSupport.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>

using namespace pkglauncher;
using melodrix::hdiutil::DiskImage;

// ---- the affiliate code in the image's file name

struct CodeCase {
    // Also becomes the name of the test, so it may hold only letters, digits and underscores.
    const char* name;
    const char* fileName;
    // Tried in this order; the first one that yields an acceptable code wins, wherever it stands
    // in the file name.
    QStringList prefixes;
    const char* endMarker;
    bool found;
    const char* code;
    const char* prefix;
};

class ExtractCodeTest : public ::testing::TestWithParam<CodeCase> {};

TEST_P(ExtractCodeTest, FindsCodeAndPrefix)
{
    const CodeCase& c = GetParam();
    const auto got = ExtractCode(QString::fromUtf8(c.fileName), c.prefixes, QString::fromUtf8(c.endMarker));
    // An assertion, because the code below reads the optional, which must hold a value by then.
    ASSERT_EQ(got.has_value(), c.found);
    if (c.found) {
        EXPECT_EQ(got->code, QString::fromUtf8(c.code));
        EXPECT_EQ(got->prefix, QString::fromUtf8(c.prefix));
    }
}

// The order matters to the rows that use it: A_ is tried before B_.
const QStringList kAB{QStringLiteral("A_"), QStringLiteral("B_")};

// In B_two.dmg.A_one no end marker follows A_, so the search moves on and B_ gives two. In A_x y
// B_42.dmg the text after A_ contains blanks and is refused whole, not shortened, and B_ then
// gives 42. Matching ignores letter case, but the prefix is returned as configured: melodrix_ in
// the name comes back as Melodrix_.
INSTANTIATE_TEST_SUITE_P(Names, ExtractCodeTest, ::testing::Values(
    CodeCase{"SecondPrefixWhenFirstAbsent", "Setup_B_VornikMelodrix__r-12.dmg", kAB, "", true,
             "VornikMelodrix__r-12", "B_"},
    CodeCase{"PrefixWithoutEndIsPassedOver", "B_two.dmg.A_one", kAB, ".dmg", true, "two", "B_"},
    CodeCase{"LetterCaseIgnoredPrefixKeptAsConfigured", "setup-melodrix_xyz42.DMG",
             {QStringLiteral("Melodrix_")}, "", true, "xyz42", "Melodrix_"},
    CodeCase{"EndMarkerRightAfterPrefixGivesEmptyCode", "Melodrix_.dmg", {QStringLiteral("Melodrix_")},
             ".dmg", true, "", "Melodrix_"},
    CodeCase{"CustomEndMarker", "Melodrix_abc-END-x.dmg", {QStringLiteral("Melodrix_")}, "-end",
             true, "abc", "Melodrix_"},
    CodeCase{"EmptyPrefixNeverFound", "Melodrix_abc.dmg", {QString(), QStringLiteral("zzz")}, "",
             false, "", ""},
    CodeCase{"NoEndMarker", "Melodrix_abc.iso", {QStringLiteral("Melodrix_")}, "", false, "", ""},
    CodeCase{"UrlCharactersRefused", "Melodrix_1&aff=2#x.dmg", {QStringLiteral("Melodrix_")}, "",
             false, "", ""},
    CodeCase{"RefusedCodeTriesNextPrefix", "A_x y B_42.dmg", kAB, "", true, "42", "B_"}),
    [](const auto& row) { return std::string(row.param.name); });

// ---- which image holds the launcher

TEST(FindImagePath, LongestComponentPrefixWins)
{
    const QList<DiskImage> images{
        {QStringLiteral("/d/root.img"), {QStringLiteral("/")}},
        {QStringLiteral("/d/first.dmg"), {QStringLiteral("/media/u/Vol")}},
        {QStringLiteral("/d/second.dmg"), {QStringLiteral("/media/u/Vol2")}},
        {QStringLiteral("/d/outer.dmg"), {QStringLiteral("/media/u")}},
        {QString(), {QStringLiteral("/media/u/Vol2/App")}},       // no image path: passed over
    };
    // /media/u/Vol is a prefix of this path as text, but it ends in the middle of the component
    // Vol2 and must not match. Of those that do, /media/u/Vol2 is longer than /media/u.
    EXPECT_EQ(FindImagePath(images, QStringLiteral("/media/u/Vol2/App")), QStringLiteral("/d/second.dmg"));
    EXPECT_EQ(FindImagePath(images, QStringLiteral("/media/u/Vol/App")), QStringLiteral("/d/first.dmg"));
    // No volume of its own holds this path, so the shorter mount point /media/u is what remains.
    EXPECT_EQ(FindImagePath(images, QStringLiteral("/media/u/Other/App")), QStringLiteral("/d/outer.dmg"));
    EXPECT_EQ(FindImagePath(images, QStringLiteral("/opt/App")), QString());   // "/" never counts
    EXPECT_EQ(FindImagePath({}, QStringLiteral("/media/u/Vol/App")), QString());
}

// ---- the whole run on fixture folders

class LauncherRun : public melodrix::test::HomeTest {
protected:
    void SetUp() override
    {
        bundle = home.path(QStringLiteral("media/u/Melodrix Installer/Melodrix Installer"));
        resources = bundle + QStringLiteral("/Contents/Resources");
        ASSERT_TRUE(QDir().mkpath(resources + QStringLiteral("/folder")));
        // A package can be a folder as well as a file; this one must be opened like the others.
        ASSERT_TRUE(QDir().mkpath(resources + QStringLiteral("/bundle.mpkg")));
        // Two names are near misses: X.PKG differs in letter case and pkg has no dot. Neither may
        // be opened.
        for (const char* name : {"x.pkg", "y.mpkg", "X.PKG", "readme.txt", "pkg"}) {
            QFile f(resources + QLatin1Char('/') + QLatin1String(name));
            ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        }
        QVariantMap settings;
        settings.insert(QStringLiteral("VornikBegin"),
                        QVariantList{QStringLiteral("Melodrix_"), QStringLiteral("Setup-")});
        settings.insert(QStringLiteral("VornikAppName"), QStringLiteral("Melodrix"));
        info.insert(QStringLiteral("VornikRegNowCode"), settings);
        // Two attached images as the loop devices and the mount table show them; only the
        // second (its file since deleted) is mounted at the launcher's volume, whose name holds
        // a space ("\040" in the table).
        const auto put = [](const QString& path, const QByteArray& text) {
            QDir().mkpath(QFileInfo(path).absolutePath());
            QFile f(path);
            // A fatal failure in a lambda leaves the lambda only; SetUp itself goes on.
            ASSERT_TRUE(f.open(QIODevice::WriteOnly));
            f.write(text);
        };
        // The mount table is made of bytes, so the path goes in with the file system's own
        // encoding.
        const QByteArray root = QFile::encodeName(home.root());
        put(home.path(QStringLiteral("sys/block/loop0/dev")), "7:0\n");
        put(home.path(QStringLiteral("sys/block/loop0/loop/backing_file")),
            "/home/u/Downloads/Setup-VornikMelodrix__g-7.dmg\n");
        put(home.path(QStringLiteral("sys/block/loop1/dev")), "7:1\n");
        // The kernel appends the deleted mark to the path of a backing file that is gone.
        put(home.path(QStringLiteral("sys/block/loop1/loop/backing_file")),
            "/home/u/Downloads/Melodrix_VornikMelodrix__r-1234.dmg (deleted)\n");
        // The mount is on a partition with a device number of its own, 259:1, so the lookup has to
        // go from loop1p1 to its parent loop1 to reach the backing file. The other image is
        // mounted directly as 7:0.
        put(home.path(QStringLiteral("sys/block/loop1/loop1p1/dev")), "259:1\n");
        // In each line the third field is the device number and the fifth the mount point; these
        // two tie a mount to a loop device.
        put(home.path(QStringLiteral("mountinfo")),
            "30 1 7:0 / " + root + "/media/u/Other ro - hfsplus /dev/loop0 ro\n"
            "31 1 259:1 / " + root + "/media/u/Melodrix\\040Installer ro - hfsplus /dev/loop1p1 ro\n");
        bool ok = false;
        images = melodrix::hdiutil::info({home.path(QStringLiteral("sys")), home.path(QStringLiteral("mountinfo"))}, &ok);
        ASSERT_TRUE(ok);
        ASSERT_EQ(images.size(), 2);
    }

    // Builds a new context from the fixture's members on each call, so a test changes images or
    // info first and then runs.
    int run()
    {
        InstallContext ctx;
        ctx.bundlePath = bundle;
        ctx.info = info;
        ctx.listImages = [this] { return images; };
        // Records the path and reports success, so no installer is started.
        ctx.openFile = [this](const QString& path) {
            opened.append(path);
            return true;
        };
        return Install(ctx).init();
    }

    QString bundle, resources;
    QVariantMap info;
    QList<DiskImage> images;
    QStringList opened;
};

TEST_F(LauncherRun, StoresTheCodeOfItsOwnImageAndOpensThePackages)
{
    EXPECT_EQ(run(), 0);
    // The prefix Melodrix_ occurs twice in this file name. The code starts after the first
    // occurrence and ends before .dmg, which gives VornikMelodrix__r-1234. The other attached
    // image would have given a code ending in g-7.
    EXPECT_EQ(melodrix::regnow::value(QStringLiteral("RegNowCode")), QStringLiteral("VornikMelodrix__r-1234"));
    EXPECT_EQ(melodrix::regnow::value(QStringLiteral("RegNowCodeBegin")), QStringLiteral("Melodrix_"));
    // The packages come sorted by name, although the fixture did not create them in that order.
    EXPECT_EQ(opened, (QStringList{resources + QStringLiteral("/bundle.mpkg"), resources + QStringLiteral("/x.pkg"),
                                   resources + QStringLiteral("/y.mpkg")}));
}

TEST_F(LauncherRun, NotOnAnImageStoresNothingAndStillOpens)
{
    // A value is stored beforehand, so the test can tell leaving it alone from clearing it.
    ASSERT_TRUE(melodrix::regnow::setValues({{QStringLiteral("RegNowCode"), QStringLiteral("earlier")}}));
    // Takes away the image mounted at the launcher's volume. The one left is mounted at
    // media/u/Other, which does not hold the bundle.
    images.removeLast();
    EXPECT_EQ(run(), 0);
    EXPECT_EQ(melodrix::regnow::value(QStringLiteral("RegNowCode")), QStringLiteral("earlier"));
    EXPECT_EQ(opened.size(), 3);
}

TEST_F(LauncherRun, NoSettingsStoresNothing)
{
    info.clear();
    EXPECT_EQ(run(), 0);
    // Null and not merely empty: no value has been stored.
    EXPECT_TRUE(melodrix::regnow::value(QStringLiteral("RegNowCode")).isNull());
    EXPECT_EQ(opened.size(), 3);
}

TEST_F(LauncherRun, BundleSettingsComeFromItsPropertyList)
{
    const QString path = bundle + QStringLiteral("/Contents/Info.plist");
    ASSERT_TRUE(melodrix::plist::writeFile(path, info));
    // A round trip: the nested map and its list must come back from the file equal to what was
    // written.
    EXPECT_EQ(loadXMLDocForFilePath(path).toMap(), info);
    // A missing file gives an invalid value. toMap() would turn that into an empty map, so a
    // caller that needs the difference has to ask isValid().
    EXPECT_FALSE(loadXMLDocForFilePath(bundle + QStringLiteral("/Contents/none.plist")).isValid());
}

TEST_F(LauncherRun, ProgramEndsNormallyWithNothingToDo)
{
    QByteArray output;
    // Starts the built program as a process of its own, with no arguments, and shows its output if
    // the exit code is not 0.
    EXPECT_EQ(melodrix::test::runProgram(QStringLiteral(PKGLAUNCHER_BINARY), {}, &output), 0)
        << output.toStdString();
}
