// The library controller's second half: write-back to the player and into files, the artwork
// cache, removal into the trash and restore.
#include "ControllerFixture.h"

#include "filemove.h"
#include "ChildProcess.h"
#include "taglibio.h"

#include <sqlite3.h>

#include <QDirIterator>
#include <QElapsedTimer>

#include <algorithm>
#include <cerrno>
#include <random>
#include <cstring>
#include <fcntl.h>
#include <unistd.h>
#include <stdio.h>

using namespace melodrix::test;
namespace fm = melodrix::filemove;
namespace playerscript = melodrix::playerscript;

namespace {

// The marker for a file that cannot be opened differs from an empty file, so a content check on a
// vanished file fails with a readable value instead of matching empty bytes.
QByteArray readAll(const QString& path)
{
    QFile f(path);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray("<missing>");
}

// Creates the parent folders first, so tests can name paths in folders that do not exist yet. An
// existing file is truncated, and a short write counts as failure.
bool writeBytes(const QString& path, const QByteArray& bytes)
{
    QDir().mkpath(QFileInfo(path).absolutePath());
    QFile f(path);
    return f.open(QIODevice::WriteOnly) && f.write(bytes) == bytes.size();
}

// The artwork tests compare these bytes exactly, so they check that a picture passes through the
// cache, the player and the tags unchanged. Nothing here needs it to decode as an image.
const QByteArray kJpeg = QByteArray::fromHex("FFD8FFE000104A46494600010100") + "fake cover";

// Forwards to the emulated player but refuses every script that sets the track's name.
class RefuseNameRunner final : public melodrix::playerscript::ScriptRunner {
public:
    explicit RefuseNameRunner(std::shared_ptr<ScriptRunner> next) : m_next(std::move(next)) {}
    melodrix::playerscript::ScriptResult run(const std::string& source) override
    {
        // The match is on the script text, so it depends on how the name script is worded. A
        // refused script never reaches m_next, which leaves the player's document untouched.
        // Another field of the same write can still succeed only if it travels in a script of its
        // own.
        if (source.find("set name of track") != std::string::npos)
            return melodrix::playerscript::ScriptResult::failure(
                melodrix::playerscript::errors::WriteDenied, "refused");
        return m_next->run(source);
    }

private:
    std::shared_ptr<ScriptRunner> m_next;
};

// A player that refuses to delete a track, while a new file appears at the track's location
// (the user saved a file there), so the removed file cannot move back.
class RefuseDeleteAndTakeLocation final : public melodrix::playerscript::ScriptRunner {
public:
    explicit RefuseDeleteAndTakeLocation(QString location) : m_location(std::move(location)) {}
    melodrix::playerscript::ScriptResult run(const std::string& source) override
    {
        // By the time the delete script arrives the removal has already moved the song into the
        // trash, so its old location is free and this open creates a new file there. The move back
        // then finds the place occupied.
        if (source.find("delete (tracks") != std::string::npos) {
            QFile f(m_location);
            if (f.open(QIODevice::WriteOnly))
                f.write("a new file");
        }
        // The failure is returned for any script, not just for the delete; only the creation of
        // the file is tied to the delete script.
        return melodrix::playerscript::ScriptResult::failure(
            melodrix::playerscript::errors::EventFailed, "refused");
    }

private:
    QString m_location;
};

// The helpers read the player's document directly rather than through the controller's objects or
// database, so an expectation built on them shows what really reached the player.
class WriteTest : public ControllerTest {
protected:
    // A fresh parse of the player's document: the value of key for the track with pid.
    QString playerValue(const char* pid, const char* key)
    {
        // The agent is created and destroyed within one call, so the document is parsed again each
        // time and a write made just before is seen. No other parse may be in use meanwhile, since
        // these functions take no handle and work on shared state.
        EXPECT_EQ(CreateAgent_kvt(nullptr), 0);
        QString found = QStringLiteral("<no track>");
        for (int i = 0; i < GetTrackCount_kvt(); ++i) {
            const char* id = nullptr;
            FindAttributeValue_kvt(&id, "PersistentID", i);
            if (id && std::strcmp(id, pid) == 0) {
                const char* v = nullptr;
                FindAttributeValue_kvt(&v, key, i);
                // A key the track lacks leaves v null, which becomes a null QString and compares
                // equal to an empty one. A missing track is told apart by the marker above.
                found = QString::fromUtf8(v);
            }
        }
        DestroyAgent_kvt();
        return found;
    }
    // Counts the tracks in the document as it stands now, so a test can tell a track deleted from
    // or added to the player from one merely changed in the database.
    int playerCount()
    {
        CreateAgent_kvt(nullptr);
        const int n = GetTrackCount_kvt();
        DestroyAgent_kvt();
        return n;
    }
    QString trashRoot() const { return home.path(QStringLiteral("Pictures/com.vornik.melodrix/Vornik_Trash")); }
    // A fixed dated folder under the trash root. The tests pass the whole target path to the
    // removal themselves, so the result does not depend on the day they run.
    QString dated() const { return trashRoot() + QStringLiteral("/2026-12-17"); }
};

} // namespace

