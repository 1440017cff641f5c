/*
 * Accepts TLS connections, gathers the bytes of each socket until a whole request is there, and
 * answers it as the handler says: at once, after a delay, by closing, or not at all. Control comes
 * from socket signals: a new connection gets a buffer, incoming data fills and parses it, and the
 * answer is written from the same call or from a timer. The buffers and the set of unanswered
 * sockets are shared between these steps and keep the in-flight count right, however a connection
 * ends. The multipart parser stands apart and works on a finished request's body.
 */
#include "HttpsTestServer.h"

#include <QFile>
#include <QSslCertificate>
#include <QSslKey>
#include <QPointer>
#include <QSslSocket>
#include <QTimer>

#include <algorithm>

namespace {

QByteArray reason(int status)
{
    switch (status) {
    case 200: return "OK";
    case 400: return "Bad Request";
    case 401: return "Unauthorized";
    case 404: return "Not Found";
    case 500: return "Internal Server Error";
    default: return "Status";
    }
}

// A file that cannot be opened reads as empty, so a wrong path yields a null certificate or key
// and no error at this point.
QByteArray readAll(const QString& path)
{
    QFile f(path);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

// The value of a parameter like name="x" inside a header value.
QByteArray parameter(const QByteArray& header, const QByteArray& name)
{
    // The leading "; " keeps a search for name from matching inside filename="...", where name="
    // occurs as well.
    const QByteArray needle = "; " + name + "=\"";
    const qsizetype at = header.indexOf(needle);
    if (at < 0)
        return {};
    const qsizetype start = at + needle.size();
    // A value whose closing quote is missing counts as absent.
    const qsizetype end = header.indexOf('"', start);
    return end < 0 ? QByteArray() : header.mid(start, end - start);
}

} // namespace

QList<FormPart> parseMultipart(const QByteArray& contentType, const QByteArray& body)
{
    const QByteArray prefix = "multipart/form-data; boundary=";
    if (!contentType.startsWith(prefix))
        return {};
    QByteArray boundary = contentType.mid(prefix.size());
    if (boundary.startsWith('"') && boundary.endsWith('"'))
        boundary = boundary.mid(1, boundary.size() - 2);
    const QByteArray delimiter = "--" + boundary;
    QList<FormPart> parts;
    qsizetype pos = body.indexOf(delimiter);
    while (pos >= 0) {
        pos += delimiter.size();
        if (body.mid(pos, 2) == "--")
            break;
        pos += 2;   // CRLF after the delimiter
        const qsizetype headerEnd = body.indexOf("\r\n\r\n", pos);
        // The CRLF before a delimiter belongs to the delimiter. Searching for both together keeps
        // these two bytes out of the part's body.
        const qsizetype next = body.indexOf("\r\n" + delimiter, pos);
        // One malformed part discards the parts already read, so a caller gets the whole form or
        // an empty list.
        if (headerEnd < 0 || next < 0 || headerEnd > next)
            return {};
        FormPart part;
        for (const QByteArray& line : body.mid(pos, headerEnd - pos).split('\n')) {
            const QByteArray l = line.trimmed();
            const qsizetype colon = l.indexOf(':');
            if (colon < 0)
                continue;
            const QByteArray name = l.left(colon).trimmed().toLower();
            const QByteArray value = l.mid(colon + 1).trimmed();
            if (name == "content-disposition") {
                part.name = parameter(value, "name");
                part.filename = parameter(value, "filename");
            } else if (name == "content-type") {
                part.contentType = value;
            }
        }
        // The 4 is the blank line's CRLFCRLF. With headerEnd 60 and next 70 the body is the 6
        // bytes from 64 to 69; an empty body gives length 0.
        part.body = body.mid(headerEnd + 4, next - headerEnd - 4);
        parts.append(part);
        // Stepping over the CRLF puts pos on the next delimiter, which is where the top of the
        // loop expects it.
        pos = next + 2;
    }
    return parts;
}

HttpsTestServer::HttpsTestServer(const QString& certFile, const QString& keyFile)
{
    QSslConfiguration conf = QSslConfiguration::defaultConfiguration();
    conf.setLocalCertificate(QSslCertificate(readAll(certFile), QSsl::Pem));
    conf.setPrivateKey(QSslKey(readAll(keyFile), QSsl::Rsa, QSsl::Pem));
    conf.setPeerVerifyMode(QSslSocket::VerifyNone);   // the client has no certificate
    m_server.setSslConfiguration(conf);
    connect(&m_server, &QTcpServer::pendingConnectionAvailable, this,
            &HttpsTestServer::onConnection);
}

HttpsTestServer::~HttpsTestServer()
{
    // Connections a client keeps open go with the server, after this object's members: they
    // must not call back into it then.
    const QList<QSslSocket*> sockets = m_server.findChildren<QSslSocket*>();
    for (QSslSocket* socket : sockets)
        socket->disconnect(this);
}

bool HttpsTestServer::listen()
{
    // Port 0 lets the system pick a free port, so port() has its real value after this call.
    return m_server.listen(QHostAddress::LocalHost, 0);
}

void HttpsTestServer::onConnection()
{
    // Several connections may be waiting by the time this slot runs, so the queue is drained.
    while (m_server.hasPendingConnections()) {
        auto* socket = qobject_cast<QSslSocket*>(m_server.nextPendingConnection());
        if (!socket)
            continue;
        // The buffer entry also marks the socket as open for requests: onReadyRead ignores a
        // socket that has none.
        m_buffers.insert(socket, {});
        ++connections;
        connect(socket, &QSslSocket::readyRead, this, [this, socket] { onReadyRead(socket); });
        connect(socket, &QSslSocket::disconnected, this, [this, socket] {
            m_buffers.remove(socket);
            settle(socket);
            socket->deleteLater();
        });
        // Bytes that came in before readyRead was connected may bring no further signal, so they
        // are read here.
        if (socket->bytesAvailable() > 0)
            onReadyRead(socket);
    }
}

void HttpsTestServer::onReadyRead(QSslSocket* socket)
{
    if (!m_buffers.contains(socket))
        return;
    QByteArray& buffer = m_buffers[socket];
    buffer += socket->readAll();
    const qsizetype headerEnd = buffer.indexOf("\r\n\r\n");
    if (headerEnd < 0)
        return;
    HttpRequest request;
    const QList<QByteArray> lines = buffer.left(headerEnd).split('\n');
    const QList<QByteArray> first = lines.value(0).trimmed().split(' ');
    request.method = first.value(0);
    request.path = first.value(1);
    for (qsizetype i = 1; i < lines.size(); ++i) {
        const qsizetype colon = lines[i].indexOf(':');
        if (colon > 0)
            request.headers.insert(lines[i].left(colon).trimmed().toLower(),
                                   lines[i].mid(colon + 1).trimmed());
    }
    const qsizetype length = request.headers.value("content-length", "0").toLongLong();
    // With the blank line at 200 and a length of 50, the buffer must hold 254 bytes. Until then it
    // is kept and the headers are parsed again on the next call.
    if (buffer.size() - headerEnd - 4 < length)
        return;
    // The body is copied out before the buffer is cut or its entry removed, since buffer refers
    // into m_buffers.
    request.body = buffer.mid(headerEnd + 4, length);
    if (keepAlive)
        buffer.remove(0, headerEnd + 4 + length);
    else
        m_buffers.remove(socket);   // one request per connection
    requests.append(request);
    // Counting comes before the handler runs, so the handler sees its own request in inFlight.
    m_unanswered.insert(socket);
    maxInFlight = std::max(maxInFlight, ++inFlight);

    // Without a handler the answer is a 200 with an empty body.
    const HttpResponse response = handler ? handler(request) : HttpResponse{};
    switch (response.action) {
    case HttpResponse::Action::Stall:
        return;
    case HttpResponse::Action::Close:
        // The disconnected signal that abort() can raise settles the socket again, which then
        // changes nothing.
        settle(socket);
        socket->abort();
        socket->deleteLater();
        return;
    case HttpResponse::Action::Respond:
        break;
    }
    if (response.delayMs > 0) {
        // The client may go away during the delay. The guarded pointer is null once the socket is
        // deleted, and the answer is dropped.
        QPointer<QSslSocket> guard(socket);
        QTimer::singleShot(response.delayMs, this, [this, guard, response] {
            if (guard)
                respond(guard, response);
        });
        return;
    }
    respond(socket, response);
}

void HttpsTestServer::settle(QSslSocket* socket)
{
    // Membership in the set decides, so repeated calls for one request lower the count once.
    if (m_unanswered.remove(socket))
        --inFlight;
}

void HttpsTestServer::respond(QSslSocket* socket, const HttpResponse& response)
{
    settle(socket);
    const qint64 declared =
        response.declaredLength >= 0 ? response.declaredLength : response.body.size();
    QByteArray out = "HTTP/1.1 " + QByteArray::number(response.status) + ' '
                     + reason(response.status) + "\r\nContent-Type: " + response.contentType
                     + "\r\nContent-Length: " + QByteArray::number(declared)
                     + (keepAlive ? "\r\nConnection: keep-alive\r\n\r\n"
                                  : "\r\nConnection: close\r\n\r\n")
                     + response.body;
    socket->write(out);
    // With a declared length of its own the connection stays open, so the client judges the header
    // and sees no early close. disconnectFromHost() still sends the bytes waiting to be written.
    if (response.declaredLength < 0 && (!keepAlive || response.dropAfter))
        socket->disconnectFromHost();
}
