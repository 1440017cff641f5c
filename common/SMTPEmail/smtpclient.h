// SmtpClient: sends one MimeMessage to an SMTP relay over plain TCP, implicit TLS or STARTTLS,
// with AUTH PLAIN or LOGIN. Every call blocks; made for a worker thread and never needs an event
// loop. Errors come as smtpError() and as false results; nothing throws.
//
// Thread: created, used and destroyed on one thread. StopSocket() and abortExchange() may be
// called from any other thread (atomic flags; the send mutex guards the final phase).
// Secrets: the password only ever leaves Base64-encoded inside the AUTH exchange, which is
// refused on an unencrypted connection; no command or reply is traced. TLS peers are always
// verified (system roots plus whatever CA setSslConfiguration adds).
//
// BugreportThread: sends one bug report on a thread of its own and reports the outcome through
// updateResultUI() on the thread that owns the thread object. Only one report sends at a time.
//
// Usage:
//   tagSmtpServerInfo server; QString to;
//   if (smtpServerInfoFromConfig(melodrix::ServicesConfig::load(), server, to)) {
//       report.strToEmail = to;
//       auto* t = new BugreportThread(report, server);
//       QObject::connect(t, &BugreportThread::updateResultUI, window, &Window::onSent);
//       t->start();
//   }
#pragma once

#include <QMutex>
#include <QObject>
#include <QSslConfiguration>
#include <QString>
#include <QThread>

#include <atomic>
#include <optional>

class MimeMessage;
class QTcpSocket;
class QWidget;

namespace melodrix {
class ServicesConfig;
}

class SmtpClient : public QObject {
    Q_OBJECT
public:
    enum AuthMethod : int { AuthPlain = 0, AuthLogin = 1 };
    Q_ENUM(AuthMethod)
    enum SmtpError : int {
        ConnectionTimeoutError = 0,
        ResponseTimeoutError = 1,
        SendDataTimeoutError = 2,
        AuthenticationFailedError = 3,
        ServerError = 4,
        ClientError = 5
    };
    Q_ENUM(SmtpError)
    enum ConnectionType : int { TcpConnection = 0, SslConnection = 1, TlsConnection = 2 };
    Q_ENUM(ConnectionType)

    explicit SmtpClient(const QString& host = QStringLiteral("localhost"), int port = 25,
                        ConnectionType ct = TcpConnection, QObject* parent = nullptr);
    ~SmtpClient() override;

    QString getHost() const { return m_host; }
    void setHost(const QString& host) { m_host = host; }
    int getPort() const { return m_port; }
    void setPort(int port) { m_port = port; }
    QString getName() const { return m_name; }
    void setName(const QString& name) { m_name = name; }
    ConnectionType getConnectionType() const { return m_connectionType; }
    QString getUser() const { return m_user; }
    void setUser(const QString& user) { m_user = user; }
    QString getPassword() const { return m_password; }
    void setPassword(const QString& password) { m_password = password; }
    AuthMethod getAuthMethod() const { return m_authMethod; }
    void setAuthMethod(AuthMethod method) { m_authMethod = method; }
    int getConnectionTimeout() const { return m_connectionTimeout; }
    void setConnectionTimeout(int ms) { m_connectionTimeout = ms; }
    int getResponseTimeout() const { return m_responseTimeout; }
    void setResponseTimeout(int ms) { m_responseTimeout = ms; }
    int getSendMessageTimeout() const { return m_sendMessageTimeout; }
    void setSendMessageTimeout(int ms) { m_sendMessageTimeout = ms; }
    QString getResponseText() const { return m_responseText; }
    int getResponseCode() const { return m_responseCode; }
    QTcpSocket* getSocket() const { return m_socket; }

    // TLS settings for types 1 and 2 (e.g. ServicesConfig::sslConfiguration() with an extra CA).
    // Peer verification stays on whatever the configuration says. Call before connectToHost().
    void setSslConfiguration(const QSslConfiguration& configuration);

    bool connectToHost();
    bool login();
    bool login(const QString& user, const QString& password, AuthMethod method = AuthPlain);
    bool sendMail(MimeMessage& email);
    void quit();

    // The byte estimate behind progress(); call once per message, before connectToHost().
    void CaculateTotalBytes(MimeMessage& email);

