// CStartUI: the page the main window shows when no run goes: the four entries (clean the player
// library, open music files, clean up duplicates, load a saved result), Settings and the two
// social pages, and, two seconds after it is built, the offer to resume an unfinished run.
// It decides nothing about runs: it records the entry chosen, asks for files where the entry
// needs them and emits a signal.
//
// Thread: GUI thread. The buttons are its children.
//
// The buttons start with their resting picture only; their hover, pressed and disabled rules
// come once the pointer first enters the page. A rule's picture is decoded as soon as its button
// is polished with it, and the start shows none of those states.
#pragma once

#include "musiclink.h"

#include <QString>
#include <QStringList>
#include <QWidget>

#include <utility>
#include <vector>

class QEnterEvent;
class QPushButton;
class QTimer;

using EMusicRunMode = tagMusicRunMode;

class CStartUI : public QWidget {
    Q_OBJECT
public:
    explicit CStartUI(QWidget* parent);

    void loadLanguage();
    void SetMelodrixBtnText(const QString& text);
    int CurrentPageIndex() const { return m_iPageIndex; }

Q_SIGNALS:
    void Complete(const QStringList& paths, const QString& path, EMusicRunMode mode);
    void SetPreferences();
    void Duplicate();

protected:
    void enterEvent(QEnterEvent* event) override;

private Q_SLOTS:
    void StartMelodrixiTunes();
    void OpenMusicFiles();
    void LoadSaveResult();
    void SltDuplicate();
    void Setting();
    void FaceBook();
    void Twitter();
    void CheckingIsSave();

private:
    void SetPageIndex(int index);
    void OpenSocialPage(const char* defaultPage, const char* germanPage);
    bool CopyProject(const QString& project);

    int m_iPageIndex = 0;
    QPushButton* m_pMelodrix;
    QPushButton* m_pOpen;
    QPushButton* m_pLoad;
    QPushButton* m_pDuplicate;
    QPushButton* m_pSetting;
    QPushButton* m_pFacebook;
    QPushButton* m_pTwitter;
    QString m_strDBPath;
    QString m_strHandedPath;
    // Each button's whole skin, until the pointer first enters the page.
    std::vector<std::pair<QPushButton*, QString>> m_stateSkins;
};
