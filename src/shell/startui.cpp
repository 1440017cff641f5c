/*
 * Builds the start page and turns its buttons into run requests. Entries that start a run gather
 * their input and emit Complete with a path list, a database or project path and a run mode, so
 * the run itself happens in whatever is connected. A saved result is first copied over the working
 * database. Shortly after construction a timer offers to continue a working database that is still
 * there. The buttons begin with a resting skin and get their full one when the pointer first
 * enters the page.
 */
#include "startui.h"

#include "appInfo.h"
#include "appguide.h"
#include "commonui.h"
#include "config.h"

#include "OwnFiles.h"

#include <QApplication>
#include <QDesktopServices>
#include <QFile>
#include <QFileInfo>
#include <QHBoxLayout>
#include <QMessageBox>
#include <QPushButton>
#include <QTimer>
#include <QUrl>
#include <QVBoxLayout>

#include <cstdio>
#include <unistd.h>
#include <cstdlib>
#include <vector>

namespace {

// The skin of the entries and the small buttons; filled in placeholder order. The resting rule
// comes first: alone, it is the skin until the pointer reaches the page.
const char kRestSkin[] =
    "QPushButton#%1{border:0;min-width: %5;max-width: %5;max-height: %6;min-height: %6;color:%3;"
    "border-image: url(:/res/res/mac/button/%2.png);font:bold %9px;text-align:bottom;"
    "padding-bottom:%7px;}";
// Uses the same placeholder numbers as the resting skin, because both strings are joined before
// they are filled.
const char kStateSkin[] =
    "QPushButton#%1:hover{border-image: url(:/res/res/mac/button/%2_on.png);font:bold %8px;color:%4;}"
    "QPushButton#%1:pressed{border-image: url(:/res/res/mac/button/%2_down.png);font:bold %8px;"
    "color:%4;}"
    "QPushButton#%1:disabled{border-image: url(:/res/res/mac/button/%2_disable.png);font:bold %9px;"
    "color:%3;}";

QString number(double v)
{
    // Seventeen significant digits keep the double exact, and the format drops trailing zeros, so
    // 205 stays 205 and 307.5 stays 307.5. The separator is a dot in every locale, as style sheets
    // need.
    return QString::number(v, 'g', 17);
}

// The button with its resting skin; its whole skin goes to skins.
QPushButton* makeButton(QWidget* parent, const char* object, const char* image, bool entry,
                        std::vector<std::pair<QPushButton*, QString>>& skins)
{
    auto* button = new QPushButton(parent);
    button->setFocusPolicy(Qt::NoFocus);
    button->setObjectName(QLatin1String(object));
    const double w = (entry ? 205 : 32) * g_dscale;
    const double h = (entry ? 195 : 32) * g_dscale;
    // Filled whole (the numbered places are taken in order), then cut before the state rules.
    const QString whole = (QLatin1String(kRestSkin) + QLatin1String(kStateSkin))
                              .arg(QLatin1String(object), QLatin1String(image),
                                   QLatin1String(entry ? "#5a5a5a" : "#5e5e5e"),
                                   QLatin1String(entry ? "#5e5e5e" : "#ffffff"), number(w), number(h),
                                   number(entry ? 10 * g_dscale : 0), number(11 * g_dscale), number(14 * g_dscale));
    // Everything before this object's first hover selector is the resting rule, so the cut depends
    // on the state rules starting with hover.
    button->setStyleSheet(whole.left(whole.indexOf(QLatin1String("QPushButton#") + QLatin1String(object)
                                                   + QLatin1String(":hover"))));
    skins.emplace_back(button, whole);
    return button;
}

// An entry's text on one line when it fits the tile, else on two, broken at the space nearest
// its middle (the tile cannot grow: its picture is its size).
QString tileText(const QString& text)
{
    QFont font = QApplication::font();
    font.setBold(true);
    // Measures with the bold 14-pixel size of the resting skin, so a change there belongs here
    // too. The cast drops a fraction: a scale of 1.25 gives 17.5, measured as 17.
    font.setPixelSize(int(14 * g_dscale));
    const QFontMetrics fm(font);
    if (fm.horizontalAdvance(text) <= (205 - 12) * g_dscale)
        return text;
    // Tries each space and keeps the one closest to the middle; on a tie the earlier one stays.
    // "Clean Up Duplicates" has 19 characters, so the middle is 9; the spaces at 5 and 8 lie 4 and
    // 1 away, and the break falls at 8.
    qsizetype best = -1;
    for (qsizetype i = text.indexOf(QLatin1Char(' ')); i >= 0; i = text.indexOf(QLatin1Char(' '), i + 1))
        if (best < 0 || std::abs(i - text.size() / 2) < std::abs(best - text.size() / 2))
            best = i;
    // The line break replaces the space; text without a space stays on one line even when it is
    // too wide.
    return best < 0 ? text : text.left(best) + QLatin1Char('\n') + text.mid(best + 1);
}

QString musicFolder()
{
    QString dir;
    applicationDataDirectory(dir, 10);
    return dir;
}

// The first bytes of every SQLite 3 database file.
bool isSqliteFile(QIODevice& file)
{
    // The explicit length keeps the closing zero byte, the sixteenth of the header. A file shorter
    // than that reads back fewer bytes and compares unequal, so an empty file is refused.
    static const QByteArray header("SQLite format 3\0", 16);
    return file.read(header.size()) == header;
}

} // namespace

