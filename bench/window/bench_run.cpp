// Figures of whole runs through the main window (views replaced by counting stand-ins):
//  - a player-library run of a generated document to the score: time per phase, peak memory,
//    and the GUI event loop's largest gap and 99th percentile (10 ms timer) while loading,
//    analysing and handing the scored items over; beside it the engine's own load + analysis;
//  - Home and close while that run loads and while it analyses: latency, and the loop's
//    largest gap while stopping;
//  - saving the run's project, then opening and resuming it (every row back);
//  - a folder duplicate run of 2,000 files in 400 groups: the largest gap while they are grouped.
//
// Usage: bench_run [tracks]   (default 50000). Every figure comes from a child process of its
// own (its own peak memory) in a temporary HOME; the player is never asked anything.
#include "BenchClock.h"
#include "bench_library.h"

#include "appInfo.h"
#include "appguide.h"
#include "config.h"
#include "credentialstore.h"
#include "ShellStandIns.h"
#include "mainui.h"

#include <ScriptRunner.h>

#include <QAbstractButton>
#include <QApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QMessageBox>
#include <QProcess>
#include <QProgressBar>
#include <QStackedWidget>
#include <QTemporaryDir>
#include <QTimer>

#include <algorithm>
#include <condition_variable>
#include <cstdio>
#include <mutex>
#include <vector>

// Reaches the window's run state (the window names this class its friend).
class CMainUITest {
public:
    explicit CMainUITest(CMainUI* w) : m(w) {}
    int phase() const { return m->m_iRunPhase; }
    int state() const { return m->m_iPhaseState; }
    // Part of the test for the end of a run: the phase and state alone are not enough while one of
    // the three threads still runs.
    bool idle() const
    {
        return !m->m_readyThread->isRunning() && !m->m_analyzeThread->isRunning()
            && !m->m_applyThread->isRunning();
    }
    // The same thread serves two runs: in the library run its activity is logged as the hand-over
    // of scored items, in the folder run as the grouping.
    bool scoring() const { return m->m_analyzeThread->isRunning(); }
    int progress() const;
    void setProjectPath(const QString& p) { m->m_strProjectPath = p; }
    bool save() { return m->SaveToDB(false); }
    CMainUI* m;
};

int CMainUITest::progress() const
{
    return m->m_pProgressBar->value();
}

