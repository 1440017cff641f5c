/*
 * Builds the web links and product names from the interface language and an affiliate code,
 * decides which folders the program may empty and empties them, formats sizes and durations, and
 * keeps a size-limited log file. Links, folder checks and the log take their settings or paths
 * from CConfig. Both ways of emptying a folder pass one ownership check first, which fails while
 * the bundle identifier is unset. One mutex guards the log, and a caller must not hold it when
 * entering the log functions.
 */
#include "common.h"

#include "LinkSettings.h"
#include "appInfo.h"
#include "config.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QLocale>
#include <QStandardPaths>
#include <QUrl>
#include <QUrlQuery>

#include <algorithm>

QString HOME;
QString HELP;
QString SUPPORT;
QString EMAIL;
QString g_strAppName;
QString g_strRegName;
QString g_strAppUpdateName;
const QString g_strTranslate = QStringLiteral(MELODRIX_MAIN_SITE "/translation/");
const QString g_strUpdateTitle = QStringLiteral("Vornik Melodrix");

QFile* g_pLog = nullptr;
QMutex g_mutexLog;

namespace {

// One affiliate channel: the text that marks it in the code, and the values that then replace the
// defaults.
struct Channel {
    const char* prefix;
    const char* channel;
    const char* updateName;
    const char* email;
};

// Tested in this order: "__gad" before "__g", which is its beginning.
constexpr Channel kChannels[] = {
    {"VornikMelodrix__r", "rn", "Mac Melodrix RN", MELODRIX_SUPPORT_EMAIL_RN},
    {"VornikMelodrix__gad", "ad", "Mac Melodrix", MELODRIX_SUPPORT_EMAIL},
    {"VornikMelodrix__g", "ag", "Mac Melodrix AG", MELODRIX_SUPPORT_EMAIL_AG},
    {"VornikMelodrix__l", "vn", "Mac Melodrix", MELODRIX_SUPPORT_EMAIL},
};

// Product-site link: every query value goes through QUrlQuery's percent-encoding, so nothing
// read from the settings or the defaults can add a parameter or change the address.
QString productLink(const char* path, const QString& lang, const QString& channel, const QString& aff)
{
    QUrl url(QStringLiteral(MELODRIX_PRODUCT_SITE) + QLatin1String(path));
    QUrlQuery query;
    const auto encoded = [](const QString& v) {
        return QString::fromLatin1(QUrl::toPercentEncoding(v));
    };
    query.addQueryItem(QStringLiteral("lang"), encoded(lang));
    if (!channel.isEmpty())
        query.addQueryItem(QStringLiteral("channel"), encoded(channel));
    if (!aff.isEmpty())
        query.addQueryItem(QStringLiteral("aff"), encoded(aff));
    url.setQuery(query);
    return url.toString(QUrl::FullyEncoded);
}

// An affiliate number: ASCII digits only, and not zero.
bool isAffiliateNumber(const QString& text)
{
    if (text.isEmpty())
        return false;
    // Leading zeros pass: "007" is a number here, "000" is not.
    bool nonZero = false;
    for (const QChar c : text) {
        if (c < QLatin1Char('0') || c > QLatin1Char('9'))
            return false;
        nonZero = nonZero || c != QLatin1Char('0');
    }
    return nonZero;
}

const QString kUiLogName = QStringLiteral("UI.log");

QString uiLogFolder()
{
    return CConfig::instance()->GetLogFile();
}

} // namespace

void GetRegNowCode(const char* key, const char* /*defaultText*/, QString& dst)
{
    if (!key)
        return;
    dst = Mac_GetRegNowCode(key);
}

// Writes the complete default set first and replaces parts of it only when the code names a
// channel, so a call after a language change leaves nothing from the earlier call behind.
void CreateLinkAndName()
{
    EMAIL = QStringLiteral(MELODRIX_SUPPORT_EMAIL);
    QString code;
    GetRegNowCode("RegNowCode", "", code);
    g_strAppName = QStringLiteral("Vornik Melodrix");
    g_strRegName = QStringLiteral("Mac Melodrix");
    g_strAppUpdateName = QStringLiteral("Mac Melodrix");

    const QString lang = CConfig::instance()->GetLanguage();
    HOME = productLink("/melodrix/", lang, {}, {});
    HELP = productLink("/melodrix/user-guide.html", lang, {}, {});
    SUPPORT = productLink("/support/", lang, {}, {});

    const auto found = std::find_if(std::begin(kChannels), std::end(kChannels), [&](const Channel& c) {
        return code.contains(QLatin1String(c.prefix));
    });
    if (found == std::end(kChannels))
        return;

    g_strRegName = QStringLiteral("Mac Melodrix");
    g_strAppUpdateName = QString::fromLatin1(found->updateName);
    EMAIL = QString::fromLatin1(found->email);

    // With "VornikMelodrix__r_123" the prefix goes, then the separator, and "123" stays as aff for
    // channel rn. A rest that is no affiliate number is dropped, while the channel is kept.
    QString aff = code;
    aff.remove(QLatin1String(found->prefix));
    if (!aff.isEmpty())
        aff.remove(0, 1);   // the separator after the prefix
    const QString channel = QLatin1String(found->channel);
    if (!isAffiliateNumber(aff))
        aff.clear();
    HOME = productLink("/melodrix/", lang, channel, aff);
    HELP = productLink("/melodrix/user-guide.html", lang, channel, aff);
    SUPPORT = productLink("/support/", lang, channel, aff);
}

