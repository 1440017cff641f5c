// The recognizer against a loopback HTTPS server that plays the recognition service, the
// accounts service, the web API and the image host, with a test CA trusted through the
// services.conf CA-file setting.
#include "ACRrecognize.h"
#include "HttpsTestServer.h"
#include "TestSupport.h"

#include "ServicesConfig.h"

#include <QBuffer>
#include <QCoreApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QFileInfo>
#include <QImage>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QMessageAuthenticationCode>
#include <QMutex>
#include <QNetworkReply>
#include <QNetworkAccessManager>
#include <QNetworkProxy>
#include <QPointer>
#include <QTcpServer>
#include <QTcpSocket>
#include <QThread>
#include <QTimer>

#include <functional>
#include <memory>
#include <optional>

using melodrix::test::AudioFormat;
using melodrix::test::AudioClip;
using melodrix::test::HomeTest;
using melodrix::test::TestPki;

namespace {

// The same values go into services.conf, into the checks of the routes and into the search of the
// log at the end of runRow. A value that could turn up in an ordinary log message would break that
// search.
const QByteArray kAccessKey = "test-access-key";
const QByteArray kAccessSecret = "test-access-secret";
const QByteArray kClientId = "test-client-id";
const QByteArray kClientSecret = "test-client-secret";
const QByteArray kToken = "TOKEN-abc123";
// Two different ids let a row tell which match's track was requested: the track route accepts just
// the id its scenario names.
const char* const kTrack = "4uLU6hMCjMI75M1A2tKUQC";
const char* const kTrack2 = "7ouMYWpwJ422jRcDASZB7P";

// ---- log capture ---------------------------------------------------------------------------

QMutex g_logMutex;
// Guarded by g_logMutex, because Qt calls a message handler on whichever thread logs.
QStringList g_log;
QtMessageHandler g_previousHandler = nullptr;

void captureLog(QtMsgType type, const QMessageLogContext& context, const QString& msg)
{
    {
        QMutexLocker lock(&g_logMutex);
        g_log.append(msg);
    }
    // The lock is released before the message is passed on. QMutex is not recursive by default, so
    // a previous handler that logged something itself would otherwise deadlock here.
    if (g_previousHandler)
        g_previousHandler(type, context, msg);
}

QString logText()
{
    QMutexLocker lock(&g_logMutex);
    return g_log.join(QLatin1Char('\n'));
}

// ---- canned answers -------------------------------------------------------------------------

struct Match {
    // The defaults form one complete match that leads through the token, track and image requests.
    // Rows override just the fields they are about.
    const char* title = "Song A";
    const char* album = "Album A";
    QList<const char*> artists = {"Artist A"};   // nullptr: an artist object without a name
    const char* genre = "Pop";
    const char* releaseDate = "2001-02-03";
    // Sent in milliseconds and expected back in whole seconds: 215300 becomes the 215 in Expect.
    qint64 durationMs = 215300;
    const char* spotifyId = kTrack;               // nullptr: no spotify object
};

QJsonObject musicJson(const Match& m)
{
    QJsonArray artists;
    for (const char* a : m.artists)
        artists.append(a ? QJsonObject{{QStringLiteral("name"), QLatin1String(a)}}
                         : QJsonObject{{QStringLiteral("id"), QStringLiteral("x")}});
    QJsonObject music{{QStringLiteral("title"), QLatin1String(m.title)},
                      {QStringLiteral("album"), QJsonObject{{QStringLiteral("name"),
                                                             QLatin1String(m.album)}}},
                      {QStringLiteral("artists"), artists},
                      {QStringLiteral("genres"),
                       QJsonArray{QJsonObject{{QStringLiteral("name"), QLatin1String(m.genre)}}}},
                      {QStringLiteral("release_date"), QLatin1String(m.releaseDate)},
                      {QStringLiteral("duration_ms"), m.durationMs},
                      {QStringLiteral("score"), 100}};
    if (m.spotifyId) {
        // The album name inside the spotify object differs from the match's own on purpose. Expect
        // still asks for "Album A", so a result that picked up the nested name would fail the row.
        const QJsonObject spotify{
            {QStringLiteral("track"), QJsonObject{{QStringLiteral("id"),
                                                   QLatin1String(m.spotifyId)}}},
            {QStringLiteral("album"), QJsonObject{{QStringLiteral("name"),
                                                   QStringLiteral("Spotify album")}}}};
        music.insert(QStringLiteral("external_metadata"),
                     QJsonObject{{QStringLiteral("spotify"), spotify}});
    }
    return music;
}

QByteArray identifyAnswer(const QList<Match>& matches, const char* msg = "Success")
{
    QJsonArray music;
    for (const Match& m : matches)
        music.append(musicJson(m));
    QJsonObject top{{QStringLiteral("status"),
                     QJsonObject{{QStringLiteral("msg"), QLatin1String(msg)},
                                 {QStringLiteral("code"), 0}}},
                    {QStringLiteral("cost_time"), 0.25},
                    {QStringLiteral("result_type"), 0}};
    // Without matches the metadata key is left out altogether, so the answer is not one with an
    // empty music list.
    if (!matches.isEmpty())
        top.insert(QStringLiteral("metadata"), QJsonObject{{QStringLiteral("music"), music}});
    return QJsonDocument(top).toJson(QJsonDocument::Compact);
}

HttpResponse json(const QByteArray& body, int status = 200)
{
    HttpResponse r;
    r.status = status;
    r.body = body;
    return r;
}

HttpResponse action(HttpResponse::Action a)
{
    HttpResponse r;
    r.action = a;
    return r;
}

// The web API's album images are JPEG.
QByteArray jpeg(int width, int height)
{
    // A width of 0 makes a null image, which cannot be saved. The returned bytes are then empty,
    // and the image_body_empty row relies on that for its empty reply.
    QImage image(width, height, QImage::Format_RGB32);
    image.fill(QColor(height % 256, 80, 160));
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    image.save(&buffer, "JPG");
    return bytes;
}

// ---- scenarios ------------------------------------------------------------------------------

struct Expect {
    // The defaults are what a default Match gives after all four requests, apart from the image:
    // imageHeight is 0 here, so a row that should deliver one must say so.
    const char* title = "Song A";
    const char* album = "Album A";
    const char* artist = "Artist A";
    const char* releaseDate = "2001-02-03";
    const char* genre = "Pop";
    int duration = 215;
    const char* message = "Success";
    // Holds either an HTTP status such as 404 or a QNetworkReply error code; 0 means that no
    // failure is reported.
    int networkError = 0;
    int imageHeight = 0;   // the image expected in "imageBuffer"; 0 none
    // Requests expected at the routes. Together with the fields above they show how far an
    // identification went: token 1, track 1 and image 0 means that it ended after the track
    // answer.
    int tokenHits = 1, trackHits = 1, imageHits = 1;
    const char* logLine = nullptr;
};

// The values are positional and follow the order of the fields in Expect. A field added in the
// middle of that struct shifts them, so this line must change with it.
constexpr Expect kNothing{"", "", "", "", "", 0, "", 0, 0, 0, 0, 0, nullptr};

// One row of a table: what the server answers on each route, the time-outs of the recognizer and
// the outcome. Rows use designated initializers, which C++ requires in the order of the
// declarations, so moving a field here means reordering the rows that name it.
struct Scenario {
    const char* name;
    HttpResponse identify = json(identifyAnswer({Match{}}));
    std::optional<HttpResponse> token = std::nullopt;   // default: a token answer
    std::optional<HttpResponse> track = std::nullopt;   // default: built from the heights
    QList<int> heights = {640, 300, 64};
    const char* imageScheme = "https";
    int imageStatus = 200;
    int imageWidth = 64;
    // Passed on to the server as the announced Content-Length; -1 announces the real size of the
    // image.
    qint64 imageDeclaredLength = -1;
    const char* trackId = kTrack;          // the id the track route expects
    int identifyTimeoutMs = 20000;
    int webTimeoutMs = 20000;
    Expect expect = Expect{};
};

Expect noWeb(Expect e)
{
    // For identifications that end with the identify answer, where the three web routes must stay
    // untouched.
    e.tokenHits = e.trackHits = e.imageHits = 0;
    return e;
}

QByteArray trackAnswer(const QList<int>& heights, const QString& imageBase, bool withToken = false)
{
    QJsonArray images;
    // The height is part of the address, and the image route draws a picture of just that height.
    // The height of the delivered image therefore tells which entry was chosen: a result 250 high
    // came from /img/250.
    for (int h : heights)
        images.append(QJsonObject{{QStringLiteral("height"), h}, {QStringLiteral("width"), h},
                                  {QStringLiteral("url"),
                                   imageBase + QStringLiteral("/img/") + QString::number(h)}});
    QJsonObject top{{QStringLiteral("album"), QJsonObject{{QStringLiteral("images"), images}}},
                    {QStringLiteral("id"), QLatin1String(kTrack)}};
    // Puts a token into a track answer. The row that uses it still expects one track request, so
    // such a token must not start the track step again.
    if (withToken)
        top.insert(QStringLiteral("access_token"), QLatin1String(kToken));
    return QJsonDocument(top).toJson(QJsonDocument::Compact);
}

// The identify route's checks: part order, data type, sample size, signature.
QString checkIdentify(const HttpRequest& r)
{
    // Returns the first problem found, or an empty string when the request is right. The route
    // turns a problem into a 400 and a note in problems.
    if (r.method != "POST" || r.path != "/v1/identify")
        return QStringLiteral("identify route: ") + QString::fromLatin1(r.method + ' ' + r.path);
    const QList<FormPart> parts = parseMultipart(r.headers.value("content-type"), r.body);
    QByteArrayList names;
    QMap<QByteArray, FormPart> byName;
    for (const FormPart& p : parts) {
        names.append(p.name);
        byName.insert(p.name, p);
    }
    // The whole list is compared, so a missing, additional, repeated or misplaced part fails here.
    // After this check byName holds exactly one entry for each name.
    const QByteArrayList order{"access_key", "data_type", "sample", "sample_bytes",
                               "signature", "signature_version", "timestamp"};
    if (names != order)
        return QStringLiteral("part order: ") + QString::fromLatin1(names.join(','));
    const FormPart sample = byName.value("sample");
    if (sample.filename != "sample" || sample.contentType != "application/octet-stream")
        return QStringLiteral("sample part headers");
    if (byName.value("sample_bytes").body != QByteArray::number(sample.body.size()))
        return QStringLiteral("sample_bytes does not match the sample");
    // An empty sample passes, because a file that cannot be decoded is still sent, with a sample
    // of 0 bytes.
    if (!sample.body.isEmpty() && !sample.body.startsWith("RIFF"))
        return QStringLiteral("sample is not a WAV excerpt");
    if (byName.value("access_key").body != kAccessKey
        || byName.value("data_type").body != "audio"
        || byName.value("signature_version").body != "1")
        return QStringLiteral("form values");
    // The signed text is six lines: method, path, access key, data type, signature version and
    // timestamp, with no line break at the end. The timestamp is taken from the form itself, so
    // the check does not depend on the clock.
    const QByteArray toSign = "POST\n/v1/identify\n" + kAccessKey + "\naudio\n1\n"
                              + byName.value("timestamp").body;
    // The signature is recomputed as an HMAC-SHA1 with the secret and compared in Base64, so a
    // change to one signed byte or to the secret shows.
    const QByteArray expected =
        QMessageAuthenticationCode::hash(toSign, kAccessSecret, QCryptographicHash::Sha1)
            .toBase64();
    if (byName.value("signature").body != expected)
        return QStringLiteral("signature");
    return {};
}

// Keeps the costly things, the certificates and the audio file, for a whole suite and gives each
// test a fresh server. The usual order in a test is writeConfig, route, identify; a test that
// swaps the server must write the configuration again, because the port changes.
class RecognizeTest : public HomeTest {
protected:
    // GoogleTest also calls this for the suites derived from this fixture. Each suite makes its
    // own set, which TearDownTestSuite deletes before the next suite starts.
    static void SetUpTestSuite()
    {
        s_dir = new QTemporaryDir;
        s_pki = new TestPki;
        ASSERT_TRUE(melodrix::test::sharedTestPki(*s_pki));
        s_audio = new QString(s_dir->path() + QStringLiteral("/melody.wav"));
        ASSERT_TRUE(melodrix::test::makeAudio(*s_audio,
                                              AudioClip{5, 3.0, 16000, 1, 0, AudioFormat::Wav}));
        // The earlier handler is kept so that messages still reach it and so that it can be put
        // back at the end of the suite.
        g_previousHandler = qInstallMessageHandler(captureLog);
    }

