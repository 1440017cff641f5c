/*
 * Runs one identification as a chain of asynchronous requests: identify, token, track, image. The
 * finished handler of a request either starts the next one or ends the chain in replyFinished, the
 * single place that emits the result. The steps share m_resultMap, which clear seeds and later
 * steps fill, so a failure after the identify answer still delivers the text found by then. Every
 * request passes through guard, which bounds its time and size, and every handler notes the
 * delivering manager and releases the reply before it goes on, because emitting the result may
 * destroy the recognizer.
 */
#include "ACRrecognize.h"

#include "acrextract.h"
#include "qnetworkreplytimeout.h"
#include "qtjson.h"

#include <QBuffer>
#include <QDateTime>
#include <QDebug>
#include <QFile>
#include <QFileInfo>
#include <QHttpMultiPart>
#include <QImageReader>
#include <QMessageAuthenticationCode>
#include <QNetworkAccessManager>
#include <QNetworkReply>
#include <QNetworkRequest>
#include <QRegularExpression>

namespace {

// Used both in the request address and in the signed string, so the two cannot drift apart.
const char* const kIdentifyPath = "/v1/identify";
// Name of the dynamic property that guard sets on a reply it aborts for size and that httpStatus
// reads back.
const char* const kTooLarge = "melodrixTooLarge";

// Answers are small JSON texts; album images are a few hundred kilobytes at most.
constexpr qint64 kMaxAnswerBytes = 2 * 1024 * 1024;
constexpr qint64 kMaxImageBytes = 5 * 1024 * 1024;
// Larger images are dropped before anyone decodes them.
constexpr int kMaxImageSide = 4096;

QString key(const char* k)
{
    return QString::fromLatin1(k);
}

// "name[:port]" or "https://name[:port]" of the recognition service, as an identify address.
QUrl identifyUrl(const QString& host)
{
    QString authority = host.trimmed();
    if (authority.startsWith(QLatin1String("https://"), Qt::CaseInsensitive))
        authority = authority.mid(8);
    if (authority.endsWith(QLatin1Char('/')))
        authority.chop(1);
    // The character set leaves out slash, at sign, question mark and hash, so the setting cannot
    // bring in a path, user information or a query. Brackets and colons stay allowed for IPv6
    // literals and ports.
    static const QRegularExpression allowed(QStringLiteral("^[A-Za-z0-9.\\-\\[\\]:]+$"));
    if (!allowed.match(authority).hasMatch())
        return {};
    QUrl url;
    url.setScheme(QStringLiteral("https"));
    // An authority that strict parsing refuses leaves the URL invalid or without a host, which the
    // next check turns into an empty URL.
    url.setAuthority(authority, QUrl::StrictMode);
    url.setPath(QLatin1String(kIdentifyPath));
    if (!url.isValid() || url.host().isEmpty())
        return {};
    return url;
}

// Only an empty setting selects the fallback. A setting that is present but unusable gives an
// invalid URL instead, which webApiConfigured reads as "no web API", so requests do not silently
// go to the default service.
QUrl httpsBase(const QString& text, const char* fallback)
{
    const QUrl url(text.isEmpty() ? QString::fromLatin1(fallback) : text.trimmed(),
                   QUrl::StrictMode);
    if (!url.isValid() || url.scheme() != QLatin1String("https") || url.host().isEmpty()
        || !url.userInfo().isEmpty() || url.hasQuery() || url.hasFragment())
        return {};
    return url;
}

// Joins a base that may have its own path with a path starting in a slash. Trailing slashes are
// dropped first, so "/proxy/" and "/api/token" give "/proxy/api/token" without a double slash.
QUrl withPath(const QUrl& base, const QString& path)
{
    QUrl url = base;
    QString p = base.path();
    while (p.endsWith(QLatin1Char('/')))
        p.chop(1);
    url.setPath(p + path);
    return url;
}

// Spotify track ids are base-62 text; anything else never goes into a path.
bool validTrackId(const QString& id)
{
    static const QRegularExpression re(QStringLiteral("^[A-Za-z0-9]{1,64}$"));
    return re.match(id).hasMatch();
}

// A token goes into a header: printable ASCII without blanks only.
bool validToken(const QString& token)
{
    static const QRegularExpression re(QStringLiteral("^[\\x21-\\x7E]{1,4096}$"));
    return re.match(token).hasMatch();
}

// Tells a parsed JSON integer from text, a fraction or a missing value, which toLongLong alone
// would partly convert: the text "300" would pass as 300.
bool isWholeNumber(const QVariant& v)
{
    switch (v.metaType().id()) {
    case QMetaType::UInt:
    case QMetaType::ULongLong:
    case QMetaType::LongLong:
    case QMetaType::Int:
        return true;
    default:
        return false;
    }
}

// An aborted reply (time-out or size limit) counts as one without a status, even when its
// headers had arrived.
int httpStatus(QNetworkReply* reply)
{
    // Headers with status 200 may have arrived before the abort, so the attribute could still say
    // 200 for a truncated body. Returning 0 keeps such a body away from the parsers.
    if (reply->property(kTooLarge).toBool()
        || reply->error() == QNetworkReply::OperationCanceledError)
        return 0;
    // Without a response the attribute is missing and converts to 0, so callers need just the one
    // test against 200.
    return reply->attribute(QNetworkRequest::HttpStatusCodeAttribute).toInt();
}

// An image we keep must be one the consumer can decode within its limits.
bool acceptableImage(const QByteArray& bytes)
{
    QBuffer buffer;
    buffer.setData(bytes);
    buffer.open(QIODevice::ReadOnly);
    QImageReader reader(&buffer);
    // The size comes from the image header, before any pixels are decoded. A format that does not
    // report its size there yields an invalid size and is refused.
    const QSize size = reader.size();
    return reader.canRead() && size.isValid() && size.width() <= kMaxImageSide
           && size.height() <= kMaxImageSide;
}

} // namespace

