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
    ctx.listImages = [] { return melodrix::hdiutil::info(); };
    ctx.openFile = pkglauncher::OpenWithDefaultApplication;
    return pkglauncher::Install(std::move(ctx)).init();
}
