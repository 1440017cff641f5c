// The start page in every language (tools/screenshots.sh).
#include "Screenshot.h"
#include "startui.h"

#include <QTimer>

int main(int argc, char** argv)
{
    return melodrix::shot::run(argc, argv, QStringLiteral("startui"), [] {
        // The StartUIResume timer is stopped before the page is handed over, so it cannot fire
        // during the pictures; a page without one passes too.
        auto* page = new CStartUI(nullptr);
        if (auto* resume = page->findChild<QTimer*>(QStringLiteral("StartUIResume")))
            resume->stop();
        page->resize(920, 420);
        return page;
    });
}
