// The duplicates view in every language (tools/screenshots.sh): with the argument "options" the
// scan options and sources, else two groups after a removal.
#include "Screenshot.h"
#include "commonui.h"
#include "duplicate.h"
#include "dupoptions.h"

#include <QTreeWidget>

#include <memory>
#include <vector>

namespace {

// Prepares two states of the duplicates view for screenshots: Groups() fills a view with five
// made-up records in two groups and turns to the list page, while Options() adds one source folder
// and stays on the first page. main() hands both builders to the screenshot runner. The records
// are kept here because the view receives bare pointers to them, which must stay valid after
// Groups() returns.
std::vector<std::unique_ptr<tagMMusicInfo>> g_records;

QWidget* Groups()
{
    if (!g_pIconPlay)
        CreateImage();
    auto* view = new CDuplicate(nullptr, nullptr);
    view->resize(1000, 400);
    const char* rows[][3] = {{"Morning Song", "0", "0"}, {"Morning Song", "1", "0"}, {"Morning Song", "1", "0"},
                             {"Blue Road", "0", "1"}, {"Blue Road", "1", "1"}};
    int n = 0;
    for (const auto& row : rows) {
        auto r = std::make_unique<tagMMusicInfo>();
        r->Name = QString::fromLatin1(row[0]);
        r->Size = QString::number(4718592 + n * 100000);
        r->TotalTime = QString::number(215000 + n * 1000);
        // n rises only here, after size and duration have used it, so the fifth row gets 5118592,
        // 219000 and "Blue Road 4.mp3".
        r->Location = QStringLiteral("/home/me/Music/%1 %2.mp3").arg(r->Name).arg(n++);
        r->Bitrate = QStringLiteral("192");
        const bool member = row[1][0] == '1';
        view->AddDuplicateItem(r.get(), 0x187D60, member ? 0x4000 : 0, row[2][0] - '0', member ? 1 : 0);
        g_records.push_back(std::move(r));
    }
    view->Calculate();
    view->ShowDuplicate(1);
    return view;
}

QWidget* Options()
{
    if (!g_pIconPlay)
        CreateImage();
    auto* view = new CDuplicate(nullptr, nullptr);
    view->resize(1000, 302);   // the central page of the smallest main window is 302 high
    view->Sources()->AddNewItems({QStringLiteral("/usr/share")});
    return view;
}

} // namespace

int main(int argc, char** argv)
{
    // Adding the results runs both sets even when the first reports a failure. C++ leaves the
    // order of the two calls open, so each builder creates the icons itself if they are not there
    // yet.
    return melodrix::shot::run(argc, argv, QStringLiteral("duplicate_groups"), Groups)
        + melodrix::shot::run(argc, argv, QStringLiteral("duplicate_options"), Options);
}
