/*
 * Answers which identifier and version the program has and where its folders lie, and adds small
 * file helpers that the configuration and link code build on. Identifier and version come from
 * macros and are handed out under plist-style keys. Standard locations are picked by number and
 * joined with a sub-folder; this only builds the path, and creating the folder is a separate call.
 */
#include "appInfo.h"

#include "BundleInfo.h"
#include "RegNowDefaults.h"

#include <QDir>
#include <QFileInfo>
#include <QStandardPaths>

#include <cstring>
#include <syslog.h>

static_assert(sizeof(MELODRIX_BUNDLE_ID) > 1, "the bundle identifier names folders the program empties");

double g_dscale = 1.0;
QString g_strVersion;
// Empty until the CConfig constructor fills it; g_IsOwnFolder refuses every folder while it is
// empty.
QString g_strBundleId;
QString g_strDBName;
QTranslator* g_tlLanguage = nullptr;

// Only the two keys below are known; a null or other key returns -1 and leaves dst as it was.
int GetInfoAttribute(QString& dst, const char* key)
{
    if (!key)
        return -1;
    if (std::strcmp(key, "CFBundleIdentifier") == 0) {
        dst = QStringLiteral(MELODRIX_BUNDLE_ID);
        return 0;
    }
    if (std::strcmp(key, "CFBundleShortVersionString") == 0) {
        dst = QStringLiteral(MELODRIX_VERSION);
        return 0;
    }
    return -1;
}

int GetBundleIdentifier(QString& dst)
{
    return GetInfoAttribute(dst, "CFBundleIdentifier");
}

int applicationDataDirectory(QString& dst, int index, const QString& sub)
{
    QString base;
    switch (index) {
    case 0: base = QStandardPaths::writableLocation(QStandardPaths::ApplicationsLocation); break;
    case 1: base = QStandardPaths::writableLocation(QStandardPaths::GenericDataLocation); break;
    case 2: return -1;   // no developer folder on Linux
    case 3: {
        const QString home = QStandardPaths::writableLocation(QStandardPaths::HomeLocation);
        base = home.isEmpty() ? QString() : QFileInfo(home).absolutePath();
        break;
    }
    case 4: base = QStandardPaths::writableLocation(QStandardPaths::DocumentsLocation); break;
    case 5: base = QStandardPaths::writableLocation(QStandardPaths::DesktopLocation); break;
    case 6: base = QStandardPaths::writableLocation(QStandardPaths::GenericCacheLocation); break;
    case 8: base = QStandardPaths::writableLocation(QStandardPaths::DownloadLocation); break;
    case 9: base = QStandardPaths::writableLocation(QStandardPaths::MoviesLocation); break;
    case 10: base = QStandardPaths::writableLocation(QStandardPaths::MusicLocation); break;
    case 11: base = QStandardPaths::writableLocation(QStandardPaths::PicturesLocation); break;
    // Index 7, which CConfig passes for its data and settings folder, has no case of its own and
    // lands here, as does any unknown number.
    default: base = QStandardPaths::writableLocation(QStandardPaths::GenericDataLocation); break;
    }
    if (base.isEmpty())
        return -1;
    // Null and empty differ: a null sub gives the bare base, an empty but non-null one adds a
    // trailing slash.
    dst = sub.isNull() ? base : base + QLatin1Char('/') + sub;
    return 0;
}

void CreateDirectory(const QString& path)
{
    if (!path.isEmpty())
        QDir().mkpath(path);
}

QString Mac_GetRegNowCode(const char* key)
{
    if (!key)
        return {};
    const QString value = melodrix::regnow::value(QString::fromUtf8(key));
    QString code;
    if (!value.isNull()) {
        // At most 254 UTF-8 bytes, cut between characters.
        code = value.left(254);
        // left(254) counts UTF-16 units, not bytes: 254 letters of two bytes each make 508 bytes
        // and are chopped to 127. A trailing high surrogate goes too, since the cut may have split
        // its pair.
        while (code.toUtf8().size() > 254 || (!code.isEmpty() && code.back().isHighSurrogate()))
            code.chop(1);
        const QByteArray utf8 = code.toUtf8();
        syslog(LOG_NOTICE, "%s", "----------------");
        syslog(LOG_NOTICE, "code: %s", utf8.constData());
    }
    syslog(LOG_NOTICE, "%s", "----------------");
    return code;
}

bool isFileExtist(const QString& path)
{
    return !path.isEmpty() && QFileInfo::exists(path);
}

bool g_CreateFolder(const QString& path)
{
    if (path.isEmpty())
        return false;
    if (QFileInfo(path).isDir())
        return true;
    return QDir().mkpath(path);
}