CStartUI::CStartUI(QWidget* parent) : QWidget(parent)
{
    m_pMelodrix = makeButton(this, "melodrix_obj", "cleanitunes", true, m_stateSkins);
    m_pMelodrix->setText(tileText(tr("Clean Up iTunes")));
    m_pOpen = makeButton(this, "open_obj", "musicfolder", true, m_stateSkins);
    m_pOpen->setText(tileText(tr("Open Music Files")));
    m_pLoad = makeButton(this, "load_obj", "loadsaved", true, m_stateSkins);
    m_pLoad->setText(tileText(tr("Load Saved Result")));
    m_pDuplicate = makeButton(this, "duplicate_obj", "duplicates", true, m_stateSkins);
    m_pDuplicate->setText(tileText(tr("Clean Up Duplicates")));
    m_pSetting = makeButton(this, "set_obj", "setting", false, m_stateSkins);
    m_pSetting->setToolTip(tr("Settings"));
    m_pFacebook = makeButton(this, "facebook_obj", "facebook", false, m_stateSkins);
    m_pFacebook->setToolTip(tr("Facebook"));
    m_pTwitter = makeButton(this, "twitter_obj", "twitter", false, m_stateSkins);
    m_pTwitter->setToolTip(tr("Twitter"));

    auto* entryRow = new QHBoxLayout;
    entryRow->addStretch();
    entryRow->addWidget(m_pMelodrix, 0, Qt::AlignHCenter);
    entryRow->addSpacing(10);
    entryRow->addWidget(m_pOpen, 0, Qt::AlignHCenter);
    entryRow->addSpacing(10);
    entryRow->addWidget(m_pDuplicate, 0, Qt::AlignHCenter);
    entryRow->addSpacing(10);
    entryRow->addWidget(m_pLoad, 0, Qt::AlignHCenter);
    entryRow->addStretch();
    auto* buttonRow = new QHBoxLayout;
    buttonRow->addStretch();
    buttonRow->addWidget(m_pSetting);
    buttonRow->addSpacing(10);
    buttonRow->addWidget(m_pFacebook);
    buttonRow->addSpacing(10);
    buttonRow->addWidget(m_pTwitter, 2);
    auto* page = new QVBoxLayout(this);
    page->addStretch();
    page->addLayout(entryRow);
    page->addStretch();
    page->addLayout(buttonRow, 2);

    connect(m_pMelodrix, &QPushButton::clicked, this, &CStartUI::StartMelodrixiTunes);
    connect(m_pOpen, &QPushButton::clicked, this, &CStartUI::OpenMusicFiles);
    connect(m_pLoad, &QPushButton::clicked, this, &CStartUI::LoadSaveResult);
    connect(m_pDuplicate, &QPushButton::clicked, this, &CStartUI::SltDuplicate);
    connect(m_pSetting, &QPushButton::clicked, this, &CStartUI::Setting);
    connect(m_pFacebook, &QPushButton::clicked, this, &CStartUI::FaceBook);
    connect(m_pTwitter, &QPushButton::clicked, this, &CStartUI::Twitter);
    // The path is copied once, so g_strDBName must be set before this page is built.
    m_strDBPath = g_strDBName;
    auto* resume = new QTimer(this);
    resume->setObjectName(QStringLiteral("StartUIResume"));
    resume->setSingleShot(true);
    connect(resume, &QTimer::timeout, this, &CStartUI::CheckingIsSave);
    resume->start(2000);
    setFocusPolicy(Qt::WheelFocus);
    setAcceptDrops(false);
}