CACRrecognize::CACRrecognize()
{
    init(melodrix::ServicesConfig::load());
}

CACRrecognize::CACRrecognize(const melodrix::ServicesConfig& config)
{
    init(config);
}

CACRrecognize::~CACRrecognize()
{
    // Replies on the caller's manager outlive us unless aborted here; the one delivering its
    // finished signal right now is already on its way out (deleteLater).
    for (const QPointer<QNetworkReply>& r : std::as_const(m_replies)) {
        if (!r)
            continue;
        // Must come before abort, which emits finished synchronously and would otherwise run a
        // handler of this half-destroyed object.
        r->disconnect(this);
        // Replies of the recognizer's own managers are skipped here, since a manager deletes its
        // child replies when the second loop deletes it.
        if (!m_network || r->manager() != m_network)
            continue;
        if (r->isRunning())
            r->abort();
        r->deleteLater();
    }
    // Managers still alive hold replies in flight (or never sent one): drop them quietly. The
    // one emitting finished right now must outlive its emission (its reply is still in use).
    for (const QPointer<QNetworkAccessManager>& m : std::as_const(m_managers)) {
        if (!m)
            continue;
        m->disconnect(this);
        // Deleting the manager directly would free the reply whose signal handler is still on the
        // call stack. deleteLater waits for the event loop.
        if (m == m_delivering)
            m->deleteLater();
        else
            delete m.data();
    }
}

// Shared by both constructors. The service values are stored in the encoded form that uncodeBase64
// expects, and clear runs last so that the result map holds its full key set from the start.
void CACRrecognize::init(const melodrix::ServicesConfig& config)
{
    m_host = encodeBase64(config.value(QStringLiteral("recognition/host")));
    m_accessKey = encodeBase64(config.value(QStringLiteral("recognition/access_key")));
    m_accessSecret = encodeBase64(config.value(QStringLiteral("recognition/access_secret")));
    m_clientId = encodeBase64(config.value(QStringLiteral("webapi/client_id")));
    m_clientSecret = encodeBase64(config.value(QStringLiteral("webapi/client_secret")));
    m_accountsUrl = httpsBase(config.value(QStringLiteral("webapi/accounts_url")),
                              "https://accounts.spotify.com");
    m_apiUrl = httpsBase(config.value(QStringLiteral("webapi/api_url")),
                         "https://api.spotify.com");
    m_ssl = config.sslConfiguration();
    clear();
}

