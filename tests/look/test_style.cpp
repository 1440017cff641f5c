// The style sheet's scaling and loading, the shared button template, the image cache over the
// resource module and the right-to-left switch.
#include "commonui.h"
#include "config.h"
#include "credentialstore.h"
#include "stylesheet.h"
#include "TestSupport.h"

#include <QApplication>
#include <QIcon>
#include <QImage>
#include <QLabel>
#include <QMovie>
#include <QPixmap>
#include <QRegularExpression>
#include <QStringList>

#include <memory>
#include <ostream>
#include <string>

namespace {

// The name serves as the test's suffix, so it has to be unique and made of letters, digits and
// underscores.
struct ScaleCase {
    const char* name;
    double scale;
    const char* in;
    const char* out;
};

// GoogleTest finds this overload through the argument's namespace and prints the case name instead
// of the struct's raw bytes.
void PrintTo(const ScaleCase& c, std::ostream* os)
{
    *os << c.name;
}

class ScaleStyle : public ::testing::TestWithParam<ScaleCase> {};

} // namespace

TEST_P(ScaleStyle, ReplacesSizeTokensOnly)
{
    const ScaleCase& c = GetParam();
    EXPECT_EQ(ScaleStyleSheet(QString::fromUtf8(c.in), c.scale).toStdString(), std::string(c.out));
}

// A token is the prefix, a number and "px"; the number is multiplied by the scale and the prefix
// dropped, so 11 at 1.5 gives 16.5. Without digits or without "px" the text stays as it is, and a
// later complete token is still replaced. In a doubled prefix only the inner one is consumed:
// "SIZE_SIZE_4px" at 2 becomes "SIZE_8px". Spaces between the digits vanish, a minus sign is kept,
// and results have six significant digits, as in 3.33333.
INSTANTIATE_TEST_SUITE_P(Look, ScaleStyle, ::testing::Values(
    ScaleCase{"one_at_1", 1.0, "font: SIZE_10px;", "font: 10px;"},
    ScaleCase{"one_at_2", 2.0, "font: SIZE_10px;", "font: 20px;"},
    ScaleCase{"border_at_1", 1.0, "border-top: SIZE_1px solid #acbbd8; height: SIZE_35px;",
              "border-top: 1px solid #acbbd8; height: 35px;"},
    ScaleCase{"border_at_2", 2.0, "border-top: SIZE_1px solid #acbbd8; height: SIZE_35px;",
              "border-top: 2px solid #acbbd8; height: 70px;"},
    ScaleCase{"no_px_stays", 2.0, "width: SIZE_10;", "width: SIZE_10;"},
    ScaleCase{"no_px_then_token", 2.0, "a: SIZE_10; b: SIZE_12px;", "a: SIZE_10; b: 24px;"},
    ScaleCase{"no_digits_stays", 2.0, "SIZE_px SIZE_ SIZE_", "SIZE_px SIZE_ SIZE_"},
    ScaleCase{"nested_prefix", 2.0, "SIZE_SIZE_4px", "SIZE_8px"},
    ScaleCase{"negative", 2.0, "margin: SIZE_-3px;", "margin: -6px;"},
    ScaleCase{"spaces_inside", 1.0, "SIZE_ 1 2 px", "12px"},
    ScaleCase{"fraction", 1.5, "SIZE_11px", "16.5px"},
    ScaleCase{"six_digits", 1.0 / 3.0, "SIZE_10px", "3.33333px"},
    ScaleCase{"none", 2.0, "QLabel { color: #000000; }", "QLabel { color: #000000; }"},
    ScaleCase{"empty", 2.0, "", ""}),
    [](const ::testing::TestParamInfo<ScaleCase>& p) { return std::string(p.param.name); });

TEST(StyleSheet, LoadsTheResourceScaledAndStylesByObjectName)
{
    const QString sheet = LoadStyleSheet();
    ASSERT_FALSE(sheet.isEmpty());
    // The pattern allows spaces and a minus sign before the digit, matching the forms the scaling
    // accepts, so a leftover token of those kinds is caught too.
    EXPECT_FALSE(sheet.contains(QRegularExpression(QStringLiteral("SIZE_\\s*-?\\d"))));
    EXPECT_TRUE(sheet.contains(QLatin1String("border-top: 1px solid #acbbd8")));

    QWidget window;
    window.setStyleSheet(sheet);
    // The labels are declared after their parent on the stack and so are destroyed first, which
    // takes them off its child list. In the other order the window would try to delete them
    // itself.
    QLabel score(&window);
    score.setObjectName(QStringLiteral("MainUIScore"));
    QLabel welcome(&window);
    welcome.setObjectName(QStringLiteral("StartUIWelcome"));
    // Style sheet rules reach a widget's font only when it is polished, which normally happens on
    // show. The widgets here are never shown, so it is asked for directly.
    window.ensurePolished();
    score.ensurePolished();
    welcome.ensurePolished();
    EXPECT_EQ(score.font().pixelSize(), 28);
    EXPECT_TRUE(score.font().italic());
    EXPECT_EQ(welcome.font().pixelSize(), 24);
    EXPECT_TRUE(welcome.font().bold());
}