// Applies the full skins at the first entry only: the list is emptied afterwards, so later entries
// find nothing to do.
void CStartUI::enterEvent(QEnterEvent* event)
{
    // Before the buttons' own Enter: a button the pointer reaches now already hovers.
    for (const auto& [button, sheet] : m_stateSkins)
        button->setStyleSheet(sheet);
    m_stateSkins.clear();
    QWidget::enterEvent(event);
}

void CStartUI::SetPageIndex(int index)
{
    m_iPageIndex = index;
    g_nPageIndex = index;
}

// The label doubles as state: StartMelodrixiTunes compares it with the usual wording to decide
// whether to ask for a library document, and loadLanguage looks for XML in it.
void CStartUI::SetMelodrixBtnText(const QString& text)
{
    m_pMelodrix->setText(tileText(text));
}

// With the usual label the path list goes out empty; otherwise it holds the one document chosen.
// Cancelling the choice emits nothing.
void CStartUI::StartMelodrixiTunes()
{
    g_bIsScaningiTunesDuplicate = false;
    SetPageIndex(0);
    m_strHandedPath = m_strDBPath;
    QStringList paths;
    if (m_pMelodrix->text() != tr("Clean Up iTunes")) {
        // After a library run that failed to load: the user names the library document.
        const QString xml = GetOpenFileNameFun(musicFolder(), "xml");
        if (xml.isEmpty() || !isFileExtist(xml))
            return;
        paths << xml;
    }
    WriteUILog(QStringLiteral("Enter CStartUI::StartMelodrixiTunes()"));
    Q_EMIT Complete(paths, m_strHandedPath, MM_RUN_ITUNES);
}

void CStartUI::OpenMusicFiles()
{
    g_bIsScaningiTunesDuplicate = false;
    SetPageIndex(1);
    std::vector<QString> chosen;
    GetOpenFileNamesFun(musicFolder(), chosen);
    if (chosen.empty())
        return;
    m_strHandedPath = m_strDBPath;
    Q_EMIT Complete(QStringList(chosen.begin(), chosen.end()), m_strHandedPath, MM_RUN_FILES);
}

// Returns true only once the copy has taken the place of the working database. Any failure before
// the rename leaves the old database as it was.
bool CStartUI::CopyProject(const QString& project)
{
    QFile source(project);
    if (!source.open(QIODevice::ReadOnly))
        return false;
    // The working database is replaced only by a checked, complete copy: a new file beside it
    // (noted in the program's record, so a kill leaves none behind), renamed over it.
    std::string name = QFile::encodeName(QFileInfo(m_strDBPath).absolutePath()
                                         + QStringLiteral("/MusicLibrary.XXXXXX")).toStdString();
    const int fd = melodrix::ownfiles::Create(name, 0);
    if (fd < 0)
        return false;
    bool ok = false;
    {
        QFile copy;
        // Once opened, the QFile owns the descriptor and closes it at the end of this block,
        // before the rename; if opening fails, the else branch closes it.
        if (copy.open(fd, QIODevice::ReadWrite, QFileDevice::AutoCloseHandle)) {
            QByteArray chunk;
            ok = true;
            // Copies up to 1 MiB (1048576 bytes) at a time, so a large project is not held in
            // memory whole. An empty read means either the end or an error, which is why the
            // source's error state is checked after the loop.
            while (ok && !(chunk = source.read(1 << 20)).isEmpty())
                ok = copy.write(chunk) == chunk.size();
            // The order matters: flushing comes before the size comparison so that buffered bytes
            // count, and the seek returns to the start because writing left the position at the
            // end, where no header could be read.
            ok = ok && source.error() == QFileDevice::NoError && copy.flush() && copy.size() == source.size()
                 && copy.seek(0) && isSqliteFile(copy);
        } else {
            ::close(fd);
        }
    }
    // Both names lie in one folder, so the rename replaces the database in a single step and no
    // half-written file appears under its name.
    ok = ok && std::rename(name.c_str(), QFile::encodeName(m_strDBPath).constData()) == 0;
    if (!ok)
        ::unlink(name.c_str());
    // Comes last, after the rename or the unlink, so the temporary name stays on record for as
    // long as its file may exist.
    melodrix::ownfiles::Done(name);
    return ok;
}

