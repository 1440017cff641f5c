// CRegNet: the update check's HTTP client. One libcurl easy handle that lives as long as the
// program (libcurl comes from the network module, CurlModule.h), the user's proxy applied before
// every request, one GET under short time-outs with two retries, percent-encoding and libcurl's
// error texts. It knows nothing of the service's answers.
//
// Thread: no lock. The owner (CRegImpl) runs Init, Clear and HttpGet on the update worker thread
// and must not let a proxy change or a second job overlap a running one (the bridge refuses a
// second check and holds a proxy change back while a job runs). RequestStop and ResetStop may
// come from any thread.
//
// Safety: only https is spoken (redirects too), the peer's certificate and host name are always
// verified (an extra CA file may be named, verification is never turned off), "no proxy" is set
// explicitly so environment proxies never apply, old proxy credentials are cleared on every
// change, no signals are used, verbose output is never on, and the body is capped in size.
#pragma once

#include "ostools.h"

#include <atomic>
#include <cstddef>
#include <cstdint>
#include <memory>
#include <string>

#include "CurlModule.h"

class CRegData;

// libcurl's write callback: appends size * count bytes to the target (a CRegNet::WriteTarget);
// returns 0, which ends the transfer, when the body would grow past the target's limit.
size_t Curl_Write_Func(char* data, size_t size, size_t count, void* target);

// libcurl's progress callback: non-zero, which aborts the transfer, once the stop flag (a
// std::atomic<bool>) is set.
int Curl_Progress_Func(void* stop, curl_off_t, curl_off_t, curl_off_t, curl_off_t);

class CRegNet {
public:
    struct tagProxyInfo {
        int type = 0;          // 1 SOCKS5, 2 none, 3 HTTP (the toolkit's numbering)
        std::string host;
        int port = 0;
        std::string user;
        std::string password;  // never logged
    };

    // Time limits of one GET; tests shorten them.
    struct Timeouts {
        long connectMs = 5000;
        long firstTotalMs = 3000;
        long retryTotalMs = 5000;
        // A first attempt that took longer than this is not retried: more than 20 whole seconds.
        uint32_t slowFirstMs = 20999;
    };

    struct WriteTarget {
        std::string* body = nullptr;
        size_t limit = 0;
    };

    static constexpr size_t kMaxBody = 1024 * 1024;

    CRegNet() = default;
    ~CRegNet();
    CRegNet(const CRegNet&) = delete;
    CRegNet& operator=(const CRegNet&) = delete;

    // Closes any handle and creates a new one with the stored proxy and the fixed options.
    // 0 done, -1 no handle.
    int Init();
    int Clear();
    void SetProxy(int type, const std::string& host, int port, const char* user,
                  const char* password);
    void RefrushProxy();
    // 0 success, else libcurl's code of the last attempt. The body comes from one attempt only.
    // Once stopped: CURLE_ABORTED_BY_CALLBACK, with no further attempt.
    int HttpGet(const std::string& url, std::string& body);
    // Ends a transfer in progress within about a second and keeps HttpGet from sending anything
    // until ResetStop.
    void RequestStop() { m_stop = true; }
    void ResetStop() { m_stop = false; }
    bool StopRequested() const { return m_stop; }
    std::string PercentUrl(const std::string& text);
    static std::string GetErrInfo(int code);

    // An extra CA certificate file (PEM) trusted besides the system's; empty for none.
    void SetCaFile(const std::string& path) { m_caFile = path; }
    void SetTimeouts(const Timeouts& t) { m_timeouts = t; }
    const tagProxyInfo& Proxy() const { return m_proxy; }
    bool HasHandle() const { return m_curl != nullptr; }

    CRegData* m_pData = nullptr;   // the owner's data object; never used here

private:
    struct SlistFree {
        void operator()(curl_slist* l) const { melodrix::net::slist_free_all(l); }
    };

    void close();
    void applyNoProxy();

    CURL* m_curl = nullptr;
    tagProxyInfo m_proxy;
    Timing m_timer;
    std::unique_ptr<curl_slist, SlistFree> m_headers;   // lives as long as the handle
    std::string m_caFile;
    Timeouts m_timeouts;
    std::atomic<bool> m_stop {false};
};
