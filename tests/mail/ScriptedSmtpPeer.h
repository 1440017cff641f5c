// A scripted SMTP peer on 127.0.0.1 for the client tests: one connection, plain, implicit TLS or
// upgraded by STARTTLS, with canned replies that each test changes. It runs on a thread of its own
// with blocking sockets (the client blocks too) and records what it receives. Every wait is
// bounded, so a client that misbehaves fails the test instead of hanging it.
#pragma once

#include <QByteArray>
#include <QList>
#include <QString>

#include <functional>
#include <mutex>
#include <thread>

class QSslSocket;

namespace melodrix::test {

struct PeerScript {
    bool implicitTls = false;
    QString certFile, keyFile;                   // presented by TLS (implicit or STARTTLS)
    QByteArray greeting = "220 peer.test ESMTP\r\n";   // empty: the peer never greets
    QByteArray ehloReply = "250-peer.test\r\n250-AUTH PLAIN LOGIN\r\n250 STARTTLS\r\n";
    QByteArray startTlsReply = "220 ready\r\n";  // anything after the 220 line is an injection
    QByteArray authReply = "235 2.7.0 accepted\r\n";
    QByteArray mailReply = "250 ok\r\n";
    QByteArray rcptReply = "250 ok\r\n";
    QByteArray dataReply = "354 go on\r\n";
    QByteArray endReply = "250 queued\r\n";
    // Called on the peer's thread with each received command line (CRLF included, data lines
    // not) before the reply goes out; a test may block here or stop the client.
    std::function<void(const QByteArray& line)> beforeReply;
    int overallTimeoutMs = 15000;
};

class ScriptedSmtpPeer {
public:
    explicit ScriptedSmtpPeer(PeerScript script);
    ~ScriptedSmtpPeer();   // waits for the peer's thread (bounded by the script's time-out)

    quint16 port() const { return m_port; }
    // Waits until the connection has ended; then the recordings are complete.
    void join();

    QList<QByteArray> commands() const;   // command lines, CRLF included
    QByteArray data() const;              // the DATA bytes as received (still dot-stuffed)
    bool tlsEstablished() const;
    bool quitSeen() const;

private:
    void serve();

    PeerScript m_script;
    quint16 m_port = 0;
    std::thread m_thread;
    QSslSocket* m_socketForServe = nullptr;   // the peer thread's connection
    mutable std::mutex m_mutex;
    QList<QByteArray> m_commands;
    QByteArray m_data;
    bool m_tls = false;
    bool m_quit = false;
};

} // namespace melodrix::test
