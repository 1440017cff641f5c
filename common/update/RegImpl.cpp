/*
 * Runs an update check on one global object and gives callers plain functions to set it up, start
 * it and read its outcome. A job turns the stored product, version and language into a query
 * address, fetches it through CRegNet, parses the XML answer and stores a state together with the
 * texts. RunUpdateJob returns that state; GetCombineRegUpdateInfo reads the texts afterwards.
 * SetRegInfo has to come before the first job, and before SetUpdateName or SetRegLanguage, whose
 * values it overwrites.
 */
#include "RegImpl.h"

#include "RegClient.h"

#include "LogModule.h"
#include "enbase64.h"
#include "ostools.h"

#include <tinyxml2.h>

#include <cstring>
#include <vector>

CRegImpl g_reghandle;

namespace {

// Copies up to width - 1 bytes or to the first zero, so a slot filled without a terminator does
// not run into its neighbour: the version slot of width 64 gives at most 63 characters.
std::string slot(const char* block, size_t offset, size_t width)
{
    return std::string(block + offset, strnlen(block + offset, width - 1));
}

// An element's text, or empty when it is absent or has none.
std::string childText(const tinyxml2::XMLElement* parent, const char* name)
{
    const tinyxml2::XMLElement* e = parent != nullptr ? parent->FirstChildElement(name) : nullptr;
    const char* text = e != nullptr ? e->GetText() : nullptr;
    return text != nullptr ? text : std::string();
}

// Tells an element with text from one that is absent or empty, so HandleUpdateData can keep the
// old value in the second case.
bool hasChildText(const tinyxml2::XMLElement* parent, const char* name)
{
    const tinyxml2::XMLElement* e = parent->FirstChildElement(name);
    return e != nullptr && e->GetText() != nullptr;
}

} // namespace

// --- CRegData ----------------------------------------------------------------------------------

void CRegData::SetRegInfo(const char* block)
{
    if (block == nullptr)
        return;
    m_info.productName = slot(block, REG_OFS_PRODUCT, REG_LEN_PRODUCT);
    m_info.updateName = m_info.productName;
    m_info.currentVersion = slot(block, REG_OFS_VERSION, REG_LEN_VERSION);
    m_info.language = slot(block, REG_OFS_LANGUAGE, REG_LEN_LANGUAGE);
    m_info.logFolder = slot(block, REG_OFS_LOGDIR, REG_LEN_LOGDIR);
    m_info.companyName = slot(block, REG_OFS_COMPANY, REG_LEN_COMPANY);
    // RunUpdateJob refuses to start until this is set; a null block returns above and leaves it as
    // it was.
    m_configured = true;
}

int CRegData::GetUpdateUrl(std::string& url)
{
    std::string base = m_baseUrl;
    while (!base.empty() && base.back() == '/')
        base.pop_back();
    url = base + kUpdatePath + "?action=getinfo&product=" + m_net.PercentUrl(m_info.updateName)
          + "&versioncur=" + m_net.PercentUrl(m_info.currentVersion)
          + "&lang=" + m_net.PercentUrl(m_info.language);
    if (url.size() > kMaxUrl)
        url.resize(kMaxUrl);
    return 0;
}

void CRegData::HandleUpdateData(const std::string& body)
{
    if (body.empty())
        return;
    tinyxml2::XMLDocument doc(true, tinyxml2::PRESERVE_WHITESPACE);
    doc.Parse(body.data(), body.size());
    const tinyxml2::XMLElement* root = doc.ErrorID() == tinyxml2::XML_SUCCESS ? doc.RootElement() : nullptr;
    if (root == nullptr) {
        m_updateState = REG_STATE_NOT_XML;
        return;
    }

    // tinyxml2 knows no namespaces, so these names match only with the literal upd: prefix.
    const std::string productCode = childText(root, "upd:ProductCode");
    const std::string downloadPage = childText(root, "upd:DownloadURL");
    if (hasChildText(root, "upd:ProductDisplayName"))
        m_displayName = childText(root, "upd:ProductDisplayName");
    if (hasChildText(root, "upd:ProductVer"))
        m_newVersion = childText(root, "upd:ProductVer");

    // The what's-new text: Base64, line breaks anywhere. Text made only of line breaks carries no
    // data and would leave the size untouched, so it counts as empty.
    const std::string encoded = childText(root->FirstChildElement("upd:WhatsNew"), "upd:Description");
    // Cleared first, so a missing or undecodable text leaves an empty description, not that of an
    // earlier answer.
    m_description.clear();
    if (encoded.find_first_not_of("\r\n") != std::string::npos) {
        std::vector<unsigned char> decoded(kDescriptionSize);
        // Goes in as the buffer's capacity, 5120, and comes back as the number of bytes decoded.
        size_t size = decoded.size();
        if (base64_decode(decoded.data(), &size, encoded.data(), encoded.size()) == 0)
            m_description.assign(reinterpret_cast<const char*>(decoded.data()), size);
        else
            DisplayError("RegImpl.cpp", "HandleUpdateData", __LINE__, "%s", "bad description");
    }

    if (productCode.empty()) {
        m_updateState = REG_STATE_NO_PRODUCT;
        return;
    }
    // A comparison result of 0 or less counts as not newer. m_downloadUrl is written after this
    // test, so index 2 holds this answer's address only in state REG_STATE_NEWER.
    if (CompareEditions(m_newVersion, m_info.currentVersion) < 1) {
        m_updateState = REG_STATE_NOT_NEWER;
        return;
    }
    // The code comes from the answer: percent-encoded so it stays one query value.
    m_downloadUrl = downloadPage + "?product=" + m_net.PercentUrl(productCode);
    m_updateState = REG_STATE_NEWER;
}

