#include "iTunesController_mac.h"

#include "filemove.h"
#include "filetagreaders.h"
#include "logfile.h"
#include "taglibio.h"
#include "operatingsqlite3.h"
#include "sharedvalues.h"

#include <librarybridge.h>

#include <QDebug>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QHash>
#include <QMutexLocker>
#include <QPair>

#include <algorithm>
#include <cerrno>
#include <climits>
#include <cstdlib>
#include <cstring>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

#include <sys/mman.h>
#include <sys/stat.h>
#include <unistd.h>

namespace {

namespace fm = melodrix::filemove;

constexpr int kBitName = MM_ATTR_NAME;
constexpr int kBitArtist = MM_ATTR_ARTIST;
constexpr int kBitAlbum = MM_ATTR_ALBUM;
constexpr int kBitYear = MM_ATTR_YEAR;
constexpr int kBitGenre = MM_ATTR_GENRE;
constexpr int kBitArtwork = MM_ATTR_ARTWORK;
constexpr int kFieldBits = kBitName | kBitArtist | kBitAlbum | kBitYear | kBitGenre;

constexpr qint64 kMaxPictureBytes = 32LL * 1024 * 1024;   // a chosen picture file, read whole
constexpr int kPidBufferSize = 50;

QMutex g_trashRootMutex;
QString g_trashRoot;

// The player's fields in write order, with the attribute names the agent takes.
struct FieldWrite {
    int bit;
    const char* attribute;
    QString tagMMusicInfo::*field;
};
const FieldWrite kFieldWrites[] = {
    {kBitName, "Name", &tagMMusicInfo::Name},
    {kBitArtist, "Artist", &tagMMusicInfo::Artist},
    {kBitAlbum, "Album", &tagMMusicInfo::Album},
    {kBitYear, "Year", &tagMMusicInfo::Year},
    {kBitGenre, "Genre", &tagMMusicInfo::Genre},
};

QByteArray u8(const QString& s)
{
    return s.toUtf8();
}

QString fromU8(const char* s)
{
    return s ? QString::fromUtf8(s) : QString();
}

// Owns a malloc'ed buffer from the database layer, the agent or the tag layer.
struct MallocBuffer {
    void* data = nullptr;
    int length = 0;
    ~MallocBuffer() { std::free(data); }
};

tagMusicRunMode modeFromInt(long long v)
{
    return (v >= MM_RUN_NONE && v <= MM_RUN_ITUNES_DUPLICATE) ? static_cast<tagMusicRunMode>(v)
                                                              : MM_RUN_NONE;
}

int toInt(const char* text)
{
    if (!text)
        return 0;
    bool ok = false;
    const long long v = QByteArray(text).trimmed().toLongLong(&ok);
    if (!ok || v < INT_MIN || v > INT_MAX)
        return 0;
    return static_cast<int>(v);
}

long long toInt64(const char* text)
{
    if (!text)
        return 0;
    bool ok = false;
    const long long v = QByteArray(text).trimmed().toLongLong(&ok);
    return ok ? v : 0;
}

// The picture kind for the tag layer, by the bytes' own magic.
CPICTURE_TYPE pictureKind(const void* data, int length)
{
    static const unsigned char png[] = {0x89, 'P', 'N', 'G'};
    if (data && length >= 4 && std::memcmp(data, png, 4) == 0)
        return CPICTURE_PNG;
    return CPICTURE_JPEG;
}

// An artwork path read from a project row: a bare name lives in the image folder; a full path
// is kept only inside the image folder, anything else is reduced to its name there, so a
// project file never makes the engine write a picture elsewhere. A reduced name carries the
// track's persistent ID (already checked as hex): pictures chosen from different folders
// under one name (cover.jpg) must not become one file.
QString projectArtPath(const QString& stored, const QString& imageFolder, const QString& pid)
{
    if (stored.isEmpty())
        return QString();
    const qsizetype slash = stored.lastIndexOf(QLatin1Char('/'));
    const QString name = slash < 0 ? stored : stored.mid(slash + 1);
    if (name.isEmpty() || name == QLatin1String(".") || name == QLatin1String(".."))
        return QString();
    if (slash < 0)
        return imageFolder + QLatin1Char('/') + stored;
    if (!imageFolder.isEmpty()) {
        const QString clean = QDir::cleanPath(stored);
        const QString folder = QDir::cleanPath(imageFolder) + QLatin1Char('/');
        if (clean.startsWith(folder) && !clean.mid(folder.size()).contains(QLatin1Char('/')))
            return stored;
    }
    return imageFolder + QLatin1Char('/') + pid + QLatin1Char('_') + name;
}

// Moves a file back after a later step failed; never over a file that appeared meanwhile.
// False when the file stays at from.
bool moveBack(const QString& from, const QString& to)
{
    const fm::MoveResult back = fm::MoveFile(from, to, true);
    if (!back.ok()) {
        WriteLog(QStringLiteral("%1 Move back to %2 Failed! %3").arg(from, to, back.detail));
        qDebug() << "cannot move back, the file stays at" << from << back.detail;
    }
    return back.ok();
}

// A track's location may come from a project file: only an absolute path names a file of the
// collection, never one that depends on the folder the program runs in.
bool movableLocation(const QString& location, const QString& trashPath)
{
    if (location.startsWith(QLatin1Char('/')))
        return true;
    WriteLog(QStringLiteral("%1 Move to %2 Failed!").arg(location, trashPath));
    qDebug() << "refusing to move a file without an absolute location:" << location;
    return false;
}

// What a delete does in a run mode: take the track out of the player, move its file to the trash.
bool removesFromPlayer(tagMusicRunMode mode)
{
    return mode == MM_RUN_ITUNES || mode == MM_RUN_ITUNES_DUPLICATE;
}

bool movesToTrash(tagMusicRunMode mode)
{
    return mode == MM_RUN_FILE_DUPLICATE || mode == MM_RUN_ITUNES_DUPLICATE;
}

// Takes a track out of the player; false (logged) when the player refuses.
bool deleteFromPlayer(const QByteArray& pid, const QString& location)
{
    const int prc = DeleteTrackFromITunes_kvt(pid.constData());
    if (prc != 0) {
        WriteLog(QStringLiteral("%1 DeleteTrackFromITunes_kvt Failed: %2").arg(location).arg(prc));
        return false;
    }
    return true;
}

// A delete in a mode that leaves the file where it is: only the player (if any) loses the track.
int deleteKeepingFile(const tagMMusicInfo& record, tagMusicRunMode mode)
{
    if (!removesFromPlayer(mode))
        return 0;
    return deleteFromPlayer(u8(record.PersistentID), record.Location) ? 0 : -1;
}

// Moves a track's file into the trash under a free name; where it now is, or nothing (logged).
// folder, when given and when it is trashPath's folder, takes the move.
// The name itself, then the counters 1 to 10000 before its extension (never in a folder).
constexpr int kTrashNameTries = 10001;

// The first name of the trash path's candidates with nothing there; empty when none is free.
QString freeTrashName(const QString& trashPath)
{
    QString candidate = trashPath;
    for (int counter = 1; counter <= kTrashNameTries; ++counter) {
        struct stat st {};
        if (::lstat(QFile::encodeName(candidate).constData(), &st) != 0 && errno == ENOENT)
            return candidate;
        candidate = fm::NextFreeCandidate(candidate, counter);
    }
    return QString();
}

std::optional<QString> moveToTrash(const QString& location, const QString& trashPath,
                                   fm::TargetFolder* folder, int tries = kTrashNameTries)
{
    if (!movableLocation(location, trashPath))
        return std::nullopt;
    const qsizetype slash = trashPath.lastIndexOf(QLatin1Char('/'));
    const bool inFolder = folder && slash == folder->Path().size()
                          && QStringView(trashPath).left(slash) == folder->Path();
    const fm::MoveResult moved
        = inFolder ? folder->MoveIn(location, trashPath.mid(slash + 1), tries)
                   : fm::MoveFileToFreeName(location, trashPath, true, tries);
    if (!moved.ok()) {
        if (moved.code == fm::MoveCode::ParentFailed)
            WriteLog(QStringLiteral("Create trash path Failed!:%1").arg(folder ? folder->Path() : trashPath));
        WriteLog(QStringLiteral("%1 Move to %2 Failed!").arg(location, trashPath));
        qDebug() << "move to the trash failed:" << location << moved.detail;
        return std::nullopt;
    }
    return moved.finalPath;
}

} // namespace

