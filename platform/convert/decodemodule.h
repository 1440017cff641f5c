// The decoding module as its users see it. FFmpeg and Chromaprint live in a module of our own
// (libmelodrix_decode.so, beside the program's libraries) that is loaded on first use, so the
// program starts without them. The decoder layer's functions (convert.h) and the ones below
// forward to it; when the module cannot be loaded they fail as their libraries fail (null
// context, 0, CONVERT_ERR_UNAVAILABLE) and the reason is written once to standard error.
//
// The module is looked for beside the program's libraries (modules.h).
//
// Thread: any. The first call from any thread loads the module once (a function-local static's
// thread-safe initialisation); the table is read-only afterwards.
//
// Example:
//   ChromaprintContextPrivate* ctx = melodrix::decode::chromaprintNew(1);
//   if (!ctx) report(melodrix::decode::Error());
#pragma once

#include <cstdint>
#include <string>

struct ChromaprintContextPrivate;
struct MelodrixDecodeApi;
struct MelodrixResampler;

namespace melodrix::decode {

// Loads the module on the first call; true when its table is there.
bool Available();
// Why the module is not available (empty while it is).
std::string Error();

// What opening one module file gave: its table, or why not. Never cached (for tests and the
// first-use load alike); the library stays loaded once a table was returned.
struct OpenResult {
    const MelodrixDecodeApi* api = nullptr;
    std::string error;
};
OpenResult OpenModule(const std::string& path);
// The files the first-use load tries, in order (modules.h).
std::string ModuleCandidates();

// Chromaprint through the module (same arguments and results as chromaprint_*).
ChromaprintContextPrivate* chromaprintNew(int algorithm);
void chromaprintFree(ChromaprintContextPrivate* ctx);
int chromaprintSampleRate(ChromaprintContextPrivate* ctx);
int chromaprintChannels(ChromaprintContextPrivate* ctx);
int chromaprintStart(ChromaprintContextPrivate* ctx, int sampleRate, int channels);
int chromaprintFeed(ChromaprintContextPrivate* ctx, const int16_t* data, int size);
int chromaprintFinish(ChromaprintContextPrivate* ctx);
int chromaprintRawFingerprint(ChromaprintContextPrivate* ctx, uint32_t** fingerprint, int* size);
void chromaprintDealloc(void* ptr);

// Interleaved 16-bit frames at inRate to mono 16-bit samples at outRate (swresample).
MelodrixResampler* resamplerNew(int inRate, int inChannels, int outRate);
int resamplerRoom(MelodrixResampler* r, int inFrames);
int resample(MelodrixResampler* r, void* out, int outCapacity, const void* in, int inFrames);
void resamplerFree(MelodrixResampler* r);

} // namespace melodrix::decode
