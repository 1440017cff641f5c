/*
 * Checks how JSON text turns into QVariant values: which metatype a number gets, how objects,
 * lists, booleans and null come out, and what unparsable text gives. The number table feeds one
 * parameterised test, which wraps each literal in an object, parses it and looks the value up
 * again by key.
 */
#include "qtjson.h"

#include <gtest/gtest.h>

#include <QVariantList>
#include <QVariantMap>

namespace {

struct NumberRow {
    const char* json;
    int typeId;
    QVariant expected;
};

// GoogleTest finds this by argument-dependent lookup and prints the literal for a row instead of
// its raw bytes.
void PrintTo(const NumberRow& row, std::ostream* os)
{
    *os << row.json;
}

class QtJsonNumber : public ::testing::TestWithParam<NumberRow> {};

TEST_P(QtJsonNumber, KeepsWholeNonNegativeNumbersUnsigned)
{
    const NumberRow& row = GetParam();
    const QVariant v = QtJson::parse(QByteArray("{\"n\":") + row.json + "}").toMap().value(
        QStringLiteral("n"));
    // The type is compared on its own because QVariant's equality converts between numeric types:
    // a signed 999 would equal QVariant(999u) and pass the next check.
    EXPECT_EQ(v.metaType().id(), row.typeId) << row.json;
    EXPECT_EQ(v, row.expected) << row.json;
}

// 4294967295 is 2^32-1 and still fits UInt; one more needs ULongLong. The value counts, not the
// spelling, so 2e3 gives 2000u, while 1e300 is beyond 64 bits and stays Double.
INSTANTIATE_TEST_SUITE_P(
    Rows, QtJsonNumber,
    ::testing::Values(NumberRow{"0", QMetaType::UInt, QVariant(0u)},
                      NumberRow{"999", QMetaType::UInt, QVariant(999u)},
                      NumberRow{"4294967295", QMetaType::UInt, QVariant(4294967295u)},
                      NumberRow{"4294967296", QMetaType::ULongLong,
                                QVariant(Q_UINT64_C(4294967296))},
                      NumberRow{"-1", QMetaType::LongLong, QVariant(Q_INT64_C(-1))},
                      NumberRow{"1.5", QMetaType::Double, QVariant(1.5)},
                      NumberRow{"2e3", QMetaType::UInt, QVariant(2000u)},
                      NumberRow{"300.0", QMetaType::UInt, QVariant(300u)},
                      NumberRow{"1e300", QMetaType::Double, QVariant(1e300)}));

TEST(QtJson, ObjectsListsAndScalars)
{
    bool ok = false;
    const QVariantMap m = QtJson::parse(QStringLiteral(
        "{\"b\":[{\"name\":\"x\"},\"s\",true,null],\"a\":{\"title\":\"Ü\"}}"), &ok).toMap();
    ASSERT_TRUE(ok);
    // QVariantMap sorts its keys, so "a" comes first although the text has "b" first.
    EXPECT_EQ(m.keys(), (QStringList{QStringLiteral("a"), QStringLiteral("b")}));
    EXPECT_EQ(m.value(QStringLiteral("a")).toMap().value(QStringLiteral("title")).toString(),
              QStringLiteral("Ü"));
    const QVariantList list = m.value(QStringLiteral("b")).toList();
    ASSERT_EQ(list.size(), 4);
    EXPECT_EQ(list[0].toMap().value(QStringLiteral("name")).toString(), QStringLiteral("x"));
    EXPECT_EQ(list[1].toString(), QStringLiteral("s"));
    EXPECT_EQ(list[2].metaType().id(), QMetaType::Bool);
    // A JSON null keeps its place in the list, as the size of 4 shows, but holds an invalid
    // QVariant.
    EXPECT_FALSE(list[3].isValid());
}

TEST(QtJson, TopLevelListIsAList)
{
    EXPECT_EQ(QtJson::parse(QByteArray("[1,2]")).toList().size(), 2);
}

TEST(QtJson, UnparsableTextIsAnEmptyMap)
{
    // The flag starts as true, so the parser has to clear it. In the last text a complete object
    // is followed by a stray x, and that spoils the whole parse.
    for (const char* text : {"", "not json", "{\"a\":", "<html>500</html>", "{\"a\":1}x"}) {
        bool ok = true;
        const QVariant v = QtJson::parse(QByteArray(text), &ok);
        EXPECT_FALSE(ok) << text;
        EXPECT_EQ(v.metaType().id(), QMetaType::QVariantMap) << text;
        EXPECT_TRUE(v.toMap().isEmpty()) << text;
    }
}

} // namespace