bool IsValidPersistentID(const QString& text)
{
    if (text.isEmpty() || text.size() > 16)
        return false;
    return std::all_of(text.cbegin(), text.cend(), [](QChar c) {
        return (c >= QLatin1Char('0') && c <= QLatin1Char('9'))
            || (c >= QLatin1Char('a') && c <= QLatin1Char('f'))
            || (c >= QLatin1Char('A') && c <= QLatin1Char('F'));
    });
}

// ---------------------------------------------------------------------------------------------
// Opening and loading

CiTunesCtl::CiTunesCtl(CMusicTrackOwner* owner, const char* libraryXmlPath, const char* dbPath,
                       tagMusicRunMode mode, int* result)
    : m_pManage(owner), m_eRunMode(mode)
{
    if (mode != MM_RUN_PROJECT && dbPath && QFileInfo::exists(QString::fromUtf8(dbPath)))
        QFile::remove(QString::fromUtf8(dbPath));
    // The run's own working database (the controller with an owner) is indexed; a snapshot is not.
    int r = OpenSqlite3DB(dbPath, owner != nullptr);
    if ((mode == MM_RUN_ITUNES || mode == MM_RUN_ITUNES_DUPLICATE) && r >= 0)
        r = LoadiTunesInfomationToSave(libraryXmlPath);
    if (result)
        *result = r;
}

CiTunesCtl::~CiTunesCtl()
{
    CloseSqlite3DB();
}

int CiTunesCtl::LoadiTunesInfomationToSave(const char* libraryXmlPath)
{
    const int r = CreateAgent_kvt(libraryXmlPath);
    if (r != 0) {
        WriteLog(QStringLiteral("CreateAgent_kvt Failed:%1 ").arg(r));
        // The controller is discarded and nothing loads: free what the failed parse kept.
        DestroyAgent_kvt();
        return r;
    }
    WriteLog(QStringLiteral("CreateAgent_kvt And Enter iTunes Com!"));
    return 0;
}

int CiTunesCtl::LoadFilesInfomationToSave(const char** paths, int count)
{
    if (!paths || count <= 0)
        return -1;
    m_listFiles.clear();
    for (int i = 0; i < count; ++i)
        m_listFiles.append(fromU8(paths[i]));
    return 0;
}

int CiTunesCtl::LoadMusicList(const QString& imageFolder, MMCallBack callback, void* user)
{
    return runLoad(imageFolder, callback, user, false);
}

int CiTunesCtl::LoadMusicListForZ()
{
    return runLoad(QString(), nullptr, nullptr, true);
}

