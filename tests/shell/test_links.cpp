/*
 * Checks the global link addresses and product names that are built from two inputs, the
 * configured language and the stored "RegNowCode" value. Each table row sets both inputs, runs
 * CreateLinkAndName() and then LoadLink(), and compares the ends of the addresses, so the host
 * part stays open. A separate test calls GetRegNowCode() alone, with an overlong value and with a
 * null key.
 */
#include "RegNowDefaults.h"
#include "ShellFixture.h"

struct LinkRow {
    const char* name;
    const char* language;
    const char* code;          // nullptr: no "RegNowCode" in the defaults
    const char* homeQuery;     // after "/melodrix/"
    const char* updateName;
};

class LinkTable : public ShellTest, public ::testing::WithParamInterface<LinkRow> {};

TEST_P(LinkTable, LinksCarryLanguageChannelAndAffiliate)
{
    const LinkRow& row = GetParam();
    if (row.code) {
        ASSERT_TRUE(melodrix::regnow::setValues({{QStringLiteral("RegNowCode"), QString::fromUtf8(row.code)}}));
    }
    CConfig::instance()->SetLanguage(QString::fromUtf8(row.language));
    CreateLinkAndName();
    LoadLink();   // the second build gives the same table

    // The same query text is expected behind three different pages, so a row needs to state it
    // once.
    const QString query = QString::fromUtf8(row.homeQuery);
    EXPECT_TRUE(HOME.startsWith(QLatin1String("http"))) << HOME.toStdString();
    EXPECT_TRUE(HOME.endsWith(QStringLiteral("/melodrix/") + query)) << HOME.toStdString();
    EXPECT_TRUE(HELP.endsWith(QStringLiteral("/melodrix/user-guide.html") + query)) << HELP.toStdString();
    EXPECT_TRUE(SUPPORT.endsWith(QStringLiteral("/support/") + query)) << SUPPORT.toStdString();
    EXPECT_EQ(g_strAppUpdateName, QString::fromUtf8(row.updateName));
    EXPECT_EQ(g_strAppName, QStringLiteral("Vornik Melodrix"));
    EXPECT_EQ(g_strRegName, QStringLiteral("Mac Melodrix"));
    EXPECT_TRUE(EMAIL.contains(QLatin1Char('@')));
    EXPECT_TRUE(g_strTranslate.endsWith(QStringLiteral("/translation/")));
    EXPECT_EQ(g_strUpdateTitle, QStringLiteral("Vornik Melodrix"));
}

// The text after the "VornikMelodrix__" prefix picks the channel and the digits behind it the
// affiliate: "r-0042" gives channel=rn and aff=0042, kept as text because a number would lose the
// zeros. "gad_77" also begins with "g", so its row fails if the shorter marker is matched first.
INSTANTIATE_TEST_SUITE_P(Rows, LinkTable, ::testing::Values(
    LinkRow{"NoCode", "en", nullptr, "?lang=en", "Mac Melodrix"},
    LinkRow{"EmptyLanguage", "", nullptr, "?lang=", "Mac Melodrix"},
    LinkRow{"UnknownPrefix", "de", "SomethingElse_42", "?lang=de", "Mac Melodrix"},
    LinkRow{"RegNow", "de", "VornikMelodrix__r-1234", "?lang=de&channel=rn&aff=1234", "Mac Melodrix RN"},
    LinkRow{"LeadingZerosKept", "fr", "VornikMelodrix__r-0042", "?lang=fr&channel=rn&aff=0042", "Mac Melodrix RN"},
    LinkRow{"AllZerosNoAffiliate", "fr", "VornikMelodrix__r-000", "?lang=fr&channel=rn", "Mac Melodrix RN"},
    LinkRow{"PrefixAndSeparatorOnly", "jp", "VornikMelodrix__lX", "?lang=jp&channel=vn", "Mac Melodrix"},
    LinkRow{"GadBeforeG", "es", "VornikMelodrix__gad_77", "?lang=es&channel=ad&aff=77", "Mac Melodrix"},
    LinkRow{"G", "br", "VornikMelodrix__g_5", "?lang=br&channel=ag&aff=5", "Mac Melodrix AG"},
    LinkRow{"LettersNoAffiliate", "ru", "VornikMelodrix__r-abc", "?lang=ru&channel=rn", "Mac Melodrix RN"},
    // Anything but digits never reaches the address.
    LinkRow{"QueryInjection", "ar", "VornikMelodrix__r-12&evil=1#x", "?lang=ar&channel=rn", "Mac Melodrix RN"},
    LinkRow{"LanguageEncoded", "e&n=#", nullptr, "?lang=e%26n%3D%23", "Mac Melodrix"}),
    [](const auto& row) { return std::string(row.param.name); });

TEST_F(ShellTest, RegNowCodeIsCutAt254Bytes)
{
    // The input is 18 + 300 = 318 bytes, all ASCII, so the 254 bytes kept are the 18 of the prefix
    // and 236 sevens.
    const QString longCode = QStringLiteral("VornikMelodrix__r-") + QString(300, QLatin1Char('7'));
    ASSERT_TRUE(melodrix::regnow::setValues({{QStringLiteral("RegNowCode"), longCode}}));
    QString code;
    GetRegNowCode("RegNowCode", "", code);
    EXPECT_EQ(code.toUtf8().size(), 254);
    EXPECT_TRUE(longCode.startsWith(code));
    // A value that is not empty shows that the null key leaves the output alone instead of
    // clearing it.
    QString untouched = QStringLiteral("x");
    GetRegNowCode(nullptr, "", untouched);
    EXPECT_EQ(untouched, QStringLiteral("x"));
}
