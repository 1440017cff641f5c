/*
 * Holds the stateless decisions around updates: whether a check is due, how two dotted versions
 * rank, and which outcome a finished check has for the user.
 */
#include "updateschedule.h"

#include "RegClient.h"

#include <QStringList>

namespace melodrix::prefs {

bool IsUpdateDue(int mode, int days, int storedYear, int storedMonth, int storedDay,
                 const QDate& today)
{
    if (mode <= 0)
        return false;
    if (mode == 2)
        return true;
    // No stored year, or one in the future, counts as never checked.
    if (storedYear <= 0 || storedYear > today.year())
        return true;
    const QDate stored(storedYear, storedMonth, storedDay);
    if (!stored.isValid())
        return true;
    const qint64 passed = stored.daysTo(today);
    // With days at 7 and a check on 1 March, 7 March is not due (6 passed) and 8 March is. A
    // stored date after today gives a negative count and is due.
    return !(passed >= 0 && passed < days);
}

int CompareVersions(const QString& offered, const QString& running)
{
    if (offered == running)
        return 0;
    const QStringList a = offered.split(QLatin1Char('.'), Qt::KeepEmptyParts);
    const QStringList b = running.split(QLatin1Char('.'), Qt::KeepEmptyParts);
    const qsizetype n = std::max(a.size(), b.size());
    // Parts compare as numbers, so 1.10 beats 1.9; missing parts count as 0, so 1.2 equals 1.2.0.
    for (qsizetype i = 0; i < n; ++i) {
        // toLongLong gives 0 for a part that is no number.
        const qlonglong x = i < a.size() ? a.at(i).toLongLong() : 0;
        const qlonglong y = i < b.size() ? b.at(i).toLongLong() : 0;
        if (x != y)
            return x > y ? 1 : -1;
    }
    return 0;
}

UpdateOutcome DecideUpdate(int bridgeState, const QString& offered, const QString& running,
                           bool askedByUser)
{
    // The reported state alone is not enough: an offered version that does not rank higher ends as
    // UpToDate.
    if (bridgeState == REG_STATE_NEWER && CompareVersions(offered, running) > 0)
        return UpdateOutcome::OfferNewer;
    if (bridgeState == REG_STATE_NEWER || bridgeState == REG_STATE_NOT_NEWER)
        return UpdateOutcome::UpToDate;
    // A failed check that nobody asked for stays silent.
    if (!askedByUser)
        return UpdateOutcome::Nothing;
    return bridgeState == REG_NOT_CONFIGURED ? UpdateOutcome::NotConfigured : UpdateOutcome::CouldNotCheck;
}

} // namespace melodrix::prefs
