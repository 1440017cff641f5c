// The finder's interface and worker: listing, scans over real audio and over tags, pause,
// continue, quit, release during a scan, and the refusals.
#include "dedupe_engine.h"

#include "ScanProbe.h"
#include "TestSupport.h"

#include <QDir>
#include <QFile>

#include <atomic>
#include <set>
#include <thread>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

using namespace twinseek;
using namespace melodrix::test;

namespace {

class ScanTest : public HomeTest {
protected:
    ScanProbe probe; // outlives the worker: the destructor below waits for it
    CDedupeMusic finder;

    ~ScanTest() override { finder.DedupeDealloc(); }

    std::string makeFile(const QString& rel)
    {
        QFile f(home.path(rel));
        EXPECT_TRUE(f.open(QIODevice::WriteOnly));
        f.write("x");
        return home.stdPath(rel.toStdString());
    }

    std::string audio(const QString& rel, int melody, AudioFormat format, int kbps = 0)
    {
        AudioClip clip;
        clip.melody = melody;
        clip.seconds = 12;
        clip.format = format;
        clip.bitrateKbps = kbps;
        EXPECT_TRUE(makeAudio(home.path(rel), clip));
        return home.stdPath(rel.toStdString());
    }

    // ByInfo records with a title (no tag reading) over real, tiny files.
    void listTagged(int n)
    {
        for (int i = 0; i < n; ++i) {
            const std::string path = makeFile(QStringLiteral("t%1.mp3").arg(i));
            tagInMusicDedupInfo info{};
            info.pTitle = "Same";
            info.pFilePath = path.c_str();
            info.iId = i + 1;
            ASSERT_EQ(finder.AddToDedupeListsByInfo(&info), 0);
        }
    }

