// Version comparison, splitting and the folder helpers that remove old log files.
#include "ostools.h"

#include "TestSupport.h"

#include <gtest/gtest.h>

#include <ctime>
#include <filesystem>
#include <fstream>

#include <fcntl.h>
#include <sys/stat.h>

namespace fs = std::filesystem;
using melodrix::test::HomeTest;

namespace {

struct EditionRow {
    const char* a;
    const char* b;
    // The result is compared exactly, so the function must return -1, 0 or 1 and not just a number
    // of the right sign.
    int expected;
};

void PrintTo(const EditionRow& r, std::ostream* os) { *os << '"' << r.a << "\" vs \"" << r.b << '"'; }

class CompareEditionsTest : public ::testing::TestWithParam<EditionRow> {};

TEST_P(CompareEditionsTest, ComparesDottedParts)
{
    const EditionRow& r = GetParam();
    EXPECT_EQ(CompareEditions(r.a, r.b), r.expected) << r.a << " vs " << r.b;
}

// Parts compare as numbers from the left: in 2.10 against 2.9 the 2s tie and 10 beats 9, although
// as text 2.10 sorts first. If one version runs out while the shared parts are equal, the longer
// one is greater, so 1.2 is below 1.2.0. Equal numbers alone do not give 0: 1.02 against 1.2 gives
// 1.
INSTANTIATE_TEST_SUITE_P(Rows, CompareEditionsTest, ::testing::Values(
    EditionRow {"2.1", "2.1", 0},
    EditionRow {"2.10", "2.9", 1},
    EditionRow {"2.9", "2.10", -1},
    EditionRow {"3.0.0.1", "3.0.0.2", -1},
    EditionRow {"10", "9.9", 1},
    EditionRow {"", "1.0", -1},
    EditionRow {"abc", "1", -1},
    EditionRow {"2.0", "3.1", -1},
    EditionRow {"3.0.5", "3.1.0", -1},
    EditionRow {"1.2", "1.2.0", -1},
    EditionRow {"1.2.0", "1.2", 1},
    EditionRow {"1.02", "1.2", 1},                  // same numbers, different text
    EditionRow {"1.7b", "1.7", 1},                  // 7b reads as 7
    EditionRow {"2.1.0.5", "2.0.9.9", 1},
    EditionRow {"99999999999999999999", "1", 1}),  // no overflow trap
    [](const auto& row) { return "row" + std::to_string(row.index); });

struct SplitRow {
    const char* text;
    // 0 keeps empty parts, 1 drops them.
    int skipEmpty;
    std::vector<std::string> expected;
};

void PrintTo(const SplitRow& r, std::ostream* os) { *os << '"' << r.text << "\" skip " << r.skipEmpty; }

class StdStringSplitTest : public ::testing::TestWithParam<SplitRow> {};

TEST_P(StdStringSplitTest, SplitsLikeReadingLines)
{
    const SplitRow& r = GetParam();
    EXPECT_EQ(StdStringSplit(r.text, '.', r.skipEmpty), r.expected) << '"' << r.text << '"';
}

// A separator ends a part and does not open a new one, as with std::getline: "a." gives one part,
// while ".a" gives two, the first of them empty.
INSTANTIATE_TEST_SUITE_P(Rows, StdStringSplitTest, ::testing::Values(
    SplitRow {"a..b", 0, {"a", "", "b"}},
    SplitRow {"a..b", 1, {"a", "b"}},
    SplitRow {"a.", 0, {"a"}},
    SplitRow {"1.2.", 0, {"1", "2"}},
    SplitRow {".a", 0, {"", "a"}},
    SplitRow {".a", 1, {"a"}},
    SplitRow {"", 0, {}},
    SplitRow {"1.0.2", 0, {"1", "0", "2"}}),
    [](const auto& row) { return "row" + std::to_string(row.index); });

TEST(FolderHelpers, StdDirAndFileDir)
{
    EXPECT_EQ(get_std_dir("/tmp"), "/tmp/");
    EXPECT_EQ(get_std_dir("/tmp/"), "/tmp/");
    // A backslash at the end counts as a separator too, so no slash is added after it.
    EXPECT_EQ(get_std_dir("c:\\x\\"), "c:\\x\\");
    EXPECT_EQ(get_std_dir(""), "");
    EXPECT_EQ(get_std_dir(nullptr), "");
    EXPECT_EQ(get_file_dir("/a/b/app"), "/a/b/");
    // Without a slash in the path the whole name comes back, not the current folder.
    EXPECT_EQ(get_file_dir("app"), "app");
    EXPECT_EQ(get_file_dir("/"), "/");
    EXPECT_EQ(get_file_dir(nullptr), "");
}

TEST(TimingTest, FirstReadingIsTheTickThenDifferences)
{
    Timing t;
    const uint32_t before = Timing::GetTickCount();
    const uint32_t first = t.cal();
    EXPECT_GE(first - before, 0u);
    // The difference is unsigned, so it stays small even if the 32-bit tick wraps between the two
    // readings: 5 minus 4294967290 gives 11.
    EXPECT_LT(first - before, 60000u);
    EXPECT_LT(t.cal(), 60000u);
}

// clear_dir ----------------------------------------------------------------------------------

class ClearDirTest : public HomeTest {
protected:
    // outside lies next to the log folder, not in it, so whatever changes there during clear_dir
    // was reached through a link.
    void SetUp() override
    {
        dir = home.stdPath("logs");
        outside = home.stdPath("outside");
        fs::create_directories(dir);
        fs::create_directories(outside);
    }

