#include "EmulatedPlayer.h"

#include "FileArtwork.h"
#include "FileUrl.h"

#include <libxml/parser.h>
#include <libxml/tree.h>
#include <libxml/xmlreader.h>

#include <fcntl.h>
#include <sys/stat.h>
#include <syslog.h>
#include <unistd.h>

#include <cerrno>
#include <condition_variable>
#include <cstdio>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <mutex>
#include <optional>
#include <random>
#include <set>
#include <string_view>
#include <unordered_map>
#include <vector>

namespace melodrix::playerscript {

namespace {

constexpr std::uintmax_t kMaxArtworkBytes = 64u << 20;

// ---- the script forms ---------------------------------------------------------------------

struct Command {
    enum class Kind { ReadAttr, ReadPosixPath, HasArtwork, Delete, Add, SetAttr, GetArtwork,
                      SetArtwork, DeleteMany };
    Kind kind = Kind::ReadAttr;
    std::string persistentId; // or the path of Add
    std::vector<std::string> persistentIds; // DeleteMany
    std::string attribute;
    std::string value;
    std::vector<std::uint8_t> data;
};

class Cursor {
public:
    explicit Cursor(std::string_view s) : m_s(s) {}

    size_t pos() const { return m_pos; }
    void reset(size_t p) { m_pos = p; }
    bool atEnd() const { return m_pos == m_s.size(); }

    bool lit(std::string_view t)
    {
        if (m_s.substr(m_pos, t.size()) != t)
            return false;
        m_pos += t.size();
        return true;
    }

    // A string literal by AppleScript's rules.
    bool stringLiteral(std::string& out)
    {
        out.clear();
        if (!lit("\""))
            return false;
        while (m_pos < m_s.size()) {
            const char c = m_s[m_pos++];
            if (c == '"')
                return true;
            if (c != '\\') {
                out += c;
                continue;
            }
            if (m_pos >= m_s.size())
                return false;
            switch (m_s[m_pos++]) {
            case '\\': out += '\\'; break;
            case '"': out += '"'; break;
            case 'n': out += '\n'; break;
            case 'r': out += '\r'; break;
            case 't': out += '\t'; break;
            default: return false;
            }
        }
        return false;
    }

    bool attribute(std::string& out)
    {
        for (const char* name : {"bit rate", "name", "artist", "album", "year", "genre", "location"}) {
            if (lit(name)) {
                out = name;
                return true;
            }
        }
        return false;
    }

    bool selector(std::string& persistentId)
    {
        return lit("(tracks whose persistent ID is ") && stringLiteral(persistentId) && lit(")");
    }

    // {"A", "B", ...}: at least one string literal.
    bool stringList(std::vector<std::string>& out)
    {
        out.clear();
        if (!lit("{"))
            return false;
        std::string item;
        do {
            if (!stringLiteral(item))
                return false;
            out.push_back(std::move(item));
        } while (lit(", "));
        return lit("}");
    }

