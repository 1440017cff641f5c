// The user defaults of the domain "RegNow": one property list "RegNow.plist" in the user's XDG
// config folder (~/.config/RegNow.plist), shared by pkglauncher, which writes the affiliate code,
// and melodrix, which reads it. Keys: "RegNowCode", "RegNowCodeBegin"; other keys are kept.
//
// Thread: any; every call opens the file anew, so a value written by the other program is seen.
#pragma once

#include <QString>
#include <QVariantMap>

namespace melodrix::regnow {

inline constexpr char kDomain[] = "RegNow";
inline constexpr char kCodeKey[] = "RegNowCode";
inline constexpr char kCodeBeginKey[] = "RegNowCodeBegin";

// Full path of the store for the current user.
QString storePath();

// The text under key; a null QString when the store or the key is missing.
QString value(const QString& key);

// Sets the given keys (others stay) and writes the store to disk; false when that failed.
bool setValues(const QVariantMap& values);

} // namespace melodrix::regnow
