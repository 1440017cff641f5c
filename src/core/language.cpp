/*
 * Maps the program's language codes to catalog paths and Qt locale names, and keeps at most one Qt
 * catalog installed. The installed one is held in a function-local static, which each
 * InstallQtTranslation() call empties before it tries to load the next.
 */
#include "language.h"

#include <QCoreApplication>
#include <QDir>
#include <QLibraryInfo>
#include <QLocale>
#include <QTranslator>

#include <memory>

QString LanguageFolder()
{
    return QDir::cleanPath(QCoreApplication::applicationDirPath() + QStringLiteral("/../share/melodrix/language"));
}

QString LanguageFile(const QString& code)
{
    return LanguageFolder() + QStringLiteral("/melodrix_") + code + QStringLiteral(".qm");
}

QString QtLocaleName(const QString& code)
{
    if (code == QLatin1String("jp"))
        return QStringLiteral("ja");
    if (code == QLatin1String("br"))
        return QStringLiteral("pt_BR");
    return code;
}

bool InstallQtTranslation(const QString& code)
{
    static std::unique_ptr<QTranslator> s_qt;
    if (s_qt) {
        QCoreApplication::removeTranslator(s_qt.get());
        s_qt.reset();
    }
    if (code.isEmpty())
        return false;
    // Set before the load, so numbers follow the language even when no catalog is found and the
    // call returns false.
    QLocale::setDefault(QLocale(QtLocaleName(code)));   // numbers and sizes as the language writes them
    auto translator = std::make_unique<QTranslator>();
    if (!translator->load(QStringLiteral("qt_") + QtLocaleName(code),
                          QLibraryInfo::path(QLibraryInfo::TranslationsPath)))
        return false;
    QCoreApplication::installTranslator(translator.get());
    s_qt = std::move(translator);
    return true;
}
