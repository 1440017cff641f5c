// The library controller's load: the player library through the emulated player, chosen music
// files and a saved project, each with the exact identifiers and progress values; the pause and
// stop of a running load.
#include "ControllerFixture.h"

#include <QFile>

#include <chrono>
#include <future>

using namespace melodrix::test;

namespace {

// Drives CiTunesCtl from construction through a load to what the load leaves behind: the objects
// in sink, the progress in recorder, the database rows and the gate state. A loading test first
// prepares its source (a library, a file list or rows in db8()), then builds the controller,
// checks rc and loads. Plain loads are called on the test's own thread; SelfPausingLoad makes the
// call on a second one, where the callback pauses it and the test then stops, resumes or exits it.
// sink and recorder outlast a single controller, so a second load in one test needs both cleared
// first.
class LoadTest : public ControllerTest {};

// A track carries two records: m_stMusicInfo and the one returned here. The project test shows the
// difference: after the Name column is updated, m_stMusicInfo.Name is "Renamed" while this one
// still says "Bare". The pointer is dereferenced unchecked, so pass only a track that came out of
// a load.
const tagMMusicInfo& loadTime(const CMusicObj& track)
{
    const tagMMusicInfo* record = nullptr;
    track.GetiTunesMusicInfo(&record);
    return *record;
}

} // namespace

TEST_F(LoadTest, PlayerLibraryInPlaylistOrder)
{
    // The playlist order 103, 101, 102 differs from the track order on purpose: a load that
    // followed the track list would give A1 first instead of A3. Track 103 has no artist, to see
    // an empty field stay empty.
    writeLibrary({{101, "00000000000000A1", "One", "Artist A", home.path(QStringLiteral("m/one.mp3"))},
                  {102, "00000000000000A2", "Two", "Artist B", home.path(QStringLiteral("m/two.mp3"))},
                  {103, "00000000000000A3", "Three", "", home.path(QStringLiteral("m/three.mp3"))}},
                 {103, 101, 102});
    // The fifth byte is zero, so the picture survives only if its length travels with it; treated
    // as a C string it would end after four bytes.
    const QByteArray art = QByteArray::fromHex("FFD8FFE000") + "picture";
    ASSERT_EQ(SetArtworkData_kvt("00000000000000A1",
                                 reinterpret_cast<const unsigned char*>(art.constData()),
                                 static_cast<int>(art.size())),
              0);

    // A value the constructor does not report here, so the check for 0 also fails if rc is never
    // written.
    int rc = -99;
    CiTunesCtl ctl(&sink, nullptr, db8().constData(), MM_RUN_ITUNES, &rc);
    ASSERT_EQ(rc, 0);
    ASSERT_EQ(ctl.LoadMusicList(imageFolder(), &Recorder::callback, &recorder), 0);

    ASSERT_EQ(sink.objects.size(), 3u);
    const char* order[] = {"00000000000000A3", "00000000000000A1", "00000000000000A2"};
    const int trackIds[] = {103, 101, 102};
    for (size_t k = 0; k < 3; ++k) {
        const tagMMusicInfo& info = sink.objects[k]->m_stMusicInfo;
        EXPECT_EQ(info.PersistentID, QString::fromLatin1(order[k]));
        EXPECT_EQ(sink.objects[k]->m_eRunMode, MM_RUN_ITUNES);
        EXPECT_EQ(dbValue(order[k], MM_RUN_ITUNES, "TrackID"), QByteArray::number(trackIds[k]));
    }
    EXPECT_EQ(sink.objects[1]->m_stMusicInfo.Name, QStringLiteral("One"));
    EXPECT_EQ(loadTime(*sink.objects[1]).Artist, QStringLiteral("Artist A"));
    EXPECT_EQ(sink.objects[1]->m_stMusicInfo.Location, home.path(QStringLiteral("m/one.mp3")));
    EXPECT_EQ(sink.objects[1]->GetiTunesMusicArtwork(), 1);
    EXPECT_EQ(sink.objects[0]->GetiTunesMusicArtwork(), 0);
    EXPECT_TRUE(sink.objects[0]->m_stMusicInfo.Artist.isEmpty());

    // Progress fits 10000 * position / 3 in whole numbers: 3333, 6666, and then 9999 instead of
    // 10000, because 10000 is kept for the closing record.
    recorder.expectLoad({3333, 6666, 9999}, sink);
    EXPECT_EQ(recorder.records[0].path, home.path(QStringLiteral("m/three.mp3")).toUtf8());

    // The player's artwork, fetched once and kept in the row.
    void* data = nullptr;
    int length = 0;
    ASSERT_EQ(CiTunesCtl::GetArtworkPic(&sink.objects[1]->m_stMusicInfo, MM_RUN_ITUNES, "/p/a.jpg",
                                        &data, length),
              0);
    // The QByteArray copies the bytes, so the comparison is complete before the buffer is released
    // below.
    EXPECT_EQ(QByteArray(static_cast<char*>(data), length), art);
    CiTunesCtl::ReleaseArtworkPic(&data);
    EXPECT_EQ(dbValue("00000000000000A1", MM_RUN_ITUNES, "ArtPath"), "/p/a.jpg");
    EXPECT_EQ(CiTunesCtl::GetArtworkPic(&sink.objects[0]->m_stMusicInfo, MM_RUN_ITUNES, "/p/b.jpg",
                                        &data, length),
              -2);
    EXPECT_EQ(data, nullptr);
    EXPECT_EQ(GetTrackCount_kvt(), -1);   // the agent is gone after the load
    EXPECT_EQ(static_cast<int>(ctl.m_gateLoad.state()), MM_STATE_IDLE);
}