QString CACRrecognize::notConfiguredMessage()
{
    return QStringLiteral("Online identification is not configured: services.conf needs "
                          "[recognition] host, access_key and access_secret");
}

// The proxy is stored for managers made later by newManager and also pushed to those already
// alive, so the setting holds whichever way a request is sent.
void CACRrecognize::setProxy(const QNetworkProxy& proxy)
{
    m_proxy = proxy;
    if (m_manager)
        m_manager->setProxy(m_proxy);
    if (m_network)
        m_network->setProxy(m_proxy);
}

// A null manager brings back the default of one own manager per request, because newManager tests
// m_network each time.
void CACRrecognize::setNetwork(QNetworkAccessManager* manager)
{
    m_network = manager;
    if (m_network)
        m_network->setProxy(m_proxy);
}

void CACRrecognize::setTimeouts(int identifyMs, int webApiMs)
{
    m_identifyTimeoutMs = identifyMs;
    m_webTimeoutMs = webApiMs;
}

// Static counterpart of recognitionConfigured, usable without a recognizer. Both count a host as
// present only when identifyUrl can build an address from it.
bool CACRrecognize::isConfigured(const melodrix::ServicesConfig& config)
{
    return identifyUrl(config.value(QStringLiteral("recognition/host"))).isValid()
           && config.has(QStringLiteral("recognition/access_key"))
           && config.has(QStringLiteral("recognition/access_secret"));
}

bool CACRrecognize::recognitionConfigured() const
{
    return identifyUrl(uncodeBase64(m_host)).isValid() && !uncodeBase64(m_accessKey).isEmpty()
           && !uncodeBase64(m_accessSecret).isEmpty();
}

bool CACRrecognize::webApiConfigured() const
{
    return !uncodeBase64(m_clientId).isEmpty() && !uncodeBase64(m_clientSecret).isEmpty()
           && m_accountsUrl.isValid() && m_apiUrl.isValid();
}

// Returns the caller's manager when there is one, else a fresh one without a parent. The entry in
// m_managers is then what lets the destructor free it. Entries whose manager has been deleted have
// turned null and are dropped here, and the caller's manager is never listed, so it is never
// deleted.
QNetworkAccessManager* CACRrecognize::newManager()
{
    if (m_network)
        return m_network;
    auto* manager = new QNetworkAccessManager;
    manager->setProxy(m_proxy);
    m_managers.removeAll(nullptr);
    m_managers.append(manager);
    return manager;
}

void CACRrecognize::keepReply(QNetworkReply* reply)
{
    m_replies.removeAll(nullptr);
    m_replies.append(reply);
}

// Call this once for every reply just sent: it records the reply for the destructor, starts the
// time-out and limits the size. The check runs when headers arrive, to stop on a declared length,
// and again as data arrives, because the length may be absent (it then reads as 0). The handlers
// read the body only after finished, so bytesAvailable counts everything received so far.
QNetworkReply* CACRrecognize::guard(QNetworkReply* reply, int milliseconds, qint64 maxBytes)
{
    keepReply(reply);
    new CNetworkReplyTimeout(reply, milliseconds);
    const auto check = [reply, maxBytes] {
        const qint64 declared = reply->header(QNetworkRequest::ContentLengthHeader).toLongLong();
        if ((declared > maxBytes || reply->bytesAvailable() > maxBytes) && reply->isRunning()) {
            qDebug("reply too large");
            // Set before abort, because abort emits finished at once and the handler asks
            // httpStatus, which looks for this mark.
            reply->setProperty(kTooLarge, true);
            reply->abort();
        }
    };
    // The reply is also the context object, so the check disappears with it and cannot touch a
    // deleted reply.
    connect(reply, &QNetworkReply::metaDataChanged, reply, check);
    connect(reply, &QNetworkReply::readyRead, reply, check);
    return reply;
}

