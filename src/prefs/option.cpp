/*
 * Builds the preferences window and the bug-report dialog and moves their values between widgets
 * and CConfig. The General and Network pages fill themselves in their constructors, while the
 * Update page waits for InitUpdate(). Closing the window is what commits: closeEvent() calls
 * SaveOption(), which lets each page write its values into CConfig and then saves it. A language
 * choice travels separately: LaunguageChanged() only loads a translator into g_tlLanguage,
 * CGeneralWidget::Save() installs it, and its signal makes COption::loadLanguage() renew the other
 * captions. CBugReport stands apart and returns its input through GetBugReportInfo().
 */
#include "option.h"

#include "appInfo.h"
#include "common.h"
#include "commonui.h"
#include "config.h"
#include "enginetypes.h"
#include "language.h"

#include <QAction>
#include <QActionGroup>
#include <QApplication>
#include <QCheckBox>
#include <QCloseEvent>
#include <QComboBox>
#include <QDebug>
#include <QEventLoop>
#include <QFormLayout>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QIntValidator>
#include <QLabel>
#include <QLineEdit>
#include <QMessageBox>
#include <QOperatingSystemVersion>
#include <QPushButton>
#include <QRadioButton>
#include <QSpinBox>
#include <QStackedWidget>
#include <QSysInfo>
#include <QTextEdit>
#include <QToolBar>
#include <QTranslator>
#include <QVBoxLayout>

#include <algorithm>

namespace {

// Scales a design size to the display and cuts off the fraction: at g_dscale 1.25, px(117) is 146.
int px(int n)
{
    return static_cast<int>(n * g_dscale);
}

// Attribute bits of the "Fix:" and replace boxes.
constexpr int kArtwork = MM_ATTR_ARTWORK;
// kArtist and kAlbum serve both masks: in the general mask they select songs lacking the value, in
// the replace mask they allow an existing value to be overwritten.
constexpr int kArtist = MM_ATTR_ARTIST;
constexpr int kAlbum = MM_ATTR_ALBUM;
constexpr int kMissingFile = MM_ATTR_FILE_NOT_FOUND;
// The main switch of the replace mask, separate from the field bits so that the chosen fields stay
// stored while replacing is off.
constexpr int kReplaceOn = 0x80000;
constexpr int kName = MM_ATTR_NAME;
constexpr int kYear = MM_ATTR_YEAR;
constexpr int kGenre = MM_ATTR_GENRE;

// Ports 1 to 65535; a number above that is refused as it is typed.
class PortValidator : public QIntValidator {
public:
    explicit PortValidator(QObject* parent) : QIntValidator(1, 65535, parent) {}
    // QIntValidator alone calls 70000 intermediate, as it has no more digits than 65535, and the
    // line edit would let it be typed. Here it is Invalid; empty text and numbers up to the top go
    // to the base class.
    State validate(QString& input, int& pos) const override
    {
        bool ok = false;
        // Parsed as a 64-bit number, so that 9999999999, too large for an int, is still recognised
        // as a number and refused.
        const qlonglong n = input.toLongLong(&ok);
        if (ok && n > top())
            return Invalid;
        return QIntValidator::validate(input, pos);
    }
};

// Makes a check box that never takes the keyboard focus; the parent owns it.
QCheckBox* noFocusBox(QWidget* parent, const char* name)
{
    auto* box = new QCheckBox(parent);
    box->setObjectName(QLatin1String(name));
    box->setFocusPolicy(Qt::NoFocus);
    return box;
}

} // namespace

// ---- General page ------------------------------------------------------------------------------