TEST_F(WriteTest, PlayerWriteBackReadThroughAFreshParse)
{
    writeLibrary({{1, "00000000000000A1", "Old", "Artist", QStringLiteral("/m/a.mp3")}}, {1});
    // A start value the constructor has to overwrite: if it never reported a result, the check for
    // 0 would fail instead of passing by accident.
    int rc = -99;
    CiTunesCtl ctl(&sink, nullptr, db8().constData(), MM_RUN_ITUNES, &rc);
    ASSERT_EQ(rc, 0);
    ASSERT_EQ(ctl.LoadMusicList(imageFolder(), &Recorder::callback, &recorder), 0);
    ASSERT_EQ(sink.objects.size(), 1u);
    recorder.expectLoad({9999}, sink);   // a single item: 9999, then the final 10000

    const QString picture = home.path(QStringLiteral("cover.jpg"));
    ASSERT_TRUE(writeBytes(picture, kJpeg));
    tagMMusicInfo rec = sink.objects[0]->m_stMusicInfo;
    // Artwork alone with nothing cached: the player call fails and its code is the result.
    EXPECT_EQ(CiTunesCtl::SetMusicInfo(&rec, nullptr, MM_RUN_ITUNES, 0x8000000), -1);
    // Stores the path of the picture for this record. The artwork bit of SetMusicInfo takes its
    // picture from there, which is why the same bit failed just before and succeeds below.
    ASSERT_EQ(ctl.SaveArtworkPic(&rec, MM_RUN_ITUNES, picture), 0);
    // The quotes check that the text is escaped on its way into the player script; unescaped, they
    // would end the string early and break the script or cut the name.
    rec.Name = QStringLiteral("New \"quoted\" name");
    rec.Artist.clear();   // empty: never written over the player's artist
    rec.Genre = QStringLiteral("Jazz");

    int written = -1;
    // The mask picks the fields: 0x1000000 the name, 0x400 the artist, 0x2000000 the genre and
    // 0x8000000 the artwork, together 0xB000400.
    EXPECT_EQ(CiTunesCtl::SetMusicInfo(&rec, nullptr, MM_RUN_ITUNES,
                                       0x1000000 | 0x400 | 0x2000000 | 0x8000000, &written),
              0);
    // An empty field is skipped without being an error: the result is 0, yet the artist's 0x400 is
    // missing, so 0xB000400 requested becomes 0xB000000 written.
    EXPECT_EQ(written, 0x1000000 | 0x2000000 | 0x8000000);
    EXPECT_EQ(playerValue("00000000000000A1", "Name"), rec.Name);
    EXPECT_EQ(playerValue("00000000000000A1", "Artist"), QStringLiteral("Artist"));
    EXPECT_EQ(playerValue("00000000000000A1", "Genre"), QStringLiteral("Jazz"));
    unsigned char* art = nullptr;
    int length = 0;
    ASSERT_EQ(GetArtworkData_kvt("00000000000000A1", &art, &length), 0);
    EXPECT_EQ(QByteArray(reinterpret_cast<char*>(art), length), kJpeg);
    // The buffer came from GetArtworkData_kvt and goes back through its matching release call. The
    // file tag reader used in the next test hands out memory that is freed with std::free instead,
    // so the two must not be mixed.
    ReleaseArtworkData_kvt(&art);

    // Edge results: no field, mode 3, a null record.
    EXPECT_EQ(CiTunesCtl::SetMusicInfo(&rec, nullptr, MM_RUN_ITUNES, 0), -1);
    EXPECT_EQ(CiTunesCtl::SetMusicInfo(&rec, nullptr, MM_RUN_PROJECT, 0x400), -1);
    EXPECT_EQ(CiTunesCtl::SetMusicInfo(nullptr, nullptr, MM_RUN_ITUNES, 0x400), -15);

    // The name refused, the artist taken: the first failure is the result and only the artist
    // counts as written.
    playerscript::setScriptRunner(std::make_shared<RefuseNameRunner>(player));
    rec.Name = QStringLiteral("Refused");
    rec.Artist = QStringLiteral("Taken");
    EXPECT_EQ(CiTunesCtl::SetMusicInfo(&rec, nullptr, MM_RUN_ITUNES, 0x1000000 | 0x400, &written), -2);
    // Of the requested 0x1000400 only 0x400 remains. A failed field does not stop the ones after
    // it, and a caller has to look at the written mask to learn which values arrived.
    EXPECT_EQ(written, 0x400);
    playerscript::setScriptRunner(player);
    EXPECT_EQ(playerValue("00000000000000A1", "Artist"), QStringLiteral("Taken"));
    // Still the name from the first write, so the refused script changed nothing.
    EXPECT_EQ(playerValue("00000000000000A1", "Name"), QStringLiteral("New \"quoted\" name"));
}

TEST_F(WriteTest, FileWriteBackAndPartialFailure)
{
    const QString file = home.path(QStringLiteral("music/a.mp3"));
    AudioClip clip;
    clip.seconds = 1.0;
    ASSERT_TRUE(makeAudio(file, clip));
    const QByteArray path8 = file.toUtf8();
    const char* paths[] = {path8.constData()};
    int rc = -99;
    CiTunesCtl ctl(&sink, nullptr, db8().constData(), MM_RUN_FILES, &rc);
    ASSERT_EQ(rc, 0);
    // In a file run the paths are handed over first; LoadMusicList then delivers the objects for
    // them. The player run above needs no such step, because its tracks come from the player's
    // document.
    ASSERT_EQ(ctl.LoadFilesInfomationToSave(paths, 1), 0);
    ASSERT_EQ(ctl.LoadMusicList(imageFolder(), nullptr, nullptr), 0);
    ASSERT_EQ(sink.objects.size(), 1u);

    tagMMusicInfo rec = sink.objects[0]->m_stMusicInfo;
    rec.Name = QStringLiteral("Titel");
    rec.Album = QStringLiteral("Album");
    // No artwork cached yet: the fields are written, the artwork write fails and is the result.
    int written = -1;
    // Name, album and artwork are requested as 0x9000800. The two text fields go through and the
    // artwork has no picture to use, so written ends as 0x1000800 beside a nonzero result.
    const int partial = CiTunesCtl::SetMusicInfo(&rec, nullptr, MM_RUN_FILES,
                                                 0x1000000 | 0x800 | 0x8000000, &written);
    EXPECT_NE(partial, 0);
    EXPECT_EQ(written, 0x1000000 | 0x800);
    tagMMusicInfo back;
    // Reads the tags back from the file into an empty record, so the values compared cannot come
    // from rec or from the database.
    ASSERT_GE(GetMusicInfo_tag(path8.constData(), &back), 0);
    EXPECT_EQ(back.Name, QStringLiteral("Titel"));
    EXPECT_EQ(back.Album, QStringLiteral("Album"));
    EXPECT_EQ(HasMusicArtwork_tag(path8.constData()), 0);

    const QString picture = home.path(QStringLiteral("cover.jpg"));
    ASSERT_TRUE(writeBytes(picture, kJpeg));
    // An empty path and a picture that does not exist are both refused, and neither leaves an
    // ArtPath behind, as the check after the aborted call shows.
    EXPECT_EQ(ctl.SaveArtworkPic(&rec, MM_RUN_FILES, QString()), -1);
    EXPECT_EQ(ctl.SaveArtworkPic(&rec, MM_RUN_FILES, home.path(QStringLiteral("none.jpg"))), -1);
    ctl.SetExit(true);   // an aborting engine stores nothing
    // The abort is reported as 0, so success here does not mean the picture was stored. The
    // missing ArtPath in the next check is the only sign of it. 65535 is the PersistentID under
    // which this run's file is stored.
    EXPECT_EQ(ctl.SaveArtworkPic(&rec, MM_RUN_FILES, picture), 0);
    EXPECT_EQ(dbValue("65535", MM_RUN_FILES, "ArtPath"), "<none>");
    ctl.SetExit(false);
    ASSERT_EQ(ctl.SaveArtworkPic(&rec, MM_RUN_FILES, picture), 0);
    EXPECT_EQ(dbValue("65535", MM_RUN_FILES, "ArtPath"), picture.toUtf8());
    // The same artwork bit that failed above now succeeds, because SaveArtworkPic has recorded a
    // picture. The written mask describes this call alone: the name and album bits of the earlier
    // call are gone.
    EXPECT_EQ(CiTunesCtl::SetMusicInfo(&rec, nullptr, MM_RUN_FILES, 0x8000000, &written), 0);
    EXPECT_EQ(written, 0x8000000);
    void* data = nullptr;
    int length = 0;
    ASSERT_EQ(GetMusicArtwork_tag(path8.constData(), &data, &length), 0);
    EXPECT_EQ(QByteArray(static_cast<char*>(data), length), kJpeg);
    std::free(data);

    // Stored values of a record: only the non-empty ones.
    tagMMusicInfo genreOnly;
    genreOnly.PersistentID = rec.PersistentID;
    // With every value empty there is nothing to store, and that counts as success.
    EXPECT_EQ(CiTunesCtl::SaveMusicInfo(&genreOnly, MM_RUN_FILES, 0), 0);
    genreOnly.Genre = QStringLiteral("Rock");
    EXPECT_EQ(CiTunesCtl::SaveMusicInfo(&genreOnly, MM_RUN_FILES, 0), 0);
    EXPECT_EQ(dbValue("65535", MM_RUN_FILES, "Genre"), "Rock");
    // The empty name of genreOnly did not wipe the stored one. The comparison uses the record as
    // it was loaded, not rec, whose name was changed to Titel: SetMusicInfo wrote that title into
    // the file and left the database row alone.
    EXPECT_EQ(dbValue("65535", MM_RUN_FILES, "Name"), sink.objects[0]->m_stMusicInfo.Name.toUtf8());
}

