#include "Screenshot.h"

#include "TestSupport.h"
#include "commonui.h"
#include "config.h"
#include "credentialstore.h"
#include "language.h"
#include "stylesheet.h"

#include <QAbstractItemView>
#include <QApplication>
#include <QDir>
#include <QFileInfo>
#include <QImage>
#include <QPixmap>
#include <QStyleFactory>
#include <QTranslator>
#include <QWidget>

#include <algorithm>
#include <memory>
#include <vector>

namespace melodrix::shot {

namespace {

std::vector<std::unique_ptr<QTranslator>>& installed()
{
    static std::vector<std::unique_ptr<QTranslator>> list;
    return list;
}

} // namespace

QStringList languages()
{
    return {QStringLiteral("en"), QStringLiteral("de"), QStringLiteral("fr"), QStringLiteral("jp"),
            QStringLiteral("es"), QStringLiteral("br"), QStringLiteral("ru"), QStringLiteral("ar")};
}

QString languageDir()
{
    return LanguageFolder();
}

int setLanguage(const QString& code)
{
    for (auto& t : installed())
        QCoreApplication::removeTranslator(t.get());
    installed().clear();
    const QStringList files = QDir(languageDir()).entryList({QStringLiteral("*_") + code + QStringLiteral(".qm")},
                                                             QDir::Files, QDir::Name);
    for (const QString& file : files) {
        auto translator = std::make_unique<QTranslator>();
        if (translator->load(languageDir() + QLatin1Char('/') + file)) {
            QCoreApplication::installTranslator(translator.get());
            installed().push_back(std::move(translator));
        }
    }
    CConfig::instance()->SetLanguage(code);
    QApplication::setLayoutDirection(code == QLatin1String("ar") ? Qt::RightToLeft : Qt::LeftToRight);
    return int(installed().size());
}

void applyStyle()
{
    QApplication::setStyle(QStyleFactory::create(QStringLiteral("Fusion")));
    qApp->setStyleSheet(LoadStyleSheet());
}

QString grab(QWidget* widget, const QString& name, const QString& code, const QString& dir)
{
    if (!widget || !QDir().mkpath(dir))
        return QString();
    widget->setAttribute(Qt::WA_DontShowOnScreen);
    widget->show();
    QApplication::processEvents();
    // A size the program set is the picture's size; only a widget left to its own size follows
    // what its texts need once laid out.
    if (!widget->testAttribute(Qt::WA_Resized))
        widget->adjustSize();
    QApplication::processEvents();
    const QString path = dir + QLatin1Char('/') + name + QLatin1Char('_') + code + QStringLiteral(".png");
    if (!widget->grab().save(path))
        return QString();
    return path;
}

int run(int argc, char** argv, const QString& name, const std::function<QWidget*()>& make)
{
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    const test::TempHome home;
    CConfig::SetCredentialStore(std::make_shared<MemoryCredentialStore>());
    const QStringList args = QCoreApplication::arguments().mid(1);
    const QString dir = args.value(0, QStringLiteral(MELODRIX_SHOT_OUTPUT_DIR));
    const QStringList codes = args.size() > 1 ? args.mid(1) : languages();
    applyStyle();
    int failures = 0;
    for (const QString& code : codes) {
        if (setLanguage(code) == 0 && code != QLatin1String("en"))
            qWarning("no catalog for %s in %s", qPrintable(code), qPrintable(languageDir()));
        std::unique_ptr<QWidget> widget(make());
        SetRTL(widget.get());
        const QString path = grab(widget.get(), name, code, dir);
        if (path.isEmpty()) {
            ++failures;
            qWarning("could not write %s_%s.png", qPrintable(name), qPrintable(code));
        } else {
            printf("%s\n", qPrintable(QDir::toNativeSeparators(path)));
        }
    }
    setLanguage(QStringLiteral("en"));
    CConfig::Destroy();
    CConfig::SetCredentialStore(nullptr);
    return failures == 0 ? 0 : 1;
}

TextInk textInk(QAbstractItemView* view, const QModelIndex& index)
{
    TextInk ink;
    const QRect cell = view->visualRect(index);
    const QImage image = view->viewport()->grab(cell).toImage();
    const qreal ratio = image.devicePixelRatio();
    int topRow = image.height();
    for (int y = 0; y < image.height(); ++y) {
        for (int x = 0; x < image.width(); ++x) {
            if (qGray(image.pixel(x, y)) >= 128)
                continue;
            const int at = cell.left() + int(x / ratio);
            if (ink.left < 0 || at < ink.left)
                ink.left = at;
            ink.right = std::max(ink.right, at);
            if (y < topRow) {
                topRow = y;
                ink.top = at;
            }
        }
    }
    return ink;
}

std::string pathInkProblem(QAbstractItemView* view, const QModelIndex& index, bool rightToLeft)
{
    const QRect cell = view->visualRect(index);
    const TextInk ink = textInk(view, index);
    const std::string at = " (ink " + std::to_string(ink.left) + ".." + std::to_string(ink.right)
        + ", highest at " + std::to_string(ink.top) + ", cell " + std::to_string(cell.left())
        + ".." + std::to_string(cell.right()) + ")";
    if (ink.left < 0)
        return "nothing drawn" + at;
    if (ink.top - ink.left >= (ink.right - ink.left) / 4)
        return "the leading slash is not drawn first" + at;
    const int before = ink.left - cell.left();
    const int after = cell.right() - ink.right;
    if (rightToLeft ? after >= before : before >= after)
        return "the text is not on its direction's side" + at;
    if (ink.right - ink.left > cell.width())
        return "the text runs out of its cell" + at;
    return {};
}

} // namespace melodrix::shot
