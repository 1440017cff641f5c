// Figures for the engine facade: a player-library load of a generated library document, once
// with the engine's progress going to a bare callback (the engine's own load time) and once
// through CMusicLink into a receiver on the GUI thread that keeps every track's row text, as
// the loading list does. Printed: time to the end of loading (for the facade: until SendLoadOK
// has arrived on the GUI thread), the number of queued events the receiver got, the peak memory
// and the GUI event loop's largest gap, measured by a 10 ms timer while the load runs.
//
// Usage: bench_link [tracks]   (default 50000). Each variant runs in a child process of its own
// so that its peak memory is its own. Everything happens in a temporary HOME; the player is
// never asked anything per track.
#include "bench_library.h"
#include "bench_measure.h"
#include "common.h"
#include "config.h"
#include "credentialstore.h"
#include "musiclink.h"

#include <ScriptRunner.h>

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QProcess>
#include <QTemporaryDir>
#include <QTimer>

#include <algorithm>
#include <atomic>
#include <condition_variable>
#include <cstdio>
#include <mutex>

namespace {

using namespace bench;

// Largest gap between two ticks of a 10 ms timer on the calling thread's event loop.
class GapMeter : public QObject {
public:
    GapMeter()
    {
        m_timer.setTimerType(Qt::PreciseTimer);
        m_timer.setInterval(10);
        connect(&m_timer, &QTimer::timeout, this, [this] {
            const qint64 now = m_clock.nsecsElapsed();
            m_largest = std::max(m_largest, now - m_last);
            m_last = now;
        });
    }
    void start()
    {
        m_clock.start();
        m_last = 0;
        m_timer.start();
    }
    double largestMs() const { return static_cast<double>(m_largest) / 1e6; }

private:
    QTimer m_timer;
    QElapsedTimer m_clock;
    qint64 m_last = 0;
    qint64 m_largest = 0;
};

// The main window's part of a load: the owner calls and the loading list's name list.
class Receiver : public QObject, public CMusicLinkOwner {
public:
    int HomeCurrentPageIndex() const override { return 0; }
    int GetTotalDedupeIntput() const override { return 0; }
    void SetTotalDedupeIntput(int) override {}
    void AcceptAnalyzeInfo() override {}

    QStringList names;   // two entries per track, as the loading list keeps them
    long emitted = 0;
    int progress = 0;
};

struct Figures {
    double seconds = 0;
    double engineSeconds = 0;   // until the engine's thread reported its end
    double callbackSeconds = 0; // the engine's thread inside the facade's callback
    long events = 0;    // queued events that reached the GUI thread
    long emitted = 0;   // emitted the receiver got
    long rows = 0;
    double gapMs = 0;
    long peakKiB = 0;
};

// The engine alone: progress into a callback that only counts.
struct Bare {
    std::mutex mutex;
    bool done = false;
    long records = 0;
    Clock::time_point end;
    static int callback(tagAnaluyzeInfo* info, void* user)
    {
        auto* self = static_cast<Bare*>(user);
        std::lock_guard<std::mutex> lock(self->mutex);
        ++self->records;
        if (info->iProgress >= 10000) {
            self->done = true;
            self->end = Clock::now();
            QMetaObject::invokeMethod(QCoreApplication::instance(), &QCoreApplication::quit,
                                      Qt::QueuedConnection);
        }
        return 0;
    }
};

int runOne(const QString& variant, int n)
{
    QTemporaryDir home;
    if (!home.isValid())
        return 1;
    qputenv("HOME", home.path().toUtf8());
    for (const char* v : {"XDG_DATA_HOME", "XDG_CONFIG_HOME", "XDG_CACHE_HOME", "XDG_PICTURES_DIR",
                          "XDG_MUSIC_DIR"})
        qunsetenv(v);
    melodrix::playerscript::setScriptRunner(std::make_shared<melodrix::playerscript::FailingRunner>());
    CConfig::SetCredentialStore(std::make_shared<melodrix::MemoryCredentialStore>());
    CConfig* config = CConfig::instance();
    QDir().mkpath(config->GetLogFile());
    QDir().mkpath(config->GetDowndImgPath());

    const QString xml = home.path() + QStringLiteral("/Music/iTunes/iTunes Music Library.xml");
    if (!writeLibrary(xml, n)) {
        std::printf("cannot write the library document\n");
        return 1;
    }
    Figures f;
    GapMeter gaps;
    if (variant == QLatin1String("engine")) {
        const QByteArray folder = config->GetLogFile().toUtf8();
        CMusicManage* mm = MMCreateManager(folder.constData(), folder.constData(), folder.constData());
        if (MMLoadMusicLibrary(mm, xml.toUtf8().constData(), g_strDBName.toUtf8().constData(),
                               MM_RUN_ITUNES) != 0)
            return 1;
        Bare bare;
        const tagCtlCmdParam load {MM_CMD_LOAD, &Bare::callback, &bare};
        Clock::time_point start;
        QTimer::singleShot(0, [&] {
            gaps.start();
            start = Clock::now();
            MMLoadiTunesMusic(mm, &load);
        });
        QCoreApplication::exec();   // idle but for the gap timer
        std::lock_guard<std::mutex> lock(bare.mutex);
        f.seconds = std::chrono::duration<double>(bare.end - start).count();
        f.gapMs = gaps.largestMs();
        f.engineSeconds = f.seconds;
        f.events = 0;
        f.rows = bare.records;
        MMDestroyManager(mm);
    } else {
        Receiver receiver;
        CMusicLink link(&receiver);
        const QString label = QStringLiteral("Library Music");
        QObject::connect(&link, &CMusicLink::SendLoadMusic, &receiver,
                         [&](void* id, int progress, const QString& path) {
                             ++receiver.emitted;
                             receiver.progress = progress;
                             if (id && !path.isEmpty())
                                 receiver.names << label << path;
                         });
        Clock::time_point start;
        QObject::connect(&link, &CMusicLink::SendLoadOK, &receiver, [&] {
            ++receiver.emitted;
            f.seconds = secondsSince(start);
            QCoreApplication::quit();
        });
        if (link.InitParam(MM_RUN_ITUNES, xml) != 0)
            return 1;
        // The facade's own load start, with one timestamp taken on the engine's thread when the
        // engine reports its end: the engine is a singleton, so this is the facade's handle.
        CMusicManage* mm = MMCreateManager(nullptr, nullptr, nullptr);
        static CMusicLink* s_link = &link;
        static std::atomic<long long> s_engineEnd {0};
        static std::atomic<long long> s_inCallback {0};
        const tagCtlCmdParam load {MM_CMD_LOAD, [](tagAnaluyzeInfo* info, void*) {
            const auto t0 = Clock::now();
            const int rc = CMusicLink::LoadMusicInfoCallBrak(info, s_link);
            s_inCallback += (Clock::now() - t0).count();
            if (info->iProgress >= 10000)
                s_engineEnd = Clock::now().time_since_epoch().count();
            return rc;
        }, nullptr};
        QTimer::singleShot(0, [&] {
            gaps.start();
            start = Clock::now();
            MMLoadiTunesMusic(mm, &load);
        });
        QCoreApplication::exec();
        f.emitted = receiver.emitted;
        f.events = link.DeliveryCount();
        f.callbackSeconds = std::chrono::duration<double>(Clock::duration(s_inCallback.load())).count();
        f.engineSeconds = std::chrono::duration<double>(
            Clock::time_point(Clock::duration(s_engineEnd.load())) - start).count();
        f.rows = receiver.names.size() / 2;
        f.gapMs = gaps.largestMs();
    }
    f.peakKiB = peakRssKiB();
    std::printf("RESULT %s %d %.4f %.4f %.4f %ld %ld %ld %.2f %ld\n", qPrintable(variant), n, f.seconds,
                f.engineSeconds, f.callbackSeconds,
                f.events, f.emitted, f.rows, f.gapMs, f.peakKiB);
    std::fflush(stdout);
    CConfig::Destroy();
    return 0;
}

} // namespace

