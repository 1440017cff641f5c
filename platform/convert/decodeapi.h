// The function table of the decoding module (libmelodrix_decode.so): FFmpeg decoding,
// Chromaprint fingerprints and the resampler of the recognition excerpt. The program loads the
// module on first use (decodemodule.h) instead of linking FFmpeg and Chromaprint, whose ~130
// shared objects and tens of thousands of relocations would otherwise be loaded before main.
//
// Only the loader and the module include this header. The module exports one symbol,
// MELODRIX_DECODE_ENTRY; called with MELODRIX_DECODE_API_VERSION it returns its table (static,
// never freed), and null for any other version. A change to the table's layout or meaning
// raises the version.
#pragma once

#include "convert.h"

#include <stdint.h>

#ifdef __cplusplus
extern "C" {
#endif

#define MELODRIX_DECODE_API_VERSION 1u
#define MELODRIX_DECODE_ENTRY "melodrix_decode_api"
#define MELODRIX_DECODE_MODULE "libmelodrix_decode.so"

struct ChromaprintContextPrivate;   // Chromaprint's own opaque context
struct MelodrixResampler;           // interleaved 16-bit in, mono 16-bit out

typedef struct MelodrixDecodeApi {
    uint32_t version;   // MELODRIX_DECODE_API_VERSION
    uint32_t size;      // sizeof(MelodrixDecodeApi) as the module was built

    // The decoder layer, as in convert.h.
    CONVERT_HANDLE (*createTask)(int type, int flags);
    int (*setOutput)(CONVERT_HANDLE task, int sampleRate, int channels);
    int (*decode)(CONVERT_HANDLE* task, const char* utf8Path, ConvertFormatProc onFormat,
                  ConvertDataProc onData, void* user);
    void (*destroyTask)(CONVERT_HANDLE* task);
    void (*setMaxDecodedSeconds)(double seconds);
    double (*maxDecodedSeconds)(void);

    // Chromaprint, with its own signatures and results.
    struct ChromaprintContextPrivate* (*chromaprintNew)(int algorithm);
    void (*chromaprintFree)(struct ChromaprintContextPrivate* ctx);
    int (*chromaprintSampleRate)(struct ChromaprintContextPrivate* ctx);
    int (*chromaprintChannels)(struct ChromaprintContextPrivate* ctx);
    int (*chromaprintStart)(struct ChromaprintContextPrivate* ctx, int sampleRate, int channels);
    int (*chromaprintFeed)(struct ChromaprintContextPrivate* ctx, const int16_t* data, int size);
    int (*chromaprintFinish)(struct ChromaprintContextPrivate* ctx);
    int (*chromaprintRawFingerprint)(struct ChromaprintContextPrivate* ctx, uint32_t** fingerprint,
                                     int* size);
    void (*chromaprintDealloc)(void* ptr);

    // Resampler: null on a bad argument or failure.
    struct MelodrixResampler* (*resamplerNew)(int inRate, int inChannels, int outRate);
    // Room (in output samples) that resample may need for inFrames more input frames; < 0 on error.
    int (*resamplerRoom)(struct MelodrixResampler* r, int inFrames);
    // Converts inFrames interleaved 16-bit frames into at most outCapacity mono 16-bit samples;
    // in null with 0 frames flushes the filter. Samples written, < 0 on error.
    int (*resample)(struct MelodrixResampler* r, void* out, int outCapacity, const void* in,
                    int inFrames);
    void (*resamplerFree)(struct MelodrixResampler* r);
} MelodrixDecodeApi;

typedef const MelodrixDecodeApi* (*MelodrixDecodeEntry)(uint32_t version);

#ifdef __cplusplus
}
#endif
