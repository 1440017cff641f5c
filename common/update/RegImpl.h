// The update client object behind RegClient.h: CRegImpl (one global, g_reghandle) with its data
// object CRegData and its HTTP client CRegNet.
//
// Thread: no lock. One job at a time on the update worker thread; everything else from the GUI
// thread while no job runs (the Qt bridge guarantees both).
#pragma once

#include "RegNet.h"

#include <string>

// Keeps what one update check needs and what it found, and ties it to the HTTP client. CRegImpl
// owns both parts: configuration goes into CRegData, RunUpdateJob sends the address CRegData
// builds through CRegNet, and the answer returns to CRegData, which sets the state and the readout
// texts. Setting calls and jobs share these fields without a lock.
class CRegData {
public:
    struct tagRegInfo {
        std::string productName;
        std::string currentVersion;
        std::string language;
        // Product name sent in the query; SetRegInfo resets it to productName.
        std::string updateName;
        std::string logFolder;
        std::string companyName;
    };

    static constexpr size_t kMaxUrl = 5119;
    static constexpr size_t kDescriptionSize = 5120;
    static constexpr const char* kUpdatePath = "/update-product-info/update.php";

    explicit CRegData(CRegNet& net) : m_net(net) {}

    void SetRegInfo(const char* block);
    void SetUpdateName(const char* name) { m_info.updateName = name != nullptr ? name : ""; }
    void SetRegLanguage(const char* code) { m_info.language = code != nullptr ? code : ""; }
    void SetServer(const std::string& baseUrl) { m_baseUrl = baseUrl; }
    const std::string& Server() const { return m_baseUrl; }
    int GetUpdateUrl(std::string& url);
    void HandleUpdateData(const std::string& body);
    const char* GetCombineRegUpdateInfo(int index);
    void SetUpdateState(int state) { m_updateState = state; }
    int GetUpdateState() const { return m_updateState; }
    void SetErrInfo(const std::string& text) { m_errInfo = text; }
    const std::string& ErrInfo() const { return m_errInfo; }
    bool Configured() const { return m_configured; }
    const tagRegInfo& Info() const { return m_info; }
    const std::string& DisplayName() const { return m_displayName; }

private:
    // Borrowed for PercentUrl; belongs to CRegImpl and must outlive this object.
    CRegNet& m_net;
    tagRegInfo m_info;
    bool m_configured = false;
    std::string m_baseUrl;
    std::string m_newVersion;
    std::string m_displayName;
    std::string m_description;
    std::string m_downloadUrl;
    std::string m_errInfo;
    // The value of REG_STATE_NONE: no job has given an outcome yet.
    int m_updateState = -69905;
    std::string m_readout;
};

class CRegImpl {
public:
    CRegImpl();
    ~CRegImpl();
    // A copy would delete m_data twice.
    CRegImpl(const CRegImpl&) = delete;
    CRegImpl& operator=(const CRegImpl&) = delete;

    void SetRegInfo(const char* block) { m_data->SetRegInfo(block); }
    void SetUpdateName(const char* name) { m_data->SetUpdateName(name); }
    void SetRegLanguage(const char* code) { m_data->SetRegLanguage(code); }
    void SetObjectProxy(int type, const char* host, int port, const char* user, const char* password);
    int Clear();
    int RunUpdateJob();
    void StopUpdateJob() { m_net.RequestStop(); }
    void AllowUpdateJobs() { m_net.ResetStop(); }
    const char* GetCombineRegUpdateInfo(int index) { return m_data->GetCombineRegUpdateInfo(index); }

    CRegNet& Net() { return m_net; }
    CRegData& Data() { return *m_data; }

private:
    void CheckUpdateState();

    // Declared before m_data, so it exists when the constructor passes it to CRegData.
    CRegNet m_net;
    // Owned; the destructor deletes it while m_net is still alive.
    CRegData* m_data;
    // True until a job has built the handle, so constructing the global object creates no libcurl
    // handle; Clear sets it again to make the next job build a new one.
    bool m_needHandle = true;
};

extern CRegImpl g_reghandle;