    static void TearDownTestSuite()
    {
        // The handler is put back first, so what is logged from here on no longer goes through
        // captureLog.
        qInstallMessageHandler(g_previousHandler);
        delete s_audio;
        delete s_pki;
        delete s_dir;
    }

    void SetUp() override
    {
        {
            QMutexLocker lock(&g_logMutex);
            g_log.clear();
        }
        startServer(s_pki->serverCert, s_pki->serverKey);
    }

    void TearDown() override
    {
        // The server goes before the deferred deletes are delivered. deleteLater() takes effect in
        // an event loop, and none runs between tests, so leftovers would otherwise live on into
        // the next test.
        server.reset();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }

    void startServer(const QString& cert, const QString& key)
    {
        // Assigning destroys the server held before, along with its connections. A test that still
        // needs that one must move it out first.
        server = std::make_unique<HttpsTestServer>(cert, key);
        ASSERT_TRUE(server->listen());
        // The port is known only after listen(), so base is built last.
        base = QStringLiteral("https://127.0.0.1:") + QString::number(server->port());
    }

    static void writeRawConfig(const QByteArray& text)
    {
        const QString path = melodrix::ServicesConfig::defaultPath();
        // The configuration directory may not exist yet, and opening the file does not create it.
        QDir().mkpath(QFileInfo(path).absolutePath());
        QFile f(path);
        ASSERT_TRUE(f.open(QIODevice::WriteOnly | QIODevice::Truncate));
        f.write(text);
        f.close();
        f.setPermissions(QFileDevice::ReadOwner | QFileDevice::WriteOwner);
    }

