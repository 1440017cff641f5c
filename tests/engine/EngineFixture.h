// Shared fixture of the engine manager's tests: an isolated home with the engine's folders, the
// engine made through MMCreateManager, a thread-safe recorder of progress records, audio files
// with chosen tags, and time-outs on everything that waits for the engine's threads.
#pragma once

#include "AudioTemplates.h"
#include "LibraryDocuments.h"
#include "arctic.h"
#include "iTunesController_mac.h"
#include "musicmm.h"
#include "operatingsqlite3.h"
#include "taglibio.h"

#include <librarybridge.h>
#include <ScriptRunner.h>
#include <TestSupport.h>

#include <QBuffer>
#include <QDate>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QImage>
#include <QTemporaryDir>

#include <chrono>
#include <condition_variable>
#include <cstdio>
#include <cstdlib>
#include <functional>
#include <future>
#include <mutex>
#include <thread>
#include <vector>

namespace melodrix::test {

using namespace std::chrono_literals;

// Generous: only a deadlock or a lost record ever reaches it.
constexpr auto kWait = 60s;

// Runs a call that blocks until the engine's threads end; a deadlock fails the test (the process
// aborts) instead of hanging the suite.
inline void runWithin(const char* what, const std::function<void()>& call,
                      std::chrono::seconds limit = kWait)
{
    std::promise<void> done;
    auto finished = done.get_future();
    std::thread worker([&] {
        call();
        done.set_value();
    });
    if (finished.wait_for(limit) != std::future_status::ready) {
        std::fprintf(stderr, "%s did not return within the time-out: deadlock\n", what);
        std::abort();
    }
    worker.join();
}

struct ProgressRecord {
    int type, state, total, progress;
    void* music;
    QByteArray path;
    bool hasPath;
};

// Collects records from the engine's threads; waits with a time-out.
class ProgressLog {
public:
    static int callback(tagAnaluyzeInfo* info, void* user)
    {
        auto* self = static_cast<ProgressLog*>(user);
        std::function<void(const tagAnaluyzeInfo&)> hook;
        {
            std::lock_guard<std::mutex> lock(self->m_mutex);
            hook = self->onRecord;
        }
        // The hook runs before the record is seen: a test waiting for the record then also sees
        // what the hook did (a pause, a stop).
        if (hook)
            hook(*info);
        std::lock_guard<std::mutex> lock(self->m_mutex);
        self->m_records.push_back({info->iType, info->iState, info->iTotal, info->iProgress,
                                   info->pMusic, QByteArray(info->pPath), info->pPath != nullptr});
        return 0;
    }

    // Waits for the closing record of kind type (progress 10000); false on time-out.
    bool waitForEnd(int type, std::chrono::milliseconds limit = kWait)
    {
        return poll(limit, [&] { return hasEndLocked(type); });
    }
    // Waits until at least n records of kind type arrived.
    bool waitForCount(int type, size_t n, std::chrono::milliseconds limit = kWait)
    {
        return poll(limit, [&] { return countLocked(type) >= n; });
    }
    std::vector<ProgressRecord> of(int type) const
    {
        std::lock_guard<std::mutex> lock(m_mutex);
        std::vector<ProgressRecord> out;
        for (const ProgressRecord& r : m_records)
            if (r.type == type)
                out.push_back(r);
        return out;
    }
    void clear()
    {
        std::lock_guard<std::mutex> lock(m_mutex);
        m_records.clear();
    }

    std::function<void(const tagAnaluyzeInfo&)> onRecord;   // set before the phase starts

private:
    // Polls under the lock: the thread checker of this compiler does not see timed condition
    // waits (pthread_cond_clockwait).
    template <typename P>
    bool poll(std::chrono::milliseconds limit, P done)
    {
        const auto end = std::chrono::steady_clock::now() + limit;
        for (;;) {
            {
                std::lock_guard<std::mutex> lock(m_mutex);
                if (done())
                    return true;
            }
            if (std::chrono::steady_clock::now() >= end)
                return false;
            std::this_thread::sleep_for(std::chrono::milliseconds(1));
        }
    }
    bool hasEndLocked(int type) const
    {
        for (const ProgressRecord& r : m_records)
            if (r.type == type && r.progress == 10000)
                return true;
        return false;
    }
    size_t countLocked(int type) const
    {
        size_t n = 0;
        for (const ProgressRecord& r : m_records)
            n += r.type == type ? 1 : 0;
        return n;
    }

