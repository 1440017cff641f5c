// The Fix All pass: the real recognizer on a pool of at most five threads against a loopback
// HTTPS recognition service and web API (test CA through services.conf), answers handled on the
// GUI thread, held while paused, dropped after Stop, and the values a success writes.
#include "EngineTracks.h"
#include "FixAllServer.h"
#include "config.h"
#include "credentialstore.h"
#include "fixallpass.h"

#include <QCoreApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QThread>

using namespace melodrix::test;

namespace {

// Signals are appended in the order they arrive, so succeeded[i] and values[i] describe the same
// track. The counters run on over several passes on one fixture: a test that starts a second pass
// must compare with totals, not with that pass alone.
struct Recorder {
    QList<int> started, failed;
    QList<QMap<QString, QVariant>> succeeded;
    QList<CFixValues> values;
    QStringList notConfigured;
    int completed = 0;
    bool offGui = false;

    // The connections name no context object, so each lambda runs directly in whatever thread
    // emits. That is what makes the thread check meaningful: with a context living on the GUI
    // thread, Qt would queue the call there and a signal sent from a pool thread would go
    // unnoticed. The lambdas hold a bare pointer to this recorder, which must therefore outlive
    // the last signal.
    void attach(CFixAllPass& pass)
    {
        const auto onGui = [this] {
            // Or-ing keeps the flag set once a single signal has come from another thread,
            // whatever comes after it.
            offGui |= QThread::currentThread() != QCoreApplication::instance()->thread();
        };
        QObject::connect(&pass, &CFixAllPass::PullStartSignal, [this, onGui](int i) {
            onGui();
            started << i;
        });
        QObject::connect(&pass, &CFixAllPass::PullFailSignal, [this, onGui](int i) {
            onGui();
            failed << i;
        });
        QObject::connect(&pass, &CFixAllPass::PullSuccessSignal,
                         [this, onGui](const QMap<QString, QVariant>& a, const CFixValues& v) {
                             onGui();
                             succeeded << a;
                             values << v;
                         });
        QObject::connect(&pass, &CFixAllPass::PullCompleteSignal, [this] { ++completed; });
        QObject::connect(&pass, &CFixAllPass::NotConfigured,
                         [this](const QString& m) { notConfigured << m; });
    }
    // Counts finished tracks only. A track that has started but is in flight or held by a pause is
    // not in this sum.
    int handled() const { return static_cast<int>(failed.size() + succeeded.size()); }
};

class FixAllPassTest : public HomeTest {
protected:
    // Runs once per suite, and the parameterised FixAllAnswers is a suite of its own, so this runs
    // again for it. The pointers are simply overwritten then, since the suites run one after
    // another and TearDownTestSuite has already deleted the old objects.
    static void SetUpTestSuite()
    {
        s_dir = new QTemporaryDir;
        s_pki = new TestPki;
        ASSERT_TRUE(sharedTestPki(*s_pki));
        s_audio = new QString(s_dir->path() + QStringLiteral("/tune.wav"));
        ASSERT_TRUE(makeAudio(*s_audio, AudioClip{3, 3.0, 16000, 1, 0, AudioFormat::Wav}));
    }
    static void TearDownTestSuite()
    {
        delete s_audio;
        delete s_pki;
        delete s_dir;
    }
    void SetUp() override
    {
        CConfig::SetCredentialStore(std::make_shared<melodrix::MemoryCredentialStore>());
        ASSERT_TRUE(peer.start(*s_pki));
        peer.writeConfig();
        recorder.attach(pass);
    }
    // A worker may still be waiting on the server when a test body ends. Members are destroyed in
    // reverse order, the recorder first, so the pass has to be stopped and its threads finished
    // here, before any signal could reach a recorder that is gone.
    void TearDown() override
    {
        pass.Stop();
        EXPECT_TRUE(pass.WaitForFinished(20000));
    }

    // The keys are the identifiers that the signals hand back: sources(3) gives 10, 11 and 12, all
    // naming the same audio file. Starting at 10 makes an identifier distinct from a position in
    // the list.
    static QMap<int, QString> sources(int n)
    {
        QMap<int, QString> out;
        for (int i = 0; i < n; ++i)
            out.insert(10 + i, *s_audio);
        return out;
    }
    // Lists what is on disk rather than what the pass reported, so a file left behind by a
    // rejected picture would show up.
    QStringList covers() const
    {
        return QDir(CConfig::instance()->GetDowndImgPath())
            .entryList(QDir::Files | QDir::NoDotAndDotDot);
    }

