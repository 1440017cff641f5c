// Figures for the engine's data layer:
//   - 50,000 generated rows: insert time in one transaction, full paged read time, peak memory;
//   - 1,000 music files (copies of a few generated ones): tag reads per second.
// Usage: bench_engine [rows] [files]. Everything happens in a temporary folder.
#include "bench_measure.h"
#include "operatingsqlite3.h"
#include "taglibio.h"

#include <QDir>
#include <QFile>
#include <QProcess>
#include <QStringList>
#include <QTemporaryDir>

#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <string>

namespace {

using namespace bench;

// Writes the rows, reads them all back by index and prints the figures. Returns 0 only when as
// many rows were read as were asked for, so a short read fails the benchmark even though its
// figures are printed.
int benchDatabase(const QString& dir, int rows)
{
    const std::string path = QDir(dir).filePath(QStringLiteral("MusicLibrary.db")).toStdString();
    if (OpenSqlite3DB(path.c_str()) != 0) {
        std::printf("cannot create the database\n");
        return 1;
    }
    // Taken with the database already open, so the cost of opening it is part of the "before"
    // figure.
    const long rssBefore = currentRssKiB();
    auto start = Clock::now();
    // One transaction around all the inserts: SQLite otherwise commits each statement by itself,
    // and the commits would dominate the time.
    BeginTransaction();
    for (int i = 0; i < rows; ++i) {
        const std::string n = std::to_string(i);
        const std::string pid = std::to_string(i + 65535);
        const std::string name = "Track title number " + n;
        // The remainders make artists and albums repeat as in a real library: row 5000 gets Artist
        // 15 and Album 1, and 50,000 rows share 997 artists and 4999 albums.
        const std::string artist = "Artist " + std::to_string(i % 997);
        const std::string album = "Album " + std::to_string(i % 4999);
        const std::string location = "/home/user/Music/Artist " + std::to_string(i % 997)
                                     + "/Album " + std::to_string(i % 4999) + "/" + n + ".mp3";
        if (InsertDataToDB(name.c_str(), artist.c_str(), album.c_str(), "215000", "8601234",
                           location.c_str(), pid.c_str(), "2004", "Rock", "320", "", i + 10000,
                           2) != 0) {
            std::printf("insert %d failed\n", i);
            return 1;
        }
    }
    // Inside the timed span, because the commit is part of the cost of inserting.
    CommitTransaction();
    const double insertSeconds = secondsSince(start);

    start = Clock::now();
    const int count = SelectTrackCountFromDB();
    long checksum = 0;
    int read = 0;
    long pageRssPeak = 0;
    for (int i = 0; i < count; ++i) {
        // A null row ends the loop early; read then stays below rows and the function returns 1.
        char** row = SelectMultiValuesFromDB(i);
        if (!row)
            break;
        const char* name = FindValueFromData(row, "Name");
        const char* location = FindValueFromData(row, "Location");
        // Adds up string lengths, so both fields are really looked up and used in each row. Row 0,
        // read back as inserted, adds 20 for its name and 39 for its location.
        checksum += static_cast<long>((name ? std::string(name).size() : 0)
                                      + (location ? std::string(location).size() : 0));
        ++read;
        // Samples memory at every 1024th row only, to keep the measuring out of the read time: 49
        // samples for 50,000 rows. A peak between two samples is not seen.
        if ((i & 1023) == 0) {
            const long rss = currentRssKiB();
            if (rss > pageRssPeak)
                pageRssPeak = rss;
        }
    }
    ReleaseSelectMultiValues();
    const double readSeconds = secondsSince(start);
    CloseSqlite3DB();

    const double fileMiB = static_cast<double>(QFile(QString::fromStdString(path)).size())
                           / (1024.0 * 1024.0);
    std::printf("working database, %d rows\n", rows);
    std::printf("  insert in one transaction: %.3f s (%.0f rows/s)\n", insertSeconds,
                rows / insertSeconds);
    std::printf("  full paged read:           %.3f s (%d rows, %.0f rows/s, checksum %ld)\n",
                readSeconds, read, read / readSeconds, checksum);
    std::printf("  database file:             %.1f MiB\n", fileMiB);
    std::printf("  resident memory:           %.1f MiB before, %.1f MiB peak during the read\n",
                rssBefore / 1024.0, pageRssPeak / 1024.0);
    // The peak of the whole process so far, inserts included, unlike the sampled figure above it.
    std::printf("  process peak (maxrss):     %.1f MiB\n", peakRssKiB() / 1024.0);
    return read == rows ? 0 : 1;
}

// True only when ffmpeg ended normally with code 0 within two minutes. A program that cannot be
// started makes waitForFinished return false, so a machine without ffmpeg takes the same path as a
// failed encoding.
bool ffmpeg(const QStringList& args)
{
    QProcess p;
    p.setProcessChannelMode(QProcess::MergedChannels);
    p.start(QStringLiteral("ffmpeg"), args);
    return p.waitForFinished(120000) && p.exitStatus() == QProcess::NormalExit && p.exitCode() == 0;
}

// Returns 0 when the fixtures cannot be made, so a missing ffmpeg skips this part without failing
// the run; a failed copy or an unread tag returns 1.
int benchTags(const QString& dir, int files)
{
    // A few originals with tags; the rest are copies.
    struct Source {
        const char* name;
        const char* codec;
        const char* format;
    };
    const Source sources[] = {{"s0.mp3", "libmp3lame", "mp3"}, {"s1.mp3", "libmp3lame", "mp3"},
                              {"s2.m4a", "aac", "ipod"}, {"s3.mp3", "libmp3lame", "mp3"}};
    QStringList originals;
    int k = 0;
    for (const Source& s : sources) {
        const QString path = QDir(dir).filePath(QString::fromLatin1(s.name));
        // Each original gets its own pitch (300, 410, 520 and 630 Hz) and its own title, which the
        // read loop later checks for.
        const QStringList args{
            QStringLiteral("-nostdin"), QStringLiteral("-loglevel"), QStringLiteral("error"),
            QStringLiteral("-y"), QStringLiteral("-f"), QStringLiteral("lavfi"),
            QStringLiteral("-i"),
            QStringLiteral("sine=frequency=%1:duration=30").arg(300 + 110 * k),
            QStringLiteral("-metadata"), QStringLiteral("title=Song %1").arg(k),
            QStringLiteral("-metadata"), QStringLiteral("artist=Artist %1").arg(k),
            QStringLiteral("-metadata"), QStringLiteral("album=Album"),
            QStringLiteral("-c:a"), QString::fromLatin1(s.codec),
            QStringLiteral("-f"), QString::fromLatin1(s.format), path};
        if (!ffmpeg(args)) {
            std::printf("tag reading: skipped (ffmpeg could not make the fixtures)\n");
            return 0;
        }
        originals << path;
        ++k;
    }
    QStringList paths;
    // Deals the originals out in turn: 1,000 files make 250 copies of each, so 750 MP3 and 250
    // M4A. The copy keeps its source's extension, as in copy2.m4a from s2.m4a.
    for (int i = 0; i < files; ++i) {
        const QString& src = originals.at(i % originals.size());
        const QString dst = QDir(dir).filePath(QStringLiteral("copy%1.%2")
                                                   .arg(i)
                                                   .arg(src.section(QLatin1Char('.'), -1)));
        if (!QFile::copy(src, dst)) {
            std::printf("cannot copy a fixture\n");
            return 1;
        }
        paths << dst;
    }
    int ok = 0;
    // Starts after all the copying. The files were just written and may still be in the system's
    // file cache, so the figure can say little about a cold disk.
    const auto start = Clock::now();
    for (const QString& p : paths) {
        // A new record for each file, so a title left from the one before cannot count as a
        // successful read.
        tagMMusicInfo info;
        if (GetMusicInfo_tag(p.toUtf8().constData(), &info) >= 0 && !info.Name.isEmpty())
            ++ok;
    }
    const double seconds = secondsSince(start);
    std::printf("tag reading, %d files (copies of %lld MP3/M4A files of 30 s)\n", files,
                static_cast<long long>(originals.size()));
    std::printf("  %.3f s, %.0f files/s, %d read\n", seconds, files / seconds, ok);
    return ok == files ? 0 : 1;
}

} // namespace

int main(int argc, char** argv)
{
    const int rows = argc > 1 ? std::atoi(argv[1]) : 50000;
    const int files = argc > 2 ? std::atoi(argv[2]) : 1000;
    // Holds the database and the music files, and removes them when main returns, so it has to
    // outlive both benchmarks.
    QTemporaryDir dir;
    if (!dir.isValid()) {
        std::printf("no temporary folder\n");
        return 1;
    }
    int rc = benchDatabase(dir.path(), rows);
    // Both parts run even if the first fails; the exit code is nonzero when either did.
    rc |= benchTags(dir.path(), files);
    return rc;
}
