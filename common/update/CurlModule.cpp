/*
 * Resolves the network module's function table on the first Api() call and gives later callers the
 * same pointer, null if loading failed.
 */
#include "CurlModule.h"

#include "modules.h"

#include <cstdio>
#include <mutex>

namespace melodrix::net {

namespace {

const MelodrixNetApi* g_api = nullptr;   // written once inside the call_once, read-only after

void load()
{
    std::string why;
    auto entry = reinterpret_cast<MelodrixNetEntry>(
        modules::FindEntry(MELODRIX_NET_MODULE, MELODRIX_NET_ENTRY, &why));
    const MelodrixNetApi* table = entry ? entry(MELODRIX_NET_API_VERSION) : nullptr;
    // A larger table passes, since members this build knows still fit; a smaller one would be read
    // past its end.
    if (table && table->version == MELODRIX_NET_API_VERSION && table->size >= sizeof(MelodrixNetApi)) {
        table->global_init(CURL_GLOBAL_DEFAULT);
        g_api = table;
        return;
    }
    if (entry)
        why = "not version " + std::to_string(MELODRIX_NET_API_VERSION) + " of the network module";
    std::fprintf(stderr, "melodrix: the update check is unavailable: cannot load the network module (%s)\n",
                 why.c_str());
}

} // namespace

const MelodrixNetApi* Api()
{
    static std::once_flag once;
    // A failed load also uses up the flag, so it is reported once and not retried; concurrent
    // first callers wait here.
    std::call_once(once, load);
    return g_api;
}

const char* easy_strerror(CURLcode code)
{
    const MelodrixNetApi* a = Api();
    return a ? a->easy_strerror(code) : "the network module (" MELODRIX_NET_MODULE ") could not be loaded";
}

} // namespace melodrix::net
