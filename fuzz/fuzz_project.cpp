// A saved project loaded through the engine, with the file-system calls watched: whatever its
// rows say (locations, trash paths, picture paths, ids, states), loading it, listing its tracks,
// extracting their artwork, analysing them by tags and closing the engine create, write, move and
// delete nothing outside the program's folders.
//
// Input: rows of 0x00-separated fields (type byte, persistent id, name, artist, album, location,
// trash path, picture path, absence, state, repeat id), at most 16 rows. Each run starts from
// the same folders, so a run depends on its input only.
#include "FuzzSupport.h"
#include "FsWatch.h"

#include "arctic.h"
#include "operatingsqlite3.h"

#include <QDir>
#include <QFile>

#include <cstdlib>

#include <atomic>
#include <chrono>
#include <string>
#include <thread>

namespace {

namespace fswatch = melodrix::fuzz::fswatch;

struct Folders {
    QString data, pictures, music, trash, outside;
};

const Folders& folders()
{
    static const Folders f = [] {
        const QString home = melodrix::fuzz::setUpProcess();
        Folders out{home + QStringLiteral("/.local/share/com.vornik.melodrix"),
                    home + QStringLiteral("/Pictures/com.vornik.melodrix"),
                    home + QStringLiteral("/Music/com.vornik.melodrix"),
                    home + QStringLiteral("/Pictures/com.vornik.melodrix/Vornik_Trash"),
                    home + QStringLiteral("/outside")};
        fswatch::setAllowed({out.data.toStdString(), out.pictures.toStdString(),
                             out.music.toStdString()});
        return out;
    }();
    return f;
}

std::atomic<int> g_loadEnds{0};
std::atomic<int> g_analysisEnds{0};

int progress(tagAnaluyzeInfo* info, void*)
{
    if (info && info->iProgress == 10000)
        (info->iType == 1 ? g_loadEnds : g_analysisEnds)++;
    return 0;
}

bool waitFor(const std::atomic<int>& counter)
{
    for (int i = 0; i < 10000 && counter.load() == 0; ++i)
        std::this_thread::sleep_for(std::chrono::milliseconds(1));
    return counter.load() != 0;
}

// The same starting folders for every run: the program's three folders and, beside them, a
// folder with a file that rows may name (it must stay as it is).
void resetFolders(const Folders& f)
{
    const QString home = melodrix::fuzz::setUpProcess();
    for (const QString& dir : {f.data, f.pictures, f.music, f.outside})
        melodrix::fuzz::emptyFolder(dir);
    for (const QString& dir : {f.data, f.trash, f.music, f.outside})
        QDir().mkpath(dir);
    QFile song(f.outside + QStringLiteral("/song.mp3"));
    if (song.open(QIODevice::WriteOnly))
        song.write("not really a song");
}

void writeProject(const QByteArray& db, melodrix::fuzz::Input& in)
{
    if (OpenSqlite3DB(db.constData()) < 0)
        return;
    BeginTransaction();
    for (int row = 0; row < 16 && !in.empty(); ++row) {
        const int type = in.byte() % 7;
        const std::string pid = in.text(64);
        const std::string name = in.text(256);
        const std::string artist = in.text(256);
        const std::string album = in.text(256);
        const std::string location = in.text(1024);
        const std::string trash = in.text(1024);
        const std::string art = in.text(1024);
        const int absence = in.byte() << 16 | in.byte() << 8 | in.byte();
        const int state = in.byte() << 8 | in.byte();
        const std::string repeat = in.text(24);
        InsertDataToDB(name.c_str(), artist.c_str(), album.c_str(), "183000", "1000",
                       location.c_str(), pid.c_str(), "1999", "Rock", "128", "", row, type);
        if (!trash.empty())
            UpdateValueToDB(pid.c_str(), type, "TrashPath", trash.c_str(), 0);
        if (!art.empty())
            UpdateValueToDB(pid.c_str(), type, "ArtPath", art.c_str(), 0);
        UpdateValueToDB(pid.c_str(), type, "Absence", nullptr, absence);
        UpdateValueToDB(pid.c_str(), type, "State", nullptr, state);
        if (!repeat.empty())
            UpdateValueToDB(pid.c_str(), type, "RepeatID", repeat.c_str(), 0);
    }
    CommitTransaction();
    CloseSqlite3DB();
}

} // namespace

// MELODRIX_FUZZ_WATCH_SELFTEST=1: the watch must stop a write outside the folders (the check
// stage expects this run to abort with the watch's message).
extern "C" int LLVMFuzzerInitialize(int*, char***)
{
    const Folders& f = folders();
    if (std::getenv("MELODRIX_FUZZ_WATCH_SELFTEST")) {
        fswatch::setActive(true);
        QFile probe(f.outside + QStringLiteral("/probe"));
        probe.open(QIODevice::WriteOnly);
        fswatch::setActive(false);
    }
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    const Folders& f = folders();
    resetFolders(f);
    const QByteArray db = (f.data + QStringLiteral("/MusicLibrary.db")).toUtf8();
    melodrix::fuzz::Input in(data, size);
    writeProject(db, in);

    fswatch::setActive(true);
    CMusicManage* mm = MMCreateManager(f.data.toUtf8().constData(), f.pictures.toUtf8().constData(),
                                       f.trash.toUtf8().constData());
    if (mm && MMLoadMusicLibrary(mm, nullptr, db.constData(), MM_RUN_PROJECT) == 0) {
        g_loadEnds = 0;
        g_analysisEnds = 0;
        tagCtlCmdParam load{MM_CMD_LOAD, &progress, nullptr};
        if (MMLoadiTunesMusic(mm, &load) == 0 && waitFor(g_loadEnds)) {
            int count = 0;
            tagMusicRunMode mode = MM_RUN_NONE;
            MMGetMusicCountAMode(mm, &count, &mode);
            for (int i = 0; i < count; ++i) {
                void* track = nullptr;
                int absence = 0, state = 0;
                long long repeat = 0;
                if (MMGetMusicListMusic(mm, i, &track, &absence, &state, &repeat) != 0)
                    continue;
                const tagMMusicInfo* info = nullptr;
                MMGetMusicInfo(mm, track, &info, MM_INFO_CURRENT);
                char picture[4096];
                MMGetMusicArtwork(mm, track, picture, sizeof picture);
                void* bytes = nullptr;
                int length = 0;
                if (MMGetiTunesArtwork(mm, track, &bytes, &length) == 0)
                    MMReleaseiTunesArtwork(mm, &bytes);
            }
            tagCtlCmdParam analyse{MM_CMD_ANALYZE, &progress, nullptr};
            if (MMAnalyzeMusicInfo(mm, &analyse, 0x400 | 0x800 | 0x1000000 | 0x4000) == 0)
                waitFor(g_analysisEnds);
        }
    }
    if (mm)
        MMDestroyManager(mm);
    fswatch::setActive(false);
    return 0;
}
