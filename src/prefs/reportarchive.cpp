/*
 * Packs the logs and a reduced copy of the settings from one data folder into a gzip-compressed
 * tar file. BuildReportArchive takes the names from ReportFiles, reads each file's tail, passes
 * the settings through SanitizedSettings and collects the members in memory before compressing
 * them in one go. The archive is left in the same data folder and belongs to the caller, who gets
 * its path; an empty string means that no archive was made.
 */
#include "reportarchive.h"

#include "Plist.h"

#include <QDateTime>
#include <QDir>
#include <QFileInfo>
#include <QRegularExpression>
#include <QTemporaryFile>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>
#include <zlib.h>

#include <algorithm>
#include <cstring>

namespace melodrix::prefs {

namespace {

const QString kSettingsName = QStringLiteral("melodrix.plist");

// Settings keys that may leave the machine. The proxy host and user name stay home with the
// password.
const char* const kSettingsKeys[] = {
    "b_proxy", "Proxy_type", "Proxy_prot", "Msg_Dshow", "Auto_update", "Update_Days",
    "Update_year", "Update_month", "Update_day", "Open_url", "Genernal", "Duplicate",
    "Replace", "HistoryOpt", "ClearDays", "ClearDate", "Language"};

bool allowedName(const QString& name)
{
    // Matches UI.log, MM.log and UI_0.log to UI_9.log. UI_10.log is refused because the suffix is
    // a single digit.
    static const QRegularExpression logs(QStringLiteral("^(UI(_[0-9])?|MM)\\.log$"));
    return name == kSettingsName || logs.match(name).hasMatch();
}

// The newest `limit` bytes of a regular file, opened without following a link.
bool readTail(const QString& path, qint64 limit, QByteArray& out)
{
    const int fd = ::open(QFile::encodeName(path).constData(), O_RDONLY | O_NOFOLLOW | O_CLOEXEC);
    if (fd < 0)
        return false;
    struct stat st {};
    // Checked on the open descriptor, so the answer holds for the very file read below even if the
    // name is replaced meanwhile.
    bool ok = ::fstat(fd, &st) == 0 && S_ISREG(st.st_mode);
    if (ok) {
        const qint64 size = st.st_size;
        // With a size of 1000 and a limit of 300, reading starts at 700. A file shorter than the
        // limit is read from 0.
        const qint64 start = std::max<qint64>(0, size - limit);
        out.resize(static_cast<qsizetype>(size - start));
        qint64 done = 0;
        while (ok && done < out.size()) {
            const ssize_t n = ::pread(fd, out.data() + done, static_cast<size_t>(out.size() - done),
                                      static_cast<off_t>(start + done));
            // Zero is the end of the file and still a success; a negative result is an error and
            // makes the caller skip the file.
            if (n <= 0)
                ok = n == 0;   // the file shrank meanwhile: keep what was read
            if (n <= 0)
                break;
            done += n;
        }
        out.resize(static_cast<qsizetype>(done));
    }
    ::close(fd);
    return ok;
}

// A value of 0600 with width 8 becomes "0000600" and the zero byte.
void putOctal(char* field, size_t width, qint64 value)
{
    // width - 1 octal digits and a terminating zero.
    const QByteArray digits = QByteArray::number(value, 8).rightJustified(static_cast<qsizetype>(width - 1), '0');
    std::memcpy(field, digits.constData(), width - 1);
    field[width - 1] = '\0';
}

// One ustar member: header, data, padding to the 512-byte block.
void appendMember(QByteArray& tar, const QString& name, const QByteArray& data, qint64 mtime)
{
    char header[512] = {};
    // 99 bytes at most, so the 100-byte name field keeps a terminating zero.
    const QByteArray n = name.toUtf8().left(99);
    std::memcpy(header, n.constData(), static_cast<size_t>(n.size()));
    putOctal(header + 100, 8, 0600);
    // Owner and group are written as 0, not taken from the file.
    putOctal(header + 108, 8, 0);
    putOctal(header + 116, 8, 0);
    putOctal(header + 124, 12, data.size());
    putOctal(header + 136, 12, mtime);
    header[156] = '0';
    std::memcpy(header + 257, "ustar", 6);
    std::memcpy(header + 263, "00", 2);
    // The checksum is defined with its own field counted as eight spaces, so they must be in place
    // before the sum is taken.
    std::memset(header + 148, ' ', 8);
    unsigned sum = 0;
    // The bytes are summed as unsigned: a name with UTF-8 bytes above 127 would otherwise lower
    // the sum where char is signed.
    for (unsigned char c : header)
        sum += c;
    putOctal(header + 148, 7, sum);   // six digits and a zero, the space stays
    tar.append(header, sizeof header);
    tar.append(data);
    // 700 bytes of data need 324 zeros to reach 1024. The outer modulo turns the 512 that an exact
    // multiple would give into 0.
    tar.append(QByteArray((512 - data.size() % 512) % 512, '\0'));
}

bool gzipTo(QFile& file, const QByteArray& data)
{
    // Adding 16 to the window bits makes zlib write a gzip header and trailer instead of its own.
    z_stream z {};
    if (deflateInit2(&z, Z_DEFAULT_COMPRESSION, Z_DEFLATED, 15 + 16, 8, Z_DEFAULT_STRATEGY) != Z_OK)
        return false;
    z.next_in = reinterpret_cast<Bytef*>(const_cast<char*>(data.constData()));
    z.avail_in = static_cast<uInt>(data.size());
    char buffer[64 * 1024];
    int rc = Z_OK;
    bool ok = true;
    // The whole input is set up front, so every round asks for Z_FINISH and drains up to 64 KiB
    // until the stream ends. A short write ends the loop early, and deflateEnd still runs.
    do {
        z.next_out = reinterpret_cast<Bytef*>(buffer);
        z.avail_out = sizeof buffer;
        rc = deflate(&z, Z_FINISH);
        const qint64 produced = static_cast<qint64>(sizeof buffer - z.avail_out);
        if (rc == Z_STREAM_ERROR || file.write(buffer, produced) != produced)
            ok = false;
    } while (ok && rc != Z_STREAM_END);
    deflateEnd(&z);
    return ok;
}

} // namespace

QStringList ReportFiles(const QString& dataFolder)
{
    // QDir takes an empty path as the current directory, which must not be searched.
    if (dataFolder.isEmpty())
        return {};
    QStringList out;
    // Sorted newest first. BuildReportArchive spends its size budget in this order, so older logs
    // are the ones cut short.
    const QFileInfoList entries = QDir(dataFolder).entryInfoList(
        QDir::Files | QDir::Hidden | QDir::System, QDir::Time);
    for (const QFileInfo& info : entries) {
        // isFile() follows links, hence the separate test for them.
        if (!info.isSymLink() && info.isFile() && allowedName(info.fileName()))
            out.append(info.fileName());
    }
    return out;
}

// Works from the list of permitted keys, so a setting added later stays out until it is listed.
// Input that does not parse to a dictionary gives an empty map, which is serialized like any
// other.
QByteArray SanitizedSettings(const QByteArray& plistXml)
{
    const QVariant root = melodrix::plist::parse(plistXml);
    const QVariantMap all = root.toMap();
    QVariantMap kept;
    for (const char* key : kSettingsKeys) {
        const QString k = QLatin1String(key);
        if (all.contains(k))
            kept.insert(k, all.value(k));
    }
    return melodrix::plist::serialize(kept);
}

QString BuildReportArchive(const QString& dataFolder)
{
    if (dataFolder.isEmpty() || !QFileInfo(dataFolder).isDir())
        return {};
    QByteArray tar;
    // Counts member data before compression, without headers and padding.
    qint64 budget = kMaxTotalBytes;
    for (const QString& name : ReportFiles(dataFolder)) {
        const QString path = dataFolder + QLatin1Char('/') + name;
        QByteArray data;
        if (name == kSettingsName) {
            QByteArray raw;
            if (!readTail(path, melodrix::plist::kMaxBytes, raw))
                continue;
            data = SanitizedSettings(raw);
        } else if (!readTail(path, std::min(kMaxFileBytes, budget), data)) {
            continue;
        }
        // Logs were already read within the budget; this test matters for the settings, whose size
        // is known only after they are rewritten.
        if (data.size() > budget)
            continue;
        budget -= data.size();
        appendMember(tar, name, data, QFileInfo(path).lastModified().toSecsSinceEpoch());
    }
    // Two zero blocks mark the end of a tar archive.
    tar.append(QByteArray(1024, '\0'));

    QTemporaryFile file(dataFolder + QStringLiteral("/vornik_log_XXXXXX.tgz"));
    // The file has to outlive this object, so the failure path below removes it by hand.
    file.setAutoRemove(false);
    if (!file.open())
        return {};
    // The flush belongs to the result: buffered data may fail to reach the disk only here.
    const bool ok = gzipTo(file, tar) && file.flush();
    const QString path = file.fileName();
    file.close();
    if (!ok) {
        QFile::remove(path);
        return {};
    }
    return path;
}

} // namespace melodrix::prefs
