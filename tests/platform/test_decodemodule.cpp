// The decoding module: found beside the program's libraries, refused when it is not ours or of
// another version; FFmpeg, Chromaprint, Qt Multimedia and libcurl are never linked into the
// program or the libraries it loads at launch, only into the modules (read from their ELF
// dynamic sections).
#include "convert.h"
#include "decodeapi.h"
#include "decodemodule.h"
#include "TestSupport.h"

#include <QFile>

#include <dlfcn.h>
#include <elf.h>

#include <algorithm>
#include <cstring>
#include <string>
#include <vector>

using melodrix::test::HomeTest;

namespace {

// The DT_NEEDED names of a 64-bit little-endian ELF file; empty with a failure when it is not one.
std::vector<std::string> neededLibraries(const QString& path)
{
    QFile f(path);
    if (!f.open(QIODevice::ReadOnly)) {
        ADD_FAILURE() << "cannot open " << path.toStdString();
        return {};
    }
    const QByteArray data = f.readAll();
    const auto size = static_cast<size_t>(data.size());
    auto fits = [size](uint64_t off, uint64_t len) { return off <= size && len <= size - off; };
    Elf64_Ehdr eh;
    if (!fits(0, sizeof eh) || std::memcmp(data.constData(), ELFMAG, SELFMAG) != 0) {
        ADD_FAILURE() << path.toStdString() << " is not an ELF file";
        return {};
    }
    std::memcpy(&eh, data.constData(), sizeof eh);
    if (eh.e_ident[EI_CLASS] != ELFCLASS64 || eh.e_phentsize != sizeof(Elf64_Phdr)
        || !fits(eh.e_phoff, uint64_t(eh.e_phnum) * sizeof(Elf64_Phdr))) {
        ADD_FAILURE() << path.toStdString() << ": unexpected ELF layout";
        return {};
    }
    std::vector<Elf64_Phdr> ph(eh.e_phnum);
    std::memcpy(ph.data(), data.constData() + eh.e_phoff, ph.size() * sizeof(Elf64_Phdr));
    // Dynamic-section addresses are virtual; the loadable segments map them to file offsets.
    auto fileOffset = [&ph](uint64_t vaddr) -> uint64_t {
        for (const Elf64_Phdr& p : ph)
            if (p.p_type == PT_LOAD && vaddr >= p.p_vaddr && vaddr < p.p_vaddr + p.p_filesz)
                return vaddr - p.p_vaddr + p.p_offset;
        return UINT64_MAX;
    };
    const auto dyn = std::find_if(ph.begin(), ph.end(),
                                  [](const Elf64_Phdr& p) { return p.p_type == PT_DYNAMIC; });
    if (dyn == ph.end() || !fits(dyn->p_offset, dyn->p_filesz)) {
        ADD_FAILURE() << path.toStdString() << ": no dynamic section";
        return {};
    }
    std::vector<Elf64_Dyn> entries(dyn->p_filesz / sizeof(Elf64_Dyn));
    std::memcpy(entries.data(), data.constData() + dyn->p_offset, entries.size() * sizeof(Elf64_Dyn));
    uint64_t strtab = UINT64_MAX;
    std::vector<uint64_t> names;
    for (const Elf64_Dyn& d : entries) {
        if (d.d_tag == DT_NULL)
            break;
        if (d.d_tag == DT_STRTAB)
            strtab = fileOffset(d.d_un.d_ptr);
        else if (d.d_tag == DT_NEEDED)
            names.push_back(d.d_un.d_val);
    }
    std::vector<std::string> out;
    for (uint64_t n : names) {
        if (strtab == UINT64_MAX || !fits(strtab + n, 1)) {
            ADD_FAILURE() << path.toStdString() << ": bad string table";
            return {};
        }
        const char* s = data.constData() + strtab + n;
        out.emplace_back(s, strnlen(s, size - (strtab + n)));
    }
    return out;
}

// Libraries that only the modules may load.
bool isModuleOnlyLibrary(const std::string& name)
{
    for (const char* prefix : {"libavformat", "libavcodec", "libavutil", "libavfilter",
                               "libavdevice", "libswresample", "libswscale", "libpostproc",
                               "libchromaprint", "libQt6Multimedia", "libpulse", "libcurl"})
        if (name.rfind(prefix, 0) == 0)
            return true;
    return false;
}

bool needs(const std::vector<std::string>& needed, const char* prefix)
{
    return std::any_of(needed.begin(), needed.end(),
                       [prefix](const std::string& n) { return n.rfind(prefix, 0) == 0; });
}

} // namespace

