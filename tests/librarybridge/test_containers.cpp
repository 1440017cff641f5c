// UnifiedArray and UnifiedAttribute: growth, slot reuse, ownership and look-up.
#include "UnifiedArray.h"

#include <gtest/gtest.h>

namespace {

// The 33rd item is the one that matters. A new array has no storage at all, 32 items fill its
// first step, and one more takes the capacity to 64. The items are addresses of ints on the stack,
// so freeing the array must not free what its slots point to.
TEST(UnifiedArrayTest, GrowsInStepsOfThirtyTwo)
{
    UnifiedArray* a = nullptr;
    ASSERT_EQ(AllocUnifiedArrayImp(&a), 0);
    EXPECT_EQ(a->iCapacity, 0u);
    EXPECT_EQ(a->ppItems, nullptr);
    int items[33];
    for (int& item : items)
        EXPECT_EQ(AddUnifiedArrayItemImp(a, &item), 0);
    EXPECT_EQ(a->iCapacity, 64u);
    EXPECT_EQ(GetUnifiedArraySizeImp(a), 33);
    void* got = nullptr;
    // Index 32 is the last of the 33 items and the only one stored after the second growth.
    ASSERT_EQ(GetUnifiedArrayItemImp(a, 32, &got), 0);
    EXPECT_EQ(got, &items[32]);
    FreeUnifiedArrayImp(a);
}

// An append returns 0, while filling an empty slot returns that slot's index. The slots run [x],
// [x, null], [x, y], [x, y, null], [x, y, x], [x, y, x, y]. Since slot 0 would also be reported as
// 0, the result alone does not tell the two apart.
TEST(UnifiedArrayTest, EmptySlotIsReusedAndItsIndexReturned)
{
    UnifiedArray* a = nullptr;
    ASSERT_EQ(AllocUnifiedArrayImp(&a), 0);
    int x = 0, y = 0;
    EXPECT_EQ(AddUnifiedArrayItemImp(a, &x), 0);
    // A null item is stored like any other and counts towards the size; it is what makes a slot
    // empty for the next add.
    EXPECT_EQ(AddUnifiedArrayItemImp(a, nullptr), 0);
    EXPECT_EQ(AddUnifiedArrayItemImp(a, &y), 1);
    EXPECT_EQ(GetUnifiedArraySizeImp(a), 2);
    EXPECT_EQ(AddUnifiedArrayItemImp(a, nullptr), 0);
    EXPECT_EQ(AddUnifiedArrayItemImp(a, &x), 2);
    EXPECT_EQ(AddUnifiedArrayItemImp(a, &y), 0); // none empty: appended
    EXPECT_EQ(GetUnifiedArraySizeImp(a), 4);
    FreeUnifiedArrayImp(a);
}

TEST(UnifiedArrayTest, NullAndOutOfRange)
{
    EXPECT_EQ(AllocUnifiedArrayImp(nullptr), -1);
    EXPECT_EQ(AddUnifiedArrayItemImp(nullptr, nullptr), -1);
    EXPECT_EQ(GetUnifiedArraySizeImp(nullptr), -1);
    FreeUnifiedArrayImp(nullptr);
    UnifiedArray* a = nullptr;
    ASSERT_EQ(AllocUnifiedArrayImp(&a), 0);
    int x = 0;
    AddUnifiedArrayItemImp(a, &x);
    void* got = &x;
    // Index 1 is just past the only item, so the limit is the item count and not the capacity. A
    // refused look-up leaves the output as it was, which is why got starts as a known address.
    for (int index : {-1, 1, 1000}) {
        EXPECT_EQ(GetUnifiedArrayItemImp(a, index, &got), -1);
        EXPECT_EQ(got, &x);
    }
    FreeUnifiedArrayImp(a);
}

TEST(UnifiedAttributeTest, CopiesPairsAndFindsTheFirstEqualKey)
{
    UnifiedAttribute* list = nullptr;
    ASSERT_EQ(AllocUnifiedAttributeImp(&list), 0);
    // Key and value are writable arrays so that they can be changed after the add. Had the list
    // kept the pointers, the look-up of "Name" below would not give "first".
    char key[] = "Name";
    char value[] = "first";
    EXPECT_EQ(AddUnifiedAttributeItemImp(list, key, value), 0);
    EXPECT_EQ(AddUnifiedAttributeItemImp(list, "Name", "second"), 0);
    EXPECT_EQ(AddUnifiedAttributeItemImp(list, "Artist", nullptr), 0);
    EXPECT_EQ(AddUnifiedAttributeItemImp(list, nullptr, "keyless"), 0);
    key[0] = 'X';
    value[0] = 'X';
    EXPECT_EQ(GetUnifiedAttributeSizeImp(list), 4);

    const char* found = nullptr;
    ASSERT_EQ(FindUnifiedAttributeValueImp(list, "Name", &found), 0);
    EXPECT_STREQ(found, "first");
    found = "unchanged";
    // A key with a null value is found: the call returns 0 and writes null. An unknown key returns
    // -1 and leaves the output untouched, so callers can tell the two apart.
    ASSERT_EQ(FindUnifiedAttributeValueImp(list, "Artist", &found), 0);
    EXPECT_EQ(found, nullptr);
    found = "unchanged";
    EXPECT_EQ(FindUnifiedAttributeValueImp(list, "name", &found), -1); // case-sensitive
    EXPECT_STREQ(found, "unchanged");
    for (const char* near : {"Nam", "Names", "Namf", "", "Artis"}) // whole keys only
        EXPECT_EQ(FindUnifiedAttributeValueImp(list, near, &found), -1) << near;
    EXPECT_EQ(FindUnifiedAttributeValueImp(list, nullptr, &found), -1);
    EXPECT_EQ(FindUnifiedAttributeValueImp(nullptr, "Name", &found), -1);

    // Stored lengths count the closing NUL: "Artist" is 6 + 1 = 7. A null value has length 0,
    // which an empty string would not.
    auto* pair = static_cast<UnifiedAttributeItem*>(list->ppItems[2]);
    EXPECT_EQ(pair->iKeyLen, 7u);
    EXPECT_EQ(pair->iValueLen, 0u);
    const char* k = nullptr;
    const char* v = nullptr;
    // A pair without a key cannot be found by name but is still reached by its index.
    ASSERT_EQ(GetUnifiedAttributeItemImp(list, 3, &k, &v), 0);
    EXPECT_EQ(k, nullptr);
    EXPECT_STREQ(v, "keyless");
    EXPECT_EQ(GetUnifiedAttributeItemImp(list, 4, &k, nullptr), -1);
    EXPECT_EQ(FreeUnifiedAttributeImp(list), 0);
    EXPECT_EQ(FreeUnifiedAttributeImp(nullptr), -1);
    EXPECT_EQ(AddUnifiedAttributeItemImp(nullptr, "a", "b"), -1);
}

TEST(UnifiedAttributeTest, SealedListHoldsItsValuesInOneBlockAndTakesNoMore)
{
    char name[] = "Name";
    char artist[] = "Artist";
    char* const keys[] = {name, artist, nullptr};
    const char text[] = "firstXYZ";
    const char* values[] = {text, nullptr, "keyless"};
    const std::size_t lens[] = {5, 0, 7}; // a value ends at its length, not at the source's NUL
    UnifiedAttribute* list = nullptr;
    ASSERT_EQ(AllocPackedUnifiedAttributeImp(&list, keys, values, lens, 3), 0);
    EXPECT_EQ(GetUnifiedAttributeSizeImp(list), 3);
    const char* found = nullptr;
    ASSERT_EQ(FindUnifiedAttributeValueImp(list, "Name", &found), 0);
    EXPECT_STREQ(found, "first");
    EXPECT_NE(found, text);
    found = "unchanged";
    ASSERT_EQ(FindUnifiedAttributeValueImp(list, "Artist", &found), 0);
    EXPECT_EQ(found, nullptr);
    const char* k = nullptr;
    const char* v = nullptr;
    ASSERT_EQ(GetUnifiedAttributeItemImp(list, 2, &k, &v), 0);
    EXPECT_EQ(k, nullptr);
    EXPECT_STREQ(v, "keyless");
    const auto* pair = static_cast<const UnifiedAttributeItem*>(list->ppItems[0]);
    // The lengths passed in leave out the NUL and the stored ones include it: "Name" gives 4 + 1 =
    // 5, and "first", cut from "firstXYZ" at 5, gives 6.
    EXPECT_EQ(pair->iKeyLen, 5u);
    EXPECT_EQ(pair->iValueLen, 6u);
    EXPECT_EQ(AddUnifiedAttributeItemImp(list, "Year", "1999"), -1);
    // The plain array add is refused too, so the seal cannot be passed by treating the list as an
    // array.
    EXPECT_EQ(AddUnifiedArrayItemImp(list, nullptr), -1);
    EXPECT_EQ(GetUnifiedAttributeSizeImp(list), 3);
    // A count of zero is refused and must leave list as it was, because the next line still frees
    // the first list through it.
    EXPECT_EQ(AllocPackedUnifiedAttributeImp(&list, keys, values, lens, 0), -1);
    EXPECT_EQ(FreeUnifiedAttributeImp(list), 0); // one block: ASan sees any stray free or leak

    // Key sizes handed in by a caller with a fixed key table are the ones the pairs keep.
    const std::uint32_t keyLens[] = {5, 7, 0};
    // Unlike the value lengths, these key sizes already include the NUL, and the null key has size
    // 0.
    ASSERT_EQ(AllocPackedUnifiedAttributeImp(&list, keys, values, lens, 3, keyLens), 0);
    ASSERT_EQ(FindUnifiedAttributeValueImp(list, "Name", &found), 0);
    EXPECT_STREQ(found, "first");
    EXPECT_EQ(FindUnifiedAttributeValueImp(list, "Nam", &found), -1);
    EXPECT_EQ(static_cast<const UnifiedAttributeItem*>(list->ppItems[1])->iKeyLen, 7u);
    EXPECT_EQ(FreeUnifiedAttributeImp(list), 0);
}

} // namespace
