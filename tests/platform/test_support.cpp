// The fixtures every other test builds on: an isolated home, generated audio, a test PKI.
#include "TestSupport.h"

#include <QDir>
#include <QFile>
#include <QStandardPaths>

#include <taglib/fileref.h>
#include <taglib/tag.h>

using namespace melodrix::test;

TEST(TempHomeTest, RedirectsHomeAndXdgFoldersAndRestoresThem)
{
    const QByteArray before = qgetenv("HOME");
    {
        TempHome home;
        EXPECT_EQ(QDir::homePath(), home.root());
        EXPECT_TRUE(QStandardPaths::writableLocation(QStandardPaths::GenericDataLocation)
                        .startsWith(home.root()));
        EXPECT_TRUE(QStandardPaths::writableLocation(QStandardPaths::MusicLocation)
                        .startsWith(home.root()));
        EXPECT_TRUE(QStandardPaths::writableLocation(QStandardPaths::PicturesLocation)
                        .startsWith(home.root()));
    }
    EXPECT_EQ(qgetenv("HOME"), before);
}

struct FormatCase {
    AudioFormat format;
    const char* suffix;
};

class AudioFixtureTest : public ::testing::TestWithParam<FormatCase> {
protected:
    TempHome home;
};

TEST_P(AudioFixtureTest, MakesTaggedFileWithExpectedLength)
{
    const FormatCase c = GetParam();
    const QString path = home.path(QStringLiteral("melody.") + QLatin1String(c.suffix));
    AudioClip clip;
    clip.format = c.format;
    clip.seconds = 3;
    ASSERT_TRUE(makeAudio(path, clip));
    ASSERT_TRUE(writeTags(path, {QStringLiteral("Title é"), QStringLiteral("Artist"),
                                 QStringLiteral("Album"), QStringLiteral("Rock"), 2001}));
    TagLib::FileRef f(QFile::encodeName(path).constData());
    ASSERT_FALSE(f.isNull());
    EXPECT_EQ(QString::fromStdString(f.tag()->title().to8Bit(true)), QStringLiteral("Title é"));
    EXPECT_EQ(f.tag()->year(), 2001u);
    ASSERT_NE(f.audioProperties(), nullptr);
    EXPECT_NEAR(f.audioProperties()->lengthInMilliseconds(), 3000, 150);
}

INSTANTIATE_TEST_SUITE_P(Formats, AudioFixtureTest,
                         ::testing::Values(FormatCase{AudioFormat::Wav, "wav"},
                                           FormatCase{AudioFormat::Mp3, "mp3"},
                                           FormatCase{AudioFormat::M4a, "m4a"},
                                           FormatCase{AudioFormat::Flac, "flac"}),
                         [](const ::testing::TestParamInfo<FormatCase>& p) { return std::string(p.param.suffix); });

TEST(TestPkiTest, ServerCertificateVerifiesOnlyAgainstItsCa)
{
    TempHome home;
    TestPki pki;
    ASSERT_TRUE(makeTestPki(home.root(), pki));
    EXPECT_EQ(runProgram(QStringLiteral("openssl"),
                         {QStringLiteral("verify"), QStringLiteral("-CAfile"), pki.caCert,
                          pki.serverCert}),
              0);
    EXPECT_NE(runProgram(QStringLiteral("openssl"),
                         {QStringLiteral("verify"), QStringLiteral("-CAfile"), pki.caCert,
                          pki.otherServerCert}),
              0);
}
