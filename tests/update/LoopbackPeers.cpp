/*
 * Runs loopback TCP peers on threads of their own and lets the test's thread start, stop and query
 * them. Each public object owns a thread and an implementation living on it; creation and teardown
 * go through runOn, which blocks until that thread has done the work, so the port is known once a
 * constructor returns. Incoming bytes gather in a buffer per connection, parseHead cuts request
 * heads out of it, and record keeps them under a mutex that the query methods take too.
 */
#include "LoopbackPeers.h"

#include <QFile>
#include <QHostAddress>
#include <QMetaObject>
#include <QSslCertificate>
#include <QSslKey>
#include <QSslSocket>
#include <QTcpServer>
#include <QTcpSocket>

#include <condition_variable>
#include <functional>
#include <mutex>

namespace updtest {

namespace {

// Parses "METHOD target HTTP/1.1\r\nName: value\r\n...\r\n\r\n"; false until the head is whole.
bool parseHead(QByteArray& buffer, Request& out)
{
    // Without a terminator the buffer stays untouched, so the caller can append the next chunk and
    // try again.
    const qsizetype end = buffer.indexOf("\r\n\r\n");
    if (end < 0)
        return false;
    const QList<QByteArray> lines = buffer.left(end).split('\n');
    // Bytes behind the head stay in the buffer: the next request, or the start of tunnelled data.
    buffer.remove(0, end + 4);
    const QList<QByteArray> first = lines.value(0).trimmed().split(' ');
    // value() gives an empty array when a part is missing, so a malformed request line yields
    // empty fields instead of an assertion.
    out.method = first.value(0);
    out.target = first.value(1);
    for (qsizetype i = 1; i < lines.size(); ++i) {
        const QByteArray line = lines[i].trimmed();
        const qsizetype colon = line.indexOf(':');
        // Splits at the first colon only: "Host: localhost:8443" gives "Host" and
        // "localhost:8443". Lines without a name are dropped.
        if (colon > 0)
            out.headers.append({line.left(colon), line.mid(colon + 1).trimmed()});
    }
    return true;
}

// Calls go to the peer's thread through Qt's event queue, whose locks the thread checker cannot
// see into. The call itself is handed over through globals under this mutex (the posted functor
// captures nothing, so the peer reads nothing the checker could not see written), and the caller
// waits on it for the end. One hand-over at a time.
std::mutex g_runOnSerial;
std::mutex g_handoff;
std::condition_variable g_handoffDone;
const std::function<void()>* g_handoffCall = nullptr;   // guarded by g_handoff
bool g_handoffFinished = false;                          // guarded by g_handoff

// Runs f on obj's thread and returns when it has finished. Must not be called from that thread
// itself: the queued functor could never start while the caller waits.
template <typename F>
void runOn(QObject* obj, F&& f)
{
    const std::function<void()> call(std::forward<F>(f));
    // Held for the whole call, because the wait below releases g_handoff and a second caller could
    // then overwrite the pending call.
    std::lock_guard<std::mutex> serial(g_runOnSerial);
    std::unique_lock<std::mutex> lock(g_handoff);
    g_handoffCall = &call;
    g_handoffFinished = false;
    QMetaObject::invokeMethod(obj, [] {
        std::unique_lock<std::mutex> inner(g_handoff);
        const std::function<void()>* pending = g_handoffCall;
        // The call runs unlocked. Its target stays alive because the caller keeps it on its stack
        // until the finished flag is set.
        inner.unlock();
        (*pending)();
        inner.lock();
        g_handoffFinished = true;
        g_handoffDone.notify_all();
    }, Qt::QueuedConnection);
    g_handoffDone.wait(lock, [] { return g_handoffFinished; });
    g_handoffCall = nullptr;
}

} // namespace

// The first match wins, whatever its case. An absent header and an empty one both give an empty
// array; hasHeader tells them apart.
QByteArray Request::header(const QByteArray& name) const
{
    for (const auto& h : headers)
        if (h.first.compare(name, Qt::CaseInsensitive) == 0)
            return h.second;
    return {};
}

bool Request::hasHeader(const QByteArray& name) const
{
    for (const auto& h : headers)
        if (h.first.compare(name, Qt::CaseInsensitive) == 0)
            return true;
    return false;
}

// --- HTTPS server ------------------------------------------------------------------------------

class HttpsServerImpl : public QTcpServer {
public:
    HttpsServerImpl(HttpsServer* owner, const QSslCertificate& cert, const QSslKey& key)
        : m_owner(owner), m_cert(cert), m_key(key) {}

protected:
    void incomingConnection(qintptr fd) override
    {
        auto* s = new QSslSocket(this);
        if (!s->setSocketDescriptor(fd)) {
            delete s;
            return;
        }
        // Certificate and key must be in place before startServerEncryption begins the handshake.
        s->setLocalCertificate(m_cert);
        s->setPrivateKey(m_key);
        s->setPeerVerifyMode(QSslSocket::VerifyNone);   // the server does not ask for a client cert
        // Shared with the lambda, so a head split over several reads is pieced together and the
        // buffer lives as long as the connection.
        auto buffer = std::make_shared<QByteArray>();
        connect(s, &QSslSocket::readyRead, s, [this, s, buffer] {
            buffer->append(s->readAll());
            Request r;
            while (parseHead(*buffer, r)) {
                Reply reply;
                m_owner->record(r, reply);
                answer(s, reply);
                // parseHead appends headers, so without a fresh Request the next one would inherit
                // these.
                r = Request();
            }
        });
        connect(s, &QSslSocket::disconnected, s, &QObject::deleteLater);
        s->startServerEncryption();
    }

private:
    static void answer(QSslSocket* s, const Reply& reply)
    {
        // Nothing is written and the connection stays open, so the client waits until it gives up.
        if (reply.kind == Reply::Stall)
            return;
        // A 20-byte body is announced as 120 bytes in the partial case, which leaves the client
        // waiting for the missing 100.
        const qsizetype announced = reply.body.size() + (reply.kind == Reply::PartialThenStall ? 100 : 0);
        QByteArray out = "HTTP/1.1 " + QByteArray::number(reply.status) + " X\r\n"
                         "Content-Type: text/xml\r\nContent-Length: "
                         + QByteArray::number(announced) + "\r\n";
        out += reply.kind == Reply::Answer ? "Connection: close\r\n\r\n" : "\r\n";
        out += reply.body;
        s->write(out);
        // Closes only after the pending bytes have been written.
        if (reply.kind == Reply::Answer)
            s->disconnectFromHost();
    }

