// The update check's decisions as tables: when the automatic check is due, which offered
// version is newer, and what the user is shown for each state of the bridge.
#include "updateschedule.h"

#include "RegClient.h"

#include <gtest/gtest.h>

using namespace melodrix::prefs;

namespace {

// Today is handed to IsUpdateDue as an argument, not read from the clock, so rows with literal
// dates keep their distance from it: 2026-12-16 stays one day back whenever the test runs.
const QDate kToday(2026, 12, 17);

TEST(UpdateSchedule, DueDateTable)
{
    // These two dates sit on either side of N = 7. 2026-12-11 has 6 days behind it and is not due,
    // 2026-12-10 has 7 and is.
    const QDate sixAgo = kToday.addDays(-6), sevenAgo = kToday.addDays(-7);
    // The stored date stays three plain ints because several rows hold values that no valid QDate
    // could carry, such as month 13 or 30 February. Those rows expect the check to be due.
    const struct { int mode, days, y, m, d; bool due; const char* why; } rows[] = {
        {0, 7, 2000, 1, 1, false, "never, however old the last check"},
        {-1, 7, 2000, 1, 1, false, "below 0 is never too"},
        {2, 7, kToday.year(), kToday.month(), kToday.day(), true, "every start, checked today"},
        {1, 7, sixAgo.year(), sixAgo.month(), sixAgo.day(), false, "6 days ago with N 7"},
        {1, 7, sevenAgo.year(), sevenAgo.month(), sevenAgo.day(), true, "7 days ago with N 7"},
        {3, 7, sixAgo.year(), sixAgo.month(), sixAgo.day(), false, "week mode counts N days"},
        {4, 7, sevenAgo.year(), sevenAgo.month(), sevenAgo.day(), true, "month mode counts N days"},
        {1, 7, kToday.year(), kToday.month(), kToday.day(), false, "checked today"},
        {1, 1, kToday.year(), kToday.month(), kToday.day(), false, "N 1, checked today"},
        {1, 1, 2026, 12, 16, true, "N 1, checked yesterday"},
        {1, 7, 2027, 1, 1, true, "stored year after this one"},
        {1, 7, 2026, 12, 18, true, "stored date tomorrow"},
        {1, 7, 0, 12, 17, true, "stored year 0"},
        {1, 7, -1, -1, -1, true, "no stored date"},
        {1, 7, 2026, 13, 1, true, "month 13"},
        {1, 7, 2026, 2, 30, true, "30 February"},
        {1, 0, kToday.year(), kToday.month(), kToday.day(), true, "N 0 is due at once"},
        {1, 400, 2026, 1, 1, false, "within a long interval"},
    };
    // EXPECT_EQ lets the later rows run after a mismatch, and the text in why tells which row
    // failed.
    for (const auto& r : rows)
        EXPECT_EQ(IsUpdateDue(r.mode, r.days, r.y, r.m, r.d, kToday), r.due) << r.why;
}

TEST(UpdateSchedule, VersionTable)
{
    const struct { const char* offered; const char* running; int sign; } rows[] = {
        {"1.2.10", "1.2.9", 1},       // numeric parts, not text order
        {"1.2", "1.2.0", 0},
        {"1.3", "1.2.9.9", 1},
        {"1.2.9", "1.2.10", -1},
        {"2.0.0.0", "2.0", 0},
        {"", "1.0", -1},              // a failed check leaves no version: older
        {"", "", 0},
        {"1.x.5", "1.0.4", 1},        // a part that is no number counts 0
        {"1..2", "1.0.1", 1},         // empty parts kept
        {"10", "9.9.9", 1},
        {"1.0", "1.0", 0},
    };
    for (const auto& r : rows) {
        const int c = CompareVersions(QString::fromLatin1(r.offered), QString::fromLatin1(r.running));
        // CompareVersions may return any magnitude, so just its sign is compared: 5 becomes 1 - 0
        // = 1, -3 becomes 0 - 1 = -1.
        EXPECT_EQ((c > 0) - (c < 0), r.sign) << r.offered << " vs " << r.running;
    }
}

TEST(UpdateSchedule, DecisionOnTheBridgeState)
{
    using O = UpdateOutcome;
    // The running version is 2.0 in each row. For the failure states, asked turns silence into a
    // message: REG_STATE_GET_FAILED gives Nothing for the automatic check and CouldNotCheck when
    // the user asked.
    const struct { int state; const char* offered; bool asked; O outcome; } rows[] = {
        {REG_STATE_NEWER, "2.1", false, O::OfferNewer},
        {REG_STATE_NEWER, "2.1", true, O::OfferNewer},
        {REG_STATE_NEWER, "2.0", true, O::UpToDate},     // the versions do not agree: no offer
        {REG_STATE_NOT_NEWER, "2.0", false, O::UpToDate},
        {REG_STATE_NOT_NEWER, "9.9", true, O::UpToDate}, // only "newer" offers
        {REG_STATE_GET_FAILED, "", false, O::Nothing},
        {REG_STATE_GET_FAILED, "", true, O::CouldNotCheck},
        {REG_STATE_GET_FAILED, "9.9", true, O::CouldNotCheck},   // an earlier offer is not reused
        {REG_STATE_NONE, "", true, O::CouldNotCheck},
        {REG_STATE_NO_PRODUCT, "", true, O::CouldNotCheck},
        {REG_STATE_NOT_XML, "", false, O::Nothing},
        {REG_NOT_CONFIGURED, "", true, O::NotConfigured},
        {REG_NOT_CONFIGURED, "", false, O::Nothing},
        {-1, "", true, O::CouldNotCheck},
    };
    for (const auto& r : rows)
        EXPECT_EQ(DecideUpdate(r.state, QString::fromLatin1(r.offered), QStringLiteral("2.0"), r.asked), r.outcome)
            << r.state << " " << r.offered << " " << r.asked;
}

} // namespace
