// One whole run through the engine's plain function interface: load chosen files, analyse,
// take the user's values and a picture, apply them into the files, then a duplicate run that
// removes a copy into the dated trash and brings it back.
#include "EngineFixture.h"

using namespace melodrix::test;

namespace {

constexpr int kAnalysed = 0x100000;

struct OnDisk {
    tagMMusicInfo info;
    int hasArt = -1;
};
OnDisk readBack(const QString& path)
{
    OnDisk d;
    GetMusicInfo_tag(path.toUtf8().constData(), &d.info);
    d.hasArt = HasMusicArtwork_tag(path.toUtf8().constData());
    return d;
}

} // namespace

TEST_F(EngineTest, WholeRunThroughTheInterface)
{
    // a is complete; b misses artist, album, artwork, year and genre; c misses its album.
    const QString a = makeTrack(QStringLiteral("a.mp3"),
                                {QStringLiteral("A"), QStringLiteral("Artist"), QStringLiteral("Album"),
                                 QStringLiteral("Pop"), 2001},
                                true);
    const QString b = makeTrack(QStringLiteral("b.mp3"), {QStringLiteral("B"), {}, {}, {}, 0}, false);
    const QString c = makeTrack(QStringLiteral("c.mp3"),
                                {QStringLiteral("C"), QStringLiteral("Artist"), {},
                                 QStringLiteral("Pop"), 2002},
                                true);

    // --- Load: one record per file, then the closing record.
    ASSERT_TRUE(loadFiles(MM_RUN_FILES, {a, b, c}));
    const auto load = progress.of(1);
    ASSERT_EQ(load.size(), 4u);
    const int loadProgress[] = {3333, 6666, 9999};
    for (int k = 0; k < 3; ++k) {
        EXPECT_EQ(load[k].state, 1);
        EXPECT_EQ(load[k].progress, loadProgress[k]);
        EXPECT_NE(load[k].music, nullptr);
    }
    EXPECT_EQ(load[1].path, b.toUtf8());
    EXPECT_EQ(load[3].state, 0);
    EXPECT_EQ(load[3].progress, 10000);
    EXPECT_EQ(load[3].music, nullptr);
    EXPECT_FALSE(load[3].hasPath);
    void* trackB = load[1].music;
    void* trackC = load[2].music;

    // --- Analyse: a is complete and leaves the list, so b and c report 5000 and 9999.
    const int options = 0x1000000 | 0x400 | 0x800 | 0x8000000 | 0x10000;
    ASSERT_TRUE(analyse(options));
    const auto analysis = progress.of(2);
    ASSERT_EQ(analysis.size(), 3u);
    EXPECT_EQ(analysis[0].music, trackB);
    EXPECT_EQ(analysis[0].progress, 5000);
    EXPECT_EQ(analysis[0].path, b.toUtf8());
    EXPECT_EQ(analysis[1].music, trackC);
    EXPECT_EQ(analysis[1].progress, 9999);
    EXPECT_EQ(analysis[2].state, 1);
    EXPECT_EQ(analysis[2].total, 10000);
    EXPECT_EQ(analysis[2].progress, 10000);
    EXPECT_EQ(analysis[2].music, nullptr);

    int count = 0;
    tagMusicRunMode mode = MM_RUN_NONE;
    EXPECT_EQ(MMGetMusicCountAMode(mm, &count, &mode), 2);
    EXPECT_EQ(count, 3);   // the size at the analysis start
    EXPECT_EQ(mode, MM_RUN_FILES);
    const Listed lb = listed(0);
    ASSERT_EQ(lb.track, trackB);
    EXPECT_EQ(lb.absence, 0x400 | 0x800 | 0x8000000 | 0x4000000 | 0x2000000 | kAnalysed);
    EXPECT_EQ(listed(1).absence, 0x800 | kAnalysed);

    // --- The user's values and a picture.
    const QString picture = home.path(QStringLiteral("cover.jpg"));
    {
        QFile f(picture);
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write(jpegBytes(Qt::blue));
    }
    const QByteArray pic8 = picture.toUtf8();
    const char* values[] = {"New Artist", "New Album", "1999", "Rock", pic8.constData()};
    EXPECT_EQ(MMSetUserMusicInfo(mm, trackB, 0x400 | 0x800 | 0x4000000 | 0x2000000 | 0x8000000,
                                 values),
              0);
    const tagMMusicInfo* cur = nullptr;
    ASSERT_EQ(MMGetMusicInfo(mm, trackB, &cur, MM_INFO_CURRENT), 0);
    EXPECT_EQ(cur->Artist, QStringLiteral("New Artist"));
    EXPECT_EQ(cur->Album, QStringLiteral("New Album"));
    const tagMMusicInfo* loaded = nullptr;
    ASSERT_EQ(MMGetMusicInfo(mm, trackB, &loaded, MM_INFO_LOADTIME), 0);
    EXPECT_TRUE(loaded->Artist.isEmpty());
    EXPECT_EQ(MMGetGNArtworkState(mm, trackB), 2);
    char buffer[512];
    ASSERT_EQ(MMGetMusicArtwork(mm, trackB, buffer, sizeof buffer), 0);
    EXPECT_EQ(QString::fromUtf8(buffer), picture);
    char tiny[4];
    EXPECT_EQ(MMGetMusicArtwork(mm, trackB, tiny, sizeof tiny), -1);   // never overflows

    // --- Apply: b is written into its file; c has nothing to write.
    EXPECT_EQ(MMDBTransaction(mm, 0), 0);
    EXPECT_EQ(MMApplyMusicInfo(mm, 0, 0), 1);
    EXPECT_EQ(MMApplyMusicInfo(mm, 1, 0), -1);
    EXPECT_EQ(MMApplyMusicInfo(mm, 2, 0), -1);
    EXPECT_EQ(MMDBTransaction(mm, 1), 0);
    const OnDisk disk = readBack(b);
    EXPECT_EQ(disk.info.Artist, QStringLiteral("New Artist"));
    EXPECT_EQ(disk.info.Album, QStringLiteral("New Album"));
    EXPECT_EQ(disk.info.Year, QStringLiteral("1999"));
    EXPECT_EQ(disk.info.Genre, QStringLiteral("Rock"));
    EXPECT_EQ(disk.hasArt, 1);
    EXPECT_EQ(listed(0).absence, kAnalysed);   // every written value cleared its bit

    // --- A duplicate run over two copies: the earlier one has the lower bit rate, so it is
    // the one proposed; the handles of the cleaning run are gone.
    const Tags same{QStringLiteral("Song"), QStringLiteral("Band"), QStringLiteral("Record"), {}, 0};
    const QString d1 = makeTrack(QStringLiteral("d1.mp3"), same, false, 96);
    const QString d2 = makeTrack(QStringLiteral("d2.mp3"), same, false, 192);
    progress.clear();
    ASSERT_TRUE(loadFiles(MM_RUN_FILE_DUPLICATE, {d1, d2}));
    EXPECT_EQ(MMGetMusicState(mm, trackB), -1);
    ASSERT_TRUE(analyse(0x1000000 | 0x400 | 0x800));
    const auto dup = progress.of(2);
    ASSERT_EQ(dup.size(), 3u);
    EXPECT_EQ(dup[0].progress, 5000);
    EXPECT_EQ(dup[1].progress, 9999);
    const Listed first = listed(0);
    const Listed second = listed(1);
    EXPECT_EQ(first.absence, 0x4000 | kAnalysed);
    EXPECT_EQ(first.state, 0x4000);
    EXPECT_EQ(second.absence, 0x4000 | kAnalysed);
    EXPECT_EQ(second.state, 0);
    EXPECT_EQ(first.group, 0x65535);   // the first member's persistent ID read as hex
    EXPECT_EQ(second.group, first.group);
    EXPECT_EQ(MMGetMusicRepeatID(mm, second.track), first.group);

    // --- Remove the proposed copy into the dated trash, then bring it back.
    const QString trashed = datedTrash() + QStringLiteral("/d1.mp3");
    EXPECT_EQ(MMApplyiTunesMusicInfo(mm, first.track, 0x4000, 0), 0);
    EXPECT_FALSE(QFileInfo::exists(d1));
    EXPECT_TRUE(QFileInfo::exists(trashed));
    EXPECT_EQ(MMApplyiTunesMusicInfo(mm, first.track, 0x4000, 0), 0);   // already removed
    EXPECT_TRUE(QFileInfo::exists(trashed));
    EXPECT_EQ(MMApplyiTunesMusicInfo(mm, first.track, 0x40000, 0), 0);
    EXPECT_TRUE(QFileInfo::exists(d1));
    EXPECT_FALSE(QFileInfo::exists(trashed));

    // A file that took the place meanwhile is never overwritten: the restore fails distinctly.
    EXPECT_EQ(MMApplyiTunesMusicInfo(mm, first.track, 0x4000, 0), 0);
    ASSERT_TRUE(QFile::copy(d2, d1));
    EXPECT_EQ(MMApplyiTunesMusicInfo(mm, first.track, 0x40000, 0), MM_RESTORE_LOCATION_TAKEN);
    EXPECT_TRUE(QFileInfo::exists(trashed));
    EXPECT_EQ(readBack(d1).info.Bitrate, readBack(d2).info.Bitrate);
}
