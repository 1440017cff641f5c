// Log module: nothing without a manager, the exact line pattern, the level table, the daily file
// name, the keep-days rule and the manager's reference count.
#include "LogModule.h"
#include "ostools.h"

#include "TestSupport.h"

#include <gtest/gtest.h>

#include <ctime>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <thread>

#include <fcntl.h>
#include <sys/stat.h>

namespace fs = std::filesystem;
using melodrix::test::HomeTest;

namespace {

// Each test runs in its own process under CTest; this one must also come first in a whole run.
TEST(LogNoManager, WritesAndAllocatesNothing)
{
    // Both globals belong to the process, so these checks hold only while nothing before them has
    // created a manager. The assertion ends the test at once if one is already there.
    ASSERT_EQ(g_lpLogManager, nullptr);
    ::testing::internal::CaptureStdout();
    DisplayError("f.cpp", "fn", 1, "%s %d", "x", 1);
    DisplayTrack("f.cpp", "fn", 1, "%s", "x");
    EXPECT_EQ(::testing::internal::GetCapturedStdout(), "");
    // The pointer is still null after two calls, so the look for a manager has to come before the
    // buffer is allocated.
    EXPECT_EQ(g_reglogbuff, nullptr);
}

std::string readFile(const std::string& path)
{
    // A file that cannot be opened is not reported here: its stream yields no characters, the
    // result is empty, and the caller's comparison fails instead.
    std::ifstream in(path);
    std::stringstream s;
    s << in.rdbuf();
    return s.str();
}

// Rebuilds the name from the local date at the moment of the call, for example 2024_03_07_reg.log,
// so writing the log and calling this must fall on the same day.
std::string todayName(const std::string& module)
{
    const time_t now = ::time(nullptr);
    tm local {};
    localtime_r(&now, &local);
    char name[64];
    // tm_year counts from 1900 and tm_mon from 0: March 2024 is held as 124 and 2. The buffer
    // takes 63 characters, of which date, underscores and suffix use 15, leaving 48 for the module
    // name.
    std::snprintf(name, sizeof name, "%04d_%02d_%02d_%s.log", local.tm_year + 1900,
                  local.tm_mon + 1, local.tm_mday, module.c_str());
    return name;
}

// Gives each test a log folder under the test home and leaves no manager behind. logPath() looks
// for the module name reg, so a test that reads the file must create its manager under that name.
class LogTest : public HomeTest {
protected:
    // The folder is only named here, not created; GetInstance has to make it.
    void SetUp() override { dir = home.stdPath("data/reg"); }
    void TearDown() override
    {
        // A failed assertion can end a test while it still holds one or more references, so
        // releasing goes on until the global pointer is null.
        while (g_lpLogManager != nullptr)
            CLogSimpleManager::ReleaseInstance();
        // Set directly, so that the next test counts from zero whatever number of releases this
        // one made.
        CLogSimpleManager::nRefCount = 0;
    }
    std::string logPath() const { return dir + "/" + todayName("reg"); }
    std::string dir;
};

TEST_F(LogTest, LinePatternAndDailyFileName)
{
    ASSERT_NE(CLogSimpleManager::GetInstance("reg", dir.c_str(), 5, LOG_FILE, LOG_INFO), nullptr);
    EXPECT_TRUE(fs::is_directory(dir));   // created with its parents
    // This message brings its own line feed and the writer adds another, hence the two at the end
    // of the expected text. The warning below has none and ends with one.
    DisplayInfo("test_logmodule.cpp", "LinePattern", 111, "answer %d\n", 42);
    DisplayWarn("w.cpp", "W", 2, "%s", "careful");
    CLogSimpleManager::ReleaseInstance();
    EXPECT_EQ(g_lpLogManager, nullptr);

    // "<time> INFO\t[file:thread][function@line] message" and the message's own line feed.
    const std::string tid = std::to_string(vos_gettid());
    const std::string text = readFile(logPath());
    // The time cannot be known beforehand, so it is cut off at the first blank and checked for its
    // shape alone: the length of currentDateTime(), digits and colons.
    const size_t blank = text.find(' ');
    ASSERT_NE(blank, std::string::npos) << text;
    const std::string time = text.substr(0, blank);
    EXPECT_EQ(time.size(), currentDateTime().size()) << text;
    EXPECT_EQ(time.find_first_not_of("0123456789:"), std::string::npos) << text;
    const std::string rest = text.substr(blank);
    const std::string first = " INFO\t[test_logmodule.cpp:" + tid + "][LinePattern@111] answer 42\n\n";
    // Must be an assertion: the next substr throws if the text is shorter than the expected first
    // part.
    ASSERT_EQ(rest.substr(0, first.size()), first) << text;
    const std::string second = rest.substr(first.size());
    // The second line has a time of its own, skipped by starting at its first blank. Its level
    // word is followed directly by the bracket, without the tab that INFO has.
    EXPECT_EQ(second.substr(second.find(' ')), " Warning[w.cpp:" + tid + "][W@2] careful\n");
}

struct LevelRow {
    LogLevel level;
    // The letters are in the order of the calls in the test, so the comparison covers order as
    // well as presence.
    const char* written;   // which of T D I W E appear
};

void PrintTo(const LevelRow& r, std::ostream* os) { *os << "level " << static_cast<int>(r.level); }

class LogLevelTest : public LogTest, public ::testing::WithParamInterface<LevelRow> {};

// Each message is one letter and ends its line, so joining the last characters shows which calls
// got through. At LOG_WARNING, debug and info are dropped and TWE remains.
TEST_P(LogLevelTest, LevelLetsThroughItsLinesAndTrackAlways)
{
    ASSERT_NE(CLogSimpleManager::GetInstance("reg", dir.c_str(), 5, LOG_FILE, GetParam().level),
              nullptr);
    DisplayTrack("f", "fn", 1, "T");
    DisplayDebug("f", "fn", 1, "D");
    DisplayInfo("f", "fn", 1, "I");
    DisplayWarn("f", "fn", 1, "W");
    DisplayError("f", "fn", 1, "E");
    CLogSimpleManager::ReleaseInstance();
    std::string got;
    std::istringstream lines(readFile(logPath()));
    // back() needs a line that is not empty. The messages carry no line feed of their own, so no
    // blank lines arise.
    for (std::string line; std::getline(lines, line);)
        got += line.back();
    EXPECT_EQ(got, GetParam().written);
}

// At the cast value 4 even the error line is dropped while track remains, so the level does not
// govern track. The number goes into the test name, which must be unique within the suite.
INSTANTIATE_TEST_SUITE_P(Rows, LogLevelTest, ::testing::Values(
    LevelRow {LOG_DEBUG, "TDIWE"},
    LevelRow {LOG_INFO, "TIWE"},
    LevelRow {LOG_WARNING, "TWE"},
    LevelRow {LOG_ERROR, "TE"},
    LevelRow {static_cast<LogLevel>(4), "T"}),
    [](const auto& row) { return std::string("level") + std::to_string(row.param.level); });

// Writes the file first and sets its times afterwards, because writing makes it new again. The
// temporary stream is closed at the end of its statement, before the times change. Six days put
// the time back by 518400 seconds.
void setAge(const std::string& path, int days, int extraSeconds = 0)
{
    std::ofstream(path) << "old";
    const time_t t = ::time(nullptr) - days * 86400 - extraSeconds;
    const timespec times[2] = {{t, 0}, {t, 0}};
    ASSERT_EQ(::utimensat(AT_FDCWD, path.c_str(), times, 0), 0);
}

struct KeepRow {
    unsigned keepDays;
    int removedAge, keptAge;
};

void PrintTo(const KeepRow& r, std::ostream* os) { *os << "keep " << r.keepDays; }

class LogKeepDaysTest : public LogTest, public ::testing::WithParamInterface<KeepRow> {};

TEST_P(LogKeepDaysTest, OldEntriesOfTheFolderGo)
{
    fs::create_directories(dir);
    setAge(dir + "/removed.log", GetParam().removedAge);
    setAge(dir + "/kept.log", GetParam().keptAge);
    // No log call follows: removing old files is part of creating the manager, so the folder and
    // its files must exist before this line.
    CLogSimpleManager::GetInstance("reg", dir.c_str(), GetParam().keepDays, LOG_FILE, LOG_DEBUG);
    EXPECT_FALSE(fs::exists(dir + "/removed.log"));
    EXPECT_TRUE(fs::exists(dir + "/kept.log"));
}

// With 5 days, a file aged 6 goes and one aged 4 stays. The second row puts its removed file right
// at 15 days, so reaching the limit is enough.
INSTANTIATE_TEST_SUITE_P(Rows, LogKeepDaysTest, ::testing::Values(
    KeepRow {5, 6, 4},
    KeepRow {0, 15, 14}),   // 0 means 15 days
    [](const auto& row) { return "keep" + std::to_string(row.param.keepDays); });

TEST_F(LogTest, ReferenceCountAndSecondInstanceUnchanged)
{
    CLogManager* first = CLogSimpleManager::GetInstance("reg", dir.c_str(), 5, LOG_FILE, LOG_ERROR);
    // All arguments differ from the first call, yet the same pointer comes back and the later
    // error line lands in the first log: while an instance exists, the arguments have no effect.
    CLogManager* second = CLogSimpleManager::GetInstance("other", nullptr, 1, LOG_TRACE, LOG_DEBUG);
    EXPECT_EQ(first, second);
    // Two calls to GetInstance need two releases; after the first the manager must still be there
    // and still write.
    CLogSimpleManager::ReleaseInstance();
    EXPECT_EQ(g_lpLogManager, first);
    DisplayError("f", "fn", 1, "still");
    CLogSimpleManager::ReleaseInstance();
    EXPECT_EQ(g_lpLogManager, nullptr);
    EXPECT_NE(readFile(logPath()).find("still"), std::string::npos);
    EXPECT_FALSE(fs::exists(dir + "/" + todayName("other")));

    // More releases than instances change nothing else; the next instance is new.
    CLogSimpleManager::ReleaseInstance();
    EXPECT_EQ(g_lpLogManager, nullptr);
    EXPECT_NE(CLogSimpleManager::GetInstance("reg", dir.c_str(), 5, LOG_FILE, LOG_ERROR), nullptr);
}

TEST_F(LogTest, StdoutSinkAndOtherTypes)
{
    CLogSimpleManager::GetInstance("reg", dir.c_str(), 5, LOG_TRACE, LOG_DEBUG);
    ::testing::internal::CaptureStdout();
    DisplayDebug("f.cpp", "fn", 7, "to %s", "stdout");
    const std::string out = ::testing::internal::GetCapturedStdout();
    // The thread id lies between the two fragments and the time before them, so the line is
    // checked in pieces.
    EXPECT_NE(out.find(" DEBUG\t[f.cpp:"), std::string::npos) << out;
    EXPECT_NE(out.find("][fn@7] to stdout\n"), std::string::npos) << out;
    CLogSimpleManager::ReleaseInstance();

    // A type without a writer still gives a manager. GetLogWriter() is then null, and logging
    // through it must drop the message.
    CLogManager* none = CLogSimpleManager::GetInstance("reg", dir.c_str(), 5,
                                                       static_cast<LogHandleType>(3), LOG_DEBUG);
    ASSERT_NE(none, nullptr);
    EXPECT_EQ(none->GetLogWriter(), nullptr);
    DisplayInfo("f", "fn", 1, "dropped");
    // Covers both halves of the test: neither the stdout sink nor the manager without a writer has
    // made a file.
    EXPECT_FALSE(fs::exists(logPath()));
}

TEST_F(LogTest, ThreadNamesAndAutoTrack)
{
    CLogSimpleManager::GetInstance("reg", dir.c_str(), 5, LOG_FILE, LOG_DEBUG);
    std::thread worker([] {
        // The name is set inside the worker and replaces the thread id in that thread's lines; the
        // main thread's lines keep the number.
        SetCurThreadName("update-worker");
        DisplayInfo("t.cpp", "fn", 3, "named");
    });
    worker.join();
    {
        // The constructor writes the in line and the destructor the out line. The inner block ends
        // the object before the release, since a track line without a manager is lost.
        CLogAutoTrack scope("Scope");
    }
    CLogSimpleManager::ReleaseInstance();
    const std::string text = readFile(logPath());
    EXPECT_NE(text.find("[t.cpp:update-worker][fn@3] named\n"), std::string::npos) << text;
    const std::string tid = std::to_string(vos_gettid());
    EXPECT_NE(text.find(" TRACK\t[:" + tid + "][@0] Scope in\n"), std::string::npos) << text;
    EXPECT_NE(text.find(" TRACK\t[:" + tid + "][@0] Scope out\n"), std::string::npos) << text;
}

TEST_F(LogTest, LongMessagesAreCutToOneLine)
{
    CLogSimpleManager::GetInstance("reg", dir.c_str(), 5, LOG_FILE, LOG_DEBUG);
    const std::string big(3 * kLogBufferSize, 'x');
    DisplayInfo("f", "fn", 1, "%s", big.c_str());
    DisplayInfo("f", "fn", 2, "next");
    CLogSimpleManager::ReleaseInstance();
    const std::string text = readFile(logPath());
    const size_t firstEnd = text.find('\n');
    ASSERT_NE(firstEnd, std::string::npos);
    // The cut applies to prefix and message together, and the cut line still ends with a line
    // feed, so the next record starts on a line of its own.
    EXPECT_LT(firstEnd, kLogBufferSize);
    EXPECT_NE(text.find("[fn@2] next\n", firstEnd), std::string::npos);
}

TEST_F(LogTest, CreateDirWalksEveryLevel)
{
    const std::string a = home.stdPath("a");
    fs::create_directories(a);
    // Only a exists, so b and c both have to be made in one call.
    EXPECT_EQ(create_dir((a + "/b/c").c_str()), 0);
    EXPECT_TRUE(fs::is_directory(a + "/b/c"));
    EXPECT_EQ(create_dir((a + "/d/e/").c_str()), 0);
    EXPECT_TRUE(fs::is_directory(a + "/d/e"));
    // Looks at d, the folder made on the way to e: its mode must be 0755, so that it can be
    // entered.
    EXPECT_EQ(fs::status(a + "/d").permissions() & fs::perms::all,
              fs::perms::owner_all | fs::perms::group_read | fs::perms::group_exec
                  | fs::perms::others_read | fs::perms::others_exec);
    EXPECT_EQ(create_dir(""), -1);
    EXPECT_EQ(create_dir(nullptr), -1);
    std::ofstream(a + "/file") << "x";
    // A plain file in the middle of the path cannot hold a folder, so the call fails.
    EXPECT_EQ(create_dir((a + "/file/sub").c_str()), -1);
}

TEST(LogPaths, ExeDirAndOverlongLogPath)
{
    const std::string exeDir = get_exe_dir();
    ASSERT_FALSE(exeDir.empty());
    EXPECT_EQ(exeDir.back(), '/');
    EXPECT_TRUE(fs::exists(get_exe_path()));
    EXPECT_EQ(GetLogFile(std::string(600, 'a').c_str(), "reg"), "");
    // GetLogFile puts in its own slash even after one that is there; a doubled slash names the
    // same path on POSIX systems.
    EXPECT_EQ(GetLogFile("/x/", "reg"), "/x//" + todayName("reg"));
}

} // namespace
