// Track edits, artwork and write-back through the interface: which tracks MMApplyMusicInfo
// writes and what it clears, the order of the user's values, extracted artwork, the trash names
// and records of folder duplicate runs, and the State operations.
#include "EngineFixture.h"

#include <mutex>

using namespace melodrix::test;

namespace {

constexpr int kAnalysed = 0x100000;
constexpr int kName = 0x1000000, kArtist = 0x400, kAlbum = 0x800, kArt = 0x8000000,
              kYear = 0x4000000, kMissing = 0x10000;

class EditsTest : public EngineTest {
protected:
    // One file of a cleaning run over files, loaded and analysed so that it stays listed.
    void* loadOne(const Tags& tags, bool art, int options)
    {
        file = makeTrack(QStringLiteral("one.mp3"), tags, art);
        EXPECT_TRUE(loadFiles(MM_RUN_FILES, {file}));
        EXPECT_TRUE(analyse(options));
        EXPECT_TRUE(mm->WaitForThreads(60000));
        return listed(0).track;
    }
    CMusicObj* object(void* track) { return static_cast<CMusicObj*>(track); }
    // Files without an artist, loaded and analysed, each track given "Artist <i>" in the working
    // database; the files in list order.
    QStringList artistless(std::initializer_list<const char*> names);
    QString file;
};

const Tags kFull{QStringLiteral("Name"), QStringLiteral("Artist"), QStringLiteral("Album"),
                 QStringLiteral("Pop"), 2001};

QStringList EditsTest::artistless(std::initializer_list<const char*> names)
{
    QStringList files;
    for (const char* name : names)
        files << makeTrack(QLatin1String(name), {QLatin1String(name), {}, kFull.album, kFull.genre, kFull.year}, false);
    EXPECT_TRUE(loadFiles(MM_RUN_FILES, files));
    EXPECT_TRUE(analyse(kArtist));
    EXPECT_TRUE(mm->WaitForThreads(60000));
    QStringList order;
    for (int i = 0; i < files.size(); ++i) {
        void* track = listed(i).track;
        order << location(track);
        const QByteArray artist = "Artist " + QByteArray::number(i);
        const char* values[] = {artist.constData()};
        EXPECT_EQ(MMSetUserMusicInfo(mm, track, kArtist, values), 0);
    }
    return order;
}

struct ApplyRow {
    const char* name;
    int absence;           // the problem bits given to the track (plus "analysed")
    int state;             // the user's State mask
    int replace;
    const char* newName;   // current values ("" keeps the file's)
    const char* newArtist;
    const char* newAlbum;
    const char* newYear;
    int expected;          // MMApplyMusicInfo's result
    int absenceAfter;      // without "analysed"
    const char* artistOnDisk;
    const char* nameOnDisk;
};

class Eligibility : public EditsTest, public ::testing::WithParamInterface<ApplyRow> {};

TEST_P(Eligibility, WritesOnlyWhatIsOpen)
{
    const ApplyRow& r = GetParam();
    // A missing album keeps the track listed after the analysis.
    void* track = loadOne({kFull.title, kFull.artist, {}, kFull.genre, kFull.year}, false, kAlbum);
    {
        std::lock_guard<std::recursive_mutex> lock(mm->TrackLock());
        CMusicObj* t = object(track);
        t->m_iAbsenceType = r.absence | kAnalysed;
        t->m_iState = r.state;
        tagMMusicInfo edits;   // empty values leave the field as it is
        edits.Name = QString::fromUtf8(r.newName);
        edits.Artist = QString::fromUtf8(r.newArtist);
        edits.Album = QString::fromUtf8(r.newAlbum);
        edits.Year = QString::fromUtf8(r.newYear);
        t->SetAWSMusicInfo(&edits);
    }
    EXPECT_EQ(MMApplyMusicInfo(mm, 0, r.replace), r.expected);
    EXPECT_EQ(listed(0).absence, r.absenceAfter | kAnalysed);
    tagMMusicInfo disk;
    GetMusicInfo_tag(file.toUtf8().constData(), &disk);
    EXPECT_EQ(disk.Artist, QString::fromUtf8(r.artistOnDisk));
    EXPECT_EQ(disk.Name, QString::fromUtf8(r.nameOnDisk));
}

INSTANTIATE_TEST_SUITE_P(
    Rows, Eligibility,
    ::testing::Values(
        ApplyRow{"onlyNameMissing", kName, 0, 0, "New", "", "", "", 0, kName, "Artist", "Name"},
        ApplyRow{"artistUnchecked", kArtist, kArtist, 0, "", "New", "", "", 0, kArtist, "Artist", "Name"},
        ApplyRow{"fileMissing", kArtist | kMissing, 0, 0, "", "New", "", "", 0, kArtist | kMissing,
                 "Artist", "Name"},
        ApplyRow{"artistWritten", kArtist, 0, 0, "", "New", "", "", 1, 0, "New", "Name"},
        ApplyRow{"albumStillEmpty", kAlbum, 0, 0, "", "", "", "", -1, kAlbum, "Artist", "Name"},
        ApplyRow{"albumAndReplacedName", kAlbum, 0, kName, "Renamed", "", "Al", "", 1, 0, "Artist",
                 "Renamed"},
        ApplyRow{"nameNotReplacedWithoutMask", kAlbum, 0, 0, "Renamed", "", "Al", "", 1, 0, "Artist",
                 "Name"},
        ApplyRow{"artworkWithoutPicture", kArt, 0, 0, "", "", "", "", -1, kArt, "Artist", "Name"},
        ApplyRow{"yearIgnoresState", kArtist | kYear, kYear, 0, "", "New", "", "1990", 1, 0, "New",
                 "Name"},
        ApplyRow{"artworkUncheckedAlbumOpen", kAlbum | kArt, kArt, 0, "", "", "Al", "", 1, kArt,
                 "Artist", "Name"}),
    [](const ::testing::TestParamInfo<ApplyRow>& i) { return std::string(i.param.name); });

QString artistOnDisk(const QString& path)
{
    tagMMusicInfo disk;
    GetMusicInfo_tag(path.toUtf8().constData(), &disk);
    return disk.Artist;
}

TEST_F(EditsTest, BatchClearsBitsOnlyOfTracksPutInPlace)
{
    const QStringList order = artistless({"a.mp3", "b.mp3", "c.mp3"});
    ASSERT_EQ(order.size(), 3);

    ASSERT_EQ(MMOpenApplyBatch(mm), 0);
    for (int i = 0; i < 3; ++i)
        EXPECT_EQ(MMApplyMusicInfo(mm, i, 0), 1);
    // Staged: neither the files nor the problem bits have changed yet.
    for (int i = 0; i < 3; ++i) {
        EXPECT_EQ(artistOnDisk(order[i]), QString());
        EXPECT_TRUE(listed(i).absence & kArtist);
    }
    // The middle file cannot be replaced any more: a folder took its name.
    ASSERT_TRUE(QFile::remove(order[1]));
    ASSERT_TRUE(QDir().mkdir(order[1]));
    EXPECT_EQ(MMCommitApplyBatch(mm), 1);
    EXPECT_EQ(artistOnDisk(order[0]), QStringLiteral("Artist 0"));
    EXPECT_EQ(artistOnDisk(order[2]), QStringLiteral("Artist 2"));
    EXPECT_FALSE(listed(0).absence & kArtist);
    EXPECT_TRUE(listed(1).absence & kArtist);
    EXPECT_FALSE(listed(2).absence & kArtist);
    EXPECT_EQ(MMCommitApplyBatch(mm), 0);   // nothing is left staged
}

// A batch handed over is committed while the next one is staged; its tracks are settled by the
// next hand-over or commit, and only those whose file was put in place lose their bits.
TEST_F(EditsTest, HandedOverBatchSettlesAtTheNextHandOver)
{
    const QStringList order = artistless({"a.mp3", "b.mp3", "c.mp3", "d.mp3"});
    ASSERT_EQ(order.size(), 4);
    const auto open = [&](int i) { return (listed(i).absence & kArtist) != 0; };

    ASSERT_EQ(MMOpenApplyBatch(mm), 0);
    EXPECT_EQ(MMApplyMusicInfo(mm, 0, 0), 1);
    EXPECT_EQ(MMApplyMusicInfo(mm, 1, 0), 1);
    // The second file cannot be replaced any more: a folder took its name.
    ASSERT_TRUE(QFile::remove(order[1]));
    ASSERT_TRUE(QDir().mkdir(order[1]));
    EXPECT_EQ(MMHandOverApplyBatch(mm), 0);   // nothing was handed over before
    EXPECT_TRUE(open(0) && open(1));
    EXPECT_EQ(MMApplyMusicInfo(mm, 2, 0), 1);
    EXPECT_EQ(MMApplyMusicInfo(mm, 3, 0), 1);
    EXPECT_EQ(MMHandOverApplyBatch(mm), 1);   // the first batch, with its failed file
    EXPECT_FALSE(open(0));
    EXPECT_TRUE(open(1));
    EXPECT_TRUE(open(2) && open(3));          // handed over, not settled yet
    EXPECT_EQ(MMCommitApplyBatch(mm), 0);
    EXPECT_FALSE(open(2) || open(3));
    for (int i : {0, 2, 3})
        EXPECT_EQ(artistOnDisk(order[i]), QStringLiteral("Artist %1").arg(i));
}

TEST_F(EditsTest, UserValuesFollowTheBitOrder)
{
    void* track = loadOne({kFull.title, {}, {}, {}, 0}, false, kArtist | kAlbum);
    const char* albumOnly[] = {"First"};
    EXPECT_EQ(MMSetUserMusicInfo(mm, track, kAlbum, albumOnly), 0);
    const char* both[] = {"The Artist", "The Album"};
    EXPECT_EQ(MMSetUserMusicInfo(mm, track, kAlbum | kArtist, both), 0);
    const tagMMusicInfo* info = nullptr;
    ASSERT_EQ(MMGetMusicInfo(mm, track, &info, MM_INFO_CURRENT), 0);
    EXPECT_EQ(info->Artist, QStringLiteral("The Artist"));
    EXPECT_EQ(info->Album, QStringLiteral("The Album"));
    // A picture for a track that has its artwork is ignored.
    const char* withPicture[] = {"x", "/nonexistent/cover.jpg"};
    {
        std::lock_guard<std::recursive_mutex> lock(mm->TrackLock());
        object(track)->m_iAbsenceType &= ~kArt;
    }
    EXPECT_EQ(MMSetUserMusicInfo(mm, track, kName | kArt, withPicture), 0);
    EXPECT_EQ(MMGetDowndArtworkCount(mm, track), 0);
    EXPECT_EQ(MMSetUserMusicInfo(mm, track, 0, withPicture), -1);
}

TEST_F(EditsTest, AValueEqualToTheCurrentOneWritesNothing)
{
    void* track = loadOne({kFull.title, {}, kFull.album, kFull.genre, kFull.year}, false, kArtist);
    const tagMMusicInfo* info = nullptr;
    ASSERT_EQ(MMGetMusicInfo(mm, track, &info, MM_INFO_CURRENT), 0);
    const QByteArray pid = info->PersistentID.toUtf8();
    auto storedName = [&] {
        char* value = nullptr;
        EXPECT_EQ(SelectValueFromDB(pid.constData(), MM_RUN_FILES, "Name", &value), 0);
        const QByteArray text(value);
        std::free(value);
        return text;
    };
    ASSERT_EQ(UpdateValueToDB(pid.constData(), MM_RUN_FILES, "Name", "Marker", 0), 0);
    const char* same[] = {"Name"};
    EXPECT_EQ(MMSetUserMusicInfo(mm, track, kName, same), 0);
    EXPECT_EQ(storedName(), QByteArray("Marker"));
    const char* other[] = {"Other"};
    EXPECT_EQ(MMSetUserMusicInfo(mm, track, kName, other), 0);
    EXPECT_EQ(storedName(), QByteArray("Other"));
}

TEST_F(EditsTest, ArtworkIsExtractedUnderThePersistentId)
{
    void* track = loadOne({kFull.title, kFull.artist, {}, kFull.genre, kFull.year}, true, kAlbum);
    char path[1024];
    ASSERT_EQ(MMGetMusicArtwork(mm, track, path, sizeof path), 0);
    const tagMMusicInfo* info = nullptr;
    ASSERT_EQ(MMGetMusicInfo(mm, track, &info, MM_INFO_CURRENT), 0);
    EXPECT_EQ(QString::fromUtf8(path), imageDir() + QLatin1Char('/') + info->PersistentID + QStringLiteral("_0.jpg"));
    EXPECT_FALSE(QImage(QString::fromUtf8(path)).isNull());
    void* data = nullptr;
    int length = 0;
    EXPECT_EQ(MMGetiTunesArtwork(mm, track, &data, &length), 0);
    EXPECT_GT(length, 0);
    EXPECT_EQ(MMReleaseiTunesArtwork(mm, &data), 0);
    EXPECT_EQ(data, nullptr);
    EXPECT_EQ(MMGetDowndArtworkCount(mm, track), 1);
    char one[1024];
    EXPECT_EQ(MMGetDowndArtworkForItem(mm, track, 0, one, sizeof one), 0);
    EXPECT_STREQ(one, path);
    EXPECT_EQ(MMGetDowndArtworkForItem(mm, track, 1, one, sizeof one), -1);
    EXPECT_EQ(MMSetDowndArtworkForItem(mm, track, 0), 0);
    EXPECT_EQ(MMSetDowndArtworkForItem(mm, track, 5), -1);
}

TEST_F(EditsTest, MissingArtworkWithoutPictureGivesNoBytes)
{
    void* track = loadOne({kFull.title, kFull.artist, {}, kFull.genre, kFull.year}, false,
                          kAlbum | kArt);
    void* data = nullptr;
    int length = 0;
    EXPECT_EQ(MMGetiTunesArtwork(mm, track, &data, &length), -1);
    EXPECT_EQ(data, nullptr);
    char path[512];
    EXPECT_EQ(MMGetMusicArtwork(mm, track, path, sizeof path), -1);
}

TEST_F(EditsTest, StateOperations)
{
    void* track = loadOne({kFull.title, kFull.artist, {}, kFull.genre, kFull.year}, false, kAlbum);
    EXPECT_EQ(MMSetMusicState(mm, track, kAlbum), 0);
    EXPECT_EQ(MMGetMusicState(mm, track), kAlbum);
    EXPECT_EQ(MMChangeAllMusicState(mm, kMissing, 1), 0);   // only the database
    EXPECT_EQ(MMGetMusicState(mm, track), kAlbum);
    EXPECT_EQ(MMChangeAllMusicState(mm, kArtist | kArt, 1), 0);
    EXPECT_EQ(MMGetMusicState(mm, track), kAlbum | kArtist | kArt);
    EXPECT_EQ(MMChangeAllMusicState(mm, kAlbum, 0), 0);
    EXPECT_EQ(MMGetMusicState(mm, track), kArtist | kArt);
}

// A cleaning run of the player library: the track of a missing file leaves the player; no file
// moves and a second removal does nothing.
TEST_F(EditsTest, MissingFileTrackLeavesThePlayer)
{
    const QByteArray xml = writeLibraryDocument(home, 2, [](int) { return true; }).toUtf8();
    ASSERT_EQ(MMLoadMusicLibrary(mm, xml.constData(), dbPath().constData(), MM_RUN_ITUNES), 0);
    tagCtlCmdParam load{MM_CMD_LOAD, &ProgressLog::callback, &progress};
    ASSERT_EQ(MMLoadiTunesMusic(mm, &load), 0);
    ASSERT_TRUE(progress.waitForEnd(1));
    ASSERT_TRUE(analyse(kMissing | kArtist));
    ASSERT_TRUE(mm->WaitForThreads(60000));
    const Listed first = listed(0);
    EXPECT_EQ(first.absence, kMissing | kAnalysed);
    EXPECT_EQ(MMApplyiTunesMusicInfo(mm, first.track, kMissing, 0), 0);
    EXPECT_EQ(MMApplyiTunesMusicInfo(mm, first.track, kMissing, 0), 0);
    EXPECT_FALSE(QFileInfo::exists(datedTrash() + QStringLiteral("/100.mp3")));
    ASSERT_EQ(CreateAgent_kvt(xml.constData()), 0);
    EXPECT_EQ(GetTrackCount_kvt(), 1);
    DestroyAgent_kvt();
}

// A cleaning run of music files: removing the track of a missing file moves nothing, marks the
// track removed and returns 0; a second removal does nothing.
TEST_F(EditsTest, MissingFileTrackOfAFilesRunMovesNothing)
{
    file = makeTrack(QStringLiteral("two.mp3"), kFull, false);
    ASSERT_TRUE(loadFiles(MM_RUN_FILES, {file}));
    ASSERT_TRUE(QFile::remove(file));
    ASSERT_TRUE(analyse(kMissing | kArtist));
    ASSERT_TRUE(mm->WaitForThreads(60000));
    const Listed l = listed(0);
    EXPECT_EQ(l.absence, kMissing | kAnalysed);
    EXPECT_EQ(MMApplyiTunesMusicInfo(mm, l.track, kMissing, 0), 0);
    EXPECT_TRUE(object(l.track)->isApplyDelete());
    EXPECT_EQ(MMApplyiTunesMusicInfo(mm, l.track, kMissing, 0), 0);
    EXPECT_FALSE(QFileInfo::exists(datedTrash() + QStringLiteral("/two.mp3")));
}

// Folder duplicate runs hand in their own records; no library is loaded.
TEST_F(EditsTest, RecordHandleGoesToTheNextFreeTrashName)
{
    const QString song = makeTrack(QStringLiteral("song.mp3"), kFull, false);
    QDir().mkpath(datedTrash());
    for (const char* taken : {"song.mp3", "song1.mp3"})
        QFile(datedTrash() + QLatin1Char('/') + QLatin1String(taken)).open(QIODevice::WriteOnly);

    tagMMusicInfo record;
    record.PersistentID = QStringLiteral("1");
    record.Location = song;
    EXPECT_EQ(MMApplyiTunesMusicInfo(mm, &record, 0x4000, 0), 0);
    EXPECT_EQ(record.TrashPath, datedTrash() + QStringLiteral("/song12.mp3"));
    EXPECT_FALSE(QFileInfo::exists(song));
    EXPECT_TRUE(QFileInfo::exists(record.TrashPath));

    // Removal is tested before restore.
    EXPECT_EQ(MMApplyiTunesMusicInfo(mm, &record, 0x40000, 0), 0);
    EXPECT_TRUE(QFileInfo::exists(song));
    EXPECT_TRUE(record.TrashPath.isEmpty());

    EXPECT_EQ(MMApplyiTunesMusicInfo(mm, &record, 0x4000 | 0x40000, 0), 0);
    EXPECT_FALSE(QFileInfo::exists(song));
    const QString kept = record.TrashPath;
    QFile(song).open(QIODevice::WriteOnly);
    EXPECT_EQ(MMApplyiTunesMusicInfo(mm, &record, 0x40000, 0), MM_RESTORE_LOCATION_TAKEN);
    EXPECT_TRUE(QFileInfo::exists(kept));
    EXPECT_EQ(QFileInfo(song).size(), 0);

    // A trash path outside the trash folder is never moved anywhere.
    ASSERT_TRUE(QFile::remove(song));
    const QString outside = makeTrack(QStringLiteral("outside.mp3"), kFull, false);
    record.TrashPath = outside;
    EXPECT_EQ(MMApplyiTunesMusicInfo(mm, &record, 0x40000, 0), -3);
    EXPECT_TRUE(QFileInfo::exists(outside));
    EXPECT_FALSE(QFileInfo::exists(song));
}

// A removal that fails leaves the record naming no trash file: an undo after it moves nothing,
// least of all the earlier removed file that holds the wanted name.
TEST_F(EditsTest, UndoAfterAFailedRemovalMovesNoOtherFile)
{
    QDir().mkpath(datedTrash());
    {
        QFile earlier(datedTrash() + QStringLiteral("/song.mp3"));
        ASSERT_TRUE(earlier.open(QIODevice::WriteOnly));
        earlier.write("an earlier removal");
    }
    tagMMusicInfo record;
    record.PersistentID = QStringLiteral("1");
    record.Location = musicDir() + QStringLiteral("/song.mp3");   // gone before the removal
    EXPECT_NE(MMApplyiTunesMusicInfo(mm, &record, 0x4000, 0), 0);
    EXPECT_TRUE(record.TrashPath.isEmpty());
    EXPECT_NE(MMApplyiTunesMusicInfo(mm, &record, 0x40000, 0), 0);
    EXPECT_FALSE(QFileInfo::exists(record.Location));
    QFile earlier(datedTrash() + QStringLiteral("/song.mp3"));
    ASSERT_TRUE(earlier.open(QIODevice::ReadOnly));
    EXPECT_EQ(earlier.readAll(), QByteArray("an earlier removal"));
}

// The counter goes into the file name even when it has no extension: the bundle id's dots in
// the trash folder's path are never taken for the name's.
TEST_F(EditsTest, TakenTrashNameWithoutAnExtensionGetsACounter)
{
    QDir().mkpath(datedTrash());
    for (const char* name : {"noext", ".hidden"}) {
        SCOPED_TRACE(name);
        const QString song = musicDir() + QLatin1Char('/') + QLatin1String(name);
        QFile(song).open(QIODevice::WriteOnly);
        QFile(datedTrash() + QLatin1Char('/') + QLatin1String(name)).open(QIODevice::WriteOnly);
        tagMMusicInfo record;
        record.Location = song;
        EXPECT_EQ(MMApplyiTunesMusicInfo(mm, &record, 0x4000, 0), 0);
        EXPECT_EQ(record.TrashPath, datedTrash() + QLatin1Char('/') + QLatin1String(name) + QLatin1Char('1'));
        EXPECT_FALSE(QFileInfo::exists(song));
        EXPECT_TRUE(QFileInfo::exists(record.TrashPath));
    }
}

} // namespace
