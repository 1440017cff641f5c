/*
 * Checks how CConfig loads, corrects and saves the settings, where the proxy password is kept, and
 * which folders the path helpers return. The usual path is that writeSettings puts a property list
 * in the test home, the first CConfig::instance() loads it, CConfig::Destroy() ends that object,
 * and the file or a new instance() then shows what lasted. The file, the credential store and the
 * environment must therefore be ready before that first instance() call. Two stores defined here
 * refuse every request or note the calling thread, so the tests can tell where a password was read
 * and kept.
 */
#include "Plist.h"
#include "ShellFixture.h"
#include "appInfo.h"

#include <QDate>
#include <QDir>
#include <QFile>
#include <QJsonDocument>
#include <QJsonObject>

#include <thread>
#include <vector>

namespace {

// Has the same form as the stored ClearDate, such as 2020-02-29, so the two can be compared as
// text.
QString today()
{
    return QDate::currentDate().toString(QStringLiteral("yyyy-MM-dd"));
}

} // namespace

class ConfigTest : public ShellTest {
protected:
    // Call it before the first instance(), which is when the file is loaded. The test home starts
    // empty, so the folder is made first. A failed ASSERT leaves only this helper, and the calling
    // test goes on.
    void writeSettings(const QVariantMap& values)
    {
        QDir().mkpath(QFileInfo(settingsFile()).absolutePath());
        ASSERT_TRUE(melodrix::plist::writeFile(settingsFile(), values));
    }
    // Reads the disk again on each call, so it shows what was really written and not what a live
    // CConfig holds.
    QVariantMap fileValues() const { return melodrix::plist::readFile(settingsFile()).toMap(); }
};

TEST_F(ConfigTest, NoFileGivesDefaultsFoldersAndTodayAsLastCheck)
{
    CConfig* c = CConfig::instance();
    // Until Destroy() is called, instance() keeps returning the same object.
    ASSERT_EQ(c, CConfig::instance());
    EXPECT_EQ(c->GetUseProxy(), 0);
    EXPECT_EQ(c->GetProxyType(), 0);
    EXPECT_TRUE(c->GetProxyHost().isEmpty());
    EXPECT_EQ(c->GetProxyPort(), 0);
    EXPECT_TRUE(c->GetProxyPassword().isEmpty());
    EXPECT_EQ(c->GetMsgInfo(), 0);
    EXPECT_EQ(c->GetAutoUpdate(), 1);
    EXPECT_EQ(c->GetAutoDays(), 7);
    EXPECT_EQ(c->m_iGeneralMask, 0x8010C00);
    EXPECT_EQ(c->m_iDuplicateMask, 0x31020C20);
    EXPECT_EQ(c->m_iReplaceMask, 0x1000C00);
    EXPECT_EQ(c->m_iHistoryOpt, 0);
    EXPECT_EQ(c->m_iClearDays, 7);
    EXPECT_EQ(c->m_strClearDate, today());
    EXPECT_TRUE(c->GetLanguage().isEmpty());
    int y = 0, m = 0, d = 0;
    c->GetUpdateData(y, m, d);
    EXPECT_EQ(QDate(y, m, d), QDate::currentDate());

    EXPECT_EQ(g_strBundleId, QStringLiteral("com.vornik.melodrix"));
    EXPECT_FALSE(g_strVersion.isEmpty());
    const QString data = home.path(QStringLiteral(".local/share/com.vornik.melodrix"));
    EXPECT_EQ(c->GetLogFile(), data);
    EXPECT_EQ(g_strDBName, data + QStringLiteral("/MusicLibrary.db"));
    EXPECT_EQ(c->GetDowndImgPath(), home.path(QStringLiteral("Pictures/com.vornik.melodrix")));
    EXPECT_EQ(c->GetMusicPath(), home.path(QStringLiteral("Music/com.vornik.melodrix")));
    EXPECT_EQ(c->GetTrashPath(), home.path(QStringLiteral("Pictures/com.vornik.melodrix/Vornik_Trash")));
    // Creating the settings object must also make these folders, since nothing in the test does.
    for (const QString& folder : {c->GetLogFile(), c->GetDowndImgPath(), c->GetMusicPath(), c->GetTrashPath()})
        EXPECT_TRUE(QFileInfo(folder).isDir()) << folder.toStdString();
    EXPECT_EQ(c->GetSettingsFile(), settingsFile());
}

