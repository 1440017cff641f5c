/*
 * Sends one mail over SMTP in blocking calls, and runs a bug report through them on a worker
 * thread. The order is CaculateTotalBytes(), connectToHost(), login(), sendMail(), quit().
 * Commands go out through sendMessage(), and waitForResponse() leaves the reply code in
 * m_responseCode for the caller to test. BugreportThread::run() owns the client and publishes it
 * under m_clientLock, so that other threads can set its stop and abort flags, which the waits
 * poll.
 */
#include "smtpclient.h"

#include "emailaddress.h"
#include "mimeattachment.h"
#include "mimeheader.h"
#include "mimemessage.h"
#include "mimetext.h"

#include "ServicesConfig.h"

#include <QDeadlineTimer>
#include <QDebug>
#include <QFile>
#include <QMetaMethod>
#include <QMutexLocker>
#include <QNetworkProxy>
#include <QSslSocket>

#include <memory>

namespace {

// Waits are cut into short slices so that a stop or an abort from another thread is seen at once.
constexpr int kSliceMs = 20;
constexpr int kFinalReplyMs = 30000;
// A reply is a few short lines (RFC 5321 allows 512 octets a line); a relay that sends more than
// this for one reply, in one endless line or in endless continuation lines, is not read further.
constexpr qint64 kMaxReplyBytes = 64 * 1024;

qint64 utf8Length(const QString& text)
{
    return text.toUtf8().size();
}

// Lines that begin with "." get one more, so the relay never sees the end of data early.
QString dotStuffed(const QString& text)
{
    QString out;
    out.reserve(text.size() + 16);
    // The start of the text counts as a line start, so a leading "." is doubled too. In a CRLF the
    // LF comes last, so testing for it is enough.
    bool lineStart = true;
    for (const QChar c : text) {
        if (lineStart && c == QLatin1Char('.'))
            out += QLatin1Char('.');
        out += c;
        lineStart = c == QLatin1Char('\n');
    }
    return out;
}

QString plainBase64(const QString& text)
{
    return QString::fromLatin1(text.toUtf8().toBase64());
}

QString authPlainToken(const QString& user, const QString& password)
{
    QByteArray raw;
    // The leading zero byte leaves the authorization identity empty. User "a" and password "b"
    // give the bytes 00 61 00 62, sent as AGEAYg==.
    raw += '\0';
    raw += user.toUtf8();
    raw += '\0';
    raw += password.toUtf8();
    return QString::fromLatin1(raw.toBase64());
}

// Command arguments from outside text: no control character may end a command line early.
QString commandArg(const QString& value)
{
    return mimeheader::stripControls(value);
}

} // namespace

SmtpClient::SmtpClient(const QString& host, int port, ConnectionType ct, QObject* parent)
    : QObject(parent), m_host(host), m_port(port), m_connectionType(ct)
{
    // The STARTTLS kind also gets a QSslSocket, which talks in clear until
    // startClientEncryption(). The socket is a child of the client and is destroyed with it.
    if (ct == TcpConnection) {
        m_socket = new QTcpSocket(this);
    } else {
        auto* ssl = new QSslSocket(this);
        m_socket = ssl;
        setSslConfiguration(QSslConfiguration::defaultConfiguration());
    }
    m_socket->setProxy(QNetworkProxy(QNetworkProxy::NoProxy));
}

SmtpClient::~SmtpClient() = default;

void SmtpClient::setSslConfiguration(const QSslConfiguration& configuration)
{
    auto* ssl = qobject_cast<QSslSocket*>(m_socket);
    if (!ssl)
        return;
    QSslConfiguration conf = configuration;
    // Peer verification is switched on whatever the given configuration says, so a caller can
    // choose the certificates but not turn the check off.
    conf.setPeerVerifyMode(QSslSocket::VerifyPeer);
    ssl->setSslConfiguration(conf);
}

bool SmtpClient::encrypted() const
{
    const auto* ssl = qobject_cast<const QSslSocket*>(m_socket);
    return ssl && ssl->isEncrypted();
}