const char* CRegData::GetCombineRegUpdateInfo(int index)
{
    switch (index) {
    case 0: m_readout = m_description; break;
    case 1: m_readout = m_newVersion; break;
    case 2: m_readout = m_downloadUrl; break;
    default: m_readout.clear(); break;
    }
    // m_readout is a copy, so a later job that rewrites the fields does not touch the text handed
    // out.
    return m_readout.c_str();
}

// --- CRegImpl ----------------------------------------------------------------------------------

CRegImpl::CRegImpl() : m_data(new CRegData(m_net))
{
    m_net.m_pData = m_data;
}

CRegImpl::~CRegImpl()
{
    delete m_data;
}

void CRegImpl::SetObjectProxy(int type, const char* host, int port, const char* user,
                              const char* password)
{
    m_net.SetProxy(type, host != nullptr ? host : "", port, user, password);
}

int CRegImpl::Clear()
{
    // Set before the rebuild, so the next job builds its handle anew whatever Clear returns.
    m_needHandle = true;
    const int rc = m_net.Clear();
    return rc;
}

int CRegImpl::RunUpdateJob()
{
    if (!m_data->Configured())
        return REG_NOT_CONFIGURED;
    // Wipes the last job's outcome; an empty answer body sets no state, so REG_STATE_NONE is then
    // what the job returns.
    m_data->SetUpdateState(REG_STATE_NONE);
    m_data->SetErrInfo({});
    if (m_needHandle) {
        // On failure m_needHandle stays true and the next job tries again.
        if (m_net.Init() != 0)
            return REG_NO_HANDLE;
        m_needHandle = false;
    }
    CheckUpdateState();
    return m_data->GetUpdateState();
}

void CRegImpl::CheckUpdateState()
{
    if (m_data->Server().empty()) {
        m_data->SetErrInfo("update service not configured");
        m_data->SetUpdateState(REG_STATE_GET_FAILED);
        return;
    }
    std::string url;
    m_data->GetUpdateUrl(url);
    DisplayInfo("RegImpl.cpp", "CheckUpdateState", __LINE__, "GET %s", url.c_str());
    std::string body;
    const int rc = m_net.HttpGet(url, body);
    if (rc != 0) {
        m_data->SetErrInfo(CRegNet::GetErrInfo(rc));
        m_data->SetUpdateState(REG_STATE_GET_FAILED);
        DisplayError("RegImpl.cpp", "CheckUpdateState", __LINE__, "%s", m_data->ErrInfo().c_str());
        return;
    }
    m_data->HandleUpdateData(body);
}

// --- Plain function interface ------------------------------------------------------------------

void SetRegServer(const char* baseUrl, const char* caFile)
{
    g_reghandle.Data().SetServer(baseUrl != nullptr ? baseUrl : "");
    g_reghandle.Net().SetCaFile(caFile != nullptr ? caFile : "");
}

void SetRegInfo(const char* block)
{
    g_reghandle.SetRegInfo(block);
}

void SetUpdateName(const char* name)
{
    g_reghandle.SetUpdateName(name);
}

void SetRegLanguage(const char* code)
{
    g_reghandle.SetRegLanguage(code);
}

void SetObjectProxy(int type, const char* host, int port, const char* user, const char* password)
{
    g_reghandle.SetObjectProxy(type, host, port, user, password);
}

int ClearReg()
{
    return g_reghandle.Clear();
}

int RunUpdateJob()
{
    return g_reghandle.RunUpdateJob();
}

void StopUpdateJob()
{
    // Sets just an atomic flag in CRegNet, which is why it may run beside a job.
    g_reghandle.StopUpdateJob();
}

void AllowUpdateJobs()
{
    g_reghandle.AllowUpdateJobs();
}

const char* GetCombineRegUpdateInfo(int index)
{
    return g_reghandle.GetCombineRegUpdateInfo(index);
}

void SetRegLog()
{
    // An empty folder becomes null, which makes GetInstance use the log folder beside the
    // executable. If a log manager already exists, its folder and level stay and the call just
    // adds a reference.
    const std::string& folder = g_reghandle.Data().Info().logFolder;
    CLogSimpleManager::GetInstance("reg", folder.empty() ? nullptr : folder.c_str(), 5, LOG_FILE,
                                   LOG_DEBUG);
}
