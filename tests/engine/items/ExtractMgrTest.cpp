// The extraction store: the rating of an item and its award brackets in
// both forms, the gems of the item-effect kinds, the list's texts and their
// minute count-down, the reels' steps, and the resets.
#include "../GameRig.h"
#include "ItemDataFiles.h"
#include "RecordingGUI.h"

#include "Canvas.h"
#include "items/FXqExtractMgr.h"

#include <gtest/gtest.h>

#include <string>

namespace ExtractMgrTestLocal
{
enum : WORD
{
    Weapon = 12100,  // type 12, rank 0, grade 7, level 45
    Armour = 21100,  // type 21, rank 3
    Starter = 10001, // type 10, grade 3
    Charm = 30100,   // type 31: not taken
};

class ExtractMgrTest : public GameRig
{
protected:
    // Object.dat has to be written before AddMgr, because the item manager reads its records when
    // it is made; items written later would be unknown to the store.
    void SetUp() override
    {
        GameRig::SetUp();
        _ZK_ItemDataType W = ItemFiles::Item(Weapon, 12, "blade");
        W.EquipClass = 7;
        // The value is 301. Cut to its low byte it is 45, which the rating test expects to fall in
        // level bracket 40.
        W.NeedLevel = 0x0100 + 45; // only the low byte counts
        _ZK_ItemDataType A = ItemFiles::Item(Armour, 21, "robe");
        A.Rank = 3;
        A.Weight = 300;
        _ZK_ItemDataType S = ItemFiles::Item(Starter, 10, "stick");
        S.EquipClass = 3;
        ItemFiles::Write("Object.dat",
                         std::vector<_ZK_ItemDataType>{W, A, S, ItemFiles::Item(Charm, 31, "charm")});
        AddGUI<URecordingGUI>();
        AddMgr();
        Store = Mgr->m_FXqExtractMgr;
    }
    // The rig goes first and the file afterwards, so no other test loads these four items by
    // accident.
    void TearDown() override
    {
        GameRig::TearDown();
        ManagerTables::RemoveFile("Object.dat");
    }
    static _ZK_ObjType Object(WORD ItemID, WORD InlayA = 0, WORD InlayB = 0)
    {
        _ZK_ObjType O{};
        O.ItemID = ItemID;
        O.InlayEff[0] = InlayA;
        O.InlayEff[1] = InlayB;
        return O;
    }
    static ExtractList Entry(BYTE Slot, WORD ItemID, INT Minutes, BYTE State = ExtractList::STATE_Running)
    {
        ExtractList E{};
        E.SlotNo = Slot;
        E.ItemID = ItemID;
        E.Minutes = Minutes;
        E.State = State;
        return E;
    }
    // A text as Big5, the form of the tests' literals.
    static std::string Big5Of(const TCHAR* Text) { return ZkTest::Big5(FString(Text)); }

