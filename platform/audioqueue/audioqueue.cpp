/*
 * Decodes audio files to 16-bit PCM on a background thread, and plays PCM buffers through an
 * output device that pulls them. On the file side, DecoderAudio calls back into AudioFile, which
 * queues chunks until AudioFileReadPackets takes them. On the output side, the caller allocates,
 * fills and enqueues buffers, then starts the queue; the output reads them through
 * AudioQueue::readData, and GiveBack returns the used ones to the caller's callback. The two
 * halves share no state: the caller carries the bytes from one to the other. After a stop that
 * plays out, a timer runs CheckDrained until the sound has ended.
 */
#include "audioqueue.h"

#include "audiooutputmodule.h"
#include "convert.h"
#include "modules.h"

#include <QAudioFormat>
#include <QElapsedTimer>
#include <QIODevice>
#include <QPointer>
#include <QTimer>

#include <condition_variable>
#include <cstdio>
#include <cstring>
#include <deque>
#include <mutex>
#include <string>
#include <thread>

// ---------------------------------------------------------------------------------------------
// Files

namespace {
// How much decoded audio may wait for the player (about 6 s of 44.1 kHz stereo).
constexpr size_t kMaxBuffered = 1u << 20;
// How long opening waits for the decoder to name the format.
constexpr int kOpenTimeoutMs = 10000;
} // namespace

struct AudioFile {
    QByteArray path;
    std::thread decoder;

    // One condition variable serves both directions: the decoder waits on it for room, the reader
    // for data or the end. That is why each change of state is followed by notify_all.
    std::mutex mutex;                 // guards everything below
    std::condition_variable cond;
    bool haveFormat = false;
    bool finished = false;
    bool cancel = false;
    int result = CONVERT_OK;
    int rate = 0;
    int channels = 0;
    std::deque<QByteArray> chunks;
    // Bytes of chunks.front() already read. The invariant is that buffered equals the sizes of all
    // chunks minus frontOffset.
    size_t frontOffset = 0;
    size_t buffered = 0;

    int64_t nextPacket = 0;           // the caller's thread only

    // Two bytes a sample, so stereo gives 4 and six channels give 12.
    uint32_t bytesPerFrame() const { return uint32_t(channels) * 2u; }

    // Runs on the decoder's thread. A rate or channel count of zero or less leaves haveFormat
    // false and returns 1, so AudioFileOpen fails once run() has set finished.
    static int onFormat(void* user, int sampleRate, int ch, int)
    {
        auto* f = static_cast<AudioFile*>(user);
        std::lock_guard<std::mutex> lock(f->mutex);
        f->rate = sampleRate;
        f->channels = ch;
        f->haveFormat = sampleRate > 0 && ch > 0;
        f->cond.notify_all();
        return f->haveFormat ? 0 : 1;
    }
    // Runs on the decoder's thread and holds it back while the buffer is full. The limit is tested
    // before the chunk is added, so buffered can pass kMaxBuffered by up to one chunk less a byte.
    static int onData(void* user, const void* data, int bytes)
    {
        auto* f = static_cast<AudioFile*>(user);
        std::unique_lock<std::mutex> lock(f->mutex);
        f->cond.wait(lock, [f] { return f->cancel || f->buffered < kMaxBuffered; });
        // Cancel is tested before the data is stored; stop() relies on this return value to bring
        // DecoderAudio to an end.
        if (f->cancel)
            return 1;
        if (bytes > 0) {
            f->chunks.emplace_back(static_cast<const char*>(data), bytes);
            f->buffered += size_t(bytes);
            f->cond.notify_all();
        }
        return 0;
    }
    void run()
    {
        CONVERT_HANDLE task = CreateConverTask(1, 0);
        const int rc = task ? DecoderAudio(&task, path.constData(), &AudioFile::onFormat,
                                           &AudioFile::onData, this)
                            : CONVERT_ERR_MEMORY;
        DestroyConvertTask(&task);
        // finished and result change under one lock, so a reader woken by finished also sees the
        // final result.
        std::lock_guard<std::mutex> lock(mutex);
        finished = true;
        result = rc;
        cond.notify_all();
    }
    // Ends the decoder and waits for its thread. The inner block releases the mutex before the
    // join, because onData and run() need it to finish; joining with it held would deadlock.
    void stop()
    {
        {
            std::lock_guard<std::mutex> lock(mutex);
            cancel = true;
            cond.notify_all();
        }
        if (decoder.joinable())
            decoder.join();
    }
};

