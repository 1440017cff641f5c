/*
 * Clears the trash folder on a worker thread and lets the user set the age limit in a small
 * dialog. run() calls Pass(), which removes loose files at once and picks day folders by the date
 * in their names; at the first one that is too old it blocks in Ask() until the GUI thread
 * answers, then ClearDayFolder() empties and removes it. The cancel flag is read before each
 * entry, so a cancel takes effect between two deletions.
 */
#include "cleartrash.h"

#include "common.h"
#include "config.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QSpinBox>
#include <QVBoxLayout>

namespace {

const QString kDayPattern = QStringLiteral("yyyy-MM-dd");

// The date a day folder is named after; invalid unless the name is exactly the pattern.
QDate DayOf(const QString& name)
{
    // Writing the date back and comparing refuses a name that parses but is spelled differently.
    const QDate d = QDate::fromString(name, kDayPattern);
    return d.isValid() && d.toString(kDayPattern) == name ? d : QDate();
}

} // namespace

CClearTrashThread::CClearTrashThread(QObject* parent) : QThread(parent)
{
    setObjectName(QStringLiteral("ClearTrash"));
}

CClearTrashThread::~CClearTrashThread()
{
    // Cancel() comes first because the thread may be waiting in Ask(); without it Join() would
    // have no end.
    Cancel();
    Join();
}

bool CClearTrashThread::Join(unsigned long ms)
{
    if (!wait(ms))
        return false;
    std::lock_guard<std::mutex> ended(m_mutexAnswer);
    return true;
}

void CClearTrashThread::SetPass(const QString& trashPath, int days, const QDate& today)
{
    m_strTrashPath = trashPath;
    m_iDays = days;
    m_today = today;
}

void CClearTrashThread::AnswerClearTrash(bool cancel)
{
    std::lock_guard<std::mutex> lock(m_mutexAnswer);
    if (cancel)
        m_bCancel = true;
    // No flag is set back later, so one answer holds for every day folder of the pass.
    m_bAnswered = true;
    m_condAnswer.notify_all();
}

void CClearTrashThread::Cancel()
{
    std::lock_guard<std::mutex> lock(m_mutexAnswer);
    m_bCancel = true;
    m_condAnswer.notify_all();
}

bool CClearTrashThread::Cancelled()
{
    std::lock_guard<std::mutex> lock(m_mutexAnswer);
    return m_bCancel;
}

bool CClearTrashThread::Ask()
{
    // From the second old folder on the user is not asked again; only a cancel that came meanwhile
    // ends the pass.
    if (m_bAsked)
        return !Cancelled();
    m_bAsked = true;
    std::unique_lock<std::mutex> lock(m_mutexAnswer);
    // The receiver lives on another thread, so the signal is queued and the emit does not block
    // although the mutex is held. The answer can set its flag only once wait() has released the
    // mutex.
    Q_EMIT AskClearTrash(10);
    m_condAnswer.wait(lock, [this] { return m_bAnswered || m_bCancel; });
    if (m_bCancel) {
        WriteUILog(QStringLiteral("User Cancel Clear Trash!"));
        return false;
    }
    return true;
}

void CClearTrashThread::run()
{
    Pass();
    std::lock_guard<std::mutex> ended(m_mutexAnswer);
}

void CClearTrashThread::Pass()
{
    if (m_strTrashPath.isEmpty() || !m_today.isValid() || !g_IsOwnFolder(m_strTrashPath))
        return;
    QDir trash(m_strTrashPath);
    // QDir::Hidden is not given here, so dot files lying directly in the trash are not listed and
    // stay.
    const QFileInfoList entries = trash.entryInfoList(
        QDir::AllEntries | QDir::System | QDir::NoDotAndDotDot, QDir::Name | QDir::IgnoreCase);
    for (const QFileInfo& entry : entries) {
        if (Cancelled())
            return;
        const QString path = m_strTrashPath + QLatin1Char('/') + entry.fileName();
        if (entry.isSymLink() || !entry.isDir()) {
            // A stray file (a link goes as a link).
            if (!entry.isSymLink() && !entry.exists())
                WriteUILog(QStringLiteral("File is not exists!%1").arg(path));
            else if (!QFile::remove(path))
                WriteUILog(QStringLiteral("Remove Failed!%1").arg(path));
            continue;
        }
        const QDate day = DayOf(entry.fileName());
        // With m_iDays at 7, a folder 7 days old stays and one 8 days old goes. A day in the
        // future gives a negative count and stays.
        if (!day.isValid() || day.daysTo(m_today) <= m_iDays)
            continue;
        if (!Ask())
            return;
        ClearDayFolder(path);
    }
}