namespace {

// One track as a source yields it: the record filled once, and the location's UTF-8 as the source
// had it, handed to the progress record without another conversion.
struct LoadedTrack {
    tagMMusicInfo current;
    tagMMusicInfo loadTime;   // Name, Artist, Album, Year, Genre as loaded
    int absence = 0;
    int state = 0;
    long long group = 0;
    tagMusicRunMode type = MM_RUN_NONE;
    QString picture;
    int hasArt = 0;
    QByteArray location;
};

enum class ReadResult { Track, Skip, End, Stop };

void keepAsLoaded(LoadedTrack& t)
{
    t.loadTime.Name = t.current.Name;
    t.loadTime.Artist = t.current.Artist;
    t.loadTime.Album = t.current.Album;
    t.loadTime.Year = t.current.Year;
    t.loadTime.Genre = t.current.Genre;
}

// Track i of the agent's list, written to the working database. The snapshot keeps only the
// row: its record stays empty.
ReadResult readPlayerTrackValues(int i, tagMusicRunMode mode, bool snapshot, SharedValues& shared,
                                 LoadedTrack& t)
{
    static const char* const keys[] = {"PersistentID", "TrackID", "Name", "Artist",
                                       "Album", "Size", "TotalTime", "Location",
                                       "Year", "Genre", "Bitrate", "Purchased"};
    const char* v[12] = {};
    for (int k = 0; k < 12; ++k) {
        const char* value = nullptr;   // reset per key: no value leaks into the next
        FindAttributeValue_kvt(&value, keys[k], i);
        v[k] = value;
    }
    const QString pid = fromU8(v[0]);
    const QString location = fromU8(v[7]);
    if (!IsValidPersistentID(pid)) {
        WriteLog(QStringLiteral("%1 Invalid PersistentID").arg(location));
        qDebug() << "skipping a track with an invalid persistent ID:" << location;
        return ReadResult::Skip;
    }
    const int rc = InsertDataToDB(v[2], v[3], v[4], v[6], v[5], v[7], v[0], v[8], v[9], v[10],
                                  v[11], toInt(v[1]), mode);
    if (rc != 0) {
        WriteLog(QStringLiteral("%1 InsertDataToDB Failed:%2").arg(location).arg(rc));
        return ReadResult::Skip;
    }
    if (!snapshot) {
        t.current.PersistentID = pid;
        t.current.Name = fromU8(v[2]);
        t.current.TotalTime = fromU8(v[6]);
        t.current.Artist = shared.get(v[3]);
        t.current.Album = shared.get(v[4]);
        t.current.Size = fromU8(v[5]);
        t.current.Location = location;
        t.current.Year = shared.get(v[8]);
        t.current.Genre = shared.get(v[9]);
        t.current.Bitrate = shared.get(v[10]);
        t.current.Purchased = shared.get(v[11]);
        keepAsLoaded(t);
        t.location = QByteArray(v[7]);
    }
    t.type = mode;
    return ReadResult::Track;
}

// The agent's values of a track are copied here once: they are freed as soon as they are taken,
// so the whole document's values never sit beside the loaded tracks.
ReadResult readPlayerTrack(int i, tagMusicRunMode mode, bool snapshot, SharedValues& shared,
                           LoadedTrack& t)
{
    const ReadResult read = readPlayerTrackValues(i, mode, snapshot, shared, t);
    ReleaseTrack_kvt(i);
    return read;
}

// The load thread's memory (track objects, their strings, the database's pages) grows by a page
// at a time: on a thread other than the first each step is one mprotect call that stops every
// core running the engine's threads, and each new page is one page fault, which costs ten
// microseconds and more under a hypervisor. The room a load needs is opened in 64 KB blocks and
// its pages are mapped in one call per run of blocks; all but the top block are given back at
// once and the allocator hands them out again, and the top block, held until the load ends,
// keeps the allocator from returning the room below it to the system meanwhile.
class HeapReserve {
public:
    explicit HeapReserve(size_t bytes)
    {
        constexpr size_t kBlock = 64 * 1024;   // below the size that malloc serves by mmap
        std::vector<void*> blocks;
        blocks.reserve(bytes / kBlock + 1);
        for (size_t got = 0; got < bytes; got += kBlock) {
            void* block = std::malloc(kBlock);
            if (!block)
                break;
            blocks.push_back(block);
        }
        if (blocks.empty())
            return;
        std::sort(blocks.begin(), blocks.end());
        const auto page = static_cast<uintptr_t>(::sysconf(_SC_PAGESIZE));
        uintptr_t runStart = reinterpret_cast<uintptr_t>(blocks.front());
        uintptr_t runEnd = runStart + kBlock;
        const auto populate = [&] {
            const uintptr_t from = (runStart + page - 1) & ~(page - 1);
            const uintptr_t to = runEnd & ~(page - 1);
            // Before Linux 5.14 the call fails and the pages come one fault at a time as before.
            if (to > from)
                ::madvise(reinterpret_cast<void*>(from), to - from, kPopulateWrite);
        };
        for (size_t k = 1; k < blocks.size(); ++k) {
            const auto at = reinterpret_cast<uintptr_t>(blocks[k]);
            if (at >= runEnd && at - runEnd <= 64) {   // next to it but for a chunk header
                runEnd = at + kBlock;
                continue;
            }
            populate();
            runStart = at;
            runEnd = at + kBlock;
        }
        populate();
        m_top = blocks.back();
        blocks.pop_back();
        for (void* block : blocks)
            std::free(block);
    }
    ~HeapReserve() { std::free(m_top); }
    HeapReserve(const HeapReserve&) = delete;
    HeapReserve& operator=(const HeapReserve&) = delete;

private:
#ifdef MADV_POPULATE_WRITE
    static constexpr int kPopulateWrite = MADV_POPULATE_WRITE;
#else
    static constexpr int kPopulateWrite = 23;
#endif
    void* m_top = nullptr;
};

// Chosen file i: its tags as a reader read them, written to the working database under a
// made-up persistent ID. Stop: the readers left without reading it (a stop or the exit). The
// track's location bytes stay in read, which the caller keeps until the file's progress record.
ReadResult readFileTrack(int i, CFileTagReaders& readers, CTracksInserter& rows,
                         tagMusicRunMode mode, SharedValues& shared, CFileTagRead& read,
                         LoadedTrack& t)
{
    using T = CFileTagRead;
    if (!readers.take(i, read))
        return ReadResult::Stop;
    if (read.code < 0) {
        WriteLog(QStringLiteral("%1 GetMusicInfo Failed: %2")
                     .arg(fromU8(read.text(T::Path)))
                     .arg(read.code));
        return ReadResult::Skip;
    }
    // The record's Location is the path decoded: its bytes are the path again.
    const int rc = rows.Insert(read.text(T::Name), read.text(T::Artist), read.text(T::Album),
                               read.text(T::TotalTime), read.text(T::Size), read.text(T::Path),
                               read.text(T::PersistentId), read.text(T::Year),
                               read.text(T::Genre), read.text(T::Bitrate), "", i + 10000, mode);
    if (rc != 0) {
        WriteLog(QStringLiteral("%1 InsertDataToDB Failed:%2")
                     .arg(fromU8(read.text(T::Path)))
                     .arg(rc));
        return ReadResult::Skip;
    }
    read.record(t.current, shared);
    keepAsLoaded(t);
    t.hasArt = read.code;
    t.type = mode;
    t.location = QByteArray::fromRawData(read.text(T::Path),
                                         static_cast<qsizetype>(std::strlen(read.text(T::Path))));
    return ReadResult::Track;
}

// Row i of a saved project's working database; an unreadable row ends the list.
ReadResult readProjectRow(int i, const QString& imageFolder, LoadedTrack& t)
{
    char** row = SelectMultiValuesFromDB(i);
    if (!row)
        return ReadResult::End;
    auto col = [row](const char* name) { return FindValueFromData(row, name); };
    t.current.PersistentID = fromU8(col("PersistentID"));
    t.current.Location = fromU8(col("Location"));
    if (!IsValidPersistentID(t.current.PersistentID)) {
        WriteLog(QStringLiteral("%1 Invalid PersistentID").arg(t.current.Location));
        qDebug() << "skipping a project row with an invalid persistent ID:" << t.current.Location;
        return ReadResult::Skip;
    }
    t.current.Name = fromU8(col("Name"));
    t.current.TotalTime = fromU8(col("TotalTime"));
    t.current.Artist = fromU8(col("Artist"));
    t.current.Album = fromU8(col("Album"));
    t.current.Size = fromU8(col("Size"));
    t.current.Year = fromU8(col("Year"));
    t.current.Genre = fromU8(col("Genre"));
    t.current.Bitrate = fromU8(col("Bitrate"));
    t.loadTime.Name = fromU8(col("NameOld"));
    t.loadTime.Artist = fromU8(col("ArtistOld"));
    t.loadTime.Album = fromU8(col("AlbumOld"));
    t.loadTime.Year = fromU8(col("YearOld"));
    t.loadTime.Genre = fromU8(col("GenreOld"));
    t.absence = toInt(col("Absence"));
    t.state = toInt(col("State"));
    t.type = modeFromInt(toInt(col("Type")));
    t.group = toInt64(col("RepeatID"));
    if (const char* art = col("ArtPath"))
        t.picture = projectArtPath(fromU8(art), imageFolder, t.current.PersistentID);
    t.location = QByteArray(col("Location"));
    return ReadResult::Track;
}

} // namespace