CGeneralWidget::CGeneralWidget(QWidget* parent) : QWidget(parent)
{
    // Names, codes and files are parallel lists tied together by the combo box index: 2 is
    // Japanese, "jp" and "melodrix_jp.qm". A new language needs its name and code at the same
    // position. The names are translated once, here; loadLanguage() does not renew them.
    m_names = {tr("English"), tr("German"), tr("Japanese"), tr("Russian"), tr("Spanish"),
               tr("Portuguese (Brazil)"), tr("Arabic"), QStringLiteral("Fran\u00e7ais")};
    m_codes = {QStringLiteral("en"), QStringLiteral("de"), QStringLiteral("jp"), QStringLiteral("ru"),
               QStringLiteral("es"), QStringLiteral("br"), QStringLiteral("ar"), QStringLiteral("fr")};
    for (const QString& code : std::as_const(m_codes))
        m_files.append(QStringLiteral("melodrix_") + code + QStringLiteral(".qm"));

    m_pLanguageLabel = new QLabel(this);
    m_pLanguage = new QComboBox(this);
    m_pLanguage->setObjectName(QStringLiteral("Language"));
    // At least its old width, wider where a language's name needs it ("Português (Brasil)").
    m_pLanguage->setFixedHeight(px(20));
    m_pLanguage->setMinimumWidth(px(117));
    m_pLanguage->setSizeAdjustPolicy(QComboBox::AdjustToContents);
    m_pLanguage->addItems(m_names);
    auto* languageGrid = new QGridLayout;
    languageGrid->setContentsMargins(0, 0, 0, 0);
    languageGrid->addWidget(m_pLanguageLabel, 0, 0);
    languageGrid->addWidget(m_pLanguage, 0, 1, 1, 8, Qt::AlignLeft);

    m_pFixLabel = new QLabel(this);
    m_pArtwork = noFocusBox(this, "FixArtwork");
    m_pArtist = noFocusBox(this, "FixArtist");
    m_pAlbum = noFocusBox(this, "FixAlbum");
    m_pMissingFile = noFocusBox(this, "FixMissingFile");
    auto* fixGrid = new QGridLayout;
    fixGrid->setContentsMargins(0, 0, 0, 0);
    fixGrid->addWidget(m_pFixLabel, 0, 0);
    // The boxes take rows 0 to 3 of column 1, so the first one stands beside the "Fix:" label.
    int row = 0;
    for (QCheckBox* box : {m_pArtwork, m_pArtist, m_pAlbum, m_pMissingFile})
        fixGrid->addWidget(box, row++, 1, 1, 8, Qt::AlignLeft);

    m_pReplace = noFocusBox(this, "Replace");
    m_pName = noFocusBox(this, "ReplaceName");
    m_pFieldArtist = noFocusBox(this, "ReplaceArtist");
    m_pFieldAlbum = noFocusBox(this, "ReplaceAlbum");
    m_pYear = noFocusBox(this, "ReplaceYear");
    m_pGenre = noFocusBox(this, "ReplaceGenre");
    auto* fields = new QHBoxLayout;
    fields->setContentsMargins(20, 0, 0, 0);
    for (QCheckBox* box : {m_pName, m_pFieldArtist, m_pFieldAlbum, m_pYear, m_pGenre})
        fields->addWidget(box);
    fields->addStretch();

    m_pNote = new QLabel(this);
    m_pNote->setStyleSheet(QStringLiteral("QLabel {font:%1px;color:#000000;}").arg(QString::number(11 * g_dscale)));
    m_pNote->setWordWrap(true);   // the indent is the margin, the lines break where the language needs
    m_pNote->setContentsMargins(int(20 * g_dscale), 0, 0, 0);

    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(px(30), px(10), px(30), px(10));
    layout->addLayout(languageGrid);
    layout->addSpacing(3);
    layout->addLayout(fixGrid);
    layout->addSpacing(3);
    layout->addWidget(m_pReplace);
    layout->addLayout(fields);
    layout->addWidget(m_pNote);
    layout->addStretch();
    // The captions come from the same method that a language switch uses, so there is one list of
    // texts to maintain. It needs every widget to exist already.
    loadLanguage();

    CConfig* config = CConfig::instance();
    const qsizetype found = m_codes.indexOf(config->GetLanguage());
    if (found >= 0) {
        m_pLanguage->setCurrentIndex(static_cast<int>(found));
        m_strFile = m_files.at(found);
        m_strCode = m_codes.at(found);
    } else {
        // A stored code that is not in the list shows entry 7 and leaves m_strFile and m_strCode
        // empty. m_bChanged stays false, so Save() does not switch the language unless the user
        // picks one.
        m_pLanguage->setCurrentIndex(7);
    }
    // Connected only now, so the initial selection switches nothing.
    connect(m_pLanguage, &QComboBox::currentIndexChanged, this, &CGeneralWidget::LaunguageChanged);

    // Each box is ticked when its bit is set; the masked value converts to bool, whatever the
    // bit's position.
    const int general = config->m_iGeneralMask;
    m_pArtwork->setChecked(general & kArtwork);
    m_pArtist->setChecked(general & kArtist);
    m_pAlbum->setChecked(general & kAlbum);
    m_pMissingFile->setChecked(general & kMissingFile);

    // The field boxes can be changed only while the switch bit is set, but their ticks come from
    // the mask either way, so a switched-off choice of fields is still visible.
    const int replace = config->m_iReplaceMask;
    m_pReplace->setChecked(replace & kReplaceOn);
    for (QCheckBox* box : {m_pName, m_pFieldArtist, m_pFieldAlbum, m_pYear, m_pGenre})
        box->setEnabled(replace & kReplaceOn);
    m_pName->setChecked(replace & kName);
    m_pFieldArtist->setChecked(replace & kArtist);
    m_pFieldAlbum->setChecked(replace & kAlbum);
    m_pYear->setChecked(replace & kYear);
    m_pGenre->setChecked(replace & kGenre);
    // A switch bit without any field bit would replace nothing, so the box is shown unticked, the
    // same rule StateChanged() applies when the last field goes.
    if (!(replace & (kName | kArtist | kAlbum | kYear | kGenre)))
        m_pReplace->setChecked(false);

    // The replace box is 0, the field boxes 1 to 5.
    QCheckBox* const mapped[] = {m_pReplace, m_pName, m_pFieldArtist, m_pFieldAlbum, m_pYear, m_pGenre};
    // Connected to clicked, which setChecked() does not emit, so the boxes that StateChanged()
    // ticks itself do not call it again. The index is captured by value because i is gone when the
    // lambda runs.
    for (int i = 0; i < 6; ++i)
        connect(mapped[i], &QCheckBox::clicked, this, [this, i] { StateChanged(i); });
}

