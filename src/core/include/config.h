// CConfig: the application's one settings object. Reads "melodrix.plist" (XML property list,
// through the plist QSettings format) from the application-data folder when first used, keeps
// the values in memory and puts them back into the settings object on Save(); the settings
// object writes the file itself (from the event loop and when it is deleted).
//
// The proxy password never enters the settings file: it lives in the credential store (written
// on Save); an old "Proxy_pass" value is moved there at start. The store is asked on the
// constructing thread only: by the constructor when the proxy is in use, else when that thread
// first needs the password (the store's library and its desktop service are not loaded at start
// for nothing). A worker never asks it: with the proxy off it reads the password as empty until
// then.
//
// Thread: created and written on the GUI thread before workers start; workers only read. The
// password has its own lock; nothing else does.
#pragma once

#include <QString>

#include <memory>
#include <mutex>
#include <thread>

class QSettings;
namespace melodrix {
class CredentialStore;
}

class CConfig {
public:
    static CConfig* instance();
    static void Destroy();

    // The credential store the next instance() uses (tests hand in a memory store); without one
    // the system store is used.
    static void SetCredentialStore(std::shared_ptr<melodrix::CredentialStore> store);

    void Save();
    void ResetDefalutConfig();
    QString* TrashPathName();
    // folder + "/Vornik_Trash" with exactly one separator; empty for an empty folder.
    static QString BuildTrashPath(const QString& imageFolder);

    QString GetDowndImgPath() const { return m_strDowndImgPath; }
    QString GetMusicPath() const { return m_strMusicPath; }
    QString GetLogFile() const { return m_strDataPath; }
    QString GetTrashPath() { return m_strTrashPath; }
    // The settings file ("melodrix.plist" in the application-data folder).
    QString GetSettingsFile() const { return m_strSettingsFile; }

    int GetUseProxy() const { return m_iUseProxy; }
    void SetUseProxy(int v);
    int GetProxyType() const { return m_iProxyType; }
    void SetProxyType(int v) { m_iProxyType = v; }
    QString GetProxyHost() const { return m_strProxyHost; }
    void SetProxyHost(const QString& v) { m_strProxyHost = v; }
    int GetProxyPort() const { return m_iProxyPort; }
    void SetProxyPort(int v) { m_iProxyPort = v; }
    QString GetProxyUserName() const { return m_strProxyName; }
    void SetProxyUserName(const QString& v) { m_strProxyName = v; }
    QString GetProxyPassword() const;
    void SetProxyPassword(const QString& v);
    int GetMsgInfo() const { return m_iMsgInfo; }
    void SetMsgInfo(int v) { m_iMsgInfo = v; }
    int GetAutoUpdate() const { return m_iAutoUpdate; }
    void SetAutoUpdate(int v) { m_iAutoUpdate = v; }
    int GetAutoDays() const { return m_iAutoDays; }
    void SetAutoDays(int v) { m_iAutoDays = v; }
    void GetUpdateData(int& year, int& month, int& day);
    void SetUpdateData(int year, int month, int day);
    QString GetLanguage() const { return m_strLanguage; }
    void SetLanguage(const QString& v) { m_strLanguage = v; }

    // Read and written directly by the interface.
    int m_iGeneralMask = 0x8010C00;
    int m_iDuplicateMask = 0x31020C20;
    int m_iReplaceMask = 0x1000C00;
    int m_iHistoryOpt = 0;
    int m_iClearDays = 7;
    int m_iMatchLevel = 32;       // medium until the duplicate-scan options first save
    QString m_strClearDate;

    CConfig(const CConfig&) = delete;
    CConfig& operator=(const CConfig&) = delete;

private:
    explicit CConfig(std::shared_ptr<melodrix::CredentialStore> store);
    ~CConfig();

    void MigrateOldPassword();
    // On the constructing thread, under m_passMutex: the password from the store, once.
    void LoadPasswordLocked() const;

    std::unique_ptr<QSettings> m_pSettings;
    std::shared_ptr<melodrix::CredentialStore> m_pStore;

    QString m_strSettingsFile;
    QString m_strDowndImgPath, m_strMusicPath, m_strDataPath, m_strTrashPath;

    int m_iUseProxy = 0;
    int m_iProxyType = 0;
    QString m_strProxyHost;
    int m_iProxyPort = 0;
    QString m_strProxyName;
    mutable std::mutex m_passMutex;       // the three below
    mutable QString m_strProxyPass;
    mutable bool m_bPassLoaded = false;   // taken from the store or an old file yet
    bool m_bPassDirty = false;            // to be written to the store on Save
    std::thread::id m_owner = std::this_thread::get_id();
    int m_iMsgInfo = 0;
    int m_iAutoUpdate = 1;
    int m_iAutoDays = 7;
    int m_iUpdateYear = -1, m_iUpdateMonth = -1, m_iUpdateDay = -1;
    int m_iOpenUrl = 1;
    QString m_strLanguage;
};
