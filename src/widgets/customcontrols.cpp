/*
 * Small header widgets that mostly paint themselves: two labels and a text-like button replace the
 * stock drawing, while a dialog and a status bar extend theirs. The segment label keeps texts and
 * types in two parallel lists, and its painting, width and hit test add up the same font advances,
 * so a hover found by a mouse move is what a later press reports. The rotating label is driven by
 * one timer id and one tick counter: ticks move the counter, painting turns it into a vertical
 * offset, and the pointer pauses it. Its timers go through a replaceable source that receives the
 * label as target.
 */
#include "customcontrols.h"

#include "commonui.h"
#include "config.h"

#include <QCursor>
#include <QDateTime>
#include <QEnterEvent>
#include <QFontMetrics>
#include <QHBoxLayout>
#include <QMouseEvent>
#include <QPainter>
#include <QTimerEvent>
#include <QVBoxLayout>

#include <algorithm>
#include <cstdlib>

namespace {

// Truncates rather than rounds: 15 at a scale of 1.25 gives 18.75 and so 18 pixels.
int scaled(double px)
{
    return static_cast<int>(px * g_dscale);
}

// The widget's own timers.
class WidgetTimers : public CTimerSource {
public:
    int start(QObject* target, int ms) override { return target->startTimer(ms); }
    void stop(QObject* target, int id) override { target->killTimer(id); }
};

} // namespace

// ---- CMessgboxEx

CMessgboxEx::CMessgboxEx(QWidget* parent) : QDialog(parent)
{
    m_pText = new QLabel(tr("Are you sure you want to remove the duplicates?\n"), this);
    m_pIcon = new QLabel(this);
    m_pIcon->setPixmap(QPixmap(QStringLiteral(":/res/res/mac/label/msg_warning.png"))
                           .scaled(scaled(50), scaled(50), Qt::IgnoreAspectRatio,
                                   Qt::FastTransformation));
    m_pCheck = new QCheckBox(tr("Don't show this again."), this);
    m_pRemove = new QPushButton(tr("Remove"), this);
    auto* cancel = new QPushButton(tr("Cancel"), this);
    for (QWidget* w : {static_cast<QWidget*>(m_pCheck), static_cast<QWidget*>(m_pRemove),
                       static_cast<QWidget*>(cancel)})
        w->setFocusPolicy(Qt::NoFocus);
    connect(m_pRemove, &QPushButton::clicked, this, &CMessgboxEx::Remove);
    connect(cancel, &QPushButton::clicked, this, &CMessgboxEx::Cancel);

    auto* texts = new QVBoxLayout;
    texts->addWidget(m_pText);
    texts->addWidget(m_pCheck);
    auto* top = new QHBoxLayout;
    top->addWidget(m_pIcon);
    top->addLayout(texts);
    auto* buttons = new QHBoxLayout;
    buttons->addStretch();
    buttons->addSpacing(5);
    buttons->addWidget(m_pRemove);
    buttons->addWidget(cancel);
    auto* layout = new QVBoxLayout(this);
    layout->addLayout(top);
    layout->addLayout(buttons);
    SetRTL(this);
}

void CMessgboxEx::StoreCheck()
{
    // Stored as 2 when ticked and 0 otherwise; both buttons come through here before they close
    // the dialog.
    CConfig::instance()->SetMsgInfo(m_pCheck->checkState() == Qt::Checked ? 2 : 0);
}

void CMessgboxEx::Remove()
{
    StoreCheck();
    done(1);
}

void CMessgboxEx::Cancel()
{
    StoreCheck();
    done(0);
}

// ---- CStatusBar

CStatusBar::CStatusBar(QWidget* parent) : QStatusBar(parent)
{
    m_pLogo = new QImage(QImage(QStringLiteral(":/res/res/mac/label/vorniklogo.png"))
                             .scaledToHeight(scaled(15), Qt::FastTransformation));
    // A picture that did not load has no height, so the intended one stands in. The bar is half as
    // high again, cut to whole pixels: 15 gives 22. Equal minimum and maximum then fix it.
    const int height = static_cast<int>((m_pLogo->isNull() ? scaled(15) : m_pLogo->height()) * 1.5);
    setMinimumHeight(height);
    setMaximumHeight(height);
}

CStatusBar::~CStatusBar()
{
    delete m_pLogo;
}

void CStatusBar::paintEvent(QPaintEvent* event)
{
    QStatusBar::paintEvent(event);
    // The base class has already drawn the message, so the logo gives way to it instead of
    // covering it.
    if (!currentMessage().isEmpty() || m_pLogo->isNull())
        return;
    QPainter painter(this);
    painter.drawImage((width() - m_pLogo->width()) / 2, (height() - m_pLogo->height()) / 2, *m_pLogo);
}

