// Keys, grouping and best-track order on crafted records, and the folder listing and helpers.
#include "dedupe_engine.h"
#include "musicinfo.h"

#include "TestSupport.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>

#include <random>
#include <set>
#include <string>
#include <vector>

#include <unistd.h>

using namespace twinseek;
using melodrix::test::HomeTest;

namespace {

// Calls the duplicate finder's building blocks directly, with no worker thread or scan. A record
// gets its group key from GetTagKey, or from a helper that sets it by hand, and must have it
// before AddToReaptList files a pointer to the record in a GroupMap. The grouping tests then read
// back who leads each group and with what similarity. The listing and tag tests work on real files
// created under the fixture's home folder, while the plain helpers are fed strings. Tests with
// many similar cases take their rows from parameter tables.
constexpr char S = kKeySeparator;

// One case for GetTagKey: the tag values, the criteria bits and the expected return code. The key
// field is compared only when that code is kKeyOk, so failing rows leave it empty.
struct KeyRow {
    const char* name;
    const char* title;
    const char* artist;
    const char* album;
    int size;
    int duration;
    int criteria;
    int code;
    std::string key;
};

class TagKeyTest : public ::testing::TestWithParam<KeyRow> {};

TEST_P(TagKeyTest, BuildsKeyOrCode)
{
    const KeyRow& row = GetParam();
    InerMusicDedupInfo rec;
    rec.strPath = "/nowhere/track.mp3"; // titles given: no tags are read
    rec.strTitle = row.title;
    rec.strArtist = row.artist;
    rec.strAlbum = row.album;
    rec.iSize = row.size;
    rec.iDuration = row.duration;
    EXPECT_EQ(GetTagKey(rec, row.criteria), row.code);
    if (row.code == kKeyOk) {
        EXPECT_EQ(rec.pGroupKey.strKeyText, row.key);
    }
}

// Parts join in a fixed order: title, artist, album, size, duration. Only a chosen part can be
// missing, so an empty artist matters just when kArtist is set. For size, zero counts as missing
// but -5 is written as it stands. Criteria that select no part give kKeyEmpty. The name of each
// row becomes the test's suffix, so it must be unique and hold only letters, digits and
// underscores.
INSTANTIATE_TEST_SUITE_P(
    Rows, TagKeyTest,
    ::testing::Values(
        KeyRow{"title", "Song", "", "", 0, 0, kTitle, 0, "Song"},
        KeyRow{"all", "T", "A", "B", 12, 3400, kTitle | kArtist | kAlbum | kSize | kDuration, 0,
               std::string("T") + S + "A" + S + "B" + S + "12" + S + "3400"},
        KeyRow{"no_artist", "T", "", "B", 1, 1, kTitle | kArtist, kKeyNoArtist, ""},
        KeyRow{"no_album", "T", "A", "", 1, 1, kArtist | kAlbum, kKeyNoAlbum, ""},
        KeyRow{"no_size", "T", "A", "B", 0, 1, kTitle | kSize, kKeyNoSize, ""},
        KeyRow{"no_duration", "T", "A", "B", 1, 0, kTitle | kDuration, kKeyNoDuration, ""},
        KeyRow{"nothing_chosen", "T", "A", "B", 1, 1, kAlbum & 0, kKeyEmpty, ""},
        KeyRow{"similarity_bits_ignored", "T", "A", "B", 1, 1, 0x10 | 0x20 | 0x40, kKeyEmpty, ""},
        KeyRow{"size_negative_ok", "T", "", "", -5, 0, kSize, 0, "-5"}),
    [](const auto& param) { return std::string(param.param.name); });

// Without a separator both records would give "Song1234": "Song1" + "234" and "Song" + "1234".
TEST(TagKey, PartsNeverRunTogether)
{
    InerMusicDedupInfo a, b;
    a.strPath = b.strPath = "/nowhere/x.mp3";
    a.strTitle = "Song1";
    a.iSize = 234;
    b.strTitle = "Song";
    b.iSize = 1234;
    ASSERT_EQ(GetTagKey(a, kTitle | kSize), 0);
    ASSERT_EQ(GetTagKey(b, kTitle | kSize), 0);
    EXPECT_NE(a.pGroupKey.strKeyText, b.pGroupKey.strKeyText);
}

TEST(TagKey, SeparatorAndEscapeBytesInsideTagsCannotForgeAKey)
{
    // Each row holds two different title and artist pairs that must not share a key. In the first,
    // joining raw text with 0x1F would give the same bytes for both sides: Intro, Live and Band
    // with 0x1F between them. The literals are split after some escapes because a hex escape takes
    // in every hex digit that follows, so the "Ba" of "Band" would become part of the number.
    const struct {
        const char* title1;
        const char* artist1;
        const char* title2;
        const char* artist2;
    } rows[] = {
        {"Intro\x1FLive", "Band", "Intro", "Live\x1F" "Band"},
        {"Intro\x1E" "2", "Band", "Intro\x1F", "Band"},
        {"A\x1E", "\x1E" "1B", "A\x1E" "1", "B"},
        {"A\x1E" "1", "B", "A\x1E\x1E", "1B"},
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(row.title1);
        InerMusicDedupInfo a, b;
        a.strPath = b.strPath = "/nowhere/x.mp3";
        a.strTitle = row.title1;
        a.strArtist = row.artist1;
        b.strTitle = row.title2;
        b.strArtist = row.artist2;
        ASSERT_EQ(GetTagKey(a, kTitle | kArtist), 0);
        ASSERT_EQ(GetTagKey(b, kTitle | kArtist), 0);
        EXPECT_NE(a.pGroupKey.strKeyText, b.pGroupKey.strKeyText);
    }
}

TEST(TagKey, SizeKeyUsesAllSixtyFourBits)
{
    InerMusicDedupInfo big, small, over2g;
    big.strPath = small.strPath = over2g.strPath = "/nowhere/x.mp3";
    big.strTitle = small.strTitle = over2g.strTitle = "T";
    // Cut to 32 bits this would be 5, the same as the small file.
    big.iSize = (int64_t{1} << 32) + 5;   // 4 GiB + 5 bytes
    small.iSize = 5;
    // 3221225472 is above the signed 32-bit maximum of 2147483647, so a narrower signed type would
    // print a negative number.
    over2g.iSize = int64_t{3} << 30;
    ASSERT_EQ(GetTagKey(big, kSize), 0);
    ASSERT_EQ(GetTagKey(small, kSize), 0);
    ASSERT_EQ(GetTagKey(over2g, kSize), 0);
    EXPECT_NE(big.pGroupKey.strKeyText, small.pGroupKey.strKeyText);
    EXPECT_EQ(big.pGroupKey.strKeyText, "4294967301");
    EXPECT_EQ(over2g.pGroupKey.strKeyText, "3221225472");
}

// Only the last extension is cut, so "My Song.live.mp3" keeps ".live". For ".mp3" nothing is left
// before the dot, which makes the title missing rather than an empty key part.
TEST(TagKey, TitleFallsBackToFileNameAndEmptyNameGivesNoTitle)
{
    InerMusicDedupInfo rec;
    rec.strPath = "/nowhere/My Song.live.mp3"; // unreadable: the name is the title
    ASSERT_EQ(GetTagKey(rec, kTitle), 0);
    EXPECT_EQ(rec.pGroupKey.strKeyText, "My Song.live");
    InerMusicDedupInfo hidden;
    hidden.strPath = "/nowhere/.mp3";
    EXPECT_EQ(GetTagKey(hidden, kTitle), kKeyNoTitle);
}

// Durations are in milliseconds. A difference of 30000 or more decides alone; below that the
// higher bit rate wins, and only equal bit rates fall back to the longer duration. So 229999 at
// 128 loses to 200000 at 320, but 230000 at 128 beats it.
struct BeatRow {
    const char* name;
    int nDuration, nBitrate, mDuration, mBitrate;
    bool beats;
};

class BestTrackTest : public ::testing::TestWithParam<BeatRow> {};

TEST_P(BestTrackTest, Order)
{
    const BeatRow& r = GetParam();
    InerMusicDedupInfo n, m;
    n.iDuration = r.nDuration;
    n.iBitrate = r.nBitrate;
    m.iDuration = r.mDuration;
    m.iBitrate = r.mBitrate;
    // Full equality must give false: a record that only ties with the leader does not displace it.
    EXPECT_EQ(Beats(n, m), r.beats);
}

INSTANTIATE_TEST_SUITE_P(
    Rows, BestTrackTest,
    ::testing::Values(BeatRow{"longer_by_30000", 230000, 128, 200000, 320, true},
                      BeatRow{"shorter_by_30000", 200000, 320, 230000, 128, false},
                      BeatRow{"longer_by_29999_lower_rate", 229999, 128, 200000, 320, false},
                      BeatRow{"shorter_by_29999_higher_rate", 200000, 320, 229999, 128, true},
                      BeatRow{"equal_rates_longer", 229999, 192, 200000, 192, true},
                      BeatRow{"all_equal", 200000, 192, 200000, 192, false}),
    [](const auto& param) { return std::string(param.param.name); });

// Sets the text key directly, so the grouping tests do not depend on how GetTagKey builds it.
InerMusicDedupInfo tagged(const std::string& key, int duration, int bitrate)
{
    InerMusicDedupInfo r;
    r.pGroupKey.strKeyText = key;
    r.iDuration = duration;
    r.iBitrate = bitrate;
    return r;
}

// A newcomer is measured against the group's first member only. It either takes the front or goes
// to the end, so the rest of a group is not sorted: c has a better bit rate than a but stays
// behind it. The leader carries 1.0 and the others 0, since equal tags yield no graded score.
TEST(Grouping, TagGroupsKeepBestFirstAndSimilarities)
{
    GroupMap groups;
    auto a = tagged("k", 200000, 128);
    auto b = tagged("k", 200000, 320); // beats a: goes first
    auto c = tagged("k", 200000, 192); // beats a but not b: appended
    auto d = tagged("other", 1, 1);
    // Iterates over pointers because a braced list of records would hold copies. The groups store
    // the addresses of the records passed in, so these must stay alive and in place while the map
    // is used.
    for (auto* r : {&a, &b, &c, &d})
        AddToReaptList(groups, *r, kTitle, 0.8f);
    // A record without a partner still opens a group, so "other" counts here.
    ASSERT_EQ(groups.size(), 2u);
    const auto& members = groups.find(a.pGroupKey)->second;
    ASSERT_EQ(members.size(), 3u);
    EXPECT_EQ(members[0], &b);
    EXPECT_EQ(members[1], &a);
    EXPECT_EQ(members[2], &c);
    EXPECT_EQ(b.fSimilarity, 1.0f);
    EXPECT_EQ(a.fSimilarity, 0.0f);
    EXPECT_EQ(c.fSimilarity, 0.0f);
}

TEST(Grouping, TitlesDifferingInCaseAreTwoGroups)
{
    GroupMap groups;
    auto a = tagged("Song", 1, 1), b = tagged("song", 1, 1);
    AddToReaptList(groups, a, kTitle, 0.8f);
    AddToReaptList(groups, b, kTitle, 0.8f);
    EXPECT_EQ(groups.size(), 2u);
}

// The default duration and bit rate are the same for every record, so none beats another and join
// order decides the places unless a test passes its own values.
InerMusicDedupInfo printed(std::vector<int32_t> items, int duration = 200000, int bitrate = 128)
{
    InerMusicDedupInfo r;
    r.pGroupKey.setFinger(std::move(items));
    r.iDuration = duration;
    r.iBitrate = bitrate;
    return r;
}

// A fixed seed gives the same sequence on every run. The mask clears the sign bit, so the items
// are non-negative and each equals its own absolute value.
std::vector<int32_t> randomItems(unsigned seed, int n)
{
    std::mt19937 rng(seed);
    std::vector<int32_t> v(static_cast<size_t>(n));
    for (auto& x : v)
        x = static_cast<int32_t>(rng() & 0x7fffffff);
    return v;
}

// Changes the same bits in every item. In these tests each changed bit lowers the similarity by
// 1/16: mask 0x7 changes three bits and gives 13/16, mask 0xF0 changes four and gives 12/16.
std::vector<int32_t> flip(std::vector<int32_t> v, uint32_t mask)
{
    for (auto& x : v)
        x ^= static_cast<int32_t>(mask);
    return v;
}

// With 19 items even identical prints are left out altogether: they do not open a group, so the
// map stays empty.
TEST(Grouping, FingerprintsBelowTwentyItemsJoinNothing)
{
    GroupMap groups;
    auto base = randomItems(1, 19);
    auto a = printed(base), b = printed(base);
    AddToReaptList(groups, a, kFingerprint, 0.5f);
    AddToReaptList(groups, b, kFingerprint, 0.5f);
    EXPECT_TRUE(groups.empty());

    // Twenty is the first count that is accepted.
    auto base20 = randomItems(2, 20);
    auto c = printed(base20), d = printed(base20);
    AddToReaptList(groups, c, kFingerprint, 0.5f);
    AddToReaptList(groups, d, kFingerprint, 0.5f);
    ASSERT_EQ(groups.size(), 1u);
    EXPECT_EQ(groups.begin()->second.size(), 2u);
    EXPECT_FLOAT_EQ(d.fSimilarity, 1.0f);
}

TEST(Grouping, ThresholdIsStrictAndFirstMatchInMapOrderWins)
{
    const auto base = randomItems(3, 90);
    GroupMap groups;
    // Two groups that both match the newcomer; keys order by count, so the shorter comes first,
    // although the longer one matches it better.
    const auto noisy = flip(base, 0x7);
    auto shortGroup = printed(std::vector<int32_t>(noisy.begin(), noisy.begin() + 60));
    auto longGroup = printed(base);
    AddToReaptList(groups, longGroup, kFingerprint, 0.75f);
    // No score can exceed 1.0 and the comparison is strict, so this threshold forces a new group.
    // At 0.75 the record would have joined the long group with 0.8125.
    AddToReaptList(groups, shortGroup, kFingerprint, 1.0f); // opens its own group
    ASSERT_EQ(groups.size(), 2u);
    auto newcomer = printed(base); // 13/16 = 0.8125 against the short group, 1.0 the long one
    AddToReaptList(groups, newcomer, kFingerprint, 0.75f);
    ASSERT_EQ(groups.begin()->second.size(), 2u); // the first in order took it
    EXPECT_EQ(groups.begin()->second.back(), &newcomer);
    EXPECT_FLOAT_EQ(newcomer.fSimilarity, 0.8125f);

    // 12/16 = 0.75 against the long group: equal to the threshold, no match (9/16 the short one)
    auto exact = printed(flip(base, 0xF0));
    // Against the short group the masks combine, 0xF0 and 0x7 differing in seven bits, hence 9/16.
    // With neither group above 0.75 the record opens a third.
    AddToReaptList(groups, exact, kFingerprint, 0.75f);
    EXPECT_EQ(groups.size(), 3u);
}

// Key order is only a coarse sort for fingerprints. Two keys can be equivalent in the map although
// their content differs, so finding an equivalent key must not count as a match, and the container
// has to keep both entries.
TEST(Grouping, EqualKeysThatDoNotMatchCoexist)
{
    // Same count and same sum of absolute values, different content: a permutation.
    auto first = randomItems(4, 60);
    auto second = first;
    std::reverse(second.begin(), second.end());
    auto a = printed(first), b = printed(second);
    // Neither key being less than the other is what makes them equivalent to an ordered container.
    // If this stopped holding, the rest of the test would no longer exercise the case.
    ASSERT_FALSE(a.pGroupKey < b.pGroupKey);
    ASSERT_FALSE(b.pGroupKey < a.pGroupKey);
    GroupMap groups;
    AddToReaptList(groups, a, kFingerprint, 0.8f);
    AddToReaptList(groups, b, kFingerprint, 0.8f);
    ASSERT_EQ(groups.size(), 2u);
    auto third = printed(second); // matches only the second group
    AddToReaptList(groups, third, kFingerprint, 0.8f);
    for (const auto& [key, members] : groups) {
        // The third record ties with b in duration and bit rate, so b stays in front and its
        // address identifies the second group.
        if (members.front() == &b)
            EXPECT_EQ(members.size(), 2u);
        else
            EXPECT_EQ(members.size(), 1u);
    }
}

// The score is computed for the newcomer, but the leader must carry 1.0. When the newcomer takes
// the lead, the displaced record receives the score instead: one changed bit gives 15/16.
TEST(Grouping, NewcomerThatBeatsAllTakesFirstPlaceAndHandsOverItsScore)
{
    const auto base = randomItems(5, 80);
    GroupMap groups;
    auto first = printed(base, 200000, 128);
    auto better = printed(flip(base, 0x1), 200000, 320);
    AddToReaptList(groups, first, kFingerprint, 0.5f);
    AddToReaptList(groups, better, kFingerprint, 0.5f);
    const auto& members = groups.begin()->second;
    ASSERT_EQ(members.size(), 2u);
    EXPECT_EQ(members[0], &better);
    EXPECT_FLOAT_EQ(better.fSimilarity, 1.0f);
    EXPECT_FLOAT_EQ(first.fSimilarity, 15.0f / 16.0f);
}

// ---- listing and helpers

class ListingTest : public HomeTest {
protected:
    // Creates an empty file; its folder must exist already. A failed assertion leaves only this
    // helper, and the calling test goes on.
    void touch(const QString& rel)
    {
        QFile f(home.path(rel));
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    }
    // Returns a set because folder entries come in no fixed order. The call is expected to return
    // 0 even for a folder that does not exist, which just yields nothing. EXPECT is used since
    // ASSERT cannot appear in a function that returns a value.
    std::set<std::string> list(const QString& rel)
    {
        std::vector<std::string> out;
        EXPECT_EQ(GetDirAllAudioFiles(home.stdPath(rel.toStdString()).c_str(), out), 0);
        return {out.begin(), out.end()};
    }
};

// Hidden entries (a tag save's unfinished copy among them) are never listed as songs.
TEST_F(ListingTest, ListsSupportedFilesOfOneLevel)
{
    ASSERT_TRUE(QDir(home.root()).mkpath(QStringLiteral("music/sub")));
    // The supported extension is matched without regard to case. The last name ends in a supported
    // extension too, so only its leading dot keeps it out.
    for (const char* name : {"music/a.MP3", "music/b", "music/c.alac", "music/d.txt",
                             "music/e.Flac", "music/sub/f.mp3", "music/.a.tagsave-Ab12Cd.MP3"})
        touch(QString::fromUtf8(name));
    // A link to a file is listed under the link's own name, not that of its target.
    ASSERT_EQ(
        ::symlink(home.stdPath("music/a.MP3").c_str(), home.stdPath("music/link.mp3").c_str()), 0);
    const std::string dir = home.stdPath("music");
    const std::set<std::string> expected{dir + "/a.MP3", dir + "/c.alac", dir + "/e.Flac",
                                         dir + "/link.mp3"};
    EXPECT_EQ(list(QStringLiteral("music")), expected);
    EXPECT_EQ(list(QStringLiteral("music/")), expected); // trailing slash dropped
    EXPECT_TRUE(list(QStringLiteral("absent")).empty());
}

TEST_F(ListingTest, LongNamesAndPathsAreSkipped)
{
    ASSERT_TRUE(QDir(home.root()).mkpath(QStringLiteral("m")));
    touch(QStringLiteral("m/ok.mp3"));
    // 251 letters plus ".mp3" make 255, the longest file name common Linux file systems accept. It
    // is still listed, so the count below is two.
    const QString longName = QString(251, QLatin1Char('x')) + QStringLiteral(".mp3"); // 255
    touch(QStringLiteral("m/") + longName);
    EXPECT_EQ(list(QStringLiteral("m")).size(), 2u);
    std::vector<std::string> out;
    // A path of 1024 characters yields no entries.
    GetDirAllAudioFiles(std::string(1024, '/').c_str(), out);
    EXPECT_TRUE(out.empty());
}

// A title that is empty or only spaces is replaced by the file name without its extension. An
// empty artist stays empty.
struct TagReadRow {
    const char* name;
    const char* title; // written to the file's tag
    const char* artist;
    std::string expectedTitle;
};

// TestWithParam would bring its own test base, so the parameter interface is added beside HomeTest
// instead.
class TagReadTest : public HomeTest, public ::testing::WithParamInterface<TagReadRow> {};

TEST_P(TagReadTest, ReadsTagsSizeAndDuration)
{
    const TagReadRow& row = GetParam();
    const QString path = home.path(QStringLiteral("My Track.mp3"));
    melodrix::test::AudioClip clip;
    clip.seconds = 3;
    ASSERT_TRUE(melodrix::test::makeAudio(path, clip));
    melodrix::test::Tags tags;
    tags.title = QString::fromUtf8(row.title);
    tags.artist = QString::fromUtf8(row.artist);
    tags.album = QStringLiteral("Disc");
    ASSERT_TRUE(melodrix::test::writeTags(path, tags));

    DupMusicInfo info;
    ASSERT_EQ(GetDupMusicInfo(home.stdPath("My Track.mp3").c_str(), info), 0);
    EXPECT_EQ(info.strTitle, row.expectedTitle);
    EXPECT_EQ(info.strArtist, row.artist);
    EXPECT_EQ(info.strAlbum, "Disc");
    // The size includes the tag just written, so the file is measured after writeTags.
    EXPECT_EQ(info.iSize, QFileInfo(path).size());
    EXPECT_EQ(info.iDuration, 3000);
    EXPECT_GT(info.iBitrate, 0);
}

INSTANTIATE_TEST_SUITE_P(
    Rows, TagReadTest,
    ::testing::Values(TagReadRow{"plain", "Song", "Band", "Song"},
                      TagReadRow{"empty_title", "", "Band", "My Track"},
                      TagReadRow{"spaces_title", "   ", "", "My Track"},
                      // Unicode text is taken as it is, never re-decoded as GBK.
                      TagReadRow{"accented", "Caf\xC3\xA9 \xC3\xA0 la", "\xC3\x89t\xC3\xA9",
                                 "Caf\xC3\xA9 \xC3\xA0 la"}),
    [](const auto& param) { return std::string(param.param.name); });

// Both failures, an unknown file type and an absent file, return -1 before anything is stored. The
// values set beforehand would reveal a partial write.
TEST_F(ListingTest, UnreadableFileLeavesValuesAsTheyWere)
{
    touch(QStringLiteral("notes.txt")); // no audio file type
    DupMusicInfo info;
    info.strTitle = "kept";
    info.iSize = 7;
    EXPECT_EQ(GetDupMusicInfo(home.stdPath("notes.txt").c_str(), info), -1);
    EXPECT_EQ(GetDupMusicInfo(home.stdPath("absent.mp3").c_str(), info), -1);
    EXPECT_EQ(info.strTitle, "kept");
    EXPECT_EQ(info.iSize, 7);
}

TEST_F(ListingTest, TagWithoutAudioGivesZeroDurationAndBitrate)
{
    touch(QStringLiteral("only-tag.mp3"));
    melodrix::test::Tags tags;
    tags.title = QStringLiteral("Just a tag");
    ASSERT_TRUE(melodrix::test::writeTags(home.path(QStringLiteral("only-tag.mp3")), tags));
    DupMusicInfo info;
    // Preset to 99 so that the zeros below prove the call stored them. Unlike an unreadable file,
    // a tag with no audio behind it counts as success.
    info.iDuration = info.iBitrate = 99;
    ASSERT_EQ(GetDupMusicInfo(home.stdPath("only-tag.mp3").c_str(), info), 0);
    EXPECT_EQ(info.strTitle, "Just a tag");
    EXPECT_GT(info.iSize, 0);
    EXPECT_EQ(info.iDuration, 0);
    EXPECT_EQ(info.iBitrate, 0);
}

// GetPathShortName works in place, dropping the folder and the last extension. Only "/" separates
// folders, so the backslash in "b\\c" stays in the name.
TEST(Helpers, ShortNameExtensionAndText)
{
    struct Row {
        std::string in, out;
    } rows[] = {{"/a/b/song.mp3", "song"}, {"/a/b/my.song.mp3", "my.song"},
                {"/a/.mp3", ""},           {"", ""},
                {"name", "name"},          {"/a/b\\c.mp3", "b\\c"}};
    for (auto& r : rows) {
        std::string s = r.in;
        GetPathShortName(s);
        EXPECT_EQ(s, r.out) << r.in;
    }
    // The extension comes back in lower case and without its dot. IsSupportPos needs the whole
    // extension, so "mp" is refused.
    EXPECT_EQ(GetFilePosfix("A.B.MP3"), "mp3");
    EXPECT_EQ(GetFilePosfix("noext"), "");
    EXPECT_TRUE(IsSupportPos("wv"));
    EXPECT_FALSE(IsSupportPos(""));
    EXPECT_FALSE(IsSupportPos("mp"));
    // trim removes every space, those between the letters included, not just the ones at the ends.
    std::string t = " a b  c ";
    trim(t);
    EXPECT_EQ(t, "abc");
    std::string r = "aaa";
    // The replacement contains the search text, so the search must continue after the inserted
    // text. Each of the three letters is doubled once; rescanning would never finish.
    string_replace(r, "a", "aa");
    EXPECT_EQ(r, "aaaaaa");
}

TEST(Helpers, GbkConversion)
{
    EXPECT_EQ(ANSIToUTF8("plain ascii"), "plain ascii");
    EXPECT_EQ(ANSIToUTF8("\xC4\xE3\xBA\xC3"), "\xE4\xBD\xA0\xE5\xA5\xBD"); // "ni hao"
    // The literal is split because "b" is a hex digit and would otherwise be read as part of the
    // escape.
    EXPECT_EQ(ANSIToUTF8("a\xFF"
                         "b"),
              "ab"); // invalid byte dropped
    // A zero last argument and an unknown character set are both refused on construction, before
    // any text is converted.
    EXPECT_THROW(converter("utf8", "gbk", true, 0), std::runtime_error);
    EXPECT_THROW(converter("utf8", "no-such-set", true, 16), std::runtime_error);
    // With false as the third argument an invalid byte raises an error during convert instead of
    // being dropped.
    converter strict("utf8", "gbk", false, 16);
    std::string out;
    EXPECT_THROW(strict.convert("a\xFF", out), std::runtime_error);
}

} // namespace
