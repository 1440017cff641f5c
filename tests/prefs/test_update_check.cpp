// The update check as the main window runs it, against the loopback HTTPS update server: the
// start-up schedule, the menu check, what each outcome shows (offer, up to date, could not check,
// nothing), a stalled check that a menu request joins instead of starting a second one, and the
// proxy taken from the settings for each check.
#include "PrefsFixture.h"

#include "mainservices.h"
#include "whatsnew.h"

#include "Plist.h"
#include "Reg.h"
#include "RegImpl.h"
#include "RegSetup.h"
#include "UpdateFixture.h"

#include <QDesktopServices>
#include <QLabel>
#include <QPushButton>
#include <QTextBrowser>
#include <QUrl>

#include <chrono>
#include <condition_variable>
#include <mutex>

using namespace prefstest;
using namespace updtest;

class UrlCatcher : public QObject {
    Q_OBJECT
public:
    QList<QUrl> urls;
public slots:
    void open(const QUrl& url) { urls.append(url); }
};

namespace {

// "<b>ABC</b> & more", as the service sends it (Base64).
const QByteArray kMarkup = QByteArray("<b>ABC</b> & more").toBase64();
const QByteArray kNewer = answerXml("2.1.0.5", "P1", "https://dl.example/get", kMarkup.constData());
const QByteArray kSame = answerXml("2.0.9.9", "P1", "https://dl.example/get");

struct Notice {
    QString version, whatsNew;
    bool actionVisible = false;
};

class UpdateCheckTest : public UpdateTest {
protected:
    void SetUp() override
    {
        UpdateTest::SetUp();
        store = std::make_shared<melodrix::MemoryCredentialStore>();
        CConfig::SetCredentialStore(store);
        CConfig::instance();   // sets the version from the bundle; the test's own below
        g_UnitReg();
        // Every server here answers or refuses at once (the stalled one until the test lets it
        // go): a long first limit keeps a loaded machine from turning one request into two.
        CRegNet::Timeouts timeouts = shortTimeouts();
        timeouts.firstTotalMs = 20000;
        g_reghandle.Net().SetTimeouts(timeouts);
        g_strRegName = QStringLiteral("Melodrix");
        g_strVersion = QStringLiteral("2.0.9.9");
        g_strAppUpdateName = QStringLiteral("Melodrix");
        g_strAppName = QStringLiteral("Melodrix");
        QDesktopServices::setUrlHandler(QStringLiteral("https"), &catcher, "open");
    }
    void TearDown() override
    {
        QDesktopServices::unsetUrlHandler(QStringLiteral("https"));
        g_UnitReg();
        CConfig::Destroy();
        CConfig::SetCredentialStore(nullptr);
    }
    // The main window's set-up of the bridge for this server.
    void configureFor(const QString& url)
    {
        writeUpdateServices(url, pki.caCert);
        g_ConfigureRegFromSettings();
    }

    // A step that reads the update notice and closes it (through Update when asked to).
    ModalScript::Step readNotice(Notice* out, bool pressUpdate = false)
    {
        return on<WhatsNew>([=](WhatsNew* dialog) {
            for (QLabel* label : dialog->findChildren<QLabel*>())
                if (!label->text().isEmpty())
                    out->version = label->text();
            out->whatsNew = dialog->findChild<QTextBrowser*>()->toPlainText();
            for (QPushButton* b : dialog->findChildren<QPushButton*>()) {
                if (b->text() == QStringLiteral("Update")) {
                    out->actionVisible = b->isVisible();
                    if (pressUpdate)
                        b->click();
                }
            }
            if (dialog->isVisible())
                dialog->close();
        });
    }

    // Lets queued results arrive for a while: nothing more may come up meanwhile.
    void settle(int ms = 300)
    {
        waitUntil([] { return false; }, ms);
    }

