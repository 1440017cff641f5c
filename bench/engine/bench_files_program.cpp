// The program's side of the files benchmark: the engine's load of chosen files through its
// function interface, called as the program's facade calls it (create the engine, open a files
// run on a fresh working database, hand over the paths, start the load and take every progress
// record, copying what it keeps, until the closing record), then the engine destroyed.
// Usage: bench_files_program LIST HOME (one path per line; HOME a folder of its own).
// Prints "load_s", "cpu_s" and "tracks" lines for bench_files. The engine's debug lines go to
// stderr as in the program.
#include "arctic.h"

#include <QByteArray>
#include <QCoreApplication>
#include <QDir>
#include <QString>

#include <chrono>
#include <condition_variable>
#include <cstdio>
#include <fstream>
#include <mutex>
#include <string>
#include <sys/resource.h>
#include <vector>

namespace {

double cpuSeconds()
{
    rusage u {};
    getrusage(RUSAGE_SELF, &u);
    return static_cast<double>(u.ru_utime.tv_sec + u.ru_stime.tv_sec)
        + static_cast<double>(u.ru_utime.tv_usec + u.ru_stime.tv_usec) / 1e6;
}

// What the facade does with a load record: the handle, the progress and a copy of the path
// queued under a lock for the GUI thread.
struct Receiver {
    struct Item {
        void* track;
        int progress;
        QString path;
    };
    std::mutex mutex;
    std::condition_variable done;
    std::vector<Item> items;
    bool ended = false;

    static int callback(tagAnaluyzeInfo* info, void* user)
    {
        auto* self = static_cast<Receiver*>(user);
        if (!info || info->iType != 1)
            return 0;
        std::lock_guard<std::mutex> lock(self->mutex);
        self->items.push_back({info->pMusic, info->iProgress,
                               info->pPath ? QString::fromUtf8(info->pPath) : QString()});
        if (info->iProgress >= 10000) {
            self->ended = true;
            self->done.notify_all();
        }
        return 0;
    }
};

} // namespace

int main(int argc, char** argv)
{
    QCoreApplication app(argc, argv);
    if (argc != 3) {
        std::fprintf(stderr, "usage: bench_files_program LIST HOME\n");
        return 2;
    }
    std::vector<std::string> paths;
    std::ifstream list(argv[1]);
    for (std::string line; std::getline(list, line);)
        if (!line.empty())
            paths.push_back(line);
    const QString home = QString::fromLocal8Bit(argv[2]);
    for (const char* sub : {"log", "images", "trash"})
        QDir().mkpath(home + QLatin1Char('/') + QLatin1String(sub));
    const QByteArray log = (home + QStringLiteral("/log")).toUtf8();
    const QByteArray images = (home + QStringLiteral("/images")).toUtf8();
    const QByteArray trash = (home + QStringLiteral("/trash")).toUtf8();
    const QByteArray db = (home + QStringLiteral("/MusicLibrary.db")).toUtf8();

    const auto start = std::chrono::steady_clock::now();
    CMusicManage* mm = MMCreateManager(log.constData(), images.constData(), trash.constData());
    if (MMLoadMusicLibrary(mm, nullptr, db.constData(), MM_RUN_FILES) != 0) {
        std::fprintf(stderr, "cannot open the working database\n");
        return 1;
    }
    // The facade hands the paths over as UTF-8 copies of its list.
    std::vector<QByteArray> utf8;
    utf8.reserve(paths.size());
    for (const std::string& p : paths)
        utf8.push_back(QString::fromStdString(p).toUtf8());
    std::vector<const char*> array;
    array.reserve(utf8.size());
    for (const QByteArray& p : utf8)
        array.push_back(p.constData());
    if (MMLoadExMusicFiles(mm, static_cast<int>(array.size()), array.data()) != 0) {
        std::fprintf(stderr, "cannot hand the files over\n");
        return 1;
    }
    Receiver receiver;
    const tagCtlCmdParam load {MM_CMD_LOAD, &Receiver::callback, &receiver};
    MMLoadiTunesMusic(mm, &load);
    {
        std::unique_lock<std::mutex> lock(receiver.mutex);
        receiver.done.wait(lock, [&] { return receiver.ended; });
    }
    const double seconds
        = std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
    const int tracks = MMGetMusicCountAMode(mm, nullptr, nullptr);
    MMDestroyManager(mm);
    std::printf("load_s %.6f\ncpu_s %.6f\ntracks %d\nrecords %zu\n", seconds, cpuSeconds(), tracks,
                receiver.items.size());
    return 0;
}
