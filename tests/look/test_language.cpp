// The translation pipeline end to end: the sample's .ts files from the tree, combined by lrelease
// into the build tree's language folder, switch a window's texts when the language changes.
#include "LookSample.h"
#include "language.h"
#include "TestSupport.h"

#include <QCoreApplication>
#include <QDir>
#include <QLabel>
#include <QPushButton>
#include <QTranslator>

#include <string>

namespace {

QString catalog(const QString& code)
{
    // The macro is joined to the neighbouring literal at compile time, so the build has to define
    // it as a quoted string.
    return QStringLiteral(MELODRIX_LANGUAGE_DIR "/looksample_") + code + QStringLiteral(".qm");
}

// The expected texts are UTF-8 and are read with fromUtf8; fromLatin1 would garble the Japanese
// and Arabic ones.
struct LanguageCase {
    const char* code;
    const char* welcome;
    const char* clean;
};

class LanguageSwitch : public melodrix::test::HomeTest,
                       public ::testing::WithParamInterface<LanguageCase> {};

} // namespace

TEST_P(LanguageSwitch, TextsFollowTheInstalledTranslationAndReturnToEnglish)
{
    const LanguageCase& c = GetParam();
    CLookSample sample;
    // With no translator installed yet, tr() returns the source text.
    ASSERT_EQ(sample.welcome()->text(), QStringLiteral("Welcome!"));

    QTranslator translator;
    ASSERT_TRUE(translator.load(catalog(QString::fromLatin1(c.code)))) << catalog(QString::fromLatin1(c.code)).toStdString();
    QCoreApplication::installTranslator(&translator);
    // CLookSample declares no handler for the language change event, so installing the translator
    // alone leaves its texts as they were.
    sample.loadLanguage();
    EXPECT_EQ(sample.welcome()->text(), QString::fromUtf8(c.welcome));
    EXPECT_EQ(sample.cleanButton()->text(), QString::fromUtf8(c.clean));

    // Without a translator the lookup falls back to the source text, so the second pass must bring
    // the English captions back.
    QCoreApplication::removeTranslator(&translator);
    sample.loadLanguage();
    EXPECT_EQ(sample.welcome()->text(), QStringLiteral("Welcome!"));
    EXPECT_EQ(sample.cleanButton()->text(), QStringLiteral("Start to Clean iTunes"));
}

// The language code becomes the end of each test's name. The "en" case expects the English catalog
// to give the same words as the source.
INSTANTIATE_TEST_SUITE_P(Look, LanguageSwitch, ::testing::Values(
    LanguageCase{"jp", "ようこそ！", "iTunes を整理"},
    LanguageCase{"ar", "مرحبًا!", "ابدأ تنظيف iTunes"},
    LanguageCase{"en", "Welcome!", "Start to Clean iTunes"}),
    [](const ::testing::TestParamInfo<LanguageCase>& p) { return std::string(p.param.code); });

// Loads each catalog without installing it; the second check also rejects a file that loads but
// holds no translations.
TEST(LanguageFolder, EveryLanguageHasItsCatalogBesideBin)
{
    for (const char* code : {"en", "de", "fr", "jp", "es", "br", "ru", "ar"}) {
        QTranslator translator;
        EXPECT_TRUE(translator.load(catalog(QString::fromLatin1(code)))) << code;
        EXPECT_FALSE(translator.isEmpty()) << code;
    }
}

// Paths are compared as text, so the macro's value is cleaned of any ".." or doubled slashes
// first.
TEST(LanguageFolder, IsShareMelodrixLanguageBesideBin)
{
    // Tests run from the build tree's bin/, like the program.
    EXPECT_EQ(LanguageFolder(), QDir::cleanPath(QStringLiteral(MELODRIX_LANGUAGE_DIR)));
    EXPECT_TRUE(LanguageFile(QStringLiteral("jp")).endsWith(QLatin1String("/share/melodrix/language/melodrix_jp.qm")));
}