TEST_F(WriteTest, ArtworkIsFetchedOnceThenServedFromTheCache)
{
    const QString file = home.path(QStringLiteral("music/a.mp3"));
    AudioClip clip;
    clip.seconds = 1.0;
    ASSERT_TRUE(makeAudio(file, clip));
    const QByteArray path8 = file.toUtf8();
    // A copy of its own, because the call takes a writable pointer and kJpeg is const.
    QByteArray jpeg = kJpeg;
    ASSERT_EQ(SetMusicArtwork_tag(path8.constData(), jpeg.data(), static_cast<int>(jpeg.size()),
                                  CPICTURE_JPEG),
              0);
    const char* paths[] = {path8.constData()};
    int rc = -99;
    CiTunesCtl ctl(&sink, nullptr, db8().constData(), MM_RUN_FILES, &rc);
    ASSERT_EQ(ctl.LoadFilesInfomationToSave(paths, 1), 0);
    ASSERT_EQ(ctl.LoadMusicList(imageFolder(), nullptr, nullptr), 0);
    ASSERT_EQ(sink.objects.size(), 1u);
    EXPECT_EQ(sink.objects[0]->GetiTunesMusicArtwork(), 1);
    const tagMMusicInfo& rec = sink.objects[0]->m_stMusicInfo;
    EXPECT_TRUE(CiTunesCtl::HasArtwork(&rec, MM_RUN_FILES));
    // The answer depends on the run mode as well as on the record: the same track that has artwork
    // in a file run reports none in project mode, and a null record reports none too.
    EXPECT_FALSE(CiTunesCtl::HasArtwork(&rec, MM_RUN_PROJECT));
    EXPECT_FALSE(CiTunesCtl::HasArtwork(nullptr, MM_RUN_FILES));

    void* data = nullptr;
    int length = 0;
    // Without a place for the data the call gives its own code, -25, and the fetch below still
    // starts from an unfetched state.
    EXPECT_EQ(CiTunesCtl::GetArtworkPic(&rec, MM_RUN_FILES, "/pics/65535_0.jpg", nullptr, length), -25);
    ASSERT_EQ(CiTunesCtl::GetArtworkPic(&rec, MM_RUN_FILES, "/pics/65535_0.jpg", &data, length), 0);
    EXPECT_EQ(QByteArray(static_cast<char*>(data), length), kJpeg);
    // Takes the address of the pointer so that it can null it after the release, which keeps the
    // caller from using or freeing the buffer twice. A null address is answered with -1.
    EXPECT_EQ(CiTunesCtl::ReleaseArtworkPic(&data), 0);
    EXPECT_EQ(data, nullptr);
    EXPECT_EQ(dbValue("65535", MM_RUN_FILES, "ArtPath"), "/pics/65535_0.jpg");

    ASSERT_TRUE(QFile::remove(file));   // the second call never reaches the file
    // The song is gone and a different picture path is passed, yet the first picture comes back,
    // so the bytes can only stem from what the first call kept.
    ASSERT_EQ(CiTunesCtl::GetArtworkPic(&rec, MM_RUN_FILES, "/pics/other.jpg", &data, length), 0);
    EXPECT_EQ(QByteArray(static_cast<char*>(data), length), kJpeg);
    CiTunesCtl::ReleaseArtworkPic(&data);
    EXPECT_EQ(CiTunesCtl::ReleaseArtworkPic(nullptr), -1);
}

TEST_F(WriteTest, PlayerDuplicateToTrashWithTakenNamesAndRestore)
{
    const QString song = home.path(QStringLiteral("music/song.mp3"));
    ASSERT_TRUE(writeBytes(song, "the song"));
    writeLibrary({{1, "00000000000000A1", "Song", "x", song},
                  {2, "00000000000000A2", "Other", "x", home.path(QStringLiteral("music/o.mp3"))}},
                 {1, 2});
    // Both the wanted name and the first alternative are occupied, by files with different
    // contents, so an overwrite of either would show up below.
    ASSERT_TRUE(writeBytes(dated() + QStringLiteral("/song.mp3"), "older 1"));
    ASSERT_TRUE(writeBytes(dated() + QStringLiteral("/song1.mp3"), "older 2"));
    CiTunesCtl::SetTrashRoot(trashRoot());

    int rc = -99;
    CiTunesCtl ctl(&sink, nullptr, db8().constData(), MM_RUN_ITUNES_DUPLICATE, &rc);
    ASSERT_EQ(rc, 0);
    ASSERT_EQ(ctl.LoadMusicList(imageFolder(), nullptr, nullptr), 0);
    ASSERT_EQ(sink.objects.size(), 2u);
    tagMMusicInfo rec = sink.objects[0]->m_stMusicInfo;

    // The name is taken by the time of the move, and so is the next: the counter rule goes on.
    ASSERT_EQ(CiTunesCtl::DeleteMusic(dated() + QStringLiteral("/song.mp3"), &rec,
                                      MM_RUN_ITUNES_DUPLICATE),
              0);
    // Each number is appended to the previous candidate rather than replacing the last one: song
    // is taken, song1 is taken, then 2 is added to song1 and gives song12.
    const QString landed = dated() + QStringLiteral("/song12.mp3");
    EXPECT_EQ(readAll(landed), "the song");
    EXPECT_EQ(readAll(dated() + QStringLiteral("/song.mp3")), "older 1");
    EXPECT_EQ(readAll(dated() + QStringLiteral("/song1.mp3")), "older 2");
    EXPECT_FALSE(QFileInfo::exists(song));
    EXPECT_EQ(dbValue("00000000000000A1", MM_RUN_ITUNES_DUPLICATE, "TrashPath"), landed.toUtf8());
    EXPECT_EQ(playerCount(), 1);

    // The last argument makes the restore read the trash path from the database row. With false,
    // as in the tests of records without a row, it comes from rec.TrashPath.
    ASSERT_EQ(CiTunesCtl::RestoreMusic(&rec, MM_RUN_ITUNES_DUPLICATE, true), 0);
    EXPECT_EQ(readAll(song), "the song");
    EXPECT_FALSE(QFileInfo::exists(landed));
    EXPECT_TRUE(IsValidPersistentID(rec.PersistentID));
    EXPECT_EQ(rec.PersistentID.size(), 16);
    // The player gives a re-added track a new PersistentID, and the restore writes it back into
    // rec. Anything that kept the old ID no longer finds the track.
    EXPECT_NE(rec.PersistentID, QStringLiteral("00000000000000A1"));
    const QByteArray fresh = rec.PersistentID.toUtf8();
    // The row has moved to the new ID. Its trash path is now empty instead of absent, which marks
    // the track as no longer in the trash, and its location is the original one again.
    EXPECT_EQ(dbValue(fresh.constData(), MM_RUN_ITUNES_DUPLICATE, "TrashPath"), "");
    EXPECT_EQ(dbValue(fresh.constData(), MM_RUN_ITUNES_DUPLICATE, "Location"), song.toUtf8());
    EXPECT_EQ(playerCount(), 2);
    EXPECT_EQ(playerValue(fresh.constData(), "Location"), song);
}

