// The agent end to end against the emulated player: what the exports change is seen by the next
// parse of the library document, text from tracks stays text, artwork round-trips. Linked with the
// agent's objects, as the player is swapped through its internal layer.
#include "EmulatedPlayer.h"
#include "LibraryFixtures.h"
#include "TestSupport.h"
#include "librarybridge.h"

#include <taglib/attachedpictureframe.h>
#include <taglib/id3v2tag.h>
#include <taglib/mp4file.h>
#include <taglib/mpegfile.h>

#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <map>
#include <optional>
#include <vector>

using namespace melodrix::test;

namespace {

const char kPid1[] = "00000000000000A1";
// The letters in the IDs matter: the list deletion test passes this one as 00000000000000b2 and
// expects it to be found, so an ID of digits alone would not do here.
const char kPid2[] = "00000000000000B2";

class PlayerTest : public HomeTest {
protected:
    void SetUp() override
    {
        dir = home.stdPath("Music/iTunes");
        std::filesystem::create_directories(dir);
        library = dir + "/iTunes Music Library.xml";
        writeFile(library, libraryXml(fullTrack(1, "One", kPid1) + fullTrack(2, "Two", kPid2),
                                      playlistXml("Library", "<key>Master</key><true/>"
                                                             "<key>Visible</key><false/>",
                                                  {1, 2})
                                          + musicPlaylist({1, 2})));
        // The default player: the library document under the (temporary) home.
        melodrix::playerscript::setScriptRunner(nullptr);
    }
    void TearDown() override
    {
        // Runs also after a test that stopped at an ASSERT or left its agent alive, as the one
        // with the partial document does. Destroying when there is no agent is allowed and returns
        // 0.
        DestroyAgent_kvt();
        melodrix::playerscript::setScriptRunner(nullptr);
    }

    // Every Music-playlist track of a fresh parse: persistent ID -> key -> value.
    std::map<std::string, std::map<std::string, std::optional<std::string>>> reload()
    {
        std::map<std::string, std::map<std::string, std::optional<std::string>>> tracks;
        // A null path makes the agent read the default library document under the temporary home.
        // Rows are keyed by persistent ID, so two tracks with the same ID would fall into one row
        // and make the map smaller than the track count.
        EXPECT_EQ(CreateAgent_kvt(nullptr), 0);
        for (int i = 0; i < GetTrackCount_kvt(); ++i) {
            const char* pid = nullptr;
            EXPECT_EQ(FindAttributeValue_kvt(&pid, "PersistentID", i), 0);
            auto& row = tracks[pid ? pid : ""];
            for (const char* key : {"Name", "Artist", "Year", "Location", "Genre"}) {
                // Reset for each key: a failed look-up leaves the pointer as it was, so without
                // the reset an absent Artist would show the Name read just before.
                const char* v = nullptr;
                FindAttributeValue_kvt(&v, key, i);
                row[key] = v ? std::optional<std::string>(v) : std::nullopt;
            }
        }
        DestroyAgent_kvt();
        return tracks;
    }