struct Correction {
    const char* name;
    const char* key;
    QVariant stored;
    QVariant expected;    // value in memory and in the file afterwards
    bool writtenBack;
};

class ConfigCorrection : public ConfigTest, public ::testing::WithParamInterface<Correction> {};

TEST_P(ConfigCorrection, FixedInMemoryAndInTheFileWithoutSave)
{
    const Correction& row = GetParam();
    writeSettings({{QLatin1String(row.key), row.stored}});
    CConfig* c = CConfig::instance();
    const QString key = QLatin1String(row.key);
    // A key other than HistoryOpt and ClearDays is taken for ClearDate, so a row with a new key
    // needs a branch of its own here.
    QVariant inMemory = key == QLatin1String("HistoryOpt") ? QVariant(c->m_iHistoryOpt)
                      : key == QLatin1String("ClearDays")  ? QVariant(c->m_iClearDays)
                                                          : QVariant(c->m_strClearDate);
    // The word "today" in a row stands for the current date, worked out while the test runs
    // because the table of rows is built earlier.
    const QVariant expected = row.expected.toString() == QLatin1String("today") ? QVariant(today()) : row.expected;
    EXPECT_EQ(inMemory.toString(), expected.toString());
    // Save() is not called in this test, so a corrected value in the file got there through
    // loading or destroying the object.
    CConfig::Destroy();
    const QVariant inFile = fileValues().value(key);
    // A valid value must still be in the file as it was stored. Comparing as text lets the stored
    // qlonglong 3 match whatever number type the reader returns.
    if (row.writtenBack)
        EXPECT_EQ(inFile.toString(), expected.toString());
    else
        EXPECT_EQ(inFile.toString(), row.stored.toString());
}

// HistoryOpt 7 and -1 both fall back to 0, while 3 stays. ClearDays must be at least 1, so 0 and
// -3 become 7. A ClearDate has to be a real day: month 13 and empty text turn into today, but
// 2020-02-29 exists, as 2020 is a leap year.
INSTANTIATE_TEST_SUITE_P(Keys, ConfigCorrection, ::testing::Values(
    Correction{"HistoryTooBig", "HistoryOpt", qlonglong(7), 0, true},
    Correction{"HistoryNegative", "HistoryOpt", qlonglong(-1), 0, true},
    Correction{"HistoryKept", "HistoryOpt", qlonglong(3), 3, false},
    Correction{"ClearDaysZero", "ClearDays", qlonglong(0), 7, true},
    Correction{"ClearDaysNegative", "ClearDays", qlonglong(-3), 7, true},
    Correction{"ClearDaysOne", "ClearDays", qlonglong(1), 1, false},
    Correction{"ClearDateMonth13", "ClearDate", QStringLiteral("2024-13-01"), QStringLiteral("today"), true},
    Correction{"ClearDateEmpty", "ClearDate", QStringLiteral(""), QStringLiteral("today"), true},
    Correction{"ClearDateKept", "ClearDate", QStringLiteral("2020-02-29"), QStringLiteral("2020-02-29"), false}),
    [](const auto& row) { return std::string(row.param.name); });

TEST_F(ConfigTest, OneMissingUpdateDatePartMeansTodayInMemoryOnly)
{
    // Year 2020 and day 3 are usable, but month -1 spoils the date as a whole, so all three parts
    // come from today. The port holds text instead of a number and reads as 0.
    writeSettings({{QStringLiteral("Update_year"), 2020}, {QStringLiteral("Update_month"), -1},
                   {QStringLiteral("Update_day"), 3}, {QStringLiteral("b_proxy"), 1},
                   {QStringLiteral("Proxy_prot"), QStringLiteral("no number")}});
    CConfig* c = CConfig::instance();
    int y = 0, m = 0, d = 0;
    c->GetUpdateData(y, m, d);
    EXPECT_EQ(QDate(y, m, d), QDate::currentDate());
    EXPECT_EQ(c->GetUseProxy(), 1);
    EXPECT_EQ(c->GetProxyPort(), 0);
    CConfig::Destroy();
    // Unlike the corrected keys above, the bad month stays in the file, even after the object is
    // destroyed.
    EXPECT_EQ(fileValues().value(QStringLiteral("Update_month")).toInt(), -1);
}

