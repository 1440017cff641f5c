// The decoder layer on FFmpeg. The file is opened by us (regular files only) and handed to
// libavformat through a custom I/O context. Only audio container demuxers may take it (the
// concat and playlist demuxers open other files on their own, past any io_open hook), every
// nested open through io_open is refused, and nested contexts inherit protocol_whitelist=file:
// a file can only ever read itself.
#include "convert.h"

#include "ConvertLimits.h"
#include "FfmpegCompat.h"

#include <atomic>
#include <cerrno>
#include <cstdint>
#include <cstring>
#include <memory>
#include <mutex>
#include <new>
#include <vector>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace melodrix::convert {

namespace {

// Decodes one audio file per DecoderAudio call: a Decoder built on that call's stack pulls packets
// through FileSource, and each decoded frame passes through convert and emit to the caller's data
// callback. The task handed around by the C functions holds only settings, which the Decoder
// copies at the start. The first decoded frame fixes the output format for the whole file, and
// later frames are resampled to it. After the last packet the codec is drained first and the
// resampler second, because the codec's late frames still have to pass through the resampler. The
// cap below is shared by the whole process and may be set from another thread.
std::atomic<double> g_maxSeconds{kDefaultMaxDecodedSeconds};

constexpr int kIoBufferSize = 64 * 1024;
// Reported to the format callback. The int16_t buffer and the factor 2 in emit rest on the same
// width, so they must change together.
constexpr int kBitsPerSample = 16;

// Demuxers of audio files; anything else (playlists, concat lists, images, video) is refused.
constexpr const char* kAudioDemuxers =
    "mp3,mov,aac,flac,wav,w64,aiff,ogg,matroska,asf,ape,wv,tta,mpc,mpc8,ac3,eac3,dts,dtshd,"
    "truehd,mlp,amr,au,caf,dsf,shn,tak,loas,xwma";

struct ConvertTask {
    int type = 1;
    int outRate = 0;     // 0: the source's
    int outChannels = 0; // 0: the source's
};

// RAII holders for the FFmpeg objects of one decode.
struct FormatCloser {
    // FFmpeg's free functions take the address of a pointer and null it. Here that is the local
    // copy, which is enough because unique_ptr forgets its own.
    void operator()(AVFormatContext* p) const { avformat_close_input(&p); }
};
struct CodecFreer {
    void operator()(AVCodecContext* p) const { avcodec_free_context(&p); }
};
struct PacketFreer {
    void operator()(AVPacket* p) const { av_packet_free(&p); }
};
struct FrameFreer {
    void operator()(AVFrame* p) const { av_frame_free(&p); }
};
struct SwrFreer {
    void operator()(SwrContext* p) const { swr_free(&p); }
};
using FormatPtr = std::unique_ptr<AVFormatContext, FormatCloser>;
using CodecPtr = std::unique_ptr<AVCodecContext, CodecFreer>;
using PacketPtr = std::unique_ptr<AVPacket, PacketFreer>;
using FramePtr = std::unique_ptr<AVFrame, FrameFreer>;
using SwrPtr = std::unique_ptr<SwrContext, SwrFreer>;

// The opened file and the AVIOContext reading it.
class FileSource {
public:
    ~FileSource()
    {
        // Freed through the context, not through the pointer allocated in open, because
        // libavformat may have replaced the buffer. avio_context_free does not free it. The
        // demuxer must be closed before this runs, which is why run declares its FileSource before
        // the format context.
        if (m_io) {
            av_freep(&m_io->buffer);
            avio_context_free(&m_io);
        }
        if (m_fd >= 0)
            ::close(m_fd);
    }