// The program and both libraries it loads at launch start without the decoders, the sound and
// the update check's HTTP client.
TEST(DecodeModule, ProgramAndLaunchLibrariesLinkNoModuleLibrary)
{
    for (const char* file : {MELODRIX_PROGRAM_FILE, TWINSEEK_FILE, LIBRARYBRIDGE_FILE}) {
        const std::vector<std::string> needed = neededLibraries(QString::fromUtf8(file));
        EXPECT_TRUE(needs(needed, "libc.so")) << file;
        for (const std::string& name : needed)
            EXPECT_FALSE(isModuleOnlyLibrary(name)) << file << " needs " << name;
    }
}

// The reader sees them where they are: in the modules.
TEST(DecodeModule, ModulesLinkTheirLibraries)
{
    const std::vector<std::string> decode = neededLibraries(QString::fromUtf8(DECODE_MODULE_FILE));
    for (const char* prefix : {"libavformat", "libavcodec", "libswresample", "libchromaprint"})
        EXPECT_TRUE(needs(decode, prefix)) << "decoding module does not need " << prefix;
    EXPECT_TRUE(needs(neededLibraries(QString::fromUtf8(AUDIO_MODULE_FILE)), "libQt6Multimedia"));
    EXPECT_TRUE(needs(neededLibraries(QString::fromUtf8(NET_MODULE_FILE)), "libcurl"));
}

TEST(DecodeModule, FoundBesideTheLibrariesOnFirstUse)
{
    EXPECT_NE(melodrix::decode::ModuleCandidates().find("/../lib/" MELODRIX_DECODE_MODULE),
              std::string::npos);
    EXPECT_TRUE(melodrix::decode::Available()) << melodrix::decode::Error();
    EXPECT_EQ(melodrix::decode::Error(), "");
    CONVERT_HANDLE task = CreateConverTask(1, 0);
    EXPECT_NE(task, nullptr);
    DestroyConvertTask(&task);
    ChromaprintContextPrivate* ctx = melodrix::decode::chromaprintNew(1);
    ASSERT_NE(ctx, nullptr);
    EXPECT_EQ(melodrix::decode::chromaprintSampleRate(ctx), 11025);
    melodrix::decode::chromaprintFree(ctx);
}

class DecodeModuleOpen : public HomeTest {};

// Only a module of ours, of this version, gives a table; anything else says which file and why.
TEST_F(DecodeModuleOpen, RefusesWhatIsNotTheModule)
{
    const QString text = home.path(QStringLiteral("libmelodrix_decode.so"));
    QFile f(text);
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    f.write("not a library\n");
    f.close();
    struct Case {
        std::string path;
        std::string errorPart;   // empty: a table is expected
    } cases[] = {
        {DECODE_MODULE_FILE, ""},
        {home.path(QStringLiteral("missing/libmelodrix_decode.so")).toStdString(), "missing/libmelodrix_decode.so"},
        {text.toStdString(), text.toStdString()},
        {LIBRARYBRIDGE_FILE, "no entry " MELODRIX_DECODE_ENTRY},
    };
    for (const Case& c : cases) {
        const melodrix::decode::OpenResult r = melodrix::decode::OpenModule(c.path);
        if (c.errorPart.empty()) {
            ASSERT_NE(r.api, nullptr) << r.error;
            EXPECT_EQ(r.api->version, MELODRIX_DECODE_API_VERSION);
            EXPECT_EQ(r.error, "");
        } else {
            EXPECT_EQ(r.api, nullptr) << c.path;
            EXPECT_NE(r.error.find(c.errorPart), std::string::npos) << r.error;
        }
    }
    // Another version of the table is never handed out.
    void* module = dlopen(DECODE_MODULE_FILE, RTLD_NOW | RTLD_LOCAL);
    ASSERT_NE(module, nullptr);
    auto entry = reinterpret_cast<MelodrixDecodeEntry>(dlsym(module, MELODRIX_DECODE_ENTRY));
    ASSERT_NE(entry, nullptr);
    EXPECT_EQ(entry(MELODRIX_DECODE_API_VERSION + 1), nullptr);
    EXPECT_NE(entry(MELODRIX_DECODE_API_VERSION), nullptr);
    dlclose(module);
}
