#include "UnifiedArray.h"

#include <sys/mman.h>

#include <algorithm>
#include <cstdlib>
#include <cstring>

namespace {

// Sealed lists are carved from chunks of 4 MiB mapped on 4 MiB boundaries and offered to the
// kernel as huge pages: a library of 200,000 tracks would otherwise take a page fault every few
// tracks, which costs more than the parse itself in a virtual machine. A chunk goes back to the
// system once every list in it is freed; the chunk being filled is kept for the next list.
// Under a sanitizer every list is its own allocation, so that it keeps checking each one.
// Threads: none, like the containers (the agent's state is used on one thread at a time).
#if defined(__SANITIZE_ADDRESS__) || defined(__SANITIZE_THREAD__)
constexpr bool kUseChunks = false;
#elif defined(__has_feature)
#if __has_feature(address_sanitizer) || __has_feature(thread_sanitizer) \
    || __has_feature(memory_sanitizer)
constexpr bool kUseChunks = false;
#else
constexpr bool kUseChunks = true;
#endif
#else
constexpr bool kUseChunks = true;
#endif

constexpr std::uint32_t kPackedMalloc = 1;
constexpr std::uint32_t kPackedChunk = 2;
constexpr std::size_t kChunkBytes = 4u << 20;
constexpr std::size_t kLargestChunkBlock = kChunkBytes / 16; // larger lists use malloc

struct Chunk {
    std::size_t used; // bytes handed out, this header included
    std::size_t live; // lists not yet freed
};
constexpr std::size_t kChunkHead = (sizeof(Chunk) + 15) & ~std::size_t {15};

Chunk* g_chunk = nullptr; // the chunk being filled

Chunk* mapChunk()
{
    // Twice the size, then the aligned middle is kept: a block finds its chunk by its address.
    void* raw = mmap(nullptr, 2 * kChunkBytes, PROT_READ | PROT_WRITE, MAP_PRIVATE | MAP_ANONYMOUS,
                     -1, 0);
    if (raw == MAP_FAILED)
        return nullptr;
    const auto start = reinterpret_cast<std::uintptr_t>(raw);
    const std::uintptr_t aligned = (start + kChunkBytes - 1) & ~(kChunkBytes - 1);
    if (aligned > start)
        munmap(raw, aligned - start);
    if (const std::uintptr_t end = aligned + kChunkBytes; end < start + 2 * kChunkBytes)
        munmap(reinterpret_cast<void*>(end), start + 2 * kChunkBytes - end);
    madvise(reinterpret_cast<void*>(aligned), kChunkBytes, MADV_HUGEPAGE);
    auto* chunk = reinterpret_cast<Chunk*>(aligned);
    chunk->used = kChunkHead;
    chunk->live = 0;
    return chunk;
}

// A block for a sealed list and how it was made; null when out of memory.
void* allocPacked(std::size_t bytes, std::uint32_t& how)
{
    bytes = (bytes + 7) & ~std::size_t {7}; // a list holds nothing wider than a pointer
    if (kUseChunks && bytes <= kLargestChunkBlock) {
        if (!g_chunk || g_chunk->used + bytes > kChunkBytes) {
            if (g_chunk && g_chunk->live == 0)
                munmap(g_chunk, kChunkBytes);
            g_chunk = mapChunk(); // the full one goes when its last list is freed
        }
        if (g_chunk) {
            void* block = reinterpret_cast<char*>(g_chunk) + g_chunk->used;
            g_chunk->used += bytes;
            ++g_chunk->live;
            how = kPackedChunk;
            return block;
        }
    }
    how = kPackedMalloc;
    return std::malloc(bytes);
}

void freePacked(UnifiedArray* list)
{
    if (list->iPacked != kPackedChunk) {
        std::free(list);
        return;
    }
    auto* chunk = reinterpret_cast<Chunk*>(reinterpret_cast<std::uintptr_t>(list) & ~(kChunkBytes - 1));
    if (--chunk->live > 0)
        return;
    if (chunk == g_chunk)
        chunk->used = kChunkHead; // empty again: filled anew
    else
        munmap(chunk, kChunkBytes);
}

} // namespace