bool SmtpClient::connectToHost()
{
    auto* ssl = qobject_cast<QSslSocket*>(m_socket);
    bool up = false;
    // SslConnection encrypts from the first byte; TlsConnection starts in clear in the other
    // branch and upgrades after STARTTLS.
    if (m_connectionType == SslConnection && ssl) {
        ssl->connectToHostEncrypted(m_host, static_cast<quint16>(m_port));
        up = ssl->waitForEncrypted(m_connectionTimeout);
        if (!up)
            qDebug() << "SMTP: TLS connection failed:" << ssl->errorString();
    } else {
        m_socket->connectToHost(m_host, static_cast<quint16>(m_port));
        up = m_socket->waitForConnected(m_connectionTimeout);
    }
    if (!up || stopped()) {
        emit smtpError(ConnectionTimeoutError);
        return false;
    }

    waitForResponse(-1);
    if (m_responseCode != 220 || stopped()) {
        emit smtpError(ServerError);
        return false;
    }
    replyStep();

    HandleBytes(sendMessage(QLatin1String("EHLO ") + commandArg(m_name)));
    waitForResponse(-1);
    if (m_responseCode != 250) {
        emit smtpError(ServerError);
        return false;
    }
    replyStep();
    if (m_connectionType != TlsConnection)
        return true;

    HandleBytes(sendMessage(QStringLiteral("STARTTLS")));
    waitForResponse(-1);
    if (m_responseCode != 220 || stopped() || !ssl) {
        emit smtpError(ServerError);
        return false;
    }
    // Anything the peer sent after its 220 arrived in clear and could be taken for a reply
    // inside TLS: refuse the upgrade.
    if (m_socket->bytesAvailable() > 0) {
        qDebug() << "SMTP: data after the STARTTLS reply; upgrade refused";
        emit smtpError(ServerError);
        return false;
    }
    replyStep();
    ssl->startClientEncryption();
    if (!ssl->waitForEncrypted(m_connectionTimeout) || stopped()) {
        qDebug() << "SMTP: TLS handshake failed:" << ssl->errorString();
        emit smtpError(ConnectionTimeoutError);
        return false;
    }

    // TLS starts the session afresh, so the relay must be greeted again before the login and the
    // mail.
    HandleBytes(sendMessage(QLatin1String("EHLO ") + commandArg(m_name)));
    waitForResponse(-1);
    if (m_responseCode == 250 && !stopped()) {
        replyStep();
        return true;
    }
    emit smtpError(ServerError);
    return false;
}

bool SmtpClient::login()
{
    return login(m_user, m_password, m_authMethod);
}

bool SmtpClient::login(const QString& user, const QString& password, AuthMethod method)
{
    // Any other method means no login: the result is true and nothing is sent.
    if (method != AuthPlain && method != AuthLogin)
        return true;
    // Credentials never travel in clear.
    if (!encrypted()) {
        emit smtpError(AuthenticationFailedError);
        return false;
    }
    // One step of the dialogue: a wrong code, a timeout (code -1) or a stop ends the login with
    // AuthenticationFailedError.
    auto expect = [this](int code) {
        waitForResponse(-1);
        if (m_responseCode != code || stopped()) {
            emit smtpError(AuthenticationFailedError);
            return false;
        }
        replyStep();
        return true;
    };
    if (method == AuthPlain) {
        HandleBytes(sendMessage(QLatin1String("AUTH PLAIN ") + authPlainToken(user, password)));
        return expect(235);
    }
    // The relay asks twice with 334, for the user and then the password, each sent in Base64, and
    // 235 accepts the login; AUTH PLAIN needs one round.
    HandleBytes(sendMessage(QStringLiteral("AUTH LOGIN")));
    if (!expect(334))
        return false;
    HandleBytes(sendMessage(plainBase64(user)));
    if (!expect(334))
        return false;
    HandleBytes(sendMessage(plainBase64(password)));
    return expect(235);
}

