/*
 * Builds AppleScript text for the music player, runs it through the script runner and turns the
 * typed answers into integer results for the C exports. A request passes its argument checks
 * first, then a Script function writes the text, run sends it, and the export judges both the ok
 * flag and, where it needs a value, the answer's type. In the exports that return a status, 0 is
 * success, -1 a bad argument and -2 a failed script or unusable answer; HasArtwork_kvt answers 1
 * or 0 instead. Artwork bytes are handed to the caller, who gives them back through
 * ReleaseArtworkData_kvt.
 */
#include "PlayerScripts.h"

#include "AgentLog.h"
#include "ExportGuard.h"
#include "librarybridge.h"

#include "FileUrl.h"
#include "ScriptRunner.h"

#include <cctype>
#include <cstdlib>
#include <cstring>
#include <new>

namespace melodrix::librarybridge {

namespace {
const char kTell[] = "tell application \"iTunes\"\n";
const char kEnd[] = "end tell\n";

// Yields a filter, not a single track, so the scripts that read or set something put "track 1 of"
// before it. The ID is escaped because the exports pass on the caller's text without checking its
// form.
std::string selector(std::string_view persistentId)
{
    return "(tracks whose persistent ID is \"" + EscapeLiteral(persistentId) + "\")";
}

playerscript::ScriptResult run(const std::string& script)
{
    return playerscript::scriptRunner()->run(script);
}

bool isHexPersistentId(std::string_view text)
{
    if (text.size() != 16)
        return false;
    for (const char c : text)
        if (!std::isxdigit(static_cast<unsigned char>(c)))
            return false;
    return true;
}
} // namespace

std::string EscapeLiteral(std::string_view text)
{
    std::string out;
    out.reserve(text.size() + 8);
    for (const char c : text) {
        // The backslash needs escaping as much as the quote: a text ending in one would otherwise
        // escape the closing quote of the literal. The three characters a"b become the four a\"b.
        if (c == '\\' || c == '"')
            out += '\\';
        out += c;
    }
    return out;
}

std::optional<std::string> PlayerAttributeName(std::string_view attribute)
{
    std::string lower(attribute);
    for (char& c : lower)
        c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    // The whole lowered name must match, so "Bit Rate" passes while "bitrate" or "name " gives
    // nullopt.
    for (const char* known : {"name", "artist", "album", "year", "genre", "location", "bit rate"})
        if (lower == known)
            return lower;
    return std::nullopt;
}

std::string Data2Hex(const unsigned char* data, std::size_t length)
{
    static const char digits[] = "0123456789ABCDEF";
    std::string hex;
    hex.resize(length * 2);
    for (std::size_t i = 0; i < length; ++i) {
        // High half first: 0x2F gives index 2, then index 15, hence "2F". A length of 0 gives an
        // empty string and never reads data.
        hex[2 * i] = digits[data[i] >> 4];
        hex[2 * i + 1] = digits[data[i] & 0x0F];
    }
    return hex;
}

std::string ScriptReadAttribute(std::string_view persistentId, std::string_view attr)
{
    // attr goes in unquoted and unescaped, which is why it must already have passed
    // PlayerAttributeName.
    return std::string(kTell) + "    get " + std::string(attr) + " of track 1 of "
           + selector(persistentId) + "\n" + kEnd;
}

std::string ScriptReadPosixPath(std::string_view persistentId, std::string_view attr)
{
    return std::string(kTell) + "    set track_loc to (get " + std::string(attr) + " of track 1 of "
           + selector(persistentId) + ")\n    get POSIX path of track_loc\n" + kEnd;
}

std::string ScriptHasArtwork(std::string_view persistentId)
{
    return std::string(kTell) + "    get artwork 1 of track 1 of " + selector(persistentId) + "\n"
           + kEnd;
}

std::string ScriptDelete(std::string_view persistentId)
{
    // Without "track 1 of" the delete applies to every track the filter matches.
    return std::string(kTell) + "    delete (tracks whose persistent ID is \""
           + EscapeLiteral(persistentId) + "\")\n" + kEnd;
}

std::string ScriptDeleteMany(const std::vector<std::string_view>& persistentIds)
{
    std::string script = std::string(kTell) + "    set deleted_ids to {}\n    repeat with pid in {";
    for (size_t i = 0; i < persistentIds.size(); ++i) {
        if (i > 0)
            script += ", ";
        script += '"';
        script += EscapeLiteral(persistentIds[i]);
        script += '"';
    }
    // The loop variable is a reference into the list, so "contents of" is needed to compare and
    // store the text itself. The ID is appended after the delete inside the same try: a delete
    // that raises an error skips the append, and the loop goes on with the next ID.
    return script
           + "}\n        try\n"
             "            delete (tracks whose persistent ID is (contents of pid))\n"
             "            set end of deleted_ids to contents of pid\n"
             "        end try\n    end repeat\n    get deleted_ids\n"
           + kEnd;
}

std::string ScriptAdd(std::string_view posixPath)
{
    return std::string(kTell) + "set musictrack to (add POSIX file \"" + EscapeLiteral(posixPath)
           + "\")\nget persistent ID of musictrack\n" + kEnd;
}

std::string ScriptSetAttribute(std::string_view persistentId, std::string_view attr,
                               std::string_view value)
{
    return std::string(kTell) + "    set " + std::string(attr) + " of track 1 of "
           + selector(persistentId) + " to \"" + EscapeLiteral(value) + "\"\n" + kEnd;
}

std::string ScriptGetArtwork(std::string_view persistentId)
{
    return std::string(kTell) + "    get raw data of artwork 1 of track 1 of "
           + selector(persistentId) + "\n" + kEnd;
}

std::string ScriptSetArtwork(std::string_view persistentId, std::string_view hex)
{
    // The escapes are the UTF-8 bytes of the guillemets that enclose an AppleScript raw data
    // literal. The string is split before "data" because its d is a hexadecimal digit and would be
    // read as part of the \xAB escape. hex is inserted as it stands, so it must hold digits only,
    // as Data2Hex produces.
    return "set pict_data to \xC2\xAB" "data rdat" + std::string(hex) + "\xC2\xBB\n" + kTell
           + "    set data of artwork 1 of track 1 of " + selector(persistentId) + "to pict_data\n"
           + kEnd;
}

AttributeRead ReadTrackAttr_kvt2(const char* persistentId, const char* attribute, bool withPath)
{
    if (!persistentId || !attribute || !playerscript::isValidUtf8(persistentId))
        return {};
    const std::optional<std::string> attr = PlayerAttributeName(attribute);
    if (!attr)
        return {};
    const playerscript::ScriptResult r =
        run(withPath ? ScriptReadPosixPath(persistentId, *attr)
                     : ScriptReadAttribute(persistentId, *attr));
    if (!r.ok)
        return {};
    using T = playerscript::ScriptAnswer::Type;
    // A false answer gives Nothing, the same as a failed script, so callers cannot tell the two
    // apart.
    if (r.answer.type == T::Boolean)
        return r.answer.boolean ? AttributeRead{AttributeRead::Kind::True, {}} : AttributeRead{};
    if (r.answer.type == T::Text && !r.answer.text.empty())
        return {AttributeRead::Kind::Text, r.answer.text};
    return {};
}

} // namespace melodrix::librarybridge

