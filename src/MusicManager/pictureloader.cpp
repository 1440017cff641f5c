/*
 * Forwards each save to the picture module's entry, which is looked up on the first call and kept.
 */
#include "picturemodule.h"

#include "modules.h"

#include <cstdio>
#include <string>

namespace {

MelodrixPictureSaveEntry load()
{
    std::string why;
    auto entry = reinterpret_cast<MelodrixPictureSaveEntry>(
        melodrix::modules::FindEntry(MELODRIX_PICTURE_MODULE, MELODRIX_PICTURE_ENTRY, &why));
    if (!entry)
        std::fprintf(stderr, "melodrix: cover pictures cannot be saved: %s\n", why.c_str());
    return entry;
}

} // namespace

int SavePictureFile(const void* data, int length, const char* path, const char* format)
{
    // A failed lookup is kept as well: its reason is printed once, and later calls return -3
    // without another try.
    static const MelodrixPictureSaveEntry entry = load();
    if (!entry)
        return -3;
    return entry(MELODRIX_PICTURE_API_VERSION, data, length, path, format);
}
