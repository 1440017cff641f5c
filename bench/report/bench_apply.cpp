// Apply against TagLib's own save of the same edits, each side a process of its own:
//   - the program: a real load and analysis of the files through the engine, every track given an
//     artist as a fix gives it, then the report's apply (the engine's apply batches through its
//     exports, handed over and committed as the program does) timed from its start until every
//     batch is durable and in place;
//   - the anchor: TagLib opening each file, setting the same artist and saving, timed over the same
//     files; and beside it the same save followed by one flush of the file system.
// Every run works on a fresh copy of the same files, made and written out before the run starts.
// The sides run interleaved, their order turning each round; printed: the median ratio with its
// range.
//
//   bench_apply [--tracks N] [--rounds R] [--files DIR]
#include "BenchClock.h"
#include "ReportRun.h"
#include "commonui.h"
#include "config.h"
#include "credentialstore.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QFileInfo>
#include <QProcess>
#include <QTemporaryDir>

#include <taglib/fileref.h>
#include <taglib/tag.h>

#include <algorithm>
#include <cstdio>
#include <ctime>
#include <fcntl.h>
#include <pthread.h>
#include <thread>
#include <unistd.h>
#include <vector>

using namespace melodrix::test;

namespace {

QString fileName(int i)
{
    return QStringLiteral("t%1.%2").arg(i, 5, 10, QLatin1Char('0')).arg(i % 4 == 3 ? QStringLiteral("m4a") : QStringLiteral("mp3"));
}

QStringList trackPaths(const QString& root, int tracks)
{
    QStringList paths;
    for (int i = 0; i < tracks; ++i)
        paths << root + QStringLiteral("/music/") + fileName(i);
    return paths;
}

int makeFiles(const QString& root, int tracks)
{
    if (!makeAudioTemplates(audioTemplateDir()))
        return 1;
    const QByteArray cover = coverJpeg(qRgb(120, 60, 30));
    for (int i = 0; i < tracks; ++i) {
        const std::vector<TrackPlan> one = {{fileName(i), Tags {QStringLiteral("Track %1").arg(i), {},
                                                               QStringLiteral("Album %1").arg(i / 12),
                                                               QStringLiteral("Pop"), 2000}, i % 2 == 0}};
        if (makeTracks(root + QStringLiteral("/music"), one, cover).isEmpty())
            return 1;
    }
    return 0;
}

long long cpuNs(clockid_t clock)
{
    timespec t {};
    clock_gettime(clock, &t);
    return t.tv_sec * 1000000000LL + t.tv_nsec;
}

QByteArray artistOf(int i)
{
    return QStringLiteral("Artist %1").arg(i).toUtf8();
}

// The program's side: prints the apply's milliseconds.
int runProgram(int argc, char** argv, const QString& root, int tracks)
{
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QTemporaryDir home;
    qputenv("HOME", home.path().toUtf8());
    for (const char* v : {"XDG_DATA_HOME", "XDG_CONFIG_HOME", "XDG_CACHE_HOME", "XDG_PICTURES_DIR", "XDG_MUSIC_DIR"})
        qunsetenv(v);
    QApplication app(argc, argv);
    CConfig::SetCredentialStore(std::make_shared<melodrix::MemoryCredentialStore>());
    CConfig* config = CConfig::instance();
    QDir().mkpath(config->GetLogFile());
    QDir().mkpath(config->GetDowndImgPath());
    CreateImage();
    int rc = 0;
    {
        RunOwner owner;
        auto link = std::make_unique<CMusicLink>(&owner);
        auto report = std::make_unique<CAnalyReport>(nullptr);
        report->SetMusicLink(link.get());
        constexpr int kOptions = 0x8010C00;
        if (!loadAndAnalyse(*link, owner, trackPaths(root, tracks), kOptions)) {
            std::fprintf(stderr, "load or analysis failed\n");
            return 1;
        }
        fillReport(*link, *report, kOptions);
        link->DBTransaction(false);
        const int n = link->GetMusicCountAMode(nullptr, nullptr);
        for (int i = 0; i < n; ++i) {
            void* track = nullptr;
            int absence = 0, state = 0;
            long long group = 0;
            link->GetMusicListMusic(i, track, absence, state, group);
            const QByteArray artist = artistOf(i);
            const char* values[] = {artist.constData()};
            link->SetUserMusicInfo(track, 0x400, values);
        }
        link->DBTransaction(true);
        report->PrepareApply();
        // Nothing of the load is left to write out when the apply starts.
        ::sync();
        QElapsedTimer clock;
        clock.start();
        const long long cpu0 = cpuNs(CLOCK_PROCESS_CPUTIME_ID);
        long long applyThreadNs = 0;
        std::thread apply([&] {
            pthread_setname_np(pthread_self(), "bench apply");   // to tell it apart in a profile
            const long long own = cpuNs(CLOCK_THREAD_CPUTIME_ID);
            report->AppleyiTunes();
            applyThreadNs = cpuNs(CLOCK_THREAD_CPUTIME_ID) - own;
        });
        apply.join();
        const double applyMs = clock.nsecsElapsed() / 1e6;
        const double cpuMs = (cpuNs(CLOCK_PROCESS_CPUTIME_ID) - cpu0) / 1e6;
        QCoreApplication::processEvents();
        if (n != tracks || report->ApplyFailures() != 0) {
            std::fprintf(stderr, "apply: %d tracks, %d failed\n", n, report->ApplyFailures());
            rc = 1;
        }
        std::printf("apply_ms %.3f\n", applyMs);
        std::fprintf(stderr, "  (program: apply %.0f ms, its thread's CPU %.0f ms, all threads' CPU %.0f ms)\n",
                     applyMs, applyThreadNs / 1e6, cpuMs);
    }
    DestroyImage();
    CConfig::Destroy();
    return rc;
}

// The anchor: TagLib's own save of the same edits; with flush, one flush of the file system after.
int runTagLib(const QString& root, int tracks, bool flush)
{
    const QStringList paths = trackPaths(root, tracks);
    QElapsedTimer clock;
    clock.start();
    int written = 0;
    for (int i = 0; i < paths.size(); ++i) {
        TagLib::FileRef ref(QFile::encodeName(paths[i]).constData());
        if (ref.isNull() || !ref.tag())
            continue;
        ref.tag()->setArtist(TagLib::String(artistOf(i).constData(), TagLib::String::UTF8));
        written += ref.save() ? 1 : 0;
    }
    if (flush) {
        const int fd = ::open(QFile::encodeName(root).constData(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
        if (fd >= 0) {
            ::syncfs(fd);
            ::close(fd);
        }
    }
    const double ms = clock.nsecsElapsed() / 1e6;
    if (written != tracks) {
        std::fprintf(stderr, "TagLib saved %d of %d files\n", written, tracks);
        return 1;
    }
    std::printf("apply_ms %.3f\n", ms);
    return 0;
}

struct Range {
    double median, low, high;
};

Range rangeOf(std::vector<double> v)
{
    std::sort(v.begin(), v.end());
    const size_t n = v.size();
    const double median = n % 2 ? v[n / 2] : (v[n / 2 - 1] + v[n / 2]) / 2;
    return {median, v.front(), v.back()};
}

// Runs one side on a fresh copy of the files; its milliseconds, or a negative number.
double runSide(const QString& self, const QString& made, const QString& work, const QString& side, int tracks)
{
    QDir(work).removeRecursively();
    QDir().mkpath(work);
    if (QProcess::execute(QStringLiteral("cp"), {QStringLiteral("-a"), made + QStringLiteral("/music"), work}) != 0)
        return -1;
    ::sync();   // neither side pays for the copy's (or the other side's) unwritten pages
    QProcess child;
    child.setProcessChannelMode(QProcess::ForwardedErrorChannel);
    child.start(self, {side, work, QString::number(tracks)});
    if (!child.waitForFinished(-1) || child.exitStatus() != QProcess::NormalExit || child.exitCode() != 0)
        return -1;
    for (const QByteArray& line : child.readAllStandardOutput().split('\n'))
        if (line.startsWith("apply_ms "))
            return line.mid(9).toDouble();
    return -1;
}

} // namespace

int main(int argc, char** argv)
{
    qInstallMessageHandler([](QtMsgType type, const QMessageLogContext&, const QString& text) {
        if (type != QtDebugMsg && type != QtInfoMsg)
            std::fprintf(stderr, "%s\n", qPrintable(text));
    });
    std::setvbuf(stdout, nullptr, _IOLBF, 0);
    if (argc == 4) {
        const QString side = QString::fromLocal8Bit(argv[1]);
        const QString root = QString::fromLocal8Bit(argv[2]);
        const int tracks = QString::fromLocal8Bit(argv[3]).toInt();
        if (side == QLatin1String("--make")) {
            QCoreApplication app(argc, argv);
            return makeFiles(root, tracks);
        }
        if (side == QLatin1String("--program"))
            return runProgram(argc, argv, root, tracks);
        if (side == QLatin1String("--taglib") || side == QLatin1String("--taglib-syncfs")) {
            QCoreApplication app(argc, argv);
            return runTagLib(root, tracks, side == QLatin1String("--taglib-syncfs"));
        }
    }
    QCoreApplication app(argc, argv);
    const QStringList args = QCoreApplication::arguments();
    const auto option = [&](const char* name, const QString& fallback) {
        const int at = args.indexOf(QLatin1String(name));
        return at > 0 && at + 1 < args.size() ? args.at(at + 1) : fallback;
    };
    const int tracks = option("--tracks", QStringLiteral("2000")).toInt();
    const int rounds = option("--rounds", QStringLiteral("5")).toInt();
    QTemporaryDir scratch;
    const QString made = option("--files", scratch.path() + QStringLiteral("/made"));
    const QString self = QCoreApplication::applicationFilePath();
    if (!QFileInfo::exists(made + QStringLiteral("/music"))) {
        QProcess maker;
        maker.setProcessChannelMode(QProcess::ForwardedChannels);
        maker.start(self, {QStringLiteral("--make"), made, QString::number(tracks)});
        if (!maker.waitForFinished(-1) || maker.exitCode() != 0) {
            std::fprintf(stderr, "making the files failed\n");
            return 1;
        }
    }
    std::printf("Apply of %d tracks (MP3 and M4A, half with a 500 x 500 cover), every track given an "
                "artist; %d rounds, sides interleaved:\n", tracks, rounds);
    const QStringList sides = {QStringLiteral("--program"), QStringLiteral("--taglib"), QStringLiteral("--taglib-syncfs")};
    std::vector<std::vector<double>> times(sides.size());
    std::vector<double> ratio, ratioSynced;
    const QString work = scratch.path() + QStringLiteral("/copies");
    for (int r = 0; r < rounds; ++r) {
        std::vector<double> round(sides.size());
        for (int k = 0; k < sides.size(); ++k) {
            const int s = (k + r) % sides.size();
            round[s] = runSide(self, made, work, sides[s], tracks);
            if (round[s] < 0) {
                std::fprintf(stderr, "the run of %s failed\n", qPrintable(sides[s]));
                return 1;
            }
            times[s].push_back(round[s]);
        }
        ratio.push_back(round[0] / round[1]);
        ratioSynced.push_back(round[0] / round[2]);
        std::printf("  round %d: program %.0f ms, TagLib %.0f ms, TagLib + syncfs %.0f ms\n", r + 1,
                    round[0], round[1], round[2]);
    }
    QDir(work).removeRecursively();
    const char* names[] = {"program's apply", "TagLib's save", "TagLib's save + one syncfs"};
    for (int s = 0; s < sides.size(); ++s) {
        const Range t = rangeOf(times[s]);
        std::printf("  %s: median %.0f ms (%.0f-%.0f)\n", names[s], t.median, t.low, t.high);
    }
    const Range a = rangeOf(ratio);
    const Range b = rangeOf(ratioSynced);
    std::printf("  apply / TagLib's save: median %.2f (%.2f-%.2f) (goal <= 1.5)\n", a.median, a.low, a.high);
    std::printf("  apply / TagLib's save + one syncfs: median %.2f (%.2f-%.2f)\n", b.median, b.low, b.high);
    return 0;
}
