// The duplicates view and its helpers, in a temporary HOME:
//  - 10,000 records in 1,000 groups: time to fill the view, peak memory;
//  - removing 1,000 copies through the engine into today's trash on a worker thread (the GUI
//    event loop's largest gap meanwhile, 10 ms timer), in files per second against a plain
//    rename loop over the same number of files (goal: within 2x), wall and processor time, the
//    median of alternating rounds;
//  - the time from Pause to the removal standing still (goal: under 200 ms);
//  - clearing 100 old day folders of 100 files each;
//  - the time from Play to the first audio buffer of a 30 s MP3 (goal: under 150 ms);
//  - in a duplicate run over 10,000 files with a player-library snapshot of 10,000 tracks,
//    removing 1,000 of the files through the engine, each removal looking its file up in the
//    track list and the snapshot.
#include "BenchClock.h"
#include "LibraryDocuments.h"
#include "RoundFigures.h"
#include "arctic.h"
#include "cleartrash.h"
#include "duplicate.h"

#include "commonui.h"
#include "config.h"
#include "credentialstore.h"
#include "musiclink.h"
#include "playunit.h"

#include <QApplication>
#include <QAudioFormat>
#include <QDate>
#include <QDir>
#include <QElapsedTimer>
#include <QEventLoop>
#include <QFile>
#include <QFileInfo>
#include <QIODevice>
#include <QProcess>
#include <QTemporaryDir>
#include <QTimer>

#include <algorithm>
#include <atomic>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <ctime>
#include <memory>
#include <pthread.h>
#include <string>
#include <thread>
#include <vector>