bool SmtpClient::sendMail(MimeMessage& email)
{
    // Without a sender the command carries <>, the empty return path.
    const QString sender = email.getSender() ? email.getSender()->getAddress() : QString();
    HandleBytes(sendMessage(QLatin1String("MAIL FROM: <") + commandArg(sender)
                            + QLatin1Char('>')));
    waitForResponse(-1);
    if (m_responseCode != 250 || stopped())
        return false;
    replyStep();

    // Each recipient needs its own 250, and one refusal ends the whole mail before DATA. A stop
    // needs no test of its own here, since the next waitForResponse() meets it and sets the code
    // to -1.
    for (const auto type : {MimeMessage::To, MimeMessage::Cc, MimeMessage::Bcc}) {
        for (const EmailAddress* rcpt : email.getRecipients(type)) {
            HandleBytes(sendMessage(QLatin1String("RCPT TO: <") + commandArg(rcpt->getAddress())
                                    + QLatin1Char('>')));
            waitForResponse(-1);
            if (m_responseCode != 250)
                return false;
            replyStep();
        }
    }

    HandleBytes(sendMessage(QStringLiteral("DATA")));
    waitForResponse(-1);
    if (m_responseCode != 354)
        return false;
    replyStep();

    HandleBytes(sendMessage(dotStuffed(email.toString())));
    // The last point where a stop counts; without the closing "." the relay has no complete
    // message to deliver.
    if (m_stop.load() || m_abort.load())
        return false;

    {
        // The final phase: once "." is on its way the message may be delivered, so a stop is no
        // longer taken (only a shutdown abort cuts the wait short).
        QMutexLocker lock(&m_sendMutex);
        emit limitStop();
        // A stop that slipped in after the test above is dropped, or sendMessage() would refuse to
        // write the "."; until the lock is released, StopSocket() cannot set a new one.
        m_stop = false;
        sendMessage(QStringLiteral("."));
        waitForResponse(kFinalReplyMs);
    }
    if (m_responseCode != 250)
        return false;
    replyStep();
    return true;
}

void SmtpClient::quit()
{
    // The reply to QUIT is not awaited. Progress then jumps to the total even after a failed login
    // or mail, so it says nothing about success; the result of sendMail() does.
    sendMessage(QStringLiteral("QUIT"));
    m_handledBytes = m_totalBytes;
    emit progress(m_totalBytes, m_totalBytes);
}

// Must run before connectToHost(), which already reports progress through HandleBytes(). The total
// is an estimate: command lengths with fixed amounts added, plus the message as it is before dot
// stuffing.
void SmtpClient::CaculateTotalBytes(MimeMessage& email)
{
    const QString ehlo = QLatin1String("EHLO ") + commandArg(m_name);
    qint64 commands = utf8Length(ehlo) + 102;
    commands += utf8Length(QStringLiteral("DATA")) + 2 + 100;
    const QString sender = email.getSender() ? email.getSender()->getAddress() : QString();
    commands += utf8Length(QLatin1String("MAIL FROM: <") + commandArg(sender) + QLatin1Char('>'))
                + 52;
    for (const auto type : {MimeMessage::To, MimeMessage::Cc, MimeMessage::Bcc}) {
        for (const EmailAddress* rcpt : email.getRecipients(type))
            commands += utf8Length(QLatin1String("RCPT TO: <") + commandArg(rcpt->getAddress())
                                   + QLatin1Char('>'))
                        + 52;
    }
    if (m_connectionType == TlsConnection)
        commands += utf8Length(QStringLiteral("STARTTLS")) + utf8Length(ehlo) + 104;
    if (m_authMethod == AuthLogin)
        commands += utf8Length(QStringLiteral("AUTH LOGIN")) + plainBase64(m_user).size()
                    + plainBase64(m_password).size() + 156;
    else if (m_authMethod == AuthPlain)
        commands += utf8Length(QLatin1String("AUTH PLAIN ") + authPlainToken(m_user, m_password))
                    + 52;

    const qint64 message = utf8Length(email.toString());
    m_totalBytes = commands + message;
    m_handledBytes = 0;
    // Stretches the commands over about 90 % of the range: with 500 command bytes and 9500 of
    // message the total is 10000 and the scale 18, so 100 bytes handled show as 1800.
    m_scale = commands > 0 ? static_cast<double>(m_totalBytes) / static_cast<double>(commands) * 0.9
                           : 0.0;
}

