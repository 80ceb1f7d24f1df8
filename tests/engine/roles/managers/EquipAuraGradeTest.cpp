// The equipment aura grade: complete sets by level, points and quality give
// the aura class and level; incomplete sets and the weapons give none.
#include "roles/managers/EquipAuraGrade.h"

#include <gtest/gtest.h>

#include <initializer_list>
#include <string>

namespace
{
// The entries of each group of a complete set.
constexpr int GroupA[] = {2, 3, 4, 7, 8, 9};
// The groups hold 6, 4 and 3 entries, 13 in all. Entries 0 and 1, the weapons, are in none of
// them.
constexpr int GroupB[] = {5, 6, 11, 12};
constexpr int GroupC[] = {10, 13, 14};

// The braces zero all 15 items, so entries that are not filled count as not worn. Fill and At
// return the set itself, so calls can be chained and a later At overwrites what Fill put there.
struct FSet
{
    FZkAuraItem Items[15]{};
    template <size_t N> FSet& Fill(const int (&Entries)[N], BYTE Points, INT Level, INT Quality = 1)
    {
        for (int E : Entries)
            Items[E] = {true, Points, Level, Quality};
        return *this;
    }
    FSet& At(int Entry, BYTE Points, INT Level, INT Quality = 1)
    {
        Items[Entry] = {true, Points, Level, Quality};
        return *this;
    }
    std::pair<int, int> Grade() const
    {
        // Starts from values that are no expected result, so a call that leaves either byte
        // unwritten shows up.
        BYTE Out[2] = {99, 99};
        ZkGradeEquipAura(Items, Out);
        return {Out[0], Out[1]};
    }
};

// Quality 4 is what makes an item high; the default of 1 in Fill and At is normal.
FSet AllHigh(BYTE Points, INT Level)
{
    return FSet()
        .Fill(GroupA, Points, Level, 4)
        .Fill(GroupB, Points, Level, 4)
        .Fill(GroupC, Points, Level, 4);
}
} // namespace

// The aura is a class and a level. The class follows the lowest item: with thirteen high items at
// level 5, one group A item at level 4 turns 32 into 24, and one of group C gives 31. A group A
// item at level 0 leaves just five that count, so there is no aura.
TEST(EquipAuraGradeTest, TheFirstRuleThatHoldsNamesTheAura)
{
    struct
    {
        const char* What;
        FSet Set;
        std::pair<int, int> Aura;
    } Cases[] = {
        {"nothing worn", FSet(), {0, 0}},
        {"group A, level 3, 10 points", FSet().Fill(GroupA, 10, 3), {3, 10}},
        {"group A, level 3, 7 points", FSet().Fill(GroupA, 7, 3), {3, 7}},
        {"group A, level 5, 10 points", FSet().Fill(GroupA, 10, 5), {5, 10}},
        {"groups A and B, level 5, 10 points", FSet().Fill(GroupA, 10, 5).Fill(GroupB, 10, 5), {25, 0}},
        {"a normal level-1 set", FSet().Fill(GroupA, 4, 1), {1, 4}},
        {"thirteen high items", AllHigh(5, 5), {32, 0}},
        {"one group-A item at level 4", AllHigh(5, 5).At(2, 5, 4, 4), {24, 0}},
        {"one group-C item at level 4", AllHigh(5, 5).At(13, 5, 4, 4), {31, 0}},
        {"high items of level 3, no points", FSet().Fill(GroupA, 0, 3, 4), {13, 0}},
        // High items count in the normal counters whatever their level.
        {"five normal and one high level-1 item", FSet().Fill(GroupA, 10, 5).At(9, 0, 1, 4), {5, 10}},
        {"five group-A items", FSet().Fill(GroupA, 10, 5).At(9, 0, 0), {0, 0}},
    };
    for (const auto& C : Cases)
        EXPECT_EQ(C.Set.Grade(), C.Aura) << C.What;
}

TEST(EquipAuraGradeTest, WeaponsChangeNothing)
{
    for (INT Quality : {1, 4})
    {
        FSet Set = FSet().Fill(GroupA, 7, 3);
        // Both weapons are far better than the set, yet the grade must stay at its level 3 and 7
        // points.
        Set.At(0, 16, 5, Quality).At(1, 16, 5, Quality);
        EXPECT_EQ(Set.Grade(), (std::pair<int, int>{3, 7})) << Quality;
        FSet Five = FSet().Fill(GroupA, 10, 5).At(9, 0, 0);
        // If a weapon counted, it would be the sixth item that these five lack, and the set would
        // give an aura.
        Five.At(0, 10, 5, Quality);
        EXPECT_EQ(Five.Grade(), (std::pair<int, int>{0, 0})) << Quality;
    }
}
