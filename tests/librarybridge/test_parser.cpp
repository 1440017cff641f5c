// The library document parser through CreateAgent_kvt: values, locations, completion by the
// player, the Music playlist, broken documents and the two real player documents.
#include "AgentState.h"
#include "LibraryFixtures.h"
#include "TestSupport.h"
#include "librarybridge.h"

#include <QFile>

#include <algorithm>
#include <map>
#include <optional>
#include <random>
#include <vector>

using namespace melodrix::test;
using melodrix::playerscript::ScriptAnswer;
using melodrix::playerscript::ScriptResult;

namespace {

// Reads a value by its position in the Music list. The look-up must succeed even for a value the
// track lacks, since such a value is a pair holding null; that null becomes nullopt here. An
// unknown key, a bad index or a released track fails the expectation instead.
std::optional<std::string> musicValue(int index, const char* key)
{
    const char* value = nullptr;
    EXPECT_EQ(FindAttributeValue_kvt(&value, key, index), 0) << key << " of " << index;
    return value ? std::optional<std::string>(value) : std::nullopt;
}

// Counts the tracks read from the document, listed in a playlist or not. It gives -1 when there is
// no agent, so a test can tell that from an empty library.
int allCount()
{
    return g_pGlobal ? GetUnifiedArraySizeImp(g_pGlobal->pAllTracks) : -1;
}

// Reads a value by the track's position in the document, straight from the agent's state. It needs
// a live agent and a slot that has not been released: a null list makes the look-up return -1 and
// the expectation fail.
std::optional<std::string> allValue(int index, const char* key)
{
    void* list = nullptr;
    EXPECT_EQ(GetUnifiedArrayItemImp(g_pGlobal->pAllTracks, index, &list), 0);
    const char* value = nullptr;
    EXPECT_EQ(FindUnifiedAttributeValueImp(static_cast<UnifiedAttribute*>(list), key, &value), 0);
    return value ? std::optional<std::string>(value) : std::nullopt;
}

// The agent and the script runner are both global to the process, so each test installs its own
// runner first and takes both down at the end. Without that, tracks and recorded scripts would
// leak into the next test.
class ParserTest : public HomeTest {
protected:
    void SetUp() override { installRunner(std::make_shared<RecordingRunner>()); }
    void TearDown() override
    {
        DestroyAgent_kvt();
        melodrix::playerscript::setScriptRunner(nullptr);
    }

    // The fixture keeps a share of the runner so that tests can read the recorded scripts
    // afterwards. A test that needs its own answers must call this before parse, because the
    // player is asked while the agent is being created.
    void installRunner(std::shared_ptr<RecordingRunner> r)
    {
        runner = std::move(r);
        melodrix::playerscript::setScriptRunner(runner);
    }

    // Returns the agent's own result: 0 for a complete document, -3 for an unreadable one, -4 for
    // one without playlists and -5 for a stopped parse. Tests may look at the tracks after a
    // failure as well, since those already read can remain.
    int parse(const std::string& xml)
    {
        const std::string path = home.stdPath("library.xml");
        writeFile(path, xml);
        return CreateAgent_kvt(path.c_str());
    }

