/*
 * Builds one widget of labels, skinned buttons and an icon list, lays them out in four stacked
 * bands, and fills in the texts last. The constructor names each button first, because both style
 * templates read the object name back for their selectors, and it adds the list rows without text.
 * loadLanguage then writes the captions and the second column of those rows, so it needs the
 * buttons, labels and rows to exist. It touches nothing but text and can run again at any time,
 * while the button skins take g_dscale once, at construction.
 */
#include "LookSample.h"

#include "commonui.h"
#include "stylesheet.h"

#include <QGridLayout>
#include <QHBoxLayout>
#include <QIcon>
#include <QLabel>
#include <QPushButton>
#include <QTreeWidget>
#include <QVBoxLayout>

CLookSample::CLookSample(QWidget* parent)
    : QWidget(parent)
{
    m_pIcon = new QLabel(this);
    m_pIcon->setObjectName(QStringLiteral("StartUIIcon"));
    m_pWelcome = new QLabel(this);
    m_pWelcome->setObjectName(QStringLiteral("StartUIWelcome"));
    m_pFunc = new QLabel(this);
    m_pFunc->setObjectName(QStringLiteral("StartUIFunc"));

    // The object name set here is read back through objectName() when the skins are built, so a
    // button has to be named before it is styled. With NoFocus neither a click nor the Tab key
    // moves keyboard focus to it.
    const auto button = [this](const char* name) {
        auto* b = new QPushButton(this);
        b->setObjectName(QString::fromLatin1(name));
        b->setFocusPolicy(Qt::NoFocus);
        return b;
    };
    m_pClean = button("melodrix_obj");
    m_pOpen = button("open_obj");
    m_pDuplicates = button("duplicate_obj");
    m_pLoad = button("load_obj");
    m_pSettings = button("set_obj");
    m_pPause = button("main_cancelbut");
    m_pFixAll = button("main_fixallbut");
    m_pApply = button("main_applybut");
    m_pTryAgain = button("main_selectbut");
    m_pScan = button("main_scanbut");
    m_pRemove = button("main_removebut");
    m_pHome = button("main_gohome");
    m_pRemove->setEnabled(false);   // shows the disabled look

    // Header buttons through the shared template, as the main window skins them.
    const struct {
        QPushButton* button;
        const char* image;
        // Width before scaling; the height of 43 and the font size of 14 are common to the whole
        // table. At a g_dscale of 1.5 a width of 132 becomes 198, the height 64.5 and the font 21.
        int width;
        const char* colour;
    } skins[] = {{m_pPause, "pause", 132, "#3d90c5"},    {m_pFixAll, "fixallbut", 132, "#002d4c"},
                   {m_pApply, "apply", 132, "#002d4c"},     {m_pTryAgain, "return", 132, "#3d90c5"},
                   {m_pScan, "scan", 132, "#002d4c"},       {m_pRemove, "remove", 132, "#002d4c"},
                   {m_pHome, "home", 112, "#002d4c"}};
    for (const auto& a : skins)
        a.button->setStyleSheet(PushButtonStyle(a.button->objectName(), QString::fromLatin1(a.image),
                                                a.width * g_dscale, 43 * g_dscale,
                                                QString::fromLatin1(a.colour), 14 * g_dscale));
    // Start-page entries: the picture above, the text at the bottom of the card.
    const auto entry = [](QPushButton* b, const char* image, double w, double h, double pad, const char* normal,
                          const char* hover) {
        // All nine values go into one arg() call, so a percent sign inside an inserted value is
        // not taken for a placeholder. The order counts: %7 is the padding, %8 the font of 11 used
        // for hover and pressed, %9 the font of 14 used for the normal and disabled states. Width,
        // height and fonts are scaled here but the padding is not, which is why callers pass it
        // already multiplied by g_dscale.
        b->setStyleSheet(QStringLiteral(
            "QPushButton#%1{border:0;min-width: %5;max-width: %5;max-height: %6;min-height: %6;color:%3;"
            "border-image: url(:/res/res/mac/button/%2.png);font:bold %9px;text-align:bottom;padding-bottom:%7px;}"
            "QPushButton#%1:hover{border-image: url(:/res/res/mac/button/%2_on.png);font:bold %8px;color:%4;}"
            "QPushButton#%1:pressed{border-image: url(:/res/res/mac/button/%2_down.png);font:bold %8px;color:%4;}"
            "QPushButton#%1:disabled{border-image: url(:/res/res/mac/button/%2_disable.png);font:bold %9px;color:%3;}")
                             .arg(b->objectName(), QString::fromLatin1(image), QString::fromLatin1(normal),
                                  QString::fromLatin1(hover), QString::number(w * g_dscale),
                                  QString::number(h * g_dscale), QString::number(pad),
                                  QString::number(11 * g_dscale), QString::number(14 * g_dscale)));
    };
    entry(m_pClean, "cleanitunes", 205, 195, 10 * g_dscale, "#5a5a5a", "#5e5e5e");
    entry(m_pOpen, "musicfolder", 205, 195, 10 * g_dscale, "#5a5a5a", "#5e5e5e");
    entry(m_pDuplicates, "duplicates", 205, 195, 10 * g_dscale, "#5a5a5a", "#5e5e5e");
    entry(m_pLoad, "loadsaved", 205, 195, 10 * g_dscale, "#5a5a5a", "#5e5e5e");
    entry(m_pSettings, "setting", 32, 32, 0, "#5e5e5e", "#ffffff");

    m_pList = new QTreeWidget(this);
    m_pList->setColumnCount(2);
    m_pList->setHeaderHidden(true);
    m_pList->setAlternatingRowColors(true);
    m_pList->setRootIsDecorated(false);
    // The order of these icons fixes the row numbers, and loadLanguage pairs its texts with them
    // by index. Row 4, for example, joins duplicate.png with "Songs Without Original Files".
    const char* icons[] = {"type/unrecognized.png", "type/artwork.png", "type/artist.png",
                           "type/album.png", "type/duplicate.png", "complete.png"};
    // Creating an item with the tree as its parent appends it and hands it to the tree. No pointer
    // is kept, so later code finds a row only by its position.
    for (const char* icon : icons)
        (new QTreeWidgetItem(m_pList))->setIcon(0, QIcon(QStringLiteral(":/res/res/mac/list/") + QString::fromLatin1(icon)));

    // The inner layouts start without a parent; addLayout on the page below takes them over.
    auto* header = new QHBoxLayout;
    auto* words = new QVBoxLayout;
    words->addWidget(m_pWelcome);
    words->addWidget(m_pFunc);
    words->addStretch();
    header->addWidget(m_pIcon);
    header->addSpacing(20);
    header->addLayout(words, 1);

    auto* entries = new QHBoxLayout;
    // Equal stretches at both ends keep the entries centred when the panel grows.
    entries->addStretch();
    for (QPushButton* b : {m_pClean, m_pOpen, m_pDuplicates, m_pLoad}) {
        entries->addWidget(b);
        entries->addSpacing(10);
    }
    // The settings button is 32 high beside cards of 195, so it is set against their lower edge
    // instead of their middle.
    entries->addWidget(m_pSettings, 0, Qt::AlignBottom);
    entries->addStretch();

    auto* actions = new QHBoxLayout;
    for (QPushButton* b : {m_pHome, m_pPause, m_pFixAll, m_pApply, m_pTryAgain, m_pScan, m_pRemove})
        actions->addWidget(b);
    actions->addStretch();

    auto* page = new QVBoxLayout(this);
    page->addLayout(header);
    page->addLayout(entries);
    page->addLayout(actions);
    // The list alone has a stretch factor here, so it takes the spare height.
    page->addWidget(m_pList, 1);

    // Must come after the rows are added, since topLevelItem returns null for a row that does not
    // exist.
    loadLanguage();
}

