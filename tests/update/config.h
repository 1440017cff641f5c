// Stand-in for the settings store with the members the update client's set-up reads; values are
// plain fields that a test sets.
#pragma once

#include <QString>

class CConfig {
public:
    static CConfig* instance();

    QString GetLogFile() const { return logFile; }
    int GetUseProxy() const { return useProxy; }
    QString GetProxyHost() const { return proxyHost; }
    int GetProxyPort() const { return proxyPort; }
    QString GetProxyUserName() const { return proxyUser; }
    QString GetProxyPassword() const { return proxyPassword; }

    QString logFile;
    int useProxy = 0;
    QString proxyHost;
    int proxyPort = 0;
    QString proxyUser;
    QString proxyPassword;
};

extern QString g_strRegName;
extern QString g_strVersion;
