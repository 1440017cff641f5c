// The analysis report with 10,000 problem tracks (every one without artist, half of them also
// without artwork, the other half carrying a 500 x 500 JPEG cover), loaded and analysed by the
// real engine in a temporary HOME:
//   - time from the end of the analysis to the shown report (every track handed to the report,
//     the category tree built, the page painted) and the peak memory of that phase;
//   - scrolling the whole artwork grid with every cell showing its own 500 x 500 cover file: the
//     longest frame after the first screen (goal under 16 ms) and the GUI event loop's largest
//     gap (a 10 ms timer);
// The files are made by a child run of this program (--make) so that their making does not
// count in this process's memory.
#include "BenchClock.h"
#include "ReportRun.h"
#include "commonui.h"
#include "config.h"
#include "coverloader.h"
#include "credentialstore.h"
#include "treeobj.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QFileInfo>
#include <QProcess>
#include <QScrollBar>
#include <QTemporaryDir>
#include <QTimer>

#include <algorithm>
#include <cstdio>
#include <ctime>
#include <unistd.h>
#include <vector>

using namespace melodrix::test;

namespace {

constexpr int kTracks = 10000;

QString fileName(int i)
{
    return QStringLiteral("t%1.%2").arg(i, 5, 10, QLatin1Char('0')).arg(i % 4 == 3 ? QStringLiteral("m4a") : QStringLiteral("mp3"));
}

// A cover with some detail, so that its JPEG is of a usual size.
QByteArray detailedCover()
{
    QImage image(500, 500, QImage::Format_RGB32);
    for (int y = 0; y < 500; ++y)
        for (int x = 0; x < 500; ++x)
            image.setPixel(x, y, qRgb((x * 7 + y) % 256, (y * 3 + (x ^ y)) % 256, (x * y / 97) % 256));
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    image.save(&buffer, "JPEG", 85);
    return bytes;
}

int makeFiles(const QString& root)
{
    const QString music = root + QStringLiteral("/music");
    const QString covers = root + QStringLiteral("/covers");
    QDir().mkpath(music);
    QDir().mkpath(covers);
    const QByteArray cover = detailedCover();
    for (int i = 0; i < kTracks; ++i) {
        const bool withCover = i % 2 == 0;
        const std::vector<TrackPlan> one = {{fileName(i), Tags {QStringLiteral("Track %1").arg(i), {},
                                                               QStringLiteral("Album %1").arg(i / 12),
                                                               QStringLiteral("Pop"), 2000}, withCover}};
        if (makeTracks(music, one, cover).isEmpty())
            return 1;
        if (!withCover) {
            QFile file(covers + QStringLiteral("/%1.jpg").arg(i));
            if (!file.open(QIODevice::WriteOnly) || file.write(cover) != cover.size())
                return 1;
        }
    }
    return 0;
}

long long threadCpuNs()
{
    timespec t {};
    clock_gettime(CLOCK_THREAD_CPUTIME_ID, &t);
    return t.tv_sec * 1000000000LL + t.tv_nsec;
}

double ms(const QElapsedTimer& t)
{
    return t.nsecsElapsed() / 1e6;
}

void resetPeak()
{
    QFile refs(QStringLiteral("/proc/self/clear_refs"));
    if (refs.open(QIODevice::WriteOnly))
        refs.write("5");
}

// Largest gap between ticks of a 10 ms timer while it runs.
class GapMeter : public QObject {
public:
    GapMeter()
    {
        m_timer.setInterval(10);
        QObject::connect(&m_timer, &QTimer::timeout, this, [this] {
            const long long now = monotonicNs();
            if (m_last)
                m_largest = std::max(m_largest, (now - m_last) / 1e6);
            m_last = now;
        });
        m_timer.start();
    }
    double largest() const { return m_largest; }

private:
    QTimer m_timer;
    long long m_last = 0;
    double m_largest = 0;
};

} // namespace

