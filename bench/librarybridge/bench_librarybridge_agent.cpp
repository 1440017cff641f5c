// The program's side of the document benchmark: what the engine does with a player library, as a
// process of its own. CreateAgent_kvt through liblibrarybridge, every Music-playlist track's Name
// and Location read through FindAttributeValue_kvt, then DestroyAgent_kvt.
//
//   bench_librarybridge_agent FILE    exit 0 when the parse succeeded; prints the value bytes
#include "librarybridge.h"

#include <cstdio>
#include <cstring>
#include <initializer_list>

int main(int argc, char** argv)
{
    if (argc != 2)
        return 2;
    const int rc = CreateAgent_kvt(argv[1]);
    const int count = GetTrackCount_kvt();
    size_t bytes = 0;
    for (int i = 0; i < count; ++i) {
        for (const char* key : {"Name", "Location"}) {
            const char* value = nullptr;
            if (FindAttributeValue_kvt(&value, key, i) == 0 && value)
                bytes += std::strlen(value);
        }
    }
    DestroyAgent_kvt();
    std::printf("%d %zu\n", count, bytes);
    return rc == 0 && count > 0 ? 0 : 1;
}
