/*
 * Keeps the tracks table in SQLite files through two process-wide connections: the working
 * database, which takes the track reads and writes, and a snapshot that is asked for a track's id
 * by file location. The matching open call must succeed first; until then calls on that database
 * return a failure value or an empty result. Queries run through Statement, which finalizes
 * itself, and values are bound, not pasted into the SQL. In the write calls negative results are
 * this layer's own and positive ones are SQLite codes. Reading the whole table is a cursor over
 * shared page state: count first, then fetch rows in order.
 */
#include "operatingsqlite3.h"

#include <QtGlobal>
#include <QDebug>

#include <sqlite3.h>

#include <array>
#include <cstdlib>
#include <cstring>
#include <memory>
#include <new>
#include <string_view>
#include <sys/stat.h>
#include <vector>

namespace {

// Same names and order as kCreateTable. OpenSqlite3DB relies on the order when it extends a
// smaller table: the first 14 end at Type, 18 end at TrashPath and 23 end at GenreOld.
constexpr std::array<const char*, 24> kTracksColumns = {
    "TrackID", "PersistentID", "Name", "TotalTime", "Artist", "Album", "Size", "Location",
    "ArtData", "ArtPath", "Absence", "State", "RepeatID", "Type", "Year", "Genre", "Bitrate",
    "TrashPath", "NameOld", "ArtistOld", "AlbumOld", "YearOld", "GenreOld", "Purchased"};

// The columns of a paged-read row, in the order handed out.
constexpr std::array<const char*, 20> kPageColumns = {
    "PersistentID", "Name", "TotalTime", "Artist", "Album", "Size", "Location", "ArtPath",
    "Absence", "State", "RepeatID", "Type", "Year", "Genre", "Bitrate", "NameOld", "ArtistOld",
    "AlbumOld", "YearOld", "GenreOld"};

// The insert names no columns, so bindTrackRow numbers its values by this order; a column moved or
// added here must be changed there and in kInsertTrack too.
constexpr const char* kCreateTable =
    "create table TracksTable(TrackID integer, PersistentID text, Name text, TotalTime text, "
    "Artist text, Album text, Size text, Location text, ArtData blob, ArtPath text, "
    "Absence integer, State integer, RepeatID integer, Type integer, Year text, Genre text, "
    "Bitrate text, TrashPath text, NameOld text, ArtistOld text, AlbumOld text, YearOld text, "
    "GenreOld text, Purchased text)";

// Every row is addressed by (PersistentID, Type); without an index each save and delete of the
// save thread scans the whole table. An index changes nothing a reader of the file sees.
constexpr const char* kCreateIndex =
    "create index if not exists TracksByPersistentID on TracksTable(PersistentID, Type)";

// The snapshot is asked for a file path at each removal and each duplicate comparison of a run
// over files; without an index each question scans the whole player library. Equal locations
// stay in rowid order in the index, so the first row found is the same.
constexpr const char* kCreateSnapshotIndex =
    "create index if not exists TracksByLocation on TracksTable(Location)";

constexpr int kPageRows = 3000;
// Serialized connections: the engine's threads and its interface calls share one connection.
constexpr int kOpenFlags = SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE | SQLITE_OPEN_FULLMUTEX;
// Limit in characters for the SQL text that UpdateMultiValuesToDB builds from its column list.
constexpr int kMaxStatement = 512;

// The column name of the table's own list that matches name exactly; nullptr for any other.
const char* whitelisted(const char* name)
{
    if (!name)
        return nullptr;
    // Returning the list's own pointer means callers put only these literals into SQL text, which
    // matters because a column name cannot be bound as a parameter. The match is case-sensitive,
    // so "name" is refused although SQLite itself would take it for Name.
    for (const char* c : kTracksColumns)
        if (std::strcmp(c, name) == 0)
            return c;
    return nullptr;
}

// An open connection and a copy of its path.
struct CSqliteHandle {
    std::string path;
    sqlite3* db = nullptr;
    CSqliteHandle() = default;
    CSqliteHandle(const CSqliteHandle&) = delete;
    CSqliteHandle& operator=(const CSqliteHandle&) = delete;
    ~CSqliteHandle()
    {
        // A failed open can still leave a connection that has to be closed. The v2 call also
        // accepts a connection with unfinalized statements, such as the one a CTracksInserter
        // keeps, and puts off the real close until the last of them is finalized.
        if (db)
            sqlite3_close_v2(db);
    }
};

// Null while closed; set only at the end of a successful OpenSqlite3DB, so a non-null pointer
// means an open connection.
std::unique_ptr<CSqliteHandle> g_pGlobal;   // working database
std::unique_ptr<CSqliteHandle> pGlobal;     // temporary (snapshot) database

// A prepared statement that is finalized when it goes out of scope.
class Statement {
public:
    // The bind calls below pass SQLITE_STATIC: SQLite keeps the caller's pointer instead of
    // copying, so bound texts and blobs must stay alive and unchanged until the statement has been
    // stepped.
    Statement(sqlite3* db, const char* sql) { m_rc = sqlite3_prepare_v2(db, sql, -1, &m_st, nullptr); }
    Statement(const Statement&) = delete;
    Statement& operator=(const Statement&) = delete;
    ~Statement()
    {
        if (m_st)
            sqlite3_finalize(m_st);
    }
    bool ok() const { return m_rc == SQLITE_OK && m_st; }
    // A prepare can succeed without giving a statement, as for blank SQL; that case becomes
    // SQLITE_ERROR, so a failed ok() never leads to a returned 0.
    int prepareCode() const { return m_rc == SQLITE_OK ? SQLITE_ERROR : m_rc; }
    sqlite3_stmt* get() const { return m_st; }