int main(int argc, char** argv)
{
    QCoreApplication app(argc, argv);
    const QStringList args = app.arguments().mid(1);
    if (args.size() == 3 && args[0] == QLatin1String("--one"))
        return runOne(args[1], args[2].toInt());
    const int n = args.isEmpty() ? 50000 : args[0].toInt();

    Figures engine, facade;
    for (const char* variant : {"engine", "facade"}) {
        QProcess child;
        child.setProcessChannelMode(QProcess::ForwardedErrorChannel);
        child.start(QCoreApplication::applicationFilePath(),
                    {QStringLiteral("--one"), QLatin1String(variant), QString::number(n)});
        if (!child.waitForFinished(-1) || child.exitCode() != 0) {
            std::printf("the %s run failed\n", variant);
            return 1;
        }
        for (const QByteArray& line : child.readAllStandardOutput().split('\n')) {
            if (!line.startsWith("RESULT "))
                continue;
            char name[16] = {};
            int tracks = 0;
            Figures got;
            std::sscanf(line.constData(), "RESULT %15s %d %lf %lf %lf %ld %ld %ld %lf %ld", name, &tracks,
                        &got.seconds, &got.engineSeconds, &got.callbackSeconds, &got.events, &got.emitted, &got.rows, &got.gapMs, &got.peakKiB);
            (QLatin1String(variant) == QLatin1String("engine") ? engine : facade) = got;
        }
    }
    std::printf("%d-track player-library load\n", n);
    std::printf("  engine alone:   %7.3f s to the end of loading (%ld progress records), peak %.1f MiB; "
                "idle GUI loop's largest gap %.1f ms\n",
                engine.seconds, engine.rows, engine.peakKiB / 1024.0, engine.gapMs);
    std::printf("  through facade: %7.3f s to SendLoadOK on the GUI thread, %ld deliveries (queued calls and timer ticks) for "
                "%ld signals, %ld rows kept, peak %.1f MiB\n",
                facade.seconds, facade.events, facade.emitted, facade.rows, facade.peakKiB / 1024.0);
    std::printf("  through facade: the engine's thread ends at %.3f s, the GUI thread has the last "
                "signal %.1f ms later; %.3f s of it in the facade's callback\n", facade.engineSeconds, (facade.seconds - facade.engineSeconds) * 1000.0, facade.callbackSeconds);
    std::printf("  facade adds %.1f %% to the load time; GUI loop's largest gap %.1f ms "
                "(goals: under 10 %%, under 50 ms)\n",
                (facade.seconds / engine.seconds - 1.0) * 100.0, facade.gapMs);
    return 0;
}
