// A sound device stand-in for the preview player's tests: it takes what the audio queue offers
// every 5 ms and counts it as played at once.
//
// Thread: the thread that runs the player (the GUI thread of the test).
#pragma once

#include "audioqueue.h"

#include <QAudioFormat>
#include <QIODevice>
#include <QTimer>

namespace melodrix::test {

class FastOutput : public melodrix::audio::AudioOutput {
public:
    explicit FastOutput(const QAudioFormat& f) : m_format(f)
    {
        QObject::connect(&m_timer, &QTimer::timeout, [this] { Pull(); });
    }
    bool start(QIODevice* source) override
    {
        m_source = source;
        ++starts;
        m_timer.start(5);
        return true;
    }
    void suspend() override { m_timer.stop(); }
    void resume() override { m_timer.start(5); }
    void stop() override { m_timer.stop(); }
    qint64 playedUSecs() const override { return m_format.durationForBytes(qint32(m_played)); }
    bool idle() const override { return false; }

    static inline int starts = 0;
    static inline qint64 totalPlayed = 0;

private:
    void Pull()
    {
        char buf[65536];
        const qint64 n = m_source->read(buf, sizeof buf);
        if (n > 0) {
            m_played += n;
            totalPlayed += n;
        }
    }
    QAudioFormat m_format;
    QTimer m_timer;
    QIODevice* m_source = nullptr;
    qint64 m_played = 0;
};

} // namespace melodrix::test
