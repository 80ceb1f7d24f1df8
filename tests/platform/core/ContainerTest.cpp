// The engine's containers: TArray's index checks and edits, TMap's insertion
// order through removals and growth.
#include "Core.h"

#include <gtest/gtest.h>

#include <vector>

namespace
{
// Walks the map with its own iterator instead of looking keys up, so the vector shows the order
// the map keeps, and a pair visited twice or skipped shows as a mismatch against the expected
// list.
template <class TK, class TI> std::vector<TK> KeysInOrder(TMap<TK, TI>& Map)
{
    std::vector<TK> Keys;
    for (typename TMap<TK, TI>::TIterator It(Map); It; ++It)
        Keys.push_back(It.Key());
    return Keys;
}

TEST(TArrayCheck, BadIndexIsFatal)
{
    TArray<INT> A{1, 2, 3};
    const TArray<INT>& C = A;
    EXPECT_THROW(A(3), FFatalError);
    EXPECT_THROW(A[-1], FFatalError);
    EXPECT_THROW(C(3), FFatalError);
    // Index 2 exists, but two elements from there would end at 4 in an array of 3. The whole range
    // is checked before anything moves, which the Num and last-element checks below confirm.
    EXPECT_THROW(A.Remove(2, 2), FFatalError);
    EXPECT_THROW(TArray<INT>().Last(), FFatalError);
    EXPECT_THROW(TArray<INT>(-1), FFatalError);
    EXPECT_EQ(A.Num(), 3) << "a refused edit changes nothing";
    EXPECT_EQ(A(2), 3);
}

TEST(TArrayEdit, AddFindAndRemoveItems)
{
    TArray<INT> A;
    EXPECT_EQ(A.AddItem(5), 0);
    EXPECT_EQ(A.AddUniqueItem(7), 1);
    EXPECT_EQ(A.AddUniqueItem(5), 0);
    A.InsertItem(0, 7);
    EXPECT_EQ(A, (TArray<INT>{7, 5, 7}));
    // RemoveItem takes out each match and returns how many went: {7, 5, 7} loses both sevens.
    EXPECT_EQ(A.RemoveItem(7), 2);
    EXPECT_EQ(A, (TArray<INT>{5}));
    // The return value is the index of the first new element, 1 here, not the new size of 3.
    EXPECT_EQ(A.AddZeroed(2), 1);
    EXPECT_EQ(A, (TArray<INT>{5, 0, 0}));
    // Starts at a value no search would give, so the INDEX_NONE below must have been written by
    // the failed FindItem.
    INT Index = 99;
    EXPECT_FALSE(A.FindItem(42, Index));
    EXPECT_EQ(Index, INDEX_NONE);
    EXPECT_EQ(A.Last(), 0);
    A.Empty();
    EXPECT_EQ(A.Num(), 0);
}

TEST(TMapOrder, IterationFollowsInsertionThroughRemovalsAndGrowth)
{
    TMap<DWORD, INT> Map(4);
    for (DWORD Key = 0; Key < 100; Key++)
        Map.Set(Key * 7919, INT(Key)); // far past the hash size of 4
    // Removes the 34 multiples of 3 from 0 to 99, key 0 among them, which leaves 66 pairs.
    for (DWORD Key = 0; Key < 100; Key += 3)
        EXPECT_EQ(Map.Remove(Key * 7919), 1);
    EXPECT_EQ(Map.Remove(12345), 0);
    Map.Set(5 * 7919, -5); // an existing key keeps its place
    Map.Set(0, 1000);      // a removed key comes back at the end

    std::vector<DWORD> Expected;
    for (DWORD Key = 0; Key < 100; Key++)
        if (Key % 3)
            Expected.push_back(Key * 7919);
    // Key 0 was removed and set again, so it follows the 66 survivors and brings the count to 67.
    Expected.push_back(0);
    EXPECT_EQ(KeysInOrder(Map), Expected);
    EXPECT_EQ(Map.Num(), INT(Expected.size()));

    // Starts at 1 because key 0 is present again although 0 % 3 is 0.
    for (DWORD Key = 1; Key < 100; Key++)
        EXPECT_EQ(Map.Find(Key * 7919) != nullptr, Key % 3 != 0) << Key;
    EXPECT_EQ(Map.FindRef(5 * 7919), -5);
    EXPECT_EQ(Map.FindRef(0), 1000);
    EXPECT_EQ(Map.FindRef(3 * 7919), 0) << "absent keys give the default value";
}

TEST(TMapOrder, RemovingWhileIteratingVisitsEveryPair)
{
    TMap<INT, INT> Map;
    for (INT i = 0; i < 20; i++)
        Map.Set(i, i * i);
    INT Visited = 0;
    for (TMap<INT, INT>::TIterator It(Map); It; ++It)
    {
        Visited++;
        // The loop still advances after a removal, so RemoveCurrent must leave the iterator where
        // ++ reaches the next pair. Skipping one would make Visited fall short of 20.
        if (It.Key() % 2)
            It.RemoveCurrent();
    }
    EXPECT_EQ(Visited, 20);
    EXPECT_EQ(KeysInOrder(Map), (std::vector<INT>{0, 2, 4, 6, 8, 10, 12, 14, 16, 18}));
    EXPECT_EQ(*Map.Find(18), 324);
    EXPECT_EQ(Map.Find(17), nullptr);

    Map.Empty();
    EXPECT_EQ(Map.Num(), 0);
    Map.Set(3, 9);
    EXPECT_EQ(Map.FindRef(3), 9) << "usable after Empty";
}

TEST(TMapOrder, ConstIterationAndPointerKeys)
{
    INT Objects[3];
    TMap<INT*, INT> Map;
    for (INT i = 0; i < 3; i++)
        Map.Set(&Objects[i], i);
    const TMap<INT*, INT>& C = Map;
    INT Sum = 0, Count = 0;
    // Count moves in step with It, so each key is compared with the address inserted at that
    // position. The values give 0 + 10 + 20 and the three matching keys add 3, which makes 33.
    for (TMap<INT*, INT>::TConstIterator It(C); It; ++It, ++Count)
        Sum += It.Value() * 10 + (It.Key() == &Objects[Count]);
    EXPECT_EQ(Count, 3);
    EXPECT_EQ(Sum, 33);
}
} // namespace
