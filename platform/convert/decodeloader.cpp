// Loads the decoding module once and forwards the decoder layer, Chromaprint and the resampler
// to its table (see decodemodule.h).
#include "decodemodule.h"

#include "ConvertLimits.h"
#include "convert.h"
#include "decodeapi.h"
#include "modules.h"

#include <cstdio>
#include <vector>

namespace melodrix::decode {

namespace {

std::string g_error;   // set once, while api() initialises its table; read-only afterwards

std::vector<std::string> candidates()
{
    return modules::ModuleFiles(MELODRIX_DECODE_MODULE);
}

const MelodrixDecodeApi* load()
{
    std::string reasons;
    for (const std::string& path : candidates()) {
        OpenResult r = OpenModule(path);
        if (r.api)
            return r.api;
        reasons += (reasons.empty() ? "" : "; ") + r.error;
    }
    g_error = "cannot load the audio decoding module (" + reasons + ")";
    std::fprintf(stderr, "melodrix: audio decoding is unavailable: %s\n", g_error.c_str());
    return nullptr;
}

// Loaded once, thread-safely, by the initialisation of a function-local static (std::call_once
// would leave a symbol of its own exported from libtwinseek).
const MelodrixDecodeApi* api()
{
    static const MelodrixDecodeApi* const table = load();
    return table;
}

} // namespace

OpenResult OpenModule(const std::string& path)
{
    OpenResult r;
    auto entry = reinterpret_cast<MelodrixDecodeEntry>(
        modules::OpenEntry(path, MELODRIX_DECODE_ENTRY, &r.error));
    if (!entry)
        return r;
    const MelodrixDecodeApi* table = entry(MELODRIX_DECODE_API_VERSION);
    if (!table || table->version != MELODRIX_DECODE_API_VERSION
        || table->size < sizeof(MelodrixDecodeApi)) {
        // Left loaded: closing a module whose entry already ran gains nothing.
        r.error = path + ": not version " + std::to_string(MELODRIX_DECODE_API_VERSION)
            + " of the decoding module";
        return r;
    }
    r.api = table;   // the module stays loaded for the rest of the process
    return r;
}

std::string ModuleCandidates()
{
    std::string out;
    for (const std::string& path : candidates())
        out += (out.empty() ? "" : "\n") + path;
    return out;
}

bool Available()
{
    return api() != nullptr;
}

std::string Error()
{
    api();
    return g_error;
}

// A context, resampler or task exists only when the module was loaded, so each call after the
// first finds the table; the null checks keep a stray null argument from reaching the module.
ChromaprintContextPrivate* chromaprintNew(int algorithm)
{
    const MelodrixDecodeApi* a = api();
    return a ? a->chromaprintNew(algorithm) : nullptr;
}

void chromaprintFree(ChromaprintContextPrivate* ctx)
{
    if (const MelodrixDecodeApi* a = api(); a && ctx)
        a->chromaprintFree(ctx);
}

int chromaprintSampleRate(ChromaprintContextPrivate* ctx)
{
    const MelodrixDecodeApi* a = api();
    return a && ctx ? a->chromaprintSampleRate(ctx) : 0;
}

int chromaprintChannels(ChromaprintContextPrivate* ctx)
{
    const MelodrixDecodeApi* a = api();
    return a && ctx ? a->chromaprintChannels(ctx) : 0;
}

int chromaprintStart(ChromaprintContextPrivate* ctx, int sampleRate, int channels)
{
    const MelodrixDecodeApi* a = api();
    return a && ctx ? a->chromaprintStart(ctx, sampleRate, channels) : 0;
}

int chromaprintFeed(ChromaprintContextPrivate* ctx, const int16_t* data, int size)
{
    const MelodrixDecodeApi* a = api();
    return a && ctx ? a->chromaprintFeed(ctx, data, size) : 0;
}

int chromaprintFinish(ChromaprintContextPrivate* ctx)
{
    const MelodrixDecodeApi* a = api();
    return a && ctx ? a->chromaprintFinish(ctx) : 0;
}

int chromaprintRawFingerprint(ChromaprintContextPrivate* ctx, uint32_t** fingerprint, int* size)
{
    const MelodrixDecodeApi* a = api();
    return a && ctx ? a->chromaprintRawFingerprint(ctx, fingerprint, size) : 0;
}

void chromaprintDealloc(void* ptr)
{
    if (const MelodrixDecodeApi* a = api(); a && ptr)
        a->chromaprintDealloc(ptr);
}

MelodrixResampler* resamplerNew(int inRate, int inChannels, int outRate)
{
    const MelodrixDecodeApi* a = api();
    return a ? a->resamplerNew(inRate, inChannels, outRate) : nullptr;
}

int resamplerRoom(MelodrixResampler* r, int inFrames)
{
    const MelodrixDecodeApi* a = api();
    return a && r ? a->resamplerRoom(r, inFrames) : -1;
}

int resample(MelodrixResampler* r, void* out, int outCapacity, const void* in, int inFrames)
{
    const MelodrixDecodeApi* a = api();
    return a && r ? a->resample(r, out, outCapacity, in, inFrames) : -1;
}

void resamplerFree(MelodrixResampler* r)
{
    if (const MelodrixDecodeApi* a = api(); a && r)
        a->resamplerFree(r);
}

} // namespace melodrix::decode

namespace melodrix::convert {

void setMaxDecodedSeconds(double seconds)
{
    if (const MelodrixDecodeApi* a = melodrix::decode::api())
        a->setMaxDecodedSeconds(seconds);
}

double maxDecodedSeconds()
{
    const MelodrixDecodeApi* a = melodrix::decode::api();
    return a ? a->maxDecodedSeconds() : kDefaultMaxDecodedSeconds;
}

} // namespace melodrix::convert

extern "C" CONVERT_HANDLE CreateConverTask(int type, int flags)
{
    const MelodrixDecodeApi* a = melodrix::decode::api();
    return a ? a->createTask(type, flags) : nullptr;
}

extern "C" int SetConvertOutput(CONVERT_HANDLE task, int sampleRate, int channels)
{
    const MelodrixDecodeApi* a = melodrix::decode::api();
    return a ? a->setOutput(task, sampleRate, channels) : CONVERT_ERR_ARGUMENT;
}

extern "C" int DecoderAudio(CONVERT_HANDLE* task, const char* utf8Path, ConvertFormatProc onFormat,
                            ConvertDataProc onData, void* user)
{
    const MelodrixDecodeApi* a = melodrix::decode::api();
    return a ? a->decode(task, utf8Path, onFormat, onData, user) : CONVERT_ERR_UNAVAILABLE;
}

extern "C" void DestroyConvertTask(CONVERT_HANDLE* task)
{
    if (const MelodrixDecodeApi* a = melodrix::decode::api())
        a->destroyTask(task);
}