// ---- CRichLabel

CRichLabel::CRichLabel(QWidget* parent) : QLabel(parent)
{
    // Without tracking, moves would arrive only while a button is held, and links would not react
    // to hovering.
    setAttribute(Qt::WA_MouseTracking);
}

CRichLabel::~CRichLabel()
{
    if (m_iTimerId)
        killTimer(m_iTimerId);
}

// Measures with the label's plain font, as painting and the hit test do; all three must agree or
// links would react beside their text.
int CRichLabel::TextsWidth() const
{
    const QFontMetrics fm(font());
    int width = 0;
    for (const QString& t : m_listText)
        width += fm.horizontalAdvance(t);
    return width;
}

void CRichLabel::InsertString(const QString& text, Str_Type type)
{
    m_listText.append(text);
    m_listType.append(type);
    m_iWidth = TextsWidth();
    setMinimumSize(m_iWidth, height());
}

void CRichLabel::loadLanguage(const QString& text, Str_Type type)
{
    m_listText.append(text);
    m_listType.append(type);
}

// Call once the segments are complete: the reversal works on the lists in place. A second call
// turns them back, and the flag toggles with them so that presses still map to the added order.
void CRichLabel::isArabic()
{
    if (CConfig::instance()->GetLanguage() == QLatin1String("ar")) {
        std::reverse(m_listText.begin(), m_listText.end());
        std::reverse(m_listType.begin(), m_listType.end());
        m_bReversed = !m_bReversed;
    }
    // As wide as its texts in every language: a fixed width cut the longer sentences.
    m_iWidth = TextsWidth();
    setMinimumSize(scaled(m_iWidth), scaled(height()));
    update();
}

// New segments arrive in added order, so the reversed flag must fall with the old ones, and the
// hover index must not outlive the list it points into.
void CRichLabel::ClearText()
{
    if (!isHidden())
        hide();
    m_listText.clear();
    m_listType.clear();
    m_bReversed = false;
    m_iHover = -1;
    QLabel::clear();
}

void CRichLabel::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    const QFontMetrics fm(font());
    const QPen plain = painter.pen();
    QFont linkFont = font();
    linkFont.setUnderline(true);
    int x = 0;
    for (qsizetype i = 0; i < m_listText.size(); ++i) {
        const QString& text = m_listText[i];
        if (text.isEmpty())
            continue;
        const int w = fm.horizontalAdvance(text);
        if (m_listType[i] == Str_Link) {
            painter.setFont(linkFont);
            painter.setPen(QColor(0, 115, 203));
        } else {
            painter.setFont(font());
            painter.setPen(plain);
        }
        painter.drawText(QRect(x, -3, w, height()), 133, text);
        x += w;
    }
}

// Finds the first segment whose right edge reaches the pointer. With widths 40 and 60 the edges
// are 40 and 100, so x = 40 hits the first and x = 41 the second. Past the last edge nothing
// matches and the hand cursor is taken back.
void CRichLabel::mouseMoveEvent(QMouseEvent* e)
{
    const QFontMetrics fm(font());
    const int px = static_cast<int>(e->position().x());
    int end = 0;
    for (qsizetype i = 0; i < m_listText.size(); ++i) {
        end += fm.horizontalAdvance(m_listText[i]);
        if (end >= px) {
            if (m_listType[i] == Str_Link) {
                setCursor(Qt::PointingHandCursor);
                m_iHover = static_cast<int>(i);
                return;
            }
            break;
        }
    }
    if (cursor().shape() == Qt::PointingHandCursor)
        setCursor(Qt::ArrowCursor);
}

bool CRichLabel::event(QEvent* e)
{
    switch (e->type()) {
    case QEvent::Enter:
        // The guard keeps a repeated Enter from starting a second timer whose id would overwrite,
        // and so lose, the first.
        if (!m_iTimerId)
            m_iTimerId = startTimer(120);
        return true;
    case QEvent::Leave:
        if (m_iTimerId)
            killTimer(m_iTimerId);
        m_iTimerId = 0;
        if (cursor().shape() == Qt::PointingHandCursor)
            setCursor(Qt::ArrowCursor);
        return true;
    case QEvent::Timer:
        // Timer events with another id belong to the base class and fall through to it.
        if (static_cast<QTimerEvent*>(e)->timerId() == m_iTimerId) {
            // The cursor follows segments that move under a resting pointer.
            const QPointF local = mapFromGlobal(QCursor::pos());
            QMouseEvent move(QEvent::MouseMove, local, mapToGlobal(local), Qt::NoButton,
                             Qt::NoButton, Qt::NoModifier);
            mouseMoveEvent(&move);
            return true;
        }
        break;
    default:
        break;
    }
    return QLabel::event(e);
}

