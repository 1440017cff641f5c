// The engine facade: every engine and finder callback reaches the GUI thread as a queued signal
// (or the owner's queued call) in emission order, with copies of what it carries. One table per
// callback kind, each fed by the real engine or the real finder and by records handed in from a
// worker thread the way the engine's threads call.
#include "AudioTemplates.h"
#include "LibraryDocuments.h"
#include "config.h"
#include "credentialstore.h"
#include "musiclink.h"

#include <TestSupport.h>
#include <librarybridge.h>
#include <twinseek.h>

#include <QCoreApplication>
#include <QDeadlineTimer>
#include <QDir>
#include <QFile>
#include <QRegularExpression>
#include <QSet>
#include <QSignalSpy>
#include <QThread>

#include <atomic>
#include <thread>
#include <vector>

using namespace melodrix::test;

namespace {

// One arrival at the GUI thread, in order.
struct Arrival {
    QString what;        // the signal's name, or "accept" for the owner's queued call
    qintptr handle = 0;  // the track handle or the finder's file id
    int a = 0;           // progress (or absence type)
    int b = 0;
    int c = 0;
    QString path;
    bool onGui = false;
};

Arrival arrival(const QString& what, qintptr handle = 0, int a = 0, int b = 0, int c = 0,
                const QString& path = QString())
{
    Arrival out;
    out.what = what;
    out.handle = handle;
    out.a = a;
    out.b = b;
    out.c = c;
    out.path = path;
    return out;
}

// The main window's part: the four owner calls, and slots that record what arrives.
class Owner : public QObject, public CMusicLinkOwner {
public:
    int HomeCurrentPageIndex() const override { return g_nPageIndex.load(); }
    int GetTotalDedupeIntput() const override { return total.load(); }
    void SetTotalDedupeIntput(int t) override { total.store(t); }
    void AcceptAnalyzeInfo() override { record(arrival(QStringLiteral("accept"))); }

    void attach(CMusicLink* link)
    {
        connect(link, &CMusicLink::SendLoadMusic, this, [this](void* id, int p, const QString& s) {
            record(arrival(QStringLiteral("load"), reinterpret_cast<qintptr>(id), p, 0, 0, s));
        });
        connect(link, &CMusicLink::SendDedupeMusic, this, [this](int id, int p, const QString& s) {
            record(arrival(QStringLiteral("file"), id, p, 0, 0, s));
        });
        connect(link, &CMusicLink::UpdateProcess, this,
                [this](int p) { record(arrival(QStringLiteral("progress"), 0, p)); });
        connect(link, &CMusicLink::SendLoadOK, this, [this] { record(arrival(QStringLiteral("ok"))); });
        connect(link, &CMusicLink::SendDowldInfo, this, [this](void* id, int a, int t, int s) {
            record(arrival(QStringLiteral("download"), reinterpret_cast<qintptr>(id), a, t, s));
        });
        connect(link, &CMusicLink::SendPlayOver, this, [this] { record(arrival(QStringLiteral("over"))); });
        connect(link, &CMusicLink::SendPlayModify, this, [this](uint time, int state) {
            record(arrival(QStringLiteral("modify"), 0, static_cast<int>(time), state));
        });
    }

    // Runs the event loop until `done` holds; false after the time-out (a lost signal).
    template <typename P>
    bool waitFor(P done, int ms = 60000)
    {
        QDeadlineTimer deadline(ms);
        while (!done()) {
            if (deadline.hasExpired())
                return false;
            QCoreApplication::processEvents(QEventLoop::AllEvents, 10);
        }
        return true;
    }
    bool waitForKind(const QString& what, int ms = 60000)
    {
        return waitFor([&] { return count(what) > 0; }, ms);
    }
    int count(const QString& what) const
    {
        int n = 0;
        for (const Arrival& a : arrivals)
            n += a.what == what ? 1 : 0;
        return n;
    }
    QStringList kinds() const
    {
        QStringList out;
        for (const Arrival& a : arrivals)
            out << a.what;
        return out;
    }

