/*
 * Renders widgets to PNG files once per language and can measure whether their texts fit. run()
 * drives it: it prepares the platform, a temporary home and the style, then for each code switches
 * language, builds a new widget and hands it to grab(), which lays it out, optionally checks it
 * with fitProblems(), and saves the picture. The installed translators and the count of misfits
 * belong to the whole process, so a language stays active until the next setLanguage(). textInk()
 * and pathInkProblem() stand apart and judge a list cell by its drawn pixels.
 */
#include "Screenshot.h"

#include "TestSupport.h"
#include "commonui.h"
#include "config.h"
#include "credentialstore.h"
#include "language.h"
#include "stylesheet.h"

#include <QAbstractButton>
#include <QAbstractItemView>
#include <QAbstractScrollArea>
#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
#include <QRadioButton>
#include <QSplitter>
#include <QPushButton>
#include <QStyle>
#include <QStyleOptionButton>
#include <QTreeWidget>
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

// The translators setLanguage() has installed. Qt keeps only raw pointers to them, so the objects
// live here behind unique_ptr, where growth of the vector does not move them.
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
    // Each translator leaves the application before clear() deletes it, so that Qt never holds a
    // pointer to a dead object.
    for (auto& t : installed())
        QCoreApplication::removeTranslator(t.get());
    installed().clear();
    // For "de" this matches any file ending in _de.qm. Sorting by name fixes the install order,
    // and Qt asks the translator installed last first, so of two catalogs in this list with the
    // same entry the later name wins.
    const QStringList files = QDir(languageDir()).entryList({QStringLiteral("*_") + code + QStringLiteral(".qm")},
                                                             QDir::Files, QDir::Name);
    for (const QString& file : files) {
        auto translator = std::make_unique<QTranslator>();
        if (translator->load(languageDir() + QLatin1Char('/') + file)) {
            QCoreApplication::installTranslator(translator.get());
            installed().push_back(std::move(translator));
        }
    }
    InstallQtTranslation(code);
    CConfig::instance()->SetLanguage(code);
    QApplication::setLayoutDirection(code == QLatin1String("ar") ? Qt::RightToLeft : Qt::LeftToRight);
    return int(installed().size());
}

void applyStyle()
{
    QApplication::setStyle(QStyleFactory::create(QStringLiteral("Fusion")));
    qApp->setStyleSheet(LoadStyleSheet());
}

namespace {

// Added to by grab() and never reset, so one misfit in any language makes run() return 1 at the
// end.
int g_fitFailures = 0;

QString describe(const QWidget* w, const QString& text, int needs, int has)
{
    return QStringLiteral("%1 %2 '%3': needs %4, has %5")
        .arg(QString::fromLatin1(w->metaObject()->className()), w->objectName(),
             QString(text).replace(QLatin1Char('\n'), QLatin1Char('|')))
        .arg(needs)
        .arg(has);
}

int widestLine(const QFontMetrics& fm, const QString& text)
{
    int widest = 0;
    for (const QString& line : text.split(QLatin1Char('\n')))
        widest = std::max(widest, fm.horizontalAdvance(line));
    return widest;
}

// Where a shown widget is cut by one of its parents (the window's edge included): the part of
// its rectangle that no ancestor lets through. Widgets scrolled inside a view are left out.
QString clipProblem(const QWidget* w)
{
    if (w->isWindow() || w->width() <= 0 || w->height() <= 0)
        return {};
    // In window coordinates, as are the ancestors' rectangles that shrink it below. A button at x
    // 250, 80 wide, in a window 300 wide keeps 50 of its 80 pixels and is reported.
    QRect seen(w->mapTo(w->window(), QPoint(0, 0)), w->size());
    const QRect whole = seen;
    for (const QWidget* p = w->parentWidget(); p; p = p->parentWidget()) {
        if (qobject_cast<const QAbstractScrollArea*>(p))
            return {};   // scrolled content: cut on purpose
        seen &= QRect(p->mapTo(p->window(), QPoint(0, 0)), p->size());
        if (p->isWindow())
            break;
    }
    if (seen == whole)
        return {};
    // Qt's splitter places its first widget one pixel past its right edge in a right-to-left
    // layout; a pixel of that is not ours to mend.
    const QWidget* inSplitter = w;
    // Climbs to the direct child of the nearest splitter, or to null when there is none. The
    // exception allows one pixel of lost width at full height: 199 of 200 passes, 198 is reported.
    while (inSplitter && !qobject_cast<const QSplitter*>(inSplitter->parentWidget()))
        inSplitter = inSplitter->parentWidget();
    if (inSplitter && inSplitter->isRightToLeft() && seen.height() == whole.height()
        && whole.width() - seen.width() <= 1)
        return {};
    return QStringLiteral("%1 %2: at %3,%4 %5x%6, shown %7x%8 (cut by a parent or the window's edge)")
        .arg(QString::fromLatin1(w->metaObject()->className()), w->objectName())
        .arg(whole.x())
        .arg(whole.y())
        .arg(whole.width())
        .arg(whole.height())
        .arg(seen.width())
        .arg(seen.height());
}

} // namespace

