// The working database: one SQLite file with the table TracksTable and, once the person typed a
// value, the table TypedFields (which fields of a track hold typed values). The typed fields
// have a table of their own so that TracksTable keeps the shape every reader of a project knows.
//
// Two process-wide connections: the working database (the run's "MusicLibrary.db") and the
// temporary database (the player-library snapshot "MusicLibraryz.db" of duplicate runs over
// files, read only to map a file path to its persistent ID). A track is addressed by the pair
// (PersistentID, Type).
//
// Every value of every statement is a bound parameter, and a column name passed in must be one
// of TracksTable's own 24 columns (any other name gives -2), so no argument ever becomes SQL.
//
// Results: -1 when no working database is open; otherwise each function's own codes or the
// SQLite result code of the last call (0 on success). Failures also write one debug line.
//
// Thread: no lock of its own and process-wide state; the engine's load, analysis and save
// threads and its interface calls take turns. The paged read is used by the load thread alone.
// Heap copies handed out (values, artwork) are allocated with malloc: free them with free or
// ReleaseArtworkData.
#pragma once

#include <memory>
#include <string>
#include <vector>

// Opens or creates the working database, migrating an older 14- or 18-column table.
// -1 NULL path, -2 out of memory, -3 cannot open, -4 cannot create the table,
// 1 an older table was migrated, 0 otherwise. indexed: a new file gets the index of
// IndexTracksTable with its table, in one transaction.
int OpenSqlite3DB(const char* path, bool indexed = false);
void CloseSqlite3DB();
// Opens the temporary (snapshot) database and indexes its rows by Location (a failed index only
// slows the look-ups); -1 NULL path, -2 out of memory, -3 cannot open, 0.
int OpenSqlite3TempDB(const char* path);
void CloseSqlite3TempDB();

int BeginTransaction();
int CommitTransaction();
// Inside a transaction: commits what it holds and begins the next, so what came before is on
// disk; outside one: nothing (each statement was committed by itself). 0, or the error.
int CheckpointTransaction();
// Indexes the rows by (PersistentID, Type) unless they are already; the SQLite code.
int IndexTracksTable();

// One new row; NULL texts are stored as the empty text. Name..GenreOld take the given values,
// ArtData/ArtPath/TrashPath are NULL, Absence/State/RepeatID 0.
int InsertDataToDB(const char* name, const char* artist, const char* album, const char* totalTime,
                   const char* size, const char* location, const char* persistentId,
                   const char* year, const char* genre, const char* bitrate,
                   const char* purchased, int trackId, int type);
// The rows of one load through one prepared statement, bound and run per row as InsertDataToDB
// does (same row, same results): preparing the statement is most of a single insert's cost.
// Finalized when the object goes; prepared again should the working database be reopened.
class CTracksInserter {
public:
    CTracksInserter();
    ~CTracksInserter();
    CTracksInserter(const CTracksInserter&) = delete;
    CTracksInserter& operator=(const CTracksInserter&) = delete;
    int Insert(const char* name, const char* artist, const char* album, const char* totalTime,
               const char* size, const char* location, const char* persistentId,
               const char* year, const char* genre, const char* bitrate, const char* purchased,
               int trackId, int type);

private:
    struct Prepared;
    std::unique_ptr<Prepared> m_prepared;
};
int DeleteDataFromDB(const char* persistentId, int type);
// Sets column to text, or to the integer value when text is NULL.
// -2 NULL persistentId/column or a column that is not TracksTable's.
int UpdateValueToDB(const char* persistentId, int type, const char* column, const char* text,
                    int value);
// Sets count columns at once; a NULL value stores NULL. -2 bad arguments or column,
// -3 the statement would be 512 characters or longer.
int UpdateMultiValuesToDB(const char* persistentId, int type, const char** columns,
                          const char** values, int count);
// Sets (on != 0) or clears the bits in every row's own State.
int UpdateAllMusicStateToDB(int bits, int on);
// Stores the artwork bytes (blob) and the picture path (NULL allowed). -2 bad arguments.
int UpdateArtworkDataToDB(const char* persistentId, int type, const char* artPath,
                          const void* data, int length);

// A copy of the row's artwork: 0 handed out, -3 none (no row, NULL or empty blob),
// -2 NULL argument, else the SQLite code. Free the copy with ReleaseArtworkData.
int SelectArtworkDataFromDB(const char* persistentId, int type, char** data, int* length);
void ReleaseArtworkData(void** data);
// 0 *out is a malloc'ed copy of the single non-NULL value, -2 NULL argument or unknown column,
// -4 no single non-NULL value, -3 the query failed.
int SelectValueFromDB(const char* persistentId, int type, const char* column, char** out);
// The number of rows (kept for the paged read); on failure the previous count.
int SelectTrackCountFromDB();

// Paged read for index 0, 1, 2, ... in order: the next row as 20 texts (NULL for SQL NULL) in
// the order PersistentID, Name, TotalTime, Artist, Album, Size, Location, ArtPath, Absence,
// State, RepeatID, Type, Year, Genre, Bitrate, NameOld, ArtistOld, AlbumOld, YearOld, GenreOld.
// NULL past the count or on failure. A row stays valid until the next page or the release.
char** SelectMultiValuesFromDB(int index);
// The named column of a paged-read row; NULL for other names and SQL NULL.
const char* FindValueFromData(char** row, const char* name);
void ReleaseSelectMultiValues();

// Temporary database: the PersistentID of the first row with exactly this Location, or "".
std::string SelectPIDDataFromDB(const char* location);

// The fields (attribute bits) of the track whose values the person typed; 0 removes its row.
// The table is made on the first write.
int UpdateTypedFieldsToDB(const char* persistentId, int type, int fields);
struct TypedFieldsRow {
    std::string persistentId;
    int type = 0;
    int fields = 0;
};
// Every row of TypedFields; empty when the table does not exist (a project saved before it).
std::vector<TypedFieldsRow> SelectTypedFieldsFromDB();
// How many songs the run scanned: kept beside the tracks, whose complete rows leave the database.
int UpdateScannedCountToDB(int songs);
int SelectScannedCountFromDB();   // -1 when not kept

// Whether name is one of TracksTable's 24 columns (exact spelling).
bool IsTracksTableColumn(const char* name);
