/*
 * Fetches one https address into a string through a reused libcurl handle, with a proxy, a size
 * cap, retries and a way to stop from another thread. Init makes the handle and sets the options
 * that stay; HttpGet adds those of the single request, and the two callbacks feed the body and
 * watch m_stop during the transfer. Proxy settings are kept in m_proxy and applied again by Init
 * and HttpGet, so they may be set before a handle exists. Init has to succeed before HttpGet sends
 * anything.
 */
#include "RegNet.h"

#include "LogModule.h"

namespace {

const char* const kHeaders[] = {
    "Connection: Keep-Alive",
    "Accept-Language: zh-CN,en,*",
    "User-Agent: Mozilla/5.0",
    "Accept:",   // nothing after the colon: libcurl sends no Accept header at all
};

constexpr size_t kMaxProxyAddress = 1023;
constexpr size_t kMaxProxyCredentials = 2047;

} // namespace

size_t Curl_Write_Func(char* data, size_t size, size_t count, void* target)
{
    const size_t bytes = size * count;
    auto* t = static_cast<CRegNet::WriteTarget*>(target);
    if (data == nullptr || t == nullptr || t->body == nullptr)
        return bytes;
    // With the limit of 1048576, a body of 1040000 bytes and a chunk of 16384 would reach 1056384,
    // so the chunk is refused and libcurl reports a write error; filling the limit exactly is
    // allowed.
    if (t->body->size() + bytes > t->limit)
        return 0;
    t->body->append(data, bytes);
    return bytes;
}

int Curl_Progress_Func(void* stop, curl_off_t, curl_off_t, curl_off_t, curl_off_t)
{
    const auto* flag = static_cast<const std::atomic<bool>*>(stop);
    return flag != nullptr && flag->load() ? 1 : 0;
}

CRegNet::~CRegNet()
{
    close();
}

void CRegNet::close()
{
    // The handle goes before the header list, because libcurl keeps a pointer to the list and does
    // not copy it.
    if (m_curl != nullptr) {
        melodrix::net::easy_cleanup(m_curl);
        m_curl = nullptr;
    }
    m_headers.reset();
}

int CRegNet::Init()
{
    close();
    m_curl = melodrix::net::easy_init();
    if (m_curl == nullptr)
        return -1;
    RefrushProxy();

    curl_slist* list = nullptr;
    for (const char* h : kHeaders) {
        curl_slist* grown = melodrix::net::slist_append(list, h);
        // A failed append returns null and leaves the old list alone, so that list is freed here.
        if (grown == nullptr) {
            melodrix::net::slist_free_all(list);
            close();
            return -1;
        }
        list = grown;
    }
    m_headers.reset(list);
    melodrix::net::easy_setopt(m_curl, CURLOPT_HTTPHEADER, m_headers.get());
    melodrix::net::easy_setopt(m_curl, CURLOPT_WRITEFUNCTION, &Curl_Write_Func);
    // Called at least about once a second even while the peer is silent, so a stop is seen.
    melodrix::net::easy_setopt(m_curl, CURLOPT_XFERINFOFUNCTION, &Curl_Progress_Func);
    // libcurl keeps this address for the life of the handle; CRegNet cannot be copied, so m_stop
    // stays where it is.
    melodrix::net::easy_setopt(m_curl, CURLOPT_XFERINFODATA, static_cast<void*>(&m_stop));
    // The progress callback runs only with this at 0. The L matters: libcurl reads a long from the
    // variable arguments, and easy_setopt passes the value with the type it gets.
    melodrix::net::easy_setopt(m_curl, CURLOPT_NOPROGRESS, 0L);
    melodrix::net::easy_setopt(m_curl, CURLOPT_SSL_VERIFYPEER, 1L);
    melodrix::net::easy_setopt(m_curl, CURLOPT_SSL_VERIFYHOST, 2L);
    melodrix::net::easy_setopt(m_curl, CURLOPT_FRESH_CONNECT, 0L);
    melodrix::net::easy_setopt(m_curl, CURLOPT_FORBID_REUSE, 0L);
    melodrix::net::easy_setopt(m_curl, CURLOPT_TCP_KEEPALIVE, 1L);
    melodrix::net::easy_setopt(m_curl, CURLOPT_TCP_KEEPIDLE, 30L);
    melodrix::net::easy_setopt(m_curl, CURLOPT_TCP_KEEPINTVL, 15L);
    // A worker thread must not be interrupted by alarm signals for DNS time-outs.
    melodrix::net::easy_setopt(m_curl, CURLOPT_NOSIGNAL, 1L);
    melodrix::net::easy_setopt(m_curl, CURLOPT_VERBOSE, 0L);
    melodrix::net::easy_setopt(m_curl, CURLOPT_PROTOCOLS_STR, "https");
    melodrix::net::easy_setopt(m_curl, CURLOPT_REDIR_PROTOCOLS_STR, "https");
    return 0;
}

int CRegNet::Clear()
{
    close();
    return Init();
}

void CRegNet::applyNoProxy()
{
    if (m_curl == nullptr)
        return;
    // An empty proxy means "none", environment variables included; a null one would let
    // http_proxy and friends apply again.
    melodrix::net::easy_setopt(m_curl, CURLOPT_PROXY, "");
    // Undoes a SOCKS5 type left by an earlier proxy.
    melodrix::net::easy_setopt(m_curl, CURLOPT_PROXYTYPE, static_cast<long>(CURLPROXY_HTTP));
}

