// The network module libmelodrix_net.so: libcurl's functions that the update check uses, in one
// versioned table (CurlModule.h). Only the entry is exported.
#include "CurlModule.h"

namespace {

const MelodrixNetApi kApi = {
    MELODRIX_NET_API_VERSION,
    sizeof(MelodrixNetApi),
    &curl_global_init,
    &curl_easy_init,
    &curl_easy_cleanup,
    &curl_easy_setopt,
    &curl_easy_perform,
    &curl_easy_strerror,
    &curl_easy_escape,
    &curl_free,
    &curl_slist_append,
    &curl_slist_free_all,
};

} // namespace

extern "C" __attribute__((visibility("default"))) const MelodrixNetApi*
melodrix_net_api(uint32_t version)
{
    return version == MELODRIX_NET_API_VERSION ? &kApi : nullptr;
}
