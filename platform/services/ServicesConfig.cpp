#include "ServicesConfig.h"

#include "BundleInfo.h"

#include <QFile>
#include <QFileInfo>
#include <QSettings>
#include <QSslCertificate>
#include <QStandardPaths>

namespace melodrix {

QString ServicesConfig::defaultPath()
{
    return QStandardPaths::writableLocation(QStandardPaths::GenericDataLocation)
           + QStringLiteral("/" MELODRIX_BUNDLE_ID "/services.conf");
}

ServicesConfig ServicesConfig::load()
{
    return loadFrom(defaultPath());
}

ServicesConfig ServicesConfig::loadFrom(const QString& path)
{
    ServicesConfig cfg;
    if (!QFileInfo::exists(path))
        return cfg;
    const QFileDevice::Permissions perms = QFile::permissions(path);
    cfg.m_tooOpen = perms & (QFileDevice::ReadGroup | QFileDevice::ReadOther);
    QSettings s(path, QSettings::IniFormat);
    const QStringList keys = s.allKeys();
    for (const QString& k : keys)
        cfg.m_values.insert(k, s.value(k).toString());
    return cfg;
}

QString ServicesConfig::value(const QString& key) const
{
    return m_values.value(key);
}

QSslConfiguration ServicesConfig::sslConfiguration() const
{
    QSslConfiguration conf = QSslConfiguration::defaultConfiguration();
    conf.setPeerVerifyMode(QSslSocket::VerifyPeer);
    const QString ca = caFile();
    if (!ca.isEmpty()) {
        const QList<QSslCertificate> extra = QSslCertificate::fromPath(ca, QSsl::Pem);
        if (!extra.isEmpty())
            conf.addCaCertificates(extra);
    }
    return conf;
}

} // namespace melodrix