int main(int argc, char** argv)
{
    // The engine's per-track debug lines would bury the figures.
    qInstallMessageHandler([](QtMsgType type, const QMessageLogContext&, const QString& text) {
        if (type != QtDebugMsg && type != QtInfoMsg)
            std::fprintf(stderr, "%s\n", qPrintable(text));
    });
    std::setvbuf(stdout, nullptr, _IOLBF, 0);   // each figure shows as soon as it is measured
    if (argc == 3 && qstrcmp(argv[1], "--make") == 0) {
        QCoreApplication app(argc, argv);
        return makeFiles(QString::fromLocal8Bit(argv[2]));
    }
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QTemporaryDir home;
    qputenv("HOME", home.path().toUtf8());
    for (const char* v : {"XDG_DATA_HOME", "XDG_CONFIG_HOME", "XDG_CACHE_HOME", "XDG_PICTURES_DIR", "XDG_MUSIC_DIR"})
        qunsetenv(v);
    QApplication app(argc, argv);

    QElapsedTimer clock;
    clock.start();
    audioTemplateDir();
    // --files DIR keeps the made files in DIR for later runs (each run works on a copy).
    const int filesArg = QCoreApplication::arguments().indexOf(QStringLiteral("--files"));
    const QString made = filesArg > 0 && filesArg + 1 < argc ? QCoreApplication::arguments().at(filesArg + 1)
                                                               : home.path();
    if (!QFileInfo::exists(made + QStringLiteral("/music"))) {
        QProcess maker;
        maker.start(QCoreApplication::applicationFilePath(), {QStringLiteral("--make"), made});
        if (!maker.waitForFinished(-1) || maker.exitCode() != 0) {
            std::fprintf(stderr, "making the files failed\n");
            return 1;
        }
    }
    if (made != home.path()
        && QProcess::execute(QStringLiteral("cp"), {QStringLiteral("-a"), made + QStringLiteral("/music"),
                                                     made + QStringLiteral("/covers"), home.path()}) != 0) {
        std::fprintf(stderr, "copying the files failed\n");
        return 1;
    }
    std::printf("Analysis report, %d problem tracks (MP3 and M4A; half with 500 x 500 JPEG covers):\n", kTracks);
    std::printf("  files made in %.1f s\n", ms(clock) / 1000);

    CConfig::SetCredentialStore(std::make_shared<melodrix::MemoryCredentialStore>());
    CConfig* config = CConfig::instance();
    QDir().mkpath(config->GetLogFile());
    QDir().mkpath(config->GetDowndImgPath());
    CreateImage();
    RunOwner owner;
    auto link = std::make_unique<CMusicLink>(&owner);
    auto report = std::make_unique<CAnalyReport>(nullptr);
    report->SetMusicLink(link.get());
    report->resize(1000, 700);

    QStringList paths;
    for (int i = 0; i < kTracks; ++i)
        paths << home.path() + QStringLiteral("/music/") + fileName(i);
    clock.restart();
    if (!loadAndAnalyse(*link, owner, paths, 0x8010C00)) {
        std::fprintf(stderr, "load or analysis failed\n");
        return 1;
    }
    std::printf("  engine load and analysis: %.1f s (not part of the goals)\n", ms(clock) / 1000);
    const long peakBefore = peakRssKiB();

    resetPeak();
    clock.restart();
    fillReport(*link, *report, 0x8010C00);
    report->ShowReport(false);
    report->show();
    QCoreApplication::processEvents();
    report->repaint();
    const double shown = ms(clock);
    const long peakReport = peakRssKiB();
    std::printf("  analysis end to shown report: %.0f ms (%d grid cells, %d artist rows)\n", shown,
                report->ArtworkList()->count(), report->ArtistList()->topLevelItemCount());
    std::printf("  peak memory: %.1f MiB up to the analysis end, %.1f MiB while the report is built\n",
                peakBefore / 1024.0, peakReport / 1024.0);

    // The grid with every cell fixed and showing its own cover file.
    report->TypeTree()->setCurrentItem(report->TypeItem(CAnalyReport::eArtwork));
    CListWidget* grid = report->ArtworkList();
    for (int r = 0; r < grid->count(); ++r) {
        auto* cell = static_cast<CListItem*>(grid->item(r));
        const int index = cell->GetSourceIdent();
        cell->SetItemState(CListItem::eFixed, false);
        cell->SetArtworkPath(home.path() + QStringLiteral("/covers/%1.jpg").arg(index));
    }
    grid->doItemsLayout();   // the grid lays its cells out once before the first screen
    grid->viewport()->repaint();
    QCoreApplication::processEvents();
    QScrollBar* bar = grid->verticalScrollBar();
    std::vector<double> frames;
    // The GUI thread's own CPU time per frame tells our work from the time the machine gave to
    // others (the wall time of a frame includes being preempted).
    std::vector<double> cpuFrames;
    double longestWall = 0, longestCpu = 0;
    long long longestAt = 0;   // monotonic start of the longest frame, to find it in a trace
    int over = 0;
    {
        GapMeter gaps;
        int value = 0;
        QEventLoop loop;
        QTimer step;
        step.setInterval(16);
        QObject::connect(&step, &QTimer::timeout, [&] {
            QElapsedTimer frame;
            frame.start();
            const long long at = monotonicNs();
            const long long cpu = threadCpuNs();
            bar->setValue(value);
            grid->viewport()->repaint();
            frames.push_back(ms(frame));
            cpuFrames.push_back((threadCpuNs() - cpu) / 1e6);
            if (frames.back() > longestWall) {
                longestWall = frames.back();
                longestCpu = cpuFrames.back();
                longestAt = at;
            }
            if (frames.size() > 1 && frames.back() > 16)
                ++over;
            if (value >= bar->maximum())
                loop.quit();
            value += 70;   // half a cell row per frame
        });
        step.start();
        loop.exec();
        std::sort(frames.begin() + 1, frames.end());
        std::printf("  grid scroll over %d frames (%d px): first screen %.1f ms, then median %.2f ms, "
                    "longest %.2f ms (goal < 16 ms); event loop's largest gap %.1f ms\n",
                    static_cast<int>(frames.size()), bar->maximum(), frames.front(),
                    frames[frames.size() / 2], frames.back(), gaps.largest());
        std::printf("  the longest frame took %.2f ms of the GUI thread's CPU; %d frames over 16 ms "
                    "(99th percentile %.2f ms)\n",
                    longestCpu, over, frames[frames.size() * 99 / 100]);
        std::printf("  (the longest frame began at %.6f s monotonic, on thread %d)\n", longestAt / 1e9,
                    static_cast<int>(gettid()));
        std::sort(cpuFrames.begin() + 1, cpuFrames.end());
        std::printf("  GUI thread CPU per frame after the first screen: median %.2f ms, 99th percentile "
                    "%.2f ms, longest %.2f ms (goal < 16 ms)\n",
                    cpuFrames[cpuFrames.size() / 2], cpuFrames[cpuFrames.size() * 99 / 100], cpuFrames.back());
        int onGui = 0;
        for (int r = 0; r < grid->count(); ++r)
            onGui += static_cast<CListItem*>(grid->item(r))->CoverDecodes();
        std::printf("  covers decoded while scrolling: %d by the grid's worker, %d on the GUI thread\n",
                    grid->CoverLoader()->Decodes(), onGui);
    }
    std::printf("  peak memory after scrolling: %.1f MiB (goal < 300 MiB)\n", peakRssKiB() / 1024.0);

    // Apply against TagLib's own save is measured by bench_apply, each side a process of its own.

    report.reset();
    link.reset();
    DestroyImage();
    CConfig::Destroy();
    return 0;
}