void LoadLink()
{
    CreateLinkAndName();
}

namespace {

// The result is compared with canonical paths, so links are resolved here too; a folder that does
// not exist has no canonical path and is listed by its cleaned one.
QStringList standardFolders()
{
    QStringList out{QStringLiteral("/")};
    for (auto loc : {QStandardPaths::HomeLocation, QStandardPaths::DesktopLocation,
                     QStandardPaths::DocumentsLocation, QStandardPaths::MusicLocation,
                     QStandardPaths::PicturesLocation, QStandardPaths::MoviesLocation,
                     QStandardPaths::DownloadLocation, QStandardPaths::GenericDataLocation,
                     QStandardPaths::GenericConfigLocation, QStandardPaths::GenericCacheLocation,
                     QStandardPaths::ApplicationsLocation, QStandardPaths::TempLocation}) {
        const QString p = QStandardPaths::writableLocation(loc);
        if (!p.isEmpty())
            out.append(QFileInfo(p).canonicalFilePath().isEmpty() ? QDir::cleanPath(p)
                                                                   : QFileInfo(p).canonicalFilePath());
    }
    return out;
}

// Neither the program folder `root` nor any component between it and `cleanAbsolute` may be a
// symbolic link. Links above the root (a home under /var/home, ~/Music on another disk) are the
// user's business and do not stop the program from tidying its own folders.
bool reachedWithoutLinks(const QString& root, const QString& cleanAbsolute)
{
    QString walk = root;
    if (QFileInfo(walk).isSymLink())
        return false;
    // The caller must have checked that the path starts with root. With root /a/b and path
    // /a/b/c/d the rest is /c/d, and the loop tests /a/b/c, then /a/b/c/d.
    const QString below = cleanAbsolute.mid(root.size());
    for (const QString& part : below.split(QLatin1Char('/'), Qt::SkipEmptyParts)) {
        walk += QLatin1Char('/') + part;
        if (QFileInfo(walk).isSymLink())
            return false;
    }
    return true;
}

} // namespace

bool g_IsOwnFolder(const QString& path)
{
    if (path.isEmpty() || QDir::isRelativePath(path) || g_strBundleId.isEmpty())
        return false;
    // Resolves ".." by text, so a path cannot climb out of a root and still pass the prefix test
    // below.
    const QString clean = QDir::cleanPath(path);
    const QFileInfo info(clean);
    if (!info.isDir())
        return false;
    const QString canonical = info.canonicalFilePath();
    const QStringList standard = standardFolders();
    if (canonical.isEmpty() || standard.contains(canonical))
        return false;
    CConfig* c = CConfig::instance();
    for (const QString& root : {c->GetDowndImgPath(), c->GetLogFile(), c->GetMusicPath(), c->GetTrashPath()}) {
        if (root.isEmpty())
            continue;
        // The slash added in the test keeps /a/Music2 from passing as part of /a/Music.
        const QString cleanRoot = QDir::cleanPath(root);
        if (clean != cleanRoot && !clean.startsWith(cleanRoot + QLatin1Char('/')))
            continue;
        // Goes on to the next root instead of returning: the trash folder lies inside the image
        // folder, so a path can belong to more than one root.
        if (!reachedWithoutLinks(cleanRoot, clean))
            continue;
        // Second test, on resolved paths: the root must not turn out to be a standard folder, and
        // the target must still lie within it.
        const QString r = QFileInfo(cleanRoot).canonicalFilePath();
        if (r.isEmpty() || standard.contains(r))
            continue;
        if (canonical == r || canonical.startsWith(r + QLatin1Char('/')))
            return true;
    }
    return false;
}

namespace {

// What the two folder-emptying helpers share: the refusals and the walk that never follows a
// link. keepFolders: sub-folders and their contents stay.
bool emptyFolder(const QString& folder, bool keepFolders)
{
    if (!g_IsOwnFolder(folder))
        return false;
    // An entry that cannot be removed makes the result false, but the rest is still tried: each
    // removal stands left of "&& ok" and so runs regardless.
    bool ok = true;
    const QFileInfoList entries = QDir(folder).entryInfoList(
        QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot);
    for (const QFileInfo& e : entries) {
        // isDir follows links, so without the second test a link to a folder would be treated as a
        // folder.
        if (e.isDir() && !e.isSymLink()) {
            if (!keepFolders)
                ok = QDir(e.filePath()).removeRecursively() && ok;   // removes links, not their targets
        } else {
            ok = QFile::remove(e.filePath()) && ok;   // a link goes, its target stays
        }
    }
    return ok;
}

} // namespace