// Resets the state of one identification but keeps service values, proxy, time-outs and managers.
// The keys are inserted with empty values so that a receiver finds them on every path, including
// early failures. "identify" is not among them: recognize adds it afterwards.
void CACRrecognize::clear()
{
    m_filePath.clear();
    m_title.clear();
    m_album.clear();
    m_artist.clear();
    m_releaseDate.clear();
    m_genre.clear();
    m_message.clear();
    m_trackId.clear();
    m_imageAddress.clear();
    m_duration = 0;
    m_networkError = 0;
    m_imageBytes.clear();
    m_webStep = WebStep::None;
    m_emitted = false;
    m_sent = false;
    m_resultMap.clear();
    m_resultMap.insert(key("title"), QString());
    m_resultMap.insert(key("album"), QString());
    m_resultMap.insert(key("artist"), QString());
    m_resultMap.insert(key("releaseDate"), QString());
    m_resultMap.insert(key("genre"), QString());
    m_resultMap.insert(key("duration"), 0);
    m_resultMap.insert(key("message"), QString());
    m_resultMap.insert(key("imageBuffer"), QByteArray());
    m_resultMap.insert(key("networkError"), 0);
}

void CACRrecognize::replyFinished()
{
    // Exactly one result per identification, whatever the answers do.
    if (m_emitted) {
        qDebug("result already sent");
        return;
    }
    // Set before emitting, so a call that comes back here from inside a receiver finds the result
    // already sent.
    m_emitted = true;
    // A receiver may delete this object during the first signal. The guarded pointer then turns
    // null and no member is touched any more. For the same reason callers of replyFinished must
    // return without using members afterwards.
    const QPointer<CACRrecognize> self(this);
    emit signalGetResult(m_resultMap);
    if (self)
        emit signalFinished();
}

// Cuts at the first NUL both before and after decoding, so a stored value of a, b, NUL, c comes
// back as "ab". An empty array gives an empty string, which the configuration tests count as
// missing.
QString CACRrecognize::uncodeBase64(const QByteArray& base64)
{
    const QByteArray text = base64.left(base64.indexOf('\0') < 0 ? base64.size()
                                                                   : base64.indexOf('\0'));
    const QByteArray raw = QByteArray::fromBase64(text);
    const qsizetype nul = raw.indexOf('\0');
    return QString::fromUtf8(nul < 0 ? raw : raw.left(nul));
}

QByteArray CACRrecognize::encodeBase64(const QString& text)
{
    return text.toUtf8().toBase64();
}

// Returns the digest as Base64 text: 20 bytes become 28 characters. Note the argument order, data
// first and key second.
QByteArray CACRrecognize::EncryptByHMACSHA1(const QByteArray& data, const QByteArray& key)
{
    return QMessageAuthenticationCode::hash(data, key, QCryptographicHash::Sha1).toBase64();
}

QByteArray CACRrecognize::CreateFingerprintByFile(const QString& path, int start, int seconds,
                                                  bool dbFingerprint)
{
    acr_init();
    char* buffer = nullptr;
    // The C interface takes a byte path, so the name is made absolute and converted to the
    // encoding the system uses for file names.
    const QByteArray local = QFile::encodeName(QFileInfo(path).absoluteFilePath());
    const int rc = create_fingerprint_by_file(local.constData(), start, seconds,
                                              dbFingerprint ? 1 : 0, &buffer);
    QByteArray fingerprint;
    // A positive return value is the number of bytes in the buffer; anything else gives an empty
    // array. The bytes are copied here because the buffer is released right after.
    if (rc > 0 && buffer)
        fingerprint = QByteArray(buffer, rc);
    acr_free(buffer);
    if (rc == ACR_ERR_UNREADABLE)
        qDebug().nospace() << path << " is not readable!";
    else if (rc == ACR_ERR_UNDECODABLE)
        qDebug().nospace() << path << " can not be decoded audio data!";
    return fingerprint;
}

QByteArray CACRrecognize::excerptOf(const QString& path)
{
    return CreateFingerprintByFile(path, 0, 12, false);
}

int CACRrecognize::recognizeByFile(const QString& path, int id)
{
    return recognize(path, id, nullptr);
}

int CACRrecognize::recognizeByFile(const QString& path, int id, const QByteArray& excerpt)
{
    return recognize(path, id, &excerpt);
}

