/*
 * Decodes a stretch of an audio file and returns it as a small WAV in malloc'ed memory. extract()
 * checks the path, then runs the decoder, which reports to onFormat and onData through a shared
 * Excerpt. onFormat must come first, because it creates the resampler and turns seconds into frame
 * counts that onData uses up. After decoding, extract() drains the resampler and makeWav() writes
 * the header and samples. The exported functions add argument checks and keep exceptions from
 * reaching C callers.
 */
#include "acrextract.h"

#include "convert.h"
#include "decodemodule.h"

#include <QDebug>

#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <fcntl.h>
#include <memory>
#include <mutex>
#include <string>
#include <sys/stat.h>
#include <unistd.h>
#include <vector>

namespace {

constexpr int kOutRate = 8000;
constexpr int kWavHeaderBytes = 44;

struct ResamplerFree {
    void operator()(MelodrixResampler* r) const { melodrix::decode::resamplerFree(r); }
};

// What the decoder callbacks fill: the excerpt as mono 8 kHz samples.
struct Excerpt {
    int startSeconds = 0;
    int lengthSeconds = 0;
    int inRate = 0;
    int inChannels = 0;
    std::int64_t skipFrames = 0;      // input frames still to skip before the excerpt
    std::int64_t takeFrames = 0;      // input frames of the excerpt still to convert
    // Data calls may end in the middle of a frame; the leftover bytes wait here and are put before
    // the next block.
    std::vector<std::uint8_t> carry;  // a partial input frame between data calls
    std::unique_ptr<MelodrixResampler, ResamplerFree> swr;
    std::vector<std::int16_t> out;
    std::size_t maxOut = 0;
    bool full = false;
    bool failed = false;