TEST_F(LoadTest, FilesSkipTheUnreadableOne)
{
    const QString a = home.path(QStringLiteral("music/a.mp3"));
    const QString b = home.path(QStringLiteral("music/b.m4a"));   // not an MP4 inside
    const QString c = home.path(QStringLiteral("music/c.mp3"));
    AudioClip clip;
    clip.seconds = 1.0;
    ASSERT_TRUE(makeAudio(a, clip));
    ASSERT_TRUE(makeAudio(c, clip));
    ASSERT_TRUE(writeTags(a, {QStringLiteral("Alpha"), QStringLiteral("X"), QStringLiteral("Y"),
                              QString(), 1999}));
    QFile bad(b);
    ASSERT_TRUE(bad.open(QIODevice::WriteOnly));
    bad.write("this is no audio at all");
    // Closing flushes QFile's buffer; without it the load could meet an empty file instead of one
    // with wrong content.
    bad.close();

    int rc = -99;
    CiTunesCtl ctl(&sink, nullptr, db8().constData(), MM_RUN_FILES, &rc);
    ASSERT_EQ(rc, 0);
    // paths only points into these arrays, so they need names of their own; pointers into
    // temporaries would dangle before the call.
    const QByteArray pa = a.toUtf8(), pb = b.toUtf8(), pc = c.toUtf8();
    const char* paths[] = {pa.constData(), pb.constData(), pc.constData()};
    // Both refusals come before the valid call, which shows that a refused list does not block a
    // later one.
    EXPECT_EQ(ctl.LoadFilesInfomationToSave(nullptr, 3), -1);
    EXPECT_EQ(ctl.LoadFilesInfomationToSave(paths, 0), -1);
    ASSERT_EQ(ctl.LoadFilesInfomationToSave(paths, 3), 0);
    ASSERT_EQ(ctl.LoadMusicList(imageFolder(), &Recorder::callback, &recorder), 0);

    ASSERT_EQ(sink.objects.size(), 2u);
    // Identifiers follow the position in the given list, not the number of tracks loaded: 65535 +
    // 0 and 65535 + 2, with TrackID 10000 + 0 and 10000 + 2. The unreadable file at position 1
    // leaves a gap in both.
    EXPECT_EQ(sink.objects[0]->m_stMusicInfo.PersistentID, QStringLiteral("65535"));
    EXPECT_EQ(sink.objects[1]->m_stMusicInfo.PersistentID, QStringLiteral("65537"));
    EXPECT_EQ(sink.objects[0]->m_stMusicInfo.Name, QStringLiteral("Alpha"));
    EXPECT_EQ(loadTime(*sink.objects[0]).Year, QStringLiteral("1999"));
    EXPECT_EQ(sink.objects[1]->m_stMusicInfo.Location, c);
    EXPECT_EQ(dbValue("65535", MM_RUN_FILES, "TrackID"), "10000");
    EXPECT_EQ(dbValue("65537", MM_RUN_FILES, "TrackID"), "10002");
    EXPECT_EQ(SelectTrackCountFromDB(), 2);
    // The skipped file sends no record but still counts: 6666 is missing, and the third file
    // reports as the last of three, not of two.
    recorder.expectLoad({3333, 9999}, sink);
    EXPECT_TRUE(ctl.m_listFiles.isEmpty());
}