// tr() asks the translators installed at that moment, so after a language switch this must run
// once the new one is installed.
void CGeneralWidget::loadLanguage()
{
    m_pLanguageLabel->setText(tr("Language:"));
    m_pFixLabel->setText(tr("Fix:"));
    m_pArtwork->setText(tr("Songs Without Album Artwork"));
    m_pArtist->setText(tr("Songs Without Artist"));
    m_pAlbum->setText(tr("Songs Without Album"));
    m_pMissingFile->setText(tr("Songs Without Original Files"));
    m_pReplace->setText(tr("Replace the songs\' existing tags"));
    m_pName->setText(tr("Name"));
    m_pFieldArtist->setText(tr("Artist"));
    m_pFieldAlbum->setText(tr("Album"));
    m_pYear->setText(tr("Year"));
    m_pGenre->setText(tr("Genre"));
    m_pNote->setText(tr("Replace the songs' existing tags with the information from the recognition service. This "
                        "corrects wrong tags, but also overwrites tags you edited yourself."));
}

void CGeneralWidget::LaunguageChanged(int index)
{
    // An index of -1, an empty selection, gives empty strings, and the load below is then skipped.
    const bool inRange = index >= 0 && index < m_files.size();
    m_strFile = inRange ? m_files.at(index) : QString();
    m_strCode = inRange ? m_codes.at(index) : QString();
    // Owned by the application, not by the page: an installed translator has to outlive this
    // window.
    auto* translator = new QTranslator(qApp);
    // Only a file that loads sets m_bChanged, without which Save() leaves the language alone.
    if (!m_strFile.isEmpty() && translator->load(m_strFile, LanguageFolder()))
        m_bChanged = true;
    // Taken for the current one, loaded or not; installed only when the window closes.
    g_tlLanguage = translator;
}

// Keeps the replace switch and its five fields consistent after a click. Box 0 is the switch, 1 to
// 5 are the fields; other numbers are ignored.
void CGeneralWidget::StateChanged(int box)
{
    QCheckBox* const fields[] = {m_pName, m_pFieldArtist, m_pFieldAlbum, m_pYear, m_pGenre};
    const auto anyChecked = [&] {
        for (QCheckBox* f : fields)
            if (f->isChecked())
                return true;
        return false;
    };
    if (box == 0) {
        const bool on = m_pReplace->isChecked();
        for (QCheckBox* f : fields)
            f->setEnabled(on);
        // Switching on with no field ticked ticks all five, as the switch alone would replace
        // nothing. If Year is still ticked from before, that choice is kept and nothing is added.
        if (on && !anyChecked())
            for (QCheckBox* f : fields)
                f->setChecked(true);
    } else if (box >= 1 && box <= 5) {
        // Unticking the last field takes the switch off with it.
        if (!anyChecked())
            m_pReplace->setChecked(false);
    }
}