    bool hexData(std::vector<std::uint8_t>& out)
    {
        out.clear();
        const size_t start = m_pos;
        while (m_pos < m_s.size() && std::isxdigit(static_cast<unsigned char>(m_s[m_pos])))
            ++m_pos;
        const std::string_view hex = m_s.substr(start, m_pos - start);
        if (hex.size() % 2)
            return false;
        const auto digit = [](char c) {
            return c <= '9' ? c - '0' : (c | 0x20) - 'a' + 10; // c is a hex digit here
        };
        out.reserve(hex.size() / 2);
        for (size_t i = 0; i < hex.size(); i += 2)
            out.push_back(static_cast<std::uint8_t>(digit(hex[i]) * 16 + digit(hex[i + 1])));
        return true;
    }

private:
    std::string_view m_s;
    size_t m_pos = 0;
};

// Parses one script; on failure sets the error number (syntax or undefined variable).
std::optional<Command> parseScript(std::string_view source, int& error)
{
    error = errors::SyntaxError;
    Cursor c(source);
    bool hasPictData = false;
    Command cmd;
    if (c.lit("set pict_data to \xC2\xAB" "data rdat")) {
        if (!c.hexData(cmd.data) || !c.lit("\xC2\xBB\n"))
            return std::nullopt;
        hasPictData = true;
    }
    if (!c.lit("tell application \"iTunes\"\n"))
        return std::nullopt;

    const size_t body = c.pos();
    using K = Command::Kind;
    auto tryForm = [&](K kind, auto&& form) {
        c.reset(body);
        if (!form())
            return false;
        cmd.kind = kind;
        return true;
    };
    const bool matched =
        tryForm(K::HasArtwork, [&] {
            return c.lit("    get artwork 1 of track 1 of ") && c.selector(cmd.persistentId)
                   && c.lit("\n");
        })
        || tryForm(K::GetArtwork, [&] {
               return c.lit("    get raw data of artwork 1 of track 1 of ")
                      && c.selector(cmd.persistentId) && c.lit("\n");
           })
        || tryForm(K::ReadPosixPath, [&] {
               return c.lit("    set track_loc to (get ") && c.attribute(cmd.attribute)
                      && c.lit(" of track 1 of ") && c.selector(cmd.persistentId)
                      && c.lit(")\n    get POSIX path of track_loc\n");
           })
        || tryForm(K::ReadAttr, [&] {
               return c.lit("    get ") && c.attribute(cmd.attribute) && c.lit(" of track 1 of ")
                      && c.selector(cmd.persistentId) && c.lit("\n");
           })
        || tryForm(K::Delete, [&] {
               return c.lit("    delete ") && c.selector(cmd.persistentId) && c.lit("\n");
           })
        || tryForm(K::DeleteMany, [&] {
               return c.lit("    set deleted_ids to {}\n    repeat with pid in ")
                      && c.stringList(cmd.persistentIds)
                      && c.lit("\n        try\n"
                               "            delete (tracks whose persistent ID is (contents of pid))\n"
                               "            set end of deleted_ids to contents of pid\n"
                               "        end try\n    end repeat\n    get deleted_ids\n");
           })
        || tryForm(K::Add, [&] {
               return c.lit("set musictrack to (add POSIX file ")
                      && c.stringLiteral(cmd.persistentId)
                      && c.lit(")\nget persistent ID of musictrack\n");
           })
        || tryForm(K::SetArtwork, [&] {
               return c.lit("    set data of artwork 1 of track 1 of ")
                      && c.selector(cmd.persistentId) && c.lit("to pict_data\n");
           })
        || tryForm(K::SetAttr, [&] {
               return c.lit("    set ") && c.attribute(cmd.attribute) && c.lit(" of track 1 of ")
                      && c.selector(cmd.persistentId) && c.lit(" to ")
                      && c.stringLiteral(cmd.value) && c.lit("\n");
           });
    if (!matched || !c.lit("end tell\n") || !c.atEnd())
        return std::nullopt;
    // The raw data literal belongs to the artwork setter and nothing else.
    if (hasPictData != (cmd.kind == K::SetArtwork)) {
        if (!hasPictData)
            error = errors::VariableUndefined;
        return std::nullopt;
    }
    return cmd;
}

// ---- the library document ------------------------------------------------------------------

const char kEmptyLibrary[] =
    "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n"
    "<!DOCTYPE plist PUBLIC \"-//Apple Computer//DTD PLIST 1.0//EN\" "
    "\"http://www.apple.com/DTDs/PropertyList-1.0.dtd\">\n"
    "<plist version=\"1.0\">\n<dict>\n"
    "\t<key>Major Version</key><integer>1</integer>\n"
    "\t<key>Minor Version</key><integer>1</integer>\n"
    "\t<key>Library Persistent ID</key><string>%s</string>\n"
    "\t<key>Tracks</key>\n\t<dict>\n\t</dict>\n"
    "\t<key>Playlists</key>\n\t<array>\n"
    "\t\t<dict>\n\t\t\t<key>Name</key><string>Library</string>\n"
    "\t\t\t<key>Master</key><true/>\n\t\t\t<key>Playlist ID</key><integer>1</integer>\n"
    "\t\t\t<key>Playlist Persistent ID</key><string>%s</string>\n"
    "\t\t\t<key>Visible</key><false/>\n\t\t\t<key>All Items</key><true/>\n"
    "\t\t\t<key>Playlist Items</key>\n\t\t\t<array>\n\t\t\t</array>\n\t\t</dict>\n"
    "\t\t<dict>\n\t\t\t<key>Name</key><string>Music</string>\n"
    "\t\t\t<key>Playlist ID</key><integer>2</integer>\n"
    "\t\t\t<key>Playlist Persistent ID</key><string>%s</string>\n"
    "\t\t\t<key>Distinguished Kind</key><integer>4</integer>\n"
    "\t\t\t<key>All Items</key><true/>\n"
    "\t\t\t<key>Playlist Items</key>\n\t\t\t<array>\n\t\t\t</array>\n\t\t</dict>\n"
    "\t</array>\n</dict>\n</plist>\n";

bool isElement(const xmlNode* n, const char* name = nullptr)
{
    return n && n->type == XML_ELEMENT_NODE
           && (!name || xmlStrcmp(n->name, reinterpret_cast<const xmlChar*>(name)) == 0);
}

xmlNode* nextElement(xmlNode* n)
{
    for (n = n ? n->next : nullptr; n && n->type != XML_ELEMENT_NODE; n = n->next) {
    }
    return n;
}

xmlNode* firstElement(xmlNode* parent)
{
    xmlNode* n = parent ? parent->children : nullptr;
    while (n && n->type != XML_ELEMENT_NODE)
        n = n->next;
    return n;
}

std::string textOf(const xmlNode* n)
{
    std::string out;
    if (!n)
        return out;
    xmlChar* content = xmlNodeGetContent(n);
    if (content) {
        out = reinterpret_cast<const char*>(content);
        xmlFree(content);
    }
    return out;
}

const xmlChar* X(const char* s) { return reinterpret_cast<const xmlChar*>(s); }

// The value element of key in a plist dict, and its key element.
xmlNode* dictValue(xmlNode* dict, std::string_view key, xmlNode** keyNode = nullptr)
{
    for (xmlNode* k = firstElement(dict); k; k = nextElement(nextElement(k))) {
        if (isElement(k, "key") && textOf(k) == key) {
            if (keyNode)
                *keyNode = k;
            return nextElement(k);
        }
        if (!nextElement(k))
            break;
    }
    return nullptr;
}

void removePair(xmlNode* dict, std::string_view key)
{
    xmlNode* k = nullptr;
    if (xmlNode* v = dictValue(dict, key, &k)) {
        xmlUnlinkNode(v);
        xmlFreeNode(v);
    }
    if (k) {
        xmlUnlinkNode(k);
        xmlFreeNode(k);
    }
}

// Sets key to a value element <type>text</type> (or <true/> when text is empty for booleans).
void setPair(xmlNode* dict, std::string_view key, const char* type, const std::string& text)
{
    xmlNode* k = nullptr;
    xmlNode* v = dictValue(dict, key, &k);
    xmlNode* fresh = xmlNewNode(nullptr, X(type));
    if (!text.empty())
        xmlNodeAddContent(fresh, X(text.c_str()));
    if (v) {
        xmlReplaceNode(v, fresh);
        xmlFreeNode(v);
        return;
    }
    xmlNode* newKey = xmlNewNode(nullptr, X("key"));
    xmlNodeAddContent(newKey, X(std::string(key).c_str()));
    xmlAddChild(dict, newKey);
    xmlAddChild(dict, fresh);
}

bool isHexId(std::string_view id)
{
    if (id.empty() || id.size() > 16)
        return false;
    for (const char c : id)
        if (!std::isxdigit(static_cast<unsigned char>(c)))
            return false;
    return true;
}

std::string randomPersistentId()
{
    static std::mt19937_64 generator{std::random_device{}()};
    char buf[17];
    std::snprintf(buf, sizeof buf, "%016llX", static_cast<unsigned long long>(generator()));
    return buf;
}

// Writes bytes to path through a temporary file in the same folder and a rename, so a reader
// sees either the old or the new file. Keeps the old file's mode.
bool writeAtomically(const std::string& path, const void* bytes, size_t size)
{
    std::error_code ec;
    const std::filesystem::path target(path);
    std::filesystem::create_directories(target.parent_path(), ec);
    std::string temp = path + ".XXXXXX";
    const int fd = mkstemp(temp.data());
    if (fd < 0)
        return false;
    mode_t mode = 0644;
    struct stat st {};
    if (stat(path.c_str(), &st) == 0)
        mode = st.st_mode & 07777;
    bool ok = fchmod(fd, mode) == 0;
    const auto* p = static_cast<const char*>(bytes);
    size_t left = size;
    while (ok && left > 0) {
        const ssize_t n = write(fd, p, left);
        if (n < 0 && errno == EINTR)
            continue;
        if (n <= 0) {
            ok = false;
            break;
        }
        p += n;
        left -= static_cast<size_t>(n);
    }
    ok = ok && fsync(fd) == 0;
    ok = (close(fd) == 0) && ok;
    ok = ok && rename(temp.c_str(), path.c_str()) == 0;
    if (!ok)
        unlink(temp.c_str());
    return ok;
}

struct FileSignature {
    dev_t dev = 0;
    ino_t ino = 0;
    off_t size = 0;
    long long mtimeNs = 0;
    bool operator==(const FileSignature&) const = default;
};

std::optional<FileSignature> signatureOf(const std::string& path)
{
    struct stat st {};
    if (stat(path.c_str(), &st) != 0)
        return std::nullopt;
    return FileSignature{st.st_dev, st.st_ino, st.st_size,
                         static_cast<long long>(st.st_mtim.tv_sec) * 1000000000LL + st.st_mtim.tv_nsec};
}

void logOnce()
{
    static std::once_flag once;
    std::call_once(once, [] {
        syslog(LOG_NOTICE, "%s",
               "melodrix: the music player is emulated; scripts act on the library document");
    });
}

struct Track {
    xmlNode* key = nullptr;  // the key element in the Tracks dict
    xmlNode* dict = nullptr; // the track dict
};

// The player's busy gate: calls of every instance take turns. A flag under a plain mutex, waited
// for with a time-out on a condition variable (a timed mutex locks through a call the thread
// checker cannot follow).
struct BusyGate {
    std::mutex mutex;
    std::condition_variable freed;
    bool busy = false;
};

BusyGate& busyGate()
{
    static BusyGate gate;
    return gate;
}

bool enterBusy(std::chrono::milliseconds timeout)
{
    BusyGate& gate = busyGate();
    std::unique_lock<std::mutex> lock(gate.mutex);
    if (!gate.freed.wait_for(lock, timeout, [&] { return !gate.busy; }))
        return false;
    gate.busy = true;
    return true;
}

void enterBusy()
{
    BusyGate& gate = busyGate();
    std::unique_lock<std::mutex> lock(gate.mutex);
    gate.freed.wait(lock, [&] { return !gate.busy; });
    gate.busy = true;
}

void leaveBusy()
{
    BusyGate& gate = busyGate();
    {
        std::lock_guard<std::mutex> lock(gate.mutex);
        gate.busy = false;
    }
    gate.freed.notify_one();
}

} // namespace

namespace {

// What a read needs of one track, kept in place of its document entry: the readable attributes
// and the persistent ID's own text, one buffer for all. A read-only run (a library load asks for
// thousands of values) never holds the parsed document, only these.
struct ReadEntry {
    static constexpr int kFields = 8; // the seven attributes of documentKey(), then the ID
    std::string text;
    std::uint32_t end[kFields] = {};
    std::uint8_t present = 0; // which attributes have a value element

