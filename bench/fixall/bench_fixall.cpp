// Fix All of 1,000 tracks against loopback HTTPS services that answer each identification after
// 200 ms, with the real recognizer (the 12-second excerpt of each file included): tracks per
// second (the pool's ideal is 5 / 0.2 s = 25), the most requests in flight at once, the GUI
// thread's largest gap (a 10 ms timer; the loopback server shares that thread), answers handled
// during a 5 s pause, memory growth and CPU time per track. The service keeps connections open,
// as the real one does.
//
// bench_fixall [tracks [rounds]]: each round is a pass of its own; the last lines give the median
// of the rounds and the machine's load.
#include "FixAllServer.h"
#include "RoundFigures.h"
#include "config.h"
#include "credentialstore.h"
#include "fixallpass.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QFile>
#include <QTemporaryDir>
#include <QTimer>

#include <sys/resource.h>

#include <algorithm>
#include <cstdio>
#include <vector>

using namespace melodrix::test;

namespace {

long rssKb()
{
    QFile f(QStringLiteral("/proc/self/status"));
    if (!f.open(QIODevice::ReadOnly))
        return 0;
    for (const QByteArray& line : f.readAll().split('\n'))
        if (line.startsWith("VmRSS:"))
            return line.mid(6).trimmed().split(' ').value(0).toLong();
    return 0;
}

double cpuSeconds()
{
    rusage u {};
    getrusage(RUSAGE_SELF, &u);
    return u.ru_utime.tv_sec + u.ru_stime.tv_sec + (u.ru_utime.tv_usec + u.ru_stime.tv_usec) / 1e6;
}

template <typename T>
T median(std::vector<T> v)
{
    std::sort(v.begin(), v.end());
    return v.empty() ? T() : v[v.size() / 2];
}

} // namespace

int main(int argc, char** argv)
{
    QCoreApplication app(argc, argv);
    const int tracks = argc > 1 ? atoi(argv[1]) : 1000;
    const int rounds = std::max(1, argc > 2 ? atoi(argv[2]) : 1);
    TempHome home;
    CConfig::SetCredentialStore(std::make_shared<melodrix::MemoryCredentialStore>());
    TestPki pki;
    QTemporaryDir dir;
    if (!makeTestPki(dir.path(), pki))
        return 1;
    const QString audio = dir.path() + QStringLiteral("/tune.mp3");
    if (!makeAudio(audio, AudioClip{4, 20.0, 44100, 2, 128, AudioFormat::Mp3}))
        return 1;
    FixAllServer peer;
    if (!peer.start(pki))
        return 1;
    peer.server->keepAlive = true;
    peer.answer.delayMs = 200;
    peer.answer.image = false;
    peer.writeConfig();
    std::vector<double> rates, cpuPerTrack;

    QMap<int, QString> sources;
    for (int i = 0; i < tracks; ++i)
        sources.insert(i, audio);

    CFixAllPass pass;
    for (int round = 1; round <= rounds; ++round) {
        std::printf("round %d, load %s\n", round, bench::loadAverage().c_str());
        int handled = 0, handledWhilePaused = 0, completed = 0;
        pass.disconnect();
        peer.server->maxInFlight = 0;
        const int connectionsBefore = peer.server->connections;
        QObject::connect(&pass, &CFixAllPass::PullSuccessSignal,
                         [&](const QMap<QString, QVariant>&, const CFixValues&) {
                             ++handled;
                             handledWhilePaused += pass.IsPaused() ? 1 : 0;
                         });
        QObject::connect(&pass, &CFixAllPass::PullFailSignal, [&](int) { ++handled; });
        QObject::connect(&pass, &CFixAllPass::PullCompleteSignal, [&] { ++completed; });

        QElapsedTimer gapClock;
        qint64 largestGap = 0;
        QTimer tick;
        QObject::connect(&tick, &QTimer::timeout, [&] {
            largestGap = std::max(largestGap, gapClock.restart());
        });

        const long rssBefore = rssKb();
        const double cpuBefore = cpuSeconds();
        QElapsedTimer wall;
        wall.start();
        gapClock.start();
        tick.start(10);
        pass.Start(sources);
        // A 5 s pause once a tenth of the tracks are handled.
        bool paused = false;
        qint64 pausedMs = 0;
        // Each call waits for events (the 10 ms tick at the latest): with a time limit Qt would
        // not wait at all and this thread would spin beside the pass.
        while (completed == 0) {
            QCoreApplication::processEvents(QEventLoop::WaitForMoreEvents);
            // The test server keeps every request with its excerpt (about 200 KB each): not the
            // program's memory, so it is let go as the pass runs.
            peer.server->requests.clear();
            if (!paused && handled >= tracks / 10) {
                paused = true;
                pass.Pause();
                QElapsedTimer p;
                p.start();
                while (p.elapsed() < 5000)
                    QCoreApplication::processEvents(QEventLoop::WaitForMoreEvents);
                pausedMs = p.elapsed();
                const int held = pass.HeldCount();
                std::printf("pause: %d answers held, %d handled while paused\n", held, handledWhilePaused);
                pass.Resume();
            }
        }
        const double seconds = (wall.elapsed() - pausedMs) / 1000.0;
        std::printf("tracks: %d in %.1f s (pause excluded): %.1f tracks/s (ideal 25, goal >= 20)\n",
                    tracks, seconds, tracks / seconds);
        std::printf("most requests in flight: %d (must be <= 5)\n", peer.server->maxInFlight);
        std::printf("GUI largest gap: %lld ms (goal < 100)\n", static_cast<long long>(largestGap));
        std::printf("answers handled during the pause: %d (must be 0)\n", handledWhilePaused);
        std::printf("memory growth: %ld KiB\n", rssKb() - rssBefore);
        std::printf("CPU per track: %.1f ms (excerpt, request, TLS on both ends)\n",
                    (cpuSeconds() - cpuBefore) * 1000.0 / tracks);
        std::printf("connections: %d; excerpts made ahead: %d of %d\n",
                    peer.server->connections - connectionsBefore, pass.PreparedAheadCount(), tracks);
        rates.push_back(tracks / seconds);
        cpuPerTrack.push_back((cpuSeconds() - cpuBefore) * 1000.0 / tracks);
    }
    std::printf("median of %d rounds: %.1f tracks/s, CPU %.1f ms per track; load %s\n", rounds,
                median(rates), median(cpuPerTrack), bench::loadAverage().c_str());
    pass.Stop();
    pass.WaitForFinished(-1);
    return 0;
}
