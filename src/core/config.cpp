/*
 * Holds the program's settings in one object, loaded from a property list on creation and written
 * back by Save, with the proxy password kept apart in a credential store. Creation follows a fixed
 * order: version and identifier, then the folders named after the identifier, then the settings
 * file, and last the password. A changed password or update date stays in memory until Save. The
 * password is fetched from the store by one thread, and a mutex guards its value and flags because
 * workers read it too.
 */
#include "config.h"

#include "Plist.h"
#include "appInfo.h"
#include "credentialstore.h"

#include <QDate>
#include <QSettings>

namespace {

CConfig* g_pFig = nullptr;
std::shared_ptr<melodrix::CredentialStore> g_pNextStore;

const QString kPasswordEntry = QStringLiteral("proxy-password");

int readInt(const QSettings& s, const char* key, int def)
{
    return s.value(QLatin1String(key), def).toInt();
}

} // namespace

// Creation takes no lock, so the first call has to be over before other threads call this.
// g_pNextStore is copied, not moved out, so an instance built after Destroy uses it again.
CConfig* CConfig::instance()
{
    if (!g_pFig) {
        auto store = g_pNextStore;
        if (!store) {
            QString id;
            GetBundleIdentifier(id);
            store = melodrix::makeSystemCredentialStore(id);
        }
        g_pFig = new CConfig(std::move(store));
    }
    return g_pFig;
}

// Pointers from instance() are dead after this, and the next instance() reads the settings afresh.
// Changes not passed to Save are lost.
void CConfig::Destroy()
{
    delete g_pFig;
    g_pFig = nullptr;
}

// Takes effect for the next instance to be built, not for an existing one; null brings back the
// system store.
void CConfig::SetCredentialStore(std::shared_ptr<melodrix::CredentialStore> store)
{
    g_pNextStore = std::move(store);
}

CConfig::CConfig(std::shared_ptr<melodrix::CredentialStore> store) : m_pStore(std::move(store))
{
    // These two calls fill the globals that the settings path and ResetDefalutConfig below depend
    // on.
    GetInfoAttribute(g_strVersion, "CFBundleShortVersionString");
    GetInfoAttribute(g_strBundleId, "CFBundleIdentifier");

    QString settingsDir;
    applicationDataDirectory(settingsDir, 7, g_strBundleId);
    CreateDirectory(settingsDir);

    ResetDefalutConfig();
    g_strDBName = m_strDataPath + QStringLiteral("/MusicLibrary.db");

    m_strSettingsFile = settingsDir + QStringLiteral("/melodrix.plist");
    m_pSettings = std::make_unique<QSettings>(m_strSettingsFile, melodrix::plist::settingsFormat());
    QSettings& s = *m_pSettings;

    m_iUseProxy = s.value(QStringLiteral("b_proxy"), false).toBool() ? 1 : 0;
    m_iProxyType = readInt(s, "Proxy_type", 0);
    m_strProxyHost = s.value(QStringLiteral("Proxy_host")).toString();
    m_iProxyPort = readInt(s, "Proxy_prot", 0);
    m_strProxyName = s.value(QStringLiteral("Proxy_name")).toString();
    m_iMsgInfo = readInt(s, "Msg_Dshow", 0);
    m_iAutoUpdate = readInt(s, "Auto_update", 1);
    m_iAutoDays = readInt(s, "Update_Days", 7);
    m_iUpdateYear = readInt(s, "Update_year", -1);
    m_iUpdateMonth = readInt(s, "Update_month", -1);
    m_iUpdateDay = readInt(s, "Update_day", -1);
    m_iGeneralMask = readInt(s, "Genernal", 0x8010C00);
    m_iDuplicateMask = readInt(s, "Duplicate", 0x31020C20);
    m_iReplaceMask = readInt(s, "Replace", 0x1000C00);
    m_iOpenUrl = readInt(s, "Open_url", 1);
    m_iHistoryOpt = readInt(s, "HistoryOpt", 0);
    m_iClearDays = readInt(s, "ClearDays", 7);
    const QString today = QDate::currentDate().toString(QStringLiteral("yyyy-MM-dd"));
    m_strClearDate = s.value(QStringLiteral("ClearDate"), today).toString();
    m_strLanguage = s.value(QStringLiteral("Language")).toString();

    // Corrections written back at once.
    if (static_cast<unsigned>(m_iHistoryOpt) > 3u) {
        // Reached for negative values too: the cast makes -1 a huge unsigned number, well above 3.
        m_iHistoryOpt = 0;
        s.setValue(QStringLiteral("HistoryOpt"), m_iHistoryOpt);
    }
    if (m_iClearDays < 1) {
        m_iClearDays = 7;
        s.setValue(QStringLiteral("ClearDays"), m_iClearDays);
    }
    if (!QDate::fromString(m_strClearDate, QStringLiteral("yyyy-MM-dd")).isValid()) {
        m_strClearDate = today;
        s.setValue(QStringLiteral("ClearDate"), m_strClearDate);
    }
    // In memory only: no last check yet means "today".
    if (m_iUpdateYear == -1 || m_iUpdateMonth == -1 || m_iUpdateDay == -1) {
        const QDate d = QDate::currentDate();
        m_iUpdateYear = d.year();
        m_iUpdateMonth = d.month();
        m_iUpdateDay = d.day();
    }

    // Comes before the preload: a migrated password marks itself as loaded, so the store's value
    // cannot replace it.
    MigrateOldPassword();
    // With the proxy in use, workers read the password from the start: read now, on this thread.
    if (m_iUseProxy) {
        std::lock_guard<std::mutex> lock(m_passMutex);
        LoadPasswordLocked();
    }
}