// Inside a removal pass's transaction, the trash path is on disk (another connection reads it)
// before the file moves, and the player entry is still there when it moves: a stop at any
// moment leaves a row that names where the file is or is about to be.
TEST_F(WriteTest, TheTrashPathIsOnDiskBeforeTheFileMoves)
{
    const QString song = home.path(QStringLiteral("music/song.mp3"));
    ASSERT_TRUE(writeBytes(song, "the song"));
    // Forces the removal to settle on another name, so the path found on disk must be the final
    // one and not merely the one that was asked for.
    ASSERT_TRUE(writeBytes(dated() + QStringLiteral("/song.mp3"), "older"));
    writeLibrary({{1, "00000000000000A1", "Song", "x", song}}, {1});
    CiTunesCtl::SetTrashRoot(trashRoot());
    int rc = -99;
    CiTunesCtl ctl(&sink, nullptr, db8().constData(), MM_RUN_ITUNES_DUPLICATE, &rc);
    ASSERT_EQ(ctl.LoadMusicList(imageFolder(), nullptr, nullptr), 0);
    ASSERT_EQ(sink.objects.size(), 1u);
    const tagMMusicInfo rec = sink.objects[0]->m_stMusicInfo;

    // Start values that no real answer produces: if the hook never ran, the expectations below
    // fail instead of comparing leftovers.
    QByteArray seenOnDisk = "<not asked>";
    int playerAtMove = -1;
    fm::Ops ops;
    // Stands in for the rename and so runs at the very moment of the move. A further attempt would
    // overwrite both observations, so they describe the last one, the move that succeeded.
    ops.renameNoReplace = [&](const char* from, const char* to) {
        sqlite3* other = nullptr;
        // A separate connection sees only committed data. While the pass's transaction is open, a
        // trash path written inside it would be invisible here, so finding it proves that it was
        // committed on its own before the move.
        if (sqlite3_open_v2(db8().constData(), &other, SQLITE_OPEN_READONLY, nullptr) == SQLITE_OK) {
            sqlite3_stmt* st = nullptr;
            sqlite3_prepare_v2(other, "select TrashPath from TracksTable where PersistentID = '00000000000000A1'",
                               -1, &st, nullptr);
            seenOnDisk = st && sqlite3_step(st) == SQLITE_ROW
                ? QByteArray(reinterpret_cast<const char*>(sqlite3_column_text(st, 0)))
                : QByteArray("<no row>");
            // The statement has to be finalized before the connection is closed, as sqlite3_close
            // refuses while one is open. Finalizing a null statement does nothing.
            sqlite3_finalize(st);
        }
        // Closed outside the branch because SQLite can hand back a handle even when opening fails;
        // closing a null one does nothing.
        sqlite3_close(other);
        playerAtMove = playerCount();
        // RENAME_NOREPLACE fails with EEXIST if the target exists, so a file that appears under
        // the name at the last moment is not overwritten.
        return ::renameat2(AT_FDCWD, from, AT_FDCWD, to, RENAME_NOREPLACE);
    };
    ASSERT_EQ(BeginTransaction(), 0);
    fm::SetOpsForTest(ops);
    // The result is kept and checked only after the hook is reset. An ASSERT returns from the test
    // at once, and a hook left behind would refer to local variables that no longer exist.
    const int removed = CiTunesCtl::DeleteMusic(dated() + QStringLiteral("/song.mp3"), &rec, MM_RUN_ITUNES_DUPLICATE);
    fm::ResetOpsForTest();
    ASSERT_EQ(CommitTransaction(), 0);
    ASSERT_EQ(removed, 0);
    const QString landed = dated() + QStringLiteral("/song1.mp3");
    EXPECT_EQ(seenOnDisk, landed.toUtf8());
    EXPECT_EQ(playerAtMove, 1);
    EXPECT_EQ(playerCount(), 0);
    EXPECT_EQ(readAll(landed), "the song");
    EXPECT_EQ(readAll(dated() + QStringLiteral("/song.mp3")), "older");
}