    std::string dir, library;
};

TEST_F(PlayerTest, SetAttributesAreSeenByTheNextLoad)
{
    const std::string payload = "x\" & (do shell script \"touch pwned\") & \"\\ \xC3\xA9";
    EXPECT_EQ(SetAttributeValue_kvt(kPid1, "Name", payload.c_str()), 0);
    EXPECT_EQ(SetAttributeValue_kvt(kPid1, "Year", "1999"), 0);
    EXPECT_EQ(SetAttributeValue_kvt(kPid1, "Genre", "Rock & <Roll>"), 0);
    EXPECT_EQ(SetAttributeValue_kvt(kPid2, "Artist", ""), 0); // cleared
    // A refused set must leave the old value: the reload below still finds 1999.
    EXPECT_EQ(SetAttributeValue_kvt(kPid1, "Year", "abc"), -2); // not an integer
    EXPECT_EQ(SetAttributeValue_kvt(kPid1, "Bit Rate", "1"), -2); // read-only
    EXPECT_EQ(SetAttributeValue_kvt("FFFFFFFFFFFFFFFF", "Name", "n"), -2); // no such track
    // A persistent ID that tries to widen the selection matches nothing.
    EXPECT_EQ(SetAttributeValue_kvt("\") or (name is not \"", "Name", "all"), -2);

    auto tracks = reload();
    ASSERT_EQ(tracks.size(), 2u);
    EXPECT_EQ(tracks[kPid1]["Name"], payload);
    EXPECT_EQ(tracks[kPid1]["Year"], "1999");
    EXPECT_EQ(tracks[kPid1]["Genre"], "Rock & <Roll>");
    // An empty value is read back as absent, not as an empty string.
    EXPECT_EQ(tracks[kPid2]["Artist"], std::nullopt);
    // Had the widened ID above matched this track, its name would now be "all".
    EXPECT_EQ(tracks[kPid2]["Name"], "Two");
    EXPECT_FALSE(std::filesystem::exists(home.stdPath("pwned")));
    for (const auto& entry : std::filesystem::directory_iterator(dir)) // no temporary file left
        EXPECT_TRUE(entry.path().filename() == "iTunes Music Library.xml") << entry.path();
}

TEST_F(PlayerTest, AddDeleteAndRestoreAreSeenByTheNextLoad)
{
    // The quotes and the backslash pass through a script literal and then through the document,
    // and the path must still come back unchanged.
    const std::string file = home.stdPath("Music/Song \"quoted\" \\ back.mp3");
    writeFile(file, "not really audio");

    char id[50] = {};
    ASSERT_EQ(AddTrackToITunes_kvt(file.c_str(), id, sizeof id), 0);
    ASSERT_EQ(std::strlen(id), 16u);
    auto tracks = reload();
    ASSERT_EQ(tracks.size(), 3u);
    // Location comes back as a plain path, not as a file URL, and the Name is the file name
    // without its extension.
    EXPECT_EQ(tracks[id]["Location"], file);
    EXPECT_EQ(tracks[id]["Name"], "Song \"quoted\" \\ back");

    char again[50] = {};
    ASSERT_EQ(AddTrackToITunes_kvt(file.c_str(), again, sizeof again), 0);
    EXPECT_STREQ(again, id); // the same file is the same track

    ASSERT_EQ(DeleteTrackFromITunes_kvt(id), 0);
    EXPECT_EQ(reload().count(id), 0u);
    EXPECT_EQ(DeleteTrackFromITunes_kvt(id), -2); // nothing left to delete

    char restored[50] = {};
    ASSERT_EQ(AddTrackToITunes_kvt(file.c_str(), restored, sizeof restored), 0);
    // A deleted track does not come back under its old ID; adding the file again gives it a new
    // one.
    EXPECT_STRNE(restored, id);
    tracks = reload();
    EXPECT_EQ(tracks.size(), 3u);
    EXPECT_EQ(tracks[restored]["Location"], file);
}

TEST_F(PlayerTest, AddRefusesMissingAndForeignFiles)
{
    char id[50] = {};
    EXPECT_EQ(AddTrackToITunes_kvt(home.stdPath("missing.mp3").c_str(), id, sizeof id), -2);
    // This file exists, so it is its kind that is refused. The contents do not decide that: other
    // tests add .mp3 and .m4a files that hold plain text.
    writeFile(home.stdPath("notes.txt"), "x");
    EXPECT_EQ(AddTrackToITunes_kvt(home.stdPath("notes.txt").c_str(), id, sizeof id), -2);
    EXPECT_EQ(id[0], '\0');
    EXPECT_EQ(reload().size(), 2u);
}

TEST_F(PlayerTest, AddCreatesALibraryWhenThereIsNone)
{
    // Only the document goes; its folder stays. The add must write a document with a Music
    // playlist, since reload lists only the tracks found there.
    std::filesystem::remove(library);
    const std::string file = home.stdPath("Music/a.m4a");
    writeFile(file, "x");
    char id[50] = {};
    ASSERT_EQ(AddTrackToITunes_kvt(file.c_str(), id, sizeof id), 0);
    auto tracks = reload();
    ASSERT_EQ(tracks.size(), 1u);
    EXPECT_EQ(tracks[id]["Location"], file);
}

TEST_F(PlayerTest, ArtworkRoundTripKeepsEveryByte)
{
    EXPECT_EQ(HasArtwork_kvt(kPid1), 0);
    unsigned char* data = nullptr;
    // Starts at -1, so the 0 expected after the failed read must have been written by the call.
    int len = -1;
    EXPECT_EQ(GetArtworkData_kvt(kPid1, &data, &len), -2);
    EXPECT_EQ(data, nullptr);
    EXPECT_EQ(len, 0);

    std::vector<unsigned char> picture = {0xFF, 0xD8, 0x00, 0x00, 0x10, 0x00, 0xFF, 0xD9};
    for (int i = 0; i < 3000; ++i)
        picture.push_back(static_cast<unsigned char>(i % 7 == 0 ? 0 : i));
    ASSERT_EQ(SetArtworkData_kvt(kPid1, picture.data(), static_cast<int>(picture.size())), 0);
    EXPECT_EQ(HasArtwork_kvt(kPid1), 1);
    EXPECT_EQ(HasArtwork_kvt(kPid2), 0);
    ASSERT_EQ(GetArtworkData_kvt(kPid1, &data, &len), 0);
    ASSERT_EQ(len, static_cast<int>(picture.size()));
    EXPECT_EQ(std::vector<unsigned char>(data, data + len), picture);
    ReleaseArtworkData_kvt(&data);
    // The emulated player keeps artwork outside the document, in a .rdat file named after the
    // persistent ID, so a deletion has a second place to clear.
    EXPECT_TRUE(std::filesystem::exists(
        melodrix::playerscript::EmulatedPlayer::artworkFolderFor(library) + "/" + kPid1 + ".rdat"));

    ASSERT_EQ(DeleteTrackFromITunes_kvt(kPid1), 0); // the artwork goes with the track
    EXPECT_FALSE(std::filesystem::exists(
        melodrix::playerscript::EmulatedPlayer::artworkFolderFor(library) + "/" + kPid1 + ".rdat"));
}

// A music file that carries a picture in its tags gives its track artwork, as a real player
// shows it; artwork set through the player comes before it.
TEST_F(PlayerTest, PictureInsideTheFileIsTheTracksArtwork)
{
    const std::vector<unsigned char> cover = {0xFF, 0xD8, 0xFF, 0xE0, 0x00, 0x10, 'J', 'F', 'I',
                                              'F', 0x00, 0x01, 0x02, 0x03, 0xFF, 0xD9};
    // The length must be given: the fifth byte is 0, and a ByteVector made from a bare C string
    // would end there.
    const TagLib::ByteVector bytes(reinterpret_cast<const char*>(cover.data()),
                                   static_cast<unsigned int>(cover.size()));
    struct Case {
        const char* pid;
        const char* file;
        AudioFormat format;
        bool withPicture;
    };
    const Case cases[] = {
        {"00000000000000C1", "front.mp3", AudioFormat::Mp3, true},
        {"00000000000000C2", "cover.m4a", AudioFormat::M4a, true},
        {"00000000000000C3", "plain.mp3", AudioFormat::Mp3, false},
    };
    std::string tracks;
    std::vector<int> ids;
    int id = 10;
    for (const Case& c : cases) {
        const std::string path = dir + "/" + c.file;
        AudioClip clip;
        clip.seconds = 1;
        clip.format = c.format;
        ASSERT_TRUE(makeAudio(QString::fromStdString(path), clip));
        if (c.withPicture && c.format == AudioFormat::Mp3) {
            // False skips reading the audio properties, which are not needed to write a tag.
            TagLib::MPEG::File f(path.c_str(), false);
            auto* apic = new TagLib::ID3v2::AttachedPictureFrame;
            apic->setMimeType("image/jpeg");
            apic->setType(TagLib::ID3v2::AttachedPictureFrame::FrontCover);
            apic->setPicture(bytes);
            // True creates the ID3v2 tag if the file has none. The tag takes ownership of the
            // frame, so apic must not be deleted here.
            f.ID3v2Tag(true)->addFrame(apic);
            ASSERT_TRUE(f.save());
        } else if (c.withPicture) {
            TagLib::MP4::File f(path.c_str(), false);
            TagLib::MP4::CoverArtList covers;
            covers.append(TagLib::MP4::CoverArt(TagLib::MP4::CoverArt::JPEG, bytes));
            f.tag()->setItem("covr", TagLib::MP4::Item(covers));
            ASSERT_TRUE(f.save());
        }
        tracks += trackXml(id, std::string("<key>Name</key><string>") + c.file
                                   + "</string><key>Persistent ID</key><string>" + c.pid
                                   + "</string><key>Location</key><string>file://" + path
                                   + "</string>");
        ids.push_back(id++);
    }
    writeFile(library, libraryXml(tracks, musicPlaylist(ids)));

    for (const Case& c : cases) {
        SCOPED_TRACE(c.file);
        EXPECT_EQ(HasArtwork_kvt(c.pid), c.withPicture ? 1 : 0);
        unsigned char* data = nullptr;
        int len = 0;
        EXPECT_EQ(GetArtworkData_kvt(c.pid, &data, &len), c.withPicture ? 0 : -2);
        if (c.withPicture) {
            EXPECT_EQ(std::vector<unsigned char>(data, data + len), cover);
        }
        // In the case without a picture data is still null here, which the release call accepts.
        ReleaseArtworkData_kvt(&data);
    }

    // These bytes differ from the cover, so the read below shows which of the two pictures wins
    // for front.mp3.
    const std::vector<unsigned char> chosen = {0x89, 'P', 'N', 'G', 0x0D, 0x0A, 0x1A, 0x0A};
    ASSERT_EQ(SetArtworkData_kvt(cases[0].pid, chosen.data(), static_cast<int>(chosen.size())), 0);
    unsigned char* data = nullptr;
    int len = 0;
    ASSERT_EQ(GetArtworkData_kvt(cases[0].pid, &data, &len), 0);
    EXPECT_EQ(std::vector<unsigned char>(data, data + len), chosen);
    ReleaseArtworkData_kvt(&data);
}

// Binary mode keeps the bytes as they are on disk. A file that cannot be opened gives an empty
// string, so two missing files would compare equal.
std::string fileText(const std::string& path)
{
    std::ifstream in(path, std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
}

// A list of persistent IDs deleted in one command answers and leaves the document and the
// artwork exactly as deleting them one by one does: an unknown ID, a repeated one, another
// case and a quote that tries to widen the selection included.
TEST_F(PlayerTest, DeletingAListMatchesDeletingOneByOne)
{
    const char kPid3[] = "00000000000000C3";
    const char kPid4[] = "00000000000000D4";
    writeFile(library, libraryXml(fullTrack(1, "One", kPid1) + fullTrack(2, "Two", kPid2)
                                      + fullTrack(3, "Three", kPid3) + fullTrack(4, "Four", kPid4),
                                  playlistXml("Library", "<key>Master</key><true/>"
                                                         "<key>Visible</key><false/>",
                                              {1, 2, 3, 4})
                                      + musicPlaylist({4, 3, 2, 1})));
    // The copy needs a folder of its own, as the artwork folder is derived from the document's
    // path. It is made before any change, so both runs start from the same bytes.
    const std::string copyDir = home.stdPath("copy");
    std::filesystem::create_directories(copyDir);
    const std::string copy = copyDir + "/iTunes Music Library.xml";
    std::filesystem::copy_file(library, copy);
    const unsigned char picture[] = {0xFF, 0xD8, 0xFF, 0xD9};
    const auto artwork = [](const std::string& doc, const char* pid) {
        return std::filesystem::exists(
            melodrix::playerscript::EmulatedPlayer::artworkFolderFor(doc) + "/" + pid + ".rdat");
    };
    // In order: deleted; unknown; already gone; found in spite of the lower-case b; matches
    // nothing; deleted. This gives {0, -2, -2, 0, -2, 0}. Because of the repeated kPid3, the list
    // call must judge each ID as if those before it were already deleted.
    const std::vector<const char*> ids = {kPid3, "FFFFFFFFFFFFFFFF", kPid3, "00000000000000b2",
                                          "\") or (name is not \"", kPid1};

    std::vector<int> single;
    // The single deletions work on the copy; the default player, brought back below, works on
    // library.
    melodrix::playerscript::setScriptRunner(
        std::make_shared<melodrix::playerscript::EmulatedPlayer>(copy));
    ASSERT_EQ(SetArtworkData_kvt(kPid3, picture, 4), 0);
    for (const char* id : ids)
        single.push_back(DeleteTrackFromITunes_kvt(id));

    melodrix::playerscript::setScriptRunner(nullptr);
    ASSERT_EQ(SetArtworkData_kvt(kPid3, picture, 4), 0);
    // 99 is not a code expected from any call, so a slot that the batch failed to fill would stand
    // out.
    std::vector<int> batch(ids.size(), 99);
    // One failed ID makes the whole call return -2, though the other deletions are carried out and
    // reported in batch.
    EXPECT_EQ(DeleteTracksFromITunes_kvt(ids.data(), static_cast<int>(ids.size()), batch.data()), -2);

    EXPECT_EQ(batch, single);
    EXPECT_EQ(single, (std::vector<int> {0, -2, -2, 0, -2, 0}));
    EXPECT_EQ(fileText(library), fileText(copy));
    EXPECT_FALSE(artwork(library, kPid3));
    EXPECT_EQ(artwork(library, kPid3), artwork(copy, kPid3));
    const auto left = reload();
    ASSERT_EQ(left.size(), 1u);
    EXPECT_EQ(left.begin()->first, kPid4);

    // Every ID deleted: 0; no player: each ID fails.
    const char* last[] = {kPid4};
    int result = 99;
    EXPECT_EQ(DeleteTracksFromITunes_kvt(last, 1, &result), 0);
    EXPECT_EQ(result, 0);
    melodrix::playerscript::setScriptRunner(std::make_shared<melodrix::playerscript::FailingRunner>());
    // With a failing player result goes from 0 back to -2, so the slot is written on failure as
    // well.
    EXPECT_EQ(DeleteTracksFromITunes_kvt(last, 1, &result), -2);
    EXPECT_EQ(result, -2);
    EXPECT_EQ(DeleteTracksFromITunes_kvt(nullptr, 1, &result), -1);
}

TEST_F(PlayerTest, MissingValuesAreCompletedByTheEmulatedPlayer)
{
    // The player's own document knows the values that the document being read lacks.
    const std::string partial = home.stdPath("partial.xml");
    writeFile(partial, libraryXml(trackXml(2, std::string("<key>Persistent ID</key><string>") + kPid2
                                                  + "</string>"),
                                  musicPlaylist({2})));
    // The agent parses partial.xml while the default player goes on using library, so two
    // documents are in play. Track 2 has only a persistent ID in the first; the values expected
    // below come from the second.
    ASSERT_EQ(CreateAgent_kvt(partial.c_str()), 0);
    ASSERT_EQ(GetTrackCount_kvt(), 1);
    const char* v = nullptr;
    ASSERT_EQ(FindAttributeValue_kvt(&v, "Name", 0), 0);
    EXPECT_STREQ(v, "Two");
    ASSERT_EQ(FindAttributeValue_kvt(&v, "Location", 0), 0);
    EXPECT_STREQ(v, "/music/2.mp3");
    // The look-up takes "Bitrate", in one word, while SetAttributeValue_kvt is given "Bit Rate".
    ASSERT_EQ(FindAttributeValue_kvt(&v, "Bitrate", 0), 0);
    EXPECT_STREQ(v, "256");
}

TEST_F(PlayerTest, FailingRunnerCanBeInstalledThroughTheLibrary)
{
    melodrix::playerscript::setScriptRunner(std::make_shared<melodrix::playerscript::FailingRunner>());
    EXPECT_EQ(SetAttributeValue_kvt(kPid1, "Name", "n"), -2);
    // HasArtwork_kvt has no error code: a failing player reads as no artwork.
    EXPECT_EQ(HasArtwork_kvt(kPid1), 0);
    // The reload gets the Name from the document itself, so it works with a failing player and
    // shows that the refused set changed nothing.
    EXPECT_EQ(reload()[kPid1]["Name"], "One");
}

} // namespace