    // NULL text is bound as the empty text.
    void textOrEmpty(int i, const char* s) { sqlite3_bind_text(m_st, i, s ? s : "", -1, SQLITE_STATIC); }
    // For columns where a missing value must stay different from an empty one.
    void textOrNull(int i, const char* s)
    {
        if (s)
            sqlite3_bind_text(m_st, i, s, -1, SQLITE_STATIC);
        else
            sqlite3_bind_null(m_st, i);
    }
    void integer(int i, int v) { sqlite3_bind_int(m_st, i, v); }
    void blob(int i, const void* d, int n) { sqlite3_bind_blob(m_st, i, d, n, SQLITE_STATIC); }

    // Steps to the end; SQLITE_DONE becomes 0.
    int run()
    {
        // One step completes a statement that yields no rows. A query that yields one gives
        // SQLITE_ROW, which is not 0 and so counts as a failure here.
        const int rc = sqlite3_step(m_st);
        return rc == SQLITE_DONE ? SQLITE_OK : rc;
    }
    int finalize()
    {
        const int rc = sqlite3_finalize(m_st);
        // Cleared so that the destructor does not finalize the statement a second time.
        m_st = nullptr;
        return rc;
    }

private:
    sqlite3_stmt* m_st = nullptr;
    int m_rc = SQLITE_OK;
};

// Runs one statement without values; returns its SQLite code.
int execute(sqlite3* db, const char* sql)
{
    Statement st(db, sql);
    if (!st.ok())
        return st.prepareCode();
    const int rc = st.run();
    const int fin = st.finalize();
    // The step's code takes precedence; the code from finalizing counts only when the step
    // succeeded.
    return rc != SQLITE_OK ? rc : fin;
}

// The page of the paged read: all values in one buffer, NULLs as offset -1.
struct CPage {
    // The cells point into this buffer, so it must not grow after they have been filled.
    std::vector<char> buffer;
    std::vector<char*> cells;     // kPageColumns.size() per row
    int rows = 0;
};

// One read cursor for the whole process: the loaded page, its row count, the next row to hand out
// within it, and the table's row count from the last SelectTrackCountFromDB. Nothing here locks
// these, so a paged read belongs to one thread at a time.
std::unique_ptr<CPage> m_tableInfo;
int m_iReadCount = 0;
int m_iCurrentIndex = 0;
int m_iTrackCount = 0;

int readPage(sqlite3* db, int index, CPage& page)
{
    // The columns are selected in kPageColumns order, which fixes the layout: column c of page row
    // r is cell r * 20 + c.
    std::string sql = "select ";
    for (size_t i = 0; i < kPageColumns.size(); ++i) {
        sql += kPageColumns[i];
        sql += i + 1 < kPageColumns.size() ? ", " : " ";
    }
    sql += "from TracksTable order by rowid limit ? offset ?";
    Statement st(db, sql.c_str());
    if (!st.ok()) {
        qDebug("sql:%s\nFailed:%d %s", sql.c_str(), st.prepareCode(), sqlite3_errmsg(db));
        return st.prepareCode();
    }
    // Added in 64 bits, as an index near the int maximum plus 3000 would overflow an int.
    sqlite3_bind_int64(st.get(), 1, static_cast<sqlite3_int64>(index) + kPageRows);
    sqlite3_bind_int(st.get(), 2, index);
    // Offsets, not pointers, while reading: the buffer moves when it grows, which would leave
    // earlier pointers dangling.
    std::vector<ptrdiff_t> offsets;
    int rc;
    while ((rc = sqlite3_step(st.get())) == SQLITE_ROW) {
        for (int c = 0; c < static_cast<int>(kPageColumns.size()); ++c) {
            // Text is asked for before its byte count, since the call may convert the value (an
            // integer State, for instance) and the count must be that of the converted text.
            const auto* text = reinterpret_cast<const char*>(sqlite3_column_text(st.get(), c));
            if (!text) {
                offsets.push_back(-1);
                continue;
            }
            const int n = sqlite3_column_bytes(st.get(), c);
            offsets.push_back(static_cast<ptrdiff_t>(page.buffer.size()));
            page.buffer.insert(page.buffer.end(), text, text + n);
            // The terminator lets each cell be used as a C string; an empty text becomes a lone
            // terminator and so stays distinct from NULL.
            page.buffer.push_back('\0');
        }
        ++page.rows;
    }
    // A read that breaks off midway fails as a whole; the caller drops the rows gathered so far.
    if (rc != SQLITE_DONE) {
        qDebug("sql:%s\nFailed:%d %s", sql.c_str(), rc, sqlite3_errmsg(db));
        return rc;
    }
    // The buffer has its final size from here on, so the offsets can become pointers.
    page.cells.reserve(offsets.size());
    for (ptrdiff_t off : offsets)
        page.cells.push_back(off < 0 ? nullptr : page.buffer.data() + off);
    return SQLITE_OK;
}

bool fileExists(const char* path)
{
    struct stat st {};
    return ::stat(path, &st) == 0;
}

// Number of columns of the table's first row; 0 for no rows, -1 when the query fails.
int firstRowColumns(sqlite3* db)
{
    // Selecting * reports the columns the file really has, whatever kTracksColumns lists.
    Statement st(db, "select * from TracksTable order by rowid limit 1");
    if (!st.ok())
        return -1;
    const int rc = sqlite3_step(st.get());
    if (rc == SQLITE_ROW)
        return sqlite3_column_count(st.get());
    return rc == SQLITE_DONE ? 0 : -1;
}

void addColumns(sqlite3* db, std::initializer_list<const char*> names)
{
    for (const char* name : names) {
        // The name is pasted into the text because SQL takes no parameter there; the callers pass
        // literals.
        const std::string sql = std::string("ALTER TABLE TracksTable ADD COLUMN ") + name + " text";
        execute(db, sql.c_str());   // a failed addition leaves the columns added so far
    }
}

// Opens (or creates) the database file at path into a new handle: 0, -2 when out of memory,
// -3 when SQLite cannot open it.
int openHandle(const char* path, std::unique_ptr<CSqliteHandle>& handle)
{
    handle.reset(new (std::nothrow) CSqliteHandle);
    if (!handle)
        return -2;
    // Copying the path may throw; the failure is turned into a return code like the others.
    try {
        handle->path = path;
    } catch (const std::bad_alloc&) {
        return -2;
    }
    const int rc = sqlite3_open_v2(path, &handle->db, kOpenFlags, nullptr);
    if (rc != SQLITE_OK) {
        // SQLite normally supplies a connection even when the open fails, and the message is read
        // from it; it is null only when there was no memory for one.
        qDebug("Can't open database: %s\n iRet = %d",
               handle->db ? sqlite3_errmsg(handle->db) : "out of memory", rc);
        return -3;
    }
    return 0;
}

} // namespace

