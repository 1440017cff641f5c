#include "appguide.h"

#include <QAbstractItemView>
#include <QDBusConnection>
#include <QDBusMessage>
#include <QDesktopServices>
#include <QCoreApplication>
#include <QDir>
#include <QComboBox>
#include <QFileDialog>
#include <QFileInfo>
#include <QFileSystemModel>
#include <QGridLayout>
#include <QHash>
#include <QItemSelectionModel>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>

namespace melodrix {
namespace {

QString filterFor(const QStringList& types)
{
    QStringList globs;
    for (const QString& t : types)
        globs.append(QStringLiteral("*.") + t);
    return globs.join(QLatin1Char(' '));
}

// The paths a name field's text stands for, in the panel's own forms: one name as typed or
// pasted, or several in double quotes ("a.mp3" "sub"). A name is taken relative to the folder
// shown unless it is absolute; "~" is the home folder.
QStringList typedPaths(const QString& folder, const QString& text, const QHash<QString, QString>& selected = {})
{
    QStringList names;
    if (text.contains(QLatin1Char('"'))) {
        const QStringList tokens = text.split(QLatin1Char('"'));
        for (int i = 1; i < tokens.size(); i += 2)
            if (!tokens[i].isEmpty())
                names << tokens[i];
    } else {
        QString name = text;
        while (name.endsWith(QLatin1Char('\n')) || name.endsWith(QLatin1Char('\r')))
            name.chop(1);   // a pasted line
        names << name;
    }
    QStringList paths;
    for (QString name : names) {
        // A selected row's name (the panel writes it into the field; with a typed path the
        // row may lie in another folder than the one shown).
        if (const auto row = selected.constFind(name); row != selected.constEnd()) {
            paths << row.value();
            continue;
        }
        if (name == QLatin1String("~"))
            name = QDir::homePath();
        else if (name.startsWith(QLatin1String("~/")))
            name = QDir::homePath() + name.mid(1);
        paths << QDir::cleanPath(QDir(folder).absoluteFilePath(name));
    }
    return paths;
}

// A panel that honours a typed or pasted path: a folder opens, a file is chosen, and a path
// that does not exist is refused with a note in the panel (Enter included: the dialog's own
// button stays disabled for such a path and would say nothing).
class PanelDialog : public QFileDialog {
public:
    PanelDialog(const QString& dir, const QStringList& types) : QFileDialog(nullptr, QString(), dir, filterFor(types))
    {
        setOption(QFileDialog::DontUseNativeDialog, true);
        m_note = new QLabel(this);
        m_note->setObjectName(QStringLiteral("panelNote"));
        m_note->setWordWrap(true);
        m_note->hide();
        if (auto* grid = qobject_cast<QGridLayout*>(layout()))
            grid->addWidget(m_note, grid->rowCount(), 0, 1, grid->columnCount());
        // File patterns read left to right in a right-to-left panel too ("*.mp3 *.m4a" showed as
        // "mp3 *.m4a.*"). Only the shown text is isolated: the dialog filters by its own list.
        if (layoutDirection() == Qt::RightToLeft)
            if (auto* types = findChild<QComboBox*>(QStringLiteral("fileTypeCombo")))
                for (int i = 0; i < types->count(); ++i)
                    types->setItemText(i, QChar(0x2066) + types->itemText(i) + QChar(0x2069));
        if ((m_edit = findChild<QLineEdit*>(QStringLiteral("fileNameEdit")))) {
            m_edit->installEventFilter(this);
            QObject::connect(m_edit, &QLineEdit::textEdited, m_note, &QLabel::hide);
        }
    }

protected:
    QString typedText() const { return m_edit ? m_edit->text() : QString(); }
    QString folder() const { return directory().absolutePath(); }

    // The selected rows' full paths by their names.
    QHash<QString, QString> selectedRows() const
    {
        QHash<QString, QString> rows;
        for (const char* name : {"listView", "treeView"}) {
            auto* view = findChild<QAbstractItemView*>(QLatin1String(name));
            if (!view || !view->selectionModel())
                continue;
            for (const QModelIndex& index : view->selectionModel()->selectedRows(0))
                rows.insert(index.data().toString(), index.data(QFileSystemModel::FilePathRole).toString());
        }
        return rows;
    }
    QStringList typed() const { return typedPaths(folder(), typedText(), selectedRows()); }

