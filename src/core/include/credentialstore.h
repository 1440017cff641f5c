// Where the proxy password lives: the system's credential store (qtkeychain over the Secret
// Service), never the settings file. A store that is missing or locked yields Unavailable and
// the caller keeps the secret in memory only; qtkeychain's insecure plain-text fallback is off.
//
// Thread: the GUI thread (the system store waits for its D-Bus answer in a local event loop).
#pragma once

#include <QHash>
#include <QString>

#include <memory>

namespace melodrix {

class CredentialStore {
public:
    enum class Result { Ok, NotFound, Unavailable };
    virtual ~CredentialStore() = default;
    virtual Result read(const QString& key, QString& secret) = 0;
    virtual Result write(const QString& key, const QString& secret) = 0;
    virtual Result remove(const QString& key) = 0;
};

// Keeps secrets in this process only (tests).
class MemoryCredentialStore : public CredentialStore {
public:
    Result read(const QString& key, QString& secret) override;
    Result write(const QString& key, const QString& secret) override;
    Result remove(const QString& key) override;
    const QHash<QString, QString>& entries() const { return m_entries; }

private:
    QHash<QString, QString> m_entries;
};

// The user's credential store through qtkeychain, entries under `service`. Each call waits at
// most timeoutMs for the store's answer.
std::unique_ptr<CredentialStore> makeSystemCredentialStore(const QString& service, int timeoutMs = 5000);

} // namespace melodrix