OSStatus AudioFileOpen(const QString& path, AudioFileID* outFile)
{
    if (!outFile || path.isEmpty())
        return kAudioQueueErr_InvalidParameter;
    *outFile = nullptr;
    auto* f = new AudioFile;
    f->path = path.toUtf8();
    // The thread uses f until run() returns, so f may be deleted only after stop() has joined it.
    f->decoder = std::thread([f] { f->run(); });
    bool ok;
    int result;
    {
        std::unique_lock<std::mutex> lock(f->mutex);
        // The wait ends on a format, on a decoder that finished without one, or on the timeout.
        // After a timeout result still holds CONVERT_OK, which the code below turns into
        // kAudioFileUnspecifiedError.
        f->cond.wait_for(lock, std::chrono::milliseconds(kOpenTimeoutMs),
                         [f] { return f->haveFormat || f->finished; });
        ok = f->haveFormat;
        result = f->result;
    }
    if (!ok) {
        f->stop();
        delete f;
        return result == CONVERT_ERR_NO_AUDIO ? kAudioFileUnsupportedDataFormatError
                                              : kAudioFileUnspecifiedError;
    }
    *outFile = f;
    return 0;
}

OSStatus AudioFileClose(AudioFileID file)
{
    if (!file)
        return kAudioQueueErr_InvalidParameter;
    // The join has to come before the delete: the decoder writes into this object, and destroying
    // a std::thread that is still joinable terminates the program.
    file->stop();
    delete file;
    return 0;
}

OSStatus AudioFileGetFormatList(AudioFileID file, std::vector<AudioFormatListItem>* list)
{
    if (!file || !list)
        return kAudioQueueErr_InvalidParameter;
    AudioFormatListItem item;
    CAStreamBasicDescription& d = item.mASBD;
    // The rate and channel count are known here, because AudioFileOpen hands out a file only after
    // onFormat has accepted them.
    d.mSampleRate = file->rate;
    d.mFormatID = kAudioFormatLinearPCM;
    d.mFormatFlags = kAudioFormatFlagIsSignedInteger | kAudioFormatFlagIsPacked;
    d.mBytesPerPacket = file->bytesPerFrame();
    d.mFramesPerPacket = 1;
    d.mBytesPerFrame = file->bytesPerFrame();
    d.mChannelsPerFrame = uint32_t(file->channels);
    d.mBitsPerChannel = 16;
    list->assign(1, item);
    return 0;
}

OSStatus AudioFileGetChannelLayout(AudioFileID file, std::vector<uint8_t>* layout)
{
    if (!file || !layout)
        return kAudioQueueErr_InvalidParameter;
    layout->clear();
    return 0;
}

OSStatus AudioFileGetPacketSizeUpperBound(AudioFileID file, uint32_t* size)
{
    if (!file || !size)
        return kAudioQueueErr_InvalidParameter;
    *size = file->bytesPerFrame();
    return 0;
}

OSStatus AudioFileGetMagicCookie(AudioFileID file, std::vector<uint8_t>* cookie)
{
    if (!file || !cookie)
        return kAudioQueueErr_InvalidParameter;
    cookie->clear();
    return 0;
}