namespace {

using Clock = std::chrono::steady_clock;

double since(Clock::time_point t0)
{
    return std::chrono::duration<double>(Clock::now() - t0).count();
}

// Takes the place of the report page and keeps only a count, so the cost of building real rows
// stays out of the figures. The count covers the items since the last ClearSourceManager.
class CountingReport : public CAnalyReportPlaceholder {
public:
    using CAnalyReportPlaceholder::CAnalyReportPlaceholder;
    // The comma operator counts the item and then returns 0.
    int AddReportItem(void*, int, int, long long, int, bool) override { return ++items, 0; }
    void ClearSourceManager() override { items = 0; }
    long items = 0;
};

// Takes the place of the duplicates page: it counts the rows it is given, and its sources are the
// folders the window gets when it asks for the names to scan.
class CountingDuplicate : public CDuplicatePlaceholder {
public:
    using CDuplicatePlaceholder::CDuplicatePlaceholder;
    void AddDuplicateItem(tagMMusicInfo*, int, int, long long, int) override { ++rows; }
    void GetMusicNames(QStringList& names) override { names = sources; }
    long rows = 0;
    QStringList sources;
};

// Every gap between two ticks of a 10 ms timer, each tagged with what the run did then.
class GapLog : public QObject {
public:
    // The timer runs on the GUI thread, so a tick can only arrive when the event loop is free. A
    // free loop gives gaps near 10 ms; one blocked for 80 ms shows up as a single gap of about
    // that length.
    GapLog()
    {
        // Qt's default coarse timer may shift its ticks by some percent, which would blur the
        // gaps; the precise one aims at the millisecond.
        m_timer.setTimerType(Qt::PreciseTimer);
        connect(&m_timer, &QTimer::timeout, this, [this] {
            const qint64 now = m_clock.nsecsElapsed();
            // The gap goes under the tag in force when the tick arrives, not the one that held
            // when the gap began. A gap across a change of phase is therefore counted whole in one
            // of the two. Nanoseconds divided by 1e6 give milliseconds.
            m_gaps[m_tag].push_back((now - m_last) / 1e6);
            m_last = now;
        });
    }
    void start()
    {
        m_clock.start();
        // The clock restarts from zero, so the first gap is the time from start() to the first
        // tick.
        m_last = 0;
        m_timer.start(10);
    }
    // The run is over: what the window does after it (closing at quit) is no gap of the run's.
    void stop() { m_timer.stop(); }
    void tag(int t) { m_tag = t; }
    double largest(int t) const
    {
        const auto& g = m_gaps[t];
        // A tag without ticks reads as 0, so a phase that was never seen looks the same as one
        // without delays.
        return g.empty() ? 0 : *std::max_element(g.begin(), g.end());
    }
    // Sorts a copy, leaving the log in order of arrival. With 250 gaps the index is 247, the third
    // largest; with 50 it is 49, so in a short phase the 99th percentile equals the largest gap.
    double p99(int t) const
    {
        std::vector<double> g = m_gaps[t];
        if (g.empty())
            return 0;
        std::sort(g.begin(), g.end());
        return g[std::min(g.size() - 1, size_t(g.size() * 0.99))];
    }
    double largestAll() const
    {
        double m = 0;
        for (int t = 0; t < 8; ++t)
            m = std::max(m, largest(t));
        return m;
    }

private:
    QTimer m_timer;
    QElapsedTimer m_clock;
    qint64 m_last = 0;
    int m_tag = 0;
    // Indexed by the Tag values, so a new tag must stay below 8.
    std::vector<double> m_gaps[8];
};

enum Tag { Idle = 0, Loading = 1, Analysing = 2, HandOver = 3, Stopping = 4, Grouping = 5, FirstPaint = 6 };

// The window is shown and painted before a run starts, as the user sees it: its first paint is a
// figure of its own, not part of the run's.
constexpr int kSettleMs = 300;

// Answers the Home question (and any other box) with its first button.
void answerBoxes(QObject* owner)
{
    // No user is there to answer, so an open box would hold the run up for good. A modal box runs
    // an event loop of its own in which this timer still fires. The timer belongs to the owner and
    // ends with it.
    auto* timer = new QTimer(owner);
    QObject::connect(timer, &QTimer::timeout, [] {
        if (auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget()))
            if (!box->buttons().isEmpty())
                box->buttons().first()->click();
    });
    timer->start(5);
}

void isolate(const QString& home)
{
    qputenv("HOME", home.toUtf8());
    for (const char* v : {"XDG_DATA_HOME", "XDG_CONFIG_HOME", "XDG_CACHE_HOME", "XDG_PICTURES_DIR",
                          "XDG_MUSIC_DIR"})
        qunsetenv(v);
    melodrix::playerscript::setScriptRunner(std::make_shared<melodrix::playerscript::FailingRunner>());
    CConfig::SetCredentialStore(std::make_shared<melodrix::MemoryCredentialStore>());
    CConfig* config = CConfig::instance();
    // GetLogFile() is used as a folder, here and in runEngine(), whatever its name says.
    QDir().mkpath(config->GetLogFile());
    QDir().mkpath(config->GetDowndImgPath());
}

// The engine alone: load and analysis with callbacks that only note the end.
struct Ends {
    std::mutex mutex;
    std::condition_variable cv;
    bool done = false;
    static int callback(tagAnaluyzeInfo* info, void* user)
    {
        auto* self = static_cast<Ends*>(user);
        // Progress of 10000 or more is taken as the end of the step; smaller values are ignored.
        // The flag is set under the lock so that the waiting thread cannot miss the notification.
        if (info->iProgress >= 10000) {
            std::lock_guard<std::mutex> lock(self->mutex);
            self->done = true;
            self->cv.notify_all();
        }
        return 0;
    }
    // The predicate also covers a step that ended before the wait began. The flag is cleared on
    // the way out so that the same object can serve the load and then the analysis; the next step
    // must therefore start only after this returns.
    void wait()
    {
        std::unique_lock<std::mutex> lock(mutex);
        cv.wait(lock, [this] { return done; });
        done = false;
    }
};