bool IsTracksTableColumn(const char* name)
{
    return whitelisted(name) != nullptr;
}

int OpenSqlite3DB(const char* path, bool indexed)
{
    if (!path)
        return -1;
    // The old database is closed before anything else is tried, so a failed open leaves no working
    // database rather than the previous one.
    CloseSqlite3DB();
    // Checked before the open, which creates a missing file.
    const bool existed = fileExists(path);
    std::unique_ptr<CSqliteHandle> handle;
    if (const int opened = openHandle(path, handle); opened != 0)
        return opened;
    int result = 0;
    if (existed) {
        const int columns = firstRowColumns(handle->db);
        // A 14-column table gets four columns and then, by the next test, five more, making 23; an
        // 18-column table gets only the five. Both cases return 1 to tell the caller that the
        // layout was extended.
        if (columns == 14) {
            addColumns(handle->db, {"Year", "Genre", "Bitrate", "TrashPath"});
        }
        if (columns == 14 || columns == 18) {
            addColumns(handle->db, {"NameOld", "ArtistOld", "AlbumOld", "YearOld", "GenreOld"});
            result = 1;
        }
    } else {
        // A run's load writes its whole table in one commit, and each page written costs a system
        // call: 16 KB pages make a quarter of them. Set before anything is written.
        execute(handle->db, "PRAGMA page_size=16384");
        // The table and its index in one transaction: a new file is synced once, not twice.
        int created = execute(handle->db, "begin transaction");
        if (created == SQLITE_OK)
            created = execute(handle->db, kCreateTable);
        // With indexed false the table is filled without index upkeep, and IndexTracksTable can
        // add the index afterwards. The flag has no effect on a file that existed already.
        if (created == SQLITE_OK && indexed)
            created = execute(handle->db, kCreateIndex);
        if (created == SQLITE_OK)
            created = execute(handle->db, "commit transaction");
        // Returning drops the handle, and closing the connection rolls back the unfinished
        // transaction.
        if (created != SQLITE_OK) {
            qDebug("Create TracksTable Failed %d: %s", created, sqlite3_errmsg(handle->db));
            return -4;
        }
    }
    // Published only now, so no other call sees a connection whose table is not ready.
    g_pGlobal = std::move(handle);
    return result;
}

