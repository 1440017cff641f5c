// The audio file and output queue calls the preview player makes, on Linux: FFmpeg decoding
// (platform/convert) feeds Qt Multimedia's QAudioSink in pull mode. Names, stream description
// and statuses follow the audio toolbox the player was written against.
//
// Where it differs from that toolbox: a file has exactly one format, the decoder's output
// (interleaved signed 16-bit linear PCM at the file's own rate and channels; one frame a packet),
// no magic cookie and no channel layout. AudioFileReadPackets reads on from where the last read
// ended. AudioQueueStop(queue, false) lets every enqueued buffer play out, then the running-state
// listener hears "not running"; AudioQueueStop(queue, true) and AudioQueueDispose end at once and
// call nothing afterwards.
//
// Thread: one thread with an event loop (the GUI thread) makes every call and receives every
// callback, from that event loop, never from inside a call. An open file's decoder runs on its
// own thread and hands its samples over through a bounded buffer (AudioFile::m_mutex).
#pragma once

#include <QString>

#include <cstdint>
#include <functional>
#include <memory>
#include <vector>

class QIODevice;
class QAudioFormat;

using OSStatus = int32_t;

constexpr uint32_t FourCC(const char (&c)[5])
{
    return (uint32_t(uint8_t(c[0])) << 24) | (uint32_t(uint8_t(c[1])) << 16)
        | (uint32_t(uint8_t(c[2])) << 8) | uint32_t(uint8_t(c[3]));
}

constexpr uint32_t kAudioFormatLinearPCM = FourCC("lpcm");
constexpr uint32_t kAudioFormatFlagIsSignedInteger = 1u << 2;
constexpr uint32_t kAudioFormatFlagIsPacked = 1u << 3;

// Statuses (the toolbox's values).
constexpr OSStatus kAudioFileUnspecifiedError = OSStatus(FourCC("wht?"));
constexpr OSStatus kAudioFileUnsupportedDataFormatError = OSStatus(FourCC("fmt?"));
constexpr OSStatus kAudioFileEndOfFileError = -39;
constexpr OSStatus kAudioQueueErr_InvalidBuffer = -66687;
constexpr OSStatus kAudioQueueErr_InvalidQueueType = -66682;
constexpr OSStatus kAudioQueueErr_CannotStart = -66681;
constexpr OSStatus kAudioQueueErr_InvalidParameter = -66677;
constexpr uint32_t kAudioQueueProperty_IsRunning = FourCC("aqrn");

// The nine fields of a stream description.
struct CAStreamBasicDescription {
    double mSampleRate = 0;
    uint32_t mFormatID = 0;
    uint32_t mFormatFlags = 0;
    uint32_t mBytesPerPacket = 0;
    uint32_t mFramesPerPacket = 0;
    uint32_t mBytesPerFrame = 0;
    uint32_t mChannelsPerFrame = 0;
    uint32_t mBitsPerChannel = 0;
    uint32_t mReserved = 0;
};

// One entry of a file's format list (48 bytes on the toolbox: the description and a layout tag).
struct AudioFormatListItem {
    CAStreamBasicDescription mASBD;
    uint32_t mChannelLayoutTag = 0;
};

struct AudioStreamPacketDescription {
    int64_t mStartOffset = 0;
    uint32_t mVariableFramesInPacket = 0;
    uint32_t mDataByteSize = 0;
};

struct AudioFile;
using AudioFileID = AudioFile*;