    std::shared_ptr<melodrix::MemoryCredentialStore> store;
    UrlCatcher catcher;
    QWidget mainWindow;
};

TEST_F(UpdateCheckTest, MenuCheckOffersTheNewerVersionAsPlainText)
{
    Watchdog watchdog(60);
    auto server = serveBody(kNewer);
    configureFor(server->baseUrl());
    CMainWindowServices services(&mainWindow, nullptr);
    Notice notice;
    ModalScript script({readNotice(&notice, true)});
    services.UpdataSoft();
    ASSERT_TRUE(waitUntil([&] { return script.done(); }, 20000));

    EXPECT_EQ(notice.version, QStringLiteral("A new version of Melodrix is available.\nCurrent version: 2.0.9.9\n"
                                             "New version: 2.1.0.5\n\nWould you like to update?"));
    EXPECT_EQ(notice.whatsNew, QStringLiteral("<b>ABC</b> & more"));
    EXPECT_TRUE(notice.actionVisible);
    ASSERT_EQ(catcher.urls.size(), 1);
    EXPECT_EQ(catcher.urls.at(0).toString(), QStringLiteral("https://dl.example/get?product=P1&lang=en"));
    ASSERT_EQ(server->requests().size(), 1);
    // The menu check leaves the schedule's date alone.
    int y = 0, m = 0, d = 0;
    CConfig::instance()->GetUpdateData(y, m, d);
    EXPECT_EQ(QDate(y, m, d), QDate::currentDate());
}

TEST_F(UpdateCheckTest, WhatEachOutcomeShows)
{
    Watchdog watchdog(90);
    const struct { const char* name; bool dead; QByteArray body; bool menu; const char* shown; } rows[] = {
        {"newer at start-up", false, kNewer, false, "offer"},
        {"same at start-up", false, kSame, false, "newest"},
        {"same from the menu", false, kSame, true, "newest"},
        {"not XML from the menu", false, "nonsense", true, "could not"},
        {"not XML at start-up", false, "nonsense", false, ""},
        {"no server from the menu", true, {}, true, "could not"},
        {"no server at start-up", true, {}, false, ""},
    };
    for (const auto& r : rows) {
        SCOPED_TRACE(r.name);
        auto server = serveBody(r.body);
        configureFor(r.dead ? QStringLiteral("https://localhost:%1").arg(deadPort()) : server->baseUrl());
        CConfig::instance()->SetAutoUpdate(2);   // due at every start
        CMainWindowServices services(&mainWindow, nullptr);
        Notice notice;
        QString box;
        bool anyModal = false;
        ModalScript script({[&](QWidget* modal) {
            if (!modal)
                return false;
            anyModal = true;
            if (qobject_cast<WhatsNew*>(modal))
                return readNotice(&notice)(modal);
            return answerBox(&box)(modal);
        }});
        if (r.menu)
            services.UpdataSoft();
        else
            EXPECT_TRUE(services.AutoUpdate());
        const QString shown = QString::fromLatin1(r.shown);
        if (shown.isEmpty()) {
            ASSERT_TRUE(waitUntil([] { return !g_IsUpdateRunning(); }, 20000));
            settle();
            EXPECT_FALSE(anyModal);
        } else {
            ASSERT_TRUE(waitUntil([&] { return script.done(); }, 20000));
        }
        if (shown == QLatin1String("offer")) {
            EXPECT_TRUE(notice.version.startsWith(QStringLiteral("A new version")));
            EXPECT_TRUE(notice.actionVisible);
        } else if (shown == QLatin1String("newest")) {
            EXPECT_EQ(notice.version, QStringLiteral("You are using the newest version."));
            EXPECT_TRUE(notice.whatsNew.isEmpty());
            EXPECT_FALSE(notice.actionVisible);
        } else if (shown == QLatin1String("could not")) {
            EXPECT_TRUE(box.startsWith(QStringLiteral("Could not check for updates"))) << box.toStdString();
        }
        g_UnitReg();
    }
}

TEST_F(UpdateCheckTest, StartUpScheduleStoresTodayOnlyWhenDue)
{
    Watchdog watchdog(60);
    auto server = serveBody(kSame);
    configureFor(server->baseUrl());
    CConfig* config = CConfig::instance();
    config->SetAutoDays(7);
    const QDate today = QDate::currentDate();
    CMainWindowServices services(&mainWindow, nullptr);
    Notice notice;

    const struct { int mode; int daysAgo; bool due; } rows[] = {
        {1, 6, false}, {0, 30, false}, {1, 7, true}, {3, 8, true},
    };
    for (const auto& r : rows) {
        const QDate last = today.addDays(-r.daysAgo);
        config->SetAutoUpdate(r.mode);
        config->SetUpdateData(last.year(), last.month(), last.day());
        const int before = static_cast<int>(server->requests().size());
        ModalScript script({readNotice(&notice)});
        EXPECT_EQ(services.AutoUpdate(), r.due) << r.mode << " " << r.daysAgo;
        int y = 0, m = 0, d = 0;
        config->GetUpdateData(y, m, d);
        EXPECT_EQ(QDate(y, m, d), r.due ? today : last);
        if (r.due) {
            ASSERT_TRUE(waitUntil([&] { return script.done(); }, 20000));
            EXPECT_GT(server->requests().size(), before);   // one check (a slow answer is retried)
            // Saved: the file holds today's date.
            ASSERT_TRUE(waitUntil([&] {
                const QVariantMap keys = melodrix::plist::readFile(config->GetSettingsFile()).toMap();
                return keys.value(QStringLiteral("Update_year")).toInt() == today.year()
                       && keys.value(QStringLiteral("Update_month")).toInt() == today.month()
                       && keys.value(QStringLiteral("Update_day")).toInt() == today.day();
            }, 5000));
        } else {
            settle(200);
            EXPECT_EQ(server->requests().size(), before);
        }
    }
    // "Never" still checks from the menu.
    config->SetAutoUpdate(0);
    ModalScript script({readNotice(&notice)});
    services.UpdataSoft();
    ASSERT_TRUE(waitUntil([&] { return script.done(); }, 20000));
}

TEST_F(UpdateCheckTest, MenuRequestDuringAStalledCheckJoinsIt)
{
    Watchdog watchdog(60);
    // The server holds its answer until the menu requests are made, so the check is still
    // running when they come however slow the machine is.
    std::mutex gateMutex;
    std::condition_variable gateOpened;
    bool open = false;
    auto server = serve([&](const Request&, int) {
        std::unique_lock<std::mutex> lock(gateMutex);
        gateOpened.wait_for(lock, std::chrono::seconds(30), [&] { return open; });
        return Reply::answer("not an update document");
    });
    configureFor(server->baseUrl());
    CConfig::instance()->SetAutoUpdate(2);
    CMainWindowServices services(&mainWindow, nullptr);
    QString box;
    int modals = 0;
    ModalScript script({[&](QWidget* modal) {
        if (!modal)
            return false;
        ++modals;
        return answerBox(&box)(modal);
    }});
    EXPECT_TRUE(services.AutoUpdate());   // silent if it fails on its own
    ASSERT_TRUE(waitUntil([&] { return !server->requests().isEmpty(); }, 10000));
    EXPECT_TRUE(g_IsUpdateRunning());
    services.UpdataSoft();                 // joins the running check
    services.UpdataSoft();
    {
        std::lock_guard<std::mutex> lock(gateMutex);
        open = true;
    }
    gateOpened.notify_all();
    ASSERT_TRUE(waitUntil([&] { return script.done(); }, 30000));
    EXPECT_TRUE(box.startsWith(QStringLiteral("Could not check for updates")));
    settle();
    EXPECT_EQ(modals, 1);
    // One job: its own attempts only.
    EXPECT_LE(server->requests().size(), 3);
    EXPECT_FALSE(g_IsUpdateRunning());
}

TEST_F(UpdateCheckTest, EachCheckTakesTheProxyFromTheSettings)
{
    Watchdog watchdog(60);
    auto server = serveBody(kSame);
    configureFor(server->baseUrl());
    ConnectProxy proxy;
    // Switched on in the preferences after the main window configured the client.
    CConfig* config = CConfig::instance();
    config->SetUseProxy(1);
    config->SetProxyHost(QStringLiteral("127.0.0.1"));
    config->SetProxyPort(proxy.port());
    config->SetProxyUserName(QStringLiteral("u"));
    config->SetProxyPassword(QStringLiteral("p:w"));
    CMainWindowServices services(&mainWindow, nullptr);
    Notice notice;
    ModalScript script({readNotice(&notice)});
    services.UpdataSoft();
    ASSERT_TRUE(waitUntil([&] { return script.done(); }, 20000));
    ASSERT_EQ(proxy.connects().size(), 1);
    EXPECT_EQ(proxy.connects().at(0).header("Proxy-Authorization"), "Basic " + QByteArray("u:p:w").toBase64());
}

TEST_F(UpdateCheckTest, DownloadOpensOnlyAnHttpsAddress)
{
    for (const char* url : {"http://plain.example/get", "", "https://dl.example/get?product=P1&lang=en"}) {
        WhatsNew dialog(&mainWindow);
        dialog.setDownloadUrl(QString::fromLatin1(url));
        dialog.setInformation(1);
        dialog.show();
        for (QPushButton* b : dialog.findChildren<QPushButton*>())
            if (b->text() == QStringLiteral("Update"))
                b->click();
        EXPECT_FALSE(dialog.isVisible()) << url;   // closed in every case
    }
    ASSERT_EQ(catcher.urls.size(), 1);
    EXPECT_EQ(catcher.urls.at(0).toString(), QStringLiteral("https://dl.example/get?product=P1&lang=en"));
}

// With no update service to ask (the client not set up, or services.conf naming none), the
// menu's check says that it is not configured, never a network problem; start-up stays silent.
TEST_F(UpdateCheckTest, UnconfiguredCheckSaysSoFromTheMenuAndStaysSilentAtStartUp)
{
    for (bool noAddress : {false, true}) {
        for (bool menu : {true, false}) {
            SCOPED_TRACE(testing::Message() << (noAddress ? "no address" : "no client") << (menu ? " menu" : " start-up"));
            if (noAddress)
                configureFor(QString());
            CConfig::instance()->SetAutoUpdate(2);   // due at every start
            CMainWindowServices services(&mainWindow, nullptr);
            QString box;
            bool anyModal = false;
            ModalScript script({[&](QWidget* modal) {
                if (!modal)
                    return false;
                anyModal = true;
                return answerBox(&box)(modal);
            }});
            if (menu)
                services.UpdataSoft();
            else
                EXPECT_TRUE(services.AutoUpdate());
            if (menu) {
                ASSERT_TRUE(waitUntil([&] { return script.done(); }, 20000));
                EXPECT_EQ(box, QStringLiteral("Updates cannot be checked: no update service is configured in services.conf."));
            } else {
                ASSERT_TRUE(waitUntil([] { return !g_IsUpdateRunning(); }, 20000));
                settle();
                EXPECT_FALSE(anyModal);
            }
            g_UnitReg();
        }
    }
}

TEST_F(UpdateCheckTest, ResultAfterTheMainWindowIsGoneIsDropped)
{
    Watchdog watchdog(60);
    auto server = serveBody(kNewer);
    configureFor(server->baseUrl());
    bool anyModal = false;
    ModalScript script({[&](QWidget* modal) {
        anyModal = anyModal || modal;
        return false;
    }});
    {
        CMainWindowServices services(&mainWindow, nullptr);
        services.UpdataSoft();
    }
    ASSERT_TRUE(waitUntil([] { return !g_IsUpdateRunning(); }, 20000));
    settle();
    EXPECT_FALSE(anyModal);
}

} // namespace

#include "test_update_check.moc"
