// XML property lists (Apple's "plist" DTD, version 1.0) to and from QVariant, and a QSettings
// format over them.
//
// Types: <dict> QVariantMap, <array> QVariantList, <string> QString, <integer> qlonglong,
// <real> double, <true/>/<false/> bool, <date> QDateTime (UTC), <data> QByteArray.
// The reader expands no external entity and reads at most kMaxBytes; anything else than the
// types above is an error (no partial result). The writer drops the characters XML 1.0 cannot
// hold (control characters other than tab, LF, CR; unpaired surrogates) from texts and keys.
//
// Thread: any; the functions hold no state except the one-time QSettings format registration.
#pragma once

#include <QByteArray>
#include <QSettings>
#include <QString>
#include <QVariant>

namespace melodrix::plist {

inline constexpr qint64 kMaxBytes = 16 * 1024 * 1024;

// Parses a whole document; returns the top value, or an invalid QVariant (and *error set when
// given) when the text is no property list.
QVariant parse(const QByteArray& xml, QString* error = nullptr);
// Reads and parses a file; invalid QVariant when it cannot be read or parsed.
QVariant readFile(const QString& path, QString* error = nullptr);

// Serialises one value as a complete document; empty on a value it cannot represent.
QByteArray serialize(const QVariant& root);
// Writes the document atomically (temporary file + rename).
bool writeFile(const QString& path, const QVariant& root);

// The QSettings format for ".plist" files: nested dictionaries map to "group/key" keys.
// Registered on first call; every caller gets the same format.
QSettings::Format settingsFormat();

} // namespace melodrix::plist
