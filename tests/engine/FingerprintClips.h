// Audio clips for the fingerprint tests. Computing a melody costs far more than fingerprinting
// it, so each melody is computed once per process, mono at 22050 Hz (a quarter of the samples),
// and encoded from there to 44.1 kHz stereo files. A clip is made when first asked for (CTest
// runs each test in a process of its own) and kept until the process ends; a test copies the
// clips it needs into its own HOME.
#pragma once

#include <TestSupport.h>

#include <QFile>
#include <QTemporaryDir>

#include <cstring>
#include <memory>

namespace melodrix::test {

class FingerprintClips {
public:
    // "m1.wav", "m1.mp3" (96 kbit/s): melody 1, 20 s; "m2.mp3" (96 kbit/s): melody 2, 20 s;
    // "long.mp3": melody 1 looped to 30 s (more than 200 fingerprint values); "short.wav": the
    // first 4 s of melody 1 (fewer than 100 values).
    // Copies a clip to path; false (and a test failure) when it cannot be made or copied.
    static bool copy(const char* clip, const QString& path)
    {
        const bool ok = make(clip) && QFile::copy(pathOf(clip), path);
        EXPECT_TRUE(ok) << "cannot copy clip " << clip;
        return ok;
    }

private:
    struct Recipe {
        const char* clip;
        const char* from;   // the melody it is encoded from
        int melody;         // when from is null: the melody to compute
        const char* options[4];
        bool loopOnce;
    };
    static constexpr Recipe kRecipes[] = {
        {"m1src.wav", nullptr, 1, {}, false},
        {"m2src.wav", nullptr, 2, {}, false},
        {"m1.wav", "m1src.wav", 0, {}, false},
        {"m1.mp3", "m1src.wav", 0, {"-b:a", "96k"}, false},
        {"m2.mp3", "m2src.wav", 0, {"-b:a", "96k"}, false},
        {"long.mp3", "m1src.wav", 0, {"-t", "30"}, true},
        {"short.wav", "m1src.wav", 0, {"-t", "4"}, false},
    };

    static QTemporaryDir& dir()
    {
        static QTemporaryDir d;
        return d;
    }
    static QString pathOf(const char* clip) { return dir().filePath(QString::fromLatin1(clip)); }

    static bool make(const char* clip)
    {
        if (!dir().isValid())
            return false;
        if (QFile::exists(pathOf(clip)))
            return true;
        for (const Recipe& r : kRecipes) {
            if (std::strcmp(r.clip, clip) != 0)
                continue;
            if (!r.from) {
                AudioClip source;
                source.melody = r.melody;
                source.seconds = 20;
                source.sampleRate = 22050;
                source.channels = 1;
                source.format = AudioFormat::Wav;
                return makeAudio(pathOf(clip), source);
            }
            return make(r.from) && encode(r);
        }
        ADD_FAILURE() << "no such clip " << clip;
        return false;
    }

    static bool encode(const Recipe& r)
    {
        QStringList args{QStringLiteral("-nostdin"), QStringLiteral("-hide_banner"),
                         QStringLiteral("-loglevel"), QStringLiteral("error"), QStringLiteral("-y")};
        if (r.loopOnce)
            args << QStringLiteral("-stream_loop") << QStringLiteral("1");
        args << QStringLiteral("-i") << pathOf(r.from) << QStringLiteral("-ar")
             << QStringLiteral("44100") << QStringLiteral("-ac") << QStringLiteral("2");
        for (const char* option : r.options)
            if (option)
                args << QString::fromLatin1(option);
        args << pathOf(r.clip);
        QByteArray out;
        const int rc = runProgram(QStringLiteral("ffmpeg"), args, &out, 120000);
        EXPECT_EQ(rc, 0) << "ffmpeg failed for " << r.clip << ": " << out.toStdString();
        return rc == 0;
    }
};

} // namespace melodrix::test