// Call with m_passMutex held. Only the thread recorded in m_owner asks the store; another thread
// gets what is in memory, which is why the constructor and SetUseProxy load early once the proxy
// is on.
void CConfig::LoadPasswordLocked() const
{
    if (m_bPassLoaded || std::this_thread::get_id() != m_owner)
        return;
    // Set before the read, so a store that fails is asked once and not again at each call.
    m_bPassLoaded = true;
    QString secret;
    if (m_pStore && m_pStore->read(kPasswordEntry, secret) == melodrix::CredentialStore::Result::Ok)
        m_strProxyPass = secret;
}

void CConfig::SetUseProxy(int v)
{
    m_iUseProxy = v;
    if (v) {
        std::lock_guard<std::mutex> lock(m_passMutex);
        LoadPasswordLocked();
    }
}

CConfig::~CConfig() = default;   // deleting the settings object writes what is pending

void CConfig::MigrateOldPassword()
{
    const QString oldKey = QStringLiteral("Proxy_pass");
    if (!m_pSettings->contains(oldKey))
        return;
    std::lock_guard<std::mutex> lock(m_passMutex);
    m_strProxyPass = m_pSettings->value(oldKey).toString();
    m_bPassLoaded = true;
    // The clear-text copy goes at once, whether or not the store takes the password.
    m_pSettings->remove(oldKey);
    // Without this the removal would reach the file only when QSettings next writes by itself.
    m_pSettings->sync();
    const bool stored = m_pStore
        && m_pStore->write(kPasswordEntry, m_strProxyPass) == melodrix::CredentialStore::Result::Ok;
    m_bPassDirty = !stored;   // try again on the next Save
}

QString CConfig::GetProxyPassword() const
{
    std::lock_guard<std::mutex> lock(m_passMutex);
    LoadPasswordLocked();
    return m_strProxyPass;
}

// Marked as loaded so that a later read does not overwrite v with the stored password; the dirty
// flag makes Save carry it to the store.
void CConfig::SetProxyPassword(const QString& v)
{
    std::lock_guard<std::mutex> lock(m_passMutex);
    m_strProxyPass = v;
    m_bPassLoaded = true;
    m_bPassDirty = true;
}

void CConfig::GetUpdateData(int& year, int& month, int& day)
{
    year = m_iUpdateYear;
    month = m_iUpdateMonth;
    day = m_iUpdateDay;
}

void CConfig::SetUpdateData(int year, int month, int day)
{
    m_iUpdateYear = year;
    m_iUpdateMonth = month;
    m_iUpdateDay = day;
}

