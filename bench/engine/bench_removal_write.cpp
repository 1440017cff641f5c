// The anchor of the removal benchmark: one full write of a player library document as the
// player writes it (serialised, written to a temporary file, flushed, renamed over the
// document), in a process of its own linked with libxml2 alone. The document is read first,
// untimed.
//
//   bench_removal_write FILE    prints the seconds of the write
#include <libxml/parser.h>
#include <libxml/tree.h>

#include <fcntl.h>
#include <unistd.h>

#include <chrono>
#include <cstdio>
#include <string>

int main(int argc, char** argv)
{
    if (argc != 2)
        return 2;
    const std::string path = argv[1];
    xmlDocPtr doc = xmlReadFile(path.c_str(), nullptr, XML_PARSE_NONET | XML_PARSE_NOBLANKS);
    if (!doc)
        return 1;
    const auto t0 = std::chrono::steady_clock::now();
    xmlChar* mem = nullptr;
    int size = 0;
    xmlDocDumpFormatMemoryEnc(doc, &mem, &size, "UTF-8", 1);
    const std::string temp = path + ".anchor";
    const int fd = open(temp.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0644);
    bool ok = mem && fd >= 0;
    for (int done = 0; ok && done < size;) {
        const ssize_t n = write(fd, mem + done, static_cast<size_t>(size - done));
        ok = n > 0;
        done += ok ? static_cast<int>(n) : 0;
    }
    ok = ok && fsync(fd) == 0;
    if (fd >= 0)
        close(fd);
    ok = ok && rename(temp.c_str(), path.c_str()) == 0;
    const double seconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - t0).count();
    xmlFree(mem);
    xmlFreeDoc(doc);
    std::printf("%.6f\n", seconds);
    return ok ? 0 : 1;
}
