// Duplicate detection by audio fingerprint through the engine's function interface: a run over
// generated audio files groups the same melody as WAV and as MP3 and leaves another melody out.
#include "AudioTemplates.h"
#include "arctic.h"

#include <TestSupport.h>

#include <QDir>
#include <QFileInfo>

#include <chrono>
#include <condition_variable>
#include <mutex>
#include <string>
#include <vector>

using namespace melodrix::test;
using namespace std::chrono_literals;

namespace {

// Waits for the closing record (progress 10000) of one kind, with a time-out.
class EndWaiter {
public:
    static int callback(tagAnaluyzeInfo* info, void* user)
    {
        auto* self = static_cast<EndWaiter*>(user);
        std::lock_guard<std::mutex> lock(self->m_mutex);
        if (info->iProgress == 10000)
            self->m_ended.push_back(info->iType);
        self->m_cond.notify_all();
        return 0;
    }
    bool wait(int type)
    {
        std::unique_lock<std::mutex> lock(m_mutex);
        return m_cond.wait_for(lock, 60s, [&] {
            for (int t : m_ended)
                if (t == type)
                    return true;
            return false;
        });
    }

private:
    std::mutex m_mutex;
    std::condition_variable m_cond;
    std::vector<int> m_ended;
};

struct Track {
    QString location;
    int absence = 0;
    int state = 0;
    long long group = 0;
};

class FingerprintDuplicateRun : public HomeTest {
protected:
    void SetUp() override
    {
        for (const char* dir : {"log", "img", "trash", "db", "music"})
            ASSERT_TRUE(QDir().mkpath(home.path(QString::fromLatin1(dir))));
        audioTemplateDir();   // before the engine exists
    }
    void TearDown() override
    {
        if (m_mm)
            MMDestroyManager(m_mm);
    }
    // A copy of a ready-made template (AudioTemplates.h) in this test's music folder.
    QString audio(const char* name, int melody, AudioFormat format, int kbps)
    {
        AudioClip clip;
        clip.melody = melody;
        clip.seconds = 20;
        clip.format = format;
        clip.bitrateKbps = kbps;
        const QString path = home.path(QStringLiteral("music/") + QString::fromLatin1(name));
        EXPECT_TRUE(copyAudioTemplate(clip, path));
        return path;
    }
    // Loads the files as a duplicate run over folders and analyses them with options.
    std::vector<Track> run(const QStringList& files, int options)
    {
        m_mm = MMCreateManager(home.path(QStringLiteral("log")).toUtf8().constData(),
                               home.path(QStringLiteral("img")).toUtf8().constData(),
                               home.path(QStringLiteral("trash")).toUtf8().constData());
        EXPECT_NE(m_mm, nullptr);
        const QByteArray db = home.path(QStringLiteral("db/MusicLibrary.db")).toUtf8();
        EXPECT_EQ(MMLoadMusicLibrary(m_mm, nullptr, db.constData(), MM_RUN_FILE_DUPLICATE), 0);

        std::vector<QByteArray> utf8;
        std::vector<const char*> paths;
        for (const QString& f : files)
            utf8.push_back(f.toUtf8());
        for (const QByteArray& p : utf8)
            paths.push_back(p.constData());
        MMLoadExMusicFiles(m_mm, static_cast<int>(paths.size()), paths.data());

        EndWaiter waiter;
        tagCtlCmdParam load {};
        load.eCmd = MM_CMD_LOAD;
        load.pCallBack = EndWaiter::callback;
        load.pUserData = &waiter;
        EXPECT_EQ(MMLoadiTunesMusic(m_mm, &load), 0);
        EXPECT_TRUE(waiter.wait(1)) << "load did not end";
        tagCtlCmdParam analyse = load;
        analyse.eCmd = MM_CMD_ANALYZE;
        EXPECT_EQ(MMAnalyzeMusicInfo(m_mm, &analyse, options), 0);
        EXPECT_TRUE(waiter.wait(2)) << "analysis did not end";

        std::vector<Track> out;
        int count = 0;
        MMGetMusicCountAMode(m_mm, &count, nullptr);
        for (int i = 0; i < count; ++i) {
            Track t;
            void* handle = nullptr;
            if (MMGetMusicListMusic(m_mm, i, &handle, &t.absence, &t.state, &t.group) != 0)
                continue;
            const tagMMusicInfo* info = nullptr;
            if (MMGetMusicInfo(m_mm, handle, &info, MM_INFO_CURRENT) == 0 && info)
                t.location = info->Location;
            out.push_back(t);
        }
        return out;
    }
    static const Track* find(const std::vector<Track>& tracks, const QString& location)
    {
        for (const Track& t : tracks)
            if (t.location == location)
                return &t;
        return nullptr;
    }