// Puts both masks together from zero, so a bit that has no box here is dropped from the stored
// value. The values go into CConfig in memory; SaveOption() saves them afterwards.
void CGeneralWidget::Save()
{
    CConfig* config = CConfig::instance();
    int general = 0;
    if (m_pArtwork->isChecked())
        general |= kArtwork;
    if (m_pArtist->isChecked())
        general |= kArtist;
    if (m_pAlbum->isChecked())
        general |= kAlbum;
    if (m_pMissingFile->isChecked())
        general |= kMissingFile;
    config->m_iGeneralMask = general;

    // Field bits are written even when the switch is off, so they return at the next opening. With
    // the switch and Name ticked the mask is 0x80000 | kName; with Name alone it is just kName,
    // and a reader has to test the switch bit too.
    int replace = m_pReplace->isChecked() ? kReplaceOn : 0;
    if (m_pName->isChecked())
        replace |= kName;
    if (m_pFieldArtist->isChecked())
        replace |= kArtist;
    if (m_pFieldAlbum->isChecked())
        replace |= kAlbum;
    if (m_pYear->isChecked())
        replace |= kYear;
    if (m_pGenre->isChecked())
        replace |= kGenre;
    config->m_iReplaceMask = replace;

    if (m_bChanged) {
        // Installed before loadLanguage() and the signal, since both lead to tr() calls. Qt
        // searches the latest translator first, so this one takes precedence over those installed
        // earlier.
        QCoreApplication::installTranslator(g_tlLanguage);
        InstallQtTranslation(m_strCode);
        config->SetLanguage(m_strCode);
        loadLanguage();
        // Runs COption::loadLanguage() directly, so the window and the other two pages are
        // translated before Save() returns.
        emit sLanguageChange();
    }
}

// ---- Network page ------------------------------------------------------------------------------

CNetWidget::CNetWidget(CMusicLink* link, QWidget* parent) : QWidget(parent), m_pLink(link)
{
    m_pType = new QComboBox(this);
    m_pType->setObjectName(QStringLiteral("ProxyType"));
    // The item's index is also the stored proxy type, so Save() and InitNet() need no mapping: 0
    // is none, 1 is HTTP.
    m_pType->addItem(tr("None"));
    m_pType->addItem(QStringLiteral("Http"));
    m_pHost = new QLineEdit(this);
    m_pPort = new QLineEdit(this);
    m_pPort->setValidator(new PortValidator(m_pPort));
    m_pUser = new QLineEdit(this);
    m_pPassword = new QLineEdit(this);
    m_pPassword->setEchoMode(QLineEdit::Password);
    m_pHost->setObjectName(QStringLiteral("ProxyHost"));
    m_pPort->setObjectName(QStringLiteral("ProxyPort"));
    m_pUser->setObjectName(QStringLiteral("ProxyName"));
    m_pPassword->setObjectName(QStringLiteral("ProxyPassword"));

    auto* form = new QFormLayout(this);
    form->setContentsMargins(px(30), px(30), px(30), px(30));
    form->setSpacing(px(20));
    // The order matches m_pLabels, whose texts loadLanguage() sets by index: entry 2 is the port
    // in both.
    QWidget* const fields[] = {m_pType, m_pHost, m_pPort, m_pUser, m_pPassword};
    for (int i = 0; i < 5; ++i) {
        m_pLabels[i] = new QLabel(this);
        form->addRow(m_pLabels[i], fields[i]);
    }
    // Has to follow the loop above, because m_pLabels holds no valid pointers until then.
    loadLanguage();
    connect(m_pType, &QComboBox::currentIndexChanged, this, &CNetWidget::CurrentIndex);
    InitNet();
}

void CNetWidget::loadLanguage()
{
    m_pLabels[0]->setText(tr("Proxy type:"));
    m_pLabels[1]->setText(tr("Proxy host:"));
    m_pLabels[2]->setText(tr("Proxy port:"));
    m_pLabels[3]->setText(tr("Proxy name:"));
    m_pLabels[4]->setText(tr("Proxy password:"));
    // Renames the item in place, which keeps the selection. "Http" is the same in each language
    // and is left alone.
    m_pType->setItemText(0, tr("None"));
}

void CNetWidget::InitNet()
{
    const CConfig* config = CConfig::instance();
    m_pHost->setText(config->GetProxyHost());
    m_pPort->setText(QString::number(config->GetProxyPort()));
    m_pUser->setText(config->GetProxyUserName());
    m_pPassword->setText(config->GetProxyPassword());
    // CurrentIndex() is called directly because setCurrentIndex() emits nothing when the index
    // stays the same: with no proxy the box is already at 0, and the fields would remain enabled.
    if (config->GetUseProxy()) {
        CurrentIndex(1);
        m_pType->setCurrentIndex(config->GetProxyType());
    } else {
        CurrentIndex(0);
        m_pType->setCurrentIndex(0);
    }
}