    bool convert(const std::uint8_t* in, int frames)
    {
        const int room = melodrix::decode::resamplerRoom(swr.get(), frames);
        if (room < 0)
            return false;
        // The extra sample keeps the buffer non-empty even when the resampler reports a room of 0.
        std::vector<std::int16_t> chunk(static_cast<std::size_t>(room) + 1);
        const int got = melodrix::decode::resample(swr.get(), chunk.data(), room + 1, in, frames);
        if (got < 0)
            return false;
        // Each append is capped here, so out never grows past maxOut and the unsigned subtraction
        // cannot wrap.
        const std::size_t keep = std::min<std::size_t>(static_cast<std::size_t>(got),
                                                       maxOut - out.size());
        out.insert(out.end(), chunk.begin(), chunk.begin() + static_cast<std::ptrdiff_t>(keep));
        return true;
    }
};

// A format refused here leaves swr null, which extract() reports as undecodable; failed is set
// only when the resampler cannot be made.
int onFormat(void* user, int sampleRate, int channels, int format)
{
    auto* e = static_cast<Excerpt*>(user);
    if (sampleRate <= 0 || channels <= 0 || format != 16)
        return 1;
    e->inRate = sampleRate;
    e->inChannels = channels;
    // The 64-bit products count input frames, while maxOut counts output samples. Start 10 and
    // length 12 at 44100 Hz give 441000 frames to skip, 529200 to take and at most 96000 samples
    // out.
    e->skipFrames = static_cast<std::int64_t>(e->startSeconds) * sampleRate;
    e->takeFrames = static_cast<std::int64_t>(e->lengthSeconds) * sampleRate;
    e->maxOut = static_cast<std::size_t>(e->lengthSeconds) * kOutRate;

    e->swr.reset(melodrix::decode::resamplerNew(sampleRate, channels, kOutRate));
    if (!e->swr) {
        e->failed = true;
        return 1;
    }
    return 0;
}

int onData(void* user, const void* data, int bytes)
{
    auto* e = static_cast<Excerpt*>(user);
    if (!e->swr || bytes < 0)
        return 1;
    // Two bytes per channel holds because onFormat accepts only 16-bit samples.
    const std::size_t frameBytes = static_cast<std::size_t>(e->inChannels) * 2;
    std::vector<std::uint8_t> buf;
    buf.reserve(e->carry.size() + static_cast<std::size_t>(bytes));
    buf.insert(buf.end(), e->carry.begin(), e->carry.end());
    const auto* p = static_cast<const std::uint8_t*>(data);
    buf.insert(buf.end(), p, p + bytes);
    const std::size_t whole = buf.size() / frameBytes;
    // In stereo a frame is 4 bytes, so a 10-byte buffer holds 2 whole frames and 2 bytes are
    // carried over.
    e->carry.assign(buf.begin() + static_cast<std::ptrdiff_t>(whole * frameBytes), buf.end());

    std::int64_t frames = static_cast<std::int64_t>(whole);
    const std::uint8_t* in = buf.data();
    // The start can fall inside a block: with 300 frames left to skip and 1000 in the block, the
    // first 300 are passed over and 700 go on to the take limit.
    const std::int64_t skip = std::min(frames, e->skipFrames);
    e->skipFrames -= skip;
    frames -= skip;
    in += skip * static_cast<std::int64_t>(frameBytes);
    frames = std::min(frames, e->takeFrames);
    if (frames > 0) {
        e->takeFrames -= frames;
        if (!e->convert(in, static_cast<int>(frames))) {
            e->failed = true;
            return 1;
        }
    }
    if (e->takeFrames == 0) {
        // Marks the stop as intended, so that extract() can tell it from a callback that gave up.
        e->full = true;
        return 1;   // enough: stop decoding the rest of the file
    }
    return 0;
}

// Writing byte by byte gives the little-endian order WAV needs, whatever the machine's own order
// or the pointer's alignment.
void putLe16(std::uint8_t* p, std::uint16_t v)
{
    p[0] = static_cast<std::uint8_t>(v);
    p[1] = static_cast<std::uint8_t>(v >> 8);
}

void putLe32(std::uint8_t* p, std::uint32_t v)
{
    putLe16(p, static_cast<std::uint16_t>(v));
    putLe16(p + 2, static_cast<std::uint16_t>(v >> 16));
}

char* makeWav(const std::vector<std::int16_t>& samples, int* size)
{
    const std::uint32_t dataBytes = static_cast<std::uint32_t>(samples.size() * 2);
    // Twelve full seconds are 96000 samples, so 192000 data bytes and 192044 in total; the RIFF
    // size field leaves out its own first 8 bytes and holds 192036. The 60-second limit on
    // requests keeps the total well within an int.
    const std::size_t total = kWavHeaderBytes + dataBytes;
    auto* wav = static_cast<std::uint8_t*>(std::malloc(total));
    if (!wav)
        return nullptr;
    std::memcpy(wav, "RIFF", 4);
    putLe32(wav + 4, static_cast<std::uint32_t>(total - 8));
    std::memcpy(wav + 8, "WAVEfmt ", 8);
    putLe32(wav + 16, 16);              // fmt chunk size
    putLe16(wav + 20, 1);               // PCM
    putLe16(wav + 22, 1);               // mono
    putLe32(wav + 24, kOutRate);
    putLe32(wav + 28, kOutRate * 2);    // bytes per second
    putLe16(wav + 32, 2);               // block align
    putLe16(wav + 34, 16);              // bits per sample
    std::memcpy(wav + 36, "data", 4);
    putLe32(wav + 40, dataBytes);
    for (std::size_t i = 0; i < samples.size(); ++i)
        putLe16(wav + kWavHeaderBytes + 2 * i, static_cast<std::uint16_t>(samples[i]));
    *size = static_cast<int>(total);
    return reinterpret_cast<char*>(wav);
}

// Opening proves read permission, but it also succeeds on a folder, so fstat on the same
// descriptor checks the file type.
bool readableRegularFile(const std::string& path)
{
    const int fd = ::open(path.c_str(), O_RDONLY | O_CLOEXEC);
    if (fd < 0)
        return false;
    struct stat st {};
    const bool regular = ::fstat(fd, &st) == 0 && S_ISREG(st.st_mode);
    ::close(fd);
    return regular;
}

std::string absolute(const char* path)
{
    if (path[0] == '/')
        return path;
    // A working folder that does not fit, or cannot be read, gives an empty text, which extract()
    // reports as unreadable.
    std::string cwd(4096, '\0');
    if (!::getcwd(cwd.data(), cwd.size()))
        return {};
    cwd.resize(std::strlen(cwd.c_str()));
    return cwd + "/" + path;
}

int extract(const char* path, int startSeconds, int lengthSeconds, char** buffer)
{
    if (!path || !*path)
        return ACR_ERR_UNREADABLE;
    const std::string file = absolute(path);
    if (file.empty() || !readableRegularFile(file))
        return ACR_ERR_UNREADABLE;

    // Without the decoding module nothing can be decoded.
    if (!melodrix::decode::Available())
        return ACR_ERR_UNDECODABLE;
    Excerpt e;
    e.startSeconds = startSeconds;
    e.lengthSeconds = lengthSeconds;
    CONVERT_HANDLE task = CreateConverTask(1, 0);
    if (!task)
        return ACR_ERR_MEMORY;
    const int rc = DecoderAudio(&task, file.c_str(), onFormat, onData, &e);
    DestroyConvertTask(&task);
    if (rc == CONVERT_ERR_MEMORY)
        return ACR_ERR_MEMORY;
    // A callback stop counts as success only when the excerpt is full. A file that ends early
    // finishes with CONVERT_OK and yields a shorter excerpt.
    if (e.failed || !e.swr || (rc != CONVERT_OK && !(rc == CONVERT_ERR_CALLBACK && e.full)))
        return ACR_ERR_UNDECODABLE;
    // Runs only after the checks above have ensured that swr exists; the drained samples are still
    // subject to the maxOut cap.
    if (!e.convert(nullptr, 0))   // the resampler's last samples
        return ACR_ERR_UNDECODABLE;
    // Reached, for example, when the start lies beyond the end of the audio and all frames were
    // skipped.
    if (e.out.empty())
        return ACR_ERR_UNDECODABLE;
    int size = 0;
    *buffer = makeWav(e.out, &size);
    return *buffer ? size : ACR_ERR_MEMORY;
}

} // namespace

extern "C" {

int acr_init(void)
{
    static std::once_flag once;
    std::call_once(once, [] {
        qInfo("acrextract: stand-in extraction, the identify request carries a 12-second "
              "audio excerpt (data type \"audio\"), not the vendor's fingerprint");
    });
    return 0;
}

int create_fingerprint_by_file(const char* path, int start_seconds, int length_seconds,
                               char /*is_db_fingerprint*/, char** buffer)
{
    if (!buffer || start_seconds < 0 || length_seconds <= 0 || length_seconds > 60)
        return ACR_ERR_ARGUMENT;
    *buffer = nullptr;
    // The containers used below can throw, and an exception must not cross the C interface.
    // *buffer is already null here, so an error leaves nothing for the caller to free.
    try {
        return extract(path, start_seconds, length_seconds, buffer);
    } catch (const std::bad_alloc&) {
        return ACR_ERR_MEMORY;
    } catch (...) {
        return ACR_ERR_UNDECODABLE;
    }
}

// Pairs with the malloc in makeWav(), so delete must not be used on the buffer.
void acr_free(char* buffer)
{
    std::free(buffer);
}

} // extern "C"
