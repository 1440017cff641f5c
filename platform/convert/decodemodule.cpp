// Entry of the decoding module: fills the function table from the decoder layer (convert.cpp,
// built into this module only), Chromaprint and swresample. Everything here has hidden
// visibility except the entry, so the module's own decoder functions never meet the loader's
// forwarding functions of the same names in the program.
#include "decodeapi.h"

#include "ConvertLimits.h"

#include <chromaprint.h>

extern "C" {
#include <libavutil/channel_layout.h>
#include <libavutil/samplefmt.h>
#include <libswresample/swresample.h>
}

#include <new>

// Publishes one constant table of functions to a caller that asks for the matching version.
// Decoder and Chromaprint entries point straight at their functions, while the resampler entries
// use the small wrappers here around a SwrContext. A resampler keeps filter state between calls,
// so it serves one stream: create it, ask for room, convert block by block, flush with null input,
// then free it.
struct MelodrixResampler {
    SwrContext* swr = nullptr;
};

namespace {

MelodrixResampler* resamplerNew(int inRate, int inChannels, int outRate)
{
    if (inRate <= 0 || inChannels <= 0 || inChannels > 64 || outRate <= 0)
        return nullptr;
    AVChannelLayout inLayout;
    av_channel_layout_default(&inLayout, inChannels);
    AVChannelLayout outLayout = AV_CHANNEL_LAYOUT_MONO;
    SwrContext* swr = nullptr;
    const int rc = swr_alloc_set_opts2(&swr, &outLayout, AV_SAMPLE_FMT_S16, outRate, &inLayout,
                                       AV_SAMPLE_FMT_S16, inRate, 0, nullptr);
    av_channel_layout_uninit(&inLayout);
    // swr_free accepts a context that was never allocated, so one branch covers all three
    // failures.
    if (rc < 0 || !swr || swr_init(swr) < 0) {
        swr_free(&swr);
        return nullptr;
    }
    auto* r = new (std::nothrow) MelodrixResampler;
    if (!r) {
        swr_free(&swr);
        return nullptr;
    }
    r->swr = swr;
    return r;
}

int resamplerRoom(MelodrixResampler* r, int inFrames)
{
    return r && inFrames >= 0 ? swr_get_out_samples(r->swr, inFrames) : -1;
}

int resample(MelodrixResampler* r, void* out, int outCapacity, const void* in, int inFrames)
{
    // Null input is accepted only with 0 frames, which is the request to flush.
    if (!r || !out || outCapacity < 0 || inFrames < 0 || (!in && inFrames != 0))
        return -1;
    auto* dst = static_cast<uint8_t*>(out);
    const auto* src = static_cast<const uint8_t*>(in);
    // Interleaved audio is a single plane, so the address of one pointer serves as the plane
    // array.
    return swr_convert(r->swr, &dst, outCapacity, src ? &src : nullptr, inFrames);
}

void resamplerFree(MelodrixResampler* r)
{
    if (!r)
        return;
    swr_free(&r->swr);
    delete r;
}

// Filled by position, so the order must follow the struct. Two swapped entries of the same type,
// such as the sample rate and channel getters, would still compile.
const MelodrixDecodeApi kApi = {
    MELODRIX_DECODE_API_VERSION,
    sizeof(MelodrixDecodeApi),
    &CreateConverTask,
    &SetConvertOutput,
    &DecoderAudio,
    &DestroyConvertTask,
    &melodrix::convert::setMaxDecodedSeconds,
    &melodrix::convert::maxDecodedSeconds,
    &chromaprint_new,
    &chromaprint_free,
    &chromaprint_get_sample_rate,
    &chromaprint_get_num_channels,
    &chromaprint_start,
    &chromaprint_feed,
    &chromaprint_finish,
    &chromaprint_get_raw_fingerprint,
    &chromaprint_dealloc,
    &resamplerNew,
    &resamplerRoom,
    &resample,
    &resamplerFree,
};

} // namespace

extern "C" __attribute__((visibility("default"))) const MelodrixDecodeApi*
melodrix_decode_api(uint32_t version)
{
    return version == MELODRIX_DECODE_API_VERSION ? &kApi : nullptr;
}
