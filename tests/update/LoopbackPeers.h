// Peers on 127.0.0.1 for the update client's tests, each on a thread of its own so a client
// blocking in libcurl on the test's thread is still answered:
//  - HttpsServer: TLS with a certificate from makeTestPki; every request is recorded and answered
//    by a handler (an answer, a stall, or part of an answer and then a stall);
//  - ConnectProxy: an HTTP proxy that records each CONNECT (target and Proxy-Authorization) and
//    tunnels it.
#pragma once

#include <QByteArray>
#include <QList>
#include <QMutex>
#include <QPair>
#include <QString>
#include <QThread>

#include <functional>

namespace updtest {

struct Request {
    QByteArray method, target;
    QList<QPair<QByteArray, QByteArray>> headers;   // in the order sent
    QByteArray header(const QByteArray& name) const;
    bool hasHeader(const QByteArray& name) const;
};

struct Reply {
    enum Kind { Answer, Stall, PartialThenStall };
    Kind kind = Answer;
    int status = 200;
    QByteArray body;
    static Reply answer(const QByteArray& body) { return {Answer, 200, body}; }
    static Reply stall() { return {Stall, 200, {}}; }
};

// index: 0 for the first request the server sees.
using Handler = std::function<Reply(const Request& request, int index)>;

class HttpsServer {
public:
    HttpsServer(const QString& certFile, const QString& keyFile, Handler handler);
    ~HttpsServer();
    HttpsServer(const HttpsServer&) = delete;
    HttpsServer& operator=(const HttpsServer&) = delete;

    quint16 port() const { return m_port; }
    QString baseUrl() const { return QStringLiteral("https://localhost:%1").arg(m_port); }
    QList<Request> requests() const;

private:
    friend class HttpsServerImpl;
    void record(const Request& r, Reply& reply);

    QThread m_thread;
    QObject* m_impl = nullptr;
    quint16 m_port = 0;
    Handler m_handler;
    mutable QMutex m_mutex;
    QList<Request> m_requests;
};

class ConnectProxy {
public:
    ConnectProxy();
    ~ConnectProxy();
    ConnectProxy(const ConnectProxy&) = delete;
    ConnectProxy& operator=(const ConnectProxy&) = delete;

    quint16 port() const { return m_port; }
    QList<Request> connects() const;

private:
    friend class ConnectProxyImpl;
    void record(const Request& r);

    QThread m_thread;
    QObject* m_impl = nullptr;
    quint16 m_port = 0;
    mutable QMutex m_mutex;
    QList<Request> m_connects;
};

// A loopback port with nothing listening on it.
quint16 deadPort();

} // namespace updtest
