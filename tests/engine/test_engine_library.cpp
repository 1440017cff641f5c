// A player-library run over the two real library documents: none of their files exist here, so
// the analysis marks every loaded track's file missing.
#include "EngineFixture.h"
#include "LibraryDocuments.h"

#include <EmulatedPlayer.h>

#include <QRegularExpression>
#include <QSet>

#include <atomic>
#include <memory>

using namespace melodrix::test;
namespace playerscript = melodrix::playerscript;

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

// The emulated player on a document, counting the delete scripts it is sent.
class CountingPlayer : public playerscript::ScriptRunner {
public:
    CountingPlayer(const QString& library, std::chrono::milliseconds timeout)
        : m_player(library.toStdString(), timeout)
    {
    }
    playerscript::ScriptResult run(const std::string& source) override
    {
        if (source.find("delete (tracks") != std::string::npos)
            ++deletes;
        return m_player.run(source);
    }
    std::shared_ptr<void> holdBusy() { return m_player.holdBusy(); }
    std::atomic<int> deletes {0};

private:
    playerscript::EmulatedPlayer m_player;
};

QByteArray fileBytes(const QString& path)
{
    QFile f(path);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

QByteArray generatedPid(int i)
{
    return QByteArray::number(0xA000000000000000ULL + static_cast<unsigned>(i), 16).toUpper();
}

// The missing-file rows of an apply leave the player in one command per call (the player saves
// its library once per call, not once per row), and the document ends as deleting the same
// tracks one by one leaves it. A file that is back keeps its track; a call the player cannot
// carry out reports each of its tracks failed and removes none, while earlier calls stand.
TEST_F(EngineTest, MissingTracksLeaveThePlayerInOneCommandPerCall)
{
    const QString back = musicDir() + QStringLiteral("/back.mp3"); // missing at the load only
    const QString xml = home.path(QStringLiteral("player/iTunes Music Library.xml"));
    const QString copy = home.path(QStringLiteral("copy/iTunes Music Library.xml"));
    ASSERT_TRUE(QDir().mkpath(QFileInfo(xml).path()) && QDir().mkpath(QFileInfo(copy).path()));
    ASSERT_TRUE(writePlayerLibrary(xml, 6, [](int) { return true; }, {{"B000000000000001", back}}));
    ASSERT_TRUE(QFile::copy(xml, copy));

    // The reference: the same six tracks deleted one by one.
    playerscript::setScriptRunner(std::make_shared<playerscript::EmulatedPlayer>(copy.toStdString()));
    for (int i = 0; i < 6; ++i)
        ASSERT_EQ(DeleteTrackFromITunes_kvt(generatedPid(i).constData()), 0);

    auto player = std::make_shared<CountingPlayer>(xml, std::chrono::milliseconds(300));
    playerscript::setScriptRunner(player);
    const QByteArray xml8 = xml.toUtf8();
    ASSERT_EQ(MMLoadMusicLibrary(mm, xml8.constData(), dbPath().constData(), MM_RUN_ITUNES), 0);
    tagCtlCmdParam load {MM_CMD_LOAD, &ProgressLog::callback, &progress};
    ASSERT_EQ(MMLoadiTunesMusic(mm, &load), 0);
    ASSERT_TRUE(progress.waitForEnd(1));
    std::vector<void*> tracks;
    for (int i = 0; i < 7; ++i)
        tracks.push_back(listed(i).track);
    QFile file(back);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly)); // a drive plugged in again

    struct Call {
        std::vector<int> rows;
        bool busy;
        std::vector<int> results;
        int failed;
    };
    const Call calls[] = {
        {{0, 1, 6, 2}, false, {0, 0, 1, 0}, 0},
        {{3, 4, 5}, true, {-1, -1, -1}, 3}, // the player does not answer
        {{3, 4, 5, 0}, false, {0, 0, 0, 0}, 0},
    };
    int sent = 0;
    for (const Call& call : calls) {
        std::vector<void*> handles;
        for (const int r : call.rows)
            handles.push_back(tracks[static_cast<size_t>(r)]);
        std::vector<int> results(handles.size(), 99);
        const QByteArray before = fileBytes(xml);
        std::shared_ptr<void> hold = call.busy ? player->holdBusy() : nullptr;
        EXPECT_EQ(MMRemoveMissingTracks(mm, handles.data(), static_cast<int>(handles.size()),
                                        results.data()),
                  call.failed);
        hold.reset();
        EXPECT_EQ(results, call.results);
        EXPECT_EQ(player->deletes.load(), ++sent); // one command for the call
        if (call.busy) {
            EXPECT_EQ(fileBytes(xml), before);
        }
    }
    EXPECT_EQ(fileBytes(xml), fileBytes(copy));
}

} // namespace