void CloseSqlite3DB()
{
    // The page holds rows of the database being closed; left in place, it would be handed out as
    // rows of the next one. Row pointers obtained earlier end here.
    ReleaseSelectMultiValues();
    g_pGlobal.reset();
}

int OpenSqlite3TempDB(const char* path)
{
    if (!path)
        return -1;
    CloseSqlite3TempDB();
    std::unique_ptr<CSqliteHandle> handle;
    if (const int opened = openHandle(path, handle); opened != 0)
        return opened;
    // The index only speeds up the look-up, so a failure to make it is logged and the snapshot is
    // opened all the same.
    const int indexed = execute(handle->db, kCreateSnapshotIndex);
    if (indexed != SQLITE_OK)
        qDebug("cannot index the snapshot database %d: %s", indexed, sqlite3_errmsg(handle->db));
    pGlobal = std::move(handle);
    return 0;
}

void CloseSqlite3TempDB()
{
    pGlobal.reset();
}

int BeginTransaction()
{
    if (!g_pGlobal)
        return -1;
    // SQLite does not nest transactions: a second begin before the commit returns an error.
    return execute(g_pGlobal->db, "begin transaction");
}

int CommitTransaction()
{
    if (!g_pGlobal)
        return -1;
    return execute(g_pGlobal->db, "commit transaction");
}

int CheckpointTransaction()
{
    if (!g_pGlobal)
        return -1;
    // Autocommit on means that no transaction is open, so there is nothing to commit and none is
    // started.
    if (sqlite3_get_autocommit(g_pGlobal->db))
        return 0;
    const int rc = execute(g_pGlobal->db, "commit transaction");
    // A commit refused because the database is busy leaves the transaction open, so no new one may
    // be begun here; the caller can try again.
    if (rc != SQLITE_OK)
        return rc;
    return execute(g_pGlobal->db, "begin transaction");
}

int IndexTracksTable()
{
    if (!g_pGlobal)
        return -1;
    // Repeating the call does no harm, as the statement does nothing when the index exists.
    const int rc = execute(g_pGlobal->db, kCreateIndex);
    if (rc != SQLITE_OK)
        qDebug("cannot index the working database %d: %s", rc, sqlite3_errmsg(g_pGlobal->db));
    return rc;
}

namespace {

// One placeholder for each of the 24 columns, filled by position.
constexpr const char* kInsertTrack =
    "insert into TracksTable values(?,?,?,?,?,?,?,?,?,?,?,?,?,?,?,?,?,?,?,?,?,?,?,?)";

// The values of a new row; NULL texts are bound as the empty text.
void bindTrackRow(Statement& st, const char* name, const char* artist, const char* album,
                  const char* totalTime, const char* size, const char* location,
                  const char* persistentId, const char* year, const char* genre,
                  const char* bitrate, const char* purchased, int trackId, int type)
{
    st.integer(1, trackId);
    st.textOrEmpty(2, persistentId);
    st.textOrEmpty(3, name);
    st.textOrEmpty(4, totalTime);
    st.textOrEmpty(5, artist);
    st.textOrEmpty(6, album);
    st.textOrEmpty(7, size);
    st.textOrEmpty(8, location);
    // ArtData, ArtPath and, further down, TrashPath start as NULL, meaning not set, while Absence,
    // State and RepeatID start at 0.
    st.textOrNull(9, nullptr);
    st.textOrNull(10, nullptr);
    st.integer(11, 0);
    st.integer(12, 0);
    st.integer(13, 0);
    st.integer(14, type);
    st.textOrEmpty(15, year);
    st.textOrEmpty(16, genre);
    st.textOrEmpty(17, bitrate);
    st.textOrNull(18, nullptr);
    // The five tag values are stored twice. A later update of Name leaves NameOld as inserted, so
    // the row keeps both the current and the first value.
    st.textOrEmpty(19, name);
    st.textOrEmpty(20, artist);
    st.textOrEmpty(21, album);
    st.textOrEmpty(22, year);
    st.textOrEmpty(23, genre);
    st.textOrEmpty(24, purchased);
}

} // namespace