// Index 0 (None) and -1 lock the four fields; any proxy type opens them.
void CNetWidget::CurrentIndex(int index)
{
    for (QLineEdit* field : {m_pHost, m_pPort, m_pUser, m_pPassword})
        field->setEnabled(index > 0);
}

void CNetWidget::Save()
{
    CConfig* config = CConfig::instance();
    const int index = m_pType->currentIndex();
    // Choosing None clears only the switch. Host, port, name and password stay as stored, so they
    // reappear when the page is next opened; edits made to them before choosing None are not kept.
    if (index < 1) {
        config->SetUseProxy(0);
    } else {
        config->SetUseProxy(1);
        config->SetProxyType(index);
        config->SetProxyHost(m_pHost->text());
        // A port outside 1-65535 (or none) is stored as 0, "no port".
        bool ok = false;
        const int port = m_pPort->text().toInt(&ok);
        config->SetProxyPort(ok && port >= 1 && port <= 65535 ? port : 0);
        config->SetProxyUserName(m_pUser->text());
        config->SetProxyPassword(m_pPassword->text());
    }
    // Emitted after the values are set in CConfig, whether or not they changed. CConfig::Save()
    // has not run yet at this point, so a receiver has to take the proxy from CConfig and not from
    // the file.
    if (m_pLink)
        emit sSetNetworkProxy();
}

// ---- Update page -------------------------------------------------------------------------------

CUpdateWidget::CUpdateWidget(QWidget* parent) : QWidget(parent)
{
    m_pEnable = noFocusBox(this, "AutoUpdate");
    m_pGroup = new QGroupBox(this);
    m_pDays = new QSpinBox(m_pGroup);
    // InitUpdate() tests stored values against the same limits; change both together.
    m_pDays->setRange(1, 99);
    m_pDays->setMinimumWidth(px(45));
    m_pDays->setMaximumWidth(px(45));
    // The four buttons share m_pGroup as their parent, which is what makes them exclude one
    // another.
    m_pEveryDays = new QRadioButton(m_pGroup);
    m_pEveryDay = new QRadioButton(m_pGroup);
    m_pEveryWeek = new QRadioButton(m_pGroup);
    m_pEveryMonth = new QRadioButton(m_pGroup);
    m_pGroup->setObjectName(QStringLiteral("UpdateGroup"));
    m_pDays->setObjectName(QStringLiteral("UpdateDays"));
    m_pEveryDays->setObjectName(QStringLiteral("EveryDays"));
    m_pEveryDay->setObjectName(QStringLiteral("EveryDay"));
    m_pEveryWeek->setObjectName(QStringLiteral("EveryWeek"));
    m_pEveryMonth->setObjectName(QStringLiteral("EveryMonth"));

    auto* periods = new QVBoxLayout;
    periods->addWidget(m_pEveryDay);
    periods->addSpacing(px(5));
    periods->addWidget(m_pEveryWeek);
    periods->addSpacing(px(5));
    periods->addWidget(m_pEveryMonth);
    periods->addStretch();
    auto* grid = new QGridLayout(m_pGroup);
    grid->addWidget(m_pEveryDays, 0, 0);
    grid->addWidget(m_pDays, 0, 1, Qt::AlignLeft);
    grid->addLayout(periods, 1, 0, Qt::AlignLeft);

    auto* layout = new QVBoxLayout(this);
    layout->setSpacing(25);
    layout->addWidget(m_pEnable);
    layout->addWidget(m_pGroup);
    layout->addStretch();
    loadLanguage();

    // clicked reports user actions only, so InitUpdate() has to set the enabled states itself when
    // it ticks a button.
    connect(m_pEnable, &QCheckBox::clicked, this, &CUpdateWidget::AutoMaticUpdate);
    connect(m_pEveryDays, &QRadioButton::clicked, this, &CUpdateWidget::normalDayFun);
    connect(m_pEveryDay, &QRadioButton::clicked, this, &CUpdateWidget::everyDayFun);
    connect(m_pEveryWeek, &QRadioButton::clicked, this, &CUpdateWidget::everyWeekFun);
    connect(m_pEveryMonth, &QRadioButton::clicked, this, &CUpdateWidget::ereryMonthFun);
}

void CUpdateWidget::loadLanguage()
{
    m_pEnable->setText(tr("Check for updates automatically."));
    m_pEveryDay->setText(tr("Update every day"));
    m_pEveryWeek->setText(tr("Update every week"));
    m_pEveryMonth->setText(tr("Update every month"));
    m_pEveryDays->setText(tr("Number of days between update checks (at least 1)"));
}