// The file must be a real property list: the system's own reader gets back what we saved.
TEST_F(ConfigTest, SavedFileReadsTheSameInPythonPlistlib)
{
    CConfig* c = CConfig::instance();
    // The values set from here on differ from the defaults, so a setter or key that gets lost on
    // the way to the file shows up as a difference.
    c->SetUseProxy(1);
    c->SetProxyType(1);
    c->SetProxyHost(QStringLiteral("proxy.example"));
    c->SetProxyPort(3128);
    c->SetProxyUserName(QStringLiteral("Jörg"));
    c->SetProxyPassword(QStringLiteral("s3cret-pass"));
    c->SetMsgInfo(2);
    c->SetAutoUpdate(2);
    c->SetAutoDays(14);
    c->SetUpdateData(2025, 6, 30);
    c->m_iGeneralMask = 0x400;
    c->m_iDuplicateMask = 0x20020;
    c->m_iReplaceMask = 0x80000;
    c->m_iHistoryOpt = 2;
    c->m_iClearDays = 30;
    c->m_strClearDate = QStringLiteral("2025-01-02");
    c->SetLanguage(QStringLiteral("ar"));
    c->Save();
    CConfig::Destroy();

    QByteArray json;
    // json.dumps escapes characters outside ASCII by default, so the ö in Jörg passes through the
    // program's output whatever encoding the locale uses.
    const QString script = QStringLiteral("import plistlib,json,sys\n"
                                          "print(json.dumps(plistlib.load(open(sys.argv[1],'rb'))))\n");
    ASSERT_EQ(melodrix::test::runProgram(QStringLiteral("/usr/bin/python3"), {QStringLiteral("-c"), script, settingsFile()},
                                         &json), 0) << json.toStdString();
    const QJsonObject o = QJsonDocument::fromJson(json).object();
    // The whole object is compared, so an extra key, such as one holding the password, fails the
    // test just as a missing one does. Open_url is expected although nothing above sets it. JSON
    // carries the masks as plain numbers: 0x400 arrives as 1024.
    const QJsonObject expected{
        {QStringLiteral("b_proxy"), 1}, {QStringLiteral("Proxy_type"), 1},
        {QStringLiteral("Proxy_host"), QStringLiteral("proxy.example")}, {QStringLiteral("Proxy_prot"), 3128},
        {QStringLiteral("Proxy_name"), QStringLiteral("Jörg")}, {QStringLiteral("Msg_Dshow"), 2},
        {QStringLiteral("Auto_update"), 2}, {QStringLiteral("Update_Days"), 14},
        {QStringLiteral("Update_year"), 2025}, {QStringLiteral("Update_month"), 6},
        {QStringLiteral("Update_day"), 30}, {QStringLiteral("Open_url"), 1},
        {QStringLiteral("Genernal"), 0x400}, {QStringLiteral("Duplicate"), 0x20020},
        {QStringLiteral("Replace"), 0x80000}, {QStringLiteral("HistoryOpt"), 2},
        {QStringLiteral("ClearDays"), 30}, {QStringLiteral("ClearDate"), QStringLiteral("2025-01-02")},
        {QStringLiteral("Language"), QStringLiteral("ar")}};
    EXPECT_EQ(o, expected) << json.toStdString();
    // The password is absent from the file and found in the store instead, under this key.
    EXPECT_EQ(store->entries().value(QStringLiteral("proxy-password")), QStringLiteral("s3cret-pass"));

    // And it reads back.
    CConfig* again = CConfig::instance();
    EXPECT_EQ(again->GetProxyUserName(), QStringLiteral("Jörg"));
    EXPECT_EQ(again->GetProxyPassword(), QStringLiteral("s3cret-pass"));
    EXPECT_EQ(again->m_iReplaceMask, 0x80000);
    EXPECT_EQ(again->GetLanguage(), QStringLiteral("ar"));
}

