// The About box and its link label.
#include "ShellFixture.h"
#include "about.h"

#include <QApplication>
#include <QDesktopServices>
#include <QFontMetrics>
#include <QFormLayout>
#include <QMouseEvent>

// Runs during static initialisation, before main can create the QApplication, which picks its
// platform plugin once. A platform already set in the environment is kept; an unset or empty one
// becomes offscreen, which needs no display.
static const bool kOffscreen = [] {
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    return true;
}();

namespace {


class AboutTest : public ShellTest {
protected:
    void SetUp() override
    {
        // The base goes first because it installs the memory credential store, which must be in
        // place before instance() creates the settings object.
        ShellTest::SetUp();
        CConfig::instance()->SetLanguage(QStringLiteral("en"));
        // These handlers collect the addresses in sink, so a press starts no browser or mail
        // program.
        for (const char* scheme : {"https", "http", "mailto"})
            QDesktopServices::setUrlHandler(QLatin1String(scheme), &sink, "open");
    }
    void TearDown() override
    {
        // Handlers belong to the whole program and point at sink, which dies with this test, so
        // they are removed here.
        for (const char* scheme : {"https", "http", "mailto"})
            QDesktopServices::unsetUrlHandler(QLatin1String(scheme));
        // The direction is program-wide too; a right-to-left one would carry over into the next
        // test.
        QApplication::setLayoutDirection(Qt::LeftToRight);
        ShellTest::TearDown();
    }
    static void press(QWidget* w, Qt::MouseButton button)
    {
        // sendEvent returns after the widget has handled the press, so a test may look at sink
        // straight away. No release follows, so the press alone must open the link.
        QMouseEvent e(QEvent::MouseButtonPress, QPointF(3, 3), w->mapToGlobal(QPointF(3, 3)),
                      button, button, Qt::NoModifier);
        QApplication::sendEvent(w, &e);
    }
    UrlSink sink;
};

// The text the label shows, without its markup.
QString shown(const CLabelPress& label)
{
    QString text = label.text();
    text.remove(QStringLiteral("<u><font color=#4F94CD>"));
    text.remove(QStringLiteral("</font></u>"));
    return text;
}

TEST_F(AboutTest, ShortLinkShownWhole)
{
    CLabelPress label(QStringLiteral("https://www.vornik.com"), QStringLiteral("www.vornik.com"), nullptr);
    EXPECT_EQ(label.width(), 300);
    EXPECT_EQ(shown(label), QStringLiteral("www.vornik.com"));
    EXPECT_TRUE(label.toolTip().isEmpty());
}

TEST_F(AboutTest, LongLinkCutInItsMiddle)
{
    CLabelPress probe(QString(), QString(), nullptr);
    const QFontMetrics fm(probe.font());
    QString text = QStringLiteral("https://www.vornik.com/");
    // Grows by ten letters at a time to at least 600 pixels in the label's own font, twice the
    // label's 300, so the text cannot fit. The closing Z shows that the cut keeps the end.
    while (fm.horizontalAdvance(text) < 600)
        text += QStringLiteral("abcdefghij");
    text += QStringLiteral("Z");
    CLabelPress label(text, text, nullptr);
    const QString cut = shown(label);
    EXPECT_TRUE(cut.startsWith(QLatin1Char('h')));
    EXPECT_TRUE(cut.endsWith(QLatin1Char('Z')));
    EXPECT_TRUE(cut.contains(QStringLiteral("...")));
    EXPECT_LE(fm.horizontalAdvance(cut), 300);
    EXPECT_EQ(label.toolTip(), text);
}

struct SupportRow {
    const char* name;
    const char* support;
    const char* opened;
};

class SupportLink : public AboutTest, public ::testing::WithParamInterface<SupportRow> {};

TEST_P(SupportLink, WebPageOrMail)
{
    SUPPORT = QLatin1String(GetParam().support);
    HOME = QStringLiteral("https://www.vornik.com/melodrix/?lang=en");
    CAbout about(nullptr, Qt::Dialog);
    const auto links = about.findChildren<CLabelPress*>();
    ASSERT_EQ(links.size(), 2);
    // A support text too wide for the label is cut, and then the tooltip has it whole; a short one
    // has no tooltip and is read from the label.
    EXPECT_EQ(links[0]->toolTip().isEmpty() ? shown(*links[0]) : links[0]->toolTip(),
              QLatin1String(GetParam().support));
    press(links[0], Qt::RightButton);   // any button opens it
    press(links[1], Qt::LeftButton);
    const QString opened = QLatin1String(GetParam().opened);
    // Anything but a web or mail address opens nothing.
    ASSERT_EQ(sink.opened.size(), opened.isEmpty() ? 1 : 2);
    // The home link opens in every row, so "call us" leaves one address in sink, HOME, and the
    // Mail row leaves two, the mailto: one first.
    if (!opened.isEmpty()) {
        EXPECT_EQ(sink.opened.front(), QUrl(opened));
    }
    EXPECT_EQ(sink.opened.back(), QUrl(HOME));
    EXPECT_EQ(CAbout::SupportAddress(SUPPORT), opened);
}

// A bare mail address gains mailto:, while a ready-made mailto: or an address with a query or line
// break gives nothing, since those could carry extra mail headers such as Bcc.
INSTANTIATE_TEST_SUITE_P(About, SupportLink, ::testing::Values(
    SupportRow{"Mail", "support@vornik.com", "mailto:support@vornik.com"},
    SupportRow{"Https", "https://www.vornik.com/support/", "https://www.vornik.com/support/"},
    SupportRow{"Http", "http://www.vornik.com/support/", "http://www.vornik.com/support/"},
    SupportRow{"OtherScheme", "ftp://www.vornik.com/support/", ""},
    SupportRow{"MailtoWithHeaders", "mailto:support@vornik.com?bcc=x@example.com", ""},
    SupportRow{"MailWithQuery", "support@vornik.com?subject=hi", ""},
    SupportRow{"MailWithLineBreak", "support@vornik.com\nBcc: x@example.com", ""},
    SupportRow{"NoDomain", "support@", ""},
    SupportRow{"PlainText", "call us", ""},
    SupportRow{"Empty", "", ""}),
    [](const auto& i) { return std::string(i.param.name); });

struct VersionRow {
    const char* language;
    const char* version;
};

class Version : public AboutTest, public ::testing::WithParamInterface<VersionRow> {};

TEST_P(Version, ArabicPadsTheVersion)
{
    CConfig::instance()->SetLanguage(QLatin1String(GetParam().language));
    g_strVersion = QStringLiteral("1.0.0");
    CAbout about(nullptr, Qt::Dialog);
    auto* form = about.findChild<QFormLayout*>();
    ASSERT_NE(form, nullptr);
    auto* version = qobject_cast<QLabel*>(form->itemAt(0, QFormLayout::FieldRole)->widget());
    ASSERT_NE(version, nullptr);
    EXPECT_EQ(version->text(), QLatin1String(GetParam().version));
    EXPECT_EQ(about.minimumSize(), QSize(620, 250));
    EXPECT_EQ(about.maximumSize(), QSize(620, 250));
    EXPECT_EQ(about.windowTitle(), CAbout::tr("About"));
}

// Arabic puts eight spaces before 1.0.0; English and German show it as it is.
INSTANTIATE_TEST_SUITE_P(About, Version, ::testing::Values(
    VersionRow{"ar", "        1.0.0"}, VersionRow{"en", "1.0.0"}, VersionRow{"de", "1.0.0"}),
    [](const auto& i) { return std::string(i.param.language); });

} // namespace