// Loads the stored schedule into the widgets. The constructor does not call it, so the owner must
// do so before the page is shown or saved.
void CUpdateWidget::InitUpdate()
{
    const CConfig* config = CConfig::instance();
    const int days = config->GetAutoDays();
    // A stored interval outside 1 to 99 becomes 7. Left to the spin box, 0 would turn into 1 and
    // 120 into 99.
    m_pDays->setValue(days >= 1 && days <= 99 ? days : 7);
    const int mode = config->GetAutoUpdate();
    if (mode < 1) {
        m_pGroup->setEnabled(false);
        m_pEnable->setChecked(false);
        // One button is ticked even while the check is off, so that enabling it gives SaveUpdate()
        // a mode to store.
        m_pEveryDays->setChecked(true);
    } else {
        m_pGroup->setEnabled(true);
        m_pEnable->setChecked(true);
        // Mode n is entry n - 1: mode 3 ticks m_pEveryWeek.
        QRadioButton* const byMode[] = {m_pEveryDays, m_pEveryDay, m_pEveryWeek, m_pEveryMonth};
        // A mode above 4 ticks no button; unless the user picks one, SaveUpdate() then finds no
        // match and leaves the stored mode as it is.
        if (mode <= 4)
            byMode[mode - 1]->setChecked(true);
    }
    m_pDays->setEnabled(m_pEveryDays->isChecked());
}

// Disabling the group disables everything in it, yet each child keeps its own setting: a spin box
// locked by "every week" is still locked when the group is enabled again.
void CUpdateWidget::AutoMaticUpdate(bool on)
{
    m_pGroup->setEnabled(on);
}

// The number of days belongs to this choice alone; the three slots below lock the spin box again.
void CUpdateWidget::normalDayFun()
{
    m_pDays->setEnabled(true);
}

void CUpdateWidget::everyDayFun()
{
    m_pDays->setEnabled(false);
}

void CUpdateWidget::everyWeekFun()
{
    m_pDays->setEnabled(false);
}

void CUpdateWidget::ereryMonthFun()
{
    m_pDays->setEnabled(false);
}

void CUpdateWidget::SaveUpdate()
{
    // The mode numbers stored here must match the order of byMode in InitUpdate(). Switching the
    // check off stores mode 0 and leaves the stored number of days alone.
    CConfig* config = CConfig::instance();
    if (!m_pEnable->isChecked()) {
        config->SetAutoUpdate(0);
    } else if (m_pEveryDays->isChecked()) {
        config->SetAutoUpdate(1);
        config->SetAutoDays(m_pDays->text().toInt());
    } else if (m_pEveryMonth->isChecked()) {
        config->SetAutoUpdate(4);
    } else if (m_pEveryDay->isChecked()) {
        config->SetAutoUpdate(2);
    } else if (m_pEveryWeek->isChecked()) {
        config->SetAutoUpdate(3);
    }
}

// ---- Preferences window ------------------------------------------------------------------------

