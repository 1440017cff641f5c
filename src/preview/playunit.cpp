/*
 * Plays one audio file at a time by moving packets from the file into an audio queue with three
 * buffers. PlayUnit_SetMediaFile opens the file, chooses a format, creates the queue and primes
 * the buffers; afterwards AQTestBufferCallback refills each buffer the queue hands back. When the
 * data ends, the callback asks for a stop that lets queued audio finish, and the property listener
 * then releases everything and reports. All of this works on the single record m_myInfo, where a
 * null m_queue means that nothing is open.
 */
#include "playunit.h"

#include <QFileInfo>
#include <QString>

#include <memory>
#include <vector>

namespace {

constexpr int kNumberBuffers = 3;

// State of the one playback. m_pPacketDescs stays null for formats with constant packets, and
// AQTestBufferCallback relies on that to tell the two cases apart.
struct AQTestInfo {
    AudioFileID m_fileID = nullptr;
    CAStreamBasicDescription m_format;
    std::vector<uint8_t> m_pChannelLayout;
    uint32_t m_iChannelLayoutSize = 0;
    AudioQueueRef m_queue = nullptr;
    AudioQueueBufferRef m_buffers[kNumberBuffers] = {};
    int64_t m_iCurrentPacket = 0;
    uint32_t m_iNumPackets = 0;
    std::unique_ptr<AudioStreamPacketDescription[]> m_pPacketDescs;
    bool m_bDone = false;
    uint32_t m_iBufferSize = 0;

    // Releases the queue before the file, because the queue's callback reads from that file. The
    // read position, done flag and buffer figures keep their old values; PlayUnit_SetMediaFile
    // sets them anew before priming.
    void Clear()
    {
        if (m_queue) {
            AudioQueueDispose(m_queue, true);
            m_queue = nullptr;
        }
        for (auto& b : m_buffers)
            b = nullptr;
        if (m_fileID) {
            AudioFileClose(m_fileID);
            m_fileID = nullptr;
        }
        m_pChannelLayout.clear();
        m_iChannelLayoutSize = 0;
        m_pPacketDescs.reset();
        m_format = CAStreamBasicDescription();
    }
};

AQTestInfo m_myInfo;
// The registered pair outlives PlayUnit_Stop and Clear; PlayUnit_Create replaces it.
PlayUnitCallback m_pCallFunc = nullptr;
void* m_pUserData = nullptr;
uint32_t m_iIsRunning = 0;

void Report()
{
    if (m_pCallFunc)
        m_pCallFunc(PLAYUNIT_STATE_OVER, m_pUserData);
}

void AQTestBufferCallback(void* user, AudioQueueRef queue, AudioQueueBufferRef buffer)
{
    auto* info = static_cast<AQTestInfo*>(user);
    // After the end of the data, buffers still coming back must not be refilled, and a call for a
    // queue other than the current one must not touch this record.
    if (info->m_bDone || queue != info->m_queue)
        return;
    uint32_t numBytes = 0;
    // In: the packets that fit into a buffer. Out: the packets actually read.
    uint32_t nPackets = info->m_iNumPackets;
    const OSStatus rc = AudioFileReadPackets(info->m_fileID, false, &numBytes, info->m_pPacketDescs.get(),
                                             info->m_iCurrentPacket, &nPackets, buffer->mAudioData);
    // A read error is handled like the end of the data, so what was queued before it still plays
    // and the end is still reported.
    if (rc != 0 || nPackets == 0) {
        // The end of the data: what is queued plays out, then the running-state listener reports.
        info->m_bDone = true;
        AudioQueueStop(queue, false);
        return;
    }
    buffer->mAudioDataByteSize = numBytes;
    AudioQueueEnqueueBuffer(queue, buffer, info->m_pPacketDescs ? nPackets : 0, info->m_pPacketDescs.get());
    // The next buffer continues here: after 21 packets read from position 0, it starts at packet
    // 21.
    info->m_iCurrentPacket += nPackets;
}

void MyAudioQueuePropertyListenerProc(void*, AudioQueueRef queue, uint32_t)
{
    // A queue already released (a stop asked for, a new file) is not reported.
    if (queue != m_myInfo.m_queue)
        return;
    uint32_t running = 0;
    // If the state cannot be read, the queue counts as stopped, so the client still hears of the
    // end.
    if (AudioQueueGetIsRunning(queue, &running) != 0)
        running = 0;
    m_iIsRunning = running;
    if (running)
        return;
    // Released before reporting: the client may open its next file inside the callback, and a stop
    // afterwards would close that new file.
    PlayUnit_Stop();
    Report();
}

// Closes whatever is open so far and passes the status through, so a failed step can release and
// return in one statement.
OSStatus Fail(OSStatus rc)
{
    m_myInfo.Clear();
    return rc;
}

} // namespace