    // Creates the entry if the name is free, then sets its times, in that order because writing
    // would renew them. It works on folders as well.
    static void touch(const std::string& path, time_t mtime)
    {
        // Looks at the name itself without following a link; otherwise a dangling link would seem
        // absent and the stream would create its target.
        if (!fs::exists(fs::symlink_status(path)))
            std::ofstream(path) << "x";
        const timespec times[2] = {{mtime, 0}, {mtime, 0}};
        // Sets the time of a link itself, not of what it points at.
        ASSERT_EQ(::utimensat(AT_FDCWD, path.c_str(), times, AT_SYMLINK_NOFOLLOW), 0) << path;
    }

    // Counts a dangling link as present, where fs::exists on the plain path would follow it and
    // say no.
    bool exists(const std::string& path) const { return fs::exists(fs::symlink_status(path)); }

    std::string dir, outside;
};

TEST_F(ClearDirTest, RemovesAtTheAgeBoundaryOnly)
{
    // Five days are 432000 seconds. A file of exactly that age goes; one second younger, 431999,
    // stays.
    const time_t limit = 5 * 86400;
    // The boundary is to the second: retry if the clock ticks over between set-up and clearing.
    for (int attempt = 0; attempt < 5; ++attempt) {
        const time_t now = ::time(nullptr);
        touch(dir + "/exact", now - limit);
        touch(dir + "/second-later", now - limit + 1);
        touch(dir + "/fresh", now);
        // A time in the future gives a negative age, which must not be taken for a large one.
        touch(dir + "/future", now + 3600);
        clear_dir(dir.c_str(), 5);
        // If the second has changed, second-later may have reached the limit and been removed
        // rightly. The attempt proves nothing, so the folder is rebuilt and the next one starts
        // afresh.
        if (::time(nullptr) != now) {
            fs::remove_all(dir);
            fs::create_directories(dir);
            continue;
        }
        EXPECT_FALSE(exists(dir + "/exact"));
        EXPECT_TRUE(exists(dir + "/second-later"));
        EXPECT_TRUE(exists(dir + "/fresh"));
        EXPECT_TRUE(exists(dir + "/future"));
        return;
    }
    FAIL() << "clock kept ticking over";
}

TEST_F(ClearDirTest, KeepsSubFoldersDanglingLinksAndEverythingOutside)
{
    // Thirty days, far beyond the limit of 5 used below, so age alone would let each of these
    // entries go.
    const time_t old = ::time(nullptr) - 30 * 86400;
    // An old sub-folder with content: not entered, not removed.
    fs::create_directories(dir + "/full");
    touch(dir + "/full/inner", old);
    // The folder's time is set last, because creating inner in it has just renewed it.
    touch(dir + "/full", old);
    // An old empty sub-folder goes.
    fs::create_directories(dir + "/empty");
    touch(dir + "/empty", old);
    // A dangling symlink: its status cannot be read, so it stays.
    fs::create_symlink(dir + "/no-such-target", dir + "/dangling");
    // Links to old things outside: only the link may go, never what it points at.
    touch(outside + "/target", old);
    // The link is new and only its target is old. That it goes all the same shows that the age is
    // read through the link, while the removal acts on the link itself.
    fs::create_symlink(outside + "/target", dir + "/to-file");
    fs::create_directories(outside + "/folder");
    touch(outside + "/folder/keep", old);
    touch(outside + "/folder", old);
    fs::create_symlink(outside + "/folder", dir + "/to-folder");
    touch(dir + "/old-file", old);

    clear_dir(dir.c_str(), 5);

    EXPECT_TRUE(exists(dir + "/full/inner"));
    EXPECT_TRUE(exists(dir + "/full"));
    EXPECT_FALSE(exists(dir + "/empty"));
    EXPECT_TRUE(exists(dir + "/dangling"));
    EXPECT_FALSE(exists(dir + "/to-file"));
    // The folder behind this link is not empty, yet the link can go, since removing a link does
    // not depend on what its target holds.
    EXPECT_FALSE(exists(dir + "/to-folder"));
    EXPECT_FALSE(exists(dir + "/old-file"));
    EXPECT_TRUE(exists(outside + "/target"));
    EXPECT_TRUE(exists(outside + "/folder/keep"));
    // Clearing takes entries out of the folder; the folder itself stays.
    EXPECT_TRUE(exists(dir));
}

TEST_F(ClearDirTest, AbsentEmptyOrUnreadableFolderIsLeftAlone)
{
    touch(dir + "/old", ::time(nullptr) - 30 * 86400);
    // These calls return nothing to check. They must come back normally and leave the old file in
    // the real folder untouched.
    clear_dir(nullptr, 5);
    clear_dir("", 5);
    clear_dir((dir + "/missing").c_str(), 5);
    EXPECT_TRUE(exists(dir + "/old"));
}

TEST_F(ClearDirTest, ListingReportsNamesFlagsAndSizes)
{
    std::ofstream(dir + "/.hidden") << "12345";
    fs::create_directories(dir + "/sub");
    CFindFileInfo finder;
    _find_file_info info;
    std::map<std::string, _find_file_info> seen;
    // BeginFind already delivers the first entry, so the body runs before FindNext is called. info
    // is reused for each entry, and the map keeps a copy.
    for (bool more = finder.BeginFind(dir, info); more; more = finder.FindNext(info))
        seen[info.name] = info;
    finder.EndFind();
    // Once the search is ended, asking for more must answer no.
    EXPECT_FALSE(finder.FindNext(info));
    // The two dot entries are reported as well, so a caller that deletes has to pass over them.
    // The count is checked before the lookups, because operator[] would add a missing name.
    ASSERT_EQ(seen.size(), 4u);   // ".", "..", ".hidden", "sub"
    EXPECT_TRUE(seen[".hidden"].bDot);
    EXPECT_FALSE(seen[".hidden"].bDir);
    EXPECT_EQ(seen[".hidden"].size, 5);
    EXPECT_TRUE(seen["sub"].bDir);
    // A folder is given as size 0, not the size the file system holds for it.
    EXPECT_EQ(seen["sub"].size, 0);
    EXPECT_FALSE(finder.BeginFind(dir + "/missing", info));
}

} // namespace
