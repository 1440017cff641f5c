/*
 * Copies the stored settings into the update client in two steps: identity, language and log
 * folder first, then the proxy.
 */
#include "RegSetup.h"

#include "Reg.h"
#include "common.h"
#include "config.h"

#include <QDir>
#include <QNetworkProxy>

void g_ConfigureRegFromSettings()
{
    CConfig* config = CConfig::instance();
    tagInfo info;
    info.logFolder = config->GetLogFile() + QDir::separator() + QStringLiteral("reg");
    info.productName = g_strRegName;
    info.updateName = g_strRegName;
    info.currentVersion = g_strVersion;
    info.language = QStringLiteral("en");
    info.companyName = QStringLiteral("Vornik");
    g_InitReg(info);

    // Only a stored value of exactly 1 selects the HTTP proxy; with NoProxy the host, port and
    // login set below have no effect.
    QNetworkProxy proxy(config->GetUseProxy() == 1 ? QNetworkProxy::HttpProxy
                                                   : QNetworkProxy::NoProxy);
    proxy.setHostName(config->GetProxyHost());
    proxy.setPort(static_cast<quint16>(config->GetProxyPort()));
    proxy.setUser(config->GetProxyUserName());
    proxy.setPassword(config->GetProxyPassword());
    g_SetRegProxy(proxy);
}