OSStatus AudioFileReadPackets(AudioFileID file, bool, uint32_t* outNumBytes,
                              AudioStreamPacketDescription* packetDescs, int64_t startPacket,
                              uint32_t* ioNumPackets, void* buffer)
{
    if (!file || !outNumBytes || !ioNumPackets || !buffer)
        return kAudioQueueErr_InvalidParameter;
    if (startPacket != file->nextPacket)
        return kAudioFileUnspecifiedError;
    const size_t frame = file->bytesPerFrame();
    const size_t wanted = size_t(*ioNumPackets) * frame;
    std::unique_lock<std::mutex> lock(file->mutex);
    // Waits for the full request, not just for some data, so a short read happens only once the
    // decoder has finished.
    file->cond.wait(lock, [&] { return file->buffered >= wanted || file->finished; });
    // Rounds down to whole frames. With 4-byte frames, a request for 4096 packets wants 16384
    // bytes; if the decoder finished with 10002 left, take is 10000, which makes 2500 packets.
    const size_t take = std::min(wanted, file->buffered) / frame * frame;
    if (take == 0) {
        *outNumBytes = 0;
        *ioNumPackets = 0;
        // A decoder error shows up only after the whole frames decoded before it have been read.
        // CONVERT_ERR_CALLBACK, the result set apart for a callback that ended the decoding,
        // counts as a plain end.
        const bool failed = file->result != CONVERT_OK && file->result != CONVERT_ERR_CALLBACK;
        return failed ? kAudioFileUnspecifiedError : 0;
    }
    auto* out = static_cast<char*>(buffer);
    size_t copied = 0;
    // front() exists on every turn because take never exceeds buffered. A chunk that is only
    // partly used stays at the front, with frontOffset marking where the next read goes on.
    while (copied < take) {
        QByteArray& front = file->chunks.front();
        const size_t n = std::min(take - copied, size_t(front.size()) - file->frontOffset);
        std::memcpy(out + copied, front.constData() + file->frontOffset, n);
        copied += n;
        file->frontOffset += n;
        if (file->frontOffset == size_t(front.size())) {
            file->chunks.pop_front();
            file->frontOffset = 0;
        }
    }
    file->buffered -= take;
    // Room has been freed, so a decoder waiting in onData can go on.
    file->cond.notify_all();
    lock.unlock();
    *outNumBytes = uint32_t(take);
    *ioNumPackets = uint32_t(take / frame);
    file->nextPacket += int64_t(*ioNumPackets);
    if (packetDescs) {
        // Offsets count from the start of this buffer, not of the file: with 4-byte frames, packet
        // 3 starts at 12.
        for (uint32_t i = 0; i < *ioNumPackets; ++i)
            packetDescs[i] = {int64_t(i * frame), 0, uint32_t(frame)};
    }
    return 0;
}

std::vector<uint32_t> AudioFormatDecodeFormatIDs()
{
    return {kAudioFormatLinearPCM};
}

// ---------------------------------------------------------------------------------------------
// Output

namespace melodrix::audio {
namespace {

// The default output comes from the audio module, loaded once, on the first start of a queue.
std::unique_ptr<AudioOutput> DefaultOutput(const QAudioFormat& format)
{
    static std::once_flag once;
    static MelodrixAudioOutputEntry entry = nullptr;   // written once inside once
    // The lookup runs once per process, and a failure is kept too: later calls return null without
    // trying or printing again.
    std::call_once(once, [] {
        std::string why;
        entry = reinterpret_cast<MelodrixAudioOutputEntry>(
            melodrix::modules::FindEntry(MELODRIX_AUDIO_MODULE, MELODRIX_AUDIO_ENTRY, &why));
        if (!entry)
            std::fprintf(stderr, "melodrix: audio output is unavailable: cannot load the audio module (%s)\n",
                         why.c_str());
    });
    return std::unique_ptr<AudioOutput>(entry ? entry(MELODRIX_AUDIO_API_VERSION, &format) : nullptr);
}

AudioOutputFactory& factory()
{
    static AudioOutputFactory f;
    return f;
}

} // namespace

// A queue picks its factory when AudioQueueStart creates its output, so a change here does not
// touch a queue that already has one.
void SetAudioOutputFactory(AudioOutputFactory f)
{
    factory() = std::move(f);
}

} // namespace melodrix::audio

