// Where the translations live: "melodrix_<code>.qm" in share/melodrix/language beside the
// program's bin/ folder (the Linux place of the bundle's Resources/language), the same relative
// place in the build tree and the install tree. Codes are the program's: en de fr jp es br ru ar.
// Thread: any (reads the application's folder).
#pragma once

#include <QString>

// The program's folder + "/../share/melodrix/language", cleaned.
QString LanguageFolder();

// LanguageFolder() + "/melodrix_" + code + ".qm".
QString LanguageFile(const QString& code);
