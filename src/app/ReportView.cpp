#include "ReportView.h"

#include "analyreport.h"
#include "information.h"

namespace {

// The tag editor under the report's pages.
class CReportTagEditor : public CReportEditor {
public:
    CReportTagEditor() : m_pPanel(new CModifyMusicInfo)
    {
        m_pPanel->setObjectName(QStringLiteral("ModifyMusicinfo"));
    }
    QWidget* Widget() override { return m_pPanel; }   // the report takes it as its child
    void SetMusicLink(CMusicLink* link) override { m_pPanel->SetMusicLink(link); }
    void SetItem(int absence, void* track) override { m_pPanel->SetItem(absence, track); }
    void HideModify() override { m_pPanel->HideModify(); }
    bool IsCollapsed() const override { return m_pPanel->isHidden(); }
    void EditHide() override { m_pPanel->EditHide(); }
    void loadLanguage() override { m_pPanel->loadLanguage(); }
    void SetEditedHandler(std::function<void(void*)> handler) override
    {
        QObject::connect(m_pPanel, &CModifyMusicInfo::SendEditItem, m_pPanel, std::move(handler));
    }
    void ShowArtwork(const QString& path) override { m_pPanel->OpenFileImg(path, false); }

private:
    CModifyMusicInfo* m_pPanel;
};

} // namespace

CAnalyReportBase* CreateAnalyReport(QWidget* parent)
{
    return new CAnalyReport(parent, std::make_unique<CReportTagEditor>());
}
