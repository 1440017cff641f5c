// Shared state and helpers of the interface: the start-up globals, the link table (web links
// and product names, rebuilt on a language change), the size and time formatters, two file
// tests, the UI log, and (in the widgets library) SetRTL and the image cache.
//
// Thread: the link table, SetRTL and the image cache on the GUI thread; the UI log on any
// thread (g_mutexLog); the formatters and file tests anywhere.
#pragma once

#include <QMutex>
#include <QString>

class QFile;
class QIcon;
class QImage;
class QMovie;
class QPixmap;
class QWidget;

// Start-up globals.
extern double g_dscale;
extern QString g_strVersion;
extern QString g_strBundleId;
extern QString g_strDBName;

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

bool isFileExtist(const QString& path);
bool g_CreateFolder(const QString& path);
// True when path is one of the program's own folders (downloaded images, data, music, trash)
// or lies below one, is reached from that folder through no symbolic link (links above it, such
// as a home under /var/home, do not count), and is no standard folder itself.
bool g_IsOwnFolder(const QString& path);
// Deletes what is inside folder (the folder stays), never following links; refuses (false)
// anything that is not g_IsOwnFolder. The program empties its cache folders only through this.
bool g_EmptyFolder(const QString& folder);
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

// ---- melodrix_shell (QtWidgets)

// Right-to-left layout for Arabic; otherwise the widget goes back to left-to-right.
void SetRTL(QWidget* widget);

extern QPixmap* g_xDefX;
extern QPixmap* g_xFailedX;
extern QIcon* g_pimgDef;
extern QIcon* g_pimgFailed;
extern QImage* g_pimgbl;
extern QImage* g_pimgbc;
extern QImage* g_pimgbr;
extern QMovie* g_pMovie;
extern QIcon* g_pOK;
extern QIcon* g_pFailed;
extern QIcon* g_pRun;
extern QIcon* g_pIconNull;
extern QIcon* g_pIconPause;
extern QIcon* g_pIconPlay;
extern QIcon* g_pReset;
extern QIcon* g_pOpen;
extern QIcon* g_pScaniTunes;
extern QIcon* g_pAdd;
extern QIcon* g_pDel;
extern QPixmap* g_pimgCheck;
extern QPixmap* g_pimgUnCheck;
extern QPixmap* g_pimgSelectBut;
extern QPixmap* g_pimgArLoad;
extern QPixmap* g_pimgUncheckLoad;

// Loads every cache entry (a resource that is missing gives a null entry and one debug line).
void CreateImage();
void DestroyImage();
