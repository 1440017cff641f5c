// Shared state and helpers of the interface, the half without widgets: the start-up globals and
// file tests (from appInfo.h), the link table (web links and product names, rebuilt on a language
// change), the size and time formatters, the program's own folders and the UI log. The widget
// half (SetRTL, the image cache) is commonui.h of the widgets library.
//
// Thread: the link table on the GUI thread; the UI log on any thread (g_mutexLog); the
// formatters and file tests anywhere.
#pragma once

#include "appInfo.h"

#include <QMutex>
#include <QString>

class QFile;

// Link table.
extern QString HOME;
extern QString HELP;
extern QString SUPPORT;
extern QString EMAIL;
extern QString g_strAppName;
extern QString g_strRegName;
extern QString g_strAppUpdateName;
extern const QString g_strTranslate;
extern const QString g_strUpdateTitle;

// Fills the link table from the settings' language and the "RegNow" affiliate code.
void CreateLinkAndName();
void LoadLink();
// The affiliate code under key (defaultText is ignored); a null key leaves dst alone.
void GetRegNowCode(const char* key, const char* defaultText, QString& dst);

// True when path is one of the program's own folders (downloaded images, data, music, trash)
// or lies below one, is reached from that folder through no symbolic link (links above it, such
// as a home under /var/home, do not count), and is no standard folder itself.
bool g_IsOwnFolder(const QString& path);
// Deletes what is inside folder (the folder stays), never following links; refuses (false)
// anything that is not g_IsOwnFolder. The program empties its cache folders only through this.
bool g_EmptyFolder(const QString& folder);
// The cache clearing of Home and close: deletes only the files (and links, never their targets)
// directly inside folder; sub-folders and everything in them stay ("Vornik_Trash" lives in the
// downloaded-image folder). Same refusals as g_EmptyFolder; false when something stayed that
// should have gone.
bool g_EmptyFolderFiles(const QString& folder);
// "%1.2fMB" of a byte count given as decimal text, at least 0.01.
int CFormatSize(const QString& bytes, QString& out);
// "%02d:%02d:%02d" of a duration in milliseconds given as decimal text, one second rounded up.
int CFormatTime(const QString& milliseconds, QString& out);

// UI log "UI.log" in the data folder, rotated at 10 MiB into "UI_0.log" .. "UI_9.log". It is
// kept open and rotated but receives no text.
extern QFile* g_pLog;
extern QMutex g_mutexLog;
bool CreateUILog();
int WriteUILog(const QString& message);
void DestroyUILog();