// Common body of both overloads. The early exits emit their result synchronously and return -1;
// past them the call returns 0 and the outcome arrives through slotNetworkReply. The id goes in
// after clear, which would wipe it, and before the first exit, so that failures carry it too.
int CACRrecognize::recognize(const QString& path, int id, const QByteArray* excerpt)
{
    clear();
    m_resultMap.insert(key("identify"), id);
    if (!recognitionConfigured()) {
        qDebug("online identification is not configured");
        m_message = notConfiguredMessage();
        m_resultMap.insert(key("message"), m_message);
        replyFinished();
        return -1;
    }
    m_filePath = path;
    // Opened only to learn whether the file can be read. If not, the result goes out with the
    // empty message and the networkError of 0 that clear put there.
    QFile file(path);
    if (path.isEmpty() || !file.open(QIODevice::ReadOnly)) {
        replyFinished();
        return -1;
    }
    file.close();
    // Taken once, because the signed string and the form field must hold the same number for the
    // signature to match.
    const QString timestamp = QString::number(QDateTime::currentSecsSinceEpoch());

    // A null pointer means that no excerpt was handed in. One that was handed in is used even when
    // empty and is not made again.
    const QByteArray sample = excerpt ? *excerpt : excerptOf(path);
    const QString accessKey = uncodeBase64(m_accessKey);
    // The excerpt is audio, not the vendor's fingerprint: the data type says so, here and in
    // the signed string.
    const QString dataType = QString::fromLatin1(ACR_EXTRACT_DATA_TYPE);
    // Six values joined by line feeds with none at the end: method, path, access key, data type,
    // signature version, timestamp. Order and spelling are part of what is signed, and the form
    // below repeats the last four, so change both together.
    const QString toSign = QStringList{QStringLiteral("POST"), QLatin1String(kIdentifyPath),
                                       accessKey, dataType, QStringLiteral("1"), timestamp}
                               .join(QLatin1Char('\n'));
    const QByteArray signature =
        EncryptByHMACSHA1(toSign.toUtf8(), uncodeBase64(m_accessSecret).toUtf8());

    QMap<QString, QVariant> form;
    form.insert(key("access_key"), accessKey);
    // Passed as text on purpose: postHttp sends strings and byte arrays and skips values of other
    // types, so a plain number would be left out.
    form.insert(key("sample_bytes"), QString::number(sample.size()));
    form.insert(key("sample"), sample);
    form.insert(key("timestamp"), timestamp);
    form.insert(key("signature"), QString::fromLatin1(signature));
    form.insert(key("data_type"), dataType);
    form.insert(key("signature_version"), QStringLiteral("1"));
    postHttp(identifyUrl(uncodeBase64(m_host)).toString(), form);
    return 0;
}

// Turns the form into multipart parts, in key order because the map is sorted: access_key first,
// timestamp last. Strings become plain fields and byte arrays become file parts with a file name.
void CACRrecognize::postHttp(const QString& url, const QMap<QString, QVariant>& form)
{
    auto* multi = new QHttpMultiPart(QHttpMultiPart::FormDataType);
    for (auto it = form.cbegin(); it != form.cend(); ++it) {
        const QString disposition = QStringLiteral("form-data; name=\"%1\"").arg(it.key());
        QHttpPart part;
        if (it.value().metaType().id() == QMetaType::QString) {
            part.setHeader(QNetworkRequest::ContentDispositionHeader, disposition);
            part.setBody(it.value().toString().toLatin1());
        } else if (it.value().metaType().id() == QMetaType::QByteArray) {
            part.setHeader(QNetworkRequest::ContentTypeHeader,
                           QStringLiteral("application/octet-stream"));
            part.setHeader(QNetworkRequest::ContentDispositionHeader,
                           disposition + QStringLiteral("; filename=\"%1\"").arg(it.key()));
            part.setBody(it.value().toByteArray());
        } else {
            continue;
        }
        multi->append(part);
    }
    if (!m_manager)
        m_manager = newManager();
    QNetworkRequest request{QUrl(url)};
    request.setSslConfiguration(m_ssl);
    QNetworkReply* reply = m_manager->post(request, multi);
    // The upload reads from the multipart object while it runs, so the object has to live as long
    // as the reply and is freed with it.
    multi->setParent(reply);
    connect(reply, &QNetworkReply::finished, this, [this, reply] { slotNetworkReply(reply); });
    // Progress can be reported several times, also with a zero or unknown total. The signal waits
    // for a known total that has been reached, and m_sent limits it to one.
    connect(reply, &QNetworkReply::uploadProgress, this, [this](qint64 sent, qint64 total) {
        if (!m_sent && total > 0 && sent == total) {
            m_sent = true;
            emit signalSent();
        }
    });
    guard(reply, m_identifyTimeoutMs, kMaxAnswerBytes);
}

