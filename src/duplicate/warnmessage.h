// A small modal question with an icon, a text and up to three buttons, whose first button can
// press itself when a count-down of whole seconds runs out. information() builds, runs and
// destroys it and returns which button closed it: 0 none (close control, Escape), 1 the first
// (also at the end of the count-down), 2 the second, 3 the third.
//
// Modes: 0 one button reading "OK" (the given first text is not used), 1 the first button,
// 2 the first and second, anything else all three.
//
// Thread: GUI thread. Only one is open at a time (m_iRet is shared). The count-down ticks come
// from a CTimerSource: the dialog's own timer, or one a test hands in.
#pragma once

#include <QDialog>
#include <QString>

class CTimerSource;
class QPushButton;

class CWarnMessage : public QDialog {
    Q_OBJECT
public:
    CWarnMessage(QWidget* parent, const QString& title, const QString& text, int mode,
                 const QString& first, const QString& second, const QString& third, int seconds);
    ~CWarnMessage() override;

    static int information(QWidget* parent, const QString& title, const QString& text, int mode,
                           const QString& first, const QString& second, const QString& third,
                           int seconds);

    // The count-down's ticks for every dialog built from now on (null: the dialog's own timer).
    static void SetTimerSource(CTimerSource* source);

    static int m_iRet;

protected:
    void timerEvent(QTimerEvent* event) override;

private Q_SLOTS:
    void SecondRed();
    void MyClicked1();
    void MyClicked2();
    void MyClicked3();

private:
    void StopTimer();

    int m_iTimerId = 0;
    CTimerSource* m_pSource = nullptr;
    QPushButton* m_pFirstBtn = nullptr;
    int m_iSecond = 0;
    QString m_strFirstText;
};
