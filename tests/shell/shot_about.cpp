// The About box in every language (tools/screenshots.sh).
#include "Screenshot.h"
#include "about.h"
#include "common.h"

int main(int argc, char** argv)
{
    return melodrix::shot::run(argc, argv, QStringLiteral("about"), [] {
        g_strVersion = QStringLiteral("1.0.0");
        CreateLinkAndName();
        return new CAbout(nullptr, Qt::Dialog);
    });
}