namespace {

using Clock = std::chrono::steady_clock;

double msSince(Clock::time_point t)
{
    return std::chrono::duration<double, std::milli>(Clock::now() - t).count();
}

// The largest gap between two ticks of a 10 ms timer while it runs.
class GapMeter {
public:
    GapMeter()
    {
        QObject::connect(&m_timer, &QTimer::timeout, [this] {
            const double gap = msSince(m_last);
            m_last = Clock::now();
            if (gap > m_largest)
                m_largest = gap;
        });
        m_last = Clock::now();
        m_timer.start(10);
    }
    double largest() const { return m_largest; }

private:
    QTimer m_timer;
    Clock::time_point m_last;
    double m_largest = 0;
};

void Pump(const std::function<bool()>& done)
{
    while (!done())
        QCoreApplication::processEvents(QEventLoop::AllEvents, 5);
}

// Runs the event loop until done, looking every millisecond; the GUI thread sleeps in between
// instead of spinning, so it takes no processor from the work measured.
void Wait(const std::function<bool()>& done)
{
    QEventLoop loop;
    QTimer poll;
    QObject::connect(&poll, &QTimer::timeout, &loop, [&] {
        if (done())
            loop.quit();
    });
    poll.start(1);
    if (!done())
        loop.exec();
}

long long cpuNs(clockid_t clock)
{
    timespec ts {};
    clock_gettime(clock, &ts);
    return ts.tv_sec * 1000000000LL + ts.tv_nsec;
}
long long threadCpuNs() { return cpuNs(CLOCK_THREAD_CPUTIME_ID); }
long long processCpuNs() { return cpuNs(CLOCK_PROCESS_CPUTIME_ID); }

double Median(std::vector<double> v)
{
    std::sort(v.begin(), v.end());
    return v.empty() ? 0 : v[v.size() / 2];
}

class Owner : public CMusicLinkOwner {
public:
    int HomeCurrentPageIndex() const override { return 2; }
    int GetTotalDedupeIntput() const override { return 0; }
    void SetTotalDedupeIntput(int) override {}
    void AcceptAnalyzeInfo() override {}
};

void Fill(CDuplicate& view, std::vector<std::unique_ptr<tagMMusicInfo>>& records, int groups, int perGroup,
          const QString& folder, const QString& prefix = QString())
{
    for (int g = 0; g < groups; ++g) {
        for (int k = 0; k < perGroup; ++k) {
            auto r = std::make_unique<tagMMusicInfo>();
            r->Name = QStringLiteral("Song %1").arg(g);
            r->Size = QStringLiteral("4718592");
            r->TotalTime = QStringLiteral("215000");
            r->Location = folder + QLatin1Char('/') + prefix + QStringLiteral("g%1_%2.mp3").arg(g).arg(k);
            r->Bitrate = QStringLiteral("192");
            view.AddDuplicateItem(r.get(), 0x187D60, k > 0 ? 0x4000 : 0, g, k > 0 ? 1 : 0);
            records.push_back(std::move(r));
        }
    }
    view.Calculate();
}

void MakeFiles(const QString& folder, const QStringList& names)
{
    QDir().mkpath(folder);
    for (const QString& n : names) {
        QFile f(folder + QLatin1Char('/') + n);
        f.open(QIODevice::WriteOnly);
        f.write(QByteArray(4096, 'x'));
    }
}

// The first buffer the device is handed.
class FirstBufferOutput : public melodrix::audio::AudioOutput {
public:
    bool start(QIODevice* source) override
    {
        char buf[16384];
        while (source->read(buf, sizeof buf) <= 0)
            QCoreApplication::processEvents();
        first = Clock::now();
        return true;
    }
    void suspend() override {}
    void resume() override {}
    void stop() override {}
    qint64 playedUSecs() const override { return 0; }
    bool idle() const override { return false; }
    static inline Clock::time_point first;
};

bool MakeMp3(const QString& path, const QString& seconds)
{
    QProcess ffmpeg;
    ffmpeg.start(QStringLiteral("ffmpeg"), {QStringLiteral("-nostdin"), QStringLiteral("-loglevel"), QStringLiteral("error"),
                                            QStringLiteral("-f"), QStringLiteral("lavfi"), QStringLiteral("-i"),
                                            QStringLiteral("sine=frequency=440:duration=") + seconds, QStringLiteral("-ac"),
                                            QStringLiteral("2"), QStringLiteral("-b:a"), QStringLiteral("192k"), path});
    return ffmpeg.waitForFinished(60000) && ffmpeg.exitStatus() == QProcess::NormalExit && ffmpeg.exitCode() == 0;
}

std::atomic<bool> g_loadEnded {false};

int OnLoad(tagAnaluyzeInfo* info, void*)
{
    if (info && info->iType == 1 && info->iProgress >= 10000)
        g_loadEnded = true;
    return 0;
}

// Removing 1,000 of 10,000 files of a duplicate run over files with a player-library snapshot of
// 10,000 tracks, on the engine directly as the apply thread calls it, in one transaction.
bool BenchSnapshotRemoval(const QString& home, CConfig* config)
{
    constexpr int kFiles = 10000, kTracks = 10000, kRemovals = 1000;
    const QString music = home + QStringLiteral("/snapshot-run");
    QDir().mkpath(music);
    const QString clip = music + QStringLiteral("/clip.mp3");
    if (!MakeMp3(clip, QStringLiteral("0.2"))) {
        std::printf("snapshot removal: ffmpeg failed\n");
        return false;
    }
    std::vector<QByteArray> files;   // UTF-8, as the engine takes them
    for (int i = 0; i < kFiles; ++i) {
        const QString file = music + QStringLiteral("/f%1.mp3").arg(i);
        if (!QFile::copy(clip, file))
            return false;
        files.push_back(file.toUtf8());
    }
    const QString library = home + QStringLiteral("/Music/iTunes/iTunes Music Library.xml");
    QDir().mkpath(QFileInfo(library).absolutePath());
    // Player tracks whose files lie elsewhere: none is a file of the run.
    if (!melodrix::test::writePlayerLibrary(library, kTracks, [](int) { return true; }))
        return false;

    CMusicManage* mm = MMCreateManager(config->GetLogFile().toUtf8().constData(),
                                       config->GetDowndImgPath().toUtf8().constData(),
                                       config->GetTrashPath().toUtf8().constData());
    const QByteArray db = (config->GetLogFile() + QStringLiteral("/MusicLibrary.db")).toUtf8();
    const auto loadStart = Clock::now();
    bool ok = mm && MMLoadMusicLibrary(mm, library.toUtf8().constData(), db.constData(), MM_RUN_FILE_DUPLICATE) == 0;
    std::vector<const char*> paths;
    for (const QByteArray& f : files)
        paths.push_back(f.constData());
    tagCtlCmdParam load {MM_CMD_LOAD, &OnLoad, nullptr};
    ok = ok && MMLoadExMusicFiles(mm, int(paths.size()), paths.data()) == 0 && MMLoadiTunesMusic(mm, &load) == 0;
    if (ok)
        Wait([] { return g_loadEnded.load(); });
    int count = 0;
    tagMusicRunMode mode {};
    ok = ok && MMGetMusicCountAMode(mm, &count, &mode) >= 0 && count == kFiles;
    const double loadMs = msSince(loadStart);
    // Each round removes other files of the same list (every tenth, shifted by the round).
    constexpr int kRounds = 5;
    std::vector<double> wall, cpu;
    int removed = 0;
    for (int round = 0; ok && round < kRounds; ++round) {
        std::vector<void*> tracks;
        for (int i = 0; ok && i < kRemovals; ++i) {
            void* track = nullptr;
            int absence = 0, state = 0;
            long long group = 0;
            ok = MMGetMusicListMusic(mm, i * (kFiles / kRemovals) + round, &track, &absence, &state, &group) == 0;
            tracks.push_back(track);
        }
        if (!ok)
            break;
        const long long cpu0 = threadCpuNs();
        const auto start = Clock::now();
        MMDBTransaction(mm, 0);
        for (void* t : tracks)
            removed += MMApplyiTunesMusicInfo(mm, t, 0x4000, 0) == 0 ? 1 : 0;
        MMDBTransaction(mm, 1);
        wall.push_back(msSince(start));
        cpu.push_back(double(threadCpuNs() - cpu0) / 1e6);
    }
    if (mm)
        MMDestroyManager(mm);
    if (!ok) {
        std::printf("snapshot removal: the run did not load (%d tracks)\n", count);
        return false;
    }
    std::printf("remove %d of %d files with a snapshot of %d player tracks, %d rounds (load %s): median %.1f ms "
                "wall (%.0f files/s), %.1f ms CPU; %d of %d removed; the load took %.0f ms\n",
                kRemovals, kFiles, kTracks, kRounds, bench::loadAverage().c_str(), Median(wall), kRemovals / (Median(wall) / 1000),
                Median(cpu), removed, kRemovals * kRounds, loadMs);
    return true;
}

} // namespace

