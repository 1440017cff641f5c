// The Preferences window: closing saves every page once (the settings file read back, also by
// Python's plistlib; the proxy password only in the credential store), the port's boundaries,
// the fix and replace masks, the update schedule page, and a switch to Arabic that re-translates
// and flips the open windows right to left before anything is written.
#include "PrefsFixture.h"

#include "mainservices.h"
#include "option.h"

#include "Plist.h"

#include <QCheckBox>
#include <QComboBox>
#include <QFile>
#include <QGroupBox>
#include <QLineEdit>
#include <QRadioButton>
#include <QSpinBox>
#include <QTest>
#include <QTranslator>

using namespace prefstest;

namespace {

class PreferencesTest : public PrefsTest {
protected:
    // Opens the window, lets `edit` change it, closes it (which saves) and writes the file.
    void editAndClose(const std::function<void(COption&)>& edit)
    {
        COption option(nullptr);
        option.show();
        edit(option);
        option.close();
        CConfig::Destroy();   // the settings object writes what is pending
    }
};

TEST_F(PreferencesTest, CloseSavesEveryKeyAndThePasswordOnlyInTheStore)
{
    const QString password = QStringLiteral("s3cr:et \u043f\u0430\u0440\u043e\u043b\u044c");
    editAndClose([&](COption& o) {
        child<QComboBox>(&o, "ProxyType")->setCurrentIndex(1);
        child<QLineEdit>(&o, "ProxyHost")->setText(QStringLiteral("proxy.example"));
        child<QLineEdit>(&o, "ProxyPort")->setText(QStringLiteral("8080"));
        child<QLineEdit>(&o, "ProxyName")->setText(QStringLiteral("\u00fcser"));
        child<QLineEdit>(&o, "ProxyPassword")->setText(password);
        child<QRadioButton>(&o, "EveryWeek")->click();
        child<QCheckBox>(&o, "FixArtwork")->click();
    });

    const QJsonObject keys = plistByPython();
    EXPECT_EQ(keys.value(QStringLiteral("b_proxy")).toInt(), 1);
    EXPECT_EQ(keys.value(QStringLiteral("Proxy_type")).toInt(), 1);
    EXPECT_EQ(keys.value(QStringLiteral("Proxy_host")).toString(), QStringLiteral("proxy.example"));
    EXPECT_EQ(keys.value(QStringLiteral("Proxy_prot")).toInt(), 8080);
    EXPECT_EQ(keys.value(QStringLiteral("Proxy_name")).toString(), QStringLiteral("\u00fcser"));
    EXPECT_EQ(keys.value(QStringLiteral("Auto_update")).toInt(), 3);
    EXPECT_EQ(keys.value(QStringLiteral("Update_Days")).toInt(), 7);
    EXPECT_EQ(keys.value(QStringLiteral("Genernal")).toInt(), 0x10C00);
    EXPECT_EQ(keys.value(QStringLiteral("Replace")).toInt(), 0x1000C00);
    EXPECT_FALSE(keys.contains(QStringLiteral("Proxy_pass")));

    QFile file(settingsFile());
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    const QByteArray raw = file.readAll();
    EXPECT_FALSE(raw.contains(password.toUtf8()));
    EXPECT_FALSE(raw.contains("s3cr"));
    ASSERT_EQ(store->entries().size(), 1);
    EXPECT_EQ(store->entries().begin().value(), password);

    // Reopened, the page shows the same values, and "None" keeps them for the next time.
    editAndClose([&](COption& o) {
        EXPECT_EQ(child<QComboBox>(&o, "ProxyType")->currentIndex(), 1);
        EXPECT_EQ(child<QLineEdit>(&o, "ProxyPassword")->text(), password);
        EXPECT_EQ(child<QLineEdit>(&o, "ProxyName")->text(), QStringLiteral("\u00fcser"));
        child<QComboBox>(&o, "ProxyType")->setCurrentIndex(0);
        EXPECT_FALSE(child<QLineEdit>(&o, "ProxyHost")->isEnabled());
    });
    const QJsonObject off = plistByPython();
    EXPECT_EQ(off.value(QStringLiteral("b_proxy")).toInt(), 0);
    EXPECT_EQ(off.value(QStringLiteral("Proxy_host")).toString(), QStringLiteral("proxy.example"));
    EXPECT_EQ(off.value(QStringLiteral("Proxy_prot")).toInt(), 8080);
    EXPECT_EQ(store->entries().begin().value(), password);
}

TEST_F(PreferencesTest, PortBoundaries)
{
    // Typed key by key, as the user types: the field refuses what would exceed 65535.
    const struct { const char* typed; const char* shown; bool acceptable; int stored; } rows[] = {
        {"0", "0", false, 0},
        {"1", "1", true, 1},
        {"65535", "65535", true, 65535},
        {"65536", "6553", true, 6553},
        {"", "", false, 0},
    };
    for (const auto& r : rows) {
        editAndClose([&](COption& o) {
            child<QComboBox>(&o, "ProxyType")->setCurrentIndex(1);
            auto* port = child<QLineEdit>(&o, "ProxyPort");
            port->clear();
            QTest::keyClicks(port, QString::fromLatin1(r.typed));
            EXPECT_EQ(port->text(), QString::fromLatin1(r.shown)) << r.typed;
            EXPECT_EQ(port->hasAcceptableInput(), r.acceptable) << r.typed;
        });
        EXPECT_EQ(CConfig::instance()->GetProxyPort(), r.stored) << r.typed;
        EXPECT_EQ(plistByPython().value(QStringLiteral("Proxy_prot")).toInt(), r.stored) << r.typed;
    }
}

TEST_F(PreferencesTest, ReplaceBoxesFollowEachOther)
{
    const char* const fields[] = {"ReplaceName", "ReplaceArtist", "ReplaceAlbum", "ReplaceYear", "ReplaceGenre"};
    editAndClose([&](COption& o) {
        auto* replace = child<QCheckBox>(&o, "Replace");
        ASSERT_TRUE(replace->isChecked() == false);   // default 0x1000C00: off, fields disabled
        for (const char* f : fields)
            EXPECT_FALSE(child<QCheckBox>(&o, f)->isEnabled()) << f;
        replace->click();   // on: fields enabled, the checked ones kept
        EXPECT_TRUE(child<QCheckBox>(&o, "ReplaceName")->isChecked());
        EXPECT_FALSE(child<QCheckBox>(&o, "ReplaceYear")->isChecked());
        for (const char* f : {"ReplaceName", "ReplaceArtist", "ReplaceAlbum"})
            child<QCheckBox>(&o, f)->click();   // the last one unchecks the replace box
        EXPECT_FALSE(replace->isChecked());
        for (const char* f : fields)
            EXPECT_TRUE(child<QCheckBox>(&o, f)->isEnabled()) << f;
        for (const char* f : {"FixArtwork", "FixArtist", "FixAlbum", "FixMissingFile"})
            child<QCheckBox>(&o, f)->click();
    });
    EXPECT_EQ(CConfig::instance()->m_iReplaceMask, 0);
    EXPECT_EQ(CConfig::instance()->m_iGeneralMask, 0);

    // Replace on with no field: shown unchecked, fields enabled; checking it checks all five.
    CConfig::instance()->m_iReplaceMask = 0x80000;
    editAndClose([&](COption& o) {
        auto* replace = child<QCheckBox>(&o, "Replace");
        EXPECT_FALSE(replace->isChecked());
        for (const char* f : fields)
            EXPECT_TRUE(child<QCheckBox>(&o, f)->isEnabled()) << f;
        replace->click();
        for (const char* f : fields)
            EXPECT_TRUE(child<QCheckBox>(&o, f)->isChecked()) << f;
    });
    EXPECT_EQ(CConfig::instance()->m_iReplaceMask, 0x80000 | 0x1000000 | 0x400 | 0x800 | 0x4000000 | 0x2000000);
}

TEST_F(PreferencesTest, UpdatePageTable)
{
    const struct { int mode, days; const char* click; bool uncheck; int savedMode, savedDays; } rows[] = {
        {1, 7, "EveryWeek", false, 3, 7},
        {3, 9, "EveryMonth", false, 4, 9},
        {2, 120, "", false, 2, 120},     // N out of range is shown as 7, kept unless days are saved
        {2, 120, "EveryDays", false, 1, 7},
        {4, 5, "", true, 0, 5},          // unchecking stores 0 whatever is chosen
        {0, 5, "", false, 0, 5},
    };
    for (const auto& r : rows) {
        CConfig::instance()->SetAutoUpdate(r.mode);
        CConfig::instance()->SetAutoDays(r.days);
        editAndClose([&](COption& o) {
            auto* group = child<QGroupBox>(&o, "UpdateGroup");
            auto* days = child<QSpinBox>(&o, "UpdateDays");
            EXPECT_EQ(group->isEnabled(), r.mode >= 1);
            EXPECT_EQ(days->value(), r.days >= 1 && r.days <= 99 ? r.days : 7);
            if (r.mode == 0) {
                EXPECT_TRUE(child<QRadioButton>(&o, "EveryDays")->isChecked());
                EXPECT_TRUE(days->isEnabledTo(group));   // inside a disabled group
            }
            if (*r.click)
                child<QRadioButton>(&o, r.click)->click();
            if (r.uncheck)
                child<QCheckBox>(&o, "AutoUpdate")->click();
        });
        EXPECT_EQ(CConfig::instance()->GetAutoUpdate(), r.savedMode) << r.mode << r.click;
        EXPECT_EQ(CConfig::instance()->GetAutoDays(), r.savedDays) << r.mode << r.click;
    }
}

TEST_F(PreferencesTest, StoredFrenchIsShownAndNotRewritten)
{
    CConfig::instance()->SetLanguage(QStringLiteral("fr"));
    const QTranslator* before = g_tlLanguage;
    editAndClose([](COption& o) {
        EXPECT_EQ(child<QComboBox>(&o, "Language")->currentText(), QStringLiteral("Fran\u00e7ais"));
    });
    EXPECT_EQ(CConfig::instance()->GetLanguage(), QStringLiteral("fr"));
    EXPECT_EQ(g_tlLanguage, before);
}

// The main window's side: the window opens modally from Preferences(), the language switch runs
// up the chain before the settings are written, and the proxy goes on to the engine facade.
TEST_F(PreferencesTest, ArabicFlipsOpenWindowsBeforeAnythingIsWritten)
{
    CConfig::instance()->SetLanguage(QStringLiteral("en"));
    CConfig::instance()->Save();
    QWidget mainWindow;
    mainWindow.show();
    int linkStandIn = 0;
    auto* link = reinterpret_cast<CMusicLink*>(&linkStandIn);   // never dereferenced here
    CMainWindowServices services(&mainWindow, link);

    struct Seen {
        int calls = 0;
        bool mainRtl = false, optionRtl = false;
        QString optionTitle, fileLanguage, storedLanguage;
        int storeEntries = -1;
    } seen;
    QPointer<COption> option;
    QObject::connect(&services, &CMainWindowServices::sLanguageChange, [&] {
        ++seen.calls;
        SetRTL(&mainWindow);   // what the main window's loadLanguage does
        seen.mainRtl = mainWindow.isRightToLeft();
        seen.optionRtl = option && option->isRightToLeft();
        seen.optionTitle = option ? option->windowTitle() : QString();
        seen.storedLanguage = CConfig::instance()->GetLanguage();
        seen.fileLanguage = melodrix::plist::readFile(settingsFile()).toMap().value(QStringLiteral("Language")).toString();
        seen.storeEntries = static_cast<int>(store->entries().size());
    });
    int handedOn = 0;
    QObject::connect(&services, &CMainWindowServices::sSetNetworkProxy, [&] { ++handedOn; });

    ModalScript script({on<COption>([&](COption* o) {
        option = o;
        child<QComboBox>(o, "Language")->setCurrentIndex(6);   // Arabic
        child<QComboBox>(o, "ProxyType")->setCurrentIndex(1);
        child<QLineEdit>(o, "ProxyPassword")->setText(QStringLiteral("pw"));
        EXPECT_EQ(seen.calls, 0);   // nothing switches before the window closes
        o->close();
    })});
    services.Preferences();
    EXPECT_TRUE(script.done());
    EXPECT_TRUE(option.isNull());   // destroyed when Preferences() returns

    EXPECT_EQ(seen.calls, 1);
    EXPECT_TRUE(seen.mainRtl);
    EXPECT_TRUE(seen.optionRtl);
    EXPECT_NE(seen.optionTitle, QStringLiteral("Preferences"));   // re-translated already
    EXPECT_FALSE(seen.optionTitle.isEmpty());
    EXPECT_EQ(seen.storedLanguage, QStringLiteral("ar"));
    EXPECT_EQ(seen.fileLanguage, QStringLiteral("en"));   // not written yet
    EXPECT_EQ(seen.storeEntries, 0);                       // the password neither
    EXPECT_EQ(handedOn, 1);   // the facade gets the saved proxy

    ASSERT_TRUE(waitUntil([&] {
        return melodrix::plist::readFile(settingsFile()).toMap().value(QStringLiteral("Language")) == QStringLiteral("ar");
    }, 5000));
    EXPECT_EQ(store->entries().size(), 1);
    EXPECT_EQ(QApplication::layoutDirection(), Qt::RightToLeft);
}

TEST_F(PreferencesTest, TranslationThatDoesNotLoadSwitchesNothing)
{
    // No entry chosen: no file to load.
    editAndClose([](COption& o) { child<QComboBox>(&o, "Language")->setCurrentIndex(-1); });
    EXPECT_EQ(CConfig::instance()->GetLanguage(), QString());
    EXPECT_EQ(QApplication::layoutDirection(), Qt::LeftToRight);
}

} // namespace
