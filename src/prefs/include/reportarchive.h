// The log archive of a bug report: a gzip-compressed tar of the data folder's logs and a copy of
// the settings, built from an allow-list so that no secret travels with the report (no proxy
// password or proxy identity, no services.conf, no working database, nothing reached through a
// link). Written to a new file with a unique name in the data folder (created exclusively,
// mode 0600); the caller removes it once the report is sent.
//
// Thread: any; no state. Reads at most kMaxFileBytes per log (its newest part) and
// kMaxTotalBytes in all, so the mail stays small.
#pragma once

#include <QByteArray>
#include <QString>
#include <QStringList>

namespace melodrix::prefs {

inline constexpr qint64 kMaxFileBytes = 2 * 1024 * 1024;
inline constexpr qint64 kMaxTotalBytes = 8 * 1024 * 1024;

// The names of the data folder's files that go into a report, newest first: the UI logs
// ("UI.log", "UI_0.log" .. "UI_9.log"), the engine log ("MM.log") and the settings
// ("melodrix.plist"); regular files only, no symbolic link.
QStringList ReportFiles(const QString& dataFolder);

// A settings document reduced to the keys that tell support how the program was set up.
QByteArray SanitizedSettings(const QByteArray& plistXml);

// Builds the archive in dataFolder and returns its path; empty when it could not be written.
QString BuildReportArchive(const QString& dataFolder);

} // namespace melodrix::prefs