bool SmtpClient::StopSocket()
{
    // tryLock() fails while sendMail() holds the lock for the final phase, so the caller is not
    // blocked and the stop is not taken. The result tells whether a stop is in force.
    if (m_sendMutex.tryLock()) {
        m_stop = true;
        m_sendMutex.unlock();
    }
    return m_stop.load();
}

void SmtpClient::abortExchange()
{
    // Takes no lock, so it also works in the final phase.
    m_abort = true;
}

qint64 SmtpClient::sendMessage(const QString& text)
{
    if (stopped())
        return 0;
    const qint64 written = m_socket->write(text.toUtf8() + "\r\n");
    if (written <= 0)
        return 0;
    const QDeadlineTimer deadline(m_sendMessageTimeout);
    auto* ssl = qobject_cast<QSslSocket*>(m_socket);
    // A QSslSocket keeps plain and encrypted bytes in two buffers, and both must empty before the
    // data is out. A stop is not tested here, so a write in progress goes on until it is done or
    // an abort, the deadline or a lost connection cuts it.
    while (m_socket->bytesToWrite() > 0 || (ssl && ssl->encryptedBytesToWrite() > 0)) {
        if (m_abort.load() || deadline.hasExpired()
            || m_socket->state() != QAbstractSocket::ConnectedState) {
            emit smtpError(SendDataTimeoutError);
            break;
        }
        m_socket->waitForBytesWritten(
            static_cast<int>(qMin<qint64>(kSliceMs, deadline.remainingTime())));
    }
    return written;
}

// One wait for more reply data, up to ms. False when nothing came, the peer has gone, or a stop
// or abort was requested.
bool SmtpClient::waitForData(int ms)
{
    const QDeadlineTimer deadline(ms);
    for (;;) {
        if (stopped() || m_socket->state() != QAbstractSocket::ConnectedState)
            return false;
        if (m_socket->waitForReadyRead(
                static_cast<int>(qMin<qint64>(kSliceMs, deadline.remainingTime()))))
            return true;
        if (deadline.hasExpired())
            return false;
    }
}

void SmtpClient::waitForResponse(int timeoutMs)
{
    // The longer wait wins: -1 gives m_responseTimeout, and kFinalReplyMs lifts a 5000 ms timeout
    // to 30000 but leaves one of 60000.
    const int waitMs = qMax(m_responseTimeout, timeoutMs);
    int failedWaits = 0;
    qint64 replyBytes = 0;
    for (;;) {
        // canReadLine() is false while a line is unfinished, so this catches an endless line; the
        // sum in the inner loop catches endless continuation lines.
        if (!m_socket->canReadLine() && replyBytes + m_socket->bytesAvailable() > kMaxReplyBytes) {
            qDebug() << "SMTP: reply too long; not read further";
            emit smtpError(ResponseTimeoutError);
            m_responseCode = -1;
            return;
        }
        // A line already buffered is a reply to read, not something to wait for.
        if (!m_socket->canReadLine() && (!waitForData(waitMs) || stopped())) {
            emit smtpError(ResponseTimeoutError);
            // Each failed wait emits an error, but the first ten are retried and the eleventh
            // gives up. With 5000 ms per wait a silent relay holds the call for about 55 seconds.
            // A stop leaves sooner, at the test after the inner loop.
            if (failedWaits > 9) {
                m_responseCode = -1;
                return;
            }
            ++failedWaits;
        }
        while (m_socket->canReadLine()) {
            if (stopped()) {
                m_responseCode = -1;
                return;
            }
            const QByteArray raw = m_socket->readLine(kMaxReplyBytes + 2);
            replyBytes += raw.size();
            if (replyBytes > kMaxReplyBytes) {
                qDebug() << "SMTP: reply too long; not read further";
                emit smtpError(ResponseTimeoutError);
                m_responseCode = -1;
                return;
            }
            m_responseText = QString::fromUtf8(raw);
            m_responseCode = QStringView(m_responseText).left(3).toInt();
            // Comes before the caller's own error: a 535 at login gives ClientError, then
            // AuthenticationFailedError. BugreportThread overwrites m_lastError each time, so the
            // later one stays.
            if (m_responseCode >= 400 && m_responseCode <= 499)
                emit smtpError(ServerError);
            else if (m_responseCode >= 500 && m_responseCode <= 599)
                emit smtpError(ClientError);
            QStringView line(m_responseText);
            while (line.endsWith(QLatin1Char('\n')) || line.endsWith(QLatin1Char('\r')))
                line.chop(1);
            // "250 text" ends a reply, and so does a bare "250"; "250-text" continues it.
            if (line.size() == 3 || (line.size() >= 4 && line.at(3) == QLatin1Char(' ')))
                return;
        }
        if (stopped()) {
            m_responseCode = -1;
            return;
        }
    }
}