int CiTunesCtl::runLoad(const QString& imageFolder, MMCallBack callback, void* user,
                        bool snapshot)
{
    const tagMusicRunMode mode = m_eRunMode;
    if (mode < MM_RUN_ITUNES || mode > MM_RUN_ITUNES_DUPLICATE)
        return -1;
    const bool fromPlayer = mode == MM_RUN_ITUNES || mode == MM_RUN_ITUNES_DUPLICATE;
    const bool fromFiles = mode == MM_RUN_FILES || mode == MM_RUN_FILE_DUPLICATE;

    int count = 0;
    if (fromPlayer)
        count = std::max(GetTrackCount_kvt(), 0);
    else if (fromFiles)
        count = static_cast<int>(m_listFiles.size());
    else
        count = std::max(SelectTrackCountFromDB(), 0);

    if (mode != MM_RUN_PROJECT)
        BeginTransaction();
    // A project keeps which values the person typed (none in one saved before they were kept).
    QHash<QPair<QString, int>, int> typed;
    if (mode == MM_RUN_PROJECT)
        for (const TypedFieldsRow& row : SelectTypedFieldsFromDB())
            typed.insert({QString::fromStdString(row.persistentId), row.type}, row.fields);
    WriteLog(QStringLiteral("Music Num = %1").arg(count));
    m_gateLoad.start();

    bool completed = true;
    SharedValues shared;
    // Chosen files are read on a pool of readers, in order; their rows go through one statement.
    std::optional<CFileTagReaders> fileReaders;
    std::optional<CTracksInserter> fileRows;
    std::optional<HeapReserve> heapReserve;
    CFileTagRead fileRead;   // each file's read in turn, swapped with the readers' slots
    if (fromFiles && count > 0) {
        fileReaders.emplace(m_listFiles, m_gateLoad, m_bExit);
        // While the readers read their first files.
        heapReserve.emplace(std::min<size_t>(static_cast<size_t>(count) * 1024, 48u << 20));
        fileRows.emplace();
    }
    for (int i = 0; i < count; ++i) {
        if (m_bExit) {
            completed = false;
            break;
        }
        if (!m_gateLoad.wait(&m_bExit) || m_bExit) {
            completed = false;
            break;
        }

        LoadedTrack t;
        const ReadResult read = fromPlayer ? readPlayerTrack(i, mode, snapshot, shared, t)
                                : fromFiles ? readFileTrack(i, *fileReaders, *fileRows, mode,
                                                            shared, fileRead, t)
                                            : readProjectRow(i, imageFolder, t);
        if (read == ReadResult::End)
            break;   // the final record follows
        if (read == ReadResult::Stop) {
            completed = false;
            break;
        }
        if (read == ReadResult::Skip)
            continue;

        CMusicObj* obj = CreateMuisicObj(&t.current, t.loadTime);
        obj->SetAbsenceType(t.absence);
        int hasArt = t.hasArt;
        if (!snapshot && t.absence == 0 && t.type != MM_RUN_FILES
            && t.type != MM_RUN_FILE_DUPLICATE && t.type != MM_RUN_ITUNES_DUPLICATE)
            hasArt = HasArtwork(&t.current, t.type) ? 1 : 0;
        obj->SetMusicArtwork(hasArt);
        if (!t.picture.isEmpty()) {
            obj->SetArtworkState(MM_DOWNLOAD_DONE);
            obj->SetCurPixPath(t.picture);
        }
        obj->m_iState = t.state;
        obj->m_llRepeatID = t.group;
        obj->m_eRunMode = t.type;
        if (!typed.isEmpty())
            obj->m_iTypedMask = typed.value({t.current.PersistentID, int(t.type)});

        if (m_bExit) {
            delete obj;
            completed = false;
            break;
        }
        CMusicObj* handle = m_pManage ? m_pManage->AddMusic(obj) : nullptr;
        if (!m_pManage)
            delete obj;
        if (snapshot)
            continue;

        tagAnaluyzeInfo info{};
        info.iType = 1;
        info.iState = 1;
        info.pMusic = handle;
        info.iProgress = static_cast<int>(
            std::min<long long>((static_cast<long long>(i) + 1) * 10000 / count, 9999));
        info.pPath = t.location.constData();
        if (m_bExit) {
            completed = false;
            break;
        }
        if (callback)
            callback(&info, user);
    }

    fileReaders.reset();   // stops the readers and waits for them
    fileRows.reset();
    heapReserve.reset();
    if (completed && !snapshot && !m_bExit && callback) {
        tagAnaluyzeInfo done{};
        done.iType = 1;
        done.iState = 0;
        done.iProgress = 10000;
        callback(&done, user);
    }

    if (mode == MM_RUN_PROJECT)
        ReleaseSelectMultiValues();
    else
        CommitTransaction();
    if (fromPlayer)
        DestroyAgent_kvt();
    if (fromFiles)
        m_listFiles.clear();
    m_gateLoad.finish();
    return 0;
}