int main(int argc, char** argv)
{
    std::setvbuf(stdout, nullptr, _IONBF, 0);
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    QTemporaryDir home;
    qputenv("HOME", home.path().toUtf8());
    for (const char* v : {"XDG_DATA_HOME", "XDG_CONFIG_HOME", "XDG_CACHE_HOME", "XDG_PICTURES_DIR", "XDG_MUSIC_DIR"})
        qunsetenv(v);
    CConfig::SetCredentialStore(std::make_shared<melodrix::MemoryCredentialStore>());
    CConfig* config = CConfig::instance();
    QDir().mkpath(config->GetLogFile());
    QDir().mkpath(config->GetDowndImgPath());
    CreateImage();
    g_bIsScaningiTunesDuplicate = false;

    // Filling.
    {
        const long before = peakRssKiB();
        std::vector<std::unique_ptr<tagMMusicInfo>> records;
        CDuplicate view(nullptr, nullptr);
        const auto start = Clock::now();
        Fill(view, records, 1000, 10, home.path() + QStringLiteral("/none"));
        std::printf("fill 10000 records in 1000 groups: %.0f ms, peak memory %ld KiB (+%ld KiB)\n",
                    msSince(start), peakRssKiB(), peakRssKiB() - before);
    }

    if (!BenchSnapshotRemoval(home.path(), config))
        return 1;

    Owner owner;
    CMusicLink link(&owner);
    QStringList names;
    for (int g = 0; g < 1000; ++g)
        for (int k = 0; k < 2; ++k)
            names << QStringLiteral("g%1_%2.mp3").arg(g).arg(k);

    // Removal of 1,000 copies against a plain rename loop. The two alternate, round after round,
    // each over files made fresh for it on the same file system, so both meet the same machine
    // load and the same cache state; the medians of the rounds are compared.
    {
        constexpr int kRounds = 15;
        std::vector<double> renameWall, renameCpu, removeWall, removeCpu, removeProcessCpu, ratioWall, ratioCpu;
        double largestGap = 0;
        int moved = 0;
        const QString day = config->GetTrashPath() + QLatin1Char('/')
                            + QDate::currentDate().toString(QStringLiteral("yyyy-MM-dd"));
        for (int round = 0; round < kRounds; ++round) {
            // The plain loop: the paths are ready before the clock starts, one rename per file.
            {
                const QString from = home.path() + QStringLiteral("/plain%1").arg(round);
                const QString to = home.path() + QStringLiteral("/plain%1-to").arg(round);
                QStringList copies;
                for (int i = 0; i < 1000; ++i)
                    copies << QStringLiteral("c%1.mp3").arg(i);
                MakeFiles(from, copies);
                QDir().mkpath(to);
                std::vector<std::pair<QByteArray, QByteArray>> paths;
                for (const QString& c : copies)
                    paths.emplace_back(QFile::encodeName(from + QLatin1Char('/') + c),
                                       QFile::encodeName(to + QLatin1Char('/') + c));
                const long long cpu0 = threadCpuNs();
                const auto start = Clock::now();
                for (const auto& [a, b] : paths)
                    std::rename(a.constData(), b.constData());
                renameWall.push_back(msSince(start));
                renameCpu.push_back(double(threadCpuNs() - cpu0) / 1e6);
            }
            // The removal, on a worker thread as the apply thread runs it, the GUI thread
            // serving the view meanwhile.
            {
                const QString music = home.path() + QStringLiteral("/music%1").arg(round);
                QStringList mine;
                for (const QString& n : names)
                    mine << QStringLiteral("r%1_").arg(round) + n;
                MakeFiles(music, mine);
                std::vector<std::unique_ptr<tagMMusicInfo>> records;
                CDuplicate view(nullptr, nullptr);
                view.SetMusicLink(&link);
                Fill(view, records, 1000, 2, music, QStringLiteral("r%1_").arg(round));
                QCoreApplication::processEvents();
                // An empty day folder, as fresh as the rename loop's target folder: a folder that
                // once held many names stays larger, and each rename into it costs more.
                QDir(day).removeRecursively();
                QDir().mkpath(day);
                GapMeter gaps;
                std::atomic<bool> done {false};
                double wall = 0, cpu = 0;
                const long long process0 = processCpuNs();
                std::thread apply([&] {
                    pthread_setname_np(pthread_self(), "removal");   // for profilers
                    const long long cpu0 = threadCpuNs();
                    const auto start = Clock::now();
                    view.RemoveDuplicate();
                    wall = msSince(start);
                    cpu = double(threadCpuNs() - cpu0) / 1e6;
                    done = true;
                });
                Wait([&] { return done.load(); });
                apply.join();
                QCoreApplication::processEvents();   // the last row steps
                removeProcessCpu.push_back(double(processCpuNs() - process0) / 1e6);
                removeWall.push_back(wall);
                removeCpu.push_back(cpu);
                ratioWall.push_back(wall / renameWall.back());
                ratioCpu.push_back(cpu / renameCpu.back());
                largestGap = std::max(largestGap, gaps.largest());
                moved += int(QDir(day).entryList(QDir::Files).size());
            }
        }
        std::printf("remove 1000 copies against a plain rename loop, %d alternating rounds (load %s):\n"
                    "  rename loop: median %.2f ms wall (%.0f files/s), %.2f ms CPU\n"
                    "  removal:     median %.2f ms wall (%.0f files/s), %.2f ms CPU on its thread, "
                    "%.2f ms CPU of the process; %d of %d in the trash\n"
                    "  ratio (median of the rounds): wall %.2f, CPU %.2f (goal <= 2); largest GUI gap %.1f ms\n",
                    kRounds, bench::loadAverage().c_str(), Median(renameWall), 1000 / (Median(renameWall) / 1000),
                    Median(renameCpu), Median(removeWall), 1000 / (Median(removeWall) / 1000),
                    Median(removeCpu), Median(removeProcessCpu), moved, 1000 * kRounds, Median(ratioWall),
                    Median(ratioCpu), largestGap);
    }

    // Pause to standstill.
    {
        const QString more = home.path() + QStringLiteral("/more");
        MakeFiles(more, names);
        std::vector<std::unique_ptr<tagMMusicInfo>> records;
        CDuplicate view(nullptr, nullptr);
        view.SetMusicLink(&link);
        Fill(view, records, 1000, 2, more);
        std::atomic<int> removed {0};
        std::atomic<long long> lastNs {0};
        QObject::connect(&view, &CDuplicateBase::AddFixMissNum, &view, [&](int) {
            ++removed;
            lastNs = Clock::now().time_since_epoch().count();
        }, Qt::DirectConnection);
        std::atomic<bool> done {false};
        std::thread apply([&] {
            view.RemoveDuplicate();
            done = true;
        });
        Pump([&] { return removed.load() >= 200; });
        const auto paused = Clock::now();
        view.AppleyCondition(tagCtlState(2), true);
        const auto until = Clock::now() + std::chrono::milliseconds(500);
        Pump([&] { return Clock::now() >= until; });
        const double still = std::max(0.0, double(lastNs.load() - paused.time_since_epoch().count()) / 1e6);
        const int at = removed.load();
        view.m_bAbort = true;
        view.AppleyCondition(tagCtlState(1), true);
        Pump([&] { return done.load(); });
        apply.join();
        std::printf("pause to standstill: %.1f ms (goal < 200), no step after it: %s\n", still,
                    removed.load() == at ? "yes" : "no");
    }

    // Clearing 100 day folders of 100 files.
    {
        const QString trash = config->GetTrashPath();
        for (int d = 0; d < 100; ++d) {
            QStringList files;
            for (int i = 0; i < 100; ++i)
                files << QStringLiteral("f%1.mp3").arg(i);
            MakeFiles(trash + QLatin1Char('/') + QDate::currentDate().addDays(-30 - d).toString(QStringLiteral("yyyy-MM-dd")),
                      files);
        }
        CClearTrashThread thread(nullptr);
        QObject::connect(&thread, &CClearTrashThread::AskClearTrash, &thread,
                         [&](int) { thread.AnswerClearTrash(false); });   // queued: the thread holds its lock
        thread.SetPass(trash, 7, QDate::currentDate());
        const auto start = Clock::now();
        thread.start(QThread::LowestPriority);
        Pump([&] { return thread.isFinished(); });
        thread.wait();
        std::printf("clear 100 day folders of 100 files: %.0f ms\n", msSince(start));
    }

    // Play to the first buffer.
    {
        const QString mp3 = home.path() + QStringLiteral("/clip.mp3");
        if (!MakeMp3(mp3, QStringLiteral("30"))) {
            std::printf("play: ffmpeg failed\n");
            return 1;
        }
        melodrix::audio::SetAudioOutputFactory(
            [](const QAudioFormat&) { return std::make_unique<FirstBufferOutput>(); });
        std::vector<double> times;
        for (int i = 0; i < 5; ++i) {
            const auto start = Clock::now();
            if (PlayUnit_SetMediaFile(mp3.toUtf8().constData()) != 0 || PlayUnit_Start() != 0) {
                std::printf("play: failed\n");
                return 1;
            }
            times.push_back(std::chrono::duration<double, std::milli>(FirstBufferOutput::first - start).count());
            PlayUnit_Stop();
        }
        std::sort(times.begin(), times.end());
        std::printf("play to the first audio buffer (30 s MP3, 5 runs): median %.1f ms, worst %.1f ms (goal < 150)\n",
                    times[2], times[4]);
        PlayUnit_Destroy();
    }
    DestroyImage();
    return 0;
}
