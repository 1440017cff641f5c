// The fast library document parser against the reference parser it replaced: the two real player
// documents and a generated document full of odd cases must give the same result code, the same
// track records (keys, values, absences, order) and the same Music playlist.
#include "AgentState.h"
#include "LibraryFixtures.h"
#include "TestSupport.h"

#include <QFile>

#include <random>
#include <string>
#include <vector>

namespace melodrix::librarybridge {
int ParseLibraryDocumentReference(const char* path, AgentGlobal* state);
}

using namespace melodrix::test;
using melodrix::playerscript::ScriptAnswer;
using melodrix::playerscript::ScriptResult;

namespace {

// What one parse left behind, copied into owned strings and plain indexes. Pointers from two
// separate parses cannot be compared with each other, but these values can, and they outlive the
// agent state.
struct Parsed {
    int rc = 0;
    std::vector<std::string> tracks; // every record as "key=value|key|..." (no '=': absent)
    std::vector<int> music;          // the Music playlist as indexes into tracks
};

// The attribute lists are freed through pAllTracks alone. The Music array holds the same pointers
// again, which parseWith relies on to turn them into indexes, so only the array itself is
// released; freeing its items too would free a list twice.
void freeState(AgentGlobal& state)
{
    for (int i = 0; i < GetUnifiedArraySizeImp(state.pAllTracks); ++i) {
        void* list = nullptr;
        GetUnifiedArrayItemImp(state.pAllTracks, i, &list);
        FreeUnifiedAttributeImp(static_cast<UnifiedAttribute*>(list));
    }
    FreeUnifiedArrayImp(state.pAllTracks);
    FreeUnifiedArrayImp(state.pMusicTracks);
}

// Runs one parser on a fresh state and flattens the result. The arrays are read whatever the
// return code is, so a parser that fails half way must also leave the same partial records as the
// other.
Parsed parseWith(int (*parse)(const char*, AgentGlobal*), const std::string& path)
{
    AgentGlobal state {};
    EXPECT_EQ(AllocUnifiedArrayImp(&state.pAllTracks), 0);
    EXPECT_EQ(AllocUnifiedArrayImp(&state.pMusicTracks), 0);
    Parsed out;
    out.rc = parse(path.c_str(), &state);
    std::vector<void*> lists;
    for (int i = 0; i < GetUnifiedArraySizeImp(state.pAllTracks); ++i) {
        void* list = nullptr;
        GetUnifiedArrayItemImp(state.pAllTracks, i, &list);
        lists.push_back(list);
        std::string record;
        const auto* attrs = static_cast<const UnifiedAttribute*>(list);
        for (int k = 0; k < GetUnifiedAttributeSizeImp(attrs); ++k) {
            const char* key = nullptr;
            const char* value = nullptr;
            GetUnifiedAttributeItemImp(attrs, k, &key, &value);
            // An absent value and an empty one must stay distinguishable: a null value gives
            // "Name|", an empty string gives "Name=|". The pairs follow list order, so a different
            // order gives a different record.
            record += std::string(key ? key : "(null)") + (value ? "=" + std::string(value) : "") + "|";
        }
        out.tracks.push_back(record);
    }
    for (int i = 0; i < GetUnifiedArraySizeImp(state.pMusicTracks); ++i) {
        void* item = nullptr;
        GetUnifiedArrayItemImp(state.pMusicTracks, i, &item);
        // Stays -1 when the item is none of the pointers in pAllTracks, so a Music entry without a
        // track record shows up in the comparison.
        int index = -1;
        for (size_t j = 0; j < lists.size(); ++j)
            if (lists[j] == item)
                index = static_cast<int>(j);
        out.music.push_back(index);
    }
    freeState(state);
    return out;
}

class ParserEquivalenceTest : public HomeTest {
protected:
    void SetUp() override
    {
        // The player answers some look-ups with text and refuses others, the same for both.
        melodrix::playerscript::setScriptRunner(std::make_shared<RecordingRunner>(
            [](const std::string& source) {
                // The answer depends on nothing but the script's length, so both parsers get the
                // same reply to the same script, in whatever order they send them. A script of 300
                // bytes is refused; one of 301 bytes is answered with "/player/answer 301".
                if (source.size() % 3 == 0)
                    return ScriptResult::failure(melodrix::playerscript::errors::NoSuchObject, "no");
                return ScriptResult::success(
                    ScriptAnswer::ofText("/player/answer " + std::to_string(source.size())));
            }));
    }
    void TearDown() override { melodrix::playerscript::setScriptRunner(nullptr); }