    // Says in the panel that nothing exists at path; the panel stays open.
    void refuse(const QString& path)
    {
        // The path is isolated so it keeps its own order in a right-to-left text.
        m_note->setText(QCoreApplication::translate("FilePanels", "\"%1\" does not exist.")
                            .arg(QChar(0x2068) + path + QChar(0x2069)));
        m_note->show();
    }
    void open(const QString& folderPath)
    {
        setDirectory(folderPath);
        if (m_edit)
            m_edit->clear();
        m_note->hide();
    }

    bool eventFilter(QObject* watched, QEvent* event) override
    {
        if (watched == m_edit && event->type() == QEvent::KeyPress) {
            const int key = static_cast<QKeyEvent*>(event)->key();
            if ((key == Qt::Key_Return || key == Qt::Key_Enter) && !m_edit->text().isEmpty()) {
                accept();
                return true;
            }
        }
        return QFileDialog::eventFilter(watched, event);
    }

private:
    QLabel* m_note = nullptr;
    QLineEdit* m_edit = nullptr;
};

// Files and folders together, several at once; the Open button takes the selected rows as they
// are (QFileDialog alone would enter a selected folder instead of returning it). A typed folder
// is chosen as a click on it would be; one typed with a trailing "/" opens.
class FilesAndFoldersDialog : public PanelDialog {
public:
    FilesAndFoldersDialog(const QString& dir, const QStringList& types) : PanelDialog(dir, types)
    {
        setFileMode(QFileDialog::ExistingFiles);
        for (QAbstractItemView* view : findChildren<QAbstractItemView*>())
            view->setSelectionMode(QAbstractItemView::ExtendedSelection);
    }

    QStringList chosen;

    void accept() override
    {
        QStringList paths;
        const QString text = typedText();
        if (!text.trimmed().isEmpty()) {
            // The name field holds what was typed or the names of the selected rows.
            paths = typed();
            for (const QString& path : paths) {
                if (!QFileInfo::exists(path)) {
                    refuse(path);
                    return;
                }
            }
            if (paths.size() == 1 && text.endsWith(QLatin1Char('/')) && QFileInfo(paths.constFirst()).isDir()) {
                open(paths.constFirst());
                return;
            }
        } else {
            // The dialog shows either its list or its detail view; take the rows of the one in use.
            for (const char* name : {"listView", "treeView"}) {
                auto* view = findChild<QAbstractItemView*>(QLatin1String(name));
                if (!view || !view->isVisible() || !view->selectionModel())
                    continue;
                for (const QModelIndex& index : view->selectionModel()->selectedRows(0))
                    paths.append(index.data(QFileSystemModel::FilePathRole).toString());
            }
        }
        if (paths.isEmpty())
            return;
        chosen = paths;
        QDialog::accept();
    }
};

// One existing file of a type: a typed folder opens, a typed file is chosen.
class OneFileDialog : public PanelDialog {
public:
    OneFileDialog(const QString& dir, const QString& type) : PanelDialog(dir, {type})
    {
        setFileMode(QFileDialog::ExistingFile);
    }

    void accept() override
    {
        const QString text = typedText();
        if (!text.trimmed().isEmpty()) {
            const QStringList paths = typed();
            for (const QString& path : paths) {
                if (!QFileInfo::exists(path)) {
                    refuse(path);
                    return;
                }
            }
            if (paths.size() == 1 && QFileInfo(paths.constFirst()).isDir()) {
                open(paths.constFirst());
                return;
            }
        }
        QFileDialog::accept();
    }
};

// A file to write: a typed folder opens; a name in a folder that does not exist is refused.
class SaveDialog : public PanelDialog {
public:
    SaveDialog(const QString& dir, const QString& type) : PanelDialog(dir, {type})
    {
        setAcceptMode(QFileDialog::AcceptSave);
        setDefaultSuffix(type);
    }

    void accept() override
    {
        const QString text = typedText();
        if (!text.trimmed().isEmpty()) {
            const QStringList paths = typed();
            if (paths.size() == 1) {
                const QFileInfo info(paths.constFirst());
                if (info.isDir()) {
                    open(info.absoluteFilePath());
                    return;
                }
                if (!QFileInfo(info.absolutePath()).isDir()) {
                    refuse(info.absolutePath());
                    return;
                }
            }
        }
        QFileDialog::accept();
    }
};

class DialogPanels : public FilePanels {
public:
    QString save(const QString& dir, const QString& type) override
    {
        SaveDialog dialog(dir, type);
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
        OneFileDialog dialog(dir, type);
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
