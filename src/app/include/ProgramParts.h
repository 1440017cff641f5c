// The main window's parts as the program runs it: its report and duplicates views, its services
// and the update client's set-up from the settings.
//
// Thread: GUI thread only.
#pragma once

struct CMainUIParts;

CMainUIParts ProgramParts();
