// The screenshot helper's picture size: a window the program sized is saved at that size (the
// duplicates view was once shrunk to its first page's size hint, which cut its group list), a
// window left to its own size at what its layout asks for.
#include "Screenshot.h"
#include "TestSupport.h"

#include <QImage>
#include <QLabel>
#include <QVBoxLayout>
#include <QWidget>

#include <memory>
#include <string>

using namespace melodrix::test;

namespace {

class ScreenshotSize : public HomeTest {
protected:
    // A window whose layout asks for less than 640 x 300.
    static std::unique_ptr<QWidget> Window()
    {
        auto window = std::make_unique<QWidget>();
        auto* layout = new QVBoxLayout(window.get());
        layout->addWidget(new QLabel(QStringLiteral("Morning Song"), window.get()));
        return window;
    }
    // The saved picture's width and height, "w x h" to read in a failure.
    std::string Saved(QWidget* window)
    {
        const QString path = melodrix::shot::grab(window, QStringLiteral("size"), QStringLiteral("en"),
                                                  home.path(QStringLiteral("shots")));
        EXPECT_FALSE(path.isEmpty());
        return Text(QImage(path).size());
    }
    static std::string Text(const QSize& size)
    {
        return std::to_string(size.width()) + " x " + std::to_string(size.height());
    }
};

} // namespace

TEST_F(ScreenshotSize, KeepsTheSizeTheProgramGave)
{
    const auto window = Window();
    ASSERT_LT(window->sizeHint().width(), 640);
    window->resize(640, 300);
    EXPECT_EQ(Saved(window.get()), "640 x 300");
}

TEST_F(ScreenshotSize, AWindowLeftToItselfTakesItsSizeHint)
{
    const auto window = Window();
    EXPECT_EQ(Saved(window.get()), Text(window->sizeHint()));
}
