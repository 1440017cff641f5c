// The emulated player: it accepts exactly the agent's script forms, reads literals by
// AppleScript's rules, answers with typed answers and the player's error numbers, serialises
// calls with a time-out; and the file URL helpers.
#include "EmulatedPlayer.h"
#include "FileUrl.h"
#include "TestSupport.h"

#include <libxml/xmlmemory.h>

#include <malloc.h>
#include <sys/resource.h>
#include <sys/stat.h>

#include <csignal>

#include <atomic>
#include <chrono>
#include <filesystem>
#include <fstream>
#include <future>

using namespace melodrix::playerscript;
using namespace std::chrono_literals;

namespace {

// Scripts are glued together from these pieces, so each line placed between kTell and kEnd must
// bring its own newline. Leaving kEnd off is itself a tested case (missingEndTell).
const std::string kTell = "tell application \"iTunes\"\n";
const std::string kEnd = "end tell\n";
// Selects the first track of kLibrary and ends without a space. Most uses add " to" themselves,
// but the artwork scripts append "to pict_data" straight after the parenthesis, and the player has
// to accept that spacing.
const std::string kSel = "(tracks whose persistent ID is \"00000000000000A1\")";

// Two tracks chosen for their edge cases. The first has quotes and a backslash in its name, a file
// URL with an escaped space, and no bit rate. The second is named "true", to show that text which
// looks like a boolean stays text, and has an http location, which has no POSIX path.
const char kLibrary[] =
    "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n<plist version=\"1.0\">\n<dict>\n"
    "<key>Library Persistent ID</key><string>0000000000000000</string>\n"
    "<key>Tracks</key>\n<dict>\n"
    "<key>1</key><dict><key>Track ID</key><integer>1</integer>"
    "<key>Name</key><string>Say \"hi\" \\ there</string>"
    "<key>Persistent ID</key><string>00000000000000A1</string>"
    "<key>Year</key><integer>2001</integer>"
    "<key>Location</key><string>file:///music/a%20b.mp3</string></dict>\n"
    "<key>2</key><dict><key>Track ID</key><integer>2</integer>"
    "<key>Name</key><string>true</string>"
    "<key>Persistent ID</key><string>00000000000000B2</string>"
    "<key>Location</key><string>http://example.com/stream</string></dict>\n"
    "</dict>\n<key>Playlists</key><array/>\n</dict>\n</plist>\n";

// Gives each test its own library document and a player on it. The player is created at the first
// call of player() or run(), so a test can still replace the document before anything has read it.
class EmulatedPlayerTest : public melodrix::test::HomeTest {
protected:
    void SetUp() override
    {
        path = home.stdPath("library.xml");
        // The unnamed stream is destroyed at the end of the statement, which flushes and closes
        // the file before a player can open it.
        std::ofstream(path) << kLibrary;
    }

    ScriptResult run(const std::string& script) { return player().run(script); }
    EmulatedPlayer& player()
    {
        // Created once and then kept, so later runs in a test meet whatever this player remembers
        // from earlier ones. The short time-out keeps BusyPlayerTimesOut quick. The creation is
        // not synchronised, so it has to happen on the test's own thread.
        if (!m_player)
            m_player = std::make_unique<EmulatedPlayer>(path, 200ms);
        return *m_player;
    }