    // minTracks guards against two parsers that agree because neither found anything. The ASSERT
    // lines leave only this helper, so the calling test goes on after a mismatch.
    void expectSame(const std::string& path, size_t minTracks)
    {
        const Parsed fast = parseWith(&melodrix::librarybridge::ParseLibraryDocument, path);
        const Parsed reference =
            parseWith(&melodrix::librarybridge::ParseLibraryDocumentReference, path);
        EXPECT_EQ(fast.rc, reference.rc);
        EXPECT_GE(reference.tracks.size(), minTracks);
        ASSERT_EQ(fast.tracks.size(), reference.tracks.size());
        for (size_t i = 0; i < fast.tracks.size(); ++i)
            ASSERT_EQ(fast.tracks[i], reference.tracks[i]) << "track " << i;
        EXPECT_EQ(fast.music, reference.music);
    }
};

std::string realDocument(const char* name)
{
    return QFile::encodeName(testDataDir() + QStringLiteral("/itunes/") + QString::fromLatin1(name))
        .toStdString();
}

TEST_F(ParserEquivalenceTest, RealDocuments)
{
    expectSame(realDocument("itunes7-18-tracks.xml"), 18);
    expectSame(realDocument("itunes12-402-tracks.xml"), 402);
}

// Tracks whose pairs come in random order, with missing, repeated, blank, escaped, long, nested
// and misplaced values, a second "Track ID", odd locations; playlists hidden, smart, the Music
// one listing unknown and repeated IDs. Track IDs are not in document order.
std::string generatedDocument(int tracks, unsigned seed)
{
    // The output of mt19937 for a seed is fixed by the C++ standard, while that of the standard
    // distributions is not, so taking the remainder keeps the document the same with each library.
    // pick(n) gives 0 to n - 1 and needs n above 0, so tracks must be at least 1.
    std::mt19937 rng(seed);
    auto pick = [&rng](int n) { return static_cast<int>(rng() % static_cast<unsigned>(n)); };
    const std::vector<std::string> values = {
        "plain", "AC &amp; DC", "caf&#233; &lt;live&gt;", "   ", "", "\xd0\x9c\xd1\x83\xd0\xb7",
        "a value that is much longer than any short string buffer would hold, twice over",
        "<![CDATA[raw & <text>]]>", "1234567", "-5"};
    const std::vector<std::string> locations = {
        "file:///Users/me/Music/a%20b.mp3", "file://localhost/m/x.m4a", "http://host/x.mp3",
        "file:///bad%zzescape.mp3", "file:///cut%2", "FILE:///upper/case.mp3", "file:relative.mp3",
        "file:///q/a.mp3?x#y"};
    const std::vector<std::string> keys = {"Name", "Artist", "Album", "Total Time", "Persistent ID",
                                           "Size", "Year", "Genre", "Bit Rate", "Kind",
                                           "Play Count", "Album Artist", "Track Number"};
    std::vector<int> ids;
    std::string body;
    for (int t = 0; t < tracks; ++t) {
        // 7919 shares no factor with 4017 or 67, the moduli for 4000 and 50 tracks, so the IDs are
        // distinct but scattered: with 4000 tracks they start 1, 3903, 3788. Another track count
        // needs the same check.
        const int id = 1 + (t * 7919) % (tracks + 17);
        ids.push_back(id);
        std::string pairs;
        if (pick(20) == 0) // a key before the ID: dropped
            pairs += "<key>Name</key><string>early</string>";
        if (pick(25) != 0)
            pairs += "<key>Track ID</key><integer>" + std::to_string(id) + "</integer>\n";
        const int n = 3 + pick(14);
        for (int k = 0; k < n; ++k) {
            const std::string& key = keys[static_cast<size_t>(pick(static_cast<int>(keys.size())))];
            switch (pick(12)) {
            case 0:
                pairs += "<key>" + key + "</key><true/>";
                break;
            case 1:
                pairs += "<key>" + key + "</key><array><string>in</string></array>";
                break;
            case 2:
                pairs += "<key>Location</key><string>"
                         + locations[static_cast<size_t>(pick(static_cast<int>(locations.size())))]
                         + "</string>";
                break;
            case 3:
                // About one pair in 120 is a second Track ID. With 4000 tracks nearly every number
                // up to 4017 is in use, so id + 1 mostly belongs to another track as well.
                if (pick(10) == 0)
                    pairs += "<key>Track ID</key><integer>" + std::to_string(id + 1) + "</integer>";
                break;
            default:
                pairs += "\n\t\t\t<key>" + key + "</key><string>"
                         + values[static_cast<size_t>(pick(static_cast<int>(values.size())))]
                         + "</string>";
            }
        }
        if (pick(4) != 0)
            pairs += "<key>Persistent ID</key><string>PID" + std::to_string(t) + "</string>\n";
        body += "\t\t<key>" + std::to_string(id) + "</key>\n\t\t<dict>\n" + pairs + "\t\t</dict>\n";
    }
    std::vector<int> music;
    // One item in five names an ID that no track has: with 4000 tracks these start at 4100, while
    // a track ID is at most 4018, counting a second one. The others are drawn with replacement, so
    // repeats occur.
    for (int i = 0; i < tracks + tracks / 10; ++i)
        music.push_back(pick(5) == 0 ? tracks + 100 + i : ids[static_cast<size_t>(pick(tracks))]);
    // The Hidden playlist carries Distinguished Kind 4, as the hand-written Music playlist further
    // down does, but is not visible. It comes after the Music one, so a parser that accepted it
    // could change the result.
    const std::string playlists =
        playlistXml("Library", "\t\t\t<key>Master</key><true/>\n\t\t\t<key>Visible</key><false/>\n",
                    {1, 2, 3})
        + playlistXml("Smart", "\t\t\t<key>Smart Info</key><data>AQID</data>\n", {2, 3})
        + musicPlaylist(music)
        + playlistXml("Hidden", "\t\t\t<key>Distinguished Kind</key><integer>4</integer>\n"
                                "\t\t\t<key>Visible</key><false/>\n",
                      {4, 5});
    return libraryXml(body, playlists);
}

TEST_F(ParserEquivalenceTest, GeneratedLargeDocument)
{
    const std::string path = home.stdPath("library.xml");
    writeFile(path, generatedDocument(4000, 27));
    expectSame(path, 3000);
}

// Track IDs, of the tracks and of the Music playlist's items, in every form a decimal reading
// meets: leading zeros, blanks and signs, trailing text, the 18- and 19-digit edge, overflow.
TEST_F(ParserEquivalenceTest, TrackIdsInEveryDecimalForm)
{
    const std::vector<std::string> trackIds = {
        "7", "0008", " 9", "+10", "11abc", "-12", "99999999999999999999", "123456789012345678",
        "1234567890123456789", "0", "13 ", "1e3", "0x14"};
    // These meet the track IDs in other spellings: 8 for "0008", 000 for "0", 1 for "1e3" if
    // reading stops at the letter. 9223372036854775807 is the largest signed 64-bit number, so it
    // finds out whether the 20-digit track ID is clamped to it.
    const std::vector<std::string> itemIds = {
        "7", "8", "9", "10", "11", "-12", "9223372036854775807", "0123456789012345678",
        "1234567890123456789", "000", "13", "1", "0", "x"};
    std::string tracks;
    // The outer key is the position, not the Track ID: "0008" sits under key 1. A parser that took
    // the ID from the outer key would pick other tracks.
    for (size_t i = 0; i < trackIds.size(); ++i)
        tracks += "\t\t<key>" + std::to_string(i) + "</key>\n\t\t<dict>\n\t\t\t<key>Track ID</key>"
                  "<integer>" + trackIds[i] + "</integer>\n\t\t\t<key>Name</key><string>n" + std::to_string(i)
                  + "</string>\n\t\t</dict>\n";
    std::string items;
    for (const std::string& id : itemIds)
        items += "\t\t\t\t<dict><key>Track ID</key><integer>" + id + "</integer></dict>\n";
    const std::string path = home.stdPath("library.xml");
    writeFile(path, libraryXml(tracks, "\t\t<dict>\n\t\t\t<key>Distinguished Kind</key><integer>4"
                                       "</integer>\n\t\t\t<key>All Items</key><true/>\n\t\t\t<key>"
                                       "Playlist Items</key>\n\t\t\t<array>\n" + items
                                       + "\t\t\t</array>\n\t\t</dict>\n"));
    expectSame(path, trackIds.size());
    // Agreement alone would also hold for two empty playlists, so at least 10 of the 14 items must
    // arrive.
    EXPECT_GE(parseWith(&melodrix::librarybridge::ParseLibraryDocument, path).music.size(), 10u);
}

TEST_F(ParserEquivalenceTest, BrokenDocuments)
{
    const std::string path = home.stdPath("library.xml");
    const std::string whole = generatedDocument(50, 5);
    // Cut at many places: not well-formed, or the playlists never closed.
    for (size_t cut = 200; cut < whole.size(); cut += whole.size() / 23) {
        writeFile(path, whole.substr(0, cut));
        expectSame(path, 0);
    }
    writeFile(path, libraryXml(trackXml(1, "<key>Name</key><string>x</string>"), "", false));
    expectSame(path, 1);
}

} // namespace