TEST_F(LoadTest, SavedProjectRestoresRowsAndChecksThem)
{
    // A project: rows written by an earlier run, one with an ID that must not name files.
    ASSERT_EQ(OpenSqlite3DB(db8().constData()), 0);
    // All rows share one location and differ in ID, name and mode, so the checks below tell them
    // apart by those alone.
    auto insert = [](const char* pid, const char* name, int type) {
        return InsertDataToDB(name, "Ar", "Al", "1000", "10", "/music/x.mp3", pid, "2000", "G",
                              "128", "", 1, type);
    };
    ASSERT_EQ(insert("65535", "Bare", MM_RUN_FILES), 0);
    ASSERT_EQ(insert("00000000000000B2", "Inside", MM_RUN_ITUNES), 0);
    // Joined to a folder, this ID would lead out of it; the load has to drop the row and carry on
    // with the next.
    ASSERT_EQ(insert("../../etc", "BadId", MM_RUN_FILES), 0);
    ASSERT_EQ(insert("65538", "Outside", MM_RUN_FILES), 0);
    // The three covers take different paths: a bare name is looked up in the image folder, a full
    // path inside that folder is kept as it is, and one outside it is replaced by a path inside.
    const QByteArray inside = (imageFolder() + QStringLiteral("/B2_0.jpg")).toUtf8();
    ASSERT_EQ(UpdateValueToDB("65535", MM_RUN_FILES, "ArtPath", "cover.jpg", 0), 0);
    ASSERT_EQ(UpdateValueToDB("00000000000000B2", MM_RUN_ITUNES, "ArtPath", inside.constData(), 0), 0);
    ASSERT_EQ(UpdateValueToDB("65538", MM_RUN_FILES, "ArtPath", "/elsewhere/evil.jpg", 0), 0);
    // Absence and State pass their value as the last argument with a null text; the text columns
    // do the reverse.
    ASSERT_EQ(UpdateValueToDB("65535", MM_RUN_FILES, "Absence", nullptr, 0x400), 0);
    ASSERT_EQ(UpdateValueToDB("65535", MM_RUN_FILES, "State", nullptr, 0x800), 0);
    ASSERT_EQ(UpdateValueToDB("00000000000000B2", MM_RUN_ITUNES, "Absence", nullptr, 0x10000), 0);
    // Passed as text because 123456789012 does not fit a 32-bit int; the check on m_llRepeatID
    // would expose a value cut short on the way.
    ASSERT_EQ(UpdateValueToDB("65538", MM_RUN_FILES, "RepeatID", "123456789012", 0), 0);
    ASSERT_EQ(UpdateValueToDB("65535", MM_RUN_FILES, "Name", "Renamed", 0), 0);
    CloseSqlite3DB();

    int rc = -99;
    CiTunesCtl ctl(&sink, nullptr, db8().constData(), MM_RUN_PROJECT, &rc);
    ASSERT_EQ(rc, 0);
    ASSERT_EQ(ctl.LoadMusicList(imageFolder(), &Recorder::callback, &recorder), 0);

    ASSERT_EQ(sink.objects.size(), 3u);
    CMusicObj* bare = sink.objects[0].get();
    EXPECT_EQ(bare->m_stMusicInfo.Name, QStringLiteral("Renamed"));
    EXPECT_EQ(loadTime(*bare).Name, QStringLiteral("Bare"));
    EXPECT_EQ(bare->GetAbsenceType(), 0x400);
    EXPECT_EQ(bare->m_iState, 0x800);
    EXPECT_EQ(bare->m_eRunMode, MM_RUN_FILES);
    EXPECT_EQ(bare->GetArtworkState(), MM_DOWNLOAD_DONE);
    EXPECT_EQ(bare->GetCurPixPath(), imageFolder() + QStringLiteral("/cover.jpg"));
    EXPECT_TRUE(bare->m_stMusicInfo.Purchased.isEmpty());

    CMusicObj* in = sink.objects[1].get();
    EXPECT_EQ(in->m_eRunMode, MM_RUN_ITUNES);
    EXPECT_EQ(in->GetCurPixPath(), QString::fromUtf8(inside));

    CMusicObj* out = sink.objects[2].get();
    EXPECT_EQ(out->m_stMusicInfo.PersistentID, QStringLiteral("65538"));
    EXPECT_EQ(out->m_llRepeatID, 123456789012LL);
    // Reduced into the image folder under a name of its own track.
    EXPECT_EQ(out->GetCurPixPath(), imageFolder() + QStringLiteral("/65538_evil.jpg"));

    // Four rows, the third refused: 2500, 5000, no 7500, then 9999 for the last.
    recorder.expectLoad({2500, 5000, 9999}, sink);
}

