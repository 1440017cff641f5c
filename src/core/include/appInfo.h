// Platform helpers over Qt: the start-up globals, bundle keys (build constants), the user's
// standard folders, two file tests and folder creation, and the affiliate-code reader of the
// "RegNow" defaults. The settings store and the link table both build on this file.
//
// Texts come back as QString (never through a caller's bare buffer); a result of -1 leaves
// the output untouched. Thread: any (no state).
#pragma once

#include <QString>

class QTranslator;

// Start-up globals, set by the settings store when it is created.
extern double g_dscale;
extern QString g_strVersion;
extern QString g_strBundleId;
extern QString g_strDBName;
// The installed interface translator (null until a translation file loaded); the Preferences
// window replaces it on a language change.
extern QTranslator* g_tlLanguage;

bool isFileExtist(const QString& path);
bool g_CreateFolder(const QString& path);

// Value of a bundle key ("CFBundleShortVersionString", "CFBundleIdentifier"); -1 when missing.
int GetInfoAttribute(QString& dst, const char* key);
// The bundle identifier; -1 when the bundle has none.
int GetBundleIdentifier(QString& dst);

// First location of standard folder `index` (0 applications, 1 library, 2 developer, 3 user
// homes, 4 documents, 5 desktop, 6 caches, 7 application support, 8 downloads, 9 movies,
// 10 music, 11 pictures; any other index: application support), with `sub` appended as one more
// component when not null. -1 when the platform has no such folder.
int applicationDataDirectory(QString& dst, int index, const QString& sub = QString());

// Creates the folder with its missing parents; an empty path does nothing.
void CreateDirectory(const QString& path);

// The affiliate code under `key` in the "RegNow" defaults, cut to 254 UTF-8 bytes; empty when
// there is none. Writes the code to the system log when found.
QString Mac_GetRegNowCode(const char* key);