    // Cooperative cancel: refused (false) while the final phase runs; otherwise the exchange
    // fails at its next step. Any thread.
    bool StopSocket();
    // Shutdown: like a stop, but also cuts the final phase short. Any thread.
    void abortExchange();

signals:
    void smtpError(SmtpClient::SmtpError e);
    void progress(qint64 bytesHandled, qint64 bytesTotal);
    void limitStop();

protected:
    qint64 sendMessage(const QString& text);
    void waitForResponse(int timeoutMs);

protected slots:
    void HandleBytes(qint64 bytes);

private:
    bool stopped() const { return m_stop.load() || m_abort.load(); }
    bool waitForData(int ms);
    bool encrypted() const;
    void replyStep() { HandleBytes(50); }

    QTcpSocket* m_socket = nullptr;
    QString m_host;
    int m_port;
    ConnectionType m_connectionType;
    QString m_name = QStringLiteral("localhost");
    QString m_user;
    QString m_password;
    AuthMethod m_authMethod = AuthPlain;
    int m_connectionTimeout = 5000;
    int m_responseTimeout = 3000;
    int m_sendMessageTimeout = 60000;
    QString m_responseText;
    int m_responseCode = 0;
    std::atomic<bool> m_stop{false};
    std::atomic<bool> m_abort{false};
    QMutex m_sendMutex;   // held by the final phase of sendMail and, briefly, by StopSocket
    qint64 m_totalBytes = 0;
    qint64 m_handledBytes = 0;
    double m_scale = 0.0;
};

// The bug report, copied by value into the thread.
struct tagBugReporterInfo {
    QWidget* pOwner = nullptr;
    void* pOperator = nullptr;
    QString strLogFile;
    QString strName;
    QString strEmail;
    QString strDescription;
    QString strAppName;
    QString strAppPath;
    QString strToEmail;
};

// The mail account. Comes from services.conf (smtpServerInfoFromConfig), never from the program.
struct tagSmtpServerInfo {
    tagSmtpServerInfo() = default;
    tagSmtpServerInfo(const QString& host, int port, bool ssl, const QString& user,
                      const QString& password)
        : strHost(host), nPort(port), bSsl(ssl), strUser(user), strPassword(password)
    {
    }
    QString strHost;
    int nPort = 465;
    bool bSsl = true;
    QString strUser;
    QString strPassword;
};

// Reads [mail] host, port (465 when absent), user, password and recipient; implicit TLS. False
// (and nothing changed) when any of them is missing or the port is not valid: the feature is
// then not configured.
bool smtpServerInfoFromConfig(const melodrix::ServicesConfig& config, tagSmtpServerInfo& server,
                              QString& recipient);

// Time-outs of the thread's client (tests shorten them).
struct SmtpTimeouts {
    int connectionMs = 5000;
    int responseMs = 3000;
    int sendMs = 60000;
};

// Thread: the object lives on the thread that creates it (the GUI thread); run() owns the client,
// the message and its parts on the worker. m_clientLock guards m_client against ThreadStop() and
// stopAndWait() while run() sets and clears it.
class BugreportThread : public QThread {
    Q_OBJECT
public:
    BugreportThread(const tagBugReporterInfo& info, const tagSmtpServerInfo& server,
                    QObject* parent = nullptr);
    // A send still running is aborted and waited for.
    ~BugreportThread() override;

    // Before start(): TLS settings and time-outs. Default TLS settings: services.conf's.
    void setSslConfiguration(const QSslConfiguration& configuration);
    void setTimeouts(const SmtpTimeouts& timeouts) { m_timeouts = timeouts; }

    bool result() const { return m_result.load(); }
    // The mail client's last error (a SmtpClient::SmtpError) of a failed send; -1 when none was
    // reported (e.g. another report was being sent). Read after updateResultUI.
    int lastError() const { return m_lastError.load(); }
    // At exit: stops and aborts a running send and waits up to timeoutMs; true when finished.
    bool stopAndWait(int timeoutMs);
    // True while any report is being sent in this process.
    static bool isSending();

signals:
    void updateResultUI(bool bResult, const QString& strPath, void* Operator);
    void progress(qint64 bytesHandled, qint64 bytesTotal, void* Operator);
    void limitStop(void* Operator);

public slots:
    void ThreadStop();

private slots:
    void Finished();
    void LimitStop();
    void progressSlot(qint64 handled, qint64 total);

protected:
    void run() override;

private:
    bool send(SmtpClient& client);

    tagBugReporterInfo m_info;
    tagSmtpServerInfo m_server;
    std::optional<QSslConfiguration> m_sslConfiguration;
    SmtpTimeouts m_timeouts;
    std::atomic<bool> m_result{false};
    std::atomic<int> m_lastError{-1};
    std::atomic<bool> m_stopRequested{false};
    std::atomic<bool> m_abortRequested{false};
    QMutex m_clientLock;
    SmtpClient* m_client = nullptr;   // guarded by m_clientLock
};