COption::COption(CMusicLink* link, QWidget* parent, Qt::WindowFlags flags)
    : QMainWindow(parent, flags)
{
    // The unified title-and-toolbar look belongs to macOS up to 10.13; elsewhere a no-op.
    const QOperatingSystemVersion os = QOperatingSystemVersion::current();
    qDebug() << "Running on" << QSysInfo::prettyProductName();
    if (os.type() == QOperatingSystemVersion::MacOS
        && os < QOperatingSystemVersion(QOperatingSystemVersion::MacOS, 10, 14))
        setUnifiedTitleAndToolBarOnMac(true);

    // Done before the pages are built, because their constructors call tr(). The pointer may be
    // null, in which case the translators already installed apply.
    if (g_tlLanguage)
        QCoreApplication::installTranslator(g_tlLanguage);
    SetRTL(this);
    setWindowModality(Qt::ApplicationModal);

    auto* toolbar = addToolBar(QString());
    toolbar->setContentsMargins(0, 0, 0, 0);
    toolbar->setToolButtonStyle(Qt::ToolButtonTextUnderIcon);
    toolbar->setMovable(false);
    // Ticking one page's action unticks the previous one, also when showPage() triggers it.
    auto* group = new QActionGroup(this);
    group->setExclusive(true);
    const char* const icons[] = {":/res/res/mac/label/genera_icon.png",
                                 ":/res/res/mac/label/network_icon.png",
                                 ":/res/res/mac/label/update_icon.png"};
    for (int i = 0; i < 3; ++i) {
        m_pActions[i] = new QAction(QIcon(QString::fromLatin1(icons[i])), QString(), this);
        m_pActions[i]->setCheckable(true);
        group->addAction(m_pActions[i]);
        toolbar->addAction(m_pActions[i]);
    }
    // Matches the stack, which starts on its first page. setChecked() does not emit triggered, so
    // this selects no page by itself.
    m_pActions[0]->setChecked(true);

    m_pStack = new QStackedWidget(this);
    m_pGeneral = new CGeneralWidget(m_pStack);
    connect(m_pGeneral, &CGeneralWidget::sLanguageChange, this, &COption::loadLanguage);
    m_pNet = new CNetWidget(link, m_pStack);
    connect(m_pNet, &CNetWidget::sSetNetworkProxy, this, &COption::sSetNetworkProxy);
    // The order of the addWidget() calls fixes the page numbers 0, 1 and 2, which the actions and
    // showPage() rely on.
    m_pStack->addWidget(m_pGeneral);
    m_pStack->addWidget(m_pNet);
    m_pUpdate = new CUpdateWidget(m_pStack);
    // The Network page loads its values itself; this one has to be told to.
    m_pUpdate->InitUpdate();
    m_pStack->addWidget(m_pUpdate);
    setCentralWidget(m_pStack);
    // The stack is the connection's context object, so the lambda is disconnected when the stack
    // is destroyed.
    for (int i = 0; i < 3; ++i)
        connect(m_pActions[i], &QAction::triggered, m_pStack, [this, i] { m_pStack->setCurrentIndex(i); });

    // Set here directly, as loadLanguage() would also emit sLanguageChange although no language
    // has changed.
    setWindowTitle(tr("Preferences"));
    m_pActions[0]->setText(tr("General"));
    m_pActions[1]->setText(tr("Network"));
    m_pActions[2]->setText(tr("Update"));

    // 520 x 240, as where the toolbar shares the title bar; here it takes its own row above the
    // pages, so the window grows by what the pages then lack.
    setFixedSize(px(520), std::max(px(240), toolbar->sizeHint().height() + m_pStack->sizeHint().height()));
}

COption::~COption()
{
    // If the window is destroyed while exec() still waits, for example together with its parent,
    // no close event ends the loop, so it is ended here.
    if (m_pLoop)
        m_pLoop->exit(0);
}

void COption::exec()
{
    // The loop lives on this stack frame: the window may be gone when it returns.
    QEventLoop loop;
    // Gives closeEvent() and the destructor a way to end the wait. It must not keep pointing at
    // the loop after this method returns, hence the reset below, which self skips when the window
    // is gone.
    m_pLoop = &loop;
    QPointer<COption> self(this);
    show();
    loop.exec();
    if (self)
        m_pLoop = nullptr;
}

void COption::showPage(int index)
{
    // Going through the action both ticks the toolbar button and switches the stack. A number
    // outside 0 to 2 does nothing.
    if (index >= 0 && index < 3)
        m_pActions[index]->trigger();
}

void COption::SaveOption()
{
    // The General page comes first and may switch the language, which renews the captions of the
    // other pages before they are saved. That changes texts only, so what the user entered there
    // is still in place for the next two calls.
    m_pGeneral->Save();
    m_pNet->Save();
    m_pUpdate->SaveUpdate();
    CConfig::instance()->Save();
}

void COption::loadLanguage()
{
    setWindowTitle(tr("Preferences"));
    m_pActions[0]->setText(tr("General"));
    m_pActions[1]->setText(tr("Network"));
    m_pActions[2]->setText(tr("Update"));
    SetRTL(this);
    // The General page is left out because it has already renewed its own texts in Save() before
    // sending the signal.
    m_pNet->loadLanguage();
    m_pUpdate->loadLanguage();
    // Passed on last, when this window is fully translated; CMainWindowServices relays it further.
    emit sLanguageChange();
}

void COption::closeEvent(QCloseEvent* event)
{
    // Every way of closing the window saves; there is no path that discards the changes.
    SaveOption();
    // exit() only tells the loop to stop. exec() goes on after this handler has returned, so the
    // base class below still works on a living window. The pointer is null when the window was
    // shown without exec().
    if (m_pLoop)
        m_pLoop->exit(0);
    QMainWindow::closeEvent(event);
}

// ---- Bug-report dialog -------------------------------------------------------------------------

