#include "ServicesConfig.h"

#include "BundleInfo.h"

#include <QFile>
#include <QFileInfo>
#include <QSslCertificate>
#include <QStandardPaths>

namespace melodrix {

namespace {

bool isBlank(QChar c)
{
    return c == QLatin1Char(' ') || c == QLatin1Char('\t');
}

// A value as written after "=": up to a ";" or "#" that follows a blank (a comment), trimmed; in
// double quotes, the text between them with \" and \\ for a quote and a backslash. Every other
// character stays as it is, so a secret never loses a ";", a quote or a backslash of its own.
QString parseValue(const QString& raw)
{
    QString text = raw;
    while (!text.isEmpty() && isBlank(text.front()))
        text.remove(0, 1);
    if (text.startsWith(QLatin1Char('"'))) {
        QString value;
        for (qsizetype i = 1; i < text.size(); ++i) {
            const QChar c = text.at(i);
            if (c == QLatin1Char('"'))
                return value;
            const bool escape = c == QLatin1Char('\\') && i + 1 < text.size()
                                && (text.at(i + 1) == QLatin1Char('"') || text.at(i + 1) == QLatin1Char('\\'));
            value += escape ? text.at(++i) : c;
        }
        // No closing quote: the text is taken as written.
    }
    for (qsizetype i = 1; i < text.size(); ++i)
        if ((text.at(i) == QLatin1Char(';') || text.at(i) == QLatin1Char('#')) && isBlank(text.at(i - 1))) {
            text.truncate(i);
            break;
        }
    while (!text.isEmpty() && isBlank(text.back()))
        text.chop(1);
    return text;
}

} // namespace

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
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return cfg;
    // Read by hand rather than through QSettings, whose INI reading cuts a value at ";", splits it
    // at "," and drops quotes and backslashes.
    QString group;
    const QList<QByteArray> lines = file.readAll().split('\n');
    for (qsizetype n = 0; n < lines.size(); ++n) {
        QString line = QString::fromUtf8(lines.at(n));
        if (n == 0 && line.startsWith(QChar(0xFEFF)))
            line.remove(0, 1);
        if (line.endsWith(QLatin1Char('\r')))
            line.chop(1);
        const QString trimmed = line.trimmed();
        if (trimmed.isEmpty() || trimmed.startsWith(QLatin1Char(';')) || trimmed.startsWith(QLatin1Char('#')))
            continue;
        if (trimmed.startsWith(QLatin1Char('['))) {
            const qsizetype end = trimmed.indexOf(QLatin1Char(']'));
            group = end > 0 ? trimmed.mid(1, end - 1).trimmed() : QString();
            continue;
        }
        const qsizetype eq = line.indexOf(QLatin1Char('='));
        if (eq <= 0)
            continue;
        const QString key = line.left(eq).trimmed();
        if (key.isEmpty())
            continue;
        const bool general = group.isEmpty() || group.compare(QLatin1String("General"), Qt::CaseInsensitive) == 0;
        cfg.m_values.insert(general ? key : group + QLatin1Char('/') + key, parseValue(line.mid(eq + 1)));
    }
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