// A load on a thread of its own that pauses itself from its first progress record.
struct SelfPausingLoad {
    // Both pointers are borrowed and used from the load's thread, so the controller and the
    // recorder must outlive this object. The tests declare it after the controller, which means it
    // is destroyed first.
    CiTunesCtl* ctl;
    Recorder* recorder;
    std::promise<void> firstSeen;
    // Comes from std::async, so destroying it while the load is unfinished blocks until the load
    // returns. Stop, resume or exit a paused load before this goes out of scope.
    std::future<int> result;

    static int callback(tagAnaluyzeInfo* info, void* user)
    {
        auto* self = static_cast<SelfPausingLoad*>(user);
        Recorder::callback(info, self->recorder);
        // The record is already stored at this point, so a size of 1 means the first one. The
        // condition also protects the promise, as a second set_value would throw.
        if (self->recorder->records.size() == 1) {
            // Pause comes before the signal: once start() returns true, the pause has been
            // requested and a following stop or resume cannot be overtaken by it.
            self->ctl->CtlCmdState(MM_STATE_PAUSE);
            self->firstSeen.set_value();
        }
        return 0;
    }

    // Starts the load; true once it has paused itself (bounded, so a hang fails the test).
    bool start(const QString& images)
    {
        // get_future may be called only once per promise, so each object can start a single load.
        std::future<void> seen = firstSeen.get_future();
        // images is captured by value because the caller's string may be a temporary that is gone
        // while the load still runs.
        result = std::async(std::launch::async,
                            [this, images] { return ctl->LoadMusicList(images, &callback, this); });
        return seen.wait_for(std::chrono::seconds(30)) == std::future_status::ready;
    }
};

TEST_F(LoadTest, PauseThenStopEndsWithoutFinalRecord)
{
    writeLibrary({{1, "00000000000000C1", "a", "x", QStringLiteral("/m/a.mp3")},
                  {2, "00000000000000C2", "b", "x", QStringLiteral("/m/b.mp3")},
                  {3, "00000000000000C3", "c", "x", QStringLiteral("/m/c.mp3")}},
                 {1, 2, 3});
    int rc = -99;
    CiTunesCtl ctl(&sink, nullptr, db8().constData(), MM_RUN_ITUNES, &rc);
    ASSERT_EQ(rc, 0);

    // The first record pauses the load from its own callback; the test then stops it.
    SelfPausingLoad paused{&ctl, &recorder, {}, {}};
    ASSERT_TRUE(paused.start(imageFolder()));
    std::future<int>& load = paused.result;
    // A time-out is the wanted result: the load is still held 200 ms after its pause instead of
    // running on to the second track.
    EXPECT_EQ(load.wait_for(std::chrono::milliseconds(200)), std::future_status::timeout);
    EXPECT_EQ(static_cast<int>(ctl.m_gateLoad.state()), MM_STATE_PAUSE);
    ctl.CtlCmdState(MM_STATE_STOP);
    ASSERT_EQ(load.wait_for(std::chrono::seconds(30)), std::future_status::ready)
        << "the stopped load did not end";
    // Being stopped is no error for the load. Its thread has finished by now, so the recorder and
    // sink can be read below without a lock.
    EXPECT_EQ(load.get(), 0);

    ASSERT_EQ(recorder.records.size(), 1u);   // no further track, no final record
    EXPECT_EQ(recorder.records[0].progress, 3333);
    EXPECT_EQ(sink.objects.size(), 1u);
    EXPECT_EQ(SelectTrackCountFromDB(), 1);   // the rows so far are committed
    EXPECT_EQ(static_cast<int>(ctl.m_gateLoad.state()), MM_STATE_IDLE);
}

