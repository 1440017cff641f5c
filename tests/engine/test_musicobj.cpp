// The track object: what construction takes over, and the picture candidates.
#include "musicobj.h"

#include <gtest/gtest.h>

#include <memory>

namespace {

// Gives each field its own non-empty value, so that a dropped or swapped field shows in the
// comparisons. TrackID and TrashPath are filled too: only then does finding them empty in the
// object prove that construction leaves them out.
tagMMusicInfo fullRecord()
{
    tagMMusicInfo r;
    r.PersistentID = QStringLiteral("ABCDEF0123456789");
    r.TrackID = QStringLiteral("42");
    r.Name = QStringLiteral("Name");
    r.TotalTime = QStringLiteral("183000");
    r.Artist = QStringLiteral("Artist");
    r.Album = QStringLiteral("Album");
    r.Size = QStringLiteral("123456");
    r.Location = QStringLiteral("/music/a.mp3");
    r.TrashPath = QStringLiteral("/trash/a.mp3");
    r.Genre = QStringLiteral("Genre");
    r.Year = QStringLiteral("1999");
    r.Bitrate = QStringLiteral("320");
    r.Purchased = QStringLiteral("1");
    return r;
}

TEST(MusicObj, ConstructionTakesElevenFieldsAndTheWholeLoadRecord)
{
    const tagMMusicInfo cur = fullRecord();
    // Only two fields are set, both unlike the current ones. The load record must come back with
    // these two and an empty Artist, which shows that its gaps are not filled from the current
    // record.
    tagMMusicInfo old;
    old.Name = QStringLiteral("Old name");
    old.Year = QStringLiteral("1970");
    // The caller owns the object that CreateMuisicObj returns, so the unique_ptr deletes it, also
    // when an ASSERT ends the test early.
    std::unique_ptr<CMusicObj> obj(CreateMuisicObj(&cur, old));

    const tagMMusicInfo* m = nullptr;
    ASSERT_EQ(obj->GetMusicInfo(&m), 0);
    EXPECT_EQ(m->PersistentID, cur.PersistentID);
    EXPECT_EQ(m->Name, cur.Name);
    EXPECT_EQ(m->TotalTime, cur.TotalTime);
    EXPECT_EQ(m->Artist, cur.Artist);
    EXPECT_EQ(m->Album, cur.Album);
    EXPECT_EQ(m->Size, cur.Size);
    EXPECT_EQ(m->Location, cur.Location);
    EXPECT_EQ(m->Genre, cur.Genre);
    EXPECT_EQ(m->Year, cur.Year);
    EXPECT_EQ(m->Bitrate, cur.Bitrate);
    EXPECT_EQ(m->Purchased, cur.Purchased);
    // These two are filled in the source record, yet construction does not take them over.
    EXPECT_TRUE(m->TrackID.isEmpty());
    EXPECT_TRUE(m->TrashPath.isEmpty());

    const tagMMusicInfo* l = nullptr;
    ASSERT_EQ(obj->GetiTunesMusicInfo(&l), 0);
    EXPECT_EQ(l->Name, old.Name);
    EXPECT_EQ(l->Year, old.Year);
    EXPECT_TRUE(l->Artist.isEmpty());

    EXPECT_EQ(obj->GetGNInfoState(), 0);
    EXPECT_EQ(obj->GetArtworkState(), 0);
    EXPECT_EQ(obj->m_eRunMode, MM_RUN_NONE);
    EXPECT_EQ(obj->GetPixCount(), 0);
    EXPECT_TRUE(obj->GetCurPixPath().isEmpty());
    EXPECT_EQ(obj->GetAbsenceType(), 0);
    EXPECT_EQ(obj->m_llRepeatID, 0);
    EXPECT_EQ(obj->m_iState, 0);
    EXPECT_EQ(obj->GetiTunesMusicArtwork(), 0);
    EXPECT_FALSE(obj->isApplyDelete());
    EXPECT_FALSE(obj->m_bChanged);
}

TEST(MusicObj, SetAWSMusicInfoTakesOnlyNonEmptyValues)
{
    const tagMMusicInfo cur = fullRecord();
    CMusicObj obj(&cur, tagMMusicInfo());
    // Name stays empty here, so the call must keep the current name, while the filled Artist
    // replaces the old one.
    tagMMusicInfo values;
    values.Artist = QStringLiteral("New artist");
    values.Location = QStringLiteral("/elsewhere.mp3");   // not one of the five
    obj.SetAWSMusicInfo(&values);
    const tagMMusicInfo* m = nullptr;
    obj.GetMusicInfo(&m);
    EXPECT_EQ(m->Name, cur.Name);
    EXPECT_EQ(m->Artist, QStringLiteral("New artist"));
    EXPECT_EQ(m->Location, cur.Location);

    // The pointer m was fetched before this call and is not fetched again. It still shows the new
    // ID, so GetMusicInfo hands out the object's own record, not a snapshot.
    obj.ChangedMusicPID(QStringLiteral("00000000000000FF"));
    EXPECT_EQ(m->PersistentID, QStringLiteral("00000000000000FF"));
}

// A loader that gives the current values as loaded: they stay as loaded through later changes,
// whether the record as loaded was asked for before or not.
TEST(MusicObj, ValuesAsLoadedOutliveChanges)
{
    const tagMMusicInfo cur = fullRecord();
    // These five fields equal the current ones, so the object can't tell a loaded value from a
    // current one by their difference. Location stays empty, although the current record has one.
    tagMMusicInfo loaded;
    loaded.Name = cur.Name;
    loaded.Artist = cur.Artist;
    loaded.Album = cur.Album;
    loaded.Genre = cur.Genre;
    loaded.Year = cur.Year;
    tagMMusicInfo values;
    values.Name = QStringLiteral("New name");
    values.Year = QStringLiteral("2001");
    // The first pass asks for the loaded record only after the change, the second both before and
    // after it. A loaded record put together on request from values already changed would fail the
    // first pass.
    for (const bool askedFirst : {false, true}) {
        CMusicObj obj(&cur, loaded);
        const tagMMusicInfo* l = nullptr;
        if (askedFirst)
            obj.GetiTunesMusicInfo(&l);
        obj.SetAWSMusicInfo(&values);
        obj.GetiTunesMusicInfo(&l);
        const tagMMusicInfo* m = nullptr;
        obj.GetMusicInfo(&m);
        EXPECT_EQ(m->Name, values.Name);
        EXPECT_EQ(m->Year, values.Year);
        // The streamed flag is printed on failure and tells which of the two passes broke.
        EXPECT_EQ(l->Name, cur.Name) << askedFirst;
        EXPECT_EQ(l->Year, cur.Year) << askedFirst;
        EXPECT_EQ(l->Artist, cur.Artist) << askedFirst;
        EXPECT_EQ(l->Album, cur.Album) << askedFirst;
        EXPECT_EQ(l->Genre, cur.Genre) << askedFirst;
        EXPECT_TRUE(l->Location.isEmpty());
    }
}

TEST(MusicObj, PictureCandidates)
{
    // A null current record is accepted and gives an object without picture candidates, where even
    // index 0 yields an empty path.
    CMusicObj obj(nullptr, tagMMusicInfo());
    EXPECT_TRUE(obj.GetNetPixPathList(0).isEmpty());
    // PixPathList gives access to the object's own list, so paths appended here count as
    // candidates at once.
    obj.PixPathList() << QStringLiteral("/p/one.jpg") << QStringLiteral("/p/two.jpg");
    EXPECT_TRUE(obj.GetNetPixPathList(-1).isEmpty());
    // With two candidates the valid indexes are 0 and 1; the count itself, 2, is one past the end
    // and gives an empty path like -1 does.
    EXPECT_TRUE(obj.GetNetPixPathList(obj.GetPixCount()).isEmpty());
    EXPECT_EQ(obj.GetNetPixPathList(1), QStringLiteral("/p/two.jpg"));

    // The first candidate becomes current and stays current.
    EXPECT_EQ(obj.GetCurPixPath(), QStringLiteral("/p/one.jpg"));
    // Read after GetCurPixPath, this shows that the chosen path is held in the object and not
    // merely returned.
    EXPECT_EQ(obj.StoredCurPixPath(), QStringLiteral("/p/one.jpg"));

    // This path is already a candidate, so it becomes current without being added again and the
    // count stays 2.
    obj.SetCurPixPath(QStringLiteral("/p/two.jpg"));
    EXPECT_EQ(obj.GetPixCount(), 2);
    EXPECT_EQ(obj.GetCurPixPath(), QStringLiteral("/p/two.jpg"));

    // Comparison is exact: another case is another path.
    obj.SetCurPixPath(QStringLiteral("/p/TWO.jpg"));
    // The unknown path was appended as a third candidate.
    EXPECT_EQ(obj.GetPixCount(), 3);
}

TEST(MusicObj, FlagsAndStates)
{
    CMusicObj obj(nullptr, tagMMusicInfo());
    // The value is reduced to a flag: 5 reads back as 1.
    obj.SetMusicArtwork(5);
    EXPECT_EQ(obj.GetiTunesMusicArtwork(), 1);
    obj.SetMusicArtwork(0);
    EXPECT_EQ(obj.GetiTunesMusicArtwork(), 0);
    obj.SetArtworkState(MM_DOWNLOAD_DONE);
    EXPECT_EQ(obj.GetArtworkState(), 2);
    // The two attribute bits are kept together as one mask: 0x400 and 0x800 give 0xC00.
    obj.SetAbsenceType(MM_ATTR_ARTIST | MM_ATTR_ALBUM);
    EXPECT_EQ(obj.GetAbsenceType(), 0xC00);
    obj.SetApplyDelete(true);
    EXPECT_TRUE(obj.isApplyDelete());
}

} // namespace
