/*
 * Adapts CMainWindowServices to the CWindowServices interface: calls are forwarded to the wrapped
 * object, and its two signals are re-emitted as the wrapper's own.
 */
#include "WindowServices.h"

#include "mainservices.h"
#include "shellviews.h"

namespace {

class CPrefsWindowServices final : public CWindowServices {
public:
    // The base class is constructed before m_services, so this is already a working QObject when
    // it is passed on.
    CPrefsWindowServices(QWidget* window, CMusicLink* link)
        : CWindowServices(window), m_services(new CMainWindowServices(window, link, this))
    {
        // Connected signal to signal, so listeners need to know only the wrapper.
        connect(m_services, &CMainWindowServices::sLanguageChange, this,
                &CWindowServices::sLanguageChange);
        connect(m_services, &CMainWindowServices::sSetNetworkProxy, this,
                &CWindowServices::sSetNetworkProxy);
    }

    void Preferences() override { m_services->Preferences(); }
    void BugReport() override { m_services->BugReport(); }
    bool AutoUpdate() override { return m_services->AutoUpdate(); }
    void UpdataSoft() override { m_services->UpdataSoft(); }

private:
    CMainWindowServices* m_services;
};

} // namespace

CWindowServices* CreateWindowServices(QWidget* window, CMusicLink* link)
{
    return new CPrefsWindowServices(window, link);
}
