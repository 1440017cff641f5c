/*
 * Plays the server's side of one SMTP session on a background thread and records what the client
 * sends. The constructor returns once the listening port is known; the thread then accepts one
 * connection and passes it to serve(), which answers line by line from the script. The recordings
 * are written by that thread and read by the test's thread, both under m_mutex. A getter called
 * during the session gives a snapshot, so call join() first when the complete recording matters.
 */
#include "ScriptedSmtpPeer.h"

#include <QDeadlineTimer>
#include <QFile>
#include <QSslCertificate>
#include <QSslKey>
#include <QSslSocket>
#include <QTcpServer>

#include <future>

namespace melodrix::test {

namespace {

// Hands every accepted connection out as a QSslSocket, still in clear, so that it can start TLS
// at once or after STARTTLS.
class SslCapableServer : public QTcpServer {
protected:
    // The stock QTcpServer would queue a plain QTcpSocket, which cannot start TLS later.
    void incomingConnection(qintptr descriptor) override
    {
        auto* socket = new QSslSocket(this);
        if (socket->setSocketDescriptor(descriptor))
            addPendingConnection(socket);
        else
            delete socket;
    }
};

// Returns false without a handshake when either file cannot be opened; the key must be RSA in PEM
// form. The thread runs no event loop, so waitForEncrypted() is what drives the handshake.
bool startTls(QSslSocket& socket, const PeerScript& script, int timeoutMs)
{
    QFile certFile(script.certFile), keyFile(script.keyFile);
    if (!certFile.open(QIODevice::ReadOnly) || !keyFile.open(QIODevice::ReadOnly))
        return false;
    socket.setLocalCertificate(QSslCertificate(&certFile, QSsl::Pem));
    socket.setPrivateKey(QSslKey(&keyFile, QSsl::Rsa, QSsl::Pem));
    socket.setPeerVerifyMode(QSslSocket::VerifyNone);   // the server asks no client certificate
    socket.startServerEncryption();
    return socket.waitForEncrypted(timeoutMs);
}

} // namespace

ScriptedSmtpPeer::ScriptedSmtpPeer(PeerScript script) : m_script(std::move(script))
{
    std::promise<quint16> portPromise;
    std::future<quint16> portFuture = portPromise.get_future();
    m_thread = std::thread([this, &portPromise] {
        // Created inside the thread because Qt sockets must be used in the thread they belong to.
        SslCapableServer server;
        if (!server.listen(QHostAddress::LocalHost, 0)) {
            // Port 0 tells the caller that listening failed; with no value set, the constructor
            // would block in get().
            portPromise.set_value(0);
            return;
        }
        portPromise.set_value(server.serverPort());
        // This wait and the deadline in serve() each get the full overallTimeoutMs, so a client
        // that connects late can stretch the thread's life to about twice that.
        if (!server.waitForNewConnection(m_script.overallTimeoutMs))
            return;
        auto* socket = qobject_cast<QSslSocket*>(server.nextPendingConnection());
        if (!socket)
            return;
        m_socketForServe = socket;
        serve();
        socket->disconnectFromHost();
        if (socket->state() != QAbstractSocket::UnconnectedState)
            socket->waitForDisconnected(500);
        delete socket;
    });
    m_port = portFuture.get();
}

ScriptedSmtpPeer::~ScriptedSmtpPeer()
{
    join();
}

void ScriptedSmtpPeer::join()
{
    if (m_thread.joinable())
        m_thread.join();
}

QList<QByteArray> ScriptedSmtpPeer::commands() const
{
    std::lock_guard lock(m_mutex);
    return m_commands;
}

QByteArray ScriptedSmtpPeer::data() const
{
    std::lock_guard lock(m_mutex);
    return m_data;
}

bool ScriptedSmtpPeer::tlsEstablished() const
{
    std::lock_guard lock(m_mutex);
    return m_tls;
}

bool ScriptedSmtpPeer::quitSeen() const
{
    std::lock_guard lock(m_mutex);
    return m_quit;
}

void ScriptedSmtpPeer::serve()
{
    QSslSocket& socket = *m_socketForServe;
    const QDeadlineTimer deadline(m_script.overallTimeoutMs);
    // An empty reply sends nothing and leaves the client waiting. Under TLS the bytes move from
    // the plain buffer to the encrypted one, so both have to drain.
    auto send = [&socket](const QByteArray& bytes) {
        if (bytes.isEmpty())
            return;
        socket.write(bytes);
        while (socket.bytesToWrite() > 0 || socket.encryptedBytesToWrite() > 0) {
            if (!socket.waitForBytesWritten(2000))
                break;
        }
    };
    // One line, or empty when the client went away or the time is up.
    auto readLine = [&socket, &deadline]() -> QByteArray {
        // Complete lines already buffered are still handed out after a disconnect, because the
        // state is looked at only when no line is ready. Slices of at most 50 ms keep the deadline
        // checked.
        while (!socket.canReadLine()) {
            if (deadline.hasExpired() || socket.state() != QAbstractSocket::ConnectedState)
                return {};
            socket.waitForReadyRead(static_cast<int>(qMin<qint64>(50, deadline.remainingTime())));
        }
        return socket.readLine();
    };

    if (m_script.implicitTls) {
        const bool ok = startTls(socket, m_script, 5000);
        std::lock_guard lock(m_mutex);
        m_tls = ok;
        if (!ok)
            return;
    }
    send(m_script.greeting);

    bool inData = false;
    for (;;) {
        const QByteArray line = readLine();
        if (line.isEmpty())
            return;
        if (inData) {
            if (line == ".\r\n") {
                inData = false;
                {
                    std::lock_guard lock(m_mutex);
                    m_commands.append(line);
                }
                // Called with the mutex free, so the callback can block or use the getters without
                // a deadlock.
                if (m_script.beforeReply)
                    m_script.beforeReply(line);
                send(m_script.endReply);
            } else {
                std::lock_guard lock(m_mutex);
                m_data += line;
            }
            continue;
        }
        {
            std::lock_guard lock(m_mutex);
            m_commands.append(line);
        }
        if (m_script.beforeReply)
            m_script.beforeReply(line);
        // With a space the verb ends there: "MAIL FROM:<a>" gives MAIL. Without one the CRLF is
        // cut: the 6 bytes of "quit" and CRLF give QUIT.
        const QByteArray verb = line.left(line.indexOf(' ') < 0 ? line.size() - 2
                                                                 : line.indexOf(' '))
                                    .trimmed()
                                    .toUpper();
        if (verb == "EHLO") {
            send(m_script.ehloReply);
        } else if (verb == "STARTTLS") {
            send(m_script.startTlsReply);
            // The default reply holds one line feed and goes on to the handshake. With a second
            // line the count is 2 and the peer keeps reading in clear, so commands() shows what
            // the client still sends.
            if (m_script.startTlsReply.count('\n') > 1)
                continue;   // an injection: the client must refuse to go on
            const bool ok = startTls(socket, m_script, 5000);
            std::lock_guard lock(m_mutex);
            m_tls = ok;
            if (!ok)
                return;
        } else if (line.startsWith("AUTH LOGIN")) {
            send("334 VXNlcm5hbWU6\r\n");
            // Both answers are read here and not by the main loop, so they are recorded but not
            // passed to beforeReply.
            const QByteArray user = readLine();
            {
                std::lock_guard lock(m_mutex);
                m_commands.append(user);
            }
            send("334 UGFzc3dvcmQ6\r\n");
            const QByteArray password = readLine();
            {
                std::lock_guard lock(m_mutex);
                m_commands.append(password);
            }
            send(m_script.authReply);
        } else if (verb == "AUTH") {
            send(m_script.authReply);
        } else if (verb == "MAIL") {
            send(m_script.mailReply);
        } else if (verb == "RCPT") {
            send(m_script.rcptReply);
        } else if (verb == "DATA") {
            send(m_script.dataReply);
            inData = m_script.dataReply.startsWith("354");
        } else if (verb == "QUIT") {
            {
                std::lock_guard lock(m_mutex);
                m_quit = true;
            }
            send("221 bye\r\n");
            return;
        } else {
            send("500 unknown command\r\n");
        }
    }
}

} // namespace melodrix::test
