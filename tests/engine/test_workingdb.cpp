// The working database: creation and migration, bound writes, the column whitelist, artwork
// blobs, the paged read and the snapshot look-up.
#include "operatingsqlite3.h"

#include "TestSupport.h"

#include <gtest/gtest.h>
#include <sqlite3.h>

#include <cstdlib>
#include <functional>
#include <optional>
#include <string>
#include <vector>

using melodrix::test::HomeTest;

namespace {

// A second connection for looking at the file from outside.
class Peek {
public:
    // The default open mode creates a missing file, which is how the migration tests lay down an
    // old schema before OpenSqlite3DB sees the path.
    explicit Peek(const std::string& path) { sqlite3_open(path.c_str(), &m_db); }
    // sqlite3_close refuses to close while a statement is outstanding, so each method here
    // finalizes its own statement before it returns.
    ~Peek() { sqlite3_close(m_db); }
    // A copy would share the raw handle and close it twice.
    Peek(const Peek&) = delete;
    Peek& operator=(const Peek&) = delete;

    // ASSERT_EQ needs a void function, and on failure it leaves only exec; the calling test runs
    // on.
    void exec(const std::string& sql) { ASSERT_EQ(sqlite3_exec(m_db, sql.c_str(), nullptr, nullptr, nullptr), SQLITE_OK) << sql; }
    // The count comes from the prepared statement, so an empty table works too. A missing table
    // leaves st null and gives -1.
    int columns()
    {
        sqlite3_stmt* st = nullptr;
        sqlite3_prepare_v2(m_db, "select * from TracksTable", -1, &st, nullptr);
        const int n = st ? sqlite3_column_count(st) : -1;
        sqlite3_finalize(st);
        return n;
    }
    // The value of column for the first row with this PersistentID; nullopt for SQL NULL.
    std::optional<std::string> value(const std::string& column, const std::string& pid)
    {
        sqlite3_stmt* st = nullptr;
        // A column name cannot be a bound parameter, so it is spliced into the SQL and must be a
        // literal of the test. The PersistentID is bound, so quotes in it are harmless to the
        // query.
        const std::string sql = "select " + column + " from TracksTable where PersistentID=?";
        // EXPECT, since ASSERT cannot be used in a function that returns a value.
        EXPECT_EQ(sqlite3_prepare_v2(m_db, sql.c_str(), -1, &st, nullptr), SQLITE_OK);
        sqlite3_bind_text(st, 1, pid.c_str(), -1, SQLITE_TRANSIENT);
        std::optional<std::string> out;
        // The NULL check keeps a null pointer out of std::string and keeps SQL NULL apart from
        // empty text. Integers come back as decimal text, so a stored 0 reads as "0".
        if (sqlite3_step(st) == SQLITE_ROW && sqlite3_column_type(st, 0) != SQLITE_NULL)
            out = reinterpret_cast<const char*>(sqlite3_column_text(st, 0));
        sqlite3_finalize(st);
        return out;
    }
    // The first column of the first row of sql, "" when there is none.
    std::string text(const std::string& sql)
    {
        sqlite3_stmt* st = nullptr;
        EXPECT_EQ(sqlite3_prepare_v2(m_db, sql.c_str(), -1, &st, nullptr), SQLITE_OK) << sql;
        std::string out;
        // A NULL value and a missing row both end up as "", unlike in value().
        if (sqlite3_step(st) == SQLITE_ROW && sqlite3_column_type(st, 0) != SQLITE_NULL)
            out = reinterpret_cast<const char*>(sqlite3_column_text(st, 0));
        sqlite3_finalize(st);
        return out;
    }
    int count()
    {
        sqlite3_stmt* st = nullptr;
        sqlite3_prepare_v2(m_db, "select count(*) from TracksTable", -1, &st, nullptr);
        // With no table the prepare leaves st null, the step does not return SQLITE_ROW and the
        // count is -1, which cannot be mistaken for an empty table.
        const int n = sqlite3_step(st) == SQLITE_ROW ? sqlite3_column_int(st, 0) : -1;
        sqlite3_finalize(st);
        return n;
    }

private:
    sqlite3* m_db = nullptr;
};

// Adds a row with fixed filler values and TrackID 10000. PersistentIDs need not be unique: the
// same pid and type twice gives two rows, which EmptyTextVersusNull uses.
int insert(const char* pid, int type, const char* name = "Name", const char* album = "Album",
           const char* location = "/m/a.mp3")
{
    return InsertDataToDB(name, "Artist", album, "183000", "1000", location, pid, "1999", "Rock",
                          "320", "", 10000, type);
}

// The functions under test take no handle, so the open connections are state shared by the whole
// process. A connection left open would leak into the next test.
class WorkingDb : public HomeTest {
protected:
    // Runs after a failed ASSERT as well, and in tests that opened just one of the two databases
    // or neither.
    void TearDown() override
    {
        CloseSqlite3DB();
        CloseSqlite3TempDB();
    }
    // Relies on home from the base class, which is constructed before this member.
    std::string db = home.stdPath("MusicLibrary.db");
};

TEST_F(WorkingDb, CreatesTheTableOnceAndReopensUnchanged)
{
    ASSERT_EQ(OpenSqlite3DB(db.c_str()), 0);
    ASSERT_EQ(insert("1", 2), 0);
    CloseSqlite3DB();
    // An existing table in the current layout is not a migration, so the result is 0 again and the
    // row survives.
    EXPECT_EQ(OpenSqlite3DB(db.c_str()), 0);
    Peek peek(db);
    EXPECT_EQ(peek.columns(), 24);
    EXPECT_EQ(peek.count(), 1);
}

// The index lives on the working connection, is made once, and leaves the rows as they were.
TEST_F(WorkingDb, IndexByPersistentIdAndType)
{
    ASSERT_EQ(OpenSqlite3DB(db.c_str()), 0);
    ASSERT_EQ(insert("1", 2), 0);
    EXPECT_EQ(IndexTracksTable(), 0);
    // A second call finds the index in place and still reports success.
    EXPECT_EQ(IndexTracksTable(), 0);
    Peek peek(db);
    EXPECT_EQ(peek.count(), 1);
    // SQLite keeps the text of the create statement, so the comparison pins the order of the two
    // columns as well as the name.
    EXPECT_EQ(peek.text("select sql from sqlite_master where name='TracksByPersistentID'"),
              "CREATE INDEX TracksByPersistentID on TracksTable(PersistentID, Type)");
}

// One migration case: the old schema, whether it holds a row, and what OpenSqlite3DB must return
// and leave behind. A result of 1 goes with an upgraded table, 0 with one left alone.
struct Layout {
    const char* name;
    const char* create;
    bool withRow;
    int result;
    int columnsAfter;
};

constexpr const char* k14 =
    "create table TracksTable(TrackID integer, PersistentID text, Name text, TotalTime text, "
    "Artist text, Album text, Size text, Location text, ArtData blob, ArtPath text, "
    "Absence integer, State integer, RepeatID integer, Type integer)";
constexpr const char* k18 =
    "create table TracksTable(TrackID integer, PersistentID text, Name text, TotalTime text, "
    "Artist text, Album text, Size text, Location text, ArtData blob, ArtPath text, "
    "Absence integer, State integer, RepeatID integer, Type integer, Year text, Genre text, "
    "Bitrate text, TrashPath text)";

// GoogleTest finds this by argument-dependent look-up and prints the case name in place of the raw
// bytes of the struct.
void PrintTo(const Layout& l, std::ostream* os) { *os << l.name; }

// Adds the Layout parameter to the WorkingDb fixture, so each case gets its own home folder set-up
// and the same closing of connections.
class Migration : public WorkingDb, public ::testing::WithParamInterface<Layout> {};

TEST_P(Migration, OlderLayouts)
{
    const Layout& l = GetParam();
    {
        // The inner scope closes this connection before OpenSqlite3DB starts, so the migration
        // meets a finished file with no other user.
        Peek peek(db);
        peek.exec(l.create);
        if (l.withRow)
            peek.exec("insert into TracksTable(TrackID, PersistentID, Name, Type) "
                      "values(1, 'AB', 'Old row', 1)");
    }
    // The migration happens inside the open call. Only the tables with a row are upgraded: the 14
    // column table then has 23 columns, while the same table without rows keeps its 14.
    EXPECT_EQ(OpenSqlite3DB(db.c_str()), l.result);
    CloseSqlite3DB();
    Peek peek(db);
    EXPECT_EQ(peek.columns(), l.columnsAfter);
    if (l.withRow) {
        EXPECT_EQ(peek.value("Name", "AB"), "Old row");
        // NameOld exists only after the upgrade, and preparing a query for a missing column would
        // fail. The upgrade leaves it NULL for old rows, whereas an insert fills it with the name.
        if (l.columnsAfter == 23) {
            EXPECT_EQ(peek.value("NameOld", "AB"), std::nullopt);
        }
    }
}

// Both upgraded layouts end at 23 columns, one fewer than the 24 of a newly created table. The
// lambda makes the case name part of the test name, so names must be unique and use letters and
// digits.
INSTANTIATE_TEST_SUITE_P(WorkingDb, Migration,
    ::testing::Values(Layout{"Cols14WithRow", k14, true, 1, 23},
                      Layout{"Cols18WithRow", k18, true, 1, 23},
                      Layout{"Cols14Empty", k14, false, 0, 14},
                      Layout{"Cols18Empty", k18, false, 0, 18}),
    [](const ::testing::TestParamInfo<Layout>& p) { return std::string(p.param.name); });

TEST_F(WorkingDb, FileWithoutTheTableStaysUnchangedAndStatementsFail)
{
    {
        // Any table makes this an existing database rather than a new one, so OpenSqlite3DB does
        // not create TracksTable in it.
        Peek peek(db);
        peek.exec("create table Other(x integer)");
    }
    EXPECT_EQ(OpenSqlite3DB(db.c_str()), 0);
    // The open succeeded, so the failure is SQLite's own positive code for the missing table and
    // not one of the negative codes for a bad argument or a closed database.
    EXPECT_EQ(insert("1", 2), SQLITE_ERROR);
    EXPECT_EQ(UpdateValueToDB("1", 2, "Name", "x", 0), SQLITE_ERROR);
    CloseSqlite3DB();
    Peek peek(db);
    // Here -1 means that TracksTable still does not exist, so neither the open nor the failed
    // statements created it.
    EXPECT_EQ(peek.columns(), -1);
}

TEST_F(WorkingDb, InsertStoresEmptyTextForNullAndDefaults)
{
    ASSERT_EQ(OpenSqlite3DB(db.c_str()), 0);
    ASSERT_EQ(insert("P1", 2, "Song", nullptr), 0);
    Peek peek(db);
    // The null album is stored as empty text, in Album and in its AlbumOld copy. An SQL NULL would
    // come back as nullopt and fail here.
    EXPECT_EQ(peek.value("Album", "P1"), "");
    EXPECT_EQ(peek.value("AlbumOld", "P1"), "");
    EXPECT_EQ(peek.value("NameOld", "P1"), "Song");
    // These columns stay SQL NULL, while Absence, State and RepeatID start at 0.
    EXPECT_EQ(peek.value("ArtData", "P1"), std::nullopt);
    EXPECT_EQ(peek.value("ArtPath", "P1"), std::nullopt);
    EXPECT_EQ(peek.value("TrashPath", "P1"), std::nullopt);
    EXPECT_EQ(peek.value("Absence", "P1"), "0");
    EXPECT_EQ(peek.value("State", "P1"), "0");
    EXPECT_EQ(peek.value("RepeatID", "P1"), "0");
    EXPECT_EQ(peek.value("Type", "P1"), "2");
    EXPECT_EQ(peek.value("TrackID", "P1"), "10000");
}

// The load's rows through one prepared statement are the rows InsertDataToDB writes, NULL texts
// and defaults included, also after the working database was reopened in between.
TEST_F(WorkingDb, OneStatementForManyRowsWritesWhatInsertWrites)
{
    // Covers the 24 columns except PersistentID, which has to differ between the two rows because
    // value() finds them by it.
    static const char* const columns[] = {
        "TrackID", "Name", "TotalTime", "Artist", "Album", "Size", "Location", "ArtData", "ArtPath",
        "Absence", "State", "RepeatID", "Type", "Year", "Genre", "Bitrate", "TrashPath", "NameOld",
        "ArtistOld", "AlbumOld", "YearOld", "GenreOld", "Purchased"};
    ASSERT_EQ(OpenSqlite3DB(db.c_str()), 0);
    // Lives outside the loop so that the same object is used before and after the database is
    // closed and reopened.
    CTracksInserter rows;
    for (int round = 0; round < 2; ++round) {
        // The cast gives both elements the type const char*, without which the list has no single
        // element type.
        for (const char* album : {"Album", static_cast<const char*>(nullptr)}) {
            // Gives the tags 0a, 0n, 1a and 1n, so each PersistentID occurs once and value()
            // cannot pick up a row from an earlier pass.
            const std::string tag = std::to_string(round) + (album ? "a" : "n");
            ASSERT_EQ(InsertDataToDB("Song", "Artist", album, "183000", "1000", "/m/a.mp3",
                                     ("single" + tag).c_str(), "1999", nullptr, "320", "", 10000 + round, 2),
                      0);
            ASSERT_EQ(rows.Insert("Song", "Artist", album, "183000", "1000", "/m/a.mp3",
                                  ("batch" + tag).c_str(), "1999", nullptr, "320", "", 10000 + round, 2),
                      0);
            Peek peek(db);
            for (const char* column : columns)
                EXPECT_EQ(peek.value(column, "single" + tag), peek.value(column, "batch" + tag))
                    << column << " " << tag;
        }
        CloseSqlite3DB();   // the statement follows the working database to its new connection
        ASSERT_EQ(OpenSqlite3DB(db.c_str()), 0);
    }
    // Two rounds, two albums and two ways of inserting make 8 rows.
    EXPECT_EQ(Peek(db).count(), 8);
}

TEST_F(WorkingDb, StateBitsOnEveryRow)
{
    ASSERT_EQ(OpenSqlite3DB(db.c_str()), 0);
    ASSERT_EQ(insert("A", 2), 0);
    ASSERT_EQ(insert("B", 2), 0);
    // With a null text the number is stored instead, here as the starting State.
    ASSERT_EQ(UpdateValueToDB("A", 2, "State", nullptr, 0x400), 0);
    ASSERT_EQ(UpdateValueToDB("B", 2, "State", nullptr, 0x800), 0);
    // A second argument of 1 sets the bits and keeps the others: 0x400 becomes 0x4400 and 0x800
    // becomes 0x4800.
    ASSERT_EQ(UpdateAllMusicStateToDB(0x4000, 1), 0);
    Peek peek(db);
    EXPECT_EQ(peek.value("State", "A"), std::to_string(0x4400));
    EXPECT_EQ(peek.value("State", "B"), std::to_string(0x4800));
    // An argument of 0 clears the bits. B never had 0x400 and must stay 0x4800; subtracting would
    // give 0x4400 and toggling 0x4C00.
    ASSERT_EQ(UpdateAllMusicStateToDB(0x400, 0), 0);
    EXPECT_EQ(peek.value("State", "A"), std::to_string(0x4000));
    EXPECT_EQ(peek.value("State", "B"), std::to_string(0x4800));
}

TEST_F(WorkingDb, QuoteInPersistentIdIsJustText)
{
    // Spliced into a where clause, this text would match each row. The row "other" shows whether
    // an update or delete reached too far.
    const char* pid = "x' or '1'='1";
    ASSERT_EQ(OpenSqlite3DB(db.c_str()), 0);
    ASSERT_EQ(insert(pid, 5), 0);
    ASSERT_EQ(insert("other", 5), 0);
    ASSERT_EQ(UpdateValueToDB(pid, 5, "Name", "Renamed", 0), 0);
    char* out = nullptr;
    ASSERT_EQ(SelectValueFromDB(pid, 5, "Name", &out), 0);
    EXPECT_STREQ(out, "Renamed");
    // The text is handed over to the caller, who releases it with free.
    std::free(out);
    const char* cols[] = {"Artist", "Genre"};
    const char* vals[] = {"A'rtist", nullptr};
    ASSERT_EQ(UpdateMultiValuesToDB(pid, 5, cols, vals, 2), 0);
    Peek peek(db);
    EXPECT_EQ(peek.value("Artist", pid), "A'rtist");
    EXPECT_EQ(peek.value("Genre", pid), std::nullopt);   // a NULL value stores NULL
    EXPECT_EQ(peek.value("Name", "other"), "Name");
    ASSERT_EQ(DeleteDataFromDB(pid, 5), 0);
    // The delete removed the quoted row and left "other".
    EXPECT_EQ(peek.count(), 1);
}

TEST_F(WorkingDb, ColumnNamesOutsideTheTableAreRefused)
{
    ASSERT_EQ(OpenSqlite3DB(db.c_str()), 0);
    ASSERT_EQ(insert("A", 2), 0);
    // SQLite itself would accept "name", as it ignores case, and "rowid", which ordinary tables
    // have without declaring it. The whitelist is stricter and compares exact names.
    for (const char* bad : {"Name=Name; drop table TracksTable; --", "name", "rowid", "Bogus", ""}) {
        SCOPED_TRACE(bad);
        EXPECT_EQ(UpdateValueToDB("A", 2, bad, "x", 0), -2);
        char* out = nullptr;
        EXPECT_EQ(SelectValueFromDB("A", 2, bad, &out), -2);
        // The valid column comes first to show that one bad name refuses the whole call; the last
        // check of this test finds Name unchanged.
        const char* cols[] = {"Name", bad};
        const char* vals[] = {"x", "y"};
        EXPECT_EQ(UpdateMultiValuesToDB("A", 2, cols, vals, 2), -2);
    }
    EXPECT_EQ(UpdateValueToDB("A", 2, nullptr, "x", 0), -2);
    EXPECT_EQ(UpdateValueToDB(nullptr, 2, "Name", "x", 0), -2);
    EXPECT_FALSE(IsTracksTableColumn("name"));
    EXPECT_TRUE(IsTracksTableColumn("Purchased"));

    // PersistentID is a real column, so the -3 is about the size of the request and not about a
    // name. A count of 0 gives -2 like other bad arguments.
    std::vector<const char*> many(60, "PersistentID");
    std::vector<const char*> vals(60, "v");
    EXPECT_EQ(UpdateMultiValuesToDB("A", 2, many.data(), vals.data(), 60), -3);
    EXPECT_EQ(UpdateMultiValuesToDB("A", 2, many.data(), vals.data(), 0), -2);
    Peek peek(db);
    EXPECT_EQ(peek.value("Name", "A"), "Name");
}

TEST_F(WorkingDb, EmptyTextVersusNull)
{
    ASSERT_EQ(OpenSqlite3DB(db.c_str()), 0);
    ASSERT_EQ(insert("A", 4), 0);
    Peek peek(db);
    // An empty string counts as a value and wins over the number 7. Only a null pointer makes the
    // number count, which then reads back as "7".
    ASSERT_EQ(UpdateValueToDB("A", 4, "TrashPath", "", 7), 0);
    EXPECT_EQ(peek.value("TrashPath", "A"), "");
    ASSERT_EQ(UpdateValueToDB("A", 4, "TrashPath", nullptr, 7), 0);
    EXPECT_EQ(peek.value("TrashPath", "A"), "7");

    char* out = nullptr;
    EXPECT_EQ(SelectValueFromDB("A", 4, "ArtPath", &out), -4);   // NULL value
    EXPECT_EQ(out, nullptr);
    // No matching row gives the same -4 as a NULL value, so callers cannot tell the two apart.
    EXPECT_EQ(SelectValueFromDB("missing", 4, "Name", &out), -4);
    // Adds a duplicate on purpose: a look-up that matches two rows fails instead of returning one
    // of them.
    ASSERT_EQ(insert("A", 4), 0);
    EXPECT_EQ(SelectValueFromDB("A", 4, "Name", &out), -4);      // two rows
}

TEST_F(WorkingDb, ArtworkBlobRoundTrip)
{
    ASSERT_EQ(OpenSqlite3DB(db.c_str()), 0);
    ASSERT_EQ(insert("A", 2), 0);
    // The junk start values prove that a failed read resets both outputs, so a caller never sees a
    // stale pointer or length.
    char* data = reinterpret_cast<char*>(0x1);
    int length = 99;
    EXPECT_EQ(SelectArtworkDataFromDB("A", 2, &data, &length), -3);
    EXPECT_EQ(data, nullptr);
    EXPECT_EQ(length, 0);

    // The explicit length keeps the zero byte near the start from ending the string, so the round
    // trip shows that the blob is handled by length and not as C text.
    const std::string bytes("\xFF\xD8\xFF\x00picture\x00bytes", 17);
    EXPECT_EQ(UpdateArtworkDataToDB("A", 2, nullptr, bytes.data(), 0), -2);
    ASSERT_EQ(UpdateArtworkDataToDB("A", 2, "cover.jpg", bytes.data(), static_cast<int>(bytes.size())), 0);
    ASSERT_EQ(SelectArtworkDataFromDB("A", 2, &data, &length), 0);
    EXPECT_EQ(std::string(data, static_cast<size_t>(length)), bytes);
    // Takes the address of the pointer so that it can null it as well as free the data.
    ReleaseArtworkData(reinterpret_cast<void**>(&data));
    EXPECT_EQ(data, nullptr);
    Peek peek(db);
    // The one update call wrote the path along with the picture.
    EXPECT_EQ(peek.value("ArtPath", "A"), "cover.jpg");
    EXPECT_EQ(SelectArtworkDataFromDB("A", 3, &data, &length), -3);   // other Type
}

TEST_F(WorkingDb, PagedReadHandsOutEveryRowInOrder)
{
    constexpr int kRows = 7000;
    ASSERT_EQ(OpenSqlite3DB(db.c_str()), 0);
    // One transaction for the 7000 inserts; otherwise each would be committed on its own, which is
    // slow.
    ASSERT_EQ(BeginTransaction(), 0);
    for (int i = 0; i < kRows; ++i) {
        // Offset from the loop index, so that a row number returned in place of the PersistentID
        // would be noticed.
        const std::string pid = std::to_string(i + 65535);
        const std::string name = "Track " + std::to_string(i);
        ASSERT_EQ(insert(pid.c_str(), 2, name.c_str()), 0);
    }
    ASSERT_EQ(CommitTransaction(), 0);
    ASSERT_EQ(SelectTrackCountFromDB(), kRows);
    Peek peek(db);
    for (int i = 0; i < kRows; ++i) {
        char** row = SelectMultiValuesFromDB(i);
        ASSERT_NE(row, nullptr) << i;
        ASSERT_STREQ(FindValueFromData(row, "PersistentID"), std::to_string(i + 65535).c_str());
        ASSERT_STREQ(FindValueFromData(row, "Name"), ("Track " + std::to_string(i)).c_str());
        // Two pages: rows 0 to 2999, then 3000 to 6999; the rest comes from the second page.
        if (i == 3000)
            peek.exec("delete from TracksTable");
        // Null stands for a NULL value such as ArtPath, for a null name, and also for TrackID,
        // although insert stored 10000 there.
        if (i == 0) {
            EXPECT_STREQ(FindValueFromData(row, "NameOld"), "Track 0");
            EXPECT_STREQ(FindValueFromData(row, "Type"), "2");
            EXPECT_EQ(FindValueFromData(row, "ArtPath"), nullptr);
            EXPECT_EQ(FindValueFromData(row, "Purchased"), nullptr);
            EXPECT_EQ(FindValueFromData(row, "TrackID"), nullptr);
            EXPECT_EQ(FindValueFromData(row, nullptr), nullptr);
        }
    }
    // One past the last row gives null, which is how a reader can tell the end.
    EXPECT_EQ(SelectMultiValuesFromDB(kRows), nullptr);
    // Drops the page in memory. Without this the next read could still be served from rows that
    // are no longer in the file.
    ReleaseSelectMultiValues();
    // After a release the read starts over with a fresh page, which sees the rows gone.
    EXPECT_EQ(SelectMultiValuesFromDB(0), nullptr);
}

TEST_F(WorkingDb, SnapshotLookUpByLocation)
{
    const std::string snap = home.stdPath("MusicLibraryz.db");
    EXPECT_EQ(SelectPIDDataFromDB("/m/a.mp3"), "");   // nothing open
    ASSERT_EQ(OpenSqlite3DB(snap.c_str()), 0);
    // Two rows share the location, and the look-up must return the one inserted first.
    ASSERT_EQ(insert("FIRST", 5, "a", "b", "/m/a.mp3"), 0);
    ASSERT_EQ(insert("SECOND", 5, "a", "b", "/m/a.mp3"), 0);
    // The file is filled through the working connection, then closed and opened again through the
    // separate snapshot connection that the look-up reads.
    CloseSqlite3DB();
    ASSERT_EQ(OpenSqlite3TempDB(snap.c_str()), 0);
    EXPECT_EQ(SelectPIDDataFromDB("/m/a.mp3"), "FIRST");
    // The location is compared with case, and the next look-up shows that a quote in it is plain
    // text. No match, a null location and a closed snapshot all give an empty result.
    EXPECT_EQ(SelectPIDDataFromDB("/m/A.mp3"), "");
    EXPECT_EQ(SelectPIDDataFromDB("/m/a.mp3' or '1'='1"), "");
    EXPECT_EQ(SelectPIDDataFromDB(nullptr), "");
    EXPECT_EQ(OpenSqlite3TempDB(nullptr), -1);
    CloseSqlite3TempDB();
    EXPECT_EQ(SelectPIDDataFromDB("/m/a.mp3"), "");
}

TEST_F(WorkingDb, EveryCallNeedsAnOpenDatabase)
{
    char* out = nullptr;
    int length = 0;
    const char* cols[] = {"Name"};
    const char* vals[] = {"x"};
    // Wrapping the calls as functions returning int lets one loop check them for the same -1. The
    // lambdas that need output or array arguments capture the locals by reference.
    const std::vector<std::pair<const char*, std::function<int()>>> calls = {
        {"Begin", [] { return BeginTransaction(); }},
        {"Commit", [] { return CommitTransaction(); }},
        {"Index", [] { return IndexTracksTable(); }},
        {"Insert", [] { return insert("A", 2); }},
        {"Rows", [] {
             // The object can be created with no database open; it is Insert that reports the -1.
             CTracksInserter rows;
             return rows.Insert("n", "a", "b", "1", "2", "/m/a.mp3", "A", "", "", "", "", 1, 2);
         }},
        {"Delete", [] { return DeleteDataFromDB("A", 2); }},
        {"Update", [] { return UpdateValueToDB("A", 2, "Name", "x", 0); }},
        {"UpdateMulti", [&] { return UpdateMultiValuesToDB("A", 2, cols, vals, 1); }},
        {"UpdateAll", [] { return UpdateAllMusicStateToDB(1, 1); }},
        {"Artwork", [] { return UpdateArtworkDataToDB("A", 2, nullptr, "x", 1); }},
        {"SelectArt", [&] { return SelectArtworkDataFromDB("A", 2, &out, &length); }},
        {"SelectValue", [&] { return SelectValueFromDB("A", 2, "Name", &out); }},
        {"Count", [] { return SelectTrackCountFromDB(); }},
    };
    for (const auto& [name, call] : calls)
        EXPECT_EQ(call(), -1) << name;
    // Returns a pointer and not a code, so it is checked outside the table.
    EXPECT_EQ(SelectMultiValuesFromDB(0), nullptr);
    EXPECT_EQ(OpenSqlite3DB(nullptr), -1);
    // SQLite can create a missing file but not its folders, so this open fails with -3, distinct
    // from the -1 for a null path.
    EXPECT_EQ(OpenSqlite3DB(home.stdPath("no/such/folder/x.db").c_str()), -3);
}

} // namespace
