// The anchor of the document benchmark: a bare SAX2 pass of libxml2 over the file as libxml2
// reads a file itself (xmlSAXUserParseFile), with the three handlers the agent sets, all empty.
// Linked with libxml2 alone.
//
//   bench_librarybridge_sax FILE    exit 0 when the document is well-formed
#include <libxml/parser.h>

#include <cstring>

namespace {

void noStart(void*, const xmlChar*, const xmlChar*, const xmlChar*, int, const xmlChar**, int, int,
             const xmlChar**)
{
}
void noEnd(void*, const xmlChar*, const xmlChar*, const xmlChar*) {}
void noCharacters(void*, const xmlChar*, int) {}

} // namespace

int main(int argc, char** argv)
{
    if (argc != 2)
        return 2;
    xmlSAXHandler sax;
    std::memset(&sax, 0, sizeof sax);
    sax.initialized = XML_SAX2_MAGIC;
    sax.startElementNs = &noStart;
    sax.endElementNs = &noEnd;
    sax.characters = &noCharacters;
    return xmlSAXUserParseFile(&sax, nullptr, argv[1]) == 0 ? 0 : 1;
}