    // services.conf as a user would write it, with the test CA.
    void writeConfig(bool withWebApi = true)
    {
        // The port of the current server is written, so this must be called after startServer and
        // again whenever server is replaced.
        const QByteArray port = QByteArray::number(server->port());
        QByteArray text = "[recognition]\nhost=127.0.0.1:" + port + "\naccess_key=" + kAccessKey
                          + "\naccess_secret=" + kAccessSecret + "\n";
        if (withWebApi)
            text += "[webapi]\nclient_id=" + kClientId + "\nclient_secret=" + kClientSecret
                    + "\naccounts_url=https://127.0.0.1:" + port
                    + "/accounts\napi_url=https://localhost:" + port + "/web\n";
        text += "[tls]\nca_file=" + s_pki->caCert.toUtf8() + "\n";
        writeRawConfig(text);
    }

    void route(const Scenario& s)
    {
        // The scenario is copied into the handler, so callers may pass a temporary. The handler
        // runs on the test's thread while spin() processes events, which is why the counters and
        // problems need no lock.
        server->handler = [this, s](const HttpRequest& r) -> HttpResponse {
            if (r.path == "/v1/identify") {
                const QString problem = checkIdentify(r);
                if (!problem.isEmpty()) {
                    // A wrong request is noted and answered with 400 rather than failed on the
                    // spot. Tests report it by checking problems after the identification has
                    // ended.
                    problems.append(problem);
                    return json("{}", 400);
                }
                return s.identify;
            }
            if (r.path == "/accounts/api/token") {
                // Counted before the checks, so a malformed request still shows up in the hit
                // counts.
                ++tokenHits;
                // Basic authentication joins id and secret with a colon before encoding:
                // "test-client-id:test-client-secret" as one Base64 string, not two.
                if (r.method != "POST"
                    || r.headers.value("authorization")
                           != "Basic " + (kClientId + ':' + kClientSecret).toBase64()
                    || r.headers.value("content-type") != "application/x-www-form-urlencoded"
                    || r.body != "grant_type=client_credentials") {
                    problems.append(QStringLiteral("token request"));
                    return json("{}", 400);
                }
                return s.token ? *s.token
                               : json("{\"access_token\":\"" + kToken
                                      + "\",\"token_type\":\"Bearer\",\"expires_in\":3600}");
            }
            if (r.path.startsWith("/web/v1/tracks/")) {
                ++trackHits;
                // The path must end in the scenario's own id, and the bearer token must be the one
                // from the token answer, which ties this request to the two before it.
                if (r.method != "GET" || r.path != "/web/v1/tracks/" + QByteArray(s.trackId)
                    || r.headers.value("authorization") != "Bearer " + kToken) {
                    problems.append(QStringLiteral("track request ")
                                    + QString::fromLatin1(r.path));
                    return json("{}", 400);
                }
                if (s.track)
                    return *s.track;
                QString imageBase = base;
                imageBase.replace(QStringLiteral("https"), QLatin1String(s.imageScheme));
                return json(trackAnswer(s.heights, imageBase));
            }
            if (r.path.startsWith("/img/")) {
                ++imageHits;
                HttpResponse img;
                img.status = s.imageStatus;
                img.contentType = "image/jpeg";
                // mid(5) drops "/img/": for "/img/300" the number 300 remains and becomes the
                // height of the picture.
                img.body = jpeg(s.imageWidth, r.path.mid(5).toInt());
                img.declaredLength = s.imageDeclaredLength;
                return img;
            }
            // A request to an address that no route knows makes the row fail through problems,
            // even if the recognizer copes with the 404.
            problems.append(QStringLiteral("unknown route ") + QString::fromLatin1(r.path));
            return json("{}", 404);
        };
    }

    struct Outcome {
        // What one identification did. The signals are counted instead of kept as flags, so a
        // second result or a second finish shows as 2.
        int rc = 0;
        int results = 0;
        int finished = 0;
        int sent = 0;
        bool emittedBeforeReturn = false;
        QMap<QString, QVariant> result;
    };

    // Runs one identification to its end, then keeps the loop going briefly so a second
    // result would be seen.
    Outcome identify(const QString& path, int id,
                     const std::function<void(CACRrecognize&)>& setup = {},
                     const QByteArray* excerpt = nullptr)
    {
        Outcome out;
        // Created on the heap so that it can be deleted at a chosen moment below, ahead of the
        // deferred deletes.
        auto* r = new CACRrecognize;
        // Time-outs, proxy and manager are set before the request starts.
        if (setup)
            setup(*r);
        QObject::connect(r, &CACRrecognize::signalGetResult, r,
                         [&out](const QMap<QString, QVariant>& m) {
                             ++out.results;
                             out.result = m;
                         });
        QObject::connect(r, &CACRrecognize::signalFinished, r, [&out] { ++out.finished; });
        QObject::connect(r, &CACRrecognize::signalSent, r, [&out] { ++out.sent; });
        out.rc = excerpt ? r->recognizeByFile(path, id, *excerpt) : r->recognizeByFile(path, id);
        // Read before the event loop has run, so it is true just when the finish was signalled
        // inside the call itself. Tests use it to tell an immediate refusal from an answer that
        // came over the network.
        out.emittedBeforeReturn = out.finished > 0;
        // Returns at once when the finish has already been signalled. The 20 seconds are a limit
        // for a recognizer that hangs; the counts in the result then stay at 0.
        spin([&out] { return out.finished > 0; }, 20000);
        spin([] { return false; }, 100);
        // Deleting the recognizer ends its connections while out still exists, which their lambdas
        // refer to.
        delete r;
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        return out;
    }

    static void spin(const std::function<bool()>& done, int ms)
    {
        QElapsedTimer t;
        t.start();
        // The condition is tested before the time, so one that already holds costs nothing. The
        // caller is not told which of the two ended the wait and has to check the condition again.
        // A condition that stays false turns this into a pause with a live event loop.
        while (!done() && t.elapsed() < ms)
            QCoreApplication::processEvents(QEventLoop::WaitForMoreEvents, 20);
    }

    void runRow(const Scenario& s);

    // unreached: the service was never heard from, which the answer's network error says.
    static void expectEmpty(const QMap<QString, QVariant>& m, int id, bool unreached = false)
    {
        // Ten entries: identify, the six texts, duration, networkError and imageBuffer. A result
        // without a match still carries them, just with empty values.
        EXPECT_EQ(m.size(), 10);
        EXPECT_EQ(m.value(QStringLiteral("identify")), QVariant(id));
        for (const char* k : {"title", "album", "artist", "releaseDate", "genre", "message"})
            EXPECT_EQ(m.value(QLatin1String(k)), QVariant(QString())) << k;
        // Comparing with a typed QVariant also fails for a missing key, since value() then gives
        // an invalid QVariant, which does not equal 0.
        EXPECT_EQ(m.value(QStringLiteral("duration")), QVariant(0));
        // Just zero or non-zero is compared, because the code differs between causes: a refused
        // certificate, a closed connection or a status of 500.
        EXPECT_EQ(m.value(QStringLiteral("networkError")).toInt() != 0, unreached);
        EXPECT_EQ(m.value(QStringLiteral("imageBuffer")), QVariant(QByteArray()));
    }

    // Plain pointers, so that the objects are made and deleted with the suite and not during the
    // start and exit of the program.
    static inline QTemporaryDir* s_dir = nullptr;
    static inline TestPki* s_pki = nullptr;
    static inline QString* s_audio = nullptr;