    std::string path;
    std::unique_ptr<EmulatedPlayer> m_player;
};

// One script and its expected outcome. Rows that succeed put 0 in error, and rows that fail put
// kNone and an empty text, because those fields are not compared for them.
struct FormCase {
    const char* label;
    std::string script;
    bool ok;
    int error;               // when !ok
    ScriptAnswer::Type type; // when ok
    std::string text;        // when ok and text
};

// GoogleTest prints a parameter through this operator; without it a failing row would be shown as
// raw bytes.
inline std::ostream& operator<<(std::ostream& os, const FormCase& c) { return os << c.label; }

class ScriptFormTest : public EmulatedPlayerTest, public ::testing::WithParamInterface<FormCase> {};

TEST_P(ScriptFormTest, AnswersAsThePlayer)
{
    const FormCase& c = GetParam();
    const ScriptResult r = run(c.script);
    // Fatal, because comparing an answer with an error number would only add noise once success
    // itself is wrong. The player's own error is printed to show why.
    ASSERT_EQ(r.ok, c.ok) << r.errorNumber << " " << r.errorMessage;
    if (!c.ok) {
        EXPECT_EQ(r.errorNumber, c.error);
        return;
    }
    EXPECT_EQ(r.answer.type, c.type);
    EXPECT_EQ(r.answer.text, c.text);
}

const ScriptAnswer::Type kText = ScriptAnswer::Type::Text;
const ScriptAnswer::Type kNone = ScriptAnswer::Type::None;

// The rows down to pictDataWithoutLiteral have an accepted form, and their errors arise while
// running; those after it must give SyntaxError. Persistent IDs match without regard to case: b2
// finds B2. In escapedLiteral the script's \"A1 decodes to a quote followed by A1, a valid literal
// that matches no track, hence NoSuchObject and not a syntax error. In literalBreakout the quote
// really ends the literal, and the expression after it is refused. An unset bit rate reads as "0".
INSTANTIATE_TEST_SUITE_P(
    Forms, ScriptFormTest,
    ::testing::Values(
        FormCase{"readName", kTell + "    get name of track 1 of " + kSel + "\n" + kEnd, true, 0,
                 kText, "Say \"hi\" \\ there"},
        FormCase{"readYear", kTell + "    get year of track 1 of " + kSel + "\n" + kEnd, true, 0,
                 kText, "2001"},
        FormCase{"readUnsetBitRate", kTell + "    get bit rate of track 1 of " + kSel + "\n" + kEnd,
                 true, 0, kText, "0"},
        FormCase{"readNameTrue",
                 kTell + "    get name of track 1 of (tracks whose persistent ID is \"00000000000000b2\")\n"
                     + kEnd,
                 true, 0, kText, "true"},
        FormCase{"readPosixPath",
                 kTell + "    set track_loc to (get location of track 1 of " + kSel
                     + ")\n    get POSIX path of track_loc\n" + kEnd,
                 true, 0, kText, "/music/a b.mp3"},
        FormCase{"noPosixPathOfAUrlTrack",
                 kTell + "    set track_loc to (get location of track 1 of (tracks whose persistent "
                         "ID is \"00000000000000B2\"))\n    get POSIX path of track_loc\n" + kEnd,
                 false, errors::NoSuchObject, kNone, ""},
        FormCase{"noSuchTrack",
                 kTell + "    get name of track 1 of (tracks whose persistent ID is \"FF\")\n" + kEnd,
                 false, errors::NoSuchObject, kNone, ""},
        FormCase{"escapedLiteral",
                 kTell + "    get name of track 1 of (tracks whose persistent ID is \"\\\"A1\")\n" + kEnd,
                 false, errors::NoSuchObject, kNone, ""},
        FormCase{"noArtwork", kTell + "    get artwork 1 of track 1 of " + kSel + "\n" + kEnd, false,
                 errors::NoSuchObject, kNone, ""},
        FormCase{"setYearNotInteger",
                 kTell + "    set year of track 1 of " + kSel + " to \"19x9\"\n" + kEnd, false,
                 errors::CoercionFailed, kNone, ""},
        FormCase{"setBitRateReadOnly",
                 kTell + "    set bit rate of track 1 of " + kSel + " to \"128\"\n" + kEnd, false,
                 errors::WriteDenied, kNone, ""},
        FormCase{"addMissingFile",
                 kTell + "set musictrack to (add POSIX file \"/no/such/file.mp3\")\n"
                         "get persistent ID of musictrack\n" + kEnd,
                 false, errors::FileNotFound, kNone, ""},
        FormCase{"pictDataWithoutLiteral",
                 kTell + "    set data of artwork 1 of track 1 of " + kSel + "to pict_data\n" + kEnd,
                 false, errors::VariableUndefined, kNone, ""},
        // Anything but the agent's forms does not compile.
        FormCase{"otherApplication",
                 "tell application \"Finder\"\n    get name of track 1 of " + kSel + "\n" + kEnd,
                 false, errors::SyntaxError, kNone, ""},
        FormCase{"shellScript", kTell + "    do shell script \"touch x\"\n" + kEnd, false,
                 errors::SyntaxError, kNone, ""},
        FormCase{"literalBreakout",
                 kTell + "    get name of track 1 of (tracks whose persistent ID is \"A1\" & (do "
                         "shell script \"id\") & \"\")\n" + kEnd,
                 false, errors::SyntaxError, kNone, ""},
        FormCase{"secondCommand",
                 kTell + "    get name of track 1 of " + kSel + "\n    delete " + kSel + "\n" + kEnd,
                 false, errors::SyntaxError, kNone, ""},
        FormCase{"unknownProperty",
                 kTell + "    get comment of track 1 of " + kSel + "\n" + kEnd, false,
                 errors::SyntaxError, kNone, ""},
        FormCase{"unknownEscape",
                 kTell + "    get name of track 1 of (tracks whose persistent ID is \"\\q\")\n" + kEnd,
                 false, errors::SyntaxError, kNone, ""},
        FormCase{"oddHexDigits",
                 "set pict_data to \xC2\xAB" "data rdatFFD\xC2\xBB\n" + kTell
                     + "    set data of artwork 1 of track 1 of " + kSel + "to pict_data\n" + kEnd,
                 false, errors::SyntaxError, kNone, ""},
        FormCase{"missingEndTell", kTell + "    get name of track 1 of " + kSel + "\n", false,
                 errors::SyntaxError, kNone, ""},
        FormCase{"invalidUtf8",
                 kTell + "    get name of track 1 of (tracks whose persistent ID is \"\xFF\")\n" + kEnd,
                 false, errors::SyntaxError, kNone, ""}),
    [](const auto& p) { return std::string(p.param.label); });

TEST_F(EmulatedPlayerTest, ArtworkLiteralRoundTrip)
{
    // The literal is split after \xAB because a hex escape takes every hex digit that follows, so
    // the d and a of "data" would become part of it. The bytes C2 AB and C2 BB are the UTF-8
    // guillemets around the data. FF00D8 has a zero byte in the middle, which would expose data
    // treated as a C string.
    const ScriptResult set = run("set pict_data to \xC2\xAB" "data rdatFF00D8\xC2\xBB\n" + kTell
                                 + "    set data of artwork 1 of track 1 of " + kSel
                                 + "to pict_data\n" + kEnd);
    ASSERT_TRUE(set.ok) << set.errorMessage;
    // The same script fails with NoSuchObject while the track has no artwork (the noArtwork row),
    // so success here shows that the set took effect.
    EXPECT_TRUE(run(kTell + "    get artwork 1 of track 1 of " + kSel + "\n" + kEnd).ok);
    const ScriptResult get =
        run(kTell + "    get raw data of artwork 1 of track 1 of " + kSel + "\n" + kEnd);
    ASSERT_TRUE(get.ok);
    EXPECT_EQ(get.answer.type, ScriptAnswer::Type::Data);
    EXPECT_EQ(get.answer.data, (std::vector<std::uint8_t>{0xFF, 0x00, 0xD8}));
}

// A rename puts a new file in the old one's place, so the inode must change while the permissions
// must not. The second half checks that a player which has already read the document notices a
// later replacement.
TEST_F(EmulatedPlayerTest, RewritesTheDocumentAtomically)
{
    // Taken before the change, because a newly created file would otherwise get its mode from the
    // process's umask and not from the document it replaces.
    const auto before = std::filesystem::status(path).permissions();
    struct stat st1 {};
    ASSERT_EQ(stat(path.c_str(), &st1), 0);
    ASSERT_TRUE(run(kTell + "    set name of track 1 of " + kSel + " to \"New\"\n" + kEnd).ok);
    struct stat st2 {};
    ASSERT_EQ(stat(path.c_str(), &st2), 0);
    EXPECT_NE(st1.st_ino, st2.st_ino); // replaced by rename, never written in place
    EXPECT_EQ(std::filesystem::status(path).permissions(), before);
    EXPECT_EQ(run(kTell + "    get name of track 1 of " + kSel + "\n" + kEnd).answer.text, "New");

    // A change made behind the player's back is seen too.
    EmulatedPlayer other(path, 200ms);
    // The fixture's player has just answered "New". If it trusted what it remembers without
    // checking the file, the next read would still say "New".
    ASSERT_TRUE(other.run(kTell + "    set name of track 1 of " + kSel + " to \"Other\"\n" + kEnd).ok);
    EXPECT_EQ(run(kTell + "    get name of track 1 of " + kSel + "\n" + kEnd).answer.text, "Other");
}

TEST_F(EmulatedPlayerTest, UnreadableLibraryIsNeverOverwritten)
{
    // Done before the first run(), so the player never sees a readable version of the document.
    std::ofstream(path, std::ios::trunc) << "<plist><dict>";
    const std::string file = home.stdPath("a.mp3");
    // The file to add has to exist; otherwise the script would fail with FileNotFound, as in
    // addMissingFile, and prove nothing about the library.
    std::ofstream(file) << "x";
    const ScriptResult r = run(kTell + "set musictrack to (add POSIX file \"" + file
                               + "\")\nget persistent ID of musictrack\n" + kEnd);
    EXPECT_FALSE(r.ok);
    EXPECT_EQ(r.errorNumber, errors::EventFailed);
    // The bytes are compared as they are, so replacing the broken document with a fresh, empty
    // library would fail here.
    std::ifstream in(path);
    EXPECT_EQ(std::string(std::istreambuf_iterator<char>(in), {}), "<plist><dict>");
}

// While it lives, no file of this process can grow beyond the limit (EFBIG, also for root).
class FileSizeLimit {
public:
    // Lowers only the soft limit. The hard limit stays as it was, so the destructor can raise the
    // soft one again without privileges.
    explicit FileSizeLimit(rlim_t bytes)
    {
        getrlimit(RLIMIT_FSIZE, &m_saved);
        // The default action of SIGXFSZ ends the process. With the signal ignored, the write that
        // passes the limit returns an error which the player can report.
        m_handler = std::signal(SIGXFSZ, SIG_IGN);
        rlimit limit = m_saved;
        limit.rlim_cur = bytes;
        setrlimit(RLIMIT_FSIZE, &limit);
    }
    // Lifts the limit before the signal handler comes back, so no write can meet the small limit
    // with the default, fatal action in force.
    ~FileSizeLimit()
    {
        setrlimit(RLIMIT_FSIZE, &m_saved);
        std::signal(SIGXFSZ, m_handler);
    }
    // A copy would restore the limit and the handler a second time, possibly while the first
    // object still needs them.
    FileSizeLimit(const FileSizeLimit&) = delete;
    FileSizeLimit& operator=(const FileSizeLimit&) = delete;

private:
    // Holds both the soft and the hard limit as found, so nested use would unwind correctly as
    // long as the objects end in reverse order.
    rlimit m_saved{};
    void (*m_handler)(int) = SIG_DFL;
};

TEST_F(EmulatedPlayerTest, DeleteThatCannotBeWrittenKeepsTheTrackAndItsArtwork)
{
    // The artwork is stored first, while writing still works. A delete that dropped it before the
    // document was safely rewritten would show up in the last two checks.
    ASSERT_TRUE(run("set pict_data to \xC2\xAB" "data rdatFFD8\xC2\xBB\n" + kTell
                    + "    set data of artwork 1 of track 1 of " + kSel + "to pict_data\n" + kEnd)
                    .ok);
    ScriptResult deleted;
    {
        // The limit applies to the whole process, including a log that the test output goes to, so
        // it lives only for this one call. The document is far longer than 64 bytes even with one
        // track left.
        FileSizeLimit limit(64); // the rewritten document cannot be written
        deleted = run(kTell + "    delete " + kSel + "\n" + kEnd);
    }
    EXPECT_FALSE(deleted.ok);
    EXPECT_EQ(deleted.errorNumber, errors::EventFailed);
    // Both reads run after the limit has gone, so a failure here means that something was lost and
    // not that writing is still blocked.
    EXPECT_EQ(run(kTell + "    get name of track 1 of " + kSel + "\n" + kEnd).answer.text,
              "Say \"hi\" \\ there");
    const ScriptResult art = run(kTell + "    get raw data of artwork 1 of track 1 of " + kSel + "\n" + kEnd);
    ASSERT_TRUE(art.ok) << art.errorMessage;
    EXPECT_EQ(art.answer.data, (std::vector<std::uint8_t>{0xFF, 0xD8}));
}

// A list of deletes is one command: when the document cannot be written, none of its tracks
// goes and the command fails as a whole; once it can, the answer lists what went.
TEST_F(EmulatedPlayerTest, ListDeleteThatCannotBeWrittenKeepsEveryTrack)
{
    // Three IDs: a track, one that matches nothing, and a track written in lower case. The try
    // block lets the loop pass over "FF" without failing the command.
    const std::string script =
        kTell + "    set deleted_ids to {}\n    repeat with pid in {\"00000000000000A1\", \"FF\", "
                "\"00000000000000b2\"}\n        try\n"
                "            delete (tracks whose persistent ID is (contents of pid))\n"
                "            set end of deleted_ids to contents of pid\n"
                "        end try\n    end repeat\n    get deleted_ids\n" + kEnd;
    ScriptResult deleted;
    {
        FileSizeLimit limit(64);
        deleted = run(script);
    }
    EXPECT_FALSE(deleted.ok);
    EXPECT_EQ(deleted.errorNumber, errors::EventFailed);
    // Both tracks are checked, because a player that wrote after each single delete could have
    // lost one and kept the other.
    for (const char* pid : {"00000000000000A1", "00000000000000B2"})
        EXPECT_TRUE(run(kTell + "    get name of track 1 of (tracks whose persistent ID is \"" + pid
                        + "\")\n" + kEnd)
                        .ok);
    // The identical script is run again. It can succeed only if the failed attempt left no track
    // half deleted in the file or in the player's memory.
    deleted = run(script);
    ASSERT_TRUE(deleted.ok) << deleted.errorMessage;
    EXPECT_EQ(deleted.answer.type, ScriptAnswer::Type::List);
    // The answer keeps the script's order and spelling, so "00000000000000b2" stays in lower case
    // although the document has B2, and "FF" is missing because it deleted nothing.
    EXPECT_EQ(deleted.answer.list, (std::vector<std::string> {"00000000000000A1", "00000000000000b2"}));
    EXPECT_FALSE(run(kTell + "    get name of track 1 of " + kSel + "\n" + kEnd).ok);
}

TEST_F(EmulatedPlayerTest, BusyPlayerTimesOut)
{
    // Fetched here so that the lazily created player exists before the second thread uses it.
    EmulatedPlayer& p = player();
    // The player is held until this thread has had its answer, however slowly threads start.
    std::promise<void> held;
    std::promise<void> release;
    // The future is moved into the task, while held is used by reference. Both outlive the task,
    // because busy is declared after the promises and so is destroyed first, waiting for its
    // thread.
    auto busy = std::async(std::launch::async, [&p, &held, done = release.get_future()] {
        auto lock = p.holdBusy();
        held.set_value();
        done.wait_for(60s); // bounded, so a failed assertion below cannot hang the test
    });
    // Without this wait the script could run before the other thread holds the player, and would
    // then succeed instead of timing out.
    ASSERT_EQ(held.get_future().wait_for(60s), std::future_status::ready);
    const ScriptResult r = run(kTell + "    get name of track 1 of " + kSel + "\n" + kEnd);
    // Has to come before busy.get(), which would otherwise wait out the task's full 60 seconds.
    release.set_value();
    busy.get();
    EXPECT_FALSE(r.ok);
    EXPECT_EQ(r.errorNumber, errors::TimedOut);
    // Once the holder has let go, the same script succeeds: a time-out leaves the player usable.
    EXPECT_TRUE(run(kTell + "    get name of track 1 of " + kSel + "\n" + kEnd).ok);
}

TEST_F(EmulatedPlayerTest, ConcurrentCallsAreSerialised)
{
    // One player per thread on one document: unserialised, each would rewrite the document from
    // its own copy and all but one change would be lost. The calls queue behind each other's
    // rewrites (each synced to disk, seconds on a loaded machine), so they wait as long as the
    // real player would; the time-out itself is BusyPlayerTimesOut's subject.
    const std::pair<std::string, std::string> changes[] = {
        {"name", "N"}, {"artist", "A"}, {"album", "L"}, {"genre", "G"}};
    // Held by pointer, so each player keeps its address when the vector grows while threads are
    // already using earlier ones.
    std::vector<std::unique_ptr<EmulatedPlayer>> players;
    // Declared after players, so that on an early return these futures are destroyed first, and
    // each waits for its thread before the player it uses goes away.
    std::vector<std::future<ScriptResult>> calls;
    {
        // The lock is taken through the fixture's player, yet it has to hold back the four others,
        // since they all work on the same document.
        auto lock = player().holdBusy(); // let the four calls pile up, then go at once
        for (const auto& [attr, value] : changes) {
            players.push_back(std::make_unique<EmulatedPlayer>(path, EmulatedPlayer::kDefaultTimeout));
            const std::string script =
                kTell + "    set " + attr + " of track 1 of " + kSel + " to \"" + value + "\"\n" + kEnd;
            // The pointer and the script are captured by value, because the loop variables are
            // gone before the thread may get to run.
            calls.push_back(std::async(std::launch::async,
                                       [p = players.back().get(), script] { return p->run(script); }));
        }
    }
    for (auto& c : calls) {
        // Beyond the callers' own time-out: a call that neither answers nor times out is a hang.
        ASSERT_EQ(c.wait_for(2 * EmulatedPlayer::kDefaultTimeout), std::future_status::ready);
        const ScriptResult r = c.get();
        EXPECT_TRUE(r.ok) << r.errorNumber << " " << r.errorMessage;
    }
    // A player that has seen none of the changes, so its answers come from the file. An attribute
    // whose write was overwritten by another thread's copy would be missing here, and the message
    // names it.
    EmulatedPlayer fresh(path);
    for (const auto& [attr, value] : changes)
        EXPECT_EQ(fresh.run(kTell + "    get " + attr + " of track 1 of " + kSel + "\n" + kEnd).answer.text,
                  value)
            << attr;
}

// The bytes libxml2 holds, counted through its allocation hooks while an instance lives.
class XmlBytes {
public:
    // Saves the current hooks and installs the counting ones. Blocks allocated earlier but freed
    // now are subtracted without ever having been added, so the count can fall below zero; only a
    // difference between two readings means anything.
    XmlBytes()
    {
        xmlMemGet(&m_free, &m_malloc, &m_realloc, &m_strdup);
        xmlMemSetup(countedFree, countedMalloc, countedRealloc, countedStrdup);
    }
    // Puts the saved hooks back. Blocks still alive are later freed by those, which works because
    // the counting hooks allocate from the ordinary C heap.
    ~XmlBytes() { xmlMemSetup(m_free, m_malloc, m_realloc, m_strdup); }
    XmlBytes(const XmlBytes&) = delete;
    XmlBytes& operator=(const XmlBytes&) = delete;
    static long long held() { return s_held.load(); }

private:
    static void countedFree(void* p)
    {
        // The size has to be asked for before the block is freed. It is the usable size here as in
        // countedMalloc, so a block takes off exactly what it added, whatever size was requested.
        if (p)
            s_held -= static_cast<long long>(malloc_usable_size(p));
        std::free(p);
    }
    static void* countedMalloc(size_t n)
    {
        void* p = std::malloc(n);
        if (p)
            s_held += static_cast<long long>(malloc_usable_size(p));
        return p;
    }
    static void* countedRealloc(void* old, size_t n)
    {
        // Read first, because the old block may no longer exist after realloc. The count then
        // moves by the difference: a block growing from 24 to 40 usable bytes adds 16. If realloc
        // fails, the old block lives on and the count stays as it is.
        const long long before = old ? static_cast<long long>(malloc_usable_size(old)) : 0;
        void* p = std::realloc(old, n);
        if (p)
            s_held += static_cast<long long>(malloc_usable_size(p)) - before;
        return p;
    }
    static char* countedStrdup(const char* text)
    {
        const size_t n = std::strlen(text) + 1;
        // Goes through countedMalloc so that the copy is counted once, and can later be released
        // by countedFree like any other block.
        auto* p = static_cast<char*>(countedMalloc(n));
        if (p)
            std::memcpy(p, text, n);
        return p;
    }

