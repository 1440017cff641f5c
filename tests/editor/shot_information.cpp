// The tag editor, opened, in every language (tools/screenshots.sh).
#include "Screenshot.h"
#include "information.h"

#include <QLabel>

int main(int argc, char** argv)
{
    return melodrix::shot::run(argc, argv, QStringLiteral("information"), [] {
        auto* panel = new CModifyMusicInfo;
        panel->setObjectName(QStringLiteral("ModifyMusicinfo"));
        // EditHide toggles the panel, so a single call on the new, hidden one opens it.
        panel->EditHide();
        // Left and right differ in the title (row 0) and the year (row 3) and agree in the other
        // three, so the picture shows both kinds of row.
        const char* const left[] = {"Night Drive", "The Example Band", "Roads", "1999", "Synthpop"};
        const char* const right[] = {"Night Drive (Remastered)", "The Example Band", "Roads", "2004",
                                     "Synthpop"};
        for (int row = 0; row < CModifyMusicInfo::kFields; ++row) {
            panel->Edit(row, false)->setText(QString::fromUtf8(left[row]));
            panel->Edit(row, true)->setText(QString::fromUtf8(right[row]));
        }
        panel->SetArtworkWords(1);
        panel->resize(760, 190);
        // Called last, when both columns hold their final texts.
        panel->ChangeFontColor();
        return panel;
    });
}