CBugReport::CBugReport(QWidget* parent, Qt::WindowFlags flags) : QDialog(parent, flags)
{
    SetRTL(this);
    setObjectName(QStringLiteral("BugreportDialog"));
    setFixedSize(px(620), px(250));
    setWindowTitle(tr("Bug Report"));

    auto* nameLabel = new QLabel(tr("Your Name:"), this);
    m_pName = new QLineEdit(this);
    m_pName->setObjectName(QStringLiteral("BugReportName"));
    auto* emailLabel = new QLabel(this);
    emailLabel->setTextFormat(Qt::RichText);
    // The red star needs rich text, so the translated word is escaped to keep a "<" or "&" in it
    // from being read as markup.
    emailLabel->setText(tr("Email").toHtmlEscaped() + QStringLiteral("<font color=#FF0000>[*]</font>:"));
    m_pEmail = new QLineEdit(this);
    m_pEmail->setObjectName(QStringLiteral("BugReportEmail"));
    auto* entries = new QHBoxLayout;
    entries->setSpacing(10);
    entries->addWidget(nameLabel);
    entries->addWidget(m_pName);
    entries->addWidget(emailLabel);
    entries->addWidget(m_pEmail);

    m_pDescription = new QTextEdit(this);
    m_pDescription->setObjectName(QStringLiteral("BugReportDes"));
    // The hint is real text in the editor and not a placeholder, so it does not vanish by itself;
    // eventFilter() clears it.
    m_pDescription->setHtml(QStringLiteral("<font color=#868686>%1</font>")
                                .arg(tr("Describe the problem here.").toHtmlEscaped()));
    m_pDescription->installEventFilter(this);

    auto* report = new QPushButton(tr("Report"), this);
    report->setObjectName(QStringLiteral("ReportButton"));
    auto* cancel = new QPushButton(tr("Cancel"), this);
    cancel->setObjectName(QStringLiteral("CancelButton"));
    auto* buttons = new QHBoxLayout;
    buttons->setSpacing(10);
    buttons->addStretch();
    buttons->addWidget(report);
    buttons->addWidget(cancel);

    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(px(20), px(5), px(20), px(5));
    layout->setSpacing(10);
    layout->addSpacing(20);
    layout->addLayout(entries);
    layout->addSpacing(15);
    layout->addWidget(m_pDescription);
    layout->addLayout(buttons);

    connect(report, &QPushButton::clicked, this, &CBugReport::Report);
    connect(cancel, &QPushButton::clicked, this, &QDialog::reject);
}

std::optional<CBugReport::Info> CBugReport::GetBugReportInfo(QWidget* parent)
{
    // The dialog may be destroyed with its parent while exec() runs, which is why it lives on the
    // heap behind a QPointer and not on the stack.
    QPointer<CBugReport> dialog = new CBugReport(parent);
    dialog->exec();
    if (!dialog)
        return std::nullopt;   // destroyed with its parent meanwhile
    // Copied out before the delete, since m_infomation is part of the dialog.
    const std::optional<Info> result = dialog->result() == QDialog::Accepted ? dialog->m_infomation
                                                                             : std::nullopt;
    delete dialog;
    return result;
}

bool CBugReport::eventFilter(QObject* watched, QEvent* event)
{
    // Only the first entry removes the hint; a window that loses and regains focus keeps the
    // typed text.
    if (watched == m_pDescription && event->type() == QEvent::FocusIn && !m_bIsFirst) {
        // From now on the filter ignores focus changes, so clear() can never reach text the user
        // typed.
        m_bIsFirst = true;
        m_pDescription->clear();
        // clear() does not reset the character format when the cursor is already at the start, so
        // without this line the typed text would come out in the hint's grey.
        m_pDescription->setCurrentCharFormat(QTextCharFormat());
    }
    // The event is passed on, so the editor still gets its focus and cursor as usual.
    return QDialog::eventFilter(watched, event);
}

void CBugReport::Report()
{
    const QString email = m_pEmail->text();
    // A light test that asks only for an "@": "a@b" passes, "ab" does not. After the warning the
    // dialog stays open with its input unchanged.
    if (email.isEmpty() || !email.contains(QLatin1Char('@'))) {
        QMessageBox::warning(this, QString(), tr("Invalid email address. Please enter a correct one."),
                             QMessageBox::Ok);
        return;
    }
    // Filled before accept() ends the modal loop, because GetBugReportInfo() reads it right after
    // exec(). The description is taken without its formatting.
    m_infomation = Info{m_pName->text(), email, m_pDescription->toPlainText()};
    accept();
}
