// Platform helpers that need the desktop: the modal file panels and revealing a file in the
// file manager. The panels sit behind FilePanels so tests (and headless runs) replace them;
// reveal uses the freedesktop FileManager1 D-Bus call and falls back to opening the folder.
// Nothing here runs a shell.
//
// Thread: GUI thread only (the panels are modal).
#pragma once

#include <QString>
#include <QStringList>
#include <QUrl>

#include <functional>
#include <memory>
#include <vector>

namespace melodrix {

class FilePanels {
public:
    virtual ~FilePanels() = default;
    // Save panel (folder creation allowed) with one allowed type; empty when cancelled.
    virtual QString save(const QString& dir, const QString& type) = 0;
    // Open panel taking files of the types and folders together, several at once, in the
    // panel's order; empty when cancelled.
    virtual QStringList openFilesAndFolders(const QString& dir, const QStringList& types) = 0;
    // Open panel for files of one type (no folders); what the user confirmed, in order.
    virtual QStringList openFiles(const QString& dir, const QString& type) = 0;
};

// Replaces the panels (null: back to the QFileDialog ones).
void SetFilePanels(std::unique_ptr<FilePanels> panels);

// How a file is revealed: showItems asks the file manager (true when it answered), openFolder
// opens a folder with the desktop's default application. Replaceable for tests.
struct RevealHooks {
    std::function<bool(const QUrl& item)> showItems;
    std::function<bool(const QUrl& folder)> openFolder;
};
void SetRevealHooks(RevealHooks hooks);   // empty members: the desktop defaults

} // namespace melodrix

// Shows the file selected in a file-manager window; a null or empty path does nothing.
// Always 0.
int OpenFileInWindows(const QString& path);
// Save panel for a file of `type` starting in dir; the chosen path or an empty text.
QString GetSaveFileFunWithType(const QString& dir, const char* type);
// Clears out, then lets the user choose "mp3" and "m4a" files and folders starting in dir.
void GetOpenFileNamesFun(const QString& dir, std::vector<QString>& out);
// One file of `type` (null type: empty at once); empty unless exactly one file was confirmed.
QString GetOpenFileNameFun(const QString& dir, const char* type);
