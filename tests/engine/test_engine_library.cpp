// A player-library run over the two real library documents: none of their files exist here, so
// the analysis marks every loaded track's file missing.
#include "EngineFixture.h"
#include "LibraryDocuments.h"

#include <QRegularExpression>
#include <QSet>

using namespace melodrix::test;

namespace {

class RealLibrary : public EngineTest, public ::testing::WithParamInterface<const char*> {};

TEST_P(RealLibrary, EveryTrackFileIsMissing)
{
    int tracks = 0;
    const QByteArray xml =
        withMusicPlaylist(testDataDir() + QStringLiteral("/itunes/") + QLatin1String(GetParam()),
                          home.root(), &tracks)
            .toUtf8();
    ASSERT_FALSE(xml.isEmpty());
    ASSERT_EQ(MMLoadMusicLibrary(mm, xml.constData(), dbPath().constData(), MM_RUN_ITUNES), 0);
    tagCtlCmdParam load{MM_CMD_LOAD, &ProgressLog::callback, &progress};
    ASSERT_EQ(MMLoadiTunesMusic(mm, &load), 0);
    ASSERT_TRUE(progress.waitForEnd(1));
    const size_t loaded = progress.of(1).size() - 1;
    EXPECT_EQ(loaded, static_cast<size_t>(tracks));
    ASSERT_GT(loaded, 10u);

    ASSERT_TRUE(analyse(0x10000 | 0x1000000 | 0x400 | 0x800));
    const auto records = progress.of(2);
    ASSERT_EQ(records.size(), loaded + 1);   // no track is complete: every one reports
    EXPECT_EQ(records[loaded - 1].progress, 9999);
    EXPECT_EQ(records.back().progress, 10000);

    int count = 0;
    ASSERT_EQ(MMGetMusicCountAMode(mm, &count, nullptr), static_cast<int>(loaded));
    for (int i = 0; i < static_cast<int>(loaded); ++i) {
        const Listed l = listed(i);
        SCOPED_TRACE(location(l.track).toStdString());
        EXPECT_EQ(l.absence & (0x10000 | 0x100000), 0x10000 | 0x100000);
        EXPECT_EQ(MMApplyMusicInfo(mm, i, 0), 0);   // a missing file is never written
    }
}

INSTANTIATE_TEST_SUITE_P(Documents, RealLibrary,
                         ::testing::Values("itunes7-18-tracks.xml", "itunes12-402-tracks.xml"),
                         [](const ::testing::TestParamInfo<const char*>& i) {
                             return std::string(i.param[6] == '7' ? "itunes7" : "itunes12");
                         });

} // namespace
