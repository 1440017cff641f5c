// The player functions: the exact script texts, argument checks before any script and the
// reading of the player's answers.
#include "AgentLog.h"
#include "LibraryFixtures.h"
#include "PlayerScripts.h"
#include "TestSupport.h"
#include "librarybridge.h"

#include <cstdlib>
#include <cstring>
#include <functional>

using namespace melodrix::test;
using melodrix::playerscript::ScriptAnswer;
using melodrix::playerscript::ScriptResult;

namespace {

// The expected scripts are assembled from these literals, not by calling the code under test, so a
// changed blank or line break in a script fails the golden tests.
const std::string kTell = "tell application \"iTunes\"\n";
const std::string kEnd = "end tell\n";

class ScriptsTest : public HomeTest {
protected:
    void SetUp() override
    {
        // The sink holds a pointer to this fixture, so TearDown has to remove it before the
        // fixture is gone.
        melodrix::librarybridge::setDiagnosticSink([this](const std::string& l) { log.push_back(l); });
        answerWith(ScriptResult::success(ScriptAnswer::none()));
    }
    void TearDown() override
    {
        melodrix::playerscript::setScriptRunner(nullptr);
        melodrix::librarybridge::setDiagnosticSink({});
    }
    // Installs a new runner that gives the same answer to every script. Its record starts empty,
    // so checks on runner->scripts cover only the calls since the last answerWith.
    void answerWith(ScriptResult result)
    {
        runner = std::make_shared<RecordingRunner>([result](const std::string&) { return result; });
        melodrix::playerscript::setScriptRunner(runner);
    }
    std::string lastScript() const { return runner->scripts.empty() ? "" : runner->scripts.back(); }