// The keys must match those in the constructor letter for letter, odd spellings such as Proxy_prot
// included, or saved values would be ignored on the next start.
void CConfig::Save()
{
    QSettings& s = *m_pSettings;
    s.setValue(QStringLiteral("b_proxy"), m_iUseProxy);
    s.setValue(QStringLiteral("Proxy_type"), m_iProxyType);
    s.setValue(QStringLiteral("Proxy_host"), m_strProxyHost);
    s.setValue(QStringLiteral("Proxy_prot"), m_iProxyPort);
    s.setValue(QStringLiteral("Proxy_name"), m_strProxyName);
    s.setValue(QStringLiteral("Msg_Dshow"), m_iMsgInfo);
    s.setValue(QStringLiteral("Auto_update"), m_iAutoUpdate);
    s.setValue(QStringLiteral("Update_Days"), m_iAutoDays);
    s.setValue(QStringLiteral("Update_year"), m_iUpdateYear);
    s.setValue(QStringLiteral("Update_month"), m_iUpdateMonth);
    s.setValue(QStringLiteral("Update_day"), m_iUpdateDay);
    s.setValue(QStringLiteral("Open_url"), m_iOpenUrl);
    s.setValue(QStringLiteral("Genernal"), m_iGeneralMask);
    s.setValue(QStringLiteral("Duplicate"), m_iDuplicateMask);
    s.setValue(QStringLiteral("Replace"), m_iReplaceMask);
    s.setValue(QStringLiteral("HistoryOpt"), m_iHistoryOpt);
    s.setValue(QStringLiteral("ClearDays"), m_iClearDays);
    s.setValue(QStringLiteral("ClearDate"), m_strClearDate);
    s.setValue(QStringLiteral("Language"), m_strLanguage);

    std::lock_guard<std::mutex> lock(m_passMutex);
    if (m_bPassDirty && m_pStore) {
        // An empty password deletes the entry. Only Unavailable keeps the dirty flag for a later
        // Save; NotFound from remove counts as done, since no entry is left.
        const auto r = m_strProxyPass.isEmpty() ? m_pStore->remove(kPasswordEntry)
                                                : m_pStore->write(kPasswordEntry, m_strProxyPass);
        if (r != melodrix::CredentialStore::Result::Unavailable)
            m_bPassDirty = false;
    }
}

void CConfig::ResetDefalutConfig()
{
    // Every folder is named after the bundle identifier below a standard folder; without an
    // identifier the paths would be the standard folders themselves, which the program empties.
    if (g_strBundleId.isEmpty()) {
        m_strDowndImgPath.clear();
        m_strDataPath.clear();
        m_strMusicPath.clear();
        m_strTrashPath.clear();
        return;
    }
    QString pictures, music;
    if (applicationDataDirectory(pictures, 11, g_strBundleId) == 0)
        m_strDowndImgPath = pictures;
    applicationDataDirectory(m_strDataPath, 7, g_strBundleId);
    if (applicationDataDirectory(music, 10, g_strBundleId) == 0)
        m_strMusicPath = music;
    // Derives the trash path from m_strDowndImgPath, so the image folder has to be set first.
    TrashPathName();

    g_CreateFolder(m_strDowndImgPath);
    g_CreateFolder(m_strDataPath);
    g_CreateFolder(m_strMusicPath);
    g_CreateFolder(m_strTrashPath);
}

// Both /p/img and /p/img/ give /p/img/Vornik_Trash. An empty folder gives an empty path, not one
// at the file system root.
QString CConfig::BuildTrashPath(const QString& imageFolder)
{
    if (imageFolder.isEmpty())
        return {};
    QString path = imageFolder;
    if (!path.endsWith(QLatin1Char('/')))
        path += QLatin1Char('/');
    return path + QStringLiteral("Vornik_Trash");
}

// The pointer leads to the member itself: its text changes with the next call, and it ends with
// the object.
QString* CConfig::TrashPathName()
{
    m_strTrashPath = BuildTrashPath(m_strDowndImgPath);
    return &m_strTrashPath;
}
