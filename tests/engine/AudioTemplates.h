// Ready-made audio for the tests. The ffmpeg tool runs once per CTest run, in a setup test of its
// own (test_engine_audio), never inside a test process: starting a process is slow per test, and
// once a test process has started one the thread checker misses the starting thread's locks and
// reports false races. The tests copy the templates from MELODRIX_TEST_AUDIO_DIR; a test binary
// run by hand (no such variable) takes them from the build tree, where test_engine_audio puts them.
#pragma once

#include <TestSupport.h>

#include <QDateTime>
#include <QDir>
#include <QFile>
#include <QFileInfo>

#include <vector>

namespace melodrix::test {

// Every audio file the engine's tests copy. A test asking for another one fails, so add it here.
inline const std::vector<AudioClip>& engineAudioClips()
{
    static const std::vector<AudioClip> plans = [] {
        std::vector<AudioClip> out;
        auto add = [&](int melody, double seconds, AudioFormat format, int kbps) {
            AudioClip clip;
            clip.melody = melody;
            clip.seconds = seconds;
            clip.format = format;
            clip.bitrateKbps = kbps;
            out.push_back(clip);
        };
        for (int kbps : {96, 128, 192})   // the fixture's one-second tracks
            add(0, 1.0, AudioFormat::Mp3, kbps);
        add(0, 1.0, AudioFormat::M4a, 128);   // the report's runs over both formats
        add(1, 20.0, AudioFormat::Wav, 0);   // the fingerprint run over formats
        add(1, 20.0, AudioFormat::Mp3, 96);
        add(2, 20.0, AudioFormat::Mp3, 96);
        auto addPlain = [&](double seconds, int rate, int channels, AudioFormat format) {
            add(0, seconds, format, 0);
            out.back().sampleRate = rate;
            out.back().channels = channels;
        };
        addPlain(3.0, 44100, 2, AudioFormat::Wav);   // the preview player's clips
        addPlain(4.0, 22050, 1, AudioFormat::Wav);
        addPlain(2.0, 8000, 1, AudioFormat::Wav);
        addPlain(1.0, 8000, 1, AudioFormat::Wav);
        addPlain(0.4, 44100, 2, AudioFormat::Mp3);
        return out;
    }();
    return plans;
}

inline QString audioTemplateName(const AudioClip& clip)
{
    static const char* const ext[] = {"wav", "mp3", "m4a", "flac"};
    return QStringLiteral("m%1-%2s-%3Hz-%4ch-%5k.%6")
        .arg(clip.melody)
        .arg(clip.seconds)
        .arg(clip.sampleRate)
        .arg(clip.channels)
        .arg(clip.bitrateKbps)
        .arg(QLatin1String(ext[static_cast<int>(clip.format)]));
}

// Makes every template into folder; each appears whole (made under a temporary name). One already
// there and newer than the running program is kept (its name holds the clip, the program the way
// it is made), so a repeated run makes nothing.
inline bool makeAudioTemplates(const QString& folder)
{
    if (!QDir().mkpath(folder))
        return false;
    const QDateTime built = QFileInfo(QStringLiteral("/proc/self/exe")).lastModified();
    for (const AudioClip& clip : engineAudioClips()) {
        const QString name = audioTemplateName(clip);
        const QString part = folder + QStringLiteral("/part-") + name;
        const QString target = folder + QLatin1Char('/') + name;
        const QFileInfo made(target);
        if (made.size() > 0 && made.lastModified() > built)
            continue;
        if (!makeAudio(part, clip))
            return false;
        QFile::remove(target);
        if (!QFile::rename(part, target))
            return false;
    }
    return true;
}

// The template folder: MELODRIX_TEST_AUDIO_DIR under CTest, the build tree's otherwise.
inline QString audioTemplateDir()
{
    static const QString dir = [] {
        if (!qEnvironmentVariableIsEmpty("MELODRIX_TEST_AUDIO_DIR"))
            return qEnvironmentVariable("MELODRIX_TEST_AUDIO_DIR");
        return QStringLiteral(MELODRIX_TEST_AUDIO_BUILD_DIR);
    }();
    return dir;
}

// Copies the template of clip to path (writable by the owner); false, with a failure, when
// there is none.
inline bool copyAudioTemplate(const AudioClip& clip, const QString& path)
{
    const QString source = audioTemplateDir() + QLatin1Char('/') + audioTemplateName(clip);
    if (!QFileInfo::exists(source)) {
        ADD_FAILURE() << "no audio template " << source.toStdString()
                      << " (add its clip to engineAudioClips; test_engine_audio makes them)";
        return false;
    }
    QFile::remove(path);
    if (!QFile::copy(source, path)) {
        ADD_FAILURE() << "cannot copy " << source.toStdString() << " to " << path.toStdString();
        return false;
    }
    return QFile::setPermissions(path, QFileDevice::ReadOwner | QFileDevice::WriteOwner);
}

} // namespace melodrix::test
