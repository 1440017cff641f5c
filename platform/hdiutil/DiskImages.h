// Stand-in for "hdiutil info -plist" on Linux: the attached disk images (loop devices with a
// backing file) and the folders their devices and partitions are mounted at.
//
// Sources: <sysRoot>/block/loop*/loop/backing_file (the image path; a trailing " (deleted)" is
// dropped), the "dev" numbers of each loop device and its partitions, and the mount table
// <mountInfo> (/proc/self/mountinfo format, octal escapes such as "\040" decoded). Both roots
// are injectable so tests run on fixture folders. Reads files only; runs no program.
//
// Differences from the macOS tool: only loop-backed images are seen (no other image kinds), and
// the list is ordered by loop device number.
//
// Thread: any; no state.
#pragma once

#include <QList>
#include <QString>
#include <QStringList>

namespace melodrix::hdiutil {

struct DiskImage {
    QString imagePath;          // "image-path"
    QStringList mountPoints;    // "mount-point" of each mounted entity, in mount-table order
};

struct Roots {
    QString sysRoot = QStringLiteral("/sys");
    QString mountInfo = QStringLiteral("/proc/self/mountinfo");
};

// The attached images. *ok (when given) is false when the loop devices or the mount table
// could not be read at all.
QList<DiskImage> info(const Roots& roots = Roots(), bool* ok = nullptr);

// Decodes the octal escapes of a mount-table field ("\040" space, "\011", "\012", "\134").
QString unescapeMountField(const QByteArray& field);

} // namespace melodrix::hdiutil
