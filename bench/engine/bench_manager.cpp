// Figures for the engine manager through its function interface: a player-library run over a
// generated library document (90% of the tracks complete), timing the load, the analysis and
// the save thread, with the peak memory of each size and the growth from the first to the last.
//
// Usage: bench_manager [tracks ...]   (default 10000 50000). Each size runs in a child process
// of its own so that its peak memory is its own. Everything happens in a temporary HOME. The
// player is not asked anything per track: the runner that answers scripts fails at once, so the
// figures are the engine's and not the emulated player's.
#include "arctic.h"
#include "musicmm.h"
#include "bench_library.h"
#include "bench_measure.h"

#include <ScriptRunner.h>
#include <librarybridge.h>

#include <QByteArray>
#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QProcess>
#include <QStringList>
#include <QTemporaryDir>

#include <chrono>
#include <condition_variable>
#include <cstdio>
#include <cstdlib>
#include <mutex>
#include <sys/resource.h>

namespace {

using namespace bench;

// CPU seconds of the whole process (user + system).
double cpuSeconds()
{
    rusage usage {};
    getrusage(RUSAGE_SELF, &usage);
    return static_cast<double>(usage.ru_utime.tv_sec + usage.ru_stime.tv_sec)
        + static_cast<double>(usage.ru_utime.tv_usec + usage.ru_stime.tv_usec) / 1e6;
}

struct Waiter {
    std::mutex mutex;
    std::condition_variable cond;
    bool loadDone = false;
    bool analysisDone = false;
    long records = 0;
    Clock::time_point analysisEnd;

    static int callback(tagAnaluyzeInfo* info, void* user)
    {
        auto* self = static_cast<Waiter*>(user);
        std::lock_guard<std::mutex> lock(self->mutex);
        ++self->records;
        if (info->iProgress == 10000) {
            if (info->iType == 1)
                self->loadDone = true;
            else {
                self->analysisDone = true;
                self->analysisEnd = Clock::now();
            }
            self->cond.notify_all();
        }
        return 0;
    }
    template <typename P>
    void waitFor(P done)
    {
        std::unique_lock<std::mutex> lock(mutex);
        cond.wait(lock, done);
    }
};

// One size, in this process. Prints one line per phase and a machine-readable summary line.
int runOne(int n)
{
    QTemporaryDir home;
    if (!home.isValid())
        return 1;
    home.setAutoRemove(qEnvironmentVariableIsEmpty("BENCH_KEEP"));
    qputenv("HOME", home.path().toUtf8());
    melodrix::playerscript::setScriptRunner(std::make_shared<melodrix::playerscript::FailingRunner>());

    const QString xml = home.path() + QStringLiteral("/Music/iTunes/iTunes Music Library.xml");
    if (!writeLibrary(xml, n)) {
        std::printf("cannot write the library document\n");
        return 1;
    }
    const QByteArray xml8 = xml.toUtf8();
    const QByteArray db = (home.path() + QStringLiteral("/MusicLibrary.db")).toUtf8();
    const QByteArray folder = home.path().toUtf8();
    CMusicManage* mm = MMCreateManager(folder.constData(), folder.constData(), folder.constData());
    const long rssStart = currentRssKiB();

    auto start = Clock::now();
    if (MMLoadMusicLibrary(mm, xml8.constData(), db.constData(), MM_RUN_ITUNES) != 0) {
        std::printf("cannot open the library (the agent answers %d)\n", CreateAgent_kvt(xml8.constData()));
        return 1;
    }
    const double openSeconds = secondsSince(start);

    Waiter waiter;
    start = Clock::now();
    tagCtlCmdParam load{MM_CMD_LOAD, &Waiter::callback, &waiter};
    MMLoadiTunesMusic(mm, &load);
    waiter.waitFor([&] { return waiter.loadDone; });
    const double loadSeconds = secondsSince(start);
    const long rssLoaded = currentRssKiB();

    start = Clock::now();
    tagCtlCmdParam analyse{MM_CMD_ANALYZE, &Waiter::callback, &waiter};
    MMAnalyzeMusicInfo(mm, &analyse, 0x1000000 | 0x400 | 0x800);
    waiter.waitFor([&] { return waiter.analysisDone; });
    const double analyseSeconds = secondsSince(start);
    const double cpuAtAnalysisEnd = cpuSeconds();
    int left = MMGetMusicCountAMode(mm, nullptr, nullptr);

    mm->WaitForThreads(-1);
    const double saveSeconds = std::chrono::duration<double>(Clock::now() - waiter.analysisEnd).count();
    // Only the save thread works meanwhile: its CPU time, apart from the machine's load (it
    // runs at the lowest priority, so its wall time stretches on a busy machine).
    const double saveCpu = cpuSeconds() - cpuAtAnalysisEnd;
    const long rssAfter = currentRssKiB();
    const long peak = peakRssKiB();

    std::printf("%d tracks (90%% complete), player-library run through the interface\n", n);
    std::printf("  open (agent parses the document): %7.3f s\n", openSeconds);
    std::printf("  load thread:                      %7.3f s  (%.0f tracks/s)\n", loadSeconds,
                n / loadSeconds);
    std::printf("  analysis thread:                  %7.3f s  (%d tracks left with problems)\n",
                analyseSeconds, left);
    std::printf("  save thread:                      %7.3f s  (%.3f s CPU)\n", saveSeconds, saveCpu);
    std::printf("  resident: %.1f MiB at start, %.1f MiB loaded, %.1f MiB after save; peak %.1f MiB\n",
                rssStart / 1024.0, rssLoaded / 1024.0, rssAfter / 1024.0, peak / 1024.0);
    std::printf("RESULT %d %.4f %.4f %.4f %.4f %ld\n", n, openSeconds, loadSeconds, analyseSeconds,
                saveSeconds, peak);
    std::fflush(stdout);
    MMDestroyManager(mm);
    return left == n / 10 ? 0 : 1;
}

} // namespace