    std::vector<std::vector<std::string>> groups()
    {
        std::vector<std::vector<std::string>> out;
        const int n = finder.GetGroupIdCounts();
        for (int g = 0; g < n; ++g) {
            tagInMusicDedupInfo* rec = nullptr;
            int size = 0;
            EXPECT_EQ(finder.GetGroupRef(g, &rec, &size, 0), 0);
            std::vector<std::string> members;
            for (int k = 0; k < size; ++k) {
                EXPECT_EQ(finder.GetGroupRef(g, &rec, &size, k), 0);
                members.push_back(rec->pFilePath);
            }
            out.push_back(members);
        }
        return out;
    }
};

TEST_F(ScanTest, ReEncodeGroupsAtSeventyFiveAndDistinctMelodiesDoNotAtFifty)
{
    const std::string wav = audio(QStringLiteral("a_original.wav"), 1, AudioFormat::Wav);
    const std::string mp3 = audio(QStringLiteral("b_reencoded.mp3"), 1, AudioFormat::Mp3, 96);
    const std::string other = audio(QStringLiteral("c_other.flac"), 2, AudioFormat::Flac);
    ASSERT_EQ(finder.AddToDedupeLists(home.root().toUtf8().constData(), 0), 0);
    ASSERT_EQ(finder.Start(nullptr, nullptr, kFingerprint, 60, 75), 0);
    auto found = groups();
    ASSERT_EQ(found.size(), 1u);
    EXPECT_EQ(std::set<std::string>(found[0].begin(), found[0].end()),
              (std::set<std::string>{wav, mp3}));
    tagInMusicDedupInfo* second = nullptr;
    int size = 0;
    ASSERT_EQ(finder.GetGroupRef(0, &second, &size, 1), 0);
    EXPECT_GT(second->fSimilarity, 0.75f);
    EXPECT_LE(second->fSimilarity, 1.0f);
    finder.DedupeDealloc();

    ASSERT_EQ(finder.AddToDedupeLists(home.root().toUtf8().constData(), 0), 0);
    ASSERT_EQ(
        finder.AddToDedupeLists(audio(QStringLiteral("d.m4a"), 3, AudioFormat::M4a).c_str(), 0), 0);
    ASSERT_EQ(finder.Start(nullptr, nullptr, kFingerprint, 60, 50), 0);
    found = groups();
    ASSERT_EQ(found.size(), 1u); // only the re-encode pair
    EXPECT_EQ(found[0].size(), 2u);
}

TEST_F(ScanTest, CallbacksCarryStepsIdsAndPathsAndFailedKeysStillReport)
{
    const std::string a = makeFile(QStringLiteral("a.mp3"));
    const std::string b = makeFile(QStringLiteral("b.mp3"));
    ASSERT_EQ(finder.AddToDedupeLists(b.c_str(), 7), 0);
    ASSERT_EQ(finder.AddToDedupeLists(a.c_str(), 5), 0);
    tagInMusicDedupInfo gone{};
    gone.pTitle = "x";
    gone.pFilePath = "/!nowhere/c.mp3";
    gone.iId = 9;
    ASSERT_EQ(finder.AddToDedupeListsByInfo(&gone), 0); // not tested until keyed
    ASSERT_EQ(finder.Start(&ScanProbe::callback, &probe, kTitle | kArtist, 60, 0), 0);
    ASSERT_TRUE(probe.waitForStep(4));
    const auto calls = probe.calls();
    ASSERT_EQ(calls.size(), 5u);
    EXPECT_EQ(calls[0].step, -1);
    EXPECT_EQ(calls[0].value, 3);
    EXPECT_EQ(calls[0].path, "");
    // Path order (bytes): "/!nowhere/..." before any temporary home folder, a before b.
    EXPECT_EQ(calls[1].step, 1);
    EXPECT_EQ(calls[1].value, 9);
    EXPECT_EQ(calls[1].path, "/!nowhere/c.mp3");
    EXPECT_EQ(calls[2].value, 5);
    EXPECT_EQ(calls[2].path, a);
    EXPECT_EQ(calls[3].value, 7);
    EXPECT_EQ(calls[3].step, 3);
    EXPECT_EQ(calls[4].step, 4);
    EXPECT_EQ(calls[4].value, 0);
    EXPECT_EQ(finder.GetGroupIdCounts(), 0); // no artist: -5 for every file
    EXPECT_FLOAT_EQ(finder.threshold(), 0.8f);
}

TEST_F(ScanTest, EmptyListStartsAndEndsWithNoGroups)
{
    ASSERT_EQ(finder.Start(&ScanProbe::callback, &probe, kTitle, 60, 95), 0);
    ASSERT_TRUE(probe.waitForStep(1));
    const auto calls = probe.calls();
    ASSERT_EQ(calls.size(), 2u);
    EXPECT_EQ(calls[0].step, -1);
    EXPECT_EQ(calls[0].value, 0);
    EXPECT_EQ(finder.GetGroupIdCounts(), 0);
    EXPECT_EQ(finder.GetLoadCounts(), 0);
    EXPECT_FLOAT_EQ(finder.threshold(), 0.95f);
}

TEST_F(ScanTest, TagScanGroupsAndRefReportsRanges)
{
    listTagged(3);
    ASSERT_EQ(finder.Start(nullptr, nullptr, kTitle, 60, 101), 0);
    EXPECT_FLOAT_EQ(finder.threshold(), 0.8f);
    ASSERT_EQ(finder.GetGroupIdCounts(), 1);
    EXPECT_EQ(finder.GetLoadCounts(), 3);
    tagInMusicDedupInfo* rec = nullptr;
    int size = -1;
    EXPECT_EQ(finder.GetGroupRef(-1, &rec, &size, 0), -1);
    EXPECT_EQ(finder.GetGroupRef(1, &rec, &size, 0), -1);
    EXPECT_EQ(finder.GetGroupRef(0, &rec, &size, 3), 0);
    EXPECT_EQ(size, 3);
    EXPECT_EQ(rec, nullptr); // item out of range: pointer unchanged
    EXPECT_EQ(finder.GetGroupRef(0, &rec, &size, 0), 0);
    ASSERT_NE(rec, nullptr);
    EXPECT_STREQ(rec->pTitle, "Same");
    EXPECT_EQ(rec->fSimilarity, 1.0f);
    EXPECT_EQ(finder.GetGroupRef(0, nullptr, &size, 0), -1);
    EXPECT_EQ(finder.GetGroupRef(0, &rec, nullptr, 0), -1);
}

TEST_F(ScanTest, SecondStartIsRefusedUntilRelease)
{
    listTagged(2);
    ASSERT_EQ(finder.Start(nullptr, nullptr, kTitle, 60, 0), 0);
    EXPECT_EQ(finder.Start(nullptr, nullptr, kTitle, 60, 0), -1);
    EXPECT_EQ(finder.GetGroupIdCounts(), 1);
    EXPECT_EQ(finder.DedupeDealloc(), 0);
    EXPECT_EQ(finder.GetLoadCounts(), 0);
    EXPECT_EQ(finder.Start(nullptr, nullptr, kTitle, 60, 0), 0);
}

TEST_F(ScanTest, NoCallbackWhilePausedAndContinueFinishes)
{
    listTagged(4);
    probe.onStep = [this](int step) {
        if (step == 1)
            finder.Pause();
    };
    ASSERT_EQ(finder.Start(&ScanProbe::callback, &probe, kTitle, 60, 0), 0);
    ASSERT_TRUE(probe.waitForStep(1));
    // Two pause polls: a worker that ignored the pause would have reported more files.
    std::this_thread::sleep_for(std::chrono::milliseconds(250));
    EXPECT_EQ(probe.calls().size(), 2u);
    // Lists cannot change while the scan holds the run lock.
    EXPECT_EQ(finder.AddToDedupeLists(makeFile(QStringLiteral("late.mp3")).c_str(), 1), -1);
    EXPECT_EQ(finder.Continue(), 0);
    ASSERT_TRUE(probe.waitForStep(5));
    EXPECT_EQ(probe.calls().size(), 6u);
    EXPECT_EQ(finder.GetGroupIdCounts(), 1);
}

TEST_F(ScanTest, QuitWhilePausedEndsWithTheEndStep)
{
    listTagged(4);
    probe.onStep = [this](int step) {
        if (step == 2)
            finder.Pause();
    };
    ASSERT_EQ(finder.Start(&ScanProbe::callback, &probe, kTitle, 60, 0), 0);
    ASSERT_TRUE(probe.waitForStep(2));
    EXPECT_EQ(finder.Quit(), 0);
    ASSERT_TRUE(probe.waitForStep(5)); // listed files + 1, although only two were keyed
    const auto calls = probe.calls();
    EXPECT_EQ(calls.size(), 4u);
    EXPECT_EQ(finder.GetGroupIdCounts(), 1); // the two keyed files
    tagInMusicDedupInfo* rec = nullptr;
    int size = 0;
    EXPECT_EQ(finder.GetGroupRef(0, &rec, &size, 0), 0);
    EXPECT_EQ(size, 2);
}

TEST_F(ScanTest, ReleaseDuringScanStopsAndWaitsForTheWorker)
{
    listTagged(4);
    probe.onStep = [this](int step) {
        if (step == 1)
            finder.Pause();
    };
    ASSERT_EQ(finder.Start(&ScanProbe::callback, &probe, kTitle, 60, 0), 0);
    ASSERT_TRUE(probe.waitForStep(1));
    EXPECT_EQ(finder.DedupeDealloc(), 0);
    // Returned only after the worker's end call; nothing of that scan survives.
    EXPECT_TRUE(probe.waitForStep(5));
    EXPECT_EQ(finder.GetLoadCounts(), 0);
    EXPECT_EQ(finder.GetGroupIdCounts(), 0);
    listTagged(2);
    EXPECT_EQ(finder.Start(nullptr, nullptr, kTitle, 60, 0), 0);
    EXPECT_EQ(finder.GetGroupIdCounts(), 1);
}

TEST_F(ScanTest, CallbackCannotWaitForItself)
{
    listTagged(2);
    std::atomic<int> fromCallback{0};
    probe.onStep = [&](int step) {
        if (step == 1 || step == 3) // a per-file call and the end call
            fromCallback += finder.GetLoadCounts() + finder.DedupeDealloc() +
                            finder.GetGroupIdCounts() +
                            finder.Start(nullptr, nullptr, kTitle, 60, 0);
    };
    ASSERT_EQ(finder.Start(&ScanProbe::callback, &probe, kTitle, 60, 0), 0);
    ASSERT_TRUE(probe.waitForStep(3));
    finder.DedupeDealloc(); // waits for the end call
    EXPECT_EQ(fromCallback.load(), -8);
}

TEST_F(ScanTest, PipeNamedLikeAudioDoesNotBlockTheScan)
{
    const std::string pipe = home.stdPath("pipe.mp3");
    ASSERT_EQ(::mkfifo(pipe.c_str(), 0600), 0);
    ASSERT_EQ(finder.AddToDedupeLists(pipe.c_str(), 1), 0);
    ASSERT_EQ(finder.Start(&ScanProbe::callback, &probe, kTitle, 60, 0), 0);
    const bool ended = probe.waitForStep(2);
    // A reader stuck in open() is let go, so a failure here cannot hang the test.
    if (const int fd = ::open(pipe.c_str(), O_WRONLY | O_NONBLOCK); fd >= 0)
        ::close(fd);
    EXPECT_TRUE(ended);
}

TEST_F(ScanTest, ListingRules)
{
    ASSERT_TRUE(QDir(home.root()).mkpath(QStringLiteral("music/sub")));
    const std::string a = makeFile(QStringLiteral("music/A.MP3"));
    makeFile(QStringLiteral("music/noext"));
    makeFile(QStringLiteral("music/sub/deep.mp3"));
    const std::string dir = home.stdPath("music");
    const std::string link = home.stdPath("linked");
    ASSERT_EQ(::symlink(dir.c_str(), link.c_str()), 0);

    // A chosen folder that is a symlink is walked, its sub-folders too.
    EXPECT_EQ(finder.AddToDedupeLists((link + "/").c_str(), 0), 0);
    EXPECT_EQ(finder.GetLoadCounts(), 2);
    // The same file again, by its real folder, with "//" or "/./", or by a hard link: once.
    EXPECT_EQ(finder.AddToDedupeLists(dir.c_str(), 0), 0);
    EXPECT_EQ(finder.AddToDedupeLists((dir + "//A.MP3").c_str(), 1), -2);
    EXPECT_EQ(finder.AddToDedupeLists((dir + "/./A.MP3").c_str(), 1), -2);
    ASSERT_EQ(::link(a.c_str(), home.stdPath("hard.mp3").c_str()), 0);
    EXPECT_EQ(finder.AddToDedupeLists(home.stdPath("hard.mp3").c_str(), 1), -2);
    EXPECT_EQ(finder.GetLoadCounts(), 2);

    EXPECT_EQ(finder.AddToDedupeLists(home.stdPath("absent.mp3").c_str(), 1), -3);
    EXPECT_EQ(finder.AddToDedupeLists(nullptr, 1), -1);
    EXPECT_EQ(finder.AddToDedupeLists(std::string(2049, 'a').c_str(), 1), -1);
    EXPECT_EQ(finder.AddToDedupeListsByInfo(nullptr), -1);
    tagInMusicDedupInfo noPath{};
    EXPECT_EQ(finder.AddToDedupeListsByInfo(&noPath), -1);
    tagInMusicDedupInfo again{};
    again.pFilePath = a.c_str();
    EXPECT_EQ(finder.AddToDedupeListsByInfo(&again), -2);
    // A backslash is part of a Linux file name.
    const std::string odd = makeFile(QStringLiteral("back\\slash.mp3"));
    EXPECT_EQ(finder.AddToDedupeLists(odd.c_str(), 2), 0);
    EXPECT_EQ(finder.GetLoadCounts(), 3);
}

// The best-track order does not trust the header: a copy that decodes short or not at all ranks
// after every whole copy and is marked, whatever its header's length and bit rate.
TEST_F(ScanTest, DamagedCopiesRankAfterEveryWholeCopyInTagMode)
{
    const SongCopy rows[] = {{"a_truncated.mp3", 40, 320, 0.3, 40000, 320},
                             {"b_undecodable.mp3", 0, 0, 1.0, 40000, 256},
                             {"c_excerpt.mp3", 8, 320, 1.0, 8000, 320},
                             {"d_whole_low.mp3", 40, 96, 1.0, 40000, 96},
                             {"e_whole_high.mp3", 40, 192, 1.0, 40000, 192}};
    std::vector<std::string> paths;
    for (const SongCopy& row : rows) {
        const QString rel = QString::fromLatin1(row.file);
        ASSERT_TRUE(makeSongCopy(home.path(rel), row));
        paths.push_back(home.stdPath(rel.toStdString()));
        tagInMusicDedupInfo info{};
        info.pTitle = "Same";
        info.pFilePath = paths.back().c_str();
        info.iDuration = row.headerMs;
        info.iBitrate = row.headerKbps;
        ASSERT_EQ(finder.AddToDedupeListsByInfo(&info), 0);
    }
    ASSERT_EQ(finder.Start(nullptr, nullptr, kTitle, 60, 75), 0);
    const auto found = groups();
    ASSERT_EQ(found.size(), 1u);
    // Whole copies by the usual order (bit rate, then the excerpt as the much shorter one), then
    // the damaged ones.
    EXPECT_EQ(found[0], (std::vector<std::string>{paths[4], paths[3], paths[2], paths[0], paths[1]}));
    std::vector<int> damaged;
    for (int k = 0; k < 5; ++k)
        damaged.push_back(finder.GetGroupItemDamaged(0, k));
    EXPECT_EQ(damaged, (std::vector<int>{0, 0, 0, 1, 1}));
    EXPECT_EQ(finder.GetGroupItemDamaged(0, 5), -1);
    EXPECT_EQ(finder.GetGroupItemDamaged(1, 0), -1);
}

// Deep Scan: the decoded length comes from the fingerprint pass; the truncated copy, whose header
// still claims the whole song at the highest bit rate, is never the one kept.
TEST_F(ScanTest, DeepScanNeverKeepsATruncatedCopy)
{
    const auto song = [&](const char* name, int kbps) {
        AudioClip clip;
        clip.melody = 1;
        clip.seconds = 30;
        clip.bitrateKbps = kbps;
        EXPECT_TRUE(makeAudio(home.path(QString::fromLatin1(name)), clip));
        return home.stdPath(name);
    };
    const std::string truncated = song("a_truncated.mp3", 320);
    const std::string low = song("b_low.mp3", 96);
    const std::string high = song("c_high.mp3", 192);
    {
        QFile f(QString::fromStdString(truncated));
        ASSERT_TRUE(f.resize(f.size() / 2));
    }
    ASSERT_EQ(finder.AddToDedupeLists(home.root().toUtf8().constData(), 0), 0);
    ASSERT_EQ(finder.Start(nullptr, nullptr, kFingerprint, 60, 50), 0);
    const auto found = groups();
    ASSERT_EQ(found.size(), 1u);
    ASSERT_EQ(found[0].size(), 3u) << found[0][0] << " " << found[0][1];
    tagInMusicDedupInfo* rec = nullptr;
    int size = 0;
    ASSERT_EQ(finder.GetGroupRef(0, &rec, &size, 2), 0);
    EXPECT_EQ(std::string(rec->pFilePath), truncated);
    EXPECT_GE(rec->iDuration, 29000); // the header still gives the whole length
    EXPECT_EQ(found[0][0], high);
    EXPECT_EQ(finder.GetGroupItemDamaged(0, 0), 0);
    EXPECT_EQ(finder.GetGroupItemDamaged(0, 1), 0);
    EXPECT_EQ(finder.GetGroupItemDamaged(0, 2), 1);
}

// A folder given relative to the working folder groups as the same folder given absolute.
TEST_F(ScanTest, RelativeFolderGroupsAsTheAbsoluteOne)
{
    ASSERT_TRUE(QDir(home.root()).mkpath(QStringLiteral("rel/sub")));
    const std::string wav = audio(QStringLiteral("rel/sub/a.wav"), 1, AudioFormat::Wav);
    const std::string mp3 = audio(QStringLiteral("rel/b.mp3"), 1, AudioFormat::Mp3, 96);
    char cwd[4096];
    ASSERT_NE(getcwd(cwd, sizeof cwd), nullptr);
    ASSERT_EQ(::chdir(home.root().toUtf8().constData()), 0);
    const int listed = finder.AddToDedupeLists("./rel/", 0);
    ASSERT_EQ(::chdir(cwd), 0);
    ASSERT_EQ(listed, 0);
    ASSERT_EQ(finder.Start(nullptr, nullptr, kFingerprint, 60, 75), 0);
    const auto found = groups();
    ASSERT_EQ(found.size(), 1u);
    EXPECT_EQ(std::set<std::string>(found[0].begin(), found[0].end()),
              (std::set<std::string>{wav, mp3}));
}

} // namespace