    // After any error the destructor releases what was already acquired, so the early returns need
    // no cleanup of their own.
    int open(const char* path)
    {
        // O_NONBLOCK keeps a FIFO from blocking the open; it is refused right after.
        m_fd = ::open(path, O_RDONLY | O_CLOEXEC | O_NOCTTY | O_NONBLOCK);
        if (m_fd < 0)
            return CONVERT_ERR_OPEN;
        // Checks the open descriptor, not the path, so the file tested is the file that will be
        // read.
        struct stat st {};
        if (::fstat(m_fd, &st) != 0 || !S_ISREG(st.st_mode))
            return CONVERT_ERR_OPEN;
        auto* buffer = static_cast<unsigned char*>(av_malloc(kIoBufferSize));
        if (!buffer)
            return CONVERT_ERR_MEMORY;
        m_io = avio_alloc_context(buffer, kIoBufferSize, 0, this, &FileSource::read, nullptr,
                                  &FileSource::seek);
        // The context takes over the buffer only on success; until then it has to be freed here.
        if (!m_io) {
            av_free(buffer);
            return CONVERT_ERR_MEMORY;
        }
        return CONVERT_OK;
    }

    AVIOContext* io() const { return m_io; }

private:
    // End of file must be reported as AVERROR_EOF, since libavformat does not take 0 as the end. A
    // short read is fine, and a read interrupted by a signal is tried again.
    static int read(void* opaque, uint8_t* buf, int size)
    {
        auto* self = static_cast<FileSource*>(opaque);
        for (;;) {
            const ssize_t n = ::read(self->m_fd, buf, static_cast<size_t>(size));
            if (n > 0)
                return static_cast<int>(n);
            if (n == 0)
                return AVERROR_EOF;
            if (errno != EINTR)
                return AVERROR(errno);
        }
    }

    // libavformat also asks for the file size through this callback: AVSEEK_SIZE moves nothing and
    // returns the size. AVSEEK_FORCE is masked out because lseek knows only the plain whence
    // values.
    static int64_t seek(void* opaque, int64_t offset, int whence)
    {
        auto* self = static_cast<FileSource*>(opaque);
        if (whence & AVSEEK_SIZE) {
            struct stat st {};
            return ::fstat(self->m_fd, &st) == 0 ? static_cast<int64_t>(st.st_size) : -1;
        }
        const off_t pos = ::lseek(self->m_fd, static_cast<off_t>(offset), whence & ~AVSEEK_FORCE);
        return pos < 0 ? AVERROR(errno) : static_cast<int64_t>(pos);
    }

    int m_fd = -1;
    AVIOContext* m_io = nullptr;
};

int refuseNestedOpen(AVFormatContext*, AVIOContext**, const char*, int, AVDictionary**)
{
    return AVERROR(EPERM);
}

// The level is global to libavutil, so once per process is enough. Messages below fatal, such as
// those about damaged packets, are then dropped.
void quietLogsOnce()
{
    static std::once_flag once;
    std::call_once(once, [] { av_log_set_level(AV_LOG_FATAL); });
}

// One decode: demux the best audio stream, decode it, convert to interleaved S16 at the first
// frame's rate and layout, and hand the blocks to the callbacks.
class Decoder {
public:
    Decoder(const ConvertTask& task, ConvertFormatProc onFormat, ConvertDataProc onData,
            void* user)
        : m_onFormat(onFormat), m_onData(onData), m_user(user), m_wantRate(task.outRate),
          m_wantChannels(task.outChannels)
    {
    }

