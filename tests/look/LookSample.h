// A sample panel for reviewing the look: the welcome header, the start page's entries and the
// header's action buttons skinned from the shared template, and a list with the shared icons.
// Its texts are the program's own, translated in the sample's catalog, so the screenshots show
// each language at the lengths the windows will meet. Test and review code only.
// Thread: GUI thread. Owns its child widgets.
#pragma once

#include <QWidget>

class QLabel;
class QPushButton;
class QTreeWidget;

class CLookSample : public QWidget {
    Q_OBJECT
public:
    explicit CLookSample(QWidget* parent = nullptr);

    // Sets every text again through tr(), as the windows do on a language change.
    void loadLanguage();

    QLabel* welcome() const { return m_pWelcome; }
    QPushButton* cleanButton() const { return m_pClean; }

private:
    QLabel* m_pIcon = nullptr;
    QLabel* m_pWelcome = nullptr;
    QLabel* m_pFunc = nullptr;
    QPushButton* m_pClean = nullptr;
    QPushButton* m_pOpen = nullptr;
    QPushButton* m_pDuplicates = nullptr;
    QPushButton* m_pLoad = nullptr;
    QPushButton* m_pSettings = nullptr;
    QPushButton* m_pPause = nullptr;
    QPushButton* m_pFixAll = nullptr;
    QPushButton* m_pApply = nullptr;
    QPushButton* m_pTryAgain = nullptr;
    QPushButton* m_pScan = nullptr;
    QPushButton* m_pRemove = nullptr;
    QPushButton* m_pHome = nullptr;
    QTreeWidget* m_pList = nullptr;
};
