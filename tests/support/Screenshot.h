// Renders a widget in one of the program's languages to a PNG, for review: the translations come
// from the build tree's language folder (every catalog of the language: the program's
// melodrix_<code>.qm and any other <catalog>_<code>.qm), the application style is the program's
// (Fusion under the scaled style sheet), and Arabic lays out right to left. Offscreen, no display.
//
// A screenshot program is registered with melodrix_add_screenshot(<name> SOURCES ... LIBS ...)
// and written as
//
//   int main(int argc, char** argv)
//   {
//       return melodrix::shot::run(argc, argv, QStringLiteral("mywindow"),
//                                  [] { return new CMyWindow; });
//   }
//
// tools/screenshots.sh builds and runs every one of them for all eight languages.
// Thread: GUI thread.
#pragma once

#include <QString>
#include <QStringList>

#include <functional>
#include <string>

class QAbstractItemView;
class QModelIndex;
class QWidget;

namespace melodrix::shot {

// The interface languages, in the program's codes.
QStringList languages();

// The build tree's language folder (share/melodrix/language beside bin/).
QString languageDir();

// Installs every catalog of `code` from languageDir(), replacing what an earlier call installed,
// sets the settings store's language to it and the application's direction (right to left for
// "ar"). Returns the number of catalogs loaded (0 for a language without files).
int setLanguage(const QString& code);

// The program's look: the Fusion style and the style sheet resource, scaled.
void applyStyle();

// Shows the widget offscreen, lets it lay out, and saves QWidget::grab() as
// <dir>/<name>_<code>.png, at the size the program gave the widget (resize) or, when it gave
// none, at the widget's size hint. Returns the file's path, or an empty text when it could not be saved.
QString grab(QWidget* widget, const QString& name, const QString& code, const QString& dir);

// Texts wider than their place in a shown widget tree, one line each ("QLabel Name 'text': needs
// 120, has 96"): a label's longest line against its contents width (a word-wrapped label: the
// height its text needs), a button's or check box's text with its indicator against its width.
// A text cut on purpose is excepted only when the widget's tooltip holds the whole text.
// Also every shown widget that a parent or the window's edge cuts (content scrolled inside a
// view excepted): "QPushButton Name: at x,y wxh, shown wxh (cut ...)".
QStringList fitProblems(QWidget* root);

// With MELODRIX_FIT_CHECK set, grab() also checks the fit of what it grabbed, prints every
// problem and counts it here; run() then fails.
int fitFailures();

// A screenshot program's whole work. Arguments: [output folder] [language codes...]; the folder
// defaults to <build>/screenshots, the languages to all eight. For each language: setLanguage,
// make() builds a new widget, SetRTL, grab, delete. HOME and XDG_* point at a temporary folder
// for the run. Returns 0 when every picture was written.
int run(int argc, char** argv, const QString& name, const std::function<QWidget*()>& make);

// Where a cell of a shown list draws its dark text (viewport pixels, -1 when nothing is drawn):
// the ink's left and right edges, and the left edge of its highest ink. In "/var/run" only the
// slashes rise above the lower-case letters, so `top` lies near `left` when the text reads left
// to right and near the middle when its leading slash went to the far end ("var/run/").
struct TextInk {
    int left = -1;
    int right = -1;
    int top = -1;
};
TextInk textInk(QAbstractItemView* view, const QModelIndex& index);

// Empty when the cell's path reads left to right (its leading slash drawn first), sits on the
// side of the cell its direction starts from and stays within the cell; else what is wrong.
std::string pathInkProblem(QAbstractItemView* view, const QModelIndex& index, bool rightToLeft);

} // namespace melodrix::shot