int CiTunesCtl::CtlCmdState(tagCtlState state)
{
    switch (state) {
    case MM_STATE_STOP:
        m_gateLoad.stop();
        break;
    case MM_STATE_PAUSE:
        m_gateLoad.pause();
        break;
    case MM_STATE_RUN:
        m_gateLoad.resume();
        break;
    default:
        break;
    }
    return 0;
}

void CiTunesCtl::SetExit(bool exit)
{
    m_bExit = exit;
    m_gateLoad.wake();
}

int CiTunesCtl::OpenDB(const char* path)
{
    return OpenSqlite3TempDB(path);
}

int CiTunesCtl::CloseDB()
{
    CloseSqlite3TempDB();
    return 0;
}

int CiTunesCtl::FindPID(const char* location)
{
    m_strFoundPID = QString::fromStdString(SelectPIDDataFromDB(location));
    return m_strFoundPID.isEmpty() ? -1 : 0;
}

// ---------------------------------------------------------------------------------------------
// Write-back and database

int CiTunesCtl::SetMusicInfo(const tagMMusicInfo* record, const char* /*picturePath*/,
                             tagMusicRunMode mode, int fields, int* written)
{
    if (written)
        *written = 0;
    if (!record)
        return -15;
    if (mode != MM_RUN_ITUNES && mode != MM_RUN_FILES)
        return -1;
    if (mode == MM_RUN_ITUNES && (fields & (kFieldBits | kBitArtwork)) == 0)
        return -1;

    const QByteArray pid = u8(record->PersistentID);
    const QByteArray file = u8(record->Location);
    MallocBuffer art;
    if (fields & kBitArtwork) {
        char* data = nullptr;
        int length = 0;
        if (SelectArtworkDataFromDB(pid.constData(), mode, &data, &length) == 0) {
            art.data = data;
            art.length = length;
        } else {
            std::free(data);
        }
    }

    // Empty values are never written over existing ones.
    int valueBits = 0;
    for (const FieldWrite& f : kFieldWrites)
        if ((fields & f.bit) && !(record->*(f.field)).isEmpty())
            valueBits |= f.bit;

    int result = 0;
    bool failed = false;
    bool attempted = false;
    int done = 0;
    auto note = [&](int rc, int bits) {
        attempted = true;
        if (rc == 0)
            done |= bits;
        else if (!failed) {
            failed = true;
            result = rc;
        }
    };

    if (mode == MM_RUN_FILES) {
        if (valueBits) {
            const int rc = SetMusicInfo_tag(record, valueBits);
            if (rc != 0)
                WriteLog(QStringLiteral("%1 SetMusicInfo_tag Failed:%2").arg(record->Location).arg(rc));
            note(rc, valueBits);
        }
        if (fields & kBitArtwork) {
            const int rc = SetMusicArtwork_tag(file.constData(), art.data, art.length,
                                               pictureKind(art.data, art.length));
            if (rc != 0)
                WriteLog(QStringLiteral("%1 SetMusicArtwork_tag Failed:%2").arg(record->Location).arg(rc));
            note(rc, kBitArtwork);
        }
        if (!attempted)
            result = 0;
    } else {
        for (const FieldWrite& f : kFieldWrites) {
            if (!(valueBits & f.bit))
                continue;
            const int rc = SetAttributeValue_kvt(pid.constData(), f.attribute,
                                                 u8(record->*(f.field)).constData());
            if (rc != 0)
                WriteLog(QStringLiteral("%1 SetAttributeValue_kvt %2 Failed:%3")
                             .arg(record->Location, QLatin1String(f.attribute))
                             .arg(rc));
            note(rc, f.bit);
        }
        if (fields & kBitArtwork) {
            const int rc = SetArtworkData_kvt(pid.constData(),
                                                static_cast<const unsigned char*>(art.data),
                                                art.length);
            if (rc != 0)
                WriteLog(QStringLiteral("%1 SetAttributeValue_kvt Artwork Failed:%2")
                             .arg(record->Location)
                             .arg(rc));
            note(rc, kBitArtwork);
        }
        if (!attempted)
            result = -1;
    }
    if (written)
        *written = done;
    return result;
}