TEST(StyleSheet, PushButtonTemplateIsTheSharedOne)
{
    // The whole string is compared, down to the double spaces and the sizes without a unit, so any
    // edit to the template has to be repeated here.
    EXPECT_EQ(PushButtonStyle(QStringLiteral("EnlargeClose"), QStringLiteral("enlargeclose"), 17, 17,
                              QStringLiteral("#000000"), 11),
              QStringLiteral(
                  "QPushButton#EnlargeClose{border:0;  color:#000000;  font: bold 11px;min-width:  17;  max-width: 17;"
                  "max-height: 17; min-height: 17;border-image: url(:/res/res/mac/button/enlargeclose.png);}"
                  "QPushButton#EnlargeClose:hover{border-image: url(:/res/res/mac/button/enlargeclose_on.png);}"
                  "QPushButton#EnlargeClose:pressed{border-image: url(:/res/res/mac/button/enlargeclose_down.png);}"
                  "QPushButton#EnlargeClose:disabled{border-image: url(:/res/res/mac/button/enlargeclose_disable.png);}"));
    // Scaled sizes are written as they come: 132 * 1.5 = 198 and 14 * 1.5 = 21 print as whole
    // numbers, while 43 * 1.5 = 64.5 keeps its fraction.
    EXPECT_TRUE(PushButtonStyle(QStringLiteral("b"), QStringLiteral("pause"), 132 * 1.5, 43 * 1.5,
                                QStringLiteral("#3d90c5"), 14 * 1.5)
                    .contains(QLatin1String("font: bold 21px;min-width:  198;  max-width: 198;max-height: 64.5;")));
}

namespace {

// A Qt message handler is a plain function pointer and cannot carry state, so the captured lines
// go into a variable at namespace scope.
QStringList g_messages;

void collect(QtMsgType, const QMessageLogContext&, const QString& text)
{
    g_messages.append(text);
}

} // namespace

TEST(ImageCache, LoadsEveryPictureWithNoMissingLine)
{
    g_messages.clear();
    // The previous handler is kept so it can be put back once the pictures have been requested.
    const QtMessageHandler previous = qInstallMessageHandler(collect);
    CreateImage();
    // Each picture is read on its first request: the requests are watched too.
    const std::initializer_list<const QPixmap*> pixmaps = {g_xDefX, g_xFailedX, g_pimgCheck, g_pimgUnCheck,
                                                           g_pimgSelectBut, g_pimgArLoad, g_pimgUncheckLoad};
    const std::initializer_list<const QImage*> images = {g_pimgbl, g_pimgbc, g_pimgbr};
    const std::initializer_list<const QIcon*> icons = {g_pimgDef, g_pimgFailed, g_pOK, g_pFailed, g_pRun,
                                                       g_pIconPause, g_pIconPlay, g_pReset, g_pOpen,
                                                       g_pScaniTunes, g_pAdd, g_pDel};
    // Remembered so that a later request can be compared with it; a movie built anew on each
    // request would give a different pointer.
    const QMovie* movie = g_pMovie;
    // Put back before the checks, so nothing can be appended to g_messages while the loop walks
    // over it.
    qInstallMessageHandler(previous);
    for (const QString& m : g_messages)
        EXPECT_FALSE(m.contains(QLatin1String("missing"))) << m.toStdString();

    // A fatal check, because the size comparisons that follow dereference these pointers.
    for (const QPixmap* p : pixmaps)
        ASSERT_TRUE(p && !p->isNull());
    EXPECT_EQ(g_xDefX->size(), QSize(100, 100));
    EXPECT_EQ(g_pimgCheck->size(), QSize(14, 15));
    EXPECT_EQ(g_pimgSelectBut->size(), QSize(24, 24));
    for (const QImage* i : images)
        ASSERT_TRUE(i && !i->isNull());
    for (const QIcon* i : icons)
        ASSERT_TRUE(i && !i->isNull());
    EXPECT_EQ(movie, g_pMovie.get());   // decoded once, then kept
    // The three-state icons hold a different picture per mode.
    const QImage normal = g_pOpen->pixmap(16, QIcon::Normal).toImage();
    EXPECT_NE(normal, g_pOpen->pixmap(16, QIcon::Active).toImage());
    EXPECT_NE(normal, g_pOpen->pixmap(16, QIcon::Selected).toImage());
    // Tests the pointer before the frame count is read; more than one frame means the picture
    // really is animated.
    ASSERT_TRUE(g_pMovie && g_pMovie->isValid());
    EXPECT_GT(g_pMovie->frameCount(), 1);
    DestroyImage();
}

namespace {

class RightToLeft : public melodrix::test::HomeTest, public ::testing::WithParamInterface<const char*> {
protected:
    // Runs before the test body first asks for the CConfig instance, so the in-memory store is
    // already in place by then.
    void SetUp() override { CConfig::SetCredentialStore(std::make_shared<melodrix::MemoryCredentialStore>()); }
    void TearDown() override
    {
        // The instance goes first and the store is cleared after it. The layout direction belongs
        // to the whole application, so it is reset for the tests that follow.
        CConfig::Destroy();
        CConfig::SetCredentialStore(nullptr);
        QApplication::setLayoutDirection(Qt::LeftToRight);
    }
};

} // namespace

TEST_P(RightToLeft, OnlyArabicFlipsTheWindow)
{
    const QString code = QString::fromLatin1(GetParam());
    QApplication::setLayoutDirection(Qt::LeftToRight);
    QWidget window;
    // SetRTL is handed only the window, so the language has to be in CConfig before the call.
    CConfig::instance()->SetLanguage(code);
    SetRTL(&window);
    const Qt::LayoutDirection expected = code == QLatin1String("ar") ? Qt::RightToLeft : Qt::LeftToRight;
    EXPECT_EQ(window.layoutDirection(), expected);
    // Checks the application's direction as well as the window's, since windows created later take
    // theirs from it.
    EXPECT_EQ(QApplication::layoutDirection(), expected);
}

// No name function is given, so the tests are numbered from 0 and "ar" is number 7.
INSTANTIATE_TEST_SUITE_P(Look, RightToLeft, ::testing::Values("en", "de", "fr", "jp", "es", "br", "ru", "ar"));