void CLookSample::loadLanguage()
{
    // tr() looks the text up at the moment of the call, so a newly installed translator shows only
    // after this method runs again.
    m_pWelcome->setText(tr("Welcome!"));
    m_pFunc->setText(tr("Melodrix helps you tidy your music library."));
    m_pClean->setText(tr("Start to Clean iTunes"));
    m_pOpen->setText(tr("Open Music Files"));
    m_pDuplicates->setText(tr("Clean-up Duplicates"));
    m_pLoad->setText(tr("Load Saved Result"));
    m_pSettings->setToolTip(tr("Settings"));
    // The leading spaces belong to the source text, which is the key into the catalog. Changing
    // them here without changing the .ts files loses the translation.
    m_pPause->setText(tr("   Pause"));
    m_pFixAll->setText(tr("   Fix All"));
    m_pApply->setText(tr("Apply"));
    m_pTryAgain->setText(tr("  Try Again"));
    m_pScan->setText(tr("   Scan"));
    m_pRemove->setText(tr("   Remove"));
    m_pHome->setText(tr("  Home"));
    const QString rows[] = {tr("Unrecognized Songs"), tr("Songs Without Album Artwork"),
                            tr("Songs Without Artist"), tr("Songs Without Album"),
                            tr("Songs Without Original Files"), tr("Library Music")};
    // The bound of 6 has to match both this array and the icon array in the constructor.
    for (int i = 0; i < 6; ++i)
        m_pList->topLevelItem(i)->setText(1, rows[i]);
}
