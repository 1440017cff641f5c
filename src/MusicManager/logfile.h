// The engine's log file "MM.log" in the log folder. The file is created and rotated (a file over
// 10 MiB is started afresh) but receives no text: engine diagnostics go to the debug stream.
// The texts the engine hands to WriteLog are kept in the calls so that their wording stays
// documented where they arise.
//
// Thread: any; g_mutexLog (module-local) guards the open file.
#pragma once

#include <QString>

// Opens (or creates) "MM.log" in folder; false for an empty folder or a file that cannot be
// opened. True at once when the log is already open.
bool CreateLog(const QString& folder);
// Takes the log lock and writes nothing; always true.
bool WriteLog(const QString& text);
// Closes the log file.
void DestroyLog();
// Whether a file or folder exists at path.
bool isFileExists(const QString& path);
// True when the folder exists or could be created with its missing parents.
bool CreateFolderM(const QString& path);