void CClearTrashThread::ClearDayFolder(const QString& path)
{
    // The wait in Ask() can lie between the listing and this point, so the folder is tested again
    // before anything in it is deleted.
    if (!g_IsOwnFolder(path))
        return;
    // Hidden files are listed here, since one left behind would keep the folder from being
    // removed.
    const QFileInfoList files = QDir(path).entryInfoList(
        QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot, QDir::Name | QDir::IgnoreCase);
    for (const QFileInfo& file : files) {
        if (Cancelled())
            return;
        if (file.isDir() && !file.isSymLink())
            continue;   // a sub-folder stays, and with it the day folder
        const QString filePath = path + QLatin1Char('/') + file.fileName();
        // exists() follows links and is false for a dangling one, so links are tested first and
        // still get deleted.
        if (!file.isSymLink() && !file.exists())
            WriteUILog(QStringLiteral("File is not exists!%1").arg(filePath));
        else if (!QFile::remove(filePath))
            WriteUILog(QStringLiteral("Delete Trash File Failed:%1").arg(filePath));
    }
    // rmdir() removes only an empty folder, so a day folder that kept a sub-folder or an
    // undeletable file stays and is logged.
    if (!QDir(m_strTrashPath).rmdir(QFileInfo(path).fileName()))
        WriteUILog(QStringLiteral("Delete Trash path Failed:%1").arg(path));
}

// ---------------------------------------------------------------------------------------------

CHistoryOptWidget::CHistoryOptWidget(QWidget* parent) : QDialog(parent)
{
    const auto px = [](double v) { return int(v * g_dscale); };
    // At least the size it has in English; longer languages make it taller or wider.
    setMinimumSize(px(570), px(160));

    auto* group = new QGroupBox(this);
    group->setObjectName(QStringLiteral("HistoryOptGroup"));
    group->setMinimumHeight(px(60));
    auto* row = new QHBoxLayout(group);
    row->setSpacing(px(4));
    m_pBefore = new QLabel(group);
    m_pBefore->setWordWrap(true);
    row->addWidget(m_pBefore, 1);
    m_pSpin = new QSpinBox(group);
    m_pSpin->setMinimumWidth(px(48));
    m_pSpin->setRange(1, 99);
    row->addWidget(m_pSpin);
    m_pAfter = new QLabel(group);
    row->addWidget(m_pAfter);
    connect(m_pSpin, &QSpinBox::valueChanged, this, &CHistoryOptWidget::SetSentence);

    auto* cancel = new QPushButton(tr("Cancel"), this);
    auto* ok = new QPushButton(tr("OK"), this);
    cancel->setObjectName(QStringLiteral("HistoryOptCancel"));
    ok->setObjectName(QStringLiteral("HistoryOptOk"));
    cancel->setFocusPolicy(Qt::NoFocus);
    ok->setFocusPolicy(Qt::NoFocus);
    auto* buttons = new QHBoxLayout;
    buttons->setContentsMargins(0, 0, 0, 0);
    buttons->addStretch();
    buttons->addWidget(cancel);
    buttons->addWidget(ok);

    auto* layout = new QVBoxLayout(this);
    layout->setSpacing(px(20));
    layout->addSpacing(px(15));
    layout->addWidget(group);
    layout->addLayout(buttons);
    layout->addStretch();

    connect(cancel, &QPushButton::clicked, this, &QDialog::close);
    connect(ok, &QPushButton::clicked, this, &CHistoryOptWidget::Save);
    InitOption();
}

void CHistoryOptWidget::InitOption()
{
    const int days = CConfig::instance()->m_iClearDays;
    // A stored value out of range becomes 7 and not the nearest limit: 150 gives 7, where the spin
    // box alone would make it 99.
    m_pSpin->setValue(days >= 1 && days <= 99 ? days : 7);
    // setValue() signals only a change. A stored 1 equals what the box already holds after
    // setRange(), so the labels would stay empty without this call.
    SetSentence(m_pSpin->value());
}

// One sentence around the spin box: "%1" stands where the box is, and the plural form follows
// the number of days in it.
void CHistoryOptWidget::SetSentence(int days)
{
    const QString text = tr("Automatically clear the duplicate removal history older than %1 day(s).", nullptr, days);
    // tr() replaces only %n with the number, so the %1 is still in the text to split at. A
    // translation without it goes whole into the first label.
    const int at = text.indexOf(QStringLiteral("%1"));
    m_pBefore->setText(at < 0 ? text : text.left(at).trimmed());
    m_pAfter->setText(at < 0 ? QString() : text.mid(at + 2).trimmed());
}

void CHistoryOptWidget::Save()
{
    // Changes the value in memory only; it reaches the settings with the next CConfig::Save().
    CConfig::instance()->m_iClearDays = m_pSpin->value();
    close();
}