void CRichLabel::mousePressEvent(QMouseEvent*)
{
    // The hover index keeps its last value after the pointer leaves a link, so the hand cursor is
    // the real sign that a link is under the pointer.
    if (cursor().shape() != Qt::PointingHandCursor || m_iHover < 0)
        return;
    const int n = static_cast<int>(m_listText.size());
    // Maps the shown position back to the added one: of three reversed segments, position 0
    // reports 2.
    Q_EMIT Clicked(m_bReversed ? n - 1 - m_iHover : m_iHover);
}

// ---- CShadeLabel

CShadeLabel::CShadeLabel(QWidget* statusBar)
    : QLabel(nullptr),
      m_pStatusBar(qobject_cast<QStatusBar*>(statusBar)),
      m_pOwnSource(std::make_unique<WidgetTimers>()),
      m_pSource(m_pOwnSource.get())
{
}

CShadeLabel::~CShadeLabel()
{
    // The label's own source is still alive here, since members are destroyed after this body; a
    // source handed in must be alive too.
    StopTimer();
}

void CShadeLabel::SetTimerSource(CTimerSource* source)
{
    // The running id belongs to the old source, so it is stopped there before the switch. The
    // rotation stays off until setHidden(false) starts it again.
    StopTimer();
    m_pSource = source ? source : m_pOwnSource.get();
}

// Does not stop a running timer: callers stop it first or come from the paused state, where it is
// already stopped.
int CShadeLabel::StartTimer(int ms)
{
    m_iTimerId = m_pSource->start(this, ms);
    m_bPaused = false;
    return m_iTimerId;
}

void CShadeLabel::StopTimer()
{
    // A paused timer was already stopped in enterEvent; only its id is left to forget.
    if (m_iTimerId && !m_bPaused)
        m_pSource->stop(this, m_iTimerId);
    m_iTimerId = 0;
    m_bPaused = false;
}

void CShadeLabel::setText(const QString& text)
{
    QLabel::setText(text);
    UpdateTip();
}

bool CShadeLabel::InputText(const QString& text)
{
    // NextText finds its place by the text itself, so texts must be unique: with A, B, A, C the
    // search would always land on the first A and never reach C.
    if (text.isEmpty() || m_listText.contains(text))
        return false;
    m_listText.append(text);
    return true;
}

void CShadeLabel::setHidden(bool hidden)
{
    if (hidden) {
        StopTimer();
        setVisible(false);
        return;
    }
    // Showing always restarts the rotation: counter at 0 and, with two or more messages, a random
    // first one. A single message is shown without a timer.
    StopTimer();
    m_iTick = 0;
    if (m_listText.size() >= 2) {
        std::srand(static_cast<unsigned>(QDateTime::currentSecsSinceEpoch()));
        QLabel::setText(m_listText[std::rand() % m_listText.size()]);
        UpdateTip();
        StartTimer(100);
    } else if (m_listText.size() == 1) {
        QLabel::setText(m_listText.first());
        UpdateTip();
    }
    setVisible(true);
}

void CShadeLabel::ClearText()
{
    if (!isHidden()) {
        StopTimer();
        setVisible(false);
    }
    m_listText.clear();
    QLabel::clear();
}

// Wraps around: after index 2 of three comes (2 + 1) % 3 = 0. A current text that is not in the
// list gives an empty one, which also keeps an empty list away from the modulo.
QString CShadeLabel::NextText() const
{
    const qsizetype i = m_listText.indexOf(text());
    if (i < 0)
        return QString();
    return m_listText[(i + 1) % m_listText.size()];
}

void CShadeLabel::timerEvent(QTimerEvent* e)
{
    if (e->timerId() != m_iTimerId || m_iTimerId == 0) {
        QLabel::timerEvent(e);
        return;
    }
    // Tick 1 begins the hold, tick 2 ends it and returns to the fast timer, and later ticks move
    // one pixel each. At height 20, tick 20 makes the next message current and resets the counter,
    // so the following tick begins a new hold.
    ++m_iTick;
    if (m_iTick == 1) {
        StopTimer();
        StartTimer(10000);   // the hold
        return;
    }
    if (m_iTick == 2) {
        StopTimer();
        StartTimer(100);
    }
    if (m_iTick >= height()) {
        QLabel::setText(NextText());
        UpdateTip();
        m_iTick = 0;
    }
    scroll(0, -1);
    update();
}

