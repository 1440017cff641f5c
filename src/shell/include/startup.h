// Start-up of the program: the interface language (on the first run from the system locale,
// then the stored one), the translator, the link table, the application names, the style and
// the main window, with the due update check once the event loop runs. main() only guards the
// display and builds the application object; everything after that is RunProgram, so tests run
// the same start-up in their own process.
//
// Thread: GUI thread, before any other thread of the program exists.
#pragma once

#include "shellviews.h"

#include <QLocale>
#include <QString>

#include <functional>

class CMainUI;
class QApplication;
class QMessageBox;
class QTranslator;
class QWidget;

namespace melodrix::startup {

// The interface language of a system locale: ar, de, jp, fr, br (Portuguese), ru, es; "en" for
// any other.
QString LanguageForLocale(const QLocale& locale);

// The language of this start: on the first run (no settings file yet) an empty stored language
// is chosen from the locale and saved at once; on a later run an empty one is chosen again and
// saved only at exit; a stored language wins over the locale.
QString ChooseLanguage(const QLocale& system);

// "../share/melodrix/language" beside the executable's folder.
QString LanguageFolder();

// Loads "melodrix_<code>.qm" from folder into a translator owned by the application object and
// installs it (g_tlLanguage); null, and nothing installed, when the file cannot be loaded.
QTranslator* InstallTranslation(const QString& code, const QString& folder);

// Fusion under the style sheet resource, scaled by g_dscale (no sheet when it cannot be read).
void ApplyStyle();

// Why no window can be opened here (no platform chosen and no X11 or Wayland display named),
// or an empty text when a display may be there.
QString MissingDisplayMessage();

// When services.conf can be read by group or others: logs it and shows a warning on parent
// (without waiting for it to be closed) and returns that message box; the services keep working.
// Null when the file is missing or private.
QMessageBox* WarnIfServicesReadable(QWidget* parent);

// Everything after the application object: names, language, links, style, the main window, the
// warning about a services.conf others can read, the due update check once the event loop runs,
// the event loop. Returns the loop's exit code.
// shown, when given, runs once the event loop runs, before the update check (benchmarks).
int RunProgram(QApplication& app, CMainUIParts parts,
               const std::function<void(CMainUI&)>& shown = {});

} // namespace melodrix::startup
