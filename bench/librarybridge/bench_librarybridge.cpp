// Parses a generated library document (50,000 tracks unless told) through CreateAgent_kvt and
// reads every track through the exports; prints MB/s, tracks/s and the peak memory of the parse,
// beside two references measured in the same run: a bare SAX pass of the same libxml2 over the
// same document (the same push parser, chunk size, options and callbacks, all empty), and
// Python's plistlib loading it (/usr/bin/python3). Goals: the agent within 1.3x the bare pass,
// at least 10x faster than plistlib, and the parse's peak memory at most the document's size.
//
//   bench_librarybridge [tracks] [--no-python]
//   bench_librarybridge --only agent|sax FILE   one pass over FILE, for callgrind
//   bench_librarybridge --write TRACKS FILE     writes the generated document
#include "ScriptRunner.h"
#include "librarybridge.h"

#include <libxml/parser.h>

#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <string>

namespace {

// A track dictionary with the keys a real player writes.
void writeTrack(std::ofstream& out, int id)
{
    char pid[17];
    std::snprintf(pid, sizeof pid, "%016X", 0x1000000 + id);
    out << "\t\t<key>" << id << "</key>\n\t\t<dict>\n"
        << "\t\t\t<key>Track ID</key><integer>" << id << "</integer>\n"
        << "\t\t\t<key>Name</key><string>Song number " << id << " &amp; friends</string>\n"
        << "\t\t\t<key>Artist</key><string>Artist " << id % 900 << "</string>\n"
        << "\t\t\t<key>Album Artist</key><string>Artist " << id % 900 << "</string>\n"
        << "\t\t\t<key>Composer</key><string>Composer " << id % 300 << "</string>\n"
        << "\t\t\t<key>Album</key><string>Album " << id % 4000 << "</string>\n"
        << "\t\t\t<key>Genre</key><string>Genre " << id % 25 << "</string>\n"
        << "\t\t\t<key>Kind</key><string>MPEG audio file</string>\n"
        << "\t\t\t<key>Size</key><integer>" << 3000000 + id * 7 % 5000000 << "</integer>\n"
        << "\t\t\t<key>Total Time</key><integer>" << 120000 + id * 13 % 240000 << "</integer>\n"
        << "\t\t\t<key>Disc Number</key><integer>1</integer>\n"
        << "\t\t\t<key>Disc Count</key><integer>1</integer>\n"
        << "\t\t\t<key>Track Number</key><integer>" << id % 14 + 1 << "</integer>\n"
        << "\t\t\t<key>Track Count</key><integer>14</integer>\n"
        << "\t\t\t<key>Year</key><integer>" << 1960 + id % 60 << "</integer>\n"
        << "\t\t\t<key>Date Modified</key><date>2015-06-01T10:00:00Z</date>\n"
        << "\t\t\t<key>Date Added</key><date>2015-06-01T10:00:00Z</date>\n"
        << "\t\t\t<key>Bit Rate</key><integer>256</integer>\n"
        << "\t\t\t<key>Sample Rate</key><integer>44100</integer>\n"
        << "\t\t\t<key>Play Count</key><integer>" << id % 50 << "</integer>\n"
        << "\t\t\t<key>Play Date</key><integer>3520000000</integer>\n"
        << "\t\t\t<key>Play Date UTC</key><date>2015-07-01T10:00:00Z</date>\n"
        << "\t\t\t<key>Persistent ID</key><string>" << pid << "</string>\n"
        << "\t\t\t<key>Track Type</key><string>File</string>\n"
        << "\t\t\t<key>Location</key><string>file:///Users/me/Music/iTunes/iTunes%20Media/Music/"
           "Artist%20" << id % 900 << "/Album%20" << id % 4000 << "/" << id << "%20Song.mp3</string>\n"
        << "\t\t\t<key>File Folder Count</key><integer>5</integer>\n"
        << "\t\t\t<key>Library Folder Count</key><integer>1</integer>\n"
        << "\t\t</dict>\n";
}

void writePlaylist(std::ofstream& out, const char* head, int tracks)
{
    out << "\t\t<dict>\n" << head << "\t\t\t<key>All Items</key><true/>\n"
        << "\t\t\t<key>Playlist Items</key>\n\t\t\t<array>\n";
    for (int id = 1; id <= tracks; ++id)
        out << "\t\t\t\t<dict>\n\t\t\t\t\t<key>Track ID</key><integer>" << id
            << "</integer>\n\t\t\t\t</dict>\n";
    out << "\t\t\t</array>\n\t\t</dict>\n";
}

void writeLibrary(const std::string& path, int tracks)
{
    std::ofstream out(path, std::ios::binary);
    out << "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n"
           "<!DOCTYPE plist PUBLIC \"-//Apple Computer//DTD PLIST 1.0//EN\" "
           "\"http://www.apple.com/DTDs/PropertyList-1.0.dtd\">\n"
           "<plist version=\"1.0\">\n<dict>\n"
           "\t<key>Major Version</key><integer>1</integer>\n"
           "\t<key>Minor Version</key><integer>1</integer>\n"
           "\t<key>Library Persistent ID</key><string>0123456789ABCDEF</string>\n"
           "\t<key>Tracks</key>\n\t<dict>\n";
    for (int id = 1; id <= tracks; ++id)
        writeTrack(out, id);
    out << "\t</dict>\n\t<key>Playlists</key>\n\t<array>\n";
    writePlaylist(out, "\t\t\t<key>Name</key><string>Library</string>\n\t\t\t<key>Master</key><true/>\n"
                       "\t\t\t<key>Visible</key><false/>\n", tracks);
    writePlaylist(out, "\t\t\t<key>Name</key><string>Music</string>\n"
                       "\t\t\t<key>Distinguished Kind</key><integer>4</integer>\n", tracks);
    out << "\t</array>\n</dict>\n</plist>\n";
}

// Empty callbacks: libxml2's own share of the agent's parse.
void noStart(void*, const xmlChar*, const xmlChar*, const xmlChar*, int, const xmlChar**, int, int,
             const xmlChar**)
{
}
void noEnd(void*, const xmlChar*, const xmlChar*, const xmlChar*) {}
void noCharacters(void*, const xmlChar*, int) {}

// The agent's read loop with nothing behind the callbacks.
__attribute__((noinline)) bool bareSaxPass(const std::string& path)
{
    FILE* file = std::fopen(path.c_str(), "rbe");
    if (!file)
        return false;
    xmlSAXHandler sax;
    std::memset(&sax, 0, sizeof sax);
    sax.initialized = XML_SAX2_MAGIC;
    sax.startElementNs = &noStart;
    sax.endElementNs = &noEnd;
    sax.characters = &noCharacters;
    sax.serror = [](void*, auto) {};
    std::string buffer(64u << 10, '\0');
    size_t n = std::fread(buffer.data(), 1, 4, file);
    xmlParserCtxtPtr ctxt =
        xmlCreatePushParserCtxt(&sax, nullptr, buffer.data(), static_cast<int>(n), path.c_str());
    xmlCtxtUseOptions(ctxt, XML_PARSE_NONET | XML_PARSE_NOERROR | XML_PARSE_NOWARNING);
    bool ok = true;
    for (;;) {
        n = std::fread(buffer.data(), 1, buffer.size(), file);
        const bool last = n < buffer.size();
        if (xmlParseChunk(ctxt, buffer.data(), static_cast<int>(n), last ? 1 : 0) != 0)
            ok = false;
        if (last || !ok)
            break;
    }
    ok = ok && ctxt->wellFormed;
    if (ctxt->myDoc)
        xmlFreeDoc(ctxt->myDoc);
    xmlFreeParserCtxt(ctxt);
    std::fclose(file);
    return ok;
}

__attribute__((noinline)) int agentPass(const std::string& path)
{
    return CreateAgent_kvt(path.c_str());
}

// Seconds for plistlib.load over path in /usr/bin/python3, negative when it could not run.
double plistlibSeconds(const std::string& path)
{
    const std::string command =
        "/usr/bin/python3 -c 'import plistlib, sys, time\n"
        "f = open(sys.argv[1], \"rb\")\nt = time.perf_counter()\nplistlib.load(f)\n"
        "print(time.perf_counter() - t)' '" + path + "'";
    FILE* pipe = popen(command.c_str(), "r");
    if (!pipe)
        return -1;
    double seconds = -1;
    if (std::fscanf(pipe, "%lf", &seconds) != 1)
        seconds = -1;
    return pclose(pipe) == 0 ? seconds : -1;
}

template <typename F>
double bestOf(int runs, F&& f)
{
    double best = 1e30;
    for (int i = 0; i < runs; ++i) {
        const auto t0 = std::chrono::steady_clock::now();
        f();
        best = std::min(best, std::chrono::duration<double>(std::chrono::steady_clock::now() - t0).count());
    }
    return best;
}

long peakKiB()
{
    std::ifstream status("/proc/self/status");
    std::string line;
    while (std::getline(status, line))
        if (line.rfind("VmHWM:", 0) == 0)
            return std::atol(line.c_str() + 6);
    rusage usage {};
    getrusage(RUSAGE_SELF, &usage);
    return usage.ru_maxrss;
}

long currentKiB()
{
    std::ifstream status("/proc/self/status");
    std::string line;
    while (std::getline(status, line))
        if (line.rfind("VmRSS:", 0) == 0)
            return std::atol(line.c_str() + 6);
    return 0;
}

} // namespace

