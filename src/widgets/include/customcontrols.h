// The small widgets of the main window's header and runs: the duplicate-removal confirmation,
// the status bar with the maker's logo, the one-line label of text and link segments, the
// message ticker and the text-only button.
//
// Thread: GUI thread only. Each owns the child widgets, pictures and timers it creates.
#pragma once

#include <QCheckBox>
#include <QDialog>
#include <QLabel>
#include <QList>
#include <QPushButton>
#include <QStatusBar>
#include <QString>

#include <memory>

class QEnterEvent;

// Asks before duplicates are removed; "Don't show this again." goes to the settings ("Msg_Dshow")
// whichever button is pressed. exec(): 1 remove, 0 cancel.
class CMessgboxEx : public QDialog {
    Q_OBJECT
public:
    explicit CMessgboxEx(QWidget* parent);

public Q_SLOTS:
    void Remove();
    void Cancel();

private:
    void StoreCheck();

    QPushButton* m_pRemove;
    QCheckBox* m_pCheck;
    QLabel* m_pText;
    QLabel* m_pIcon;
};

// The main window's status bar: the maker's logo, centred, while no message shows.
class CStatusBar : public QStatusBar {
    Q_OBJECT
public:
    explicit CStatusBar(QWidget* parent);
    ~CStatusBar() override;

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    QImage* m_pLogo;
};

// One line of text segments and link segments; a press on a link emits Clicked with the
// segment's position in the order the segments were added (also when Arabic shows them
// reversed).
class CRichLabel : public QLabel {
    Q_OBJECT
public:
    enum Str_Type { Str_Text = 0, Str_Link = 1 };

    explicit CRichLabel(QWidget* parent);
    ~CRichLabel() override;

    void InsertString(const QString& text, Str_Type type);
    // Adds a segment without touching the size (after ClearText, on a language change).
    void loadLanguage(const QString& text, Str_Type type);
    // The closing step once the segments are set: Arabic order and size, or the width of the
    // texts as the minimum size.
    void isArabic();
    void ClearText();

Q_SIGNALS:
    void Clicked(int index);

protected:
    bool event(QEvent* e) override;
    void mousePressEvent(QMouseEvent* e) override;
    void mouseMoveEvent(QMouseEvent* e) override;
    void paintEvent(QPaintEvent* e) override;

private:
    int TextsWidth() const;

    QList<QString> m_listText;
    QList<Str_Type> m_listType;
    int m_iHover = -1;
    int m_iTimerId = 0;
    int m_iWidth = 0;
    bool m_bReversed = false;
};

// Starts and stops the ticker's timers. The default one is the widget's own timer; tests hand
// in one that they advance by hand.
class CTimerSource {
public:
    virtual ~CTimerSource() = default;
    // A timer of ms milliseconds whose ticks arrive as timer events of target; its id (> 0).
    virtual int start(QObject* target, int ms) = 0;
    virtual void stop(QObject* target, int id) = 0;
};

// A label that rotates through messages: each one held 10 s, then the next scrolled in from
// below one pixel every 100 ms. While the pointer rests on it the status bar shows its text.
class CShadeLabel : public QLabel {
    Q_OBJECT
public:
    explicit CShadeLabel(QWidget* statusBar);
    ~CShadeLabel() override;

    // Replaces the timers (null: the widget's own); for tests.
    void SetTimerSource(CTimerSource* source);

    void setText(const QString& text);
    bool InputText(const QString& text);
    void setHidden(bool hidden);
    void ClearText();
    QString NextText() const;

protected:
    void timerEvent(QTimerEvent* e) override;
    void enterEvent(QEnterEvent* e) override;
    void leaveEvent(QEvent* e) override;
    void paintEvent(QPaintEvent* e) override;
    void showEvent(QShowEvent* e) override;
    void resizeEvent(QResizeEvent* e) override;
    void hideEvent(QHideEvent* e) override;

private:
    int StartTimer(int ms);
    void StopTimer();
    QString Elided(const QString& text) const;
    void UpdateTip();

    QStatusBar* m_pStatusBar;
    QList<QString> m_listText;
    int m_iTick = 0;
    int m_iTimerId = 0;
    bool m_bPaused = false;   // the pointer rests on the label: the timer is stopped, its id kept
    std::unique_ptr<CTimerSource> m_pOwnSource;
    CTimerSource* m_pSource;
};

// A push button drawn as coloured text only, like a link.
class CTextButton : public QPushButton {
    Q_OBJECT
public:
    explicit CTextButton(QWidget* parent);

    void setText(const QString& text);
    // The text and a small margin: the status row it sits in stays one line high.
    QSize sizeHint() const override;

protected:
    void enterEvent(QEnterEvent* e) override;
    void leaveEvent(QEvent* e) override;
    void paintEvent(QPaintEvent* e) override;

private:
    bool m_bHover = false;
};
