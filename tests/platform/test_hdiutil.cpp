/*
 * Checks how attached disk images are listed, using a made-up tree of block devices and a mount
 * table in a temporary home instead of the running system's. The fixture writes the device files,
 * and hdiutil::info reads them through the roots it is given. Images and mounts are joined by
 * device number, so the numbers in both places must agree. The last test covers the decoding of
 * escaped mount paths by itself.
 */
#include "DiskImages.h"
#include "TestSupport.h"

#include <QDir>
#include <QFile>

using namespace melodrix;

namespace {

// Creates the parent folders first, so tests can write deep paths directly. The content is on disk
// on return, when f closes.
void put(const QString& path, const QByteArray& content)
{
    QDir().mkpath(QFileInfo(path).absolutePath());
    QFile f(path);
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    f.write(content);
}

} // namespace

class DiskImagesTest : public test::HomeTest {
protected:
    hdiutil::Roots roots()
    {
        return {home.path(QStringLiteral("sys")), home.path(QStringLiteral("mountinfo"))};
    }
    // A null backing, unlike an empty one, makes a loop folder without a backing_file, which
    // stands for a device with no image attached.
    void loop(const QString& name, const QByteArray& dev, const QByteArray& backing)
    {
        const QString dir = home.path(QStringLiteral("sys/block/") + name);
        put(dir + QStringLiteral("/dev"), dev + '\n');
        if (!backing.isNull())
            put(dir + QStringLiteral("/loop/backing_file"), backing + '\n');
        else
            QDir().mkpath(dir + QStringLiteral("/loop"));
    }
};

TEST_F(DiskImagesTest, ListsImagesWithTheirMountPoints)
{
    loop(QStringLiteral("loop0"), "7:0", "/home/u/Downloads/first.dmg");
    // The kernel adds " (deleted)" once the backing file is unlinked; the expected image path is
    // without it.
    loop(QStringLiteral("loop1"), "7:1", "/home/u/Downloads/Melodrix_VornikMelodrix__r-12.dmg (deleted)");
    // A partition has a number of its own. The mount of 259:3 must be credited to loop1, although
    // loop1 itself is 7:1.
    put(home.path(QStringLiteral("sys/block/loop1/loop1p1/dev")), "259:3\n");
    loop(QStringLiteral("loop2"), "7:2", QByteArray());            // nothing attached
    loop(QStringLiteral("loop10"), "7:10", "/srv/ten.img");        // numeric order, not text order
    put(home.path(QStringLiteral("sys/block/sda/dev")), "8:0\n");
    // The third field is the device number and the fifth the mount point, where \040, \011 and
    // \134 stand for space, tab and backslash. The last line has too few fields and must be
    // skipped without clearing ok.
    put(home.path(QStringLiteral("mountinfo")),
        "22 1 8:1 / / rw,relatime shared:1 - ext4 /dev/sda1 rw\n"
        "90 22 7:0 / /media/u/First rw - hfsplus /dev/loop0 ro\n"
        "91 22 259:3 / /media/u/Melodrix\\040Installer rw - hfsplus /dev/loop1p1 ro\n"
        "92 22 7:10 / /mnt/tab\\011and\\134slash rw - ext4 /dev/loop10 rw\n"
        "short line\n");
    bool ok = false;
    const auto images = hdiutil::info(roots(), &ok);
    EXPECT_TRUE(ok);
    ASSERT_EQ(images.size(), 3);
    EXPECT_EQ(images[0].imagePath, QStringLiteral("/home/u/Downloads/first.dmg"));
    EXPECT_EQ(images[0].mountPoints, QStringList{QStringLiteral("/media/u/First")});
    EXPECT_EQ(images[1].imagePath, QStringLiteral("/home/u/Downloads/Melodrix_VornikMelodrix__r-12.dmg"));
    EXPECT_EQ(images[1].mountPoints, QStringList{QStringLiteral("/media/u/Melodrix Installer")});
    EXPECT_EQ(images[2].imagePath, QStringLiteral("/srv/ten.img"));
    EXPECT_EQ(images[2].mountPoints, QStringList{QStringLiteral("/mnt/tab\tand\\slash")});
}

TEST_F(DiskImagesTest, MissingRootsGiveAnEmptyListAndNotOk)
{
    // Starts as true, so the check fails unless info() itself writes false.
    bool ok = true;
    EXPECT_TRUE(hdiutil::info(roots(), &ok).isEmpty());
    EXPECT_FALSE(ok);
    loop(QStringLiteral("loop0"), "7:0", "/a.dmg");
    const auto images = hdiutil::info(roots(), &ok);   // no mount table: image without mounts
    EXPECT_FALSE(ok);
    ASSERT_EQ(images.size(), 1);
    EXPECT_TRUE(images[0].mountPoints.isEmpty());
}

TEST(MountField, EscapesDecodeAndBrokenOnesStay)
{
    // Three octal digits make one byte: 040 is 4 * 8 = 32, a space. Two digits, or a 9, are no
    // escape and stay as written. Other bytes are read as UTF-8.
    EXPECT_EQ(hdiutil::unescapeMountField("/a\\040b"), QStringLiteral("/a b"));
    EXPECT_EQ(hdiutil::unescapeMountField("/a\\012b"), QStringLiteral("/a\nb"));
    EXPECT_EQ(hdiutil::unescapeMountField("/a\\04"), QStringLiteral("/a\\04"));
    EXPECT_EQ(hdiutil::unescapeMountField("/a\\9xx"), QStringLiteral("/a\\9xx"));
    EXPECT_EQ(hdiutil::unescapeMountField("/M\xc3\xbcsik"), QStringLiteral("/Müsik"));
}
