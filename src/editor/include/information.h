// The tag editor under the report's problem lists: CModifyMusicInfo (the collapsible panel),
// CLabelArtwork (the right column's artwork: dropped pictures and the preview button) and
// CLineEdit (a line edit that keeps its full text and shows it shortened with "..." while it
// has no focus).
//
// Saving writes only non-blank fields that differ from the track's current record, refuses a
// blank name, and emits SendEditItem only when the name, artist, album or picture was written.
// A dropped picture must be a local file under the size cap; it is decoded with an allocation
// limit and copied into the downloaded-covers folder under a new name created exclusively (two
// drops in one second get two files); a picture already inside that folder is used in place.
//
// Thread: GUI thread. The preview player's end-of-playback callback may come from the player's
// thread; it only emits a signal (queued to the GUI thread). Ownership: every widget is a child
// of the panel; the engine facade is not owned.
#pragma once

#include <QLabel>
#include <QLineEdit>
#include <QString>
#include <QWidget>

#include <functional>

class CMusicLink;
class QFrame;
class QGridLayout;
class QPushButton;

// The preview player as the artwork label calls it (the player's plain functions): the real
// player (shared with the duplicates view) unless a test hands in a stand-in; an empty one
// restores the real player.
struct CPreviewPlayer {
    // state 5: a playback reached its end. Returns 0.
    using Callback = int (*)(int state, void* user);
    std::function<int(Callback, void*)> create;
    std::function<int(const QByteArray& utf8Path)> setMediaFile;
    std::function<int()> start;
    std::function<int()> pause;
    std::function<int()> stop;
    std::function<int()> destroy;
};
void SetPreviewPlayer(const CPreviewPlayer& player);

// How the editor shows its message boxes (information or warning, empty title, OK). Tests
// replace it; empty restores the message box.
using EditorMessage = std::function<void(QWidget* parent, bool warning, const QString& text)>;
void SetEditorMessage(EditorMessage show);

// Reads a picture file for the editor: regular files only (a device or a named pipe is refused
// without blocking), at most cap bytes (a larger file is refused). Unreadable: missing or not
// readable.
enum EPictureRead { ePictureRead, ePictureUnreadable, ePictureRefused };
EPictureRead ReadPictureFile(const QString& path, qint64 cap, QByteArray& bytes);

class CLineEdit : public QLineEdit {
    Q_OBJECT
public:
    explicit CLineEdit(QWidget* parent = nullptr);
    void setText(const QString& text);
    QString text() const { return m_strText; }

public slots:
    void TextChanged(const QString& text);

protected:
    bool event(QEvent* e) override;
    void paintEvent(QPaintEvent* e) override;

private:
    QString m_strText;
    int m_iDotWidth = 0;
    bool m_bFocus = false;
    bool m_bRestore = false;
};

class CLabelArtwork : public QLabel {
    Q_OBJECT
public:
    explicit CLabelArtwork(QWidget* parent = nullptr);
    ~CLabelArtwork() override;

    void SetCurrentFilename(const QString& path);
    int PlayState() const { return m_iPlayState; }
    QPushButton* PlayButton() const { return m_pPlayBut; }

    // Largest file a drop may bring.
    static constexpr qint64 kMaxDropBytes = 20 * 1024 * 1024;

public slots:
    void PlayMusic();
    void SetPlayState(int state);

signals:
    void DropImg(const QString& strPath, bool bDrop);
    void PlayStateChange(int state);

protected:
    void dragEnterEvent(QDragEnterEvent* e) override;
    void dragMoveEvent(QDragMoveEvent* e) override;
    void dragLeaveEvent(QDragLeaveEvent* e) override;
    void dropEvent(QDropEvent* e) override;

private:
    void SkinButton(const QString& image);

    QPushButton* m_pPlayBut;
    QString m_strFilename;
    QString m_strPlayFile;
    int m_iPlayState = 2;   // 0 playing, 1 paused, 2 stopped
};

class CModifyMusicInfo : public QWidget {
    Q_OBJECT
public:
    explicit CModifyMusicInfo(QWidget* parent = nullptr, Qt::WindowFlags flags = {});

    void SetMusicLink(CMusicLink* link) { m_pMusicLink = link; }
    void SetItem(int absenceType, void* item);
    void setHidden(bool hidden);
    bool isHidden() const;
    void ModifyMusic();
    // Saves what was typed for the bound, open track without asking anything (a blank name is
    // left out) and keeps it bound.
    void Commit();
    void GetMusicInfoInID(int absenceType, void* item);
    void ChangeFontColor();
    void loadLanguage();
    // The right picture: 0 the artwork set, 1 "Drag artwork here", 2 "Failed to load artwork"
    // (both pictures), the words drawn in the interface language.
    void SetArtworkWords(int which);

    // For the host and tests.
    void* Item() const { return m_pItem; }
    QString PendingPicture() const { return m_strImgPath; }
    CLineEdit* Edit(int row, bool right) const { return right ? m_pRight[row] : m_pLeft[row]; }
    CLabelArtwork* Artwork() const { return m_pRightArt; }

    static constexpr int kFields = 5;

public slots:
    void EditHide();
    void HideModify();
    void OpenFileImg(const QString& path, bool bDrop);

signals:
    void SendEditItem(void* item);

protected:
    void resizeEvent(QResizeEvent* e) override;
    void paintEvent(QPaintEvent* e) override;
    bool eventFilter(QObject* watched, QEvent* e) override;

private:
    QGridLayout* BuildColumn(QLabel*& title, QLabel** labels, CLineEdit** edits, QLabel* art);
    QString SaveDroppedPicture(const QImage& image);
    // ask: a blank name stops the save with a warning; otherwise the name is left out.
    void Save(bool ask);

    CMusicLink* m_pMusicLink = nullptr;
    QPushButton* m_pHideBut;
    QWidget* m_pContent;
    QLabel* m_pLeftTitle = nullptr;
    QLabel* m_pRightTitle = nullptr;
    QLabel* m_pLeftLabels[kFields] = {};
    CLineEdit* m_pLeft[kFields] = {};
    QLabel* m_pRightLabels[kFields] = {};
    CLineEdit* m_pRight[kFields] = {};
    void* m_pItem = nullptr;
    int m_iAbsenceType = 0;
    QLabel* m_pLeftArt;
    CLabelArtwork* m_pRightArt;
    int m_iArtWords = 0;   // the right picture: 0 the artwork, 1 "Drag artwork here", 2 failed
    QString m_strImgPath;
};
