/*
 * Matches attached loop devices with their mounts by device number. The block folder is walked
 * first, giving one image per loop device with a backing file, and a map from its own and its
 * partitions' numbers to that image. One pass over the mount table then looks numbers up in that
 * map, so the map has to be complete before the first mount line is read.
 */
#include "DiskImages.h"

#include <QDir>
#include <QFile>
#include <QHash>

#include <algorithm>

namespace melodrix::hdiutil {
namespace {

constexpr qint64 kMaxSysFile = 64 * 1024;
constexpr qint64 kMaxMountInfo = 16 * 1024 * 1024;

QByteArray readSmall(const QString& path, qint64 limit = kMaxSysFile)
{
    QFile f(path);
    if (!f.open(QIODevice::ReadOnly))
        return {};
    return f.read(limit);
}

// "7:0\n" -> "7:0"
QByteArray devNumber(const QString& devFile)
{
    return readSmall(devFile).trimmed();
}

// Parses what follows the four letters of "loop": "loop12" gives 12, while "loop-control" does not
// parse and gives -1, which info() filters out.
int loopIndex(const QString& name)
{
    bool ok = false;
    const int n = name.mid(4).toInt(&ok);
    return ok ? n : -1;
}

} // namespace

QString unescapeMountField(const QByteArray& field)
{
    QByteArray out;
    out.reserve(field.size());
    for (qsizetype i = 0; i < field.size(); ++i) {
        const char c = field[i];
        if (c == '\\' && i + 3 < field.size()) {
            const QByteArray oct = field.mid(i + 1, 3);
            bool ok = oct.size() == 3
                && std::all_of(oct.begin(), oct.end(), [](char d) { return d >= '0' && d <= '7'; });
            if (ok) {
                const int v = oct.toInt(nullptr, 8);
                // Three octal digits reach 511 ("\777"), so a value above one byte stays as
                // literal text. Decoded output is not scanned again: "\134040" becomes a backslash
                // followed by 040.
                if (v <= 0xFF) {
                    out.append(static_cast<char>(v));
                    i += 3;
                    continue;
                }
            }
        }
        out.append(c);
    }
    // Converted only once the bytes are joined, since a multi-byte character may be spread over
    // several escapes.
    return QFile::decodeName(out);
}

QList<DiskImage> info(const Roots& roots, bool* ok)
{
    if (ok)
        *ok = true;
    QList<DiskImage> images;

    // Device number ("major:minor") -> index into images.
    QHash<QByteArray, qsizetype> byDevice;
    const QDir block(roots.sysRoot + QStringLiteral("/block"));
    if (!block.exists()) {
        if (ok)
            *ok = false;
        return images;
    }
    QStringList loops = block.entryList({QStringLiteral("loop*")},
                                        QDir::Dirs | QDir::NoDotAndDotDot | QDir::System);
    loops.erase(std::remove_if(loops.begin(), loops.end(),
                               [](const QString& n) { return loopIndex(n) < 0; }),
                loops.end());
    std::sort(loops.begin(), loops.end(),
              [](const QString& a, const QString& b) { return loopIndex(a) < loopIndex(b); });

    for (const QString& loop : loops) {
        const QString dir = block.filePath(loop);
        QByteArray backing = readSmall(dir + QStringLiteral("/loop/backing_file"));
        // Takes off just the one newline; trimmed() would also eat spaces that belong to the file
        // name.
        if (backing.endsWith('\n'))
            backing.chop(1);
        static const QByteArray deleted(" (deleted)");
        if (backing.endsWith(deleted))
            backing.chop(deleted.size());
        if (backing.isEmpty())
            continue;   // a loop device with nothing attached
        DiskImage image;
        image.imagePath = QFile::decodeName(backing);
        // An index stays valid when the list grows and moves its items; a pointer would not.
        const qsizetype index = images.size();
        images.append(image);

        const QByteArray own = devNumber(dir + QStringLiteral("/dev"));
        if (!own.isEmpty())
            byDevice.insert(own, index);
        // Partitions: sub-folders named after the device ("loop0p1") with their own "dev".
        const QStringList parts = QDir(dir).entryList({loop + QStringLiteral("p*")},
                                                      QDir::Dirs | QDir::NoDotAndDotDot | QDir::System);
        for (const QString& part : parts) {
            const QByteArray num = devNumber(dir + QLatin1Char('/') + part + QStringLiteral("/dev"));
            if (!num.isEmpty())
                byDevice.insert(num, index);
        }
    }

    QFile mounts(roots.mountInfo);
    if (!mounts.open(QIODevice::ReadOnly)) {
        if (ok)
            *ok = false;
        return images;
    }
    const QByteArray table = mounts.read(kMaxMountInfo);
    for (const QByteArray& line : table.split('\n')) {
        // id parent major:minor root mount-point options ...
        const QList<QByteArray> fields = line.split(' ');
        if (fields.size() < 5)
            continue;
        const auto it = byDevice.constFind(fields[2]);
        if (it == byDevice.constEnd())
            continue;
        // The line is split before decoding, so an escaped space cannot shift the fields: "36 25
        // 7:0 / /mnt/a\040b rw" has "7:0" in field 2 and yields "/mnt/a b" from field 4.
        images[*it].mountPoints.append(unescapeMountField(fields[4]));
    }
    return images;
}

} // namespace melodrix::hdiutil