TEST_F(LoadTest, ResumeAndExitWakeAPausedLoad)
{
    writeLibrary({{1, "00000000000000D1", "a", "x", QStringLiteral("/m/a.mp3")},
                  {2, "00000000000000D2", "b", "x", QStringLiteral("/m/b.mp3")}},
                 {1, 2});
    for (const bool viaExit : {false, true}) {
        SCOPED_TRACE(viaExit ? "exit" : "resume");
        sink.objects.clear();
        // Needed for the second pass: with three records left from the resumed load, the first new
        // one would make four, the callback would never pause, and start() would give up after 30
        // seconds.
        recorder.records.clear();
        int rc = -99;
        CiTunesCtl ctl(&sink, nullptr, db8().constData(), MM_RUN_ITUNES, &rc);
        ASSERT_EQ(rc, 0);
        SelfPausingLoad paused{&ctl, &recorder, {}, {}};
        ASSERT_TRUE(paused.start(imageFolder()));
        std::future<int>& load = paused.result;
        if (viaExit)
            ctl.SetExit(true);
        else
            ctl.CtlCmdState(MM_STATE_RUN);
        ASSERT_EQ(load.wait_for(std::chrono::seconds(30)), std::future_status::ready);
        if (viaExit) {
            // Exit ends the load where it was paused: the second track is not reported and no
            // closing record follows.
            EXPECT_EQ(recorder.records.size(), 1u);
        } else {
            // Two tracks give 5000 and 9999, then the closing 10000 that a stopped or exited load
            // does not send.
            ASSERT_EQ(recorder.records.size(), 3u);
            EXPECT_EQ(recorder.records[1].progress, 9999);
            EXPECT_EQ(recorder.records[2].progress, 10000);
        }
    }
}

TEST_F(LoadTest, SnapshotAndFindPID)
{
    writeLibrary({{7, "00000000000000E7", "Song", "x", home.path(QStringLiteral("m/song.mp3"))}}, {7});
    const QString snapshot = home.path(QStringLiteral("MusicLibraryz.db"));
    int rc = -99;
    auto z = std::make_unique<CiTunesCtl>(&sink, nullptr, snapshot.toUtf8().constData(),
                                          MM_RUN_ITUNES_DUPLICATE, &rc);
    ASSERT_EQ(rc, 0);
    ASSERT_EQ(z->LoadMusicListForZ(), 0);
    // This load takes no callback, so progress must not reach the recorder by another way.
    EXPECT_TRUE(recorder.records.empty());
    ASSERT_EQ(sink.objects.size(), 1u);
    EXPECT_EQ(sink.objects[0]->m_eRunMode, MM_RUN_ITUNES_DUPLICATE);

    int rc2 = -99;
    CiTunesCtl run(&sink, nullptr, db8().constData(), MM_RUN_FILE_DUPLICATE, &rc2);
    ASSERT_EQ(rc2, 0);
    // The lookup runs on the snapshot, which z opens again by itself after its load, while a
    // second controller exists for another database.
    ASSERT_EQ(z->OpenDB(snapshot.toUtf8().constData()), 0);
    EXPECT_EQ(z->FindPID(home.path(QStringLiteral("m/song.mp3")).toUtf8().constData()), 0);
    EXPECT_EQ(z->m_strFoundPID, QStringLiteral("00000000000000E7"));
    EXPECT_EQ(z->FindPID("/not/there.mp3"), -1);
    // A failed lookup also clears the ID of the previous hit, so a caller cannot mistake the old
    // one for a new result.
    EXPECT_TRUE(z->m_strFoundPID.isEmpty());
    z->CloseDB();
}

TEST_F(LoadTest, RefusesModesOutsideTheRange)
{
    int rc = -99;
    CiTunesCtl ctl(&sink, nullptr, db8().constData(), MM_RUN_NONE, &rc);
    // The constructor accepts the mode; only the two load calls turn it down.
    EXPECT_EQ(rc, 0);
    EXPECT_EQ(ctl.LoadMusicList(imageFolder(), &Recorder::callback, &recorder), -1);
    EXPECT_EQ(ctl.LoadMusicListForZ(), -1);

    // Starts at 0, the success value, so -3 can only have been written by the constructor.
    int bad = 0;
    CiTunesCtl noDoc(&sink, home.path(QStringLiteral("missing.xml")).toUtf8().constData(),
                     db8().constData(), MM_RUN_ITUNES, &bad);
    EXPECT_EQ(bad, -3);
    EXPECT_EQ(GetTrackCount_kvt(), -1);   // the unusable controller leaves no agent behind
}