using namespace melodrix::librarybridge;
using melodrix::playerscript::ScriptAnswer;

extern "C" {

int DeleteTrackFromITunes_kvt(const char* persistentId)
{
    return guarded(-3, [&] {
        if (!persistentId)
            return -1;
        if (!run(ScriptDelete(persistentId)).ok) {
            agentLog("delete track error.\n");
            return -2;
        }
        return 0;
    });
}

int DeleteTracksFromITunes_kvt(const char* const* persistentIds, int count, int* outResults)
{
    return guarded(-3, [&] {
        if (!persistentIds || !outResults || count <= 0)
            return -1;
        // The views borrow the caller's strings, which only have to last until this call returns.
        std::vector<std::string_view> ids;
        ids.reserve(static_cast<size_t>(count));
        for (int i = 0; i < count; ++i) {
            // Filled in before the script runs, so an early return still leaves a result for each
            // entry: -1 for a null ID, -2 until a delete is confirmed.
            outResults[i] = persistentIds[i] ? -2 : -1;
            if (persistentIds[i])
                ids.emplace_back(persistentIds[i]);
        }
        if (ids.empty())
            return -1;
        const auto r = run(ScriptDeleteMany(ids));
        if (!r.ok || r.answer.type != ScriptAnswer::Type::List) {
            agentLog("delete tracks error.\n");
            return -2;
        }
        // The answer lists the deleted IDs in the order they were sent; an ID sent twice is
        // deleted by its first listing only.
        size_t next = 0;
        int failed = 0;
        for (int i = 0; i < count; ++i) {
            if (!persistentIds[i])
                continue;
            // Both lists are walked in step, and next moves only on a match. With A, null, B sent
            // and only B answered, A stays at -2, the null entry at -1, and B becomes 0; the call
            // returns -2.
            if (next < r.answer.list.size() && r.answer.list[next] == persistentIds[i]) {
                outResults[i] = 0;
                ++next;
            } else {
                ++failed;
            }
        }
        if (failed > 0)
            agentLog("delete tracks error.\n");
        // Null entries do not count as failures here. Answered IDs left unmatched do, since the
        // answer then does not fit the request.
        return failed > 0 || next != r.answer.list.size() ? -2 : 0;
    });
}

int AddTrackToITunes_kvt(const char* posixPath, char* outPersistentId, size_t outSize)
{
    return guarded(-3, [&] {
        // 17 is the 16 digits and the NUL. The size is checked before the script runs, so a short
        // buffer cannot leave a track added whose ID the caller never gets.
        if (!posixPath || !outPersistentId || outSize < 17)
            return -1;
        const auto r = run(ScriptAdd(posixPath));
        if (!r.ok) {
            agentLog("add track error.\n");
            return -2;
        }
        const std::string id = r.answer.type == ScriptAnswer::Type::Text ? r.answer.text : "";
        agentLog("Persistent ID : " + id + " len: " + std::to_string(id.size()));
        // Only the player's 16 hexadecimal digits count as the new track; anything else (no
        // answer included) is a failure rather than an empty ID reported as success.
        if (!isHexPersistentId(id)) {
            agentLog("add track error.\n");
            return -2;
        }
        std::memcpy(outPersistentId, id.data(), id.size());
        outPersistentId[id.size()] = '\0';
        return 0;
    });
}

int SetAttributeValue_kvt(const char* persistentId, const char* attribute, const char* value)
{
    return guarded(-3, [&] {
        if (!persistentId || !attribute || !value)
            return -1;
        // An unknown attribute name is a bad argument, and no script is run for it.
        const std::optional<std::string> attr = PlayerAttributeName(attribute);
        if (!attr)
            return -1;
        if (!run(ScriptSetAttribute(persistentId, *attr, value)).ok) {
            agentLog("set attribute error.\n");
            return -2;
        }
        return 0;
    });
}

void ReleaseArtworkData_kvt(unsigned char** data)
{
    if (!data || !*data)
        return;
    // Pairs with the malloc in GetArtworkData_kvt. The caller's pointer is then nulled, which
    // makes a second call do nothing.
    std::free(*data);
    *data = nullptr;
}

int GetArtworkData_kvt(const char* persistentId, unsigned char** outData, int* outLength)
{
    // With a null argument the outputs stay untouched; past this check they are cleared first, so
    // a later failure leaves null and 0.
    if (!persistentId || !outData || !outLength)
        return -1;
    *outData = nullptr;
    *outLength = 0;
    return guarded(-3, [&] {
        const auto r = run(ScriptGetArtwork(persistentId));
        // Empty data counts as a failure, so success means a non-null buffer. The upper bound
        // keeps the size within the int that reports it.
        if (!r.ok || r.answer.type != ScriptAnswer::Type::Data || r.answer.data.empty()
            || r.answer.data.size() > static_cast<size_t>(INT32_MAX)) {
            agentLog("get artwork data error.\n");
            return -2;
        }
        auto* copy = static_cast<unsigned char*>(std::malloc(r.answer.data.size()));
        if (!copy)
            return -3;
        std::memcpy(copy, r.answer.data.data(), r.answer.data.size());
        *outData = copy;
        *outLength = static_cast<int>(r.answer.data.size());
        return 0;
    });
}

int SetArtworkData_kvt(const char* persistentId, const unsigned char* data, int length)
{
    return guarded(-3, [&] {
        // A negative length has to be refused before the cast to size_t, which would turn -1 into
        // a huge count.
        if (!persistentId || !data || length <= 0)
            return -1;
        const std::string script =
            ScriptSetArtwork(persistentId, Data2Hex(data, static_cast<size_t>(length)));
        if (!run(script).ok) {
            agentLog("set artwork data error.\n");
            return -2;
        }
        return 0;
    });
}

int HasArtwork_kvt(const char* persistentId)
{
    return guarded(0, [&] {
        if (!persistentId)
            return 0;
        // The answer itself is ignored: the script fails when there is no first artwork to get.
        // Failures for other reasons, such as an unknown track, also give 0.
        return run(ScriptHasArtwork(persistentId)).ok ? 1 : 0;
    });
}

} // extern "C"