int InsertDataToDB(const char* name, const char* artist, const char* album, const char* totalTime,
                   const char* size, const char* location, const char* persistentId,
                   const char* year, const char* genre, const char* bitrate,
                   const char* purchased, int trackId, int type)
{
    if (!g_pGlobal)
        return -1;
    // Prepares the statement anew for each row; CTracksInserter avoids that cost when many rows
    // are inserted.
    Statement st(g_pGlobal->db, kInsertTrack);
    if (!st.ok()) {
        qDebug("InsertTracksTable_kvt() Failed! %d", st.prepareCode());
        return st.prepareCode();
    }
    bindTrackRow(st, name, artist, album, totalTime, size, location, persistentId, year, genre,
                 bitrate, purchased, trackId, type);
    const int rc = st.run();
    const int fin = st.finalize();
    if (fin != SQLITE_OK)
        qDebug("sqlite3_finalize() Failed! %d", fin);
    return rc != SQLITE_OK ? rc : fin;
}

// The connection is remembered beside its statement so that Insert can tell when the working
// database has been replaced.
struct CTracksInserter::Prepared {
    sqlite3* db = nullptr;
    Statement st;
    explicit Prepared(sqlite3* connection) : db(connection), st(connection, kInsertTrack) {}
};

CTracksInserter::CTracksInserter() = default;
// Defined after Prepared, because destroying the held statement needs the complete type.
CTracksInserter::~CTracksInserter() = default;

int CTracksInserter::Insert(const char* name, const char* artist, const char* album,
                            const char* totalTime, const char* size, const char* location,
                            const char* persistentId, const char* year, const char* genre,
                            const char* bitrate, const char* purchased, int trackId, int type)
{
    if (!g_pGlobal)
        return -1;
    // Prepared again only when the working database is another connection than before.
    if (!m_prepared || m_prepared->db != g_pGlobal->db) {
        // Finalizes the old statement first, which also lets SQLite finish closing a connection
        // that was waiting for it. Until then that connection's memory stays in use, so a new
        // connection cannot have the same address and pass for the old one.
        m_prepared.reset();
        auto prepared = std::make_unique<Prepared>(g_pGlobal->db);
        if (!prepared->st.ok()) {
            qDebug("InsertTracksTable_kvt() Failed! %d", prepared->st.prepareCode());
            return prepared->st.prepareCode();
        }
        // Kept only once it has been prepared successfully, so after a failure the next call tries
        // again.
        m_prepared = std::move(prepared);
    }
    Statement& st = m_prepared->st;
    // All 24 parameters are bound again for each row, so no pointer to the previous caller's texts
    // is ever read.
    bindTrackRow(st, name, artist, album, totalTime, size, location, persistentId, year, genre,
                 bitrate, purchased, trackId, type);
    const int rc = st.run();
    // Needed after a failed step as well: SQLite refuses new bindings on a statement that has not
    // been reset, and the next row would fail too.
    const int reset = sqlite3_reset(st.get());
    return rc != SQLITE_OK ? rc : reset;
}

int DeleteDataFromDB(const char* persistentId, int type)
{
    if (!g_pGlobal)
        return -1;
    if (!persistentId)
        return -2;
    static const char* sql = "delete from TracksTable where PersistentID=? and Type=?";
    Statement st(g_pGlobal->db, sql);
    int rc = st.ok() ? SQLITE_OK : st.prepareCode();
    if (rc == SQLITE_OK) {
        st.textOrEmpty(1, persistentId);
        st.integer(2, type);
        // Removes all rows with this id and type; when there are none the result is still 0.
        rc = st.run();
    }
    if (rc != SQLITE_OK)
        qDebug("DeleteData Failed:%d %s\nsql = %s", rc, sqlite3_errmsg(g_pGlobal->db), sql);
    return rc;
}

int UpdateValueToDB(const char* persistentId, int type, const char* column, const char* text,
                    int value)
{
    if (!g_pGlobal)
        return -1;
    // Only the list's own spelling goes into the SQL text below; an unknown column gives -2 before
    // the database is touched.
    const char* col = whitelisted(column);
    if (!persistentId || !col)
        return -2;
    const std::string sql =
        std::string("update TracksTable set ") + col + "=? where PersistentID=? and Type=?";
    Statement st(g_pGlobal->db, sql.c_str());
    int rc = st.ok() ? SQLITE_OK : st.prepareCode();
    if (rc == SQLITE_OK) {
        // The text pointer selects the kind of value: non-null stores the text, even an empty one,
        // and null stores the integer.
        if (text)
            st.textOrEmpty(1, text);
        else
            st.integer(1, value);
        st.textOrEmpty(2, persistentId);
        st.integer(3, type);
        rc = st.run();
    }
    if (rc != SQLITE_OK)
        qDebug("sql Failed:%d sql:%s", rc, sql.c_str());
    return rc;
}