void CiTunesCtl::OpenWriteBatch()
{
    OpenTagSaveBatch();
}

bool CiTunesCtl::WriteBatchOpen()
{
    return TagSaveBatchOpen();
}

QStringList CiTunesCtl::CommitWriteBatch()
{
    QStringList failed;
    for (const std::string& location : CommitTagSaves())
        failed << QString::fromStdString(location);
    return failed;
}

QStringList CiTunesCtl::HandOverWriteBatch()
{
    QStringList failed;
    for (const std::string& location : HandOverTagSaves())
        failed << QString::fromStdString(location);
    return failed;
}

int CiTunesCtl::SaveMusicInfo(const tagMMusicInfo* record, tagMusicRunMode mode, int /*unused*/)
{
    if (!record)
        return -15;
    static const char* const names[] = {"Name", "Artist", "Album", "Year", "Genre"};
    const QString* values[] = {&record->Name, &record->Artist, &record->Album, &record->Year,
                               &record->Genre};
    QByteArray texts[5];
    const char* columns[5];
    const char* vals[5];
    int count = 0;
    for (int k = 0; k < 5; ++k) {
        if (values[k]->isEmpty())
            continue;
        texts[count] = u8(*values[k]);
        columns[count] = names[k];
        vals[count] = texts[count].constData();
        ++count;
    }
    if (count == 0)
        return 0;
    const int rc = UpdateMultiValuesToDB(u8(record->PersistentID).constData(), mode, columns,
                                         vals, count);
    if (rc != 0)
        WriteLog(QStringLiteral("%1 UpdateMultiValuesToDB Failed:%2").arg(record->Location).arg(rc));
    return rc;
}

int CiTunesCtl::SaveMusicInfo(const char* persistentId, tagMusicRunMode mode, const char** columns,
                              const char** values, int count)
{
    const int rc = UpdateMultiValuesToDB(persistentId, mode, columns, values, count);
    if (rc != 0)
        WriteLog(QStringLiteral("%1 UpdateMultiValuesToDB Failed: %2").arg(fromU8(persistentId)).arg(rc));
    return rc;
}

int CiTunesCtl::SaveMusicInfo(const char* persistentId, tagMusicRunMode mode, const char* column,
                              const char* text, int value)
{
    const int rc = UpdateValueToDB(persistentId, mode, column, text, value);
    if (rc != 0)
        WriteLog(QStringLiteral("%1 UpdateValueToDB %2 Failed: %3")
                     .arg(fromU8(persistentId), fromU8(column))
                     .arg(rc));
    return rc;
}

int CiTunesCtl::SaveTypedFields(const char* persistentId, tagMusicRunMode mode, int fields)
{
    const int rc = UpdateTypedFieldsToDB(persistentId, mode, fields);
    if (rc != 0)
        WriteLog(QStringLiteral("%1 UpdateTypedFieldsToDB Failed: %2").arg(fromU8(persistentId)).arg(rc));
    return rc;
}

int CiTunesCtl::ChangeAllMusicState(int bits, int on)
{
    const int rc = UpdateAllMusicStateToDB(bits, on);
    if (rc != 0)
        WriteLog(QStringLiteral("iType = %1 iFlag = %2 UpdateAllMusicStateToDB Failed:%3")
                     .arg(bits)
                     .arg(on)
                     .arg(rc));
    return rc;
}

int CiTunesCtl::DBTransaction(bool commit)
{
    return commit ? CommitTransaction() : BeginTransaction();
}

int CiTunesCtl::DeleteMusicFromDB(const QString& persistentId, tagMusicRunMode mode)
{
    const int rc = DeleteDataFromDB(u8(persistentId).constData(), mode);
    if (rc != 0)
        WriteLog(QStringLiteral("%1 DeleteMusicFromDB Failed: %2").arg(persistentId).arg(rc));
    return rc;
}

// ---------------------------------------------------------------------------------------------
// Artwork

bool CiTunesCtl::HasArtwork(const tagMMusicInfo* record, tagMusicRunMode mode)
{
    if (!record)
        return false;
    if (mode == MM_RUN_ITUNES)
        return HasArtwork_kvt(u8(record->PersistentID).constData()) != 0;
    if (mode == MM_RUN_FILES) {
        const int rc = HasMusicArtwork_tag(u8(record->Location).constData());
        if (rc < 0) {
            WriteLog(QStringLiteral("%1 HasMusicArtwork_tag Failed : %2").arg(record->Location).arg(rc));
            return false;
        }
        return rc > 0;
    }
    return false;
}

int CiTunesCtl::GetArtworkPic(const tagMMusicInfo* record, tagMusicRunMode mode,
                              const char* picturePath, void** data, int& length)
{
    if (!record || !data)
        return -25;
    *data = nullptr;
    length = 0;
    const QByteArray pid = u8(record->PersistentID);
    char* cached = nullptr;
    int cachedLength = 0;
    if (SelectArtworkDataFromDB(pid.constData(), mode, &cached, &cachedLength) == 0) {
        *data = cached;
        length = cachedLength;
        return 0;
    }
    std::free(cached);

    int rc;
    if (mode == MM_RUN_FILES)
        rc = GetMusicArtwork_tag(u8(record->Location).constData(), data, &length);
    else if (mode == MM_RUN_ITUNES) {
        unsigned char* bytes = nullptr;
        rc = GetArtworkData_kvt(pid.constData(), &bytes, &length);
        *data = bytes;
    } else
        return -1;
    if (rc != 0) {
        WriteLog(QStringLiteral("HasArtwork But GetArtworkPicture Failed:%1 %2").arg(rc).arg(record->Location));
        std::free(*data);
        *data = nullptr;
        length = 0;
        return rc;
    }
    const int db = UpdateArtworkDataToDB(pid.constData(), mode, picturePath, *data, length);
    if (db != 0) {
        WriteLog(QStringLiteral("HasArtwork But UpdateArtworkDataToDB Failed:%1 %2 %3")
                     .arg(db)
                     .arg(record->Location, fromU8(picturePath)));
        return db;
    }
    return 0;
}