void SmtpClient::HandleBytes(qint64 bytes)
{
    if (bytes > 0) {
        const qint64 before = m_handledBytes;
        m_handledBytes += bytes;
        qint64 value = m_handledBytes;
        // Steps of up to 299 bytes are scaled, larger ones show the plain count. Once the message
        // is counted, scaling overshoots (10000 * 18 is far above 10000), so the plain count from
        // before this step is shown.
        if (bytes <= 299) {
            value = static_cast<qint64>(static_cast<double>(m_handledBytes) * m_scale);
            if (value > m_totalBytes)
                value = before;
        }
        emit progress(value, m_totalBytes);
    } else if (bytes == -1) {
        m_handledBytes = m_totalBytes;
        emit progress(m_totalBytes, m_totalBytes);
    }
}

// ---- Mail account -------------------------------------------------------------------------

bool smtpServerInfoFromConfig(const melodrix::ServicesConfig& config, tagSmtpServerInfo& server,
                              QString& recipient)
{
    const QString host = config.value(QStringLiteral("mail/host"));
    const QString user = config.value(QStringLiteral("mail/user"));
    const QString password = config.value(QStringLiteral("mail/password"));
    const QString to = config.value(QStringLiteral("mail/recipient"));
    const QString portText = config.value(QStringLiteral("mail/port"));
    int port = 465;
    if (!portText.isEmpty()) {
        bool ok = false;
        port = portText.toInt(&ok);
        // Port text such as "abc" or "70000" fails the whole account; an empty one keeps 465.
        if (!ok || port < 1 || port > 65535)
            return false;
    }
    if (host.isEmpty() || user.isEmpty() || password.isEmpty() || to.isEmpty())
        return false;
    // server and recipient are written after the last check, so they stay unchanged on false. The
    // true asks for TLS from the first byte, whatever the port.
    server = tagSmtpServerInfo(host, port, true, user, password);
    recipient = to;
    return true;
}

// ---- Bug-report thread ----------------------------------------------------------------------

namespace {
// One report at a time in the whole process.
QMutex g_sendingLock;
std::atomic<bool> g_sending{false};
} // namespace

BugreportThread::BugreportThread(const tagBugReporterInfo& info, const tagSmtpServerInfo& server,
                                 QObject* parent)
    : QThread(parent), m_info(info), m_server(server)
{
    setObjectName(QStringLiteral("BugreportThread"));
    // finished is emitted by the worker, while this object lives in the thread that created it, so
    // Finished() is queued there.
    connect(this, &QThread::finished, this, &BugreportThread::Finished);
}

BugreportThread::~BugreportThread()
{
    if (isRunning()) {
        // Destroying a QThread that still runs is a fatal error in Qt, so both flags are set and
        // the wait that follows has no limit.
        stopAndWait(0);
        wait();
    }
}

void BugreportThread::setSslConfiguration(const QSslConfiguration& configuration)
{
    m_sslConfiguration = configuration;
}

bool BugreportThread::isSending()
{
    return g_sending.load();
}

void BugreportThread::ThreadStop()
{
    // The lock keeps run() from destroying the client during the call; m_stopRequested covers a
    // stop that comes before run() has made one.
    QMutexLocker lock(&m_clientLock);
    m_stopRequested = true;
    if (m_client)
        m_client->StopSocket();
}

bool BugreportThread::stopAndWait(int timeoutMs)
{
    {
        QMutexLocker lock(&m_clientLock);
        m_stopRequested = true;
        // The abort also ends the final phase, where StopSocket() has no effect. A false result
        // means the thread still runs after timeoutMs.
        m_abortRequested = true;
        if (m_client) {
            m_client->StopSocket();
            m_client->abortExchange();
        }
    }
    return wait(QDeadlineTimer(timeoutMs));
}

