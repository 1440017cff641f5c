// The update check's decisions, as pure functions: whether the automatic check is due at
// start-up, whether an offered version is newer than the running one, and what the user is
// shown once the bridge reports its state.
//
// Thread: any (no state).
#pragma once

#include <QDate>
#include <QString>

namespace melodrix::prefs {

// Schedule "Auto_update": 0 (or below) never; 2 at every start; any other mode every `days`
// days counted from the stored date of the last automatic check. Not due only when the stored
// year is above 0 and not after today's year, the stored date is valid, and it lies 0 to
// days - 1 days before today; otherwise due (a future or invalid stored date included).
bool IsUpdateDue(int mode, int days, int storedYear, int storedMonth, int storedDay,
                 const QDate& today);

// Compares two versions split at "." (empty parts kept) part by part as decimal integers over
// the longer list; a missing part or one that is no number counts as 0. Equal texts are equal.
// > 0: offered is newer; 0: no difference; < 0: older.
int CompareVersions(const QString& offered, const QString& running);

// What the user sees after a check.
enum class UpdateOutcome {
    OfferNewer,      // the offer with the what's-new text and the Update button
    UpToDate,        // "You are using the newest version."
    CouldNotCheck,   // the check failed; said only when the user asked
    NotConfigured,   // no update service in services.conf; said only when the user asked
    Nothing          // a failed automatic check stays silent
};

// Only the bridge's "newer" state with a version that compares newer offers an update; its
// "not newer" state (or a "newer" one whose version is not) says up to date; every other state
// is a failed check and is never shown as the newest version; a check with no service to ask
// says that it is not configured.
UpdateOutcome DecideUpdate(int bridgeState, const QString& offered, const QString& running,
                           bool askedByUser);

} // namespace melodrix::prefs
