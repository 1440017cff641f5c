// The library controller: one object per opened library. It opens the working database (and,
// for the player library, the media-library agent), turns every item of the library into a
// track object and a database row, and writes results back to the player or the music files,
// caches artwork, and moves removed files into the trash and back.
//
// Threads: LoadMusicList runs on the engine's load thread; CtlCmdState and the abort flag come
// from interface threads through the load's pause gate m_gateLoad; m_bExit is atomic. A load of
// chosen files reads their tags on a pool of readers (filetagreaders.h) that pass the same gate;
// rows, track objects and progress records stay on the load thread, in the files' order. The
// write-back, artwork, trash and restore operations keep no state in the object (all but
// SaveArtworkPic are static) and run on the calling thread without a lock of their own.
// Ownership: every track object the load creates is handed to the owner at once.
#pragma once

#include <vector>

#include "PauseGate.h"
#include "enginetypes.h"
#include "musicobj.h"

#include <QString>
#include <QStringList>

#include <atomic>

// What a controller needs of its owner (the engine's manager): it receives every new track
// object, owns it from then on and returns its handle.
namespace melodrix::filemove {
class TargetFolder;
}

class CMusicTrackOwner {
public:
    virtual CMusicObj* AddMusic(CMusicObj* obj) = 0;

protected:
    ~CMusicTrackOwner() = default;
};

// Result codes beyond the shared ones (0 success, -1 failure).
enum tagCtlResult {
    MM_RESTORE_TARGET_TAKEN = -2,     // a file now sits at the location; the trash copy is kept
    MM_RESTORE_OUTSIDE_TRASH = -3,    // the recorded trash path is not inside the trash root
};

class CiTunesCtl {
public:
    // Opens the library for mode; *result: 0 (or 1, a migrated database) or a negative code,
    // in which case the owner deletes the controller.
    CiTunesCtl(CMusicTrackOwner* owner, const char* libraryXmlPath, const char* dbPath,
               tagMusicRunMode mode, int* result);
    ~CiTunesCtl();
    CiTunesCtl(const CiTunesCtl&) = delete;
    CiTunesCtl& operator=(const CiTunesCtl&) = delete;

    // --- Opening and loading ---
    int LoadiTunesInfomationToSave(const char* libraryXmlPath);
    int LoadFilesInfomationToSave(const char** paths, int count);
    // The load loop; imageFolder is the downloaded-image folder. -1 for a mode outside 1..5.
    int LoadMusicList(const QString& imageFolder, MMCallBack callback, void* user);
    // The player-library snapshot of duplicate runs over files: no progress records.
    int LoadMusicListForZ();
    // 1 resume, 2 pause, 3 stop; always 0.
    int CtlCmdState(tagCtlState state);
    // Sets the abort flag and wakes a paused load so it can see it.
    void SetExit(bool exit);
    int OpenDB(const char* path);
    int CloseDB();
    // 0 when location is a track of the snapshot (its ID then in m_strFoundPID), else -1.
    int FindPID(const char* location);

    // --- Write-back and database ---
    // Writes the fields of `fields` (and the cached artwork for 0x8000000) to the player (mode
    // 1) or the file (mode 2). Returns 0, or the first failure; *written (when given) receives
    // the bits actually written. Empty values are never written.
    static int SetMusicInfo(const tagMMusicInfo* record, const char* picturePath,
                            tagMusicRunMode mode, int fields, int* written = nullptr);
    // File writes of the calling thread staged and made durable together (taglibio.h's batch).
    static void OpenWriteBatch();
    static bool WriteBatchOpen();
    // Closes the batch; the locations whose staged write did not land.
    static QStringList CommitWriteBatch();
    // Hands the batch to a helper that commits it and opens the next; the locations of the batch
    // handed over before whose staged write did not land.
    static QStringList HandOverWriteBatch();
    static int SaveMusicInfo(const tagMMusicInfo* record, tagMusicRunMode mode, int unused);
    static int SaveMusicInfo(const char* persistentId, tagMusicRunMode mode, const char** columns,
                             const char** values, int count);
    static int SaveMusicInfo(const char* persistentId, tagMusicRunMode mode, const char* column,
                             const char* text, int value);
    // The fields of the track whose values the person typed (0: none).
    static int SaveTypedFields(const char* persistentId, tagMusicRunMode mode, int fields);
    static int ChangeAllMusicState(int bits, int on);
    static int DBTransaction(bool commit);
    static int DeleteMusicFromDB(const QString& persistentId, tagMusicRunMode mode);

    // --- Artwork ---
    static bool HasArtwork(const tagMMusicInfo* record, tagMusicRunMode mode);
    // Artwork bytes (malloc'ed; release with ReleaseArtworkPic): from the row's cache, else from
    // the player or the file, which then fills the cache with picturePath as its ArtPath.
    static int GetArtworkPic(const tagMMusicInfo* record, tagMusicRunMode mode,
                             const char* picturePath, void** data, int& length);
    static int ReleaseArtworkPic(void** data);
    int SaveArtworkPic(const tagMMusicInfo* record, tagMusicRunMode mode,
                       const QString& picturePath);

    // --- Trash and restore ---
    // The trash folder (from the settings) under which every recorded trash path must lie
    // before a restore moves anything. Set by the manager when it is created.
    static void SetTrashRoot(const QString& folder);
    static QString TrashRoot();
    // Removes a track with a row. When trashPath is taken by the time of the move, the file
    // goes to the next free name and that name is recorded. folder, when given, is the open
    // folder of trashPath: the move goes through it (a pass over many files).
    static int DeleteMusic(const QString& trashPath, const tagMMusicInfo* record,
                           tagMusicRunMode mode, melodrix::filemove::TargetFolder* folder = nullptr);
    // Removes a record without a row; trashPath and the record's TrashPath receive the name
    // actually used.
    static int DeleteMusic2(QString& trashPath, tagMMusicInfo* record, tagMusicRunMode mode,
                            melodrix::filemove::TargetFolder* folder = nullptr);
    static int DeleteMusicFromFile(const QString& persistentId, tagMusicRunMode mode);
    // Takes the player tracks of many persistent IDs out in one player command (the player
    // saves its library once); results[i] is 0 when the tracks of persistentIds[i] went, -1 when
    // not (logged with locations[i]).
    static void DeleteTracksFromPlayer(const std::vector<QByteArray>& persistentIds,
                                       const std::vector<QString>& locations,
                                       std::vector<int>& results);
    // Brings a removed file back. hasRow: the track is a track object with a database row (its
    // trash path is read from the row); otherwise the record's TrashPath is used. Returns 0,
    // -1, MM_RESTORE_TARGET_TAKEN or MM_RESTORE_OUTSIDE_TRASH.
    static int RestoreMusic(tagMMusicInfo* record, tagMusicRunMode mode, bool hasRow);
    static int RestoreMusicFormItunes(const QString& persistentId, const QString& location,
                                      tagMusicRunMode mode);

    // Members (see the class comment for their guards).
    melodrix::PauseGate m_gateLoad;   // the load's run, pause and stop
    QString m_strFoundPID;
    CMusicTrackOwner* m_pManage = nullptr;
    std::atomic<bool> m_bExit{false};
    tagMusicRunMode m_eRunMode = MM_RUN_NONE;
    QStringList m_listFiles;

private:
    int runLoad(const QString& imageFolder, MMCallBack callback, void* user, bool snapshot);
};

// Whether text is a persistent ID we accept from a library document or a project file:
// 1 to 16 hexadecimal digits.
bool IsValidPersistentID(const QString& text);
