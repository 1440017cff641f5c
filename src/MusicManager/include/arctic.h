// The engine's plain function interface. Every function takes the engine handle from
// MMCreateManager first; text is UTF-8. Results: 0 success, -1 a null or unknown handle, track or
// argument, a missing library controller or a failed operation, other negative values as noted;
// counts, masks and ids are returned directly. No exception crosses this boundary.
//
// Track handles are the engine's own track objects (from MMGetMusicListMusic or a progress
// record). MMApplyiTunesMusicInfo also takes, in a duplicate run over folders, a pointer to a
// tagMMusicInfo record that the caller owns: any handle that is not a live track object of the
// engine is read as such a record.
//
// Paths are copied out into caller buffers whose size the caller passes; a path that does not
// fit fails with -1 and leaves an empty string.
//
// Threads: callable from any thread; progress callbacks run on the engine's threads.
// MMSetExitState, MMDestroyMusicLibrary and MMDestroyManager block until those threads end.
//
// Example:
//
//     CMusicManage* mm = MMCreateManager(logDir, imageDir, trashDir);
//     MMLoadMusicLibrary(mm, nullptr, dbPath, MM_RUN_FILES);
//     MMLoadExMusicFiles(mm, count, paths);
//     tagCtlCmdParam load{MM_CMD_LOAD, onProgress, user};
//     MMLoadiTunesMusic(mm, &load);                 // records of kind 1, then 10000
//     tagCtlCmdParam analyse{MM_CMD_ANALYZE, onProgress, user};
//     MMAnalyzeMusicInfo(mm, &analyse, 0x400 | 0x800);
//     ...
//     MMDestroyManager(mm);
#pragma once

#include "enginetypes.h"

// The engine behind a handle; opaque to its users.
class CMusicManage;

#define MM_EXPORT __attribute__((visibility("default")))

// Accepted and not kept (the engine downloads nothing itself).
struct tagInitParam {
    void* pOwner;
    const char* pDownImgPath;
    int iReserved1;
    int iUseProxy;
    int iReserved2;
    const char* pProxyHost;
    int iProxyPort;
    const char* pProxyUser;
    const char* pProxyPassword;
};

struct tagProxySet {
    int iType;   // -1 no proxy, 0 use the proxy
    const char* pHost;
    int iPort;
    const char* pUser;
    const char* pPassword;
};