// The signal carries the path of the file the user chose, although its content now also sits in
// the working database; CheckingIsSave hands over the working path instead.
void CStartUI::LoadSaveResult()
{
    g_bIsScaningiTunesDuplicate = false;
    SetPageIndex(3);
    m_strHandedPath = GetOpenFileNameFun(musicFolder(), "vornikdata");
    if (m_strHandedPath.isEmpty())
        return;
    if (!CopyProject(m_strHandedPath)) {
        WriteUILog(QStringLiteral("LoadSaveResult file.copy failed:%1 to %2").arg(m_strHandedPath, m_strDBPath));
        QMessageBox::warning(this, QString(), tr("The saved result could not be loaded."));
        return;
    }
    Q_EMIT Complete(QStringList(), m_strHandedPath, MM_RUN_PROJECT);
}

void CStartUI::SltDuplicate()
{
    g_bIsScaningiTunesDuplicate = false;
    SetPageIndex(2);
    Q_EMIT Duplicate();
}

void CStartUI::Setting()
{
    Q_EMIT SetPreferences();
}

// Only the language code "de" opens the German page; all other codes get the default one.
void CStartUI::OpenSocialPage(const char* defaultPage, const char* germanPage)
{
    const bool german = CConfig::instance()->GetLanguage() == QLatin1String("de");
    QDesktopServices::openUrl(QUrl(QLatin1String(german ? germanPage : defaultPage)));
}

void CStartUI::FaceBook()
{
    OpenSocialPage(MELODRIX_FACEBOOK_URL, MELODRIX_FACEBOOK_URL_DE);
}

void CStartUI::Twitter()
{
    OpenSocialPage(MELODRIX_TWITTER_URL, MELODRIX_TWITTER_URL_DE);
}

// A working database that still exists when the timer fires is taken as the trace of an
// interrupted run; without the file no question appears.
void CStartUI::CheckingIsSave()
{
    // Offered only while the program is idle on this page: a run started meanwhile owns the
    // working database.
    if (!isVisible() || !isFileExtist(m_strDBPath))
        return;
    QMessageBox box(this);
    box.setIconPixmap(QPixmap(QStringLiteral(":/res/res/mac/label/starticon.png"))
                          .scaled(static_cast<int>(80 * g_dscale), static_cast<int>(80 * g_dscale),
                                  Qt::IgnoreAspectRatio, Qt::FastTransformation));
    box.setInformativeText(QStringLiteral(
        "Last fixing project was interrupted unexpectedly. Do you want to continue it?"));
    QPushButton* go = box.addButton(tr("Continue"), QMessageBox::AcceptRole);
    box.addButton(tr("Cancel"), QMessageBox::RejectRole);
    box.setDefaultButton(go);
    box.exec();
    // Dismissing the box counts as Cancel: nothing is emitted, and the database file stays in
    // place.
    if (box.clickedButton() != go)
        return;
    m_strHandedPath = m_strDBPath;
    Q_EMIT Complete(QStringList(), m_strHandedPath, MM_RUN_PROJECT);
}

void CStartUI::loadLanguage()
{
    // The old label is read before it is replaced, to tell which of the two wordings to translate.
    // Each translation of the file wording must therefore keep the letters XML, and the usual
    // wording must not contain them.
    m_pMelodrix->setText(tileText(m_pMelodrix->text().contains(QLatin1String("XML"))
                                      ? tr("Select Library XML File")
                                      : tr("Clean Up iTunes")));
    m_pOpen->setText(tileText(tr("Open Music Files")));
    m_pLoad->setText(tileText(tr("Load Saved Result")));
    m_pDuplicate->setText(tileText(tr("Clean Up Duplicates")));
    m_pSetting->setToolTip(tr("Settings"));
    m_pFacebook->setToolTip(tr("Facebook"));
    m_pTwitter->setToolTip(tr("Twitter"));
    SetRTL(this);
}
