/*
 * Supplies the launcher's helpers for property lists, logging, paths and codes. FindImagePath
 * compares paths as lists from PathComponents, so the launcher's folder is matched to a mount
 * point by whole folder names. The file name of the image found can then go to ExtractCode, which
 * cuts out the text between a prefix and the end marker and lets IsAcceptableCode decide on it.
 * Apart from the log connection, the functions keep no state between calls.
 */
#include "PublicFunction.h"

#include "Plist.h"

#include <QDir>

#include <syslog.h>

namespace pkglauncher {

QVariant loadXMLDocForFilePath(const QString& path)
{
    if (path.isEmpty())
        return {};
    QVariant doc = melodrix::plist::readFile(path);
    if (!doc.isValid())
        LauncherLog(QStringLiteral("load xml file error!:") + path);
    return doc;
}

void LauncherLog(const QString& line)
{
    // A static initialiser runs once even with several threads, so openlog is called before the
    // first line and not again.
    static const bool opened = [] {
        openlog("pkglauncher", LOG_PID, LOG_USER);
        return true;
    }();
    (void)opened;
    // The line goes in as an argument, not as the format, so a percent sign in a path is logged as
    // plain text.
    syslog(LOG_NOTICE, "%s", line.toUtf8().constData());
}

// Empty parts are dropped: "/a//b/" gives "/", "a", "b", while a relative "a/b" gives just "a",
// "b".
QStringList PathComponents(const QString& path)
{
    QStringList parts;
    if (path.startsWith(QLatin1Char('/')))
        parts.append(QStringLiteral("/"));
    parts.append(path.split(QLatin1Char('/'), Qt::SkipEmptyParts));
    return parts;
}

QString FindImagePath(const QList<melodrix::hdiutil::DiskImage>& images, const QString& launcherPath)
{
    const QStringList own = PathComponents(QDir::cleanPath(launcherPath));
    QString found;
    qsizetype best = 0;
    for (const auto& image : images) {
        if (image.imagePath.isEmpty())
            continue;
        for (const QString& mountPoint : image.mountPoints) {
            const QStringList mp = PathComponents(QDir::cleanPath(mountPoint));
            // A mount point must name at least one folder below the root.
            if (mp.size() < 2 || mp.size() > own.size())
                continue;
            // The size test above keeps this three-iterator comparison inside own. Comparing
            // components means "/mnt/App" does not match "/mnt/App2/x", as a plain text prefix
            // would.
            if (!std::equal(mp.cbegin(), mp.cend(), own.cbegin()))
                continue;
            if (mp.size() >= best) {
                best = mp.size();
                found = image.imagePath;
            }
        }
    }
    return found;
}

bool IsAcceptableCode(const QString& code)
{
    if (code.toUtf8().size() > 254)
        return false;
    for (const QChar c : code) {
        const char16_t u = c.unicode();
        const bool ok = (u >= u'a' && u <= u'z') || (u >= u'A' && u <= u'Z') || (u >= u'0' && u <= u'9')
            || u == u'_' || u == u'-' || u == u'.';
        if (!ok)
            return false;
    }
    return true;
}

std::optional<RegNowCode> ExtractCode(const QString& fileName, const QStringList& prefixes,
                                      const QString& endMarker)
{
    const QString end = endMarker.isEmpty() ? QStringLiteral(".dmg") : endMarker;
    for (const QString& prefix : prefixes) {
        if (prefix.isEmpty())
            continue;
        const qsizetype at = fileName.indexOf(prefix, 0, Qt::CaseInsensitive);
        if (at < 0)
            continue;
        // With prefix "_aff" and end ".dmg", "App_aff123.dmg" leaves the rest "123.dmg", whose
        // marker is at 3, so the code is "123". Searching only the rest ignores a marker standing
        // before the prefix.
        const QString rest = fileName.mid(at + prefix.size());
        const qsizetype stop = rest.indexOf(end, 0, Qt::CaseInsensitive);
        if (stop < 0)
            continue;
        const QString code = rest.left(stop);
        if (!IsAcceptableCode(code)) {
            LauncherLog(QStringLiteral("code refused after prefix ") + prefix);
            continue;
        }
        return RegNowCode{code, prefix};
    }
    return std::nullopt;
}

} // namespace pkglauncher
