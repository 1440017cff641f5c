// The agent's global state: the library document that was read, every track's attribute list
// and the tracks of the Music playlist. It exists from CreateAgent_kvt to DestroyAgent_kvt.
// Threads: global and unguarded; the exported functions that touch it run one at a time.
#pragma once

#include "UnifiedArray.h"

#include <atomic>

struct AgentGlobal {
    char* pXmlPath;               // owned
    UnifiedArray* pAllTracks;     // owned with its attribute lists, in document order; a
                                  // released track's slot is null
    UnifiedArray* pMusicTracks;   // owned, items borrowed from pAllTracks, in playlist order; a
                                  // released listing's slot is null
};

extern AgentGlobal* g_pGlobal;

namespace melodrix::librarybridge {

// Parses the library document at path into state for CreateAgent_kvt: 0, -3 unreadable,
// not well-formed or out of memory, -4 the playlists array never closed.
int ParseLibraryDocument(const char* path, AgentGlobal* state);

// Whether StopParse_kvt asked parses to stop (the parser then ends with -5). Asked at every
// element: read in place.
extern std::atomic<bool> g_stopParse;
inline bool ParseStopRequested()
{
    return g_stopParse.load(std::memory_order_relaxed);
}

} // namespace melodrix::librarybridge