// The base figure for the window run: the same document goes through the library calls with no
// window in between. The load time starts before MMLoadMusicLibrary, so opening the library counts
// in it. A failure to open returns 1, which makes the parent stop.
int runEngine(const QString& xml)
{
    const QByteArray folder = CConfig::instance()->GetLogFile().toUtf8();
    CMusicManage* mm = MMCreateManager(folder.constData(), folder.constData(), folder.constData());
    const auto t0 = Clock::now();
    if (MMLoadMusicLibrary(mm, xml.toUtf8().constData(), g_strDBName.toUtf8().constData(), MM_RUN_ITUNES) != 0)
        return 1;
    Ends ends;
    const tagCtlCmdParam load {MM_CMD_LOAD, &Ends::callback, &ends};
    MMLoadiTunesMusic(mm, &load);
    ends.wait();
    const double loadS = since(t0);
    const auto t1 = Clock::now();
    const tagCtlCmdParam analyse {MM_CMD_ANALYZE, &Ends::callback, &ends};
    MMAnalyzeMusicInfo(mm, &analyse, CConfig::instance()->m_iGeneralMask);
    ends.wait();
    const double analyseS = since(t1);
    // Lines for the parent have the form RESULT, a kind, then pairs of name and value; figures()
    // reads them back by position, so a name must not contain a space.
    std::printf("RESULT engine load %.3f analyse %.3f peak %ld\n", loadS, analyseS, peakRssKiB());
    MMDestroyManager(mm);
    return 0;
}