int UpdateMultiValuesToDB(const char* persistentId, int type, const char** columns,
                          const char** values, int count)
{
    if (!g_pGlobal)
        return -1;
    if (!persistentId || !columns || !values || count <= 0)
        return -2;
    std::string sql = "update TracksTable set ";
    for (int i = 0; i < count; ++i) {
        // One unknown name refuses the whole update, so no part of the columns is written.
        const char* col = whitelisted(columns[i]);
        if (!col)
            return -2;
        if (i > 0)
            sql += ",";
        sql += col;
        sql += "=?";
    }
    sql += " where PersistentID=? and Type=?";
    // Checked before preparing, so a list that is too long changes nothing.
    if (sql.size() >= static_cast<size_t>(kMaxStatement))
        return -3;
    Statement st(g_pGlobal->db, sql.c_str());
    int rc = st.ok() ? SQLITE_OK : st.prepareCode();
    if (rc == SQLITE_OK) {
        for (int i = 0; i < count; ++i)
            if (values[i])
                st.textOrEmpty(i + 1, values[i]);   // an unbound parameter stores NULL
        // The row's key follows the values: with count 2, parameters 1 and 2 are the new values, 3
        // is the id and 4 is the type.
        st.textOrEmpty(count + 1, persistentId);
        st.integer(count + 2, type);
        rc = st.run();
    }
    if (rc != SQLITE_OK)
        qDebug("sql Failed:%d sql:%s", rc, sql.c_str());
    return rc;
}

int UpdateTypedFieldsToDB(const char* persistentId, int type, int fields)
{
    if (!g_pGlobal)
        return -1;
    if (!persistentId)
        return -2;
    // Made on demand and before the statement below is prepared, since preparing fails when the
    // table is missing; this holds for the delete too.
    int rc = execute(g_pGlobal->db, "create table if not exists TypedFields(PersistentID text, "
                                    "Type integer, Fields integer, primary key(PersistentID, Type))");
    // A mask of 0 is stored as no row at all. Saving 5 and then 4 leaves one row with 4, because
    // the primary key makes the insert replace; saving 0 then removes it.
    const char* sql = fields ? "insert or replace into TypedFields values(?,?,?)"
                             : "delete from TypedFields where PersistentID=? and Type=?";
    if (rc == SQLITE_OK) {
        Statement st(g_pGlobal->db, sql);
        rc = st.ok() ? SQLITE_OK : st.prepareCode();
        if (rc == SQLITE_OK) {
            st.textOrEmpty(1, persistentId);
            st.integer(2, type);
            if (fields)
                st.integer(3, fields);
            rc = st.run();
        }
    }
    if (rc != SQLITE_OK)
        qDebug("TypedFields Failed:%d %s sql:%s", rc, sqlite3_errmsg(g_pGlobal->db), sql);
    return rc;
}

int UpdateScannedCountToDB(int songs)
{
    if (!g_pGlobal)
        return -1;
    int rc = execute(g_pGlobal->db, "create table if not exists ScannedCount(Songs integer)");
    // Emptying the table before the insert keeps it at a single row.
    if (rc == SQLITE_OK)
        rc = execute(g_pGlobal->db, "delete from ScannedCount");
    if (rc == SQLITE_OK) {
        Statement st(g_pGlobal->db, "insert into ScannedCount values(?)");
        rc = st.ok() ? SQLITE_OK : st.prepareCode();
        if (rc == SQLITE_OK) {
            st.integer(1, songs);
            rc = st.run();
        }
    }
    if (rc != SQLITE_OK)
        qDebug("ScannedCount Failed:%d %s", rc, sqlite3_errmsg(g_pGlobal->db));
    return rc;
}

int SelectScannedCountFromDB()
{
    if (!g_pGlobal)
        return -1;
    Statement st(g_pGlobal->db, "select max(Songs) from ScannedCount");
    // max() yields one row even for an empty table, with NULL as its value, so the type is tested
    // to tell "no count" from a stored 0.
    if (!st.ok() || sqlite3_step(st.get()) != SQLITE_ROW || sqlite3_column_type(st.get(), 0) == SQLITE_NULL)
        return -1;   // no such table: a new run, or a project saved before the count was kept
    return sqlite3_column_int(st.get(), 0);
}

std::vector<TypedFieldsRow> SelectTypedFieldsFromDB()
{
    std::vector<TypedFieldsRow> rows;
    if (!g_pGlobal)
        return rows;
    Statement st(g_pGlobal->db, "select PersistentID, Type, Fields from TypedFields");
    if (!st.ok())
        return rows;   // no such table
    while (sqlite3_step(st.get()) == SQLITE_ROW) {
        TypedFieldsRow row;
        // A NULL id would give a null pointer, which a string cannot be assigned from; the row's
        // id then stays empty.
        if (const unsigned char* pid = sqlite3_column_text(st.get(), 0))
            row.persistentId = reinterpret_cast<const char*>(pid);
        row.type = sqlite3_column_int(st.get(), 1);
        row.fields = sqlite3_column_int(st.get(), 2);
        rows.push_back(std::move(row));
    }
    return rows;
}

