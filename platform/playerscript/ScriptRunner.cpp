/*
 * Holds the one process-wide runner slot and works out where the default library document lies.
 * The slot is filled on the first ask, not at start-up, and a reset to null makes the next ask
 * build a new emulated player.
 */
#include "ScriptRunner.h"

#include "EmulatedPlayer.h"

#include <pwd.h>
#include <unistd.h>

#include <cstdlib>
#include <mutex>

namespace melodrix::playerscript {

ScriptResult FailingRunner::run(const std::string&)
{
    return ScriptResult::failure(m_error, "iTunes got an error: the player cannot be reached.");
}

namespace {
std::mutex g_slotMutex;
std::shared_ptr<ScriptRunner> g_runner; // guarded by g_slotMutex; null: the default player
} // namespace

void setScriptRunner(std::shared_ptr<ScriptRunner> runner)
{
    std::lock_guard lock(g_slotMutex);
    g_runner = std::move(runner);
}

std::shared_ptr<ScriptRunner> scriptRunner()
{
    std::lock_guard lock(g_slotMutex);
    // Created under the lock, so callers that arrive together share one player.
    if (!g_runner)
        g_runner = std::make_shared<EmulatedPlayer>(); // follows the default document per call
    return g_runner;
}

std::string defaultLibraryLocation()
{
    std::string home;
    if (const char* h = std::getenv("HOME"); h && *h) {
        home = h;
    } else {
        struct passwd pw {};
        struct passwd* found = nullptr;
        std::vector<char> buf(16384);
        // The passwd strings lie in buf, so the folder is copied into home before buf goes.
        if (getpwuid_r(getuid(), &pw, buf.data(), buf.size(), &found) == 0 && found
            && found->pw_dir && *found->pw_dir)
            home = found->pw_dir;
    }
    if (home.empty())
        return {};
    if (home.back() != '/')
        home += '/';
    return home + "Music/iTunes/iTunes Music Library.xml";
}

} // namespace melodrix::playerscript
