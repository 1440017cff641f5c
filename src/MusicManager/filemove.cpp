#include "filemove.h"

#include "OwnFiles.h"

#include <QDir>
#include <QFileInfo>

#include <atomic>
#include <cerrno>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <fcntl.h>
#include <mutex>
#include <sys/stat.h>
#include <unistd.h>

namespace melodrix::filemove {

namespace {

std::mutex g_opsMutex;
Ops g_ops;
std::atomic<bool> g_opsSet {false};   // spares the lock and the copies when no test seam is set

Ops currentOps()
{
    if (!g_opsSet.load(std::memory_order_acquire))
        return Ops{};
    std::lock_guard<std::mutex> lock(g_opsMutex);
    return g_ops;
}

QString errnoText(int err)
{
    return QString::fromLocal8Bit(std::strerror(err));
}

// to is relative to the folder dirFd (AT_FDCWD: to the working folder, or an absolute path).
int sysRenameNoReplace(const char* from, int dirFd, const char* to)
{
    if (::renameat2(AT_FDCWD, from, dirFd, to, RENAME_NOREPLACE) == 0)
        return 0;
    if (errno != EINVAL && errno != ENOSYS)
        return -1;
    // The file system has no RENAME_NOREPLACE: a hard link refuses an existing target too.
    if (::linkat(AT_FDCWD, from, dirFd, to, 0) != 0)
        return -1;
    if (::unlink(from) != 0) {
        const int err = errno;
        ::unlinkat(dirFd, to, 0);
        errno = err;
        return -1;
    }
    return 0;
}

// Fills r for a source that is missing or not a regular file; false then.
bool regularSource(const QByteArray& src, MoveResult& r)
{
    struct stat st {};
    if (::lstat(src.constData(), &st) == 0 && S_ISREG(st.st_mode))
        return true;
    r.code = MoveCode::SourceMissing;
    r.detail = QStringLiteral("no regular file at the source");
    return false;
}

// Holds a descriptor and closes it on every path out.
struct Fd {
    int fd = -1;
    ~Fd()
    {
        if (fd >= 0)
            ::close(fd);
    }
};

MoveResult copyThenUnlink(const QByteArray& from, const QByteArray& to, const Ops& ops)
{
    MoveResult r;
    Fd src;
    src.fd = ::open(from.constData(), O_RDONLY | O_NOFOLLOW | O_CLOEXEC);
    if (src.fd < 0) {
        r.code = MoveCode::CopyFailed;
        r.detail = errnoText(errno);
        return r;
    }
    struct stat st {};
    if (::fstat(src.fd, &st) != 0 || !S_ISREG(st.st_mode)) {
        r.code = MoveCode::CopyFailed;
        r.detail = QStringLiteral("source is not a regular file");
        return r;
    }
    struct stat taken {};
    if (::lstat(to.constData(), &taken) == 0) {
        r.code = MoveCode::TargetExists;
        r.detail = errnoText(EEXIST);
        return r;
    }
    // The copy is written under a hidden name of its own beside the target and renamed into place
    // once whole and on disk: a copy cut short never carries the target's name. It is noted in
    // the record of the program's own files before it exists, so the next start removes one a
    // kill left behind wherever it lies (a restore's copy sits in the person's music folder);
    // RemoveUnfinishedCopies also finds those in the trash.
    const qsizetype slash = to.lastIndexOf('/');
    const QByteArray folder = to.left(slash + 1);
    const QByteArray name = to.mid(slash + 1);
    Fd dst;
    std::string templ = (folder + '.' + name + kUnfinishedCopyMark + "XXXXXX").toStdString();
    dst.fd = melodrix::ownfiles::Create(templ, 0);
    if (dst.fd < 0) {
        r.code = MoveCode::CopyFailed;
        r.detail = errnoText(errno);
        return r;
    }
    const QByteArray temp = QByteArray::fromStdString(templ);
    struct Noted {
        const std::string& path;
        ~Noted() { melodrix::ownfiles::Done(path); } // gone or renamed on every path out
    } noted {templ};
    // From here on the temporary copy is ours: remove it on any failure.
    auto fail = [&](const QString& why) {
        ::close(dst.fd);
        dst.fd = -1;
        ::unlink(temp.constData());
        r.code = MoveCode::CopyFailed;
        r.detail = why;
        return r;
    };
    if (::fchmod(dst.fd, st.st_mode & 07777) != 0)
        return fail(errnoText(errno));
    const auto doWrite = ops.write ? ops.write
                                   : [](int fd, const void* d, size_t n) { return ::write(fd, d, n); };
    char buf[1 << 16];
    long long copied = 0;
    for (;;) {
        const ssize_t n = ::read(src.fd, buf, sizeof buf);
        if (n < 0) {
            if (errno == EINTR)
                continue;
            return fail(errnoText(errno));
        }
        if (n == 0)
            break;
        ssize_t off = 0;
        while (off < n) {
            const ssize_t w = doWrite(dst.fd, buf + off, static_cast<size_t>(n - off));
            if (w < 0) {
                if (errno == EINTR)
                    continue;
                return fail(errnoText(errno));
            }
            if (w == 0)
                return fail(QStringLiteral("write made no progress"));
            off += w;
        }
        copied += n;
    }
    if (::fsync(dst.fd) != 0)
        return fail(errnoText(errno));
    struct stat dt {};
    if (::fstat(dst.fd, &dt) != 0)
        return fail(errnoText(errno));
    if (dt.st_size != st.st_size || copied != static_cast<long long>(st.st_size))
        return fail(QStringLiteral("copy size %1 differs from source size %2")
                        .arg(static_cast<long long>(dt.st_size))
                        .arg(static_cast<long long>(st.st_size)));
    const struct timespec times[2] = {st.st_atim, st.st_mtim};
    ::futimens(dst.fd, times);
    if (::close(dst.fd) != 0) {
        dst.fd = -1;
        ::unlink(temp.constData());
        r.code = MoveCode::CopyFailed;
        r.detail = errnoText(errno);
        return r;
    }
    dst.fd = -1;
    if (sysRenameNoReplace(temp.constData(), AT_FDCWD, to.constData()) != 0) {
        const int err = errno;
        ::unlink(temp.constData());
        r.code = err == EEXIST ? MoveCode::TargetExists : MoveCode::CopyFailed;
        r.detail = errnoText(err);
        return r;
    }
    if (::unlink(from.constData()) != 0) {
        // Keep exactly one copy: the source stays, the move is reported as failed.
        const int err = errno;
        ::unlink(to.constData());
        r.code = MoveCode::Failed;
        r.detail = errnoText(err);
        return r;
    }
    r.code = MoveCode::Ok;
    return r;
}

} // namespace

void SetOpsForTest(const Ops& ops)
{
    std::lock_guard<std::mutex> lock(g_opsMutex);
    g_ops = ops;
    g_opsSet.store(ops.renameNoReplace || ops.write, std::memory_order_release);
}

void ResetOpsForTest()
{
    SetOpsForTest(Ops{});
}

MoveResult MoveFile(const QString& from, const QString& to, bool createParent)
{
    MoveResult r;
    if (from.isEmpty() || to.isEmpty()) {
        r.code = MoveCode::Failed;
        r.detail = QStringLiteral("empty path");
        return r;
    }
    const QByteArray src = QFile::encodeName(from);
    const QByteArray dst = QFile::encodeName(to);
    if (!regularSource(src, r))
        return r;
    const Ops ops = currentOps();
    const auto rename = [&] {
        return ops.renameNoReplace ? ops.renameNoReplace(src.constData(), dst.constData())
                                   : sysRenameNoReplace(src.constData(), AT_FDCWD, dst.constData());
    };
    // The parent is made only when the move needs it: in a pass over many files into one
    // folder, the folder exists from the first move on.
    bool parentMade = !createParent;
    const auto makeParent = [&] {
        parentMade = true;
        const QString parent = QFileInfo(to).absolutePath();
        if (QDir().mkpath(parent))
            return true;
        r.code = MoveCode::ParentFailed;
        r.detail = QStringLiteral("cannot create %1").arg(parent);
        return false;
    };
    int rc = rename();
    if (rc != 0 && errno == ENOENT && !parentMade) {
        if (!makeParent())
            return r;
        rc = rename();
    }
    if (rc == 0) {
        r.code = MoveCode::Ok;
        r.finalPath = to;
        return r;
    }
    const int err = errno;
    if (err == EEXIST) {
        r.code = MoveCode::TargetExists;
        r.detail = errnoText(err);
        return r;
    }
    if (err == EXDEV || err == EPERM) {
        if (!parentMade && !makeParent())
            return r;
        // Another file system (or one without hard links): copy, verify, then unlink.
        r = copyThenUnlink(src, dst, ops);
        if (r.ok())
            r.finalPath = to;
        return r;
    }
    r.code = MoveCode::Failed;
    r.detail = errnoText(err);
    return r;
}

QString NextFreeCandidate(const QString& previousTry, int counter)
{
    const qsizetype slash = previousTry.lastIndexOf(QLatin1Char('/'));
    const qsizetype nameStart = slash + 1;
    const qsizetype dot = previousTry.lastIndexOf(QLatin1Char('.'));
    QString next = previousTry;
    if (dot <= nameStart)
        next.append(QString::number(counter));
    else
        next.insert(dot, QString::number(counter));
    return next;
}

MoveResult MoveFileToFreeName(const QString& from, const QString& wanted, bool createParent,
                              int maxTries)
{
    QString candidate = wanted;
    MoveResult r;
    for (int counter = 1; counter <= maxTries; ++counter) {
        r = MoveFile(from, candidate, createParent);
        if (r.code != MoveCode::TargetExists)
            return r;
        candidate = NextFreeCandidate(candidate, counter);
    }
    return r;
}

TargetFolder::TargetFolder(const QString& path)
{
    SetPath(path);
}

TargetFolder::~TargetFolder()
{
    Close();
}

void TargetFolder::SetPath(const QString& path)
{
    Close();
    m_path = path;
    while (m_path.size() > 1 && m_path.endsWith(QLatin1Char('/')))
        m_path.chop(1);
    m_encodedPath = QFile::encodeName(m_path);
}

void TargetFolder::Close()
{
    if (m_fd >= 0)
        ::close(m_fd);
    m_fd = -1;
}

bool TargetFolder::open(MoveResult& r)
{
    Close();
    if (m_path.isEmpty()) {
        r.code = MoveCode::ParentFailed;
        r.detail = QStringLiteral("no folder");
        return false;
    }
    // O_NOFOLLOW: a day folder replaced by a symlink could lead the files out of the trash.
    constexpr int kFlags = O_RDONLY | O_DIRECTORY | O_NOFOLLOW | O_CLOEXEC;
    m_fd = ::open(m_encodedPath.constData(), kFlags);
    if (m_fd < 0 && errno == ENOENT && QDir().mkpath(m_path))
        m_fd = ::open(m_encodedPath.constData(), kFlags);
    if (m_fd >= 0)
        return true;
    r.code = MoveCode::ParentFailed;
    r.detail = QStringLiteral("cannot open or create %1: %2").arg(m_path, errnoText(errno));
    return false;
}

MoveResult TargetFolder::MoveIn(const QString& from, const QString& name, int maxTries)
{
    MoveResult r;
    if (from.isEmpty() || name.isEmpty() || name == QLatin1String(".") || name == QLatin1String("..")
        || name.contains(QLatin1Char('/'))) {
        r.code = MoveCode::Failed;
        r.detail = QStringLiteral("empty path or not a file name");
        return r;
    }
    const QByteArray src = QFile::encodeName(from);
    if (!regularSource(src, r))
        return r;
    if (m_fd < 0 && !open(r))
        return r;
    const Ops ops = currentOps();
    QString candidate = name;
    QByteArray target = QFile::encodeName(candidate);
    const auto fullTarget = [&] { return m_encodedPath + '/' + target; };
    bool reopened = false;
    r.code = MoveCode::TargetExists;
    for (int counter = 1; counter <= maxTries;) {
        const int rc = ops.renameNoReplace ? ops.renameNoReplace(src.constData(), fullTarget().constData())
                                           : sysRenameNoReplace(src.constData(), m_fd, target.constData());
        const int err = rc == 0 ? 0 : errno;
        if (rc != 0 && err == ENOENT && !reopened) {
            // The source was there a moment ago: the folder went away meanwhile; make it again.
            reopened = true;
            if (!open(r))
                return r;
            continue;
        }
        if (rc != 0 && (err == EXDEV || err == EPERM)) {
            // Another file system (or one without hard links): copy, verify, then unlink.
            r = copyThenUnlink(src, fullTarget(), ops);
        } else if (rc == 0) {
            r.code = MoveCode::Ok;
        } else {
            r.code = err == EEXIST ? MoveCode::TargetExists : MoveCode::Failed;
            r.detail = errnoText(err);
        }
        if (r.code != MoveCode::TargetExists) {
            if (r.ok())
                r.finalPath = m_path + QLatin1Char('/') + candidate;
            return r;
        }
        candidate = NextFreeCandidate(candidate, counter++);
        target = QFile::encodeName(candidate);
    }
    return r;
}

bool IsUnfinishedCopyName(const QString& name)
{
    return name.startsWith(QLatin1Char('.')) && name.contains(QLatin1String(kUnfinishedCopyMark));
}

int RemoveUnfinishedCopies(const QString& folder)
{
    if (folder.isEmpty())
        return 0;
    int removed = 0;
    const auto sweep = [&removed](const QString& dir) {
        const QFileInfoList entries = QDir(dir).entryInfoList(QDir::Files | QDir::Hidden | QDir::System);
        for (const QFileInfo& entry : entries) {
            if (!entry.isSymLink() && entry.isFile() && IsUnfinishedCopyName(entry.fileName())
                && QFile::remove(entry.filePath()))
                ++removed;
        }
    };
    const QFileInfo root(folder);
    if (root.isSymLink() || !root.isDir())
        return 0;
    sweep(folder);
    for (const QFileInfo& sub : QDir(folder).entryInfoList(QDir::Dirs | QDir::NoDotAndDotDot | QDir::Hidden)) {
        if (!sub.isSymLink())
            sweep(sub.filePath());
    }
    return removed;
}

bool IsInsideFolder(const QString& path, const QString& folder)
{
    if (path.isEmpty() || folder.isEmpty())
        return false;
    const QString root = QFileInfo(folder).canonicalFilePath();
    if (root.isEmpty())
        return false;
    const QFileInfo info(path);
    const QString name = info.fileName();
    if (name.isEmpty() || name == QLatin1String(".") || name == QLatin1String(".."))
        return false;
    // Resolve the folder part; the file itself may be a symlink, which is judged by its target.
    QString resolved;
    if (info.isSymLink() || info.exists())
        resolved = info.canonicalFilePath();
    else {
        const QString parent = QFileInfo(info.absolutePath()).canonicalFilePath();
        if (!parent.isEmpty())
            resolved = parent + QLatin1Char('/') + name;
    }
    if (resolved.isEmpty())
        return false;
    const QString prefix = root.endsWith(QLatin1Char('/')) ? root : root + QLatin1Char('/');
    return resolved.startsWith(prefix) && resolved.size() > prefix.size();
}

} // namespace melodrix::filemove
