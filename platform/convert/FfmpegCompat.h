// Every FFmpeg version difference the decoder layer meets, in one place. Debian 12 ships FFmpeg
// 5.1 (libavutil 57.28), the first release with AVChannelLayout; older releases only know the
// channel count and a 64-bit mask, newer ones have dropped those.
#pragma once

extern "C" {
#include <libavcodec/avcodec.h>
#include <libavformat/avformat.h>
#include <libavutil/channel_layout.h>
#include <libavutil/opt.h>
#include <libswresample/swresample.h>
}

#define MELODRIX_FF_CH_LAYOUT (LIBAVUTIL_VERSION_INT >= AV_VERSION_INT(57, 28, 100))

namespace melodrix::convert::ff {

inline int frameChannels(const AVFrame* f)
{
#if MELODRIX_FF_CH_LAYOUT
    return f->ch_layout.nb_channels;
#else
    return f->channels;
#endif
}

// The frame's layout as a comparable key (order and count); unspecified layouts compare by count.
inline bool sameLayout(const AVFrame* a, const AVFrame* b)
{
#if MELODRIX_FF_CH_LAYOUT
    return av_channel_layout_compare(&a->ch_layout, &b->ch_layout) == 0;
#else
    return a->channels == b->channels && a->channel_layout == b->channel_layout;
#endif
}

// A data-less frame holding the format, rate and layout of f; null when out of memory.
inline AVFrame* copyParameters(const AVFrame* f)
{
    AVFrame* p = av_frame_alloc();
    if (!p)
        return nullptr;
    p->format = f->format;
    p->sample_rate = f->sample_rate;
#if MELODRIX_FF_CH_LAYOUT
    if (av_channel_layout_copy(&p->ch_layout, &f->ch_layout) < 0)
        av_frame_free(&p);
#else
    p->channels = f->channels;
    p->channel_layout = f->channel_layout;
#endif
    return p;
}

// Gives f the default layout of `channels` channels (mono, stereo, ...).
inline void setDefaultLayout(AVFrame* f, int channels)
{
#if MELODRIX_FF_CH_LAYOUT
    av_channel_layout_uninit(&f->ch_layout);
    av_channel_layout_default(&f->ch_layout, channels);
#else
    f->channels = channels;
    f->channel_layout = static_cast<uint64_t>(av_get_default_channel_layout(channels));
#endif
}

// A converter from the frame's format to interleaved S16 with outRate and the layout of outRef.
// shortFilter: a down-sampling for analysis (16 taps, linear interpolation, cut-off at 0.8 of
// the new Nyquist rate, as Chromaprint resamples), several times cheaper than the default.
inline SwrContext* makeResampler(const AVFrame* in, const AVFrame* outRef, int outRate,
                                 bool shortFilter)
{
    SwrContext* swr = nullptr;
#if MELODRIX_FF_CH_LAYOUT
    AVChannelLayout inLayout{}, outLayout{};
    if (in->ch_layout.order == AV_CHANNEL_ORDER_UNSPEC)
        av_channel_layout_default(&inLayout, in->ch_layout.nb_channels);
    else if (av_channel_layout_copy(&inLayout, &in->ch_layout) < 0)
        return nullptr;
    if (outRef->ch_layout.order == AV_CHANNEL_ORDER_UNSPEC)
        av_channel_layout_default(&outLayout, outRef->ch_layout.nb_channels);
    else if (av_channel_layout_copy(&outLayout, &outRef->ch_layout) < 0) {
        av_channel_layout_uninit(&inLayout);
        return nullptr;
    }
    const int rc =
        swr_alloc_set_opts2(&swr, &outLayout, AV_SAMPLE_FMT_S16, outRate, &inLayout,
                            static_cast<AVSampleFormat>(in->format), in->sample_rate, 0, nullptr);
    av_channel_layout_uninit(&inLayout);
    av_channel_layout_uninit(&outLayout);
    if (rc < 0) {
        swr_free(&swr);
        return nullptr;
    }
#else
    const int64_t inLayout = in->channel_layout ? static_cast<int64_t>(in->channel_layout)
                                                : av_get_default_channel_layout(in->channels);
    const int64_t outLayout = outRef->channel_layout
                                  ? static_cast<int64_t>(outRef->channel_layout)
                                  : av_get_default_channel_layout(outRef->channels);
    swr = swr_alloc_set_opts(nullptr, outLayout, AV_SAMPLE_FMT_S16, outRate, inLayout,
                             static_cast<AVSampleFormat>(in->format), in->sample_rate, 0, nullptr);
    if (!swr)
        return nullptr;
#endif
    if (shortFilter) {
        av_opt_set_int(swr, "filter_size", 16, 0);
        av_opt_set_int(swr, "phase_shift", 8, 0);
        av_opt_set_int(swr, "linear_interp", 1, 0);
        av_opt_set_double(swr, "cutoff", 0.8, 0);
    }
    if (swr_init(swr) < 0) {
        swr_free(&swr);
        return nullptr;
    }
    return swr;
}

} // namespace melodrix::convert::ff
