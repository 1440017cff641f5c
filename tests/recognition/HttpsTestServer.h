// A small HTTPS/1.1 server on 127.0.0.1 for the recognition tests, answering by a handler on the
// test's thread: one request per connection ("Connection: close"), or with keepAlive as many as
// the client sends one after another. A handler can also stall (never answer) or close the
// connection without an answer.
#pragma once

#include <QByteArray>
#include <QHash>
#include <QList>
#include <QMap>
#include <QObject>
#include <QSet>
#include <QSslServer>

#include <functional>

struct HttpRequest {
    QByteArray method;
    QByteArray path;
    QMap<QByteArray, QByteArray> headers;   // names in lower case
    QByteArray body;
};

struct HttpResponse {
    enum class Action { Respond, Stall, Close };
    Action action = Action::Respond;
    int status = 200;
    QByteArray contentType = "application/json";
    QByteArray body;
    // A Content-Length other than the body's; the connection then stays open.
    qint64 declaredLength = -1;
    // Answer after this many milliseconds (a slow service).
    int delayMs = 0;
    // With keepAlive: close the connection after this answer without announcing it.
    bool dropAfter = false;
};

// One part of a multipart/form-data body.
struct FormPart {
    QByteArray name;
    QByteArray filename;      // empty when the part has none
    QByteArray contentType;
    QByteArray body;
};
// The parts in wire order; empty when the body is not multipart with the given content type.
QList<FormPart> parseMultipart(const QByteArray& contentType, const QByteArray& body);

class HttpsTestServer : public QObject {
    Q_OBJECT
public:
    HttpsTestServer(const QString& certFile, const QString& keyFile);
    ~HttpsTestServer() override;
    bool listen();
    quint16 port() const { return m_server.serverPort(); }

    std::function<HttpResponse(const HttpRequest&)> handler;
    QList<HttpRequest> requests;   // every complete request, in arrival order
    // Requests received and not yet answered (a stalled one until its connection goes), and
    // the most there were at once.
    int inFlight = 0;
    int maxInFlight = 0;
    // Keep connections open for further requests.
    bool keepAlive = false;
    // Connections accepted (TLS handshake done).
    int connections = 0;

private:
    void onConnection();
    void onReadyRead(QSslSocket* socket);
    void respond(QSslSocket* socket, const HttpResponse& response);
    void settle(QSslSocket* socket);

    QSslServer m_server;
    QHash<QSslSocket*, QByteArray> m_buffers;
    QSet<QSslSocket*> m_unanswered;
};