    std::vector<Arrival> arrivals;
    std::atomic<int> total {0};

private:
    void record(Arrival a)
    {
        a.onGui = QThread::currentThread() == QCoreApplication::instance()->thread();
        arrivals.push_back(a);
    }
};

class MusicLinkTest : public HomeTest {
protected:
    void SetUp() override
    {
        audioTemplateDir();   // before any engine or finder thread exists
        CConfig::SetCredentialStore(std::make_shared<melodrix::MemoryCredentialStore>());
        CConfig* config = CConfig::instance();
        QDir().mkpath(config->GetLogFile());
        QDir().mkpath(config->GetDowndImgPath());
        config->m_iDuplicateMask = 0x1000000;   // by title: no fingerprints needed here
        g_nPageIndex = 0;
        g_bIsScaningiTunesDuplicate = false;
        link = std::make_unique<CMusicLink>(&owner);
        owner.attach(link.get());
    }
    void TearDown() override
    {
        link.reset();
        DedupeDealloc();
        DestroyAgent_kvt();
        CConfig::Destroy();
        CConfig::SetCredentialStore(nullptr);
    }

    // Calls a callback the way the engine's and the finder's threads do: from another thread,
    // with a record that dies when the call returns.
    static void fromWorker(const std::function<void()>& call)
    {
        std::thread worker(call);
        worker.join();
    }
    // Delivers what the callbacks queued (nothing more is coming).
    void settle()
    {
        QCoreApplication::sendPostedEvents();
        link->DeliverQueued();
    }
    static void checkAllOnGui(const Owner& o)
    {
        for (const Arrival& a : o.arrivals)
            EXPECT_TRUE(a.onGui) << a.what.toStdString();
    }

    // n one-second MP3 files named 0.mp3 .. in a folder of the home; their paths.
    QStringList audioFiles(int n)
    {
        const QString folder = home.path(QStringLiteral("scan"));
        QDir().mkpath(folder);
        QStringList paths;
        AudioClip clip;
        clip.seconds = 1.0;
        clip.bitrateKbps = 128;
        for (int i = 0; i < n; ++i) {
            paths << folder + QStringLiteral("/%1.mp3").arg(i);
            EXPECT_TRUE(copyAudioTemplate(clip, paths.last()));
        }
        return paths;
    }