extern "C" {

MM_EXPORT CMusicManage* MMCreateManager(const char* logPath, const char* downImgPath,
                                const char* trashPath);
MM_EXPORT int MMInitManager(CMusicManage* mm, tagInitParam* param);
MM_EXPORT int MMSetProxy(CMusicManage* mm, tagProxySet* proxy);
MM_EXPORT void MMDestroyManager(CMusicManage* mm);

MM_EXPORT int MMLoadMusicLibrary(CMusicManage* mm, const char* xmlPath, const char* dbPath,
                                 tagMusicRunMode mode);
MM_EXPORT void MMDestroyMusicLibrary(CMusicManage* mm);
MM_EXPORT int MMLoadExMusicFiles(CMusicManage* mm, int count, const char** paths);

MM_EXPORT int MMGetMusicCountAMode(CMusicManage* mm, int* count, tagMusicRunMode* mode);
MM_EXPORT int MMGetMusicListMusic(CMusicManage* mm, int index, void** track, int* absence, int* state,
                                  long long* repeatId);
// type 2: the record as loaded (Name, Artist, Album, Year, Genre); any other: the current one.
// The record stays valid while the track exists.
MM_EXPORT int MMGetMusicInfo(CMusicManage* mm, void* track, const tagMMusicInfo** out,
                             tagInfoType type);
// The current picture path (extracting the artwork first when no file is there).
MM_EXPORT int MMGetMusicArtwork(CMusicManage* mm, void* track, char* buffer, int bufferSize);

// cmd: 1 load, 2 analysis, 3 download; state: 1 resume, 2 pause, 3 stop. Always 0 with a handle.
MM_EXPORT int MMControlCommand(CMusicManage* mm, tagCtlCmd cmd, tagCtlState state);
MM_EXPORT int MMLoadiTunesMusic(CMusicManage* mm, const tagCtlCmdParam* param);
MM_EXPORT int MMAnalyzeMusicInfo(CMusicManage* mm, const tagCtlCmdParam* param, int options);
// Inert: queues nothing that runs. 0, -1 no free slot or exiting, -21 null.
MM_EXPORT int MMDownloadMusicInfo(CMusicManage* mm, void* track, const char* name, int value,
                                  const tagCtlCmdParam* param, tagFixType fixType);
MM_EXPORT int MMGetGNInfoState(CMusicManage* mm, void* track);       // -21 null
MM_EXPORT int MMGetGNArtworkState(CMusicManage* mm, void* track);    // 2: a picture was chosen

// values: one text per bit of flags in the order Name 0x1000000, Artist 0x400, Album 0x800,
// Year 0x4000000, Genre 0x2000000, then a picture path for 0x8000000.
MM_EXPORT int MMSetUserMusicInfo(CMusicManage* mm, void* track, int flags, const char** values);
MM_EXPORT int MMGetDowndArtworkCount(CMusicManage* mm, void* track);
MM_EXPORT int MMGetDowndArtworkForItem(CMusicManage* mm, void* track, int i, char* buffer,
                                       int bufferSize);
MM_EXPORT int MMSetDowndArtworkForItem(CMusicManage* mm, void* track, int i);
// Artwork bytes owned by the caller until MMReleaseiTunesArtwork.
MM_EXPORT int MMGetiTunesArtwork(CMusicManage* mm, void* track, void** data, int* length);
MM_EXPORT int MMReleaseiTunesArtwork(CMusicManage* mm, void** data);

// flags 0x4000 or 0x10000: into the trash; 0x40000: restore (-2 when a file now sits at the
// location: the trash copy stays; -3 when the recorded trash path lies outside the trash
// folder: nothing moves); otherwise write the fields of flags.
MM_EXPORT int MMApplyiTunesMusicInfo(CMusicManage* mm, void* track, int flags, int replace);
// Removes the tracks of an apply whose files are missing (flag 0x10000 of each): a track whose
// file is there again is kept; the player-library tracks of one call leave the player in one
// command, which rewrites its library document once. results[i]: 0 removed, 1 kept (the file
// is back), -1 failed. Returns how many failed, -1 for bad arguments. An apply hands in at most
// MM_REMOVAL_BATCH tracks a call: the document is rewritten once per call.
#define MM_REMOVAL_BATCH 16384
MM_EXPORT int MMRemoveMissingTracks(CMusicManage* mm, void* const* tracks, int count, int* results);
// 1 written, 0 not eligible, -1 nothing to write / bad index / no controller, else the write error.
MM_EXPORT int MMApplyMusicInfo(CMusicManage* mm, int index, int replace);
// An apply batch on the calling thread: MMApplyMusicInfo's file writes are staged until
// MMCommitApplyBatch makes them durable together and puts them in place (then the tracks' problem
// bits change). The commit returns how many tracks failed there that MMApplyMusicInfo had not
// already reported, or -1.
MM_EXPORT int MMOpenApplyBatch(CMusicManage* mm);
MM_EXPORT int MMCommitApplyBatch(CMusicManage* mm);
// Hands the batch over to be committed while MMApplyMusicInfo stages the next one; returns, as
// MMCommitApplyBatch does, the failures of the batch handed over before (or -1). A later
// MMCommitApplyBatch waits for the batch handed over.
MM_EXPORT int MMHandOverApplyBatch(CMusicManage* mm);
MM_EXPORT int MMSetExitState(CMusicManage* mm, int s);
// stop non-zero: a library document being read now (or later) stops at once and its load fails;
// 0 lets reads run again. Any thread; does not wait.
MM_EXPORT void MMStopLibraryRead(int stop);
MM_EXPORT long long MMGetMusicRepeatID(CMusicManage* mm, void* track);
MM_EXPORT int MMGetMusicState(CMusicManage* mm, void* track);
MM_EXPORT int MMSetMusicState(CMusicManage* mm, void* track, int state);
MM_EXPORT int MMChangeAllMusicState(CMusicManage* mm, int bits, int on);
// commit != 0 commits, 0 begins a transaction on the working database.
MM_EXPORT int MMDBTransaction(CMusicManage* mm, int commit);

} // extern "C"

// Result of a restore onto a location where a file now exists.
constexpr int MM_RESTORE_LOCATION_TAKEN = -2;
