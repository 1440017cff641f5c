// Duplicate detection by tags: which pairs match, which copy is proposed, the group id; and the
// player-library rule of duplicate runs over files, with the snapshot of the player library.
#include "EngineFixture.h"

#include "duplicateopt.h"

#include <QSet>
#include <QUrl>

#include <map>

using namespace melodrix::test;

namespace {

tagMMusicInfo track(const char* ms, const char* kbps)
{
    tagMMusicInfo t;
    t.TotalTime = QString::fromLatin1(ms);
    t.Bitrate = QString::fromLatin1(kbps);
    return t;
}

struct TieRow {
    const char* name;
    const char* currentMs;
    const char* currentKbps;
    const char* earlierMs;
    const char* earlierKbps;
    DuplicateProposal expected;
};

class TieBreak : public ::testing::TestWithParam<TieRow> {};

TEST_P(TieBreak, ProposesTheExpectedCopy)
{
    const TieRow& r = GetParam();
    EXPECT_EQ(ChooseByDurationAndBitrate(track(r.currentMs, r.currentKbps),
                                         track(r.earlierMs, r.earlierKbps)),
              r.expected);
    // Run mode 5 decides by the same tie-break.
    EXPECT_EQ(ChooseCopyToRemove(MM_RUN_ITUNES_DUPLICATE, false, false,
                                 track(r.currentMs, r.currentKbps),
                                 track(r.earlierMs, r.earlierKbps)),
              r.expected);
}

using P = DuplicateProposal;
INSTANTIATE_TEST_SUITE_P(
    Rows, TieBreak,
    ::testing::Values(
        // 149,999 ms apart: still the bit rate decides (the lower is proposed).
        TieRow{"apart149999_lowerBitrateEarlier", "300000", "320", "150001", "128", P::Earlier},
        TieRow{"apart149999_lowerBitrateCurrent", "150001", "128", "300000", "320", P::Current},
        // 150,000 ms apart: the shorter is proposed whatever the bit rates.
        TieRow{"apart150000_shorterCurrent", "150000", "320", "300000", "128", P::Current},
        TieRow{"apart150000_shorterEarlier", "300000", "128", "150000", "320", P::Earlier},
        // Close durations, equal bit rates: the shorter, and the current one when equal.
        TieRow{"equalBitrate_shorterEarlier", "200001", "256", "200000", "256", P::Earlier},
        TieRow{"allEqual", "200000", "256", "200000", "256", P::Current},
        // Text that is not a number counts as 0.
        TieRow{"notANumber", "x", "y", "100", "1", P::Current}),
    [](const ::testing::TestParamInfo<TieRow>& i) { return std::string(i.param.name); });

struct ModeFourRow {
    const char* name;
    tagMusicRunMode earlierMode;
    bool currentInPlayer, earlierInPlayer;
    DuplicateProposal expected;
};

class PlayerLibraryRule : public ::testing::TestWithParam<ModeFourRow> {};

// The tie-break alone would propose the current copy (it has the lower bit rate).
TEST_P(PlayerLibraryRule, KeepsThePlayerTrack)
{
    const ModeFourRow& r = GetParam();
    EXPECT_EQ(ChooseCopyToRemove(r.earlierMode, r.currentInPlayer, r.earlierInPlayer,
                                 track("200000", "128"), track("200000", "320")),
              r.expected);
}

INSTANTIATE_TEST_SUITE_P(
    Rows, PlayerLibraryRule,
    ::testing::Values(
        ModeFourRow{"currentInPlayer", MM_RUN_FILE_DUPLICATE, true, false, P::Earlier},
        ModeFourRow{"earlierInPlayer", MM_RUN_FILE_DUPLICATE, false, true, P::Current},
        ModeFourRow{"bothInPlayer_tieBreak", MM_RUN_FILE_DUPLICATE, true, true, P::Current},
        ModeFourRow{"neither_tieBreak", MM_RUN_FILE_DUPLICATE, false, false, P::Current},
        ModeFourRow{"mode5_ignoresPlayer", MM_RUN_ITUNES_DUPLICATE, true, false, P::Current},
        ModeFourRow{"mode1_alwaysCurrent", MM_RUN_ITUNES, true, false, P::Current},
        ModeFourRow{"mode2_alwaysCurrent", MM_RUN_FILES, true, false, P::Current}),
    [](const ::testing::TestParamInfo<ModeFourRow>& i) { return std::string(i.param.name); });

struct MatchRow {
    const char* name;
    int options;
    const char* currentName;
    const char* earlierName;
    const char* currentLocation;
    const char* earlierLocation;
    bool expected;
};

class TagMatch : public ::testing::TestWithParam<MatchRow> {};

TEST_P(TagMatch, Matches)
{
    const MatchRow& r = GetParam();
    tagMMusicInfo c;
    tagMMusicInfo e;
    c.Name = QString::fromLatin1(r.currentName);
    e.Name = QString::fromLatin1(r.earlierName);
    c.Artist = e.Artist = QStringLiteral("Band");
    c.Size = QStringLiteral("100");
    e.Size = QStringLiteral("200");
    c.Location = QString::fromLatin1(r.currentLocation);
    e.Location = QString::fromLatin1(r.earlierLocation);
    EXPECT_EQ(DuplicateByTagsOrLocation(c, e, r.options), r.expected);
}

INSTANTIATE_TEST_SUITE_P(
    Rows, TagMatch,
    ::testing::Values(
        MatchRow{"nameAndArtist", 0x1000000 | 0x400, "Song", "Song", "/a", "/b", true},
        MatchRow{"caseSensitive", 0x1000000, "Song", "song", "/a", "/b", false},
        MatchRow{"sizeDiffers", 0x1000000 | 0x10000000, "Song", "Song", "/a", "/b", false},
        MatchRow{"emptyNeverMatches", 0x1000000, "", "", "/a", "/b", false},
        // A key with no tag selected matches only the same file.
        MatchRow{"noTagSelected_otherFile", 0x20, "Song", "Song", "/a", "/b", false},
        MatchRow{"noTagSelected_sameFile", 0x20, "x", "y", "/a", "/a", true},
        MatchRow{"sameFileAlways", 0x1000000, "x", "y", "/a", "/a", true},
        MatchRow{"emptyLocation", 0x1000000, "x", "y", "", "", false}),
    [](const ::testing::TestParamInfo<MatchRow>& i) { return std::string(i.param.name); });

TEST(DuplicateGroupId, PersistentIdReadAsHex)
{
    EXPECT_EQ(PersistentIDToGroupID(QStringLiteral("00000000000000FF")), 255);
    EXPECT_EQ(PersistentIDToGroupID(QStringLiteral("FFFFFFFFFFFFFFFF")), -1LL);
    EXPECT_EQ(PersistentIDToGroupID(QStringLiteral("not hex")), 0);
    EXPECT_EQ(PersistentIDToGroupID(QString()), 0);
}

TEST(DuplicateLevel, FromTheOptionBits)
{
    EXPECT_EQ(FingerprintLevel(0x10), 1);
    EXPECT_EQ(FingerprintLevel(0x10 | 0x40), 1);
    EXPECT_EQ(FingerprintLevel(0x40), 3);
    EXPECT_EQ(FingerprintLevel(0x60), 2);
    EXPECT_EQ(FingerprintLevel(0), 2);
}

// The group id comes from the earlier track's persistent ID read as hex, else from the current
// track's; the search runs straight on the manager's list (no library needed).
struct GroupRow {
    const char* name;
    const char* earlierId;
    const char* currentId;
    long long expected;
};

class GroupId : public EngineTest, public ::testing::WithParamInterface<GroupRow> {};

TEST_P(GroupId, FromTheFirstMemberElseTheCurrentTrack)
{
    const GroupRow& r = GetParam();
    tagMMusicInfo earlier;
    earlier.PersistentID = QString::fromLatin1(r.earlierId);
    earlier.Name = QStringLiteral("Song");
    earlier.Location = QStringLiteral("/m/1.mp3");
    tagMMusicInfo current = earlier;
    current.PersistentID = QString::fromLatin1(r.currentId);
    current.Location = QStringLiteral("/m/2.mp3");
    std::lock_guard<std::recursive_mutex> lock(mm->TrackLock());
    CMusicObj* e = mm->AddMusic(CreateMuisicObj(&earlier, earlier));
    e->m_eRunMode = MM_RUN_ITUNES_DUPLICATE;
    long long group = 0;
    bool markCurrent = false;
    ASSERT_EQ(mm->RepeatMusicList_kvt(&current, 0, 0x1000000, &group, markCurrent), 1);
    EXPECT_EQ(group, r.expected);
    EXPECT_EQ(e->m_llRepeatID, r.expected);
    EXPECT_EQ(e->m_iAbsenceType, 0x104000);
    EXPECT_TRUE(markCurrent);   // all equal: the current track is proposed
    EXPECT_EQ(mm->RepeatMusicList_kvt(&current, -1, 0x1000000, &group, markCurrent), 0);
    EXPECT_EQ(mm->RepeatMusicList_kvt(&current, 1, 0x1000000, &group, markCurrent), 0);
}

INSTANTIATE_TEST_SUITE_P(
    Rows, GroupId,
    ::testing::Values(GroupRow{"earlierHex", "00000000000000B1", "00000000000000B2", 0xB1},
                      GroupRow{"earlierNotHex", "zz", "00000000000000B2", 0xB2},
                      GroupRow{"neitherHex", "zz", "yy", 0}),
    [](const ::testing::TestParamInfo<GroupRow>& i) { return std::string(i.param.name); });

// A duplicate run over files: the first track, unlike the others, stays out of any group; a group
// grows by tracks that match a kept member and keeps the id of its first member.
TEST_F(EngineTest, GroupGrowsThroughItsKeptMember)
{
    const Tags same{QStringLiteral("Song"), QStringLiteral("Band"), {}, {}, 0};
    const QString other = makeTrack(QStringLiteral("other.mp3"),
                                    {QStringLiteral("Other"), QStringLiteral("Band"), {}, {}, 0}, false);
    const QString d1 = makeTrack(QStringLiteral("d1.mp3"), same, false, 96);
    const QString d2 = makeTrack(QStringLiteral("d2.mp3"), same, false, 192);
    const QString d3 = makeTrack(QStringLiteral("d3.mp3"), same, false, 192);
    ASSERT_TRUE(loadFiles(MM_RUN_FILE_DUPLICATE, {other, d1, d2, d3}));
    ASSERT_TRUE(analyse(0x1000000 | 0x400));
    const Listed o = listed(0), first = listed(1), kept = listed(2), last = listed(3);
    EXPECT_EQ(o.absence, 0x100000);
    EXPECT_EQ(o.group, 0);
    const tagMMusicInfo* info = nullptr;
    ASSERT_EQ(MMGetMusicInfo(mm, first.track, &info, MM_INFO_CURRENT), 0);
    const long long id = static_cast<long long>(info->PersistentID.toULongLong(nullptr, 16));
    for (const Listed& l : {first, kept, last}) {
        EXPECT_EQ(l.group, id);
        EXPECT_EQ(l.absence, 0x104000);
    }
    EXPECT_EQ(first.state, 0x4000);   // lower bit rate than d2
    EXPECT_EQ(kept.state, 0);
    EXPECT_EQ(last.state, 0x4000);    // equal to d2: the later copy
}

// A duplicate run over files with a player library: the copy that is a player track is kept,
// even though the tie-break would have proposed it; the snapshot has its own database file.
class SnapshotTest : public EngineTest {};

TEST_F(SnapshotTest, PlayerTrackIsKeptAndRemovedFromThePlayerOnlyWhenRemoved)
{
    const Tags same{QStringLiteral("Song"), QStringLiteral("Band"), {}, {}, 0};
    const QString d1 = makeTrack(QStringLiteral("d1.mp3"), same, false, 192);
    const QString d2 = makeTrack(QStringLiteral("d2.mp3"), same, false, 96);   // lower bit rate

    // The player library holds d2.
    const QString library = home.path(QStringLiteral("Music/iTunes/iTunes Music Library.xml"));
    QDir().mkpath(QFileInfo(library).absolutePath());
    QByteArray xml =
        "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n<plist version=\"1.0\">\n<dict>\n"
        "<key>Major Version</key><integer>1</integer>\n"
        "<key>Library Persistent ID</key><string>1234567890ABCDEF</string>\n"
        "<key>Tracks</key>\n<dict>\n<key>7</key>\n<dict>\n"
        "<key>Track ID</key><integer>7</integer>\n<key>Name</key><string>Song</string>\n"
        "<key>Persistent ID</key><string>00000000000000A7</string>\n"
        "<key>Location</key><string>"
        + QUrl::fromLocalFile(d2).toEncoded()
        + "</string>\n</dict>\n</dict>\n<key>Playlists</key>\n<array>\n<dict>\n"
          "<key>Name</key><string>Music</string>\n"
          "<key>Playlist Persistent ID</key><string>00000000000000FF</string>\n"
          "<key>Distinguished Kind</key><integer>4</integer>\n<key>All Items</key><true/>\n"
          "<key>Playlist Items</key>\n<array>\n<dict><key>Track ID</key><integer>7</integer></dict>\n"
          "</array>\n</dict>\n</array>\n</dict>\n</plist>\n";
    {
        QFile f(library);
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write(xml);
    }

    const QByteArray lib8 = library.toUtf8();
    ASSERT_EQ(MMLoadMusicLibrary(mm, lib8.constData(), dbPath().constData(), MM_RUN_FILE_DUPLICATE), 0);
    EXPECT_TRUE(QFileInfo::exists(logDir() + QStringLiteral("/MusicLibraryz.db")));
    const QByteArray p1 = d1.toUtf8();
    const QByteArray p2 = d2.toUtf8();
    const char* paths[] = {p1.constData(), p2.constData()};
    ASSERT_EQ(MMLoadExMusicFiles(mm, 2, paths), 0);
    tagCtlCmdParam load{MM_CMD_LOAD, &ProgressLog::callback, &progress};
    ASSERT_EQ(MMLoadiTunesMusic(mm, &load), 0);
    ASSERT_TRUE(progress.waitForEnd(1));
    ASSERT_TRUE(analyse(0x1000000 | 0x400));

    const Listed first = listed(0);
    const Listed second = listed(1);
    EXPECT_EQ(first.state, 0x4000);   // d1 is not a player track: proposed
    EXPECT_EQ(second.state, 0);       // d2 is, and is kept

    // Removing d2 all the same also takes it out of the player, after the file moved.
    EXPECT_EQ(MMApplyiTunesMusicInfo(mm, second.track, 0x4000, 0), 0);
    EXPECT_TRUE(QFileInfo::exists(datedTrash() + QStringLiteral("/d2.mp3")));
    ASSERT_EQ(CreateAgent_kvt(lib8.constData()), 0);
    EXPECT_EQ(GetTrackCount_kvt(), 0);
    DestroyAgent_kvt();
}

// The persistent IDs of the player library's tracks, read afresh from its document.
QSet<QByteArray> playerTracks(const QByteArray& library)
{
    QSet<QByteArray> ids;
    if (CreateAgent_kvt(library.constData()) != 0)
        return ids;
    for (int i = 0, n = GetTrackCount_kvt(); i < n; ++i) {
        const char* id = nullptr;
        if (FindAttributeValue_kvt(&id, "PersistentID", i) == 0 && id)
            ids.insert(QByteArray(id));
    }
    DestroyAgent_kvt();
    return ids;
}

// Removal in a run over files with a snapshot of many player tracks: a removed file leaves the
// player only when a track of the run's list has exactly its location (the name's case counts),
// and then only the first player track of that location goes.
TEST_F(SnapshotTest, RemovalTakesOutThePlayerTrackOfAListedFileOnly)
{
    const auto tags = [](const char* name) { return Tags{QString::fromLatin1(name), QStringLiteral("Band"), {}, {}, 0}; };
    const QString a = makeTrack(QStringLiteral("a.mp3"), tags("A"), false);
    const QString b = makeTrack(QStringLiteral("b.mp3"), tags("B"), false);
    const QString d = makeTrack(QStringLiteral("d.mp3"), tags("D"), false);
    const QString e = makeTrack(QStringLiteral("e.mp3"), tags("E"), false);
    // Files that are no track of the run: removed as records, as a run over folders hands them.
    const QString c = makeTrack(QStringLiteral("c.mp3"), tags("C"), false);
    const QString upperE = makeTrack(QStringLiteral("E.mp3"), tags("E"), false);

    constexpr int kOthers = 500;
    const QString library = writeLibraryDocument(home, kOthers, [](int) { return true; },
                                                 {{"00000000000000A1", a},
                                                  {"00000000000000B1", b},
                                                  {"00000000000000B2", b},
                                                  {"00000000000000C1", c},
                                                  {"00000000000000E1", upperE}});
    ASSERT_FALSE(library.isEmpty());
    const QByteArray lib8 = library.toUtf8();
    // b is listed twice: two tracks of one location.
    ASSERT_TRUE(loadFiles(MM_RUN_FILE_DUPLICATE, {a, b, d, e, b}, lib8));
    int count = 0;
    tagMusicRunMode mode{};
    ASSERT_GE(MMGetMusicCountAMode(mm, &count, &mode), 0);
    ASSERT_EQ(count, 5);
    const QSet<QByteArray> before = playerTracks(lib8);
    ASSERT_EQ(before.size(), kOthers + 5);

    tagMMusicInfo recordC, recordUpperE;
    recordC.Location = c;
    recordUpperE.Location = upperE;
    struct Row {
        const char* name;
        void* handle;
        int rc;
        QSet<QByteArray> leaves;   // the player tracks that this removal takes out
    };
    const Row rows[] = {
        {"listedAndInThePlayer", listed(0).track, 0, {"00000000000000A1"}},
        {"twoPlayerTracksOfOneLocation", listed(1).track, 0, {"00000000000000B1"}},
        {"secondTrackOfTheMovedFile", listed(4).track, -1, {}},
        {"absentFromTheSnapshot", listed(2).track, 0, {}},
        {"notATrackOfTheRun", &recordC, 0, {}},
        {"caseDiffersFromATrack", &recordUpperE, 0, {}},
    };
    QSet<QByteArray> expected = before;
    for (const Row& r : rows) {
        SCOPED_TRACE(r.name);
        EXPECT_EQ(MMApplyiTunesMusicInfo(mm, r.handle, 0x4000, 0), r.rc);
        expected.subtract(r.leaves);
        EXPECT_EQ(playerTracks(lib8), expected);
    }
    EXPECT_TRUE(QFileInfo::exists(datedTrash() + QStringLiteral("/c.mp3")));
    EXPECT_TRUE(QFileInfo::exists(datedTrash() + QStringLiteral("/E.mp3")));
    EXPECT_TRUE(QFileInfo::exists(e));
}

// A player-library duplicate run (run mode 5) does not trust the library's lengths: a copy that
// decodes short or not at all ranks after every whole copy, is never the one kept, and is marked
// (0x8000) for the list; a group of damaged copies only still keeps one.
class DamagedLibraryCopies : public EngineTest {
protected:
    // Makes the files and a player library document listing them, in order, all on one album.
    void makeLibrary(const std::vector<SongCopy>& rows)
    {
        QByteArray tracks;
        QByteArray items;
        for (size_t i = 0; i < rows.size(); ++i) {
            const SongCopy& row = rows[i];
            const QString path = musicDir() + QLatin1Char('/') + QString::fromLatin1(row.file);
            ASSERT_TRUE(makeSongCopy(path, row));
            paths.push_back(path);
            const QByteArray id = QByteArray::number(int(i) + 10);
            tracks += "<key>" + id + "</key>\n<dict>\n<key>Track ID</key><integer>" + id
                + "</integer>\n<key>Name</key><string>" + row.file
                + "</string>\n<key>Album</key><string>Record</string>\n"
                  "<key>Total Time</key><integer>" + QByteArray::number(row.headerMs)
                + "</integer>\n<key>Bit Rate</key><integer>" + QByteArray::number(row.headerKbps)
                + "</integer>\n<key>Persistent ID</key><string>00000000000000B" + QByteArray::number(int(i))
                + "</string>\n<key>Location</key><string>" + QUrl::fromLocalFile(path).toEncoded()
                + "</string>\n</dict>\n";
            items += "<dict><key>Track ID</key><integer>" + id + "</integer></dict>\n";
        }
        const QString library = home.path(QStringLiteral("Music/iTunes/iTunes Music Library.xml"));
        QDir().mkpath(QFileInfo(library).absolutePath());
        const QByteArray xml =
            "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n<plist version=\"1.0\">\n<dict>\n"
            "<key>Major Version</key><integer>1</integer>\n"
            "<key>Library Persistent ID</key><string>1234567890ABCDEF</string>\n"
            "<key>Tracks</key>\n<dict>\n" + tracks + "</dict>\n<key>Playlists</key>\n<array>\n<dict>\n"
            "<key>Name</key><string>Music</string>\n"
            "<key>Playlist Persistent ID</key><string>00000000000000FF</string>\n"
            "<key>Distinguished Kind</key><integer>4</integer>\n<key>All Items</key><true/>\n"
            "<key>Playlist Items</key>\n<array>\n" + items
            + "</array>\n</dict>\n</array>\n</dict>\n</plist>\n";
        QFile f(library);
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        ASSERT_EQ(f.write(xml), xml.size());
        lib8 = library.toUtf8();
    }
    // Loads the library as a duplicate run and analyses it; the tracks by file name.
    std::map<QString, Listed> run(int options)
    {
        std::map<QString, Listed> out;
        EXPECT_EQ(MMLoadMusicLibrary(mm, lib8.constData(), dbPath().constData(), MM_RUN_ITUNES_DUPLICATE), 0);
        tagCtlCmdParam load{MM_CMD_LOAD, &ProgressLog::callback, &progress};
        EXPECT_EQ(MMLoadiTunesMusic(mm, &load), 0);
        EXPECT_TRUE(progress.waitForEnd(1));
        EXPECT_TRUE(analyse(options));
        int count = 0;
        MMGetMusicCountAMode(mm, &count, nullptr);
        for (int i = 0; i < count; ++i) {
            const Listed l = listed(i);
            out[QFileInfo(location(l.track)).fileName()] = l;
        }
        return out;
    }
    // The copies kept (not proposed) and the copies marked damaged, by file name.
    static std::pair<std::string, std::string> keptAndMarked(const std::map<QString, Listed>& tracks)
    {
        QStringList kept, marked;
        for (const auto& [name, l] : tracks) {
            if ((l.absence & 0x4000) && !(l.state & 0x4000))
                kept << name;
            if (l.absence & 0x8000)
                marked << name;
        }
        return {kept.join(QLatin1Char(' ')).toStdString(), marked.join(QLatin1Char(' ')).toStdString()};
    }