TEST_F(ConfigTest, OldProxyPassMovesToTheCredentialStoreAndLeavesTheFile)
{
    writeSettings({{QStringLiteral("Proxy_pass"), QStringLiteral("old-secret")},
                   {QStringLiteral("Proxy_name"), QStringLiteral("user")}});
    CConfig* c = CConfig::instance();
    EXPECT_EQ(c->GetProxyPassword(), QStringLiteral("old-secret"));
    EXPECT_EQ(store->entries().value(QStringLiteral("proxy-password")), QStringLiteral("old-secret"));
    // Gone from the file at once, and never written again.
    EXPECT_FALSE(fileValues().contains(QStringLiteral("Proxy_pass")));
    // A second write, now from memory where the password is still held, must not bring it back
    // into the file.
    c->Save();
    CConfig::Destroy();
    QFile f(settingsFile());
    ASSERT_TRUE(f.open(QIODevice::ReadOnly));
    // The raw bytes are searched, so the secret would be found under any key. Finding Proxy_name
    // shows that the text is readable this way and that the other settings survived.
    const QByteArray text = f.readAll();
    EXPECT_FALSE(text.contains("old-secret"));
    EXPECT_FALSE(text.contains("Proxy_pass"));
    EXPECT_TRUE(text.contains("Proxy_name"));
}

// A store that refuses everything: the password stays in memory, never in the file.
class UnavailableStore : public melodrix::CredentialStore {
public:
    Result read(const QString&, QString&) override { return Result::Unavailable; }
    Result write(const QString&, const QString&) override { return Result::Unavailable; }
    Result remove(const QString&) override { return Result::Unavailable; }
};

TEST_F(ConfigTest, WithoutAStoreThePasswordLivesInMemoryOnly)
{
    // Replaces the memory store from SetUp; this has to happen before instance(), which already
    // tries to move the old password.
    CConfig::SetCredentialStore(std::make_shared<UnavailableStore>());
    writeSettings({{QStringLiteral("Proxy_pass"), QStringLiteral("old-secret")}});
    CConfig* c = CConfig::instance();
    EXPECT_EQ(c->GetProxyPassword(), QStringLiteral("old-secret"));
    c->SetProxyPassword(QStringLiteral("new-secret"));
    c->Save();
    CConfig::Destroy();
    QFile f(settingsFile());
    ASSERT_TRUE(f.open(QIODevice::ReadOnly));
    const QByteArray text = f.readAll();
    // The word "secret" is part of both old-secret and new-secret, so one search covers the
    // password loaded and the one set later.
    EXPECT_FALSE(text.contains("secret"));
}

// Worker threads read the proxy values: the store is asked on the constructing thread only, and
// a read from another thread changes nothing.
class ThreadRecordingStore : public melodrix::MemoryCredentialStore {
public:
    Result read(const QString& key, QString& secret) override
    {
        threads.push_back(std::this_thread::get_id());
        return MemoryCredentialStore::read(key, secret);
    }
    // One entry for each read, in call order; writes are not noted. There is no lock, so look at
    // it only after the worker has been joined.
    std::vector<std::thread::id> threads;
};

TEST_F(ConfigTest, PasswordIsReadFromTheStoreOnTheConstructingThread)
{
    auto recording = std::make_shared<ThreadRecordingStore>();
    // Filling the store leaves threads empty, because only read() is recorded.
    recording->write(QStringLiteral("proxy-password"), QStringLiteral("stored-secret"));
    CConfig::SetCredentialStore(recording);
    writeSettings({{QStringLiteral("b_proxy"), true}});   // workers use the proxy from the start
    CConfig* c = CConfig::instance();
    QString seen;
    // The worker must get the copy already held in memory. join() comes before seen is checked, so
    // the two threads do not touch it at once.
    std::thread worker([&] { seen = c->GetProxyPassword(); });
    worker.join();
    EXPECT_EQ(seen, QStringLiteral("stored-secret"));
    ASSERT_FALSE(recording->threads.empty());
    // The ids must all be this thread's; a single entry from the worker would mean that it had
    // asked the store itself.
    for (const auto& id : recording->threads)
        EXPECT_EQ(id, std::this_thread::get_id());
}