// The queue is the device the output pulls from: it hands out the enqueued buffers in order and
// gives each one back to the callback, from the event loop, once the output has taken all of it.
struct AudioQueue : public QIODevice {
    // The caller's AudioQueueBufferRef points at the buffer inside a Holder. Each Holder is
    // allocated on its own so that this address stays valid when the buffers vector grows.
    struct Holder {
        AudioQueueBuffer buffer;
        QByteArray storage;
    };

    AudioQueue(const CAStreamBasicDescription& f, AudioQueueOutputCallback cb, void* u)
        : format(f), callback(cb), user(u)
    {
        open(QIODevice::ReadOnly);
        drainTimer.setInterval(10);
        QObject::connect(&drainTimer, &QTimer::timeout, this, [this] { CheckDrained(); });
    }

    bool isSequential() const override { return true; }
    // Two pending buffers of 8192 bytes with 1000 already read from the first give 15384, plus
    // whatever QIODevice itself holds.
    qint64 bytesAvailable() const override
    {
        qint64 n = 0;
        for (AudioQueueBufferRef b : pending)
            n += b->mAudioDataByteSize;
        return n - qint64(pendingOffset) + QIODevice::bytesAvailable();
    }

    // Fills one request across buffer borders: 10000 bytes from two 8192-byte buffers take the
    // first whole and 1808 of the second. An empty buffer is passed straight to returned.
    qint64 readData(char* data, qint64 maxSize) override
    {
        qint64 copied = 0;
        while (copied < maxSize && !pending.empty()) {
            AudioQueueBufferRef b = pending.front();
            const qint64 n = std::min<qint64>(maxSize - copied, qint64(b->mAudioDataByteSize) - pendingOffset);
            std::memcpy(data + copied, static_cast<const char*>(b->mAudioData) + pendingOffset, size_t(n));
            copied += n;
            pendingOffset += n;
            if (pendingOffset == qint64(b->mAudioDataByteSize)) {
                pending.pop_front();
                pendingOffset = 0;
                returned.push_back(b);
                // The callback is posted, not called here, so that it cannot enqueue or stop while
                // the output is in the middle of a read. One posted call serves all buffers
                // returned before it runs.
                if (!returnPosted) {
                    returnPosted = true;
                    QMetaObject::invokeMethod(this, [this] { GiveBack(); }, Qt::QueuedConnection);
                }
            }
        }
        bytesHanded += copied;
        // The timer marks the start of a dry spell: repeated empty reads leave it running, and any
        // data ends it.
        if (copied > 0)
            dryTimer.invalidate();
        else if (!dryTimer.isValid())
            dryTimer.start();
        return copied;
    }
    qint64 writeData(const char*, qint64) override { return -1; }

    void GiveBack()
    {
        // Cleared first, so a read made during the callbacks can post the next call.
        returnPosted = false;
        // Both conditions are tested again on every turn, because a callback may dispose or stop
        // the queue, which empties returned.
        while (!disposed && !returned.empty()) {
            AudioQueueBufferRef b = returned.front();
            returned.pop_front();
            callback(user, this, b);
        }
    }

    // For 44.1 kHz stereo a second is 176400 bytes, so that many bytes give 1000000.
    qint64 usecsOf(qint64 bytes) const
    {
        const double perSecond = format.mSampleRate * format.mBytesPerFrame;
        return perSecond > 0 ? qint64(double(bytes) * 1e6 / perSecond) : 0;
    }

