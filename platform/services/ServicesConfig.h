// Service addresses and credentials, read from "services.conf" in the application-data folder
// (~/.local/share/<bundle id>/services.conf, an INI file the user creates with mode 0600).
// Nothing of it is built into the program and nothing of it is ever logged.
//
// Keys (a client documents the ones it reads):
//   [recognition] host, access_key, access_secret
//   [webapi]      client_id, client_secret, accounts_url, api_url
//   [mail]        host, port, user, password, recipient
//   [update]      url
//   [tls]         ca_file   extra CA certificate (PEM) trusted besides the system's, for tests
//
// Values are read as written (the README's services section): everything after "=", trimmed, up to
// a ";" or "#" after a blank; or in double quotes with \" and \\ inside. Any printable character
// of a secret survives.
//
// Thread: any; each call reads the file anew, so a test or the user can change it between runs.
#pragma once

#include <QSslConfiguration>
#include <QString>

namespace melodrix {

class ServicesConfig {
public:
    // Reads the default file. Missing file: every value is empty.
    static ServicesConfig load();
    // Reads a given file (tests).
    static ServicesConfig loadFrom(const QString& path);
    static QString defaultPath();

    QString value(const QString& key) const;   // "group/key"; empty when absent
    bool has(const QString& key) const { return !value(key).isEmpty(); }

    // The extra CA file named under [tls], or empty.
    QString caFile() const { return value(QStringLiteral("tls/ca_file")); }
    // Qt's default TLS configuration with peer verification on and the extra CA added.
    QSslConfiguration sslConfiguration() const;

    // True when the file can be read by group or others (start-up warns once).
    bool tooOpen() const { return m_tooOpen; }

private:
    QHash<QString, QString> m_values;
    bool m_tooOpen = false;
};

} // namespace melodrix