QStringList fitProblems(QWidget* root)
{
    QStringList out;
    QList<QWidget*> all = root->findChildren<QWidget*>();
    all.prepend(root);
    for (QWidget* w : all) {
        if (!w->isVisible() || w->width() <= 0)
            continue;
        // Comes before the text rules, whose continue statements would otherwise skip it for empty
        // or rich-text labels.
        if (const QString clipped = clipProblem(w); !clipped.isEmpty())
            out << clipped;
        if (auto* label = qobject_cast<QLabel*>(w)) {
            const QString text = label->text();
            if (text.trimmed().isEmpty() || !label->pixmap().isNull() || label->textFormat() == Qt::RichText
                || (label->textFormat() == Qt::AutoText && Qt::mightBeRichText(text)))
                continue;
            if (label->toolTip() == text)
                continue;   // cut on purpose, the whole text a hover away
            if (label->wordWrap()) {
                const int needs = label->heightForWidth(label->width());
                if (needs > label->height() + 1)
                    out << describe(w, text, needs, label->height()) + QStringLiteral(" (height)");
                continue;
            }
            // indent() is negative when unset and then counts as 0; the margin takes room on both
            // sides. A contents width of 100 with indent 6 and margin 2 leaves 90 for the text.
            const int indent = std::max(0, label->indent()) + 2 * label->margin();
            const int needs = widestLine(label->fontMetrics(), text);
            const int has = label->contentsRect().width() - indent;
            if (needs > has)
                out << describe(w, text, needs, has);
        } else if (auto* box = qobject_cast<QComboBox*>(w)) {
            const QString text = box->currentText();
            const int needs = box->fontMetrics().horizontalAdvance(text) + 28;   // frame and arrow
            if (!text.isEmpty() && needs > box->width() && box->toolTip() != text)
                out << describe(w, text, needs, box->width());
        } else if (auto* tree = qobject_cast<QTreeWidget*>(w)) {
            // The rows in sight, column by column: a cell's text with its icon against the column.
            const QFontMetrics fm(tree->font());
            for (int r = 0; r < std::min(tree->topLevelItemCount(), 20); ++r) {
                const QTreeWidgetItem* item = tree->topLevelItem(r);
                for (int c = 0; c < tree->columnCount(); ++c) {
                    const QString text = item->text(c);
                    if (text.trimmed().isEmpty() || tree->isColumnHidden(c) || item->toolTip(c) == text)
                        continue;
                    // The icon's width plus a gap of 4; a tree without a valid icon size counts
                    // 16. Text of 60, such an icon (20), an indentation of 20 and the 8 added
                    // below need 108, so a column of 100 is reported.
                    const int icon = item->icon(c).isNull() ? 0 : (tree->iconSize().isValid() ? tree->iconSize().width() : 16) + 4;
                    const int indent = c == 0 && tree->rootIsDecorated() ? tree->indentation() : 0;
                    const QFont font = item->data(c, Qt::FontRole).isValid() ? item->font(c) : tree->font();
                    const int needs = QFontMetrics(font).horizontalAdvance(text) + icon + indent + 8;
                    if (needs > tree->columnWidth(c))
                        out << describe(w, text, needs, tree->columnWidth(c)) + QStringLiteral(" (column %1)").arg(c);
                }
            }
        } else if (auto* button = qobject_cast<QAbstractButton*>(w)) {
            const QString text = button->text();
            if (text.trimmed().isEmpty() || button->toolTip() == text)
                continue;
            // Room needed beside the text. A check box with a 13 pixel indicator and a label
            // spacing of 6 needs 4 + 13 + 6 = 23 pixels more than its text.
            int extra = 4;
            if (qobject_cast<QCheckBox*>(w) || qobject_cast<QRadioButton*>(w))
                extra += button->style()->pixelMetric(QStyle::PM_IndicatorWidth, nullptr, w)
                         + button->style()->pixelMetric(QStyle::PM_CheckBoxLabelSpacing, nullptr, w);
            if (!button->icon().isNull())
                extra += button->iconSize().width() + 4;
            int has = button->width();
            if (auto* push = qobject_cast<QPushButton*>(w)) {
                // Inside the style's contents rectangle (a skinned button keeps room for the
                // picture's icon with its padding).
                QStyleOptionButton option;
                option.initFrom(push);
                option.text = text;
                option.icon = push->icon();
                option.iconSize = push->iconSize();
                has = push->style()->subElementRect(QStyle::SE_PushButtonContents, &option, push).width();
                // Replaces the allowance built up above: the contents rectangle already leaves out
                // frame and padding, so only the icon is still to be added.
                extra = push->icon().isNull() ? 0 : push->iconSize().width() + 4;
            }
            const int needs = widestLine(button->fontMetrics(), text) + extra;
            if (needs > has)
                out << describe(w, text, needs, has);
        }
    }
    return out;
}