    Owner owner;
    std::unique_ptr<CMusicLink> link;
};

// ---- engine load

TEST_F(MusicLinkTest, EngineLoadOfTheEighteenTrackDocument)
{
    int tracks = 0;
    const QString xml = withMusicPlaylist(testDataDir() + QStringLiteral("/itunes/itunes7-18-tracks.xml"),
                                          home.root(), &tracks);
    ASSERT_EQ(tracks, 18);
    ASSERT_EQ(link->InitParam(MM_RUN_ITUNES, xml), 0);
    QSignalSpy loaded(link.get(), &CMusicLink::SendLoadOK);
    QSignalSpy tracksSeen(link.get(), &CMusicLink::SendLoadMusic);
    ASSERT_EQ(link->LoadiTunesMusic(), 0);
    ASSERT_TRUE(loaded.wait(60000));
    settle();
    EXPECT_EQ(loaded.count(), 1);
    EXPECT_EQ(tracksSeen.count(), 19);

    // 18 tracks, the closing record, then the end of loading, in that order.
    ASSERT_EQ(owner.arrivals.size(), 20u);
    QSet<qintptr> handles;
    for (int i = 0; i < 18; ++i) {
        const Arrival& a = owner.arrivals[i];
        EXPECT_EQ(a.what, QStringLiteral("load"));
        EXPECT_NE(a.handle, 0);
        EXPECT_LT(a.a, 10000);
        EXPECT_FALSE(a.path.isEmpty());
        // The path is the track's own location text, not a copy of it.
        const tagMMusicInfo* record = nullptr;
        ASSERT_EQ(link->GetMusicInfo(reinterpret_cast<void*>(a.handle), &record, MM_INFO_CURRENT), 0);
        EXPECT_EQ(a.path, record->Location);
        EXPECT_EQ(a.path.constData(), record->Location.constData());
        handles.insert(a.handle);
    }
    EXPECT_EQ(handles.size(), 18);
    EXPECT_EQ(owner.arrivals[18].what, QStringLiteral("load"));
    EXPECT_EQ(owner.arrivals[18].a, 10000);
    EXPECT_EQ(owner.arrivals[19].what, QStringLiteral("ok"));
    checkAllOnGui(owner);

    // The analysis reports through the same list and ends with the owner's queued call.
    ASSERT_EQ(link->AnalyzeMusicInfo(0x10000 | 0x1000000 | 0x400 | 0x800), 0);
    ASSERT_TRUE(owner.waitForKind(QStringLiteral("accept")));
    settle();
    const QStringList after = owner.kinds().mid(20);
    ASSERT_FALSE(after.isEmpty());
    EXPECT_EQ(after.last(), QStringLiteral("accept"));
    EXPECT_EQ(after.count(QStringLiteral("accept")), 1);
    EXPECT_EQ(owner.count(QStringLiteral("ok")), 1);
    // Every analysed track: its progress, then its row; the end: progress 10000, then the call.
    EXPECT_EQ(after.count(QStringLiteral("progress")), 19);
    EXPECT_EQ(after.count(QStringLiteral("load")), 18);
    EXPECT_EQ(owner.arrivals[owner.arrivals.size() - 2].what, QStringLiteral("progress"));
    EXPECT_EQ(owner.arrivals[owner.arrivals.size() - 2].a, 10000);
    checkAllOnGui(owner);
}

struct RecordRow {
    const char* name;
    int kind;            // the record's kind
    int progress;
    bool nullUser;
    const char* expected; // arrivals, space separated
};

// Hands one record to a callback from another thread, as the engine's threads do, and delivers
// what it queued; then checks the arrivals against the row.
class RecordTable : public MusicLinkTest, public ::testing::WithParamInterface<RecordRow> {
protected:
    void check(MMCallBack callback)
    {
        const RecordRow& row = GetParam();
        CMusicLink* user = row.nullUser ? nullptr : link.get();
        int track = 7;
        fromWorker([&] {
            QByteArray path = "/music/a.mp3";
            tagAnaluyzeInfo info {};
            info.iType = row.kind;
            info.pMusic = &track;
            info.iProgress = row.progress;
            info.pPath = path.constData();
            callback(&info, user);
            path.fill('x');   // the record's text dies with the call
        });
        settle();
        EXPECT_EQ(owner.kinds().join(QLatin1Char(' ')), QLatin1String(row.expected));
        for (const Arrival& a : owner.arrivals) {
            if (a.what == QStringLiteral("load")) {
                EXPECT_EQ(a.handle, reinterpret_cast<qintptr>(&track));
                EXPECT_EQ(a.path, QStringLiteral("/music/a.mp3"));
            }
            if (a.what == QStringLiteral("load") || a.what == QStringLiteral("progress")) {
                EXPECT_EQ(a.a, row.progress);
            }
        }
        checkAllOnGui(owner);
    }
};

class LoadRecords : public RecordTable {};
TEST_P(LoadRecords, Arrive)
{
    check(&CMusicLink::LoadMusicInfoCallBrak);
}

INSTANTIATE_TEST_SUITE_P(Facade, LoadRecords, ::testing::Values(
    RecordRow{"Running", 1, 9999, false, "load"},
    RecordRow{"Done", 1, 10000, false, "load ok"},
    RecordRow{"OtherKind", 2, 10000, false, ""},
    RecordRow{"NoUser", 1, 10000, true, ""}),
    [](const auto& i) { return std::string(i.param.name); });

class AnalysisRecords : public RecordTable {};
TEST_P(AnalysisRecords, Arrive)
{
    check(&CMusicLink::AnalyzeMusicInfoCallBrak);
}

INSTANTIATE_TEST_SUITE_P(Facade, AnalysisRecords, ::testing::Values(
    RecordRow{"Running", 2, 9999, false, "progress load"},
    RecordRow{"Done", 2, 10000, false, "progress accept"},
    RecordRow{"KindNotTested", 1, 5000, false, "progress load"},
    RecordRow{"NoUser", 2, 10000, true, ""}),
    [](const auto& i) { return std::string(i.param.name); });

TEST_F(MusicLinkTest, DownloadAndPlayerCallbacks)
{
    int track = 3;
    fromWorker([&] {
        tagAnaluyzeInfo info {};
        info.iType = 3;
        info.pMusic = &track;
        info.iAbsence = 0x800;
        info.iFixType = 2;
        info.iState = 4;
        CMusicLink::DowldMusicInfoCallBrak(&info, link.get());
        CMusicLink::DowldMusicInfoCallBrak(&info, nullptr);
    });
    fromWorker([&] {
        link->CallPlayState(10000, 5, 0);
        link->CallPlayState(1234, 1, 1);
    });
    settle();
    ASSERT_EQ(owner.kinds().join(QLatin1Char(' ')), QStringLiteral("download over modify"));
    EXPECT_EQ(owner.arrivals[0].handle, reinterpret_cast<qintptr>(&track));
    EXPECT_EQ(owner.arrivals[0].a, 0x800);
    EXPECT_EQ(owner.arrivals[0].b, 2);
    EXPECT_EQ(owner.arrivals[0].c, 4);
    EXPECT_EQ(owner.arrivals[2].a, 1234);
    EXPECT_EQ(owner.arrivals[2].b, 1);
    checkAllOnGui(owner);
    // The engine's download slots are inert: a request is taken and reports nothing.
    EXPECT_EQ(link->DowldMusicInfo(nullptr, "x", 0, MM_FIX_NONE, 0), -21);
}

// ---- finder

struct ScanRow {
    const char* name;
    int files;
    const char* progress;   // the file arrivals' progress values, space separated
};

class FolderScan : public MusicLinkTest, public ::testing::WithParamInterface<ScanRow> {};

TEST_P(FolderScan, ProgressThenEnd)
{
    const ScanRow& row = GetParam();
    const QStringList files = audioFiles(row.files);
    g_nPageIndex = 2;
    // Twice: the second scan starts only because the first one's results are released.
    for (int run = 0; run < 2; ++run) {
        SCOPED_TRACE(run);
        owner.arrivals.clear();
        owner.total = link->AddDedupeSources(files);
        ASSERT_EQ(link->LoadiTunesMusic(), 0);
        ASSERT_TRUE(owner.waitForKind(QStringLiteral("ok")));
        settle();
        EXPECT_EQ(owner.total.load(), row.files);

        QStringList progress, kinds = owner.kinds();
        QSet<QString> paths;
        for (const Arrival& a : owner.arrivals) {
            if (a.what == QStringLiteral("file")) {
                progress << QString::number(a.a);
                paths.insert(a.path);
                EXPECT_EQ(a.handle, files.indexOf(a.path)) << a.path.toStdString();
            }
        }
        EXPECT_EQ(progress.join(QLatin1Char(' ')), QLatin1String(row.progress));
        EXPECT_EQ(paths.size(), row.files);
        EXPECT_EQ(kinds.count(QStringLiteral("ok")), 1);
        EXPECT_EQ(kinds.last(), QStringLiteral("ok"));
        EXPECT_EQ(kinds.count(QStringLiteral("load")), 0);
        checkAllOnGui(owner);
    }
}

INSTANTIATE_TEST_SUITE_P(Facade, FolderScan, ::testing::Values(
    ScanRow{"FourFiles", 4, "2500 5000 7500 10000"},
    ScanRow{"ThreeFiles", 3, "3333 6666 10000"},
    ScanRow{"NoFiles", 0, ""}),
    [](const auto& i) { return std::string(i.param.name); });

struct FinderCallRow {
    const char* name;
    int pageIndex;
    bool libraryScan;   // g_bIsScaningiTunesDuplicate
    int total;          // stored before the call
    int step;
    int value;
    const char* expected;
    int totalAfter;
};

class FinderCalls : public MusicLinkTest, public ::testing::WithParamInterface<FinderCallRow> {};

TEST_P(FinderCalls, Arrive)
{
    const FinderCallRow& row = GetParam();
    owner.total = row.total;
    g_nPageIndex = row.pageIndex;
    g_bIsScaningiTunesDuplicate = row.libraryScan;
    // The decision is taken when the scan starts; an empty list scans nothing.
    if (row.pageIndex == 2 && !row.libraryScan) {
        link->AddDedupeSources({});
        ASSERT_EQ(link->LoadiTunesMusic(), 0);
        ASSERT_TRUE(owner.waitForKind(QStringLiteral("ok")));
        owner.arrivals.clear();
    }
    owner.total = row.total;
    fromWorker([&] {
        QByteArray path = "/scan/c.mp3";
        int value = row.value;
        CMusicLink::DeduplicationCallBack(&value, row.step, path.constData(), link.get());
        value = -99;
        path.fill('x');
    });
    settle();
    EXPECT_EQ(owner.kinds().join(QLatin1Char(' ')), QLatin1String(row.expected));
    EXPECT_EQ(owner.total.load(), row.totalAfter);
    if (!owner.arrivals.empty() && owner.arrivals[0].what == QStringLiteral("file")) {
        EXPECT_EQ(owner.arrivals[0].handle, row.value);
        EXPECT_EQ(owner.arrivals[0].path, QStringLiteral("/scan/c.mp3"));
    }
    checkAllOnGui(owner);
}

INSTANTIATE_TEST_SUITE_P(Facade, FinderCalls, ::testing::Values(
    FinderCallRow{"StartStoresTheTotal", 2, false, 3, -1, 5, "", 5},
    FinderCallRow{"FileWithinTheTotal", 2, false, 3, 2, 1, "file", 3},
    FinderCallRow{"BeyondTheTotal", 2, false, 3, 5, 1, "", 3},
    FinderCallRow{"EndCall", 2, false, 3, 4, 0, "ok", 3},
    FinderCallRow{"OtherEntryEndOnly", 1, false, 3, 2, 1, "", 3},
    FinderCallRow{"LibraryScanEndOnly", 2, true, 3, 4, 0, "ok", 3}),
    [](const auto& i) { return std::string(i.param.name); });

// ---- which load starts

struct StartRow {
    const char* name;
    int pageIndex;
    bool libraryScan;
    bool finder;   // the finder's scan starts (else the engine's load)
};

class LoadStart : public MusicLinkTest, public ::testing::WithParamInterface<StartRow> {};

TEST_P(LoadStart, EngineOrFinder)
{
    const StartRow& row = GetParam();
    g_nPageIndex = row.pageIndex;
    g_bIsScaningiTunesDuplicate = row.libraryScan;
    const QStringList files = audioFiles(2);
    owner.total = link->AddDedupeSources(files);
    ASSERT_EQ(link->InitParam(MM_RUN_FILES), 0);
    ASSERT_EQ(link->LoadExMusicFiles(files), 0);
    ASSERT_EQ(link->LoadiTunesMusic(), 0);
    ASSERT_TRUE(owner.waitForKind(QStringLiteral("ok")));
    settle();
    EXPECT_EQ(owner.count(QStringLiteral("file")), row.finder ? 2 : 0);
    EXPECT_EQ(owner.count(QStringLiteral("load")), row.finder ? 0 : 3);
    // A finder whose results were not released refuses a second start, and says so.
    if (row.finder) {
        EXPECT_EQ(link->LoadiTunesMusic(), -1);
    }
}

INSTANTIATE_TEST_SUITE_P(Facade, LoadStart, ::testing::Values(
    StartRow{"FolderDuplicates", 2, false, true},
    StartRow{"LibraryDuplicates", 2, true, false},
    StartRow{"OpenFiles", 1, false, false}),
    [](const auto& i) { return std::string(i.param.name); });

// ---- wrappers

TEST(MusicLinkThreshold, OfTheMatchLevel)
{
    EXPECT_EQ(CMusicLink::DedupeThreshold(16), 95);
    EXPECT_EQ(CMusicLink::DedupeThreshold(32), 75);
    EXPECT_EQ(CMusicLink::DedupeThreshold(64), 50);
    EXPECT_EQ(CMusicLink::DedupeThreshold(0), 50);
}

TEST_F(MusicLinkTest, WrappersAnswerAsTheEngine)
{
    EXPECT_EQ(link->LoadExMusicFiles({}), -1);   // no library yet
    ASSERT_EQ(link->InitParam(MM_RUN_FILES), 0);
    EXPECT_EQ(link->LoadExMusicFiles({}), -1);   // an empty list
    EXPECT_EQ(link->GetMusicCountAMode(nullptr, nullptr), 0);
    QString path = QStringLiteral("stale");
    EXPECT_EQ(link->GetMusicArtwork(nullptr, path), -1);
    EXPECT_TRUE(path.isEmpty());
    path = QStringLiteral("stale");
    EXPECT_EQ(link->GetArtworkList(nullptr, 0, path), -1);
    EXPECT_TRUE(path.isEmpty());
    EXPECT_EQ(link->GetArtworkConut(nullptr), 0);
    EXPECT_EQ(link->DownloadGNInfoState(nullptr), -21);
    EXPECT_EQ(link->DestroyMusicLibrary(), 0);
}

} // namespace
