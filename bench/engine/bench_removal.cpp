// Dead entries leaving a big player library, whole processes. The program's side
// (bench_removal --side) is the engine as an apply runs it: a player-library run over the
// generated document (loaded untimed, through the emulated player the program drives), then the
// missing-file rows handed to MMRemoveMissingTracks in batches of MM_REMOVAL_BATCH, as the
// report's apply does; it prints the seconds of the removal. The anchor (bench_removal_write,
// libxml2 alone) prints the seconds of one full write of the same document. The two run as
// separate processes, interleaved (the order alternates every round), each on a fresh copy of
// the document; the median of the rounds' ratios is printed with its range.
// Goal: 10,000 dead entries of a 150,000-track document removed in under 3x one full write.
//
//   bench_removal [--one-by-one K] [--rounds N] [tracks [dead]]
//     (default 3 rounds, 150000 tracks, 10000 dead; --one-by-one K: the rows one at a time as
//     before batches, K of them timed and the time scaled to all)
#include "../librarybridge/LibraryDocument.h"
#include "arctic.h"
#include "RoundFigures.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QProcess>
#include <QTemporaryDir>

#include <algorithm>
#include <chrono>
#include <condition_variable>
#include <cstdio>
#include <cstdlib>
#include <mutex>
#include <vector>

namespace {

using bench::median;

struct LoadWait {
    std::mutex mutex;
    std::condition_variable cond;
    bool done = false;
    static int callback(tagAnaluyzeInfo* info, void* user)
    {
        auto* self = static_cast<LoadWait*>(user);
        if (info->iType == 1 && info->iProgress == 10000) {
            std::lock_guard<std::mutex> lock(self->mutex);
            self->done = true;
            self->cond.notify_all();
        }
        return 0;
    }
};

// The program's side in this process: HOME is the folder of the document's copy. single > 0:
// the way before batches, one row at a time through MMApplyiTunesMusicInfo, for the first
// single rows only; the seconds printed are scaled to all of them.
int programSide(int dead, int single)
{
    const QString home = qEnvironmentVariable("HOME");
    const QByteArray xml = (home + QStringLiteral("/Music/iTunes/iTunes Music Library.xml")).toUtf8();
    const QByteArray folder = home.toUtf8();
    const QByteArray db = (home + QStringLiteral("/MusicLibrary.db")).toUtf8();
    CMusicManage* mm = MMCreateManager(folder.constData(), folder.constData(), folder.constData());
    if (!mm || MMLoadMusicLibrary(mm, xml.constData(), db.constData(), MM_RUN_ITUNES) != 0)
        return 1;
    LoadWait wait;
    tagCtlCmdParam load {MM_CMD_LOAD, &LoadWait::callback, &wait};
    if (MMLoadiTunesMusic(mm, &load) != 0)
        return 1;
    {
        std::unique_lock<std::mutex> lock(wait.mutex);
        wait.cond.wait(lock, [&] { return wait.done; });
    }
    const int count = MMGetMusicCountAMode(mm, nullptr, nullptr);
    if (count < dead)
        return 1;
    // Every tenth track (the dead are spread over the document), as many as asked.
    std::vector<void*> tracks;
    for (int i = 0; i < count && static_cast<int>(tracks.size()) < dead; i += std::max(1, count / dead)) {
        void* t = nullptr;
        int absence = 0, state = 0;
        long long group = 0;
        if (MMGetMusicListMusic(mm, i, &t, &absence, &state, &group) != 0)
            return 1;
        tracks.push_back(t);
    }
    const auto t0 = std::chrono::steady_clock::now();
    int failed = 0;
    if (single > 0) {
        const size_t n = std::min(tracks.size(), static_cast<size_t>(single));
        for (size_t k = 0; k < n; ++k)
            failed += MMApplyiTunesMusicInfo(mm, tracks[k], 0x10000, 0) != 0 ? 1 : 0;
        const double seconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - t0).count();
        std::printf("%.6f %zu %d\n", seconds * static_cast<double>(tracks.size()) / static_cast<double>(n),
                    n, failed);
        std::fflush(stdout);
        MMDestroyManager(mm);
        return failed == 0 ? 0 : 1;
    }
    std::vector<int> results;
    for (size_t k = 0; k < tracks.size(); k += MM_REMOVAL_BATCH) {
        const size_t n = std::min(tracks.size() - k, size_t {MM_REMOVAL_BATCH});
        results.assign(n, -1);
        failed += MMRemoveMissingTracks(mm, tracks.data() + k, static_cast<int>(n), results.data());
    }
    const double seconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - t0).count();
    std::printf("%.6f %zu %d\n", seconds, tracks.size(), failed);
    std::fflush(stdout);
    MMDestroyManager(mm);
    return failed == 0 ? 0 : 1;
}

