// A real SMTP server on loopback for the mail tests: tests/mail/smtp_server.py (Debian's
// aiosmtpd) with implicit TLS or STARTTLS and one account, run with the system Python and
// stopped (bounded) when the object goes. Every message it receives is recorded as JSON
// (envelope, headers, each leaf part's decoded bytes).
#pragma once

#include "ChildProcess.h"
#include "TestSupport.h"

#include <QByteArray>
#include <QJsonObject>
#include <QList>
#include <QString>
#include <QStringList>
#include <QTemporaryDir>

namespace melodrix::test {

class AiosmtpdServer {
public:
    // mode: "implicit" or "starttls".
    AiosmtpdServer(const QString& mode, const TestPki& pki, const QString& user, const QString& password);
    ~AiosmtpdServer();
    AiosmtpdServer(const AiosmtpdServer&) = delete;
    AiosmtpdServer& operator=(const AiosmtpdServer&) = delete;

    quint16 port() const { return m_port; }
    // The messages received so far, oldest first.
    QList<QJsonObject> messages() const;

    // Helpers for a recorded message.
    static QByteArray partData(const QJsonObject& part);
    static QStringList stringList(const QJsonValue& value);

private:
    QTemporaryDir m_dir;
    QString m_ready, m_out;
    ChildProcess m_process;
    quint16 m_port = 0;
};

} // namespace melodrix::test