    mutable std::mutex m_mutex;
    std::vector<ProgressRecord> m_records;
};

// A small real JPEG picture.
inline QByteArray jpegBytes(Qt::GlobalColor color = Qt::red)
{
    QImage image(8, 8, QImage::Format_RGB32);
    image.fill(color);
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    image.save(&buffer, "JPG");
    return bytes;
}

class EngineTest : public HomeTest {
protected:
    void SetUp() override
    {
        playerscript::setScriptRunner(nullptr);
        audioTemplateDir();   // before the engine exists
        QDir().mkpath(logDir());
        QDir().mkpath(imageDir());
        QDir().mkpath(musicDir());
        mm = MMCreateManager(logDir().toUtf8().constData(), imageDir().toUtf8().constData(),
                             trashRoot().toUtf8().constData());
        ASSERT_NE(mm, nullptr);
    }
    void TearDown() override
    {
        if (mm)
            runWithin("MMDestroyManager", [this] { MMDestroyManager(mm); });
        mm = nullptr;
        DestroyAgent_kvt();
        CloseSqlite3TempDB();
        CloseSqlite3DB();
        CiTunesCtl::SetTrashRoot(QString());
        playerscript::setScriptRunner(nullptr);
    }

    QString logDir() const { return home.path(QStringLiteral(".local/share/com.vornik.melodrix")); }
    QString imageDir() const { return home.path(QStringLiteral("Pictures/com.vornik.melodrix")); }
    QString trashRoot() const { return imageDir() + QStringLiteral("/Vornik_Trash"); }
    QString datedTrash() const
    {
        return trashRoot() + QLatin1Char('/') + QDate::currentDate().toString(QStringLiteral("yyyy-MM-dd"));
    }
    QString musicDir() const { return home.path(QStringLiteral("music")); }
    QByteArray dbPath() const { return (logDir() + QStringLiteral("/MusicLibrary.db")).toUtf8(); }

    // A one-second MP3 copied from a ready-made template of that bit rate, with these tags and,
    // when art is true, an embedded picture.
    QString makeTrack(const QString& name, const Tags& tags, bool art, int bitrate = 128)
    {
        AudioClip clip;
        clip.seconds = 1.0;
        clip.bitrateKbps = bitrate;
        const QString path = musicDir() + QLatin1Char('/') + name;
        EXPECT_TRUE(copyAudioTemplate(clip, path));
        EXPECT_TRUE(writeTags(path, tags));
        if (art) {
            QByteArray jpeg = jpegBytes();
            EXPECT_EQ(SetMusicArtwork_tag(path.toUtf8().constData(), jpeg.data(),
                                          static_cast<int>(jpeg.size()), CPICTURE_JPEG),
                      0);
        }
        return path;
    }

    // Opens a run of mode over these files (with the player library document library, when
    // given) and loads them; false when the load did not end.
    bool loadFiles(tagMusicRunMode mode, const QStringList& files, const QByteArray& library = {})
    {
        if (MMLoadMusicLibrary(mm, library.isEmpty() ? nullptr : library.constData(),
                               dbPath().constData(), mode) != 0)
            return false;
        std::vector<QByteArray> bytes;
        std::vector<const char*> paths;
        for (const QString& f : files)
            bytes.push_back(f.toUtf8());
        for (const QByteArray& b : bytes)
            paths.push_back(b.constData());
        if (MMLoadExMusicFiles(mm, static_cast<int>(paths.size()), paths.data()) != 0)
            return false;
        tagCtlCmdParam load{MM_CMD_LOAD, &ProgressLog::callback, &progress};
        return MMLoadiTunesMusic(mm, &load) == 0 && progress.waitForEnd(1);
    }

    bool analyse(int options)
    {
        tagCtlCmdParam param{MM_CMD_ANALYZE, &ProgressLog::callback, &progress};
        return MMAnalyzeMusicInfo(mm, &param, options) == 0 && progress.waitForEnd(2);
    }

    struct Listed {
        void* track = nullptr;
        int absence = 0, state = 0;
        long long group = 0;
    };
    Listed listed(int index)
    {
        Listed l;
        EXPECT_EQ(MMGetMusicListMusic(mm, index, &l.track, &l.absence, &l.state, &l.group), 0);
        return l;
    }
    QString location(void* track)
    {
        const tagMMusicInfo* info = nullptr;
        if (MMGetMusicInfo(mm, track, &info, MM_INFO_CURRENT) != 0 || !info)
            return QString();
        return info->Location;
    }

    CMusicManage* mm = nullptr;
    ProgressLog progress;
};

} // namespace melodrix::test

namespace melodrix::test {

// A player library document at the default place under HOME (see writePlayerLibrary).
inline QString writeLibraryDocument(const TempHome& home, int n, const std::function<bool(int)>& complete,
                                    const std::vector<std::pair<QByteArray, QString>>& placed = {})
{
    const QString path = home.path(QStringLiteral("Music/iTunes/iTunes Music Library.xml"));
    QDir().mkpath(QFileInfo(path).absolutePath());
    return writePlayerLibrary(path, n, complete, placed) ? path : QString();
}

} // namespace melodrix::test
