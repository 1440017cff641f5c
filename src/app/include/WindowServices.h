// The main window's preferences, bug report and update check: the window calls them through its
// services interface, the preferences target does the work. This joins the two in the program,
// so neither depends on the other.
//
// Thread: GUI thread only. Owns the preferences' services object (a child QObject).
#pragma once

#include <QWidget>

class CMusicLink;
class CWindowServices;

CWindowServices* CreateWindowServices(QWidget* window, CMusicLink* link);