bool g_EmptyFolder(const QString& folder)
{
    return emptyFolder(folder, false);
}

bool g_EmptyFolderFiles(const QString& folder)
{
    return emptyFolder(folder, true);
}

int CFormatSize(const QString& bytes, QString& out)
{
    bool ok = false;
    // Text that is no whole number counts as 0 and shows as the 0.01 minimum; 4718592 bytes give
    // 4.5, shown as 4.50 under an English locale.
    qint64 n = bytes.toLongLong(&ok);
    if (!ok)
        n = 0;
    double mb = static_cast<double>(n) / 1048576.0;
    if (mb < 0.01)
        mb = 0.01;
    // The number as the interface language writes it (QLocale's default follows the language)
    // and the unit as it abbreviates it ("4,50 Mo").
    out = QCoreApplication::translate("CFormatSize", "%1 MB").arg(QLocale().toString(mb, 'f', 2));
    return 0;
}

// A second is added in every case, with the carry done by hand: 61500 ms is 61 whole seconds and
// gives 00:01:02, 3599000 ms is 59 minutes 59 seconds and gives 01:00:00. Text that is no number
// counts as 0 and gives 00:00:01.
int CFormatTime(const QString& milliseconds, QString& out)
{
    bool ok = false;
    qint64 ms = milliseconds.toLongLong(&ok);
    if (!ok)
        ms = 0;
    const qint64 seconds = ms / 1000;
    qint64 h = seconds / 3600;
    qint64 m = seconds / 60 - 60 * h;
    qint64 s = seconds % 60;
    if (s < 59) {
        s += 1;
    } else if (m < 59) {
        m += 1;
        s = 0;
    } else {
        h += 1;
        m = 0;
        s = 0;
    }
    out = QString::asprintf("%02d:%02d:%02d", static_cast<int>(h), static_cast<int>(m), static_cast<int>(s));
    return 0;
}

// Also false when a log object already exists. After a failed open the object stays, and
// WriteUILog tries to open it again.
bool CreateUILog()
{
    QMutexLocker lock(&g_mutexLog);
    if (g_pLog)
        return false;
    g_pLog = new QFile(uiLogFolder() + QLatin1Char('/') + kUiLogName);
    return g_pLog->open(QIODevice::ReadWrite | QIODevice::Append);
}

int WriteUILog(const QString& /*message*/)
{
    g_mutexLog.lock();
    if (!g_pLog) {
        // CreateUILog takes the same non-recursive mutex, so it must be released first or this
        // thread would block itself. Another thread may act in the gap, hence the second test of
        // g_pLog.
        g_mutexLog.unlock();
        if (!CreateUILog())
            return -1;
        g_mutexLog.lock();
        if (!g_pLog) {   // destroyed in between
            g_mutexLog.unlock();
            return -1;
        }
    }
    if (!g_pLog->isOpen() && !g_pLog->open(QIODevice::ReadWrite | QIODevice::Append)) {
        g_mutexLog.unlock();
        return -1;
    }
    if (g_pLog->size() >= 10485760) {
        const QString folder = uiLogFolder();
        const auto copy = [&](int n) { return folder + QStringLiteral("/UI_%1.log").arg(n); };
        QString target;
        for (int n = 0; n <= 9 && target.isEmpty(); ++n)
            if (!QFileInfo::exists(copy(n)))
                target = copy(n);
        // All ten copies exist: 0 to 4 are deleted, 5 to 9 move down to 0 to 4, and the current
        // log becomes UI_5.log.
        if (target.isEmpty()) {
            for (int n = 0; n <= 4; ++n)
                QFile::remove(copy(n));
            for (int n = 5; n <= 9; ++n)
                QFile::rename(copy(n), copy(n - 5));
            target = copy(5);
        }
        // A successful rename also makes the object carry the new name, so the name is set back,
        // with the file closed, before a fresh UI.log is opened.
        g_pLog->rename(target);
        g_pLog->close();
        g_pLog->setFileName(folder + QLatin1Char('/') + kUiLogName);
        if (!g_pLog->open(QIODevice::ReadWrite | QIODevice::Append)) {
            g_mutexLog.unlock();
            return -1;
        }
    }
    g_mutexLog.unlock();
    return 0;
}

void DestroyUILog()
{
    // Deleting the QFile closes it; the null pointer lets a later WriteUILog create a new one.
    QMutexLocker lock(&g_mutexLog);
    delete g_pLog;
    g_pLog = nullptr;
}
