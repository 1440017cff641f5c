// The shared library as programs load it: its dynamic table holds the agent's _kvt functions and
// nothing else (the player-script layer linked into it stays internal).
#include "librarybridge.h"

#include <gtest/gtest.h>

#include <cxxabi.h>
#include <elf.h>
#include <link.h>

#include <cstdlib>
#include <fstream>
#include <iterator>
#include <set>
#include <string>

namespace {

void replaceAll(std::string& text, const std::string& from, const std::string& to)
{
    for (size_t at = text.find(from); at != std::string::npos; at = text.find(from, at + to.size()))
        text.replace(at, from.size(), to);
}

// The symbols the loaded liblibrarybridge defines in its dynamic table, demangled, with the
// standard string types written short.
std::set<std::string> exportedSymbols()
{
    // The loaded copy, found among the process's objects (never through a PLT stub's address).
    std::string file;
    dl_iterate_phdr(
        [](dl_phdr_info* info, size_t, void* out) {
            const std::string name = info->dlpi_name ? info->dlpi_name : "";
            if (name.find("/liblibrarybridge.so") == std::string::npos)
                return 0;
            *static_cast<std::string*>(out) = name;
            return 1;
        },
        &file);
    std::ifstream in(file, std::ios::binary);
    const std::string elf((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    if (elf.size() < sizeof(ElfW(Ehdr)) || elf.compare(0, SELFMAG, ELFMAG) != 0)
        return {};
    const auto* header = reinterpret_cast<const ElfW(Ehdr)*>(elf.data());
    const auto* sections = reinterpret_cast<const ElfW(Shdr)*>(elf.data() + header->e_shoff);
    std::set<std::string> names;
    for (int i = 0; i < header->e_shnum; ++i) {
        if (sections[i].sh_type != SHT_DYNSYM)
            continue;
        const char* strings = elf.data() + sections[sections[i].sh_link].sh_offset;
        const auto* symbols = reinterpret_cast<const ElfW(Sym)*>(elf.data() + sections[i].sh_offset);
        for (size_t k = 0; k < sections[i].sh_size / sizeof(ElfW(Sym)); ++k) {
            const ElfW(Sym)& sym = symbols[k];
            if (sym.st_shndx == SHN_UNDEF || ELF64_ST_BIND(sym.st_info) == STB_LOCAL || !sym.st_name)
                continue;
            const char* mangled = strings + sym.st_name;
            int status = 0;
            char* plain = abi::__cxa_demangle(mangled, nullptr, nullptr, &status);
            std::string name = status == 0 && plain ? plain : mangled;
            std::free(plain);
            replaceAll(name, "std::__cxx11::basic_string<char, std::char_traits<char>, "
                             "std::allocator<char> >", "std::string");
            replaceAll(name, "std::basic_string_view<char, std::char_traits<char> >",
                       "std::string_view");
            names.insert(name);
        }
    }
    return names;
}

TEST(LibraryExportsTest, ExportsExactlyTheAgentFunctions)
{
    // A use that keeps the library loaded whatever the linker's as-needed setting.
    ASSERT_EQ(GetTrackCount_kvt(), -1);   // no agent yet
    const std::set<std::string> expected = {
        "CreateAgent_kvt", "DestroyAgent_kvt", "GetTrackCount_kvt", "FindAttributeValue_kvt",
        "ReleaseTrack_kvt", "DeleteTrackFromITunes_kvt", "DeleteTracksFromITunes_kvt",
        "AddTrackToITunes_kvt", "SetAttributeValue_kvt", "ReleaseArtworkData_kvt",
        "GetArtworkData_kvt", "SetArtworkData_kvt", "HasArtwork_kvt",
        "StopParse_kvt",
    };
    EXPECT_EQ(exportedSymbols(), expected);
}

} // namespace