    std::string_view field(int i) const
    {
        const std::uint32_t begin = i == 0 ? 0 : end[i - 1];
        return std::string_view(text).substr(begin, end[i] - begin);
    }
};

} // namespace

struct EmulatedPlayer::Library {
    std::string path;
    std::optional<FileSignature> signature; // of the file the document came from
    xmlDocPtr doc = nullptr; // only once a change is made; reads go to the read index before that

    // Reads without a parsed document: the first track of each upper-cased persistent ID.
    std::unordered_map<std::string, ReadEntry> reads;
    bool indexRead = false;

    ~Library()
    {
        if (doc)
            xmlFreeDoc(doc);
    }

    xmlNode* topDict() const
    {
        xmlNode* root = xmlDocGetRootElement(doc);
        return isElement(root, "plist") ? firstElement(root) : nullptr;
    }
    xmlNode* tracks() const
    {
        xmlNode* v = dictValue(topDict(), "Tracks");
        return isElement(v, "dict") ? v : nullptr;
    }
    xmlNode* playlists() const
    {
        xmlNode* v = dictValue(topDict(), "Playlists");
        return isElement(v, "array") ? v : nullptr;
    }

    // Tracks by upper-cased persistent ID, in document order; rebuilt after every change.
    std::unordered_map<std::string, std::vector<Track>> index;
    bool indexed = false;