// The child of the crash test below: removes every track of the player document into the trash
// of the folder it is given, inside one transaction as a removal pass does. Skipped unless run
// as that child.
TEST(RemovalCrashChild, RemovesEveryTrack)
{
    // The parent passes its round's folder in this variable. In an ordinary run of the whole suite
    // it is unset and the test skips itself.
    const QString dir = qEnvironmentVariable("MELODRIX_REMOVAL_CHILD");
    if (dir.isEmpty())
        GTEST_SKIP() << "run by UndoSurvivesAKillAtAnyMomentOfARemoval";
    playerscript::setScriptRunner(nullptr);
    CiTunesCtl::SetTrashRoot(dir + QStringLiteral("/trash"));
    Sink sink;
    int rc = -99;
    CiTunesCtl ctl(&sink, nullptr, (dir + QStringLiteral("/removal.db")).toUtf8().constData(),
                   MM_RUN_ITUNES_DUPLICATE, &rc);
    ASSERT_EQ(rc, 0);
    ASSERT_EQ(ctl.LoadMusicList(dir + QStringLiteral("/images"), nullptr, nullptr), 0);
    if (qEnvironmentVariableIsSet("MELODRIX_REMOVAL_XDEV")) {
        fm::Ops ops;   // the trash on another file system: every move into it is a copy
        ops.renameNoReplace = [](const char* from, const char* to) {
            // Only targets inside the trash folder report another file system, with the error
            // rename itself gives in that case. Other moves still go through the real rename.
            if (std::strstr(to, "/trash/")) {
                errno = EXDEV;
                return -1;
            }
            return ::renameat2(AT_FDCWD, from, AT_FDCWD, to, RENAME_NOREPLACE);
        };
        fm::SetOpsForTest(ops);
    }
    const QString dated = dir + QStringLiteral("/trash/2026-12-17");
    fm::TargetFolder folder(dated);
    ASSERT_EQ(BeginTransaction(), 0);
    // Tells the parent that loading is over and the removal begins, which is where its clock
    // starts. Output to a pipe is buffered, so without the flush the line could arrive only at
    // exit.
    std::printf("R\n");
    std::fflush(stdout);
    for (const auto& object : sink.objects) {
        const tagMMusicInfo rec = object->m_stMusicInfo;
        CiTunesCtl::DeleteMusic(dated + QLatin1Char('/') + QFileInfo(rec.Location).fileName(), &rec,
                                MM_RUN_ITUNES_DUPLICATE, &folder);
    }
    ASSERT_EQ(CommitTransaction(), 0);
    // Printed after the commit, so the parent can tell a kill that came too late from one that hit
    // the removal.
    std::printf("D\n");
    std::fflush(stdout);
}

// A removal killed at random moments (half of the rounds into a trash on "another file system"),
// then the next start and undo as a resumed run does it: every file is back with its bytes,
// nothing is left half copied, and whatever the trash still holds is a whole twin of a file
// that is back (a copy finished just before the kill), never a file that only the trash holds.
TEST_F(WriteTest, UndoSurvivesAKillAtAnyMomentOfARemoval)
{
    constexpr int kTracks = 6;
    constexpr int kKills = 50;
    // The fixed seed repeats the same file contents and the same sequence of random draws. Where a
    // kill lands still varies with the speed of the machine.
    std::mt19937 random(20261218);
    // How long a removal takes, same file system and across file systems: learned from one whole
    // run each, and shortened whenever a kill came after the end, so most kills land inside.
    qint64 wholeRunUs[2] = {0, 0};
    int interrupted = 0;
    // Rounds 0 and 1 run to the end to measure the two ways, and rounds 2 to 51 are the 50 kills.
    // Even rounds rename and odd rounds copy, so each way gets 25.
    for (int round = 0; round < kKills + 2; ++round) {
        SCOPED_TRACE(round);
        const QString dir = home.path(QStringLiteral("round%1").arg(round));
        for (const char* sub : {"music", "images", "trash"})
            ASSERT_TRUE(QDir().mkpath(dir + QLatin1Char('/') + QLatin1String(sub)));
        std::vector<QByteArray> pids, contents;
        QStringList locations;
        std::vector<LibTrack> tracks;
        std::vector<int> ids;
        for (int k = 0; k < kTracks; ++k) {
            // Sixteen hex digits, unique across rounds because k stays below 16: round 2 with k 3
            // gives 0xA000 + 32 + 3, stored as 000000000000A023.
            pids.push_back(QByteArray::number(qulonglong(0xA000 + round * 16 + k), 16).toUpper().rightJustified(16, '0'));
            // Each file has its own length as well as random content, so a truncated or swapped
            // file cannot pass for another one.
            QByteArray bytes(48 * 1024 + k, '\0');
            for (char& c : bytes)
                c = char(random());
            contents.push_back(bytes);
            locations << dir + QStringLiteral("/music/%1.mp3").arg(k, 2, 10, QLatin1Char('0'));
            ASSERT_TRUE(writeBytes(locations.back(), bytes));
        }
        for (int k = 0; k < kTracks; ++k) {
            tracks.push_back({k + 1, pids[size_t(k)].constData(), "Song", "x", locations[k]});
            ids.push_back(k + 1);
        }
        writeLibrary(tracks, ids);

        ChildProcess child;
        child.setEnv(QStringLiteral("MELODRIX_REMOVAL_CHILD"), dir);
        if (round % 2)
            child.setEnv(QStringLiteral("MELODRIX_REMOVAL_XDEV"), QStringLiteral("1"));
        // Starts this same test program again with a filter that selects only the child test, so
        // the kill hits a separate process and not the one that checks the result.
        ASSERT_TRUE(child.start(QStringLiteral("/proc/self/exe"), {QStringLiteral("--gtest_filter=RemovalCrashChild.*")}))
            << child.errorString().toStdString();
        QElapsedTimer clock;
        clock.start();
        // Waits for the start signal, but gives up if the child exits early or a minute passes.
        // Process start and library loading stay out of the measured time.
        while (!child.output().contains("R\n") && child.running() && clock.elapsed() < 60000)
            ::usleep(500);
        ASSERT_TRUE(child.output().contains("R\n")) << child.output().toStdString();
        clock.restart();
        // A reference, so the measurement and every later shortening are kept for this way of
        // moving alone; copying takes a different time from renaming.
        qint64& runUs = wholeRunUs[round % 2];
        if (round < 2) {   // once whole in each way, to learn how long a removal takes
            ASSERT_TRUE(child.waitForFinished(60000));
            // Stored in microseconds and never below 1000. The kill delay is a random number
            // modulo this value, so it must not be 0: with 20000 the delay falls between 0 and
            // 19999.
            runUs = std::max<qint64>(clock.nsecsElapsed() / 1000, 1000);
            ASSERT_TRUE(child.output().contains("D\n")) << child.output().toStdString();
        } else {
            ::usleep(useconds_t(random() % runUs));
            child.kill();
            ASSERT_TRUE(child.finish(20000));
            // The child had already committed, so the estimate was too long and shrinks by a
            // quarter, for example from 20000 to 15000. Such a round still has to pass the checks
            // below but does not count as interrupted.
            if (child.output().contains("D\n"))
                runUs = std::max<qint64>(runUs * 3 / 4, 1000);
            else
                ++interrupted;
        }

        // The next start, then undo of what the working database names.
        const QString trash = dir + QStringLiteral("/trash");
        // Half-written copies are cleared before anything is restored, in the order a real start
        // would follow, so the restore meets only whole files in the trash.
        fm::RemoveUnfinishedCopies(trash);
        CiTunesCtl::SetTrashRoot(trash);
        // SQLite rolls back what the killed child had not committed. The trash paths must survive
        // that, since the undo below has nothing else to go by.
        ASSERT_GE(OpenSqlite3DB((dir + QStringLiteral("/removal.db")).toUtf8().constData()), 0);
        for (int k = 0; k < kTracks; ++k) {
            const QByteArray recorded = dbValue(pids[size_t(k)].constData(), MM_RUN_ITUNES_DUPLICATE, "TrashPath");
            // Nothing to undo in two cases: no trash path was recorded for the track, or its file
            // is at its location. The second covers a kill between recording the path and moving
            // the file, and one after the copy but before the original was removed.
            if (recorded.isEmpty() || recorded == "<none>" || QFileInfo::exists(locations[k]))
                continue;
            // Only the ID and the original location are filled in; the trash path comes from the
            // row through the last argument of RestoreMusic.
            tagMMusicInfo rec;
            rec.PersistentID = QString::fromLatin1(pids[size_t(k)]);
            rec.Location = locations[k];
            EXPECT_EQ(CiTunesCtl::RestoreMusic(&rec, MM_RUN_ITUNES_DUPLICATE, true), 0) << recorded.toStdString();
        }
        // Each round has a database of its own, so this one is closed before the next round opens
        // another.
        CloseSqlite3DB();
        // Compared inside EXPECT_TRUE so that a failure prints the path and not two binary
        // contents of 48 KB each.
        for (int k = 0; k < kTracks; ++k)
            EXPECT_TRUE(readAll(locations[k]) == contents[size_t(k)]) << locations[k].toStdString();
        // Hidden and system entries are included so that a leftover copy with a dotted name is not
        // overlooked.
        QDirIterator left(trash, QDir::Files | QDir::Hidden | QDir::System, QDirIterator::Subdirectories);
        while (left.hasNext()) {
            const QString path = left.next();
            EXPECT_FALSE(fm::IsUnfinishedCopyName(QFileInfo(path).fileName())) << path.toStdString();
            const QByteArray bytes = readAll(path);
            // The loop above has shown that every original is back with its bytes, so content
            // equal to one of them means a duplicate. Any other content would be a file or
            // fragment that exists nowhere else.
            EXPECT_TRUE(std::find(contents.begin(), contents.end(), bytes) != contents.end())
                << "only in the trash: " << path.toStdString();
        }
    }
    // Without this the test could pass with every kill landing after the end, having tested
    // nothing. At least 25 of the 50 must come before the child reports completion.
    EXPECT_GE(interrupted, kKills / 2);   // most kills land inside the removal
}