    // After a stop that lets the audio play out: the end is when nothing is left to hand out and
    // the device has played what it was given (or says it ran dry, or has been dry for longer
    // than what it could still hold).
    void CheckDrained()
    {
        if (disposed || paused || !pending.empty())
            return;
        const qint64 given = usecsOf(bytesHanded);
        const bool played = output && output->playedUSecs() >= given;
        // The allowance is the audio still unplayed plus 250 ms: with 2 s given and 1.5 s played,
        // the queue counts as dry after more than 750 ms.
        const bool dry = dryTimer.isValid() && dryTimer.elapsed() > 250 + given / 1000 - (output ? output->playedUSecs() / 1000 : 0);
        if (!(played || (output && output->idle()) || dry))
            return;
        // The timer stops and running turns false before the listeners are called, so the end is
        // reported once and AudioQueueGetIsRunning already answers 0 inside them.
        drainTimer.stop();
        running = false;
        if (output)
            output->stop();
        for (const auto& l : listeners)
            l.first(l.second, this, kAudioQueueProperty_IsRunning);
    }

    // Sets disposed first: a GiveBack already posted will then do nothing, and the object can wait
    // for its deferred deletion.
    void Shutdown()
    {
        disposed = true;
        drainTimer.stop();
        if (output)
            output->stop();
        pending.clear();
        returned.clear();
        running = false;
    }

    CAStreamBasicDescription format;
    AudioQueueOutputCallback callback;
    void* user;
    // Owns every buffer until the queue is deleted; pending and returned only point into it.
    std::vector<std::unique_ptr<Holder>> buffers;
    std::deque<AudioQueueBufferRef> pending;
    qint64 pendingOffset = 0;
    std::deque<AudioQueueBufferRef> returned;
    bool returnPosted = false;
    std::vector<std::pair<AudioQueuePropertyListenerProc, void*>> listeners;
    std::unique_ptr<melodrix::audio::AudioOutput> output;
    QTimer drainTimer;
    QElapsedTimer dryTimer;
    qint64 bytesHanded = 0;
    bool running = false;
    bool paused = false;
    bool stopping = false;
    bool disposed = false;
};

OSStatus AudioQueueNewOutput(const CAStreamBasicDescription* format, AudioQueueOutputCallback callback,
                             void* user, AudioQueueRef* outQueue)
{
    if (!format || !callback || !outQueue)
        return kAudioQueueErr_InvalidParameter;
    // usecsOf and the 16-bit output format set in AudioQueueStart rely on these checks, above all
    // on a frame being exactly two bytes per channel.
    if (format->mFormatID != kAudioFormatLinearPCM || format->mBitsPerChannel != 16
        || format->mChannelsPerFrame == 0 || format->mSampleRate <= 0
        || format->mBytesPerFrame != 2 * format->mChannelsPerFrame)
        return kAudioQueueErr_InvalidQueueType;
    *outQueue = new AudioQueue(*format, callback, user);
    return 0;
}

OSStatus AudioQueueAllocateBuffer(AudioQueueRef queue, uint32_t capacity, AudioQueueBufferRef* outBuffer)
{
    if (!queue || !outBuffer || capacity == 0 || queue->disposed)
        return kAudioQueueErr_InvalidParameter;
    auto h = std::make_unique<AudioQueue::Holder>();
    h->storage.resize(qsizetype(capacity));
    h->buffer.mAudioDataBytesCapacity = capacity;
    h->buffer.mAudioData = h->storage.data();
    *outBuffer = &h->buffer;
    queue->buffers.push_back(std::move(h));
    return 0;
}

OSStatus AudioQueueEnqueueBuffer(AudioQueueRef queue, AudioQueueBufferRef buffer, uint32_t,
                                 const AudioStreamPacketDescription*)
{
    if (!queue || !buffer || queue->disposed || queue->stopping)
        return kAudioQueueErr_InvalidBuffer;
    // With 4-byte frames, 4096 bytes pass and 4098 are refused, so every buffer starts on a frame
    // border.
    if (buffer->mAudioDataByteSize > buffer->mAudioDataBytesCapacity
        || buffer->mAudioDataByteSize % queue->format.mBytesPerFrame)
        return kAudioQueueErr_InvalidBuffer;
    queue->pending.push_back(buffer);
    return 0;
}