    static std::string upper(std::string_view text)
    {
        std::string out(text);
        for (char& c : out)
            c = static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
        return out;
    }

    // The player compares text without regard to case.
    std::vector<Track> find(std::string_view persistentId)
    {
        if (!indexed) {
            index.clear();
            for (xmlNode* k = firstElement(tracks()); k; k = nextElement(k)) {
                xmlNode* d = nextElement(k);
                if (!isElement(d, "dict"))
                    break;
                index[upper(textOf(dictValue(d, "Persistent ID")))].push_back({k, d});
                k = d;
            }
            indexed = true;
        }
        const auto it = index.find(upper(persistentId));
        return it == index.end() ? std::vector<Track>{} : it->second;
    }

    // Set when a change could not be written: the cache is dropped and the file read again.
    bool forget = false;

    bool save()
    {
        xmlChar* mem = nullptr;
        int size = 0;
        indexed = false;
        xmlDocDumpFormatMemoryEnc(doc, &mem, &size, "UTF-8", 1);
        if (!mem)
            return false;
        const bool ok = writeAtomically(path, mem, static_cast<size_t>(size));
        xmlFree(mem);
        signature = signatureOf(path);
        return ok;
    }
};

EmulatedPlayer::EmulatedPlayer(std::string libraryPath, std::chrono::milliseconds timeout)
    : m_path(std::move(libraryPath)), m_timeout(timeout)
{
    static std::once_flag once;
    std::call_once(once, [] { xmlInitParser(); });
}

EmulatedPlayer::~EmulatedPlayer() = default;

std::shared_ptr<void> EmulatedPlayer::holdBusy()
{
    enterBusy();
    return std::shared_ptr<void>(nullptr, [](void*) { leaveBusy(); });
}

std::string EmulatedPlayer::artworkFolderFor(const std::string& libraryPath)
{
    return (std::filesystem::path(libraryPath).parent_path() / "Album Artwork").string();
}

ScriptResult EmulatedPlayer::run(const std::string& source)
{
    if (!enterBusy(m_timeout))
        return ScriptResult::failure(errors::TimedOut, "iTunes got an error: AppleEvent timed out.");
    struct Leave {
        ~Leave() { leaveBusy(); }
    } leave;
    logOnce();
    try {
        return runLocked(source);
    } catch (const std::exception& e) {
        return ScriptResult::failure(errors::EventFailed, std::string("iTunes got an error: ") + e.what());
    }
}

namespace {

// ---- one function per command ----------------------------------------------------------------

using Library = EmulatedPlayer::Library;

// A change that cannot be written is forgotten: the next call reads the file again.
ScriptResult cannotWrite(Library& lib)
{
    lib.forget = true;
    return ScriptResult::failure(errors::EventFailed,
                                 "iTunes got an error: the library cannot be written.");
}

// The document key of a script attribute ("" for none).
std::string documentKey(const std::string& attribute)
{
    static const std::pair<const char*, const char*> kKeys[] = {
        {"name", "Name"},   {"artist", "Artist"},     {"album", "Album"},      {"year", "Year"},
        {"genre", "Genre"}, {"location", "Location"}, {"bit rate", "Bit Rate"}};
    for (const auto& [attr, key] : kKeys)
        if (attribute == attr)
            return key;
    return {};
}

bool isNumeric(const std::string& attribute)
{
    return attribute == "year" || attribute == "bit rate";
}

// add POSIX file: the file's track, new or already in the library.
ScriptResult addTrack(Library& lib, const std::string& file)
{
    struct stat st {};
    if (file.empty() || file.front() != '/' || stat(file.c_str(), &st) != 0 || !S_ISREG(st.st_mode))
        return ScriptResult::failure(errors::FileNotFound, "File " + file + " wasn't found.");
    static const std::set<std::string> kinds = {".mp3", ".m4a", ".m4p", ".m4b", ".aac",
                                                 ".aif", ".aiff", ".aifc", ".wav"};
    std::string ext = std::filesystem::path(file).extension().string();
    for (char& ch : ext)
        ch = static_cast<char>(std::tolower(static_cast<unsigned char>(ch)));
    if (!kinds.count(ext)) // the player adds nothing, so the variable stays unset
        return ScriptResult::failure(errors::VariableUndefined,
                                     "The variable musictrack is not defined.");
    if (!lib.doc) {
        std::vector<char> text(sizeof kEmptyLibrary + 3 * 16);
        std::snprintf(text.data(), text.size(), kEmptyLibrary, randomPersistentId().c_str(),
                      randomPersistentId().c_str(), randomPersistentId().c_str());
        lib.doc = xmlReadMemory(text.data(), static_cast<int>(std::strlen(text.data())),
                                nullptr, nullptr, XML_PARSE_NONET | XML_PARSE_NOBLANKS);
    }
    xmlNode* tracks = lib.tracks();
    if (!tracks)
        return ScriptResult::failure(errors::EventFailed, "iTunes got an error: no library.");
    // A file that is already in the library answers with its track.
    long long maxId = 0;
    std::set<std::string> ids;
    for (xmlNode* k = firstElement(tracks); k; k = nextElement(k)) {
        xmlNode* d = nextElement(k);
        if (!isElement(d, "dict"))
            break;
        maxId = std::max(maxId, std::atoll(textOf(k).c_str()));
        const std::string pid = textOf(dictValue(d, "Persistent ID"));
        ids.insert(pid);
        const auto loc = fileUrlToPath(textOf(dictValue(d, "Location")));
        if (loc && *loc == file)
            return ScriptResult::success(ScriptAnswer::ofText(pid));
        k = d;
    }
    std::string pid;
    do
        pid = randomPersistentId();
    while (ids.count(pid));
    const std::string trackId = std::to_string(maxId + 1);
    xmlNewChild(tracks, nullptr, X("key"), X(trackId.c_str()));
    xmlNode* dict = xmlNewChild(tracks, nullptr, X("dict"), nullptr);
    setPair(dict, "Track ID", "integer", trackId);
    setPair(dict, "Name", "string", std::filesystem::path(file).stem().string());
    setPair(dict, "Size", "integer", std::to_string(st.st_size));
    setPair(dict, "Persistent ID", "string", pid);
    setPair(dict, "Track Type", "string", "File");
    setPair(dict, "Location", "string", pathToFileUrl(file));
    // It joins the library and the Music playlists.
    for (xmlNode* pl = firstElement(lib.playlists()); pl; pl = nextElement(pl)) {
        const bool master = isElement(dictValue(pl, "Master"), "true");
        const bool music = textOf(dictValue(pl, "Distinguished Kind")) == "4"
                           && !isElement(dictValue(pl, "Visible"), "false");
        if (!master && !music)
            continue;
        if (!dictValue(pl, "All Items"))
            setPair(pl, "All Items", "true", {});
        xmlNode* items = dictValue(pl, "Playlist Items");
        if (!isElement(items, "array")) {
            setPair(pl, "Playlist Items", "array", {});
            items = dictValue(pl, "Playlist Items");
        }
        xmlNode* item = xmlNewChild(items, nullptr, X("dict"), nullptr);
        setPair(item, "Track ID", "integer", trackId);
    }
    if (!lib.save())
        return cannotWrite(lib);
    return ScriptResult::success(ScriptAnswer::ofText(pid));
}

// get <attribute> / get POSIX path of location, from the attribute's value element (present or
// not) and its text.
ScriptResult answerRead(bool present, const std::string& value, const Command& cmd)
{
    using K = Command::Kind;
    if (cmd.attribute == "location") {
        const auto p = present ? fileUrlToPath(value) : std::nullopt;
        if (!p) {
            if (cmd.kind == K::ReadAttr)
                return ScriptResult::success(ScriptAnswer::none()); // missing value
            return ScriptResult::failure(errors::NoSuchObject,
                                         "Can't get POSIX path of missing value.");
        }
        return ScriptResult::success(ScriptAnswer::ofText(*p));
    }
    if (cmd.kind == K::ReadPosixPath)
        return ScriptResult::failure(errors::CoercionFailed,
                                     "Can't get POSIX path of " + value + ".");
    std::string text = value;
    if (isNumeric(cmd.attribute) && text.empty())
        text.push_back('0'); // an integer property that is not set reads as 0
    return ScriptResult::success(ScriptAnswer::ofText(std::move(text)));
}

ScriptResult readAttribute(xmlNode* track, const Command& cmd)
{
    xmlNode* v = dictValue(track, documentKey(cmd.attribute));
    return answerRead(v != nullptr, textOf(v), cmd);
}

// set <attribute> to <value>.
ScriptResult setAttribute(Library& lib, xmlNode* track, const Command& cmd)
{
    const std::string docKey = documentKey(cmd.attribute);
    if (cmd.attribute == "bit rate")
        return ScriptResult::failure(errors::WriteDenied,
                                     "iTunes got an error: Can't set bit rate of track 1.");
    if (isNumeric(cmd.attribute)) {
        const std::string& v = cmd.value;
        if (v.empty() || v.size() > 9 || v.find_first_not_of("0123456789") != std::string::npos)
            return ScriptResult::failure(errors::CoercionFailed,
                                         "Can't make \"" + v + "\" into type integer.");
        if (std::atol(v.c_str()) == 0)
            removePair(track, docKey);
        else
            setPair(track, docKey, "integer", std::to_string(std::atol(v.c_str())));
    } else if (cmd.attribute == "location") {
        struct stat st {};
        if (cmd.value.empty() || cmd.value.front() != '/' || stat(cmd.value.c_str(), &st) != 0)
            return ScriptResult::failure(errors::FileNotFound,
                                         "File " + cmd.value + " wasn't found.");
        setPair(track, docKey, "string", pathToFileUrl(cmd.value));
    } else if (cmd.value.empty()) {
        removePair(track, docKey);
    } else {
        setPair(track, docKey, "string", cmd.value);
    }
    if (!lib.save())
        return cannotWrite(lib);
    return ScriptResult::success(ScriptAnswer::none());
}

// delete: every track of the persistent ID, its playlist entries and its artwork; the document
// is written once for all of them.
ScriptResult deleteTracks(Library& lib, const std::vector<Track>& found,
                          ScriptAnswer answer = ScriptAnswer::none())
{
    std::set<std::string> ids;
    std::vector<std::string> artwork;
    for (const Track& t : found) {
        ids.insert(textOf(t.key));
        if (const std::string pid = textOf(dictValue(t.dict, "Persistent ID")); isHexId(pid))
            artwork.push_back(EmulatedPlayer::artworkFolderFor(lib.path) + "/" + pid + ".rdat");
        xmlUnlinkNode(t.key);
        xmlFreeNode(t.key);
        xmlUnlinkNode(t.dict);
        xmlFreeNode(t.dict);
    }
    for (xmlNode* pl = firstElement(lib.playlists()); pl; pl = nextElement(pl)) {
        xmlNode* items = dictValue(pl, "Playlist Items");
        for (xmlNode* item = firstElement(items); item;) {
            xmlNode* next = nextElement(item);
            if (ids.count(textOf(dictValue(item, "Track ID")))) {
                xmlUnlinkNode(item);
                xmlFreeNode(item);
            }
            item = next;
        }
    }
    if (!lib.save())
        return cannotWrite(lib); // the tracks stay, and so does their artwork
    for (const std::string& file : artwork) {
        std::error_code ec;
        std::filesystem::remove(file, ec);
    }
    return ScriptResult::success(std::move(answer));
}

// The repeat over a list of persistent IDs: each delete in its own try block, so an ID without
// tracks (or one already deleted by an earlier listing) is left out of the answer and the rest go
// on. The answer lists the IDs whose delete went through, in their order.
ScriptResult deleteManyTracks(Library& lib, const std::vector<std::string>& persistentIds)
{
    std::vector<Track> all;
    std::set<xmlNode*> taken;
    std::vector<std::string> deleted;
    for (const std::string& pid : persistentIds) {
        bool any = false;
        for (const Track& t : lib.doc ? lib.find(pid) : std::vector<Track>{}) {
            if (taken.insert(t.dict).second) {
                all.push_back(t);
                any = true;
            }
        }
        if (any)
            deleted.push_back(pid);
    }
    if (all.empty())
        return ScriptResult::success(ScriptAnswer::ofList({}));
    return deleteTracks(lib, all, ScriptAnswer::ofList(std::move(deleted)));
}

// The artwork file of a track; none for text that is no persistent ID (never named after it).
std::optional<std::string> artworkFileOf(const Library& lib, xmlNode* track)
{
    const std::string pid = textOf(dictValue(track, "Persistent ID"));
    if (!isHexId(pid))
        return std::nullopt;
    return EmulatedPlayer::artworkFolderFor(lib.path) + "/" + pid + ".rdat";
}

// exists artwork 1 (withData false) / get raw data of artwork 1. Artwork set through the player
// (the track's artwork file) comes first, then the picture the track's file (its "Location" URL)
// carries in its tags.
ScriptResult readArtworkFile(const std::optional<std::string>& file, const std::string& locationUrl,
                             bool withData)
{
    std::error_code ec;
    if (!file || !std::filesystem::is_regular_file(*file, ec)) {
        const auto location = fileUrlToPath(locationUrl);
        auto embedded = location ? embeddedPicture(*location, withData, kMaxArtworkBytes)
                                 : std::nullopt;
        if (!embedded)
            return ScriptResult::failure(errors::NoSuchObject,
                                         "iTunes got an error: Can't get artwork 1 of track 1.");
        return ScriptResult::success(withData ? ScriptAnswer::ofData(std::move(*embedded))
                                              : ScriptAnswer::none());
    }
    if (!withData)
        return ScriptResult::success(ScriptAnswer::none());
    const std::uintmax_t size = std::filesystem::file_size(*file, ec);
    if (ec || size > kMaxArtworkBytes)
        return ScriptResult::failure(errors::EventFailed, "iTunes got an error: bad artwork.");
    std::vector<std::uint8_t> data(static_cast<size_t>(size));
    std::ifstream in(*file, std::ios::binary);
    if (!in.read(reinterpret_cast<char*>(data.data()), static_cast<std::streamsize>(data.size())))
        return ScriptResult::failure(errors::EventFailed, "iTunes got an error: bad artwork.");
    return ScriptResult::success(ScriptAnswer::ofData(std::move(data)));
}

ScriptResult readArtwork(const Library& lib, xmlNode* track, bool withData)
{
    return readArtworkFile(artworkFileOf(lib, track), textOf(dictValue(track, "Location")), withData);
}

// set data of artwork 1, into the track's artwork file.
ScriptResult writeArtworkFile(const std::optional<std::string>& file, const std::vector<std::uint8_t>& data)
{
    if (!file || !writeAtomically(*file, data.data(), data.size()))
        return ScriptResult::failure(errors::EventFailed,
                                     "iTunes got an error: Can't set data of artwork 1.");
    return ScriptResult::success(ScriptAnswer::none());
}

ScriptResult writeArtwork(const Library& lib, xmlNode* track, const std::vector<std::uint8_t>& data)
{
    return writeArtworkFile(artworkFileOf(lib, track), data);
}

const char* const kReadKeys[ReadEntry::kFields] = {"Name",  "Artist",   "Album",    "Year",
                                                   "Genre", "Location", "Bit Rate", "Persistent ID"};

int readField(const std::string& attribute)
{
    const std::string key = documentKey(attribute);
    for (int i = 0; i < ReadEntry::kFields - 1; ++i)
        if (key == kReadKeys[i])
            return i;
    return -1;
}

// A track dict's entry, by the same pairing of keys and values as dictValue().
ReadEntry readEntryOf(xmlNode* dict)
{
    ReadEntry e;
    for (int i = 0; i < ReadEntry::kFields; ++i) {
        if (xmlNode* v = dictValue(dict, kReadKeys[i])) {
            e.text += textOf(v);
            e.present |= static_cast<std::uint8_t>(1u << i);
        }
        e.end[i] = static_cast<std::uint32_t>(e.text.size());
    }
    e.text.shrink_to_fit();
    return e;
}

// Streams the document once and keeps only the read entries, each track's dict expanded on its
// own and freed as the reader moves on. The same parser options as the whole-document read, and
// the same answer for a document that does not parse or has no Tracks dict: false.
bool buildReadIndex(Library& lib)
{
    lib.reads.clear();
    xmlTextReaderPtr reader = xmlReaderForFile(
        lib.path.c_str(), nullptr, XML_PARSE_NONET | XML_PARSE_NOBLANKS | XML_PARSE_NOERROR | XML_PARSE_NOWARNING);
    if (!reader)
        return false;
    struct Close {
        xmlTextReaderPtr r;
        ~Close() { xmlFreeTextReader(r); }
    } close{reader};
    const auto element = [&] { return xmlTextReaderNodeType(reader) == XML_READER_TYPE_ELEMENT; };
    const auto nameIs = [&](const char* name) {
        return xmlStrcmp(xmlTextReaderConstLocalName(reader), X(name)) == 0;
    };
    const auto textOfCurrent = [&] {
        xmlNode* n = xmlTextReaderExpand(reader);
        return n ? textOf(n) : std::string();
    };
    // The elements under the plist root's first element, in pairs (dictValue's walk): the first
    // pair whose key reads "Tracks" names the tracks dict.
    int r = xmlTextReaderRead(reader);
    bool rootIsPlist = false, haveTop = false, tracksFound = false;
    while (r == 1 && !haveTop) {
        if (element()) {
            if (xmlTextReaderDepth(reader) == 0) {
                rootIsPlist = nameIs("plist");
                if (!rootIsPlist || xmlTextReaderIsEmptyElement(reader))
                    break;
            } else if (xmlTextReaderDepth(reader) == 1) {
                haveTop = true;
                break;
            }
        }
        r = xmlTextReaderRead(reader);
    }
    if (haveTop && !xmlTextReaderIsEmptyElement(reader)) {
        // Children of the top element at depth 2: key, value, key, value...
        int position = 0;
        bool matchedKey = false;
        r = xmlTextReaderRead(reader);
        while (r == 1 && xmlTextReaderDepth(reader) >= 2) {
            if (xmlTextReaderDepth(reader) != 2 || !element()) {
                r = xmlTextReaderRead(reader);
                continue;
            }
            if (position % 2 == 0) {
                matchedKey = nameIs("key") && textOfCurrent() == "Tracks";
            } else if (matchedKey) {
                if (!nameIs("dict"))
                    break; // the Tracks value is no dict
                tracksFound = true;
                if (xmlTextReaderIsEmptyElement(reader))
                    break;
                // Track pairs at depth 3: a key element, then the track dict; the walk stops at the
                // first value that is no dict.
                int trackPosition = 0;
                bool stopped = false;
                r = xmlTextReaderRead(reader);
                while (r == 1 && xmlTextReaderDepth(reader) >= 3) {
                    if (xmlTextReaderDepth(reader) != 3 || !element()) {
                        r = xmlTextReaderRead(reader);
                        continue;
                    }
                    if (trackPosition++ % 2 == 1 && !stopped) {
                        if (!nameIs("dict")) {
                            stopped = true;
                        } else if (xmlNode* dict = xmlTextReaderExpand(reader)) {
                            ReadEntry e = readEntryOf(dict);
                            lib.reads.try_emplace(Library::upper(e.field(ReadEntry::kFields - 1)), std::move(e));
                        }
                    }
                    r = xmlTextReaderNext(reader);
                }
                break;
            }
            ++position;
            r = xmlTextReaderNext(reader);
        }
    }
    // The rest is read through, so that a document that does not parse answers as before.
    while (r == 1)
        r = xmlTextReaderNext(reader);
    if (r != 0 || !rootIsPlist || !tracksFound) {
        lib.reads.clear();
        return false;
    }
    return true;
}

// A read answered from the read index: the same answers as readAttribute() and readArtwork().
std::optional<ScriptResult> readFromIndex(const Library& lib, const Command& cmd)
{
    using K = Command::Kind;
    if (cmd.kind != K::ReadAttr && cmd.kind != K::ReadPosixPath && cmd.kind != K::HasArtwork
        && cmd.kind != K::GetArtwork && cmd.kind != K::SetArtwork)
        return std::nullopt;
    const auto it = lib.reads.find(Library::upper(cmd.persistentId));
    if (it == lib.reads.end())
        return ScriptResult::failure(errors::NoSuchObject,
                                     "iTunes got an error: Can't get track 1 of every track whose "
                                     "persistent ID = \"" + cmd.persistentId + "\".");
    const ReadEntry& e = it->second;
    if (cmd.kind == K::HasArtwork || cmd.kind == K::GetArtwork || cmd.kind == K::SetArtwork) {
        const std::string pid(e.field(ReadEntry::kFields - 1));
        const std::optional<std::string> file =
            isHexId(pid) ? std::optional<std::string>(EmulatedPlayer::artworkFolderFor(lib.path) + "/" + pid + ".rdat")
                         : std::nullopt;
        if (cmd.kind == K::SetArtwork)
            return writeArtworkFile(file, cmd.data);
        const int loc = readField("location");
        const std::string location(loc >= 0 && ((e.present >> loc) & 1u) ? e.field(loc) : std::string_view());
        return readArtworkFile(file, location, cmd.kind == K::GetArtwork);
    }
    const int field = readField(cmd.attribute);
    const bool present = field >= 0 && (e.present >> field) & 1u;
    const std::string text = field >= 0 ? std::string(e.field(field)) : std::string();
    return answerRead(present, text, cmd);
}

// Runs one parsed command against the document.
ScriptResult runCommand(Library& lib, const Command& cmd)
{
    using K = Command::Kind;
    if (cmd.kind == K::Add)
        return addTrack(lib, cmd.persistentId);
    if (cmd.kind == K::DeleteMany)
        return deleteManyTracks(lib, cmd.persistentIds);
    const std::vector<Track> found = lib.doc ? lib.find(cmd.persistentId) : std::vector<Track>{};
    if (found.empty())
        return ScriptResult::failure(errors::NoSuchObject,
                                     "iTunes got an error: Can't get track 1 of every track whose "
                                     "persistent ID = \"" + cmd.persistentId + "\".");
    xmlNode* track = found.front().dict;
    switch (cmd.kind) {
    case K::ReadAttr:
    case K::ReadPosixPath:
        return readAttribute(track, cmd);
    case K::SetAttr:
        return setAttribute(lib, track, cmd);
    case K::Delete:
        return deleteTracks(lib, found);
    case K::HasArtwork:
        return readArtwork(lib, track, false);
    case K::GetArtwork:
        return readArtwork(lib, track, true);
    case K::SetArtwork:
        return writeArtwork(lib, track, cmd.data);
    case K::Add:
    case K::DeleteMany:
        break;
    }
    return ScriptResult::failure(errors::SyntaxError, "Syntax Error.");
}

} // namespace

ScriptResult EmulatedPlayer::runLocked(const std::string& source)
{
    if (!isValidUtf8(source))
        return ScriptResult::failure(errors::SyntaxError, "Syntax Error: invalid text.");
    int parseError = 0;
    const std::optional<Command> cmd = parseScript(source, parseError);
    if (!cmd) {
        return ScriptResult::failure(parseError, parseError == errors::VariableUndefined
                                                     ? "The variable pict_data is not defined."
                                                     : "Syntax Error: the script does not compile.");
    }

    // The document, re-read only when the file changed under us.
    const std::string path = m_path.empty() ? defaultLibraryLocation() : m_path;
    if (path.empty())
        return ScriptResult::failure(errors::EventFailed, "iTunes got an error: no library.");
    const std::optional<FileSignature> sig = signatureOf(path);
    if (!m_library || m_library->path != path || m_library->signature != sig) {
        m_library.reset();
        auto lib = std::make_unique<Library>();
        lib->path = path;
        lib->signature = sig;
        m_library = std::move(lib);
    }
    Library& lib = *m_library;
    const auto cannotRead = [this] {
        m_library.reset();
        return ScriptResult::failure(errors::EventFailed, "iTunes got an error: the library cannot be read.");
    };
    using K = Command::Kind;
    // The artwork lives beside the document, so setting it changes no document either.
    const bool reading = cmd->kind == K::ReadAttr || cmd->kind == K::ReadPosixPath
                         || cmd->kind == K::HasArtwork || cmd->kind == K::GetArtwork
                         || cmd->kind == K::SetArtwork;
    if (sig && !lib.doc && reading) {
        // A read: the small read index, made once per version of the file.
        if (!lib.indexRead && !buildReadIndex(lib))
            return cannotRead();
        lib.indexRead = true;
        return *readFromIndex(lib, *cmd);
    }
    if (sig && !lib.doc) {
        // A change works on the whole document, kept while changes go on.
        lib.reads.clear();
        lib.indexRead = false;
        lib.doc = xmlReadFile(path.c_str(), nullptr,
                              XML_PARSE_NONET | XML_PARSE_NOBLANKS | XML_PARSE_NOERROR | XML_PARSE_NOWARNING);
        if (!lib.doc || !lib.tracks())
            return cannotRead();
    }
    ScriptResult result = runCommand(lib, *cmd);
    if (lib.forget)
        m_library.reset();
    return result;
}

} // namespace melodrix::playerscript