// For 44100 Hz, 1024 frames per packet, packets up to 1536 bytes and 0.5 seconds, the size is
// 33075 bytes, which holds 21 whole packets. With one 4-byte frame per packet, the 88200 bytes are
// cut to 65536, or 16384 packets.
void CalculateBytesForTime(const CAStreamBasicDescription& format, uint32_t maxPacketSize,
                           double seconds, uint32_t* outBufferSize, uint32_t* outNumPackets)
{
    static const uint32_t maxBufferSize = 0x10000;
    static const uint32_t minBufferSize = 0x4000;
    uint32_t size;
    if (format.mFramesPerPacket) {
        const double numPacketsForTime = format.mSampleRate / format.mFramesPerPacket * seconds;
        size = uint32_t(numPacketsForTime * maxPacketSize);
    } else {
        // Without a fixed frame count the duration says nothing about bytes, so the upper limit is
        // taken, or one whole packet if that is larger.
        size = maxBufferSize > maxPacketSize ? maxBufferSize : maxPacketSize;
    }
    if (size > maxBufferSize && size > maxPacketSize)
        size = maxBufferSize;
    else if (size < minBufferSize)
        size = minBufferSize;
    *outBufferSize = size;
    *outNumPackets = maxPacketSize ? size / maxPacketSize : 0;
}

int PlayUnit_Create(PlayUnitCallback callback, void* user)
{
    // Stopped first, so the end of the previous client's playback is not delivered to the new one.
    PlayUnit_Stop();
    m_pCallFunc = callback;
    m_pUserData = user;
    return 0;
}

