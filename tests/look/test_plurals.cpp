// Counts in every language: a message that counts ("(s)") carries Qt's plural forms, every .ts
// fills each form its language has, and the built catalogs pick different words for the numbers
// that need them (Russian 1, 3, 5; Arabic 1, 2, 3, 11).
#include "TestSupport.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QTranslator>
#include <QXmlStreamReader>

#include <gtest/gtest.h>

#include <map>
#include <set>
#include <string>
#include <vector>

namespace {

// Plural forms of each language in Qt's rules (the .ts language attribute).
const std::map<std::string, int> kForms = {{"en", 2}, {"de", 2}, {"fr", 2}, {"jp", 1},
                                           {"es", 2}, {"br", 2}, {"ru", 3}, {"ar", 6}};

} // namespace

// Reads each .ts file as a stream of XML tokens, collecting the source and the plural forms while
// inside a message and judging them when the message closes.
TEST(Plurals, EveryCountIsAPluralMessageWithEveryFormFilled)
{
    const QDir dir(QStringLiteral(MELODRIX_TS_DIR));
    const QStringList files = dir.entryList({QStringLiteral("*.ts")}, QDir::Files);
    ASSERT_FALSE(files.isEmpty());
    int plurals = 0;
    for (const QString& file : files) {
        // Takes the part after the last underscore and drops the three characters of ".ts":
        // "melodrix_ru.ts" gives "ru".
        const std::string code = file.section(QLatin1Char('_'), -1).chopped(3).toStdString();
        // An unlisted language stops the test here, before kForms.at() below could throw for it.
        ASSERT_TRUE(kForms.count(code)) << file.toStdString();
        QFile f(dir.filePath(file));
        ASSERT_TRUE(f.open(QIODevice::ReadOnly));
        QXmlStreamReader xml(&f);
        QString source;
        bool numerus = false;
        QStringList forms;
        while (!xml.atEnd()) {
            xml.readNext();
            if (xml.isStartElement()) {
                if (xml.name() == QLatin1String("message")) {
                    // Both values are set anew for each message, so forms gathered for one message
                    // are not counted for the next.
                    numerus = xml.attributes().value(QLatin1String("numerus")) == QLatin1String("yes");
                    forms.clear();
                } else if (xml.name() == QLatin1String("source")) {
                    // readElementText leaves the reader on the element's end tag, so the loop goes
                    // on with whatever follows it.
                    source = xml.readElementText();
                } else if (xml.name() == QLatin1String("numerusform")) {
                    forms << xml.readElementText();
                } else if (xml.name() == QLatin1String("translation")) {
                    // A finished translation carries no type attribute, and the empty value read
                    // then passes.
                    EXPECT_NE(xml.attributes().value(QLatin1String("type")), QLatin1String("unfinished"))
                        << file.toStdString() << ": " << source.toStdString();
                }
            } else if (xml.isEndElement() && xml.name() == QLatin1String("message")) {
                const std::string where = file.toStdString() + ": " + source.toStdString();
                // The marker demands plural forms, but not the other way round: a plural message
                // without "(s)" still has its forms checked below.
                if (source.contains(QLatin1String("(s)"))) {
                    EXPECT_TRUE(numerus) << "a count without plural forms, " << where;
                }
                if (!numerus)
                    continue;
                ++plurals;
                // Russian must have 3 forms here and Arabic 6; a missing form and a surplus one
                // both fail.
                EXPECT_EQ(forms.size(), kForms.at(code)) << where;
                for (const QString& form : forms)
                    EXPECT_FALSE(form.trimmed().isEmpty()) << where;
            }
        }
        // atEnd() is also true after a parse error, so without this check a broken file would end
        // the loop early and pass on the messages read so far.
        EXPECT_FALSE(xml.hasError()) << file.toStdString();
    }
    // More than 160 plural messages over all files together; a scan that recognised none would
    // otherwise succeed without having checked anything.
    EXPECT_GT(plurals, 8 * 20);
}

TEST(Plurals, CatalogsPickTheFormTheNumberNeeds)
{
    struct Case {
        const char* code;
        std::vector<int> numbers;   // each needs its own form
    };
    // Japanese is absent because it has a single form, so no two numbers could be told apart by
    // their words.
    const Case cases[] = {{"en", {1, 2}}, {"de", {1, 2}}, {"fr", {1, 2}}, {"es", {1, 2}}, {"br", {1, 2}},
                          {"ru", {1, 3, 5}}, {"ar", {1, 2, 3, 11}}};
    // Each pair is a translation context and a source text. Both are lookup keys and must match
    // the catalogs character for character.
    const char* const messages[][2] = {{"FixText", "Scanned %n song(s)."},
                                       {"FixText", "Found %n duplicate(s)."},
                                       {"CDuplicate", "%n duplicate(s)"},
                                       {"CAnalyReport", "%n track(s) could not be written."}};
    for (const Case& c : cases) {
        QTranslator translator;
        ASSERT_TRUE(translator.load(QStringLiteral(MELODRIX_LANGUAGE_DIR "/melodrix_") + QLatin1String(c.code)
                                    + QStringLiteral(".qm")))
            << c.code;
        QCoreApplication::installTranslator(&translator);
        for (const auto& m : messages) {
            std::set<QString> seen;
            for (int n : {0, 1, 2, 3, 5, 11, 21, 100}) {
                // translate() picks the form for n and puts the number in place of %n. If the
                // catalog lacks the message, the source text comes back with its "(s)" and fails
                // the check.
                const QString text = QCoreApplication::translate(m[0], m[1], nullptr, n);
                EXPECT_FALSE(text.contains(QLatin1String("(s)"))) << c.code << " " << m[1] << " " << n;
            }
            // The digits are taken out so that only the wording counts; otherwise "1 song" and "2
            // song" would differ by the number alone. For Russian the set must end with three
            // entries, for 1, 3 and 5.
            for (int n : c.numbers)
                seen.insert(QCoreApplication::translate(m[0], m[1], nullptr, n).remove(QString::number(n)));
            EXPECT_EQ(seen.size(), c.numbers.size()) << c.code << " " << m[1];
        }
        // Taken out before the next language, so that a lookup cannot be answered by the previous
        // catalog.
        QCoreApplication::removeTranslator(&translator);
    }
}
