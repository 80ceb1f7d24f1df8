// The bag's and the role's derived values: capacity and occupied places,
// the places the pages look for, the carried weight with the 39999 count,
// the memory item choice, the role values split into digits, money, the
// experience and status tables, refinement levels and the item delay clock.
#include "BagFixture.h"

#include "items/EquipAddPointAtkDefType.h"

namespace BagValuesTestLocal
{
// Checks the values that the GUI data manager derives from the bag, the item tables and the raw
// bytes of the own role record. The tests fill bag places or write role fields at fixed byte
// offsets, call one refresh or lookup, and read the result from its return value, its output
// arguments or the manager's caches. The rank table has to be on disk before the game manager is
// created, which is why it is written in the hook that SetUp calls ahead of AddMgr. Some lookups
// answer with 1-based places and others with 0-based ones, so the expected numbers differ by one
// between them.
class BagValuesTest : public BagWorld
{
protected:
    // "AtkRank_Val.dat": rank table 9 gives 100 + 10 i at level i, with the
    // value 130 at levels 3 and 5.
    void WriteExtraTables() override
    {
        EquipAddPointAtkDefType R{};
        R.ID = 9;
        for (INT i = 0; i < EquipAddPointAtkDefType::LEVELS; i++)
            R.Value[i] = static_cast<WORD>(100 + 10 * i);
        R.Value[5] = 130;
        // The header is four bytes with the record count at byte 2, the same layout as the item
        // file of the fixture.
        std::string Bytes(4, '\0');
        Bytes[2] = 1;
        Bytes.append(reinterpret_cast<const char*>(&R), sizeof(R));
        ZkTest::WriteFile(ManagerTables::DataPath("AtkRank_Val.dat"), Bytes);
    }
};

TEST_F(BagValuesTest, CapacityComesFromTheExpansionCountersAndStopsAt96)
{
    // One use of counter 5 adds six places: 36 + 6 = 42. With 40 uses the sum is 36 + 240 = 276,
    // which would be 20 in a byte, so the limit of 96 must be applied before narrowing.
    const struct
    {
        BYTE Spent5, Spent6, Spent7, Spent36;
        BYTE Capacity;
    } Cases[] = {
        {0, 0, 0, 0, 36},  {1, 0, 0, 0, 42},  {4, 3, 2, 1, 96},
        {10, 0, 0, 5, 96}, {40, 0, 0, 0, 96}, // a sum whose places would wrap a byte
    };
    Put(0, HERB, 3);
    Put(35, SWORD);
    Put(40, SWORD); // beyond the plain bag, inside an expanded one
    for (const auto& C : Cases)
    {
        GUIData->ItemSpent[5] = C.Spent5;
        GUIData->ItemSpent[6] = C.Spent6;
        GUIData->ItemSpent[7] = C.Spent7;
        GUIData->ItemSpent[36] = C.Spent36;
        GUIData->RefreshItemNum();
        EXPECT_EQ(Bag->Capacity, C.Capacity) << int(C.Spent5) << " " << int(C.Spent36);
        // Stacks count as one place, and the sword at place 40 counts only once the capacity
        // reaches past it.
        EXPECT_EQ(Bag->ItemCount, C.Capacity > 40 ? 3 : 2);
    }
}

TEST_F(BagValuesTest, LookUpsStayInsideTheCapacityAndPassOverKeptEntries)
{
    Put(0, HERB, 1, 5); // a kept entry: never found
    Put(2, HERB, 4);
    Put(40, SWORD); // beyond the capacity
    Put(96, SWORD);
    Put(131, HERB);
    // The answer is 1-based, so place 2 gives 3 and 0 can mean not found; the empty-place lookup
    // below is 0-based and uses -1 for that.
    EXPECT_EQ(GUIData->FindObjIndexByID(HERB), 3);
    EXPECT_EQ(GUIData->FindObjIndexByID(SWORD), 0);
    EXPECT_EQ(GUIData->GetFirstEmptyItemIndex(0), 1);
    // This is a number of free places: the quest bag's 36 places, 96 to 131, less the two filled
    // above.
    EXPECT_EQ(GUIData->GetEmptyQuestItemNo(), 34);
    for (INT i = 0; i < 36; i++)
        Put(i, SWORD);
    EXPECT_EQ(GUIData->GetFirstEmptyItemIndex(0), -1);
}

TEST_F(BagValuesTest, WeightAddsWornItemsStacksAndSpecialEntriesAndCountsTheBanners)
{
    Worn(0).ItemID = SWORD;
    Worn(5).ItemID = NOT_DEFINED;
    Put(0, HERB, 5);
    Put(1, SWORD, 3); // not stackable: one piece
    Put(2, 0xFFFE);
    Bag->Items[2].Value = 12; // a special entry carries its own weight
    Put(3, BANNER, 3);
    Put(7, BANNER, 4);
    Put(8, NOT_DEFINED, 9);
    Put(36, HERB, 50); // beyond the capacity
    // In order: the worn sword, five herbs of weight 2, the bag sword once despite its stack of 3,
    // the special entry, and the two banner stacks. Undefined items add nothing.
    EXPECT_EQ(GUIData->RoleWeight(), 7 + 10 + 7 + 12 + 3 + 4);
    EXPECT_EQ(Bag->Weight, 43);
    EXPECT_EQ(RoleValue<WORD>(254), 43);
    EXPECT_EQ(Mgr->Item39999Count, 7);
    // Item ID 0 empties a place; the banner count changes only when the weight is worked out
    // again.
    Put(3, 0);
    Put(7, 0);
    GUIData->RoleWeight();
    EXPECT_EQ(Mgr->Item39999Count, 0) << "counted afresh";
}

TEST_F(BagValuesTest, TheCheapestMemoryItemThatCoversTheNeedIsChosen)
{
    Put(2, MEMO_A, 4);
    Put(5, MEMO_B, 6);
    Put(8, MEMO_C, 2);
    Put(9, HERB, 1);
    BYTE Place, Count;
    INT ItemID;
    // With no need to cover, the lowest first value wins: MEMO_C's 4 beats 5, although its second
    // value 9 is the highest.
    GUIData->FindMemIndex(Place, Count, ItemID, 0);
    EXPECT_EQ(ItemID, MEMO_C);
    EXPECT_EQ(Place, 9);
    Put(8, 0);
    GUIData->FindMemIndex(Place, Count, ItemID, 500000);
    EXPECT_EQ(ItemID, MEMO_B) << "a later entry wins a tie of both values";
    EXPECT_EQ(Place, 6);
    EXPECT_EQ(Count, 6);
    // A first value of 5 covers exactly 500000, so one more is out of reach, and item ID 0 reports
    // that nothing fits.
    GUIData->FindMemIndex(Place, Count, ItemID, 500001);
    EXPECT_EQ(ItemID, 0) << "five points do not cover the need";
}

TEST_F(BagValuesTest, StatusPointsTirednessAndExperienceFollowTheirTables)
{
    // From level 2 to 100 these samples fit one point for every five levels begun: 5 gives 1, 6
    // gives 2, 100 gives 20. Level 1 and levels above 100 give none.
    const std::pair<BYTE, BYTE> Points[] = {{0, 0}, {1, 0},    {2, 1},   {5, 1},
                                            {6, 2}, {100, 20}, {101, 0}, {255, 0}};
    for (const auto& [Lv, Expected] : Points)
        EXPECT_EQ(FZkGUIDataMgr::GetStatusPoint(Lv), Expected) << int(Lv);
    // Values past the end of the table keep its last entry, 400, so any byte in the record is a
    // valid input.
    const std::pair<BYTE, DWORD> Tiredness[] = {{0, 1}, {3, 3}, {9, 15}, {16, 400}, {17, 400}, {255, 400}};
    for (const auto& [Tired, Expected] : Tiredness)
    {
        Mgr->GetMyRoleData()->Bytes[262] = Tired;
        EXPECT_EQ(GUIData->GetPlayerTirednessVal(), Expected) << int(Tired);
    }
    EXPECT_EQ(GUIData->GetExp(0), 20u);
    EXPECT_EQ(GUIData->GetExp(9), 1426u);
    // The top value does not fit in 32 bits, so the table and its callers need 64-bit numbers.
    EXPECT_EQ(GUIData->GetExp(996), 98986720000ull);
    EXPECT_EQ(GUIData->GetExp(999), 98986720000ull);
    EXPECT_LT(GUIData->GetExp(995), 98986720000ull);
    EXPECT_EQ(GUIData->GetExp(1000), 0u);
    EXPECT_EQ(GUIData->GetExp(-1), 0u);
    // Equal neighbours must be allowed, because levels 996 to 999 share the top value.
    for (INT Lv = 1; Lv < 1000; Lv++)
        ASSERT_GE(GUIData->GetExp(Lv), GUIData->GetExp(Lv - 1)) << Lv;
}

TEST_F(BagValuesTest, MoneySplitsIntoItsThreeDenominationsAndBack)
{
    INT Large, Middle, Small;
    SetRole<INT>(238, 1234567);
    GUIData->GetMyMoney(Large, Middle, Small);
    // Each step is a factor of 100, and the largest unit takes all that remains: 1234567 is 123,
    // 45 and 67.
    EXPECT_EQ(std::make_tuple(Large, Middle, Small), std::make_tuple(123, 45, 67));
    SetRole<INT>(238, -5);
    GUIData->GetMyMoney(Large, Middle, Small);
    EXPECT_EQ(std::make_tuple(Large, Middle, Small), std::make_tuple(0, 0, 0));

    EXPECT_EQ(GUIData->ChangeMoney(98765, Large, Middle, Small, 0), 0);
    EXPECT_EQ(std::make_tuple(Large, Middle, Small), std::make_tuple(9, 87, 65));
    GUIData->ChangeMoney(-1, Large, Middle, Small, 0);
    EXPECT_EQ(Large, 9) << "a total of 0 or less leaves the outputs";
    Large = -3;
    Middle = 45;
    Small = 67;
    // The last argument 1 joins the parts instead of splitting. A negative part is left out: 45 *
    // 100 + 67 = 4567, where counting the -3 would give -25433.
    EXPECT_EQ(GUIData->ChangeMoney(0, Large, Middle, Small, 1), 4567);
}

TEST_F(BagValuesTest, RoleValuesSplitIntoDigitsOnesFirst)
{
    SetRole<WORD>(41, 305);
    GUIData->SetRoleLV();
    EXPECT_EQ(GUIData->LVDigitCount, 3);
    EXPECT_EQ(std::vector<int>(GUIData->LVDigits, GUIData->LVDigits + 3), (std::vector<int>{5, 0, 3}));

    SetRole<INT>(215, 12345678); // more than seven digits: the top one keeps the rest
    SetRole<WORD>(47, 90);
    GUIData->SetRoleBlood();
    const FZkGUIDataMgr::FDigitCache& HP = GUIData->RoleBlood[0];
    EXPECT_EQ(HP.Count, 7);
    EXPECT_EQ(std::vector<int>(HP.Digits, HP.Digits + 7), (std::vector<int>{8, 7, 6, 5, 4, 3, 12}));
    EXPECT_EQ(GUIData->RoleBlood[3].Count, 2);
    EXPECT_EQ(GUIData->RoleBlood[1].Count, 1) << "a value of 0 shows one digit 0";
    EXPECT_EQ(GUIData->RoleBlood[1].Digits[0], 0);

    // The 9 is a planted marker: it survives because the stored value is still 90, so code that
    // alters the digits alone will not see them refreshed.
    GUIData->RoleBlood[3].Digits[0] = 9; // an unchanged value is not split again
    GUIData->SetRoleBlood();
    EXPECT_EQ(GUIData->RoleBlood[3].Digits[0], 9);
    GUIData->ClearRoleBlood();
    EXPECT_EQ(GUIData->RoleBlood[0].Value, 0u);
    EXPECT_EQ(GUIData->RoleBlood[0].Count, 1);

    SetRole<DWORD>(248, 4321);
    GUIData->SetRoleMartialPt();
    EXPECT_EQ(GUIData->RoleMartialPt[0].Count, 4);
    EXPECT_EQ(GUIData->RoleMartialPt[0].Digits[3], 4);
}

TEST_F(BagValuesTest, TheItemDelayClockCountsItsFramesAndClearsWhenOver)
{
    // The total is given in milliseconds but the clock advances in seconds: 1.0 is halfway through
    // 2000, and 2.1 is past the end.
    GUIData->SetItemTotalTime(2000);
    EXPECT_TRUE(GUIData->ItemDelay.Running);
    GUIData->DelayTimeSet(1.f);
    EXPECT_EQ(GUIData->ItemDelay.Frame, 29);
    GUIData->DelayTimeSet(1.1f);
    EXPECT_FALSE(GUIData->ItemDelay.Running);
    EXPECT_EQ(GUIData->ItemDelay.Total, 0.f);

    // A negative time becomes a total of 0, yet the delay still counts as running until the next
    // clock step ends it.
    GUIData->SetItemTotalTimeII(-500);
    EXPECT_TRUE(GUIData->ItemDelayII.Running);
    EXPECT_EQ(GUIData->ItemDelayII.Total, 0.f);
    GUIData->DelayTimeSet(0.01f);
    EXPECT_FALSE(GUIData->ItemDelayII.Running);
}

TEST_F(BagValuesTest, RefinementLevelsComeFromTheRankTableOrTheValueItself)
{
    // The lookup goes from value to level: 120 = 100 + 10 * 2 gives 2. An unknown value also gives
    // 0, so that result alone does not prove level 0.
    EXPECT_EQ(GUIData->GetWDPoint(SWORD, 120), 2);
    EXPECT_EQ(GUIData->GetWDPoint(SWORD, 130), 5) << "the highest level of that value";
    EXPECT_EQ(GUIData->GetWDPoint(SWORD, 100), 0);
    EXPECT_EQ(GUIData->GetWDPoint(SWORD, 999), 0);
    // Only the low byte of a crystal's value is its level: 0x0107 gives 7.
    EXPECT_EQ(GUIData->GetWDPoint(CRYSTAL, 0x0107), 7);
    EXPECT_EQ(GUIData->GetWDPoint(NOT_DEFINED, 120), 0);
    // The opposite direction, level to value: level 10 gives 100 + 100 = 200, and a level beyond
    // the table gives 0.
    EXPECT_EQ(GUIData->GetAtkDef(SWORD, 10), 200);
    EXPECT_EQ(GUIData->GetAtkDef(SWORD, 11), 0);
    EXPECT_EQ(GUIData->GetAtkDef(CRYSTAL, 4), 4);
    EXPECT_EQ(GUIData->GetAtkDef(HERB, 4), 0) << "no rank record";
}

TEST_F(BagValuesTest, ComparisonMapsAndTheAttackWording)
{
    const struct
    {
        BYTE Op, Type, Kind, Level, Expected;
    } Cases[] = {
        {0, 5, 1, 0, 5},    {0, 8, 8, 0, 7},    {0, 3, 1, 0, 0},    {1, 5, 20, 0, 6},
        {1, 8, 26, 0, 8},   {1, 5, 25, 0, 0},   {2, 5, 20, 10, 18}, {2, 5, 22, 10, 8},
        {2, 8, 25, 59, 20}, {2, 8, 20, 60, 60}, {2, 8, 27, 33, 33}, {2, 5, 26, 33, 0},
    };
    // Op picks the function under test, and Level matters only for the third. A kind that does not
    // suit the type gives 0, as type 5 with kind 25 does.
    for (const auto& C : Cases)
    {
        const BYTE Got = C.Op == 0   ? FZkGUIDataMgr::GetContrastST(C.Type, C.Kind)
                         : C.Op == 1 ? FZkGUIDataMgr::GetContrastEQ(C.Type, C.Kind)
                                     : FZkGUIDataMgr::GetContrastLv(C.Type, C.Kind, C.Level);
        EXPECT_EQ(Got, C.Expected) << int(C.Op) << " " << int(C.Type) << " " << int(C.Kind);
    }
    TCHAR Text[64];
    // The range comes from the sword's ValueLow and ValueHigh, written to the caller's buffer
    // within the length passed.
    FZkGUIDataMgr::ValueAorD(*Items->GetItemData(SWORD), Text, 64);
    EXPECT_EQ(ZkTest::Big5(Text), "攻擊 10-20");
    EXPECT_EQ(ZkTest::Big5(FZkGUIDataMgr::WhatAorD(25)), "防禦 ");
    EXPECT_EQ(ZkTest::Big5(FZkGUIDataMgr::WhatAorD(30)), "威力 ");
}
} // namespace BagValuesTestLocal