int fitFailures()
{
    return g_fitFailures;
}

QString grab(QWidget* widget, const QString& name, const QString& code, const QString& dir)
{
    if (!widget || !QDir().mkpath(dir))
        return QString();
    // Must be set before show(), which would otherwise put the window on a display. The widget is
    // still polished and laid out as if shown.
    widget->setAttribute(Qt::WA_DontShowOnScreen);
    widget->show();
    QApplication::processEvents();
    // A size the program set is the picture's size; only a widget left to its own size follows
    // what its texts need once laid out.
    if (!widget->testAttribute(Qt::WA_Resized))
        widget->adjustSize();
    // Handles the events of the resize too, so that the fit check and the picture both see the
    // final layout.
    QApplication::processEvents();
    if (qEnvironmentVariableIsSet("MELODRIX_FIT_CHECK")) {
        for (const QString& problem : fitProblems(widget)) {
            ++g_fitFailures;
            fprintf(stderr, "%s_%s: %s\n", qPrintable(name), qPrintable(code), qPrintable(problem));
        }
    }
    const QString path = dir + QLatin1Char('/') + name + QLatin1Char('_') + code + QStringLiteral(".png");
    if (!widget->grab().save(path))
        return QString();
    return path;
}

int run(int argc, char** argv, const QString& name, const std::function<QWidget*()>& make)
{
    // QApplication picks its platform while it is constructed, so the variable must be set before.
    // A platform the caller has chosen is kept.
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
        // Built after the language switch, so that texts set in its constructor are translated,
        // and deleted at the end of the round, before the next switch.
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
    return failures == 0 && g_fitFailures == 0 ? 0 : 1;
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
            // Ink is any pixel with a gray value below 128, so this expects dark text on a light
            // background; a dark icon in the cell would count too.
            if (qGray(image.pixel(x, y)) >= 128)
                continue;
            // Image pixels are physical, and dividing by the ratio gives viewport pixels. At ratio
            // 2, pixel 31 in a cell that starts at 10 becomes 10 + 15 = 25.
            const int at = cell.left() + int(x / ratio);
            if (ink.left < 0 || at < ink.left)
                ink.left = at;
            ink.right = std::max(ink.right, at);
            // Rows are scanned downwards and each from the left, so this holds just once, for the
            // leftmost dark pixel of the highest row.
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
    // Tested first, because the checks below would otherwise calculate with the -1 of a cell
    // without ink.
    if (ink.left < 0)
        return "nothing drawn" + at;
    // The highest ink must start within the left quarter. For ink 10..90 the limit is 20: a slash
    // at 12 is 2 away and passes, one at 88 is 78 away and is reported.
    if (ink.top - ink.left >= (ink.right - ink.left) / 4)
        return "the leading slash is not drawn first" + at;
    const int before = ink.left - cell.left();
    const int after = cell.right() - ink.right;
    // The gap on the starting side must be strictly the smaller. In a cell 0..199 with ink 4..80
    // the gaps are 4 and 119, which suits left to right and fails right to left; equal gaps fail
    // both.
    if (rightToLeft ? after >= before : before >= after)
        return "the text is not on its direction's side" + at;
    if (ink.right - ink.left > cell.width())
        return "the text runs out of its cell" + at;
    return {};
}

} // namespace melodrix::shot