    std::shared_ptr<RecordingRunner> runner;
};

// ---- values -------------------------------------------------------------------------------

struct ValueCase {
    const char* label;
    const char* pairs;       // raw pairs of track 1 besides Track ID and Persistent ID
    const char* key;         // attribute key
    const char* expected;    // nullptr: absent
};

// Lets the test framework print a failing case by its label.
inline std::ostream& operator<<(std::ostream& os, const ValueCase& c) { return os << c.label; }

class TrackValueTest : public ParserTest, public ::testing::WithParamInterface<ValueCase> {};

// Persistent ID and Bit Rate are added to each case, but a Name or Location may be lacking. The
// default runner fails every script, so a rejected Location stays absent and is not filled in by
// the player.
TEST_P(TrackValueTest, StoresTheValueAsTheDocumentMeansIt)
{
    const ValueCase& c = GetParam();
    const std::string pairs = std::string(c.pairs)
                              + "<key>Persistent ID</key><string>0000000000000001</string>"
                                "<key>Bit Rate</key><integer>128</integer>";
    ASSERT_EQ(parse(libraryXml(trackXml(1, pairs), musicPlaylist({1}))), 0);
    ASSERT_EQ(GetTrackCount_kvt(), 1);
    EXPECT_EQ(musicValue(0, c.key), c.expected ? std::optional<std::string>(c.expected) : std::nullopt);
}

// An entity or a CDATA section inside a text must not split it or lose the blanks beside it. Only
// a wholly blank value is dropped; the leading tab of the Genre case stays. A Location must be a
// file URL with an empty host or localhost, and an escaped NUL rejects it, as the path would end
// there.
INSTANTIATE_TEST_SUITE_P(
    Values, TrackValueTest,
    ::testing::Values(
        ValueCase{"entity", "<key>Artist</key><string>AC&amp;DC</string>", "Artist", "AC&DC"},
        ValueCase{"blanksBetweenEntities", "<key>Artist</key><string>AC &amp; DC</string>",
                  "Artist", "AC & DC"},
        ValueCase{"characterReferences", "<key>Album</key><string>Caf&#233; &#x41;BC</string>",
                  "Album", "Caf\xC3\xA9 ABC"},
        ValueCase{"cdataAndTabs", "<key>Genre</key><string>\tRock <![CDATA[&]]> Roll</string>",
                  "Genre", "\tRock & Roll"},
        ValueCase{"blankValueDropped", "<key>Genre</key><string> \t\n</string>", "Genre", nullptr},
        ValueCase{"localhostUrl",
                  "<key>Location</key><string>file://localhost/Users/me/Music/a%20b.mp3</string>",
                  "Location", "/Users/me/Music/a b.mp3"},
        ValueCase{"emptyHostUrl",
                  "<key>Location</key><string>file:///Users/me/Caf%C3%A9.m4a</string>", "Location",
                  "/Users/me/Caf\xC3\xA9.m4a"},
        ValueCase{"httpUrl", "<key>Location</key><string>http://example.com/a.mp3</string>",
                  "Location", nullptr},
        ValueCase{"otherHost", "<key>Location</key><string>file://server/share/a.mp3</string>",
                  "Location", nullptr},
        ValueCase{"escapedNul", "<key>Location</key><string>file:///a%00b.mp3</string>",
                  "Location", nullptr},
        ValueCase{"totalTimeOptional", "<key>Name</key><string>x</string>", "TotalTime", nullptr},
        ValueCase{"yearKept", "<key>Year</key><integer>1999</integer>", "Year", "1999"},
        ValueCase{"otherKeysIgnored", "<key>Comments</key><string>c</string>", "Size", nullptr}),
    [](const auto& p) { return std::string(p.param.label); });

TEST_F(ParserTest, KeepsElevenPairsInOrder)
{
    ASSERT_EQ(parse(libraryXml(fullTrack(7, "Song", "00000000000000AA"), musicPlaylist({7}))), 0);
    const char* expectedKeys[] = {"Name", "Artist", "Album", "TotalTime", "Size", "Location",
                                  "TrackID", "PersistentID", "Year", "Genre", "Bitrate"};
    void* list = nullptr;
    ASSERT_EQ(GetUnifiedArrayItemImp(g_pGlobal->pAllTracks, 0, &list), 0);
    auto* attrs = static_cast<UnifiedAttribute*>(list);
    // The track has no Album, yet there are eleven pairs: an absent value keeps its place with a
    // null. This is what lets a look-up of any of these keys succeed.
    ASSERT_EQ(GetUnifiedAttributeSizeImp(attrs), 11);
    for (int i = 0; i < 11; ++i) {
        const char* key = nullptr;
        // The value output may be null when only the key is wanted.
        ASSERT_EQ(GetUnifiedAttributeItemImp(attrs, i, &key, nullptr), 0);
        EXPECT_STREQ(key, expectedKeys[i]);
    }
    EXPECT_EQ(musicValue(0, "TrackID"), "7");
    EXPECT_EQ(musicValue(0, "Location"), "/music/7.mp3");
    EXPECT_EQ(musicValue(0, "Album"), std::nullopt);
    EXPECT_TRUE(runner->scripts.empty()); // nothing mandatory was missing
}

// A text of 200000 characters is long enough to reach the parser in several pieces. Keeping only
// the first or the last piece would give a shorter name.
TEST_F(ParserTest, ValueSplitAcrossReadBuffersIsJoined)
{
    const std::string longName(200000, 'n');
    ASSERT_EQ(parse(libraryXml(fullTrack(1, longName, "0000000000000001"), musicPlaylist({1}))), 0);
    EXPECT_EQ(musicValue(0, "Name"), longName);
}

// ---- completion by the player -------------------------------------------------------------

TEST_F(ParserTest, MissingMandatoryValuesAreAskedFromThePlayer)
{
    // The answer is picked by text that occurs in one kind of script only; what is left over is
    // the request for the name.
    installRunner(std::make_shared<RecordingRunner>([](const std::string& s) {
        if (s.find("POSIX path") != std::string::npos)
            return ScriptResult::success(ScriptAnswer::ofText("/from/player.mp3"));
        if (s.find("get bit rate") != std::string::npos)
            return ScriptResult::success(ScriptAnswer::ofText("320"));
        return ScriptResult::success(ScriptAnswer::ofText("Player Name"));
    }));
    // The ID is 0A"B\C, so both characters that are special inside a script string occur in it.
    // The http Location counts as missing, and Name and Bit Rate are not there at all, which makes
    // three questions.
    const std::string track = trackXml(1, "<key>Persistent ID</key><string>0A\"B\\C</string>"
                                          "<key>Location</key><string>http://x/y</string>");
    ASSERT_EQ(parse(libraryXml(track, musicPlaylist({1}))), 0);
    EXPECT_EQ(musicValue(0, "Name"), "Player Name");
    EXPECT_EQ(musicValue(0, "Location"), "/from/player.mp3");
    EXPECT_EQ(musicValue(0, "Bitrate"), "320");
    // One script for each missing value, in the order Name, Location, Bitrate.
    ASSERT_EQ(runner->scripts.size(), 3u);
    // Quote and backslash must each arrive with a backslash before them, 0A\"B\\C in the script
    // itself. Unescaped, the quote would end the string early and the rest of the ID would be read
    // as script.
    EXPECT_EQ(runner->scripts[0],
              "tell application \"iTunes\"\n"
              "    get name of track 1 of (tracks whose persistent ID is \"0A\\\"B\\\\C\")\n"
              "end tell\n");
    // The location takes two steps because the player answers with a file reference, which then
    // has to be turned into a POSIX path.
    EXPECT_EQ(runner->scripts[1],
              "tell application \"iTunes\"\n"
              "    set track_loc to (get location of track 1 of (tracks whose persistent ID is "
              "\"0A\\\"B\\\\C\"))\n"
              "    get POSIX path of track_loc\n"
              "end tell\n");
    EXPECT_EQ(runner->scripts[2],
              "tell application \"iTunes\"\n"
              "    get bit rate of track 1 of (tracks whose persistent ID is \"0A\\\"B\\\\C\")\n"
              "end tell\n");
}

TEST_F(ParserTest, FailingPlayerLeavesMandatoryValuesAbsent)
{
    installRunner(std::make_shared<RecordingRunner>()); // every script fails
    ASSERT_EQ(parse(libraryXml(trackXml(1, "<key>Persistent ID</key><string>01</string>"),
                               musicPlaylist({1}))),
              0);
    // A failed answer does not stop the remaining questions, and the parse as a whole still
    // succeeds.
    EXPECT_EQ(runner->scripts.size(), 3u);
    for (const char* key : {"Name", "Location", "Bitrate"})
        EXPECT_EQ(musicValue(0, key), std::nullopt) << key;
}

TEST_F(ParserTest, AnswersAreJudgedByTheirType)
{
    // Only the name of track 01 is answered with the text "true"; everything else gets the boolean
    // true. Judging answers by their text alone would treat both tracks alike.
    installRunner(std::make_shared<RecordingRunner>([](const std::string& s) {
        if (s.find("get name of track 1 of (tracks whose persistent ID is \"01\")") != std::string::npos)
            return ScriptResult::success(ScriptAnswer::ofText("true"));
        return ScriptResult::success(ScriptAnswer::ofBoolean(true));
    }));
    const std::string tracks = trackXml(1, "<key>Persistent ID</key><string>01</string>")
                               + trackXml(2, "<key>Persistent ID</key><string>02</string>");
    ASSERT_EQ(parse(libraryXml(tracks, musicPlaylist({1, 2}))), 0);
    EXPECT_EQ(musicValue(0, "Name"), "true"); // a track named "true" keeps its name
    EXPECT_EQ(musicValue(1, "Name"), std::nullopt); // a boolean answer is no name
}

// The scripts select a track by its persistent ID, so without one there is nothing to ask by.
// Location and Bitrate stay absent, and the track is still listed.
TEST_F(ParserTest, TrackWithoutPersistentIdIsNotCompleted)
{
    ASSERT_EQ(parse(libraryXml(trackXml(1, "<key>Name</key><string>n</string>"), musicPlaylist({1}))), 0);
    EXPECT_TRUE(runner->scripts.empty());
    EXPECT_EQ(GetTrackCount_kvt(), 1);
}

// ---- tracks and the Music playlist --------------------------------------------------------

TEST_F(ParserTest, TrackWithoutTrackIdIsNotInserted)
{
    // The enclosing key 9 does not stand in for the Track ID, which has to come from inside the
    // dictionary.
    const std::string noId = "\t\t<key>9</key>\n\t\t<dict><key>Name</key><string>x</string></dict>\n";
    ASSERT_EQ(parse(libraryXml(noId + fullTrack(2, "b", "02"), musicPlaylist({2}))), 0);
    EXPECT_EQ(allCount(), 1);
    EXPECT_EQ(allValue(0, "Name"), "b");
}

struct PlaylistCase {
    const char* label;
    std::string playlists;
    std::vector<std::string> expectedNames; // of the Music list, in order
};

inline std::ostream& operator<<(std::ostream& os, const PlaylistCase& c) { return os << c.label; }

class MusicPlaylistTest : public ParserTest, public ::testing::WithParamInterface<PlaylistCase> {};

TEST_P(MusicPlaylistTest, CollectsTheVisibleKindFourPlaylists)
{
    // Track dictionaries out of Track ID order: look-ups must not depend on it.
    const std::string tracks = fullTrack(30, "c", "03") + fullTrack(10, "a", "01")
                               + fullTrack(20, "b", "02") + fullTrack(40, "d", "04");
    ASSERT_EQ(parse(libraryXml(tracks, GetParam().playlists)), 0);
    EXPECT_EQ(allCount(), 4);
    std::vector<std::string> names;
    // A missing name appears as "?" so that the comparison below shows which position lacks it.
    for (int i = 0; i < GetTrackCount_kvt(); ++i)
        names.push_back(musicValue(i, "Name").value_or("?"));
    EXPECT_EQ(names, GetParam().expectedNames);
}

// The two fragments are joined in both orders below, since a playlist may be marked invisible
// before or after its kind is known.
const std::string kKind4 = "\t\t\t<key>Distinguished Kind</key><integer>4</integer>\n";
const std::string kHidden = "\t\t\t<key>Visible</key><false/>\n";

// Several matching playlists are strung together in document order: {10} and then {30, 20} give a,
// c, b. An ID without a track, such as 99, is skipped and leaves no gap. An invisible playlist
// adds nothing even when its kind matches, and having no Music playlist is not an error.
INSTANTIATE_TEST_SUITE_P(
    Playlists, MusicPlaylistTest,
    ::testing::Values(
        PlaylistCase{"playlistOrder", musicPlaylist({40, 10, 30}), {"d", "a", "c"}},
        PlaylistCase{"unknownIdIgnored", musicPlaylist({10, 99, 20}), {"a", "b"}},
        PlaylistCase{"twoKindFour",
                     musicPlaylist({10}) + playlistXml("Music 2", kKind4, {30, 20}),
                     {"a", "c", "b"}},
        PlaylistCase{"invisibleKindFour",
                     playlistXml("Library", kHidden + kKind4, {10, 20})
                         + playlistXml("Hidden after", kKind4 + kHidden, {30}) + musicPlaylist({40}),
                     {"d"}},
        PlaylistCase{"otherKindsIgnored",
                     playlistXml("Films", "<key>Distinguished Kind</key><integer>2</integer>", {10})
                         + playlistXml("Mine", "", {20}) + musicPlaylist({30}),
                     {"c"}},
        PlaylistCase{"emptyPlaylistAfterAllItems",
                     playlistXml("Empty", kKind4, {}) + musicPlaylist({20}), {"b"}},
        PlaylistCase{"noMusicPlaylist", playlistXml("Mine", "", {10, 20}), {}}),
    [](const auto& p) { return std::string(p.param.label); });

// ---- releasing tracks ---------------------------------------------------------------------

TEST_F(ParserTest, ReleasedTrackGoesWithItsLastListing)
{
    // Track 10 is listed twice, track 30 not at all.
    ASSERT_EQ(parse(libraryXml(fullTrack(10, "a", "01") + fullTrack(20, "b", "02")
                                   + fullTrack(30, "c", "03"),
                               musicPlaylist({10, 20, 10}))),
              0);
    // The value starts as "stale" because a failed look-up through the agent must also set it to
    // null. The look-up in a plain attribute list differs here: it leaves the output alone on
    // failure.
    const auto released = [](int index) {
        const char* value = "stale";
        return FindAttributeValue_kvt(&value, "Name", index) == -1 && value == nullptr;
    };
    // This empties the first of the two listings of track 10. Its values must survive, because
    // index 2 still refers to them.
    EXPECT_EQ(ReleaseTrack_kvt(0), 0);
    EXPECT_TRUE(released(0));
    EXPECT_EQ(musicValue(2, "Name"), "a");   // still listed
    EXPECT_EQ(allValue(0, "Name"), "a");
    EXPECT_EQ(ReleaseTrack_kvt(0), -1);      // once only
    EXPECT_EQ(ReleaseTrack_kvt(2), 0);
    EXPECT_TRUE(released(2));
    // The slot starts as its own address, so a null afterwards can only have been written by the
    // call.
    void* slot = &slot;
    ASSERT_EQ(GetUnifiedArrayItemImp(g_pGlobal->pAllTracks, 0, &slot), 0);
    EXPECT_EQ(slot, nullptr);                // freed with its last listing
    EXPECT_EQ(musicValue(1, "Name"), "b");
    // Released entries keep their slots. Closing the gap would shift the index of every later
    // track and break callers that hold one.
    EXPECT_EQ(GetTrackCount_kvt(), 3);       // the count stays
    EXPECT_EQ(allCount(), 3);
    for (int bad : {-1, 3})
        EXPECT_EQ(ReleaseTrack_kvt(bad), -1) << bad;
    // The rest, the unlisted track among it, goes with the agent (the leak checker watches).
    DestroyAgent_kvt();
    EXPECT_EQ(ReleaseTrack_kvt(0), -1);
}

// ---- a generated document read back field by field -----------------------------------------

// What a track's value is written as, and what the parser must make of it (nullopt: absent).
struct ValueForm {
    std::string xml;
    std::optional<std::string> value;
};

// Values written in every way a document may hold them; the track and key go into most of them,
// so a value landing in the wrong track or slot shows.
ValueForm valueForm(std::mt19937& rng, int track, const std::string& key)
{
    // For track 12 and Artist the tag is "12Artist".
    const std::string tag = std::to_string(track) + key;
    // Cases 0 to 6 have a form each; 7 and 8 share the plain text, which makes it twice as likely.
    switch (rng() % 9) {
    case 0:
        return {"<string>" + tag + " &amp; more</string>", tag + " & more"};
    case 1:
        // The same letter is written once as a decimal and once as a hexadecimal reference, and
        // both must become the UTF-8 bytes C3 A9.
        return {"<string>&lt;" + tag + "&gt; &#233;t&#xE9;</string>", "<" + tag + "> \xC3\xA9t\xC3\xA9"};
    case 2:
        return {"<string><![CDATA[a < " + tag + " & b]]></string>", "a < " + tag + " & b"};
    case 3:
        return {"<string>\xD0\x9C\xD1\x83\xD0\xB7 " + tag + "</string>", "\xD0\x9C\xD1\x83\xD0\xB7 " + tag};
    case 4:
        // The tag follows 300 filler characters, so a value cut short would lose it.
        return {"<string>" + std::string(300, 'x') + tag + "</string>", std::string(300, 'x') + tag};
    case 5:
        // A blank value counts as never written. It must not wipe out an earlier value of the same
        // key.
        return {"<string> \t\n</string>", std::nullopt};
    case 6:
        // An integer element is kept as its digits: track 12 with the six letters of Artist gives
        // 12006.
        return {"<integer>" + std::to_string(track * 1000 + static_cast<int>(key.size())) + "</integer>",
                std::to_string(track * 1000 + static_cast<int>(key.size()))};
    default:
        return {"<string>" + tag + "</string>", tag};
    }
}

ValueForm locationForm(std::mt19937& rng, int track)
{
    const std::string id = std::to_string(track);
    switch (rng() % 5) {
    case 0:
        // Escapes are decoded over the whole path, the escaped slash too: track 12 becomes
        // /Müsic/12/x.m4a.
        return {"<string>file://localhost/M%C3%BCsic/" + id + "%2Fx.m4a</string>",
                "/M\xC3\xBCsic/" + id + "/x.m4a"};
    case 1:
        return {"<string>http://host/" + id + ".mp3</string>", std::nullopt};
    case 2:
        // "zz" is not a pair of hexadecimal digits, and one bad escape drops the whole Location.
        return {"<string>file:///bad%zz" + id + ".mp3</string>", std::nullopt};
    default:
        // The query after the question mark is not part of the path and is cut off.
        return {"<string>file:///Users/me/Music/A%20B/" + id + "%20song.mp3?x=1</string>",
                "/Users/me/Music/A B/" + id + " song.mp3"};
    }
}

// Builds the document and the values expected from it side by side, then compares every pair of
// every track. Both come from the same random draws, so they agree whatever the draws are.
TEST_F(ParserTest, GeneratedTracksReadBackFieldByField)
{
    // Document key, attribute key; "Track ID" and "Persistent ID" are written by hand.
    const std::vector<std::pair<std::string, std::string>> kept = {
        {"Name", "Name"},         {"Artist", "Artist"}, {"Album", "Album"},
        {"Total Time", "TotalTime"}, {"Size", "Size"}, {"Location", "Location"},
        {"Year", "Year"},         {"Genre", "Genre"},   {"Bit Rate", "Bitrate"}};
    // Some of these nearly match kept keys: "Names" and "Track IDs" run past one, and "Bit" is the
    // start of "Bit Rate". Matching by prefix would let "not kept" into a track.
    const std::vector<std::string> ignored = {"Kind", "Play Count", "Album Artist", "Names",
                                              "Track IDs", "Bit", "Comments"};
    constexpr int kTracks = 200;
    std::mt19937 rng(200);
    std::string tracks;
    std::vector<std::map<std::string, std::optional<std::string>>> expected(kTracks);
    std::vector<int> order;
    for (int t = 0; t < kTracks; ++t) {
        // 37 and 200 have no common factor, so each ID from 1000 to 1199 comes up exactly once:
        // track 1 gets 1037, track 5 gets 1185 and track 6 wraps round to 1022.
        const int id = 1000 + (t * 37) % kTracks; // IDs not in document order
        order.push_back(id);
        // Expectations are indexed by position in the document and not by Track ID, matching the
        // order in which the agent keeps all tracks.
        auto& want = expected[static_cast<size_t>(t)];
        const std::string pid = "PID" + std::to_string(t);
        want["TrackID"] = std::to_string(id);
        want["PersistentID"] = pid;
        struct Pair {
            std::string xml;
            std::string attrKey; // empty: not kept
            std::optional<std::string> value;
        };
        // The attribute key is left empty because the expected PersistentID is already set above.
        std::vector<Pair> pairs = {{"<key>Persistent ID</key><string>" + pid + "</string>", "", {}}};
        for (const auto& [docKey, attrKey] : kept) {
            // Every kept key gets an entry even if it is never written. The comparison below looks
            // each key up and would otherwise fail for the absent ones.
            want[attrKey] = std::nullopt;
            const int writes = static_cast<int>(rng() % 3); // absent, once, or twice
            for (int w = 0; w < writes; ++w) {
                ValueForm form =
                    docKey == "Location" ? locationForm(rng, t) : valueForm(rng, t, attrKey);
                pairs.push_back({"<key>" + docKey + "</key>" + form.xml, attrKey, std::move(form.value)});
            }
        }
        for (const std::string& key : ignored)
            if (rng() % 2)
                pairs.push_back({"<key>" + key + "</key><string>not kept</string>", "", {}});
        // The expected values are worked out after this shuffle, since it decides which of two
        // writes of the same key comes last.
        std::shuffle(pairs.begin(), pairs.end(), rng);
        std::string body;
        for (const Pair& pair : pairs) {
            body += "\t\t\t" + pair.xml + "\n";
            // If "5Year" is followed by a blank Year, "5Year" stays, because the blank one is
            // dropped. With the two swapped the result is the same.
            if (!pair.attrKey.empty() && pair.value) // the last value that is kept wins
                want[pair.attrKey] = pair.value;
        }
        tracks += trackXml(id, body);
    }
    std::vector<int> music = order;
    // The playlist gets an order of its own, different from both the document order and the ID
    // order, so a mix-up of the two lists would show.
    std::shuffle(music.begin(), music.end(), rng);
    // The mandatory values a track lacks are asked from the player, which refuses: absent.
    ASSERT_EQ(parse(libraryXml(tracks, musicPlaylist(music))), 0);

    ASSERT_EQ(allCount(), kTracks);
    for (int t = 0; t < kTracks; ++t) {
        void* list = nullptr;
        ASSERT_EQ(GetUnifiedArrayItemImp(g_pGlobal->pAllTracks, t, &list), 0);
        const auto* attrs = static_cast<const UnifiedAttribute*>(list);
        ASSERT_EQ(GetUnifiedAttributeSizeImp(attrs), 11);
        for (int k = 0; k < 11; ++k) {
            const char* key = nullptr;
            const char* value = nullptr;
            ASSERT_EQ(GetUnifiedAttributeItemImp(attrs, k, &key, &value), 0);
            const auto want = expected[static_cast<size_t>(t)].find(key);
            ASSERT_NE(want, expected[static_cast<size_t>(t)].end()) << key;
            EXPECT_EQ(value ? std::optional<std::string>(value) : std::nullopt, want->second)
                << "track " << t << " " << key;
        }
    }
    ASSERT_EQ(GetTrackCount_kvt(), kTracks);
    // Position i of the Music list must hold the track whose ID stands at position i of the
    // playlist.
    for (int i = 0; i < kTracks; ++i)
        EXPECT_EQ(musicValue(i, "TrackID"), std::to_string(music[static_cast<size_t>(i)])) << i;
}

// ---- broken documents ---------------------------------------------------------------------

TEST_F(ParserTest, TruncatedDocumentIsUnreadableButKeepsTracksReadSoFar)
{
    const std::string xml = libraryXml(fullTrack(1, "a", "01") + fullTrack(2, "b", "02"),
                                       musicPlaylist({1, 2}));
    // Cut after the first item of the Music playlist.
    const size_t items = xml.find("<key>Playlist Items</key>");
    // The 7 is the length of "</dict>", so the cut falls right after a complete item and the
    // second one is gone.
    const size_t cut = xml.find("</dict>", items) + 7;
    // The result reports the broken end, yet both tracks and the one playlist item read before the
    // cut stay usable.
    ASSERT_EQ(parse(xml.substr(0, cut)), -3);
    EXPECT_EQ(allCount(), 2);
    ASSERT_EQ(GetTrackCount_kvt(), 1);
    EXPECT_EQ(musicValue(0, "Name"), "a");
}

// A parse asked to stop (the program is closing) ends at its next element with -5; once let
// run again, the same document reads whole.
TEST_F(ParserTest, AStoppedParseEndsAtOnceAndTheNextOneRuns)
{
    const std::string xml = libraryXml(fullTrack(1, "a", "01") + fullTrack(2, "b", "02"), musicPlaylist({1, 2}));
    // The request is made before the agent exists and must still hold when the parse starts.
    StopParse_kvt(1);
    // A failure here does not leave the test, so the line that lifts the stop is still reached.
    // Otherwise the stop could carry over into later tests.
    EXPECT_EQ(parse(xml), -5);
    EXPECT_EQ(allCount(), 0);
    StopParse_kvt(0);
    ASSERT_EQ(parse(xml), 0);
    EXPECT_EQ(GetTrackCount_kvt(), 2);
}

TEST_F(ParserTest, DocumentWithoutPlaylistsEndsEarly)
{
    // The tracks come before the point where the playlists are found to be lacking. They are
    // therefore all kept, and only the Music list stays empty.
    ASSERT_EQ(parse(libraryXml(fullTrack(1, "a", "01") + fullTrack(2, "b", "02"), "", false)), -4);
    EXPECT_EQ(allCount(), 2);
    EXPECT_EQ(GetTrackCount_kvt(), 0);
    EXPECT_EQ(allValue(1, "Name"), "b");
}

TEST_F(ParserTest, UnreadableDocuments)
{
    EXPECT_EQ(CreateAgent_kvt(home.stdPath("missing.xml").c_str()), -3);
    // A count of 0 and not -1 shows that the failed call still created an agent.
    EXPECT_EQ(GetTrackCount_kvt(), 0); // the agent exists, empty
    EXPECT_EQ(parse(""), -3);
    // The dictionary is never closed, so the document is not well-formed.
    EXPECT_EQ(parse("<plist><dict><key>Tracks</key></plist>"), -3);
}

TEST_F(ParserTest, DeclaredEntitiesAreNeverExpanded)
{
    const std::string xml =
        "<?xml version=\"1.0\"?>\n<!DOCTYPE plist [<!ENTITY big \"EXPANDED\">"
        "<!ENTITY ext SYSTEM \"file:///etc/passwd\">]>\n<plist><dict>"
        "<key>Library Persistent ID</key><string>01</string><key>Tracks</key><dict>"
        "<key>1</key><dict><key>Track ID</key><integer>1</integer>"
        "<key>Name</key><string>a&big;&ext;b</string>"
        "<key>Persistent ID</key><string>01</string></dict></dict>"
        "<key>Playlists</key><array/></dict></plist>";
    // Without entity handlers the reference is undefined: the document is not well-formed.
    EXPECT_EQ(parse(xml), -3);
    // The track may or may not have been inserted before the error, and both are accepted. If it
    // was, its name must hold neither the text of the declared entity nor "root:", which the named
    // system file would have brought in.
    if (allCount() == 1) {
        const auto name = allValue(0, "Name");
        EXPECT_EQ(name.value_or("").find("EXPANDED"), std::string::npos);
        EXPECT_EQ(name.value_or("").find("root:"), std::string::npos);
    }
}

// ---- the real player documents ------------------------------------------------------------

std::string realDocument(const char* name)
{
    // The path is converted to the bytes the file system uses, since the agent takes a plain C
    // string.
    return QFile::encodeName(testDataDir() + QStringLiteral("/itunes/") + QString::fromLatin1(name))
        .toStdString();
}

TEST_F(ParserTest, RealLibraryOfEighteenTracks)
{
    installRunner(std::make_shared<RecordingRunner>());
    ASSERT_EQ(CreateAgent_kvt(realDocument("itunes7-18-tracks.xml").c_str()), 0);
    ASSERT_EQ(allCount(), 18);
    // The totals check all eighteen sizes and times at once; a value that is lost or stored under
    // the wrong key changes them. An absent one adds 0.
    long long size = 0, time = 0;
    int withoutAlbum = 0;
    for (int i = 0; i < 18; ++i) {
        size += std::stoll(allValue(i, "Size").value_or("0"));
        time += std::stoll(allValue(i, "TotalTime").value_or("0"));
        withoutAlbum += allValue(i, "Album") ? 0 : 1;
        // A match at position 0 means the path begins with a slash, so every file URL was turned
        // into a local path.
        EXPECT_EQ(allValue(i, "Location").value_or("").rfind("/", 0), 0u) << i;
    }
    EXPECT_EQ(size, 90103155);
    EXPECT_EQ(time, 4209362);
    EXPECT_EQ(withoutAlbum, 4);
    EXPECT_EQ(GetTrackCount_kvt(), 0); // neither of its playlists is the Music playlist
    // No script was run, so none of the tracks lacked a mandatory value.
    EXPECT_TRUE(runner->scripts.empty());
}

TEST_F(ParserTest, RealLibraryOfFourHundredTwoTracks)
{
    installRunner(std::make_shared<RecordingRunner>()); // the player knows nothing more
    ASSERT_EQ(CreateAgent_kvt(realDocument("itunes12-402-tracks.xml").c_str()), 0);
    ASSERT_EQ(allCount(), 402);
    // The runner refuses every request, so a Location that the document does not give as a file
    // URL stays absent and is counted here.
    int withoutLocation = 0;
    for (int i = 0; i < 402; ++i)
        withoutLocation += allValue(i, "Location") ? 0 : 1;
    EXPECT_EQ(withoutLocation, 14); // 7 without a Location key, 7 with an http: URL
    // Its Music playlist lists 10 Track IDs that the (trimmed) document no longer holds.
    EXPECT_EQ(GetTrackCount_kvt(), 0);
    // The first track's ID must come through at its full 16 characters, leading zeros included if
    // it has them.
    EXPECT_EQ(allValue(0, "PersistentID").value_or("").size(), 16u);
}

} // namespace