void BugreportThread::Finished()
{
    emit updateResultUI(m_result.load(), m_info.strLogFile, m_info.pOperator);
}

void BugreportThread::LimitStop()
{
    emit limitStop(m_info.pOperator);
}

void BugreportThread::progressSlot(qint64 handled, qint64 total)
{
    emit progress(handled, total, m_info.pOperator);
}

void BugreportThread::run()
{
    if (!g_sendingLock.tryLock())
        return;   // another report is on its way; this one fails
    g_sending = true;

    // Made inside run() so that the socket belongs to the worker thread, where its blocking waits
    // are called.
    auto client = std::make_unique<SmtpClient>(
        m_server.strHost, m_server.nPort,
        m_server.bSsl ? SmtpClient::SslConnection : SmtpClient::TcpConnection);
    // Queued to this object's thread by method index, without a slot object: a functor
    // connection's slot object would be freed here with the client while the GUI thread still
    // calls it, ordered only by Qt's own reference count, which the thread checker cannot see.
    const QMetaObject* self = metaObject();
    connect(client.get(), QMetaMethod::fromSignal(&SmtpClient::progress), this,
            self->method(self->indexOfSlot("progressSlot(qint64,qint64)")));
    connect(client.get(), QMetaMethod::fromSignal(&SmtpClient::limitStop), this,
            self->method(self->indexOfSlot("LimitStop()")));
    // Direct: the client emits on this worker thread, before run() returns.
    connect(client.get(), &SmtpClient::smtpError, client.get(),
            [this](SmtpClient::SmtpError e) { m_lastError = static_cast<int>(e); }, Qt::DirectConnection);
    client->setUser(m_server.strUser);
    client->setPassword(m_server.strPassword);
    // Read on the worker without a lock, so setSslConfiguration() must be called before the thread
    // starts.
    client->setSslConfiguration(m_sslConfiguration
                                    ? *m_sslConfiguration
                                    : melodrix::ServicesConfig::load().sslConfiguration());
    client->setConnectionTimeout(m_timeouts.connectionMs);
    client->setResponseTimeout(m_timeouts.responseMs);
    client->setSendMessageTimeout(m_timeouts.sendMs);
    {
        QMutexLocker lock(&m_clientLock);
        m_client = client.get();
        // A stop that came before the client existed still counts.
        if (m_stopRequested)
            m_client->StopSocket();
        if (m_abortRequested)
            m_client->abortExchange();
    }

    m_result = send(*client);

    {
        QMutexLocker lock(&m_clientLock);
        // Cleared under the lock before the client is destroyed, so ThreadStop() and stopAndWait()
        // find a live client or null.
        m_client = nullptr;
    }
    client.reset();
    // Cleared before the unlock; the other way round it could overwrite the true of a report that
    // has just started.
    g_sending = false;
    g_sendingLock.unlock();
}

bool BugreportThread::send(SmtpClient& client)
{
    // The addresses and parts live on the stack until send() returns, because the message stores
    // plain pointers to them.
    MimeMessage message(true);
    EmailAddress sender(m_server.strUser, QStringLiteral("bug"));
    EmailAddress to(m_info.strToEmail, QStringLiteral("support"));
    message.setSender(&sender);
    message.addRecipient(&to, MimeMessage::To);
    message.setSubject(m_info.strName + QLatin1String(" - ") + m_info.strEmail
                       + QLatin1String(" -> ") + m_info.strAppName + QLatin1String("( MAC WEB)"));
    MimeText text(m_info.strDescription);
    message.addPart(&text);
    MimeAttachment attachment(new QFile(m_info.strLogFile));
    // A missing log file does not hold the report back; it goes out with the text alone.
    if (!m_info.strLogFile.isEmpty() && QFile::exists(m_info.strLogFile))
        message.addPart(&attachment);

    client.CaculateTotalBytes(message);
    if (!client.connectToHost())
        return false;
    bool sent = false;
    if (client.login())
        sent = client.sendMail(message);
    // Reached after a failed login or mail too, but not after connectToHost() has failed.
    client.quit();
    return sent;
}
