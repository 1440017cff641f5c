// The analysis report with rows in every category, the artist list shown, in every language
// (tools/screenshots.sh). The rows are made here as the report makes them from the engine's
// records, so the program needs no engine run.
#include "Screenshot.h"
#include "analyreport.h"
#include "commonui.h"
#include "treeobj.h"

#include <QTreeWidget>

namespace {

// A missingColumn of 2 or 3 picks the cell that shows the translated text for an absent artist or
// album; 0 leaves both cells filled and unstyled.
void addRows(CFailedTreeWidget* list, bool checks, int missingColumn)
{
    const char* const names[] = {"Morning Light", "Harbour Song", "Blue Hour", "Paper Boats",
                                 "Northern Road", "Quiet Storm"};
    for (int i = 0; i < 6; ++i) {
        auto* row = new CTreeItem(list);
        // An item shows a check box only once a check state is set, so a list passed without
        // checks has none. The third row is left unchecked so that both states appear.
        if (checks)
            row->setCheckState(0, i == 2 ? Qt::Unchecked : Qt::Checked);
        row->setText(0, QLatin1String(names[i]));
        // Seconds run 10, 17, 24 up to 45, so they need no zero padding and stay below 60.
        row->setText(1, QStringLiteral("00:03:%1").arg(10 + i * 7));
        row->setText(2, missingColumn == 2 ? FROMUTF8(QString(), CAnalyReport::tr("Artist"))
                                           : QStringLiteral("The Lanterns"));
        row->setText(3, missingColumn == 3 ? FROMUTF8(QString(), CAnalyReport::tr("Album"))
                                           : QStringLiteral("Night Ferry"));
        if (missingColumn > 0) {
            row->setForeground(missingColumn, QColor(QStringLiteral("#32a5e6")));
            QFont font = row->font(missingColumn);
            font.setItalic(true);
            row->setFont(missingColumn, font);
        }
        if (i == 0 && g_pOK)
            row->setIcon(5, *g_pOK);
        row->setSizeHint(0, QSize(300, 25));
    }
}

} // namespace

int main(int argc, char** argv)
{
    bool images = false;
    return melodrix::shot::run(argc, argv, QStringLiteral("analyreport"), [&images] {
        // The flag lives in main, outside the callback, so repeated calls build new reports but
        // create the shared images once.
        if (!images) {
            CreateImage();
            images = true;
        }
        auto* report = new CAnalyReport(nullptr);
        report->setFixedSize(1000, 560);
        addRows(report->ArtistList(), true, 2);
        addRows(report->AlbumList(), true, 3);
        addRows(report->MissingList(), false, 0);
        for (int i = 0; i < 5; ++i) {
            auto* cell = new CListItem(nullptr, 0x8000000, nullptr);
            cell->setText(QStringLiteral("Track %1").arg(i + 1));
            cell->setSizeHint(QSize(108, 128));
            report->ArtworkList()->addItem(cell);
        }
        // The rows must be in before this call: a category without rows gets no entry in the tree,
        // and the artist entry is selected next.
        report->ShowReport(false);
        report->TypeTree()->setCurrentItem(report->TypeItem(CAnalyReport::eArtist));
        return report;
    });
}