int AllocUnifiedArrayImp(UnifiedArray** out)
{
    if (!out)
        return -1;
    auto* array = static_cast<UnifiedArray*>(std::calloc(1, sizeof(UnifiedArray)));
    if (!array)
        return -3;
    *out = array;
    return 0;
}

void FreeUnifiedArrayImp(UnifiedArray* array)
{
    if (!array)
        return;
    if (array->iPacked) { // a sealed list's slots live in its own block
        freePacked(array);
        return;
    }
    std::free(array->ppItems);
    std::free(array);
}

int AddUnifiedArrayItemImp(UnifiedArray* array, void* item)
{
    if (!array || array->iPacked)
        return -1;
    // Slots only become empty through an added null item, which iEmpty counts.
    for (std::uint32_t i = 0; array->iEmpty > 0 && i < array->iUsed; ++i) {
        if (!array->ppItems[i]) {
            array->ppItems[i] = item;
            if (item)
                --array->iEmpty;
            return static_cast<int>(i);
        }
    }
    if (array->iUsed >= array->iCapacity) {
        if (array->iCapacity > INT32_MAX - kUnifiedArrayStep)
            return -3;
        const std::uint32_t capacity = array->iCapacity + kUnifiedArrayStep;
        if (capacity > array->iAllocated) {
            const std::uint32_t half = array->iAllocated / 2;
            const std::uint32_t slots =
                half > INT32_MAX - array->iAllocated ? capacity
                                                     : std::max(capacity, array->iAllocated + half);
            void* grown = std::realloc(array->ppItems, static_cast<std::size_t>(slots) * sizeof(void*));
            if (!grown)
                return -3;
            array->ppItems = static_cast<void**>(grown);
            array->iAllocated = slots;
        }
        array->iCapacity = capacity;
    }
    array->ppItems[array->iUsed++] = item;
    if (!item)
        ++array->iEmpty;
    return 0;
}

int GetUnifiedArraySizeImp(const UnifiedArray* array)
{
    return array ? static_cast<int>(array->iUsed) : -1;
}

int GetUnifiedArrayItemImp(const UnifiedArray* array, int index, void** out)
{
    if (!array || index < 0 || static_cast<std::uint32_t>(index) >= array->iUsed)
        return -1;
    if (out)
        *out = array->ppItems[index];
    return 0;
}

int AllocUnifiedAttributeImp(UnifiedAttribute** out)
{
    return AllocUnifiedArrayImp(out);
}

int FreeUnifiedAttributeImp(UnifiedAttribute* list)
{
    if (!list)
        return -1;
    if (list->iPacked) {
        freePacked(list);
        return 0;
    }
    for (std::uint32_t i = 0; i < list->iUsed; ++i) {
        auto* pair = static_cast<UnifiedAttributeItem*>(list->ppItems[i]);
        if (!pair)
            continue;
        std::free(pair->pKey);
        std::free(pair->pValue);
        std::free(pair);
    }
    FreeUnifiedArrayImp(list);
    return 0;
}

