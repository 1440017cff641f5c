// Ready-made audio for the engine's tests. The ffmpeg tool runs once per CTest run, in a setup
// test of its own (test_engine_audio), never inside a test process that has started the engine's
// threads: starting a process there is slow per test and undefined for the thread checker. The
// tests copy the templates from MELODRIX_TEST_AUDIO_DIR. A test binary run by hand (no such
// variable) makes them once into a folder of its own, before its first engine starts; under the
// thread checker run it through CTest (or set the variable), since once the test process has
// started a process the checker misses that process's own locks and reports false races.
#pragma once

#include <TestSupport.h>

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>

#include <vector>

namespace melodrix::test {

// Every audio file the engine's tests copy. A test asking for another one fails, so add it here.
inline const std::vector<AudioSpec>& engineAudioSpecs()
{
    static const std::vector<AudioSpec> specs = [] {
        std::vector<AudioSpec> out;
        auto add = [&](int melody, double seconds, AudioFormat format, int kbps) {
            AudioSpec clip;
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
        return out;
    }();
    return specs;
}

inline QString audioTemplateName(const AudioSpec& clip)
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

// Makes every template into folder; each appears whole (made under a temporary name).
inline bool makeAudioTemplates(const QString& folder)
{
    if (!QDir().mkpath(folder))
        return false;
    for (const AudioSpec& clip : engineAudioSpecs()) {
        const QString name = audioTemplateName(clip);
        const QString part = folder + QStringLiteral("/part-") + name;
        const QString target = folder + QLatin1Char('/') + name;
        if (!makeAudio(part, clip))
            return false;
        QFile::remove(target);
        if (!QFile::rename(part, target))
            return false;
    }
    return true;
}

// The template folder; made on the first call when the tests run without CTest. Call it before
// the engine starts (the fixtures do so in SetUp).
inline QString audioTemplateDir()
{
    static const QString dir = [] {
        if (!qEnvironmentVariableIsEmpty("MELODRIX_TEST_AUDIO_DIR"))
            return qEnvironmentVariable("MELODRIX_TEST_AUDIO_DIR");
        static QTemporaryDir own;
        EXPECT_TRUE(own.isValid() && makeAudioTemplates(own.path()));
        return own.path();
    }();
    return dir;
}

// Copies the template of clip to path (writable by the owner); false, with a failure, when
// there is none.
inline bool copyAudioTemplate(const AudioSpec& clip, const QString& path)
{
    const QString source = audioTemplateDir() + QLatin1Char('/') + audioTemplateName(clip);
    if (!QFileInfo::exists(source)) {
        ADD_FAILURE() << "no audio template " << source.toStdString()
                      << " (add its clip to engineAudioSpecs)";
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
