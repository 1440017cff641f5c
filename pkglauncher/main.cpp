// pkglauncher: no arguments, no window. Its bundle is the folder above the executable's folder
// ("<bundle>/bin/pkglauncher"), with "Contents/Info.plist" and "Contents/Resources" inside.
#include "Install.h"
#include "PublicFunction.h"

#include <QCoreApplication>
#include <QDir>

int main(int argc, char** argv)
{
    QCoreApplication app(argc, argv);
    QString bundle = QDir(QCoreApplication::applicationDirPath() + QStringLiteral("/..")).canonicalPath();
    if (bundle.isEmpty())
        bundle = QDir::cleanPath(QCoreApplication::applicationDirPath() + QStringLiteral("/.."));

    pkglauncher::InstallContext ctx;
    ctx.bundlePath = bundle;
    ctx.info = pkglauncher::loadXMLDocForFilePath(bundle + QStringLiteral("/Contents/Info.plist")).toMap();
    ctx.listImages = [] {
        // The image list that could not be read is the launcher's unreadable tool output.
        const melodrix::hdiutil::Roots roots;
        bool ok = false;
        QList<melodrix::hdiutil::DiskImage> images = melodrix::hdiutil::info(roots, &ok);
        if (!ok)
            pkglauncher::LauncherLog(QStringLiteral("load xml file error!:") + roots.mountInfo);
        return images;
    };
    ctx.openFile = pkglauncher::OpenWithDefaultApplication;
    return pkglauncher::Install(std::move(ctx)).init();
}