void CACRrecognize::printReply(QNetworkReply* reply, const QString& label)
{
    // Qt 6 has no accessibility state for the manager; the rest of the line stays.
    qDebug().noquote() << QStringLiteral("------\"%1\" reply : ").arg(label)
                       << (reply->isFinished() ? "true" : "false") << reply->operation()
                       << int(reply->error());
    // Besides logging, this retires a manager made for one request; the caller's own manager is
    // left alone. The deletion waits for the event loop, so the reply can still be read in the
    // current handler but not later.
    QNetworkAccessManager* manager = reply->manager();
    if (manager && manager != m_network)
        manager->deleteLater();
}

void CACRrecognize::slotNetworkReply(QNetworkReply* reply)
{
    // Recorded before anything can emit, so that a destructor run by a receiver recognizes this
    // manager and does not delete it directly.
    m_delivering = reply->manager();
    const int status = httpStatus(reply);
    qDebug("Http status: %d", status);
    qDebug("Reply error: %d", int(reply->error()));
    // Kept for status 200 as well, because handleNetworkReply copies it into the result.
    m_networkError = int(reply->error());
    const bool ok = status == 200;
    // An answer with status 403 is reported as 403. A time-out has status 0, so the reply's own
    // error is reported instead, 5 for a cancelled operation.
    if (!ok) {
        qDebug("network error");
        reply->abort();
        // The answer says the service was not reached or refused the request: its HTTP status,
        // else the reply's network error (a time-out, a dropped connection).
        m_resultMap.insert(key("networkError"),
                           status != 0 ? status
                                       : (m_networkError != 0 ? m_networkError
                                                              : int(QNetworkReply::UnknownNetworkError)));
    }
    // Release first: the result may lead the receiver to destroy this recognizer.
    reply->deleteLater();
    printReply(reply, QStringLiteral("network"));
    // An own manager is already scheduled for deletion, so the next postHttp has to ask newManager
    // again.
    m_manager = nullptr;
    if (ok)
        handleNetworkReply(reply);
    else
        replyFinished();
}

// Copies what the traversal found into the result, then decides whether to go on for an image. An
// answer that is not a JSON object gives an empty map and so a result with empty text. Without a
// track id, with a malformed one or without web API values, the text goes out as it is.
void CACRrecognize::handleNetworkReply(QNetworkReply* reply)
{
    const QVariantMap answer = QtJson::parse(QString::fromUtf8(reply->readAll())).toMap();
    qJsonTraversalAllMember(answer);
    m_resultMap.insert(key("title"), m_title);
    m_resultMap.insert(key("album"), m_album);
    m_resultMap.insert(key("artist"), m_artist);
    m_resultMap.insert(key("releaseDate"), m_releaseDate);
    m_resultMap.insert(key("genre"), m_genre);
    m_resultMap.insert(key("duration"), m_duration);
    m_resultMap.insert(key("message"), m_message);
    m_resultMap.insert(key("networkError"), m_networkError);
    if (m_trackId.isEmpty()) {
        replyFinished();
    } else if (!validTrackId(m_trackId)) {
        qDebug("track id rejected");
        replyFinished();
    } else if (!webApiConfigured()) {
        qDebug("music web API not configured: no album image");
        replyFinished();
    } else {
        requestToken();
    }
}

