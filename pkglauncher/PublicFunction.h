// Pure helpers of the installer launcher: reading its property lists, finding the disk image it
// runs from, taking the affiliate code out of the image's file name, and the system log.
#pragma once

#include "DiskImages.h"

#include <QString>
#include <QStringList>
#include <QVariant>

#include <optional>

namespace pkglauncher {

// Reads and parses a property list; logs "load xml file error!:<path>" and returns an invalid
// QVariant when that fails.
QVariant loadXMLDocForFilePath(const QString& path);

// One line to the system log (syslog, ident "pkglauncher").
void LauncherLog(const QString& line);

// Path components as the launcher logs them: "/" first, then each folder name.
QStringList PathComponents(const QString& path);

// The image whose mount point is the longest path-component prefix of launcherPath (the last
// image wins a tie); an empty text when none is. The root "/" never counts as an image's volume.
QString FindImagePath(const QList<melodrix::hdiutil::DiskImage>& images, const QString& launcherPath);

struct RegNowCode {
    QString code;     // may be empty
    QString prefix;   // as configured
};

// Tries the prefixes in order (letter case ignored, as for the end marker; an empty end marker
// means ".dmg"); the first prefix followed somewhere by the end marker gives the code. A code
// that is not IsAcceptableCode passes that prefix over.
std::optional<RegNowCode> ExtractCode(const QString& fileName, const QStringList& prefixes,
                                      const QString& endMarker);

// The characters of a channel code: ASCII letters, digits, '_', '-' and '.', at most 254 bytes.
bool IsAcceptableCode(const QString& code);

} // namespace pkglauncher
