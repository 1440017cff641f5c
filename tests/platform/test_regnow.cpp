/*
 * Checks a key-value store kept as a property list in the user's config folder: where it lies,
 * that a second write merges with the first, and that an empty value differs from an absent one.
 * Values are read back through the store's own lookup and once straight from the file.
 */
#include "Plist.h"
#include "RegNowDefaults.h"
#include "TestSupport.h"

#include <QFile>

using namespace melodrix;

class RegNowTest : public test::HomeTest {};

TEST_F(RegNowTest, StoreLivesInTheUsersConfigFolder)
{
    EXPECT_EQ(regnow::storePath(), home.path(QStringLiteral(".config/RegNow.plist")));
    // A key that was never written reads as a null string.
    EXPECT_TRUE(regnow::value(QStringLiteral("RegNowCode")).isNull());
}

TEST_F(RegNowTest, WrittenValuesReadBackAndOtherKeysStay)
{
    ASSERT_TRUE(regnow::setValues({{QStringLiteral("Other"), QStringLiteral("kept")},
                                   {QStringLiteral("RegNowCode"), QStringLiteral("old")}}));
    // This call replaces RegNowCode, adds a key and doesn't mention Other, so rewriting the store
    // from these pairs alone would lose "kept".
    ASSERT_TRUE(regnow::setValues({{QStringLiteral("RegNowCode"), QStringLiteral("VornikMelodrix__r-1234")},
                                   {QStringLiteral("RegNowCodeBegin"), QStringLiteral("Melodrix_")}}));
    EXPECT_EQ(regnow::value(QStringLiteral("RegNowCode")), QStringLiteral("VornikMelodrix__r-1234"));
    EXPECT_EQ(regnow::value(QStringLiteral("RegNowCodeBegin")), QStringLiteral("Melodrix_"));
    EXPECT_EQ(regnow::value(QStringLiteral("Other")), QStringLiteral("kept"));
    // The store is a plain property list.
    const QVariantMap root = plist::readFile(regnow::storePath()).toMap();
    EXPECT_EQ(root.value(QStringLiteral("RegNowCode")).toString(), QStringLiteral("VornikMelodrix__r-1234"));
}

TEST_F(RegNowTest, EmptyCodeIsAValue)
{
    // The string goes in as null and must come back empty but not null, or a stored empty code
    // would look like a missing key.
    ASSERT_TRUE(regnow::setValues({{QStringLiteral("RegNowCode"), QString()}}));
    const QString v = regnow::value(QStringLiteral("RegNowCode"));
    EXPECT_FALSE(v.isNull());
    EXPECT_TRUE(v.isEmpty());
}