// The player refuses the re-add of a restore: the file goes back into the trash, the trash
// record stays, and a later restore brings the track back.
TEST_F(WriteTest, RefusedReAddKeepsTheTrackInTheTrashAndARetryWorks)
{
    const QString song = home.path(QStringLiteral("music/song.mp3"));
    ASSERT_TRUE(writeBytes(song, "the song"));
    writeLibrary({{1, "00000000000000A1", "Song", "x", song}}, {1});
    CiTunesCtl::SetTrashRoot(trashRoot());
    int rc = -99;
    CiTunesCtl ctl(&sink, nullptr, db8().constData(), MM_RUN_ITUNES_DUPLICATE, &rc);
    ASSERT_EQ(ctl.LoadMusicList(imageFolder(), nullptr, nullptr), 0);
    ASSERT_EQ(sink.objects.size(), 1u);
    tagMMusicInfo rec = sink.objects[0]->m_stMusicInfo;
    ASSERT_EQ(CiTunesCtl::DeleteMusic(dated() + QStringLiteral("/song.mp3"), &rec,
                                      MM_RUN_ITUNES_DUPLICATE),
              0);
    const QString landed = dated() + QStringLiteral("/song.mp3");
    ASSERT_EQ(readAll(landed), "the song");

    // Swapped only after the removal has succeeded, so the refusal hits the restore alone.
    playerscript::setScriptRunner(std::make_shared<UnreachablePlayer>());
    EXPECT_EQ(CiTunesCtl::RestoreMusic(&rec, MM_RUN_ITUNES_DUPLICATE, true), -1);
    EXPECT_EQ(readAll(landed), "the song");
    EXPECT_FALSE(QFileInfo::exists(song));
    EXPECT_EQ(dbValue("00000000000000A1", MM_RUN_ITUNES_DUPLICATE, "TrashPath"), landed.toUtf8());
    // The ID changes only when the player accepts the track. Had it changed here, the retry below
    // would look for a row that does not exist.
    EXPECT_EQ(rec.PersistentID, QStringLiteral("00000000000000A1"));

    playerscript::setScriptRunner(player);
    // The retry uses the same record and needs no repair in between: the file, the row and the ID
    // are all as they were after the removal.
    ASSERT_EQ(CiTunesCtl::RestoreMusic(&rec, MM_RUN_ITUNES_DUPLICATE, true), 0);
    EXPECT_EQ(readAll(song), "the song");
    EXPECT_FALSE(QFileInfo::exists(landed));
    EXPECT_NE(rec.PersistentID, QStringLiteral("00000000000000A1"));
    EXPECT_EQ(dbValue(rec.PersistentID.toUtf8().constData(), MM_RUN_ITUNES_DUPLICATE, "TrashPath"), "");
    EXPECT_EQ(playerCount(), 1);
}

