// The program's start-up up to its shown main window (the same RunProgram as melodrix), then:
// peak memory with the image cache loaded, and loadLanguage with 50,000 tracks in the loading
// list, with the event loop's largest gap while they are loaded.
#include "BenchClock.h"

#include "ProgramViews.h"
#include "RegSetup.h"
#include "ReportView.h"
#include "WindowServices.h"
#include "mainui.h"
#include "startup.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QTimer>

#include <algorithm>
#include <cstdlib>

int main(int argc, char** argv)
{
    QApplication app(argc, argv);
    CMainUIParts parts;
    parts.configureUpdate = g_ConfigureRegFromSettings;
    // The same parts as the program, so its start-up loads and builds what melodrix does.
    parts.services = CreateWindowServices;
    parts.report = CreateAnalyReport;
    parts.duplicate = CreateDuplicateView;
    return melodrix::startup::RunProgram(app, parts, [](CMainUI& window) {
        std::printf("shown %lld\ncpu %lld\npeak %ld\n", monotonicNs(), cpuNs(), peakRssKiB());
        if (qEnvironmentVariableIsSet("MELODRIX_BENCH_SHOWN_ONLY")) {
            // Only the start (an instruction count of it, say): the program ends here.
            std::fflush(stdout);
            std::_Exit(0);
        }

        // 50,000 tracks reported to the loading list in bursts, as the facade hands them over,
        // with a 10 ms timer measuring the loop's largest gap.
        static int handle = 0;
        QElapsedTimer sinceTick;
        qint64 gapMs = 0;
        QTimer tick;
        QObject::connect(&tick, &QTimer::timeout, [&] {
            gapMs = std::max(gapMs, sinceTick.restart());
        });
        tick.start(10);
        sinceTick.start();
        QElapsedTimer load;
        load.start();
        for (int i = 0; i < 50000; ++i) {
            window.LoadMusic(&handle, i / 5, QStringLiteral("/music/Artist %1/Album/track %2.mp3").arg(i % 300).arg(i));
            if (i % 500 == 499)
                QCoreApplication::processEvents();
        }
        const qint64 loadMs = load.elapsed();
        QCoreApplication::processEvents();
        tick.stop();

        constexpr int kRounds = 20;
        QElapsedTimer language;
        language.start();
        for (int i = 0; i < kRounds; ++i)
            window.loadLanguage();
        const double languageMs = language.nsecsElapsed() / 1e6 / kRounds;
        std::printf("load50k %lld\ngap %lld\nlanguage %.3f\npeak_after %ld\n", loadMs, gapMs, languageMs,
                    peakRssKiB());
        std::fflush(stdout);
        window.DelelteLoadTreeItem();
        QCoreApplication::quit();
    });
}