    static inline QTemporaryDir* s_dir = nullptr;
    static inline TestPki* s_pki = nullptr;
    static inline QString* s_audio = nullptr;

    FixAllServer peer;
    CFixAllPass pass;
    Recorder recorder;
};

// ---- one answer, as the user's track gets it -----------------------------------------------

struct AnswerRow {
    // Also serves as the suffix of the generated test name, so it must be unique among the rows
    // and hold only letters, digits or underscores.
    const char* name;
    FixAllAnswer answer;
    bool configured = true;
    bool fixed = true;              // PullSuccessSignal rather than PullFailSignal
    // Leaves out the cover bit, which the test adds itself when cover is true.
    int mask = 0;
    QList<QByteArray> texts;        // the values before the cover path
    bool cover = false;
};

// GoogleTest finds this by argument-dependent lookup; without it a failing row would be printed as
// raw bytes.
void PrintTo(const AnswerRow& row, std::ostream* os)
{
    *os << row.name;
}

// Lets a row name only its difference from the default answer, which is the full success.
FixAllAnswer with(std::function<void(FixAllAnswer&)> change)
{
    FixAllAnswer a;
    change(a);
    return a;
}

class FixAllAnswers : public FixAllPassTest, public ::testing::WithParamInterface<AnswerRow> {};

TEST_P(FixAllAnswers, RowsAndValues)
{
    const AnswerRow& row = GetParam();
    peer.answer = row.answer;
    // SetUp has already written a usable configuration; this one replaces it before Start reads
    // anything.
    peer.writeConfig(row.configured);
    // Short enough for the stalled row to fail quickly, and far below the 20 seconds allowed for
    // completion, so that row ends by the item time-out and not by the test's own wait.
    pass.SetItemTimeoutMs(1500);
    const CFixAllPass::EStart started = pass.Start(sources(1));
    if (!row.configured) {
        EXPECT_EQ(started, CFixAllPass::eNotConfigured);
        EXPECT_EQ(recorder.notConfigured.size(), 1);
        // A pass that is refused sends no completion either: the caller learns of it from the
        // return value and the NotConfigured signal.
        EXPECT_FALSE(waitUntil([&] { return recorder.completed > 0; }, 300));
        EXPECT_EQ(peer.identifyCount(), 0);
        return;
    }
    ASSERT_EQ(started, CFixAllPass::eStarted);
    ASSERT_TRUE(waitUntil([&] { return recorder.completed > 0; }, 20000));
    EXPECT_FALSE(recorder.offGui);
    EXPECT_EQ(recorder.started, QList<int>{10});
    EXPECT_EQ(recorder.handled(), 1);
    // Fatal on a mismatch, because first() below needs a non-empty list.
    ASSERT_EQ(recorder.succeeded.size(), row.fixed ? 1 : 0);
    EXPECT_EQ(recorder.failed.size(), row.fixed ? 0 : 1);
    if (row.fixed) {
        const CFixValues& v = recorder.values.first();
        // For FullSuccess this is 0x7000C00 | 0x8000000 = 0xF000C00.
        EXPECT_EQ(v.mask, row.mask | (row.cover ? 0x8000000 : 0));
        // The cover path, when there is one, follows the texts, so only the leading values are
        // compared here.
        EXPECT_EQ(v.values.mid(0, row.texts.size()), row.texts);
        EXPECT_EQ(v.coverPath.isEmpty(), !row.cover);
        if (row.cover) {
            EXPECT_EQ(v.values.last(), v.coverPath.toUtf8());
            EXPECT_FALSE(QImage(v.coverPath).isNull());
        }
    }
    EXPECT_EQ(covers().size(), row.cover ? 1 : 0);
    EXPECT_FALSE(waitUntil([&] { return recorder.completed > 1; }, 200));   // ends once
}

// The values are packed in a fixed order, without gaps for absent ones, and that order is not the
// numeric order of the bits: the title comes before the artist, whose bit is 0x400. Mask and list
// must therefore change together. In the EmptyArtist row 0x400 is cleared and the album moves up
// from the third place to the second.
const int kAllTexts = 0x1000000 | 0x400 | 0x800 | 0x4000000 | 0x2000000;
const QList<QByteArray> kServedTexts{"Served Title", "Served Artist", "Served Album", "1999",
                                     "Served Genre"};

// The result message is compared with regard to case, so "success" counts as a failure. A picture
// that does not decode costs only the cover: the track still succeeds with its five texts.
INSTANTIATE_TEST_SUITE_P(FixAll, FixAllAnswers, ::testing::Values(
    AnswerRow{"FullSuccess", FixAllAnswer{}, true, true, kAllTexts, kServedTexts, true},
    AnswerRow{"EmptyArtist", with([](FixAllAnswer& a) { a.artist.clear(); }), true, true,
              kAllTexts & ~0x400, {"Served Title", "Served Album", "1999", "Served Genre"}, true},
    AnswerRow{"SuccessInOtherCase", with([](FixAllAnswer& a) { a.message = QStringLiteral("success"); }),
              true, false, 0, {}},
    AnswerRow{"StallPastTheTimeOut", with([](FixAllAnswer& a) { a.stall = true; }), true, false, 0, {}},
    AnswerRow{"PictureDoesNotDecode", with([](FixAllAnswer& a) { a.imageDecodes = false; }),
              true, true, kAllTexts, kServedTexts, false},
    // A success that names no artist, album or picture: its title and year are written, and
    // nothing else (the report keeps those rows' marks: SupplyTest in the report's tests).
    AnswerRow{"TitleAndYearOnly", with([](FixAllAnswer& a) {
                  a.artist.clear(); a.album.clear(); a.genre.clear();
                  a.image = false; a.releaseDate = QStringLiteral("2004"); }),
              true, true, 0x1000000 | 0x4000000, {"Served Title", "2004"}, false},
    AnswerRow{"NotConfigured", FixAllAnswer{}, false, false, 0, {}}),
    [](const auto& i) { return std::string(i.param.name); });

// ---- the values of an answer ----------------------------------------------------------------

TEST(FixAllValues, ReleaseDateBecomesItsYear)
{
    const struct { const char* in; const char* out; } rows[] = {
        {"2001-02-03", "2001"}, {"1987", "1987"}, {" 1975-05", "1975"}, {"2001-02-03T10:00Z", "2001"},
        {"", ""}, {"unknown", ""}, {"12345", ""}, {"98-01-01", ""}};
    for (const auto& r : rows)
        EXPECT_EQ(CFixAllPass::YearOf(QLatin1String(r.in)), QLatin1String(r.out)) << r.in;
}

TEST_F(FixAllPassTest, CoversNeverShareAFile)
{
    // Without any text in the answer, the cover bit is the only one that can be set, so the masks
    // below speak for the picture alone.
    QMap<QString, QVariant> answer{{QStringLiteral("identify"), 7},
                                   {QStringLiteral("imageBuffer"), servedJpeg()}};
    const QString folder = home.path(QStringLiteral("covers"));
    const CFixValues a = CFixAllPass::ValuesFromAnswer(answer, folder);
    const CFixValues b = CFixAllPass::ValuesFromAnswer(answer, folder);   // same second
    EXPECT_EQ(a.mask, 0x8000000);
    EXPECT_NE(a.coverPath, b.coverPath);
    EXPECT_EQ(QDir(folder).entryList(QDir::Files).size(), 2);
    // Bytes that are no picture, and more bytes than a cover may have: no file, no bit.
    answer.insert(QStringLiteral("imageBuffer"), QByteArray("\xff\xd8\xff garbage", 12));
    EXPECT_EQ(CFixAllPass::ValuesFromAnswer(answer, folder).mask, 0);
    answer.insert(QStringLiteral("imageBuffer"), QByteArray(CFixAllPass::kMaxCoverBytes + 1, 'x'));
    EXPECT_EQ(CFixAllPass::ValuesFromAnswer(answer, folder).mask, 0);
    EXPECT_EQ(QDir(folder).entryList(QDir::Files).size(), 2);
}

// ---- the pass as a whole --------------------------------------------------------------------

TEST_F(FixAllPassTest, PauseHoldsAnswersUntilResume)
{
    // The delay leaves time for Pause to take effect before the first answer is back.
    peer.answer.delayMs = 150;
    ASSERT_EQ(pass.Start(sources(4)), CFixAllPass::eStarted);
    pass.Pause();
    // A pause does not stop the pool: all four tracks are still identified, and only the handling
    // of their answers waits.
    ASSERT_TRUE(waitUntil([&] { return pass.HeldCount() == 4; }, 30000));
    // The condition never holds, so this merely lets 300 ms pass in which a stray signal could
    // arrive.
    waitUntil([] { return false; }, 300);
    EXPECT_EQ(recorder.handled(), 0);
    EXPECT_EQ(recorder.completed, 0);
    pass.Resume();
    // Checked without a wait: Resume itself hands out the held answers and the completion before
    // it returns.
    EXPECT_EQ(recorder.handled(), 4);
    EXPECT_EQ(recorder.completed, 1);
    EXPECT_EQ(pass.HeldCount(), 0);
    EXPECT_FALSE(waitUntil([&] { return recorder.completed > 1; }, 300));
}

TEST_F(FixAllPassTest, HomeDropsLateAnswersAndANewPassStartsAtOnce)
{
    peer.answer.delayMs = 400;
    ASSERT_EQ(pass.Start(sources(3)), CFixAllPass::eStarted);
    // All three requests must have reached the server, or Stop would find tracks that had not been
    // asked about yet.
    ASSERT_TRUE(waitUntil([&] { return peer.identifyCount() == 3; }, 30000));
    pass.Stop();   // Home, answers in flight
    peer.answer.delayMs = 0;
    peer.answer.artist = QStringLiteral("Second Pass");
    // Started while the old workers are still busy. The identifiers 10 and 11 occur in both
    // passes, so they cannot tell an old answer from a new one; the counts and the artist below
    // do.
    ASSERT_EQ(pass.Start(sources(2)), CFixAllPass::eStarted);
    ASSERT_TRUE(waitUntil([&] { return recorder.completed > 0; }, 30000));
    waitUntil([] { return false; }, 600);   // the old pass's answers have come by now
    EXPECT_EQ(recorder.completed, 1);
    ASSERT_EQ(recorder.succeeded.size(), 2);
    for (const auto& a : recorder.succeeded)
        EXPECT_EQ(a.value(QStringLiteral("artist")).toString(), QStringLiteral("Second Pass"));

    // Stopped while paused: the held answers are dropped too.
    peer.answer.delayMs = 50;
    ASSERT_EQ(pass.Start(sources(2)), CFixAllPass::eStarted);
    pass.Pause();
    ASSERT_TRUE(waitUntil([&] { return pass.HeldCount() == 2; }, 30000));
    pass.Stop();
    EXPECT_TRUE(pass.WaitForFinished(10000));
    // Resume after Stop must find nothing to hand out, so the totals stay those of the second
    // pass.
    pass.Resume();
    EXPECT_EQ(recorder.completed, 1);
    EXPECT_EQ(recorder.succeeded.size(), 2);
}

TEST_F(FixAllPassTest, AtMostFiveRequestsInFlight)
{
    peer.answer.delayMs = 1000;   // long beside the excerpt's extraction, even on a busy machine
    peer.answer.image = false;
    // Eight tracks for five threads, so at least three have to wait for a free one.
    ASSERT_EQ(pass.Start(sources(8)), CFixAllPass::eStarted);
    ASSERT_TRUE(waitUntil([&] { return recorder.completed > 0; }, 60000));
    EXPECT_EQ(recorder.succeeded.size(), 8);
    EXPECT_LE(peer.server->maxInFlight, 5);
    EXPECT_GE(peer.server->maxInFlight, 2);   // they do run side by side
    EXPECT_EQ(pass.MaxThreads(), 5);
    // A larger request is capped at five; smaller values are accepted, as the next test relies on.
    pass.SetMaxThreads(9);
    EXPECT_EQ(pass.MaxThreads(), 5);
}

// One pool thread identifies track after track over one kept connection (identify, token, track
// and image requests alike), each excerpt after the first made while an earlier answer travels;
// every track gets the same values as without.
TEST_F(FixAllPassTest, OneThreadKeepsOneConnectionAndPreparesAhead)
{
    constexpr int kTracks = 6;
    peer.server->keepAlive = true;
    peer.answer.delayMs = 100;
    // With more threads the tracks would be spread over several connections, and the count of one
    // below would not hold.
    pass.SetMaxThreads(1);
    ASSERT_EQ(pass.Start(sources(kTracks)), CFixAllPass::eStarted);
    ASSERT_TRUE(waitUntil([&] { return recorder.completed > 0; }, 60000));
    ASSERT_EQ(recorder.values.size(), kTracks);
    for (const CFixValues& v : std::as_const(recorder.values)) {
        EXPECT_EQ(v.mask, kAllTexts | 0x8000000);
        EXPECT_EQ(v.values.mid(0, 5), kServedTexts);
    }
    // Four requests for each track, the token included, so 24 for six tracks.
    EXPECT_EQ(peer.server->requests.size(), 4 * kTracks);
    EXPECT_EQ(peer.server->connections, 1);
    // Five of six: the first track has no earlier answer to be prepared behind.
    EXPECT_EQ(pass.PreparedAheadCount(), kTracks - 1);
}

TEST_F(FixAllPassTest, EmptySourcesEndAtOnce)
{
    // No wait follows, so the completion is sent from within Start.
    EXPECT_EQ(pass.Start({}), CFixAllPass::eEmpty);
    EXPECT_EQ(recorder.completed, 1);
    EXPECT_EQ(peer.identifyCount(), 0);
}

// ---- into the engine --------------------------------------------------------------------

class FixAllIntoEngine : public EngineTracks {
protected:
    void SetUp() override
    {
        EngineTracks::SetUp();
        ASSERT_TRUE(sharedTestPki(pki));
        ASSERT_TRUE(peer.start(pki));
        peer.writeConfig();
    }
    TestPki pki;
    FixAllServer peer;
};

TEST_F(FixAllIntoEngine, EachIdentifiedTrackGetsItsValuesOnce)
{
    load(3);
    analyse(0x8000000 | 0x400 | 0x800);   // the tracks lack their artwork
    QMap<int, QString> sources;
    // The identifiers are positions in tracks, which lets the slot below find the engine's track
    // from the answer's "identify" value.
    for (int i = 0; i < 3; ++i)
        sources.insert(i, current(tracks[i]).Location);
    CFixAllPass pass;
    int writes = 0, completed = 0;
    QObject::connect(&pass, &CFixAllPass::PullSuccessSignal,
                     [&](const QMap<QString, QVariant>& answer, const CFixValues& values) {
                         const int ident = answer.value(QStringLiteral("identify")).toInt();
                         // The pass only reports values; storing them in the engine is up to the
                         // receiver of the signal.
                         EXPECT_TRUE(CFixAllPass::WriteValues(link.get(), tracks[ident], values));
                         ++writes;
                     });
    QObject::connect(&pass, &CFixAllPass::PullCompleteSignal, [&] { ++completed; });
    ASSERT_EQ(pass.Start(sources), CFixAllPass::eStarted);
    ASSERT_TRUE(waitUntil([&] { return completed > 0; }, 60000));
    EXPECT_EQ(writes, 3);
    for (void* track : tracks) {
        const tagMMusicInfo info = current(track);
        EXPECT_EQ(info.Name, QStringLiteral("Served Title"));
        EXPECT_EQ(info.Artist, QStringLiteral("Served Artist"));
        EXPECT_EQ(info.Album, QStringLiteral("Served Album"));
        EXPECT_EQ(info.Year, QStringLiteral("1999"));
        EXPECT_EQ(info.Genre, QStringLiteral("Served Genre"));
        QString cover;
        EXPECT_EQ(link->GetMusicArtwork(track, cover), 0);
        EXPECT_FALSE(QImage(cover).isNull()) << cover.toStdString();
    }
    // An empty mask writes nothing and is reported as false, not as a success.
    EXPECT_FALSE(CFixAllPass::WriteValues(link.get(), tracks[0], CFixValues{}));   // nothing
}

} // namespace
