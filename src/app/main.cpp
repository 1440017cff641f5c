// Start-up of the application program. The main window is not part of this build yet: until it
// is, the program says so and which of its parts were built, and exits successfully.
#include "BundleInfo.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <QTextStream>

int main(int argc, char** argv)
{
    QCoreApplication app(argc, argv);
    QTextStream out(stdout);
    out << "Melodrix " << MELODRIX_VERSION << " (" << MELODRIX_BUNDLE_ID << ")\n"
        << "The main window is not built yet; this build holds the program's libraries and tools.\n";
    const QDir libDir(QCoreApplication::applicationDirPath() + QStringLiteral("/../lib"));
    const QDir binDir(QCoreApplication::applicationDirPath());
    const struct { QDir dir; const char* file; } parts[] = {
        {libDir, "liblibrarybridge.so"}, {libDir, "libtwinseek.so"}, {binDir, "pkglauncher"}};
    for (const auto& p : parts) {
        const bool built = QFileInfo::exists(p.dir.filePath(QString::fromLatin1(p.file)));
        out << "  " << p.file << ": " << (built ? "built" : "not built") << "\n";
    }
    return 0;
}
