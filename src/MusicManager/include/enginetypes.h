// The engine's public types: the track record, the run modes, attribute bits and the records of
// progress reporting and run control. Shared by the engine's function interface (arctic.h), its
// users and the engine's own parts; nothing of the engine's internals is declared here.
#pragma once

#include <QString>

// Phase a command belongs to.
enum tagCtlCmd {
    MM_CMD_LOAD = 1,
    MM_CMD_ANALYZE = 2,
    MM_CMD_DOWNLOAD = 3,
};

// Run control of a phase: 1 run (resume), 2 pause, 3 stop. Run states also use 0 for idle.
enum tagCtlState {
    MM_STATE_IDLE = 0,
    MM_STATE_RUN = 1,
    MM_STATE_PAUSE = 2,
    MM_STATE_STOP = 3,
};

// The progress record handed to the callback. It lives on the sender's stack and pPath points
// into the sender's buffer: both are valid only during the callback.
struct tagAnaluyzeInfo {
    int iType;           // 1 load, 2 analysis, 3 download (never sent)
    int iState;
    int iArtworkState;
    void* pMusic;        // the track handle; null in closing records
    int iTotal;
    int iProgress;       // 0..10000; per-track records stop at 9999
    int iValue;
    int iReserved;
    int iAbsence;
    const char* pPath;   // the track's Location in UTF-8; null in closing records
    int iFixType;
};

// The progress callback; runs on the engine's threads. Its result is ignored.
typedef int (*MMCallBack)(tagAnaluyzeInfo* info, void* user);

// The command record of a phase; the engine copies its values when the call starts.
struct tagCtlCmdParam {
    tagCtlCmd eCmd;
    MMCallBack pCallBack;
    void* pUserData;
};

// Run mode of a load: the database column `Type`.
enum tagMusicRunMode {
    MM_RUN_NONE = 0,
    MM_RUN_ITUNES = 1,           // player library
    MM_RUN_FILES = 2,            // chosen music files and folders
    MM_RUN_PROJECT = 3,          // saved project or resume
    MM_RUN_FILE_DUPLICATE = 4,   // duplicates among files and folders
    MM_RUN_ITUNES_DUPLICATE = 5, // duplicates inside the player library
};

// Fix state of a track's details or artwork.
enum tagDownloadState {
    MM_DOWNLOAD_NONE = 0,
    MM_DOWNLOAD_RUNNING = 1,
    MM_DOWNLOAD_DONE = 2,
};

// Attribute and problem bits: one mask shared by the analysis options, a track's absence flags
// and the user's State mask.
enum tagMusicAttribute : int {
    MM_ATTR_ARTIST = 0x400,
    MM_ATTR_ALBUM = 0x800,
    MM_ATTR_DUPLICATE = 0x4000,
    MM_ATTR_DUPLICATE_FAILED = 0x8000,
    MM_ATTR_FILE_NOT_FOUND = 0x10000,
    MM_ATTR_RESTORE = 0x40000,
    MM_ATTR_ANALYSED = 0x100000,
    MM_ATTR_NAME = 0x1000000,
    MM_ATTR_GENRE = 0x2000000,
    MM_ATTR_YEAR = 0x4000000,
    MM_ATTR_ARTWORK = 0x8000000,
    MM_DUP_STRICT = 0x10,
    MM_DUP_NORMAL = 0x20,
    MM_DUP_LOOSE = 0x40,
    MM_DUP_FINGERPRINT = 0x20000,
    MM_DUP_SIZE = 0x10000000,
    MM_DUP_DURATION = 0x20000000,
    // With MMSetUserMusicInfo: the values were typed by the person, so an apply writes them
    // as typed (recognition answers only fill what is missing unless replacing).
    MM_ATTR_TYPED = 0x40000000,
};

// The track record: a plain value record of 13 texts; numbers are decimal text, an absent value
// is the empty string.
struct tagMMusicInfo {
    QString PersistentID;
    QString TrackID;
    QString Name;
    QString TotalTime;   // milliseconds
    QString Artist;
    QString Album;
    QString Size;        // bytes
    QString Location;    // file path
    QString TrashPath;
    QString Genre;
    QString Year;
    QString Bitrate;     // kbit/s
    QString Purchased;

    tagMMusicInfo() = default;
    tagMMusicInfo(const tagMMusicInfo&) = default;
    tagMMusicInfo& operator=(const tagMMusicInfo&) = default;
    ~tagMMusicInfo() = default;
};

// Which record MMGetMusicInfo hands out.
enum tagInfoType {
    MM_INFO_CURRENT = 1,
    MM_INFO_LOADTIME = 2,   // the record as loaded
};

// Passed through to a download slot, never interpreted.
enum tagFixType {
    MM_FIX_NONE = 0,
};