    // Returns at the first error, so blocks delivered before it stay with the caller even though
    // the result is negative.
    int run(const char* path)
    {
        FileSource source;
        if (const int rc = source.open(path); rc != CONVERT_OK)
            return rc;

        FormatPtr fmt(avformat_alloc_context());
        if (!fmt)
            return CONVERT_ERR_MEMORY;
        fmt->pb = source.io();
        // Keeps avformat_close_input from closing pb, which belongs to FileSource.
        fmt->flags |= AVFMT_FLAG_CUSTOM_IO;
        fmt->io_open = &refuseNestedOpen;
        {
            AVDictionary* opts = nullptr;
            av_dict_set(&opts, "protocol_whitelist", "file", 0);
            av_dict_set(&opts, "format_whitelist", kAudioDemuxers, 0);
            // Ownership leaves the unique_ptr for this call; otherwise a failed open would free
            // the context twice. With pb set, the path serves as a name and the bytes come from
            // FileSource.
            AVFormatContext* raw = fmt.release();
            // On failure FFmpeg frees the context and nulls the pointer.
            const int rc = avformat_open_input(&raw, path, nullptr, &opts);
            av_dict_free(&opts);
            fmt.reset(raw);
            if (rc < 0)
                return CONVERT_ERR_OPEN;
        }
        if (avformat_find_stream_info(fmt.get(), nullptr) < 0)
            return CONVERT_ERR_OPEN;

        const int streamIndex =
            av_find_best_stream(fmt.get(), AVMEDIA_TYPE_AUDIO, -1, -1, nullptr, 0);
        if (streamIndex < 0)
            return CONVERT_ERR_NO_AUDIO;
        AVStream* stream = fmt->streams[streamIndex];
        // Lets the demuxer skip the other streams, such as cover art. Packets of theirs that still
        // arrive are dropped in the loop below.
        for (unsigned i = 0; i < fmt->nb_streams; ++i)
            if (static_cast<int>(i) != streamIndex)
                fmt->streams[i]->discard = AVDISCARD_ALL;

        const AVCodec* codec = avcodec_find_decoder(stream->codecpar->codec_id);
        if (!codec)
            return CONVERT_ERR_NO_AUDIO;
        m_codec.reset(avcodec_alloc_context3(codec));
        if (!m_codec)
            return CONVERT_ERR_MEMORY;
        if (avcodec_parameters_to_context(m_codec.get(), stream->codecpar) < 0)
            return CONVERT_ERR_NO_AUDIO;
        // Gives the decoder the unit of the packet timestamps.
        m_codec->pkt_timebase = stream->time_base;
        if (avcodec_open2(m_codec.get(), codec, nullptr) < 0)
            return CONVERT_ERR_NO_AUDIO;

        PacketPtr packet(av_packet_alloc());
        m_frame.reset(av_frame_alloc());
        if (!packet || !m_frame)
            return CONVERT_ERR_MEMORY;

        // Read once, so a change of the cap during a decode applies from the next one.
        const double maxSeconds = maxDecodedSeconds();
        for (;;) {
            const int rc = av_read_frame(fmt.get(), packet.get());
            if (rc == AVERROR_EOF)
                break;
            if (rc < 0)
                return CONVERT_ERR_DECODE;
            if (packet->stream_index == streamIndex) {
                const int sent = avcodec_send_packet(m_codec.get(), packet.get());
                av_packet_unref(packet.get());
                // A damaged packet is skipped, as players do; the rest of the file still counts.
                if (sent < 0 && sent != AVERROR_INVALIDDATA)
                    return CONVERT_ERR_DECODE;
                // The decoder is emptied after each accepted packet, so it has room for the next.
                // Without this, send would return EAGAIN, which the check above treats as a
                // decoding failure.
                if (sent >= 0)
                    if (const int drc = drain(maxSeconds); drc != CONVERT_OK)
                        return drc;
            } else {
                av_packet_unref(packet.get());
            }
        }
        // A null packet switches the decoder to draining, and drain then collects the frames it
        // was holding back.
        if (avcodec_send_packet(m_codec.get(), nullptr) >= 0)
            if (const int drc = drain(maxSeconds); drc != CONVERT_OK)
                return drc;
        // No frame was ever decoded, so the caller has heard nothing, not even a format.
        if (!m_formatSent)
            return CONVERT_ERR_NO_AUDIO;
        return flushResampler(maxSeconds);
    }

private:
    // EAGAIN means the decoder wants another packet and EOF that it is fully drained; both end the
    // loop normally. A frame with invalid data is skipped.
    int drain(double maxSeconds)
    {
        for (;;) {
            const int rc = avcodec_receive_frame(m_codec.get(), m_frame.get());
            if (rc == AVERROR(EAGAIN) || rc == AVERROR_EOF)
                return CONVERT_OK;
            if (rc == AVERROR_INVALIDDATA)
                continue;
            if (rc < 0)
                return CONVERT_ERR_DECODE;
            const int out = convert(m_frame.get(), maxSeconds);
            av_frame_unref(m_frame.get());
            if (out != CONVERT_OK)
                return out;
        }
    }

