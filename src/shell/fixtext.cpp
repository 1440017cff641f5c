/*
 * Builds status texts from plain counts and keeps no state, so a caller that holds on to the
 * numbers can call again after a language change and get the same line in the new language.
 * QCoreApplication::translate fills %n from a single count per call, which is why a line with
 * several counts is translated sentence by sentence and joined by two(). The source strings share
 * the "FixText" context, which translation files use as part of the lookup key.
 */
#include "fixtext.h"

#include <QCoreApplication>

namespace fixtext {

namespace {

QString two(const QString& a, const QString& b)
{
    // Neither part is checked for being empty; the space is added regardless.
    return a + QLatin1Char(' ') + b;
}

} // namespace

QString CategoryText(int code, int first, int second)
{
    // Lambdas, so the sentence is translated only in the branches that use it.
    const auto scanned = [first] {
        return QCoreApplication::translate("FixText", "Scanned %n song(s).", nullptr, first);
    };
    const auto open = [second] {
        return QCoreApplication::translate("FixText", "%n song(s) still not fixed.", nullptr, second);
    };
    // For example, code -7 with 120 and 3 gives, untranslated, "Scanned 120 song(s). 3 song(s)
    // without album."
    switch (code) {
    case -12:
        return two(scanned(), QCoreApplication::translate("FixText", "%n song(s) without artwork.", nullptr, second));
    // One sentence with one count: second is ignored here.
    case -10:
        return QCoreApplication::translate(
            "FixText", "%n song(s) could not be written and were not fixed. Please check that they exist on your computer.",
            nullptr, first);
    case -9:
        return two(scanned(),
                   QCoreApplication::translate(
                       "FixText", "%n song(s) cannot be written. Please check that they exist on your computer.",
                       nullptr, second));
    case -8:
        return two(QCoreApplication::translate("FixText", "Fixed %n song(s) without album.", nullptr, first), open());
    case -7:
        return two(scanned(), QCoreApplication::translate("FixText", "%n song(s) without album.", nullptr, second));
    case -6:
        return two(QCoreApplication::translate("FixText", "Fixed %n song(s) without artist.", nullptr, first), open());
    case -5:
        return two(scanned(), QCoreApplication::translate("FixText", "%n song(s) without artist.", nullptr, second));
    case -4:
        return two(QCoreApplication::translate("FixText", "Fixed %n song(s) without artwork.", nullptr, first), open());
    // Takes every code without its own case, such as -11.
    default:
        return two(QCoreApplication::translate("FixText", "Fixed %n problem(s).", nullptr, first),
                   QCoreApplication::translate("FixText", "%n song(s) still unrecognized.", nullptr, second));
    }
}

QString FixAllText(int songs, int problems, int open)
{
    // The inner call joins the first two sentences, the outer one appends the third.
    return two(two(QCoreApplication::translate("FixText", "Fixed %n song(s).", nullptr, songs),
                   QCoreApplication::translate("FixText", "Fixed %n problem(s).", nullptr, problems)),
               QCoreApplication::translate("FixText", "%n problem(s) still not fixed.", nullptr, open));
}

QString DuplicatesFoundText(int songs, int duplicates)
{
    return two(QCoreApplication::translate("FixText", "Scanned %n song(s).", nullptr, songs),
               QCoreApplication::translate("FixText", "Found %n duplicate(s).", nullptr, duplicates));
}

QString RemovedText(int removed)
{
    return QCoreApplication::translate(
        "FixText", "Removed %n duplicate(s). If you are not sure, you can undo the removal.", nullptr, removed);
}

QString UndoneText(int restored, int remaining)
{
    // A zero count gets no special wording: with none left the line still ends in "0 duplicate(s)
    // remain." when untranslated.
    return two(QCoreApplication::translate("FixText", "Put %n removed song(s) back in place.", nullptr, restored),
               QCoreApplication::translate("FixText", "%n duplicate(s) remain.", nullptr, remaining));
}

} // namespace fixtext