    std::vector<QString> paths;
    QByteArray lib8;
};

TEST_F(DamagedLibraryCopies, RankAfterEveryWholeCopyByTags)
{
    makeLibrary({{"a_truncated.mp3", 20, 320, 0.3, 20000, 320},
                 {"b_undecodable.mp3", 0, 0, 1.0, 20000, 256},
                 {"c_excerpt.mp3", 4, 128, 1.0, 4000, 128},
                 {"d_whole_low.mp3", 20, 96, 1.0, 20000, 96},
                 {"e_whole_high.mp3", 20, 192, 1.0, 20000, 192}});
    const auto tracks = run(0x800);
    ASSERT_EQ(tracks.size(), 5u);
    long long group = 0;
    for (const auto& [name, l] : tracks) {
        EXPECT_EQ(l.absence & 0x4000, 0x4000) << name.toStdString();
        group = group ? group : l.group;
        EXPECT_EQ(l.group, group) << name.toStdString();
    }
    const auto [kept, marked] = keptAndMarked(tracks);
    // The whole copy of the highest bit rate; the header's 320 kb/s of the truncated one counts
    // for nothing.
    EXPECT_EQ(kept, "e_whole_high.mp3");
    EXPECT_EQ(marked, "a_truncated.mp3 b_undecodable.mp3");
}

TEST_F(DamagedLibraryCopies, AGroupOfDamagedCopiesOnlyStillKeepsOne)
{
    makeLibrary({{"a_truncated.mp3", 20, 320, 0.3, 20000, 320},
                 {"b_undecodable.mp3", 0, 0, 1.0, 20000, 256}});
    const auto tracks = run(0x800);
    const auto [kept, marked] = keptAndMarked(tracks);
    EXPECT_EQ(kept, "a_truncated.mp3");
    EXPECT_EQ(marked, "a_truncated.mp3 b_undecodable.mp3");
}

// By fingerprint the length comes from the fingerprint's own decode: the truncated copy, whose
// header claims the whole song at the highest bit rate, is proposed and marked.
TEST_F(DamagedLibraryCopies, RankAfterEveryWholeCopyByFingerprint)
{
    makeLibrary({{"a_truncated.mp3", 30, 320, 0.5, 30000, 320},
                 {"b_whole_low.mp3", 30, 96, 1.0, 30000, 96},
                 {"c_whole_high.mp3", 30, 192, 1.0, 30000, 192}});
    const auto tracks = run(0x20000 | 0x20);
    ASSERT_EQ(tracks.size(), 3u);
    for (const auto& [name, l] : tracks)
        EXPECT_EQ(l.absence & 0x4000, 0x4000) << name.toStdString();
    const auto [kept, marked] = keptAndMarked(tracks);
    EXPECT_EQ(kept, "c_whole_high.mp3");
    EXPECT_EQ(marked, "a_truncated.mp3");
}

TEST(SnapshotPath, NeverTheWorkingDatabase)
{
    EXPECT_EQ(CMusicManage::SnapshotDBPath(QStringLiteral("/x/MusicLibrary.db")),
              QStringLiteral("/x/MusicLibraryz.db"));
    EXPECT_EQ(CMusicManage::SnapshotDBPath(QStringLiteral("/x/run.db")), QStringLiteral("/x/runz.db"));
    EXPECT_EQ(CMusicManage::SnapshotDBPath(QStringLiteral("/x.d/work")), QStringLiteral("/x.d/workz"));
}

} // namespace
