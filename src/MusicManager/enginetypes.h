// Types of the engine's progress reporting and run control, shared by the library controller,
// the manager and the engine's function interface. Plain C-compatible records.
#pragma once

// Phase a command belongs to.
enum tagCtlCmd {
    MM_CMD_LOAD = 1,
    MM_CMD_ANALYZE = 2,
    MM_CMD_DOWNLOAD = 3,
};

// Run control of a phase: 1 run (resume), 2 pause, 3 stop. Run states also use 0 for idle.
enum tagCtlState {
    MM_STATE_IDLE = 0,
    MM_STATE_RUN = 1,
    MM_STATE_PAUSE = 2,
    MM_STATE_STOP = 3,
};

// The progress record handed to the callback. It lives on the sender's stack and pPath points
// into the sender's buffer: both are valid only during the callback.
struct tagAnaluyzeInfo {
    int iType;           // 1 load, 2 analysis, 3 download (never sent)
    int iState;
    int iArtworkState;
    void* pMusic;        // the track handle; null in closing records
    int iTotal;
    int iProgress;       // 0..10000; per-track records stop at 9999
    int iValue;
    int iReserved;
    int iAbsence;
    const char* pPath;   // the track's Location in UTF-8; null in closing records
    int iFixType;
};

// The progress callback; runs on the engine's threads. Its result is ignored.
typedef int (*MMCallBack)(tagAnaluyzeInfo* info, void* user);

// The command record of a phase; the engine copies its values when the call starts.
struct tagCtlCmdParam {
    tagCtlCmd eCmd;
    MMCallBack pCallBack;
    void* pUserData;
};