    // Static because libxml2's hooks are plain functions with no place for an object, and atomic
    // because they may be called from several threads.
    static inline std::atomic<long long> s_held{0};
    xmlFreeFunc m_free = nullptr;
    xmlMallocFunc m_malloc = nullptr;
    xmlReallocFunc m_realloc = nullptr;
    xmlStrdupFunc m_strdup = nullptr;
};

TEST_F(EmulatedPlayerTest, ReadsDoNotHoldTheParsedDocument)
{
    // A library load asks the player for values of thousands of tracks: what the player keeps
    // between those reads stays well under the document's own size (a parsed document is about
    // ten times it).
    constexpr int kTracks = 3000;
    {
        std::ofstream out(path, std::ios::trunc);
        out << "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n<plist version=\"1.0\">\n<dict>\n"
               "<key>Tracks</key>\n<dict>\n";
        for (int i = 0; i < kTracks; ++i) {
            // Sixteen hex digits and the terminating zero. The IDs run from 000000000000A000 for
            // track 0 to 000000000000ABB7 for track 2999.
            char pid[17];
            std::snprintf(pid, sizeof pid, "%016X", 0xA000 + i);
            out << "<key>" << i << "</key><dict><key>Track ID</key><integer>" << i
                << "</integer><key>Name</key><string>Track number " << i
                << "</string><key>Artist</key><string>Some Artist</string><key>Kind</key>"
                   "<string>MPEG audio file</string><key>Total Time</key><integer>215000</integer>"
                   "<key>Persistent ID</key><string>" << pid
                << "</string><key>Location</key><string>file:///music/Some%20Artist/" << i
                << ".mp3</string></dict>\n";
        }
        out << "</dict>\n<key>Playlists</key><array/>\n</dict>\n</plist>\n";
    }
    // Measured after the block above has closed the stream; before that, part of the text could
    // still be in its buffer.
    const auto fileSize = static_cast<long long>(std::filesystem::file_size(path));
    // Installed before the first run(), which creates the player, so the player's first reading of
    // the document is counted as well.
    XmlBytes bytes;
    const long long before = XmlBytes::held();
    // Every seventh track is enough to spread the reads over the whole document: 429 tracks, with
    // two scripts each.
    for (int i = 0; i < kTracks; i += 7) {
        char pid[17];
        std::snprintf(pid, sizeof pid, "%016X", 0xA000 + i);
        const std::string sel = std::string("(tracks whose persistent ID is \"") + pid + "\")";
        const ScriptResult album = run(kTell + "    get album of track 1 of " + sel + "\n" + kEnd);
        ASSERT_TRUE(album.ok) << album.errorMessage;
        // The tracks have no Album key, and a missing text property reads as empty text, not as an
        // error.
        EXPECT_EQ(album.answer.text, "");
        const ScriptResult where = run(kTell + "    set track_loc to (get location of track 1 of " + sel
                                       + ")\n    get POSIX path of track_loc\n" + kEnd);
        ASSERT_TRUE(where.ok) << where.errorMessage;
        EXPECT_EQ(where.answer.text, "/music/Some Artist/" + std::to_string(i) + ".mp3");
    }
    // A player that kept the parsed tree would hold about ten times the file size, some forty
    // times this bound, so the check does not depend on small differences between allocators.
    EXPECT_LT(XmlBytes::held() - before, fileSize / 4);
}

TEST_F(EmulatedPlayerTest, ReadsAnswerAlikeBeforeAndAfterAChange)
{
    // Reads are answered from what one pass kept until the first change, from the parsed document
    // after it: both give the same answers, the first of two tracks with one persistent ID and a
    // key without its value included.
    std::ofstream(path, std::ios::trunc)
        << "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n<plist version=\"1.0\">\n<dict>\n"
           "<key>Tracks</key>\n<dict>\n"
           "<key>1</key><dict><key>Name</key><string>  </string>"
           "<key>Persistent ID</key><string>00000000000000a1</string>"
           "<key>Artist</key><string>A &amp; B</string><key>Year</key><integer>1999</integer>"
           "<key>Location</key><string></string><key>Genre</key></dict>\n"
           "<key>2</key><dict><key>Name</key><string>Second</string>"
           "<key>Persistent ID</key><string>00000000000000A1</string></dict>\n"
           "<key>3</key><dict><key>Name</key><string>Third</string><key>Album</key><true/>"
           "<key>Persistent ID</key><string>00000000000000C3</string>"
           "<key>Bit Rate</key><integer>320</integer></dict>\n"
           "<key>4</key><string>not a track</string>\n"
           "<key>5</key><dict><key>Name</key><string>Past the end</string>"
           "<key>Persistent ID</key><string>00000000000000E5</string></dict>\n"
           "</dict>\n<key>Playlists</key><array/>\n</dict>\n</plist>\n";
    // Four IDs, each with seven attributes read in two ways and one artwork read, make 60 scripts.
    // Many of them fail on purpose, since errors have to agree before and after the change too.
    std::vector<std::string> reads;
    for (const char* pid : {"00000000000000A1", "00000000000000c3", "00000000000000E5", "FF"}) {
        const std::string sel = std::string("(tracks whose persistent ID is \"") + pid + "\")";
        for (const char* attr : {"name", "artist", "album", "year", "genre", "location", "bit rate"}) {
            reads.push_back(kTell + "    get " + attr + " of track 1 of " + sel + "\n" + kEnd);
            // Asking for the POSIX path of an attribute other than the location is included to
            // compare how both ways of reading treat it.
            reads.push_back(kTell + "    set track_loc to (get " + attr + " of track 1 of " + sel
                            + ")\n    get POSIX path of track_loc\n" + kEnd);
        }
        reads.push_back(kTell + "    get artwork 1 of track 1 of " + sel + "\n" + kEnd);
    }
    // Flattens each result into one string, such as "1/0/type/text/message", so that two rounds
    // compare as plain vectors and a difference in any of these parts shows.
    const auto answers = [&] {
        std::vector<std::string> out;
        for (const std::string& script : reads) {
            const ScriptResult r = run(script);
            out.push_back(std::to_string(r.ok) + "/" + std::to_string(r.errorNumber) + "/"
                          + std::to_string(static_cast<int>(r.answer.type)) + "/" + r.answer.text + "/"
                          + r.errorMessage);
        }
        return out;
    };
    const std::vector<std::string> first = answers();
    // The first script reads the name for ID A1. Its answer has to be the two blanks of the first
    // track, stored as a1: neither trimmed, nor replaced by "Second" from the duplicate.
    EXPECT_NE(first[0].find("/  /"), std::string::npos) << first[0]; // the blank name as it is
    // Sets the name the track already has. That counts as a change and switches how reads are
    // answered, yet leaves every expected answer the same.
    ASSERT_TRUE(run(kTell + "    set name of track 1 of (tracks whose persistent ID is \"00000000000000C3\") "
                            "to \"Third\"\n" + kEnd)
                    .ok);
    EXPECT_EQ(answers(), first);

    // A document that does not parse is as unreadable for a read as for a change.
    std::ofstream(path, std::ios::trunc) << "<plist><dict><key>Tracks</key><dict></dict>";
    // A new player, so that nothing remembered from the readable document can answer for the
    // broken one.
    EmulatedPlayer fresh(path, 200ms);
    const ScriptResult broken = fresh.run(reads.front());
    EXPECT_FALSE(broken.ok);
    EXPECT_EQ(broken.errorNumber, errors::EventFailed);
}

// The runner gives back the error number it was built with, even for an empty tell block that asks
// for nothing.
TEST(FailingRunnerTest, FailsEveryScript)
{
    FailingRunner runner(-600);
    const ScriptResult r = runner.run("tell application \"iTunes\"\nend tell\n");
    EXPECT_FALSE(r.ok);
    EXPECT_EQ(r.errorNumber, -600);
}

struct UrlCase {
    const char* url;
    const char* path; // nullptr: refused
};

inline std::ostream& operator<<(std::ostream& os, const UrlCase& c) { return os << c.url; }

class FileUrlTest : public ::testing::TestWithParam<UrlCase> {};

// Compares whole optionals, so a refused URL has to give no value at all; an empty path would not
// pass.
TEST_P(FileUrlTest, OnlyLocalFileUrlsBecomePaths)
{
    const auto p = fileUrlToPath(GetParam().url);
    if (!GetParam().path)
        EXPECT_EQ(p, std::nullopt);
    else
        EXPECT_EQ(p, std::optional<std::string>(GetParam().path));
}

// The host may be empty or localhost in any case; another host is refused. Escapes are decoded
// once, so %25 gives a plain percent sign and %2f a slash, while a query or fragment is cut off.
// The decoded bytes must be valid UTF-8 without a zero: %C0%AF is an overlong slash, %ED%A0%80 a
// surrogate, and x%C3 stops in the middle of a character, so all three are refused. %C3%A9 is a
// complete two-byte character and passes.
INSTANTIATE_TEST_SUITE_P(
    Urls, FileUrlTest,
    ::testing::Values(UrlCase{"file://localhost/Users/a%20b.mp3", "/Users/a b.mp3"},
                      UrlCase{"file:///Users/Caf%C3%A9.m4a", "/Users/Caf\xC3\xA9.m4a"},
                      UrlCase{"FILE://LOCALHOST/x%2fy", "/x/y"},
                      UrlCase{"file:/short.mp3", "/short.mp3"},
                      UrlCase{"file:///a.mp3?query#frag", "/a.mp3"},
                      UrlCase{"file:///100%25.mp3", "/100%.mp3"},
                      UrlCase{"file://server/share/a.mp3", nullptr},
                      UrlCase{"http://localhost/a.mp3", nullptr},
                      UrlCase{"file:///a%00.mp3", nullptr},
                      UrlCase{"file:///a%2", nullptr},
                      UrlCase{"file:///a%zz", nullptr},
                      UrlCase{"file:///%FF", nullptr},
                      UrlCase{"file://localhost", nullptr},
                      UrlCase{"file:relative.mp3", nullptr},
                      UrlCase{"", nullptr},
                      // Past a run of eight ASCII bytes: checked as closely as at the start.
                      UrlCase{"file:///Music/Artist/Album/%C3%A9t%C3%A9.mp3", "/Music/Artist/Album/\xC3\xA9t\xC3\xA9.mp3"},
                      UrlCase{"file:///Music/Artist/Album/%F0%9F%8E%B5", "/Music/Artist/Album/\xF0\x9F\x8E\xB5"},
                      UrlCase{"file:///Music/Artist/Album/%C0%AF.mp3", nullptr},
                      UrlCase{"file:///Music/Artist/Album/%ED%A0%80.mp3", nullptr},
                      UrlCase{"file:///Music/Artist/Album/x%C3", nullptr},
                      UrlCase{"file:///a#b?c", "/a"},
                      UrlCase{"file:///long/path/name?b#c", "/long/path/name"}));

TEST(FileUrlTest, LiteralNulIsRefusedLikeAnEscapedOne)
{
    using namespace std::string_view_literals;
    // The sv suffix keeps the literal's full length; as a C string each URL would end at its first
    // zero byte and the rest would go untested. The last one shows that a zero is refused even in
    // the query, which is otherwise dropped.
    for (const std::string_view url :
         {"file:///a\0b.mp3"sv, "file:///a.mp3\0"sv, "file://localhost/\0/a.mp3"sv, "file:///a.mp3?\0"sv})
        EXPECT_EQ(fileUrlToPath(url), std::nullopt) << url.size();
}

TEST(FileUrlTest, PathsRoundTrip)
{
    // These characters have a meaning inside a URL. Left unescaped, # or ? would cut the path
    // short on the way back, and % would be read as the start of an escape.
    for (const std::string path : {"/a b/c.mp3", "/\xC3\xA9/%/#?/\"q\"", "/plain"}) {
        const std::string url = pathToFileUrl(path);
        EXPECT_EQ(url.rfind("file:///", 0), 0u) << url;
        EXPECT_EQ(fileUrlToPath(url), path);
    }
}

} // namespace