// Runs one side on a fresh copy of the document; its seconds, or -1.
double runSide(bool program, const QString& original, int dead, int single)
{
    QTemporaryDir home;
    const QString doc = home.path() + QStringLiteral("/Music/iTunes/iTunes Music Library.xml");
    if (!QDir().mkpath(QFileInfo(doc).path()) || !QFile::copy(original, doc))
        return -1;
    QProcess child;
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    env.insert(QStringLiteral("HOME"), home.path());
    env.insert(QStringLiteral("XDG_CONFIG_HOME"), home.path() + QStringLiteral("/.config"));
    env.insert(QStringLiteral("XDG_DATA_HOME"), home.path() + QStringLiteral("/.local/share"));
    env.insert(QStringLiteral("XDG_CACHE_HOME"), home.path() + QStringLiteral("/.cache"));
    child.setProcessEnvironment(env);
    child.setProcessChannelMode(QProcess::ForwardedErrorChannel);
    if (program)
        child.start(QCoreApplication::applicationFilePath(),
                    {QStringLiteral("--side"), QString::number(dead), QString::number(single)});
    else
        child.start(QCoreApplication::applicationDirPath() + QStringLiteral("/bench_removal_write"),
                    {doc});
    if (!child.waitForFinished(-1) || child.exitStatus() != QProcess::NormalExit || child.exitCode() != 0)
        return -1;
    bool ok = false;
    const double seconds = child.readAllStandardOutput().split(' ').value(0).trimmed().toDouble(&ok);
    return ok ? seconds : -1;
}

} // namespace

int main(int argc, char** argv)
{
    QCoreApplication app(argc, argv);
    QStringList args = app.arguments().mid(1);
    if (args.size() == 3 && args[0] == QLatin1String("--side"))
        return programSide(args[1].toInt(), args[2].toInt());
    int rounds = 3;
    int single = 0;
    if (args.size() >= 2 && args[0] == QLatin1String("--one-by-one")) {
        single = std::max(1, args[1].toInt());
        args = args.mid(2);
    }
    if (args.size() >= 2 && args[0] == QLatin1String("--rounds")) {
        rounds = std::max(1, args[1].toInt());
        args = args.mid(2);
    }
    const int tracks = args.size() > 0 ? args[0].toInt() : 150000;
    const int dead = args.size() > 1 ? args[1].toInt() : 10000;

    QTemporaryDir dir;
    const QString original = dir.path() + QStringLiteral("/library.xml");
    if (!melodrix::bench::writeLibrary(original.toStdString(), tracks,
                                       dir.path().toStdString() + "/gone"))
        return 1;
    std::vector<double> program, anchor, ratios;
    for (int r = 0; r < rounds; ++r) {
        double p = 0, a = 0;
        if (r % 2 == 0) {
            p = runSide(true, original, dead, single);
            a = runSide(false, original, dead, single);
        } else {
            a = runSide(false, original, dead, single);
            p = runSide(true, original, dead, single);
        }
        if (p < 0 || a <= 0) {
            std::printf("round %d: a side failed\n", r + 1);
            return 1;
        }
        std::printf("round %d: removal %.3f s, one full write %.3f s, ratio %.2f\n", r + 1, p, a, p / a);
        std::fflush(stdout);
        program.push_back(p);
        anchor.push_back(a);
        ratios.push_back(p / a);
    }
    const double ratio = median(ratios);
    std::printf("%d dead entries of a %d-track document (%.1f MB): removal median %.3f s, one full "
                "write median %.3f s; ratio median %.2f, range %.2f-%.2f (goal < 3): %s\n",
                dead, tracks, QFileInfo(original).size() / 1e6, median(program), median(anchor), ratio,
                *std::min_element(ratios.begin(), ratios.end()),
                *std::max_element(ratios.begin(), ratios.end()), ratio < 3 ? "met" : "not met");
    return 0;
}