int CiTunesCtl::ReleaseArtworkPic(void** data)
{
    if (!data)
        return -1;
    std::free(*data);
    *data = nullptr;
    return 0;
}

int CiTunesCtl::SaveArtworkPic(const tagMMusicInfo* record, tagMusicRunMode mode,
                               const QString& picturePath)
{
    if (m_bExit)
        return 0;
    if (!record || picturePath.isEmpty())
        return -1;
    QFile file(picturePath);
    if (!file.open(QIODevice::ReadOnly))
        return -1;
    if (file.size() > kMaxPictureBytes)
        return -1;
    const QByteArray bytes = file.read(kMaxPictureBytes + 1);
    if (bytes.isEmpty() || bytes.size() > kMaxPictureBytes)
        return -1;
    const int rc = UpdateArtworkDataToDB(u8(record->PersistentID).constData(), mode,
                                         u8(picturePath).constData(), bytes.constData(),
                                         static_cast<int>(bytes.size()));
    if (rc != 0)
        WriteLog(QStringLiteral("%1 UpdateArtworkDataToDB Failed:%2").arg(record->PersistentID).arg(rc));
    return rc;
}

// ---------------------------------------------------------------------------------------------
// Trash and restore

void CiTunesCtl::SetTrashRoot(const QString& folder)
{
    QMutexLocker lock(&g_trashRootMutex);
    g_trashRoot = folder;
}

QString CiTunesCtl::TrashRoot()
{
    QMutexLocker lock(&g_trashRootMutex);
    return g_trashRoot;
}

int CiTunesCtl::DeleteMusic(const QString& trashPath, const tagMMusicInfo* record,
                            tagMusicRunMode mode, fm::TargetFolder* folder)
{
    if (!record || mode == MM_RUN_NONE)
        return -1;
    if (!movesToTrash(mode))
        return deleteKeepingFile(*record, mode);

    const QByteArray pid = u8(record->PersistentID);
    const char* column[] = {"TrashPath"};
    const char* none[] = {nullptr};
    // A removal a stopped program already made (a resumed run does not know it): the row names
    // the trash file and the location is empty. It stays removed, with its record.
    {
        char* value = nullptr;
        const bool read = SelectValueFromDB(pid.constData(), mode, "TrashPath", &value) == 0;
        const QString recorded = read && value ? QString::fromUtf8(value) : QString();
        std::free(value);
        if (!recorded.isEmpty() && !QFileInfo::exists(record->Location) && QFileInfo(recorded).isFile()
            && fm::IsInsideFolder(recorded, TrashRoot())) {
            if (removesFromPlayer(mode))
                DeleteTrackFromITunes_kvt(pid.constData());   // it may be gone already
            return 0;
        }
    }
    // The trash path is on disk before the file moves, and the player entry goes only after the
    // move: whenever the program stops, the row names where the file is or is about to be, so
    // undo finds it. The name is chosen free first and the move never takes another one.
    std::optional<QString> moved;
    for (int attempt = 0; attempt < 3 && !moved; ++attempt) {
        const QString planned = freeTrashName(trashPath);
        if (planned.isEmpty())
            break;
        int rc = UpdateValueToDB(pid.constData(), mode, "TrashPath", u8(planned).constData(), 0);
        if (rc == 0)
            rc = CheckpointTransaction();
        if (rc != 0) {
            WriteLog(QStringLiteral("DeleteMusic UpdateValueToDB Failed:%1 %2").arg(rc).arg(record->Location));
            UpdateMultiValuesToDB(pid.constData(), mode, column, none, 1);
            return -1;
        }
        moved = moveToTrash(record->Location, planned, folder, 1);
        if (!moved && !(QFileInfo::exists(planned) && QFileInfo::exists(record->Location)))
            break;   // not a name taken meanwhile: the file cannot be moved
    }
    if (!moved) {
        UpdateMultiValuesToDB(pid.constData(), mode, column, none, 1);
        return -1;
    }
    const QString& finalPath = *moved;
    if (removesFromPlayer(mode) && !deleteFromPlayer(pid, record->Location)) {
        // The trash path is forgotten only when the file is back; otherwise it stays
        // recorded so that a restore can still find the file.
        if (moveBack(finalPath, record->Location))
            UpdateMultiValuesToDB(pid.constData(), mode, column, none, 1);
        return -1;
    }
    return 0;
}

int CiTunesCtl::DeleteMusic2(QString& trashPath, tagMMusicInfo* record, tagMusicRunMode mode,
                             fm::TargetFolder* folder)
{
    if (!record || mode == MM_RUN_NONE)
        return -1;
    if (!movesToTrash(mode))
        return deleteKeepingFile(*record, mode);
    const QByteArray pid = u8(record->PersistentID);
    // The record names a trash file only once its own file is there: after a failed move an
    // undo must find nothing to move (the wanted name may be another removed file's).
    record->TrashPath.clear();
    const std::optional<QString> moved = moveToTrash(record->Location, trashPath, folder);
    if (!moved)
        return -1;
    const QString& finalPath = *moved;
    trashPath = finalPath;
    record->TrashPath = finalPath;
    if (removesFromPlayer(mode) && !deleteFromPlayer(pid, record->Location)) {
        moveBack(finalPath, record->Location);
        return -1;
    }
    return 0;
}

int CiTunesCtl::DeleteMusicFromFile(const QString& persistentId, tagMusicRunMode mode)
{
    if (mode != MM_RUN_FILE_DUPLICATE)
        return 0;
    return DeleteTrackFromITunes_kvt(u8(persistentId).constData()) != 0 ? -1 : 0;
}

