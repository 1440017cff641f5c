#include "language.h"

#include <QCoreApplication>
#include <QDir>

QString LanguageFolder()
{
    return QDir::cleanPath(QCoreApplication::applicationDirPath() + QStringLiteral("/../share/melodrix/language"));
}

QString LanguageFile(const QString& code)
{
    return LanguageFolder() + QStringLiteral("/melodrix_") + code + QStringLiteral(".qm");
}