// Opens a local file and starts decoding it; returns once its format is known. 0;
// kAudioFileUnsupportedDataFormatError when nothing in it can be decoded; else
// kAudioFileUnspecifiedError.
OSStatus AudioFileOpen(const QString& path, AudioFileID* outFile);
OSStatus AudioFileClose(AudioFileID file);
OSStatus AudioFileGetFormatList(AudioFileID file, std::vector<AudioFormatListItem>* list);
// The channel layout: always empty here (size 0).
OSStatus AudioFileGetChannelLayout(AudioFileID file, std::vector<uint8_t>* layout);
OSStatus AudioFileGetPacketSizeUpperBound(AudioFileID file, uint32_t* size);
// The magic cookie: always empty here.
OSStatus AudioFileGetMagicCookie(AudioFileID file, std::vector<uint8_t>* cookie);
// Reads up to *ioNumPackets whole packets into buffer (at least *ioNumPackets × bytes per
// packet long); waits for the decoder when it is behind. At the end: 0 packets and status 0;
// a decoder failure: kAudioFileUnspecifiedError; a start packet other than the next one:
// kAudioFileUnspecifiedError (reads are sequential).
OSStatus AudioFileReadPackets(AudioFileID file, bool useCache, uint32_t* outNumBytes,
                              AudioStreamPacketDescription* packetDescs, int64_t startPacket,
                              uint32_t* ioNumPackets, void* buffer);
// The format identifiers this system decodes.
std::vector<uint32_t> AudioFormatDecodeFormatIDs();

struct AudioQueue;
using AudioQueueRef = AudioQueue*;
struct AudioQueueBuffer {
    uint32_t mAudioDataBytesCapacity = 0;
    void* mAudioData = nullptr;
    uint32_t mAudioDataByteSize = 0;
};
using AudioQueueBufferRef = AudioQueueBuffer*;
using AudioQueueOutputCallback = void (*)(void* user, AudioQueueRef queue, AudioQueueBufferRef buffer);
using AudioQueuePropertyListenerProc = void (*)(void* user, AudioQueueRef queue, uint32_t property);

// Only 16-bit signed packed linear PCM is played.
OSStatus AudioQueueNewOutput(const CAStreamBasicDescription* format, AudioQueueOutputCallback callback,
                             void* user, AudioQueueRef* outQueue);
OSStatus AudioQueueAllocateBuffer(AudioQueueRef queue, uint32_t capacity, AudioQueueBufferRef* outBuffer);
OSStatus AudioQueueEnqueueBuffer(AudioQueueRef queue, AudioQueueBufferRef buffer, uint32_t numPacketDescs,
                                 const AudioStreamPacketDescription* packetDescs);
OSStatus AudioQueueSetMagicCookie(AudioQueueRef queue, const std::vector<uint8_t>& cookie);
OSStatus AudioQueueSetChannelLayout(AudioQueueRef queue, const std::vector<uint8_t>& layout);
OSStatus AudioQueueAddPropertyListener(AudioQueueRef queue, uint32_t property,
                                       AudioQueuePropertyListenerProc proc, void* user);
OSStatus AudioQueueGetIsRunning(AudioQueueRef queue, uint32_t* running);
OSStatus AudioQueueStart(AudioQueueRef queue);
OSStatus AudioQueuePause(AudioQueueRef queue);
OSStatus AudioQueueStop(AudioQueueRef queue, bool immediate);
OSStatus AudioQueueDispose(AudioQueueRef queue, bool immediate);

namespace melodrix::audio {

// The sound device behind a queue. The default is a QAudioSink on the default output; tests
// hand in their own. The output pulls from source; a failed start means no device.
class AudioOutput {
public:
    virtual ~AudioOutput() = default;
    virtual bool start(QIODevice* source) = 0;
    virtual void suspend() = 0;
    virtual void resume() = 0;
    virtual void stop() = 0;
    // Microseconds of audio the device has played since start.
    virtual qint64 playedUSecs() const = 0;
    // The device has run out of data (an underrun after the source ran dry).
    virtual bool idle() const = 0;
};
using AudioOutputFactory = std::function<std::unique_ptr<AudioOutput>(const QAudioFormat&)>;
// An empty factory gives the default output again.
void SetAudioOutputFactory(AudioOutputFactory factory);

} // namespace melodrix::audio
