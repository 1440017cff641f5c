// libtwinseek: the duplicate finder. Lists music files, scans them on one worker thread (tags or
// acoustic fingerprints), groups duplicates best track first and hands the groups out.
//
// Typical use (the callback runs on the finder's worker thread):
//
//     AddToDedupeLists("/home/me/Music/Album", 0);          // a folder: its audio files
//     StartDedupeThread(onProgress, self, 0x20000, 60, 75);  // fingerprint mode, 75 % match
//     ... end call (step = listed files + 1) arrives ...
//     for (int g = 0; g < GetGroupIdCounts(); ++g) {
//         tagInMusicDedupInfo* rec = nullptr; int size = 0;
//         GetGroupRef(g, &rec, &size, 0);                     // size of group g
//         for (int k = 0; k < size; ++k) GetGroupRef(g, &rec, &size, k);
//     }
//     DedupeDealloc();                                        // records invalid from here on
//
// Results: 0 success; -1 no engine yet, a scan holds the run lock, or a bad argument; -2 the
// file is already listed; -3 the file is not accessible.
#pragma once

#include <stdint.h>

#if defined(TWINSEEK_BUILDING)
#define TWINSEEK_EXPORT __attribute__((visibility("default")))
#else
#define TWINSEEK_EXPORT
#endif

#ifdef __cplusplus
extern "C" {
#endif

// One file of a result group. The texts point into the finder's own records and stay valid until
// DedupeDealloc. AddToDedupeListsByInfo takes the same layout as input (texts then the caller's;
// a null text counts as empty, a null path is refused).
typedef struct tagInMusicDedupInfo {
    const char* pTitle;
    const char* pArtist;
    const char* pAlbum;
    const char* pGenre;
    int32_t iSize;     // bytes
    int32_t iDuration; // milliseconds
    const char* pFilePath;
    int32_t iExtra;    // handed through from AddToDedupeListsByInfo
    float fSimilarity; // 1.0 for the first member; else its fingerprint score, 0.0 by tags
    int32_t iBitrate;
    int32_t iId; // the caller's id from AddToDedupeLists (0 for files from a folder)
} tagInMusicDedupInfo;

// Progress: start (value -> number of listed files, step -1, path ""), one call per file (value
// -> the file's id, step 1..n, its path) and the end (value -> 0, step n + 1, path ""). Runs on
// the worker thread; value and path are valid only during the call; the result is ignored. The
// start and per-file calls run while the scan holds the run lock, so on the worker thread (in
// every callback, the end call included) GetLoadCounts, GetGroupIdCounts, GetGroupRef,
// DedupeDealloc and StartDedupeThread return -1 instead of waiting for the scan that calls them.
typedef int (*DedupeProgressCallback)(const void* value, int step, const char* path, void* user);

// criteria: 0x20000 fingerprint mode; else a tag key of title 0x1000000, artist 0x400,
// album 0x800, size 0x10000000, duration 0x20000000. percent 1..100 is the fingerprint match
// threshold (else 80). With a callback it returns at once; without, after the scan. -1 when a
// scan runs, its results were not released yet, or the thread cannot be made.
TWINSEEK_EXPORT int StartDedupeThread(DedupeProgressCallback cb, void* user, int criteria,
                                      int seconds, int percent);
TWINSEEK_EXPORT int PauseDedupeThread(void);
TWINSEEK_EXPORT int ContinueDedupeThread(void);
TWINSEEK_EXPORT int QuitDedupeThread(void);
// A file (with the caller's id) or every supported audio file inside a folder and its
// sub-folders (id 0; hidden entries and symlinked folders skipped). A relative path is taken
// against the working folder; paths are listed absolute.
TWINSEEK_EXPORT int AddToDedupeLists(const char* path, int id);
// The same, calling cb as the walk enters each folder: value -> the number of files found so
// far, step 0, path the folder; a non-zero result stops the walk (what was found is listed).
// cb runs on the caller's thread, during the call.
TWINSEEK_EXPORT int AddToDedupeListsProgress(const char* path, int id, DedupeProgressCallback cb,
                                             void* user);
TWINSEEK_EXPORT int AddToDedupeListsByInfo(const tagInMusicDedupInfo* info);
// These three stop a running scan and wait for it.
TWINSEEK_EXPORT int GetLoadCounts(void);
TWINSEEK_EXPORT int GetGroupIdCounts(void);
// count <- size of group; rec <- its item-th record when item is in range. Null out-pointers: -1.
TWINSEEK_EXPORT int GetGroupRef(int group, tagInMusicDedupInfo** rec, int* count, int item);
// 1 when the group's item-th file is damaged (it failed to decode, or decodes more than 2 s or
// 5 % shorter than its header says), 0 when whole; -1 for no such item. Damaged files stand
// after every whole file of their group.
TWINSEEK_EXPORT int GetGroupItemDamaged(int group, int item);
// Frees results and lists; a running scan is stopped and waited for first.
TWINSEEK_EXPORT int DedupeDealloc(void);

#ifdef __cplusplus
}

// The record crosses the library boundary: its layout is fixed (LP64).
#include <cstddef>
static_assert(sizeof(void*) == 8, "libtwinseek's record layout is defined for 64-bit targets");
static_assert(offsetof(tagInMusicDedupInfo, pTitle) == 0);
static_assert(offsetof(tagInMusicDedupInfo, pArtist) == 8);
static_assert(offsetof(tagInMusicDedupInfo, pAlbum) == 16);
static_assert(offsetof(tagInMusicDedupInfo, pGenre) == 24);
static_assert(offsetof(tagInMusicDedupInfo, iSize) == 32);
static_assert(offsetof(tagInMusicDedupInfo, iDuration) == 36);
static_assert(offsetof(tagInMusicDedupInfo, pFilePath) == 40);
static_assert(offsetof(tagInMusicDedupInfo, iExtra) == 48);
static_assert(offsetof(tagInMusicDedupInfo, fSimilarity) == 52);
static_assert(offsetof(tagInMusicDedupInfo, iBitrate) == 56);
static_assert(offsetof(tagInMusicDedupInfo, iId) == 60);
static_assert(sizeof(tagInMusicDedupInfo) == 64);
static_assert(sizeof(float) == 4);
#endif
