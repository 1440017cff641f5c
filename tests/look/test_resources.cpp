// The resource module against the code that names its files: every resource path written in the
// program's sources and style sheet is compiled in, every picture decodes, every animation loops,
// and every button picture comes with hover, pressed and disabled states that look different.
#include "resources.h"
#include "TestSupport.h"

#include <QDirIterator>
#include <QFile>
#include <QImage>
#include <QImageReader>
#include <QRegularExpression>
#include <QSet>
#include <QTextStream>

namespace {

struct Literal {
    QString path;
    QString where;   // file:line
};

// Resource paths as string literals in C++ and as url(...) in style sheets. Templates (with a %
// placeholder) and folder prefixes are covered by the name tables below.
QList<Literal> resourceLiterals()
{
    static const QRegularExpression inCode(QStringLiteral(R"re("(:/?res/[^"]*)")re"));
    static const QRegularExpression inSheet(QStringLiteral(R"re(url\((:/?res/[^)]*)\))re"));
    QList<Literal> found;
    const QString root = melodrix::test::sourceDir();
    for (const QString& dir : {QStringLiteral("/src"), QStringLiteral("/resources/res")}) {
        QDirIterator it(root + dir, {QStringLiteral("*.cpp"), QStringLiteral("*.h"), QStringLiteral("*.qss")},
                        QDir::Files, QDirIterator::Subdirectories);
        while (it.hasNext()) {
            const QString file = it.next();
            QFile f(file);
            if (!f.open(QIODevice::ReadOnly | QIODevice::Text))
                continue;
            const QRegularExpression& re = file.endsWith(QLatin1String(".qss")) ? inSheet : inCode;
            int line = 0;
            QTextStream in(&f);
            while (!in.atEnd()) {
                const QString text = in.readLine();
                ++line;
                auto matches = re.globalMatch(text);
                while (matches.hasNext()) {
                    const QString path = matches.next().captured(1);
                    if (path.contains(QLatin1Char('%')) || path.endsWith(QLatin1Char('/')))
                        continue;
                    found.append({path, file.mid(root.size() + 1) + QLatin1Char(':') + QString::number(line)});
                }
            }
        }
    }
    return found;
}

QStringList allPictures()
{
    QStringList files;
    QDirIterator it(QStringLiteral(":/res"), {QStringLiteral("*.png"), QStringLiteral("*.gif")}, QDir::Files,
                    QDirIterator::Subdirectories);
    while (it.hasNext())
        files.append(it.next());
    files.sort();
    return files;
}

QString button(const QString& base, const QString& state)
{
    return QStringLiteral(":/res/res/mac/button/") + base + state + QStringLiteral(".png");
}

class ResourceModule : public ::testing::Test {
protected:
    void SetUp() override { melodrix::initResources(); }
};

} // namespace

TEST_F(ResourceModule, EveryPathWrittenInTheSourcesIsCompiledInAndDecodes)
{
    const QList<Literal> literals = resourceLiterals();
    EXPECT_GT(literals.size(), 10);   // the scan finds the image cache and the style sheet at least
    for (const Literal& l : literals) {
        EXPECT_TRUE(QFile::exists(l.path)) << l.where.toStdString() << ": " << l.path.toStdString();
        if (l.path.endsWith(QLatin1String(".png")) || l.path.endsWith(QLatin1String(".gif"))) {
            EXPECT_FALSE(QImage(l.path).isNull()) << l.where.toStdString() << ": " << l.path.toStdString();
        }
    }
}

TEST_F(ResourceModule, StyleSheetOpensUnderBothSpellings)
{
    for (const char* path : {":res/res/melodrix_mac.qss", ":/res/res/melodrix_mac.qss"}) {
        QFile f(QString::fromLatin1(path));
        ASSERT_TRUE(f.open(QIODevice::ReadOnly | QIODevice::Text)) << path;
        EXPECT_TRUE(f.readAll().contains("QLabel#MainUIScore")) << path;
    }
}

TEST_F(ResourceModule, EveryPictureDecodesAndEveryAnimationLoops)
{
    const QStringList files = allPictures();
    EXPECT_GE(files.size(), 163);
    for (const QString& file : files) {
        QImageReader reader(file);
        const QImage first = reader.read();
        ASSERT_FALSE(first.isNull()) << file.toStdString() << ": " << reader.errorString().toStdString();
        EXPECT_GE(first.width(), 1);
        if (file.endsWith(QLatin1String(".gif"))) {
            QImageReader movie(file);
            EXPECT_GE(movie.imageCount(), 8) << file.toStdString();
            EXPECT_EQ(movie.loopCount(), -1) << file.toStdString() << ": loops for ever";
        }
    }
}

// The button pictures the windows name through templates: each base with its three states.
TEST_F(ResourceModule, EveryButtonHasFourStatesThatLookDifferent)
{
    const char* bases[] = {
        // header action buttons and Pause's Continue skin
        "pause", "continue", "fixallbut", "apply", "return", "scan", "remove", "home",
        // start page entries and small buttons
        "cleanitunes", "musicfolder", "loadsaved", "duplicates", "setting", "facebook", "twitter",
        // enlarged cover, tag editor, duplicates history
        "enlargeclose", "infoshow", "infohide", "musicplay", "removehistory", "removeoption",
        // list and toolbar icons of the image cache
        "playing", "play", "reset", "open", "sit", "add", "del"};
    const QStringList states = {QString(), QStringLiteral("_on"), QStringLiteral("_down"), QStringLiteral("_disable")};
    for (const char* b : bases) {
        const QString base = QString::fromLatin1(b);
        QList<QImage> looks;
        for (const QString& s : states) {
            const QImage img(button(base, s));
            ASSERT_FALSE(img.isNull()) << button(base, s).toStdString();
            looks.append(img.convertToFormat(QImage::Format_ARGB32));
        }
        for (int i = 0; i < looks.size(); ++i) {
            EXPECT_EQ(looks[i].size(), looks[0].size()) << b;
            for (int j = i + 1; j < looks.size(); ++j)
                EXPECT_NE(looks[i], looks[j]) << b << states[i].toStdString() << " = " << states[j].toStdString();
        }
    }
}

TEST_F(ResourceModule, PictureBoxBackgroundsOfEveryPhaseExist)
{
    for (const char* name : {"scanned_bg", "fix_bg", "fix_end_bg", "duplicate_bg", "duplicate"})
        EXPECT_FALSE(QImage(QStringLiteral(":/res/res/mac/label/") + QString::fromLatin1(name) + QStringLiteral(".png")).isNull()) << name;
}
