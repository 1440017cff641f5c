#include "ServicesConfig.h"
#include "TestSupport.h"

#include <QDir>
#include <QFile>

using melodrix::ServicesConfig;
using melodrix::test::HomeTest;

class ServicesConfigTest : public HomeTest {};

TEST_F(ServicesConfigTest, MissingFileGivesNoValues)
{
    const ServicesConfig cfg = ServicesConfig::load();
    EXPECT_FALSE(cfg.has(QStringLiteral("recognition/host")));
    EXPECT_TRUE(cfg.caFile().isEmpty());
    EXPECT_TRUE(ServicesConfig::defaultPath().startsWith(home.root()));
}

TEST_F(ServicesConfigTest, ReadsGroupsAndFlagsAFileOthersCanRead)
{
    const QString path = ServicesConfig::defaultPath();
    QDir().mkpath(QFileInfo(path).absolutePath());
    QFile f(path);
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    f.write("[recognition]\nhost=127.0.0.1:8443\naccess_key=k\n[tls]\nca_file=/x/ca.pem\n");
    f.close();
    f.setPermissions(QFileDevice::ReadOwner | QFileDevice::WriteOwner);
    ServicesConfig cfg = ServicesConfig::load();
    EXPECT_EQ(cfg.value(QStringLiteral("recognition/host")), QStringLiteral("127.0.0.1:8443"));
    EXPECT_EQ(cfg.caFile(), QStringLiteral("/x/ca.pem"));
    EXPECT_FALSE(cfg.tooOpen());
    f.setPermissions(QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ReadOther);
    EXPECT_TRUE(ServicesConfig::load().tooOpen());
}