TEST_F(ConfigTest, WithoutAProxyTheStoreWaitsUntilThePasswordIsNeeded)
{
    // Start-up does not load the store's library nor ask its desktop service for a password
    // that nothing uses; the constructing thread gets it when it first asks, a worker never asks.
    auto recording = std::make_shared<ThreadRecordingStore>();
    recording->write(QStringLiteral("proxy-password"), QStringLiteral("stored-secret"));
    CConfig::SetCredentialStore(recording);
    CConfig* c = CConfig::instance();
    EXPECT_TRUE(recording->threads.empty());
    // Starts with a text the worker must replace, so an empty result proves that the call returned
    // an empty password.
    QString seen = QStringLiteral("unset");
    std::thread worker([&] { seen = c->GetProxyPassword(); });
    worker.join();
    EXPECT_TRUE(seen.isEmpty());
    EXPECT_TRUE(recording->threads.empty());
    c->Save();   // nothing read, so nothing to write back
    // The password in memory is still empty here; had Save() written it, the stored secret would
    // be gone.
    EXPECT_EQ(recording->entries().value(QStringLiteral("proxy-password")), QStringLiteral("stored-secret"));

    // The worker's empty answer was not remembered as the password: the first request from this
    // thread still goes to the store, exactly once.
    EXPECT_EQ(c->GetProxyPassword(), QStringLiteral("stored-secret"));
    ASSERT_EQ(recording->threads.size(), 1u);
    EXPECT_EQ(recording->threads.front(), std::this_thread::get_id());

    // Turning the proxy on reads it before any worker can need it.
    CConfig::Destroy();
    // Drops the read made through the earlier object, so the counts below belong to the new one.
    recording->threads.clear();
    CConfig* again = CConfig::instance();
    EXPECT_TRUE(recording->threads.empty());
    // The read happens inside this call, on this thread, before the worker starts. The worker then
    // gets the password without a second visit to the store.
    again->SetUseProxy(1);
    EXPECT_EQ(recording->threads.size(), 1u);
    std::thread later([&] { seen = again->GetProxyPassword(); });
    later.join();
    EXPECT_EQ(seen, QStringLiteral("stored-secret"));
}

TEST(TrashPath, ExactlyOneSeparator)
{
    EXPECT_EQ(CConfig::BuildTrashPath(QStringLiteral("/p/img")), QStringLiteral("/p/img/Vornik_Trash"));
    EXPECT_EQ(CConfig::BuildTrashPath(QStringLiteral("/p/img/")), QStringLiteral("/p/img/Vornik_Trash"));
    // An empty image path gives an empty result and not "/Vornik_Trash", which would lie at the
    // root of the file system.
    EXPECT_TRUE(CConfig::BuildTrashPath(QString()).isEmpty());
}

// A home folder with characters outside ASCII: paths arrive whole and the file is found again.
TEST_F(ConfigTest, NonAsciiHomeKeepsWholePaths)
{
    const QString odd = home.path(QStringLiteral("Jürgen Ærø 日本"));
    ASSERT_TRUE(QDir().mkpath(odd));
    // The new home must be in the environment before the first instance(), which works out its
    // paths from it. settingsFile() still points into the old test home, so this test builds the
    // path from support.
    qputenv("HOME", QFile::encodeName(odd));
    qputenv("XDG_DATA_HOME", QFile::encodeName(odd + QStringLiteral("/.local/share")));
    qputenv("XDG_CONFIG_HOME", QFile::encodeName(odd + QStringLiteral("/.config")));
    // The music folder is expected below the new home, so settings that name such folders
    // elsewhere are removed.
    qunsetenv("XDG_PICTURES_DIR");
    qunsetenv("XDG_MUSIC_DIR");

    QString support;
    // Index 7 is the .local/share folder; the third argument is added to it as a subfolder.
    ASSERT_EQ(applicationDataDirectory(support, 7, QStringLiteral("com.vornik.melodrix")), 0);
    EXPECT_EQ(support, odd + QStringLiteral("/.local/share/com.vornik.melodrix"));
    CConfig* c = CConfig::instance();
    EXPECT_EQ(c->GetSettingsFile(), support + QStringLiteral("/melodrix.plist"));
    EXPECT_EQ(c->GetMusicPath(), odd + QStringLiteral("/Music/com.vornik.melodrix"));
    c->SetLanguage(QStringLiteral("de"));
    c->Save();
    // Without this, the next instance() would return the object in memory and prove nothing about
    // finding the file again.
    CConfig::Destroy();
    EXPECT_TRUE(QFile::exists(support + QStringLiteral("/melodrix.plist")));
    EXPECT_EQ(CConfig::instance()->GetLanguage(), QStringLiteral("de"));
}

