// Page 0 of the duplicates view. CDuplicateWidget, the options panel: Quick Scan (tags and file
// facts, with the fields that must match) or Deep Scan (acoustic fingerprints, with the match
// degree), and the two removal-history buttons. Its choices live in the settings store:
// m_iDuplicateMask (the criteria word) and m_iMatchLevel (16 high, 32 medium, 64 low).
// CDuptOptWidget, the source list: the music files and folders of a scan over files, from the
// open panel or dropped, and the command to scan the player library instead.
//
// Thread: GUI thread only.
#pragma once

#include "shellviews.h"

#include <QStringList>
#include <QWidget>

class QCheckBox;
class QComboBox;
class QLabel;
class QPushButton;
class QRadioButton;
class QTreeWidget;
class QAction;

class CDuplicateWidget : public QWidget {
    Q_OBJECT
public:
    explicit CDuplicateWidget(QWidget* parent);
    ~CDuplicateWidget() override;

    // The panel's width in the duplicates view, before scaling.
    static constexpr int kWidth = 250;

    void loadLanguage();

public Q_SLOTS:
    void Save();
    void StateChanged();
    void Match(int index);
    void SetRemoveOpt();

Q_SIGNALS:
    void ShowTrash();

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    void Load();
    void FitHistoryTitle();

    QLabel* m_pIntro;
    QRadioButton* m_pQuick;
    QRadioButton* m_pDeep;
    QLabel* m_pNote;
    QCheckBox* m_pName;
    QCheckBox* m_pArtist;
    QCheckBox* m_pAlbum;
    QCheckBox* m_pSize;
    QCheckBox* m_pTime;
    QComboBox* m_pDegree;
    QLabel* m_pDegreeLabel;
    QPushButton* m_pHistory;
    QPushButton* m_pHistoryOpt;
};

class CDuptOptWidget : public QWidget {
    Q_OBJECT
public:
    explicit CDuptOptWidget(QWidget* parent);

    void AddNewItems(const QStringList& paths);
    // Appends every row's path, last row shown first, then empties the list.
    void GetMusicNames(QStringList& paths);
    void loadLanguage();

    QTreeWidget* List() const { return m_pTree; }

Q_SIGNALS:
    void Complete(const QStringList& paths, const QString& projectPath, EMusicRunMode mode);

public Q_SLOTS:
    void ScaniTunes();
    void AddFolders();
    void DelFolders();

protected:
    void dragEnterEvent(QDragEnterEvent* event) override;
    void dragMoveEvent(QDragMoveEvent* event) override;
    void dragLeaveEvent(QDragLeaveEvent* event) override;
    void dropEvent(QDropEvent* event) override;

private:
    void ShowEmptyPicture(bool empty);

    QTreeWidget* m_pTree;
    QAction* m_pScan;
    QAction* m_pAdd;
    QAction* m_pDel;
};