// One window run of the document; what = "run", "home-load", "home-analysis", "close-load",
// "close-analysis" or "save".
int runWindow(const QString& what, const QString& xml, const QString& home)
{
    // Filled in by the factory below when the window builds its page. The page is created with a
    // parent widget and goes with the window, so the pointer must not be used after the window is
    // deleted.
    CountingReport* report = nullptr;
    CMainUIParts parts = melodrix::test::StandInParts();
    parts.report = [&](QWidget* p) { return report = new CountingReport(p); };
    auto* window = new CMainUI(nullptr, parts);
    window->resize(1000, 600);
    window->show();
    CMainUITest t(window);
    GapLog gaps;
    answerBoxes(window);

    const bool stopInLoad = what.endsWith(QLatin1String("-load"));
    const bool stopInAnalysis = what.endsWith(QLatin1String("-analysis"));
    // A default time point means "not seen yet"; the polling below relies on this to note only the
    // first moment of each phase.
    Clock::time_point t0, tLoaded, tScoring, tEnd, tStop;
    double stopS = -1;
    bool done = false;
    QTimer watch;
    // Polls the run state on the GUI thread, every millisecond when the loop is free. The phase
    // times are thus late by up to one poll, or by as long as the loop was blocked.
    QObject::connect(&watch, &QTimer::timeout, [&] {
        if (done)
            return;
        if (t.phase() == 2 && tLoaded == Clock::time_point())
            tLoaded = Clock::now();
        if (t.scoring() && tScoring == Clock::time_point())
            tScoring = Clock::now();
        // The order of the tests matters: scoring is asked before phase 2, because a scoring run
        // still in phase 2 would otherwise be logged as analysing.
        gaps.tag(t.phase() == 1 ? Loading : t.scoring() ? HandOver : t.phase() == 2 ? Analysing : Idle);
        // Waits until the progress bar is past 3000, so that the stop hits work under way and not
        // its first moments. For the analysis the scoring must not have begun either.
        const bool stopNow = (stopInLoad && t.phase() == 1 && t.progress() > 3000)
            || (stopInAnalysis && t.phase() == 2 && t.state() == 1 && !t.scoring() && t.progress() > 3000);
        if (stopNow) {
            // Set before the call, since GoHome() and close() may run events, and ticks that
            // arrive meanwhile belong to the stop.
            gaps.tag(Stopping);
            const auto s0 = Clock::now();
            if (what.startsWith(QLatin1String("home")))
                window->GoHome();
            else
                window->close();
            // The latency is the time until the call returns, including any wait for answerBoxes()
            // to click a question away.
            stopS = since(s0);
            tStop = Clock::now();
            // Later polls return at once, so the stop is asked for only once; the loop then gets
            // 50 ms more before it quits.
            done = true;
            gaps.tag(Idle);
            QTimer::singleShot(50, &QCoreApplication::quit);
            return;
        }
        // The normal end: phase 2, state 3 and no thread running. A stop run also comes here if
        // its phase passed before the stop condition was met; stopS then stays -1.
        if (t.phase() == 2 && t.state() == 3 && t.idle()) {
            tEnd = Clock::now();
            done = true;
            gaps.stop();
            QTimer::singleShot(50, &QCoreApplication::quit);
        }
    });
    // Runs once exec() has begun, so the ticks up to the settling time catch the window's first
    // paint.
    QTimer::singleShot(0, [&] {
        gaps.tag(FirstPaint);
        gaps.start();
    });
    QTimer::singleShot(kSettleMs, [&] {
        gaps.tag(Idle);
        watch.start(1);
        // Taken before LoadStartParam, so what that call does on the GUI thread counts in the load
        // time.
        t0 = Clock::now();
        window->LoadStartParam({xml}, g_strDBName, MM_RUN_ITUNES);
    });
    QApplication::exec();
    const long peak = peakRssKiB();

    if (what == QLatin1String("run")) {
        const auto secs = [](Clock::time_point a, Clock::time_point b) {
            return std::chrono::duration<double>(b - a).count();
        };
        // Each phase starts where the one before ends, so load, analysis and hand-over add up to
        // the total.
        std::printf("RESULT run total %.3f load %.3f analyse %.3f handover %.3f items %ld peak %ld "
                    "gapload %.1f p99load %.1f gapanalyse %.1f p99analyse %.1f gaphand %.1f p99hand %.1f "
                    "gapfirstpaint %.1f\n",
                    secs(t0, tEnd), secs(t0, tLoaded), secs(tLoaded, tScoring), secs(tScoring, tEnd),
                    report->items, peak, gaps.largest(Loading), gaps.p99(Loading), gaps.largest(Analysing),
                    gaps.p99(Analysing), gaps.largest(HandOver), gaps.p99(HandOver), gaps.largest(FirstPaint));
    } else if (what == QLatin1String("save")) {
        // The run's project, then a fresh window that opens and resumes it.
        const QString project = home + QStringLiteral("/Music/run.vornikdata");
        QDir().mkpath(home + QStringLiteral("/Music"));
        // The path is set directly so that the save has its target without a file dialog.
        t.setProjectPath(project);
        const auto s0 = Clock::now();
        const bool ok = t.save();
        const double saveS = since(s0);
        // Copied now, because the report page is gone once the window is deleted.
        const long items = report->items;
        delete window;
        // QFile::copy does not overwrite an existing file, so the old working database has to go
        // first.
        QFile::remove(g_strDBName);
        QFile::copy(project, g_strDBName);
        CountingReport* again = nullptr;
        parts.report = [&](QWidget* p) { return again = new CountingReport(p); };
        window = new CMainUI(nullptr, parts);
        CMainUITest t2(window);
        window->show();
        const auto r0 = Clock::now();
        window->LoadStartParam({}, project, MM_RUN_PROJECT);
        // Pumps events by hand, as exec() has already returned, until the same end condition holds
        // or 600 s have passed. After a timeout the line is still printed, with the rows that came
        // back by then.
        while (!(t2.phase() == 2 && t2.state() == 3 && t2.idle()) && since(r0) < 600)
            QApplication::processEvents(QEventLoop::AllEvents, 10);
        std::printf("RESULT save ok %d seconds %.3f size %lld items %ld resumed %ld resume %.3f\n", ok ? 1 : 0,
                    saveS, static_cast<long long>(QFileInfo(project).size()), items, again->items, since(r0));
    } else {
        // A latency below zero means the stop was never asked for; reached then becomes 0 and the
        // parent says so in its report.
        std::printf("RESULT stop latency %.3f gap %.1f reached %d\n", stopS, gaps.largest(Stopping),
                    stopS >= 0 ? 1 : 0);
    }
    std::fflush(stdout);
    delete window;
    return 0;
}