// Walks the answer depth first and picks members by name at any level. Title, release date, album,
// artist and genre keep the first non-empty value met. Members of an object come in key order, not
// in the order of the text, so for {"a":{"title":"X"},"title":"Y"} the title is X.
void CACRrecognize::qJsonTraversalAllMember(const QMap<QString, QVariant>& node)
{
    for (auto it = node.cbegin(); it != node.cend(); ++it) {
        const QString& k = it.key();
        const QVariant& value = it.value();
        switch (value.metaType().id()) {
        case QMetaType::UInt:
            // Whole seconds, rounded down: 215999 gives 215. Zero means not found yet, so a value
            // below 1000 leaves the field open for a later one.
            if (k == QLatin1String("duration_ms") && m_duration == 0)
                m_duration = int(value.toUInt() / 1000);
            break;
        case QMetaType::QString: {
            const QString text = value.toString();
            if (k == QLatin1String("msg")) {
                m_message = text;
                // Ends this level only: members sorting after "msg" in the same object are
                // skipped, while the enclosing levels carry on.
                if (text != QLatin1String("Success"))
                    return;
                qDebug() << "network message: " << text;
            }
            if (k == QLatin1String("title") && m_title.isEmpty())
                m_title = text;
            if (k == QLatin1String("release_date") && m_releaseDate.isEmpty())
                m_releaseDate = text;
            break;
        }
        case QMetaType::QVariantMap: {
            const QVariantMap object = value.toMap();
            if (k == QLatin1String("spotify") && object.contains(key("track")))
                m_trackId =
                    object.value(key("track")).toMap().value(key("id")).toString();
            if (k == QLatin1String("album") && object.contains(key("name")) && m_album.isEmpty())
                m_album = object.value(key("name")).toString();
            qJsonTraversalAllMember(object);
            break;
        }
        case QMetaType::QVariantList: {
            const QVariantList items = value.toList();
            for (const QVariant& item : items) {
                // Items that are not objects have no members to look at. Of several named artists
                // or genres the first is kept, so names A and B give A.
                if (item.metaType().id() != QMetaType::QVariantMap)
                    continue;
                const QVariantMap object = item.toMap();
                if (object.contains(key("name"))) {
                    if (k == QLatin1String("artists") && m_artist.isEmpty())
                        m_artist = object.value(key("name")).toString();
                    if (k == QLatin1String("genres") && m_genre.isEmpty())
                        m_genre = object.value(key("name")).toString();
                }
                qJsonTraversalAllMember(object);
            }
            break;
        }
        default:
            break;
        }
    }
}

// Starts the image chain. Client id and secret are decoded, joined with a colon and encoded again
// as one text, as HTTP Basic authentication requires.
void CACRrecognize::requestToken()
{
    QNetworkAccessManager* manager = newManager();
    QNetworkRequest request(withPath(m_accountsUrl, QStringLiteral("/api/token")));
    request.setSslConfiguration(m_ssl);
    request.setHeader(QNetworkRequest::ContentTypeHeader,
                      QStringLiteral("application/x-www-form-urlencoded"));
    const QString credentials = uncodeBase64(m_clientId) + QLatin1Char(':')
                                + uncodeBase64(m_clientSecret);
    request.setRawHeader("Authorization", "Basic " + encodeBase64(credentials));
    // handleSpotifyReply serves both the token and the track answer and tells them apart by this
    // value.
    m_webStep = WebStep::Token;
    QNetworkReply* reply = manager->post(request, QByteArray("grant_type=client_credentials"));
    connect(reply, &QNetworkReply::finished, this, [this, reply] { slotSpotifyReply(reply); });
    guard(reply, m_webTimeoutMs, kMaxAnswerBytes);
}

// Expects a token that passed validToken and a track id that passed validTrackId, since one goes
// into a header and the other into the path unescaped. The Latin-1 conversion loses nothing on
// such a token.
void CACRrecognize::requestTrack(const QString& token)
{
    QNetworkAccessManager* manager = newManager();
    QNetworkRequest request(withPath(m_apiUrl, QStringLiteral("/v1/tracks/") + m_trackId));
    request.setSslConfiguration(m_ssl);
    request.setRawHeader("Authorization", "Bearer " + token.toLatin1());
    m_webStep = WebStep::Track;
    QNetworkReply* reply = manager->get(request);
    connect(reply, &QNetworkReply::finished, this, [this, reply] { slotSpotifyReply(reply); });
    guard(reply, m_webTimeoutMs, kMaxAnswerBytes);
}