    std::unique_ptr<HttpsTestServer> server;
    QString base;
    // Filled by the handler during a request and read by the tests afterwards.
    QStringList problems;
    int tokenHits = 0, trackHits = 0, imageHits = 0;
};

// ---- every road of one identification --------------------------------------------------------

// Runs one row: one identification against the routes the row describes.
void RecognizeTest::runRow(const Scenario& s)
{
    SCOPED_TRACE(s.name);
    // A test runs many rows on one fixture, so SetUp does not come between them. Without this
    // reset the counts and messages of one row would be charged to the next.
    problems.clear();
    tokenHits = trackHits = imageHits = 0;
    {
        QMutexLocker lock(&g_logMutex);
        g_log.clear();
    }
    route(s);
    const Outcome out = identify(*s_audio, 42, [&s](CACRrecognize& r) {
        r.setTimeouts(s.identifyTimeoutMs, s.webTimeoutMs);
    });
    // Even a row whose request fails expects 0 here: the call reports that the request was
    // started, and the failure follows in the result.
    EXPECT_EQ(out.rc, 0);
    // The scenarios all get as far as a network request, so a finish inside the call would mean
    // that the request was skipped.
    EXPECT_FALSE(out.emittedBeforeReturn);
    EXPECT_EQ(out.results, 1);
    EXPECT_EQ(out.finished, 1);
    EXPECT_TRUE(problems.isEmpty()) << problems.join(QStringLiteral("; ")).toStdString();

    const Expect& e = s.expect;
    const QMap<QString, QVariant>& m = out.result;
    EXPECT_EQ(m.size(), 10);
    EXPECT_EQ(m.value(QStringLiteral("identify")), QVariant(42));
    EXPECT_EQ(m.value(QStringLiteral("title")).toString(), QLatin1String(e.title));
    EXPECT_EQ(m.value(QStringLiteral("album")).toString(), QLatin1String(e.album));
    EXPECT_EQ(m.value(QStringLiteral("artist")).toString(), QLatin1String(e.artist));
    EXPECT_EQ(m.value(QStringLiteral("releaseDate")).toString(), QLatin1String(e.releaseDate));
    EXPECT_EQ(m.value(QStringLiteral("genre")).toString(), QLatin1String(e.genre));
    EXPECT_EQ(m.value(QStringLiteral("duration")), QVariant(e.duration));
    EXPECT_EQ(m.value(QStringLiteral("message")).toString(), QLatin1String(e.message));
    EXPECT_EQ(m.value(QStringLiteral("networkError")), QVariant(e.networkError));
    const QByteArray image = m.value(QStringLiteral("imageBuffer")).toByteArray();
    // The image is decoded rather than compared by its bytes: its height identifies the chosen
    // entry, and undecodable data gives a null image of height 0, which fails against a height
    // such as 300.
    if (e.imageHeight == 0) {
        EXPECT_TRUE(image.isEmpty());
    } else {
        EXPECT_EQ(QImage::fromData(image).height(), e.imageHeight);
    }
    EXPECT_EQ(tokenHits, e.tokenHits);
    EXPECT_EQ(trackHits, e.trackHits);
    EXPECT_EQ(imageHits, e.imageHits);

    const QString log = logText();
    if (e.logLine) {
        EXPECT_TRUE(log.contains(QLatin1String(e.logLine))) << e.logLine;
    }
    // The secrets are searched for in the log of each row, failing ones included, where error
    // messages are most likely to quote a request. The Base64 form of id and secret is listed too,
    // because it reveals both although neither appears in plain text.
    for (const QByteArray& secret : {kAccessKey, kAccessSecret, kClientId, kClientSecret, kToken,
                                     (kClientId + ':' + kClientSecret).toBase64(),
                                     QByteArray("Authorization")})
        EXPECT_FALSE(log.contains(QString::fromLatin1(secret))) << secret.constData();
}

Expect with(Expect e, const std::function<void(Expect&)>& change)
{
    // Works on its own copy, so kNothing stays as it is. Designated initializers start from the
    // defaults of Expect and cannot start from kNothing, hence this detour.
    change(e);
    return e;
}

// Rows run inside one test each (one process), so the test PKI is made once per group.

// The album image: the last image above 200 and at most 399 high, fetched over https only and
// kept within its limits.
std::vector<Scenario> albumImageRows()
{
    // In the default list 640, 300, 64 just 300 lies within the limits. Of 300 and 250 the later
    // one, 250, is expected. The heights 200, 399 and 400 test both edges. The oversized reply
    // announces 67108864 bytes but sends a small picture, so it has to be refused by its header.
    // The picture with too many pixels is 5000 by 300, 1.5 million, and is small as a file.
    return {
        Scenario{.name = "full", .expect = Expect{.imageHeight = 300}},
        Scenario{.name = "heights_last_qualifying", .heights = {640, 300, 250, 64},
                 .expect = Expect{.imageHeight = 250}},
        Scenario{.name = "heights_none", .heights = {640, 64},
                 .expect = Expect{.imageHits = 0}},
        Scenario{.name = "height_200", .heights = {200}, .expect = Expect{.imageHits = 0}},
        Scenario{.name = "height_399", .heights = {399}, .expect = Expect{.imageHeight = 399}},
        Scenario{.name = "height_400", .heights = {400}, .expect = Expect{.imageHits = 0}},
        Scenario{.name = "image_404", .imageStatus = 404,
                 .expect = Expect{.networkError = 404}},
        Scenario{.name = "image_body_empty", .imageWidth = 0, .expect = Expect{}},
        Scenario{.name = "image_plain_http", .imageScheme = "http",
                 .expect = Expect{.imageHits = 0}},
        Scenario{.name = "image_declared_too_large", .imageDeclaredLength = 64 * 1024 * 1024,
                 .expect = Expect{.logLine = "reply too large"}},
        Scenario{.name = "image_too_many_pixels", .imageWidth = 5000,
                 .expect = Expect{.logLine = "image rejected"}}};
}

// The identify answer and reply.
std::vector<Scenario> identifyRows()
{
    // Text fields come from the first match that supplies them. In two_matches the title stays
    // "Song A" while the track id is the second match's, as the first has none. In walk_rules the
    // nameless artist is passed over for "Second", and 999 ms is less than one second, so the
    // expected 200 comes from the second match's 200000 ms.
    return {
        Scenario{.name = "no_spotify",
                 .identify = json(identifyAnswer({Match{.spotifyId = nullptr}})),
                 .expect = noWeb(Expect{})},
        Scenario{.name = "two_matches",
                 .identify = json(identifyAnswer(
                     {Match{.spotifyId = nullptr},
                      Match{.title = "Song B", .album = "Album B", .artists = {"Artist B"},
                            .spotifyId = kTrack2}})),
                 .trackId = kTrack2, .expect = Expect{.imageHeight = 300}},
        Scenario{.name = "walk_rules",
                 .identify = json(identifyAnswer(
                     {Match{.artists = {nullptr, "Second"}, .durationMs = 999,
                            .spotifyId = nullptr},
                      Match{.title = "Song B", .durationMs = 200000, .spotifyId = nullptr}})),
                 .expect = noWeb(Expect{.artist = "Second", .duration = 200})},
        Scenario{.name = "other_message",
                 .identify = json(identifyAnswer({}, "No result")),
                 .expect = noWeb(with(kNothing, [](Expect& e) { e.message = "No result"; }))},
        // A message other than "Success" ends the walk of its own object only.
        Scenario{.name = "other_message_stops_its_object",
                 .identify = json("{\"status\":{\"msg\":\"Busy\",\"release_date\":\"1999\"},"
                                  "\"x\":{\"release_date\":\"2000\",\"title\":\"After\"}}"),
                 .expect = noWeb(with(kNothing,
                                      [](Expect& e) {
                                          // The date 1999 follows the message within the status
                                          // object and is dropped. The object x beside it is still
                                          // read, which yields 2000 and "After".
                                          e.message = "Busy";
                                          e.releaseDate = "2000";
                                          e.title = "After";
                                      }))},
        Scenario{.name = "identify_not_json", .identify = json("<html>busy</html>"),
                 .expect = kNothing},
        // A failed identify reply says so: its HTTP status, else its network error.
        Scenario{.name = "identify_401", .identify = json("{}", 401),
                 .expect = with(kNothing, [](Expect& e) { e.networkError = 401; })},
        Scenario{.name = "identify_500", .identify = json("{}", 500),
                 .expect = with(kNothing, [](Expect& e) { e.networkError = 500; })},
        Scenario{.name = "identify_stall", .identify = action(HttpResponse::Action::Stall),
                 .identifyTimeoutMs = 300,
                 .expect = with(kNothing, [](Expect& e) {
                     // The stalled request has to be ended by the recognizer's own time-out of 300
                     // ms, so the result carries the error code of a cancelled request.
                     e.logLine = "Timeout";
                     e.networkError = QNetworkReply::OperationCanceledError;
                 })},
        Scenario{.name = "identify_closed", .identify = action(HttpResponse::Action::Close),
                 .expect = with(kNothing, [](Expect& e) {
                     e.networkError = QNetworkReply::RemoteHostClosedError;
                 })},
        Scenario{.name = "bad_track_id",
                 .identify = json(identifyAnswer({Match{.spotifyId = "..%2Fme"}})),
                 .expect = noWeb(Expect{})}};
}

// The token request shares the web API time-out with the stalled track request and must still
// finish within it under a sanitizer on a loaded machine.
constexpr int kWebStallTimeoutMs = 3000;

// The token and track requests of the music web API.
std::vector<Scenario> webApiRows()
{
    // The identification has already succeeded when these requests fail, so the rows keep the
    // default title, artist and message and lose just the image. In token_answer_with_album the
    // album list in the token answer must be ignored: its address "x" leads nowhere, and the image
    // of height 300 comes from the real track answer. The stalled track request is expected to
    // leave networkError at 0 and to show in the log alone.
    return {
        Scenario{.name = "token_401", .token = json("{}", 401),
                 .expect = Expect{.networkError = 401, .trackHits = 0, .imageHits = 0}},
        Scenario{.name = "token_not_json", .token = json("not json"),
                 .expect = Expect{.trackHits = 0, .imageHits = 0, .logLine = "ERROR"}},
        Scenario{.name = "token_without_access_token", .token = json("{\"error\":\"x\"}"),
                 .expect = Expect{.trackHits = 0, .imageHits = 0}},
        Scenario{.name = "token_answer_with_album",
                 .token = json("{\"access_token\":\"" + kToken
                               + "\",\"album\":{\"images\":[{\"height\":300,\"url\":\"x\"}]}}"),
                 .expect = Expect{.imageHeight = 300}},
        Scenario{.name = "track_answer_with_token",
                 .track = json(trackAnswer({300}, QString(), true)),
                 .expect = Expect{.imageHits = 0}},
        Scenario{.name = "track_500", .track = json("{}", 500),
                 .expect = Expect{.networkError = 500, .imageHits = 0}},
        Scenario{.name = "track_stall", .track = action(HttpResponse::Action::Stall),
                 .webTimeoutMs = kWebStallTimeoutMs,
                 .expect = Expect{.imageHits = 0, .logLine = "Timeout"}}};
}

TEST_F(RecognizeTest, IdentifyRoadsEmitExactlyOneResult)
{
    // One configuration serves the whole table, because the server and its port stay the same
    // while route() swaps the handler for each row.
    writeConfig();
    for (const Scenario& s : identifyRows())
        runRow(s);
}

TEST_F(RecognizeTest, WebApiRoadsEmitExactlyOneResult)
{
    writeConfig();
    for (const Scenario& s : webApiRows())
        runRow(s);
}

TEST_F(RecognizeTest, AlbumImageRoadsEmitExactlyOneResult)
{
    writeConfig();
    for (const Scenario& s : albumImageRows())
        runRow(s);
}

// A receiver may destroy the recognizer inside its result slot, whichever reply ended the
// identification (the sanitizers catch a reply, manager or guard used after that).
TEST_F(RecognizeTest, DestroyingTheRecognizerInItsSlotOrMidRequestIsSafe)
{
    writeConfig();
    // The rows end the identification at different points: an error status, a time-out, an answer
    // that needs no web request, a failed token, a stalled track request, an image refused by its
    // size and a complete run. In each of them the result is signalled from a different place in
    // the recognizer.
    const std::vector<Scenario> rows{
        Scenario{.name = "identify_500", .identify = json("{}", 500)},
        Scenario{.name = "identify_stall", .identify = action(HttpResponse::Action::Stall),
                 .identifyTimeoutMs = 300},
        Scenario{.name = "no_spotify",
                 .identify = json(identifyAnswer({Match{.spotifyId = nullptr}}))},
        Scenario{.name = "token_401", .token = json("{}", 401)},
        Scenario{.name = "track_stall", .track = action(HttpResponse::Action::Stall),
                 .webTimeoutMs = kWebStallTimeoutMs},
        Scenario{.name = "image_declared_too_large", .imageDeclaredLength = 64 * 1024 * 1024},
        Scenario{.name = "full"}};
    for (const Scenario& s : rows) {
        SCOPED_TRACE(s.name);
        route(s);
        int results = 0;
        // The guarded pointer turns null when the slot deletes the object, and the wait below
        // takes that as its end.
        QPointer<CACRrecognize> r = new CACRrecognize;
        r->setTimeouts(s.identifyTimeoutMs, s.webTimeoutMs);
        CACRrecognize* raw = r.data();
        QObject::connect(raw, &CACRrecognize::signalGetResult, raw,
                         [&results, raw](const QMap<QString, QVariant>&) {
                             ++results;
                             delete raw;
                         });
        EXPECT_EQ(r->recognizeByFile(*s_audio, 1), 0);
        spin([&r] { return r.isNull(); }, 20000);
        // Keeps the loop going after the deletion, so a timer or reply that still pointed at the
        // recognizer would fire now, within this row.
        spin([] { return false; }, 100);
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        EXPECT_TRUE(r.isNull());
        EXPECT_EQ(results, 1);
    }
    // Destroyed while its request is still waiting for an answer: no result, nothing left.
    route(Scenario{.name = "abandoned", .identify = action(HttpResponse::Action::Stall)});
    int results = 0;
    auto* r = new CACRrecognize;
    QObject::connect(r, &CACRrecognize::signalGetResult, r,
                     [&results](const QMap<QString, QVariant>&) { ++results; });
    EXPECT_EQ(r->recognizeByFile(*s_audio, 2), 0);
    spin([this] { return !server->requests.isEmpty(); }, 20000);
    delete r;
    spin([] { return false; }, 100);
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_EQ(results, 0);
}

// ---- before any request ----------------------------------------------------------------------

TEST_F(RecognizeTest, WithoutServicesConfiguredAnswersAtOnce)
{
    const QByteArray ca = "[tls]\nca_file=" + s_pki->caCert.toUtf8() + "\n";
    const QByteArray host = "host=127.0.0.1:" + QByteArray::number(server->port()) + "\n";
    const QByteArray keys = "access_key=" + kAccessKey + "\naccess_secret=" + kAccessSecret + "\n";
    const QList<QByteArray> configs{
        QByteArray(),                                              // no services.conf at all
        "[recognition]\n" + host + "access_key=" + kAccessKey + "\n" + ca,   // no secret
        "[recognition]\n" + keys + ca,                            // no host
        "[recognition]\nhost=127.0.0.1/evil?x=1\n" + keys + ca,   // not a host
    };
    for (const QByteArray& config : configs) {
        SCOPED_TRACE(config.toStdString());
        // The empty entry writes no file and has to stay first: the entries after it leave a
        // services.conf behind in the same home directory.
        if (!config.isEmpty())
            writeRawConfig(config);
        const Outcome out = identify(*s_audio, 3);
        EXPECT_EQ(out.rc, -1);
        // The refusal is signalled before recognizeByFile returns -1, so a caller must have
        // connected its slots before the call.
        EXPECT_TRUE(out.emittedBeforeReturn);
        EXPECT_EQ(out.results, 1);
        EXPECT_EQ(out.finished, 1);
        EXPECT_EQ(out.result.value(QStringLiteral("message")).toString(),
                  CACRrecognize::notConfiguredMessage());
        EXPECT_EQ(out.result.value(QStringLiteral("identify")), QVariant(3));
    }
    EXPECT_TRUE(server->requests.isEmpty());
}

TEST_F(RecognizeTest, EmptyPathOrUnreadableFileAnswersAtOnce)
{
    writeConfig();
    route(Scenario{.name = "none"});
    // A folder named like an audio file exists but cannot be opened for reading, which separates
    // this case from the missing file.
    QDir().mkpath(home.path(QStringLiteral("folder.mp3")));
    for (const QString& path : {QString(), home.path(QStringLiteral("folder.mp3")),
                                home.path(QStringLiteral("missing.mp3"))}) {
        const Outcome out = identify(path, 7);
        EXPECT_EQ(out.rc, -1) << path.toStdString();
        EXPECT_TRUE(out.emittedBeforeReturn);
        EXPECT_EQ(out.results, 1);
        EXPECT_EQ(out.finished, 1);
        // Called without the third argument, so networkError must be 0: nothing was sent, and this
        // is no network failure.
        expectEmpty(out.result, 7);
    }
    EXPECT_TRUE(server->requests.isEmpty());
}

TEST_F(RecognizeTest, UndecodableFileStillSendsAnEmptySample)
{
    writeConfig();
    // An answer without matches keeps the identification to a single request, which the count
    // below depends on.
    route(Scenario{.name = "undecodable", .identify = json(identifyAnswer({}, "No result"))});
    const QString path = home.path(QStringLiteral("notes.mp3"));
    QFile f(path);
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    f.write(QByteArray(2048, 'x'));
    f.close();
    const Outcome out = identify(path, 9);
    EXPECT_EQ(out.rc, 0);
    EXPECT_EQ(out.results, 1);
    EXPECT_EQ(out.result.value(QStringLiteral("message")).toString(), QStringLiteral("No result"));
    EXPECT_TRUE(problems.isEmpty()) << problems.join(QStringLiteral("; ")).toStdString();
    // ASSERT stops the test here, because first() on an empty list is undefined.
    ASSERT_EQ(server->requests.size(), 1);
    const HttpRequest& r = server->requests.first();
    for (const FormPart& p : parseMultipart(r.headers.value("content-type"), r.body)) {
        // The size has to agree with the sample even at nothing: "0" beside an empty part.
        if (p.name == "sample_bytes") {
            EXPECT_EQ(p.body, QByteArray("0"));
        }
        if (p.name == "sample") {
            EXPECT_TRUE(p.body.isEmpty());
        }
    }
    EXPECT_TRUE(logText().contains(QStringLiteral(" can not be decoded audio data!")));
}

TEST_F(RecognizeTest, WithoutWebApiClientTheResultComesWithoutImage)
{
    route(Scenario{.name = "no_webapi"});
    const QByteArray port = QByteArray::number(server->port());
    const QByteArray recognition = "[recognition]\nhost=127.0.0.1:" + port + "\naccess_key="
                                   + kAccessKey + "\naccess_secret=" + kAccessSecret
                                   + "\n[tls]\nca_file=" + s_pki->caCert.toUtf8() + "\n";
    // Both entries must behave alike: a web API that is missing, and one whose accounts address is
    // plain HTTP, lead to a full text result without an image.
    const QList<QByteArray> webApi{
        QByteArray(),                                                // no client at all
        "[webapi]\nclient_id=" + kClientId + "\nclient_secret=" + kClientSecret
            + "\naccounts_url=http://127.0.0.1:" + port + "/accounts\n",   // not https
    };
    for (const QByteArray& web : webApi) {
        SCOPED_TRACE(web.toStdString());
        writeRawConfig(recognition + web);
        const Outcome out = identify(*s_audio, 5);
        EXPECT_EQ(out.results, 1);
        EXPECT_EQ(out.result.value(QStringLiteral("message")).toString(),
                  QStringLiteral("Success"));
        EXPECT_EQ(out.result.value(QStringLiteral("title")).toString(), QStringLiteral("Song A"));
        EXPECT_TRUE(out.result.value(QStringLiteral("imageBuffer")).toByteArray().isEmpty());
    }
    // The counter is not reset between the two entries, so this covers both runs.
    EXPECT_EQ(tokenHits, 0);
}

// ---- peers and proxy -------------------------------------------------------------------------

struct PeerRow {
    const char* name;
    // Pointers to members rather than strings, because the parameter values are made when the
    // tests are registered, before SetUpTestSuite has created the TestPki. The test applies them
    // to s_pki at run time.
    QString TestPki::*cert;
    QString TestPki::*key;
};

// GoogleTest finds this by argument-dependent lookup, so it has to stay in the namespace of
// PeerRow. Without it, failure messages would show the raw bytes of the struct.
void PrintTo(const PeerRow& row, std::ostream* os)
{
    *os << row.name;
}

class RecognizePeers : public RecognizeTest, public ::testing::WithParamInterface<PeerRow> {};

TEST_P(RecognizePeers, AServerCertificateNotTrustedFailsTheRequest)
{
    // Replaces the server from SetUp by one with the row's certificate. writeConfig has to follow,
    // as the new server listens on another port.
    startServer(s_pki->*GetParam().cert, s_pki->*GetParam().key);
    writeConfig();
    route(Scenario{.name = "peer"});
    const Outcome out = identify(*s_audio, 11);
    // The handshake comes after the call has returned, so the call reports a started request and
    // the refusal arrives with the result.
    EXPECT_EQ(out.rc, 0);
    EXPECT_EQ(out.results, 1);
    EXPECT_EQ(out.finished, 1);
    expectEmpty(out.result, 11, true);
    EXPECT_TRUE(server->requests.isEmpty()) << "no request may reach an untrusted peer";
}

// The generator turns the row's name into the end of the test's name, so names may hold just
// letters, digits and underscores.
INSTANTIATE_TEST_SUITE_P(Rows, RecognizePeers,
                         ::testing::Values(PeerRow{"other_ca", &TestPki::otherServerCert,
                                                   &TestPki::otherServerKey},
                                           PeerRow{"wrong_host", &TestPki::wrongHostCert,
                                                   &TestPki::wrongHostKey}),
                         [](const auto& p) { return std::string(p.param.name); });

// A kept connection skips no check: after identifications over one, a peer with a certificate
// from another CA or for another name is still refused through the same manager, and the kept
// connection serves on.
TEST_P(RecognizePeers, StillRefusedAfterAConnectionWasReused)
{
    // Set before the first request, since the server decides after each one whether the connection
    // goes on.
    server->keepAlive = true;
    // Without the web API an identification is one request to one host name, which makes the
    // totals at the end easy to predict.
    writeConfig(false);
    route(Scenario{.name = "trusted"});
    QNetworkAccessManager manager;
    const auto shared = [&manager](CACRrecognize& r) { r.setNetwork(&manager); };
    for (int id : {1, 2})
        EXPECT_EQ(identify(*s_audio, id, shared).result.value(QStringLiteral("title")),
                  QVariant(QStringLiteral("Song A")));
    // Moving the server out keeps it and its open connection alive, while startServer puts the
    // refused peer in its place.
    std::unique_ptr<HttpsTestServer> trusted = std::move(server);
    startServer(s_pki->*GetParam().cert, s_pki->*GetParam().key);
    server->keepAlive = true;
    writeConfig(false);
    const Outcome refused = identify(*s_audio, 3, shared);
    EXPECT_EQ(refused.results, 1);
    expectEmpty(refused.result, 3, true);
    EXPECT_TRUE(server->requests.isEmpty()) << "no request may reach an untrusted peer";

    // The refused server is destroyed here. The configuration is then written again, so that it
    // names the port of the first server.
    server = std::move(trusted);
    writeConfig(false);
    EXPECT_EQ(identify(*s_audio, 4, shared).result.value(QStringLiteral("title")),
              QVariant(QStringLiteral("Song A")));
    // Identifications 1, 2 and 4 reached this server and 3 did not. A single connection for three
    // requests shows that the refusal in between did not cost the kept one.
    EXPECT_EQ(server->requests.size(), 3);
    EXPECT_EQ(server->connections, 1);
}

TEST_F(RecognizeTest, TheUsersProxyCarriesTheRequest)
{
    writeConfig();
    route(Scenario{.name = "proxy"});
    QTcpServer proxy;
    ASSERT_TRUE(proxy.listen(QHostAddress::LocalHost, 0));
    QByteArray firstLine;
    QObject::connect(&proxy, &QTcpServer::newConnection, &proxy, [&proxy, &firstLine] {
        QTcpSocket* s = proxy.nextPendingConnection();
        QObject::connect(s, &QTcpSocket::readyRead, s, [s, &firstLine] {
            // The line may arrive in pieces. Until its end is there, nothing is read and the next
            // readyRead tries again.
            if (s->canReadLine()) {
                const QByteArray line = s->readLine().trimmed();
                if (firstLine.isEmpty())
                    firstLine = line;
                s->abort();   // Qt retries a dropped connection; refuse each one
            }
        });
    });
    const Outcome out = identify(*s_audio, 13, [&proxy](CACRrecognize& r) {
        r.setProxy(QNetworkProxy(QNetworkProxy::HttpProxy, QStringLiteral("127.0.0.1"),
                                 proxy.serverPort()));
    });
    EXPECT_EQ(out.results, 1);
    expectEmpty(out.result, 13, true);
    // An HTTP proxy is asked for a tunnel to an HTTPS host with CONNECT. The line has to name the
    // host and port from the configuration, not those of the proxy.
    EXPECT_EQ(firstLine, "CONNECT 127.0.0.1:" + QByteArray::number(server->port()) + " HTTP/1.1");
    EXPECT_TRUE(server->requests.isEmpty());
}

// ---- file after file -------------------------------------------------------------------------

QByteArray samplePart(const HttpRequest& r)
{
    for (const FormPart& p : parseMultipart(r.headers.value("content-type"), r.body))
        if (p.name == "sample")
            return p.body;
    return {};
}

TEST_F(RecognizeTest, AnExcerptMadeAheadSendsTheSameRequest)
{
    writeConfig();
    route(Scenario{.name = "ahead"});
    // Both runs use the same id, 21, so that the two result maps can be compared as a whole
    // further down.
    const Outcome made = identify(*s_audio, 21);
    const QByteArray excerpt = CACRrecognize::excerptOf(*s_audio);
    const Outcome ahead = identify(*s_audio, 21, {}, &excerpt);
    EXPECT_TRUE(problems.isEmpty()) << problems.join(QStringLiteral("; ")).toStdString();
    QByteArrayList samples;
    // The list also holds the token, track and image requests of both runs, so just the identify
    // requests are picked out.
    for (const HttpRequest& r : std::as_const(server->requests))
        if (r.path == "/v1/identify")
            samples << samplePart(r);
    // Stops the test if a request is missing, as the index accesses below would run past the end
    // of the list.
    ASSERT_EQ(samples.size(), 2);
    EXPECT_FALSE(excerpt.isEmpty());
    EXPECT_EQ(samples[0], excerpt);
    EXPECT_EQ(samples[1], excerpt);
    EXPECT_EQ(ahead.result, made.result);
    EXPECT_EQ(made.result.value(QStringLiteral("title")), QVariant(QStringLiteral("Song A")));
    // Told once per identification that the request is out.
    EXPECT_EQ(made.sent, 1);
    EXPECT_EQ(ahead.sent, 1);
}

struct ReuseRow {
    const char* name;
    bool keepAlive;
    bool dropAfter;   // the peer closes after each answer without saying so
    // Connections the server should have accepted after all the files.
    int connections;
};

void PrintTo(const ReuseRow& row, std::ostream* os)
{
    *os << row.name;
}

class RecognizeReuse : public RecognizeTest, public ::testing::WithParamInterface<ReuseRow> {};

// File after file through one manager, each with its web API and image requests. A peer that
// keeps connections open sees one per host name (the web API is on "localhost", the rest on
// 127.0.0.1); one that closes them, announced or not, still answers every request.
TEST_P(RecognizeReuse, FileAfterFileThroughOneManager)
{
    constexpr int kFiles = 4;
    const ReuseRow& row = GetParam();
    server->keepAlive = row.keepAlive;
    writeConfig();
    route(Scenario{.name = "full"});
    // The routing handler is copied before it is replaced. Calling server->handler from inside the
    // new one would call itself without end.
    const auto inner = server->handler;
    server->handler = [inner, &row](const HttpRequest& r) {
        HttpResponse out = inner(r);
        // Changes just how the connection ends after the answer; the routes, checks and counters
        // of the inner handler go on working.
        out.dropAfter = row.dropAfter;
        return out;
    };
    QNetworkAccessManager manager;
    for (int i = 0; i < kFiles; ++i) {
        SCOPED_TRACE(i);
        const Outcome out =
            identify(*s_audio, i, [&manager](CACRrecognize& r) { r.setNetwork(&manager); });
        EXPECT_EQ(out.results, 1);
        EXPECT_EQ(out.result.value(QStringLiteral("message")), QVariant(QStringLiteral("Success")));
        EXPECT_EQ(QImage::fromData(out.result.value(QStringLiteral("imageBuffer")).toByteArray())
                      .height(),
                  300);
    }
    EXPECT_TRUE(problems.isEmpty()) << problems.join(QStringLiteral("; ")).toStdString();
    // Each file takes four requests, identify, token, track and image, so four files make 16.
    EXPECT_EQ(server->requests.size(), 4 * kFiles);
    EXPECT_EQ(server->connections, row.connections);
}

// With connections kept, 16 requests share 2 connections, one for each host name. When the peer
// closes after each answer, announced or not, each of the 16 requests needs its own. In the
// unannounced row the header still promises keep-alive, and the client finds out when the
// connection goes.
INSTANTIATE_TEST_SUITE_P(Rows, RecognizeReuse,
                         ::testing::Values(ReuseRow{"keep_alive", true, false, 2},
                                           ReuseRow{"close_announced", false, false, 16},
                                           ReuseRow{"close_unannounced", true, true, 16}),
                         [](const auto& p) { return std::string(p.param.name); });

// Through one manager, a request stalled past its time-out, one whose connection the peer drops,
// an error status and a recognizer destroyed mid-request leave the next identification whole.
TEST_F(RecognizeTest, AFailedRequestLeavesTheManagerUsable)
{
    server->keepAlive = true;
    writeConfig();
    QNetworkAccessManager manager;
    const auto shared = [&manager](int identifyTimeoutMs) {
        // The time-out is captured by value, because the outer call has returned by the time
        // identify() runs this lambda. The manager is shared by reference and outlives both.
        return [&manager, identifyTimeoutMs](CACRrecognize& r) {
            r.setNetwork(&manager);
            r.setTimeouts(identifyTimeoutMs, 20000);
        };
    };
    const auto expectWhole = [&](int id) {
        // The failing scenario before has replaced the handler, so the working routes are put back
        // first.
        route(Scenario{.name = "full"});
        const Outcome out = identify(*s_audio, id, shared(20000));
        EXPECT_EQ(out.results, 1);
        EXPECT_EQ(out.result.value(QStringLiteral("title")), QVariant(QStringLiteral("Song A")));
        EXPECT_EQ(QImage::fromData(out.result.value(QStringLiteral("imageBuffer")).toByteArray())
                      .height(),
                  300);
    };
    // A complete run comes before the failures, so the manager already has kept connections when
    // the first of them strikes.
    expectWhole(1);
    const std::vector<Scenario> failures{
        Scenario{.name = "identify_stall", .identify = action(HttpResponse::Action::Stall),
                 .identifyTimeoutMs = 300},
        Scenario{.name = "identify_closed", .identify = action(HttpResponse::Action::Close)},
        Scenario{.name = "identify_500", .identify = json("{}", 500)}};
    for (const Scenario& s : failures) {
        SCOPED_TRACE(s.name);
        route(s);
        // Uses the same manager as the complete runs around it. The stalled row gives up after 300
        // ms, the others keep the default of 20000 ms.
        const Outcome out = identify(*s_audio, 2, shared(s.identifyTimeoutMs));
        EXPECT_EQ(out.results, 1);
        // The error status 500 counts as a failure here as well: the third argument asks for a
        // networkError other than 0, and the status itself fills it.
        expectEmpty(out.result, 2, true);
        expectWhole(3);
    }
    // Destroyed while its request waits for an answer.
    route(Scenario{.name = "abandoned", .identify = action(HttpResponse::Action::Stall)});
    int results = 0;
    auto* r = new CACRrecognize;
    r->setNetwork(&manager);
    QObject::connect(r, &CACRrecognize::signalGetResult, r,
                     [&results](const QMap<QString, QVariant>&) { ++results; });
    // The list still holds the requests of the earlier runs, so the wait below looks for growth
    // beyond this count rather than for a list that is not empty.
    const qsizetype before = server->requests.size();
    EXPECT_EQ(r->recognizeByFile(*s_audio, 4), 0);
    // Ensures that the request has arrived and is waiting for its answer when the recognizer is
    // deleted.
    spin([&] { return server->requests.size() > before; }, 20000);
    delete r;
    spin([] { return false; }, 100);
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    // A destroyed recognizer must not report a result, not even for the request it had under way.
    EXPECT_EQ(results, 0);
    expectWhole(5);
}

// ---- threads ---------------------------------------------------------------------------------

TEST_F(RecognizeTest, RecognizersOnSeveralThreadsEachAnswerOnce)
{
    writeConfig();
    route(Scenario{.name = "threads"});
    constexpr int kThreads = 3;
    QMutex mutex;
    QList<int> ids;
    int done = 0;
    QList<QThread*> threads;
    for (int i = 0; i < kThreads; ++i) {
        // The recognizer is created inside the thread's function, so it belongs to that thread and
        // its replies are handled by the loop there. Each thread has its own recognizer and loop
        // and shares just the mutex, the list and the counter.
        threads.append(QThread::create([i, &mutex, &ids, &done] {
            CACRrecognize r;
            QEventLoop loop;
            QObject::connect(&r, &CACRrecognize::signalGetResult, &r,
                             [&](const QMap<QString, QVariant>& m) {
                                 QMutexLocker lock(&mutex);
                                 if (m.value(QStringLiteral("message")).toString()
                                     == QLatin1String("Success"))
                                     ids.append(m.value(QStringLiteral("identify")).toInt());
                             });
            QObject::connect(&r, &CACRrecognize::signalFinished, &loop, &QEventLoop::quit);
            // Ends the loop if no finish comes, so a hanging recognizer leads to a failed
            // comparison below and not to a test that never ends.
            QTimer::singleShot(20000, &loop, &QEventLoop::quit);
            // When the call is refused, the finish has been signalled already. A quit() before
            // exec() has no effect, so entering the loop then would mean waiting for the 20-second
            // timer.
            if (r.recognizeByFile(*s_audio, 100 + i) == 0)
                loop.exec();
            // Delivers the deferred deletes of this thread before it ends, as its event loop no
            // longer runs.
            QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
            QMutexLocker lock(&mutex);
            ++done;
        }));
        threads.last()->start();
    }
    // The server answers on this thread, so it must keep processing events while the others work.
    // Calling wait() right away would block the answers that the threads are waiting for.
    spin([&] { QMutexLocker lock(&mutex); return done == kThreads; }, 30000);
    for (QThread* t : threads) {
        // A thread raises done before its function has returned and its recognizer is destroyed,
        // so it is still joined here: deleting a QThread that runs ends the program.
        EXPECT_TRUE(t->wait(5000));
        delete t;
    }
    // The threads finish in no fixed order. Sorting leaves just the question whether each id
    // arrived exactly once with "Success".
    std::sort(ids.begin(), ids.end());
    EXPECT_EQ(ids, (QList<int>{100, 101, 102}));
}

} // namespace