int PlayUnit_SetMediaFile(const char* utf8Path)
{
    if (!utf8Path || !*utf8Path)
        return -1;
    const QString path = QString::fromUtf8(utf8Path);
    if (QFileInfo(path).isRelative() || QFileInfo(path).isDir())
        return -2;
    // Comes after the path checks, so a path refused there leaves the current playback alone.
    PlayUnit_Stop();

    AQTestInfo& info = m_myInfo;
    OSStatus rc = AudioFileOpen(path, &info.m_fileID);
    if (rc != 0)
        return rc == kAudioFileUnsupportedDataFormatError ? -3 : Fail(rc);

    std::vector<AudioFormatListItem> formats;
    rc = AudioFileGetFormatList(info.m_fileID, &formats);
    if (rc != 0)
        return Fail(rc);
    // A single format is used as it stands, with the channel layout stored in the file if there is
    // one. With several, the first in list order that can be decoded here wins; an empty list ends
    // as -3.
    if (formats.size() == 1) {
        info.m_format = formats[0].mASBD;
        std::vector<uint8_t> layout;
        if (AudioFileGetChannelLayout(info.m_fileID, &layout) == 0 && !layout.empty()) {
            info.m_pChannelLayout = layout;
            info.m_iChannelLayoutSize = uint32_t(layout.size());
        }
    } else {
        const std::vector<uint32_t> decodable = AudioFormatDecodeFormatIDs();
        bool found = false;
        for (const AudioFormatListItem& item : formats) {
            if (std::find(decodable.begin(), decodable.end(), item.mASBD.mFormatID) == decodable.end())
                continue;
            info.m_format = item.mASBD;
            // A 32-byte layout: the entry's tag, a bitmap of 0, no channel descriptions.
            info.m_pChannelLayout.assign(32, 0);
            std::memcpy(info.m_pChannelLayout.data(), &item.mChannelLayoutTag, sizeof(uint32_t));
            info.m_iChannelLayoutSize = 32;
            found = true;
            break;
        }
        if (!found) {
            info.Clear();
            return -3;
        }
    }

    rc = AudioQueueNewOutput(&info.m_format, AQTestBufferCallback, &info, &info.m_queue);
    if (rc != 0)
        return Fail(rc);
    uint32_t maxPacketSize = 0;
    rc = AudioFileGetPacketSizeUpperBound(info.m_fileID, &maxPacketSize);
    if (rc != 0)
        return Fail(rc);
    // Half a second per buffer is the aim, but the limits can shorten it: 65536 bytes of 4-byte
    // frames at 44100 Hz last about 0.37 seconds.
    CalculateBytesForTime(info.m_format, maxPacketSize, 0.5, &info.m_iBufferSize, &info.m_iNumPackets);
    // A zero in either field means that packets vary in size or length, so each needs a
    // description. The array has room for one full buffer's packets.
    if (info.m_format.mBytesPerPacket == 0 || info.m_format.mFramesPerPacket == 0)
        info.m_pPacketDescs.reset(new AudioStreamPacketDescription[info.m_iNumPackets]);
    std::vector<uint8_t> cookie;
    // A file without a cookie is no error, and the result of setting one is not checked.
    if (AudioFileGetMagicCookie(info.m_fileID, &cookie) == 0 && !cookie.empty())
        AudioQueueSetMagicCookie(info.m_queue, cookie);
    if (!info.m_pChannelLayout.empty())
        AudioQueueSetChannelLayout(info.m_queue, info.m_pChannelLayout);

    // Must precede priming: a done flag left from the previous file would end the loop at once.
    info.m_bDone = false;
    info.m_iCurrentPacket = 0;
    // Fills the buffers by calling the queue's callback directly. A short file sets m_bDone on the
    // way, and the remaining buffers are not allocated.
    for (int i = 0; i < kNumberBuffers && !info.m_bDone; ++i) {
        rc = AudioQueueAllocateBuffer(info.m_queue, info.m_iBufferSize, &info.m_buffers[i]);
        if (rc != 0)
            return Fail(rc);
        AQTestBufferCallback(&info, info.m_queue, info.m_buffers[i]);
    }
    rc = AudioQueueAddPropertyListener(info.m_queue, kAudioQueueProperty_IsRunning,
                                       MyAudioQueuePropertyListenerProc, &info);
    if (rc != 0)
        return Fail(rc);
    return 0;
}

int PlayUnit_Start()
{
    if (!m_myInfo.m_queue)
        return -1;
    // -1 means that no file is ready, -2 that the audio layer refused to start.
    return AudioQueueStart(m_myInfo.m_queue) == 0 ? 0 : -2;
}

int PlayUnit_Pause()
{
    if (!m_myInfo.m_queue)
        return -1;
    AudioQueuePause(m_myInfo.m_queue);
    return 0;
}

// Can be called repeatedly: with no queue, only Clear runs and finds nothing to release.
int PlayUnit_Stop()
{
    if (m_myInfo.m_queue)
        AudioQueueStop(m_myInfo.m_queue, true);
    m_myInfo.Clear();
    return 0;
}

int PlayUnit_Destroy()
{
    return PlayUnit_Stop();
}

// With nothing open, the format is blank, but bufferSize and numPackets still show the last file's
// figures, so check open first.
PlayUnitProbe PlayUnit_Probe()
{
    PlayUnitProbe p;
    p.open = m_myInfo.m_queue != nullptr;
    p.format = m_myInfo.m_format;
    p.bufferSize = m_myInfo.m_iBufferSize;
    p.numPackets = m_myInfo.m_iNumPackets;
    p.packetDescs = m_myInfo.m_pPacketDescs != nullptr;
    return p;
}