    FXqExtractMgr* Store = nullptr;
};

// 6500 points of a weapon lie in the table's first bracket but in the gap
// of the item form's first two.
TEST_F(ExtractMgrTest, AwardBracketsInBothForms)
{
    // WeaponDefense 1 selects the weapon brackets and 2 the armour ones, and -1 means that no
    // bracket matches. The form with points alone ignores the item, so the charm and the unknown
    // 9999 still get bracket 0 there, while the item form gives them -1. The two forms also number
    // their brackets differently: 31099 points are bracket 10 in one and 12 in the other.
    const struct
    {
        BYTE WeaponDefense;
        INT Points;
        WORD ItemID;
        INT Table, ByItem;
    } Cases[] = {
        {1, 6500, Weapon, 0, -1},   {1, 4799, Weapon, -1, -1},  {1, 7000, Weapon, 1, 1},
        {1, 47100, Weapon, -1, -1}, {1, 31099, Weapon, 10, 12}, {2, 4300, Armour, 0, 0},
        {2, 6500, Armour, 0, 1},    {0, 6500, Weapon, -1, -1},  {1, 6500, Charm, 0, -1},
        {1, 6500, 9999, 0, -1},
    };
    for (const auto& C : Cases)
    {
        SCOPED_TRACE(testing::Message() << int(C.WeaponDefense) << " " << C.Points << " " << C.ItemID);
        // The field is written directly because SetWeaponDefense turns 0 into 1, and the case with
        // 0 needs a store that is set to neither weapon nor armour.
        Store->WeaponDefense = C.WeaponDefense;
        EXPECT_EQ(Store->FindAwardIDTableIdx(C.Points), C.Table);
        EXPECT_EQ(Store->FindAwardIDTableIdx(C.Points, C.ItemID), C.ByItem);
    }
}

// Kind 225 is in rows 11 and 16: the last row gives the gem, the first the
// added value.
TEST_F(ExtractMgrTest, GemsOfTheEffectKinds)
{
    // Gem and added value are separate lookups over the same kinds. Kind 101 has a gem but adds 0,
    // and a kind in no row, such as 300, gives 0 for both.
    const struct
    {
        WORD Kind, GemID;
        BYTE AddValue;
    } Cases[] = {
        {225, 38236, 3}, {101, 38101, 0},  {62, 38101, 12}, {91, 38235, 0},
        {60, 38235, 12}, {210, 38114, 10}, {0, 0, 0},       {300, 0, 0},
    };
    for (const auto& C : Cases)
    {
        SCOPED_TRACE(C.Kind);
        EXPECT_EQ(FXqExtractMgr::GetGemIDFromItemEffectKind(C.Kind), C.GemID);
        EXPECT_EQ(FXqExtractMgr::GetAddValueFromItemEffectKind(C.Kind), C.AddValue);
    }
    // The slot takes an effect kind, not a gem: 225 is turned into gem 38236 and added value 3 on
    // the way in. Slot 3 does not exist, so setting it stores nothing and reading it gives null or
    // 0.
    Store->SetExtractAwardSlot(1, 225);
    EXPECT_EQ(Store->GetExtractGemID(1), 38236);
    EXPECT_EQ(Store->GetExtractAwardSlot(1)->ItemID, 38236);
    // The added value is read by its position, so this fails if the layout of the award slot
    // shifts.
    EXPECT_EQ(reinterpret_cast<const BYTE*>(Store->GetExtractAwardSlot(1))[4], 3) << "the fifth byte";
    Store->SetExtractAwardSlot(3, 225);
    EXPECT_EQ(Store->GetExtractAwardSlot(3), nullptr);
    EXPECT_EQ(Store->GetExtractGemID(3), 0);
}

TEST_F(ExtractMgrTest, GemsCycleOnceTheirIntervalPasses)
{
    // The zero is passed over: gems 5 and 7 take places 0 and 1.
    Store->SetExtractGemID(0, 5, 7);
    EXPECT_EQ(Store->GetExtractGemID(0), 5);
    EXPECT_EQ(Store->GetExtractGemID(1), 7);
    // No Tick comes between the calls below, yet the gem changes. The results fit a timer that
    // grows by the last frame's 0.3 s in each call: the first stands at 0.3 s and gives gem 5, the
    // second reaches 0.6 s, past the interval of 0.5 s, and gives 7.
    Store->Tick(0.3f);
    EXPECT_EQ(Store->GetExtractGemIDFromTime(0.5f), 5);
    EXPECT_EQ(Store->GetExtractGemIDFromTime(0.5f), 7);
    EXPECT_TRUE(Store->GetChangeGemID());
    // This call uses up the first part of the new interval, so that the next one passes it and the
    // cycle returns to gem 5.
    Store->GetExtractGemIDFromTime(0.5f);
    EXPECT_EQ(Store->GetExtractGemIDFromTime(0.5f), 5);

    Store->SetExtractGemID(3, 0, 0);
    Store->GetExtractGemIDFromTime(0.5f);
    EXPECT_EQ(Store->GetExtractGemIDFromTime(0.5f), 3);
    EXPECT_FALSE(Store->GetChangeGemID()) << "one gem does not change";
}

// grade 7 counts as 4 (70), rank 0 as 1 (20), level 45 is bracket 40,
// refinement 13 of a weapon 180, an inlay of 5 counts 830 and one of kind
// 225 (added value 3) 83 x 15.
TEST_F(ExtractMgrTest, TheRatingAddsTheItemsWeights)
{
    const _ZK_ObjType W = Object(Weapon, 5, 225);
    Store->SetWeaponDefense(1);
    Store->SetWDPoint(13);
    // The sum is 700 + 240 + 480 + 14940 + 830 + 1245 = 18435. The store must also keep it as its
    // total, which the second check reads.
    const INT Expected = 70 * 10 + 12 * 20 + 12 * 40 + 83 * 180 + 830 + 83 * 15;
    EXPECT_EQ(Store->CalculateTotalWeightPoint(&W), Expected);
    EXPECT_EQ(Store->GetWDTotalWeightPoint(), Expected);

    const _ZK_ObjType S = Object(Starter);
    Store->SetWDPoint(0);
    // Grade 3 would weigh more on an ordinary item. With level 0, refinement 0 and two empty
    // inlays at 830 each, the sum is 200 + 240 + 240 + 1660 + 1660 = 4000.
    EXPECT_EQ(Store->CalculateTotalWeightPoint(&S), 20 * 10 + 12 * 20 + 12 * 20 + 83 * 20 + 2 * 830)
        << "starter equipment weighs as grade 0";
    const _ZK_ObjType A = Object(Armour);
    Store->SetWeaponDefense(2);
    Store->SetWDPoint(19);
    // Rank 3 weighs 45 and refinement 19 of an armour 250, so the sum is 200 + 540 + 240 + 20750 +
    // 1660 = 23390.
    EXPECT_EQ(Store->CalculateTotalWeightPoint(&A), 20 * 10 + 12 * 45 + 12 * 20 + 83 * 250 + 2 * 830);

    // The setter would turn 3 into 2, so the field is written directly. A store set to neither
    // side, an item without a record and a null object all rate 0.
    Store->WeaponDefense = 3;
    EXPECT_EQ(Store->CalculateTotalWeightPoint(&A), 0);
    const _ZK_ObjType Unknown = Object(9999);
    Store->SetWeaponDefense(1);
    EXPECT_EQ(Store->CalculateTotalWeightPoint(&Unknown), 0);
    EXPECT_EQ(Store->CalculateTotalWeightPoint(nullptr), 0);
}

// 61 minutes show hours and minutes, 1 minute only minutes, 0 nothing; a
// finished entry dashes; an item the store does not take is cleared.
TEST_F(ExtractMgrTest, TheListShowsNamesAndMinutesAndCountsDown)
{
    // The first argument is the 0-based place in the list, while the entry's own slot number
    // counts from 1. Place 10 lies past the list and reads back as null.
    Store->SetExtractListData(0, Entry(1, Weapon, 61));
    Store->SetExtractListData(1, Entry(2, Armour, 1));
    Store->SetExtractListData(2, Entry(3, Weapon, 0));
    Store->SetExtractListData(3, Entry(4, Weapon, 5, ExtractList::STATE_Finished));
    Store->SetExtractListData(5, Entry(6, Charm, 30));
    Store->SetExtractListData(10, Entry(11, Weapon, 30));
    EXPECT_EQ(Store->GetExtractListNum(), 6);
    Store->UpdateExtractStrData();
    EXPECT_EQ(Big5Of(Store->GetExtractListData(0)->TimeText), "01時01分");
    EXPECT_EQ(Big5Of(Store->GetExtractListData(0)->Name), "blade");
    EXPECT_EQ(Big5Of(Store->GetExtractListData(1)->TimeText), "01分");
    // The robe has rank 3 and gets a quality word before its name; the blade of rank 0 shows its
    // name alone.
    EXPECT_EQ(Big5Of(Store->GetExtractListData(1)->Name), "極品的robe");
    EXPECT_EQ(Big5Of(Store->GetExtractListData(2)->TimeText), "");
    EXPECT_EQ(Big5Of(Store->GetExtractListData(3)->TimeText), "----");
    EXPECT_EQ(Store->GetExtractListData(5)->ItemID, 0);
    EXPECT_EQ(Store->GetExtractListData(10), nullptr);

    // 30 s do not complete a minute. The next 30.5 s bring the sum to 60.5 s, so running entries
    // lose one minute: 61 becomes 60, and the entry with 1 reaches 0 and loses its text.
    Store->Tick(30.f);
    EXPECT_EQ(Store->GetExtractListData(0)->Minutes, 61);
    Store->Tick(30.5f);
    EXPECT_EQ(Store->GetExtractListData(0)->Minutes, 60);
    EXPECT_EQ(Big5Of(Store->GetExtractListData(0)->TimeText), "01時00分");
    EXPECT_EQ(Big5Of(Store->GetExtractListData(1)->TimeText), "");
    EXPECT_EQ(Store->GetExtractListData(3)->Minutes, 5) << "a finished entry keeps its minutes";
    EXPECT_EQ(Store->GetExtractListDataByObjIdx(0, Weapon), nullptr);
}

// Each call draws the picture 4 pixels lower and shorter until it has left
// the slot; then the reel starts over.
TEST_F(ExtractMgrTest, AReelMovesDownFourPixelsAStep)
{
    UCanvas* Canvas = ConstructObject<UCanvas>();
    // The picture starts at Y 20 with height 12. The three calls draw it at 20, 24 and 28 with
    // heights 12, 8 and 4; a fourth would have height 0, so it returns false and sets the step
    // count back.
    for (int Step = 0; Step < 3; Step++)
        ASSERT_TRUE(Store->MoveDownImage(Canvas, nullptr, 2, 10.f, 20.f, 12.f, 0.f));
    ASSERT_EQ(Canvas->Drawn.Num(), 3);
    EXPECT_FLOAT_EQ(Canvas->Drawn(2).Y, 28.f);
    EXPECT_FLOAT_EQ(Canvas->Drawn(2).YL, 4.f);
    EXPECT_FLOAT_EQ(Canvas->Drawn(2).XL, 12.f);
    EXPECT_FALSE(Store->MoveDownImage(Canvas, nullptr, 2, 10.f, 20.f, 12.f, 0.f));
    // Reels are numbered from 1 but their step counts from 0, so reel 2 uses entry 1. Reel 4 and a
    // null canvas are refused.
    EXPECT_EQ(Store->ReelSteps[1], 0);
    EXPECT_FALSE(Store->MoveDownImage(Canvas, nullptr, 4, 10.f, 20.f, 12.f, 0.f));
    EXPECT_FALSE(Store->MoveDownImage(nullptr, nullptr, 1, 10.f, 20.f, 12.f, 0.f));
}

TEST_F(ExtractMgrTest, ResetsKeepOrClearTheList)
{
    Store->SetExtractListData(0, Entry(1, Weapon, 61));
    Store->SetInExtractState(true);
    // 999 is the largest number taken here; 1000 leaves the slot at 0.
    Store->SetAwardSlotNumStr(0, 999);
    Store->SetAwardSlotNumStr(1, 1000);
    EXPECT_EQ(Store->GetAwardSlotNum(0), 999);
    EXPECT_EQ(Store->GetAwardSlotNum(1), 0);
    // The weight is the item's 300 times the amount: three robes give 900. The later call, worth
    // 300, does not lower it.
    Store->SetAwardWeight(Armour, 3);
    Store->SetAwardWeight(Armour, 1);
    EXPECT_EQ(Store->GetAwardWeight(), 900);
    Store->SetExtractPos(-5, 7);
    EXPECT_EQ(Store->GetExtractPosX(), 0);
    // Values outside 1 to 2 are pulled to the nearer end instead of being refused.
    Store->SetWeaponDefense(0);
    EXPECT_EQ(Store->GetWeaponDefense(), 1);
    Store->SetWeaponDefense(9);
    EXPECT_EQ(Store->GetWeaponDefense(), 2);

    // Reset(1) clears the awards, their weight and the position but keeps the list; Reset(0)
    // empties the list too.
    Store->Reset(1);
    EXPECT_EQ(Store->GetExtractListData(0)->ItemID, Weapon);
    EXPECT_EQ(Store->GetAwardSlotNum(0), 0);
    EXPECT_EQ(Store->GetAwardWeight(), 0);
    EXPECT_EQ(Store->GetExtractPosY(), 0);
    Store->Reset(0);
    EXPECT_EQ(Store->GetExtractListData(0)->ItemID, 0);
    EXPECT_EQ(Store->GetExtractListNum(), 0);
    EXPECT_TRUE(Store->GetInExtractState()) << "the page's state stays";

    EXPECT_TRUE(Store->CheckBeWeaponDefense(28));
    EXPECT_FALSE(Store->CheckBeWeaponDefense(11));
    _ZK_ObjType A = Object(Armour);
    // The type passed in decides, not the object alone: the same robe passes as type 21 and fails
    // as type 0.
    EXPECT_TRUE(Store->CheckExtractItemType(21, &A));
    EXPECT_FALSE(Store->CheckExtractItemType(0, &A));
}
} // namespace ExtractMgrTestLocal