    // Works out the output format on the first frame and rebuilds the resampler when the input
    // changes. With nothing asked for, a first frame of 44100 Hz stereo fixes 44100 and 2; if
    // later frames come at 48000 Hz, they are resampled to 44100 and the caller sees no change.
    int convert(const AVFrame* frame, double maxSeconds)
    {
        if (frame->sample_rate <= 0 || ff::frameChannels(frame) <= 0 || frame->nb_samples < 0)
            return CONVERT_ERR_DECODE;
        if (!m_formatSent) {
            m_outRate = m_wantRate > 0 ? m_wantRate : frame->sample_rate;
            m_outChannels = m_wantChannels > 0 ? m_wantChannels : ff::frameChannels(frame);
            m_outLayoutRef.reset(ff::copyParameters(frame));
            if (!m_outLayoutRef)
                return CONVERT_ERR_MEMORY;
            // The first frame's own layout is kept unless another channel count was asked for, as
            // with 2 channels wanted from a 6-channel source.
            if (m_outChannels != ff::frameChannels(frame))
                ff::setDefaultLayout(m_outLayoutRef.get(), m_outChannels);
            m_formatSent = true;
            if (m_onFormat(m_user, m_outRate, m_outChannels, kBitsPerSample) != 0)
                return CONVERT_ERR_CALLBACK;
        }
        if (!m_swr || !m_inRef || frame->format != m_inRef->format ||
            frame->sample_rate != m_inRef->sample_rate || !ff::sameLayout(frame, m_inRef.get())) {
            // New input parameters mid-stream (rare: chained streams): keep the output format.
            if (m_swr) {
                // The old resampler still holds the end of the earlier audio, which must go out
                // before it is replaced.
                if (const int rc = flushResampler(maxSeconds); rc != CONVERT_OK)
                    return rc;
            }
            m_swr.reset(ff::makeResampler(frame, m_outLayoutRef.get(), m_outRate,
                                          m_outRate < frame->sample_rate));
            if (!m_swr)
                return CONVERT_ERR_DECODE;
            m_inRef.reset(ff::copyParameters(frame));
            if (!m_inRef)
                return CONVERT_ERR_MEMORY;
        }
        // extended_data has one pointer per plane even for planar audio with more channels than
        // the frame's data array can hold.
        return emit(const_cast<const uint8_t**>(frame->extended_data), frame->nb_samples,
                    maxSeconds);
    }

    int flushResampler(double maxSeconds)
    {
        if (!m_swr)
            return CONVERT_OK;
        return emit(nullptr, 0, maxSeconds);
    }

    // Counts are in frames, one sample for each channel. A capacity of 1024 in stereo needs 2048
    // int16_t; if all 1024 are produced, the callback gets 4096 bytes. The buffer is reused by the
    // next call, so the callback must copy what it wants to keep.
    int emit(const uint8_t** in, int inSamples, double maxSeconds)
    {
        const int capacity = swr_get_out_samples(m_swr.get(), inSamples);
        if (capacity < 0)
            return CONVERT_ERR_DECODE;
        if (capacity == 0)
            return CONVERT_OK;
        const size_t needed = static_cast<size_t>(capacity) * static_cast<size_t>(m_outChannels);
        if (m_buffer.size() < needed)
            m_buffer.resize(needed);
        uint8_t* outPlanes[1] = {reinterpret_cast<uint8_t*>(m_buffer.data())};
        const int got = swr_convert(m_swr.get(), outPlanes, capacity, in, inSamples);
        if (got < 0)
            return CONVERT_ERR_DECODE;
        if (got == 0)
            return CONVERT_OK;
        m_framesOut += got;
        // Tested before delivery, so the block that crosses the cap is never handed out. With a
        // cap of 10 seconds at 44100 Hz, a total of 441000 frames passes and 441001 does not.
        if (static_cast<double>(m_framesOut) > maxSeconds * m_outRate)
            return CONVERT_ERR_TOO_LONG;
        // Computed in 64 bits because the callback takes an int: with 8 channels a frame is 16
        // bytes, and 134217728 frames would already be one byte past INT32_MAX.
        const int64_t bytes = static_cast<int64_t>(got) * m_outChannels * 2;
        if (bytes > INT32_MAX)
            return CONVERT_ERR_DECODE;
        if (m_onData(m_user, m_buffer.data(), static_cast<int>(bytes)) != 0)
            return CONVERT_ERR_CALLBACK;
        return CONVERT_OK;
    }