// 2,000 files in 400 groups of five equal sizes, run through the duplicates page.
int runFolder(const QString& home)
{
    const QString folder = home + QStringLiteral("/dupes");
    QDir().mkpath(folder);
    const QString clip = folder + QStringLiteral("/clip.mp3");
    if (QProcess::execute(QStringLiteral("ffmpeg"), {QStringLiteral("-v"), QStringLiteral("quiet"),
                                                     QStringLiteral("-f"), QStringLiteral("lavfi"),
                                                     QStringLiteral("-i"), QStringLiteral("sine=frequency=440:duration=1"),
                                                     QStringLiteral("-b:a"), QStringLiteral("64k"), clip})
        != 0)
        return 1;
    QFile in(clip);
    in.open(QIODevice::ReadOnly);
    const QByteArray bytes = in.readAll();
    in.close();
    // Removed so that the folder holds exactly the 2,000 copies; the clip would otherwise be
    // scanned as one more file.
    QFile::remove(clip);
    for (int g = 0; g < 400; ++g)
        for (int k = 0; k < 5; ++k) {
            QFile out(folder + QStringLiteral("/g%1-%2.mp3").arg(g, 3, 10, QLatin1Char('0')).arg(k));
            out.open(QIODevice::WriteOnly);
            out.write(bytes);
            // Group g gets g + 1 zero bytes after the clip: group 0 is one byte longer than the
            // clip, group 399 is 400 bytes longer. The five files of a group have equal sizes and
            // no two groups share one.
            out.write(QByteArray(g + 1, '\0'));   // a size per group
        }
    CConfig::instance()->m_iDuplicateMask = 0x10000000;   // by size

    CountingDuplicate* dupes = nullptr;
    CMainUIParts parts = melodrix::test::StandInParts();
    parts.duplicate = [&](QWidget* p) { return dupes = new CountingDuplicate(p); };
    auto* window = new CMainUI(nullptr, parts);
    window->resize(1000, 600);
    window->show();
    CMainUITest t(window);
    GapLog gaps;
    Clock::time_point t0, tGroup, tEnd;
    bool done = false;
    QTimer watch;
    QObject::connect(&watch, &QTimer::timeout, [&] {
        if (done)
            return;
        if (t.scoring() && tGroup == Clock::time_point())
            tGroup = Clock::now();
        // Grouping lasts from the first sight of the scoring thread until state 3, even if the
        // thread has ended and rows are still being handed over. Anything earlier counts as
        // scanning, logged under Loading.
        gaps.tag(t.scoring() || (tGroup != Clock::time_point() && t.state() != 3) ? Grouping : Loading);
        if (t.state() == 3 && t.idle()) {
            tEnd = Clock::now();
            done = true;
            gaps.stop();
            QTimer::singleShot(50, &QCoreApplication::quit);
        }
    });
    QTimer::singleShot(0, [&] {
        gaps.tag(FirstPaint);
        gaps.start();
        // Opens the duplicates page while the FirstPaint tag holds, so showing it does not count
        // in the scan's gaps. The folder must be set before ScanDuplicate() starts below.
        window->findChild<QAbstractButton*>(QStringLiteral("duplicate_obj"))->click();
        dupes->sources = {folder};
    });
    QTimer::singleShot(kSettleMs, [&] {
        watch.start(1);
        t0 = Clock::now();
        window->ScanDuplicate();
    });
    QApplication::exec();
    std::printf("RESULT folder total %.3f grouping %.3f rows %ld gapscan %.1f gapgroup %.1f p99group %.1f peak %ld "
                "gapfirstpaint %.1f\n",
                std::chrono::duration<double>(tEnd - t0).count(),
                std::chrono::duration<double>(tEnd - tGroup).count(), dupes->rows, gaps.largest(Loading),
                gaps.largest(Grouping), gaps.p99(Grouping), peakRssKiB(), gaps.largest(FirstPaint));
    std::fflush(stdout);
    delete window;
    return 0;
}

