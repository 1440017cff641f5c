#include "UnifiedArray.h"

#include <cstdlib>
#include <cstring>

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
    if (!array->iPacked) // a sealed list's slots live in its own block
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
        void* grown = std::realloc(array->ppItems, capacity * sizeof(void*));
        if (!grown)
            return -3;
        array->ppItems = static_cast<void**>(grown);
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
        std::free(list);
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
                                   std::uint32_t count)
{
    if (!out || !keys || !values || !lens || count == 0 || count > 1024)
        return -1;
    // [list][slots][pairs][values, NUL-terminated]; the pointer-sized parts come first, aligned.
    std::size_t textBytes = 0;
    for (std::uint32_t i = 0; i < count; ++i)
        if (values[i])
            textBytes += lens[i] + 1;
    const std::size_t head =
        sizeof(UnifiedAttribute) + count * (sizeof(void*) + sizeof(UnifiedAttributeItem));
    auto* block = static_cast<char*>(std::malloc(head + textBytes));
    if (!block)
        return -3;
    auto* list = reinterpret_cast<UnifiedAttribute*>(block);
    auto* slots = reinterpret_cast<void**>(block + sizeof(UnifiedAttribute));
    auto* pairs = reinterpret_cast<UnifiedAttributeItem*>(slots + count);
    char* text = block + head;
    *list = UnifiedAttribute {slots, count, count, 0, 1, 0, 0};
    for (std::uint32_t i = 0; i < count; ++i) {
        UnifiedAttributeItem& pair = pairs[i];
        pair.pKey = keys[i];
        pair.iKeyLen = keys[i] ? std::strlen(keys[i]) + 1 : 0;
        pair.pValue = nullptr;
        pair.iValueLen = 0;
        if (values[i]) {
            std::memcpy(text, values[i], lens[i]);
            text[lens[i]] = '\0';
            pair.pValue = text;
            pair.iValueLen = lens[i] + 1;
            text += lens[i] + 1;
        }
        slots[i] = &pair;
    }
    *out = list;
    return 0;
}

namespace {
// A NUL-terminated copy and its size with the NUL; false when memory ran out.
bool copyText(const char* text, char** out, std::size_t* len)
{
    *out = nullptr;
    *len = 0;
    if (!text)
        return true;
    const std::size_t n = std::strlen(text) + 1;
    *out = static_cast<char*>(std::malloc(n));
    if (!*out)
        return false;
    std::memcpy(*out, text, n);
    *len = n;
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
    for (std::uint32_t i = 0; i < list->iUsed; ++i) {
        const auto* pair = static_cast<const UnifiedAttributeItem*>(list->ppItems[i]);
        if (pair && pair->pKey && std::strcmp(pair->pKey, key) == 0) {
            if (outValue)
                *outValue = pair->pValue;
            return 0;
        }
    }
    return -1;
}