TEST_F(WriteTest, PlayerRefusalMovesTheFileBack)
{
    const QString song = home.path(QStringLiteral("music/song.mp3"));
    ASSERT_TRUE(writeBytes(song, "the song"));
    writeLibrary({{1, "00000000000000A1", "Song", "x", song}}, {1});
    int rc = -99;
    CiTunesCtl ctl(&sink, nullptr, db8().constData(), MM_RUN_ITUNES_DUPLICATE, &rc);
    ASSERT_EQ(ctl.LoadMusicList(imageFolder(), nullptr, nullptr), 0);
    ASSERT_EQ(sink.objects.size(), 1u);
    const tagMMusicInfo rec = sink.objects[0]->m_stMusicInfo;

    // A file that cannot be moved leaves the track in the player: the file moves first.
    fm::Ops ops;
    // EIO is not the sign of another file system, so the removal must give up instead of falling
    // back to a copy.
    ops.renameNoReplace = [](const char*, const char*) {
        errno = EIO;
        return -1;
    };
    fm::SetOpsForTest(ops);
    EXPECT_EQ(CiTunesCtl::DeleteMusic(dated() + QStringLiteral("/song.mp3"), &rec,
                                      MM_RUN_ITUNES_DUPLICATE),
              -1);
    fm::ResetOpsForTest();
    EXPECT_EQ(readAll(song), "the song");
    EXPECT_EQ(playerCount(), 1);

    // Here the move itself works and the player then refuses its delete, so the file has to travel
    // back. The trash path recorded ahead of the move must be withdrawn too, or a later restore
    // would look for a file that is not there.
    playerscript::setScriptRunner(std::make_shared<UnreachablePlayer>());
    EXPECT_EQ(CiTunesCtl::DeleteMusic(dated() + QStringLiteral("/song.mp3"), &rec,
                                      MM_RUN_ITUNES_DUPLICATE),
              -1);
    EXPECT_EQ(readAll(song), "the song");
    EXPECT_FALSE(QFileInfo::exists(dated() + QStringLiteral("/song.mp3")));
    EXPECT_EQ(dbValue("00000000000000A1", MM_RUN_ITUNES_DUPLICATE, "TrashPath"), "<none>");

    // The player refuses and the location is taken meanwhile: the file cannot move back, so
    // its trash path stays recorded for a later restore.
    playerscript::setScriptRunner(std::make_shared<RefuseDeleteAndTakeLocation>(song));
    EXPECT_EQ(CiTunesCtl::DeleteMusic(dated() + QStringLiteral("/song.mp3"), &rec,
                                      MM_RUN_ITUNES_DUPLICATE),
              -1);
    EXPECT_EQ(readAll(song), "a new file");
    EXPECT_EQ(readAll(dated() + QStringLiteral("/song.mp3")), "the song");
    EXPECT_EQ(dbValue("00000000000000A1", MM_RUN_ITUNES_DUPLICATE, "TrashPath"),
              (dated() + QStringLiteral("/song.mp3")).toUtf8());
    // Puts the song back by hand for the remaining checks, which need it at its location and the
    // track still in the player.
    ASSERT_TRUE(QFile::remove(dated() + QStringLiteral("/song.mp3")));
    ASSERT_TRUE(writeBytes(song, "the song"));
    playerscript::setScriptRunner(std::make_shared<UnreachablePlayer>());

    // A player track of a cleaning run leaves its file alone; a file run does nothing.
    EXPECT_EQ(CiTunesCtl::DeleteMusic(QString(), &rec, MM_RUN_ITUNES), -1);
    playerscript::setScriptRunner(player);
    EXPECT_EQ(CiTunesCtl::DeleteMusic(QString(), &rec, MM_RUN_ITUNES), 0);
    EXPECT_EQ(readAll(song), "the song");
    EXPECT_EQ(playerCount(), 0);
    EXPECT_EQ(CiTunesCtl::DeleteMusic(QString(), &rec, MM_RUN_FILES), 0);
    // A missing record is an error even in the mode that otherwise does nothing and returns 0.
    EXPECT_EQ(CiTunesCtl::DeleteMusic(QString(), nullptr, MM_RUN_FILES), -1);
}

TEST_F(WriteTest, RecordWithoutRowAcrossFileSystems)
{
    const QString song = home.path(QStringLiteral("music/song.mp3"));
    ASSERT_TRUE(writeBytes(song, "the song"));
    CiTunesCtl::SetTrashRoot(trashRoot());
    tagMMusicInfo rec;
    // No controller is created and no row inserted here, so the record itself has to carry the
    // trash path from the removal to the restore.
    rec.PersistentID = QStringLiteral("65535");
    rec.Location = song;

    fm::Ops ops;
    // Every rename reports another file system, so the removal has to copy the file and then
    // delete the original. The hook stays in place for the restore, which takes the same route
    // back.
    ops.renameNoReplace = [](const char*, const char*) {
        errno = EXDEV;
        return -1;
    };
    fm::SetOpsForTest(ops);
    QString trash = dated() + QStringLiteral("/song.mp3");
    ASSERT_EQ(CiTunesCtl::DeleteMusic2(trash, &rec, MM_RUN_FILE_DUPLICATE), 0);
    EXPECT_EQ(rec.TrashPath, trash);
    EXPECT_EQ(readAll(trash), "the song");
    EXPECT_FALSE(QFileInfo::exists(song));

    // With false as the last argument the path is taken from rec.TrashPath, which DeleteMusic2
    // filled in above.
    ASSERT_EQ(CiTunesCtl::RestoreMusic(&rec, MM_RUN_FILE_DUPLICATE, false), 0);
    EXPECT_EQ(readAll(song), "the song");
    EXPECT_FALSE(QFileInfo::exists(trash));

    // A move that fails outright leaves the file where it was.
    ops.renameNoReplace = [](const char*, const char*) {
        errno = EIO;
        return -1;
    };
    fm::SetOpsForTest(ops);
    QString again = dated() + QStringLiteral("/song.mp3");
    EXPECT_EQ(CiTunesCtl::DeleteMusic2(again, &rec, MM_RUN_FILE_DUPLICATE), -1);
    EXPECT_EQ(readAll(song), "the song");
    fm::ResetOpsForTest();

    // A location that is no absolute path (a project file can hold one) moves nothing, wherever
    // the program happens to run.
    const QString cwd = QDir::currentPath();
    // Makes the relative name below point at the real song. If it were resolved against the
    // working directory the move would succeed, so the refusal must come from the path being
    // relative and not from a missing file.
    ASSERT_TRUE(QDir::setCurrent(QFileInfo(song).absolutePath()));
    rec.Location = QStringLiteral("song.mp3");
    QString relative = dated() + QStringLiteral("/relative.mp3");
    EXPECT_EQ(CiTunesCtl::DeleteMusic2(relative, &rec, MM_RUN_FILE_DUPLICATE), -1);
    EXPECT_EQ(CiTunesCtl::DeleteMusic(relative, &rec, MM_RUN_FILE_DUPLICATE), -1);
    // The working directory belongs to the whole process, so it is put back before the checks and
    // for the tests that follow.
    QDir::setCurrent(cwd);
    EXPECT_EQ(readAll(song), "the song");
    EXPECT_FALSE(QFileInfo::exists(dated() + QStringLiteral("/relative.mp3")));
}

