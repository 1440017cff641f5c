// The agent's state and the exports that read the library document.
#include "librarybridge.h"

#include "AgentLog.h"
#include "AgentState.h"
#include "ExportGuard.h"

#include "ScriptRunner.h"

#include <libxml/parser.h>

#include <atomic>
#include <cstdlib>
#include <cstring>

AgentGlobal* g_pGlobal = nullptr;

std::atomic<bool> melodrix::librarybridge::g_stopParse {false};

namespace {

// Load-time hooks of the library. libxml2 must be initialised once before threads use it (the
// load thread parses while another thread may drive the player); it is never cleaned up here,
// since the host program may use libxml2 too.
__attribute__((constructor)) void AgentInitializer()
{
    xmlInitParser();
}
__attribute__((destructor)) void AgentFinalizer() {}

char* copyText(const char* text)
{
    const size_t n = std::strlen(text) + 1;
    auto* copy = static_cast<char*>(std::malloc(n));
    if (copy)
        std::memcpy(copy, text, n);
    return copy;
}

int AgentFinalizerImp_kvt()
{
    if (!g_pGlobal)
        return 0;
    if (UnifiedArray* all = g_pGlobal->pAllTracks) {
        for (std::uint32_t i = 0; i < all->iUsed; ++i)
            if (all->ppItems[i])
                FreeUnifiedAttributeImp(static_cast<UnifiedAttribute*>(all->ppItems[i]));
        FreeUnifiedArrayImp(all);
    }
    FreeUnifiedArrayImp(g_pGlobal->pMusicTracks);
    std::free(g_pGlobal->pXmlPath);
    std::free(g_pGlobal);
    g_pGlobal = nullptr;
    return 0;
}

int AgentInitializerImp_kvt(const char* libraryXmlPath)
{
    AgentFinalizerImp_kvt();
    g_pGlobal = static_cast<AgentGlobal*>(std::calloc(1, sizeof(AgentGlobal)));
    if (!g_pGlobal)
        return -3;
    if (libraryXmlPath) {
        g_pGlobal->pXmlPath = copyText(libraryXmlPath);
        melodrix::librarybridge::agentLog(std::string("xmlLibrary = ") + libraryXmlPath);
    } else {
        const std::string path = melodrix::playerscript::defaultLibraryLocation();
        if (!path.empty())
            g_pGlobal->pXmlPath = copyText(path.c_str());
    }
    if (AllocUnifiedArrayImp(&g_pGlobal->pAllTracks) != 0
        || AllocUnifiedArrayImp(&g_pGlobal->pMusicTracks) != 0 || !g_pGlobal->pXmlPath)
        return -3;
    return melodrix::librarybridge::ParseLibraryDocument(g_pGlobal->pXmlPath, g_pGlobal);
}

} // namespace

using melodrix::librarybridge::guarded;

extern "C" {

int CreateAgent_kvt(const char* libraryXmlPath)
{
    return guarded(-3, [&] { return AgentInitializerImp_kvt(libraryXmlPath); });
}

void StopParse_kvt(int stop)
{
    melodrix::librarybridge::g_stopParse = stop != 0;
}

int DestroyAgent_kvt(void)
{
    return AgentFinalizerImp_kvt();
}

int GetTrackCount_kvt(void)
{
    if (!g_pGlobal)
        return -1;
    return GetUnifiedArraySizeImp(g_pGlobal->pMusicTracks);
}

int FindAttributeValue_kvt(const char** outValue, const char* key, int index)
{
    if (!outValue)
        return -1;
    *outValue = nullptr; // the caller reads the value without the result
    if (!g_pGlobal || !key)
        return -1;
    void* item = nullptr;
    if (GetUnifiedArrayItemImp(g_pGlobal->pMusicTracks, index, &item) != 0)
        return -1;
    return FindUnifiedAttributeValueImp(static_cast<const UnifiedAttribute*>(item), key, outValue);
}

int ReleaseTrack_kvt(int index)
{
    if (!g_pGlobal)
        return -1;
    UnifiedArray* music = g_pGlobal->pMusicTracks;
    void* item = nullptr;
    if (GetUnifiedArrayItemImp(music, index, &item) != 0 || !item)
        return -1;
    music->ppItems[index] = nullptr;
    ++music->iEmpty;
    auto* list = static_cast<UnifiedAttribute*>(item);
    if (list->iListed > 1) {
        --list->iListed;
        return 0;
    }
    list->iListed = 0;
    // Freed only through the slot that owns it, so the finaliser never meets it again.
    UnifiedArray* all = g_pGlobal->pAllTracks;
    if (list->iHome < all->iUsed && all->ppItems[list->iHome] == list) {
        all->ppItems[list->iHome] = nullptr;
        ++all->iEmpty;
        FreeUnifiedAttributeImp(list);
    }
    return 0;
}

} // extern "C"