void CiTunesCtl::DeleteTracksFromPlayer(const std::vector<QByteArray>& persistentIds,
                                        const std::vector<QString>& locations,
                                        std::vector<int>& results)
{
    const size_t n = persistentIds.size();
    results.assign(n, -1);
    if (n == 0)
        return;
    std::vector<const char*> ids(n);
    for (size_t i = 0; i < n; ++i)
        ids[i] = persistentIds[i].constData();
    std::vector<int> answers(n, -2);
    DeleteTracksFromITunes_kvt(ids.data(), static_cast<int>(n), answers.data());
    for (size_t i = 0; i < n; ++i) {
        results[i] = answers[i] == 0 ? 0 : -1;
        if (answers[i] != 0)
            WriteLog(QStringLiteral("%1 DeleteTrackFromITunes_kvt Failed: %2")
                         .arg(i < locations.size() ? locations[i] : QString())
                         .arg(answers[i]));
    }
}

int CiTunesCtl::RestoreMusic(tagMMusicInfo* record, tagMusicRunMode mode, bool hasRow)
{
    if (!record || (mode != MM_RUN_FILE_DUPLICATE && mode != MM_RUN_ITUNES_DUPLICATE))
        return -1;
    const QByteArray pid = u8(record->PersistentID);
    QString trash;
    if (hasRow) {
        char* value = nullptr;
        const int rc = SelectValueFromDB(pid.constData(), mode, "TrashPath", &value);
        if (rc != 0) {
            std::free(value);
            WriteLog(QStringLiteral("RestoreMusic SelectValueFromDB of TrashPath Failed:%1 %2").arg(rc).arg(record->Location));
            return -1;
        }
        trash = QString::fromUtf8(value);
        std::free(value);
    } else {
        trash = record->TrashPath;
    }
    if (trash.isEmpty() || !QFileInfo(trash).isFile())
        return -1;
    // A trash path from a row may come from a project file: only paths inside the trash root
    // are moved anywhere.
    if (!fm::IsInsideFolder(trash, TrashRoot())) {
        WriteLog(QStringLiteral("RestoreMusic %1 is outside the trash folder").arg(trash));
        qDebug() << "refusing to restore from outside the trash folder:" << trash;
        return MM_RESTORE_OUTSIDE_TRASH;
    }
    if (record->Location.isEmpty() || !QFileInfo(record->Location).isAbsolute())
        return -1;

    const fm::MoveResult moved = fm::MoveFile(trash, record->Location, true);
    if (moved.code == fm::MoveCode::TargetExists) {
        WriteLog(QStringLiteral("%1 Restore to %2 Failed! The location is taken; the file stays in the trash.")
                     .arg(trash, record->Location));
        qDebug() << "restore refused, a file exists at" << record->Location << "- kept" << trash;
        return MM_RESTORE_TARGET_TAKEN;
    }
    if (!moved.ok()) {
        WriteLog(QStringLiteral("%1 Restore to %2 Failed!").arg(trash, record->Location));
        return -1;
    }
    // The trash record is cleared only once the track is back in the player: a refused re-add
    // moves the file back into the trash, so the track is never lost and a retry can work.
    QString fresh;
    if (mode == MM_RUN_ITUNES_DUPLICATE) {
        char newId[kPidBufferSize] = {};
        const int arc = AddTrackToITunes_kvt(u8(record->Location).constData(), newId, sizeof newId);
        fresh = QString::fromUtf8(newId, static_cast<qsizetype>(strnlen(newId, sizeof newId - 1)));
        if (arc != 0 || !IsValidPersistentID(fresh)) {
            WriteLog(QStringLiteral("%1 AddTrackToITunes_kvt Failed: %2").arg(record->Location).arg(arc));
            moveBack(record->Location, trash);
            return -1;
        }
    }
    if (hasRow) {
        const int rc = UpdateValueToDB(pid.constData(), mode, "TrashPath", "", 0);
        if (rc != 0) {
            WriteLog(QStringLiteral("RestoreMusic UpdateValueToDB of TrashPath Failed:%1 %2").arg(rc).arg(record->Location));
            if (!fresh.isEmpty())
                DeleteTrackFromITunes_kvt(u8(fresh).constData());
            moveBack(record->Location, trash);
            return -1;
        }
    }
    if (mode == MM_RUN_ITUNES_DUPLICATE) {
        const int rc = UpdateValueToDB(pid.constData(), MM_RUN_ITUNES_DUPLICATE, "PersistentID",
                                       u8(fresh).constData(), 0);
        if (rc != 0) {
            WriteLog(QStringLiteral("RestoreMusic UpdateValueToDB of Persistent ID Failed:%1 %2").arg(rc).arg(record->Location));
            return -1;
        }
        record->PersistentID = fresh;
    }
    return 0;
}

int CiTunesCtl::RestoreMusicFormItunes(const QString& persistentId, const QString& location,
                                       tagMusicRunMode mode)
{
    if ((mode != MM_RUN_FILE_DUPLICATE && mode != MM_RUN_ITUNES_DUPLICATE) || persistentId.isEmpty())
        return -1;
    if (mode == MM_RUN_FILE_DUPLICATE)
        return 0;
    char newId[kPidBufferSize] = {};
    const int arc = AddTrackToITunes_kvt(u8(location).constData(), newId, sizeof newId);
    const QString fresh = QString::fromUtf8(newId, static_cast<qsizetype>(strnlen(newId, sizeof newId - 1)));
    if (arc != 0 || !IsValidPersistentID(fresh)) {
        WriteLog(QStringLiteral("%1 AddTrackToITunes_kvt Failed: %2").arg(location).arg(arc));
        return -1;
    }
    const int rc = UpdateValueToDB(u8(persistentId).constData(), MM_RUN_ITUNES_DUPLICATE,
                                   "PersistentID", u8(fresh).constData(), 0);
    if (rc != 0) {
        WriteLog(QStringLiteral("RestoreMusicFormItunes UpdateValueToDB of Persistent ID Failed:%1 %2").arg(rc).arg(location));
        return -1;
    }
    return 0;
}
