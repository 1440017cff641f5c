// Shared helpers of the interface, the widget half: right-to-left layout and the image cache
// (check marks, state icons, the busy animation) the windows draw from. The half without widgets
// is common.h, which this header includes.
//
// Thread: GUI thread only.
#pragma once

#include "common.h"

class QIcon;
class QImage;
class QMovie;
class QPixmap;
class QWidget;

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