    CMusicManage* m_mm = nullptr;
};

TEST_F(FingerprintDuplicateRun, GroupsTheSameMelodyAcrossFormats)
{
    const QString wav = audio("one.wav", 1, AudioFormat::Wav, 0);
    const QString mp3 = audio("one.mp3", 1, AudioFormat::Mp3, 96);
    const QString other = audio("two.mp3", 2, AudioFormat::Mp3, 96);

    const std::vector<Track> tracks = run({wav, other, mp3}, 0x20000 | 0x20);
    ASSERT_EQ(tracks.size(), 3u);
    const Track* w = find(tracks, wav);
    const Track* m = find(tracks, mp3);
    const Track* o = find(tracks, other);
    ASSERT_TRUE(w && m && o);

    EXPECT_NE(w->group, 0);
    EXPECT_EQ(w->group, m->group);
    EXPECT_EQ(o->group, 0);
    EXPECT_EQ(w->absence & 0x4000, 0x4000);
    EXPECT_EQ(m->absence & 0x4000, 0x4000);
    EXPECT_EQ(o->absence & 0x4000, 0);
    EXPECT_EQ(o->absence & 0x8000, 0);
    // Exactly one copy of the pair is proposed for removal: the lower bit rate.
    EXPECT_EQ(m->state & 0x4000, 0x4000);
    EXPECT_EQ(w->state & 0x4000, 0);

    // Each file was fingerprinted once and cached under its persistent ID.
    const QStringList cached = QDir(home.path(QStringLiteral("img")))
                                   .entryList({QStringLiteral("*fingerprint.bin")}, QDir::Files);
    EXPECT_EQ(cached.size(), 3);
}

// A file that cannot be decoded fails its check whether it is the track being analysed (its own
// comparison fails) or the earlier track (marked by the later track's comparison); the other
// file is not grouped with it and keeps no failure.
class UndecodableFile : public FingerprintDuplicateRun,
                        public ::testing::WithParamInterface<bool> {};

TEST_P(UndecodableFile, FailsItsCheck)
{
    const bool junkFirst = GetParam();
    const QString good = audio("good.mp3", 2, AudioFormat::Mp3, 96);
    const QString junk = home.path(QStringLiteral("music/junk.mp3"));
    {
        QFile f(junk);
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write(QByteArray(8192, 'x'));
    }
    const std::vector<Track> tracks = run(junkFirst ? QStringList{junk, good}
                                                    : QStringList{good, junk},
                                          0x20000 | 0x20);
    const Track* j = find(tracks, junk);
    const Track* g = find(tracks, good);
    ASSERT_TRUE(j && g);
    EXPECT_EQ(j->absence & 0x8000, 0x8000);
    EXPECT_EQ(g->absence & 0x8000, 0);
    EXPECT_EQ(j->group, 0);
    EXPECT_EQ(g->group, 0);
}

INSTANTIATE_TEST_SUITE_P(Order, UndecodableFile, ::testing::Values(false, true),
                         [](const ::testing::TestParamInfo<bool>& p) {
                             return std::string(p.param ? "AsEarlierTrack" : "AsCurrentTrack");
                         });

} // namespace
