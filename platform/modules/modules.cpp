/*
 * Turns a module's file name into the address of an entry: FindEntry tries the paths from
 * ModuleFiles in turn through OpenEntry, and those paths start from the folder of the object this
 * code is linked into. The error pointers must not be null, and they are written only on failure.
 */
#include "modules.h"

#include <dlfcn.h>
#include <link.h>
#include <unistd.h>

#include <climits>

namespace melodrix::modules {

namespace {

// The folder of the object (program or shared library) this code is linked into.
std::string ownFolder()
{
    Dl_info info {};
    link_map* map = nullptr;
    std::string file;
    if (dladdr1(reinterpret_cast<void*>(&ownFolder), &info, reinterpret_cast<void**>(&map),
                RTLD_DL_LINKMAP) != 0
        && map && map->l_name && map->l_name[0] != '\0') {
        file = map->l_name;
    } else {
        // The program itself has no name in its link map.
        std::vector<char> buf(PATH_MAX + 1, '\0');
        // readlink adds no terminating NUL, so the length comes from its return value.
        const ssize_t n = ::readlink("/proc/self/exe", buf.data(), PATH_MAX);
        if (n > 0)
            file.assign(buf.data(), static_cast<size_t>(n));
    }
    const size_t slash = file.rfind('/');
    // For "/tool" this gives an empty string, which ModuleFiles turns back into a root path by
    // adding its own slash.
    return slash == std::string::npos ? std::string(".") : file.substr(0, slash);
}

} // namespace

std::vector<std::string> ModuleFiles(const std::string& fileName)
{
    const std::string dir = ownFolder();
    return {dir + "/" + fileName, dir + "/../lib/" + fileName};
}

void* OpenEntry(const std::string& path, const char* entry, std::string* error)
{
    if (::access(path.c_str(), F_OK) != 0) {
        *error = path + ": no such file";
        return nullptr;
    }
    // RTLD_NOW makes unresolved functions fail here, with a reason, instead of at their first call
    // later.
    void* handle = ::dlopen(path.c_str(), RTLD_NOW | RTLD_LOCAL);
    if (!handle) {
        const char* why = ::dlerror();
        *error = why ? why : path + ": cannot be opened";
        return nullptr;
    }
    void* address = ::dlsym(handle, entry);
    if (!address) {
        *error = path + ": no entry " + entry;
        ::dlclose(handle);
    }
    return address;
}

void* FindEntry(const std::string& fileName, const char* entry, std::string* error)
{
    std::string reasons;
    for (const std::string& path : ModuleFiles(fileName)) {
        std::string why;
        if (void* address = OpenEntry(path, entry, &why))
            return address;
        reasons += (reasons.empty() ? "" : "; ") + why;
    }
    *error = reasons;
    return nullptr;
}

} // namespace melodrix::modules
