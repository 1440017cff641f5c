// The preferences' pages, the bug-report dialog and both update notices in every language
// (tools/screenshots.sh).
#include "Screenshot.h"

#include "option.h"
#include "whatsnew.h"

#include <QCoreApplication>

// Makes the pictures through one run() call per name, each with a function that builds the widget.
// The results are added up, so a failure in one doesn't keep the others from being made.
int main(int argc, char** argv)
{
    int failures = 0;
    const char* const pages[] = {"preferences_general", "preferences_network", "preferences_update"};
    for (int i = 0; i < 3; ++i) {
        // The index ties name and page together: page 0 becomes preferences_general. The widget is
        // created inside the function, so its texts are looked up when run() calls it.
        failures += melodrix::shot::run(argc, argv, QString::fromLatin1(pages[i]), [i] {
            auto* option = new COption(nullptr);
            option->showPage(i);
            return option;
        });
    }
    failures += melodrix::shot::run(argc, argv, QStringLiteral("bugreport"), [] { return new CBugReport; });
    failures += melodrix::shot::run(argc, argv, QStringLiteral("whatsnew_offer"), [] {
        auto* dialog = new WhatsNew;
        dialog->setWindowTitle(QStringLiteral("Vornik Melodrix"));
        // The source text is the lookup key within the CMainUI context. If it differs from the
        // catalogue by a single character, Qt returns it untranslated.
        dialog->setVersionInfo(QCoreApplication::translate("CMainUI", "A new version of %1 is available.\nCurrent version: %2\nNew version: %3\n\nWould you like to update?")
                                   .arg(QStringLiteral("Melodrix"), QStringLiteral("1.0.0"), QStringLiteral("1.1.0")));
        dialog->setWhatsNew(QStringLiteral("- Faster duplicate scans\n- Fixes in the tag editor"));
        dialog->setInformation(1);
        return dialog;
    });
    failures += melodrix::shot::run(argc, argv, QStringLiteral("whatsnew_newest"), [] {
        auto* dialog = new WhatsNew;
        dialog->setVersionInfo(QCoreApplication::translate("CMainUI", "You are using the newest version."));
        dialog->setInformation(2);
        return dialog;
    });
    // An exit status keeps just its low 8 bits, so a raw count of 256 would read as success.
    return failures == 0 ? 0 : 1;
}
