// The yardstick: a bare Qt window program. Prints the monotonic time at which its window has been
// shown and has had its first turn of the event loop, and its peak memory, then ends.
#include "BenchClock.h"

#include <QApplication>
#include <QMainWindow>
#include <QTimer>

#include <cstdlib>

int main(int argc, char** argv)
{
    QApplication app(argc, argv);
    QMainWindow window;
    window.resize(920, 463);
    window.show();
    QTimer::singleShot(0, &app, [] {
        std::printf("shown %lld\ncpu %lld\npeak %ld\nobjects %d\n", monotonicNs(), cpuNs(), peakRssKiB(),
                    sharedObjects());
        std::fflush(stdout);
        if (qEnvironmentVariableIsSet("MELODRIX_BENCH_SHOWN_ONLY"))
            std::_Exit(0);   // as the program's start alone
        QCoreApplication::quit();
    });
    return app.exec();
}