int UpdateAllMusicStateToDB(int bits, int on)
{
    if (!g_pGlobal)
        return -1;
    // Changes every row. ifnull is needed because NULL combined with any bits stays NULL. With
    // State 5, switching bit 2 on gives 7 and switching bit 4 off gives 1.
    const char* sql = on ? "update TracksTable set State = (ifnull(State,0) | ?)"
                         : "update TracksTable set State = (ifnull(State,0) & ~?)";
    Statement st(g_pGlobal->db, sql);
    int rc = st.ok() ? SQLITE_OK : st.prepareCode();
    if (rc == SQLITE_OK) {
        st.integer(1, bits);
        rc = st.run();
    }
    if (rc != SQLITE_OK)
        qDebug("Update TracksTable Failed:%d %s sql:%s", rc, sqlite3_errmsg(g_pGlobal->db), sql);
    return rc;
}

int UpdateArtworkDataToDB(const char* persistentId, int type, const char* artPath,
                          const void* data, int length)
{
    if (!g_pGlobal)
        return -1;
    if (!persistentId || !data || length <= 0)
        return -2;
    Statement st(g_pGlobal->db,
                 "update TracksTable set ArtData=?, ArtPath=? where PersistentID=? and Type=?");
    int rc = st.ok() ? SQLITE_OK : st.prepareCode();
    if (rc == SQLITE_OK) {
        st.blob(1, data, length);
        // A null path overwrites ArtPath with NULL; it does not keep the earlier path.
        st.textOrNull(2, artPath);
        st.textOrEmpty(3, persistentId);
        st.integer(4, type);
        rc = st.run();
    }
    if (rc != SQLITE_OK)
        qDebug("UpdateArtworkData Failed:%d pPID:%s Type:%d", rc, persistentId, type);
    return rc;
}

int SelectArtworkDataFromDB(const char* persistentId, int type, char** data, int* length)
{
    // Cleared before any check, so on every failure the caller is left with null and 0.
    if (data)
        *data = nullptr;
    if (length)
        *length = 0;
    if (!g_pGlobal)
        return -1;
    if (!persistentId || !data || !length)
        return -2;
    Statement st(g_pGlobal->db, "select ArtData from TracksTable where PersistentID=? and Type=?");
    int rc = st.ok() ? SQLITE_OK : st.prepareCode();
    if (rc == SQLITE_OK) {
        st.textOrEmpty(1, persistentId);
        st.integer(2, type);
        rc = sqlite3_step(st.get());
        if (rc == SQLITE_ROW) {
            const void* blob = sqlite3_column_blob(st.get(), 0);
            // The size is read after the blob. A NULL or empty blob, like a missing row or a
            // failed allocation, gives -3.
            const int n = sqlite3_column_bytes(st.get(), 0);
            if (!blob || n < 1)
                return -3;
            *length = n;
            *data = static_cast<char*>(std::malloc(static_cast<size_t>(n)));
            if (!*data) {
                *length = 0;
                return -3;
            }
            // Copied because SQLite's memory ends with the statement; the caller gives the copy
            // back through ReleaseArtworkData.
            std::memcpy(*data, blob, static_cast<size_t>(n));
            return 0;
        }
        if (rc == SQLITE_DONE)
            return -3;
    }
    qDebug("SelectArtworkData Failed:%d PID:%s Type:%d", rc, persistentId, type);
    return rc;
}

void ReleaseArtworkData(void** data)
{
    if (!data)
        return;
    // Freeing null does nothing and the pointer is cleared afterwards, so a second call with the
    // same pointer is harmless.
    std::free(*data);
    *data = nullptr;
}