int main(int argc, char** argv)
{
    QCoreApplication app(argc, argv);
    QStringList args = app.arguments().mid(1);
    if (args.size() == 2 && args[0] == QLatin1String("--one"))
        return runOne(args[1].toInt());
    if (args.isEmpty())
        args = {QStringLiteral("10000"), QStringLiteral("50000")};

    struct Figures {
        int n = 0;
        double open = 0, load = 0, analyse = 0, save = 0;
        long peak = 0;
    };
    std::vector<Figures> all;
    for (const QString& a : args) {
        QProcess child;
        child.setProcessChannelMode(QProcess::ForwardedErrorChannel);
        child.start(QCoreApplication::applicationFilePath(), {QStringLiteral("--one"), a});
        if (!child.waitForFinished(-1) || child.exitCode() != 0) {
            std::printf("run of %s tracks failed\n%s\n", qPrintable(a), child.readAll().constData());
            return 1;
        }
        for (const QByteArray& line : child.readAllStandardOutput().split('\n')) {
            if (line.startsWith("RESULT ")) {
                Figures f;
                std::sscanf(line.constData(), "RESULT %d %lf %lf %lf %lf %ld", &f.n, &f.open, &f.load,
                            &f.analyse, &f.save, &f.peak);
                all.push_back(f);
            } else if (!line.isEmpty()) {
                std::printf("%s\n", line.constData());
            }
        }
    }
    if (all.size() >= 2) {
        const Figures& a = all.front();
        const Figures& b = all.back();
        const double size = static_cast<double>(b.n) / a.n;
        std::printf("growth %d -> %d tracks (x%.1f): open x%.2f, load x%.2f, analysis x%.2f, "
                    "save x%.2f, peak memory x%.2f\n",
                    a.n, b.n, size, b.open / a.open, b.load / a.load, b.analyse / a.analyse,
                    b.save / a.save, static_cast<double>(b.peak) / a.peak);
    }
    return 0;
}