void CRegNet::SetProxy(int type, const std::string& host, int port, const char* user,
                       const char* password)
{
    // Credentials of an earlier proxy never travel to the next one.
    if (m_curl != nullptr)
        melodrix::net::easy_setopt(m_curl, CURLOPT_PROXYUSERPWD, nullptr);

    // Type 0, the value before the first call, counts as none too.
    if (type != 1 && type != 3) {
        applyNoProxy();
        m_proxy.type = 2;
        m_proxy.host.clear();
        return;
    }

    std::string address = host + ":" + std::to_string(port);
    if (address.size() > kMaxProxyAddress)
        address.resize(kMaxProxyAddress);
    // Without a handle the settings are just recorded; Init applies them later through
    // RefrushProxy.
    if (m_curl != nullptr) {
        melodrix::net::easy_setopt(m_curl, CURLOPT_PROXY, address.c_str());
        melodrix::net::easy_setopt(m_curl, CURLOPT_PROXYTYPE,
                         static_cast<long>(type == 1 ? CURLPROXY_SOCKS5 : CURLPROXY_HTTP));
    }
    // User a:b with password c d becomes a%3Ab:c%20d, so the one bare colon is the separator.
    if (user != nullptr && *user != '\0' && m_curl != nullptr) {
        // libcurl decodes both halves, so a colon or space inside them survives.
        std::string credentials = PercentUrl(user) + ":" + PercentUrl(password != nullptr ? password : "");
        if (credentials.size() > kMaxProxyCredentials)
            credentials.resize(kMaxProxyCredentials);
        melodrix::net::easy_setopt(m_curl, CURLOPT_PROXYUSERPWD, credentials.c_str());
    }
    m_proxy.type = type;
    m_proxy.host = host;
    m_proxy.port = port;
    m_proxy.user = user != nullptr ? user : "";
    m_proxy.password = password != nullptr ? password : "";
}

void CRegNet::RefrushProxy()
{
    // Copies: SetProxy rewrites the record it is given.
    const tagProxyInfo p = m_proxy;
    SetProxy(p.type, p.host, p.port, p.user.c_str(), p.password.c_str());
}

int CRegNet::HttpGet(const std::string& url, std::string& body)
{
    if (m_curl == nullptr)
        return CURLE_FAILED_INIT;
    body.clear();
    if (m_stop)
        return CURLE_ABORTED_BY_CALLBACK;
    RefrushProxy();
    melodrix::net::easy_setopt(m_curl, CURLOPT_CAINFO, m_caFile.empty() ? nullptr : m_caFile.c_str());

    // The target lives on this stack frame, so WRITEDATA must be set again for each request.
    WriteTarget target {&body, kMaxBody};
    melodrix::net::easy_setopt(m_curl, CURLOPT_WRITEDATA, &target);
    melodrix::net::easy_setopt(m_curl, CURLOPT_URL, url.c_str());
    melodrix::net::easy_setopt(m_curl, CURLOPT_HTTPGET, 1L);
    melodrix::net::easy_setopt(m_curl, CURLOPT_CONNECTTIMEOUT_MS, m_timeouts.connectMs);

    m_timer.cal();
    melodrix::net::easy_setopt(m_curl, CURLOPT_TIMEOUT_MS, m_timeouts.firstTotalMs);
    body.clear();
    CURLcode rc = melodrix::net::easy_perform(m_curl);
    if (rc == CURLE_OK)
        return 0;
    DisplayError("RegNet.cpp", "HttpGet", __LINE__, "first attempt: %s", melodrix::net::easy_strerror(rc));
    if (m_stop || m_timer.cal() > m_timeouts.slowFirstMs) {
        body.clear();
        return rc;
    }

    melodrix::net::easy_setopt(m_curl, CURLOPT_TIMEOUT_MS, m_timeouts.retryTotalMs);
    // With the default limits the attempts last about 3000 + 2 * 5000 = 13000 ms at most. Each
    // starts with an empty body, so bytes of a broken transfer do not precede the next answer.
    for (int attempt = 0; attempt < 2 && !m_stop; ++attempt) {
        body.clear();
        rc = melodrix::net::easy_perform(m_curl);
        if (rc == CURLE_OK)
            return 0;
        DisplayError("RegNet.cpp", "HttpGet", __LINE__, "retry: %s", melodrix::net::easy_strerror(rc));
    }
    body.clear();
    return rc;
}

std::string CRegNet::PercentUrl(const std::string& text)
{
    // libcurl takes length 0 as a request to measure the text itself, so empty text is answered
    // here.
    if (text.empty())
        return {};
    char* escaped = melodrix::net::easy_escape(m_curl, text.data(), static_cast<int>(text.size()));
    if (escaped == nullptr)
        return {};
    std::string result(escaped);
    // The buffer comes from libcurl and must go back through its own free.
    melodrix::net::free(escaped);
    return result;
}

std::string CRegNet::GetErrInfo(int code)
{
    return melodrix::net::easy_strerror(static_cast<CURLcode>(code));
}
