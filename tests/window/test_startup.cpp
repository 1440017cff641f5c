// Start-up: the language of the first and later runs, the translator from the build tree's
// language folder and the style sheet's scaling.
#include "TestSupport.h"
#include "common.h"
#include "config.h"
#include "credentialstore.h"
#include "language.h"
#include "startup.h"
#include "stylesheet.h"

#include "ServicesConfig.h"

#include <QCoreApplication>
#include <QDir>
#include <QDialogButtonBox>
#include <QPushButton>
#include <QFile>
#include <QFileInfo>
#include <QMessageBox>
#include <QPointer>
#include <QWidget>
#include <QTranslator>

#include <gtest/gtest.h>

using namespace melodrix::startup;

namespace {

// Shared fixture for the tests that touch the settings or files in the home folder. Each test runs
// with a credential store held in memory and drops the settings object at its end, so no CConfig
// state passes from one test to the next.
class StartupTest : public melodrix::test::HomeTest {
protected:
    void SetUp() override
    {
        CConfig::SetCredentialStore(std::make_shared<melodrix::MemoryCredentialStore>());
        GetInfoAttribute(g_strBundleId, "CFBundleIdentifier");
    }
    void TearDown() override
    {
        // Destroy comes first, so that the settings object goes away while the memory store is
        // still the installed one.
        CConfig::Destroy();
        CConfig::SetCredentialStore(nullptr);
    }
    QString settingsFile() const
    {
        return home.path(QStringLiteral(".local/share/com.vornik.melodrix/melodrix.plist"));
    }
    // Returns the raw bytes on disk, not what CConfig holds in memory. A file that is absent or
    // can't be opened gives an empty array, so a contains() check then fails in the ordinary way.
    QByteArray settingsText() const
    {
        QFile f(settingsFile());
        return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
    }
    // A later run: a settings file exists, with or without a language.
    void writeSettings(const QString& language)
    {
        // Save alone is not enough: the file is written when the settings object is destroyed, so
        // Destroy has to come before the check. A failed ASSERT_TRUE leaves only this helper, and
        // the calling test carries on.
        CConfig::instance()->SetLanguage(language);
        CConfig::instance()->Save();
        CConfig::Destroy();
        ASSERT_TRUE(QFile::exists(settingsFile()));
    }
};

// The language decides and the territory does not: Portugal and Brazil both give "br". The codes
// are the program's own, so Japanese is "jp" and not Qt's "ja". Italian, Chinese and the C locale
// show the fallback to "en".
TEST(LanguageTable, SystemLocaleGivesTheInterfaceLanguage)
{
    const struct {
        QLocale locale;
        const char* code;
    } rows[] = {
        {QLocale(QLocale::Arabic, QLocale::Egypt), "ar"},
        {QLocale(QLocale::German, QLocale::Austria), "de"},
        {QLocale(QLocale::Japanese), "jp"},
        {QLocale(QLocale::French, QLocale::Canada), "fr"},
        {QLocale(QLocale::Portuguese, QLocale::Portugal), "br"},
        {QLocale(QLocale::Portuguese, QLocale::Brazil), "br"},
        {QLocale(QLocale::Russian), "ru"},
        {QLocale(QLocale::Spanish, QLocale::Mexico), "es"},
        {QLocale(QLocale::Italian), "en"},
        {QLocale(QLocale::Chinese), "en"},
        {QLocale::c(), "en"},
    };
    for (const auto& row : rows)
        EXPECT_EQ(LanguageForLocale(row.locale), QLatin1String(row.code)) << row.locale.name().toStdString();
}

TEST_F(StartupTest, FirstRunTakesTheLocaleAndSavesIt)
{
    for (const auto& [locale, code] : {std::pair{QLocale::French, "fr"}, std::pair{QLocale::Italian, "en"},
                                       std::pair{QLocale::C, "en"}}) {
        // Puts each pass back to a first run. On the first pass there may be nothing to remove,
        // which is why the result is not checked.
        QFile::remove(settingsFile());
        // The test never calls Save itself, so the code found in the file below can only have been
        // saved by ChooseLanguage.
        EXPECT_EQ(ChooseLanguage(QLocale(locale)), QLatin1String(code));
        CConfig::Destroy();   // the settings object writes what Save handed it
        EXPECT_TRUE(settingsText().contains(QByteArray("<string>") + code + "</string>")) << code;
    }
}

TEST_F(StartupTest, LaterRunWithoutALanguageChoosesAgainAndSavesOnlyAtExit)
{
    writeSettings(QString());
    // Taken after writeSettings, so the comparison below shows that choosing a language leaves the
    // existing file unchanged byte for byte.
    const QByteArray before = settingsText();
    EXPECT_EQ(ChooseLanguage(QLocale(QLocale::Russian)), QStringLiteral("ru"));
    EXPECT_EQ(settingsText(), before);
    // No language is set here by hand: "ru" reaches the file because ChooseLanguage left it in the
    // settings object.
    CConfig::instance()->Save();   // the main window's destructor
    CConfig::Destroy();
    EXPECT_TRUE(settingsText().contains("<string>ru</string>"));
}

TEST_F(StartupTest, AStoredLanguageWinsOverTheLocale)
{
    // The stored language and the locale differ on purpose: French would give "fr", so "de" can
    // only come from the settings.
    writeSettings(QStringLiteral("de"));
    EXPECT_EQ(ChooseLanguage(QLocale(QLocale::French)), QStringLiteral("de"));
}

TEST_F(StartupTest, TheTranslatorComesFromTheLanguageFolder)
{
    // Kept for two uses: to show that an unknown or empty language leaves the global pointer
    // alone, and to put it back at the end.
    QTranslator* before = g_tlLanguage;
    EXPECT_EQ(InstallTranslation(QStringLiteral("xx"), QStringLiteral(MELODRIX_LANGUAGE_DIR)), nullptr);
    EXPECT_EQ(InstallTranslation(QString(), QStringLiteral(MELODRIX_LANGUAGE_DIR)), nullptr);
    EXPECT_EQ(g_tlLanguage, before);

    QTranslator* german = InstallTranslation(QStringLiteral("de"), QStringLiteral(MELODRIX_LANGUAGE_DIR));
    ASSERT_NE(german, nullptr);
    EXPECT_EQ(g_tlLanguage, german);
    EXPECT_EQ(german->parent(), QCoreApplication::instance());
    // The application-wide lookup must agree with the translator's own, which shows that it is
    // installed and not merely loaded. The next check rules out a match on the untranslated source
    // text.
    EXPECT_EQ(QCoreApplication::translate("CMainUI", "Check for updates"), german->translate("CMainUI", "Check for updates"));
    EXPECT_NE(QCoreApplication::translate("CMainUI", "Check for updates"), QStringLiteral("Check for updates"));
    QCoreApplication::removeTranslator(german);
    delete german;
    // The global still points at the translator just deleted, so it must be reset before other
    // code uses it.
    g_tlLanguage = before;
}

// Qt's own texts (standard buttons) follow the language, and a later language replaces them.
TEST_F(StartupTest, QtsOwnCatalogComesWithTheLanguage)
{
    struct Case {
        const char* code;
        const char* cancel;
    };
    // English comes last on purpose: "Cancel" must return after four other languages, so a
    // catalogue left over from Russian would be noticed.
    const Case cases[] = {{"de", "Abbrechen"}, {"jp", "キャンセル"},
                          {"br", "Cancelar"}, {"ru", "Отмена"},
                          {"en", "Cancel"}};
    for (const Case& c : cases) {
        QTranslator* ours = InstallTranslation(QString::fromLatin1(c.code), QStringLiteral(MELODRIX_LANGUAGE_DIR));
        ASSERT_NE(ours, nullptr) << c.code;
        // Built anew on each pass, after the translator is installed, because a standard button
        // takes its text when it is created.
        QDialogButtonBox box(QDialogButtonBox::Cancel);
        EXPECT_EQ(box.button(QDialogButtonBox::Cancel)->text(), QString::fromUtf8(c.cancel)) << c.code;
        QCoreApplication::removeTranslator(ours);
        delete ours;
    }
    InstallQtTranslation(QString());
    // The last translator was deleted in the loop, so the global must not keep its address.
    g_tlLanguage = nullptr;
}

// A number marked SIZE_ is multiplied by the scale and loses the mark: at 2.0, SIZE_35px becomes
// 70px and SIZE_1px becomes 2px. The third row has two marks in one sheet, and the colour #acbbd8
// must come through untouched.
TEST(StyleSheetScaling, SizesScaleAndTheRestStays)
{
    const struct {
        const char* sheet;
        double scale;
        const char* result;
    } rows[] = {
        {"min-height: SIZE_35px;", 1.0, "min-height: 35px;"},
        {"border-top: SIZE_1px solid #acbbd8;", 1.0, "border-top: 1px solid #acbbd8;"},
        {"min-height: SIZE_35px; border-top: SIZE_1px solid #acbbd8;", 2.0,
         "min-height: 70px; border-top: 2px solid #acbbd8;"},
        {"font: bold SIZE_24px;", 1.0, "font: bold 24px;"},
    };
    for (const auto& row : rows)
        EXPECT_EQ(ScaleStyleSheet(QString::fromLatin1(row.sheet), row.scale), QString::fromLatin1(row.result));
}

TEST(Display, NoPlatformAndNoDisplayIsSaidInWords)
{
    // The environment belongs to the whole process, so the three values are saved here and put
    // back for the tests that follow.
    const QByteArray platform = qgetenv("QT_QPA_PLATFORM");
    const QByteArray display = qgetenv("DISPLAY");
    const QByteArray wayland = qgetenv("WAYLAND_DISPLAY");
    qunsetenv("QT_QPA_PLATFORM");
    qunsetenv("DISPLAY");
    qunsetenv("WAYLAND_DISPLAY");
    EXPECT_TRUE(MissingDisplayMessage().contains(QStringLiteral("graphical desktop")));
    // A Wayland display alone is enough, with neither DISPLAY nor a platform set.
    qputenv("WAYLAND_DISPLAY", "wayland-0");
    EXPECT_TRUE(MissingDisplayMessage().isEmpty());
    qunsetenv("WAYLAND_DISPLAY");
    // Checked before DISPLAY and WAYLAND_DISPLAY are restored, so the platform name alone must
    // satisfy the function. If none was set at the start, "offscreen" stays set after the test.
    qputenv("QT_QPA_PLATFORM", platform.isEmpty() ? QByteArray("offscreen") : platform);
    EXPECT_TRUE(MissingDisplayMessage().isEmpty());
    if (!display.isEmpty())
        qputenv("DISPLAY", display);
    if (!wayland.isEmpty())
        qputenv("WAYLAND_DISPLAY", wayland);
}

// Global because the message handler is a plain function pointer, and a lambda with captures can't
// be turned into one.
QStringList g_warnings;

// A services.conf others can read is used all the same, with a warning in the log and on the
// window; a private one is used without a word.
TEST_F(StartupTest, AServicesFileOthersCanReadIsWarnedAbout)
{
    const QString path = melodrix::ServicesConfig::defaultPath();
    ASSERT_TRUE(QDir().mkpath(QFileInfo(path).absolutePath()));
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.write("[update]\nurl=https://updates.example.com\n");
    file.close();
    g_warnings.clear();
    // While this handler is installed, warnings are collected and other messages are dropped, so
    // the previous one has to be put back at the end.
    const QtMessageHandler previous = qInstallMessageHandler(
        [](QtMsgType type, const QMessageLogContext&, const QString& text) {
            if (type == QtWarningMsg)
                g_warnings << text;
        });
    QWidget window;
    // The same file is tried first as 0644, then as 0600, so only the permissions differ between
    // the two passes.
    for (const bool open : {true, false}) {
        SCOPED_TRACE(open ? "0644" : "0600");
        ASSERT_TRUE(QFile::setPermissions(path, QFileDevice::ReadOwner | QFileDevice::WriteOwner
                                                    | (open ? QFileDevice::ReadGroup | QFileDevice::ReadOther
                                                            : QFileDevice::Permissions())));
        // A QPointer turns null if the box is deleted, so it does not dangle should closing the
        // box destroy it. For the private file the result must be null.
        QPointer<QMessageBox> box = WarnIfServicesReadable(&window);
        EXPECT_EQ(box != nullptr, open);
        EXPECT_EQ(melodrix::ServicesConfig::load().value(QStringLiteral("update/url")),
                  QStringLiteral("https://updates.example.com"));
        if (box) {
            EXPECT_TRUE(box->isVisible());
            EXPECT_TRUE(box->text().contains(path));
            box->close();
        }
    }
    // Counts over both passes: the readable file gives exactly one warning, and neither the
    // private pass nor the load() calls may add the same text again.
    EXPECT_EQ(g_warnings.count(QStringLiteral("services.conf can be read by other users: ") + path), 1);
    qInstallMessageHandler(previous);
}

} // namespace
