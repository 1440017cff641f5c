/*
 * Prepares the private environment a fuzz target runs in and hands out its input piece by piece.
 * setUpProcess has to run before any code that reads HOME, XDG_* or TMPDIR, because it redirects
 * them through the environment; later calls only return the stored path. One recursive delete
 * serves both emptyFolder between runs and the cleanup at normal exit. Input keeps a single
 * position that only moves forward, so the order of reads decides which bytes each value gets.
 */
#include "FuzzSupport.h"

#include <QCoreApplication>
#include <QDir>

#include <cstdlib>
#include <dirent.h>
#include <sys/stat.h>
#include <unistd.h>

namespace melodrix::fuzz {

namespace {

void removeBelow(const std::string& folder)
{
    DIR* dir = ::opendir(folder.c_str());
    if (!dir)
        return;
    while (const dirent* entry = ::readdir(dir)) {
        const std::string name = entry->d_name;
        if (name == "." || name == "..")
            continue;
        const std::string path = folder + "/" + name;
        struct stat st {};
        // lstat describes the link itself, so a symlink to a folder takes the unlink branch and
        // its target is not entered.
        if (::lstat(path.c_str(), &st) != 0)
            continue;
        if (S_ISDIR(st.st_mode)) {
            removeBelow(path);
            ::rmdir(path.c_str());
        } else {
            ::unlink(path.c_str());
        }
    }
    ::closedir(dir);
}

} // namespace

const QString& setUpProcess()
{
    static QString home;
    if (!home.isEmpty())
        return home;
    const char* base = std::getenv("MELODRIX_FUZZ_TMP");
    std::string tmpl = std::string(base && *base ? base : "/tmp") + "/melodrix-fuzz-XXXXXX";
    // mkdtemp writes the final name over the X's in tmpl, which is why home is taken from tmpl
    // afterwards.
    if (!::mkdtemp(tmpl.data()))
        std::abort();
    home = QString::fromStdString(tmpl);
    const QByteArray h = home.toUtf8();
    ::setenv("HOME", h.constData(), 1);
    ::setenv("XDG_CONFIG_HOME", (h + "/.config").constData(), 1);
    ::setenv("XDG_DATA_HOME", (h + "/.local/share").constData(), 1);
    ::setenv("XDG_CACHE_HOME", (h + "/.cache").constData(), 1);
    ::setenv("XDG_RUNTIME_DIR", (h + "/run").constData(), 1);
    ::setenv("TMPDIR", (h + "/tmp").constData(), 1);
    ::setenv("QT_QPA_PLATFORM", "offscreen", 1);
    QDir().mkpath(home + QStringLiteral("/tmp"));
    QDir().mkpath(home + QStringLiteral("/run"));
    ::chmod((h + "/run").constData(), 0700);
    // The code under test logs freely; the fuzzer's own output is what counts.
    qInstallMessageHandler([](QtMsgType, const QMessageLogContext&, const QString&) {});
    // QCoreApplication keeps references to argc and argv, so they must live as long as the
    // application, which is never deleted.
    static int argc = 1;
    static char name[] = "melodrix-fuzz";
    static char* argv[] = {name, nullptr};
    static QCoreApplication* app = new QCoreApplication(argc, argv);
    (void)app;
    // The folder goes when the process ends normally (a crash keeps it for a look).
    std::atexit([] {
        // home was constructed before this handler was registered, so it is destroyed only after
        // the handler has run.
        removeBelow(home.toStdString());
        ::rmdir(home.toUtf8().constData());
    });
    return home;
}

void emptyFolder(const QString& folder)
{
    if (!folder.isEmpty())
        removeBelow(folder.toStdString());
}

uint8_t Input::byte()
{
    return m_pos < m_size ? m_data[m_pos++] : 0;
}

std::string Input::text(size_t max)
{
    std::string out;
    while (m_pos < m_size && m_data[m_pos] != 0 && out.size() < max)
        out += static_cast<char>(m_data[m_pos++]);
    // The terminator is skipped only when reading stopped on it. With max 4, "abcd" followed by
    // 0x00 consumes five bytes, while "abcdef" yields "abcd" and leaves "ef" for the next read.
    if (m_pos < m_size && m_data[m_pos] == 0)
        ++m_pos;
    return out;
}

QByteArray Input::rest()
{
    const QByteArray out(reinterpret_cast<const char*>(m_data + m_pos),
                         static_cast<qsizetype>(m_size - m_pos));
    m_pos = m_size;
    return out;
}

} // namespace melodrix::fuzz
