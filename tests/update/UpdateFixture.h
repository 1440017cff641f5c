// Shared set-up of the update client's tests: an own HOME, a throw-away PKI, short time-outs and
// canned answers of the update service.
#pragma once

#include "LoopbackPeers.h"
#include "RegNet.h"
#include "ServicesConfig.h"
#include "TestSupport.h"

#include <QByteArray>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QString>

#include <atomic>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <thread>
#include <map>
#include <memory>
#include <string>

namespace updtest {

inline CRegNet::Timeouts shortTimeouts()
{
    CRegNet::Timeouts t;
    t.connectMs = 2000;
    t.firstTotalMs = 400;
    t.retryTotalMs = 1500;
    return t;
}

// One answer document; an absent argument leaves its element out.
inline QByteArray answerXml(const char* version, const char* code, const char* url,
                            const char* description = nullptr)
{
    QByteArray xml = "<?xml version=\"1.0\" encoding=\"utf-8\"?>\n<upd:Update>\n";
    if (code != nullptr)
        xml += QByteArray("  <upd:ProductCode>") + code + "</upd:ProductCode>\n";
    xml += "  <upd:ProductDisplayName>Melodrix</upd:ProductDisplayName>\n";
    if (version != nullptr)
        xml += QByteArray("  <upd:ProductVer>") + version + "</upd:ProductVer>\n";
    if (url != nullptr)
        xml += QByteArray("  <upd:DownloadURL>") + url + "</upd:DownloadURL>\n";
    if (description != nullptr)
        xml += QByteArray("  <upd:WhatsNew><upd:Description>") + description
               + "</upd:Description></upd:WhatsNew>\n";
    xml += "</upd:Update>\n";
    return xml;
}

// services.conf naming the update service and the test CA, as the user writes it.
inline void writeUpdateServices(const QString& url, const QString& caCert)
{
    const QString path = melodrix::ServicesConfig::defaultPath();
    QDir().mkpath(QFileInfo(path).path());
    QFile f(path);
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    f.write("[update]\nurl=" + url.toUtf8() + "\n[tls]\nca_file=" + caCert.toUtf8() + "\n");
    f.close();
    f.setPermissions(QFileDevice::ReadOwner | QFileDevice::WriteOwner);
}

class UpdateTest : public melodrix::test::HomeTest {
protected:
    void SetUp() override { ASSERT_TRUE(melodrix::test::sharedTestPki(pki)); }

    std::unique_ptr<HttpsServer> serve(Handler handler)
    {
        return std::make_unique<HttpsServer>(pki.serverCert, pki.serverKey, std::move(handler));
    }
    std::unique_ptr<HttpsServer> serveBody(const QByteArray& body)
    {
        return serve([body](const Request&, int) { return Reply::answer(body); });
    }
    std::string ca() const { return pki.caCert.toStdString(); }

    melodrix::test::TestPki pki;
};

// Ends the process if the scope does not finish in time, so a wait that never returns fails the
// test instead of hanging it.
using melodrix::test::Watchdog;

// Points every proxy variable libcurl reads at a port where nothing listens, for the test's life.
class DeadEnvironmentProxy {
public:
    DeadEnvironmentProxy()
    {
        const std::string dead = "http://127.0.0.1:" + std::to_string(deadPort());
        for (const char* name : {"http_proxy", "https_proxy", "HTTPS_PROXY", "ALL_PROXY", "all_proxy"}) {
            const char* old = std::getenv(name);
            m_saved[name] = old != nullptr ? std::make_unique<std::string>(old) : nullptr;
            ::setenv(name, dead.c_str(), 1);
        }
        ::unsetenv("no_proxy");
        ::unsetenv("NO_PROXY");
    }
    ~DeadEnvironmentProxy()
    {
        for (const auto& [name, value] : m_saved) {
            if (value)
                ::setenv(name.c_str(), value->c_str(), 1);
            else
                ::unsetenv(name.c_str());
        }
    }

private:
    std::map<std::string, std::unique_ptr<std::string>> m_saved;
};

} // namespace updtest
