// The agent's two containers: UnifiedArray, a growable array of untyped item pointers that
// never owns its items, and UnifiedAttribute, a UnifiedArray of key/value pairs that owns its
// pairs (one attribute list per track). Plain functions with integer results; a failed
// allocation gives -3 and leaves the container as it was.
// Threads: none; the caller serialises access.
#pragma once

#include <cstddef>
#include <cstdint>

struct UnifiedArray {
    void** ppItems;       // the slots; null while iCapacity is 0
    std::uint32_t iCapacity; // allocated slots, grows in steps of 32
    std::uint32_t iUsed;     // slots in use; a null slot is empty and reused first
    std::uint32_t iEmpty;    // null slots among the used ones, so a full array is never scanned
    std::uint32_t iPacked;   // non-zero: a sealed attribute list in one block (AllocPackedUnifiedAttributeImp)
    // A track's sealed list only: its listings in the Music playlist not yet released, and its
    // slot in the document-order list that owns it.
    std::uint32_t iListed;
    std::uint32_t iHome;
    // Slots the buffer really holds: it grows by half its size, so that an array of a whole
    // library's tracks is not copied again every 32 items; iCapacity keeps its steps of 32.
    std::uint32_t iAllocated;
};

// The two pointers first and the sizes in 32 bits: 24 bytes a pair instead of 32, and a library
// holds eleven pairs per track. A text over 4 GiB cannot be added.
struct UnifiedAttributeItem {
    char* pKey;               // owned copy (borrowed in a sealed list), null when added without a key
    char* pValue;             // owned copy (in a sealed list's block), null when absent
    std::uint32_t iKeyLen;    // bytes including the NUL, 0 without a key
    std::uint32_t iValueLen;
};

using UnifiedAttribute = UnifiedArray; // items are UnifiedAttributeItem*

constexpr std::uint32_t kUnifiedArrayStep = 32;

int AllocUnifiedArrayImp(UnifiedArray** out);
void FreeUnifiedArrayImp(UnifiedArray* array);
// The index of the empty slot that was reused, 0 for an append; -1 no array, -3 no memory.
int AddUnifiedArrayItemImp(UnifiedArray* array, void* item);
int GetUnifiedArraySizeImp(const UnifiedArray* array);
int GetUnifiedArrayItemImp(const UnifiedArray* array, int index, void** out);

int AllocUnifiedAttributeImp(UnifiedAttribute** out);
// A sealed attribute list of count pairs in one allocation: the list, its slots, its pairs and
// copies of the values (values[i] null: absent; lens[i] its length without the NUL). Keys are not
// copied: each must outlive the list (the parser's static key table). Adding to a sealed list
// gives -1; FreeUnifiedAttributeImp frees it whole. 0, -1 bad arguments, -3 no memory.
// keyLens, when given, holds each key's size with its NUL (0 for a null key), so that a caller
// with a fixed key table does not have them measured for every list.
int AllocPackedUnifiedAttributeImp(UnifiedAttribute** out, char* const* keys,
                                   const char* const* values, const std::size_t* lens,
                                   std::uint32_t count, const std::uint32_t* keyLens = nullptr);
int FreeUnifiedAttributeImp(UnifiedAttribute* list);
int AddUnifiedAttributeItemImp(UnifiedAttribute* list, const char* key, const char* value);
int GetUnifiedAttributeSizeImp(const UnifiedAttribute* list);
int GetUnifiedAttributeItemImp(const UnifiedAttribute* list, int index, const char** outKey,
                               const char** outValue);
// The value of the first pair whose key equals key byte for byte.
int FindUnifiedAttributeValueImp(const UnifiedAttribute* list, const char* key,
                                 const char** outValue);
