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

// The Qt locale name of a program code: "jp" is "ja", "br" is "pt_BR", the others are their own.
QString QtLocaleName(const QString& code);

// Qt's own catalog for a program code ("qt_<locale>.qm" in Qt's translations folder: standard
// buttons, file panels), installed in place of the one an earlier call installed, and the
// language's locale made QLocale's default (numbers and sizes). False when the language has no
// Qt catalog (nothing installed then). Thread: GUI thread.
bool InstallQtTranslation(const QString& code);