    HttpsServer* m_owner;
    QSslCertificate m_cert;
    QSslKey m_key;
};

HttpsServer::HttpsServer(const QString& certFile, const QString& keyFile, Handler handler)
    : m_handler(std::move(handler))
{
    QFile certIn(certFile), keyIn(keyFile);
    certIn.open(QIODevice::ReadOnly);
    keyIn.open(QIODevice::ReadOnly);
    const QSslCertificate cert(certIn.readAll(), QSsl::Pem);
    const QSslKey key(keyIn.readAll(), QSsl::Rsa, QSsl::Pem);
    auto* impl = new HttpsServerImpl(this, cert, key);
    m_impl = impl;
    // Moved before the thread starts, and without a parent, which moveToThread requires.
    impl->moveToThread(&m_thread);
    m_thread.setObjectName(QStringLiteral("https-peer"));
    m_thread.start();
    runOn(impl, [this, impl] {
        // Port 0 lets the system choose a free port, which serverPort then reports.
        impl->listen(QHostAddress::LocalHost, 0);
        m_port = impl->serverPort();
    });
}

HttpsServer::~HttpsServer()
{
    // Deleted on its own thread, together with its child sockets, and before quit(), since the
    // queued call needs a running event loop.
    runOn(m_impl, [this] { delete m_impl; });
    m_thread.quit();
    m_thread.wait();
}

void HttpsServer::record(const Request& r, Reply& reply)
{
    int index = 0;
    {
        QMutexLocker lock(&m_mutex);
        // The size before appending is the index, so the first request gets 0.
        index = static_cast<int>(m_requests.size());
        m_requests.append(r);
    }
    // Outside the lock: a handler may hold its answer back while the test looks at requests().
    reply = m_handler ? m_handler(r, index) : Reply::answer({});
}

QList<Request> HttpsServer::requests() const
{
    QMutexLocker lock(&m_mutex);
    return m_requests;
}

// --- CONNECT proxy -----------------------------------------------------------------------------

class ConnectProxyImpl : public QTcpServer {
public:
    explicit ConnectProxyImpl(ConnectProxy* owner) : m_owner(owner) {}

protected:
    void incomingConnection(qintptr fd) override
    {
        auto* client = new QTcpSocket(this);
        if (!client->setSocketDescriptor(fd)) {
            delete client;
            return;
        }
        auto buffer = std::make_shared<QByteArray>();
        // Null until a CONNECT is accepted; from then on client bytes are forwarded instead of
        // parsed.
        auto upstream = std::make_shared<QTcpSocket*>(nullptr);
        connect(client, &QTcpSocket::readyRead, client, [this, client, buffer, upstream] {
            if (*upstream != nullptr) {
                (*upstream)->write(client->readAll());
                return;
            }
            buffer->append(client->readAll());
            Request r;
            if (!parseHead(*buffer, r))
                return;
            // Recorded before the check, so refused requests show up in connects() too.
            m_owner->record(r);
            const QList<QByteArray> hostPort = r.target.split(':');
            if (r.method != "CONNECT" || hostPort.size() != 2) {
                client->write("HTTP/1.1 400 Bad Request\r\nContent-Length: 0\r\n\r\n");
                client->disconnectFromHost();
                return;
            }
            // Parented to the client socket, so both ends go together.
            auto* up = new QTcpSocket(client);
            *upstream = up;
            const QByteArray early = *buffer;
            connect(up, &QTcpSocket::connected, client, [client, up, early] {
                client->write("HTTP/1.1 200 Connection established\r\n\r\n");
                if (!early.isEmpty())
                    up->write(early);
            });
            connect(up, &QTcpSocket::readyRead, client, [client, up] { client->write(up->readAll()); });
            connect(up, &QTcpSocket::disconnected, client, [client] { client->disconnectFromHost(); });
            // A failed connection closes the client without a 200 having been sent.
            connect(up, &QTcpSocket::errorOccurred, client, [client] { client->disconnectFromHost(); });
            // Only the port of the target is used: "example.org:8443" still leads to port 8443 on
            // the loopback address.
            up->connectToHost(QHostAddress::LocalHost, hostPort[1].toUShort());
        });
        connect(client, &QTcpSocket::disconnected, client, &QObject::deleteLater);
    }

private:
    ConnectProxy* m_owner;
};

ConnectProxy::ConnectProxy()
{
    auto* impl = new ConnectProxyImpl(this);
    m_impl = impl;
    impl->moveToThread(&m_thread);
    m_thread.setObjectName(QStringLiteral("proxy-peer"));
    m_thread.start();
    runOn(impl, [this, impl] {
        impl->listen(QHostAddress::LocalHost, 0);
        m_port = impl->serverPort();
    });
}

ConnectProxy::~ConnectProxy()
{
    runOn(m_impl, [this] { delete m_impl; });
    m_thread.quit();
    m_thread.wait();
}

void ConnectProxy::record(const Request& r)
{
    QMutexLocker lock(&m_mutex);
    m_connects.append(r);
}

QList<Request> ConnectProxy::connects() const
{
    QMutexLocker lock(&m_mutex);
    return m_connects;
}

// Binds to a port the system picks, notes its number and closes the listener again.
quint16 deadPort()
{
    QTcpServer probe;
    probe.listen(QHostAddress::LocalHost, 0);
    const quint16 port = probe.serverPort();
    probe.close();
    return port;
}

} // namespace updtest