    std::shared_ptr<RecordingRunner> runner;
    std::vector<std::string> log;
};

// ---- golden texts -------------------------------------------------------------------------

struct GoldenCase {
    const char* label;
    std::function<int()> call;
    std::string script;
};

// Lets GoogleTest print the label of a failing case; a type it cannot print is shown as raw bytes.
inline std::ostream& operator<<(std::ostream& os, const GoldenCase& c) { return os << c.label; }

class GoldenScriptTest : public ScriptsTest, public ::testing::WithParamInterface<GoldenCase> {};

TEST_P(GoldenScriptTest, SendsTheScriptByteForByte)
{
    // The return code is ignored: the runner answers with no value, which an add, for one, takes
    // as failure. What counts is that exactly one script was sent, with the right text.
    GetParam().call();
    ASSERT_EQ(runner->scripts.size(), 1u);
    EXPECT_EQ(runner->scripts[0], GetParam().script);
}

const std::string kSel = "(tracks whose persistent ID is \"0123456789ABCDEF\")";
// A payload that would end the literal and run a command if it were not escaped.
const char kPayload[] = "x\" & (do shell script \"touch /tmp/pwned\") & \"\\";
// Each quote and backslash of the payload gets a backslash in front: a quote becomes \" and the
// single backslash at the end becomes \\, so the literal cannot end early.
const std::string kPayloadLiteral = "x\\\" & (do shell script \\\"touch /tmp/pwned\\\") & \\\"\\\\";

// A value is written as a quoted string even for a number such as 1999, the attribute name in
// lower case and without quotes. "Bit Rate" is sent too: refusing a read-only attribute is left to
// the player. The paths need not exist, as they are sent without a look at the disk.
INSTANTIATE_TEST_SUITE_P(
    Scripts, GoldenScriptTest,
    ::testing::Values(
        GoldenCase{"hasArtwork", [] { return HasArtwork_kvt("0123456789ABCDEF"); },
                   kTell + "    get artwork 1 of track 1 of " + kSel + "\n" + kEnd},
        GoldenCase{"delete", [] { return DeleteTrackFromITunes_kvt("0123456789ABCDEF"); },
                   kTell + "    delete " + kSel + "\n" + kEnd},
        GoldenCase{"add",
                   [] {
                       char id[50] = {};
                       return AddTrackToITunes_kvt("/music/a b.mp3", id, sizeof id);
                   },
                   kTell + "set musictrack to (add POSIX file \"/music/a b.mp3\")\n"
                           "get persistent ID of musictrack\n" + kEnd},
        GoldenCase{"setYear", [] { return SetAttributeValue_kvt("0123456789ABCDEF", "Year", "1999"); },
                   kTell + "    set year of track 1 of " + kSel + " to \"1999\"\n" + kEnd},
        GoldenCase{"setBitRate",
                   [] { return SetAttributeValue_kvt("0123456789ABCDEF", "Bit Rate", "1"); },
                   kTell + "    set bit rate of track 1 of " + kSel + " to \"1\"\n" + kEnd},
        GoldenCase{"getArtwork",
                   [] {
                       unsigned char* data = nullptr;
                       int len = 0;
                       return GetArtworkData_kvt("0123456789ABCDEF", &data, &len);
                   },
                   kTell + "    get raw data of artwork 1 of track 1 of " + kSel + "\n" + kEnd},
        GoldenCase{"setArtwork",
                   [] {
                       // The bytes are sent as upper-case hexadecimal: FF D8 00 0A gives FFD8000A.
                       // In the expected text \xC2\xAB and \xC2\xBB are the guillemets in UTF-8.
                       // The literal is split after \xAB because d and a are hexadecimal digits
                       // and would be read as part of the escape.
                       const unsigned char bytes[] = {0xFF, 0xD8, 0x00, 0x0a};
                       return SetArtworkData_kvt("0123456789ABCDEF", bytes, 4);
                   },
                   "set pict_data to \xC2\xAB" "data rdatFFD8000A\xC2\xBB\n" + kTell
                       + "    set data of artwork 1 of track 1 of " + kSel + "to pict_data\n" + kEnd},
        GoldenCase{"payloadInName",
                   [] { return SetAttributeValue_kvt("0123456789ABCDEF", "Name", kPayload); },
                   kTell + "    set name of track 1 of " + kSel + " to \"" + kPayloadLiteral + "\"\n"
                       + kEnd},
        GoldenCase{"payloadInPath",
                   [] {
                       char id[50] = {};
                       return AddTrackToITunes_kvt(kPayload, id, sizeof id);
                   },
                   kTell + "set musictrack to (add POSIX file \"" + kPayloadLiteral + "\")\n"
                           "get persistent ID of musictrack\n" + kEnd},
        GoldenCase{"payloadInPersistentId", [] { return DeleteTrackFromITunes_kvt(kPayload); },
                   kTell + "    delete (tracks whose persistent ID is \"" + kPayloadLiteral + "\")\n"
                       + kEnd}),
    [](const auto& p) { return std::string(p.param.label); });

TEST(PlayerScriptPieces, HexAndAttributeNames)
{
    using namespace melodrix::librarybridge;
    const unsigned char bytes[] = {0x00, 0x01, 0xAB, 0xFF};
    EXPECT_EQ(Data2Hex(bytes, 4), "0001ABFF");
    EXPECT_EQ(Data2Hex(bytes, 0), "");
    // Names are matched without regard to case and turned into the player's spelling.
    EXPECT_EQ(PlayerAttributeName("GENRE"), "genre");
    EXPECT_EQ(PlayerAttributeName("Bit Rate"), "bit rate");
    // The name goes into the script without quotes, where escaping cannot help, so only known
    // names are let through. "persistent ID" is refused too, although the scripts themselves use
    // that property.
    for (const char* bad : {"Comment", "name of track 1\n    do shell script \"x\"", "", "persistent ID"})
        EXPECT_EQ(PlayerAttributeName(bad), std::nullopt) << bad;
}

// ---- argument checks: -1 and no script ----------------------------------------------------

TEST_F(ScriptsTest, BadArgumentsSendNothing)
{
    char id[50] = {};
    unsigned char* data = nullptr;
    int len = 0;
    const unsigned char bytes[] = {1};
    EXPECT_EQ(DeleteTrackFromITunes_kvt(nullptr), -1);
    EXPECT_EQ(AddTrackToITunes_kvt(nullptr, id, sizeof id), -1);
    EXPECT_EQ(AddTrackToITunes_kvt("/a.mp3", nullptr, 50), -1);
    EXPECT_EQ(AddTrackToITunes_kvt("/a.mp3", id, 16), -1); // no room for 16 digits and a NUL
    EXPECT_EQ(SetAttributeValue_kvt(nullptr, "Name", "v"), -1);
    EXPECT_EQ(SetAttributeValue_kvt("01", nullptr, "v"), -1);
    EXPECT_EQ(SetAttributeValue_kvt("01", "Name", nullptr), -1);
    EXPECT_EQ(SetAttributeValue_kvt("01", "Comment", "v"), -1);
    EXPECT_EQ(SetAttributeValue_kvt("01", "name to \"x\"\n    delete every track --", "v"), -1);
    EXPECT_EQ(GetArtworkData_kvt(nullptr, &data, &len), -1);
    EXPECT_EQ(GetArtworkData_kvt("01", nullptr, &len), -1);
    // A non-null marker for the next call: a bad argument must leave the caller's pointer alone,
    // while a player error sets it to null, as the following test shows.
    data = reinterpret_cast<unsigned char*>(id);
    EXPECT_EQ(GetArtworkData_kvt("01", &data, nullptr), -1);
    EXPECT_EQ(data, reinterpret_cast<unsigned char*>(id)); // left unchanged
    EXPECT_EQ(SetArtworkData_kvt(nullptr, bytes, 1), -1);
    EXPECT_EQ(SetArtworkData_kvt("01", nullptr, 1), -1);
    EXPECT_EQ(SetArtworkData_kvt("01", bytes, 0), -1);
    EXPECT_EQ(SetArtworkData_kvt("01", bytes, -5), -1);
    // Null gives 0 and not -1, as this call only tells artwork from no artwork.
    EXPECT_EQ(HasArtwork_kvt(nullptr), 0);
    ReleaseArtworkData_kvt(nullptr);
    unsigned char* none = nullptr;
    ReleaseArtworkData_kvt(&none);
    EXPECT_TRUE(runner->scripts.empty());
    EXPECT_EQ(std::string(id, 1), std::string(1, '\0'));
}

// ---- answers ------------------------------------------------------------------------------

TEST_F(ScriptsTest, PlayerErrorsGiveMinusTwoAndADiagnostic)
{
    answerWith(ScriptResult::failure(-1728, "no such track"));
    char id[50] = {};
    // data starts non-null and len at 7, so the null and the 0 expected below must be written by
    // the failing call.
    unsigned char* data = reinterpret_cast<unsigned char*>(id);
    int len = 7;
    const unsigned char bytes[] = {1};
    EXPECT_EQ(DeleteTrackFromITunes_kvt("01"), -2);
    EXPECT_EQ(AddTrackToITunes_kvt("/a.mp3", id, sizeof id), -2);
    EXPECT_EQ(SetAttributeValue_kvt("01", "Name", "v"), -2);
    EXPECT_EQ(GetArtworkData_kvt("01", &data, &len), -2);
    EXPECT_EQ(data, nullptr);
    EXPECT_EQ(len, 0);
    EXPECT_EQ(SetArtworkData_kvt("01", bytes, 1), -2);
    EXPECT_EQ(HasArtwork_kvt("01"), 0);
    // Six calls but five lines: HasArtwork_kvt answers 0 without a diagnostic. The order is that
    // of the calls, and the line break is part of the text.
    EXPECT_EQ(log, (std::vector<std::string>{"delete track error.\n", "add track error.\n",
                                             "set attribute error.\n", "get artwork data error.\n",
                                             "set artwork data error.\n"}));
    EXPECT_EQ(id[0], '\0');
}

struct AddAnswerCase {
    const char* label;
    ScriptAnswer answer;
    int expected;
};

inline std::ostream& operator<<(std::ostream& os, const AddAnswerCase& c) { return os << c.label; }

class AddAnswerTest : public ScriptsTest, public ::testing::WithParamInterface<AddAnswerCase> {};

TEST_P(AddAnswerTest, OnlyASixteenDigitIdIsSuccess)
{
    answerWith(ScriptResult::success(GetParam().answer));
    char id[50];
    // Z is no hexadecimal digit, so it cannot come from an ID; still finding it after a failure
    // shows that the start of the buffer was not written.
    std::memset(id, 'Z', sizeof id);
    EXPECT_EQ(AddTrackToITunes_kvt("/a.mp3", id, sizeof id), GetParam().expected);
    if (GetParam().expected == 0) {
        EXPECT_STREQ(id, GetParam().answer.text.c_str());
        EXPECT_EQ(log.front(), "Persistent ID : " + GetParam().answer.text + " len: 16");
    } else {
        EXPECT_EQ(id[0], 'Z'); // untouched
    }
}

// The bad cases fail for different reasons: 60 A's are valid digits but too many, and would not
// fit the 50-byte buffer; 0123456789ABCDEG has the right length but ends in G; a boolean is not
// text at all. Lower-case digits pass and are handed on unchanged.
INSTANTIATE_TEST_SUITE_P(
    Answers, AddAnswerTest,
    ::testing::Values(AddAnswerCase{"hexId", ScriptAnswer::ofText("0123456789ABCDEF"), 0},
                      AddAnswerCase{"lowerHex", ScriptAnswer::ofText("0123456789abcdef"), 0},
                      AddAnswerCase{"empty", ScriptAnswer::ofText(""), -2},
                      AddAnswerCase{"noAnswer", ScriptAnswer::none(), -2},
                      AddAnswerCase{"tooLong", ScriptAnswer::ofText(std::string(60, 'A')), -2},
                      AddAnswerCase{"notHex", ScriptAnswer::ofText("0123456789ABCDEG"), -2},
                      AddAnswerCase{"boolean", ScriptAnswer::ofBoolean(true), -2}),
    [](const auto& p) { return std::string(p.param.label); });

TEST_F(ScriptsTest, ArtworkBytesAreCopiedExactly)
{
    // Zeros at both ends and in the middle: the length must come from the answer and not from a
    // search for the end of a string.
    const std::vector<std::uint8_t> bytes = {0x00, 0xFF, 0x00, 0xD8, 0x00};
    answerWith(ScriptResult::success(ScriptAnswer::ofData(bytes)));
    unsigned char* data = nullptr;
    int len = 0;
    ASSERT_EQ(GetArtworkData_kvt("01", &data, &len), 0);
    ASSERT_EQ(len, 5);
    EXPECT_EQ(std::vector<std::uint8_t>(data, data + len), bytes);
    ReleaseArtworkData_kvt(&data);
    EXPECT_EQ(data, nullptr);

    // A success of the player is not enough: "FFD8" could be picture bytes in hexadecimal but is
    // text, and empty data counts as no artwork. len still holds 5 before the first round, so the
    // 0 is written by the call.
    for (const ScriptAnswer& wrong : {ScriptAnswer::ofText("FFD8"), ScriptAnswer::ofData({}),
                                      ScriptAnswer::none()}) {
        answerWith(ScriptResult::success(wrong));
        EXPECT_EQ(GetArtworkData_kvt("01", &data, &len), -2);
        EXPECT_EQ(data, nullptr);
        EXPECT_EQ(len, 0);
    }
}

TEST_F(ScriptsTest, HasArtworkIsOneOnAnyAnswer)
{
    // SetUp's runner answers success with no value, and even that counts as artwork.
    EXPECT_EQ(HasArtwork_kvt("01"), 1);
}

TEST_F(ScriptsTest, AttributeReadsAreJudgedByType)
{
    using melodrix::librarybridge::AttributeRead;
    using melodrix::librarybridge::ReadTrackAttr_kvt2;
    // The type decides, not the wording: the text "false" is a real value, while the boolean
    // false, an empty text, no answer and an error all mean nothing. A boolean true has a kind of
    // its own and leaves text empty.
    struct Row {
        ScriptResult result;
        AttributeRead::Kind kind;
        std::string text;
    } rows[] = {
        {ScriptResult::success(ScriptAnswer::ofText("false")), AttributeRead::Kind::Text, "false"},
        {ScriptResult::success(ScriptAnswer::ofText("")), AttributeRead::Kind::Nothing, ""},
        {ScriptResult::success(ScriptAnswer::ofBoolean(true)), AttributeRead::Kind::True, ""},
        {ScriptResult::success(ScriptAnswer::ofBoolean(false)), AttributeRead::Kind::Nothing, ""},
        {ScriptResult::success(ScriptAnswer::none()), AttributeRead::Kind::Nothing, ""},
        {ScriptResult::failure(-1728, "x"), AttributeRead::Kind::Nothing, ""},
    };
    for (const Row& row : rows) {
        answerWith(row.result);
        const AttributeRead r = ReadTrackAttr_kvt2("01", "Name", false);
        EXPECT_EQ(r.kind, row.kind);
        EXPECT_EQ(r.text, row.text);
    }
    // The runner of the last round has recorded a script; it is cleared so that the final check
    // covers only the three calls below.
    runner->scripts.clear();
    EXPECT_EQ(ReadTrackAttr_kvt2("\xFF\xFE", "Name", false).kind, AttributeRead::Kind::Nothing);
    EXPECT_EQ(ReadTrackAttr_kvt2("01", "Comment", false).kind, AttributeRead::Kind::Nothing);
    EXPECT_EQ(ReadTrackAttr_kvt2(nullptr, "Name", false).kind, AttributeRead::Kind::Nothing);
    EXPECT_TRUE(runner->scripts.empty()); // invalid UTF-8, unknown name and null: no script
}

// ---- the agent state's interface ----------------------------------------------------------

TEST_F(ScriptsTest, StateInterfaceWithoutAgent)
{
    // The first call only makes sure that no agent is left over from an earlier test; the second
    // shows that destroying nothing returns 0.
    DestroyAgent_kvt();
    EXPECT_EQ(DestroyAgent_kvt(), 0);
    EXPECT_EQ(GetTrackCount_kvt(), -1);
    const char* value = "unchanged";
    EXPECT_EQ(FindAttributeValue_kvt(&value, "Name", 0), -1);
    EXPECT_STREQ(value, "unchanged");
}

TEST_F(ScriptsTest, DefaultLibraryAndIndexBounds)
{
    const std::string dir = home.stdPath("Music/iTunes");
    std::filesystem::create_directories(dir);
    writeFile(dir + "/iTunes Music Library.xml",
              libraryXml(fullTrack(1, "a", "0000000000000001"), musicPlaylist({1})));
    ASSERT_EQ(CreateAgent_kvt(nullptr), 0);
    for (const std::string& line : log)
        EXPECT_EQ(line.find("xmlLibrary = "), std::string::npos); // only for a given path
    ASSERT_EQ(GetTrackCount_kvt(), 1);
    const char* value = "unchanged";
    // With one track 0 is the only valid index, so these are the nearest misses on both sides.
    for (int index : {-1, 1})
        EXPECT_EQ(FindAttributeValue_kvt(&value, "Name", index), -1);
    EXPECT_EQ(FindAttributeValue_kvt(&value, "Purchased", 0), -1);
    EXPECT_EQ(FindAttributeValue_kvt(&value, nullptr, 0), -1);
    EXPECT_EQ(FindAttributeValue_kvt(nullptr, "Name", 0), -1);
    EXPECT_STREQ(value, "unchanged");
    ASSERT_EQ(FindAttributeValue_kvt(&value, "Name", 0), 0);
    EXPECT_STREQ(value, "a");

    const std::string path = dir + "/iTunes Music Library.xml";
    // No DestroyAgent_kvt is needed in between. The count stays 1, so the new agent's tracks are
    // not added to the old one's.
    ASSERT_EQ(CreateAgent_kvt(path.c_str()), 0); // a second agent replaces the first
    EXPECT_EQ(log.back(), "xmlLibrary = " + path);
    EXPECT_EQ(GetTrackCount_kvt(), 1);
    EXPECT_EQ(DestroyAgent_kvt(), 0);
    EXPECT_EQ(DestroyAgent_kvt(), 0);
}

} // namespace
