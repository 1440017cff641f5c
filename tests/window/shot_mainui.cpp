// The main window's pages in every language: the welcome header with the start page, a load
// under way (run header and loading list), the Fix All header with its ticker, the Remove
// header after a removal, Try Again (a picture that points).
#include "MainUITest.h"
#include "Screenshot.h"

#include <QDir>

using namespace melodrix;

int main(int argc, char** argv)
{
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    const test::TempHome home;
    CConfig::SetCredentialStore(std::make_shared<MemoryCredentialStore>());
    const QStringList args = QCoreApplication::arguments().mid(1);
    const QString dir = args.value(0, QDir::currentPath() + QStringLiteral("/screenshots"));
    const QStringList codes = args.size() > 1 ? args.mid(1) : shot::languages();
    shot::applyStyle();
    int failures = 0;
    for (const QString& code : codes) {
        shot::setLanguage(code);
        auto window = std::make_unique<CMainUI>(nullptr, test::StandInParts());
        SetRTL(window.get());
        window->resize(window->minimumSize());   // the smallest size a person can give it
        CMainUITest t(window.get());
        const auto take = [&](const char* name) {
            const QString path = shot::grab(window.get(), QString::fromLatin1(name), code, dir);
            failures += path.isEmpty();
            if (!path.isEmpty())
                std::printf("%s\n", qPrintable(path));
        };
        take("mainui_start");

        t.showRun(0, 0);
        t.setRun(1, 1, 10000, 0, 1);
        t.setTextFlags(false, false, false, false);
        static int handle = 0;
        for (int i = 0; i < 40; ++i)
            window->LoadMusic(&handle, 2500 + i * 40,
                              QStringLiteral("/home/user/Music/Artist %1/Album %2/%3 - Song title.mp3").arg(i % 7).arg(i % 3).arg(i + 1));
        window->loadLanguage();
        take("mainui_loading");

        t.showRun(1, 1);
        t.setRun(4, 0, 7500, 1, 1);
        t.setFix(QStringLiteral("120"), 7, -5);
        t.progressStack()->setCurrentIndex(1);
        window->loadLanguage();
        take("mainui_fixall");

        t.showRun(5, 3);
        t.setRun(4, 3, 10000, 4, 4);
        t.setFix(QStringLiteral("12"), 12, -1);
        t.setTextFlags(false, true, false, false);
        t.removeBtn()->setEnabled(false);
        window->loadLanguage();
        take("mainui_removed");

        t.showRun(3, 3);   // Try Again: its picture points, so it turns right to left
        window->loadLanguage();
        take("mainui_tryagain");
        window->DelelteLoadTreeItem();
    }
    shot::setLanguage(QStringLiteral("en"));
    CConfig::Destroy();
    CConfig::SetCredentialStore(nullptr);
    return failures == 0 && shot::fitFailures() == 0 ? 0 : 1;
}