OSStatus AudioQueueSetMagicCookie(AudioQueueRef queue, const std::vector<uint8_t>&)
{
    return queue ? 0 : kAudioQueueErr_InvalidParameter;
}

OSStatus AudioQueueSetChannelLayout(AudioQueueRef queue, const std::vector<uint8_t>&)
{
    return queue ? 0 : kAudioQueueErr_InvalidParameter;
}

OSStatus AudioQueueAddPropertyListener(AudioQueueRef queue, uint32_t property,
                                       AudioQueuePropertyListenerProc proc, void* user)
{
    if (!queue || !proc || property != kAudioQueueProperty_IsRunning || queue->disposed)
        return kAudioQueueErr_InvalidParameter;
    queue->listeners.emplace_back(proc, user);
    return 0;
}

OSStatus AudioQueueGetIsRunning(AudioQueueRef queue, uint32_t* running)
{
    if (!queue || !running)
        return kAudioQueueErr_InvalidParameter;
    *running = queue->running ? 1 : 0;
    return 0;
}

OSStatus AudioQueueStart(AudioQueueRef queue)
{
    if (!queue || queue->disposed)
        return kAudioQueueErr_InvalidParameter;
    // The output is created on the first start, so buffers can be enqueued beforehand. A failed
    // start drops it again, and the next call tries afresh.
    if (!queue->output) {
        QAudioFormat f;
        f.setSampleRate(int(queue->format.mSampleRate));
        f.setChannelCount(int(queue->format.mChannelsPerFrame));
        f.setSampleFormat(QAudioFormat::Int16);
        auto& make = melodrix::audio::factory();
        queue->output = make ? make(f) : melodrix::audio::DefaultOutput(f);
        if (!queue->output || !queue->output->start(queue)) {
            queue->output.reset();
            return kAudioQueueErr_CannotStart;
        }
    } else if (queue->paused) {
        queue->output->resume();
    }
    queue->paused = false;
    queue->running = true;
    // Covers a playing-out stop that came before the start or during a pause, when AudioQueueStop
    // left the timer off.
    if (queue->stopping)
        queue->drainTimer.start();
    return 0;
}

OSStatus AudioQueuePause(AudioQueueRef queue)
{
    if (!queue || queue->disposed)
        return kAudioQueueErr_InvalidParameter;
    if (queue->output && !queue->paused)
        queue->output->suspend();
    // Also set when there is no output yet; CheckDrained does nothing while it holds, so a pause
    // is not taken for the end.
    queue->paused = true;
    return 0;
}

OSStatus AudioQueueStop(AudioQueueRef queue, bool immediate)
{
    if (!queue || queue->disposed)
        return kAudioQueueErr_InvalidParameter;
    if (immediate) {
        queue->drainTimer.stop();
        if (queue->output)
            queue->output->stop();
        // Dropping the output makes the next start create a new one. The buffers stay allocated,
        // but the queued ones are forgotten without a callback, and no listener is called.
        queue->output.reset();
        queue->pending.clear();
        queue->returned.clear();
        queue->running = false;
        queue->paused = false;
        return 0;
    }
    // The queued audio plays out first (also when the queue is started only later).
    queue->stopping = true;
    if (queue->output && !queue->paused)
        queue->drainTimer.start();
    return 0;
}

OSStatus AudioQueueDispose(AudioQueueRef queue, bool)
{
    if (!queue)
        return kAudioQueueErr_InvalidParameter;
    queue->Shutdown();
    // Later: the dispose may come from inside one of the queue's own callbacks.
    queue->deleteLater();
    return 0;
}
