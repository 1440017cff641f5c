// The launcher's one run: find the disk image it runs from, store the affiliate code of the
// image's file name in the "RegNow" defaults, open the installer packages, done.
//
// Thread: the main thread, once. The image list and the opener are injected so tests can run
// the whole road on fixture folders without opening anything.
#pragma once

#include "DiskImages.h"

#include <QString>
#include <QVariantMap>

#include <functional>

namespace pkglauncher {

struct InstallContext {
    QString bundlePath;      // the launcher's own folder ("<bundle>/Contents/Resources" holds the packages)
    QVariantMap info;        // the bundle's information property list
    std::function<QList<melodrix::hdiutil::DiskImage>()> listImages;
    std::function<bool(const QString& path)> openFile;   // opens with the default application
};

// The default opener: "xdg-open" started detached with the path as its only argument.
bool OpenWithDefaultApplication(const QString& path);

class Install {
public:
    explicit Install(InstallContext context);

    // Everything the launcher does; returns the exit status (always 0, as the launcher ends
    // normally whatever it found).
    int init();
    // Opens every "pkg" and "mpkg" entry of the resources folder; returns how many were handed on.
    int runInstall();

private:
    InstallContext m_ctx;
};

} // namespace pkglauncher