TEST_F(WriteTest, RestoreRefusals)
{
    const QString song = home.path(QStringLiteral("music/song.mp3"));
    const QString inTrash = dated() + QStringLiteral("/song.mp3");
    const QString outside = home.path(QStringLiteral("elsewhere/song.mp3"));
    ASSERT_TRUE(writeBytes(inTrash, "trashed"));
    ASSERT_TRUE(writeBytes(outside, "not ours"));
    CiTunesCtl::SetTrashRoot(trashRoot());

    tagMMusicInfo rec;
    rec.PersistentID = QStringLiteral("65535");
    rec.Location = song;

    struct Row {
        QString trashPath;
        int mode;
        int expected;
    };
    // The second row starts with the trash root but climbs out of it: three steps up from
    // Vornik_Trash lead to the home folder, and elsewhere/song.mp3 below that is the outside file.
    // Comparing the start of the text would accept it, so the path has to be resolved first. The
    // others cover a missing file, a mode without a trash and an empty path.
    const Row rows[] = {
        {outside, MM_RUN_FILE_DUPLICATE, MM_RESTORE_OUTSIDE_TRASH},
        {trashRoot() + QStringLiteral("/../../../elsewhere/song.mp3"), MM_RUN_FILE_DUPLICATE,
         MM_RESTORE_OUTSIDE_TRASH},
        {dated() + QStringLiteral("/gone.mp3"), MM_RUN_FILE_DUPLICATE, -1},
        {inTrash, MM_RUN_FILES, -1},
        {QString(), MM_RUN_FILE_DUPLICATE, -1},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.trashPath.toStdString());
        rec.TrashPath = row.trashPath;
        EXPECT_EQ(CiTunesCtl::RestoreMusic(&rec, static_cast<tagMusicRunMode>(row.mode), false),
                  row.expected);
        // The location is free in every row, so none of these refusals can be explained by an
        // occupied target, and none may leave a file there.
        EXPECT_FALSE(QFileInfo::exists(song));
    }
    EXPECT_EQ(readAll(outside), "not ours");
    EXPECT_EQ(CiTunesCtl::RestoreMusic(nullptr, MM_RUN_FILE_DUPLICATE, false), -1);

    // A location that is taken again: refused with its own code, the trash copy kept.
    ASSERT_TRUE(writeBytes(song, "a new file"));
    rec.TrashPath = inTrash;
    EXPECT_EQ(CiTunesCtl::RestoreMusic(&rec, MM_RUN_FILE_DUPLICATE, false), MM_RESTORE_TARGET_TAKEN);
    EXPECT_EQ(readAll(song), "a new file");
    EXPECT_EQ(readAll(inTrash), "trashed");

    // A project row naming a trash path outside the trash root is refused as well.
    ASSERT_EQ(OpenSqlite3DB(db8().constData()), 0);
    ASSERT_EQ(InsertDataToDB("n", "a", "b", "1", "1", "/m/x.mp3", "00000000000000C1", "", "", "",
                             "", 1, MM_RUN_ITUNES_DUPLICATE),
              0);
    const QByteArray out8 = outside.toUtf8();
    // Writes the path straight into the row, past the removal that would normally record it.
    ASSERT_EQ(UpdateValueToDB("00000000000000C1", MM_RUN_ITUNES_DUPLICATE, "TrashPath",
                              out8.constData(), 0),
              0);
    tagMMusicInfo row;
    row.PersistentID = QStringLiteral("00000000000000C1");
    row.Location = home.path(QStringLiteral("music/x.mp3"));
    // The record's own TrashPath is empty, so the refusal shows that a path read from the database
    // goes through the same check as one from the record.
    EXPECT_EQ(CiTunesCtl::RestoreMusic(&row, MM_RUN_ITUNES_DUPLICATE, true), MM_RESTORE_OUTSIDE_TRASH);
    EXPECT_EQ(readAll(outside), "not ours");

    // Without a trash root nothing is restored.
    CiTunesCtl::SetTrashRoot(QString());
    rec.TrashPath = inTrash;
    // Frees the location again, otherwise the occupied target could be the cause of the refusal
    // instead of the missing trash root.
    QFile::remove(song);
    EXPECT_EQ(CiTunesCtl::RestoreMusic(&rec, MM_RUN_FILE_DUPLICATE, false), MM_RESTORE_OUTSIDE_TRASH);
    EXPECT_TRUE(QFileInfo::exists(inTrash));
}

TEST_F(WriteTest, DatabaseOperationsAndPlayerReAdd)
{
    const QString song = home.path(QStringLiteral("music/song.mp3"));
    ASSERT_TRUE(writeBytes(song, "x"));
    writeLibrary({}, {});
    int rc = -99;
    CiTunesCtl ctl(&sink, nullptr, db8().constData(), MM_RUN_FILES, &rc);
    ASSERT_EQ(rc, 0);
    // Called with false before the insert and with true after it, the pair opens and commits a
    // transaction; the row is read back further down.
    ASSERT_EQ(CiTunesCtl::DBTransaction(false), 0);
    ASSERT_EQ(InsertDataToDB("n", "a", "b", "1", "1", "/m/x.mp3", "00000000000000C1", "", "", "",
                             "", 1, MM_RUN_ITUNES_DUPLICATE),
              0);
    ASSERT_EQ(CiTunesCtl::DBTransaction(true), 0);

    // The two arrays run in parallel, one value for each column, and the count passed with them
    // must match both.
    const char* columns[] = {"State", "Absence"};
    const char* values[] = {"4", "8"};
    EXPECT_EQ(CiTunesCtl::SaveMusicInfo("00000000000000C1", MM_RUN_ITUNES_DUPLICATE, columns, values, 2), 0);
    // With a null text the number is stored instead, so RepeatID reads back as 9. The next call
    // shows that an unknown column is reported and not ignored.
    EXPECT_EQ(CiTunesCtl::SaveMusicInfo("00000000000000C1", MM_RUN_ITUNES_DUPLICATE, "RepeatID", nullptr, 9), 0);
    EXPECT_NE(CiTunesCtl::SaveMusicInfo("00000000000000C1", MM_RUN_ITUNES_DUPLICATE, "NoSuch", nullptr, 9), 0);
    EXPECT_EQ(CiTunesCtl::ChangeAllMusicState(0x4000, 1), 0);
    // 0x4000 is 16384, and together with the State 4 saved above it gives 16388: the new bit is
    // added and the earlier one stays.
    EXPECT_EQ(dbValue("00000000000000C1", MM_RUN_ITUNES_DUPLICATE, "State"), "16388");
    EXPECT_EQ(dbValue("00000000000000C1", MM_RUN_ITUNES_DUPLICATE, "RepeatID"), "9");

    EXPECT_EQ(CiTunesCtl::RestoreMusicFormItunes(QString(), song, MM_RUN_ITUNES_DUPLICATE), -1);
    EXPECT_EQ(CiTunesCtl::RestoreMusicFormItunes(QStringLiteral("00000000000000C1"), song, MM_RUN_FILES), -1);
    // A file duplicate has no player entry to bring back, so this succeeds without adding one.
    // After the next call, which does reach the player, the count is 1.
    EXPECT_EQ(CiTunesCtl::RestoreMusicFormItunes(QStringLiteral("00000000000000C1"), song, MM_RUN_FILE_DUPLICATE), 0);
    ASSERT_EQ(CiTunesCtl::RestoreMusicFormItunes(QStringLiteral("00000000000000C1"), song, MM_RUN_ITUNES_DUPLICATE), 0);
    // After the re-add nothing is found under the old ID any more.
    EXPECT_EQ(dbValue("00000000000000C1", MM_RUN_ITUNES_DUPLICATE, "Location"), "<none>");
    EXPECT_EQ(playerCount(), 1);

    EXPECT_EQ(CiTunesCtl::DeleteMusicFromFile(QStringLiteral("00000000000000C1"), MM_RUN_FILES), 0);
    // The row is already gone at this point, so deleting an ID without a row also counts as
    // success.
    EXPECT_EQ(CiTunesCtl::DeleteMusicFromDB(QStringLiteral("00000000000000C1"), MM_RUN_ITUNES_DUPLICATE), 0);
    EXPECT_EQ(dbValue("00000000000000C1", MM_RUN_ITUNES_DUPLICATE, "Location"), "<none>");
}
