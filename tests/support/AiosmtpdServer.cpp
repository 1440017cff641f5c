/*
 * Runs a Python mail server as a child process and gives tests its port and the messages it
 * recorded. The constructor blocks until the script has written its port to a ready file, and the
 * destructor stops the script by closing its standard input. In between, messages() reads the
 * numbered JSON files in the output folder.
 */
#include "AiosmtpdServer.h"

#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QJsonArray>
#include <QJsonDocument>

namespace melodrix::test {

AiosmtpdServer::AiosmtpdServer(const QString& mode, const TestPki& pki, const QString& user,
                               const QString& password)
{
    m_ready = m_dir.path() + QStringLiteral("/ready");
    m_out = m_dir.path() + QStringLiteral("/out");
    QDir().mkpath(m_out);
    // The server runs until its standard input ends (or its lifetime passes).
    m_process.setInput(ChildProcess::Input::Pipe);
    const bool started = m_process.start(
        QStringLiteral("/usr/bin/python3"),
        {sourceDir() + QStringLiteral("/tests/mail/smtp_server.py"), QStringLiteral("--mode"), mode,
         QStringLiteral("--cert"), pki.serverCert, QStringLiteral("--key"), pki.serverKey,
         QStringLiteral("--user"), user, QStringLiteral("--password"), password,
         QStringLiteral("--out"), m_out, QStringLiteral("--ready"), m_ready,
         QStringLiteral("--lifetime"), QStringLiteral("90")});
    QElapsedTimer clock;
    clock.start();
    // Waits up to 20 seconds in steps of 50 ms. Waiting on the process instead of sleeping ends
    // the loop early when the script dies.
    while (started && !QFile::exists(m_ready) && clock.elapsed() < 20000 && m_process.running())
        m_process.waitForFinished(50);
    QFile f(m_ready);
    if (f.open(QIODevice::ReadOnly))
        m_port = static_cast<quint16>(f.readAll().trimmed().toUInt());
    // A missing file and text that is no number both leave port 0. A constructor cannot return an
    // error, so the failure is recorded and the test goes on.
    if (m_port == 0)
        ADD_FAILURE() << "aiosmtpd did not start: " << m_process.errorString().toStdString() << " "
                      << m_process.output().toStdString();
}

AiosmtpdServer::~AiosmtpdServer()
{
    m_process.closeInput();
    // The closed input asks the script to end; after 5 seconds it is killed.
    m_process.finish(5000);
}

QList<QJsonObject> AiosmtpdServer::messages() const
{
    QList<QJsonObject> out;
    // Files count from 1 without gaps, so the first one that cannot be opened ends the list.
    for (int i = 1;; ++i) {
        QFile f(m_out + QStringLiteral("/%1.json").arg(i));
        if (!f.open(QIODevice::ReadOnly))
            break;
        out.append(QJsonDocument::fromJson(f.readAll()).object());
    }
    return out;
}

QByteArray AiosmtpdServer::partData(const QJsonObject& part)
{
    return QByteArray::fromBase64(part.value(QStringLiteral("data")).toString().toLatin1());
}

QStringList AiosmtpdServer::stringList(const QJsonValue& value)
{
    QStringList out;
    for (const QJsonValue& x : value.toArray())
        out.append(x.toString());
    return out;
}

} // namespace melodrix::test
