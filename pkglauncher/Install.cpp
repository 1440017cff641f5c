/*
 * Drives one launcher run. init() reads the prefixes and end marker from the bundle settings,
 * matches the bundle path against the mounted images, and stores a code cut from the image's file
 * name. It then calls runInstall(), which hands the packages to the injected opener. Finding no
 * image, prefix or code only skips the storing step; the packages are opened either way.
 */
#include "Install.h"

#include "PublicFunction.h"
#include "RegNowDefaults.h"

#include <QDir>
#include <QFileInfo>
#include <QProcess>

namespace pkglauncher {

// True means only that xdg-open was started; as it runs detached, a later failure to open the path
// is not seen here.
bool OpenWithDefaultApplication(const QString& path)
{
    return QProcess::startDetached(QStringLiteral("xdg-open"), {path});
}

Install::Install(InstallContext context) : m_ctx(std::move(context)) {}

int Install::init()
{
    // Bundle settings: prefixes in their order and the end marker (".dmg" when absent or empty).
    const QVariantMap settings = m_ctx.info.value(QStringLiteral("VornikRegNowCode")).toMap();
    QStringList prefixes;
    for (const QVariant& v : settings.value(QStringLiteral("VornikBegin")).toList())
        if (v.typeId() == QMetaType::QString)
            prefixes.append(v.toString());
    const QString endMarker = settings.value(QStringLiteral("VornikEnd")).toString();

    const QStringList components = PathComponents(m_ctx.bundlePath);
    LauncherLog(QStringLiteral("arrayPath = (") + components.join(QStringLiteral(", ")) + QLatin1Char(')'));

    const QList<melodrix::hdiutil::DiskImage> images =
        m_ctx.listImages ? m_ctx.listImages() : QList<melodrix::hdiutil::DiskImage>();
    const QString imagePath = FindImagePath(images, m_ctx.bundlePath);

    if (!imagePath.isEmpty() && !prefixes.isEmpty()) {
        const QString fileName = QFileInfo(imagePath).fileName();
        // An empty code still counts as found and is stored with its prefix; without a match the
        // stored values stay untouched.
        if (const auto found = ExtractCode(fileName, prefixes, endMarker)) {
            melodrix::regnow::setValues({
                {QString::fromLatin1(melodrix::regnow::kCodeKey), found->code},
                {QString::fromLatin1(melodrix::regnow::kCodeBeginKey), found->prefix},
            });
        }
    }

    runInstall();
    return 0;
}

int Install::runInstall()
{
    const QString folder = m_ctx.bundlePath + QStringLiteral("/Contents/Resources");
    const QDir dir(folder);
    if (!dir.exists())
        return 0;
    // AllEntries includes folders, since a package can be a directory; sorting by name fixes the
    // order of opening.
    const QStringList entries =
        dir.entryList(QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot, QDir::Name);
    int opened = 0;
    for (const QString& entry : entries) {
        const QString path = folder + QLatin1Char('/') + entry;
        // Only the text after the last dot counts, and case matters: "Setup.1.pkg" passes,
        // "Setup.PKG" does not.
        const QString ext = QFileInfo(path).suffix();
        if (ext != QLatin1String("pkg") && ext != QLatin1String("mpkg"))
            continue;
        if (m_ctx.openFile && m_ctx.openFile(path))
            ++opened;
    }
    return opened;
}

} // namespace pkglauncher
