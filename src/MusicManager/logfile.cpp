/*
 * Keeps one process-wide QFile open behind a mutex and offers two path helpers that hold no state.
 * CreateLog sets the pointer, DestroyLog deletes the file and clears it, so a later CreateLog can
 * open again.
 */
#include "logfile.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QMutex>
#include <QMutexLocker>

namespace {

QMutex g_mutexLog;
QFile* g_pLog = nullptr;

constexpr qint64 kMaxLogSize = 10485760;   // 10 MiB

} // namespace

bool CreateLog(const QString& folder)
{
    if (folder.isEmpty())
        return false;
    QMutexLocker lock(&g_mutexLog);
    if (g_pLog)
        return true;
    const QString path = folder + QStringLiteral("/MM.log");
    const QFileInfo info(path);
    // The size is looked at only while opening; an already open log is not rotated. A file of
    // exactly 10485760 bytes is kept, one byte more removes it.
    if (info.exists() && info.isFile() && info.size() > kMaxLogSize)
        QFile::remove(path);
    auto* file = new QFile(path);
    if (!file->open(QIODevice::ReadWrite | QIODevice::Append)) {
        delete file;
        return false;
    }
    g_pLog = file;
    return true;
}

bool WriteLog(const QString& text)
{
    Q_UNUSED(text);
    QMutexLocker lock(&g_mutexLog);
    return true;
}

void DestroyLog()
{
    QMutexLocker lock(&g_mutexLog);
    delete g_pLog;
    g_pLog = nullptr;
}

bool isFileExists(const QString& path)
{
    return !path.isEmpty() && QFileInfo::exists(path);
}

bool CreateFolderM(const QString& path)
{
    if (path.isEmpty())
        return false;
    if (QFileInfo(path).isDir())
        return true;
    return QDir().mkpath(path);
}