int main(int argc, char** argv)
{
    melodrix::playerscript::setScriptRunner(std::make_shared<melodrix::playerscript::FailingRunner>());
    if (argc == 4 && std::strcmp(argv[1], "--write") == 0) {
        writeLibrary(argv[3], std::atoi(argv[2]));
        return 0;
    }
    if (argc == 4 && std::strcmp(argv[1], "--only") == 0) {
        if (std::strcmp(argv[2], "sax") == 0)
            return bareSaxPass(argv[3]) ? 0 : 1;
        const int rc = agentPass(argv[3]);
        DestroyAgent_kvt();
        return rc;
    }
    const int tracks = argc > 1 ? std::atoi(argv[1]) : 50000;
    const bool python = !(argc > 2 && std::strcmp(argv[2], "--no-python") == 0);
    std::string dirTemplate =
        (std::filesystem::temp_directory_path() / "bench_librarybridge.XXXXXX").string();
    if (!mkdtemp(dirTemplate.data()))
        return 1;
    const std::string path = dirTemplate + "/iTunes Music Library.xml";
    writeLibrary(path, tracks);
    const double megabytes = static_cast<double>(std::filesystem::file_size(path)) / 1e6;
    // No completion is needed: a player that never answers keeps the figures about the parse.
    const double saxS = bestOf(3, [&] { bareSaxPass(path); });
    const double plistS = python ? plistlibSeconds(path) : -1;

    std::ofstream("/proc/self/clear_refs") << "5"; // restart the peak count where supported
    const long before = currentKiB();
    const auto t0 = std::chrono::steady_clock::now();
    const int rc = CreateAgent_kvt(path.c_str());
    const auto t1 = std::chrono::steady_clock::now();
    const int count = GetTrackCount_kvt();
    const char* keys[] = {"PersistentID", "TrackID", "Name", "Artist", "Album", "Size",
                          "TotalTime", "Location", "Year", "Genre", "Bitrate", "Purchased"};
    size_t bytes = 0;
    for (int i = 0; i < count; ++i) {
        for (const char* key : keys) {
            const char* value = nullptr;
            if (FindAttributeValue_kvt(&value, key, i) == 0 && value)
                bytes += std::strlen(value);
        }
    }
    const auto t2 = std::chrono::steady_clock::now();
    const long peak = peakKiB();
    DestroyAgent_kvt();
    const double agentS = bestOf(2, [&] {
        agentPass(path);
        DestroyAgent_kvt();
    });
    std::filesystem::remove_all(dirTemplate);

    const double parseS = std::chrono::duration<double>(t1 - t0).count();
    const double readS = std::chrono::duration<double>(t2 - t1).count();
    std::printf("library document: %d tracks, %.1f MB, result %d, Music playlist %d tracks\n",
                tracks, megabytes, rc, count);
    std::printf("parse:  %.3f s  %.1f MB/s  %.0f tracks/s\n", parseS, megabytes / parseS,
                tracks / parseS);
    std::printf("read:   %.3f s  %.0f tracks/s (12 keys each, %zu value bytes)\n", readS,
                count / readS, bytes);
    std::printf("memory: peak %.1f MiB (%.1f MiB above the start)\n", peak / 1024.0,
                (peak - before) / 1024.0);
    const double best = std::min(parseS, agentS);
    std::printf("bare SAX pass %.3f s; agent (best of 3) %.3f s: %.2fx the bare pass (goal <= 1.3)\n",
                saxS, best, best / saxS);
    if (plistS > 0)
        std::printf("plistlib %.3f s: the agent %.1fx faster (goal >= 10)\n", plistS, plistS / best);
    std::printf("peak above the start / document size: %.2f (goal <= 1)\n",
                (peak - before) * 1024.0 / (megabytes * 1e6));
    return rc == 0 && count == tracks ? 0 : 1;
}