int AllocPackedUnifiedAttributeImp(UnifiedAttribute** out, char* const* keys,
                                   const char* const* values, const std::size_t* lens,
                                   std::uint32_t count, const std::uint32_t* keyLens)
{
    if (!out || !keys || !values || !lens || count == 0 || count > 1024)
        return -1;
    // [list][slots][pairs][values, NUL-terminated]; the pointer-sized parts come first, aligned.
    std::size_t textBytes = 0;
    for (std::uint32_t i = 0; i < count; ++i) {
        if (values[i] && lens[i] >= UINT32_MAX)
            return -1;
        if (values[i])
            textBytes += lens[i] + 1;
    }
    const std::size_t head =
        sizeof(UnifiedAttribute) + count * (sizeof(void*) + sizeof(UnifiedAttributeItem));
    std::uint32_t how = 0;
    auto* block = static_cast<char*>(allocPacked(head + textBytes, how));
    if (!block)
        return -3;
    auto* list = reinterpret_cast<UnifiedAttribute*>(block);
    auto* slots = reinterpret_cast<void**>(block + sizeof(UnifiedAttribute));
    auto* pairs = reinterpret_cast<UnifiedAttributeItem*>(slots + count);
    char* text = block + head;
    *list = UnifiedAttribute {slots, count, count, 0, how, 0, 0, count};
    for (std::uint32_t i = 0; i < count; ++i) {
        UnifiedAttributeItem& pair = pairs[i];
        pair.pKey = keys[i];
        pair.iKeyLen = keyLens ? keyLens[i]
                       : keys[i] ? static_cast<std::uint32_t>(std::strlen(keys[i]) + 1)
                                 : 0;
        pair.pValue = nullptr;
        pair.iValueLen = 0;
        if (values[i]) {
            std::memcpy(text, values[i], lens[i]);
            text[lens[i]] = '\0';
            pair.pValue = text;
            pair.iValueLen = static_cast<std::uint32_t>(lens[i] + 1);
            text += lens[i] + 1;
        }
        slots[i] = &pair;
    }
    *out = list;
    return 0;
}

namespace {
// A NUL-terminated copy and its size with the NUL; false when memory ran out.
bool copyText(const char* text, char** out, std::uint32_t* len)
{
    *out = nullptr;
    *len = 0;
    if (!text)
        return true;
    const std::size_t n = std::strlen(text) + 1;
    if (n > UINT32_MAX)
        return false;
    *out = static_cast<char*>(std::malloc(n));
    if (!*out)
        return false;
    std::memcpy(*out, text, n);
    *len = static_cast<std::uint32_t>(n);
    return true;
}
} // namespace

int AddUnifiedAttributeItemImp(UnifiedAttribute* list, const char* key, const char* value)
{
    if (!list)
        return -1;
    auto* pair = static_cast<UnifiedAttributeItem*>(std::calloc(1, sizeof(UnifiedAttributeItem)));
    if (!pair)
        return -3;
    if (!copyText(key, &pair->pKey, &pair->iKeyLen)
        || !copyText(value, &pair->pValue, &pair->iValueLen)) {
        std::free(pair->pKey);
        std::free(pair);
        return -3;
    }
    const int r = AddUnifiedArrayItemImp(list, pair);
    if (r < 0) {
        std::free(pair->pKey);
        std::free(pair->pValue);
        std::free(pair);
    }
    return r;
}

int GetUnifiedAttributeSizeImp(const UnifiedAttribute* list)
{
    return GetUnifiedArraySizeImp(list);
}

int GetUnifiedAttributeItemImp(const UnifiedAttribute* list, int index, const char** outKey,
                               const char** outValue)
{
    void* item = nullptr;
    if (GetUnifiedArrayItemImp(list, index, &item) != 0)
        return -1;
    const auto* pair = static_cast<const UnifiedAttributeItem*>(item);
    if (outKey)
        *outKey = pair ? pair->pKey : nullptr;
    if (outValue)
        *outValue = pair ? pair->pValue : nullptr;
    return 0;
}

int FindUnifiedAttributeValueImp(const UnifiedAttribute* list, const char* key,
                                 const char** outValue)
{
    if (!list || !key)
        return -1;
    // Every pair knows its key's size: only a key of the same size is compared.
    const std::size_t keyLen = std::strlen(key) + 1;
    for (std::uint32_t i = 0; i < list->iUsed; ++i) {
        const auto* pair = static_cast<const UnifiedAttributeItem*>(list->ppItems[i]);
        if (pair && pair->pKey && pair->iKeyLen == keyLen
            && std::memcmp(pair->pKey, key, keyLen) == 0) {
            if (outValue)
                *outValue = pair->pValue;
            return 0;
        }
    }
    return -1;
}
