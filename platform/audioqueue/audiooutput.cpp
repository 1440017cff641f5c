// The default sound device of the preview player, built into the module libmelodrix_audio.so
// (see audiooutputmodule.h).
#include "audiooutputmodule.h"

#include <QAudioDevice>
#include <QAudioFormat>
#include <QAudioSink>
#include <QMediaDevices>

#include <memory>
#include <new>

namespace {

// Plays a source through a QAudioSink that exists only from start() onwards. Until then suspend(),
// resume() and stop() do nothing, playedUSecs() gives 0 and idle() is false.
class SinkOutput : public melodrix::audio::AudioOutput {
public:
    // The default device is looked up once here; start() uses this choice without asking again.
    explicit SinkOutput(const QAudioFormat& format) : m_device(QMediaDevices::defaultAudioOutput()),
                                                      m_format(format)
    {
    }
    bool start(QIODevice* source) override
    {
        if (m_device.isNull() || !m_device.isFormatSupported(m_format))
            return false;
        m_sink = std::make_unique<QAudioSink>(m_device, m_format);
        m_sink->start(source);
        // QAudioSink::start() returns nothing in this pull mode, so error and state are read to
        // learn whether playback began.
        return m_sink->error() == QAudio::NoError && m_sink->state() != QAudio::StoppedState;
    }
    void suspend() override
    {
        if (m_sink)
            m_sink->suspend();
    }
    void resume() override
    {
        if (m_sink)
            m_sink->resume();
    }
    void stop() override
    {
        if (m_sink)
            m_sink->stop();
    }
    qint64 playedUSecs() const override { return m_sink ? m_sink->processedUSecs() : 0; }
    bool idle() const override { return m_sink && m_sink->state() == QAudio::IdleState; }

private:
    QAudioDevice m_device;
    QAudioFormat m_format;
    std::unique_ptr<QAudioSink> m_sink;
};

} // namespace

// C linkage keeps the exported name unmangled, so it can be looked up as the text
// MELODRIX_AUDIO_ENTRY.
extern "C" __attribute__((visibility("default"))) melodrix::audio::AudioOutput*
melodrix_audio_output(unsigned version, const QAudioFormat* format)
{
    if (version != MELODRIX_AUDIO_API_VERSION || !format)
        return nullptr;
    // The format is copied into the object, so the caller's pointer is needed only during this
    // call.
    return new (std::nothrow) SinkOutput(*format);
}
