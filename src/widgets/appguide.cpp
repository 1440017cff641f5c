#include "appguide.h"

#include <QAbstractItemView>
#include <QDBusConnection>
#include <QDBusMessage>
#include <QDesktopServices>
#include <QDir>
#include <QFileDialog>
#include <QFileInfo>
#include <QItemSelectionModel>

namespace melodrix {
namespace {

QString filterFor(const QStringList& types)
{
    QStringList globs;
    for (const QString& t : types)
        globs.append(QStringLiteral("*.") + t);
    return globs.join(QLatin1Char(' '));
}

// A non-native dialog whose Open button takes the selected files and folders as they are
// (QFileDialog alone would enter a selected folder instead of returning it).
class FilesAndFoldersDialog : public QFileDialog {
public:
    FilesAndFoldersDialog(const QString& dir, const QStringList& types)
        : QFileDialog(nullptr, QString(), dir, filterFor(types))
    {
        setOption(QFileDialog::DontUseNativeDialog, true);
        setFileMode(QFileDialog::ExistingFiles);
        for (QAbstractItemView* view : findChildren<QAbstractItemView*>())
            view->setSelectionMode(QAbstractItemView::ExtendedSelection);
    }

    QStringList chosen;

    void accept() override
    {
        chosen.clear();
        const QDir current = directory();
        // The dialog shows either its list or its detail view; take the rows of the one in use.
        for (const char* name : {"listView", "treeView"}) {
            auto* view = findChild<QAbstractItemView*>(QLatin1String(name));
            if (!view || !view->isVisible() || !view->selectionModel())
                continue;
            for (const QModelIndex& index : view->selectionModel()->selectedRows(0))
                chosen.append(current.absoluteFilePath(index.data().toString()));
        }
        if (chosen.isEmpty())
            chosen = selectedFiles();
        QDialog::accept();
    }
};

class DialogPanels : public FilePanels {
public:
    QString save(const QString& dir, const QString& type) override
    {
        QFileDialog dialog(nullptr, QString(), dir, filterFor({type}));
        dialog.setAcceptMode(QFileDialog::AcceptSave);
        dialog.setDefaultSuffix(type);
        if (dialog.exec() != QDialog::Accepted || dialog.selectedFiles().isEmpty())
            return {};
        return dialog.selectedFiles().constFirst();
    }

    QStringList openFilesAndFolders(const QString& dir, const QStringList& types) override
    {
        FilesAndFoldersDialog dialog(dir, types);
        if (dialog.exec() != QDialog::Accepted)
            return {};
        return dialog.chosen;
    }

    QStringList openFiles(const QString& dir, const QString& type) override
    {
        QFileDialog dialog(nullptr, QString(), dir, filterFor({type}));
        dialog.setFileMode(QFileDialog::ExistingFile);
        if (dialog.exec() != QDialog::Accepted)
            return {};
        return dialog.selectedFiles();
    }
};

std::unique_ptr<FilePanels>& panelsSlot()
{
    static std::unique_ptr<FilePanels> panels;
    return panels;
}

FilePanels& panels()
{
    auto& slot = panelsSlot();
    if (!slot)
        slot = std::make_unique<DialogPanels>();
    return *slot;
}

bool dbusShowItems(const QUrl& item)
{
    QDBusMessage call = QDBusMessage::createMethodCall(
        QStringLiteral("org.freedesktop.FileManager1"), QStringLiteral("/org/freedesktop/FileManager1"),
        QStringLiteral("org.freedesktop.FileManager1"), QStringLiteral("ShowItems"));
    call << QStringList{item.toString(QUrl::FullyEncoded)} << QString();
    const QDBusMessage reply = QDBusConnection::sessionBus().call(call, QDBus::Block, 5000);
    return reply.type() == QDBusMessage::ReplyMessage;
}

RevealHooks& hooks()
{
    static RevealHooks h;
    return h;
}

} // namespace

void SetFilePanels(std::unique_ptr<FilePanels> p)
{
    panelsSlot() = std::move(p);
}

void SetRevealHooks(RevealHooks h)
{
    hooks() = std::move(h);
}

} // namespace melodrix

int OpenFileInWindows(const QString& path)
{
    if (path.isEmpty())
        return 0;
    const QFileInfo info(path);
    const auto& h = melodrix::hooks();
    const QUrl item = QUrl::fromLocalFile(info.absoluteFilePath());
    const bool shown = h.showItems ? h.showItems(item) : melodrix::dbusShowItems(item);
    if (!shown) {
        const QUrl folder = QUrl::fromLocalFile(info.absolutePath());
        if (h.openFolder)
            h.openFolder(folder);
        else
            QDesktopServices::openUrl(folder);
    }
    return 0;
}

QString GetSaveFileFunWithType(const QString& dir, const char* type)
{
    return melodrix::panels().save(dir, type ? QString::fromUtf8(type) : QString());
}

void GetOpenFileNamesFun(const QString& dir, std::vector<QString>& out)
{
    out.clear();
    const QStringList chosen =
        melodrix::panels().openFilesAndFolders(dir, {QStringLiteral("mp3"), QStringLiteral("m4a")});
    out.assign(chosen.cbegin(), chosen.cend());
}

QString GetOpenFileNameFun(const QString& dir, const char* type)
{
    if (!type)
        return {};
    const QStringList chosen = melodrix::panels().openFiles(dir, QString::fromUtf8(type));
    return chosen.size() == 1 ? chosen.constFirst() : QString();
}
