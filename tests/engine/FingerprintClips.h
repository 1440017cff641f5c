// Audio clips shared by the tests of one binary. Computing a melody costs far more than
// fingerprinting it, so each melody is computed once, mono at 22050 Hz (a quarter of the
// samples), and encoded from there to 44.1 kHz stereo files. Call make() from SetUpTestSuite and
// release() from TearDownTestSuite; a test copies the clips it needs into its own HOME.
#pragma once

#include <TestSupport.h>

#include <QFile>
#include <QTemporaryDir>

#include <memory>

namespace melodrix::test {

class FingerprintClips {
public:
    // "m1.wav", "m1.mp3" (96 kbit/s): melody 1, 20 s; "m2.mp3" (96 kbit/s): melody 2, 20 s;
    // "long.mp3": melody 1 looped to 30 s (more than 200 fingerprint values); "short.wav":
    // the first 4 s of melody 2 (fewer than 100 values).
    static bool make()
    {
        const QStringList cd{QStringLiteral("-ar"), QStringLiteral("44100"), QStringLiteral("-ac"),
                             QStringLiteral("2")};
        const QStringList kbps96{QStringLiteral("-b:a"), QStringLiteral("96k")};
        dir() = std::make_unique<QTemporaryDir>();
        return dir()->isValid() && melody("m1src.wav", 1) && melody("m2src.wav", 2)
            && encode("m1src.wav", "m1.wav", cd)
            && encode("m1src.wav", "m1.mp3", cd + kbps96)
            && encode("m2src.wav", "m2.mp3", cd + kbps96)
            && encode("m1src.wav", "long.mp3", cd + QStringList{QStringLiteral("-t"), QStringLiteral("30")}, true)
            && encode("m2src.wav", "short.wav", cd + QStringList{QStringLiteral("-t"), QStringLiteral("4")});
    }
    static void release() { dir().reset(); }

    // Copies a clip to path; false (and a test failure) when it cannot.
    static bool copy(const char* clip, const QString& path)
    {
        const bool ok = dir() && QFile::copy(dir()->filePath(QString::fromLatin1(clip)), path);
        EXPECT_TRUE(ok) << "cannot copy clip " << clip;
        return ok;
    }

private:
    static std::unique_ptr<QTemporaryDir>& dir()
    {
        static std::unique_ptr<QTemporaryDir> d;
        return d;
    }
    static QString pathOf(const char* clip) { return dir()->filePath(QString::fromLatin1(clip)); }
    static bool melody(const char* clip, int number)
    {
        AudioSpec spec;
        spec.melody = number;
        spec.seconds = 20;
        spec.sampleRate = 22050;
        spec.channels = 1;
        spec.format = AudioFormat::Wav;
        return makeAudio(pathOf(clip), spec);
    }
    static bool encode(const char* from, const char* to, const QStringList& options,
                       bool loopOnce = false)
    {
        QStringList args{QStringLiteral("-nostdin"), QStringLiteral("-hide_banner"),
                         QStringLiteral("-loglevel"), QStringLiteral("error"), QStringLiteral("-y")};
        if (loopOnce)
            args << QStringLiteral("-stream_loop") << QStringLiteral("1");
        args << QStringLiteral("-i") << pathOf(from) << options << pathOf(to);
        QByteArray out;
        const int rc = runProgram(QStringLiteral("ffmpeg"), args, &out, 120000);
        EXPECT_EQ(rc, 0) << "ffmpeg failed for " << to << ": " << out.toStdString();
        return rc == 0;
    }
};

} // namespace melodrix::test
