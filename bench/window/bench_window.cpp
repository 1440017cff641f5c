// Time from process start to the first shown window: melodrix itself (MELODRIX_BENCH=shown ends it
// once its window is shown) against a bare Qt window program, interleaved, each started 15 times
// offscreen in a temporary HOME after one warm-up; the medians, the median of the rounds' ratios
// with their range (goal: the program's window under 1 s, at most 3 times the bare program's),
// and the shared objects each has mapped. Also, from bench_window_program (the same RunProgram),
// the peak memory once the image cache is loaded, and loadLanguage with 50,000 loaded tracks.
//
// Usage: bench_window [rounds] [program]   (default 15 rounds of the melodrix built beside it)
#include "BenchClock.h"

#include <QCoreApplication>
#include <QMap>
#include <QProcess>
#include <QTemporaryDir>

#include <algorithm>
#include <cstdlib>
#include <vector>

namespace {

QMap<QString, double> runOnce(const QString& program, const QString& home, bool shownOnly = false)
{
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    if (shownOnly) {
        env.insert(QStringLiteral("MELODRIX_BENCH"), QStringLiteral("shown"));
        env.insert(QStringLiteral("MELODRIX_BENCH_SHOWN_ONLY"), QStringLiteral("1"));
    }
    env.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("offscreen"));
    env.insert(QStringLiteral("HOME"), home);
    for (const char* name : {"XDG_CONFIG_HOME", "XDG_DATA_HOME", "XDG_CACHE_HOME", "XDG_MUSIC_DIR", "XDG_PICTURES_DIR"})
        env.remove(QString::fromLatin1(name));
    QProcess p;
    p.setProcessEnvironment(env);
    p.setProcessChannelMode(QProcess::SeparateChannels);
    const long long start = monotonicNs();
    p.start(program, {});
    QMap<QString, double> out;
    if (!p.waitForFinished(120000))
        return out;
    for (const QByteArray& line : p.readAllStandardOutput().split('\n')) {
        const QList<QByteArray> parts = line.split(' ');
        if (parts.size() == 2)
            out[QString::fromLatin1(parts[0])] = parts[1].toDouble();
    }
    if (out.contains(QStringLiteral("shown")))
        out[QStringLiteral("shown_ms")] = (out[QStringLiteral("shown")] - double(start)) / 1e6;
    return out;
}

double median(std::vector<double> v)
{
    std::sort(v.begin(), v.end());
    return v.empty() ? -1 : v[v.size() / 2];
}

} // namespace

int main(int argc, char** argv)
{
    QCoreApplication app(argc, argv);
    QTemporaryDir home;
    const int kRuns = argc > 1 ? std::max(1, std::atoi(argv[1])) : 15;
    // Another build of the program may be named (a before-and-after comparison).
    const QString melodrix = argc > 2 ? QString::fromLocal8Bit(argv[2]) : QStringLiteral(BENCH_MELODRIX);
    std::vector<double> bare, program, bareCpu, programCpu, ratio, cpuRatio;
    double bareObjects = 0, programObjects = 0;
    runOnce(QStringLiteral(BENCH_BARE), home.path(), true);
    runOnce(melodrix, home.path(), true);
    for (int i = 0; i < kRuns; ++i) {
        // Alternating which side goes first, so neither always follows the other.
        QMap<QString, double> b, m;
        if (i % 2 == 0) {
            b = runOnce(QStringLiteral(BENCH_BARE), home.path(), true);
            m = runOnce(melodrix, home.path(), true);
        } else {
            m = runOnce(melodrix, home.path(), true);
            b = runOnce(QStringLiteral(BENCH_BARE), home.path(), true);
        }
        bare.push_back(b.value(QStringLiteral("shown_ms"), -1));
        bareCpu.push_back(b.value(QStringLiteral("cpu"), -1e6) / 1e6);
        program.push_back(m.value(QStringLiteral("shown_ms"), -1));
        programCpu.push_back(m.value(QStringLiteral("cpu"), -1e6) / 1e6);
        ratio.push_back(program.back() / bare.back());
        bareObjects = b.value(QStringLiteral("objects"));
        programObjects = m.value(QStringLiteral("objects"));
        cpuRatio.push_back(programCpu.back() / bareCpu.back());
    }
    const double b = median(bare), m = median(program);
    const double bc = median(bareCpu), mc = median(programCpu);
    std::printf("Main window start-up, whole processes (offscreen, %d interleaved rounds after one warm-up):\n",
                kRuns);
    std::printf("  bare Qt window program: %8.1f ms to the shown window, %.0f shared objects\n", b,
                bareObjects);
    std::printf("  melodrix:               %8.1f ms to the shown window, %.0f shared objects\n", m,
                programObjects);
    std::printf("  ratio melodrix / bare:  %.2f [%.2f-%.2f]  (median of the rounds' ratios [range]; goal <= 3, "
                "under 1000 ms)\n",
                median(ratio), *std::min_element(ratio.begin(), ratio.end()),
                *std::max_element(ratio.begin(), ratio.end()));
    std::printf("  CPU time to the shown window: bare %.1f ms, melodrix %.1f ms, ratio %.2f [%.2f-%.2f]\n", bc,
                mc, median(cpuRatio), *std::min_element(cpuRatio.begin(), cpuRatio.end()),
                *std::max_element(cpuRatio.begin(), cpuRatio.end()));
    const QMap<QString, double> last = runOnce(QStringLiteral(BENCH_PROGRAM), home.path());
    std::printf("  peak memory with the image cache loaded: %.1f MiB\n", last.value(QStringLiteral("peak")) / 1024.0);
    std::printf("  50,000 tracks into the loading list: %.0f ms, event loop's largest gap %.0f ms, peak %.1f MiB\n",
                last.value(QStringLiteral("load50k")), last.value(QStringLiteral("gap")),
                last.value(QStringLiteral("peak_after")) / 1024.0);
    std::printf("  loadLanguage with 50,000 loaded tracks: %.3f ms\n", last.value(QStringLiteral("language")));
    return 0;
}
