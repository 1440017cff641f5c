/*
 * Runs a modal dialog whose answer travels through a static rather than through exec()'s result.
 * Each button slot, and the tick that ends the count-down, stores its number in m_iRet and then
 * closes the dialog; information() clears that number before exec() and reads it after the dialog
 * is deleted. With a positive number of seconds the constructor also starts a one-second timer,
 * whose ticks reach SecondRed() through timerEvent().
 */
#include "warnmessage.h"

#include "appInfo.h"
#include "customcontrols.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QPixmap>
#include <QPointer>
#include <QPushButton>
#include <QTimerEvent>
#include <QVBoxLayout>

int CWarnMessage::m_iRet = 0;

namespace {

// The default source uses the target's own QObject timers, so its ticks arrive in the dialog's
// timerEvent().
class OwnTimers : public CTimerSource {
public:
    int start(QObject* target, int ms) override { return target->startTimer(ms); }
    void stop(QObject* target, int id) override { target->killTimer(id); }
};

OwnTimers g_ownTimers;
CTimerSource* g_pTimerSource = nullptr;

// Scales a design size and cuts off the fraction: 5 at a scale of 1.25 gives 6.
int px(double v)
{
    return int(v * g_dscale);
}

} // namespace

void CWarnMessage::SetTimerSource(CTimerSource* source)
{
    // Not owned. A dialog picks its source at construction and calls it again to stop, so the
    // source must outlive the dialogs that use it.
    g_pTimerSource = source;
}

CWarnMessage::CWarnMessage(QWidget* parent, const QString& title, const QString& text, int mode,
                           const QString& first, const QString& second, const QString& third, int seconds)
    : QDialog(parent), m_iSecond(seconds)
{
    setObjectName(QStringLiteral("CWarnMessage"));
    setFixedSize(px(500), px(150));
    setWindowTitle(title);

    auto* icon = new QLabel(this);
    icon->setFixedSize(px(100), px(100));
    icon->setPixmap(QPixmap(QStringLiteral(":/res/res/mac/label/starticon.png"))
                        .scaled(px(80), px(80), Qt::IgnoreAspectRatio, Qt::FastTransformation));

    auto* label = new QLabel(text, this);
    label->setWordWrap(true);   // a long sentence breaks instead of running out of the box
    m_pFirstBtn = new QPushButton(mode == 0 ? tr("OK") : first, this);
    auto* secondBtn = new QPushButton(second, this);
    auto* thirdBtn = new QPushButton(third, this);
    // All three buttons exist and are connected in every mode; a hidden one takes no room in the
    // row.
    secondBtn->setVisible(mode != 0 && mode != 1);
    thirdBtn->setVisible(mode != 0 && mode != 1 && mode != 2);

    auto* buttons = new QHBoxLayout;
    buttons->setSpacing(px(5));
    buttons->addStretch();
    buttons->addWidget(m_pFirstBtn);
    buttons->addWidget(secondBtn);
    buttons->addWidget(thirdBtn);

    auto* column = new QVBoxLayout;
    column->setAlignment(Qt::AlignLeft);
    column->setContentsMargins(0, 10, 0, px(15));
    column->addWidget(label);
    column->addLayout(buttons);
    column->addSpacing(10);

    auto* layout = new QHBoxLayout(this);
    layout->setSpacing(px(5));
    layout->addSpacing(px(30));
    layout->addWidget(icon);
    layout->addLayout(column);
    layout->addSpacing(px(30));

    connect(m_pFirstBtn, &QPushButton::clicked, this, &CWarnMessage::MyClicked1);
    connect(secondBtn, &QPushButton::clicked, this, &CWarnMessage::MyClicked2);
    connect(thirdBtn, &QPushButton::clicked, this, &CWarnMessage::MyClicked3);

    if (seconds > 0) {
        // The bare text is kept because each tick rebuilds the label from it; appending to the
        // current label would give "OK(3)(2)".
        m_strFirstText = m_pFirstBtn->text();
        m_pFirstBtn->setText(m_strFirstText + QStringLiteral("(%1)").arg(seconds));
        // Kept per dialog, so the timer is stopped at the source that issued its id even if
        // SetTimerSource() is called meanwhile.
        m_pSource = g_pTimerSource ? g_pTimerSource : &g_ownTimers;
        m_iTimerId = m_pSource->start(this, 1000);
    }
}

CWarnMessage::~CWarnMessage()
{
    // A button or Escape can close the dialog while the count-down still runs.
    StopTimer();
}

int CWarnMessage::information(QWidget* parent, const QString& title, const QString& text, int mode,
                              const QString& first, const QString& second, const QString& third,
                              int seconds)
{
    // Without this reset, closing with Escape would return the previous dialog's answer.
    m_iRet = 0;
    QPointer<CWarnMessage> dialog = new CWarnMessage(parent, title, text, mode, first, second, third, seconds);
    dialog->exec();
    delete dialog;   // null when the parent went away meanwhile
    return m_iRet;
}

void CWarnMessage::timerEvent(QTimerEvent* event)
{
    if (event->timerId() == m_iTimerId && m_iTimerId != 0)
        SecondRed();
    else
        QDialog::timerEvent(event);
}

void CWarnMessage::StopTimer()
{
    if (m_iTimerId != 0 && m_pSource)
        m_pSource->stop(this, m_iTimerId);
    // Zero means no timer is running, which makes a second call harmless after the count-down has
    // already stopped it.
    m_iTimerId = 0;
}

void CWarnMessage::SecondRed()
{
    // With 3 seconds the label reads (3), then (2), (1) and (0) on the ticks; the third tick
    // closes the dialog as if the first button had been pressed.
    --m_iSecond;
    m_pFirstBtn->setText(m_strFirstText + QStringLiteral("(%1)").arg(m_iSecond));
    if (m_iSecond <= 0) {
        StopTimer();
        m_iRet = 1;
        close();
    }
}

void CWarnMessage::MyClicked1()
{
    m_iRet = 1;
    close();
}

void CWarnMessage::MyClicked2()
{
    m_iRet = 2;
    close();
}

void CWarnMessage::MyClicked3()
{
    m_iRet = 3;
    close();
}
