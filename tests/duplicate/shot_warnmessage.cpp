// The trash-clearing question with its count-down, and the days dialog, in every language
// (tools/screenshots.sh).
#include "Screenshot.h"
#include "cleartrash.h"
#include "warnmessage.h"

#include <QCoreApplication>

// Hands two dialogs to the screenshot runner, each made by a lambda with no parent, and returns
// the sum of both results, so a failure of either shows in the exit code.
int main(int argc, char** argv)
{
    return melodrix::shot::run(argc, argv, QStringLiteral("warnmessage"), [] {
               // The texts are looked up in the "CDuplicate" context, and the numbers 7 and 10
               // choose the plural form as well as replacing %n. The last argument repeats the 10
               // seconds named in the text.
               return new CWarnMessage(nullptr, QString(),
                                       QCoreApplication::translate("CDuplicate", "Melodrix will clear the duplicate removal history older than %n day(s).", nullptr, 7)
                                           + QLatin1Char('\n')
                                           + QCoreApplication::translate("CDuplicate", "This starts in %n second(s).", nullptr, 10),
                                       2, QCoreApplication::translate("CDuplicate", "OK"),
                                       QCoreApplication::translate("CDuplicate", "Cancel"), QString(), 10);
           })
        + melodrix::shot::run(argc, argv, QStringLiteral("historyopt"), [] { return new CHistoryOptWidget(nullptr); });
}