int SelectValueFromDB(const char* persistentId, int type, const char* column, char** out)
{
    if (!g_pGlobal)
        return -1;
    const char* col = whitelisted(column);
    if (!persistentId || !col || !out)
        return -2;
    const std::string sql =
        std::string("select ") + col + " from TracksTable where PersistentID=? and Type=?";
    Statement st(g_pGlobal->db, sql.c_str());
    if (!st.ok()) {
        qDebug("sql:%s\nFailed:%d %s", sql.c_str(), st.prepareCode(), sqlite3_errmsg(g_pGlobal->db));
        return -3;
    }
    st.textOrEmpty(1, persistentId);
    st.integer(2, type);
    int rows = 0;
    std::string value;
    bool isNull = true;
    int rc;
    while ((rc = sqlite3_step(st.get())) == SQLITE_ROW) {
        // A second row already shows that the key is ambiguous, so reading stops; the break leaves
        // rc at SQLITE_ROW, which the test below must not take for an error.
        if (++rows > 1)
            break;
        // Any column comes back as text: a State of 5 is returned as "5".
        const auto* text = reinterpret_cast<const char*>(sqlite3_column_text(st.get(), 0));
        isNull = text == nullptr;
        // Copied at once, because the next step makes SQLite's pointer invalid.
        if (text)
            value.assign(text, static_cast<size_t>(sqlite3_column_bytes(st.get(), 0)));
    }
    if (rc != SQLITE_DONE && rc != SQLITE_ROW) {
        qDebug("sql:%s\nFailed:%d %s", sql.c_str(), rc, sqlite3_errmsg(g_pGlobal->db));
        return -3;
    }
    // Exactly one row with a value is required; none, several or a NULL give -4, while an empty
    // text succeeds with "". On failure *out is left unchanged.
    if (rows != 1 || isNull)
        return -4;
    // Allocated with malloc, one byte longer for the terminator; the caller owns it and must
    // release it with free.
    char* copy = static_cast<char*>(std::malloc(value.size() + 1));
    if (!copy)
        return -4;
    std::memcpy(copy, value.c_str(), value.size() + 1);
    *out = copy;
    return 0;
}

int SelectTrackCountFromDB()
{
    if (!g_pGlobal)
        return -1;
    Statement st(g_pGlobal->db, "select count(*) from TracksTable");
    int rc = st.ok() ? SQLITE_OK : st.prepareCode();
    if (rc == SQLITE_OK) {
        rc = sqlite3_step(st.get());
        if (rc == SQLITE_ROW) {
            // Remembered as the upper bound for SelectMultiValuesFromDB, which hands out nothing
            // until a count has been taken. If the query fails, the earlier count is returned.
            m_iTrackCount = sqlite3_column_int(st.get(), 0);
            return m_iTrackCount;
        }
    }
    qDebug("SelectTrackCount Failed:%d %s", rc, sqlite3_errmsg(g_pGlobal->db));
    return m_iTrackCount;
}

char** SelectMultiValuesFromDB(int index)
{
    if (!g_pGlobal || index < 0 || index >= m_iTrackCount)
        return nullptr;
    // index matters only for the bound above and as the offset of a new page; inside a page rows
    // go out in sequence. So index must run 0, 1, 2 and so on: in a larger table the first page
    // serves 0 to 2999, and the call with 3000 finds m_iCurrentIndex at 3000 and reads on from
    // there.
    if (!m_tableInfo || m_iCurrentIndex >= m_iReadCount) {
        // Frees the previous page, so row pointers from it must no longer be used.
        ReleaseSelectMultiValues();
        std::unique_ptr<CPage> page(new (std::nothrow) CPage);
        if (!page)
            return nullptr;
        try {
            if (readPage(g_pGlobal->db, index, *page) != SQLITE_OK)
                return nullptr;
        } catch (const std::bad_alloc&) {
            return nullptr;
        }
        m_iReadCount = page->rows;
        m_tableInfo = std::move(page);
        if (m_iReadCount == 0)
            return nullptr;
    }
    char** row = m_tableInfo->cells.data()
                 + static_cast<size_t>(m_iCurrentIndex) * kPageColumns.size();
    ++m_iCurrentIndex;
    // Points into the page, which stays the owner; the caller must not free the row or its texts.
    return row;
}

const char* FindValueFromData(char** row, const char* name)
{
    if (!row || !name)
        return nullptr;
    // The position of the name in kPageColumns is the cell's position in the row. Null means
    // either a stored NULL or a column the page does not carry, such as TrackID or Purchased.
    for (size_t i = 0; i < kPageColumns.size(); ++i)
        if (std::strcmp(kPageColumns[i], name) == 0)
            return row[i];
    return nullptr;
}

void ReleaseSelectMultiValues()
{
    // The counters go back to 0 together with the page, so the next fetch loads a new one. The
    // track count is kept.
    m_tableInfo.reset();
    m_iReadCount = 0;
    m_iCurrentIndex = 0;
}

std::string SelectPIDDataFromDB(const char* location)
{
    if (!pGlobal || !location)
        return std::string();
    Statement st(pGlobal->db, "select PersistentID from TracksTable where Location=? order by rowid");
    if (!st.ok())
        return std::string();
    st.textOrEmpty(1, location);
    std::string found;
    // Only the first row is read, so among equal locations the lowest rowid decides. No match, a
    // NULL id and a failed query all give the empty string.
    if (sqlite3_step(st.get()) == SQLITE_ROW) {
        const auto* text = reinterpret_cast<const char*>(sqlite3_column_text(st.get(), 0));
        if (text)
            found.assign(text, static_cast<size_t>(sqlite3_column_bytes(st.get(), 0)));
    }
    const int fin = st.finalize();
    if (fin != SQLITE_OK)
        qDebug("sqlite3_finalize() Failed! %d", fin);
    return found;
}
