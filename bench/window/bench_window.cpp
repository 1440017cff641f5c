// Time from process start to the first shown window: the program's start-up (bench_window_program,
// the same RunProgram as melodrix) against a bare Qt window program, each started 7 times
// offscreen in a temporary HOME after one warm-up; the medians and their ratio (goal: the
// program's window under 1 s, at most 3 times the bare program's). Also the program's peak
// memory once the image cache is loaded, and loadLanguage with 50,000 loaded tracks.
#include "BenchClock.h"

#include <QCoreApplication>
#include <QMap>
#include <QProcess>
#include <QTemporaryDir>

#include <algorithm>
#include <vector>

namespace {

QMap<QString, double> runOnce(const QString& program, const QString& home)
{
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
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
    constexpr int kRuns = 7;
    QMap<QString, double> last;
    std::vector<double> bare, program, bareCpu, programCpu;
    runOnce(QStringLiteral(BENCH_BARE), home.path());
    runOnce(QStringLiteral(BENCH_PROGRAM), home.path());
    for (int i = 0; i < kRuns; ++i) {
        const auto one = runOnce(QStringLiteral(BENCH_BARE), home.path());
        bare.push_back(one.value(QStringLiteral("shown_ms"), -1));
        bareCpu.push_back(one.value(QStringLiteral("cpu"), -1e6) / 1e6);
        last = runOnce(QStringLiteral(BENCH_PROGRAM), home.path());
        program.push_back(last.value(QStringLiteral("shown_ms"), -1));
        programCpu.push_back(last.value(QStringLiteral("cpu"), -1e6) / 1e6);
    }
    const double b = median(bare), m = median(program);
    const double bc = median(bareCpu), mc = median(programCpu);
    std::printf("Main window start-up (offscreen, median of %d runs after one warm-up):\n", kRuns);
    std::printf("  bare Qt window program: %8.1f ms to the shown window\n", b);
    std::printf("  melodrix start-up:      %8.1f ms to the shown window  (%.2fx the bare program; goal < 1000 ms, <= 3x)\n",
                m, b > 0 ? m / b : 0.0);
    std::printf("  CPU time to the shown window: bare %.1f ms, melodrix %.1f ms (%.2fx)\n", bc, mc,
                bc > 0 ? mc / bc : 0.0);
    std::printf("  peak memory with the image cache loaded: %.1f MiB\n", last.value(QStringLiteral("peak")) / 1024.0);
    std::printf("  50,000 tracks into the loading list: %.0f ms, event loop's largest gap %.0f ms, peak %.1f MiB\n",
                last.value(QStringLiteral("load50k")), last.value(QStringLiteral("gap")),
                last.value(QStringLiteral("peak_after")) / 1024.0);
    std::printf("  loadLanguage with 50,000 loaded tracks: %.3f ms\n", last.value(QStringLiteral("language")));
    return 0;
}
