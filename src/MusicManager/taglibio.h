// Tags and artwork in music files, through TagLib.
//
// Plain functions without state: each call opens the file with its own TagLib::FileRef (audio
// properties at average accuracy) and closes it before it returns. The tag used is chosen by
// the file's extension (MP3: ID3v2, else ID3v1, else APE; WMA/ASF: ASF; FLAC, TTA: ID3v2 when
// present; AIF/AIFF, WAV: ID3v2; M4A: MP4). 8-bit tag text is re-decoded from the system's code
// page (CFStringGetSystemEncoding) through iconv; in a UTF-8 locale it is taken as TagLib reads it.
//
// A save never lets TagLib write into the user's file: the file is read once, the change is saved
// and read back in memory, checked (size bound, reads back what was written), written whole into a
// new file beside the original (same folder, same permissions) and renamed over it. In a batch
// with a journal folder set, a change that keeps the file's size writes just its changed bytes
// into the file instead, journalled first (see tagjournal.h); so does the whole new content of a
// file with other hard links whose size changes, so that all its names keep one file (one larger
// than the in-memory limit is refused rather than split). A new file goes over its original only
// while the original is still the file that was read (device, inode, size, modification time);
// the new files are noted in the program's record (OwnFiles.h). Files larger than the in-memory
// limit are saved into a copy on disk that is checked the same way. An M4A whose chunk-offset
// tables do not fit their atoms is refused before TagLib sees it (TagLib's save would grow such a
// file without end). A save that fails or is refused (-5) leaves the original byte for byte
// unchanged.
//
// A batch of saves (OpenTagSaveBatch .. CommitTagSaves) makes the new files durable together, one
// disk commit for the batch instead of one per file; see below.
//
// Thread: any; each call owns its file, its converter and its buffers. A batch belongs to the
// thread that opened it and stages only that thread's saves.
// Results are the codes listed per function; nothing is logged here, the caller logs.
#pragma once

#include "musicobj.h"

#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

// Picture kind handed to SetMusicArtwork_tag. The bytes' own signature (JPEG, PNG, BMP, GIF)
// takes precedence over the kind given; the kind is used only for bytes without one.
enum CPICTURE_TYPE {
    CPICTURE_JPEG = 0,
    CPICTURE_PNG = 1,
    CPICTURE_BMP = 2,
    CPICTURE_GIF = 3,
};

// Fills Size, Location, TotalTime, Bitrate, Name, Artist, Album, Genre and Year.
// 1 the tag holds a picture, 0 not; -1 path or record missing, -2 no such file, -3 TagLib
// cannot open it, -4 no usable tag. Location is set before the file is opened, Size whenever
// the file exists.
int GetMusicInfo_tag(const char* path, tagMMusicInfo* info);

// Writes the fields named by flags (MM_ATTR_NAME, _ARTIST, _ALBUM, _GENRE, _YEAR) into the file
// at info->Location. Empty values are never written; genre and year only where the tag has none.
// 0 done (also when flags name no field: the file is not opened); -1 record missing, -2 no file,
// -3 cannot open, -4 no usable tag, -5 the file could not be saved or was refused as damaged.
int SetMusicInfo_tag(const tagMMusicInfo* info, int flags);

// A malloc'ed copy of the first embedded picture; free it with free.
// 0 copied, 1 no picture, -1 no such file, -2 data or length missing, -3 cannot open,
// -4 no usable tag, -6 out of memory (*length set, *data null).
int GetMusicArtwork_tag(const char* path, void** data, int* length);

// 1 the chosen tag holds a picture, 0 not; -1 no such file, -2 cannot open, -3 no usable tag.
int HasMusicArtwork_tag(const char* path);

// Stores the picture unless the tag already holds one (then the file is left alone).
// 0 written or left alone; -1 data missing or length not positive, -2 no such file, -3 cannot
// open, -4 no usable tag, -5 the file could not be saved, -7 ID3v2 and a picture that is neither
// JPEG nor PNG, -9 MP4 and a kind outside JPEG, PNG, BMP, GIF.
int SetMusicArtwork_tag(const char* path, void* data, int length, CPICTURE_TYPE kind);

// Opens a batch on the calling thread (nothing when one is open). Until CommitTagSaves, the
// thread's saves are checked and written into their new files as usual (or kept as in-place
// edits) and return 0, but nothing goes over an original: reads still see the originals, and a
// later save of the same file in the batch edits the staged file.
void OpenTagSaveBatch();
bool TagSaveBatchOpen();
// Closes the calling thread's batch (after the batch it handed over, if any): writes every staged
// file out, journals and writes the in-place edits (each only into a file unchanged since it was
// read), flushes each file system they are on once, renames each new file over its original (only
// over one still as it was read) and flushes again. Returns the paths (as the saves named them) whose change did not land: the
// original is as it was, or (a file system that could not be flushed) the change is in place but
// may not survive a crash. A thread that ends with its batch open loses the staged changes; the
// originals stay.
std::vector<std::string> CommitTagSaves();
// Hands the calling thread's batch to a helper thread that commits it as CommitTagSaves does,
// and opens a new batch at once, so that the thread stages the next files while the disk works.
// At most one batch is in a helper's hands per thread: the hand-over first waits for the one
// before and returns its paths whose change did not land. A later save of a file in the handed
// batch, CommitTagSaves and the thread's end wait for it as well. Nothing when no batch is open.
std::vector<std::string> HandOverTagSaves();

// Files up to this size (bytes) are edited in memory; larger ones through a copy on disk. For
// tests; the default is 128 MiB. Returns the previous limit.
long long SetTagSaveInMemoryLimit(long long bytes);
// Lets batched saves that keep a file's size write just the changed bytes into the file itself,
// made crash safe by a journal in folder (in the program's own folder, never emptied by it); first
// completes the writes of any journal a crash left there, then removes the new files of saves a
// kill cut short, which the program's record there names (see OwnFiles.h), and keeps the record
// of the next ones there. Empty: every save writes a new file (the default) and none is noted.
// Returns the number of files a left journal completed.
int SetTagSaveJournalFolder(const std::string& folder);

// Re-decodes the NUL-terminated 8-bit text in from the code page of systemEncoding into UTF-8
// (at most outSize bytes; a terminating NUL follows only when there is room for it). -1 encoding
// not in the code-page table; else the number of bytes written, or a negative value when the
// conversion failed.
int ConvertToUTF8(int systemEncoding, char* in, char* out, int outSize);

// The code-page table: system-encoding numbers and their iconv names, row for row.
extern const uint32_t g_aCodePageNumTable[];
extern const char* const g_aIconvEncodingPages[];
extern const size_t g_nCodePageCount;
