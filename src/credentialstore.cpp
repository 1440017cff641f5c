/*
 * Implements the store interface twice, over a hash in memory and over qtkeychain. The keychain
 * variant builds one job per call on the stack and passes it to run(), which makes the
 * asynchronous job a blocking call by spinning a local event loop until it finishes or the time is
 * up. Errors other than a missing entry all end as Unavailable, and so does a timeout.
 */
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
        QKeychain::ReadPasswordJob job(m_service);
        job.setKey(key);
        const Result r = run(job);
        // The caller's secret is written only on success; after NotFound or Unavailable it still
        // holds its old value.
        if (r == Result::Ok)
            secret = job.textData();
        return r;
    }

    Result write(const QString& key, const QString& secret) override
    {
        QKeychain::WritePasswordJob job(m_service);
        job.setKey(key);
        job.setTextData(secret);
        return run(job);
    }

    Result remove(const QString& key) override
    {
        QKeychain::DeletePasswordJob job(m_service);
        job.setKey(key);
        return run(job);
    }

private:
    Result run(QKeychain::Job& job)
    {
        // The jobs need an event loop; before the application object exists there is no store.
        if (!QCoreApplication::instance())
            return Result::Unavailable;
        // The job lives on the caller's stack, so qtkeychain must not delete it when it finishes.
        job.setAutoDelete(false);
        job.setInsecureFallback(false);
        QEventLoop loop;
        bool done = false;
        QObject::connect(&job, &QKeychain::Job::finished, &loop, [&] {
            done = true;
            loop.quit();
        });
        QTimer::singleShot(m_timeoutMs, &loop, &QEventLoop::quit);
        job.start();
        // A job that finishes inside start() has called quit() on a loop not yet running, which
        // has no effect; entering exec() then would wait out the whole timeout.
        if (!done)
            loop.exec(QEventLoop::ExcludeUserInputEvents);
        if (!done)
            return Result::Unavailable;
        switch (job.error()) {
        case QKeychain::NoError: return Result::Ok;
        case QKeychain::EntryNotFound: return Result::NotFound;
        default: return Result::Unavailable;
        }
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
