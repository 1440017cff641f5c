// The script runner: runs one AppleScript text against the music player and returns its typed
// answer or the player's error. The media-library agent sends every script through the runner
// installed here; tests swap it (a recording runner, one that fails every script, an emulated
// player on a temporary library document).
//
// The layer is internal to the agent: liblibrarybridge exports only its _kvt functions, so a test
// that swaps the runner links the agent's object library (librarybridge_objects), not the .so.
//
// Threads: setScriptRunner/scriptRunner may be called from any thread (the slot is guarded by a
// mutex); a runner's run() is called on the caller's thread and blocks until the answer.
// Ownership: the slot shares ownership of the runner; a call in progress keeps its runner alive.
#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

namespace melodrix::playerscript {

// Error numbers the player (and the script language) answers with.
namespace errors {
constexpr int FileNotFound = -43;        // fnfErr: "add POSIX file" of a missing file
constexpr int CoercionFailed = -1700;    // a value of the wrong type (year "abc")
constexpr int TimedOut = -1712;          // the player did not answer in time
constexpr int NoSuchObject = -1728;      // no such track, no artwork, no location
constexpr int SyntaxError = -2740;       // the script text does not compile
constexpr int VariableUndefined = -2753; // a variable that was never set
constexpr int EventFailed = -10000;      // the player could not carry the command out
constexpr int WriteDenied = -10006;      // a read-only property
} // namespace errors

struct ScriptAnswer {
    enum class Type { None, Text, Boolean, Data, List };
    Type type = Type::None;
    std::string text;                  // Type::Text, UTF-8
    bool boolean = false;              // Type::Boolean
    std::vector<std::uint8_t> data;    // Type::Data
    std::vector<std::string> list;     // Type::List: a list of texts

    static ScriptAnswer none() { return {}; }
    static ScriptAnswer ofText(std::string t)
    {
        ScriptAnswer a;
        a.type = Type::Text;
        a.text = std::move(t);
        return a;
    }
    static ScriptAnswer ofBoolean(bool b)
    {
        ScriptAnswer a;
        a.type = Type::Boolean;
        a.boolean = b;
        return a;
    }
    static ScriptAnswer ofData(std::vector<std::uint8_t> d)
    {
        ScriptAnswer a;
        a.type = Type::Data;
        a.data = std::move(d);
        return a;
    }
    static ScriptAnswer ofList(std::vector<std::string> l)
    {
        ScriptAnswer a;
        a.type = Type::List;
        a.list = std::move(l);
        return a;
    }
};

struct ScriptResult {
    bool ok = false;
    ScriptAnswer answer;        // valid when ok
    int errorNumber = 0;        // when !ok
    std::string errorMessage;   // when !ok

    static ScriptResult success(ScriptAnswer a)
    {
        ScriptResult r;
        r.ok = true;
        r.answer = std::move(a);
        return r;
    }
    static ScriptResult failure(int number, std::string message)
    {
        ScriptResult r;
        r.errorNumber = number;
        r.errorMessage = std::move(message);
        return r;
    }
};

class ScriptRunner {
public:
    virtual ~ScriptRunner() = default;
    // Compiles and runs source (UTF-8). Never throws.
    virtual ScriptResult run(const std::string& source) = 0;
};

// A runner for which every script fails (as a player that cannot be reached).
class FailingRunner final : public ScriptRunner {
public:
    explicit FailingRunner(int errorNumber = errors::EventFailed) : m_error(errorNumber) {}
    ScriptResult run(const std::string& source) override;

private:
    int m_error;
};

// Installs the runner every later script goes through; nullptr restores the default, the
// emulated player on the default library document.
void setScriptRunner(std::shared_ptr<ScriptRunner> runner);
std::shared_ptr<ScriptRunner> scriptRunner();

// "<home>/Music/iTunes/iTunes Music Library.xml"; empty when no home folder is known.
std::string defaultLibraryLocation();

} // namespace melodrix::playerscript