// The child's side: a fresh temporary home, removed again on return, then one run in it. isolate()
// comes first, so that the document and all that the run writes land in that home.
int runOne(const QString& what, int n)
{
    QTemporaryDir home;
    if (!home.isValid())
        return 1;
    isolate(home.path());
    if (what == QLatin1String("folder"))
        return runFolder(home.path());
    const QString xml = home.path() + QStringLiteral("/Music/iTunes/iTunes Music Library.xml");
    if (!bench::writeLibrary(xml, n))
        return 1;
    std::printf("RESULT document size %lld\n", static_cast<long long>(QFileInfo(xml).size()));
    if (what == QLatin1String("engine"))
        return runEngine(xml);
    return runWindow(what, xml, home.path());
}

// Turns a child's output into named figures. "RESULT stop latency 0.120 gap 15.0 reached 1" gives
// stop.latency = 0.12, stop.gap = 15 and stop.reached = 1. Other lines are skipped, a last name
// without a value is dropped, and a value that is no number becomes 0.
QMap<QString, double> figures(const QByteArray& out)
{
    QMap<QString, double> f;
    for (const QByteArray& line : out.split('\n')) {
        if (!line.startsWith("RESULT "))
            continue;
        const QList<QByteArray> words = line.split(' ');
        const QString kind = QString::fromLatin1(words.value(1));
        for (int i = 2; i + 1 < words.size(); i += 2)
            f[kind + QLatin1Char('.') + QString::fromLatin1(words[i])] = words[i + 1].toDouble();
    }
    return f;
}

} // namespace

