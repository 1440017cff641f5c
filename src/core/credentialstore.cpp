#include "credentialstore.h"

#include <QCoreApplication>
#include <QEventLoop>
#include <QTimer>

#include <qt6keychain/keychain.h>

namespace melodrix {

CredentialStore::Result MemoryCredentialStore::read(const QString& key, QString& secret)
{
    const auto it = m_entries.constFind(key);
    if (it == m_entries.constEnd())
        return Result::NotFound;
    secret = *it;
    return Result::Ok;
}

CredentialStore::Result MemoryCredentialStore::write(const QString& key, const QString& secret)
{
    m_entries.insert(key, secret);
    return Result::Ok;
}

CredentialStore::Result MemoryCredentialStore::remove(const QString& key)
{
    return m_entries.remove(key) ? Result::Ok : Result::NotFound;
}

namespace {

class KeychainStore : public CredentialStore {
public:
    KeychainStore(QString service, int timeoutMs) : m_service(std::move(service)), m_timeoutMs(timeoutMs) {}

    Result read(const QString& key, QString& secret) override
    {
        auto* job = new QKeychain::ReadPasswordJob(m_service);
        job->setKey(key);
        return run(job, &secret);
    }

    Result write(const QString& key, const QString& secret) override
    {
        auto* job = new QKeychain::WritePasswordJob(m_service);
        job->setKey(key);
        job->setTextData(secret);
        return run(job, nullptr);
    }

    Result remove(const QString& key) override
    {
        auto* job = new QKeychain::DeletePasswordJob(m_service);
        job->setKey(key);
        return run(job, nullptr);
    }

private:
    // Waits at most m_timeoutMs for the job. The job deletes itself once it has finished: one
    // that is still waiting for the store (an unlock prompt left open) must outlive this call,
    // since the store's late answer is delivered to it.
    Result run(QKeychain::Job* job, QString* secretOut)
    {
        // The jobs need an event loop; before the application object exists there is no store.
        if (!QCoreApplication::instance()) {
            delete job;
            return Result::Unavailable;
        }
        job->setAutoDelete(true);
        job->setInsecureFallback(false);
        QEventLoop loop;
        bool done = false;
        Result result = Result::Unavailable;
        // The connection ends with `loop`, so a job finishing after the time-out touches nothing here.
        QObject::connect(job, &QKeychain::Job::finished, &loop, [&](QKeychain::Job* finished) {
            done = true;
            switch (finished->error()) {
            case QKeychain::NoError: result = Result::Ok; break;
            case QKeychain::EntryNotFound: result = Result::NotFound; break;
            default: result = Result::Unavailable; break;
            }
            if (result == Result::Ok && secretOut) {
                if (auto* reader = qobject_cast<QKeychain::ReadPasswordJob*>(finished))
                    *secretOut = reader->textData();
            }
            loop.quit();
        });
        QTimer::singleShot(m_timeoutMs, &loop, &QEventLoop::quit);
        job->start();
        if (!done)
            loop.exec(QEventLoop::ExcludeUserInputEvents);
        return done ? result : Result::Unavailable;
    }

    QString m_service;
    int m_timeoutMs;
};

} // namespace

std::unique_ptr<CredentialStore> makeSystemCredentialStore(const QString& service, int timeoutMs)
{
    return std::make_unique<KeychainStore>(service, timeoutMs);
}

} // namespace melodrix
