/*
 * Keeps text values in one property list file, reading and writing through a QSettings object that
 * each call builds on storePath(). Both directions therefore need the same path and the same plist
 * format.
 */
#include "RegNowDefaults.h"

#include "Plist.h"

#include <QDir>
#include <QFileInfo>
#include <QSettings>
#include <QStandardPaths>

namespace melodrix::regnow {

QString storePath()
{
    return QStandardPaths::writableLocation(QStandardPaths::GenericConfigLocation) + QLatin1Char('/')
        + QLatin1String(kDomain) + QStringLiteral(".plist");
}

QString value(const QString& key)
{
    const QSettings store(storePath(), plist::settingsFormat());
    const QVariant v = store.value(key);
    if (!v.isValid() || !v.canConvert<QString>())
        return {};
    const QString text = v.toString();
    return text.isNull() ? QStringLiteral("") : text;   // present but empty is not "missing"
}

bool setValues(const QVariantMap& values)
{
    const QString path = storePath();
    QDir().mkpath(QFileInfo(path).absolutePath());
    QSettings store(path, plist::settingsFormat());
    for (auto it = values.cbegin(); it != values.cend(); ++it)
        store.setValue(it.key(), it.value());
    // Writes now instead of in the destructor, so that status() can still report a failed write.
    store.sync();
    return store.status() == QSettings::NoError;
}

} // namespace melodrix::regnow