    ConvertFormatProc m_onFormat;
    ConvertDataProc m_onData;
    void* m_user;
    CodecPtr m_codec;
    FramePtr m_frame;
    FramePtr m_outLayoutRef; // the first frame: its rate and layout are the output's
    FramePtr m_inRef;        // parameters the resampler was made for
    SwrPtr m_swr;
    std::vector<int16_t> m_buffer;
    int m_wantRate;
    int m_wantChannels;
    int m_outRate = 0;
    int m_outChannels = 0;
    // Runs on across resampler changes, so the cap covers the whole file.
    int64_t m_framesOut = 0;
    bool m_formatSent = false;
};

} // namespace

void setMaxDecodedSeconds(double seconds)
{
    // Zero, a negative value and NaN all fail the comparison and restore the default.
    g_maxSeconds.store(seconds > 0 ? seconds : kDefaultMaxDecodedSeconds);
}

double maxDecodedSeconds()
{
    return g_maxSeconds.load();
}

} // namespace melodrix::convert

using melodrix::convert::ConvertTask;

extern "C" CONVERT_HANDLE CreateConverTask(int type, int flags)
{
    if (type != 1 || flags != 0)
        return nullptr;
    return new (std::nothrow) ConvertTask{};
}

extern "C" int SetConvertOutput(CONVERT_HANDLE task, int sampleRate, int channels)
{
    // Zero passes both range checks and later means the source's value, while 999 Hz or 9 channels
    // is refused. Both values are checked before either is stored.
    if (!task || sampleRate < 0 || (sampleRate > 0 && (sampleRate < 1000 || sampleRate > 384000))
        || channels < 0 || channels > 8)
        return CONVERT_ERR_ARGUMENT;
    auto* t = static_cast<ConvertTask*>(task);
    t->outRate = sampleRate;
    t->outChannels = channels;
    return CONVERT_OK;
}

extern "C" int DecoderAudio(CONVERT_HANDLE* task, const char* utf8Path, ConvertFormatProc onFormat,
                            ConvertDataProc onData, void* user)
{
    if (!task || !*task || !utf8Path || !onFormat || !onData)
        return CONVERT_ERR_ARGUMENT;
    // Absolute paths only: a relative one would depend on the working folder.
    if (utf8Path[0] != '/')
        return CONVERT_ERR_ARGUMENT;
    melodrix::convert::quietLogsOnce();
    // No exception may cross the C interface. This also catches one thrown by a callback, which is
    // then reported as a memory or decoding error.
    try {
        melodrix::convert::Decoder decoder(*static_cast<const ConvertTask*>(*task), onFormat,
                                           onData, user);
        return decoder.run(utf8Path);
    } catch (const std::bad_alloc&) {
        return CONVERT_ERR_MEMORY;
    } catch (...) {
        return CONVERT_ERR_DECODE;
    }
}

extern "C" void DestroyConvertTask(CONVERT_HANDLE* task)
{
    if (!task || !*task)
        return;
    // The cast restores the real type, which delete needs. Nulling the caller's handle makes a
    // second call do nothing.
    delete static_cast<ConvertTask*>(*task);
    *task = nullptr;
}
