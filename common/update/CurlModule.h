// libcurl through the module libmelodrix_net.so (modules.h), loaded by the first update check:
// libcurl and its TLS, Kerberos, LDAP and SSH libraries (about twenty-five shared objects) are
// then not loaded at program start. The functions below take libcurl's arguments and give its
// results; without the module they fail as libcurl fails (null handle, CURLE_FAILED_INIT) and
// the reason is written once to standard error.
//
// Thread: any; the first call loads the module once (std::call_once).
#pragma once

#include <curl/curl.h>

#include <string>

#define MELODRIX_NET_MODULE "libmelodrix_net.so"
#define MELODRIX_NET_ENTRY "melodrix_net_api"
#define MELODRIX_NET_API_VERSION 1u

extern "C" {
// The module's table (version 1); the module hands it out only for its own version.
typedef struct MelodrixNetApi {
    uint32_t version;
    uint32_t size;
    CURLcode (*global_init)(long flags);
    CURL* (*easy_init)(void);
    void (*easy_cleanup)(CURL* handle);
    CURLcode (*easy_setopt)(CURL* handle, CURLoption option, ...);
    CURLcode (*easy_perform)(CURL* handle);
    const char* (*easy_strerror)(CURLcode code);
    char* (*easy_escape)(CURL* handle, const char* text, int length);
    void (*free)(void* p);
    struct curl_slist* (*slist_append)(struct curl_slist* list, const char* text);
    void (*slist_free_all)(struct curl_slist* list);
} MelodrixNetApi;
typedef const MelodrixNetApi* (*MelodrixNetEntry)(uint32_t version);
}

namespace melodrix::net {

// The loaded table, or null (the first call loads it; curl_global_init runs once then).
const MelodrixNetApi* Api();

inline CURL* easy_init()
{
    const MelodrixNetApi* a = Api();
    return a ? a->easy_init() : nullptr;
}

inline void easy_cleanup(CURL* handle)
{
    if (const MelodrixNetApi* a = Api(); a && handle)
        a->easy_cleanup(handle);
}

template <typename T>
CURLcode easy_setopt(CURL* handle, CURLoption option, T value)
{
    const MelodrixNetApi* a = Api();
    return a && handle ? a->easy_setopt(handle, option, value) : CURLE_FAILED_INIT;
}

inline CURLcode easy_perform(CURL* handle)
{
    const MelodrixNetApi* a = Api();
    return a && handle ? a->easy_perform(handle) : CURLE_FAILED_INIT;
}

// libcurl's text for code; without the module, a text that says the module is missing.
const char* easy_strerror(CURLcode code);

inline char* easy_escape(CURL* handle, const char* text, int length)
{
    const MelodrixNetApi* a = Api();
    return a ? a->easy_escape(handle, text, length) : nullptr;
}

inline void free(void* p)
{
    if (const MelodrixNetApi* a = Api(); a && p)
        a->free(p);
}

inline curl_slist* slist_append(curl_slist* list, const char* text)
{
    const MelodrixNetApi* a = Api();
    return a ? a->slist_append(list, text) : nullptr;
}

inline void slist_free_all(curl_slist* list)
{
    if (const MelodrixNetApi* a = Api(); a && list)
        a->slist_free_all(list);
}

} // namespace melodrix::net