void CShadeLabel::enterEvent(QEnterEvent*)
{
    if (m_pStatusBar)
        m_pStatusBar->showMessage(text());
    // Paused: the timer stops, its id stays as the mark that the rotation runs.
    if (m_iTimerId && !m_bPaused) {
        m_pSource->stop(this, m_iTimerId);
        m_bPaused = true;
    }
}

void CShadeLabel::leaveEvent(QEvent*)
{
    if (m_pStatusBar)
        m_pStatusBar->clearMessage();
    // Resumes with the fast timer whatever was interrupted: after a pause during the hold, the
    // next tick is tick 2 and scrolling starts without waiting out the rest.
    if (m_iTimerId && m_bPaused)
        StartTimer(100);
}

QString CShadeLabel::Elided(const QString& text) const
{
    const QFontMetrics fm(font());
    const int w = width();
    if (fm.horizontalAdvance(text) <= w)
        return text;
    // At width 100 with dots 9 wide the limit is 86. The prefix grows until it reaches that, so
    // its last character may cross it, and the 5 spare pixels leave room for this. At least one
    // character is kept.
    const int limit = w - fm.horizontalAdvance(QStringLiteral("...")) - 5;
    qsizetype n = 1;
    while (n < text.size() && fm.horizontalAdvance(text.left(n)) < limit)
        ++n;
    return text.left(n) + QStringLiteral("...");
}

void CShadeLabel::paintEvent(QPaintEvent*)
{
    // A line too long for the label is shortened; its whole text is then the tool tip.
    const QString shown = Elided(text());
    const QString tip = shown != text() ? text() : QString();
    // Compared first so that repaints with an unchanged tip do not set it again.
    if (toolTip() != tip)
        setToolTip(tip);
    QPainter painter(this);
    painter.save();
    const int h = height();
    const int w = width();
    // The next message sits one label height below: at height 20 and tick 5 they are at -5 and 15.
    // At tick 20 the next one reaches 0, just where it is drawn once it is current, so the change
    // does not jump.
    painter.drawText(QRect(0, -m_iTick, w, h), Qt::AlignLeft | Qt::AlignTop, shown);
    if (m_listText.size() >= 2)
        painter.drawText(QRect(0, h - m_iTick, w, h), Qt::AlignLeft | Qt::AlignTop,
                         Elided(NextText()));
    painter.restore();
}

void CShadeLabel::showEvent(QShowEvent* e)
{
    QLabel::showEvent(e);
    // Whether the text fits depends on the width, so the tip is worked out again here and on each
    // resize.
    UpdateTip();
}

void CShadeLabel::resizeEvent(QResizeEvent* e)
{
    QLabel::resizeEvent(e);
    UpdateTip();
}

// A text drawn shortened is whole in the tooltip.
void CShadeLabel::UpdateTip()
{
    const QString shown = text();
    setToolTip(QFontMetrics(font()).horizontalAdvance(shown) > width() ? shown : QString());
}

void CShadeLabel::hideEvent(QHideEvent* e)
{
    // The rotation is not stopped here; setHidden and ClearText do that.
    QLabel::hideEvent(e);
}

// ---- CTextButton

CTextButton::CTextButton(QWidget* parent) : QPushButton(parent)
{
    QFont f;
    f.setPixelSize(scaled(11));
    setFont(f);
    setMinimumHeight(QFontMetrics(f).height());
}

void CTextButton::setText(const QString& text)
{
    QPushButton::setText(text);
    // Judged against the width at the time of this call; a later resize does not renew the tip.
    setToolTip(QFontMetrics(font()).horizontalAdvance(text) > width() ? text : QString());
}

void CTextButton::paintEvent(QPaintEvent*)
{
    // The base painting is left out, so no frame, background or pressed look appears.
    QPainter painter(this);
    painter.setFont(font());
    painter.setPen(m_bHover ? QColor(0, 170, 187) : QColor(0, 115, 203));
    // Centred in the button itself: drawn higher, the top of the letters was cut off.
    painter.drawText(rect(), Qt::AlignCenter, text());
}

QSize CTextButton::sizeHint() const
{
    const QFontMetrics fm(font());
    return {fm.horizontalAdvance(text()) + scaled(6), fm.height() + scaled(4)};
}

void CTextButton::enterEvent(QEnterEvent*)
{
    setCursor(Qt::PointingHandCursor);
    m_bHover = true;
    // Paints at once, so the hover colour does not wait for the event loop.
    repaint();
}

void CTextButton::leaveEvent(QEvent*)
{
    setCursor(Qt::ArrowCursor);
    m_bHover = false;
    repaint();
}
