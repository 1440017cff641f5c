// The busy overlay, done, over a page with a list and the header's rich label and ticker below
// it, in every language (tools/screenshots.sh).
#include "Screenshot.h"
#include "analywidget.h"
#include "customcontrols.h"

#include <QListWidget>
#include <QStatusBar>
#include <QTimer>
#include <QVBoxLayout>

int main(int argc, char** argv)
{
    return melodrix::shot::run(argc, argv, QStringLiteral("overlay"), [] {
        auto* window = new QWidget;
        window->setFixedSize(640, 420);
        auto* layout = new QVBoxLayout(window);
        auto* page = new QListWidget(window);
        for (int i = 0; i < 12; ++i)
            page->addItem(QStringLiteral("/home/user/Music/Artist/Track %1.mp3").arg(i + 1));
        layout->addWidget(page, 1);
        auto* label = new CRichLabel(window);
        label->InsertString(QStringLiteral("You can "), CRichLabel::Str_Text);
        label->InsertString(QStringLiteral("Apply Result"), CRichLabel::Str_Link);
        label->InsertString(QStringLiteral(" now, or "), CRichLabel::Str_Text);
        label->InsertString(QStringLiteral("Save Project"), CRichLabel::Str_Link);
        label->InsertString(QStringLiteral(" to continue next time."), CRichLabel::Str_Text);
        label->isArabic();
        layout->addWidget(label);
        auto* bar = new CStatusBar(window);
        layout->addWidget(bar);
        auto* overlay = new CAnalyWidget(page, window);
        overlay->hide();
        // As the main window does: once the page has its place.
        QTimer::singleShot(0, overlay, [overlay] { overlay->SetFash(false); });
        return window;
    });
}
