// The update client's plain function interface. Every function works on the one global client
// object (g_reghandle); texts are zero-terminated 8-bit strings in the local encoding.
//
// Thread: no lock inside. Run one job at a time (RunUpdateJob on a worker thread) and make no
// configuration, proxy or readout call while a job runs; the Qt bridge (Reg.h) enforces this.
//
//   SetRegServer("https://updates.example.com", "");   // from services.conf
//   SetRegInfo(block);                                 // the 1853-byte block below
//   if (RunUpdateJob() == REG_STATE_NEWER)
//       url = GetCombineRegUpdateInfo(2);
#pragma once

enum {
    REG_BLOCK_SIZE = 1853,
    // Slots of the configuration block: offset and width (the value fills at most width - 1).
    REG_OFS_PRODUCT = 0, REG_LEN_PRODUCT = 125,
    REG_OFS_VERSION = 125, REG_LEN_VERSION = 64,
    REG_OFS_LANGUAGE = 189, REG_LEN_LANGUAGE = 64,
    REG_OFS_LOGDIR = 765, REG_LEN_LOGDIR = 512,
    REG_OFS_COMPANY = 1277, REG_LEN_COMPANY = 64,
    REG_OFS_RESERVED = 1341, REG_LEN_RESERVED = 512,
};

// Job results and update states.
enum {
    REG_STATE_NONE = -69905,              // no outcome (also: empty answer body)
    REG_STATE_GET_FAILED = -1048593,      // error text holds libcurl's message
    REG_NOT_CONFIGURED = -65537,          // returned only, never stored
    REG_NO_HANDLE = -1048592,             // returned only, never stored
    REG_STATE_NO_PRODUCT = 11,
    REG_STATE_NEWER = 12,
    REG_STATE_NOT_NEWER = 13,
    REG_STATE_NOT_XML = 14,
};

// Where the update service lives: its https base address (scheme and host) and an extra CA
// certificate file trusted besides the system's (empty for none). Without a base address every
// job fails as a failed GET with the error text "update service not configured".
void SetRegServer(const char* baseUrl, const char* caFile);

void SetRegInfo(const char* block);
void SetUpdateName(const char* name);
void SetRegLanguage(const char* code);
// type: 1 SOCKS5, 2 none, 3 HTTP; anything else is none. The password is never logged.
void SetObjectProxy(int type, const char* host, int port, const char* user, const char* password);
int ClearReg();
int RunUpdateJob();
// Asks a running job to end soon as a failed GET, and makes every later job fail the same way
// without sending anything until AllowUpdateJobs. Unlike the rest, callable while a job runs.
void StopUpdateJob();
void AllowUpdateJobs();
// 0 description, 1 new version, 2 download address; other indexes give "". The text stays valid
// until the next call.
const char* GetCombineRegUpdateInfo(int index);
// Opens the client's diagnostic log (daily file "reg" in the configured log folder, lowest level,
// entries 5 or more days old removed). The program does not call it.
void SetRegLog();