struct FolderIndex {
    int index;
    const char* relative;   // below the test home
};

// Built on HomeTest and not on ShellTest, because the path helper is tested without a settings
// object or a credential store.
class StandardFolders : public melodrix::test::HomeTest, public ::testing::WithParamInterface<FolderIndex> {};

TEST_P(StandardFolders, IndexGivesTheUsersFolder)
{
    QString path = QStringLiteral("untouched");
    ASSERT_EQ(applicationDataDirectory(path, GetParam().index), 0);
    EXPECT_EQ(path, home.path(QLatin1String(GetParam().relative)));
}

// Several indexes may share a folder: 7, 12 and -1 all give .local/share. Negative does not mean
// failure here, while index 2 is refused in BundleKeys below.
INSTANTIATE_TEST_SUITE_P(Indexes, StandardFolders, ::testing::Values(
    FolderIndex{4, "Documents"}, FolderIndex{5, "Desktop"}, FolderIndex{6, ".cache"},
    FolderIndex{7, ".local/share"}, FolderIndex{8, "Downloads"}, FolderIndex{10, "Music"},
    FolderIndex{11, "Pictures"}, FolderIndex{12, ".local/share"}, FolderIndex{-1, ".local/share"}));

TEST(BundleKeys, ConstantsAndMissingKey)
{
    // A failing call returns -1 and leaves the output as it was, so the marker text must survive
    // both the unknown and the null key. Only the successful call after them replaces it.
    QString v = QStringLiteral("untouched");
    EXPECT_EQ(GetInfoAttribute(v, "NoSuchKey"), -1);
    EXPECT_EQ(v, QStringLiteral("untouched"));
    EXPECT_EQ(GetInfoAttribute(v, nullptr), -1);
    EXPECT_EQ(GetBundleIdentifier(v), 0);
    EXPECT_EQ(v, QStringLiteral("com.vornik.melodrix"));
    QString dev = QStringLiteral("untouched");
    EXPECT_EQ(applicationDataDirectory(dev, 2), -1);
    EXPECT_EQ(dev, QStringLiteral("untouched"));
}

// Without a reachable credential service the system store reports itself unavailable in time
// and leaves no clear-text copy anywhere (qtkeychain's insecure fallback stays off).
TEST_F(ConfigTest, SystemStoreWithoutServiceIsUnavailableAndWritesNoFile)
{
    // The address names a socket in the test home that nothing has created, so a connection to the
    // session bus cannot succeed, even on a desktop with a running credential service.
    qputenv("DBUS_SESSION_BUS_ADDRESS", QByteArray("unix:path=") + QFile::encodeName(home.path(QStringLiteral("no-bus"))));
    auto keychain = melodrix::makeSystemCredentialStore(QStringLiteral("com.vornik.melodrix.test"), 3000);
    EXPECT_EQ(keychain->write(QStringLiteral("proxy-password"), QStringLiteral("clear-text-never")),
              melodrix::CredentialStore::Result::Unavailable);
    QString secret;
    // Any result but Ok will do: what matters is that no secret is reported as found after the
    // failed write.
    EXPECT_NE(keychain->read(QStringLiteral("proxy-password"), secret), melodrix::CredentialStore::Result::Ok);
    QByteArray found;
    // grep -rl prints the name of each file below the test home that contains the text, so empty
    // output means no copy was found. Its return value is not checked, since grep also reports a
    // plain "no match" with a non-zero code.
    melodrix::test::runProgram(QStringLiteral("/usr/bin/grep"), {QStringLiteral("-rl"), QStringLiteral("clear-text-never"), home.root()},
                               &found);
    EXPECT_TRUE(found.trimmed().isEmpty()) << found.toStdString();
}
