// The mount table (the stand-in for "hdiutil info") and the affiliate code taken from a disk
// image's file name. Input: mount table text, 0x00, launcher path, 0x00, image file name, 0x00,
// end marker, 0x00, prefixes (one per line).
#include "FuzzSupport.h"

#include "DiskImages.h"
#include "PublicFunction.h"

#include <QDir>
#include <QFile>

namespace {

void writeFile(const QString& path, const QByteArray& bytes)
{
    QDir().mkpath(path.left(path.lastIndexOf(QLatin1Char('/'))));
    QFile f(path);
    if (f.open(QIODevice::WriteOnly | QIODevice::Truncate))
        f.write(bytes);
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    const QString& home = melodrix::fuzz::setUpProcess();
    static const QString sys = home + QStringLiteral("/sys");
    static const bool made = [] {
        writeFile(sys + QStringLiteral("/block/loop0/loop/backing_file"), "/home/u/Melodrix_abc.dmg\n");
        writeFile(sys + QStringLiteral("/block/loop0/dev"), "7:0\n");
        writeFile(sys + QStringLiteral("/block/loop0/loop0p1/dev"), "259:1\n");
        writeFile(sys + QStringLiteral("/block/loop1/loop/backing_file"), "/x (deleted)\n");
        writeFile(sys + QStringLiteral("/block/loop1/dev"), "7:1\n");
        writeFile(sys + QStringLiteral("/block/loop2/dev"), "7:2\n");
        return true;
    }();
    (void)made;
    melodrix::fuzz::Input in(data, size);
    const QString mountInfo = home + QStringLiteral("/mountinfo");
    writeFile(mountInfo, QByteArray::fromStdString(in.text(1 << 16)));
    bool ok = false;
    const QList<melodrix::hdiutil::DiskImage> images =
        melodrix::hdiutil::info({sys, mountInfo}, &ok);
    const QString launcher = QString::fromUtf8(in.text(4096));
    (void)pkglauncher::FindImagePath(images, launcher);
    (void)pkglauncher::PathComponents(launcher);

    const QString fileName = QString::fromUtf8(in.text(4096));
    const QString endMarker = QString::fromUtf8(in.text(64));
    const QStringList prefixes = QString::fromUtf8(in.rest().left(4096)).split(QLatin1Char('\n'));
    if (const auto found = pkglauncher::ExtractCode(fileName, prefixes, endMarker)) {
        if (!found->code.isEmpty() && !pkglauncher::IsAcceptableCode(found->code))
            __builtin_trap();   // only an acceptable code is ever stored
    }
    (void)melodrix::hdiutil::unescapeMountField(fileName.toUtf8());
    return 0;
}