// Has two roles. Called with --one it does a single run and prints RESULT lines; otherwise it
// starts itself once per run, collects those lines and prints the report.
int main(int argc, char** argv)
{
    if (argc >= 4 && qstrcmp(argv[1], "--one") == 0) {
        // Has to be set before QApplication is built, which picks its platform then; offscreen
        // needs no display.
        qputenv("QT_QPA_PLATFORM", "offscreen");
        QApplication app(argc, argv);
        return runOne(QString::fromLocal8Bit(argv[2]), QString::fromLocal8Bit(argv[3]).toInt());
    }
    QCoreApplication app(argc, argv);
    const int n = argc > 1 ? QString::fromLocal8Bit(argv[1]).toInt() : 50000;
    QMap<QString, double> f;
    for (const char* what : {"engine", "run", "home-load", "home-analysis", "close-load", "close-analysis", "save",
                             "folder"}) {
        QProcess child;
        // Only standard output is collected for figures(); the child's errors go straight to this
        // process's own error stream.
        child.setProcessChannelMode(QProcess::ForwardedErrorChannel);
        child.start(QCoreApplication::applicationFilePath(),
                    {QStringLiteral("--one"), QLatin1String(what), QString::number(n)});
        // Waits without a time limit and before the next child starts, so the runs do not compete
        // for the machine. One failed run ends the whole benchmark without a report.
        if (!child.waitForFinished(-1) || child.exitCode() != 0) {
            std::printf("the %s run failed\n", what);
            return 1;
        }
        const auto got = figures(child.readAllStandardOutput());
        // The run's name goes in front, giving keys such as run/run.total. It keeps figures apart
        // that several children print alike, such as document.size.
        for (auto it = got.begin(); it != got.end(); ++it)
            f[QLatin1String(what) + QLatin1Char('/') + it.key()] = it.value();
    }
    // A key that no child printed reads as 0 here, so a renamed figure shows as zero in the report
    // and not as an error; the names must match those in the RESULT lines.
    const double docMiB = f[QStringLiteral("run/document.size")] / 1048576.0;
    const double engineS = f[QStringLiteral("engine/engine.load")] + f[QStringLiteral("engine/engine.analyse")];
    const double runS = f[QStringLiteral("run/run.total")];
    std::printf("%d-track player-library run through the main window (document %.1f MiB)\n", n, docMiB);
    std::printf("  engine alone: load %.3f s + analysis %.3f s = %.3f s, peak %.1f MiB\n",
                f[QStringLiteral("engine/engine.load")], f[QStringLiteral("engine/engine.analyse")], engineS,
                f[QStringLiteral("engine/engine.peak")] / 1024);
    std::printf("  window run:   %.3f s to the score (load %.3f, analysis %.3f, scoring hand-over %.3f), "
                "%.0f items handed over; %.2fx the engine (goal under 1.5x)\n",
                runS, f[QStringLiteral("run/run.load")], f[QStringLiteral("run/run.analyse")],
                f[QStringLiteral("run/run.handover")], f[QStringLiteral("run/run.items")], runS / engineS);
    // Peaks arrive in KiB and the document size in bytes. A peak of 307200 is 300 MiB, which is
    // 2.5x a document of 120 MiB.
    std::printf("  peak memory %.1f MiB = %.2fx the document (goal under 3x)\n",
                f[QStringLiteral("run/run.peak")] / 1024, f[QStringLiteral("run/run.peak")] / 1024 / docMiB);
    std::printf("  GUI gaps (largest / 99th percentile, ms; goal largest under 100): loading %.1f / %.1f, "
                "analysing %.1f / %.1f, hand-over %.1f / %.1f (the window's first paint before the run %.1f)\n",
                f[QStringLiteral("run/run.gapload")], f[QStringLiteral("run/run.p99load")],
                f[QStringLiteral("run/run.gapanalyse")], f[QStringLiteral("run/run.p99analyse")],
                f[QStringLiteral("run/run.gaphand")], f[QStringLiteral("run/run.p99hand")],
                f[QStringLiteral("run/run.gapfirstpaint")]);
    for (const char* what : {"home-load", "home-analysis", "close-load", "close-analysis"})
        std::printf("  %-14s latency %.3f s (goal under 1 s), loop blocked %.1f ms while stopping%s\n", what,
                    f[QLatin1String(what) + QStringLiteral("/stop.latency")],
                    f[QLatin1String(what) + QStringLiteral("/stop.gap")],
                    f[QLatin1String(what) + QStringLiteral("/stop.reached")] > 0 ? "" : " (phase not reached)");
    // Resumed and saved rows are printed side by side; equal numbers mean that every row came
    // back.
    std::printf("  save project: %.3f s, %.1f MiB, ok %.0f; reopened and resumed %.0f of %.0f rows in %.3f s\n",
                f[QStringLiteral("save/save.seconds")], f[QStringLiteral("save/save.size")] / 1048576.0,
                f[QStringLiteral("save/save.ok")], f[QStringLiteral("save/save.resumed")],
                f[QStringLiteral("save/save.items")], f[QStringLiteral("save/save.resume")]);
    std::printf("2,000-file folder duplicate run in 400 groups: %.3f s (grouping and hand-over %.3f s), %.0f rows; "
                "largest gap scanning %.1f ms, grouping %.1f ms (99th %.1f; goal under 100), peak %.1f MiB "
                "(the page's first paint before the scan %.1f ms)\n",
                f[QStringLiteral("folder/folder.total")], f[QStringLiteral("folder/folder.grouping")],
                f[QStringLiteral("folder/folder.rows")], f[QStringLiteral("folder/folder.gapscan")],
                f[QStringLiteral("folder/folder.gapgroup")], f[QStringLiteral("folder/folder.p99group")],
                f[QStringLiteral("folder/folder.peak")] / 1024, f[QStringLiteral("folder/folder.gapfirstpaint")]);
    return 0;
}
