// Audio fingerprint comparison of the duplicate detection: each file is decoded through the
// decoder layer (convert.h) into Chromaprint (algorithm 1), its raw fingerprint is kept in a
// cache file so a track is decoded once per run, and two fingerprints are compared by block
// alignment (SimilarCompare).
//
// Cache file "<folder>/<persistent ID>fingerprint.bin": two 32-bit values (sample rate and the
// third format value of the decoder), then the raw fingerprint values, little-endian; the count
// follows from the size. Only the first 200 values are read back.
// Beside it, "<cache file>.source" says which audio file the values belong to (path, size,
// modification time) and the length and checksum of the cache file; without a matching one the
// cache file is not trusted and the fingerprint is computed again. Both are replaced atomically
// (temporary file, then rename). A cache name whose persistent ID is not hexadecimal is never
// read or written.
//
// Thread: any; no shared state. The functions block while a file is decoded.
//
// Example:
//   int r = DuplicateCalculate("/m/a.mp3", "/img/1Afingerprint.bin",
//                              "/m/b.flac", "/img/2Bfingerprint.bin", 0x20000 | 0x20);
//   // 1 similar, 0 not, negative: see DuplicateCalculate below.
#pragma once

#include "convert.h"
#include "decodedlength.h"

#include <cstdint>

struct ChromaprintContextPrivate;

// The fingerprinting context of one file. Starts all zero apart from iIndex.
struct tagChromaInfo {
    ChromaprintContextPrivate* pCtx;  // Chromaprint context (algorithm 1)
    CONVERT_HANDLE handle;            // decode task, null when the values came from the cache
    int iSampleRate;                  // the decoder's format callback: sample rate,
    int iChannels;                    //   channel count
    int iFormat;                      //   and third value (bits per sample)
    int32_t* pData;                   // raw fingerprint values (malloc'd), iCount of them
    int iCount;
    int iIndex;                       // 1 the track being analysed, 2 the earlier track
};

// Number of fingerprint values read back from a cache file at most.
constexpr int kFingerprintCacheReadValues = 200;

// Decoder format callback; user is the file's tagChromaInfo. Stores the three values and starts
// the fingerprint. 0 success, 1 the fingerprint cannot be started, -1 no user pointer.
int GetAudioInfoProc(void* user, int sampleRate, int channels, int format);

// Decoder data callback: feeds bytes / 2 interleaved 16-bit samples. 0 success, 1 the samples
// are refused (no fingerprint started, bad buffer), -1 no user pointer.
int GetDecoderDataProc(void* user, const void* data, int bytes);

// Compares the first n values of two raw fingerprints. The tolerance level L of the option mask
// (1 with 0x10; else 3 when 0x40 is set and 0x20 clear; else 2) allows at most 6 * L differing
// bits per pair of values and a rate of differing bits of at most 0.08 * L.
// 1 similar, 0 not similar, -1 a null fingerprint, -2 n below 100.
int SimilarCompare(const int32_t* a, const int32_t* b, int n, int options);

// Compares the audio of two files (UTF-8 paths, each with its cache file path).
// 1 similar, 0 not similar; negative:
//   -1 a null path
//   -7 the current file gave no fingerprint (decode failed or no audio)
//   -9 no memory, Chromaprint context or decode task for the current file
//   -11 / -13 the same for the earlier file
//   -20 the current fingerprint is the shorter one and has fewer than 100 values
//   -21 the earlier fingerprint is the shorter one and has fewer than 100 values
//   -22 SimilarCompare failed otherwise
int DuplicateCalculate(const char* currentFile, const char* currentCache,
                       const char* earlierFile, const char* earlierCache, int options);

namespace melodrix::fingerprint {

// How a fingerprint was obtained (for tests and diagnostics).
enum class Source { Computed, Cache };

// Fills info (pData, iCount, the format values) for one file, from its cache file when that is
// trusted, else by decoding (and then writing the cache file; a write failure is logged and
// ignored). cache may be null: no cache is used. Returns 0, or the failure code of the file's
// role: decodeFailure (-7 / -11) or memoryFailure (-9 / -13). The caller frees with Release.
// decodedMs gets the length of audio the decode fed (kept with the cache file), -1 not known.
int Obtain(tagChromaInfo* info, const char* file, const char* cache, int decodeFailure,
           int memoryFailure, Source* source = nullptr, long long* decodedMs = nullptr);

// Decodes file only to count its audio (at a low rate: nothing is kept). With no decoder at all
// the length is not known, and the file is not called undecodable.
DecodedLength MeasureDecodedLength(const char* file);

// Frees the values, destroys the decode task and the Chromaprint context; keeps iIndex.
void Release(tagChromaInfo* info);

// Whether a cache path names a file "<hex persistent ID>fingerprint.bin" (1 to 16 hex digits).
bool IsCacheNameValid(const char* cache);

} // namespace melodrix::fingerprint