void CACRrecognize::requestImage()
{
    // The address comes from the track answer. It is still empty when no image had a suitable
    // height, and an empty URL is invalid, so that case ends here too.
    const QUrl url(m_imageAddress, QUrl::StrictMode);
    if (!url.isValid() || url.scheme() != QLatin1String("https") || url.host().isEmpty()) {
        // No qualifying image, or one we do not fetch: the failure path, without a status.
        qDebug("image error");
        m_resultMap.insert(key("networkError"), 0);
        replyFinished();
        return;
    }
    QNetworkAccessManager* manager = newManager();
    QNetworkRequest request(url);
    request.setSslConfiguration(m_ssl);
    QNetworkReply* reply = manager->get(request);
    connect(reply, &QNetworkReply::finished, this, [this, reply] { slotImageReply(reply); });
    guard(reply, m_webTimeoutMs, kMaxImageBytes);
}

// Finished handler for both the token and the track request. The status is read first, and the
// reply is released before its body is handled, since handling may end in the receiver destroying
// this object.
void CACRrecognize::slotSpotifyReply(QNetworkReply* reply)
{
    m_delivering = reply->manager();
    const int status = httpStatus(reply);
    reply->deleteLater();
    printReply(reply, QStringLiteral("spotify"));
    if (status == 200) {
        handleSpotifyReply(reply);
        return;
    }
    qDebug("spotify connection error");
    // Replaces the identify step's value with the HTTP status alone: 429 is reported as 429, a
    // time-out as 0. The text already in the map stays.
    m_resultMap.insert(key("networkError"), status);
    replyFinished();
}

void CACRrecognize::handleSpotifyReply(QNetworkReply* reply)
{
    bool ok = false;
    const QVariantMap answer = QtJson::parse(QString::fromUtf8(reply->readAll()), &ok).toMap();
    if (!ok) {
        qDebug("ERROR");
        replyFinished();
        return;
    }
    // Each answer is read for what its own step needs only, so an answer holding both a
    // token and an album cannot start two chains (and two results).
    if (m_webStep == WebStep::Token) {
        const QString token = answer.value(key("access_token")).toString();
        if (answer.contains(key("access_token")) && validToken(token))
            requestTrack(token);
        else
            replyFinished();
        return;
    }
    const QVariantMap album = answer.value(key("album")).toMap();
    // An "images" list that is present but empty passes this test and ends in requestImage with an
    // empty address.
    if (!answer.contains(key("album")) || !album.contains(key("images"))) {
        replyFinished();
        return;
    }
    const QVariantList images = album.value(key("images")).toList();
    for (const QVariant& item : images) {
        const QVariantMap image = item.toMap();
        const QVariant height = image.value(key("height"));
        if (!isWholeNumber(height))
            continue;
        const qlonglong h = height.toLongLong();
        // Accepts heights from 201 to 399, so of 640, 300 and 64 the 300 image is taken. When
        // several fit, the last one in the list wins.
        if (h > 200 && h <= 399)
            m_imageAddress = image.value(key("url")).toString();
    }
    requestImage();
}

// Last handler of the chain; both of its branches end in replyFinished. A failed download still
// delivers the text, with the HTTP status as networkError.
void CACRrecognize::slotImageReply(QNetworkReply* reply)
{
    m_delivering = reply->manager();
    const int status = httpStatus(reply);
    reply->deleteLater();
    printReply(reply, QStringLiteral("image"));
    if (status == 200) {
        handleImageReply(reply);
        return;
    }
    qDebug("image error");
    m_resultMap.insert(key("networkError"), status);
    replyFinished();
}

void CACRrecognize::handleImageReply(QNetworkReply* reply)
{
    if (m_imageBytes.isEmpty()) {
        const QByteArray body = reply->readAll();
        // Only bytes that pass the check reach the map. Otherwise "imageBuffer" keeps the empty
        // value from clear, and the identification is still reported.
        if (acceptableImage(body)) {
            m_imageBytes = body;
            m_resultMap.insert(key("imageBuffer"), m_imageBytes);
        } else if (!body.isEmpty()) {
            qDebug("image rejected");
        }
    }
    replyFinished();
}
